// Speed of Motif's pattern and cell commands on a 10000 x 10000 canvas
// (400 MB), through the real main window, each beside the plain operation
// over the same bytes in the same run ("x_base" is the ratio). Targets: the
// pattern's copy phase (a 500 x 500 block repeated 20 x 20) within 1.5x of
// memcpy of the result's bytes and the whole command after its dialog
// within 3x; a mirror of a 10000 x 10000 cell within 2x of memcpy of its
// bytes and the quarter turn within 4x, without and with the undo picture
// (with it, against memcpy plus a plain write of the undo file's bytes to
// the same folder). A cell command on the largest pattern, in a fresh
// process each time, peaks within 2.5x the canvas's bytes, and its first run
// takes at most 1.2x the later ones.
#include "RunAgainst.h"
#include "common/UndoPicture.h"
#include "common/core/PictureMemory.h"
#include "motif/CellTransforms.h"
#include "motif/Pattern.h"
#include "motif/frmMain.h"
#include "platform/ui/Hourglass.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {


constexpr int kBlock = 500;
constexpr int kRepeats = 20;
constexpr int kSide = kBlock * kRepeats;

QImage Picture(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < nWidth; ++x)
            row[x] = 0xFF000000u | uint32_t(x * 7 + y * 13);
    }
    return image;
}

// The reference for a picture of that many bytes: memcpy between two
// buffers already in memory.
struct Memcpy {
    explicit Memcpy(size_t nBytes)
        : from(nBytes, 1)
        , to(nBytes, 2)
    {
    }
    void operator()()
    {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
    }
    std::vector<uchar> from;
    std::vector<uchar> to;
};

// A plain write of the undo file's bytes (a 24-bit bitmap of the canvas)
// into the window's scratch folder.
void PlainWrite(frmMain& form, const std::vector<char>& bytes)
{
    QFile file(form.Scratch().FilePath("plain.bin"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        std::abort();
}

std::vector<char> UndoFileBytes(int n)
{
    return std::vector<char>(size_t(54 + ((qint64(n) * 3 + 3) & ~qint64(3)) * n), 'x');
}

class NoPointer : public Hourglass {
public:
    void Show() override {}
    void Restore() override {}
};

// A main window loaded with a blank 500 x 500 canvas holding a picture.
std::unique_ptr<frmMain> Window()
{
    auto form = std::make_unique<frmMain>();
    form->Services().WaitPointer = std::make_unique<NoPointer>();
    form->InitGlobals();
    form->G.CanvasSizeX = kBlock;
    form->G.CanvasSizeY = kBlock;
    form->Form_Load();
    form->picCanvas->Image = Picture(kBlock, kBlock);
    return form;
}

// The copies alone, on a result picture already made.
void BM_PatternCopies(benchmark::State& state)
{
    QImage result = Picture(kSide, kSide);
    Memcpy base(size_t(result.sizeInBytes()));
    RunAgainst(
        state, [&] { RepeatBlock(result, kBlock, kBlock, kRepeats, kRepeats); }, base);
}
BENCHMARK(BM_PatternCopies)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole command after the dialog: both pictures made, the copies, the
// new motif, the layout; the canvas goes back to its 500 x 500 block,
// untimed, after each round. Two references: memcpy of the result's bytes
// between buffers already in memory ("x_base"), and memcpy into a picture
// made for it as the command makes its own ("x_fresh").
void BM_BuildPattern(benchmark::State& state)
{
    std::unique_ptr<frmMain> form = Window();
    const QImage block = form->picCanvas->Image;
    Memcpy warm(size_t(kSide) * kSide * 4);
    double opTotal = 0, warmTotal = 0, freshTotal = 0;
    for (auto _ : state) {
        const auto t0 = BenchTiming::Clock::now();
        if (!BuildPattern(*form, kRepeats, kRepeats))
            std::abort();
        const auto t1 = BenchTiming::Clock::now();
        warm();
        const auto t2 = BenchTiming::Clock::now();
        {
            QImage fresh = NewPicture(kSide, kSide);
            std::memcpy(fresh.bits(), warm.from.data(), warm.from.size());
            benchmark::DoNotOptimize(fresh.bits());
        }
        const auto t3 = BenchTiming::Clock::now();
        state.SetIterationTime(BenchTiming::Seconds(t0, t1));
        opTotal += BenchTiming::Seconds(t0, t1);
        warmTotal += BenchTiming::Seconds(t1, t2);
        freshTotal += BenchTiming::Seconds(t2, t3);
        form->picCanvas->Image = block;
        form->picTransfer = block;
        form->G.CanvasSizeX = kBlock;
        form->G.CanvasSizeY = kBlock;
    }
    state.counters["x_base"] = opTotal / warmTotal;
    state.counters["x_fresh"] = opTotal / freshTotal;
}
BENCHMARK(BM_BuildPattern)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A window whose canvas and motif are one 10000 x 10000 cell, the canvas
// with its own picture, as after the first change of a cell.
std::unique_ptr<frmMain> LargeCellWindow()
{
    std::unique_ptr<frmMain> form = Window();
    if (!BuildPattern(*form, kRepeats, kRepeats) || !form->OwnCanvas())
        std::abort();
    return form;
}

// Argument 0: the vertical mirror, 1: the horizontal one, 2: the quarter
// turn; the pixel work alone.
void BM_CellCommand(benchmark::State& state)
{
    std::unique_ptr<frmMain> form = LargeCellWindow();
    const QRect cell(0, 0, kSide, kSide);
    Memcpy base(size_t(kSide) * kSide * 4);
    const int nCommand = int(state.range(0));
    const auto command = [&] {
        if (nCommand == 2)
            TurnCellPixels(*form, cell);
        else
            MirrorCellPixels(*form, cell, nCommand == 0);
    };
    // One untimed round first: the turn's scratch picture is then made.
    command();
    RunAgainst(state, command, base);
}
BENCHMARK(BM_CellCommand)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same through the commands themselves, each writing the undo picture
// first; the reference adds a plain write of the undo file's bytes.
void BM_CellCommandWithUndo(benchmark::State& state)
{
    std::unique_ptr<frmMain> form = LargeCellWindow();
    Memcpy copy(size_t(kSide) * kSide * 4);
    const std::vector<char> bytes = UndoFileBytes(kSide);
    const int nCommand = int(state.range(0));
    const auto command = [&] {
        switch (nCommand) {
        case 0: ReflectCellVertical(*form, 1); break;
        case 1: ReflectCellHorizontal(*form, 1); break;
        default: RotateCell90(*form, 1); break;
        }
    };
    // One untimed round first: the undo picture's scratch copy and the
    // turn's scratch picture are then made.
    command();
    RunAgainst(
        state, command,
        [&] {
            copy();
            PlainWrite(*form, bytes);
        });
}
BENCHMARK(BM_CellCommandWithUndo)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The undo picture's write alone, against the plain write.
void BM_UndoWrite(benchmark::State& state)
{
    std::unique_ptr<frmMain> form = LargeCellWindow();
    const std::vector<char> bytes = UndoFileBytes(kSide);
    SaveUndo(*form);
    RunAgainst(
        state, [&] { SaveUndo(*form); }, [&] { PlainWrite(*form, bytes); });
}
BENCHMARK(BM_UndoWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- A cell command in a fresh process: its peak memory and its first run ----

constexpr char kChildArgument[] = "--cell-command-child=";
constexpr int kLaterRounds = 3;

// A figure of /proc/self/status ("VmRSS", "VmHWM") in bytes.
qint64 StatusBytes(const char* sField)
{
    std::ifstream status("/proc/self/status");
    std::string sLine;
    const std::string sKey = std::string(sField) + ":";
    while (std::getline(status, sLine))
        if (sLine.rfind(sKey, 0) == 0)
            return std::stoll(sLine.substr(sKey.size())) * 1024;
    return 0;
}

// The child: the largest pattern made, then the command as the toolbar runs
// it on its one cell, first once and then kLaterRounds times more. It
// prints the first run's time, the later runs' mean, the memory held before
// the command and the peak over all runs (the peak is reset before them).
int RunCellCommandChild(int nCommand)
{
    std::unique_ptr<frmMain> form = Window();
    if (!BuildPattern(*form, kRepeats, kRepeats))
        return 1;
    const auto command = [&] {
        switch (nCommand) {
        case 0: ReflectCellVertical(*form, 1); break;
        case 1: ReflectCellHorizontal(*form, 1); break;
        default: RotateCell90(*form, 1); break;
        }
    };
    std::ofstream("/proc/self/clear_refs") << "5";
    const qint64 nBefore = StatusBytes("VmRSS");
    const auto t0 = BenchTiming::Clock::now();
    command();
    const auto t1 = BenchTiming::Clock::now();
    for (int i = 0; i < kLaterRounds; ++i)
        command();
    const auto t2 = BenchTiming::Clock::now();
    const qint64 nPeak = StatusBytes("VmHWM");
    std::printf("%.6f %.6f %lld %lld\n", BenchTiming::Seconds(t0, t1), BenchTiming::Seconds(t1, t2) / kLaterRounds,
                static_cast<long long>(nBefore), static_cast<long long>(nPeak));
    return 0;
}

// Argument as for BM_CellCommand. The time is the first run's; "x_later" is
// the first run's time over the later runs' mean, "x_peak" the process's
// peak over all runs over the canvas's bytes, "x_rise" the same peak less
// what the process held before, over the canvas's bytes.
// The figures a child printed.
QList<QByteArray> RunChild(int nCommand)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString("%1%2").arg(kChildArgument).arg(nCommand)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        std::abort();
    const QList<QByteArray> figures = child.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 4)
        std::abort();
    return figures;
}

void BM_CellCommandFresh(benchmark::State& state)
{
    const double nCanvas = double(kSide) * kSide * 4;
    double first = 0, later = 0, peak = 0, rise = 0;
    // One child untimed first: on a virtual machine, memory no process has
    // touched for some seconds goes back to the host, and the next process
    // to take it pays for that (here about 2 ms a megabyte), whatever it does.
    RunChild(int(state.range(0)));
    for (auto _ : state) {
        const QList<QByteArray> figures = RunChild(int(state.range(0)));
        state.SetIterationTime(figures[0].toDouble());
        first += figures[0].toDouble();
        later += figures[1].toDouble();
        const double nPeak = figures[3].toDouble();
        peak = std::max(peak, nPeak);
        rise = std::max(rise, nPeak - figures[2].toDouble());
    }
    state.counters["x_later"] = first / later;
    state.counters["x_peak"] = peak / nCanvas;
    state.counters["x_rise"] = rise / nCanvas;
}
BENCHMARK(BM_CellCommandFresh)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], kChildArgument, sizeof kChildArgument - 1) == 0)
        return RunCellCommandChild(std::atoi(argv[1] + sizeof kChildArgument - 1));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
