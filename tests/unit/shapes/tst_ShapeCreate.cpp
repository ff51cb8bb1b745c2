// Making shapes: vertex labels, the vertices each class derives from its
// Create arguments, and the refused calls that must change nothing.

#include "unit/shapes/ShapeRoutines.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <QTest>

#include <memory>

using Vertices = std::vector<ShapePoint>;
// QTest keeps the cells of a data table in QVariant, so the column types used below must be
// declared to the meta-type system, at global scope and before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(Vertices)
Q_DECLARE_METATYPE(std::shared_ptr<cShape>)

namespace {
// Reads the labels back through GetNames, from vertex 0 to PointCount() - 1. The string is new in
// each pass, so a refused call would leave an empty entry instead of repeating the label before
// it.
QStringList Labels(const cShape& s)
{
    QStringList out;
    for (int32_t i = 0; i < s.PointCount(); ++i) {
        QString label;
        s.GetNames(i, label);
        out << label;
    }
    return out;
}
}

// Shapes are made by Create and read back through their getters, without drawing. A data function
// builds its rows first, shapes included, and the slot of the same name then runs once for each
// row; the table stores copies of its values, which is why the shapes in it are held by
// shared_ptr.
class tst_ShapeCreate : public QObject {
    Q_OBJECT
    ShapeSettings settings;

private slots:
    // The labels count through 24 Greek capitals. After the single letters come pairs: the first
    // letter is number index / 24 - 1, the second number index % 24. So 47 gives 0 and 23, ΑΩ, and
    // 48 gives 1 and 0, ΒΑ. The pairs end at 599, and 600 is expected to start again at ΑΑ.
    void pointNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << QStringLiteral("Α");
        QTest::newRow("23") << 23 << QStringLiteral("Ω");
        QTest::newRow("24") << 24 << QStringLiteral("ΑΑ");
        QTest::newRow("25") << 25 << QStringLiteral("ΑΒ");
        QTest::newRow("47") << 47 << QStringLiteral("ΑΩ");
        QTest::newRow("48") << 48 << QStringLiteral("ΒΑ");
        QTest::newRow("599") << 599 << QStringLiteral("ΩΩ");
        QTest::newRow("600") << 600 << QStringLiteral("ΑΑ");
    }
    void pointNames()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QString got;
        QCOMPARE(GetPointName(settings, index, got), ShapeResult::Ok);
        QCOMPARE(got, name);
    }

    // The string is filled beforehand, so the refusal has to show both in the result and in an
    // output left unwritten.
    void negativePointNameRefused()
    {
        QString got = QStringLiteral("kept");
        QCOMPARE(GetPointName(settings, -1, got), ShapeResult::OutOfRange);
        QCOMPARE(got, QStringLiteral("kept"));
    }

    void vertices_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<Vertices>("expected");
        QTest::addColumn<QString>("type");

        auto point = std::make_shared<cPoint>(settings);
        point->Create(5, -7, 1, 0, false, QString());
        QTest::newRow("point") << std::shared_ptr<cShape>(point) << Vertices{{5, -7}} << "cPoint";

        auto line = std::make_shared<cLine>(settings);
        line->Create(30, 60, 120, 90, 1, 0, false, QString());
        QTest::newRow("line") << std::shared_ptr<cShape>(line) << Vertices{{30, 60}, {120, 90}} << "cLine";

        auto rect = std::make_shared<cRectangle>(settings);
        // Width 30 and height 40 are added to the corner (10, 20), giving 40 and 60. The vertices
        // start at the given corner and go along x first.
        rect->Create(10, 20, 30, 40, 1, 0, 0, 0, false, QString());
        QTest::newRow("rectangle") << std::shared_ptr<cShape>(rect)
                                   << Vertices{{10, 20}, {40, 20}, {40, 60}, {10, 60}} << "cRectangle";

        auto negRect = std::make_shared<cRectangle>(settings);
        // 10 - 30 is -20 and 20 - 5 is 15. The corners are not sorted: vertex 0 stays the corner
        // passed in, although it is now the bottom right one.
        negRect->Create(10, 20, -30, -5, 1, 0, 0, 0, false, QString());
        QTest::newRow("rectangle, negative sizes kept")
            << std::shared_ptr<cShape>(negRect) << Vertices{{10, 20}, {-20, 20}, {-20, 15}, {10, 15}}
            << "cRectangle";

        auto oddEllipse = std::make_shared<cEllipse>(settings);
        // Centre 10 with diameters 5 and 7 puts the edges on halves: 7.5 and 12.5 become 8 and 12,
        // 6.5 and 13.5 become 6 and 14. The box ends up 4 by 8.
        oddEllipse->Create(10, 10, 5, 7, 1, 0, 0, 0, false, QString());
        QTest::newRow("ellipse, halves to even")
            << std::shared_ptr<cShape>(oddEllipse) << Vertices{{8, 6}, {12, 6}, {12, 14}, {8, 14}} << "cEllipse";

        auto ellipse = std::make_shared<cEllipse>(settings);
        ellipse->Create(100, 50, 40, 20, 1, 0, 0, 0, false, QString());
        QTest::newRow("ellipse") << std::shared_ptr<cShape>(ellipse)
                                 << Vertices{{80, 40}, {120, 40}, {120, 60}, {80, 60}} << "cEllipse";

        auto arc = std::make_shared<cArc>(settings);
        arc->Create(100, 100, 40, 40, 121, 93, 79, 107, 1, 0, false, QString());
        QTest::newRow("arc keeps its radial points")
            << std::shared_ptr<cShape>(arc)
            << Vertices{{80, 80}, {120, 80}, {120, 120}, {80, 120}, {121, 93}, {79, 107}} << "cArc";

        // An odd diameter: the box rounds half to even, the radial points
        // stay exactly where they were passed, off the rounded circle.
        auto oddArc = std::make_shared<cArc>(settings);
        oddArc->Create(10, 10, 5, 7, 13, 10, 10, 6, 1, 0, false, QString());
        QTest::newRow("arc of odd size")
            << std::shared_ptr<cShape>(oddArc)
            << Vertices{{8, 6}, {12, 6}, {12, 14}, {8, 14}, {13, 10}, {10, 6}} << "cArc";

        // dwSize is the index of the last vertex, not a count: 4 takes five pairs and 1 takes two.
        // The lists are longer than needed, and the closing 99 must not turn up among the
        // vertices.
        const std::vector<int32_t> xs{0, 10, 20, 30, 40, 99};
        const std::vector<int32_t> ys{5, 6, 7, 8, 9, 99};
        auto polygon = std::make_shared<cPolygon>(settings);
        polygon->Create(xs, ys, 4, 1, 0, 0, 0, false, QString());
        QTest::newRow("polygon of dwSize 4")
            << std::shared_ptr<cShape>(polygon) << Vertices{{0, 5}, {10, 6}, {20, 7}, {30, 8}, {40, 9}}
            << "cPolygon";

        auto polyline = std::make_shared<cPolyline>(settings);
        polyline->Create(xs, ys, 1, 1, 0, false, QString());
        QTest::newRow("polyline of dwSize 1")
            << std::shared_ptr<cShape>(polyline) << Vertices{{0, 5}, {10, 6}} << "cPolyline";
    }
    void vertices()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(Vertices, expected);
        QFETCH(QString, type);
        QCOMPARE(shape->GetPoints(), expected);
        QCOMPARE(shape->PointCount(), int32_t(expected.size()));
        QCOMPARE(shape->IsTypeOf(), type);
        // The preview stays untouched until a transformation fills it.
        QCOMPARE(shape->GetPreviewPoints(), Vertices(expected.size()));
        QCOMPARE(shape->Id(), 0);
        // A new shape's labels are the single letters of the settings in vertex order, the arc's
        // two radial points included.
        QStringList letters;
        for (size_t i = 0; i < expected.size(); ++i)
            letters << settings.PointLetters[i];
        QCOMPARE(Labels(*shape), letters);
    }

    // Leading blanks and a comma in a name must survive, an empty name is accepted, and SetId
    // stores -1 as it is. Name and Selected read without an argument and write with one.
    void attributesAndNameKeptAsGiven()
    {
        cRectangle rect(settings);
        rect.Create(0, 0, 10, 10, 3, RGB(1, 2, 3), 5, RGB(4, 5, 6), true, QStringLiteral("  ορθ, 1"));
        QCOMPARE(rect.GetDrawWidth(), 3);
        QCOMPARE(rect.GetDrawColor(), RGB(1, 2, 3));
        QCOMPARE(rect.GetFillStyle(), 5);
        QCOMPARE(rect.GetFillColor(), RGB(4, 5, 6));
        QVERIFY(rect.Selected());
        QCOMPARE(rect.Name(), QStringLiteral("  ορθ, 1"));
        rect.Name(QString());
        QCOMPARE(rect.Name(), QString());
        rect.Selected(false);
        QVERIFY(!rect.Selected());
        rect.SetId(-1);
        QCOMPARE(rect.Id(), -1);
    }

    // A segment has vertices 0 and 1, so 2 is the first index past the end and -1 the first before
    // the start.
    void namesOutOfRangeRefused_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("2 of a segment") << 2;
        QTest::newRow("-1") << -1;
    }
    // Neither the caller's string nor the stored labels may change when the index is refused,
    // hence the look at both labels after SetNames.
    void namesOutOfRangeRefused()
    {
        QFETCH(int, index);
        cLine line(settings);
        line.Create(0, 0, 5, 5, 1, 0, false, QString());
        QString got = QStringLiteral("kept");
        QCOMPARE(line.GetNames(index, got), ShapeResult::OutOfRange);
        QCOMPARE(got, QStringLiteral("kept"));
        QCOMPARE(line.SetNames(index, QStringLiteral("Χ")), ShapeResult::OutOfRange);
        QCOMPARE(Labels(line), (QStringList{QStringLiteral("Α"), QStringLiteral("Β")}));
    }

    // An empty label is stored as empty; it does not fall back to the default letter.
    void setNamesStoresUnchanged()
    {
        cLine line(settings);
        line.Create(0, 0, 5, 5, 1, 0, false, QString());
        QCOMPARE(line.SetNames(1, QStringLiteral("  Μ")), ShapeResult::Ok);
        QCOMPARE(line.SetNames(0, QString()), ShapeResult::Ok);
        QCOMPARE(Labels(line), (QStringList{QString(), QStringLiteral("  Μ")}));
    }

    // dwSize 2 needs three pairs, and ys holds two values. The polyline gets lists that are long
    // enough, so its refusal can come from the -1 alone. Count and name show that nothing was
    // stored before the check.
    void tooFewCoordinatesRefused()
    {
        const std::vector<int32_t> xs{1, 2, 3};
        const std::vector<int32_t> ys{1, 2};
        cPolygon polygon(settings);
        QCOMPARE(polygon.Create(xs, ys, 2, 1, 0, 0, 0, false, QStringLiteral("π")), ShapeResult::OutOfRange);
        QCOMPARE(polygon.PointCount(), 0);
        QCOMPARE(polygon.Name(), QString());
        cPolyline polyline(settings);
        QCOMPARE(polyline.Create(xs, xs, -1, 1, 0, false, QString()), ShapeResult::OutOfRange);
        QCOMPARE(polyline.PointCount(), 0);
    }

    // 2147483000 + 1000 is 2147484000, above the int32 limit of 2147483647. The refused call also
    // brings another name and pen width, so a Create that stored some arguments before finding the
    // overflow would be noticed.
    void overflowRefused()
    {
        cRectangle rect(settings);
        rect.Create(1, 2, 3, 4, 1, 0, 0, 0, false, QStringLiteral("κρατά"));
        const Vertices before = rect.GetPoints();
        QCOMPARE(rect.Create(2147483000, 0, 1000, 10, 2, 0, 0, 0, true, QStringLiteral("νέο")), ShapeResult::Overflow);
        QCOMPARE(rect.GetPoints(), before);
        QCOMPARE(rect.Name(), QStringLiteral("κρατά"));
        QCOMPARE(rect.GetDrawWidth(), 1);

        cEllipse ellipse(settings);
        // The edges, 10 minus and plus 1073741823.5, would fit into 32 bits; the call is expected
        // to be refused all the same.
        QCOMPARE(ellipse.Create(10, 0, 2147483647, 10, 1, 0, 0, 0, false, QString()), ShapeResult::Overflow);
        cPoint point(settings);
        QCOMPARE(point.Create(-2147483647, 0, 1, 0, false, QString()), ShapeResult::Overflow);
    }

    // The tag given to the factory and the tag the new shape reports must agree, so a class
    // created for the wrong tag fails here. QVERIFY leaves the slot on a null pointer, before
    // IsTypeOf would use it.
    void factoryKnowsEveryTag()
    {
        for (const char* tag : {"cPoint", "cLine", "cPolyline", "cRectangle", "cEllipse", "cArc", "cPolygon"}) {
            std::unique_ptr<cShape> s = NewShapeOfType(QString::fromLatin1(tag), settings);
            QVERIFY(s);
            QCOMPARE(s->IsTypeOf(), QString::fromLatin1(tag));
        }
        QVERIFY(!NewShapeOfType(QStringLiteral("cCircle"), settings));
    }
};

QTEST_MAIN(tst_ShapeCreate)
#include "tst_ShapeCreate.moc"
