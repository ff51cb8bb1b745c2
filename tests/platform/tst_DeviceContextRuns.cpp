// Runs painted by the pen and the brush against a plain painter, pixel by
// pixel: every run length from 0 to 40 at every column offset, across the
// picture's edges, in several raster modes, for the pen, a solid brush and
// each hatch with and without an opaque background.
#include "platform/gdi/DeviceContext.h"
#include "tests/support/RandomPicture.h"

#include <QTest>

namespace {

// Raster mode nMode - 1 as a truth table, bit by bit: bit (2 pen + dst).
COLORREF Rop(int nMode, COLORREF pen, COLORREF dst)
{
    COLORREF out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        const int p = (pen >> bit) & 1, d = (dst >> bit) & 1;
        out |= static_cast<COLORREF>(((nMode - 1) >> (2 * p + d)) & 1) << bit;
    }
    return out;
}

// Whether the hatch draws its line at pixel (x, y) of the picture.
bool OnHatch(int nHatch, int x, int y)
{
    const int cx = x & 7, cy = y & 7;
    const bool horizontal = cy == 3, vertical = cx == 4, forward = cx == cy, backward = cx == 7 - cy;
    switch (nHatch) {
    case HS_HORIZONTAL: return horizontal;
    case HS_VERTICAL: return vertical;
    case HS_FDIAGONAL: return forward;
    case HS_BDIAGONAL: return backward;
    case HS_CROSS: return horizontal || vertical;
    default: return forward || backward;
    }
}

constexpr int kSolid = -1, kPen = -2;

} // namespace

class tst_DeviceContextRuns : public QObject {
    Q_OBJECT
private slots:
    void runsMatchPlainPainter_data();
    void runsMatchPlainPainter();
};

void tst_DeviceContextRuns::runsMatchPlainPainter_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fill"); // kPen, kSolid or a hatch
    QTest::addColumn<bool>("opaque");
    const std::pair<const char*, int> modes[] = {{"copy", R2_COPYPEN}, {"invert", R2_NOT}, {"not-xor", R2_NOTXORPEN},
                                                 {"xor", 7},           {"mask", 9},         {"black", 1}};
    // Narrow pictures too, which runs cross from edge to edge.
    for (int width : {45, 11, 6})
        for (const auto& [sMode, mode] : modes) {
            auto row = [&](const QString& sFill, int fill, bool bOpaque) {
                QTest::newRow(qPrintable(QStringLiteral("%1 px, %2, %3").arg(width).arg(sMode, sFill)))
                    << width << mode << fill << bOpaque;
            };
            row("pen", kPen, false);
            row("solid", kSolid, false);
            for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
                row(QStringLiteral("hatch %1").arg(hatch), hatch, false);
                row(QStringLiteral("hatch %1, opaque").arg(hatch), hatch, true);
            }
        }
}

void tst_DeviceContextRuns::runsMatchPlainPainter()
{
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(int, fill);
    QFETCH(bool, opaque);
    const COLORREF colour = RGB(0x35, 0xa0, 0x0f), background = RGB(0xc3, 0x18, 0x77);
    constexpr int kRows = 128;
    // Varied colours, so the raster modes meet every kind of bit and a pixel
    // painted where it should not be shows.
    const QImage original = RandomPicture(width, kRows);
    // Row y's run starts at x0(y): in the upper half from 4 left of the
    // picture to 19, in the lower half from 20 left of its right edge to 3
    // beyond it. Over each half's rows every start meets every row of the
    // hatch's tile.
    auto x0 = [&](int y) {
        const int step = (y / 8 % 8 * 3 + y % 8 * 5) % 24;
        return y < kRows / 2 ? step - 4 : width + 3 - step;
    };
    for (int length = 0; length <= 40; ++length) {
        QImage image = original.copy();
        DeviceContext dc(image);
        dc.SetROP2(mode);
        dc.SetBkMode(opaque ? OPAQUE : TRANSPARENT);
        dc.SetBkColor(background);
        if (fill == kPen) {
            dc.SelectPen(CreatePen(1, colour));
        } else {
            dc.SelectPen(NullPen());
            dc.SelectBrush(fill == kSolid ? CreateSolidBrush(colour) : CreateHatchBrush(fill, colour));
        }
        for (int y = 0; y < kRows; ++y) {
            // A thin line leaves out its end, a box without a pen its right
            // column and bottom row: both paint x0 .. x0 + length - 1.
            if (fill == kPen) {
                if (length == 0)
                    continue;
                dc.MoveToEx(x0(y), y);
                dc.LineTo(x0(y) + length, y);
            } else {
                dc.Rectangle(x0(y), y, x0(y) + length + 1, y + 2);
            }
        }
        for (int y = 0; y < kRows; ++y) {
            const QRgb* o = reinterpret_cast<const QRgb*>(original.constScanLine(y));
            const QRgb* g = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const COLORREF dst = FromQRgb(o[x]);
                COLORREF want = dst;
                if (x >= x0(y) && x < x0(y) + length) {
                    if (fill < 0 || OnHatch(fill, x, y))
                        want = Rop(mode, colour, dst);
                    else if (opaque)
                        want = Rop(mode, background, dst);
                }
                if (FromQRgb(g[x]) != want)
                    QFAIL(qPrintable(QStringLiteral("run of %1 from %2: pixel %3, %4 is %5, not %6")
                                         .arg(length)
                                         .arg(x0(y))
                                         .arg(x)
                                         .arg(y)
                                         .arg(FromQRgb(g[x]), 6, 16, QChar('0'))
                                         .arg(want, 6, 16, QChar('0'))));
            }
        }
    }
}

QTEST_MAIN(tst_DeviceContextRuns)
#include "tst_DeviceContextRuns.moc"
