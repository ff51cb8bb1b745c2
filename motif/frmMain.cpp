/*
 * Sets up the main window and lets a command write to the canvas without altering the motif. The
 * constructor creates the controls and the clipboard watch; Form_Load then fills them from G, so
 * InitGlobals must have run by then. OwnCanvas and BlankPicture both take their memory from
 * NewPicture and test it for null.
 */
#include "motif/frmMain.h"

#include "common/ClipboardWatch.h"
#include "common/DocumentCommands.h"
#include "common/ToolSelection.h"
#include "common/core/PictureMemory.h"
#include "motif/Cells.h"
#include "motif/PictureFiles.h"

#include <QAction>

#include <cstring>

ProgramInfo MotifProgramInfo()
{
    ProgramInfo info;
    info.ProgramTitle = "Tramelo";
    info.VersionMajor = 1;
    info.VersionMinor = 30;
    info.VersionRevision = 32;
    info.DefaultDocumentName = "untitled";
    info.HelpResource = ":/motif/help.txt";
    info.UndoFileName = "motif.und";
    info.SplashResource = ":/splash/motif.jpg";
    info.IconFolder = ":/motif/icon";
    info.HasDrawingTools = false;
    info.HasSizeMenu = false;
    return info;
}

QString NoMemoryMessage()
{
    return "Δεν υπάρχει αρκετή μνήμη για το μοτίβο!";
}

frmMain::frmMain(QWidget* parent)
    : frmMainBase(MotifProgramInfo(), parent)
{
    picCanvas->AutoRedraw = true;
    BuildToolbars();
    BuildMenus();
    ConnectCanvas();
    // The frame is tested first, so the clipboard is not asked while the frame is hidden.
    Watch = new ClipboardWatch(
        this, [this] { return shpSelect.Visible && Services().SystemClipboard->OffersPicture(); },
        [this](bool bPaste) {
            mnuEditPaste->setEnabled(bPaste);
            ToolbarButton(tlbOptions, 9)->setEnabled(bPaste);
        });
}

frmMain::~frmMain() = default;

void frmMain::InitGlobals()
{
    ::InitGlobals(G);
}

void frmMain::Form_Load()
{
    picCanvas->Image = BlankPicture(G.CanvasSizeX, G.CanvasSizeY);
    UpdateCaption(*this);
    InitMotifStatusBar(*this);
    ResetTransferPicture(*this);
    SetScrollBars();
    SelectTool(*this, 1);
    // Needs the motif made by ResetTransferPicture, because the quarter turn is enabled for square
    // motifs only.
    UpdateEditCommands(*this);
    PlaceWindow();
    Watch->Start();
    picCanvas->setFocus();
}

void frmMain::timPulse_Timer()
{
    Watch->timPulse_Timer();
}

QColor frmMain::CanvasBackColor() const
{
    return picCanvas->palette().color(QPalette::Base);
}

bool frmMain::OwnCanvas()
{
    QImage& canvas = picCanvas->Image;
    if (canvas.isDetached())
        return true;
    // Allocated before the canvas is touched, so a failure leaves its picture in place.
    QImage own = NewPicture(canvas.width(), canvas.height());
    if (own.isNull()) {
        MsgBox(NoMemoryMessage(), StyleExclamationOk);
        return false;
    }
    // constScanLine reads the shared pixels without detaching them; a row 300 pixels wide takes
    // 1200 bytes.
    for (int y = 0; y < own.height(); ++y)
        std::memcpy(own.scanLine(y), canvas.constScanLine(y), size_t(own.width()) * 4);
    // Drops only the canvas's hold on the shared picture; the motif keeps it.
    canvas = std::move(own);
    return true;
}

QImage frmMain::BlankPicture(int nWidth, int nHeight) const
{
    QImage picture = NewPicture(nWidth, nHeight);
    if (!picture.isNull())
        picture.fill(CanvasBackColor());
    return picture;
}
