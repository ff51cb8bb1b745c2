/*
 * Turns shape lists into tagged records and back. On reading, the tag decides which shape is
 * created and the shape loads its own remaining fields; on writing, Store puts out the whole
 * record, tag included. Drawing files place four sizes in front and then use the same record loops
 * as the scratch files. Failures travel back in the results, and it is up to the caller to report
 * them.
 */
#include "unit/GeometryFiles.h"

#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"
#include "unit/shapes/ShapeRoutines.h"
#include "unit/shapes/cShape.h"

ShapesRead ReadShapes(TextRecordReader& nFile, const ShapeSettings& settings, bool bSelected, bool bMove)
{
    ShapesRead result;
    while (!nFile.AtEnd()) {
        QString sTag;
        if (FileStatus st = nFile.ReadString(sTag); !st) {
            result.End = RecordsEnd::BadRecord;
            result.Status = st;
            break;
        }
        std::unique_ptr<cShape> shape = NewShapeOfType(sTag, settings);
        if (!shape) {
            result.End = RecordsEnd::UnknownTag;
            result.sTag = sTag;
            break;
        }
        // Load has to consume exactly the rest of this record, because the next round takes
        // whatever follows as a tag.
        if (FileStatus st = shape->Load(nFile, bMove); !st) {
            result.End = RecordsEnd::BadRecord;
            result.Status = st;
            break;
        }
        shape->Selected(bSelected);
        result.Shapes.push_back(std::move(shape));
    }
    return result;
}

FileStatus WriteShapes(TextRecordWriter& nFile, const ShapeList& shapes,
                       const std::function<bool(const cShape&)>& fnWanted)
{
    for (const std::unique_ptr<cShape>& shape : shapes) {
        // An empty std::function tests as false, so without a filter it is not called; calling it
        // would throw.
        if (fnWanted && !fnWanted(*shape))
            continue;
        if (FileStatus st = shape->Store(nFile); !st)
            return st;
    }
    return FileStatus::Ok();
}

FileStatus WriteDrawingFile(QIODevice& device, const DrawingSizes& sizes, const ShapeList& shapes)
{
    TextRecordWriter nFile(device);
    for (int nValue : {sizes.CanvasSizeX, sizes.CanvasSizeY, sizes.GridSizeX, sizes.GridSizeY})
        if (FileStatus st = nFile.WriteNumber(nValue); !st)
            return st;
    return WriteShapes(nFile, shapes);
}

namespace {
FileStatus ReadSize(TextRecordReader& nFile, int nMin, int nMax, int& nValue)
{
    int32_t n = 0;
    if (FileStatus st = nFile.ReadNumber(n); !st)
        return st;
    // Both limits are included: for a canvas size 10 and 800 pass while 801 fails, and a refused
    // value leaves nValue untouched.
    if (n < nMin || n > nMax)
        return FileStatus::Fail(QStringLiteral("line %1: %2 is not %3 to %4").arg(nFile.LineNumber()).arg(n).arg(nMin).arg(nMax));
    nValue = n;
    return FileStatus::Ok();
}
}

DrawingRead ReadDrawingFile(QIODevice& device, const ShapeSettings& settings)
{
    DrawingRead result;
    TextRecordReader nFile(device);
    DrawingSizes& s = result.Sizes;
    // The sizes are read in the order WriteDrawingFile writes them, each only if the one before
    // was accepted. With 300 and then 5, CanvasSizeX keeps 300, the height fails and no records
    // are read.
    result.Header = ReadSize(nFile, MinCanvasSize, MaxCanvasSize, s.CanvasSizeX);
    if (result.Header)
        result.Header = ReadSize(nFile, MinCanvasSize, MaxCanvasSize, s.CanvasSizeY);
    if (result.Header)
        result.Header = ReadSize(nFile, MinGridSize, MaxGridSize, s.GridSizeX);
    if (result.Header)
        result.Header = ReadSize(nFile, MinGridSize, MaxGridSize, s.GridSizeY);
    if (result.Header)
        result.Records = ReadShapes(nFile, settings, false, false);
    return result;
}
