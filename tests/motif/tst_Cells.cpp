// Motif's cells: the hit test, the frame's place and toggling, and the
// layouts that copy the motif into every cell afresh.

#include "MotifFixture.h"
#include "common/StatusBar.h"
#include "motif/CellClipboard.h"
#include "motif/Cells.h"
#include "tests/support/RandomPicture.h"

#include <QLabel>

namespace {
QRect Frame(const FrameBand& frame)
{
    return QRect(frame.Left, frame.Top, frame.Width, frame.Height);
}
}

// Follows a click from the hit test, which turns a canvas point into a cell number, to the frame
// and the commands it enables, and then the layouts, which rebuild the canvas from the motif. The
// current layout, the selected cell number and the frame's visibility are separate pieces of
// state: a layout hides the frame but leaves the number, so a visible frame, not a number, is what
// enables Cut, Copy and the cell commands.
class tst_Cells : public QObject {
    Q_OBJECT
private slots:
    // Cell numbers run on from layout to layout: 1 is the single cell, 2 and 3 are left and right,
    // 4 and 5 top and bottom, and 6 to 9 are top left, top right, bottom left and bottom right.
    void hitTest_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cell");
        // Motif 100 x 80.
        QTest::newRow("one cell") << 1 << QPoint(150, 150) << 1;
        // Column 99 is the last of the left cell and column 100 the first of the right one, so a
        // point on the border belongs to the later cell.
        QTest::newRow("across, x 99") << 2 << QPoint(99, 10) << 2;
        QTest::newRow("across, x 100") << 2 << QPoint(100, 10) << 3;
        QTest::newRow("down, y 79") << 3 << QPoint(10, 79) << 4;
        QTest::newRow("down, y 80") << 3 << QPoint(10, 80) << 5;
        QTest::newRow("four, (100, 40)") << 4 << QPoint(100, 40) << 7;
        QTest::newRow("four, top left") << 4 << QPoint(99, 79) << 6;
        QTest::newRow("four, bottom left") << 4 << QPoint(0, 80) << 8;
        QTest::newRow("four, bottom right") << 4 << QPoint(100, 80) << 9;
        // Points are not checked against the canvas: anything from x 100 on counts as the right
        // cell, and layout 2 ignores y.
        QTest::newRow("off the canvas") << 2 << QPoint(500, -7) << 3;
        QTest::newRow("no layout") << 5 << QPoint(10, 10) << 0;
    }
    void hitTest()
    {
        QFETCH(int, layout);
        QFETCH(QPoint, point);
        QFETCH(int, cell);
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(100, 80)));
        // The layout number is set directly, since no layout button gives 5. The hit test needs
        // just this number and the motif's size, not a canvas laid out to match.
        w->G.CurrentTool = layout;
        QCOMPARE(HitTestCell(*w, point.x(), point.y()), cell);
    }

    // The frame starts 3 pixels inside the cell and is 5 smaller than it each way: cell 9 of a 100
    // x 80 motif starts at (100, 80), which gives (103, 83) and 95 x 75. A side of 5 gives a frame
    // of size 0. If either side is below 5 the frame covers the whole cell, as for 4 x 30, so
    // width and height never turn negative.
    void frameStandsInsideTheCell_data()
    {
        QTest::addColumn<QSize>("motif");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("cell 9 of 100 x 80") << QSize(100, 80) << QPoint(150, 100) << QRect(103, 83, 95, 75);
        QTest::newRow("cell 6 of 5 x 5") << QSize(5, 5) << QPoint(0, 0) << QRect(3, 3, 0, 0);
        QTest::newRow("cell 9 of 4 x 30") << QSize(4, 30) << QPoint(6, 40) << QRect(4, 30, 4, 30);
        QTest::newRow("cell 7 of 1 x 1") << QSize(1, 1) << QPoint(1, 0) << QRect(1, 0, 1, 1);
    }
    void frameStandsInsideTheCell()
    {
        QFETCH(QSize, motif);
        QFETCH(QPoint, click);
        QFETCH(QRect, frame);
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(motif.width(), motif.height())));
        w.Layout(4);
        w.Click(click.x(), click.y());
        QVERIFY(w->shpSelect.Visible);
        QCOMPARE(Frame(w->shpSelect), frame);
        // The frame is painted over the canvas, never into it.
        QCOMPARE(w.Canvas(), Tiled(w->picTransfer, 2, 2));
    }

    void clickTurnsTheFrameOver()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(40, 30)));
        w.Layout(4);
        // The right button selects a cell just as the left one does.
        w.Click(10, 10, Qt::RightButton);
        QCOMPARE(w->G.SelectedCell, 6);
        QVERIFY(w->shpSelect.Visible);
        QVERIFY(w->mnuEditCut->isEnabled());

        // Still inside cell 6, whose frame is showing, so the click hides it even though the point
        // is another one.
        w.Click(20, 20);
        QVERIFY(!w->shpSelect.Visible);
        QVERIFY(!w->mnuEditCut->isEnabled() && !w.Tools(6)->isEnabled());
        w.Click(5, 5);
        QVERIFY(w->shpSelect.Visible);

        // A click on a different cell moves the visible frame there at once, without hiding it
        // first.
        w.Click(50, 40);
        QCOMPARE(w->G.SelectedCell, 9);
        QVERIFY(w->shpSelect.Visible);
        QCOMPARE(Frame(w->shpSelect), QRect(43, 33, 35, 25));

        // A layout hides the frame but keeps the number; a click on that
        // cell shows the frame again.
        w.Layout(4);
        QVERIFY(!w->shpSelect.Visible);
        QCOMPARE(w->G.SelectedCell, 9);
        w.Click(45, 35);
        QVERIFY(w->shpSelect.Visible);
    }

    void selectionDisabledIgnoresClicks()
    {
        MotifWindow w;
        // Switched off after the load handler has run, so the click finds the window otherwise
        // ready.
        w->G.SelectionEnabled = false;
        w.Click(5, 5);
        QVERIFY(!w->shpSelect.Visible);
        QCOMPARE(w->G.SelectedCell, 0);
    }

    void quarterTurnOnlyForSquareMotifs_data()
    {
        QTest::addColumn<QSize>("motif");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("120 x 100") << QSize(120, 100) << false;
        QTest::newRow("100 x 100") << QSize(100, 100) << true;
    }
    void quarterTurnOnlyForSquareMotifs()
    {
        QFETCH(QSize, motif);
        QFETCH(bool, enabled);
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(motif.width(), motif.height())));
        w.Click(5, 5);
        // Both mirrors work in place for any shape; a quarter turn would swap the sides of the
        // cell, so it needs them equal.
        QVERIFY(w.Tools(6)->isEnabled() && w.Tools(7)->isEnabled());
        QVERIFY(w.Options(7)->isEnabled() && w.Options(8)->isEnabled() && w->mnuEditCopy->isEnabled());
        QCOMPARE(w.Tools(8)->isEnabled(), enabled);
    }

    void layoutsTileTheMotif_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::newRow("1") << 1 << 1 << 1;
        QTest::newRow("2") << 2 << 2 << 1;
        QTest::newRow("3") << 3 << 1 << 2;
        QTest::newRow("4") << 4 << 2 << 2;
    }
    void layoutsTileTheMotif()
    {
        QFETCH(int, layout);
        QFETCH(int, across);
        QFETCH(int, down);
        MotifWindow w;
        const QImage motif = RandomPicture(30, 20);
        QVERIFY(w.Open(motif));
        // A visible frame, an enabled Undo and a set Modified flag are prepared here: the layout
        // must clear the first two and keep the third.
        w.Click(3, 3);
        w->mnuEditUndo->setEnabled(true);
        w->G.Modified = true;

        w.Layout(layout);

        QCOMPARE(w->G.CurrentTool, layout);
        QCOMPARE(w.Canvas(), Tiled(motif, across, down));
        QCOMPARE(w->G.CanvasSizeX, 30 * across);
        QCOMPARE(w->G.CanvasSizeY, 20 * down);
        QCOMPARE(w->picCanvas->size(), QSize(30 * across, 20 * down));
        QCOMPARE(StatusPanel(w->staBar, 3)->text(),
                 QString("Καμβάς: %1X%2").arg(30 * across).arg(20 * down));
        QCOMPARE(w->picTransfer, motif);
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QVERIFY(w->G.Modified);
        QVERIFY(!w->shpSelect.Visible && !w->mnuEditCut->isEnabled());
    }

    void blankStartMotifLaysOutBlank()
    {
        MotifWindow w;
        // Layout 1 comes last so that the canvas also has to shrink back from four cells to one.
        for (int layout : {2, 3, 4, 1}) {
            w.Layout(layout);
            QCOMPARE(w.Canvas(), w->BlankPicture(w->G.CanvasSizeX, w->G.CanvasSizeY));
        }
        w.Layout(4);
        // Two cells each way make 200 x 200, so the blank motif of a new window is 100 x 100.
        QCOMPARE(w.Canvas().size(), QSize(200, 200));
    }

    // Cells changed on the canvas never reach the motif: the same layout
    // again shows plain copies.
    void layoutAgainDropsCellChanges()
    {
        MotifWindow w;
        const QImage motif = RandomPicture(12, 10);
        QVERIFY(w.Open(motif));
        w.Layout(4);
        w.Click(15, 2);
        CutCell(*w, w->G.SelectedCell);
        // Makes sure the cut really changed the canvas before the layout is asked to drop the
        // change.
        QVERIFY(w.Canvas() != Tiled(motif, 2, 2));
        w.Layout(4);
        QCOMPARE(w.Canvas(), Tiled(motif, 2, 2));
        QCOMPARE(w->picTransfer, motif);
    }

    void layoutOutsideOneToFourKeepsTheCanvas()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(12, 10)));
        w.Layout(2);
        w.Click(1, 1);
        w->mnuEditUndo->setEnabled(true);
        const QImage canvas = w.Canvas();
        // No button leads to 7, so the function is called directly. The canvas stays two cells
        // wide, 2 x 12 = 24, yet frame and Undo are turned off as for a real layout.
        SetLayout(*w, 7);
        QCOMPARE(w.Canvas(), canvas);
        QCOMPARE(w->G.CanvasSizeX, 24);
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QVERIFY(!w->shpSelect.Visible);
    }
};

QTEST_MAIN(tst_Cells)
#include "tst_Cells.moc"
