// CreateFillBrush: the brush each fill style gives, and what it paints.

#include "common/core/FillBrush.h"
#include "platform/gdi/DeviceContext.h"

#include <QTest>

namespace {
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A 16x16 white picture with a rectangle drawn by the brush and no outline;
// returns how many pixels took the brush's colour.
int PaintedPixels(const Brush& brush, QImage& image)
{
    // The picture is made anew on every call and handed back to the caller for further checks.
    // Format_RGB32 keeps each pixel in 32 bits, which the cast of the scan line to QRgb below
    // depends on.
    image = QImage(16, 16, QImage::Format_RGB32);
    image.fill(ToQRgb(kWhite));
    DeviceContext dc(image);
    dc.SelectPen(NullPen());
    dc.SelectBrush(brush);
    // With a null pen a GDI rectangle ends one pixel short at the right and the bottom. 17
    // therefore fills the whole 16x16 picture, 256 pixels, where 16 would fill only 15 x 15 = 225.
    dc.Rectangle(0, 0, 17, 17);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += row[x] == ToQRgb(kGreen);
    }
    return n;
}

// Whether every painted pixel continues along (dx, dy) within the picture:
// what tells horizontal from vertical lines and the two diagonals apart.
bool RunsAlong(const QImage& image, int dx, int dy)
{
    auto painted = [&](int x, int y) { return FromQRgb(image.pixel(x, y)) == kGreen; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A step that leaves the picture counts as continuing: along (1, 0) the pixel at x =
            // 15 has no neighbour to check. One painted pixel with an unpainted neighbour is
            // enough to fail. A picture with nothing painted passes every direction, so callers
            // must first make sure that something was painted.
            const int nx = x + dx, ny = y + dy;
            if (painted(x, y) && QRect(0, 0, 16, 16).contains(nx, ny) && !painted(nx, ny))
                return false;
        }
    return true;
}
}

class tst_FillBrush : public QObject {
    Q_OBJECT
private slots:
    void styles_data();
    void styles();
    void hollowPaintsNothing_data();
    void hollowPaintsNothing();
};

void tst_FillBrush::styles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("hatch");
    QTest::addColumn<QList<QPoint>>("runs");  // directions every line runs along
    QTest::addColumn<QList<QPoint>>("across"); // directions no line runs along
    // y grows downwards, so f goes down to the right and b down to the left.
    const QPoint h(1, 0), v(0, 1), f(1, 1), b(-1, 1);
    // A hatch of -1 means there is none to compare. In a full square each step from a painted
    // pixel lands on another, so all four directions hold.
    QTest::newRow("1 solid") << 1 << int(Brush::Solid) << -1 << QList<QPoint>{h, v, f, b} << QList<QPoint>{};
    QTest::newRow("2 horizontal") << 2 << int(Brush::Hatched) << HS_HORIZONTAL << QList<QPoint>{h} << QList<QPoint>{v, f, b};
    QTest::newRow("3 vertical") << 3 << int(Brush::Hatched) << HS_VERTICAL << QList<QPoint>{v} << QList<QPoint>{h, f, b};
    QTest::newRow("4 forward diagonal") << 4 << int(Brush::Hatched) << HS_FDIAGONAL << QList<QPoint>{f} << QList<QPoint>{h, v, b};
    QTest::newRow("5 backward diagonal") << 5 << int(Brush::Hatched) << HS_BDIAGONAL << QList<QPoint>{b} << QList<QPoint>{h, v, f};
    // Crossed lines run along no single direction, because every painted pixel has to continue.
    // Along (1, 0), for instance, a pixel of the vertical line has a blank to its right. That is
    // why runs is empty for both crosses.
    QTest::newRow("6 cross") << 6 << int(Brush::Hatched) << HS_CROSS << QList<QPoint>{} << QList<QPoint>{h, v, f, b};
    QTest::newRow("7 diagonal cross") << 7 << int(Brush::Hatched) << HS_DIAGCROSS << QList<QPoint>{} << QList<QPoint>{h, v, f, b};
}

void tst_FillBrush::styles()
{
    QFETCH(int, style);
    QFETCH(int, kind);
    QFETCH(int, hatch);
    QFETCH(QList<QPoint>, runs);
    QFETCH(QList<QPoint>, across);
    const Brush brush = CreateFillBrush(style, kGreen);
    QCOMPARE(int(brush.Style), kind);
    QCOMPARE(brush.Color, kGreen);
    // Only hatched brushes have a hatch worth comparing.
    if (hatch >= 0)
        QCOMPARE(brush.Hatch, hatch);
    QImage image;
    const int painted = PaintedPixels(brush, image);
    // Solid must cover all 16 x 16 pixels; a hatch must paint some and leave gaps. The lower bound
    // also keeps the direction checks below from passing on an empty picture.
    if (kind == Brush::Solid)
        QCOMPARE(painted, 256);
    else
        QVERIFY(painted > 0 && painted < 256);
    for (const QPoint& d : runs)
        QVERIFY2(RunsAlong(image, d.x(), d.y()), qPrintable(QString("%1,%2").arg(d.x()).arg(d.y())));
    for (const QPoint& d : across)
        QVERIFY2(!RunsAlong(image, d.x(), d.y()), qPrintable(QString("%1,%2").arg(d.x()).arg(d.y())));
}

void tst_FillBrush::hollowPaintsNothing_data()
{
    QTest::addColumn<COLORREF>("color");
    QTest::newRow("green") << kGreen;
    QTest::newRow("black") << RGB(0, 0, 0);
    // White paint on the white picture would not show, so for this row only the check of the
    // brush's style can tell hollow from solid.
    QTest::newRow("white") << kWhite;
}

void tst_FillBrush::hollowPaintsNothing()
{
    QFETCH(COLORREF, color);
    const Brush brush = CreateFillBrush(0, color);
    // Style 0 gives the null brush whatever colour is passed in.
    QCOMPARE(brush.Style, Brush::Null);
    QImage image;
    // The count is ignored because it sees green only: a black fill would count as 0. Comparing
    // the whole picture with a white one catches any colour that differs from the background.
    PaintedPixels(brush, image);
    QImage white(16, 16, QImage::Format_RGB32);
    white.fill(ToQRgb(kWhite));
    QCOMPARE(image, white);
}

QTEST_MAIN(tst_FillBrush)
#include "tst_FillBrush.moc"
