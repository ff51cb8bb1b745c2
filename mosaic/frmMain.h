#pragma once
// Mosaic's main window: it owns the picture being painted (the canvas
// picture picCanvas->Image, always CanvasSizeX x CanvasSizeY), the
// program-wide variables G, the command, tools and eraser-width toolbars,
// the View, Edit and unit-measure menus, the clipboard watch timPulse and
// the canvas with its input handlers (the tools' steps in
// mosaic/ToolTable). Grid lines, rubber bands and the selection frame are
// painted over the picture and never enter it.

#include "common/frmMainBase.h"
#include "mosaic/Globals.h"

#include <QCursor>

#include <array>
#include <vector>

class ClipboardWatch;
class QAction;
class QMenu;
class QToolBar;

// The program's title, version and resources.
ProgramInfo MosaicProgramInfo();

// Saves the canvas picture to sPath through the shell's one save path
// (SaveDocumentTo: written through QSaveFile by WriteDocument, then Modified
// cleared and the caption refreshed); true when written. The same route
// as FileSave and FileSaveAs take.
bool SaveCanvasPicture(frmMainBase& form, const QString& sPath);

class frmMain : public frmMainBase {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    ShellGlobals& Globals() override { return G; }
    // Document hooks (frmMain_Document.cpp).
    FileStatus WriteDocument(QIODevice& device) override;
    bool OpenPicture(const QString& sPath) override;
    void CutCommand() override;
    void CleanUpFiles() override;
    void ReleaseGlobals() override;

    MosaicGlobals G;

    void InitGlobals() override;
    // Caption, status bar, edit commands, scroll bars, the pencil with its
    // cursor, placement, then the clipboard watch.
    void Form_Load() override;

    // ---- Toolbars and menus (frmMain_Commands.cpp) -------------------
    // Each runs the action of button nButton (numbered from 1, separators
    // counting); buttons without an action do nothing.
    void tlbOptions_ButtonClick(int nButton);
    void tlbTools_ButtonClick(int nButton);
    void tlbSubOptions_ButtonClick(int nButton);
    void mnuViewGrid_Click();
    // nItem 1 to 5: "100X", "10X", "1X", "0,10X", "Χωρίς".
    void mnuSizeSizeUnit_Click(int nItem);
    // One tick of the clipboard watch: Paste follows the clipboard.
    void timPulse_Timer();

    // ---- Canvas (frmMain_Canvas.cpp) ---------------------------------
    void picCanvas_MouseDown(int nButton, int nShift, int nX, int nY);
    void picCanvas_MouseMove(int nButton, int nShift, int nX, int nY);
    void picCanvas_MouseUp(int nButton, int nShift, int nX, int nY);
    void picCanvas_KeyDown(int nKeyCode, int nShift);
    // The grid lines over the picture, on the screen only; none while a
    // button is down on the canvas.
    void PaintOverlayBelow(QPainter& painter) override;
    // The canvas's background colour, which a new or cleared picture shows.
    QColor CanvasBackColor() const;
    // The canvas picture made CanvasSizeX x CanvasSizeY again: what fits is
    // kept, new area takes the background colour.
    void FitCanvasPicture();

    // ---- Menus ---------------------------------------------------------
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditSelectAll = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewGrid = nullptr;
    QMenu* mnuSizeSizeUnit = nullptr;
    QAction* mnuSizeSizeUnit100X = nullptr;
    QAction* mnuSizeSizeUnit10X = nullptr;
    QAction* mnuSizeSizeUnit1X = nullptr;
    QAction* mnuSizeSizeUnit010X = nullptr;
    QAction* mnuSizeSizeUnitOff = nullptr;
    std::array<QAction*, 5> mnuSizeSizeUnitItems{};  // the five above, in order

    // What lies under a floating selection (mosaic/Selection.h): a picture
    // of its own, which the scratch uses of picTemp1 never touch.
    QImage picSelectionBack;

    // The eraser widths, shown while the eraser is the tool.
    QToolBar* tlbSubOptions = nullptr;
    // The canvas cursors, picture k at index k - 1.
    std::vector<QCursor> imgCursors;
    ClipboardWatch* Watch = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbars();
    void BuildMenus();
    void ConnectCanvas();
    // The grid toggle's three places kept in step, then the repaint.
    void SetShowGrid(bool bShow);
};

// picCanvas's cursor from CurrentTool: the tool's own picture for tools 1
// to 10, the default arrow otherwise.
void SetToolCursor(frmMain& form);

// The enabled state of Cut, Copy, Paste, Select All and the selection's
// transformation buttons from HasSelection, the frame and the clipboard.
void UpdateEditCommands(frmMain& form);

// A new, empty picture in the same window, after the save question.
void FileNew(frmMain& form);

// Status panel 2: the drag's distance ("Απόσταση: " and the number in the
// Greek format), in grid units times UnitScale when UseUnits is set; with
// bShow false the panel is emptied.
void ShowDistance(frmMain& form, bool bShow);
