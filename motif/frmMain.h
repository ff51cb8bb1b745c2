#pragma once
// Motif's main window. It owns two pictures apart: the motif (picTransfer,
// whose size is the motif's w x h) and the canvas (picCanvas->Image, always
// CanvasSizeX x CanvasSizeY), which shows one, two or four copies of the
// motif as numbered cells (motif/Cells.h). The frame of the selected cell
// is shpSelect, painted over the canvas by the shell's overlay painter and
// never part of the picture. The window also owns the program-wide
// variables G, the command and tools toolbars, the Edit menu's Copy and
// Paste, the three-panel status bar and the clipboard watch timPulse.

#include "common/frmMainBase.h"
#include "motif/Globals.h"

#include <QColor>
#include <QSize>

class ClipboardWatch;
class QAction;

// The program's title, version and resources.
ProgramInfo MotifProgramInfo();

// The message shown when the memory for a new canvas cannot be had.
QString NoMemoryMessage();

class frmMain : public frmMainBase {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    ShellGlobals& Globals() override { return G; }
    void InitGlobals() override;
    // Caption, status bar, the blank motif, scroll bars, layout 1, the edit
    // commands, placement, then the clipboard watch. The canvas starts as a
    // blank CanvasSizeX x CanvasSizeY picture without a frame.
    void Form_Load() override;

    // Document hooks (frmMain_Document.cpp, motif/PictureFiles.h).
    FileStatus WriteDocument(QIODevice& device) override;
    bool OpenPicture(const QString& sPath) override;
    // The Delete key's cut: CutCell of SelectedCell.
    void CutCommand() override;
    void CleanUpFiles() override;
    void ReleaseGlobals() override;

    // ---- Toolbars, menus, keys and the canvas (frmMain_Commands.cpp) ----
    // Each runs the action of button nButton (numbered from 1, separators
    // counting); separators do nothing.
    void tlbOptions_ButtonClick(int nButton);
    void tlbTools_ButtonClick(int nButton);
    // Any button, any shift state: SelectCell at the pointer's pixel.
    void picCanvas_MouseDown(int nButton, int nShift, int nX, int nY);
    // Delete cuts the framed cell while Cut is enabled, as on the window
    // and on picBack.
    void picCanvas_KeyDown(int nKeyCode, int nShift);
    // One tick of the clipboard watch: Paste is enabled exactly while the
    // frame shows and the clipboard offers a picture.
    void timPulse_Timer();

    // The motif's width and height.
    QSize MotifSize() const { return picTransfer.size(); }
    // The system window colour a cleared canvas, motif or cell shows.
    QColor CanvasBackColor() const;
    // A picture of that size in the background colour; null when its memory
    // cannot be had.
    QImage BlankPicture(int nWidth, int nHeight) const;
    // Before a command writes into the canvas picture: a pattern leaves the
    // canvas and the motif sharing one picture, and the canvas then takes a
    // copy of its own. False, after the memory message, when that copy
    // cannot be had; the command must then change nothing.
    bool OwnCanvas();

    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    ClipboardWatch* Watch = nullptr;

    MotifGlobals G;

private:
    void BuildToolbars();
    void BuildMenus();
    void ConnectCanvas();
};

// Removes every panel of staBar and adds Motif's three: " " (taking the
// free width), four blanks (the default width), and the canvas size.
void InitMotifStatusBar(frmMain& form);
// Panel 3: "Καμβάς: " CanvasSizeX "X" CanvasSizeY.
void UpdateCanvasPanel(frmMain& form);
// The cell commands from the frame's visibility, in this order: tlbTools 7
// and 6 (the mirrors), 8 (the quarter turn, square motifs only), tlbOptions
// 7 and 8, then mnuEditCut and mnuEditCopy. Paste and Undo are not touched.
void UpdateEditCommands(frmMain& form);
// The New command: after the save question, a blank 100 x 100 canvas and
// motif named "untitled" in layout 1, unmodified, Undo off, no frame.
// DocumentFolder and SelectedCell keep their values.
void FileNew(frmMain& form);
