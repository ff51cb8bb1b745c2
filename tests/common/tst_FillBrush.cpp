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
    image = QImage(16, 16, QImage::Format_RGB32);
    image.fill(ToQRgb(kWhite));
    DeviceContext dc(image);
    dc.SelectPen(NullPen());
    dc.SelectBrush(brush);
    dc.Rectangle(0, 0, 17, 17);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += row[x] == ToQRgb(kGreen);
    }
    return n;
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
    QTest::newRow("1 solid") << 1 << int(Brush::Solid) << -1;
    QTest::newRow("2 horizontal") << 2 << int(Brush::Hatched) << HS_HORIZONTAL;
    QTest::newRow("3 vertical") << 3 << int(Brush::Hatched) << HS_VERTICAL;
    QTest::newRow("4 forward diagonal") << 4 << int(Brush::Hatched) << HS_FDIAGONAL;
    QTest::newRow("5 backward diagonal") << 5 << int(Brush::Hatched) << HS_BDIAGONAL;
    QTest::newRow("6 cross") << 6 << int(Brush::Hatched) << HS_CROSS;
    QTest::newRow("7 diagonal cross") << 7 << int(Brush::Hatched) << HS_DIAGCROSS;
}

void tst_FillBrush::styles()
{
    QFETCH(int, style);
    QFETCH(int, kind);
    QFETCH(int, hatch);
    const Brush brush = CreateFillBrush(style, kGreen);
    QCOMPARE(int(brush.Style), kind);
    QCOMPARE(brush.Color, kGreen);
    if (hatch >= 0)
        QCOMPARE(brush.Hatch, hatch);
    QImage image;
    const int painted = PaintedPixels(brush, image);
    if (kind == Brush::Solid)
        QCOMPARE(painted, 256);
    else
        QVERIFY(painted > 0 && painted < 256);
}

void tst_FillBrush::hollowPaintsNothing_data()
{
    QTest::addColumn<COLORREF>("color");
    QTest::newRow("green") << kGreen;
    QTest::newRow("black") << RGB(0, 0, 0);
    QTest::newRow("white") << kWhite;
}

void tst_FillBrush::hollowPaintsNothing()
{
    QFETCH(COLORREF, color);
    const Brush brush = CreateFillBrush(0, color);
    QCOMPARE(brush.Style, Brush::Null);
    QImage image;
    PaintedPixels(brush, image);
    QImage white(16, 16, QImage::Format_RGB32);
    white.fill(ToQRgb(kWhite));
    QCOMPARE(image, white);
}

QTEST_MAIN(tst_FillBrush)
#include "tst_FillBrush.moc"
