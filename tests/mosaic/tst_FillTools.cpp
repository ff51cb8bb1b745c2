// Mosaic's fill and colour picker through the real window: the square fill
// with the grid shown, the flood fill with it hidden, the undo copy for
// every button, and the colour the canvas shows taken into a swatch.

#include "../support/PictureArt.h"
#include "MosaicFixture.h"

#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "common/UndoPicture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QStatusBar>

namespace {
// Tool 11 is the fill and 12 the colour picker in these tests.
void UseTool(frmMain& form, int nTool)
{
    ToolbarButton(form.tlbTools, nTool)->trigger();
}

// For the fill this is more than display: with the grid shown it fills a 20-pixel square, with it
// hidden it floods an area.
void ShowGrid(frmMain& form)
{
    ToolbarButton(form.tlbTools, 18)->trigger();
    QVERIFY(form.G.ShowGrid);
}

// A small canvas holding the art (colour alphabet of PictureArt).
void Canvas(frmMain& form, const QStringList& art)
{
    // Canvas size and picture size must match. The size is settled first through CalculateSize,
    // which fits the picture to it, and the art goes in last with exactly that size.
    const QImage picture = PictureArt::FromArt(art);
    form.G.CanvasSizeX = picture.width();
    form.G.CanvasSizeY = picture.height();
    form.CalculateSize();
    form.picCanvas->Image = picture;
}

// 1 is left and 2 is right; other numbers, such as the picker's 4, give the middle button.
Qt::MouseButton Button(int nButton)
{
    return nButton == 1 ? Qt::LeftButton : nButton == 2 ? Qt::RightButton : Qt::MiddleButton;
}
}

// Each test sets up the picture, colours and grid, sends a press and a release at one point, and
// compares the picture and the undo copy with what was there before. The button decides the
// colour: left works with OutlineColor, right with FillColor, and the middle button with neither.
class tst_FillTools : public QObject {
    Q_OBJECT
private slots:
    void squareFill_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<QRgb>("colour");
        // The square is found by rounding down to multiples of 20: (45, 27) gives (40, 20), so the
        // fill covers x 40..59 and y 20..39.
        QTest::newRow("left") << 1 << QPoint(45, 27) << QRect(40, 20, 20, 20) << qRgb(255, 0, 0);
        QTest::newRow("right") << 2 << QPoint(45, 27) << QRect(40, 20, 20, 20) << qRgb(0, 0, 255);
        // A grid line is the last column or row of its square, so (59, 39) still belongs to the
        // square at (40, 20).
        QTest::newRow("on the grid line") << 1 << QPoint(59, 39) << QRect(40, 20, 20, 20) << qRgb(255, 0, 0);
        // The canvas is 510 wide: the last column of squares is cut.
        QTest::newRow("at the canvas edge") << 1 << QPoint(505, 5) << QRect(500, 0, 10, 20) << qRgb(255, 0, 0);
    }
    void squareFill()
    {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(QRect, square);
        QFETCH(QRgb, colour);
        auto form = StartMosaic();
        form->G.CanvasSizeX = 510;
        form->CalculateSize();
        // Outline and fill get different colours, so that the wrong one being used for a button
        // shows in the picture.
        form->G.OutlineColor = RGB(255, 0, 0);
        form->G.FillColor = RGB(0, 0, 255);
        ShowGrid(*form);
        UseTool(*form, 11);
        // A deep copy, so later drawing on the canvas can't reach it.
        const QImage before = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Press(press.x(), press.y(), Qt::NoModifier, Button(button));
        canvas.Release(press.x(), press.y(), Qt::NoModifier, Button(button));

        QImage expected = before.copy();
        // QRect's bottom() and right() are the last row and column inside, hence the <= in both
        // loops.
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                expected.setPixel(x, y, colour);
        QCOMPARE(form->picCanvas->Image, expected);
        // The undo copy holds the picture as it was before the fill.
        QCOMPARE(UndoPicture(*form), before);
        QVERIFY(form->mnuEditUndo->isEnabled());
        QVERIFY(form->G.Modified);
    }

    void floodFill_data()
    {
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QStringList>("filled");
        // The press is inside the closed outline: the six pixels within it change, the outline and
        // the outside don't.
        QTest::newRow("stopped by an outline")
            << QStringList{"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"} << QPoint(3, 2)
            << QStringList{"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"};
        QTest::newRow("the outside around it")
            << QStringList{"........", ".#####..", ".#...#..", ".#####..", "........"} << QPoint(0, 0)
            << QStringList{"rrrrrrrr", "r#####rr", "r#...#rr", "r#####rr", "rrrrrrrr"};
        // The fill spreads through sides, not corners. From (2, 0) a step across the corner would
        // reach (3, 1) and leak past the diagonal.
        QTest::newRow("stopped by a one-pixel diagonal")
            << QStringList{"...#", "..#.", ".#..", "#..."} << QPoint(0, 0)
            << QStringList{"rrr#", "rr#.", "r#..", "#..."};
        // Just the pressed pixel's own colour is replaced; the y pixels stay and act as a border.
        QTest::newRow("exactly one colour") << QStringList{"..y..", ".....", "yy..."} << QPoint(4, 2)
                                            << QStringList{"rryrr", "rrrrr", "yyrrr"};
        // The colour to replace comes from the pressed pixel, so a press on the line recolours the
        // connected line and leaves the areas beside it.
        QTest::newRow("fill of a black outline") << QStringList{"..#..", "..#..", "###.."} << QPoint(2, 0)
                                                 << QStringList{"..r..", "..r..", "rrr.."};
    }
    void floodFill()
    {
        QFETCH(QStringList, picture);
        QFETCH(QPoint, press);
        QFETCH(QStringList, filled);
        auto form = StartMosaic();
        Canvas(*form, picture);
        form->G.OutlineColor = RGB(255, 0, 0);
        UseTool(*form, 11);
        CanvasDriver canvas(*form);
        canvas.Press(press.x(), press.y());
        canvas.Release(press.x(), press.y());
        QCOMPARE(PictureArt::ToArt(form->picCanvas->Image), filled);
        QCOMPARE(PictureArt::ToArt(UndoPicture(*form)), picture);
    }

    void fillOnTheSameColourStillCounts()
    {
        auto form = StartMosaic();
        Canvas(*form, {"rrr", "rrr"});
        form->G.OutlineColor = RGB(255, 0, 0);
        UseTool(*form, 11);
        CanvasDriver canvas(*form);
        canvas.Press(1, 1);
        canvas.Release(1, 1);
        // The pixels are the same before and after, so the picture can't show that a fill took
        // place. The undo copy, its file and the modified mark do.
        QCOMPARE(PictureArt::ToArt(form->picCanvas->Image), QStringList({"rrr", "rrr"}));
        QVERIFY(form->mnuEditUndo->isEnabled());
        QVERIFY(QFile::exists(UndoFilePath(*form)));
        QVERIFY(form->G.Modified);
    }

    void middleButtonWritesTheCopyAndPaintsNothing_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::newRow("flood") << false;
        QTest::newRow("square") << true;
    }
    void middleButtonWritesTheCopyAndPaintsNothing()
    {
        QFETCH(bool, grid);
        auto form = StartMosaic();
        if (grid)
            ShowGrid(*form);
        UseTool(*form, 11);
        form->G.OutlineColor = RGB(255, 0, 0);
        const QImage before = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Press(45, 27, Qt::NoModifier, Qt::MiddleButton);
        canvas.Release(45, 27, Qt::NoModifier, Qt::MiddleButton);
        QCOMPARE(form->picCanvas->Image, before);
        QVERIFY(form->mnuEditUndo->isEnabled());
        QCOMPARE(UndoPicture(*form), before);
        // The undo copy is written whichever button is pressed, but the modified mark waits for a
        // button that paints.
        QVERIFY(!form->G.Modified);
    }

    void picker_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<uint>("outline");
        QTest::addColumn<uint>("fill");
        // A red pixel at (45, 27), which lies in no grid line.
        QTest::newRow("left on red") << false << 1 << QPoint(45, 27) << uint(RGB(255, 0, 0)) << uint(RGB(255, 255, 255));
        QTest::newRow("right on red") << false << 2 << QPoint(45, 27) << uint(RGB(0, 0, 0)) << uint(RGB(255, 0, 0));
        // The grid being on makes no difference here: no line covers (45, 27), so the picture's
        // red is what the canvas shows.
        QTest::newRow("red under the grid") << true << 1 << QPoint(45, 27) << uint(RGB(255, 0, 0))
                                            << uint(RGB(255, 255, 255));
        // The pick takes what is on the screen, so a press on a line gives the line's grey, not
        // the picture's pixel beneath.
        QTest::newRow("right on a grid line") << true << 2 << QPoint(59, 27) << uint(RGB(0, 0, 0))
                                              << uint(RGB(220, 220, 220));
        // The same kind of place with the grid hidden: (59, 39) would lie on a line, but now its
        // own green is picked.
        QTest::newRow("on a grid line, grid hidden") << false << 2 << QPoint(59, 39) << uint(RGB(0, 0, 0))
                                                     << uint(RGB(0, 255, 0));
        // Both colours keep their starting values.
        QTest::newRow("middle button") << true << 4 << QPoint(45, 27) << uint(RGB(0, 0, 0))
                                       << uint(RGB(255, 255, 255));
    }
    void picker()
    {
        QFETCH(bool, grid);
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(uint, outline);
        QFETCH(uint, fill);
        auto form = StartMosaic();
        // Two marks set by hand: red away from the lines, green where two lines would cross.
        form->picCanvas->Image.setPixel(45, 27, qRgb(255, 0, 0));
        form->picCanvas->Image.setPixel(59, 39, qRgb(0, 255, 0));
        if (grid)
            ShowGrid(*form);
        UseTool(*form, 12);
        const QImage before = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Press(press.x(), press.y(), Qt::NoModifier, Button(button));
        canvas.Release(press.x(), press.y(), Qt::NoModifier, Button(button));
        QCOMPARE(form->G.OutlineColor, outline);
        QCOMPARE(form->G.FillColor, fill);
        // G and the palette each hold the colours, and the two must agree after a pick.
        QCOMPARE(form->Palette.GetOutlineColor(), outline);
        QCOMPARE(form->Palette.GetFillColor(), fill);
        // The swatch shows it.
        const QPoint swatch = button == 2 ? QPoint(25, 263) : QPoint(12, 250);
        // The swatch's pixel is converted first, since the picture stores QRgb and G holds RGB()
        // values. The middle button picks nothing, so there is no new swatch to look at.
        if (button != 4)
            QCOMPARE(FromQRgb(form->picPallete->Image.pixel(swatch)), button == 2 ? fill : outline);
        QCOMPARE(form->picCanvas->Image, before);
        QVERIFY(!form->G.Modified);
        // Picking reads the canvas without changing it: no modified mark and no undo copy.
        QVERIFY(!form->mnuEditUndo->isEnabled());
    }

    void dragShowsTheReadOuts()
    {
        auto form = StartMosaic();
        UseTool(*form, 12);
        CanvasDriver canvas(*form);
        canvas.Press(10, 10);
        canvas.Move(13, 14);
        QCOMPARE(StatusPanel(form->staBar, 2)->text(), QString("Απόσταση: 5"));
        // The picker shows the distance like a drawing tool but draws no rubber band.
        QVERIFY(!form->shpRectangle.Visible && !form->shpEllipse.Visible && !form->shpLine[0].Visible);
        canvas.Release(13, 14);
        // The release empties the panel again.
        QCOMPARE(StatusPanel(form->staBar, 2)->text(), QString());
    }
};

QTEST_MAIN(tst_FillTools)
#include "tst_FillTools.moc"
