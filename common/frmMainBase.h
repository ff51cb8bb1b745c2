#pragma once
// The main window base that the three programs' frmMain derive from. It owns
// the controls the shell reaches by name (each carries its control name as
// its objectName) and declares the hooks each program supplies. The shell
// reaches a program only through these hooks.

#include "common/PictureBox.h"
#include "common/ProgramInfo.h"
#include "common/RubberBand.h"
#include "common/ShellGlobals.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/Hourglass.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>

#include <memory>
#include <vector>

class QMenu;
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
    // Main before the splash window and before Form_Load.
    virtual void InitPalette() {}
    virtual void InitGlobals() {}
    // The program's load handler: caption, status bar, scroll bars, start
    // tool, placement. The base runs the steps the three programs share
    // (SetScrollBars, PlaceWindow); overrides call it first.
    virtual void Form_Load();

    // ---- Layout (frmMainBase_Layout.cpp) ----------------------------
    // Docks tlbOptions, tlbTools and staBar, then places tlbDrawing,
    // picPallete, picBack, picCanvas, the scroll bars and picFix in twips
    // from the client area's size and CanvasSizeX/CanvasSizeY. A step that
    // would give a control a negative size is skipped; the rest still run.
    // Runs on every resize of Client.
    void Form_Resize();
    // Scroll bars: minimum and maximum 0, small change 120, large 1200 twips.
    void SetScrollBars();
    // 500 twips from the screen's top-left corner, 1000 twips smaller than
    // the screen each way.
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
    // tlbTools' pictures, picture n at index n - 1 (SelectTool re-sets the
    // program's fixed button from it).
    QList<QIcon> imlTools;

    // ---- Platform services; tests put doubles in their place --------
    std::unique_ptr<IHourglass> Hourglass = std::make_unique<QtHourglass>();
    std::unique_ptr<IColorDialog> ColorDialog = std::make_unique<QtColorDialog>();

    // Rubber bands over picCanvas (Unit and Mosaic): element 0 of shpLine
    // always exists; the previews load and unload the others.
    std::vector<LineBand> shpLine;
    ShapeBand shpEllipse;

protected:
    ProgramInfo m_info;

private:
    void InitLayout();
    void PlaceCanvas();
};
