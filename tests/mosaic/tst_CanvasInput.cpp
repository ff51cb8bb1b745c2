// Mosaic's canvas input: the grid lines over the picture (never in it,
// never during a drag), the press inside or outside a selection, the drag
// flags, the keys and the distance read-out with its unit scale.

#include "MosaicFixture.h"

#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "mosaic/Selection.h"

#include <QAction>
#include <QLabel>
#include <QPaintEvent>
#include <QStatusBar>

namespace {
// Grid lines are found by exact colour, so a picture pixel of this same grey would count as a
// line. The tests look where the canvas is blank.
const QRgb GridColor = qRgb(220, 220, 220);

// Goes through the toolbar button, as a user would. A failed QVERIFY in a helper returns from the
// helper alone: the calling test is marked failed but runs on.
void ShowGrid(frmMain& form)
{
    ToolbarButton(form.tlbTools, 18)->trigger();
    QVERIFY(form.G.ShowGrid);
}

// The rows (columns) of a shown canvas's column x (row y) in the grid colour.
QList<int> GridRows(const QImage& shown, int nX, int nHeight)
{
    // Looks at a single column, so the choice of nX matters: x = 5 lies on no vertical line and
    // meets just the horizontal ones, while x = 499 is itself a line and gives back every row.
    QList<int> rows;
    for (int y = 0; y < nHeight; ++y)
        if (shown.pixel(nX, y) == GridColor)
            rows << y;
    return rows;
}
QList<int> GridColumns(const QImage& shown, int nY, int nWidth)
{
    QList<int> columns;
    for (int x = 0; x < nWidth; ++x)
        if (shown.pixel(x, nY) == GridColor)
            columns << x;
    return columns;
}
QList<int> Every20(int nLast)
{
    // Lines lie on the last pixel of each 20-pixel square, hence the start at 19, and nLast is
    // included. Every20(299) runs 19, 39 and so on to 299.
    QList<int> lines;
    for (int v = 19; v <= nLast; v += 20)
        lines << v;
    return lines;
}

// The region the widget's paint events covered.
class PaintSpy : public QObject {
public:
    // Records from construction on, so create it just before the action under test. Qt drops the
    // filter when the spy is destroyed.
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    // The union of the regions painted so far; it is not reset between steps.
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints while it is watched.
        return false;
    }
};

QString Panel(frmMain& form, int n)
{
    return StatusPanel(form.staBar, n)->text();
}
}

// Each run of a test starts its own window, so no state passes between them. Input goes in through
// CanvasDriver in canvas pixels; the outcome is read from the flags in G, the status panels, and
// two views of the canvas: ShownCanvas for what is on the screen and picCanvas->Image for the
// picture itself.
class tst_CanvasInput : public QObject {
    Q_OBJECT
private slots:
    void gridLines_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("500 x 300") << 300 << 299;
        // Both heights end at row 299: with 310 rows the next line would fall on row 319, so the
        // cut strip at the bottom gets none.
        QTest::newRow("500 x 310") << 310 << 299;
    }
    void gridLines()
    {
        QFETCH(int, height);
        QFETCH(int, lastRow);
        auto form = StartMosaic();
        form->G.CanvasSizeY = height;
        form->CalculateSize();
        ShowGrid(*form);
        const QImage shown = ShownCanvas(*form);
        QCOMPARE(shown.size(), QSize(500, height));
        QCOMPARE(GridRows(shown, 5, height), Every20(lastRow));
        QCOMPARE(GridColumns(shown, 5, 500), Every20(499));
        // Lines run across the whole canvas, crossings included.
        QCOMPARE(GridColumns(shown, 19, 500).size(), 500);
        // 499 is 19 + 24 * 20, so the canvas's last column is a grid line.
        QCOMPARE(GridRows(shown, 499, height).size(), height);
        // On the screen only: the picture holds none of it.
        QCOMPARE(form->picCanvas->Image.pixel(19, 5), form->CanvasBackColor().rgb());
        QCOMPARE(form->picCanvas->Image.pixel(5, 19), form->CanvasBackColor().rgb());
    }

    void noGridDuringADrag_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("pencil") << 2;
        QTest::newRow("rectangle") << 5;
        QTest::newRow("fill") << 11;
    }
    void noGridDuringADrag()
    {
        QFETCH(int, tool);
        auto form = StartMosaic();
        ToolbarButton(form->tlbTools, tool)->trigger();
        ShowGrid(*form);
        // Delivers the paints still waiting from the start and the grid switch. Otherwise the spy
        // would count them as the press's own, and the check below could pass without a full
        // repaint.
        QApplication::processEvents();
        PaintSpy paints(form->picCanvas);
        CanvasDriver canvas(*form);
        canvas.Press(100, 100);
        // The press repaints the whole canvas, so no grid line is left on
        // the screen, not only where a step repaints.
        QApplication::processEvents();
        QVERIFY(paints.Painted.contains(form->picCanvas->rect()));
        QVERIFY(GridRows(ShownCanvas(*form), 5, 300).isEmpty());
        canvas.Move(110, 120);
        QVERIFY(GridRows(ShownCanvas(*form), 5, 300).isEmpty());
        canvas.Release(110, 120);
        // The grid is back after the release. Column 5 is far from what the tools draw around
        // (100, 100), so the drawing can't hide a line there.
        QCOMPARE(GridRows(ShownCanvas(*form), 5, 300), Every20(299));
    }

    void pressOnTheSelection_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("moves");
        // The selection (100, 100) 50 x 40 covers x 100..149, y 100..139.
        QTest::newRow("right edge") << 149 << 120 << true;
        // The far edges are exclusive: 100 + 50 = 150 is already outside, as is y = 100 + 40 =
        // 140.
        QTest::newRow("one pixel right") << 150 << 120 << false;
        QTest::newRow("top-left corner") << 100 << 100 << true;
        QTest::newRow("bottom edge") << 120 << 139 << true;
        QTest::newRow("below") << 120 << 140 << false;
    }
    void pressOnTheSelection()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, moves);
        auto form = StartMosaic();
        ToolbarButton(form->tlbTools, 1)->trigger();
        SetSelection(*form, 100, 100, 50, 40);
        // No release follows, so the checks below see the state in the middle of a drag.
        CanvasDriver(*form).Press(x, y);
        QCOMPARE(form->G.IsMovingSelection, moves);
        QVERIFY(form->G.ButtonDown);
        QVERIFY(!form->G.MouseMoved);
        QCOMPARE(QPoint(form->G.StartX, form->G.StartY), QPoint(x, y));
        // Outside, the old selection stays shown and selected.
        QVERIFY(form->G.HasSelection);
        QVERIFY(form->shpSelect.Visible);
    }

    void pressWithoutSelectionHidesAnInertFrame()
    {
        auto form = StartMosaic();
        // The frame is shown directly, without SetSelection, so there is a visible shape with no
        // selection behind it. The press at (100, 100) is well outside it.
        form->shpSelect.Move(10, 10, 8, 8);
        form->shpSelect.Visible = true;
        CanvasDriver(*form).Press(100, 100);
        QVERIFY(!form->shpSelect.Visible);
    }

    void dragFlagsAndReadOuts()
    {
        auto form = StartMosaic();
        ToolbarButton(form->tlbTools, 3)->trigger();
        CanvasDriver canvas(*form);
        // Moves with no button held touch only the pointer and the flag.
        canvas.Move(30, 40);
        QCOMPARE(QPoint(form->G.PointerX, form->G.PointerY), QPoint(30, 40));
        QVERIFY(form->G.MouseMoved);
        // Three spaces are the panels' text before a first drag; a finished drag leaves them
        // empty. The difference tells a panel that was not touched from one that was cleared.
        QCOMPARE(Panel(*form, 2), QString("   "));
        QCOMPARE(Panel(*form, 3), QString("   "));

        canvas.Press(10, 10);
        QVERIFY(form->G.ButtonDown);
        // The press clears the flag that the move before it had set.
        QVERIFY(!form->G.MouseMoved);
        canvas.Move(13, 14);
        // From (10, 10) to (13, 14) is 3 across and 4 down, so the distance is 5.
        QCOMPARE(Panel(*form, 2), QString("Απόσταση: 5"));
        QCOMPARE(Panel(*form, 3), QString("Σημείο X:13 Ψ:14"));
        // Another button's release still ends the drag.
        canvas.Release(13, 14, Qt::NoModifier, Qt::RightButton);
        QVERIFY(!form->G.ButtonDown);
        QVERIFY(!form->G.MouseMoved);
        QCOMPARE(Panel(*form, 2), QString());
        QCOMPARE(Panel(*form, 3), QString());
    }

    void rightPressStartsNoDrag()
    {
        auto form = StartMosaic();
        CanvasDriver canvas(*form);
        canvas.Press(10, 10, Qt::NoModifier, Qt::RightButton);
        QVERIFY(!form->G.ButtonDown);
        canvas.Move(40, 40);
        // Still the starting text, not an empty one: the move was not taken for part of a drag.
        QCOMPARE(Panel(*form, 2), QString("   "));
        canvas.Release(40, 40, Qt::NoModifier, Qt::RightButton);
    }

    void escapeFollowsTheKey()
    {
        auto form = StartMosaic();
        CanvasDriver canvas(*form);
        canvas.KeyDown(Qt::Key_Escape);
        QVERIFY(form->G.EscapePressed);
        // An auto-repeated release is no release.
        canvas.KeyUp(Qt::Key_Escape, Qt::NoModifier, true);
        // Holding a key down can produce repeated releases, and these must not make Escape look
        // let go.
        QVERIFY(form->G.EscapePressed);
        canvas.KeyUp(Qt::Key_Escape);
        QVERIFY(!form->G.EscapePressed);
    }

    void distance_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<QString>("text");
        // With a unit chosen, 20 pixels, the side of a grid square, count as the unit's factor. 40
        // pixels at 0,10X give 40 / 20 * 0,1 = 0,2, and 20 pixels at 100X give 100. Switched off,
        // the distance is in plain pixels.
        QTest::newRow("0,10X") << "mnuSizeSizeUnit010X" << QPoint(40, 0) << "Απόσταση: 0,2";
        QTest::newRow("pixels") << "mnuSizeSizeUnitOff" << QPoint(40, 0) << "Απόσταση: 40";
        // 30 across and 40 up make 50 pixels, whatever the signs, and 50 / 20 = 2,5.
        QTest::newRow("1X") << "mnuSizeSizeUnit1X" << QPoint(30, -40) << "Απόσταση: 2,5";
        QTest::newRow("100X") << "mnuSizeSizeUnit100X" << QPoint(-20, 0) << "Απόσταση: 100";
        // The move ends at (900, 900), beyond the 500 x 300 canvas, so the distance is not limited
        // to it. The text has a decimal comma, 15 significant digits and no separator for
        // thousands.
        QTest::newRow("pixels, no grouping") << "mnuSizeSizeUnitOff" << QPoint(800, 800)
                                             << "Απόσταση: 1131,37084989848";
    }
    void distance()
    {
        QFETCH(QString, unit);
        QFETCH(QPoint, travel);
        QFETCH(QString, text);
        auto form = StartMosaic();
        ToolbarButton(form->tlbTools, 3)->trigger();
        form->findChild<QAction*>(unit)->trigger();
        CanvasDriver canvas(*form);
        canvas.Press(100, 100);
        canvas.Move(100 + travel.x(), 100 + travel.y());
        QCOMPARE(Panel(*form, 2), text);
    }

    void distanceFromTheAddedVertex()
    {
        auto form = StartMosaic();
        ToolbarButton(form->tlbTools, 4)->trigger();
        CanvasDriver canvas(*form);
        canvas.Press(10, 10);
        canvas.Move(50, 10);
        canvas.TapCtrl();
        canvas.Move(50, 40);
        // Measured from the vertex that Ctrl added at (50, 10). From the press at (10, 10) it
        // would be 50.
        QCOMPARE(Panel(*form, 2), QString("Απόσταση: 30"));
        canvas.Release(50, 40);
        // The release removed the vertex bands.
        QCOMPARE(form->shpLine.size(), size_t(1));
        // The first band remains in the list, hidden.
        QVERIFY(!form->shpLine[0].Visible);
    }

    void canvasPictureFollowsTheCanvasSize()
    {
        auto form = StartMosaic();
        form->picCanvas->Image.fill(Qt::red);
        form->G.CanvasSizeX = 200;
        form->G.CanvasSizeY = 100;
        form->CalculateSize();
        QCOMPARE(form->picCanvas->Image.size(), QSize(200, 100));
        // The last pixel kept: shrinking cuts at the right and bottom and leaves the rest in
        // place.
        QCOMPARE(form->picCanvas->Image.pixel(199, 99), qRgb(255, 0, 0));
        form->G.CanvasSizeX = 300;
        form->CalculateSize();
        QCOMPARE(form->picCanvas->Image.size(), QSize(300, 100));
        QCOMPARE(form->picCanvas->Image.pixel(199, 99), qRgb(255, 0, 0));
        // Column 200 was red at the start. It comes back in the canvas colour, so shrinking really
        // discards pixels and growing does not restore them.
        QCOMPARE(form->picCanvas->Image.pixel(200, 0), form->CanvasBackColor().rgb());
    }
};

QTEST_MAIN(tst_CanvasInput)
#include "tst_CanvasInput.moc"
