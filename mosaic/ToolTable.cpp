/*
 * Binds each tool number to the functions that run on the canvas's press, move and release. The
 * canvas handlers in frmMain fetch the table and run the step for CurrentTool with a CanvasEvent.
 * Tool functions that take just the window go in through Plain, those that also take the modifier
 * mask through Shifted. Fill and the colour picker need the button and position, so they have
 * wrappers here.
 */
#include "mosaic/ToolTable.h"

#include "common/Previews.h"
#include "mosaic/FillTools.h"
#include "mosaic/PaintTools.h"
#include "mosaic/Selection.h"
#include "mosaic/frmMain.h"

namespace {
using Steps = ToolSteps<frmMain>;

// The position comes from the event because this step runs before picCanvas_MouseDown stores
// StartX and StartY.
void FillAreaStep(frmMain& form, const CanvasEvent& event)
{
    FillArea(form, event.Button, event.X, event.Y);
}

void PickColorStep(frmMain& form, const CanvasEvent& event)
{
    PickColor(form, event.Button, event.X, event.Y);
}
}

const ToolTable<frmMain>& MosaicToolTable()
{
    // Built on the first call and shared by later ones. A step left out keeps its default from
    // ToolSteps, as with the press of tool 10 and the releases of tools 2 and 10.
    static const ToolTable<frmMain> table{
        {.Tool = 1,
         .Press = Steps::Plain<BeginSelection>,
         .Move = Steps::Shifted<PreviewSelection>,
         .Release = Steps::Plain<FinishSelection>},
        {.Tool = 2, .Press = Steps::Plain<BeginPencil>, .Move = Steps::Plain<DrawPencilStroke>},
        {.Tool = 3,
         .Press = Steps::Plain<BeginLine>,
         .Move = Steps::Plain<PreviewLine>,
         .Release = Steps::Plain<FinishLine>},
        {.Tool = 4,
         .Press = Steps::Plain<BeginPolyline>,
         .Move = Steps::Plain<PreviewPolylineSegment>,
         .Release = Steps::Plain<FinishPolyline>,
         .UnloadsLineBands = true},
        {.Tool = 5,
         .Press = Steps::Plain<BeginRectangle>,
         .Move = Steps::Shifted<PreviewRectangle>,
         .Release = Steps::Shifted<FinishRectangle>},
        {.Tool = 6,
         .Press = Steps::Plain<BeginEllipse>,
         .Move = Steps::Shifted<PreviewEllipse>,
         .Release = Steps::Shifted<FinishEllipse>},
        {.Tool = 7,
         .Press = Steps::Plain<BeginArc>,
         .Move = Steps::Shifted<PreviewArc>,
         .Release = Steps::Plain<FinishArc>,
         .UnloadsLineBands = true},
        {.Tool = 8,
         .Press = Steps::Plain<BeginPolygon>,
         .Move = Steps::Plain<PreviewPolygonSegment>,
         .Release = Steps::Plain<FinishPolygon>,
         .UnloadsLineBands = true},
        {.Tool = 9,
         .Press = Steps::Plain<BeginRegularPolygon>,
         .Move = Steps::Plain<PreviewSide>,
         .Release = Steps::Plain<FinishRegularPolygon>},
        {.Tool = 10, .Move = Steps::Plain<EraseStroke>},
        {.Tool = 11, .Press = FillAreaStep, .PressOnAnyButton = true},
        {.Tool = 12, .Press = PickColorStep, .PressOnAnyButton = true},
    };
    return table;
}
