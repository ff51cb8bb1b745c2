/*
 * Describes the program to the shell and sets up its main window. The constructor passes that
 * description to the base class, then builds toolbars, menus and connections. InitGlobals gives G
 * its start values, which Form_Load needs because UpdateEditCommands reads them.
 */
#include "unit/frmMain.h"

#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "unit/EditCommands.h"
#include "unit/PrintDrawing.h"

#include <QAction>
#include <QToolBar>

ProgramInfo UnitProgramInfo()
{
    ProgramInfo info;
    info.ProgramTitle = "Kardela";
    info.VersionMajor = 1;
    info.VersionMinor = 4;
    info.VersionRevision = 0;
    info.DefaultDocumentName = "Ανώνυμο";
    info.HelpResource = ":/unit/help.txt";
    // The edit commands keep the undo copy under this name, so it must differ from their unit.tmp
    // and unit.sav.
    info.UndoFileName = "unit.und";
    info.SplashResource = ":/splash/unit.jpg";
    info.IconFolder = ":/unit/icon";
    info.UsesShellFileCommands = false;
    info.RepaintsCanvasOnLayout = true;
    info.GridSizeInDocument = true;
    info.SaveAsCaption = "Αποθήκευση Ως ...";
    info.PrintSetupCaption = "Αρχικοποίηση Εκτύπωσης ...";
    info.SaveQuestionStart = "Να αποθηκευθούν οι αλλαγές στο αρχείο '";
    // At 96 dpi a pixel is 15 twips, so 8265 / 15 = 551 pixels.
    info.SplashWidthTwips = 8265;
    info.SplashPictureTwips = {-30, -30};
    return info;
}

frmMain::frmMain(QWidget* parent)
    : frmMainBase(UnitProgramInfo(), parent)
{
    shpPoint.Shape = ShapeBand::Kind::Oval;
    shpPoint.Width = 4;
    shpPoint.Height = 4;
    picCanvas->AutoRedraw = true;
    BuildToolbars();
    BuildMenus();
    BuildEditMenu();
    ConnectFileCommands();
    ConnectCanvas();
    connect(mnuFilePrint, &QAction::triggered, this, [this] { PrintDrawing(*this); });
}

frmMain::~frmMain() = default;

// The :: is needed: unqualified, the name would find this member, which takes no arguments.
void frmMain::InitGlobals()
{
    ::InitGlobals(G, Palette.GetOutlineColor(), Palette.GetFillColor());
}

void frmMain::Form_Load()
{
    UpdateCaption(*this);
    InitStatusBar(*this);
    ToolbarButton(tlbTools, 17)->setChecked(true);
    ToolbarButton(tlbTools, 16)->setChecked(true);
    mnuViewGrid->setChecked(true);
    mnuViewSnap->setChecked(true);
    UpdateEditCommands(*this);
    SetScrollBars();
    SelectTool(*this, 3);
    // Follows SelectTool because it reads the current tool: tool 3 takes imgCursors entry 3 - 2 =
    // 1.
    SetCanvasCursor(*this);
    PlaceWindow();
    // The canvas takes the keys: Esc, Ctrl and Delete act on the drawing.
    picCanvas->setFocus();
}
