// Speed of the picture core on a 10000 x 10000 picture (400 MB), each beside
// the plain operation over the same bytes in the same run ("x_base" is the
// ratio). Targets: a mirror within 2x of memcpy of the block, the quarter
// turn within 4x, the undo picture's write within 2x of a plain write of
// the file's bytes to the same folder, and a mirror with its undo picture
// within 2x of memcpy plus that plain write.
#include "RunAgainst.h"
#include "common/core/BitmapFile.h"
#include "common/core/Mirror.h"
#include "common/core/Rotate.h"
#include "common/core/ScratchFolder.h"
#include "platform/gdi/DeviceContext.h"

#include <QFile>

#include <cstring>
#include <vector>

namespace {


QImage Picture(int n)
{
    QImage image(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < n; ++x)
            row[x] = 0xFF000000u | uint32_t(x * 7 + y * 13);
    }
    return image;
}

void CopyBytes(const QImage& image, std::vector<uchar>& copy)
{
    std::memcpy(copy.data(), image.constBits(), copy.size());
    benchmark::DoNotOptimize(copy.data());
}

// The bytes of the undo picture of an n x n canvas, written to a file in
// the folder without conversion.
void PlainWrite(const QString& sPath, const std::vector<char>& bytes)
{
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        std::abort();
}

void UndoWrite(const QString& sPath, const QImage& image)
{
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || !WriteBitmapFile(file, image))
        std::abort();
}

std::vector<char> FileBytes(int n)
{
    return std::vector<char>(size_t(54 + ((qint64(n) * 3 + 3) & ~qint64(3)) * n), 'x');
}

void BM_Mirror(benchmark::State& state, void (*mirror)(QImage&, const QRect&))
{
    const int n = int(state.range(0));
    QImage image = Picture(n);
    std::vector<uchar> copy(size_t(image.sizeInBytes()));
    RunAgainst(
        state, [&] { mirror(image, image.rect()); }, [&] { CopyBytes(image, copy); });
}
BENCHMARK_CAPTURE(BM_Mirror, LeftRight, &MirrorLeftRight)
    ->Arg(500)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Mirror, TopBottom, &MirrorTopBottom)
    ->Arg(500)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_RotateImage90(benchmark::State& state)
{
    const int n = int(state.range(0));
    QImage source = Picture(n);
    QImage turned = Picture(n); // touched, so no run pays for its first page faults
    DeviceContext srcDC(source);
    DeviceContext dstDC(turned);
    std::vector<uchar> copy(size_t(source.sizeInBytes()));
    RunAgainst(
        state, [&] { RotateImage90(dstDC, n - 1, n - 1, srcDC); }, [&] { CopyBytes(source, copy); });
}
BENCHMARK(BM_RotateImage90)->Arg(500)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UndoWrite(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScratchFolder folder("bench");
    const QImage image = Picture(n);
    const std::vector<char> bytes = FileBytes(n);
    RunAgainst(
        state, [&] { UndoWrite(folder.FilePath("motif.und"), image); },
        [&] { PlainWrite(folder.FilePath("plain.und"), bytes); });
}
BENCHMARK(BM_UndoWrite)->Arg(500)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MirrorWithUndo(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScratchFolder folder("bench");
    QImage image = Picture(n);
    std::vector<uchar> copy(size_t(image.sizeInBytes()));
    const std::vector<char> bytes = FileBytes(n);
    RunAgainst(
        state,
        [&] {
            UndoWrite(folder.FilePath("motif.und"), image);
            MirrorLeftRight(image, image.rect());
        },
        [&] {
            PlainWrite(folder.FilePath("plain.und"), bytes);
            CopyBytes(image, copy);
        });
}
BENCHMARK(BM_MirrorWithUndo)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RotateWithUndo(benchmark::State& state)
{
    const int n = int(state.range(0));
    ScratchFolder folder("bench");
    QImage source = Picture(n);
    QImage turned = Picture(n); // touched, so no run pays for its first page faults
    DeviceContext srcDC(source);
    DeviceContext dstDC(turned);
    std::vector<uchar> copy(size_t(source.sizeInBytes()));
    const std::vector<char> bytes = FileBytes(n);
    RunAgainst(
        state,
        [&] {
            UndoWrite(folder.FilePath("motif.und"), source);
            RotateImage90(dstDC, n - 1, n - 1, srcDC);
        },
        [&] {
            PlainWrite(folder.FilePath("plain.und"), bytes);
            CopyBytes(source, copy);
        });
}
BENCHMARK(BM_RotateWithUndo)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
