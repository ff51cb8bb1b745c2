// Flood fill and block transfers of the device context, on ASCII pictures:
// '.' white, '#' black, letters for other colours.
#include "platform/gdi/DeviceContext.h"
#include "tests/support/PictureArt.h"

#include <QTest>

namespace {

COLORREF ColourOf(QChar c)
{
    return FromQRgb(PictureArt::ColourOf(c));
}

using PictureArt::FromArt;
using PictureArt::ToArt;

} // namespace

class tst_DeviceContextTransfer : public QObject {
    Q_OBJECT
private slots:
    void floodFill_data();
    void floodFill();
    void floodFillRefusals();
    void floodFillHatched();
    void bitBltOverlap_data();
    void bitBltOverlap();
    void bitBltClipped();
    void stretchMirrorInPlace_data();
    void stretchMirrorInPlace();
    void stretchScales();
    void mirrorEveryWidth();
};

void tst_DeviceContextTransfer::floodFill_data()
{
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QStringList>("expected");
    // The ring's inside is filled; the outside, joined only diagonally, is not.
    QTest::newRow("ring") << QStringList{"........", "..####..", ".#....#.", ".#....#.", "..####..", "........"}
                          << QPoint(3, 2)
                          << QStringList{"........", "..####..", ".#rrrr#.", ".#rrrr#.", "..####..", "........"};
    QTest::newRow("serpentine")
        << QStringList{"#########", "#.......#", "#######.#", "#.......#", "#.#######", "#.......#", "#########"}
        << QPoint(1, 1)
        << QStringList{"#########", "#rrrrrrr#", "#######r#", "#rrrrrrr#", "#r#######", "#rrrrrrr#", "#########"};
    // A fill reaches the picture's border and stops there.
    QTest::newRow("border") << QStringList{"..#..", "..#..", "###..", "....."} << QPoint(4, 0)
                            << QStringList{"..#rr", "..#rr", "###rr", "rrrrr"};
    // Only the exact colour counts, and the lower "y", joined to the rest
    // through corners only, stays.
    QTest::newRow("exact colour, four neighbours")
        << QStringList{"..y..", ".yyy.", "yybyy", "..y.."} << QPoint(2, 1)
        << QStringList{"..r..", ".rrr.", "rrbrr", "..y.."};
}

void tst_DeviceContextTransfer::floodFill()
{
    QFETCH(QStringList, picture);
    QFETCH(QPoint, start);
    QFETCH(QStringList, expected);
    QImage image = FromArt(picture);
    DeviceContext dc(image);
    dc.SelectBrush(CreateSolidBrush(ColourOf('r')));
    QVERIFY(dc.ExtFloodFill(start.x(), start.y(), dc.GetPixel(start.x(), start.y()), FLOODFILLSURFACE));
    COMPARE_ART(ToArt(image), expected);
}

void tst_DeviceContextTransfer::floodFillRefusals()
{
    const QStringList picture{"rr..", "rr..", "...."};
    QImage image = FromArt(picture);
    DeviceContext dc(image);
    dc.SelectBrush(CreateSolidBrush(ColourOf('r')));
    // Already in the fill colour: nothing changes, and the fill ends at once.
    QVERIFY(dc.ExtFloodFill(0, 0, ColourOf('r'), FLOODFILLSURFACE));
    COMPARE_ART(ToArt(image), picture);
    // The start is not of the given colour, or outside the picture.
    QVERIFY(!dc.ExtFloodFill(3, 0, ColourOf('r'), FLOODFILLSURFACE));
    QVERIFY(!dc.ExtFloodFill(4, 0, ColourOf('.'), FLOODFILLSURFACE));
    QVERIFY(!dc.ExtFloodFill(-1, 0, ColourOf('.'), FLOODFILLSURFACE));
    COMPARE_ART(ToArt(image), picture);
}

void tst_DeviceContextTransfer::floodFillHatched()
{
    // A patterned brush paints its pattern over the joined area only, even
    // where the pattern's own colour is the one being filled.
    QImage image = FromArt(QStringList(9, QStringLiteral("........#.")));
    DeviceContext dc(image);
    dc.SelectBrush(CreateHatchBrush(HS_VERTICAL, ColourOf('.')));
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(ColourOf('b'));
    QVERIFY(dc.ExtFloodFill(0, 0, ColourOf('.'), FLOODFILLSURFACE));
    COMPARE_ART(ToArt(image), QStringList(9, QStringLiteral("bbbb.bbb#.")));
}

void tst_DeviceContextTransfer::bitBltOverlap_data()
{
    QTest::addColumn<QPoint>("dest");
    QTest::addColumn<QStringList>("expected");
    // The block "rg/by" at (1, 1), 2 by 2, copied onto itself shifted.
    QTest::newRow("right") << QPoint(2, 1) << QStringList{".....", ".rrg.", ".bby.", "....."};
    QTest::newRow("left") << QPoint(0, 1) << QStringList{".....", "rgg..", "byy..", "....."};
    QTest::newRow("down") << QPoint(1, 2) << QStringList{".....", ".rg..", ".rg..", ".by.."};
    QTest::newRow("up") << QPoint(1, 0) << QStringList{".rg..", ".by..", ".by..", "....."};
    QTest::newRow("diagonal") << QPoint(2, 2) << QStringList{".....", ".rg..", ".brg.", "..by."};
}

void tst_DeviceContextTransfer::bitBltOverlap()
{
    QFETCH(QPoint, dest);
    QFETCH(QStringList, expected);
    QImage image = FromArt({".....", ".rg..", ".by..", "....."});
    DeviceContext dc(image);
    QVERIFY(dc.BitBlt(dest.x(), dest.y(), 2, 2, dc, 1, 1, SRCCOPY));
    COMPARE_ART(ToArt(image), expected);
}

void tst_DeviceContextTransfer::bitBltClipped()
{
    QImage source = FromArt({"rg", "by"});
    QImage target = FromArt({"...", "..."});
    DeviceContext ds(source), dt(target);
    // Beyond the source's left edge and the target's right edge.
    QVERIFY(dt.BitBlt(1, 0, 4, 2, ds, -1, 0, SRCCOPY));
    COMPARE_ART(ToArt(target), (QStringList{"..r", "..b"}));
    QVERIFY(dt.BitBlt(-1, -1, 2, 2, ds, 0, 0, SRCCOPY));
    COMPARE_ART(ToArt(target), (QStringList{"y.r", "..b"}));
}

void tst_DeviceContextTransfer::stretchMirrorInPlace_data()
{
    QTest::addColumn<QList<int>>("args"); // dx dy dw dh sx sy sw sh
    QTest::addColumn<QStringList>("expected");
    const QList<int> lr{1, 0, 3, 2, 3, 0, -3, 2};
    const QList<int> tb{1, 0, 3, 2, 1, 1, 3, -2};
    QTest::newRow("left-right") << lr << QStringList{"yrgby", "ybgry"};
    QTest::newRow("top-bottom") << tb << QStringList{"yrgby", "ybgry"};
    // A negative destination width mirrors the same way.
    QTest::newRow("destination negative") << QList<int>{3, 0, -3, 2, 1, 0, 3, 2} << QStringList{"yrgby", "ybgry"};
    QTest::newRow("both negative: plain copy") << QList<int>{3, 0, -3, 2, 3, 0, -3, 2}
                                              << QStringList{"ybgry", "yrgby"};
}

void tst_DeviceContextTransfer::stretchMirrorInPlace()
{
    QFETCH(QList<int>, args);
    QFETCH(QStringList, expected);
    QImage image = FromArt({"ybgry", "yrgby"});
    DeviceContext dc(image);
    QVERIFY(dc.StretchBlt(args[0], args[1], args[2], args[3], dc, args[4], args[5], args[6], args[7], SRCCOPY));
    COMPARE_ART(ToArt(image), expected);
}

void tst_DeviceContextTransfer::stretchScales()
{
    QImage source = FromArt({"rg", "by"});
    QImage target = FromArt({"....", "....", "...."});
    DeviceContext ds(source), dt(target);
    QVERIFY(dt.StretchBlt(0, 0, 4, 2, ds, 0, 0, 2, 2, SRCCOPY));
    COMPARE_ART(ToArt(target), (QStringList{"rrgg", "bbyy", "...."}));
    QVERIFY(dt.StretchBlt(0, 2, 2, 1, ds, 1, 0, -2, 2, SRCCOPY));
    COMPARE_ART(ToArt(target), (QStringList{"rrgg", "bbyy", "gr.."}));
    // An enormous destination costs only what lands on the picture.
    QVERIFY(dt.StretchBlt(-1000000000, 0, 2000000000, 1, ds, 0, 0, 2, 1, SRCCOPY));
    COMPARE_ART(ToArt(target), (QStringList{"gggg", "bbyy", "gr.."}));
}

void tst_DeviceContextTransfer::mirrorEveryWidth()
{
    // Cells of every width up to a few vector lengths, mirrored where they are.
    for (int w = 1; w <= 40; ++w) {
        QImage image(50, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < 50; ++x)
                row[x] = 0xff000000u | static_cast<QRgb>(x * 1000 + y);
        }
        const QImage before = image.copy();
        DeviceContext dc(image);
        QVERIFY(dc.StretchBlt(5, 0, w, 2, dc, 5 + w - 1, 0, -w, 2, SRCCOPY));
        for (int y = 0; y < 2; ++y) {
            const QRgb* got = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const QRgb* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            for (int x = 0; x < 50; ++x) {
                const int from = (x >= 5 && x < 5 + w) ? 5 + w - 1 - (x - 5) : x;
                QVERIFY2(got[x] == old[from], qPrintable(QStringLiteral("width %1, x %2").arg(w).arg(x)));
            }
        }
    }
}

QTEST_MAIN(tst_DeviceContextTransfer)
#include "tst_DeviceContextTransfer.moc"
