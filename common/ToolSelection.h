#pragma once
// Numbered toolbar buttons and the current tool.
//
// Buttons are numbered from 1 in the order they were added, separators
// counting, as the programs number them. Tool buttons added with
// AddToolButton are checkable and belong to the toolbar's one exclusive
// group: pressing one releases the others, and clicking the pressed button
// keeps it pressed. A program reacts to its tools through each button's
// triggered signal, which a click raises and SelectTool does not.

#include <QString>

class QAction;
class QActionGroup;
class QIcon;
class QPixmap;
class QToolBar;
class frmMainBase;

// The picture ":/<sFolder>/<sStem>NN.xpm" of a numbered resource (n with
// two digits), as the toolbars and cursors are stored.
QPixmap NumberedPicture(const QString& sFolder, const QString& sStem, int n);

// Button nButton of the toolbar: the action named "<toolbar>_Button<n>"
// when there is one, else the toolbar's n-th action; nullptr when it has
// none of that number (tlbDrawing's separator, button 7, is no action).
QAction* ToolbarButton(QToolBar* tlb, int nButton);

// The toolbar's exclusive group, made on first use.
QActionGroup* ToolGroup(QToolBar* tlb);

// Appends a checkable button of the exclusive group; its objectName is the
// toolbar's name followed by "_Button" and its number.
QAction* AddToolButton(QToolBar* tlb, const QIcon& icon, const QString& sToolTip);

// Makes nTool the current tool: CurrentTool takes it, tlbTools' button of
// that number is pressed, and the program's fixed button (2 in Mosaic, 3 in
// Unit and Motif) gets its own picture from imlTools again.
void SelectTool(frmMainBase& main, int nTool);
