// Speed of the shape records on a file of 100,000 shapes of the seven
// classes in turn, each beside a plain pass over the same file measured in
// the same run: the counter "x_base" is the records' time divided by that of
// the plain pass. Reading (tag, then Load on a new shape of that class, kept
// in a list as a drawing keeps them) is timed against QFile::readLine into
// one reused buffer; writing (Store of every shape) against QFile::write of
// the same lines one by one. Targets: reading within 3x, and 100,000 shapes
// read or written well within a second.
#include "bench/RunAgainst.h"
#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"
#include "unit/shapes/ShapeRoutines.h"
#include "unit/shapes/cShape.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kShapes = 100000;

// A benchmark of a failing read or write would measure nothing.
template <typename Outcome>
void Check(const Outcome& outcome)
{
    if (!outcome)
        std::abort();
}

// One record of shape i, written value by value in the record layout: the
// classes in turn, names and labels as the tools give them, coordinates on
// a large canvas, polylines and polygons of 3 to 9 vertices.
void WriteRecord(TextRecordWriter& writer, int i)
{
    static const std::array<const char*, 7> kTags = {"cPoint", "cLine", "cPolyline", "cRectangle",
                                                     "cEllipse", "cArc", "cPolygon"};
    static const std::array<int, 7> kVertices = {1, 2, 0, 4, 4, 6, 0};
    const int kind = i % 7;
    const bool bList = kVertices[kind] == 0;
    const bool bFill = kind == 3 || kind == 4 || kind == 6;
    const int vertices = bList ? 3 + i % 7 : kVertices[kind];
    Check(writer.WriteString(QString::fromLatin1(kTags[kind])));
    Check(writer.WriteString(QStringLiteral("σ%1").arg(i + 1)));
    if (bList)
        Check(writer.WriteNumber(vertices - 1));
    for (int v = 0; v < vertices; ++v) {
        Check(writer.WriteNumber((i * 37 + v * 101) % 4000 - 200));
        Check(writer.WriteNumber((i * 53 + v * 71) % 3000 - 100));
        Check(writer.WriteString(QString(QChar(0x0391 + v))));
    }
    Check(writer.WriteNumber(1 + i % 6));
    Check(writer.WriteNumber((i * 7919) % 16777216));
    if (bFill) {
        Check(writer.WriteNumber(i % 8));
        Check(writer.WriteNumber((i * 104729) % 16777216));
    }
}

// The drawing file of the benchmarks, written once into a private folder.
class RecordFile {
public:
    RecordFile()
        : m_sPath(m_dir.filePath(QStringLiteral("shapes.vqx")))
    {
        QFile file(m_sPath);
        Check(file.open(QIODevice::WriteOnly));
        TextRecordWriter writer(file);
        for (int i = 0; i < kShapes; ++i)
            WriteRecord(writer, i);
    }
    const QString& Path() const { return m_sPath; }

private:
    QTemporaryDir m_dir;
    QString m_sPath;
};

const RecordFile& File()
{
    static const RecordFile file;
    return file;
}

std::vector<std::unique_ptr<cShape>> ReadShapes(const ShapeSettings& settings, const QString& sPath)
{
    std::vector<std::unique_ptr<cShape>> shapes;
    QFile file(sPath);
    Check(file.open(QIODevice::ReadOnly));
    TextRecordReader reader(file);
    while (!reader.AtEnd()) {
        QString tag;
        Check(reader.ReadString(tag));
        std::unique_ptr<cShape> shape = NewShapeOfType(tag, settings);
        Check(shape && shape->Load(reader, false));
        shapes.push_back(std::move(shape));
    }
    Check(shapes.size() == kShapes);
    return shapes;
}

void BM_ReadRecords(benchmark::State& state)
{
    const ShapeSettings settings;
    const QString& path = File().Path();
    QByteArray line(TextRecordReader::MaxLineBytes + 3, Qt::Uninitialized);
    // The shapes read are released untimed: a drawing keeps them.
    std::vector<std::unique_ptr<cShape>> shapes;
    RunAgainst(
        state,
        [&] { shapes = ReadShapes(settings, path); },
        [&] {
            QFile file(path);
            Check(file.open(QIODevice::ReadOnly));
            qint64 bytes = 0;
            for (qint64 n; (n = file.readLine(line.data(), line.size())) > 0;)
                bytes += n;
            benchmark::DoNotOptimize(bytes);
        },
        [&] { shapes.clear(); });
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_ReadRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WriteRecords(benchmark::State& state)
{
    const ShapeSettings settings;
    const std::vector<std::unique_ptr<cShape>> shapes = ReadShapes(settings, File().Path());
    std::vector<QByteArray> lines;
    {
        QFile file(File().Path());
        Check(file.open(QIODevice::ReadOnly));
        while (!file.atEnd())
            lines.push_back(file.readLine());
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.vqx"));
    RunAgainst(
        state,
        [&] {
            QFile file(path);
            Check(file.open(QIODevice::WriteOnly));
            TextRecordWriter writer(file);
            for (const std::unique_ptr<cShape>& shape : shapes)
                Check(shape->Store(writer));
        },
        [&] {
            QFile file(path);
            Check(file.open(QIODevice::WriteOnly));
            for (const QByteArray& l : lines)
                Check(file.write(l) == l.size());
        });
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_WriteRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
