// frmMain: the command and tools toolbars, the menus' titles, the view
// toggles with their menu twins, the transformation menu, the canvas cursor
// and the status text.

#include "unit/frmMain.h"

#include "common/DocumentCommands.h"
#include "common/OptionsToolbar.h"
#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "common/frmSplash.h"
#include "unit/DialogCommands.h"
#include "unit/EditCommands.h"
#include "unit/PrintDrawing.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>

namespace {
// Button n takes entry n - 1, and the null entry makes button 15 the separator. A new entry in the
// middle shifts the button constants below, the tool range 1 to 14 and the numbers used in
// Form_Load.
constexpr const char* ToolTips[] = {
    "Επιλογή Σχήματος",
    "Σημείο",
    "Ευθύγραμμο Τμήμα",
    "Ανοιχτή Πολυγωνική Γραμμή",
    "Τετράγωνο, Ορθογώνιο Παραλληλόγραμμο",
    "Κύκλος, Έλλειψη",
    "Τόξο Κύκλου",
    "Πολύγωνο",
    "Κανονικό Πολύγωνο",
    "Μεταφορά",
    "Περιστροφή",
    "Αυξομείωση",
    "Κάθετη Ανάκλαση",
    "Οριζόντια Ανάκλαση",
    nullptr,
    "Αυτόματη Τοποθέτηση στο Πλέγμα (Ναι/Οχι)",
    "Πλέγμα (Εμφάνιση/Απόκρυψη)",
    "Ονομασία Σημείων (Εμφάνιση/Απόκρυψη)",
    "Ονομασία Σχημάτων (Εμφάνιση/Απόκρυψη)",
};

// These count the separator: the snap tip is at index 15 of ToolTips, so its button is 16.
constexpr int ButtonSnap = 16;
constexpr int ButtonGrid = 17;
constexpr int ButtonNamePoints = 18;
constexpr int ButtonNameObjects = 19;
}

void frmMain::BuildToolbars()
{
    BuildOptionsToolbar(tlbOptions, "'Ανοιγμα Αρχείου", [this](int n) { tlbOptions_ButtonClick(n); });

    for (int n = 1; n <= 19; ++n) {
        const char* tip = ToolTips[n - 1];
        QAction* button = nullptr;
        // Buttons 1 to 14 choose a tool; 16 to 19 are independent on/off toggles.
        if (n <= 14) {
            button = AddToolButton(tlbTools, QIcon(NumberedPicture("unit/tools", "tool", n)), QString::fromUtf8(tip));
            imlTools.append(button->icon());
        } else if (!tip) {
            button = tlbTools->addSeparator();
            button->setObjectName(QString("tlbTools_Button%1").arg(n));
            // The empty icon keeps the list in step with the button numbers, one entry per button.
            imlTools.append(QIcon());
        } else {
            button = tlbTools->addAction(QIcon(NumberedPicture("unit/tools", "tool", n)), QString());
            button->setObjectName(QString("tlbTools_Button%1").arg(n));
            button->setToolTip(QString::fromUtf8(tip));
            // The button holds its own on/off state, which tlbTools_ButtonClick reads after a
            // click.
            button->setCheckable(true);
            imlTools.append(button->icon());
        }
        // triggered comes from a click but not from setChecked, so SetViewFlag can update a button
        // without running this handler again.
        connect(button, &QAction::triggered, this, [this, n] { tlbTools_ButtonClick(n); });
    }

    // Tool 1 gets no entry and shows the arrow. The hot spot of each cursor is the pixel (8, 8).
    for (int tool = 2; tool <= 14; ++tool) {
        imgCursors.emplace_back(NumberedPicture("unit/cursors", "cursor", tool), 8, 8);
    }
}

void frmMain::BuildMenus()
{
    // File, Edit, Size and Help are the shell's; these go before Size.
    mnuView = AddProgramMenu("mnuView", "Προβολή");
    mnuFunction = AddProgramMenu("mnuFunction", "Μετασχηματισμός");
    mnuCalculate = AddProgramMenu("mnuCalculate", "Μέτρηση");

    mnuViewSnap = AddMenuItem(mnuView, "mnuViewSnap", "Αυτόματη Τοποθέτηση στο Πλέγμα", true);
    mnuViewGrid = AddMenuItem(mnuView, "mnuViewGrid", "Πλέγμα", true);
    mnuViewNamePoints = AddMenuItem(mnuView, "mnuViewNamePoints", "Ονομασία Σημείων", true);
    mnuViewNameObjects = AddMenuItem(mnuView, "mnuViewNameObjects", "Ονομασία Σχημάτων", true);
    connect(mnuViewSnap, &QAction::triggered, this, &frmMain::mnuViewSnap_Click);
    connect(mnuViewGrid, &QAction::triggered, this, &frmMain::mnuViewGrid_Click);
    connect(mnuViewNamePoints, &QAction::triggered, this, &frmMain::mnuViewNamePoints_Click);
    connect(mnuViewNameObjects, &QAction::triggered, this, &frmMain::mnuViewNameObjects_Click);

    // Always enabled: with nothing selected the commands still run.
    const auto addFunction = [this](const char* sName, const QString& sCaption, void (*fnCommand)(frmMain&)) {
        // The command's function pointer is captured by value, since the lambda runs long after
        // this method has returned.
        QAction* item = mnuFunction->addAction(sCaption);
        item->setObjectName(sName);
        connect(item, &QAction::triggered, this, [this, fnCommand] { fnCommand(*this); });
        return item;
    };
    mnuFunctionMove = addFunction("mnuFunctionMove", "Μεταφορά ...", ShowMoveDialog);
    mnuFunctionRotate = addFunction("mnuFunctionRotate", "Περιστροφή ...", ShowRotateDialog);
    mnuFunctionScale = addFunction("mnuFunctionScale", "Αυξομείωση ...", ShowZoomDialog);
    mnuFunctionReflect = addFunction("mnuFunctionReflect", "Ανάκλαση ...", ShowReflectDialog);
    // Comes after mnuCalculate has been created, because it adds items to that menu.
    BuildMeasureMenus();
}

void frmMain::tlbOptions_ButtonClick(int nButton)
{
    // Calls the same functions as the menu items, so a change to a command reaches both places.
    switch (nButton) {
    case 1: FileNew(*this); break;
    case 2: FileOpen(*this); break;
    case 3: FileSave(*this); break;
    case 5: PrintDrawing(*this); break;
    case 7: CutSelection(*this); break;
    case 8: CopySelection(*this); break;
    case 9: PasteShapes(*this); break;
    case 11: ShowAbout(this); break;
    default: break;
    }
}

void frmMain::tlbTools_ButtonClick(int nButton)
{
    // Qt flips a checkable button before the click arrives, so this is already the new state. With
    // the grid on, clicking 17 gives false here, and false is what ShowGrid takes.
    const bool bPressed = ToolbarButton(tlbTools, nButton)->isChecked();
    // The view toggles leave the tool alone: clicking the grid button while tool 5 is active keeps
    // 5.
    if (nButton >= 1 && nButton <= 14)
        G.CurrentTool = nButton;
    switch (nButton) {
    case ButtonGrid: SetViewFlag(G.ShowGrid, bPressed, mnuViewGrid, nButton, true); break;
    case ButtonSnap: SetViewFlag(G.SnapToGrid, bPressed, mnuViewSnap, nButton, false); break;
    case ButtonNameObjects: SetViewFlag(G.NameObjects, bPressed, mnuViewNameObjects, nButton, true); break;
    case ButtonNamePoints: SetViewFlag(G.NamePoints, bPressed, mnuViewNamePoints, nButton, true); break;
    default: break;
    }
    SetCanvasCursor(*this);
}

void frmMain::SetViewFlag(bool& bFlag, bool bOn, QAction* item, int nButton, bool bRepaint)
{
    // bFlag refers to the field in G. It is set before the repaint because the paint handler reads
    // it, and the menu item and button take their marks from it, so a click on either one updates
    // both.
    bFlag = bOn;
    item->setChecked(bFlag);
    ToolbarButton(tlbTools, nButton)->setChecked(bFlag);
    if (bRepaint)
        RepaintCanvas();
}

void frmMain::mnuViewGrid_Click()
{
    // A menu click inverts the flag itself, while the toolbar path passes the button's state; both
    // end in SetViewFlag.
    SetViewFlag(G.ShowGrid, !G.ShowGrid, mnuViewGrid, ButtonGrid, true);
}

void frmMain::mnuViewSnap_Click()
{
    // No repaint: snapping changes only how SnapX and SnapY round pointer positions, and nothing
    // that is drawn.
    SetViewFlag(G.SnapToGrid, !G.SnapToGrid, mnuViewSnap, ButtonSnap, false);
}

void frmMain::mnuViewNamePoints_Click()
{
    SetViewFlag(G.NamePoints, !G.NamePoints, mnuViewNamePoints, ButtonNamePoints, true);
}

void frmMain::mnuViewNameObjects_Click()
{
    SetViewFlag(G.NameObjects, !G.NameObjects, mnuViewNameObjects, ButtonNameObjects, true);
}

void SetCanvasCursor(frmMain& form)
{
    const int tool = form.G.CurrentTool;
    // Tool 5 takes cursor 3 and tool 14 takes cursor 12, the last of the 13 loaded by
    // BuildToolbars. The size test falls back to the arrow if the list is shorter, as before the
    // toolbars are built.
    if (tool >= 2 && tool <= 14 && static_cast<size_t>(tool - 2) < form.imgCursors.size())
        form.picCanvas->setCursor(form.imgCursors[static_cast<size_t>(tool - 2)]);
    else
        form.picCanvas->setCursor(Qt::ArrowCursor);
}

void SetStatusText(frmMain& form, const QString& sText)
{
    // The text replaces what the panel showed, so an empty one blanks it.
    StatusPanel(form.staBar, 1)->setText(sText);
}
