/*
 * Binds each tool number to the functions that run at press, move and release, so adding or
 * changing a tool means editing its table entry. The select tool has its own steps because it
 * needs the event's position and Shift state and shares the translate functions with tool 10. Both
 * tools start from a zero offset: tool 10 resets it at every press, the select tool through
 * SelectMouseDown when a shape is hit.
 */
#include "unit/ToolTable.h"

#include "common/Previews.h"
#include "unit/CreateTools.h"
#include "unit/DragTools.h"
#include "unit/Selection.h"
#include "unit/frmMain.h"

#include "platform/ui/InputCodes.h"

namespace {
using Steps = ToolSteps<frmMain>;

// The select tool hit-tests the unsnapped press point; only Shift alone
// adds to the selection.
void SelectPress(frmMain& form, const CanvasEvent& event)
{
    // An equality test instead of a bit test: with Ctrl held as well, the value differs from
    // ShiftBit and the press first deselects everything.
    SelectMouseDown(form, event.X, event.Y, event.Shift == ShiftBit);
}

// A select-tool drag moves the selection only when its press hit a shape.
void SelectMove(frmMain& form, const CanvasEvent&)
{
    // SelectMouseDown sets this flag together with the zero offset that the translation starts
    // from.
    if (form.G.DragArmed)
        TranslateMouseMove(form);
}

void SelectRelease(frmMain& form, const CanvasEvent&)
{
    // Uses the same condition as SelectMove, so a translation is finished only where one could
    // have been started.
    if (form.G.DragArmed)
        TranslateMouseUp(form);
}

// A plain table step receives just the form, so the tool number is fixed at compile time:
// ReflectMove<13> and ReflectMove<14> are two separate functions that pass 13 and 14 on to
// ReflectMouseMove.
template <int Tool>
void ReflectMove(frmMain& form)
{
    ReflectMouseMove(form, Tool);
}
}

const ToolTable<frmMain>& UnitToolTable()
{
    // Built once, at the first call, and shared by all later ones. The designated initializers
    // must keep the order in which the fields are declared, and a field left out takes its
    // default, so only tool 2 spells out ReleaseNeedsMove and only tools 4, 7 and 8 set
    // UnloadsLineBands.
    static const ToolTable<frmMain> table{
        {.Tool = 1, .Press = SelectPress, .Move = SelectMove, .Release = SelectRelease},
        {.Tool = 2,
         .Press = Steps::Plain<IgnoreMouseDown>,
         .Move = Steps::Plain<PointMouseMove>,
         .Release = Steps::Plain<PointMouseUp>,
         .ReleaseNeedsMove = false},
        {.Tool = 3,
         .Press = Steps::Plain<IgnoreMouseDown>,
         .Move = Steps::Plain<PreviewLine>,
         .Release = Steps::Plain<LineMouseUp>},
        {.Tool = 4,
         .Press = Steps::Plain<BeginVertexList>,
         .Move = Steps::Plain<PreviewPolylineSegment>,
         .Release = Steps::Plain<PolylineMouseUp>,
         .UnloadsLineBands = true},
        {.Tool = 5,
         .Press = Steps::Plain<IgnoreMouseDown>,
         .Move = Steps::Shifted<RectangleMouseMove>,
         .Release = Steps::Shifted<RectangleMouseUp>},
        {.Tool = 6,
         .Press = Steps::Plain<IgnoreMouseDown>,
         .Move = Steps::Shifted<PreviewEllipse>,
         .Release = Steps::Shifted<EllipseMouseUp>},
        {.Tool = 7,
         .Press = Steps::Plain<ArcMouseDown>,
         .Move = Steps::Shifted<PreviewArc>,
         .Release = Steps::Plain<ArcMouseUp>,
         .UnloadsLineBands = true},
        {.Tool = 8,
         .Press = Steps::Plain<BeginVertexList>,
         .Move = Steps::Plain<PreviewPolygonSegment>,
         .Release = Steps::Plain<PolygonMouseUp>,
         .UnloadsLineBands = true},
        {.Tool = 9,
         .Press = Steps::Plain<IgnoreMouseDown>,
         .Move = Steps::Plain<PreviewSide>,
         .Release = Steps::Plain<RegularPolygonMouseUp>},
        {.Tool = 10,
         .Press = Steps::Plain<ResetDragOffset>,
         .Move = Steps::Plain<TranslateMouseMove>,
         .Release = Steps::Plain<TranslateMouseUp>},
        {.Tool = 11,
         .Press = Steps::Plain<RotateMouseDown>,
         .Move = Steps::Plain<RotateMouseMove>,
         .Release = Steps::Plain<RotateMouseUp>},
        {.Tool = 12,
         .Press = Steps::Plain<ZoomMouseDown>,
         .Move = Steps::Plain<ZoomMouseMove>,
         .Release = Steps::Plain<ZoomMouseUp>},
        {.Tool = 13,
         .Press = Steps::Plain<ResetDragOffset>,
         .Move = Steps::Plain<ReflectMove<13>>,
         .Release = Steps::Plain<ReflectMouseUp>},
        {.Tool = 14,
         .Press = Steps::Plain<ResetDragOffset>,
         .Move = Steps::Plain<ReflectMove<14>>,
         .Release = Steps::Plain<ReflectMouseUp>},
    };
    // The table is static, so the returned reference stays valid after the call.
    return table;
}
