#include "mosaic/ToolTable.h"

#include "common/Previews.h"
#include "mosaic/PaintTools.h"
#include "mosaic/Selection.h"
#include "mosaic/frmMain.h"

namespace {
using Steps = ToolSteps<frmMain>;
}

const ToolTable<frmMain>& MosaicToolTable()
{
    static const ToolTable<frmMain> table{
        {.Tool = 1,
         .Press = Steps::Plain<BeginSelection>,
         .Move = Steps::Shifted<PreviewSelection>,
         .Release = Steps::Plain<FinishSelection>},
        {.Tool = 3, .Move = Steps::Plain<PreviewLine>},
        {.Tool = 4,
         .Press = Steps::Plain<BeginPolyline>,
         .Move = Steps::Plain<PreviewPolylineSegment>,
         .UnloadsLineBands = true},
        {.Tool = 6, .Move = Steps::Shifted<PreviewEllipse>},
        {.Tool = 7, .Move = Steps::Shifted<PreviewArc>, .UnloadsLineBands = true},
        {.Tool = 8,
         .Press = Steps::Plain<BeginPolygon>,
         .Move = Steps::Plain<PreviewPolygonSegment>,
         .UnloadsLineBands = true},
        {.Tool = 9, .Move = Steps::Plain<PreviewSide>},
        {.Tool = 11, .PressOnAnyButton = true},
        {.Tool = 12, .PressOnAnyButton = true},
    };
    return table;
}
