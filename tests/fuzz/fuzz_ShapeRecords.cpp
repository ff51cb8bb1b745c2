// Feeds arbitrary bytes to the shape record reader the way the geometry and
// scratch file readers use it: a tag, then Load on a new shape of that class,
// as long as records keep coming. Whatever loads must write back and read
// again to the same bytes, and must survive the arithmetic of picking and
// measuring at its extreme coordinates, and drawing with whatever width,
// colours and fill style it holds.

#include "platform/gdi/DeviceContext.h"
#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"
#include "unit/shapes/ShapeRoutines.h"
#include "unit/shapes/cShape.h"

#include <QBuffer>
#include <QImage>

#include <cstdlib>
#include <memory>

namespace {
QByteArray Stored(const cShape& shape)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TextRecordWriter writer(buffer);
    if (!shape.Store(writer))
        std::abort();
    return bytes;
}

// Picking, measuring and drawing depend on the shape alone, not on what came
// before it in the input, so the first few shapes reach every case;
// exercising every shape at every vertex would only make long inputs slow
// (one hit test of an arc 2^31 wide walks tens of thousands of chords).
constexpr int kExercisedShapes = 4;

void Exercise(const cShape& shape)
{
    double d = 0;
    shape.CalculateLength(d);
    shape.CalculateCircumference(d);
    shape.CalculateArea(d);
    shape.CalculateAngle(d);
    // The first and last vertices lie at the far ends of every class's
    // extent (opposite corners of a box, the ends of an arc or a list).
    const std::vector<ShapePoint>& points = shape.GetPoints();
    if (!points.empty()) {
        shape.HitTest(points.front().X, points.front().Y);
        shape.HitTest(points.back().X, points.back().Y);
    }
    // The figure alone: names and labels need fonts, which the values of a
    // record do not reach.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(0xffffffff);
    DeviceContext dc(picture);
    shape.Draw(dc, false);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ShapeSettings settings;
    settings.UseUnits = size % 2 == 1;
    settings.GridSizeX = 30;
    settings.GridSizeY = static_cast<int>(size % 3);  // 0 included: refused, never divided by
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextRecordReader reader(buffer);
    const bool bMove = size > 0 && (data[0] & 1);
    for (int nShape = 0; !reader.AtEnd(); ++nShape) {
        QString tag;
        if (!reader.ReadString(tag))
            break;
        std::unique_ptr<cShape> shape = NewShapeOfType(tag, settings);
        if (!shape || !shape->Load(reader, bMove))
            break;
        if (nShape < kExercisedShapes)
            Exercise(*shape);

        const QByteArray once = Stored(*shape);
        QByteArray copy = once;
        QBuffer again(&copy);
        again.open(QIODevice::ReadOnly);
        TextRecordReader rereader(again);
        QString tagAgain;
        std::unique_ptr<cShape> twin = NewShapeOfType(tag, settings);
        if (!rereader.ReadString(tagAgain) || tagAgain != tag || !twin->Load(rereader, false) || Stored(*twin) != once)
            std::abort();
    }
    return 0;
}
