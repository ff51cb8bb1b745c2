// Speed of Mosaic's painting steps through its real window, repaint
// included (the posted paint events are handled after each step).
// - A pencil or eraser move on a 4000 x 4000 canvas against the same move
//   on an 800 x 800 one ("x_base"): a step repaints only what it changed,
//   so the large canvas costs the same within 1.5x.
// - The fill tool's press (undo copy, fill, repaint) on an open 800 x 800
//   canvas with the grid hidden (flood fill) and shown (one square),
//   against memset of the pixels it paints plus a plain write of the undo
//   picture's bytes into the same folder: within 10x, the drawing layer's
//   ratio for an open flood fill.
#include "RunAgainst.h"

#include "common/ToolSelection.h"
#include "common/UndoPicture.h"
#include "mosaic/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QToolBar>

#include <cstring>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<frmMain> Window(int nSize, int nTool)
{
    auto form = std::make_unique<frmMain>();
    form->InitPalette();
    form->InitGlobals();
    form->G.CanvasSizeX = nSize;
    form->G.CanvasSizeY = nSize;
    form->Form_Load();
    form->resize(1000, 800);
    form->show();
    ToolbarButton(form->tlbTools, nTool)->trigger();
    QApplication::processEvents();
    return form;
}

void Send(frmMain& form, QEvent::Type type, int nX, int nY, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF local(nX, nY);
    QMouseEvent event(type, local, form.picCanvas->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(form.picCanvas, &event);
}

// A drag kept going: each step moves the pointer 37 pixels along a zigzag
// within the visible part of the canvas, then the repaint runs.
class Stroke {
public:
    explicit Stroke(frmMain& form)
        : m_form(form)
    {
        Send(m_form, QEvent::MouseButtonPress, 50, 50, Qt::LeftButton, Qt::LeftButton);
    }
    ~Stroke() { Send(m_form, QEvent::MouseButtonRelease, m_x, m_y, Qt::LeftButton, Qt::NoButton); }
    void Step()
    {
        m_x = 50 + (m_x + 37) % 400;
        m_y = 50 + (m_y * 7 + 11) % 300;
        Send(m_form, QEvent::MouseMove, m_x, m_y, Qt::NoButton, Qt::LeftButton);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

private:
    frmMain& m_form;
    int m_x = 50;
    int m_y = 50;
};

void BM_StrokeMove(benchmark::State& state, int nTool)
{
    auto large = Window(4000, nTool);
    auto small = Window(800, nTool);
    Stroke onLarge(*large);
    Stroke onSmall(*small);
    RunAgainst(
        state, [&] { onLarge.Step(); }, [&] { onSmall.Step(); });
}
BENCHMARK_CAPTURE(BM_StrokeMove, Pencil, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StrokeMove, Eraser, 10)->UseManualTime()->Unit(benchmark::kMicrosecond);

void PlainWrite(const QString& sPath, const std::vector<char>& bytes)
{
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        std::abort();
}

void BM_FillPress(benchmark::State& state, bool bGrid)
{
    auto form = Window(800, 11);
    if (bGrid)
        ToolbarButton(form->tlbTools, 18)->trigger();
    const QRgb colours[2] = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
    const int painted = bGrid ? 20 * 20 : 800 * 800;
    std::vector<uint32_t> pixels(static_cast<size_t>(painted));
    const std::vector<char> undoBytes(size_t(54 + 800 * 3 * 800), 'x');
    const QString sPlain = form->Scratch().FilePath("plain.bmp");
    int round = 0;
    RunAgainst(
        state,
        [&] {
            // Each press paints the other colour over the whole open canvas.
            form->G.OutlineColor = FromQRgb(colours[++round % 2]);
            Send(*form, QEvent::MouseButtonPress, 405, 405, Qt::LeftButton, Qt::LeftButton);
            Send(*form, QEvent::MouseButtonRelease, 405, 405, Qt::LeftButton, Qt::NoButton);
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        },
        [&] {
            std::memset(pixels.data(), round & 0xff, pixels.size() * sizeof(uint32_t));
            benchmark::DoNotOptimize(pixels.data());
            PlainWrite(sPlain, undoBytes);
        });
}
BENCHMARK_CAPTURE(BM_FillPress, Flood, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillPress, Square, true)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
