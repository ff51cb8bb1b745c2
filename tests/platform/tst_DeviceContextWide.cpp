// Wide pens at every width the programs use (2 to 16): a band does not
// depend on the way its segment is drawn, and the xor-like raster modes
// combine every pixel of a wide figure once.
#include "platform/gdi/DeviceContext.h"

#include <QTest>

namespace {

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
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

// Figures with sloped and steep edges, sharp turns and curves of every
// direction, apart from one another even at the widest pen, each drawn with
// the selected pen.
void DrawFigures(DeviceContext& dc, int nWidth)
{
    const int m = nWidth + 2;
    dc.Ellipse(m, m, m + 61, m + 43);
    dc.Arc(m + 80, m, m + 130, m + 37, m + 130, m, m + 80, m + 37);
    const QPoint zigzag[5] = {{m, m + 60}, {m + 50, m + 70}, {m + 8, m + 110}, {m + 60, m + 95}, {m + 35, m + 62}};
    dc.Polyline(zigzag);
    const QPoint star[5] = {{m + 105, m + 60}, {m + 130, m + 125}, {m + 80, m + 82}, {m + 135, m + 82}, {m + 82, m + 125}};
    dc.Polygon(star);
}

const int kPicture = 150;

} // namespace

class tst_DeviceContextWide : public QObject {
    Q_OBJECT
private slots:
    void segmentsEitherWay_data();
    void segmentsEitherWay();
    void rasterModesCombineOnce_data();
    void rasterModesCombineOnce();
    void equalRaysDrawTheWholeArc_data();
    void equalRaysDrawTheWholeArc();
};

void tst_DeviceContextWide::segmentsEitherWay_data()
{
    QTest::addColumn<int>("width");
    for (int w : {2, 3, 4, 5, 6, 8, 11, 16})
        QTest::newRow(qPrintable(QString::number(w))) << w;
}

void tst_DeviceContextWide::segmentsEitherWay()
{
    // Every slope of a fan of segments, drawn from the centre outwards and
    // from the rim inwards.
    QFETCH(int, width);
    QImage out = Blank(120, 120), in = Blank(120, 120);
    DeviceContext dOut(out), dIn(in);
    for (DeviceContext* dc : {&dOut, &dIn})
        dc->SelectPen(CreatePen(width, RGB(0, 0, 0)));
    for (int i = 0; i < 24; ++i) {
        const QPoint centre(60, 60);
        const QPoint rim(60 + (i % 7) * 7 - 21 + (i < 12 ? 0 : 3), i < 12 ? 10 + i : 110 - i);
        dOut.MoveToEx(centre.x(), centre.y());
        dOut.LineTo(rim.x(), rim.y());
        dIn.MoveToEx(rim.x(), rim.y());
        dIn.LineTo(centre.x(), centre.y());
    }
    QCOMPARE(CountDifferences(out, in), 0);
}

void tst_DeviceContextWide::rasterModesCombineOnce_data()
{
    QTest::addColumn<int>("width");
    for (int w : {2, 3, 6, 9, 16})
        QTest::newRow(qPrintable(QString::number(w))) << w;
}

void tst_DeviceContextWide::rasterModesCombineOnce()
{
    // A black pen in not-xor mode turns white black: drawn once on white
    // the figures give exactly what copy mode gives (a pixel combined twice
    // would be white again), and drawn a second time they leave the picture
    // as it was.
    QFETCH(int, width);
    const int size = kPicture + 2 * width;
    QImage copy = Blank(size, size), noted = Blank(size, size);
    DeviceContext dCopy(copy), dNoted(noted);
    for (DeviceContext* dc : {&dCopy, &dNoted}) {
        dc->SelectPen(CreatePen(width, RGB(0, 0, 0)));
        dc->SelectBrush(NullBrush());
    }
    dNoted.SetROP2(R2_NOTXORPEN);
    DrawFigures(dCopy, width);
    DrawFigures(dNoted, width);
    QVERIFY(CountDifferences(copy, Blank(size, size)) > 1000);
    QCOMPARE(CountDifferences(copy, noted), 0);
    DrawFigures(dNoted, width);
    QCOMPARE(CountDifferences(noted, Blank(size, size)), 0);
}

void tst_DeviceContextWide::equalRaysDrawTheWholeArc_data()
{
    QTest::addColumn<int>("width");
    for (int w : {2, 3, 6})
        QTest::newRow(qPrintable(QString::number(w))) << w;
}

void tst_DeviceContextWide::equalRaysDrawTheWholeArc()
{
    // Two points on one ray through the centre, near and far, give the arc
    // round the whole ellipse, as one point given twice does, though a wide
    // pen's rays are measured from off the centre.
    QFETCH(int, width);
    struct Case {
        QRect Box;
        QPoint Near, Far;
    };
    const Case cases[] = {{QRect(4, 4, 32, 32), {21, 20}, {51, 30}}, {QRect(0, 0, 21, 21), {11, 10}, {30, 10}}};
    for (const Case& c : cases) {
        QImage once = Blank(60, 60), apart = Blank(60, 60);
        DeviceContext dOnce(once), dApart(apart);
        for (DeviceContext* dc : {&dOnce, &dApart})
            dc->SelectPen(CreatePen(width, RGB(0, 0, 0)));
        const QRect& b = c.Box;
        dOnce.Arc(b.left(), b.top(), b.right() + 1, b.bottom() + 1, c.Near.x(), c.Near.y(), c.Near.x(), c.Near.y());
        dApart.Arc(b.left(), b.top(), b.right() + 1, b.bottom() + 1, c.Near.x(), c.Near.y(), c.Far.x(), c.Far.y());
        QVERIFY(CountDifferences(once, Blank(60, 60)) > 100);
        QCOMPARE(CountDifferences(once, apart), 0);
    }
}

QTEST_MAIN(tst_DeviceContextWide)
#include "tst_DeviceContextWide.moc"
