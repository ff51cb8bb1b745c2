// The device context's figure memo: a figure painted from the memo gives
// exactly the pixels it gives when computed, and a figure that differs from
// a kept one in anything its coverage depends on is computed afresh.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FigureMemo.h"
#include "tests/support/RandomPicture.h"

#include <QTest>

#include <functional>

namespace {

// One of each figure the memo keeps, turned boxes included, in the
// reversible mode; the last reaches past the right edge of a picture 120
// pixels wide.
void DrawFigures(DeviceContext& dc, const Pen& pen, const Brush& brush, int nShift)
{
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    const QPoint d(nShift, 0);
    dc.MoveToEx(3 + nShift, 4);
    dc.LineTo(50 + nShift, 31);
    const QPoint zigzag[4] = {QPoint(5, 50) + d, QPoint(30, 40) + d, QPoint(12, 70) + d, QPoint(60, 66) + d};
    dc.Polyline(zigzag);
    dc.Polygon(zigzag);
    dc.Ellipse(40 + nShift, 5, 75 + nShift, 30);
    dc.Arc(10 + nShift, 10, 40 + nShift, 40, 40 + nShift, 10, 10 + nShift, 40);
    const std::array<QPoint, 4> turned{QPoint(60, 40) + d, QPoint(85, 55) + d, QPoint(75, 72) + d,
                                       QPoint(50, 57) + d};
    dc.EllipseInBox(turned);
    dc.ArcInBox(turned, QPoint(90, 40) + d, QPoint(40, 80) + d);
    const std::array<QPoint, 4> upright{QPoint(90, 60) + d, QPoint(140, 60) + d, QPoint(140, 95) + d,
                                        QPoint(90, 95) + d};
    dc.EllipseInBox(upright);
}

} // namespace

class tst_FigureMemo : public QObject {
    Q_OBJECT
private slots:
    void keptFiguresPaintAsComputed_data();
    void keptFiguresPaintAsComputed();
    void boundedInRuns();
};

void tst_FigureMemo::keptFiguresPaintAsComputed_data()
{
    // A first round of figures is kept; the second round differs from it in
    // one thing, or in nothing.
    using Change = std::function<void(Pen&, Brush&, int&, QSize&)>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("bHollowFirst"); // the first round without a brush
    QTest::newRow("the same figures") << Change([](Pen&, Brush&, int&, QSize&) {}) << false;
    QTest::newRow("moved a pixel") << Change([](Pen&, Brush&, int& shift, QSize&) { shift = 1; }) << false;
    QTest::newRow("a wider pen") << Change([](Pen& pen, Brush&, int&, QSize&) { pen.Width = 3; }) << false;
    QTest::newRow("no pen") << Change([](Pen& pen, Brush&, int&, QSize&) { pen = NullPen(); }) << false;
    QTest::newRow("a brush after none") << Change([](Pen&, Brush& brush, int&, QSize&) {
        brush = CreateSolidBrush(RGB(0xc3, 0x18, 0x77));
    }) << true;
    QTest::newRow("a wider picture") << Change([](Pen&, Brush&, int&, QSize& size) { size.rwidth() += 40; }) << false;
}

void tst_FigureMemo::keptFiguresPaintAsComputed()
{
    QFETCH(std::function<void(Pen&, Brush&, int&, QSize&)>, change);
    QFETCH(bool, bHollowFirst);
    Pen pen = CreatePen(1, RGB(0x35, 0xa0, 0x0f));
    Brush brush = bHollowFirst ? NullBrush() : CreateSolidBrush(RGB(0xc3, 0x18, 0x77));
    int shift = 0;
    QSize size(120, 100);
    FigureMemo memo;
    QImage kept = RandomPicture(size.width(), size.height());
    {
        DeviceContext dc(kept);
        dc.SetFigureMemo(&memo, FigureMemo::Use::Keep);
        DrawFigures(dc, pen, brush, shift);
    }
    QVERIFY(memo.Runs() > 0);
    change(pen, brush, shift, size);
    const QImage before = RandomPicture(size.width(), size.height(), 8);
    QImage fromMemo = before.copy(), computed = before.copy();
    DeviceContext dm(fromMemo), dc(computed);
    dm.SetFigureMemo(&memo, FigureMemo::Use::TakeBack);
    DrawFigures(dm, pen, brush, shift);
    DrawFigures(dc, pen, brush, shift);
    QCOMPARE(fromMemo, computed);
    QVERIFY(fromMemo != before);
    // The same figures are given back, each once; others leave the memo as
    // it was.
    QCOMPARE(memo.Runs() == 0, QTest::currentDataTag() == QByteArray("the same figures"));
}

void tst_FigureMemo::boundedInRuns()
{
    // Figures are kept until the memo holds its most runs, then painted and
    // not kept; a kept one is given back once.
    FigureMemo memo;
    QImage picture(1200, 1000, QImage::Format_RGB32);
    DeviceContext dc(picture);
    dc.SetFigureMemo(&memo, FigureMemo::Use::Keep);
    dc.SelectPen(NullPen());
    dc.SelectBrush(NullBrush());
    // About a run a row each, a thousand rows.
    const int n = static_cast<int>(FigureMemo::kMostRuns / 900) + 50;
    for (int i = 0; i < n; ++i)
        dc.Ellipse(i, 0, i + 1000, 1000);
    const size_t full = memo.Runs();
    QVERIFY(full <= FigureMemo::kMostRuns);
    QVERIFY(full > FigureMemo::kMostRuns - 2000);
    dc.Ellipse(n, 0, n + 1000, 1000);
    QCOMPARE(memo.Runs(), full);
    dc.SetFigureMemo(&memo, FigureMemo::Use::TakeBack);
    dc.Ellipse(0, 0, 1000, 1000);
    const size_t less = memo.Runs();
    QVERIFY(less < full);
    dc.Ellipse(0, 0, 1000, 1000);
    QCOMPARE(memo.Runs(), less);
    memo.Clear();
    QCOMPARE(memo.Runs(), size_t(0));
}

QTEST_GUILESS_MAIN(tst_FigureMemo)
#include "tst_FigureMemo.moc"
