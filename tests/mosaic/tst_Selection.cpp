// Mosaic's selection through the real window: the select tool's band, Select
// All, the floating move with its background and lifted pixels, the two
// reflections and the quarter turn, and the state the edit commands follow.

#include "PictureFixture.h"

#include "common/UndoPicture.h"
#include "mosaic/EditCommands.h"
#include "mosaic/Selection.h"

#include <QFile>

namespace {
// Cut, Copy (menu and buttons 7, 8) and the reflections 14, 15.
bool SelectionCommandsEnabled(frmMain& form)
{
    // Button 16, the quarter turn, is left out here: it also needs a square selection, so the
    // tests check it on its own.
    return form.mnuEditCut->isEnabled() && form.mnuEditCopy->isEnabled() && Enabled(form.tlbOptions, 7)
        && Enabled(form.tlbOptions, 8) && Enabled(form.tlbTools, 14) && Enabled(form.tlbTools, 15);
}
bool SelectionCommandsDisabled(frmMain& form)
{
    // Not the plain negation of the function above: each command must be off by itself, so a
    // half-updated toolbar fails both checks. Button 16 belongs here because without a selection
    // it is off whatever the frame's shape.
    return !form.mnuEditCut->isEnabled() && !form.mnuEditCopy->isEnabled() && !Enabled(form.tlbOptions, 7)
        && !Enabled(form.tlbOptions, 8) && !Enabled(form.tlbTools, 14) && !Enabled(form.tlbTools, 15)
        && !Enabled(form.tlbTools, 16);
}

// Fills the scripted clipboard and calls the paste command directly, so the menu's enabled state
// plays no part. The picture lands at the canvas's top-left corner and is the selection
// afterwards.
void Paste(MosaicStart& start, const QImage& picture)
{
    start.Clip->Picture = picture;
    EditPaste(*start);
}
}

// Each test starts its own window, so no selection, undo state or tool carries over from one to
// the next. Most expected canvases are built apart from the program, by laying blank and copied
// areas over a known picture, and are compared whole, so a stray pixel outside the selection fails
// too.
class tst_Selection : public QObject {
    Q_OBJECT
private slots:
    // Both sides of the band must be longer than 10 pixels to select. The pixel under the release
    // is not part of the frame: from 100 to 111 covers 100..110, which is 11 pixels, while 100 to
    // 110 gives 10 and is too short, however long the other side is.
    void selectToolBand_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("selects");
        QTest::newRow("11 x 11 selects") << QPoint(111, 111) << true;
        QTest::newRow("10 x 50 does not") << QPoint(110, 150) << false;
        QTest::newRow("50 x 10 does not") << QPoint(150, 110) << false;
    }
    void selectToolBand()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, selects);
        auto form = StartMosaic();
        SelectWithTool(*form, {100, 100}, to);
        // A QRect made from two points includes both corners, so the end point is taken back by
        // one.
        QCOMPARE(FrameOf(*form), QRect(QPoint(100, 100), to - QPoint(1, 1)));
        QVERIFY(form->shpSelect.Visible);
        QCOMPARE(form->G.HasSelection, selects);
        QVERIFY(selects ? SelectionCommandsEnabled(*form) : SelectionCommandsDisabled(*form));
        // Comparing with the plain flag works because the one row that selects, 11 x 11, is
        // square. A selecting row of another shape would need its own expectation here.
        QCOMPARE(Enabled(form->tlbTools, 16), selects);
        // An inert frame goes at the next press.
        if (!selects) {
            // A press alone, with no move or release after it, must be enough to hide the frame.
            CanvasDriver(*form).Press(300, 200);
            QVERIFY(!form->shpSelect.Visible);
        }
    }

    // With a modifier held the square's side is the horizontal distance, not the longer or the
    // shorter one: shift goes 30 across and 15 down and gives 30, ctrl goes 30 across and 80 down
    // and also gives 30. The top edge stays at the upper of the two points, so "alt, up" starts at
    // y = 90 and its 50 rows reach down past the press at 100.
    void bandFromAnyCornerAndSquareWithModifier_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("up and left") << QPoint(60, 80) << int(Qt::NoModifier) << QRect(60, 80, 40, 20);
        QTest::newRow("shift") << QPoint(130, 115) << int(Qt::ShiftModifier) << QRect(100, 100, 30, 30);
        QTest::newRow("ctrl") << QPoint(130, 180) << int(Qt::ControlModifier) << QRect(100, 100, 30, 30);
        QTest::newRow("alt, up") << QPoint(150, 90) << int(Qt::AltModifier) << QRect(100, 90, 50, 50);
    }
    void bandFromAnyCornerAndSquareWithModifier()
    {
        QFETCH(QPoint, to);
        QFETCH(int, modifier);
        QFETCH(QRect, frame);
        auto form = StartMosaic();
        ChooseTool(*form, 1);
        CanvasDriver drive(*form);
        // Press, move and release are driven one by one so that the state in the middle of the
        // drag can be checked.
        drive.Press(100, 100);
        drive.Move(to.x(), to.y(), Qt::KeyboardModifiers(modifier));
        QCOMPARE(FrameOf(*form), frame);
        QVERIFY(form->shpSelect.Visible);
        // The band changes no selection until its release.
        QVERIFY(!form->G.HasSelection);
        drive.Release(to.x(), to.y(), Qt::KeyboardModifiers(modifier));
        QVERIFY(form->G.HasSelection);
        // Only "up and left", 40 x 20, leaves the quarter turn off; the three modifier rows are
        // square.
        QCOMPARE(Enabled(form->tlbTools, 16), frame.width() == frame.height());
    }

    void selectAll_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<bool>("turns");
        QTest::newRow("500 x 300") << QSize(500, 300) << false;
        QTest::newRow("400 x 400") << QSize(400, 400) << true;
    }
    void selectAll()
    {
        QFETCH(QSize, canvas);
        QFETCH(bool, turns);
        auto form = StartMosaic();
        // The size is written to G first, because the two calls that follow take no size of their
        // own.
        form->G.CanvasSizeX = canvas.width();
        form->G.CanvasSizeY = canvas.height();
        form->CalculateSize();
        form->FitCanvasPicture();
        // Starting from another tool makes the checks on tool 1 below mean something: they fail if
        // Select All leaves the tool as it was.
        ChooseTool(*form, 10);
        form->mnuEditSelectAll->trigger();
        QCOMPARE(FrameOf(*form), QRect(QPoint(0, 0), canvas));
        QVERIFY(form->G.HasSelection && form->shpSelect.Visible);
        QCOMPARE(form->G.CurrentTool, 1);
        QVERIFY(ToolbarButton(form->tlbTools, 1)->isChecked());
        QVERIFY(form->tlbSubOptions->isHidden());
        QVERIFY(SelectionCommandsEnabled(*form));
        QCOMPARE(Enabled(form->tlbTools, 16), turns);

        // Its first drag leaves the area it uncovers blank.
        const QImage picture = Traceable(canvas.width(), canvas.height());
        // The picture is replaced after Select All, so the result is right only if the pixels are
        // lifted when the drag begins and not when they were selected.
        form->picCanvas->Image = picture;
        MoveSelection(*form, {50, 50}, {{60, 50}});
        // The whole picture moves 10 to the right: columns 0..9 turn blank and its last 10 columns
        // fall off the canvas.
        const QImage expected
            = Placed(Blank(canvas.width(), canvas.height(), form->CanvasBackColor()), picture, 10, 0);
        QCOMPARE(form->picCanvas->Image, expected);
    }

    void moveLeavesBlankAndShowsLiftedPixels()
    {
        auto form = StartMosaic();
        const QImage picture = Traceable(500, 300);
        form->picCanvas->Image = picture;
        SelectWithTool(*form, {100, 100}, {150, 140});
        QCOMPARE(FrameOf(*form), QRect(100, 100, 50, 40));
        QVERIFY(!form->G.Modified);

        // The frame moves by the distance from the press to the last point, (150, 130) - (120,
        // 110) = (30, 20), and the stop on the way must leave no trace on the canvas.
        MoveSelection(*form, {120, 110}, {{135, 120}, {150, 130}});
        QCOMPARE(FrameOf(*form), QRect(130, 120, 50, 40));
        QImage expected = picture;
        // The old and new places overlap, so the blank goes down before the lifted pixels; the
        // other order would wipe out part of the moved area.
        expected = Placed(expected, Blank(50, 40, form->CanvasBackColor()), 100, 100);
        expected = Placed(expected, picture.copy(100, 100, 50, 40), 130, 120);
        QCOMPARE(form->picCanvas->Image, expected);
        QVERIFY(form->G.HasSelection && !form->G.IsMovingSelection && !form->G.ButtonDown);
        QVERIFY(form->shpSelect.Visible);
        QVERIFY(form->G.Modified);
        QCOMPARE(form->windowTitle(), QString("untitled - Pelvion (modified)"));

        // Undo puts back the picture as it was before the press.
        form->mnuEditUndo->trigger();
        QCOMPARE(form->picCanvas->Image, picture);
        QVERIFY(!form->G.HasSelection && !form->shpSelect.Visible);
    }

    void pressAndReleaseWithoutMoveOnlyWritesUndo()
    {
        auto form = StartMosaic();
        const QImage picture = Traceable(500, 300);
        form->picCanvas->Image = picture;
        SelectWithTool(*form, {10, 10}, {60, 60});
        // Selecting alone writes no undo copy, so the one found below comes from the press.
        QVERIFY(!form->mnuEditUndo->isEnabled());
        MoveSelection(*form, {30, 30}, {});
        QVERIFY(form->mnuEditUndo->isEnabled());
        QVERIFY(QFile::exists(UndoFilePath(*form)));
        QCOMPARE(form->picCanvas->Image, picture);
        QCOMPARE(FrameOf(*form), QRect(10, 10, 50, 50));
        QVERIFY(form->G.HasSelection && !form->G.Modified);
    }

    // A pasted picture has covered pixels rather than left a hole, so dragging it away must bring
    // those back and not a blank.
    void pastedPictureDraggedAwayRestoresWhatItCovered()
    {
        auto start = StartMosaic();
        frmMain& form = *start;
        const QImage picture = Traceable(500, 300);
        form.picCanvas->Image = picture;
        const QImage pasted = Blank(40, 30, Qt::red);
        Paste(start, pasted);
        QCOMPARE(form.picCanvas->Image, Placed(picture, pasted, 0, 0));

        // Two drags: the second press writes the undo copy, which the
        // background survives.
        MoveSelection(form, {5, 5}, {{25, 15}});
        // The first drag left the frame at (20, 10), so this press at (30, 20) falls inside it.
        // The distance (80, 80) then takes it to (100, 80).
        MoveSelection(form, {30, 20}, {{110, 90}});
        QCOMPARE(FrameOf(form), QRect(100, 80, 40, 30));
        QCOMPARE(form.picCanvas->Image, Placed(picture, pasted, 100, 80));
    }

    void selectionOffTheCanvasKeepsItsPixels_data()
    {
        QTest::addColumn<bool>("releasedOutside");
        QTest::newRow("within one drag") << false;
        QTest::newRow("released half outside, dragged back") << true;
    }
    void selectionOffTheCanvasKeepsItsPixels()
    {
        QFETCH(bool, releasedOutside);
        auto form = StartMosaic();
        const QImage picture = Traceable(500, 300);
        form->picCanvas->Image = picture;
        SelectWithTool(*form, {460, 250}, {500, 290});
        QCOMPARE(FrameOf(*form), QRect(460, 250, 40, 40));
        // Taken from the original picture, since the canvas holds only part of these pixels while
        // the frame hangs over its edge.
        const QImage lifted = picture.copy(460, 250, 40, 40);
        const QImage leftBehind = Placed(picture, Blank(40, 40, form->CanvasBackColor()), 460, 250);

        // Both ways end at (420, 210). At (480, 270) only 20 x 30 of the 40 x 40 pixels lie on the
        // 500 x 300 canvas, so lifting them again from the canvas at the second press would lose
        // the rest.
        if (releasedOutside) {
            MoveSelection(*form, {470, 260}, {{490, 280}});
            QCOMPARE(FrameOf(*form), QRect(480, 270, 40, 40));
            QCOMPARE(form->picCanvas->Image, Placed(leftBehind, lifted, 480, 270));
            MoveSelection(*form, {485, 275}, {{425, 215}});
        } else {
            MoveSelection(*form, {470, 260}, {{490, 280}, {430, 220}});
        }
        QCOMPARE(FrameOf(*form), QRect(420, 210, 40, 40));
        QCOMPARE(form->picCanvas->Image, Placed(leftBehind, lifted, 420, 210));
    }

    void reflections_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("leftRight");
        QTest::newRow("14 left-right") << 14 << true;
        QTest::newRow("15 top-bottom") << 15 << false;
    }
    void reflections()
    {
        QFETCH(int, button);
        QFETCH(bool, leftRight);
        auto form = StartMosaic();
        const QImage picture = Traceable(500, 300);
        form->picCanvas->Image = picture;
        SelectWithTool(*form, {100, 100}, {150, 140});
        ToolbarButton(form->tlbTools, button)->trigger();

        const QImage area = picture.copy(100, 100, 50, 40);
        const QImage mirrored = area.mirrored(leftRight, !leftRight);
        // Checks the expectation itself: the corner must come from the far end of the row, x = 49,
        // or of the column, y = 39, so that swapped arguments to mirrored() do not pass.
        QCOMPARE(mirrored.pixel(0, 0), leftRight ? area.pixel(49, 0) : area.pixel(0, 39));
        QCOMPARE(form->picCanvas->Image, Placed(picture, mirrored, 100, 100));
        QVERIFY(form->mnuEditUndo->isEnabled());
        QCOMPARE(form->windowTitle(), QString("untitled - Pelvion (modified)"));
        QCOMPARE(FrameOf(*form), QRect(100, 100, 50, 40));
        QVERIFY(form->G.HasSelection && SelectionCommandsEnabled(*form));

        // Still selected and movable: the mirrored pixels move.
        MoveSelection(*form, {110, 110}, {{310, 110}});
        // The place left behind is blank, not the area as it was before the reflection.
        const QImage leftBehind = Placed(picture, Blank(50, 40, form->CanvasBackColor()), 100, 100);
        QCOMPARE(form->picCanvas->Image, Placed(leftBehind, mirrored, 300, 100));
    }

    // Three pixels a side is too small for the select tool's band, but a paste selects at any
    // size, which keeps the turn small enough to check pixel by pixel.
    void quarterTurnOfAPastedThreeByThree()
    {
        auto start = StartMosaic();
        frmMain& form = *start;
        // a b c / d e f / g h i
        QImage abc(3, 3, QImage::Format_RGB32);
        // Numbers the pixels row by row and gives them red values of 10 for a up to 90 for i.
        for (int n = 0; n < 9; ++n)
            abc.setPixel(n % 3, n / 3, qRgb(10 * (n + 1), 0, 0));
        Paste(start, abc);
        QVERIFY(Enabled(form.tlbTools, 16));
        ToolbarButton(form.tlbTools, 16)->trigger();

        // g d a / h e b / i f c
        const int turned[9] = {7, 4, 1, 8, 5, 2, 9, 6, 3};
        // The turn is clockwise: the top-left pixel must now be g, the seventh, with red 70.
        for (int n = 0; n < 9; ++n)
            QCOMPARE(qRed(form.picCanvas->Image.pixel(n % 3, n / 3)), 10 * turned[n]);
        QVERIFY(form.mnuEditUndo->isEnabled());
        QVERIFY(form.G.HasSelection);
        QCOMPARE(FrameOf(form), QRect(0, 0, 3, 3));

        // The turned pixels move, and what the paste covered comes back.
        const QImage turnedArea = form.picCanvas->Image.copy(0, 0, 3, 3);
        MoveSelection(form, {1, 1}, {{11, 21}});
        // Nothing was drawn before the paste, so what it covered is the blank canvas.
        const QImage blank = Blank(500, 300, form.CanvasBackColor());
        QCOMPARE(form.picCanvas->Image, Placed(blank, turnedArea, 10, 20));
    }

    void toolChangeEndsTheSelection()
    {
        auto form = StartMosaic();
        // The 50 x 50 band gives a live selection first, so the checks after the tool change
        // cannot pass on a window that never had one.
        SelectWithTool(*form, {10, 10}, {60, 60});
        QVERIFY(SelectionCommandsEnabled(*form));
        ChooseTool(*form, 3);
        QVERIFY(!form->G.HasSelection && !form->shpSelect.Visible);
        QVERIFY(SelectionCommandsDisabled(*form));
    }
};

QTEST_MAIN(tst_Selection)
#include "tst_Selection.moc"
