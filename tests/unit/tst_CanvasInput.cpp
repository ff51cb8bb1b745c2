// Unit's canvas input: snapping, the drag state through press, move and
// release, Esc, the read-outs of a drag, the rubber bands as overlays, and
// the grid dots.

#include "UnitFixture.h"

#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "platform/gdi/DeviceContext.h"
#include "unit/GridDots.h"
#include "unit/Measure.h"
#include "unit/shapes/cShape.h"

#include <QLabel>
#include <QWindow>

#include <cmath>

namespace {
// Reads a panel's text as the user sees it. In these tests panel 2 carries the distance of a drag
// and panel 3 the snapped point under the pointer.
QString Panel(frmMain& form, int n)
{
    return StatusPanel(form.staBar, n)->text();
}

// Picks a tool through its toolbar action, so the form's own handlers run instead of a field being
// set behind their back. The tests rely on tools 4 and 8 taking a vertex per Ctrl release, 6
// drawing an ellipse and 7 an arc.
void UseTool(frmMain& form, int nTool)
{
    ToolbarButton(form.tlbTools, nTool)->trigger();
}
}

// Each test starts a main window of its own, plays mouse and key events on it, and then reads the
// drag state in form->G, the bands and the status panels. A press sets the anchor StartX/StartY,
// moves update PointerX/PointerY and the bands, and the release either adds a shape or cancels. In
// both cases shpLine must be back to one hidden line afterwards. A slot ending in _data supplies
// the rows for the test of the same name, which runs once per row.
class tst_CanvasInput : public QObject {
    Q_OBJECT
private slots:
    void snapping_data();
    void snapping();
    void clickWithoutMoveCreatesNothing_data();
    void clickWithoutMoveCreatesNothing();
    void rightButtonRunsNoStep();
    void doubleClickIsNoSecondPress();
    void doubleClickThroughTheWindowSystem();
    void hoverMovesReachTheCanvas();
    void escapeHeldAtReleaseCancels_data();
    void escapeHeldAtReleaseCancels();
    void escapeAutoRepeatKeepsItHeld();
    void dragReadouts();
    void distanceInUnits();
    void distanceFromLastVertex();
    void formatMeasure_data();
    void formatMeasure();
    void bandsStayOutOfPicture();
    void ellipseBand();
    void arcBands();
    void ctrlOutsideVertexDragChangesNothing();
    void gridDots();
    void keyboardFocusStaysOnCanvas();
    void deleteCutsWhileCutIsEnabled();
};

// The rows fit adding half a grid step and cutting the fraction off toward zero, which is not the
// nearest grid line for negative values. On a grid of 30, 44 + 15 = 59 gives one step, 30, and 45
// + 15 = 60 gives two, 60. For -20 the sum is -5, which cuts to 0 although -30 is nearer; -45
// gives -30, exactly one step back.
void tst_CanvasInput::snapping_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("14 on 30") << 30 << true << 14 << 0;
    QTest::newRow("15 on 30") << 30 << true << 15 << 30;
    QTest::newRow("44 on 30") << 30 << true << 44 << 30;
    QTest::newRow("45 on 30") << 30 << true << 45 << 60;
    QTest::newRow("-20 on 30") << 30 << true << -20 << 0;
    QTest::newRow("-45 on 30") << 30 << true << -45 << -30;
    QTest::newRow("12 on 25") << 25 << true << 12 << 0;
    QTest::newRow("13 on 25") << 25 << true << 13 << 25;
    QTest::newRow("14 unsnapped") << 30 << false << 14 << 14;
    QTest::newRow("-20 unsnapped") << 30 << false << -20 << -20;
}

void tst_CanvasInput::snapping()
{
    QFETCH(int, grid);
    QFETCH(bool, snap);
    QFETCH(int, x);
    QFETCH(int, expected);
    auto form = StartUnit();
    form->G.GridSizeX = grid;
    form->G.GridSizeY = grid;
    // Snapping is on in a fresh window, so one trigger turns it off.
    if (!snap)
        form->mnuViewSnap->trigger();
    CanvasDriver mouse(*form);
    // The press point, where it lies on the canvas; a drag captured outside
    // it reaches the pointer.
    if (x >= 0) {
        mouse.Press(x, x);
        QCOMPARE(form->G.StartX, expected);
        QCOMPARE(form->G.StartY, expected);
        mouse.Release(x, x);
    }
    // Starting inside the canvas captures the mouse, so the move can then carry negative
    // coordinates. The same expected value must come out of the pointer as out of the press point
    // above.
    mouse.Press(100, 100);
    mouse.Move(x, x);
    QCOMPARE(form->G.PointerX, expected);
    QCOMPARE(form->G.PointerY, expected);
    mouse.Release(x, x);
}

void tst_CanvasInput::clickWithoutMoveCreatesNothing_data()
{
    QTest::addColumn<int>("tool");
    // Tool 1 selects instead of drawing, so the rows begin at 2.
    for (int tool = 2; tool <= 9; ++tool)
        QTest::newRow(qPrintable(QString("tool %1").arg(tool))) << tool;
}

void tst_CanvasInput::clickWithoutMoveCreatesNothing()
{
    QFETCH(int, tool);
    auto form = StartUnit();
    UseTool(*form, tool);
    CanvasDriver mouse(*form);
    mouse.Press(90, 90);
    // For the vertex tools this adds a vertex and with it a line band. Two equal points without a
    // move are still no shape, and the extra band must be gone after the release.
    mouse.TapCtrl();
    mouse.Release(90, 90);
    QVERIFY(form->G.Shapes.empty());
    QVERIFY(!form->G.Modified);
    QCOMPARE(form->shpLine.size(), size_t{1});
    QVERIFY(!form->shpLine[0].Visible);
}

void tst_CanvasInput::rightButtonRunsNoStep()
{
    auto form = StartUnit();
    CanvasDriver mouse(*form);
    for (int tool : {3, 5, 6, 7}) {
        UseTool(*form, tool);
        // The right button goes down and up around the move, so each step of a drag gets its
        // chance to react. Nothing may be left for the next tool in the loop, since the window is
        // shared by all four.
        mouse.Press(60, 60, Qt::NoModifier, Qt::RightButton);
        mouse.Move(120, 150);
        QVERIFY(!form->G.ButtonDown);
        QVERIFY(!form->shpLine[0].Visible);
        QVERIFY(!form->shpEllipse.Visible);
        QVERIFY(!form->shpRectangle.Visible);
        mouse.Release(120, 150, Qt::NoModifier, Qt::RightButton);
        QVERIFY(form->G.Shapes.empty());
        // The move still counts as a move.
        QVERIFY(form->G.MouseMoved);
    }
}

void tst_CanvasInput::doubleClickIsNoSecondPress()
{
    auto form = StartUnit();
    UseTool(*form, 4);
    CanvasDriver mouse(*form);
    mouse.Press(30, 30);
    mouse.Move(90, 90);
    // This fixes the first anchor at 30, so that the value 150 checked below can only come from
    // the press that belongs to the double click.
    QCOMPARE(form->G.StartX, 30);
    mouse.DoubleClick(150, 150);
    // The release that followed the first press ended the drag; the double
    // click began no new one.
    QCOMPARE(form->G.Shapes.size(), size_t{0});
    QVERIFY(!form->G.ButtonDown);
    QCOMPARE(form->G.StartX, 150);
    QCOMPARE(form->shpLine.size(), size_t{1});
}

void tst_CanvasInput::doubleClickThroughTheWindowSystem()
{
    auto form = StartUnit();
    UseTool(*form, 7);
    int presses = 0;
    int releases = 0;
    int doubleClicks = 0;
    // Counting the canvas's own signals shows how the events arrive, which the state in G alone
    // could not tell.
    connect(form->picCanvas, &PictureBox::MouseDown, [&] { ++presses; });
    connect(form->picCanvas, &PictureBox::MouseUp, [&] { ++releases; });
    connect(form->picCanvas, &PictureBox::DblClick, [&] { ++doubleClicks; });
    // Through the window, as the platform delivers it: the second press
    // within the double-click time arrives as the double click alone.
    const QPoint at = form->picCanvas->mapTo(form.get(), QPoint(150, 150));
    // The sequence is press, release, double click, release. That makes two releases for a single
    // press, so a release handler must cope with no drag running.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(presses, 1);
    QCOMPARE(releases, 2);
    QCOMPARE(doubleClicks, 1);
    QVERIFY(!form->G.ButtonDown);
    // The arc tool puts up a second line band on its press, so a count of one shows that the first
    // release took it down and the double click added none.
    QCOMPARE(form->shpLine.size(), size_t{1});
}

// The platform reports pointer moves with no button held too, so the
// pointer is where the user last moved it: a Ctrl release right after the
// press adds the press point, not where the previous drag ended.
void tst_CanvasInput::hoverMovesReachTheCanvas()
{
    auto form = StartUnit();
    CanvasDriver canvas(*form);
    // Leaves the pointer at (300, 300), a position that would show up in the vertices below if the
    // hover move did not arrive.
    canvas.Drag(60, 60, 300, 300);
    UseTool(*form, 4);
    // Sent to the window and not to the canvas, so it takes Qt's real delivery path. A widget gets
    // moves without a button only while mouse tracking is on. On the grid of 30 both 91 and 89
    // snap to 90.
    QTest::mouseMove(form->windowHandle(), form->picCanvas->mapTo(form.get(), QPoint(91, 89)));
    QCOMPARE(form->G.PointerX, 90);
    QCOMPARE(form->G.PointerY, 90);
    QVERIFY(form->G.MouseMoved);
    // A move without a drag leaves the read-outs alone.
    QCOMPARE(Panel(*form, 3), QString());
    canvas.Press(91, 89, Qt::ControlModifier);
    canvas.TapCtrl();
    QCOMPARE(form->G.Vertices, (std::vector<QPoint>{QPoint(90, 90), QPoint(90, 90)}));
}

void tst_CanvasInput::escapeHeldAtReleaseCancels_data()
{
    QTest::addColumn<int>("tool");
    for (int tool : {2, 3, 4, 5, 6, 7, 8, 9})
        QTest::newRow(qPrintable(QString("tool %1").arg(tool))) << tool;
}

void tst_CanvasInput::escapeHeldAtReleaseCancels()
{
    QFETCH(int, tool);
    auto form = StartUnit();
    UseTool(*form, tool);
    CanvasDriver mouse(*form);
    mouse.Press(60, 60);
    mouse.Move(120, 90);
    // Gives the vertex tools a second vertex before the last move, so that there is a finished
    // figure to cancel and an extra band to remove. The other tools ignore the key.
    mouse.TapCtrl();
    mouse.Move(150, 150);
    mouse.KeyDown(Qt::Key_Escape);
    QVERIFY(form->G.EscapePressed);
    mouse.Release(150, 150);
    QVERIFY(form->G.Shapes.empty());
    // The counter must stay as well, or a cancelled drag would use up a number.
    QCOMPARE(form->G.ShapeCounter, 0);
    QVERIFY(!form->G.Modified);
    QVERIFY(!form->shpLine[0].Visible);
    QCOMPARE(form->shpLine.size(), size_t{1});
    QVERIFY(!form->shpEllipse.Visible && !form->shpRectangle.Visible && !form->shpPoint.Visible);
    // Esc released after the drag still clears the flag.
    mouse.KeyUp(Qt::Key_Escape);
    QVERIFY(!form->G.EscapePressed);

    // Releasing Esc before the mouse cancels nothing.
    mouse.Press(60, 60);
    mouse.Move(120, 90);
    mouse.KeyDown(Qt::Key_Escape);
    mouse.KeyUp(Qt::Key_Escape);
    // The flag is read at the release and not remembered from the key press. With Esc up again,
    // this second drag runs to its end and yields one shape.
    mouse.TapCtrl();
    mouse.Move(150, 150);
    if (tool == 9)
        return;  // the side dialog would open
    mouse.Release(150, 150);
    QCOMPARE(form->G.Shapes.size(), size_t{1});
}

void tst_CanvasInput::escapeAutoRepeatKeepsItHeld()
{
    auto form = StartUnit();
    UseTool(*form, 3);
    CanvasDriver mouse(*form);
    mouse.Press(30, 30);
    mouse.Move(90, 90);
    mouse.KeyDown(Qt::Key_Escape);
    // A held key arrives as pairs of release and press marked as repeats. Such a release does not
    // mean the user let go, so the drag must still be cancelled when the mouse button comes up.
    for (int i = 0; i < 3; ++i) {
        mouse.KeyUp(Qt::Key_Escape, Qt::NoModifier, true);
        mouse.KeyDown(Qt::Key_Escape, Qt::NoModifier, true);
    }
    QVERIFY(form->G.EscapePressed);
    mouse.Release(90, 90);
    QVERIFY(form->G.Shapes.empty());
}

void tst_CanvasInput::dragReadouts()
{
    auto form = StartUnit();
    CanvasDriver mouse(*form);
    // A move without a button leaves the panels alone.
    mouse.Move(90, 90);
    // Three blanks are the text a new window starts with. After a drag the panels are empty
    // strings instead, as the end of this test shows.
    QCOMPARE(Panel(*form, 2), QString("   "));
    QCOMPARE(Panel(*form, 3), QString("   "));
    mouse.Press(30, 30);
    mouse.Move(60, 70);  // snapped to (60, 60)
    // From (30, 30) to (60, 60) the distance is the root of 1800, about 42.43, shown without
    // decimals. The snapped point counts, not the raw (60, 70).
    QCOMPARE(Panel(*form, 2), QString("Απόσταση: 42"));
    QCOMPARE(Panel(*form, 3), QString("Σημείο X:60 Ψ:60"));
    mouse.Release(60, 60);
    QCOMPARE(Panel(*form, 2), QString());
    QCOMPARE(Panel(*form, 3), QString());
}

void tst_CanvasInput::distanceInUnits()
{
    auto form = StartUnit();
    form->G.UseUnits = true;
    form->G.UnitScale = 10;
    form->mnuViewSnap->trigger();
    CanvasDriver mouse(*form);
    mouse.Press(100, 100);
    // 60 pixels are two steps of the 30 pixel grid, and at 10 units a step that reads 20.
    mouse.Move(160, 100);
    QCOMPARE(Panel(*form, 2), QString("Απόσταση: 20"));
    mouse.Release(160, 100);

    // Each axis with its own grid spacing: √200 units.
    form->G.GridSizeY = 20;
    form->G.UnitScale = 10;
    form->G.DecimalPlaces = 2;
    mouse.Press(100, 100);
    // One step across (30 of 30) and one step down (20 of 20) make 10 units on each axis.
    // Measuring in pixels first and scaling by one spacing would give another result.
    mouse.Move(130, 120);
    QCOMPARE(Panel(*form, 2), QString("Απόσταση: 14,14"));
    mouse.Release(130, 120);
}

void tst_CanvasInput::distanceFromLastVertex()
{
    auto form = StartUnit();
    form->mnuViewSnap->trigger();
    UseTool(*form, 4);
    CanvasDriver mouse(*form);
    mouse.Press(100, 100);
    mouse.Move(100, 150);
    QCOMPARE(Panel(*form, 2), QString("Απόσταση: 50"));
    mouse.TapCtrl();
    // The vertex added at (100, 150) is now the origin: 30 across and 40 down give 50. From the
    // press point it would read 95.
    mouse.Move(130, 190);
    QCOMPARE(Panel(*form, 2), QString("Απόσταση: 50"));
    mouse.Release(130, 190);
}

// Greek number format: comma before the decimals, dot between thousands. Without a valid value the
// result is three dashes whatever the number is. A count of places outside 0 to 5 falls back to
// five, as the rows for 9 and -1 show.
void tst_CanvasInput::formatMeasure_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no value") << false << 12.0 << 2 << "---";
    QTest::newRow("five decimals") << true << 2.0 << 5 << "2,00000";
    QTest::newRow("grouping") << true << 12300.0 << 0 << "12.300";
    QTest::newRow("one decimal") << true << 120.44 << 1 << "120,4";
    QTest::newRow("root of 200") << true << std::sqrt(200.0) << 0 << "14";
    QTest::newRow("negative") << true << -1234.5678 << 3 << "-1.234,568";
    QTest::newRow("below one") << true << 0.25 << 4 << "0,2500";
    QTest::newRow("more than five") << true << 1.0 << 9 << "1,00000";
    QTest::newRow("negative places") << true << 1.0 << -1 << "1,00000";
    // Halves go to the even neighbour; values just off a half do not.
    QTest::newRow("half to even down") << true << 2.5 << 0 << "2";
    QTest::newRow("half to even up") << true << 3.5 << 0 << "4";
    QTest::newRow("negative half") << true << -2.5 << 0 << "-2";
    // The sign survives rounding to zero, so this is not the text "0".
    QTest::newRow("negative to zero") << true << -0.4 << 0 << "-0";
    QTest::newRow("negative half to zero") << true << -0.5 << 0 << "-0";
    QTest::newRow("grouped half") << true << 12344.5 << 0 << "12.344";
    QTest::newRow("half at one decimal") << true << 1.25 << 1 << "1,2";
    QTest::newRow("half at two decimals") << true << 0.125 << 2 << "0,12";
    QTest::newRow("half up at two decimals") << true << 0.375 << 2 << "0,38";
    QTest::newRow("half at five decimals") << true << 0.015625 << 5 << "0,01562";
    // The double nearest to 2.675 lies slightly below it, so it is no tie and rounds down. The
    // ties above are values a double holds exactly, such as 0.125 and 0.015625.
    QTest::newRow("just below a half") << true << 2.675 << 2 << "2,67";
    QTest::newRow("just above a half") << true << 2.5000000001 << 0 << "3";
}

void tst_CanvasInput::formatMeasure()
{
    QFETCH(bool, valid);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    auto form = StartUnit();
    form->G.DecimalPlaces = decimals;
    QCOMPARE(FormatMeasure(*form, valid, value), expected);
}

void tst_CanvasInput::bandsStayOutOfPicture()
{
    auto form = StartUnit();
    CanvasDriver mouse(*form);
    // QImage shares its pixels until one side is written to, so this keeps the old picture even if
    // the canvas paints into its own.
    const QImage before = form->picCanvas->Image;
    for (int tool : {3, 4, 5, 6, 7, 8, 9, 2}) {
        UseTool(*form, tool);
        mouse.Press(120, 120);
        mouse.Move(300, 240);
        mouse.TapCtrl();
        mouse.Move(330, 180, Qt::ShiftModifier);
        // Lets pending paint events run first, so that a band drawn into the picture by a repaint
        // would be caught too.
        QApplication::processEvents();
        QCOMPARE(form->picCanvas->Image, before);
        // On the screen the band is there, over the picture.
        const QImage screen = form->picCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(screen.copy(0, 0, 700, 400) != before);
        // Cancelling keeps the picture free of shapes; a finished one would be painted into it and
        // break the comparison for the next tool.
        mouse.KeyDown(Qt::Key_Escape);
        mouse.Release(330, 180);
        mouse.KeyUp(Qt::Key_Escape);
    }
    QCOMPARE(form->picCanvas->Image, before);
}

void tst_CanvasInput::ellipseBand()
{
    auto form = StartUnit();
    form->mnuViewSnap->trigger();
    UseTool(*form, 6);
    CanvasDriver mouse(*form);
    mouse.Press(200, 200);
    mouse.Move(170, 190);
    // A reference, so the checks below follow the live band through each move.
    const ShapeBand& band = form->shpEllipse;
    QVERIFY(band.Visible);
    // The press point is the centre and the pointer sets the half axes: 30 across and 10 down give
    // a box from 170 to 230 and from 190 to 210.
    QCOMPARE(band.Left, 170.0);
    QCOMPARE(band.Top, 190.0);
    QCOMPARE(band.Width, 60.0);
    QCOMPARE(band.Height, 20.0);
    // Ctrl makes a circle from the horizontal radius: 30 both ways, so the top goes from 190 to
    // 170. The next move without Ctrl returns to an ellipse.
    mouse.Move(170, 190, Qt::ControlModifier);
    QCOMPARE(band.Top, 170.0);
    QCOMPARE(band.Height, 60.0);
    mouse.Move(171, 190);
    QCOMPARE(band.Left, 171.0);
    QCOMPARE(band.Width, 58.0);
    QCOMPARE(band.Top, 190.0);
    mouse.Release(171, 190);
    QVERIFY(!band.Visible);
}

void tst_CanvasInput::arcBands()
{
    auto form = StartUnit();
    form->mnuViewSnap->trigger();
    UseTool(*form, 7);
    CanvasDriver mouse(*form);
    mouse.Press(200, 200);
    // The arc tool needs two lines, one radius for the start angle and one for the end angle.
    QCOMPARE(form->shpLine.size(), size_t{2});
    // 90 pixels up and 50 right: the start radius points straight up.
    mouse.Move(250, 110);
    // The horizontal distance, 50, is the radius, and each pixel up is one degree of start angle.
    // At 90 degrees the start point lies 50 above the centre, while the end angle is still 0 and
    // points right.
    QCOMPARE(QPoint(form->shpLine[0].X2, form->shpLine[0].Y2), QPoint(200, 150));
    QCOMPARE(QPoint(form->shpLine[1].X2, form->shpLine[1].Y2), QPoint(250, 200));
    QCOMPARE(QPoint(form->shpLine[0].X1, form->shpLine[0].Y1), QPoint(200, 200));
    QVERIFY(form->shpEllipse.Visible);
    QCOMPARE(form->shpEllipse.Width, 100.0);
    // Shift with the pointer 45 pixels below: the end angle alone moves.
    mouse.Move(250, 245, Qt::ShiftModifier);
    // The tolerance leaves room for the shortened pi, which is off by about 2e-13.
    QVERIFY(std::abs(form->G.EndAngle + 45 * 3.14159265359 / 180) < 1e-12);
    QVERIFY(std::abs(form->G.StartAngle - 90 * 3.14159265359 / 180) < 1e-12);
    QCOMPARE(QPoint(form->shpLine[0].X2, form->shpLine[0].Y2), QPoint(200, 150));
    // 50 times the cosine of 45 degrees is about 35.36, added to 200 on both axes and rounded.
    QCOMPARE(QPoint(form->shpLine[1].X2, form->shpLine[1].Y2), QPoint(235, 235));
    // Left of the anchor the points go to the opposite side.
    mouse.Move(150, 200);
    QCOMPARE(QPoint(form->shpLine[0].X2, form->shpLine[0].Y2), QPoint(150, 200));
    mouse.Move(150, 245);
    // The radius counts as -50 here, so the point for -45 degrees is mirrored through the centre:
    // 200 - 35.36 rounds to 165 on both axes.
    QCOMPARE(QPoint(form->shpLine[0].X2, form->shpLine[0].Y2), QPoint(165, 165));
    mouse.KeyDown(Qt::Key_Escape);
    mouse.Release(150, 245);
    QCOMPARE(form->shpLine.size(), size_t{1});
    QVERIFY(!form->shpLine[0].Visible);
}

void tst_CanvasInput::ctrlOutsideVertexDragChangesNothing()
{
    auto form = StartUnit();
    CanvasDriver mouse(*form);
    UseTool(*form, 4);
    mouse.Move(90, 90);
    mouse.TapCtrl();  // no button held
    QCOMPARE(form->shpLine.size(), size_t{1});
    QVERIFY(form->G.Vertices.empty());
    UseTool(*form, 3);
    mouse.Press(30, 30);
    mouse.Move(90, 90);
    mouse.TapCtrl();  // another tool
    QCOMPARE(form->shpLine.size(), size_t{1});
    mouse.Release(90, 90);

    // Two Ctrl releases without a move: two equal vertices in a row.
    UseTool(*form, 8);
    mouse.Press(30, 30);
    mouse.Move(90, 90);
    mouse.TapCtrl();
    mouse.TapCtrl();
    // The press gives the first vertex and each Ctrl release one more, equal or not. Each release
    // also adds a line band to the one that is there from the start, hence three lines.
    QCOMPARE(form->G.Vertices, (std::vector<QPoint>{{30, 30}, {90, 90}, {90, 90}}));
    QCOMPARE(form->shpLine.size(), size_t{3});
    mouse.Release(90, 90);
    QCOMPARE(form->shpLine.size(), size_t{1});
}

void tst_CanvasInput::gridDots()
{
    auto form = StartUnit();
    form->G.GridSizeX = 25;
    form->G.GridSizeY = 20;
    // Larger than the area the dots cover, so that dots beyond x = 700 or y = 400 would be
    // counted.
    QImage image(720, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    DeviceContext hdc(image);
    DrawGridDots(hdc, form->G);
    int dots = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores a pixel as one 32-bit word with the top byte set, the same layout
        // qRgb returns, so the values compare directly.
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != qRgb(255, 255, 255)) {
                QCOMPARE(row[x], qRgb(0, 0, 0));
                QCOMPARE(x % 25, 0);
                QCOMPARE(y % 20, 0);
                ++dots;
            }
        }
    }
    // The last column on x = 700, the last row on y = 400.
    QCOMPARE(dots, 29 * 21);
    QCOMPARE(image.pixel(700, 400), qRgb(0, 0, 0));
    // Drawing the dots must leave the pen of the device context as a new one has it.
    QCOMPARE(hdc.CurrentPen(), BlackPen());

    form->mnuViewGrid->trigger();
    QCOMPARE(form->picCanvas->Image.pixel(0, 0), qRgb(255, 255, 255));
}

void tst_CanvasInput::keyboardFocusStaysOnCanvas()
{
    auto form = StartUnit();
    form->activateWindow();
    // Without an active window QApplication::focusWidget() returns null, so the checks have to
    // wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form->picCanvas);
    ToolbarButton(form->tlbTools, 5)->trigger();
    form->mnuViewGrid->trigger();
    QCOMPARE(QApplication::focusWidget(), form->picCanvas);
}

namespace {
// Replaces the virtual CutCommand with a counter, so the key handling is tested apart from what
// cutting does to the drawing.
struct CountingCuts : frmMain {
    int Cuts = 0;
    void CutCommand() override { ++Cuts; }
};
}

void tst_CanvasInput::deleteCutsWhileCutIsEnabled()
{
    auto form = StartUnit<CountingCuts>();
    CanvasDriver keys(*form);
    keys.KeyDown(Qt::Key_Delete);
    QCOMPARE(form->Cuts, 0);
    form->mnuEditCut->setEnabled(true);
    // The count must be exactly one: Shift neither blocks the cut nor makes it run a second time.
    keys.KeyDown(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(form->Cuts, 1);
    keys.KeyDown(Qt::Key_Escape);
    QCOMPARE(form->Cuts, 1);
}

// The test class is declared in a .cpp file, so its moc output has to be included here for the
// Q_OBJECT members to be defined.
QTEST_MAIN(tst_CanvasInput)
#include "tst_CanvasInput.moc"
