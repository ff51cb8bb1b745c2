// Pixel rules of the device context on small pictures: line ends, figure
// edges, wide pens, hatches, raster modes, arcs, polygon fill, text
// placement and the turned ellipse.
#include "platform/gdi/DeviceContext.h"
#include "tests/support/PictureArt.h"

#include <QTest>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

QImage Blank(int w, int h, COLORREF c = kWhite)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQColor(c));
    return image;
}

// The picture as rows of characters: '.' for the background colour, '#' for
// black and 'o' for any other colour.
QStringList Art(const QImage& image, COLORREF background = kWhite)
{
    return PictureArt::Silhouette(image, ToQRgb(background));
}

int CountDifferences(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += (ra[x] & 0xffffff) != (rb[x] & 0xffffff);
    }
    return n;
}

// A picture of varied colours so raster modes meet every kind of bit.
QImage Noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            row[x] = 0xff000000u | (seed >> 8);
        }
    }
    return image;
}

} // namespace

class tst_DeviceContext : public QObject {
    Q_OBJECT
private slots:
    void selectReturnsPrevious();
    void lineLeavesOutLastPixel_data();
    void lineLeavesOutLastPixel();
    void rectangleAndEllipseEdges();
    void swappedCornersAreNormalised();
    void roundCaps_data();
    void roundCaps();
    void hatchPhase_data();
    void hatchPhase();
    void rasterModes_data();
    void rasterModes();
    void rasterModeSkipsText();
    void arcDirection();
    void polygonAlternateFill();
    void polygonFillRule_data();
    void polygonFillRule();
    void textAlignCentreTop();
    void ellipseInBoxUpright();
    void ellipseInBoxTurned();
    void clippedFiguresMatch_data();
    void clippedFiguresMatch();
    void hugeFiguresFinish();
    void extremeFigures_data();
    void extremeFigures();
    void drawEdge();
};

void tst_DeviceContext::selectReturnsPrevious()
{
    QImage image = Blank(4, 4);
    DeviceContext dc(image);
    const Pen red = CreatePen(3, RGB(255, 0, 0));
    QCOMPARE(dc.SelectPen(red), BlackPen());
    QCOMPARE(dc.SelectPen(NullPen()), red);
    QCOMPARE(dc.SelectBrush(NullBrush()), WhiteBrush());
    QCOMPARE(dc.SetROP2(R2_NOTXORPEN), R2_COPYPEN);
    QCOMPARE(dc.SetROP2(0), 0);
    QCOMPARE(dc.GetROP2(), R2_NOTXORPEN);
    QCOMPARE(dc.SetTextAlign(TA_CENTER | TA_TOP), TA_LEFT | TA_TOP);
    QCOMPARE(dc.GetTextAlign(), 6);
    QCOMPARE(dc.MoveToEx(2, 3), QPoint(0, 0));
    QCOMPARE(dc.GetPixel(4, 0), CLR_INVALID);
    QCOMPARE(dc.SetPixel(-1, 0, kBlack), CLR_INVALID);
}

void tst_DeviceContext::lineLeavesOutLastPixel_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("right") << QPoint(1, 1) << QPoint(5, 1) << QStringList{"......", ".####.", "......", "......"};
    QTest::newRow("left") << QPoint(5, 1) << QPoint(1, 1) << QStringList{"......", "..####", "......", "......"};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QStringList{"#.....", ".#....", "..#...", "......"};
    // Halfway between two rows the upper one is taken, whichever way the line runs.
    QTest::newRow("tie forwards") << QPoint(0, 0) << QPoint(4, 2) << QStringList{"##....", "..##..", "......", "......"};
    QTest::newRow("tie backwards") << QPoint(4, 2) << QPoint(0, 0)
                                   << QStringList{".#....", "..##..", "....#.", "......"};
    QTest::newRow("one pixel long") << QPoint(2, 2) << QPoint(3, 2) << QStringList{"......", "......", "..#...", "......"};
    QTest::newRow("zero length") << QPoint(2, 2) << QPoint(2, 2) << QStringList{"......", "......", "......", "......"};
}

void tst_DeviceContext::lineLeavesOutLastPixel()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    QImage image = Blank(6, 4);
    DeviceContext dc(image);
    dc.MoveToEx(from.x(), from.y());
    dc.LineTo(to.x(), to.y());
    QCOMPARE(dc.CurrentPosition(), to);
    COMPARE_ART(Art(image), expected);
}

void tst_DeviceContext::rectangleAndEllipseEdges()
{
    QImage image = Blank(12, 7);
    DeviceContext dc(image);
    dc.SelectBrush(CreateSolidBrush(RGB(0, 0, 255)));
    dc.Rectangle(0, 0, 5, 4);
    dc.Ellipse(6, 0, 12, 6);
    dc.SelectPen(NullPen());
    // Without a pen the fill is a pixel narrower and lower.
    dc.Rectangle(0, 5, 4, 7);
    const QStringList expected{
        "#####..####.", //
        "#ooo#.#oooo#", //
        "#ooo#.#oooo#", //
        "#####.#oooo#", //
        "......#oooo#", //
        "ooo....####.", //
        "............",
    };
    COMPARE_ART(Art(image), expected);
}

void tst_DeviceContext::swappedCornersAreNormalised()
{
    QImage a = Blank(20, 20), b = Blank(20, 20);
    DeviceContext da(a), db(b);
    da.Rectangle(2, 3, 15, 12);
    da.Ellipse(4, 4, 18, 19);
    db.Rectangle(15, 12, 2, 3);
    db.Ellipse(18, 19, 4, 4);
    QCOMPARE(CountDifferences(a, b), 0);
}

void tst_DeviceContext::roundCaps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("3") << 3
                       << QStringList{
                              "..............", //
                              "..............", //
                              "...########...", //
                              "..##########..", //
                              "...########...", //
                              "..............", //
                              "..............",
                          };
    QTest::newRow("6") << 6
                       << QStringList{
                              "..#########...", //
                              ".###########..", //
                              "#############.", //
                              "#############.", //
                              ".###########..", //
                              "..#########...", //
                              "..............",
                          };
}

void tst_DeviceContext::roundCaps()
{
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    QImage image = Blank(14, 7);
    DeviceContext dc(image);
    dc.SelectPen(CreatePen(width, kBlack));
    // A wide pen also paints the end point: both ends get a round cap. An
    // even width has one more pixel above and left of the path than below
    // and right, as the pen's tip does.
    dc.MoveToEx(3, 3);
    dc.LineTo(10, 3);
    COMPARE_ART(Art(image), expected);
}

void tst_DeviceContext::hatchPhase_data()
{
    QTest::addColumn<int>("hatch");
    QTest::addColumn<QStringList>("expected");
    // One 8x8 tile of the picture, whatever the figure's position.
    QTest::newRow("horizontal") << HS_HORIZONTAL
                                << QStringList{"........", "........", "........", "oooooooo", "........", "........",
                                               "........", "........"};
    QTest::newRow("vertical") << HS_VERTICAL
                              << QStringList{"....o...", "....o...", "....o...", "....o...", "....o...", "....o...",
                                             "....o...", "....o..."};
    QTest::newRow("forward diagonal") << HS_FDIAGONAL
                                      << QStringList{"o.......", ".o......", "..o.....", "...o....", "....o...",
                                                     ".....o..", "......o.", ".......o"};
    QTest::newRow("backward diagonal") << HS_BDIAGONAL
                                       << QStringList{".......o", "......o.", ".....o..", "....o...", "...o....",
                                                      "..o.....", ".o......", "o......."};
    QTest::newRow("cross") << HS_CROSS
                           << QStringList{"....o...", "....o...", "....o...", "oooooooo", "....o...", "....o...",
                                          "....o...", "....o..."};
    QTest::newRow("diagonal cross") << HS_DIAGCROSS
                                    << QStringList{"o......o", ".o....o.", "..o..o..", "...oo...", "...oo...",
                                                   "..o..o..", ".o....o.", "o......o"};
}

void tst_DeviceContext::hatchPhase()
{
    QFETCH(int, hatch);
    QFETCH(QStringList, expected);
    // The figure starts off the tile grid; the pattern must not follow it.
    QImage image = Blank(27, 21);
    DeviceContext dc(image);
    dc.SelectPen(NullPen());
    dc.SelectBrush(CreateHatchBrush(hatch, RGB(255, 0, 0)));
    dc.Rectangle(3, 5, 28, 22);
    COMPARE_ART(Art(image.copy(8, 8, 8, 8)), expected);
    COMPARE_ART(Art(image.copy(16, 8, 8, 8)), expected);
    // An opaque background fills the gaps with its colour and keeps the lines.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(0, 255, 0));
    dc.FillRect({0, 0, 27, 21}, CreateHatchBrush(hatch, RGB(255, 0, 0)));
    const QStringList opaque = Art(image.copy(8, 8, 8, 8), RGB(0, 255, 0));
    QVERIFY2(opaque == expected, qPrintable("got:" + PictureArt::Show(opaque)));
}

void tst_DeviceContext::rasterModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("hatch"); // -1 solid brush
    QTest::newRow("invert, solid") << R2_NOT << -1;
    QTest::newRow("not-xor, solid") << R2_NOTXORPEN << -1;
    QTest::newRow("invert, hatched") << R2_NOT << HS_DIAGCROSS;
    QTest::newRow("not-xor, hatched") << R2_NOTXORPEN << HS_CROSS;
}

void tst_DeviceContext::rasterModes()
{
    QFETCH(int, mode);
    QFETCH(int, hatch);
    const COLORREF penColour = RGB(0x35, 0xa0, 0x0f);
    const COLORREF brushColour = RGB(0xc3, 0x18, 0x77);
    const COLORREF unpainted = RGB(1, 2, 3);
    const Brush brush = hatch < 0 ? CreateSolidBrush(brushColour) : CreateHatchBrush(hatch, brushColour);
    const QImage original = Noise(40, 30);

    // In copy mode on a plain picture: which pixels the pen and the brush paint.
    QImage mask = Blank(40, 30, unpainted);
    QImage image = original.copy();
    DeviceContext dm(mask), dc(image);
    dc.SetROP2(mode);
    for (DeviceContext* d : {&dm, &dc}) {
        d->SelectPen(CreatePen(1, penColour));
        d->SelectBrush(brush);
        d->Rectangle(2, 2, 20, 18);
    }
    for (int y = 0; y < 30; ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        const QRgb* o = reinterpret_cast<const QRgb*>(original.constScanLine(y));
        const QRgb* g = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < 40; ++x) {
            const COLORREF src = FromQRgb(m[x]);
            const COLORREF dst = FromQRgb(o[x]);
            COLORREF want = dst;
            if (src != unpainted)
                want = (mode == R2_NOT ? ~dst : ~(src ^ dst)) & 0xffffff;
            QCOMPARE(FromQRgb(g[x]), want);
        }
    }

    // Any drawing done twice gives back every pixel, wide pens and
    // overlapping figures included.
    auto draw = [&] {
        dc.SelectPen(CreatePen(1, penColour));
        dc.Ellipse(15, 6, 38, 28);
        dc.Arc(3, 3, 30, 25, 30, 3, 3, 25);
        dc.SelectPen(CreatePen(4, penColour));
        dc.MoveToEx(1, 27);
        dc.LineTo(36, 3);
        const QPoint path[4] = {{2, 2}, {30, 20}, {5, 25}, {20, 1}};
        dc.Polyline(path);
        dc.Polygon(path);
    };
    QImage first = image.copy();
    draw();
    QVERIFY(CountDifferences(image, first) > 0);
    draw();
    QCOMPARE(CountDifferences(image, first), 0);
}

void tst_DeviceContext::rasterModeSkipsText()
{
    QImage image = Blank(60, 30);
    DeviceContext dc(image);
    dc.SetROP2(R2_NOTXORPEN);
    // Not-xor with white leaves every pixel as it is.
    dc.SelectPen(CreatePen(1, kWhite));
    dc.SelectBrush(WhiteBrush());
    dc.Rectangle(0, 0, 60, 30);
    QCOMPARE(CountDifferences(image, Blank(60, 30)), 0);
    dc.TextOut(2, 2, QStringLiteral("ΑΒΓ"));
    dc.TextOut(2, 2, QStringLiteral("ΑΒΓ"));
    // Text is painted in its own colour, not combined: twice is still there.
    QVERIFY(CountDifferences(image, Blank(60, 30)) > 0);
}

void tst_DeviceContext::arcDirection()
{
    // A quarter from the right (3 o'clock) counter-clockwise to the top.
    QImage image = Blank(21, 21);
    DeviceContext dc(image);
    dc.Arc(0, 0, 21, 21, 20, 10, 10, 0);
    const QStringList art = Art(image);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            if (art[y][x] == '#')
                QVERIFY2(x >= 10 && y <= 10, qPrintable(QStringLiteral("pixel %1,%2 outside the quarter").arg(x).arg(y)));
    QCOMPARE(art[10][20], QChar('#'));
    QCOMPARE(art[0][12], QChar('#'));
    // Like a line it leaves out the pixel where it ends, the last before the end ray.
    QCOMPARE(art[0][11], QChar('.'));

    // The other way round gives the other three quarters.
    QImage rest = Blank(21, 21);
    DeviceContext dr(rest);
    dr.Arc(0, 0, 21, 21, 10, 0, 20, 10);
    QCOMPARE(Art(rest)[20][10], QChar('#'));
    QCOMPARE(Art(rest)[5][18], QChar('.'));

    // Equal rays: the whole ellipse but the pixel where it starts and ends.
    QImage whole = Blank(21, 21), ellipse = Blank(21, 21);
    DeviceContext dw(whole), de(ellipse);
    dw.Arc(0, 0, 21, 21, 20, 10, 20, 10);
    de.SelectBrush(NullBrush());
    de.Ellipse(0, 0, 21, 21);
    QCOMPARE(CountDifferences(whole, ellipse), 1);
}

void tst_DeviceContext::polygonAlternateFill()
{
    QImage image = Blank(11, 11);
    DeviceContext dc(image);
    dc.SelectPen(NullPen());
    dc.SelectBrush(BlackBrush());
    // Two overlapping squares drawn as one self-crossing outline: the
    // overlap is crossed twice and stays empty.
    const std::vector<QPoint> figure{{0, 0}, {6, 0}, {6, 6}, {3, 6}, {3, 3}, {9, 3}, {9, 9}, {0, 9}};
    const QPoint star[5] = {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}};
    dc.Polygon(star);
    const QStringList art = Art(image);
    // The pentagon in the middle of the star is inside twice: not filled.
    QCOMPARE(art[6][5], QChar('.'));
    QCOMPARE(art[7][5], QChar('.'));
    QCOMPARE(art[3][5], QChar('#'));
    QCOMPARE(art[7][3], QChar('#'));
    QCOMPARE(art[7][7], QChar('#'));
    QImage boxes = Blank(11, 11);
    DeviceContext db(boxes);
    db.SelectPen(NullPen());
    db.SelectBrush(BlackBrush());
    db.Polygon(figure);
    const QStringList expected{
        "######.....", //
        "######.....", //
        "######.....", //
        "###...###..", //
        "###...###..", //
        "###...###..", //
        "#########..", //
        "#########..", //
        "#########..", //
        "...........", //
        "...........",
    };
    COMPARE_ART(Art(boxes), expected);
}

void tst_DeviceContext::polygonFillRule_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("on the picture") << 1;
    QTest::newRow("at the coordinate bound") << (1 << 24);
}

void tst_DeviceContext::polygonFillRule()
{
    // A self-crossing polygon of many vertices, some far outside: pixel
    // (x, y) is filled when an odd number of edges cross its row at or left
    // of x, each edge counting rows from its upper end up to, not including,
    // its lower one.
    QFETCH(int, scale);
    uint32_t seed = 7;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    std::vector<QPoint> pts;
    for (int i = 0; i < 40; ++i) {
        const bool bFar = i % 5 == 4;
        pts.emplace_back(bFar ? (next(129) - 64) * scale : next(64), bFar ? (next(129) - 64) * scale : next(48));
    }
    QImage image = Blank(64, 48);
    DeviceContext dc(image);
    dc.SelectPen(NullPen());
    dc.SelectBrush(CreateSolidBrush(kBlack));
    dc.Polygon(pts);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            int crossings = 0;
            for (size_t i = 0; i < pts.size(); ++i) {
                QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
                if (a.y() > b.y())
                    std::swap(a, b);
                if (y < a.y() || y >= b.y())
                    continue;
                // The crossing a + (y - a.y) / (b.y - a.y) · (b - a) lies at or left of x.
                const long long lhs = static_cast<long long>(y - a.y()) * (static_cast<long long>(b.x()) - a.x());
                const long long rhs = (static_cast<long long>(x) - a.x()) * (static_cast<long long>(b.y()) - a.y());
                crossings += lhs <= rhs;
            }
            QVERIFY2((dc.GetPixel(x, y) == kBlack) == (crossings % 2 == 1),
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
}

void tst_DeviceContext::textAlignCentreTop()
{
    QImage image = Blank(80, 40);
    DeviceContext dc(image);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.SelectFont(Font{QStringLiteral("Tahoma"), 10, false, false});
    dc.TextOut(40, 10, QStringLiteral("ΑΒΓΔ"));
    int left = 80, right = -1, top = 40;
    const QStringList art = Art(image);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (art[y][x] != '.') {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
    QVERIFY(right > left);
    // No antialiasing: every pixel is the text colour or the background.
    QVERIFY(art.join("").count('o') == 0);
    // The ink is centred on x 40 (within the side bearings) and starts just
    // below y 10, inside the text's box whose top is there.
    QVERIFY2(std::abs((left + right) / 2 - 40) <= 2, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    QVERIFY2(top >= 10 && top <= 14, qPrintable(QString::number(top)));
    const QSize extent = dc.GetTextExtent(QStringLiteral("ΑΒΓΔ"));
    QVERIFY(left >= 40 - extent.width() / 2 && right < 40 - extent.width() / 2 + extent.width());
}

void tst_DeviceContext::ellipseInBoxUpright()
{
    const std::array<QPoint, 4> box{QPoint(4, 3), QPoint(31, 3), QPoint(31, 22), QPoint(4, 22)};
    QImage a = Blank(36, 26), b = Blank(36, 26);
    DeviceContext da(a), db(b);
    for (int width : {1, 3}) {
        da.SelectPen(CreatePen(width, kBlack));
        db.SelectPen(CreatePen(width, kBlack));
        da.EllipseInBox(box);
        db.Ellipse(4, 3, 31, 22);
        da.ArcInBox(box, QPoint(30, 20), QPoint(5, 3));
        db.Arc(4, 3, 31, 22, 30, 20, 5, 3);
    }
    QCOMPARE(CountDifferences(a, b), 0);
    // The corners in any order round the box give the same ellipse.
    QImage c = Blank(36, 26);
    DeviceContext dcc(c);
    dcc.SelectPen(CreatePen(3, kBlack));
    dcc.EllipseInBox({QPoint(31, 22), QPoint(4, 22), QPoint(4, 3), QPoint(31, 3)});
    QImage d = Blank(36, 26);
    DeviceContext dd(d);
    dd.SelectPen(CreatePen(3, kBlack));
    dd.Ellipse(4, 3, 31, 22);
    QCOMPARE(CountDifferences(c, d), 0);
}

void tst_DeviceContext::ellipseInBoxTurned()
{
    // A circle's box turned by an eighth of a turn about its centre (20, 20)
    // draws the same circle.
    QImage upright = Blank(41, 41), turned = Blank(41, 41);
    DeviceContext du(upright), dt(turned);
    du.Ellipse(6, 6, 34, 34);
    dt.EllipseInBox({QPoint(20, 0), QPoint(40, 20), QPoint(20, 40), QPoint(0, 20)});
    QCOMPARE(CountDifferences(upright, turned), 0);

    // A turned ellipse: a thin outline on the curve through the middles of
    // the box's sides.
    QImage image = Blank(41, 41);
    DeviceContext dc(image);
    const std::array<QPoint, 4> box{QPoint(6, 14), QPoint(26, 0), QPoint(34, 12), QPoint(14, 26)};
    dc.SelectBrush(NullBrush());
    dc.EllipseInBox(box);
    const QStringList art = Art(image);
    // Centre and axes in pixel coordinates, as the layer takes them.
    const QPointF c(19.5, 12.5), u(10, -7), v(4, 6);
    const double det = u.x() * v.y() - u.y() * v.x();
    int count = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (art[y][x] != '#')
                continue;
            ++count;
            // Back onto the unit circle: within a pixel of radius 1.
            const QPointF d = QPointF(x, y) - c;
            const double a = (d.x() * v.y() - d.y() * v.x()) / det, b = (u.x() * d.y() - u.y() * d.x()) / det;
            QVERIFY2(std::abs(std::hypot(a, b) - 1) < 0.2, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            const bool bBlock = art[y][x + 1] == '#' && art[y + 1][x] == '#' && art[y + 1][x + 1] == '#';
            QVERIFY2(!bBlock, qPrintable(QStringLiteral("thick at %1,%2").arg(x).arg(y)));
        }
    QVERIFY(count > 40);
    const QImage before = image.copy();
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectPen(CreatePen(3, RGB(200, 10, 30)));
    dc.SelectBrush(CreateHatchBrush(HS_CROSS, RGB(0, 0, 255)));
    dc.EllipseInBox(box);
    dc.ArcInBox(box, QPoint(34, 12), QPoint(6, 14));
    dc.EllipseInBox(box);
    dc.ArcInBox(box, QPoint(34, 12), QPoint(6, 14));
    QCOMPARE(CountDifferences(image, before), 0);
}

void tst_DeviceContext::clippedFiguresMatch_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("thin") << 1;
    QTest::newRow("wide") << 3;
    QTest::newRow("wide, even") << 6;
    QTest::newRow("widest") << 16;
}

void tst_DeviceContext::clippedFiguresMatch()
{
    // Figures reaching far beyond a small picture give there the pixels the
    // same figures give on a picture large enough to hold them (shifted by a
    // whole number of hatch tiles).
    QFETCH(int, width);
    const QPoint shift(600, 400);
    auto draw = [&](DeviceContext& dc, QPoint o) {
        dc.SelectPen(CreatePen(width, RGB(200, 0, 0)));
        dc.SelectBrush(CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 200)));
        dc.Ellipse(-500 + o.x(), -300 + o.y(), 700 + o.x(), 500 + o.y());
        dc.Arc(-350 + o.x(), -330 + o.y(), 250 + o.x(), 270 + o.y(), 400 + o.x(), -50 + o.y(), -200 + o.x(), 0 + o.y());
        dc.MoveToEx(-590 + o.x(), -100 + o.y());
        dc.LineTo(790 + o.x(), 150 + o.y());
        const QPoint poly[4] = {{-580 + o.x(), -390 + o.y()}, {170 + o.x(), 580 + o.y()}, {50 + o.x(), 50 + o.y()},
                                {780 + o.x(), -10 + o.y()}};
        dc.Polygon(poly);
        dc.EllipseInBox({QPoint(-400 + o.x(), 100 + o.y()), QPoint(300 + o.x(), -500 + o.y()),
                         QPoint(700 + o.x(), 0 + o.y()), QPoint(0 + o.x(), 600 + o.y())});
    };
    QImage small = Blank(200, 200), large = Blank(1400, 1000);
    DeviceContext ds(small), dl(large);
    draw(ds, QPoint(0, 0));
    draw(dl, shift);
    QCOMPARE(CountDifferences(small, large.copy(shift.x(), shift.y(), 200, 200)), 0);
}

void tst_DeviceContext::hugeFiguresFinish()
{
    // At the model's coordinate bound a figure costs what its visible part
    // costs; these return at once and paint through the picture.
    QImage image = Blank(100, 100);
    DeviceContext dc(image);
    const int big = 1 << 30;
    dc.SelectPen(CreatePen(3, kBlack));
    dc.SelectBrush(CreateHatchBrush(HS_CROSS, RGB(0, 0, 255)));
    dc.Ellipse(-big, -big, 50, big);
    dc.Arc(-big, -big, 60, big, 60, 0, 60, 0);
    dc.MoveToEx(-big, -big);
    dc.LineTo(big, big - 7);
    const QPoint poly[3] = {{-big, 10}, {big, 20}, {0, big}};
    dc.Polygon(poly);
    dc.Rectangle(-big, -big, big, 30);
    dc.EllipseInBox({QPoint(-big, 0), QPoint(0, -big), QPoint(big, 0), QPoint(0, big + 10)});
    QVERIFY(CountDifferences(image, Blank(100, 100)) > 1000);
}

void tst_DeviceContext::extremeFigures_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("thin") << 1;
    QTest::newRow("wide") << 6;
}

void tst_DeviceContext::extremeFigures()
{
    // Boxes from -2^30 to 2^30, the widest a geometry file can hold: the
    // figures' flat tops cross the picture at row 10 with the fill below.
    QFETCH(int, width);
    const int big = 1 << 30;
    const int top = 10 - width / 2, bottom = 10 + (width - 1) / 2;
    auto check = [&](const char* sFigure, auto draw) {
        QImage image = Blank(64, 32);
        DeviceContext dc(image);
        dc.SelectPen(CreatePen(width, kBlack));
        dc.SelectBrush(CreateSolidBrush(RGB(0, 0, 255)));
        draw(dc);
        for (int y = 0; y < image.height(); ++y) {
            const COLORREF want = y < top ? kWhite : y <= bottom ? kBlack : RGB(0, 0, 255);
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(dc.GetPixel(x, y) == want,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(sFigure).arg(x).arg(y)));
        }
    };
    check("ellipse", [&](DeviceContext& dc) { dc.Ellipse(-big, 10, big, big); });
    check("polygon", [&](DeviceContext& dc) {
        const QPoint poly[3] = {{-big, 10}, {big, 10}, {0, big}};
        dc.Polygon(poly);
    });
    check("rectangle", [&](DeviceContext& dc) { dc.Rectangle(-big, 10, big, big); });
    check("arc over a filled picture", [&](DeviceContext& dc) {
        dc.FillRect({0, bottom + 1, 64, 32}, CreateSolidBrush(RGB(0, 0, 255)));
        dc.Arc(-big, 10, big, big, big, 0, -big, 0);
    });
    // The whole box, corner to corner: the picture lies inside.
    QImage image = Blank(16, 16);
    DeviceContext dc(image);
    dc.SelectPen(CreatePen(width, kBlack));
    dc.SelectBrush(CreateSolidBrush(RGB(0, 0, 255)));
    dc.Ellipse(-big, -big, big, big);
    QCOMPARE(dc.GetPixel(0, 0), RGB(0, 0, 255));
    dc.Arc(-big, -big, big, big, big, -big, -big, big);
    QCOMPARE(dc.GetPixel(15, 15), RGB(0, 0, 255));
}

void tst_DeviceContext::drawEdge()
{
    QImage image = Blank(6, 6, RGB(1, 2, 3));
    DeviceContext dc(image);
    QVERIFY(dc.DrawEdge({0, 0, 6, 6}, EDGE_SUNKEN, BF_RECT | BF_SOFT));
    // Two rings inside the rectangle, top-left sides dark and bottom-right
    // light for a sunken edge; the middle is left alone.
    QCOMPARE(dc.GetPixel(0, 3), dc.GetPixel(3, 0));
    QCOMPARE(dc.GetPixel(5, 3), dc.GetPixel(3, 5));
    QCOMPARE(dc.GetPixel(1, 3), dc.GetPixel(3, 1));
    QVERIFY(dc.GetPixel(0, 3) != dc.GetPixel(5, 3));
    QVERIFY(dc.GetPixel(0, 3) != dc.GetPixel(1, 3));
    QCOMPARE(dc.GetPixel(5, 3), RGB(255, 255, 255));
    QCOMPARE(dc.GetPixel(2, 2), RGB(1, 2, 3));
    QCOMPARE(dc.GetPixel(3, 3), RGB(1, 2, 3));
    // Raised: light top-left, dark bottom-right.
    QVERIFY(dc.DrawEdge({0, 0, 6, 6}, EDGE_RAISED, BF_RECT));
    QCOMPARE(dc.GetPixel(1, 3), RGB(255, 255, 255));
    QCOMPARE(dc.GetPixel(5, 3), RGB(0, 0, 0));
    QVERIFY(!dc.DrawEdge({0, 0, 6, 6}, BDR_RAISEDOUTER | BDR_SUNKENOUTER, BF_RECT));
}

QTEST_MAIN(tst_DeviceContext)
#include "tst_DeviceContext.moc"
