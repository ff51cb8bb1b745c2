#pragma once
// Unit's main window: it owns the drawing (the program-wide variables G),
// the command and tools toolbars with the view toggles and their View-menu
// twins, the canvas with its input handlers (the tools' steps in
// unit/ToolTable), and the point tool's marker; the other rubber bands are
// the shell's. The canvas picture (picCanvas->Image) holds exactly what the
// repaint draws: the grid dots and every shape in list order. Rubber bands
// are painted over it and never enter it.

#include "common/frmMainBase.h"
#include "unit/Globals.h"

#include <QCursor>

#include <array>
#include <vector>

class QAction;
class QMenu;

// The program's title, version and resources.
ProgramInfo UnitProgramInfo();

// Saves the drawing to sPath through the shell's one save path
// (SaveDocumentTo: written through QSaveFile by WriteDocument, then Modified
// cleared and the caption refreshed); true when written. The same route
// as FileSave takes; Unit's own save-as calls it.
bool SaveDrawingFile(frmMainBase& form, const QString& sPath);

class frmMain : public frmMainBase {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    ShellGlobals& Globals() override { return G; }
    // Document hooks (frmMain_Document.cpp).
    FileStatus WriteDocument(QIODevice& device) override;
    int SaveAsCommand() override;
    void CutCommand() override;
    void CleanUpFiles() override;
    void ReleaseGlobals() override;

    UnitGlobals G;

    void InitGlobals() override;
    void Form_Load() override;

    // ---- Toolbars and view toggles (frmMain_View.cpp) ---------------
    // Runs the action of button nButton (numbered from 1, separators
    // counting); buttons without an action do nothing.
    void tlbOptions_ButtonClick(int nButton);
    void tlbTools_ButtonClick(int nButton);
    void mnuViewGrid_Click();
    void mnuViewSnap_Click();
    void mnuViewNamePoints_Click();
    void mnuViewNameObjects_Click();

    // ---- Canvas (frmMain_Canvas.cpp) --------------------------------
    void picCanvas_MouseDown(int nButton, int nShift, int nX, int nY);
    void picCanvas_MouseMove(int nButton, int nShift, int nX, int nY);
    void picCanvas_MouseUp(int nButton, int nShift, int nX, int nY);
    void picCanvas_KeyDown(int nKeyCode, int nShift);
    void picCanvas_DblClick();
    // The canvas's paint handler: grid dots and every shape, on the picture.
    void picCanvas_Paint();
    // Unit's own band over the picture: the point marker.
    void PaintOverlayBelow(QPainter& painter) override;
    // Clears the picture to the canvas size and background, runs the paint
    // handler and shows the result at once.
    void RepaintCanvas() override;
    // A pointer coordinate rounded to the grid (when snapping is on).
    int SnapX(int nX) const;
    int SnapY(int nY) const;

    // ---- Measurement menus (frmMain_Measure.cpp) ----------------------
    // A measure item inverts its flag and check mark, then refreshes the
    // edit commands and with them the read-out.
    void mnuCalculateLength_Click();
    void mnuCalculateCircumference_Click();
    void mnuCalculateArea_Click();
    void mnuCalculateAngle_Click();
    // DecimalPlaces = nIndex (0 to 5), only that item checked, then the
    // read-out.
    void mnuDecimalPlaces_Click(int nIndex);
    // The unit measure item nIndex (0 "100X", 1 "10X", 2 "1X", 3 "0,10X",
    // 4 "Χωρίς", the menu's order): UseUnits and UnitScale (left alone by
    // "Χωρίς"), only that item checked, then the edit commands.
    void mnuSizeSizeUnit_Click(int nIndex);

    // ---- Edit menu (frmMain_Edit.cpp): Copy, Paste and Select All after
    // the shell's Undo and Cut ------------------------------------------
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditSelectAll = nullptr;
    void mnuEditSelectAll_Click();

    // ---- Menus --------------------------------------------------------
    QMenu* mnuView = nullptr;
    QMenu* mnuFunction = nullptr;
    QMenu* mnuCalculate = nullptr;
    QAction* mnuViewSnap = nullptr;
    QAction* mnuViewGrid = nullptr;
    QAction* mnuViewNamePoints = nullptr;
    QAction* mnuViewNameObjects = nullptr;
    QAction* mnuFunctionMove = nullptr;
    QAction* mnuFunctionRotate = nullptr;
    QAction* mnuFunctionScale = nullptr;
    QAction* mnuFunctionReflect = nullptr;
    QAction* mnuCalculateLength = nullptr;
    QAction* mnuCalculateCircumference = nullptr;
    QAction* mnuCalculateArea = nullptr;
    QAction* mnuCalculateAngle = nullptr;
    QMenu* mnuDecimalPlaces = nullptr;        // in mnuSize
    std::array<QAction*, 6> mnuDecimalPlacesItems{};  // "mnuDecimalPlaces0" to "5"
    QMenu* mnuSizeSizeUnit = nullptr;         // in mnuSize
    std::array<QAction*, 5> mnuSizeSizeUnitItems{};   // in the order of mnuSizeSizeUnit_Click

    // ---- Rubber band of the point tool --------------------------------
    ShapeBand shpPoint;

    // The canvas cursors of tools 2 to 14, in tool order (tool n at n - 2).
    std::vector<QCursor> imgCursors;

private:
    void BuildToolbars();
    void BuildMenus();
    void BuildMeasureMenus();
    void ConnectCanvas();
    void BuildEditMenu();
    void ConnectFileCommands();
    // A view toggle: the flag, its menu check mark and its toolbar button
    // take bOn together; the canvas is repainted where the view changes.
    void SetViewFlag(bool& bFlag, bool bOn, QAction* item, int nButton, bool bRepaint);
};

// Sets picCanvas's cursor from the current tool: the tool's own cursor for
// tools 2 to 14, the arrow otherwise.
void SetCanvasCursor(frmMain& form);

// Writes status panel 1.
void SetStatusText(frmMain& form, const QString& sText);

// Unit's own file commands (frmMain_Document.cpp). FileSaveAs writes a
// geometry file or, for a name ending in ".bmp", exports the drawing as a
// bitmap (returns 6 written, 7 not saved or exported, 2 cancelled); FileOpen
// reads a geometry file through LoadDrawingFile; FileNew starts an empty
// drawing. The document takes a chosen file's folder and name only once
// that file has been read or written as the drawing.
int FileSaveAs(frmMain& form);
void FileOpen(frmMain& form);
void FileNew(frmMain& form);
// Replaces the drawing by the geometry file at sPath and makes it the
// document's file, not modified. False, with the read-failure message and
// the drawing as it was, when the file cannot be opened or its header is
// refused. Records up to an unknown tag or a damaged record are kept, and
// the drawing is shown with the unknown-tag or the read-failure message.
bool LoadDrawingFile(frmMain& form, const QString& sPath);
