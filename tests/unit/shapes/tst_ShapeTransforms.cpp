// Transformations: the vertex formulas, the preview drawn in the caller's
// raster mode and committed by Reset, the point's exceptions, the arc's
// mirror image, and results outside the coordinate range.

#include "platform/gdi/DeviceContext.h"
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

#include <cmath>
#include <memory>

using Vertices = std::vector<ShapePoint>;
Q_DECLARE_METATYPE(Vertices)
Q_DECLARE_METATYPE(std::shared_ptr<cShape>)

namespace {
// Pi is rounded to eleven decimals, so the cosine of this angle is not exactly zero. Rounding to
// whole coordinates absorbs the difference in the expected results.
constexpr double kQuarterTurn = 90 * 3.14159265359 / 180;
constexpr COLORREF kRed = RGB(255, 0, 0);

QImage Canvas()
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Pixels that are not white.
int Inked(const QImage& image)
{
    // Only the 24 colour bits are compared, because the top byte of an RGB32 pixel carries no
    // colour.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (row[x] & 0xffffff) != 0xffffff;
    }
    return n;
}
}

// Tests the vertex formulas on plain lists first, then the same operations as members of the
// shapes. A member call computes a preview from the committed vertices and draws it on the given
// device context; Reset then makes the preview the shape's vertices. The drawing tests compare
// whole images or count inked pixels, each starting from a fresh white canvas.
class tst_ShapeTransforms : public QObject {
    Q_OBJECT
    ShapeSettings settings;

    // New shapes on every call, so the changes one test commits don't reach another. Their
    // coordinates leave room on the 240 by 240 canvas for the small moves made here, and the names
    // serve as failure messages.
    std::vector<std::pair<const char*, std::shared_ptr<cShape>>> EveryClass(bool bSelected)
    {
        const std::vector<int32_t> xs{30, 90, 60, 20};
        const std::vector<int32_t> ys{30, 40, 100, 90};
        auto point = std::make_shared<cPoint>(settings);
        point->Create(50, 50, 1, kRed, bSelected, QStringLiteral("σ"));
        auto line = std::make_shared<cLine>(settings);
        line->Create(20, 30, 100, 70, 3, kRed, bSelected, QStringLiteral("ε"));
        auto polyline = std::make_shared<cPolyline>(settings);
        polyline->Create(xs, ys, 3, 2, kRed, bSelected, QString());
        auto rect = std::make_shared<cRectangle>(settings);
        rect->Create(20, 20, 80, 50, 1, kRed, 4, RGB(0, 0, 255), bSelected, QString());
        auto ellipse = std::make_shared<cEllipse>(settings);
        ellipse->Create(70, 70, 80, 50, 2, kRed, 1, RGB(0, 255, 0), bSelected, QString());
        auto arc = std::make_shared<cArc>(settings);
        arc->Create(70, 70, 60, 60, 100, 70, 70, 40, 1, kRed, bSelected, QString());
        auto polygon = std::make_shared<cPolygon>(settings);
        polygon->Create(xs, ys, 3, 1, kRed, 7, RGB(0, 0, 255), bSelected, QString());
        return {{"point", point}, {"line", line},       {"polyline", polyline}, {"rectangle", rect},
                {"ellipse", ellipse}, {"arc", arc}, {"polygon", polygon}};
    }

private slots:
    void formulas_data()
    {
        QTest::addColumn<int>("kind");  // 0 translate, 1 rotate, 2 zoom, 3 reflect, 4 zoom about (1, 1)
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<Vertices>("from");
        QTest::addColumn<Vertices>("to");
        const Vertices v{{3, 5}, {-3, -5}, {10, 0}};
        QTest::newRow("translate by nothing") << 0 << 0.0 << 0.0 << v << v;
        QTest::newRow("translate") << 0 << 7.0 << -2.0 << v << Vertices{{10, 3}, {4, -7}, {17, -2}};
        QTest::newRow("rotate by 0") << 1 << 0.0 << 0.0 << v << v;
        // A positive angle turns counter-clockwise as seen on screen: y grows downwards, so (10,
        // 0) goes up to (0, -10).
        QTest::newRow("quarter turn") << 1 << kQuarterTurn << 0.0 << Vertices{{10, 0}} << Vertices{{0, -10}};
        QTest::newRow("zoom by 1") << 2 << 1.0 << 1.0 << v << v;
        // A plain round-half-up would fail here: 1.5 becomes 2 but 2.5 also becomes 2, and the
        // negative values mirror that.
        QTest::newRow("zoom by a half, halves to even")
            << 2 << 0.5 << 0.5 << Vertices{{3, 5}, {-3, -5}} << Vertices{{2, 2}, {-2, -2}};
        // 1 + 3 * 0.5 = 2.5 gives 2 and 1 + 5 * 0.5 = 3.5 gives 4. Rounding the scaled distances
        // before adding the centre would give (3, 3).
        QTest::newRow("zoom by a half about (1, 1), centre added before rounding")
            << 4 << 0.5 << 0.5 << Vertices{{4, 6}} << Vertices{{2, 4}};
        QTest::newRow("zoom by 0") << 2 << 0.0 << 0.0 << v << Vertices{{0, 0}, {0, 0}, {0, 0}};
        QTest::newRow("zoom by -1 and 1") << 2 << -1.0 << 1.0 << v << Vertices{{-3, 5}, {3, -5}, {-10, 0}};
        // For a reflection, a is the position of the axis and b chooses its direction: 1 mirrors
        // y, 0 mirrors x. The new value is twice the axis minus the old one, 2 * 100 - 30 = 170.
        QTest::newRow("reflect about y = 100") << 3 << 100.0 << 1.0 << Vertices{{10, 30}} << Vertices{{10, 170}};
        QTest::newRow("reflect back") << 3 << 100.0 << 1.0 << Vertices{{10, 170}} << Vertices{{10, 30}};
        QTest::newRow("reflect about x = 100") << 3 << 100.0 << 0.0 << Vertices{{10, 30}} << Vertices{{190, 30}};
    }
    void formulas()
    {
        QFETCH(int, kind);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(Vertices, from);
        QFETCH(Vertices, to);
        // The formulas return an empty optional when a result is out of range, so got is checked
        // before its vertices are compared.
        std::optional<Vertices> got;
        switch (kind) {
        case 0: got = ShapeTransforms::Translate(from, int32_t(a), int32_t(b)); break;
        case 1: got = ShapeTransforms::Rotate(from, 0, 0, a); break;
        case 2: got = ShapeTransforms::Zoom(from, 0, 0, a, b); break;
        case 4: got = ShapeTransforms::Zoom(from, 1, 1, a, b); break;
        default: got = ShapeTransforms::Reflect(from, int32_t(a), b != 0); break;
        }
        QVERIFY(got);
        QCOMPARE(*got, to);
    }

    // A quarter turn maps whole offsets to whole offsets, so no rounding error builds up. About
    // (20, 30), the vertex (13, -4) goes to (-14, 37), (27, 64), (54, 23) and back to (13, -4).
    void fourQuarterTurnsComeBack()
    {
        Vertices v{{13, -4}, {100, 70}, {-55, 3}};
        const Vertices start = v;
        for (int i = 0; i < 4; ++i)
            v = *ShapeTransforms::Rotate(v, 20, 30, kQuarterTurn);
        QCOMPARE(v, start);
        // About a centre: (cx + 10, cy) goes above the centre.
        QCOMPARE(*ShapeTransforms::Rotate({{30, 30}}, 20, 30, kQuarterTurn), (Vertices{{20, 20}}));
    }

    void outOfRangeGivesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("translate") << 0;
        QTest::newRow("rotate") << 1;
        QTest::newRow("zoom") << 2;
        QTest::newRow("zoom by infinity") << 3;
        QTest::newRow("reflect") << 4;
    }
    void outOfRangeGivesNothing()
    {
        QFETCH(int, kind);
        // One vertex outside the range is enough to refuse the whole list. Zooming by 1e7 leaves
        // (0, 0) in place but sends 1000 to 1e10, and no partial result may come back.
        const Vertices v{{0, 0}, {1000, 1000}};
        std::optional<Vertices> got;
        switch (kind) {
        case 0: got = ShapeTransforms::Translate(v, 2147483000, 0); break;
        // The sums must be done in a type wider than 32 bits: turning (0, 0) about this centre by
        // one radian gives an x of about 2.6e9.
        case 1: got = ShapeTransforms::Rotate(v, 2000000000, -2000000000, 1.0); break;
        case 2: got = ShapeTransforms::Zoom(v, 0, 0, 1e7, 1); break;
        // Infinity times the zero offset is not a number, and such a value compares false with
        // every limit. The range check has to refuse it as well as the infinite result for 1000.
        case 3: got = ShapeTransforms::Zoom(v, 0, 0, INFINITY, 1); break;
        default: got = ShapeTransforms::Reflect(v, 2000000000, false); break;
        }
        QVERIFY(!got);
    }

    // Reset commits whatever the preview holds, so each operation must leave an exact preview even
    // when it changes nothing. The centre lies off the origin to show that subtracting and adding
    // it again loses nothing.
    void identityMembersLeaveTheShape()
    {
        QImage image = Canvas();
        DeviceContext dc(image);
        for (auto& [name, shape] : EveryClass(false)) {
            const Vertices start = shape->GetPoints();
            shape->Translate(dc, 0, 0, 6);
            shape->Reset();
            shape->Rotate(dc, 17, -4, 0, 6);
            shape->Reset();
            shape->Zoom(dc, 17, -4, 1, 1, 6);
            shape->Reset();
            QVERIFY2(shape->GetPoints() == start, name);
        }
    }

    void previewThenCommit()
    {
        QImage image = Canvas();
        DeviceContext dc(image);
        cLine line(settings);
        line.Create(10, 20, 30, 40, 1, kRed, false, QString());
        QCOMPARE(line.Translate(dc, 5, -5, 6), ShapeResult::Ok);
        QCOMPARE(line.GetPreviewPoints(), (Vertices{{15, 15}, {35, 35}}));
        // The shape itself has not moved yet.
        QCOMPARE(line.GetPoints(), (Vertices{{10, 20}, {30, 40}}));
        // The call itself paints the preview, in the raster mode passed last, and must put the
        // context's own mode back afterwards so that later drawing isn't affected.
        QVERIFY(Inked(image) > 0);
        QCOMPARE(dc.GetROP2(), R2_COPYPEN);
        // A second call starts again from the committed vertices.
        line.Translate(dc, 1, 1, 6);
        QCOMPARE(line.GetPreviewPoints(), (Vertices{{11, 21}, {31, 41}}));
        line.Reset();
        QCOMPARE(line.GetPoints(), (Vertices{{11, 21}, {31, 41}}));
    }

    // A point ignores rotation and zoom, even about a distant centre, and draws no preview for
    // them. A line given the same rotation shows that the call does take effect on other shapes.
    void pointStaysWhenTurnedOrScaled()
    {
        QImage image = Canvas();
        DeviceContext dc(image);
        cPoint point(settings);
        point.Create(50, 60, 1, kRed, true, QStringLiteral("σ"));
        cLine line(settings);
        line.Create(100, 100, 120, 100, 1, kRed, true, QString());
        point.Rotate(dc, 0, 0, kQuarterTurn, 10);
        line.Rotate(dc, 0, 0, kQuarterTurn, 10);
        // The reference canvas gets the line alone. Equal counts mean that the point's call before
        // it left no visible pixels of its own.
        QCOMPARE(Inked(image), Inked([&] {
                     QImage only = Canvas();
                     DeviceContext d(only);
                     line.Rotate(d, 0, 0, kQuarterTurn, 10);
                     return only;
                 }()));
        point.Reset();
        line.Reset();
        QCOMPARE(point.GetPoints(), (Vertices{{50, 60}}));
        // The centre is the origin, so (100, 100) goes to (100, -100) and (120, 100) to (100,
        // -120).
        QCOMPARE(line.GetPoints(), (Vertices{{100, -100}, {100, -120}}));
        point.Zoom(dc, 0, 0, 3, 3, 10);
        point.Reset();
        QCOMPARE(point.GetPoints(), (Vertices{{50, 60}}));
        // Moving and mirroring do apply.
        point.Reflect(dc, 100, false, 10);
        point.Reset();
        QCOMPARE(point.GetPoints(), (Vertices{{150, 60}}));
    }

    // R2_NOTXORPEN is its own inverse: where the pen has 0, a channel value of 90 becomes 165 and
    // then 90 again. Erasing a preview by repeating the call depends on this, and on both calls
    // drawing exactly the same pixels. They do because each starts from the committed vertices and
    // no Reset comes between them.
    void notXorTwiceRestoresThePicture()
    {
        for (auto& [name, shape] : EveryClass(true)) {
            QImage image = Canvas();
            // Something under the shapes, so restoring means more than white.
            for (int y = 0; y < image.height(); y += 3)
                std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), qRgb(40, 90, 200));
            const QImage before = image.copy();
            DeviceContext dc(image);
            shape->Translate(dc, 7, 3, R2_NOTXORPEN);
            // Without this check, a shape that drew nothing at all would pass the comparison after
            // the second call.
            QVERIFY2(image != before, name);
            shape->Translate(dc, 7, 3, R2_NOTXORPEN);
            QVERIFY2(image == before, name);
            QCOMPARE(dc.GetROP2(), R2_COPYPEN);
        }
    }

    void overflowCommitsNothing()
    {
        for (auto& [name, shape] : EveryClass(false)) {
            QImage image = Canvas();
            const QImage before = image.copy();
            DeviceContext dc(image);
            const Vertices start = shape->GetPoints();
            // The largest x here is 110, and 110 + 2147483000 still fits in 32 bits. The refusal
            // therefore comes from the narrower coordinate range, not from integer overflow.
            QCOMPARE(shape->Translate(dc, 2147483000, 0, 6), ShapeResult::Overflow);
            // After a refusal the preview equals the committed vertices. The caller can then call
            // Reset regardless of the result without moving the shape.
            QCOMPARE(shape->GetPreviewPoints(), start);
            QVERIFY2(image == before, name);
            shape->Reset();
            QCOMPARE(shape->GetPoints(), start);
            QCOMPARE(shape->Reflect(dc, -2000000000, true, 10), ShapeResult::Overflow);
            QCOMPARE(shape->GetPreviewPoints(), start);
        }
    }

    // An ellipse keeps the corners of its box as vertices, and an eighth turn stands that box on
    // its corner. The corner (70, 70) lands near (49.3, 120) and is rounded to (49, 120), yet the
    // drawing must still give the circle of radius 50.
    void turnedCircleStaysTheSameCircle_data()
    {
        QTest::addColumn<double>("angle");
        QTest::newRow("quarter turn") << kQuarterTurn;
        QTest::newRow("eighth turn") << kQuarterTurn / 2;
        QTest::newRow("negative eighth turn") << -kQuarterTurn / 2;
    }
    void turnedCircleStaysTheSameCircle()
    {
        QFETCH(double, angle);
        cEllipse circle(settings);
        circle.Create(120, 120, 100, 100, 1, kRed, 0, 0, false, QString());
        QImage upright = Canvas();
        DeviceContext du(upright);
        circle.Draw(du);
        // The preview goes to a canvas of its own, so the image checked below holds only what Draw
        // produces after the commit.
        QImage scratch = Canvas();
        DeviceContext ds(scratch);
        circle.Rotate(ds, 120, 120, angle, 13);
        circle.Reset();
        QImage turned = Canvas();
        DeviceContext dt(turned);
        circle.Draw(dt);
        // Every inked pixel lies on the circle of radius 50, and the whole
        // circle is there.
        int n = 0;
        for (int y = 0; y < turned.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(turned.constScanLine(y));
            for (int x = 0; x < turned.width(); ++x) {
                if ((row[x] & 0xffffff) == 0xffffff)
                    continue;
                ++n;
                // Adding 0.5 measures from the middle of the pixel, not from its top left corner.
                const double r = std::hypot(x + 0.5 - 120, y + 0.5 - 120);
                QVERIFY2(std::fabs(r - 50) < 2.0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
        const int m = Inked(upright);
        // At least 95 per cent of the upright circle's pixels must be there. The distance check
        // alone would accept a circle with gaps, or an empty canvas.
        QVERIFY2(n >= m - m / 20, qPrintable(QStringLiteral("%1 against %2").arg(n).arg(m)));
        // Not merely close: the very same circle, pixel for pixel.
        QCOMPARE(turned, upright);
    }

    void mirroredArcIsTheMirrorImage_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("reflect about x = 100") << 0;
        QTest::newRow("zoom by -1 and 1") << 1;
    }
    void mirroredArcIsTheMirrorImage()
    {
        QFETCH(int, how);
        // A quarter of the circle of radius 50 about (100, 100): from the
        // right counter-clockwise to the top.
        cArc arc(settings);
        // The start (160, 100) and the end (100, 40) lie 60 from the centre, outside the circle;
        // they only give the directions in which the arc begins and ends.
        arc.Create(100, 100, 100, 100, 160, 100, 100, 40, 1, kRed, false, QString());
        QImage image = Canvas();
        DeviceContext dc(image);
        // Both ways send x to 200 - x and leave y alone. Mirroring reverses the sense of rotation,
        // so start and end must also change places: counter-clockwise from the left to the top
        // would otherwise cover the other three quarters.
        if (how == 0)
            arc.Reflect(dc, 100, false, 10);
        else
            arc.Zoom(dc, 100, 100, -1, 1, 10);
        arc.Reset();
        // The mirror image runs from the top to the left.
        QVERIFY(arc.HitTest(65, 65));
        // The other three quadrants are tested at the same distance from the centre, about 49.5,
        // so only the angle can rule them out.
        QVERIFY(!arc.HitTest(135, 65));
        QVERIFY(!arc.HitTest(65, 135));
        QVERIFY(!arc.HitTest(135, 135));
        QImage drawn = Canvas();
        DeviceContext dd(drawn);
        arc.Draw(dd);
        // Equal counts mean that no pixel lies outside the top left quadrant.
        QCOMPARE(Inked(drawn.copy(0, 0, 100, 100)), Inked(drawn));
        // Two empty images would also have equal counts. A quarter of this circle is about 79
        // pixels long, so more than 50 shows that the arc was really drawn.
        QVERIFY(Inked(drawn) > 50);
    }
};

QTEST_MAIN(tst_ShapeTransforms)
#include "tst_ShapeTransforms.moc"
