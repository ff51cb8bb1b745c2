#pragma once
// The status bar read-outs of Unit and Mosaic: five panels of staBar,
// 1 status text (takes the width the others leave), 2 distance (1900
// twips), 3 pointer position (1700), 4 grid size (1500), 5 canvas size
// (1500). Panels are numbered from 1 and carry the objectNames "Panel1"
// to "Panel5"; each is a label with an inset bevel.

#include <QString>

class frmMainBase;
class QLabel;
class QStatusBar;

// Removes every panel and adds the five panels with their start texts.
void InitStatusBar(frmMainBase& form);
// Panels 4 and 5 from GridSizeX/Y and CanvasSizeX/Y.
void UpdateSizePanels(frmMainBase& form);
// Panel 3: "Σημείο X:" PointerX " Ψ:" PointerY, or empty when bShow is false.
void ShowPointerPosition(frmMainBase& form, bool bShow);
// What panel 2 reads during a drag: the distance from the press point (for
// the polyline and polygon tools, 4 and 8, from the last vertex once there
// is one beyond the press point) to the pointer, in pixels, or with
// bUseUnits in grid squares times dUnitScale.
double DragDistance(frmMainBase& form, bool bUseUnits, double dUnitScale);

// The panel helpers, also for a program's own status bar.
void ClearStatusPanels(QStatusBar* bar);
// Adds the next panel; a width of 0 makes it take the remaining width, a
// negative width gives the status bar's default panel width (1440 twips).
QLabel* AddStatusPanel(QStatusBar* bar, const QString& sText, int nWidthTwips);
// The panel of that number, or nullptr.
QLabel* StatusPanel(QStatusBar* bar, int nIndex);
