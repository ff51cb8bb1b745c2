// Shapes drawing themselves on small pictures: the figure with its pen and
// brush, then the selection marks, the name and the vertex labels at their
// places, or the figure alone when asked; and the target left as found.

#include "platform/gdi/DeviceContext.h"
#include "platform/text/TextRecordReader.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPoint.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cPolyline.h"
#include "unit/shapes/cRectangle.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// The same colours stand in two layouts: a COLORREF keeps red in its low byte, so kRed is
// 0x0000FF, while a QRgb keeps it in bits 16 to 23 below an alpha of 0xff. The COLORREF names go
// into shapes, pens and brushes, the Pixel names into comparisons with the picture; mixing them
// would swap red and blue.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr QRgb kRedPixel = 0xffff0000;
constexpr QRgb kBluePixel = 0xff0000ff;
constexpr QRgb kBlackPixel = 0xff000000;
constexpr QRgb kWhitePixel = 0xffffffff;

// A picture of 200 by 160 pixels in one colour. The tests' coordinates are chosen to fit this
// size, and two calls with the same fill give equal pictures, which the comparisons with an
// untouched canvas rely on.
QImage Canvas(QRgb fill = kWhitePixel)
{
    // Format_RGB32 stores one QRgb in four bytes, with alpha 0xff. The casts of scan lines in At,
    // InkBox and Count depend on it, as do the colour constants with their 0xff on top.
    QImage image(200, 160, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Reads one pixel straight from its row. Nothing is checked here, so x must lie in 0 .. 199 and y
// in 0 .. 159 for a picture from Canvas.
QRgb At(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// The smallest rectangle holding every pixel of the colour inside region.
QRect InkBox(const QImage& image, QRgb colour, QRect region)
{
    // Clipping keeps the raw row access within the picture. A region wholly outside becomes empty,
    // with bottom() less than top(), and the loops do not run.
    region &= image.rect();
    // Starts as a null rectangle, which takes the first matching pixel's square as it is when
    // united with it. It stays empty when no pixel matches, so callers check isEmpty() before they
    // rely on its edges.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            if (row[x] == colour)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The number of pixels in region that have exactly this colour. A blended shade does not count, so
// the tests can add up counts of two colours to show that no third one is present.
int Count(const QImage& image, QRgb colour, QRect region)
{
    region &= image.rect();
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x)
            n += row[x] == colour;
    }
    return n;
}

// A shape with exactly the vertices of a record, as a file would bring it.
template <class Shape>
std::unique_ptr<Shape> FromRecord(const ShapeSettings& settings, QByteArray record)
{
    // The buffer reads from this function's own copy of the record, and the reader from the
    // buffer, so both must stay alive until Load has returned. The result is null when Load
    // refuses the record.
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    TextRecordReader reader(buffer);
    auto shape = std::make_unique<Shape>(settings);
    if (!shape->Load(reader, false))
        return nullptr;
    return shape;
}

}

// QFETCH and addColumn need these types known to Qt's meta-type system, and the macro must stand
// at global scope. That is why the unnamed namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(std::shared_ptr<cShape>)
Q_DECLARE_METATYPE(std::vector<QPoint>)
using Reference = std::function<void(DeviceContext&)>;
// A Reference paints the expected picture with plain device context calls. A data row pairs it
// with a shape, and the test compares the two pictures.
Q_DECLARE_METATYPE(Reference)

namespace {
// After the name come four corners, each as x, y and a label: (80, 40), (121, 40), (121, 61), (80,
// 61). Then follow width 1 and colour 255, which is kRed, and no fill. The sides of 41 and 21 are
// odd on purpose for the tests: the centre falls on (100.5, 50.5), where the way of rounding
// shows.
const QByteArray kEllipse80x121 =
    "\"\xC5\"\r\n80\r\n40\r\n\"\"\r\n121\r\n40\r\n\"\"\r\n121\r\n61\r\n\"\"\r\n80\r\n61\r\n\"\"\r\n1\r\n255\r\n0\r\n0\r\n";
// The same box for an arc, with its radial points; width 2, red.
const QByteArray kArc80x121 =
    "\"\xD4\xD4\"\r\n80\r\n40\r\n\"\"\r\n121\r\n40\r\n\"\"\r\n121\r\n61\r\n\"\"\r\n80\r\n61\r\n\"\"\r\n"
    "130\r\n50\r\n\"\"\r\n100\r\n30\r\n\"\"\r\n2\r\n255\r\n";

// The steps of a shape's drawing told one by one with the device context's
// own calls: the marks, the name and the labels over what came before.
void Marks(DeviceContext& dc, std::initializer_list<QPoint> at)
{
    // Selects its own pen and brush, so it does not matter what the figure used before. Rectangle
    // leaves out its right and bottom edge: a mark at (40, 40) covers 37 .. 42 both ways, 6 by 6
    // pixels, with a white inside that hides the figure.
    dc.SelectPen(BlackPen());
    dc.SelectBrush(WhiteBrush());
    for (QPoint p : at)
        dc.Rectangle(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
}
// Writes text with its middle at x and its top at y. The former alignment is put back because the
// references also call TextOut directly, with x and y as the left top corner.
void Centred(DeviceContext& dc, int x, int y, const QString& text)
{
    const int kept = dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(x, y, text);
    dc.SetTextAlign(kept);
}
}

// Each test draws a shape on a fresh canvas and then looks at single pixels, at ink boxes and
// counts, or compares the whole picture with one painted by a Reference. The shapes are built with
// the member settings, which outlives the rows that hold them. Qt Test calls a _data function
// once, and then init before each of its rows, so flags set in a _data function are gone when the
// test itself runs and must be set there again.
class tst_ShapeDrawing : public QObject {
    Q_OBJECT
    ShapeSettings settings;

private slots:
    // Turns names and labels off before each test and each data row, so that a test which turns
    // them on does not change the next one. Tests that count black pixels of marks depend on this.
    void init()
    {
        settings.NameObjects = false;
        settings.NamePoints = false;
    }

    void selectedLineGetsTwoMarks()
    {
        QImage image = Canvas();
        DeviceContext dc(image);
        cLine line(settings);
        // A line takes its two end points, not a size, followed by pen width, colour, whether it
        // is selected, and its name.
        line.Create(10, 10, 50, 30, 1, kRed, true, QString());
        line.Draw(dc);
        // The corners of the two mark outlines. About (10, 10) they run from 10 - 3 = 7 to 10 + 3
        // - 1 = 12, about (50, 30) from 47 to 52 and from 27 to 32.
        for (auto [x, y] : {std::pair{7, 7}, {12, 7}, {7, 12}, {12, 12}, {47, 27}, {52, 27}, {47, 32}, {52, 32}})
            QVERIFY2(At(image, x, y) == kBlackPixel, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        // White inside the marks, over the line.
        QCOMPARE(At(image, 10, 10), kWhitePixel);
        QCOMPARE(At(image, 11, 11), kWhitePixel);
        QCOMPARE(At(image, 50, 30), kWhitePixel);
        // One pixel beyond the mark's last row and column, 12, so a mark that came out too large
        // is noticed here.
        QVERIFY(At(image, 13, 13) != kBlackPixel);
        // Between the marks the line itself.
        QCOMPARE(At(image, 30, 20), kRedPixel);
    }

    void marksOfEveryClass_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<std::vector<QPoint>>("marks");
        const std::vector<int32_t> xs{20, 120, 60};
        const std::vector<int32_t> ys{30, 40, 120};
        auto point = std::make_shared<cPoint>(settings);
        point->Create(150, 20, 1, kRed, true, QString());
        // The cast to shared_ptr<cShape> is needed: a row's value must have exactly the type of
        // its column, and QFETCH asks for that same type.
        QTest::newRow("point") << std::shared_ptr<cShape>(point) << std::vector<QPoint>{{150, 20}};
        auto rect = std::make_shared<cRectangle>(settings);
        // A rectangle takes a corner and a size, so 60 by 40 from (30, 30) ends at (90, 70). The
        // arguments after the colour are fill style, fill colour, selected and name.
        rect->Create(30, 30, 60, 40, 1, kRed, 0, 0, true, QString());
        QTest::newRow("rectangle") << std::shared_ptr<cShape>(rect)
                                   << std::vector<QPoint>{{30, 30}, {90, 30}, {90, 70}, {30, 70}};
        auto polygon = std::make_shared<cPolygon>(settings);
        polygon->Create(xs, ys, 2, 1, kRed, 0, 0, true, QString());
        QTest::newRow("polygon") << std::shared_ptr<cShape>(polygon)
                                 << std::vector<QPoint>{{20, 30}, {120, 40}, {60, 120}};
        auto polyline = std::make_shared<cPolyline>(settings);
        polyline->Create(xs, ys, 2, 1, kRed, true, QString());
        QTest::newRow("polyline") << std::shared_ptr<cShape>(polyline)
                                  << std::vector<QPoint>{{20, 30}, {120, 40}, {60, 120}};
        auto ellipse = std::make_shared<cEllipse>(settings);
        // An ellipse takes its centre and its full width and height, here the box 70 .. 130 by 60
        // .. 100. The one mark belongs to the centre and none to the box's corners.
        ellipse->Create(100, 80, 60, 40, 1, kRed, 0, 0, true, QString());
        QTest::newRow("ellipse, centre only") << std::shared_ptr<cShape>(ellipse) << std::vector<QPoint>{{100, 80}};
        auto arc = std::make_shared<cArc>(settings);
        // Centre and size as for the ellipse, then the two points that set where the arc starts
        // and ends. These two get no mark either.
        arc->Create(100, 80, 60, 60, 140, 80, 100, 40, 1, kRed, true, QString());
        QTest::newRow("arc, centre only") << std::shared_ptr<cShape>(arc) << std::vector<QPoint>{{100, 80}};
    }
    void marksOfEveryClass()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(std::vector<QPoint>, marks);
        QImage image = Canvas();
        DeviceContext dc(image);
        shape->Draw(dc);
        // The region reaches two pixels or more beyond the mark on each side, so a larger or
        // shifted mark changes the box. The rows keep their marks apart from each other;
        // overlapping ones would share pixels and make the total below too small.
        for (QPoint c : marks) {
            QCOMPARE(InkBox(image, kBlackPixel, QRect(c.x() - 5, c.y() - 5, 11, 11)), QRect(c.x() - 3, c.y() - 3, 6, 6));
            QCOMPARE(At(image, c.x(), c.y()), kWhitePixel);
        }
        // A 6 by 6 outline is 20 pixels; nothing else is black.
        QCOMPARE(Count(image, kBlackPixel, image.rect()), 20 * int(marks.size()));
        // Unselected, no marks at all.
        shape->Selected(false);
        // A new picture, since the marks of the first drawing would still be on the old one.
        QImage plain = Canvas();
        DeviceContext dp(plain);
        shape->Draw(dp);
        QCOMPARE(Count(plain, kBlackPixel, plain.rect()), 0);
    }

    // Both values of Draw's second argument are tried because either must give the bare figure:
    // passing the argument is what leaves out marks, name and labels, while Draw(dc) alone draws
    // them.
    void figureAloneWhenAsked_data()
    {
        QTest::addColumn<bool>("value");
        QTest::newRow("false") << false;
        QTest::newRow("true") << true;
    }
    void figureAloneWhenAsked()
    {
        QFETCH(bool, value);
        // Names and labels are switched on, and the shapes below are selected and named, so
        // anything that Draw fails to leave out would put black pixels on the picture.
        settings.NameObjects = true;
        settings.NamePoints = true;
        const std::vector<int32_t> xs{20, 120, 60};
        const std::vector<int32_t> ys{30, 40, 120};
        std::vector<std::unique_ptr<cShape>> shapes;
        auto point = std::make_unique<cPoint>(settings);
        point->Create(150, 20, 1, kRed, true, QStringLiteral("σ"));
        auto line = std::make_unique<cLine>(settings);
        line->Create(10, 10, 50, 30, 1, kRed, true, QStringLiteral("ε"));
        auto rect = std::make_unique<cRectangle>(settings);
        rect->Create(30, 30, 60, 40, 1, kRed, 0, 0, true, QStringLiteral("ρ"));
        auto polygon = std::make_unique<cPolygon>(settings);
        polygon->Create(xs, ys, 2, 1, kRed, 0, 0, true, QStringLiteral("π"));
        auto polyline = std::make_unique<cPolyline>(settings);
        polyline->Create(ys, xs, 2, 1, kRed, true, QStringLiteral("γ"));
        auto ellipse = std::make_unique<cEllipse>(settings);
        ellipse->Create(100, 80, 60, 40, 1, kRed, 0, 0, true, QStringLiteral("ε"));
        auto arc = std::make_unique<cArc>(settings);
        arc->Create(100, 80, 60, 60, 140, 80, 100, 40, 1, kRed, true, QStringLiteral("τ"));
        for (cShape* s : std::initializer_list<cShape*>{point.get(), line.get(), rect.get(), polygon.get(),
                                                        polyline.get(), ellipse.get(), arc.get()}) {
            // Each shape gets its own canvas, so that the red of one cannot stand in for a missing
            // figure of the next. The figures are red and unfilled, which leaves black to marks
            // and text alone.
            QImage image = Canvas();
            DeviceContext dc(image);
            s->Draw(dc, value);
            QVERIFY2(Count(image, kRedPixel, image.rect()) > 0, qPrintable(s->IsTypeOf()));
            QVERIFY2(Count(image, kBlackPixel, image.rect()) == 0, qPrintable(s->IsTypeOf()));
        }
    }

    void penWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("1") << 1 << 50 << 50;
        QTest::newRow("3") << 3 << 49 << 51;
    }
    void penWidths()
    {
        QFETCH(int, width);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QImage image = Canvas();
        DeviceContext dc(image);
        cLine line(settings);
        line.Create(10, 50, 60, 50, width, kRed, false, QString());
        line.Draw(dc);
        // Measured over x = 20 .. 49, away from the line's ends, whose form depends on the pen.
        // Width 3 about y = 50 covers rows 49 .. 51, hence a height of 51 - 49 + 1 = 3.
        QCOMPARE(InkBox(image, kRedPixel, QRect(20, 0, 30, 160)), QRect(20, top, 30, bottom - top + 1));
        // A line one pixel wide includes its first point and leaves out its last, as LineTo does:
        // from 10 to 60 the pixels 10 .. 59 are red and 60 stays white.
        if (width == 1) {
            QCOMPARE(At(image, 10, 50), kRedPixel);
            QCOMPARE(At(image, 59, 50), kRedPixel);
            QCOMPARE(At(image, 60, 50), kWhitePixel);
        }
    }

    void fillStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("hollow") << 0;
        QTest::newRow("solid") << 1;
        QTest::newRow("horizontal hatch") << 2;
        QTest::newRow("diagonal cross") << 7;
    }
    void fillStyles()
    {
        QFETCH(int, style);
        QImage image = Canvas();
        DeviceContext dc(image);
        cRectangle rect(settings);
        rect.Create(16, 16, 64, 64, 1, kRed, style, kBlue, false, QString());
        rect.Draw(dc);
        // Keeps clear of the outline, which starts at 16, so that only the fill and the white
        // canvas are counted.
        const QRect inside(20, 20, 56, 56);
        const int blue = Count(image, kBluePixel, inside);
        const int white = Count(image, kWhitePixel, inside);
        // Blue and white together must make up the full 56 * 56 = 3136 pixels, so a hatch has no
        // blended edges. For a hatch the gaps must also outnumber the lines.
        QCOMPARE(blue + white, inside.width() * inside.height());
        if (style == 0)
            QCOMPARE(blue, 0);
        else if (style == 1)
            QCOMPARE(white, 0);
        else
            QVERIFY(blue > 0 && white > blue);
        // The outline is the pen's.
        QCOMPARE(At(image, 40, 16), kRedPixel);
    }

    void pointCircleIsWhiteInside()
    {
        // The grey canvas tells a circle filled with white from one not filled at all, and the
        // blue brush selected beforehand shows whether the point wrongly uses the brush it finds.
        QImage image = Canvas(0xff808080);
        DeviceContext dc(image);
        dc.SelectBrush(CreateSolidBrush(kBlue));
        cPoint point(settings);
        point.Create(50, 50, 1, kRed, false, QString());
        point.Draw(dc);
        // The circle's box is 48 .. 51 both ways, so these are its four innermost pixels. Each
        // must be pen or white fill, with no grey left.
        const QRect middle(49, 49, 2, 2);
        QCOMPARE(Count(image, kRedPixel, middle) + Count(image, kWhitePixel, middle), 4);
        QVERIFY(Count(image, kRedPixel, QRect(48, 48, 4, 4)) > 0);
        QCOMPARE(Count(image, kBluePixel, image.rect()), 0);
    }

    void polylineIsOpen()
    {
        QImage image = Canvas();
        DeviceContext dc(image);
        const std::vector<int32_t> xs{20, 100, 20};
        const std::vector<int32_t> ys{20, 20, 100};
        cPolyline polyline(settings);
        polyline.Create(xs, ys, 2, 1, kRed, false, QString());
        polyline.Draw(dc);
        // One pixel on the middle of each drawn side: (60, 20) on the first, (60, 60) on the
        // slanting one from (100, 20) to (20, 100). A closing side would run down x = 20; the
        // empty region covers it for y = 30 .. 89 and ends before the slanting side comes near.
        QCOMPARE(At(image, 60, 20), kRedPixel);
        QCOMPARE(At(image, 60, 60), kRedPixel);
        QCOMPARE(Count(image, kRedPixel, QRect(15, 30, 10, 60)), 0);
    }

    void ellipseMarkAndNameHalvesToEven()
    {
        settings.NameObjects = true;
        settings.NamePoints = true;
        auto ellipse = FromRecord<cEllipse>(settings, kEllipse80x121);
        QVERIFY(ellipse);
        ellipse->Selected(true);
        QImage image = Canvas();
        DeviceContext dc(image);
        ellipse->Draw(dc);
        // The mark about (100, 50).
        QCOMPARE(InkBox(image, kBlackPixel, QRect(90, 40, 13, 13)), QRect(97, 47, 6, 6));
        QCOMPARE(At(image, 99, 49), kWhitePixel);
        // The name's box starts at (104, 54); no labels anywhere.
        const QSize extent = dc.GetTextExtent(QStringLiteral("Ε"));
        // Starts one pixel before the expected place, so that a name placed at (103, 53) is found
        // and then fails the check below. The place is 3 beyond the unrounded centre: 103.5 goes
        // to 104, but 53.5 to 54 as well, both even.
        const QRect name = InkBox(image, kBlackPixel, QRect(103, 53, 40, 40));
        QVERIFY(!name.isEmpty());
        QVERIFY(QRect(QPoint(104, 54), extent).contains(name));
        // The mark's and the name's pixels account for the whole of the black, so no label was
        // drawn although NamePoints is on.
        QCOMPARE(Count(image, kBlackPixel, image.rect()), Count(image, kBlackPixel, QRect(97, 47, 6, 6)) + Count(image, kBlackPixel, name));
    }

    void arcShowsNoLabels()
    {
        settings.NamePoints = true;
        QImage image = Canvas();
        DeviceContext dc(image);
        cArc arc(settings);
        arc.Create(100, 80, 60, 60, 140, 80, 100, 40, 1, kRed, false, QString());
        arc.Draw(dc);
        QCOMPARE(Count(image, kBlackPixel, image.rect()), 0);
        // From (140, 80) to (100, 40) about the centre (100, 80) the arc is the upper right
        // quarter, so there is red in that quarter and none below the centre.
        QVERIFY(Count(image, kRedPixel, QRect(100, 40, 40, 40)) > 0);
        QCOMPARE(Count(image, kRedPixel, QRect(60, 82, 80, 40)), 0);
    }

    void rectangleNameCentred()
    {
        settings.NameObjects = true;
        QImage image = Canvas();
        DeviceContext dc(image);
        // An alignment that would put the name elsewhere if Draw used it as found. Draw must set
        // its own and then put this one back, which the last check confirms.
        dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        cRectangle rect(settings);
        rect.Create(80, 40, 41, 21, 1, kRed, 0, 0, false, QStringLiteral("ΗΗΗ"));
        rect.Draw(dc);
        const QSize extent = dc.GetTextExtent(QStringLiteral("ΗΗΗ"));
        const QRect name = InkBox(image, kBlackPixel, image.rect());
        QVERIFY(!name.isEmpty());
        // left + right + 1 is twice the middle of the ink: columns 90 .. 109 give 200. The middle
        // should be 80 + 41 / 2 = 100 in whole numbers; the allowance of 2 is one pixel of shift,
        // since a letter's ink need not fill its cell evenly.
        QVERIFY(std::abs(name.left() + name.right() + 1 - 200) <= 2);
        QVERIFY(name.top() >= 50 && name.bottom() < 50 + extent.height());
        QCOMPARE(dc.GetTextAlign(), TA_RIGHT | TA_BOTTOM);
    }

    void labelsCentredAboveLeft()
    {
        settings.NamePoints = true;
        QImage image = Canvas();
        DeviceContext dc(image);
        cRectangle rect(settings);
        rect.Create(40, 40, 30, 40, 1, kRed, 0, 0, false, QString());
        rect.Draw(dc);
        const int h = dc.GetTextExtent(QStringLiteral("Α")).height();
        // Each label is centred 15 left of its vertex and has its top 15 above it: the corner (70,
        // 80) has its label at (55, 65). The regions are 24 wide and the labels 30 apart, so no
        // region reaches into its neighbour.
        for (auto [x, y] : {std::pair{25, 25}, {55, 25}, {55, 65}, {25, 65}}) {
            const QRect label = InkBox(image, kBlackPixel, QRect(x - 12, y - 2, 24, h + 2));
            QVERIFY2(!label.isEmpty(), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            QVERIFY(std::abs(label.left() + label.right() + 1 - 2 * x) <= 2);
            QVERIFY(label.top() >= y && label.bottom() < y + h);
        }
    }

    void pointAndLineNamesTopLeft()
    {
        settings.NameObjects = true;
        for (int k = 0; k < 2; ++k) {
            QImage image = Canvas();
            DeviceContext dc(image);
            std::unique_ptr<cShape> shape;
            if (k == 0) {
                auto p = std::make_unique<cPoint>(settings);
                p->Create(30, 30, 1, kRed, false, QStringLiteral("Σ1"));
                shape = std::move(p);
            } else {
                auto l = std::make_unique<cLine>(settings);
                // The line runs up and to the left from its first point, away from the name, which
                // starts 3 right of and 3 below that point. The line therefore cannot cover any of
                // the name's ink.
                l->Create(30, 30, 10, 10, 1, kRed, false, QStringLiteral("Σ1"));
                shape = std::move(l);
            }
            shape->Draw(dc);
            const QRect name = InkBox(image, kBlackPixel, image.rect());
            QVERIFY(!name.isEmpty());
            QVERIFY(QRect(QPoint(33, 33), dc.GetTextExtent(QStringLiteral("Σ1"))).contains(name));
        }
    }

    // Every part at its place and in its order, pixel for pixel: the shapes
    // are laid out so that the marks cover the figure, the name covers a
    // mark and a label covers the name, all drawn with an opaque text
    // background.
    void partsInPlaceAndOrder_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<Reference>("reference");
        settings.NameObjects = true;
        settings.NamePoints = true;
        // The labels the vertices carry in their order. The references take them by value: they
        // run in the test, after this function and its local variables are gone.
        const QString a = QStringLiteral("Α"), b = QStringLiteral("Β"), c = QStringLiteral("Γ"),
                      d = QStringLiteral("Δ");

        auto point = std::make_shared<cPoint>(settings);
        point->Create(40, 40, 1, kRed, true, QStringLiteral("σ1"));
        QTest::newRow("point") << std::shared_ptr<cShape>(point) << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(1, kRed));
            dc.SelectBrush(WhiteBrush());
            dc.Ellipse(38, 38, 42, 42);
            Marks(dc, {{40, 40}});
            dc.TextOut(43, 43, QStringLiteral("σ1"));
            Centred(dc, 25, 25, a);
        });

        auto line = std::make_shared<cLine>(settings);
        // The ends are 18 apart so that the parts overlap: the name starts at (43, 43) and runs
        // over the second mark at 55 .. 60, and the second label, at 58 - 15 = 43, lies over the
        // name. A different order of drawing gives different pixels.
        line->Create(40, 40, 58, 58, 3, kRed, true, QStringLiteral("εε1"));
        QTest::newRow("line") << std::shared_ptr<cShape>(line) << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(3, kRed));
            dc.MoveToEx(40, 40);
            dc.LineTo(58, 58);
            Marks(dc, {{40, 40}, {58, 58}});
            dc.TextOut(43, 43, QStringLiteral("εε1"));
            Centred(dc, 25, 25, a);
            Centred(dc, 43, 43, b);
        });

        auto rect = std::make_shared<cRectangle>(settings);
        rect->Create(80, 40, 41, 21, 1, kRed, 4, kBlue, true, QStringLiteral("ΗΗΗ"));
        QTest::newRow("rectangle") << std::shared_ptr<cShape>(rect) << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(1, kRed));
            dc.SelectBrush(CreateHatchBrush(HS_FDIAGONAL, kBlue));  // style 4
            const std::vector<QPoint> v{{80, 40}, {121, 40}, {121, 61}, {80, 61}};
            dc.Polygon(v);
            Marks(dc, {{80, 40}, {121, 40}, {121, 61}, {80, 61}});
            // The centre in whole numbers, 80 + 41 / 2 = 100 and 40 + 21 / 2 = 50. The labels
            // follow at each corner less 15.
            Centred(dc, 100, 50, QStringLiteral("ΗΗΗ"));
            Centred(dc, 65, 25, a);
            Centred(dc, 106, 25, b);
            Centred(dc, 106, 46, c);
            Centred(dc, 65, 46, d);
        });

        // Made backwards: the halves of -41 and -21 truncate towards zero.
        auto back = std::make_shared<cRectangle>(settings);
        // 121 + (-41) / 2 = 101 and 61 + (-21) / 2 = 51, one more each way than for the same box
        // made forwards. The vertices start from the given corner, so the first label belongs to
        // the lower right one, at (106, 46).
        back->Create(121, 61, -41, -21, 1, kRed, 0, 0, false, QStringLiteral("ΗΗΗ"));
        QTest::newRow("rectangle made backwards") << std::shared_ptr<cShape>(back) << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(1, kRed));
            dc.SelectBrush(NullBrush());
            const std::vector<QPoint> v{{121, 61}, {80, 61}, {80, 40}, {121, 40}};
            dc.Polygon(v);
            Centred(dc, 101, 51, QStringLiteral("ΗΗΗ"));
            Centred(dc, 106, 46, a);
            Centred(dc, 65, 46, b);
            Centred(dc, 65, 25, c);
            Centred(dc, 106, 25, d);
        });

        // The second vertex is 18 from the first in x and y, which puts its label at (33, 33),
        // where the name starts too; the label must come out on top.
        const std::vector<int32_t> xs{30, 48, 30};
        const std::vector<int32_t> ys{30, 48, 70};
        const std::vector<QPoint> v{{30, 30}, {48, 48}, {30, 70}};
        auto polygon = std::make_shared<cPolygon>(settings);
        polygon->Create(xs, ys, 2, 2, kRed, 1, kBlue, true, QStringLiteral("ππ"));
        QTest::newRow("polygon") << std::shared_ptr<cShape>(polygon) << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(2, kRed));
            dc.SelectBrush(CreateSolidBrush(kBlue));
            dc.Polygon(v);
            Marks(dc, {{30, 30}, {48, 48}, {30, 70}});
            dc.TextOut(33, 33, QStringLiteral("ππ"));
            Centred(dc, 15, 15, a);
            Centred(dc, 33, 33, b);
            Centred(dc, 15, 55, c);
        });

        auto polyline = std::make_shared<cPolyline>(settings);
        polyline->Create(xs, ys, 2, 1, kRed, true, QStringLiteral("ππ"));
        QTest::newRow("polyline") << std::shared_ptr<cShape>(polyline) << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(1, kRed));
            dc.SelectBrush(WhiteBrush());
            dc.Polyline(v);
            Marks(dc, {{30, 30}, {48, 48}, {30, 70}});
            dc.TextOut(33, 33, QStringLiteral("ππ"));
            Centred(dc, 15, 15, a);
            Centred(dc, 33, 33, b);
            Centred(dc, 15, 55, c);
        });

        // The box 80 .. 121 by 40 .. 61: the mark's centre (100.5, 50.5) and
        // the name's place (103.5, 53.5) go to the even neighbours.
        std::shared_ptr<cShape> ellipse = FromRecord<cEllipse>(settings, kEllipse80x121);
        ellipse->Selected(true);
        // Gives a vertex a label that must not appear: the reference draws none, though NamePoints
        // is on in the test.
        static_cast<cEllipse&>(*ellipse).SetNames(0, QStringLiteral("Χ"));
        QTest::newRow("ellipse") << ellipse << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(1, kRed));
            dc.SelectBrush(NullBrush());
            dc.Ellipse(80, 40, 121, 61);
            Marks(dc, {{100, 50}});
            dc.TextOut(104, 54, QStringLiteral("Ε"));
        });

        std::shared_ptr<cShape> arc = FromRecord<cArc>(settings, kArc80x121);
        arc->Selected(true);
        QTest::newRow("arc") << arc << Reference([=](DeviceContext& dc) {
            dc.SelectPen(CreatePen(2, kRed));
            // The box comes first, then the two radial points of the record, (130, 50) and (100,
            // 30). They set the arc's ends and need not lie on the curve.
            dc.Arc(80, 40, 121, 61, 130, 50, 100, 30);
            Marks(dc, {{100, 50}});
            dc.TextOut(104, 54, QStringLiteral("ΤΤ"));
        });
    }
    void partsInPlaceAndOrder()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(Reference, reference);
        // Set once more because init has cleared both flags since the data function ran.
        settings.NameObjects = true;
        settings.NamePoints = true;
        // Both pictures start from the same state. With an opaque background each text paints its
        // whole cell green, so what it covers, and thereby the order of drawing, shows in the
        // pixels.
        auto prepared = [](DeviceContext& dc) {
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(RGB(0, 200, 0));
            dc.SetTextColor(RGB(0, 0, 120));
        };
        QImage drawn = Canvas();
        DeviceContext dd(drawn);
        prepared(dd);
        shape->Draw(dd);
        QImage expected = Canvas();
        DeviceContext de(expected);
        prepared(de);
        reference(de);
        // Guards against an empty success: two blank pictures would be equal too.
        QVERIFY(drawn != Canvas());
        QCOMPARE(drawn, expected);
    }

    // Values a record may hold outside the drawing attributes' ranges draw
    // as the drawing layer takes them, within bounds: a width below 1 as 1,
    // a huge one at the widest figure pen, a colour by its low 24 bits, a
    // fill style outside the table as no fill (with an opaque background, so
    // that hatch gaps would show).
    void valuesOutsideTheAttributeRanges_data()
    {
        QTest::addColumn<std::shared_ptr<cShape>>("shape");
        QTest::addColumn<Reference>("reference");
        auto line = [&](int32_t width, COLORREF color) {
            auto s = std::make_shared<cLine>(settings);
            s->Create(20, 50, 180, 110, width, color, false, QString());
            return std::shared_ptr<cShape>(s);
        };
        // The expected line for a width and colour already within range, so that a row reads as
        // what is stored against what is drawn. The width is limited to 64, and a colour keeps its
        // low 24 bits: 0x1000000 | kBlue becomes kBlue, and 0xFFFFFFFF becomes white.
        auto lineAs = [](int width, COLORREF color) {
            return Reference([=](DeviceContext& dc) {
                dc.SelectPen(CreatePen(width, color));
                dc.MoveToEx(20, 50);
                dc.LineTo(180, 110);
            });
        };
        QTest::newRow("width 0") << line(0, kRed) << lineAs(1, kRed);
        QTest::newRow("width -5") << line(-5, kRed) << lineAs(1, kRed);
        QTest::newRow("width 8") << line(8, kRed) << lineAs(8, kRed);
        QTest::newRow("width 1000000") << line(1000000, kRed) << lineAs(64, kRed);
        QTest::newRow("colour 0x1000000 + blue") << line(3, 0x1000000 | kBlue) << lineAs(3, kBlue);
        QTest::newRow("colour -1") << line(1, 0xFFFFFFFF) << lineAs(1, RGB(255, 255, 255));

        const std::vector<QPoint> corners{{30, 30}, {130, 30}, {130, 100}, {30, 100}};
        auto rect = [&](int32_t style, COLORREF fill) {
            auto s = std::make_shared<cRectangle>(settings);
            s->Create(30, 30, 100, 70, 2, kRed, style, fill, false, QString());
            return std::shared_ptr<cShape>(s);
        };
        // The inner function keeps its own copy of the brush, since the rows pass temporaries that
        // are gone by the time the reference runs.
        auto rectAs = [=](const Brush& brush) {
            return Reference([=](DeviceContext& dc) {
                dc.SelectPen(CreatePen(2, kRed));
                dc.SelectBrush(brush);
                dc.Polygon(corners);
            });
        };
        QTest::newRow("fill style 8") << rect(8, kBlue) << rectAs(NullBrush());
        QTest::newRow("fill style -1") << rect(-1, kBlue) << rectAs(NullBrush());
        QTest::newRow("fill colour -2") << rect(1, 0xFFFFFFFE) << rectAs(CreateSolidBrush(0xFFFFFE));

        auto ellipse = std::make_shared<cEllipse>(settings);
        // Centre (100, 80) and size 80 by 60 give the box 60 .. 140 by 50 .. 110 that the
        // reference uses.
        ellipse->Create(100, 80, 80, 60, 2, kRed, 9, kBlue, false, QString());
        QTest::newRow("ellipse fill style 9") << std::shared_ptr<cShape>(ellipse) << Reference([](DeviceContext& dc) {
            dc.SelectPen(CreatePen(2, kRed));
            dc.SelectBrush(NullBrush());
            dc.Ellipse(60, 50, 140, 110);
        });
    }
    void valuesOutsideTheAttributeRanges()
    {
        QFETCH(std::shared_ptr<cShape>, shape);
        QFETCH(Reference, reference);
        auto prepared = [](DeviceContext& dc) {
            dc.SetBkMode(OPAQUE);
            dc.SetBkColor(RGB(0, 200, 0));
        };
        // Grey, because one row draws a white line that a white canvas would hide.
        QImage drawn = Canvas(0xff808080);
        DeviceContext dd(drawn);
        prepared(dd);
        // Draws the figure alone, so the references need neither marks nor text and the background
        // colour matters only for hatch gaps.
        shape->Draw(dd, false);
        QImage expected = Canvas(0xff808080);
        DeviceContext de(expected);
        prepared(de);
        reference(de);
        QVERIFY(drawn != Canvas(0xff808080));
        QCOMPARE(drawn, expected);
    }

    void targetLeftAsFound()
    {
        settings.NameObjects = true;
        settings.NamePoints = true;
        const std::vector<int32_t> xs{20, 120, 60};
        QImage image = Canvas();
        DeviceContext dc(image);
        // Pen, brush and alignment differ from those the shapes use themselves, so anything left
        // selected by Draw is told apart from the caller's own.
        const Pen pen = CreatePen(4, RGB(1, 2, 3));
        const Brush brush = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
        dc.SelectPen(pen);
        dc.SelectBrush(brush);
        dc.SetTextAlign(TA_RIGHT);
        std::vector<std::unique_ptr<cShape>> shapes;
        shapes.push_back(std::make_unique<cRectangle>(settings));
        static_cast<cRectangle&>(*shapes.back()).Create(10, 10, 50, 50, 2, kRed, 3, kBlue, true, QStringLiteral("ρ"));
        shapes.push_back(std::make_unique<cPolygon>(settings));
        static_cast<cPolygon&>(*shapes.back()).Create(xs, xs, 2, 2, kRed, 1, kBlue, true, QStringLiteral("π"));
        shapes.push_back(std::make_unique<cArc>(settings));
        static_cast<cArc&>(*shapes.back()).Create(80, 80, 40, 40, 100, 80, 80, 60, 2, kRed, true, QStringLiteral("τ"));
        shapes.push_back(std::make_unique<cPoint>(settings));
        static_cast<cPoint&>(*shapes.back()).Create(80, 80, 2, kRed, true, QStringLiteral("σ"));
        // The shapes share one context, and the state is checked after each of them, so the first
        // one that leaves something changed is the one that fails.
        for (const auto& s : shapes) {
            s->Draw(dc);
            QCOMPARE(dc.CurrentPen(), pen);
            QCOMPARE(dc.CurrentBrush(), brush);
            QCOMPARE(dc.GetTextAlign(), TA_RIGHT);
        }
    }
};

// Sets up the application object before the tests run, which Qt needs for drawing text with fonts.
// The moc file is included because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_MAIN(tst_ShapeDrawing)
#include "tst_ShapeDrawing.moc"
