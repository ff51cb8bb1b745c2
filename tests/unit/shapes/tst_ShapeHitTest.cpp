// Picking shapes with the pointer: the crossing test itself, and what each
// class answers, including the pickings that follow what is drawn (both
// diagonals through the pointer, the open polyline, the arc's curve).

#include "unit/shapes/ShapeRoutines.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <QTest>

#include <cmath>
#include <numbers>

// The data tables below use ShapePoint as a column type, which goes through Qt's meta type system,
// so this declaration has to come before the first addColumn or QFETCH that names it.
Q_DECLARE_METATYPE(ShapePoint)

class tst_ShapeHitTest : public QObject {
    Q_OBJECT
    ShapeSettings settings;

    // The crossing test of the pointer's first diagonal alone against p3-p4.
    static bool DownDiagonalCrosses(int x, int y, ShapePoint p3, ShapePoint p4)
    {
        // The diagonal reaches 7 pixels to each side of the pointer and runs from upper left to
        // lower right. Its direction matters: a point exactly on a line is given to one side, so
        // swapping the two ends would move the borders that edgeRegions checks.
        return SegmentsIntersect({x - 7, y - 7}, {x + 7, y + 7}, p3, p4);
    }

private slots:
    // The expected values follow the sign of the cross product of b - a and c - a, with y growing
    // downwards. For (5, 5) it is 10 * 5 - 0 * 5 = 50, giving 1; for (5, -5) it is -50, giving -1.
    // At (20, 0) it is 0, and there is no third answer for that: it counts as -1.
    void orientation_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("expected");
        // a = (0, 0), b = (10, 0).
        QTest::newRow("below on the screen") << 5 << 5 << 1;
        QTest::newRow("above") << 5 << -5 << -1;
        QTest::newRow("on the line ties to -1") << 20 << 0 << -1;
    }
    void orientation()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, expected);
        QCOMPARE(GetOrientation({0, 0}, {10, 0}, {cx, cy}), expected);
    }

    void orientationExactAtTheExtremes()
    {
        // Differences of 2^32 - 1 whose products differ by far less than
        // a double can tell apart.
        const ShapePoint a{INT32_MIN, INT32_MIN};
        // With N = 2^32 - 1 the cross product is N * N - (N - 1) * N = N, so the sign is positive.
        // Each product is close to 2^64 and would not fit a signed 64-bit integer, although the
        // final difference does.
        QCOMPARE(GetOrientation(a, {INT32_MAX, INT32_MAX - 1}, {INT32_MAX, INT32_MAX}), 1);
        // Exchanging b and c negates the cross product to -N, so a result that merely rounded to
        // one side would fail one of these two checks.
        QCOMPARE(GetOrientation(a, {INT32_MAX, INT32_MAX}, {INT32_MAX, INT32_MAX - 1}), -1);
    }

    // The first diagonal against one edge, exactly as the regions of the
    // tie rule say, over a whole neighbourhood.
    void edgeRegions_data()
    {
        QTest::addColumn<ShapePoint>("p3");
        QTest::addColumn<ShapePoint>("p4");
        QTest::addColumn<int>("kind");
        QTest::newRow("horizontal, left to right") << ShapePoint{0, 10} << ShapePoint{20, 10} << 0;
        QTest::newRow("horizontal, right to left") << ShapePoint{20, 10} << ShapePoint{0, 10} << 1;
        QTest::newRow("vertical, downwards") << ShapePoint{10, 0} << ShapePoint{10, 20} << 2;
    }
    // The tie rule makes each range half open. For the edge from (0, 10) to (20, 10), the
    // diagonal's ends must lie on different sides: y + 7 > 10 and y - 7 <= 10, so y - 10 runs from
    // -6 to 7. Laying the edge the other way flips the signs and shifts the range to -7 to 6. The
    // second condition in each formula keeps the edge's two ends on different sides of the
    // diagonal.
    void edgeRegions()
    {
        QFETCH(ShapePoint, p3);
        QFETCH(ShapePoint, p4);
        QFETCH(int, kind);
        for (int x = -20; x <= 40; ++x) {
            for (int y = -20; y <= 40; ++y) {
                bool expected = false;
                if (kind == 0)
                    expected = y - 10 >= -6 && y - 10 <= 7 && x - (y - 10) > 0 && x - (y - 10) <= 20;
                else if (kind == 1)
                    expected = y - 10 >= -7 && y - 10 <= 6 && x - (y - 10) > 0 && x - (y - 10) <= 20;
                else
                    expected = x - 10 >= -7 && x - 10 <= 6 && y - (x - 10) >= 0 && y - (x - 10) < 20;
                QVERIFY2(DownDiagonalCrosses(x, y, p3, p4) == expected,
                         qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    // The rows sit on both sides of each border. Both diagonals span the same rows of pixels, y -
    // 7 to y + 7, so the second one cannot rescue (10, 3) or (10, 18), where y - 10 is -7 and 8.
    void horizontalSegment_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("hit");
        QTest::newRow("(10, 10)") << 10 << 10 << true;
        QTest::newRow("(10, 4)") << 10 << 4 << true;
        QTest::newRow("(10, 17)") << 10 << 17 << true;
        // The far end is still picked by the first diagonal: x - (y - 10) is 20, the last value in
        // its range. At the start, (0, 10), the same term is 0 and just outside, which is why that
        // row needs the other diagonal.
        QTest::newRow("(20, 10)") << 20 << 10 << true;
        QTest::newRow("(1, 10)") << 1 << 10 << true;
        QTest::newRow("(10, 3)") << 10 << 3 << false;
        QTest::newRow("(10, 18)") << 10 << 18 << false;
        // The second diagonal reaches the segment's start as well.
        QTest::newRow("(0, 10), picked by the second diagonal") << 0 << 10 << true;
    }
    void horizontalSegment()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, hit);
        cLine line(settings);
        line.Create(0, 10, 20, 10, 1, 0, false, QString());
        QCOMPARE(line.HitTest(x, y), hit);
    }

    // The same edge laid the other way, and a vertical edge, as segments:
    // the second diagonal changes none of these answers.
    void otherEdges_data()
    {
        QTest::addColumn<ShapePoint>("from");
        QTest::addColumn<ShapePoint>("to");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("hit");
        const ShapePoint right{20, 10}, left{0, 10}, top{10, 0}, bottom{10, 20};
        // Compared with horizontalSegment the borders move up by one pixel: y = 3 is now a hit and
        // y = 17 a miss, because the edge is walked in the opposite direction.
        QTest::newRow("right to left, (10, 3)") << right << left << 10 << 3 << true;
        QTest::newRow("right to left, (10, 17)") << right << left << 10 << 17 << false;
        QTest::newRow("right to left, (10, 16)") << right << left << 10 << 16 << true;
        QTest::newRow("right to left, (10, 2)") << right << left << 10 << 2 << false;
        QTest::newRow("vertical, (3, 10)") << top << bottom << 3 << 10 << true;
        QTest::newRow("vertical, (16, 10)") << top << bottom << 16 << 10 << true;
        QTest::newRow("vertical, (2, 10)") << top << bottom << 2 << 10 << false;
        QTest::newRow("vertical, (17, 10)") << top << bottom << 17 << 10 << false;
    }
    void otherEdges()
    {
        QFETCH(ShapePoint, from);
        QFETCH(ShapePoint, to);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, hit);
        cLine line(settings);
        line.Create(from.X, from.Y, to.X, to.Y, 1, 0, false, QString());
        QCOMPARE(line.HitTest(x, y), hit);
    }

    void rectangle_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("hit");
        // The four sides lie at x = 10 and 40 and y = 20 and 60, and these are the outermost hits
        // of each. The top accepts offsets -6 to 7 (14 and 27) but the bottom -7 to 6 (53 and 66),
        // which fits sides walked clockwise on the screen. Changing the corner order would shift
        // these borders by a pixel.
        for (auto [x, y] : {std::pair{25, 14}, {25, 27}, {25, 53}, {25, 66}, {4, 40}, {17, 40}, {33, 40}, {46, 40}})
            QTest::addRow("(%d, %d) hits", x, y) << x << y << true;
        // The first four lie one pixel beyond the outer borders. The last is the centre, 15 pixels
        // from the nearest side and so out of reach of both diagonals: the inside does not count.
        for (auto [x, y] : {std::pair{25, 13}, {25, 67}, {3, 40}, {47, 40}, {25, 40}})
            QTest::addRow("(%d, %d) misses", x, y) << x << y << false;
    }
    void rectangle()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, hit);
        cRectangle rect(settings);
        rect.Create(10, 20, 30, 40, 1, 0, 1, 0, false, QString());
        QCOMPARE(rect.HitTest(x, y), hit);
    }

    // The pickable area is a diamond around the point, slightly off centre because of the ties.
    // The loop reaches 30 pixels out in each direction, well past the diamond, so it also proves
    // that nothing further away is hit.
    void pointArea()
    {
        cPoint point(settings);
        point.Create(10, 10, 1, 0, false, QString());
        int count = 0;
        for (int x = -20; x <= 40; ++x) {
            for (int y = -20; y <= 40; ++y) {
                const int dx = x - 10;
                const int dy = y - 10;
                const bool expected = dx + dy >= -14 && dx + dy <= 13 && dx - dy >= -13 && dx - dy <= 14;
                QVERIFY2(point.HitTest(x, y) == expected, qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
                count += expected;
            }
        }
        // The sum and the difference of dx and dy each take 28 values, but they must both be even
        // or both be odd: 14 * 14 + 14 * 14 = 392 pixels.
        QCOMPARE(count, 392);
        // The reach is 13 pixels to the left, right and below, but 14 above, since dy = -14 gives
        // a sum of -14 and a difference of 14, both still in range.
        QVERIFY(point.HitTest(23, 10) && point.HitTest(-3, 10) && point.HitTest(10, 23) && point.HitTest(10, -4));
        QVERIFY(!point.HitTest(24, 10) && !point.HitTest(-4, 10) && !point.HitTest(10, 24) && !point.HitTest(10, -5));
    }

    void diagonalSegmentsHitOnThemselves_data()
    {
        QTest::addColumn<ShapePoint>("from");
        QTest::addColumn<ShapePoint>("to");
        QTest::newRow("down to the right") << ShapePoint{0, 0} << ShapePoint{20, 20};
        QTest::newRow("up to the right") << ShapePoint{0, 20} << ShapePoint{20, 0};
    }
    // This is where two diagonals are needed. The one parallel to the segment lies along it, all
    // orientations tie to -1 and no crossing is found, so only the other one can answer. The two
    // ends are left out of the loop, and 20 * t / 20 divides evenly, so each tested pixel is
    // exactly on the segment.
    void diagonalSegmentsHitOnThemselves()
    {
        QFETCH(ShapePoint, from);
        QFETCH(ShapePoint, to);
        cLine line(settings);
        line.Create(from.X, from.Y, to.X, to.Y, 1, 0, false, QString());
        for (int t = 1; t < 20; ++t) {
            const int x = from.X + (to.X - from.X) * t / 20;
            const int y = from.Y + (to.Y - from.Y) * t / 20;
            QVERIFY2(line.HitTest(x, y), qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
        }
        QVERIFY(!line.HitTest(40, 0) && !line.HitTest(0, 40) && !line.HitTest(40, 40));
    }

    // Both ends are the same point and so always have the same orientation towards a diagonal. A
    // crossing needs them to differ, which fails even with the pointer on (5, 5) itself.
    void zeroLengthSegmentNeverHit()
    {
        cLine line(settings);
        line.Create(5, 5, 5, 5, 1, 0, false, QString());
        for (int x = -10; x <= 20; ++x)
            for (int y = -10; y <= 20; ++y)
                QVERIFY(!line.HitTest(x, y));
    }

    void polylineOpenPolygonClosed()
    {
        const std::vector<int32_t> xs{0, 100, 0};
        const std::vector<int32_t> ys{0, 0, 100};
        cPolyline polyline(settings);
        // The 2 is the index of the last vertex, not the number of vertices.
        polyline.Create(xs, ys, 2, 1, 0, false, QString());
        cPolygon polygon(settings);
        polygon.Create(xs, ys, 2, 1, 0, 0, 0, false, QString());
        // (0, 50) lies on the closing side only: drawn for the polygon, not
        // for the polyline.
        QVERIFY(!polyline.HitTest(0, 50));
        QVERIFY(polygon.HitTest(0, 50));
        QVERIFY(polyline.HitTest(50, 0) && polyline.HitTest(50, 50));
        // Neither is picked inside.
        QVERIFY(!polyline.HitTest(25, 25));
        QVERIFY(!polygon.HitTest(25, 25));
    }

    void ellipseByItsBox()
    {
        cEllipse ellipse(settings);
        // The centre is (100, 100) and the size 200 by 100, so the box runs from (0, 50) to (200,
        // 150).
        ellipse.Create(100, 100, 200, 100, 1, 0, 0, 0, false, QString());
        QVERIFY(ellipse.HitTest(100, 50));  // top of box and curve
        QVERIFY(ellipse.HitTest(0, 50));    // box corner, off the curve
        QVERIFY(!ellipse.HitTest(100, 100));
        // On the curve where it runs away from the box.
        const double t = std::numbers::pi / 4;
        // The point is (170, 135), which is 30 pixels from the right side of the box and 15 from
        // the bottom, beyond the 7 that the diagonals reach.
        QVERIFY(!ellipse.HitTest(int(100 + 100 * std::cos(t)), int(100 + 50 * std::sin(t))));
    }

    void arcOnItsCurveNotItsChord()
    {
        // A quarter circle of radius 50 about (100, 100), from the right
        // (150, 100) counter-clockwise to the top (100, 50).
        cArc arc(settings);
        // The last two points only give directions from the centre: both are 60 pixels away,
        // outside the radius of 50, and the arc ends where their rays cut the curve.
        arc.Create(100, 100, 100, 100, 160, 100, 100, 40, 1, 0, false, QString());
        // The middle of the curve, and its two ends.
        QVERIFY(arc.HitTest(135, 65));
        QVERIFY(arc.HitTest(150, 98));
        QVERIFY(arc.HitTest(100, 50));
        // The middle of the chord between the radial points lies 10 pixels
        // inside the curve.
        QVERIFY(!arc.HitTest(125, 75));
        // The rest of the circle is not drawn.
        QVERIFY(!arc.HitTest(50, 100));
        QVERIFY(!arc.HitTest(100, 150));
        QVERIFY(!arc.HitTest(65, 135));
    }

    void arcWithEqualRaysIsTheWholeEllipse()
    {
        cArc arc(settings);
        // Both rays point to (200, 100). Equal rays could also be read as an empty arc, so the
        // left, bottom and top of the 100 by 60 ellipse are checked to be hits.
        arc.Create(100, 100, 100, 60, 200, 100, 200, 100, 1, 0, false, QString());
        QVERIFY(arc.HitTest(50, 100));
        QVERIFY(arc.HitTest(100, 130));
        QVERIFY(arc.HitTest(100, 70));
        QVERIFY(!arc.HitTest(100, 100));
    }

    void pointerFarOutsideHitsNothing()
    {
        cLine line(settings);
        line.Create(0, 0, 100, 0, 1, 0, false, QString());
        // Here the ends of the diagonals, such as x + 7 or y - 7, fall outside the 32-bit range.
        // If x - 7 wrapped round at INT32_MIN, the short diagonal would become one right across
        // the plane, passing through the line's own start.
        QVERIFY(!line.HitTest(INT32_MAX, INT32_MIN));
        QVERIFY(!line.HitTest(INT32_MIN, 0));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(tst_ShapeHitTest)
#include "tst_ShapeHitTest.moc"
