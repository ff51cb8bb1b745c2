#pragma once
// Geometry files and the runs of shape records inside them, widget-free.
//
// A geometry file is four header lines (canvas width and height, grid width
// and height) followed by one record per shape in drawing order; the
// scratch files of the edit commands are the same records without the
// header. Readers build a new list and hand it over whole: the caller
// decides whether it replaces the drawing, so a refused read changes
// nothing and leaks nothing. Nothing here shows a message.

#include "platform/text/FileStatus.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TextRecordReader;
class TextRecordWriter;
class cShape;
struct ShapeSettings;

using ShapeList = std::vector<std::unique_ptr<cShape>>;

// How a run of records ended.
enum class RecordsEnd {
    Complete,    // the data ended after a whole record (or held none)
    UnknownTag,  // a tag that names no shape class; the rest is left unread
    BadRecord,   // a record that cannot be read (damaged, cut short, unreadable)
};

struct ShapesRead {
    ShapeList Shapes;                 // the shapes read, in file order
    RecordsEnd End = RecordsEnd::Complete;
    QString sTag;                     // the unknown tag (UnknownTag)
    FileStatus Status;                // why the record failed (BadRecord)

    bool Complete() const { return End == RecordsEnd::Complete; }
};

// Reads records from nFile to the end of its data. Each tag is matched
// exactly, with case, against the seven class names; the new shape loads
// the rest of its record (moved by the paste offset with bMove) and takes
// bSelected. An unknown tag or a record that cannot be read ends the run:
// the shapes before it are kept, the one being read is dropped.
ShapesRead ReadShapes(TextRecordReader& nFile, const ShapeSettings& settings, bool bSelected, bool bMove);

// Writes the record of every shape for which fnWanted holds (every shape
// without it), in list order; stops at the first failed write.
FileStatus WriteShapes(TextRecordWriter& nFile, const ShapeList& shapes,
                       const std::function<bool(const cShape&)>& fnWanted = {});

struct DrawingSizes {
    int CanvasSizeX = 0;
    int CanvasSizeY = 0;
    int GridSizeX = 0;
    int GridSizeY = 0;
};

// The ranges the size dialogs allow; a header outside them is refused.
constexpr int MinCanvasSize = 10;
constexpr int MaxCanvasSize = 800;
constexpr int MinGridSize = 10;
constexpr int MaxGridSize = 100;

// The whole geometry file: the four sizes, then every shape's record.
FileStatus WriteDrawingFile(QIODevice& device, const DrawingSizes& sizes, const ShapeList& shapes);

struct DrawingRead {
    FileStatus Header;    // failed: the file is refused, Records is empty
    DrawingSizes Sizes;
    ShapesRead Records;
};

// Reads a geometry file from the device (open for reading). The header must
// be four whole numbers within the size dialogs' ranges; only then are the
// records read, through the same reader (it owns the device's reading).
DrawingRead ReadDrawingFile(QIODevice& device, const ShapeSettings& settings);
