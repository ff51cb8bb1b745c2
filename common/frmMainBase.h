#pragma once
// The main window base that the three programs' frmMain derive from. It owns
// the controls the shell reaches by name (each carries its control name as
// its objectName) and declares the hooks each program supplies. The shell
// reaches a program only through these hooks.

#include "common/Pallete.h"
#include "common/PictureBox.h"
#include "common/ProgramInfo.h"
#include "common/RubberBand.h"
#include "common/core/ScratchFolder.h"
#include "common/core/ShellGlobals.h"
#include "platform/text/FileStatus.h"
#include "platform/ui/PlatformServices.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;
class QIODevice;
class QMenu;
class QSessionManager;
class QScrollBar;
class QStatusBar;
class QToolBar;

class frmMainBase : public QMainWindow {
    Q_OBJECT
public:
    frmMainBase(const ProgramInfo& info, QWidget* parent = nullptr);
    ~frmMainBase() override;

    const ProgramInfo& Program() const { return m_info; }
    // The program-wide variables, owned by the program's frmMain.
    virtual ShellGlobals& Globals() = 0;

    // Runs the layout once, in the program's variant.
    void CalculateSize();

    // ---- Hooks the programs supply ---------------------------------
    // Colour palette (Unit, Mosaic) and the program's defaults, called by
    // Main before the splash window and before Form_Load. The base's
    // InitPalette gives Palette its start colours.
    virtual void InitPalette();
    virtual void InitGlobals() {}
    // The program's load handler: caption, status bar, scroll bars, start
    // tool, placement. The base runs the steps the three programs share
    // (SetScrollBars, PlaceWindow); overrides call it first.
    virtual void Form_Load();
    // Repaints the canvas at once through the program's paint handler
    // (Unit rebuilds its picture from the drawing).
    virtual void RepaintCanvas() { picCanvas->repaint(); }

    // ---- Layout (frmMainBase_Layout.cpp) ----------------------------
    // Docks tlbOptions, tlbTools and staBar, then places tlbDrawing,
    // picPallete, picBack, picCanvas, the scroll bars and picFix in twips
    // from the client area's size and CanvasSizeX/CanvasSizeY. A step that
    // would give a control a negative size is skipped; the rest still run.
    // Runs on every resize of Client.
    void Form_Resize();
    // Scroll bars: minimum and maximum 0, small change 120, large 1200 twips.
    void SetScrollBars();
    // The window's frame 500 twips from the top-left corner of the work
    // area of the screen it opens on (the screen less the desktop's panels),
    // 1000 twips smaller than that area each way. The frame's size is asked
    // of the window manager before the window is shown; when it cannot tell,
    // the window is sized again once it has been framed.
    void PlaceWindow();
    // Both bars' values are the canvas's scroll offsets in twips; each
    // handler moves picCanvas to (60 - horizontal, 60 - vertical).
    void scrHorizontal_Change();
    void scrHorizontal_Scroll();
    void scrVertical_Change();
    void scrVertical_Scroll();
    // The scroll bars never keep the focus: it moves on to picCanvas.
    void scrHorizontal_GotFocus();
    void scrVertical_GotFocus();

    // ---- Document and lifecycle hooks ------------------------------
    // The program's document writer: writes the whole document onto the
    // device, which the shell opened through QSaveFile and commits only on
    // success, and reports the outcome. It sees no path and changes no
    // document state: the shell's save (SaveDocumentTo, which Unit's
    // SaveDrawingFile and Mosaic's and Motif's SaveCanvasPicture are) then
    // records the path, clears Modified and refreshes the caption.
    virtual FileStatus WriteDocument(QIODevice& device);
    // The save-as command FileSave hands a document still bearing the
    // default name to; returns 6, 7 or 2. The shell's FileSaveAs unless the
    // program has its own (Unit).
    virtual int SaveAsCommand();
    // Loads the picture at sPath as the canvas (Mosaic, Motif); shows its own
    // messages; true when loaded. FileName already holds the new name.
    virtual bool OpenPicture(const QString& sPath);
    // The program's cut command, run by the Delete key while mnuEditCut is
    // enabled. Unit: CutSelection; Mosaic: EditCut; Motif: CutCell.
    virtual void CutCommand() {}
    // End of the run, in this order: delete the program's scratch and undo
    // files (errors ignored), then release its program-wide objects.
    virtual void CleanUpFiles() {}
    virtual void ReleaseGlobals() {}

    // ---- Window events ---------------------------------------------
    // Before the window closes, for every reason: sets bCancel when the
    // close question (ConfirmClose) keeps the window open.
    virtual void Form_QueryUnload(bool& bCancel);
    // When the window closes: file clean-up, then release. Runs once.
    virtual void Form_Unload();
    // The shared Delete key of the main window and of picBack.
    virtual void Form_KeyDown(int nKeyCode, int nShift);
    virtual void picBack_KeyDown(int nKeyCode, int nShift);
    // The desktop session is ending: the same close as the close box.
    // Returns false when the user kept the window open.
    bool QueryEndSession();

    // ---- Scratch folder ---------------------------------------------
    // The program's private folder for its scratch and undo files: made
    // with the window, removed with its content when the window unloads
    // (after CleanUpFiles and ReleaseGlobals) or is destroyed.
    ScratchFolder& Scratch() { return *m_scratch; }

    // ---- Platform services -----------------------------------------
    PlatformServices& Services() { return m_services; }
    // A message box captioned with the program title; returns the answer.
    int MsgBox(const QString& sPrompt, int nStyle);

    // Adds a program's own menu to the menu bar, before the size menu (or,
    // without one, before the help menu), so menus keep their order when
    // added in order.
    QMenu* AddProgramMenu(const QString& sName, const QString& sCaption);
    // Appends an item named sName (its control name) to the menu, owned by
    // the window; a check item when bCheck is set.
    QAction* AddMenuItem(QMenu* menu, const QString& sName, const QString& sCaption, bool bCheck = false);

    // ---- Controls (created by the constructor) ---------------------
    QWidget* Client = nullptr;          // the client area the layout works in
    QToolBar* tlbOptions = nullptr;
    QToolBar* tlbTools = nullptr;
    QToolBar* tlbDrawing = nullptr;     // Unit and Mosaic only
    PictureBox* picPallete = nullptr;   // Unit and Mosaic only
    QStatusBar* staBar = nullptr;
    PictureBox* picBack = nullptr;
    PictureBox* picCanvas = nullptr;
    QScrollBar* scrHorizontal = nullptr;
    QScrollBar* scrVertical = nullptr;
    PictureBox* picFix = nullptr;
    // The hidden picture boxes with a persistent picture: picTemp1 is the
    // shell's scratch picture (the undo copy, printing and saving pass the
    // canvas through it and leave it canvas-sized, holding the canvas);
    // picTemp2 and picTransfer are Mosaic's and Motif's (the lifted
    // selection, a quarter turn's target; opened, pasted and undo pictures).
    QImage picTemp1;
    QImage picTemp2;
    QImage picTransfer;
    // tlbTools' pictures, picture n at index n - 1 (SelectTool re-sets the
    // program's fixed button from it).
    QList<QIcon> imlTools;

    // ---- Drawing attributes and palette (frmMainBase_Drawing.cpp) ----
    // Unit and Mosaic. tlbDrawing's buttons 1 to 6 set LineWidth to their
    // number, 10 to 17 FillStyle to their number - 10; 7 (the separator), 8
    // and 9 do nothing. Nothing is repainted.
    void tlbDrawing_ButtonClick(int nButton);
    // A press on a cell: the left button makes its colour OutlineColor, any
    // other FillColor, shown in the swatch; the palette is repainted.
    void picPallete_MouseDown(int nButton, int nShift, int nX, int nY);
    // A left double click on a cell opens the colour dialog on the cell's
    // colour; OK redefines the cell and makes it OutlineColor. The press
    // that began the double click has already run.
    void picPallete_DblClick();
    void picPallete_Paint(QPainter& painter);

    Pallete Palette;
    QPoint PalettePoint;          // the last press on picPallete, in pixels
    int16_t PaletteButton = 0;    // its button: 1 left, 2 right, 4 middle

    // ---- Overlays over picCanvas (frmMainBase_Overlay.cpp) ------------
    // Rubber bands (Unit and Mosaic): element 0 of shpLine always exists;
    // the previews load and unload the others. shpSelect is the selection
    // frame (Mosaic's selection, Motif's cell), dotted in the system
    // highlight colour.
    std::vector<LineBand> shpLine;
    ShapeBand shpEllipse;
    ShapeBand shpRectangle;
    FrameBand shpSelect;

    // The one overlay painter, run by every paint of picCanvas after its
    // picture: the program's PaintOverlayBelow (Mosaic's grid lines), then
    // the bands, then the frame. Nothing of it enters the picture.
    void PaintOverlays(QPainter& painter);
    virtual void PaintOverlayBelow(QPainter&) {}

    // ---- Menus (the programs add their own items and menus) ---------
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;        // connected by each program
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFilePrintSetup = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;       // disabled at start
    QAction* mnuEditCut = nullptr;        // disabled at start
    QMenu* mnuSize = nullptr;             // Unit and Mosaic only
    QAction* mnuSizeGrid = nullptr;
    QAction* mnuSizeCanvas = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpIndex = nullptr;
    QAction* mnuHelpAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    ProgramInfo m_info;

private:
    void InitLayout();
    void InitDrawing();
    void InitOverlay();
    void PlaceCanvas();

    void CreateMenus();
    void ConnectShellEvents();
    void DeleteKey(int nKeyCode);
    void OnCommitDataRequest(QSessionManager& manager);

    PlatformServices m_services;
    bool m_bUnloaded = false;
    std::unique_ptr<ScratchFolder> m_scratch;
    // The layout's event filter; parentless, so the destructor can remove it
    // before Qt deletes the children that it watches.
    std::unique_ptr<QObject> m_layoutEvents;
};
