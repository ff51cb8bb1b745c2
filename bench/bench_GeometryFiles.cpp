// Speed of Unit's geometry files: a drawing of 25,000 to 100,000 shapes of
// the seven classes in turn written through the shell's save path (a
// QSaveFile committed after WriteDrawingFile) and read back whole by
// ReadDrawingFile (header check, every record into a new list). Each is
// timed beside a plain pass over the same file's bytes in the same run:
// writing them with one QFile::write, reading them with QFile::readAll.
// "x_base" is the file routine's time divided by the plain pass's;
// "per_shape", the time per shape, stays flat when the time grows
// linearly. Target: 100,000 shapes written or read within a second.
#include "bench/RunAgainst.h"
#include "common/DocumentCommands.h"
#include "unit/GeometryFiles.h"
#include "unit/shapes/ShapeSettings.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const DrawingSizes kSizes{800, 800, 30, 30};

void Check(bool bOk)
{
    if (!bOk)
        std::abort();
}

// Shape i of the drawing: the classes in turn, 10 to 150 pixels across,
// polylines and polygons of 3 to 9 vertices, names as the tools give them.
std::unique_ptr<cShape> MakeShape(const ShapeSettings& settings, int i)
{
    const int x = (i * 37) % 650;
    const int y = (i * 53) % 650;
    const int w = 10 + i % 141;
    const int width = 1 + i % 6;
    const COLORREF color = (i * 7919) % 16777216;
    const QString sName = QStringLiteral("σ%1").arg(i + 1);
    std::vector<int32_t> xs, ys;
    for (int v = 0; v < 3 + i % 7; ++v) {
        xs.push_back(x + (v * 61) % w);
        ys.push_back(y + (v * 29) % w);
    }
    switch (i % 7) {
    case 0: {
        auto s = std::make_unique<cPoint>(settings);
        Check(s->Create(x, y, width, color, false, sName) == ShapeResult::Ok);
        return s;
    }
    case 1: {
        auto s = std::make_unique<cLine>(settings);
        Check(s->Create(x, y, x + w, y + w / 2, width, color, false, sName) == ShapeResult::Ok);
        return s;
    }
    case 2: {
        auto s = std::make_unique<cPolyline>(settings);
        Check(s->Create(xs, ys, int32_t(xs.size()) - 1, width, color, false, sName) == ShapeResult::Ok);
        return s;
    }
    case 3: {
        auto s = std::make_unique<cRectangle>(settings);
        Check(s->Create(x, y, w, w / 2, width, color, i % 8, color ^ 0xffffff, false, sName) == ShapeResult::Ok);
        return s;
    }
    case 4: {
        auto s = std::make_unique<cEllipse>(settings);
        Check(s->Create(x, y, w, w / 3, width, color, i % 8, color ^ 0xffffff, false, sName) == ShapeResult::Ok);
        return s;
    }
    case 5: {
        auto s = std::make_unique<cArc>(settings);
        Check(s->Create(x, y, w, w, x + w, y, x, y + w, width, color, false, sName) == ShapeResult::Ok);
        return s;
    }
    default: {
        auto s = std::make_unique<cPolygon>(settings);
        Check(s->Create(xs, ys, int32_t(xs.size()) - 1, width, color, i % 8, color ^ 0xffffff, false, sName) == ShapeResult::Ok);
        return s;
    }
    }
}

ShapeList MakeDrawing(const ShapeSettings& settings, int nShapes)
{
    ShapeList shapes;
    for (int i = 0; i < nShapes; ++i)
        shapes.push_back(MakeShape(settings, i));
    return shapes;
}

QByteArray FileBytes(const QString& sPath)
{
    QFile file(sPath);
    Check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void BM_WriteDrawingFile(benchmark::State& state)
{
    const ShapeSettings settings;
    const int nShapes = int(state.range(0));
    const ShapeList shapes = MakeDrawing(settings, nShapes);
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("drawing.vqx"));
    const QString sPlain = dir.filePath(QStringLiteral("plain.vqx"));
    Check(bool(WriteFileAtomically(sPath, [&](QIODevice& d) { return WriteDrawingFile(d, kSizes, shapes); })));
    const QByteArray bytes = FileBytes(sPath);
    RunAgainst(
        state,
        [&] {
            Check(bool(WriteFileAtomically(sPath, [&](QIODevice& d) { return WriteDrawingFile(d, kSizes, shapes); })));
        },
        [&] {
            QFile file(sPlain);
            Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        });
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["per_shape"] = benchmark::Counter(double(nShapes), benchmark::Counter::kIsIterationInvariantRate
                                                                             | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteDrawingFile)->Arg(25000)->Arg(50000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadDrawingFile(benchmark::State& state)
{
    const ShapeSettings settings;
    const int nShapes = int(state.range(0));
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("drawing.vqx"));
    {
        const ShapeList shapes = MakeDrawing(settings, nShapes);
        Check(bool(WriteFileAtomically(sPath, [&](QIODevice& d) { return WriteDrawingFile(d, kSizes, shapes); })));
    }
    // The shapes read are released untimed: a drawing keeps them.
    DrawingRead read;
    RunAgainst(
        state,
        [&] {
            QFile file(sPath);
            Check(file.open(QIODevice::ReadOnly));
            read = ReadDrawingFile(file, settings);
            Check(read.Header && read.Records.Complete() && read.Records.Shapes.size() == size_t(nShapes));
        },
        [&] { benchmark::DoNotOptimize(FileBytes(sPath)); },
        [&] { read = DrawingRead(); });
    state.SetBytesProcessed(state.iterations() * QFile(sPath).size());
    state.counters["per_shape"] = benchmark::Counter(double(nShapes), benchmark::Counter::kIsIterationInvariantRate
                                                                             | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadDrawingFile)->Arg(25000)->Arg(50000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
