#include "unit/ToolTable.h"

#include "common/Previews.h"
#include "unit/CreateTools.h"
#include "unit/frmMain.h"

namespace {
using Steps = ToolSteps<frmMain>;
}

const ToolTable<frmMain>& UnitToolTable()
{
    static const ToolTable<frmMain> table{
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
    };
    return table;
}
