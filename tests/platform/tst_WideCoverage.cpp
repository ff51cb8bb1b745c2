// A wide pen along an ellipse's outline or an arc, built from runs of the
// path along rows, against the plain union of the pen's shape at every
// pixel of the path (the tip, or the tip with its band to the next pixel
// where that is a neighbour): the same pixels for upright ellipses of many
// sizes and parities, whole or clipped, at every pen width from 2 to 64,
// and for arcs and turned outlines, whose paths come as pixels.
#include "platform/gdi/AngleOrder.h"
#include "platform/gdi/Coverage.h"
#include "platform/gdi/ExactSteps.h"
#include "platform/gdi/PenShape.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// Each pixel's whole shape on its own, united and clipped.
SpanSet EveryPixelsShape(std::span<const QPoint> path, int nWidth, bool bClosed, const QRect& clip)
{
    // This is the slow reference that the fast code is measured against. It stamps the pen once
    // per path pixel and leaves the union to SpanSet, so it depends on no run along a row being
    // found correctly.
    const PenShape& pen = PenShape::ForWidth(nWidth);
    SpanSet set;
    const size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        const QPoint p = path[i];
        // The last pixel of an open path has no successor and gets the bare tip. On a closed path
        // the index wraps: with n = 5 and i = 4 the step is path[0] - path[4].
        const bool bStep = i + 1 < n || bClosed;
        const QPoint d = bStep ? path[(i + 1) % n] - p : QPoint();
        // A closed path of a single pixel steps onto itself, since (0 + 1) % 1 is 0, so the zero
        // difference must count as no neighbour. A jump of two or more pixels gets the tip alone
        // as well, so no band is drawn across a gap.
        const bool bNeighbour = d != QPoint() && std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
        for (const PenShape::Row& r : bNeighbour ? pen.Step(d.x(), d.y()) : pen.Tip()) {
            const int y = p.y() + r.Dy;
            // Rows are dropped here, while columns are clamped in the call below. QRect::right()
            // is inclusive and X1 is exclusive, hence the + 1. A run wholly outside, such as [-9,
            // -4) against a left edge of 0, reaches Add as [0, -4), so the reference relies on Add
            // ignoring reversed runs.
            if (y >= clip.top() && y <= clip.bottom())
                set.Add(y, std::max(p.x() + r.X0, clip.left()), std::min(p.x() + r.X1, clip.right() + 1));
        }
    }
    return set;
}

// An empty string means the sets are equal, which is what the callers test. Runs are compared one
// by one, so both sets must list their runs in the same order and join them alike: [0, 4) and [0,
// 2) [2, 4) would count as different.
QString FirstDifference(const SpanSet& a, const SpanSet& b)
{
    const auto sa = a.Spans(), sb = b.Spans();
    size_t i = 0;
    auto same = [](const SpanSet::Span& p, const SpanSet::Span& q) {
        return p.Y == q.Y && p.X0 == q.X0 && p.X1 == q.X1;
    };
    while (i < sa.size() && i < sb.size() && same(sa[i], sb[i]))
        ++i;
    if (i == sa.size() && i == sb.size())
        return {};
    // The shorter list shows "end" at the first run it lacks. If a has three runs and b only the
    // first two of them, the message is "run 2: ... vs end", counting from 0.
    auto at = [&](std::span<const SpanSet::Span> s) {
        return i < s.size() ? QStringLiteral("row %1 [%2, %3)").arg(s[i].Y).arg(s[i].X0).arg(s[i].X1)
                            : QStringLiteral("end");
    };
    return QStringLiteral("run %1: %2 vs %3").arg(i).arg(at(sa), at(sb));
}

// Both data functions use this table, so the path is checked for order on the same boxes on which
// the pen is then compared. The column names must match those in QFETCH.
void EllipseCases()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("clip");
    // Covers -70 to 329 on both axes, so every box listed with it lies inside.
    const QRect room(-70, -70, 400, 400);
    QTest::newRow("one pixel") << QRect(20, 20, 1, 1) << room;
    QTest::newRow("two by one") << QRect(20, 20, 2, 1) << room;
    QTest::newRow("one wide, five high") << QRect(20, 20, 1, 5) << room;
    QTest::newRow("three square") << QRect(20, 20, 3, 3) << room;
    QTest::newRow("small, odd") << QRect(10, 12, 9, 5) << room;
    QTest::newRow("small, even") << QRect(10, 12, 12, 8) << room;
    QTest::newRow("odd by even") << QRect(30, 30, 41, 26) << room;
    QTest::newRow("medium") << QRect(50, 67, 100, 66) << room;
    QTest::newRow("nearly round") << QRect(40, 40, 51, 50) << room;
    QTest::newRow("flat") << QRect(10, 100, 120, 3) << room;
    QTest::newRow("steep") << QRect(100, 10, 4, 150) << room;
    QTest::newRow("above and left of the origin") << QRect(-60, -50, 70, 45) << room;
    QTest::newRow("clipped at the left and top") << QRect(-30, -20, 90, 60) << QRect(0, 0, 200, 200);
    // The clip lies wholly inside the ellipse. Its farthest corner, (60, 50), is 40 of 80 across
    // and 20 of 50 up from the centre, and 0.25 + 0.16 is below 1. The bare outline misses the
    // clip, and only the wider pens reach in.
    QTest::newRow("clipped through the middle") << QRect(20, 20, 160, 100) << QRect(60, 50, 70, 30);
    QTest::newRow("clipped at the right and bottom") << QRect(100, 120, 130, 90) << QRect(0, 0, 200, 180);
    // The outline passes more than a thousand pixels from the clip, so no pen up to 64 wide should
    // leave anything in it.
    QTest::newRow("far larger than the clip") << QRect(-2400, -1400, 5000, 3000) << QRect(-20, -20, 300, 300);
}

} // namespace

// Qt Test finds the private slots by name: one ending in _data fills the rows for the slot of the
// same name without that ending.
class tst_WideCoverage : public QObject {
    Q_OBJECT
private slots:
    void ellipsePathInOrder_data();
    void ellipsePathInOrder();
    void ellipseAsEveryPixelsShape_data();
    void ellipseAsEveryPixelsShape();
    void smallEllipsesOfEverySize();
    void arcsAndTurnedOutlines();
};

void tst_WideCoverage::ellipsePathInOrder_data() { EllipseCases(); }

void tst_WideCoverage::ellipsePathInOrder()
{
    // The path a wide pen and an arc follow: the outline's pixels once
    // each, counter-clockwise round the centre from the right.
    QFETCH(QRect, box);
    QFETCH(QRect, clip);
    const Coverage cover(clip);
    // QRect's right and bottom are inclusive, and r and b are one past them: the box at 20,20 of
    // size 2 by 1 gives 20, 20, 22, 21.
    const int l = box.left(), t = box.top(), r = box.right() + 1, b = box.bottom() + 1;
    const Coverage::Ellipse path = cover.UprightEllipse(l, t, r, b, Coverage::Path | Coverage::WidePen);
    const Coverage::Ellipse sets = cover.UprightEllipse(l, t, r, b, Coverage::Sets | Coverage::WidePen);
    QVERIFY(FirstDifference(Coverage::FromPixels(path.Path), sets.Outline).isEmpty());
    // Turning the path into a set hides pixels visited twice. With the sets already equal, an
    // equal count proves that each pixel occurs once.
    size_t pixels = 0;
    for (const SpanSet::Span& s : sets.Outline.Spans())
        pixels += static_cast<size_t>(s.X1 - s.X0);
    QCOMPARE(path.Path.size(), pixels);
    // Twice the centre, so that an even size stays in whole numbers: l = 10 and width 12 give 10 +
    // 22 - 1 = 31, for a centre at 15.5. Pixels are doubled below to match.
    const long long twoCx = static_cast<long long>(l) + r - 1, twoCy = static_cast<long long>(t) + b - 1;
    // Comparing neighbours is enough to order the whole path. Starting at 1 leaves an empty or
    // one-pixel path with nothing to compare. Equal angles pass, as only a step backwards fails.
    for (size_t i = 1; i < path.Path.size(); ++i) {
        const QPoint p = path.Path[i - 1], q = path.Path[i];
        const bool bBefore = AngleLess<long long, Wide>(2LL * q.x() - twoCx, 2LL * q.y() - twoCy,
                                                        2LL * p.x() - twoCx, 2LL * p.y() - twoCy);
        QVERIFY2(!bBefore,
                 qPrintable(QStringLiteral("%1,%2 before %3,%4").arg(p.x()).arg(p.y()).arg(q.x()).arg(q.y())));
    }
}

void tst_WideCoverage::ellipseAsEveryPixelsShape_data() { EllipseCases(); }

void tst_WideCoverage::ellipseAsEveryPixelsShape()
{
    QFETCH(QRect, box);
    QFETCH(QRect, clip);
    const Coverage cover(clip);
    const int l = box.left(), t = box.top(), r = box.right() + 1, b = box.bottom() + 1;
    // The path does not depend on the pen, so one serves all widths. The reference is built on it,
    // so a wrong path has to be caught by ellipsePathInOrder.
    const std::vector<QPoint> path = cover.UprightEllipse(l, t, r, b, Coverage::Path | Coverage::WidePen).Path;
    for (int width = 2; width <= 64; ++width) {
        const Coverage::Ellipse e = cover.UprightEllipse(l, t, r, b, Coverage::Pen | Coverage::WidePen, width);
        const QString difference = FirstDifference(e.Pen, EveryPixelsShape(path, width, true, clip));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("width %1, %2").arg(width).arg(difference)));
    }
}

void tst_WideCoverage::smallEllipsesOfEverySize()
{
    // Where the pen is as wide as the ellipse its pieces overlap wholly;
    // a clip through the middle cuts every piece.
    for (const QRect& clip : {QRect(-80, -80, 200, 200), QRect(52, -80, 200, 200)}) {
        // The second clip starts at x = 52 and the ellipses at 40. Up to a width of 12 (pixels 40
        // to 51) the whole ellipse lies left of the clip and only the pen can reach in; wider ones
        // are cut themselves.
        const Coverage cover(clip);
        for (int w = 1; w <= 24; ++w)
            for (int h = 1; h <= 24; ++h) {
                const int l = 40, t = 30, r = l + w, b = t + h;
                const std::vector<QPoint> path
                    = cover.UprightEllipse(l, t, r, b, Coverage::Path | Coverage::WidePen).Path;
                // A selection of widths keeps the run short: 2 clips, 576 sizes and 9 widths
                // already make 10368 comparisons.
                for (const int width : {2, 3, 4, 5, 6, 7, 16, 33, 64}) {
                    const Coverage::Ellipse e
                        = cover.UprightEllipse(l, t, r, b, Coverage::Pen | Coverage::WidePen, width);
                    const QString difference = FirstDifference(e.Pen, EveryPixelsShape(path, width, true, clip));
                    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1 x %2, width %3, clip from %4: %5")
                                                                  .arg(w)
                                                                  .arg(h)
                                                                  .arg(width)
                                                                  .arg(clip.left())
                                                                  .arg(difference)));
                }
            }
    }
}

void tst_WideCoverage::arcsAndTurnedOutlines()
{
    // Open paths through the pixels (arcs between rays through the box's
    // corners and side middles) and a turned ellipse's closed one.
    const QRect clip(-10, -10, 260, 200);
    const Coverage cover(clip);
    // The clip covers -10 to 249 by -10 to 189. The first box lies inside it, the second crosses
    // its left edge and the third its bottom edge.
    const QRect boxes[] = {QRect(20, 30, 101, 67), QRect(-40, 50, 120, 120), QRect(150, 150, 40, 90)};
    for (const QRect& box : boxes) {
        const int l = box.left(), t = box.top(), r = box.right() + 1, b = box.bottom() + 1;
        const std::vector<QPoint> path = cover.UprightEllipse(l, t, r, b, Coverage::Path | Coverage::WidePen).Path;
        // Every point serves as start and as end, so the 16 pairs include equal rays. What arc
        // those give is not judged here; the pen is compared along whatever path comes back.
        const QPoint rays[] = {box.topLeft(), box.topRight(), box.bottomLeft(), QPoint(r, (t + b) / 2)};
        for (const QPoint start : rays)
            for (const QPoint end : rays) {
                const std::vector<QPoint> arc = cover.ArcOfOutline(path, static_cast<long long>(l) + r - 1,
                                                                   static_cast<long long>(t) + b - 1, start, end,
                                                                   QPointF(end), false);
                for (const int width : {2, 3, 6, 16, 33, 64}) {
                    // Both sides must be told that the path is open, or one of them could join the
                    // arc's last pixel to its first.
                    const QString difference = FirstDifference(cover.WideOutline(arc, width, false),
                                                               EveryPixelsShape(arc, width, false, clip));
                    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("arc in %1,%2 from %3,%4 to %5,%6, "
                                                                             "width %7, %8")
                                                                  .arg(l)
                                                                  .arg(t)
                                                                  .arg(start.x())
                                                                  .arg(start.y())
                                                                  .arg(end.x())
                                                                  .arg(end.y())
                                                                  .arg(width)
                                                                  .arg(difference)));
                }
            }
    }
    const double a = 30 * std::numbers::pi / 180;
    // The vectors are perpendicular, with lengths 60 and 35: about (52, -30) and (17.5, 30.3),
    // whose products cancel.
    const QPointF u(60 * std::cos(a), -60 * std::sin(a)), v(35 * std::sin(a), 35 * std::cos(a));
    const std::vector<QPoint> turned = cover.TurnedEllipse(QPointF(100.5, 90), u, v, Coverage::Path).Path;
    for (const int width : {2, 5, 6, 17, 64}) {
        const QString difference
            = FirstDifference(cover.WideOutline(turned, width, true), EveryPixelsShape(turned, width, true, clip));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("turned, width %1, %2").arg(width).arg(difference)));
    }
}

// No application object is created, so nothing tested here may need one.
QTEST_APPLESS_MAIN(tst_WideCoverage)
#include "tst_WideCoverage.moc"
