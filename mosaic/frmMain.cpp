/*
 * Brings the painting window up in stages. The constructor builds the controls and a clipboard
 * watch that is not yet started, InitGlobals fills G and sizes the picture from it, and Form_Load
 * shows that state and starts the watch. Later timer ticks go straight to the watch.
 */
#include "mosaic/frmMain.h"

#include "common/ClipboardWatch.h"
#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/ToolSelection.h"

ProgramInfo MosaicProgramInfo()
{
    ProgramInfo info;
    info.ProgramTitle = "Pelvion";
    info.VersionMajor = 1;
    info.VersionMinor = 30;
    info.VersionRevision = 32;
    info.DefaultDocumentName = "untitled";
    info.HelpResource = ":/mosaic/help.txt";
    info.UndoFileName = "mosaic.und";
    info.SplashResource = ":/splash/mosaic.jpg";
    info.IconFolder = ":/mosaic/icon";
    info.FixedToolButton = 2;
    info.HelpTextTwips = {30, 30, 8295, 4695};
    return info;
}

frmMain::frmMain(QWidget* parent)
    : frmMainBase(MosaicProgramInfo(), parent)
{
    picCanvas->AutoRedraw = true;
    BuildToolbars();
    BuildMenus();
    ConnectCanvas();
    // The watch asks for the clipboard's formats only, never decodes.
    Watch = new ClipboardWatch(
        this, [this] { return Services().SystemClipboard->OffersPicture(); },
        [this](bool bPaste) {
            // One flag drives the menu item and the toolbar button, so the two agree.
            mnuEditPaste->setEnabled(bPaste);
            ToolbarButton(tlbOptions, 9)->setEnabled(bPaste);
        });
}

frmMain::~frmMain() = default;

void frmMain::InitGlobals()
{
    ::InitGlobals(G, Palette.GetOutlineColor(), Palette.GetFillColor());
    // Must follow the fill of G, whose canvas size it reads; a width of 0 still gives 1 pixel.
    FitCanvasPicture();
}

void frmMain::Form_Load()
{
    UpdateCaption(*this);
    InitStatusBar(*this);
    UpdateEditCommands(*this);
    SetScrollBars();
    SelectTool(*this, 2);
    // The cursor is chosen from CurrentTool, so the tool is selected first.
    SetToolCursor(*this);
    PlaceWindow();
    Watch->Start();
    // The canvas takes the keys: Esc and Delete act on the picture.
    picCanvas->setFocus();
}

void frmMain::timPulse_Timer()
{
    Watch->timPulse_Timer();
}
