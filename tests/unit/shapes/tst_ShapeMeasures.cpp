// Measurements of shapes in pixels and in grid units, and which classes
// answer at all.

#include "unit/shapes/ShapeTransforms.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <QImage>
#include <QTest>

#include "platform/gdi/DeviceContext.h"

#include <cmath>
#include <memory>

namespace {
// The order is part of the tests: whoAnswers uses the value as an index into its list of answers,
// and loops run from Length to Angle. A new measure has to go between these two or the loops must
// change.
enum Measure { Length, Circumference, Area, Angle };

// Turns a measure picked at run time into the matching call, so that tables can store it as a
// number. The result says whether the shape answers, and v receives what the shape wrote.
bool Measured(const cShape& s, Measure m, double& v)
{
    switch (m) {
    case Length: return s.CalculateLength(v);
    case Circumference: return s.CalculateCircumference(v);
    case Area: return s.CalculateArea(v);
    default: return s.CalculateAngle(v);
    }
}
}

// Lets the tables carry shapes of different classes in one column. The pointers are shared because
// a row is filled in the data function and read later in the test.
Q_DECLARE_METATYPE(std::shared_ptr<cShape>)

class tst_ShapeMeasures : public QObject {
    Q_OBJECT
    ShapeSettings pixels;
    // Filled in by initTestCase. Shapes go on reading the settings object they were built with, as
    // unitsFollowTheSettings shows, so it has to outlive them; as a member it does.
    ShapeSettings units;  // 30 by 30 grid, scale 1

    // Builds a polygon when bClosed is set and a polyline otherwise, from the same vertices. Both
    // lists must have the same length and must not be empty.
    std::shared_ptr<cShape> Polyline(const ShapeSettings& s, std::vector<int32_t> xs, std::vector<int32_t> ys,
                                     bool bClosed)
    {
        // Create takes the index of the last vertex, so three vertices give 2.
        const auto last = static_cast<int32_t>(xs.size() - 1);
        if (bClosed) {
            auto p = std::make_shared<cPolygon>(s);
            p->Create(xs, ys, last, 1, 0, 0, 0, false, QString());
            return p;
        }
        auto p = std::make_shared<cPolyline>(s);
        p->Create(xs, ys, last, 1, 0, false, QString());
        return p;
    }
    // The corner is fixed at (10, 20), since only the width and height matter for the measures.
    std::shared_ptr<cShape> Rect(const ShapeSettings& s, int w, int h)
    {
        auto r = std::make_shared<cRectangle>(s);
        r->Create(10, 20, w, h, 1, 0, 0, 0, false, QString());
        return r;
    }

private slots:
    // Qt Test runs this once before the first data function, so the rows that use units already
    // find the grid in place.
    void initTestCase()
    {
        units.UseUnits = true;
        units.GridSizeX = 30;
        units.GridSizeY = 30;
        units.UnitScale = 1;
    }

    // A row's values must have exactly the column types, because the stream operator does not
    // convert them. Hence int(Area) rather than the bare enumerator, 300.0 rather than 300, and
    // the explicit casts to std::shared_ptr<cShape>.
    void measures_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<double>("value");

        QTest::newRow("rectangle circumference") << Rect(pixels, 90, 60) << int(Circumference) << true << 300.0;
        QTest::newRow("rectangle area") << Rect(pixels, 90, 60) << int(Area) << true << 5400.0;
        // Each side is first divided by the grid: 90 / 30 = 3 and 60 / 30 = 2, so the way round is
        // 2 * (3 + 2) = 10 and the area in the next row 3 * 2 = 6.
        QTest::newRow("rectangle circumference, units") << Rect(units, 90, 60) << int(Circumference) << true << 10.0;
        QTest::newRow("rectangle area, units") << Rect(units, 90, 60) << int(Area) << true << 6.0;
        QTest::newRow("45 by 45 on a 30 grid") << Rect(units, 45, 45) << int(Area) << true << 2.25;
        // The expected angle is about 0.00021 degrees short of 90, and the 45 degree row below
        // falls short by the same amount. With a tolerance of 1e-9 an exact 90 would fail, so
        // these rows pin the present arithmetic and not just the geometry.
        QTest::newRow("rectangle angle") << Rect(pixels, 90, 60) << int(Angle) << true << 89.99978954085623;
        // With no height one side of the corner has no direction, so the angle is refused and
        // reported as 0.
        QTest::newRow("zero-height rectangle angle") << Rect(pixels, 90, 0) << int(Angle) << false << 0.0;
        QTest::newRow("rectangle has no length") << Rect(pixels, 90, 60) << int(Length) << false << 0.0;

        auto seg = std::make_shared<cLine>(pixels);
        seg->Create(0, 0, 30, 40, 1, 0, false, QString());
        QTest::newRow("segment length") << std::shared_ptr<cShape>(seg) << int(Length) << true << 50.0;
        QTest::newRow("segment has no area") << std::shared_ptr<cShape>(seg) << int(Area) << false << 0.0;

        auto ellipse = std::make_shared<cEllipse>(pixels);
        ellipse->Create(100, 100, 60, 40, 1, 0, 0, 0, false, QString());
        QTest::newRow("ellipse area") << std::shared_ptr<cShape>(ellipse) << int(Area) << true << 1884.955592154;
        // The half axes are 30 and 20, and the expected value is 2 * pi * sqrt((30 * 30 + 20 * 20)
        // / 2), an approximation of an ellipse's perimeter. A more accurate formula would give a
        // different number and break this row.
        QTest::newRow("ellipse circumference")
            << std::shared_ptr<cShape>(ellipse) << int(Circumference) << true << 160.1904224441515;
        QTest::newRow("ellipse has no angle") << std::shared_ptr<cShape>(ellipse) << int(Angle) << false << 0.0;
        // With equal axes that approximation is exact: the radius is 10, giving 20 * pi around and
        // 100 * pi inside.
        auto circle = std::make_shared<cEllipse>(pixels);
        circle->Create(0, 0, 20, 20, 1, 0, 0, 0, false, QString());
        QTest::newRow("circle circumference")
            << std::shared_ptr<cShape>(circle) << int(Circumference) << true << 62.8318530718;
        QTest::newRow("circle area") << std::shared_ptr<cShape>(circle) << int(Area) << true << 314.159265359;

        // The angle of a polyline is taken at its middle vertex. Going straight on gives 180,
        // turning back on itself 0, and the corner at (30, 0) between (0, 0) and (0, 30) gives 45.
        QTest::newRow("straight angle") << Polyline(pixels, {0, 30, 60}, {0, 0, 0}, false) << int(Angle) << true
                                        << 180.0;
        QTest::newRow("folded angle") << Polyline(pixels, {0, 30, 0}, {0, 0, 0}, false) << int(Angle) << true << 0.0;
        QTest::newRow("45 degrees") << Polyline(pixels, {0, 30, 0}, {0, 0, 30}, false) << int(Angle) << true
                                    << 44.999789540859155;
        QTest::newRow("polyline path is open")
            << Polyline(pixels, {0, 30, 30}, {0, 0, 40}, false) << int(Circumference) << true << 70.0;
        // The same vertices as the row above, plus the closing side back to the start: 30 + 40 +
        // 50 = 120.
        QTest::newRow("polygon path is closed")
            << Polyline(pixels, {0, 30, 30}, {0, 0, 40}, true) << int(Circumference) << true << 120.0;
        QTest::newRow("polygon area") << Polyline(pixels, {0, 30, 30}, {0, 0, 40}, true) << int(Area) << true << 600.0;
        // With two vertices the closing side runs back over the first, so the length of 50 counts
        // twice. The area is still answered, as 0, while the angle is refused for lack of a third
        // vertex.
        QTest::newRow("two-vertex polygon circumference")
            << Polyline(pixels, {0, 30}, {0, 40}, true) << int(Circumference) << true << 100.0;
        QTest::newRow("two-vertex polygon area") << Polyline(pixels, {0, 30}, {0, 40}, true) << int(Area) << true
                                                 << 0.0;
        QTest::newRow("two-vertex polygon angle") << Polyline(pixels, {0, 30}, {0, 40}, true) << int(Angle) << false
                                                  << 0.0;
        QTest::newRow("two-vertex polyline angle") << Polyline(pixels, {0, 30}, {0, 40}, false) << int(Angle)
                                                   << false << 0.0;
        QTest::newRow("polyline has no area") << Polyline(pixels, {0, 30, 0}, {0, 0, 30}, false) << int(Area) << false
                                              << 0.0;
    }
    void measures()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(int, measure);
        QFETCH(bool, answers);
        QFETCH(double, value);
        // Starting from -1 makes the refusals meaningful: their rows expect 0.0, so a shape that
        // returns false without writing the result fails the comparison.
        double got = -1;
        QCOMPARE(Measured(*shape, Measure(measure), got), answers);
        QVERIFY2(std::fabs(got - value) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    // Which class answers which measure, for shapes where every measure
    // could be formed.
    void whoAnswers_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<QList<bool>>("answers");  // length, circumference, area, angle
        auto point = std::make_shared<cPoint>(pixels);
        point->Create(5, 5, 1, 0, false, QString());
        auto line = std::make_shared<cLine>(pixels);
        line->Create(0, 0, 30, 40, 1, 0, false, QString());
        auto ellipse = std::make_shared<cEllipse>(pixels);
        ellipse->Create(50, 50, 60, 40, 1, 0, 0, 0, false, QString());
        auto arc = std::make_shared<cArc>(pixels);
        // The arc gets a proper quarter curve, so its refusals come from its class and not from a
        // degenerate shape.
        arc->Create(50, 50, 60, 60, 80, 50, 50, 20, 1, 0, false, QString());
        QTest::newRow("point") << std::shared_ptr<cShape>(point) << QList<bool>{false, false, false, false};
        QTest::newRow("line") << std::shared_ptr<cShape>(line) << QList<bool>{true, false, false, false};
        QTest::newRow("polyline") << Polyline(pixels, {0, 30, 30}, {0, 0, 40}, false)
                                  << QList<bool>{false, true, false, true};
        QTest::newRow("rectangle") << Rect(pixels, 90, 60) << QList<bool>{false, true, true, true};
        QTest::newRow("ellipse") << std::shared_ptr<cShape>(ellipse) << QList<bool>{false, true, true, false};
        QTest::newRow("arc") << std::shared_ptr<cShape>(arc) << QList<bool>{false, false, false, false};
        QTest::newRow("polygon") << Polyline(pixels, {0, 30, 30}, {0, 0, 40}, true)
                                 << QList<bool>{false, true, true, true};
    }
    void whoAnswers()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(QList<bool>, answers);
        // The answers in each row stand in the order of the enum, which is what makes answers[m]
        // the right entry.
        for (int m = Length; m <= Angle; ++m) {
            double v = -1;
            QCOMPARE(Measured(*shape, Measure(m), v), answers[m]);
            if (!answers[m])
                QCOMPARE(v, 0.0);
        }
    }

    void unitsFollowTheSettings()
    {
        // A copy, so that the changes below do not leak into the other tests through units.
        ShapeSettings s = units;
        auto rect = Rect(s, 90, 60);
        double v = 0;
        // The scale is changed after the rectangle was built and must still take effect. It
        // applies once to a length, 10 * 0.1 = 1, but twice to an area, 6 * 0.1 * 0.1 = 0.06.
        s.UnitScale = 0.1;
        QVERIFY(rect->CalculateCircumference(v));
        QCOMPARE(v, 1.0);
        QVERIFY(rect->CalculateArea(v));
        QVERIFY(std::fabs(v - 0.06) < 1e-12);
        // The angle is taken from pixels whatever the unit.
        s.GridSizeX = 10;
        QVERIFY(rect->CalculateAngle(v));
        QCOMPARE(v, 89.99978954085623);

        s.UnitScale = 1;
        s.GridSizeX = 30;
        // Uneven grid: each axis is divided by its own size before the length is formed, 30 / 30 =
        // 1 and 40 / 20 = 2, hence the root of 5. Dividing the pixel length of 50 by one grid size
        // would not give that.
        s.GridSizeY = 20;
        cLine seg(s);
        seg.Create(0, 0, 30, 40, 1, 0, false, QString());
        QVERIFY(seg.CalculateLength(v));
        QCOMPARE(v, std::sqrt(5.0));
    }

    // One bad axis is enough to refuse, whichever it is, and a negative size counts as bad just
    // like zero. The result goes back to -1 before each call, so each refusal has to write its own
    // 0.
    void gridOfZeroAnswersNothing_data()
    {
        QTest::addColumn<int>("gridX");
        QTest::addColumn<int>("gridY");
        QTest::newRow("0 wide") << 0 << 30;
        QTest::newRow("negative height") << 30 << -5;
    }
    void gridOfZeroAnswersNothing()
    {
        QFETCH(int, gridX);
        QFETCH(int, gridY);
        ShapeSettings s = units;
        s.GridSizeX = gridX;
        s.GridSizeY = gridY;
        auto rect = Rect(s, 90, 60);
        cEllipse ellipse(s);
        ellipse.Create(0, 0, 20, 20, 1, 0, 0, 0, false, QString());
        cLine seg(s);
        seg.Create(0, 0, 30, 40, 1, 0, false, QString());
        double v = -1;
        QVERIFY(!rect->CalculateArea(v) && v == 0);
        v = -1;
        QVERIFY(!rect->CalculateCircumference(v) && v == 0);
        v = -1;
        QVERIFY(!ellipse.CalculateArea(v) && v == 0);
        v = -1;
        QVERIFY(!seg.CalculateLength(v) && v == 0);
        // The angle does not use the grid, so it is still answered.
        QVERIFY(rect->CalculateAngle(v));
    }

    void pointAndArcAnswerNothing()
    {
        cPoint point(pixels);
        point.Create(1, 1, 1, 0, false, QString());
        cArc arc(pixels);
        arc.Create(0, 0, 20, 20, 10, 0, 0, -10, 1, 0, false, QString());
        for (int m = Length; m <= Angle; ++m) {
            double v = -1;
            QVERIFY(!Measured(point, Measure(m), v) && v == 0);
            v = -1;
            QVERIFY(!Measured(arc, Measure(m), v) && v == 0);
        }
    }

    // Reflection reverses the order in which the corners go round, and a signed area would then
    // come out as -5400. The half turn about (0, 0) moves the rectangle to negative coordinates.
    // Reset follows each transform before anything is measured.
    void areaSurvivesReflectionAndHalfTurn()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        DeviceContext dc(image);
        auto rect = Rect(pixels, 90, 60);
        double v = 0;
        rect->Reflect(dc, 100, false, 10);
        rect->Reset();
        QVERIFY(rect->CalculateArea(v));
        QCOMPARE(v, 5400.0);
        rect->Rotate(dc, 0, 0, 180 * 3.14159265359 / 180, 6);
        rect->Reset();
        QVERIFY(rect->CalculateArea(v));
        QCOMPARE(v, 5400.0);
        QVERIFY(rect->CalculateCircumference(v));
        QCOMPARE(v, 300.0);
    }

    // The zero factors collapse the rectangle onto one point, which leaves no sides to take an
    // angle between. It must be refused with 0, just like a rectangle created without height.
    void zoomedToNothingHasNoAngle()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        DeviceContext dc(image);
        auto rect = Rect(pixels, 90, 60);
        rect->Zoom(dc, 5, 5, 0, 0, 6);
        rect->Reset();
        double v = -1;
        QVERIFY(!rect->CalculateAngle(v));
        QCOMPARE(v, 0.0);
    }

    // Coordinates are whole pixels, so turning by 30 degrees cannot keep the axes exact. One pixel
    // on the height of 400 is already 0.25 percent, so the measures are compared relative to their
    // values before the turn, with 0.5 percent allowed.
    void turnedEllipseKeepsItsMeasures()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        DeviceContext dc(image);
        cEllipse ellipse(pixels);
        ellipse.Create(500, 500, 600, 400, 1, 0, 0, 0, false, QString());
        double area = 0;
        double around = 0;
        ellipse.CalculateArea(area);
        ellipse.CalculateCircumference(around);
        ellipse.Rotate(dc, 500, 500, 30 * 3.14159265359 / 180, 10);
        ellipse.Reset();
        double v = 0;
        QVERIFY(ellipse.CalculateArea(v));
        QVERIFY(std::fabs(v - area) / area < 0.005);
        QVERIFY(ellipse.CalculateCircumference(v));
        QVERIFY(std::fabs(v - around) / around < 0.005);
    }
};

// As the class is defined in this .cpp file, the moc output is included after it, and the macro
// supplies the main function that runs the private slots.
QTEST_MAIN(tst_ShapeMeasures)
#include "tst_ShapeMeasures.moc"
