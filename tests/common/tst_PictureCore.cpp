// The picture core's pixel work: the quarter turn, the block mirrors and the
// regular polygon's vertices.

#include "common/core/Mirror.h"
#include "common/core/RegularPolygon.h"
#include "common/core/Rotate.h"
#include "platform/gdi/DeviceContext.h"
#include "tests/support/PictureArt.h"
#include "tests/support/RandomPicture.h"

#include <QTest>

#include <cstring>

using PictureArt::FromArt;
using PictureArt::ToArt;

namespace {
// A new QImage's pixels are uninitialised. The white fill makes untouched pixels show as '.' in
// the art.
QImage Blank(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    return image;
}

// Turns a whole picture clockwise into a new one with width and height swapped. RotateImage90
// takes the block's last column and row, not its size, hence the - 1 on both.
QImage Turned(const QImage& source)
{
    QImage src = source;
    QImage dst = Blank(source.height(), source.width());
    DeviceContext srcDC(src);
    DeviceContext dstDC(dst);
    RotateImage90(dstDC, source.width() - 1, source.height() - 1, srcDC);
    return dst;
}
}

// The turn, mirror and polygon functions are checked against small hand-drawn art, where a wrong
// pixel can be read off, and against random pictures big enough to cross tile edges. The turn into
// another picture is proved first, pixel by pixel, and then serves as the reference for the turn
// in place.
class tst_PictureCore : public QObject {
    Q_OBJECT
private slots:
    void quarterTurn_data();
    void quarterTurn();
    void quarterTurnMapsEveryPixel();
    void fourTurnsGiveTheBlockBack();
    void quarterTurnClipsToBothPictures();
    void quarterTurnIntoItself();
    void squareTurnedInPlace_data();
    void squareTurnedInPlace();
    void squareTurnInPlaceRefused();
    void minAndMax();
    void mirrors_data();
    void mirrors();
    void mirrorsTwiceGiveTheBlockBack();
    void regularPolygon_data();
    void regularPolygon();
};

void tst_PictureCore::quarterTurn_data()
{
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("turned");
    QTest::newRow("1x1") << QStringList{"r"} << QStringList{"r"};
    // A B / C D becomes C A / D B.
    QTest::newRow("2x2") << QStringList{"rg", "by"} << QStringList{"br", "yg"};
    // 3 wide and 2 high becomes 2 wide and 3 high; the top-left goes top-right.
    QTest::newRow("3x2") << QStringList{"rgb", "y#."} << QStringList{"yr", "#g", ".b"};
    // The bottom pixel of a column becomes the leftmost of the row; a turn the other way would
    // give "rgb".
    QTest::newRow("1x3") << QStringList{"r", "g", "b"} << QStringList{"bgr"};
}

void tst_PictureCore::quarterTurn()
{
    QFETCH(QStringList, source);
    QFETCH(QStringList, turned);
    COMPARE_ART(ToArt(Turned(FromArt(source))), turned);
}

void tst_PictureCore::quarterTurnMapsEveryPixel()
{
    // Sizes off the tile's multiples catch a tile edge read from the wrong row.
    const QImage source = RandomPicture(133, 70);
    // 133 is 2 x 64 + 5 and 70 is 64 + 6, so both directions end in a partial tile.
    const QImage turned = Turned(source);
    QCOMPARE(turned.size(), QSize(70, 133));
    // Destination column j, row i comes from source column i, row Y - j. In the 3x2 case Y is 1,
    // so the top row takes y from row 1 and then r from row 0.
    const int Y = source.height() - 1;
    for (int i = 0; i < turned.height(); ++i) {
        const QRgb* row = reinterpret_cast<const QRgb*>(turned.constScanLine(i));
        for (int j = 0; j < turned.width(); ++j)
            if (row[j] != reinterpret_cast<const QRgb*>(source.constScanLine(Y - j))[i])
                QFAIL(qPrintable(QString("destination (%1, %2) is not source (%2, %3)").arg(j).arg(i).arg(Y - j)));
    }
}

void tst_PictureCore::fourTurnsGiveTheBlockBack()
{
    // The size alternates between 67 x 130 and 130 x 67. This test would also pass for turns the
    // other way; the direction is settled by quarterTurn().
    const QImage source = RandomPicture(67, 130);
    QImage picture = source;
    for (int n = 0; n < 4; ++n)
        picture = Turned(picture);
    QCOMPARE(picture, source);
}

void tst_PictureCore::quarterTurnClipsToBothPictures()
{
    // The block reaches past the source's bottom edge and the destination is
    // one column short: only pixels present on both sides are copied.
    QImage src = FromArt({"rg", "by"});
    QImage dst = Blank(2, 2);
    DeviceContext srcDC(src);
    DeviceContext dstDC(dst);
    // The block is 2 wide and 3 high, so its turn would be 3 wide. Column 0 stays white, column 1
    // gets b and y from row 1, and column 2, which would show row 0, has no place in the
    // destination.
    RotateImage90(dstDC, 1, 2, srcDC);
    // Destination column j reads source row 2 - j: row 2 does not exist.
    COMPARE_ART(ToArt(dst), QStringList({".b", ".y"}));

    QImage small = Blank(1, 1);
    DeviceContext smallDC(small);
    // One pixel of the turn fits, and it comes from the block's bottom-left corner, b.
    RotateImage90(smallDC, 1, 1, srcDC);
    COMPARE_ART(ToArt(small), QStringList{"b"});

    // A last column of -1 means a block of no width: the call must leave the b from before.
    RotateImage90(smallDC, -1, 0, srcDC);
    COMPARE_ART(ToArt(small), QStringList{"b"});
}

void tst_PictureCore::quarterTurnIntoItself()
{
    QImage picture = FromArt({"rg", "by"});
    DeviceContext dc(picture);
    // Source and destination are the same picture. Written straight through, the b put at the top
    // left would destroy the r that the top right still needs.
    RotateImage90(dc, 1, 1, dc);
    COMPARE_ART(ToArt(picture), QStringList({"br", "yg"}));
}

void tst_PictureCore::squareTurnedInPlace_data()
{
    QTest::addColumn<QRect>("square");
    // Sides off the 4 x 4 blocks and the 64-pixel tiles, and squares away
    // from the picture's corner, where a row's stride shows.
    for (const int n : {1, 2, 3, 4, 5, 7, 8, 63, 64, 65, 131})
        QTest::addRow("%d at the corner", n) << QRect(0, 0, n, n);
    // The square covers columns 9 to 75 and rows 5 to 71, with pixels around it on every side that
    // must not change.
    QTest::newRow("67 inside") << QRect(9, 5, 67, 67);
    // 20 + 130 = 150 and 10 + 130 = 140, so the square ends exactly on the picture's last column
    // and row.
    QTest::newRow("130 at the far corner") << QRect(20, 10, 130, 130);
}

void tst_PictureCore::squareTurnedInPlace()
{
    QFETCH(QRect, square);
    const QImage source = RandomPicture(150, 140);
    QImage picture = source;
    QVERIFY(TurnSquareInPlace(picture, square));
    // The square as the turn into another picture gives it; nothing else
    // changes.
    QImage expected = source;
    const QImage turned = Turned(source.copy(square));
    // Rows are copied one at a time because the two pictures have different strides. A pixel of
    // Format_RGB32 takes 4 bytes, hence the factor on x and on the width.
    for (int y = 0; y < square.height(); ++y)
        std::memcpy(expected.scanLine(square.y() + y) + square.x() * 4, turned.constScanLine(y), turned.width() * 4);
    QCOMPARE(picture, expected);
}

void tst_PictureCore::squareTurnInPlaceRefused()
{
    const QImage source = RandomPicture(20, 10);
    // In turn: a block that is not square, one that reaches column 22 of a picture 20 wide, and an
    // empty one. A refusal returns false and changes no pixel.
    for (const QRect& block : {QRect(0, 0, 5, 4), QRect(12, 0, 10, 10), QRect(0, 0, 0, 0)}) {
        QImage picture = source;
        QVERIFY(!TurnSquareInPlace(picture, block));
        QCOMPARE(picture, source);
    }
}

// The checks run at compile time, so both functions must stay constexpr. The extreme pair rules
// out comparing by subtraction, which would overflow.
void tst_PictureCore::minAndMax()
{
    static_assert(MinOf(3, -2) == -2 && MinOf(-2, 3) == -2 && MinOf(5, 5) == 5);
    static_assert(MaxOf(3, -2) == 3 && MaxOf(-2, 3) == 3 && MaxOf(INT32_MIN, INT32_MAX) == INT32_MAX);
}

void tst_PictureCore::mirrors_data()
{
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QRect>("block");
    QTest::addColumn<QStringList>("leftRight");
    QTest::addColumn<QStringList>("topBottom");
    // With an odd size the middle column or row stays in place while the outer ones swap.
    QTest::newRow("odd width and height") << QStringList{"rgb", "y#.", "bbr"} << QRect(0, 0, 3, 3)
                                          << QStringList{"bgr", ".#y", "rbb"} << QStringList{"bbr", "y#.", "rgb"};
    QTest::newRow("even width and height") << QStringList{"rgby", "#..b"} << QRect(0, 0, 4, 2)
                                           << QStringList{"ybgr", "b..#"} << QStringList{"#..b", "rgby"};
    // Cell 2 of a picture two cells wide: the other cell and the row below
    // keep every pixel.
    QTest::newRow("block inside") << QStringList{"rgrgb", "bybyg", "....."} << QRect(2, 0, 3, 2)
                                  << QStringList{"rgbgr", "bygyb", "....."}
                                  << QStringList{"rgbyg", "byrgb", "....."};
    QTest::newRow("one pixel wide") << QStringList{".r.", ".g.", ".b."} << QRect(1, 0, 1, 3)
                                    << QStringList{".r.", ".g.", ".b."} << QStringList{".b.", ".g.", ".r."};
    // The block is first clipped to columns 1 and 2 of row 1, then mirrored within that part, so
    // "#." becomes ".#". One row is left, so the top-bottom mirror changes nothing.
    QTest::newRow("block past the edge") << QStringList{"rgb", "y#."} << QRect(1, 1, 5, 5)
                                         << QStringList{"rgb", "y.#"} << QStringList{"rgb", "y#."};
    QTest::newRow("empty block") << QStringList{"rg"} << QRect() << QStringList{"rg"} << QStringList{"rg"};
}

void tst_PictureCore::mirrors()
{
    QFETCH(QStringList, picture);
    QFETCH(QRect, block);
    QFETCH(QStringList, leftRight);
    QFETCH(QStringList, topBottom);
    QImage image = FromArt(picture);
    MirrorLeftRight(image, block);
    COMPARE_ART(ToArt(image), leftRight);
    // The picture is made afresh, so that the second mirror does not start from the first one's
    // result.
    image = FromArt(picture);
    MirrorTopBottom(image, block);
    COMPARE_ART(ToArt(image), topBottom);
}

void tst_PictureCore::mirrorsTwiceGiveTheBlockBack()
{
    const QImage source = RandomPicture(101, 64);
    QImage image = source;
    const QRect block(13, 5, 77, 50);
    MirrorLeftRight(image, block);
    // Without this check a mirror that does nothing would pass, since two of them also give the
    // source back.
    QVERIFY(image != source);
    MirrorLeftRight(image, block);
    MirrorTopBottom(image, block);
    MirrorTopBottom(image, block);
    QCOMPARE(image, source);
}

void tst_PictureCore::regularPolygon_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("sides");
    QTest::addColumn<QList<QPoint>>("vertices");
    // A side of 100: R = 100 / (2 sin 45°) = 70.71.
    QTest::newRow("square") << QPoint(200, 200) << QPoint(300, 200) << 4
                            << QList<QPoint>{{271, 200}, {200, 271}, {129, 200}, {200, 129}};
    // A side of 40 is the circumradius; 40 sin 60° = 34.64.
    QTest::newRow("hexagon") << QPoint(200, 200) << QPoint(200, 240) << 6
                             << QList<QPoint>{{240, 200}, {220, 235}, {180, 235}, {160, 200}, {180, 165}, {220, 165}};
    // A side of 30 drawn on a slant (18, 24): R = 17.32.
    QTest::newRow("triangle") << QPoint(0, 0) << QPoint(18, -24) << 3
                              << QList<QPoint>{{17, 0}, {-9, 15}, {-9, -15}};
    // Two sides make no polygon, and the result is an empty list.
    QTest::newRow("two sides") << QPoint(0, 0) << QPoint(10, 0) << 2 << QList<QPoint>{};
}

void tst_PictureCore::regularPolygon()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, pointer);
    QFETCH(int, sides);
    QFETCH(QList<QPoint>, vertices);
    const std::vector<QPoint> got = RegularPolygonVertices(start.x(), start.y(), pointer.x(), pointer.y(), sides);
    QCOMPARE(QList<QPoint>(got.begin(), got.end()), vertices);
}

// This main creates no application object. QImage work needs none, but a test that uses widgets
// could not run here.
QTEST_APPLESS_MAIN(tst_PictureCore)
#include "tst_PictureCore.moc"
