// Mosaic's Cut, Copy, Paste and Undo through the real window, with the
// scripted clipboard and message box in place of the system's.

#include "PictureFixture.h"

#include "common/UndoPicture.h"
#include "mosaic/EditCommands.h"
#include "platform/ui/RecordingHourglass.h"
#include "platform/ui/ScriptedMessageBox.h"

namespace {
const QString EnlargeQuestion = QStringLiteral("Tο bitmap ειναι μεγαλύτερο απο τον καμβά. Να μεγαλώσω τον κανβά?");

// The size the window's globals hold. Paste checks it apart from the picture's and the widget's
// own sizes, which must follow it.
QSize CanvasSize(const frmMain& form)
{
    return {form.G.CanvasSizeX, form.G.CanvasSizeY};
}
}

// Each test starts a window of its own with StartMosaic, so the scripted clipboard's counts, the
// selection and the modified mark begin afresh. Pictures are put straight into picCanvas->Image,
// which makes no undo copy; a test that needs one calls SaveUndo itself.
class tst_EditCommands : public QObject {
    Q_OBJECT
private slots:
    void cutLeavesBlankAndFloatsOverIt()
    {
        auto start = StartMosaic();
        frmMain& form = *start;
        const QImage before = Traceable(500, 300);
        form.picCanvas->Image = before;
        // The undo copy is taken first and the red corner added after it, so the copy and the
        // picture being cut differ. Had the cut saved a copy of its own, Undo would bring the red
        // corner back.
        SaveUndo(form);
        form.picCanvas->Image = Placed(before, Blank(5, 5, Qt::red), 0, 0);
        const QImage picture = form.picCanvas->Image;
        // The far corner is exclusive: a drag from (100, 100) to (150, 140) selects 50 x 40
        // pixels.
        SelectWithTool(form, {100, 100}, {150, 140});
        // Installed after the drag, so that the calls it records are those of the cut alone.
        auto& pointer = InstallService<RecordingHourglass>(form.Services().WaitPointer);

        CanvasDriver(form).KeyDown(Qt::Key_Delete);
        QCOMPARE(start.Clip->Puts, 1);
        QCOMPARE(*start.Clip->Picture, picture.copy(100, 100, 50, 40));
        // What floats is a blank block lying over the blank hole, so the canvas shows one blank 50
        // x 40 area while the selection stays active.
        QCOMPARE(form.picCanvas->Image, Placed(picture, Blank(50, 40, form.CanvasBackColor()), 100, 100));
        QCOMPARE(FrameOf(form), QRect(100, 100, 50, 40));
        QVERIFY(form.G.HasSelection && form.shpSelect.Visible);
        QCOMPARE(form.windowTitle(), QString("untitled - Pelvion (modified)"));
        QCOMPARE(pointer.Calls, (QStringList{"Show", "Restore"}));
        QVERIFY(form.mnuEditPaste->isEnabled());

        // No undo copy of its own: Undo goes back to the one before the cut.
        form.mnuEditUndo->trigger();
        QCOMPARE(form.picCanvas->Image, before);
        QVERIFY(!form.mnuEditUndo->isEnabled());
        QVERIFY(form.G.Modified);
    }

    void cutOfASelectionHalfOffTheCanvasLeavesNothingToBringBack()
    {
        auto start = StartMosaic();
        frmMain& form = *start;
        const QImage picture = Traceable(500, 300);
        form.picCanvas->Image = picture;
        // A 40 x 40 block, still wholly on the 500 x 300 canvas. The move by (20, 20) then takes
        // it to (480, 270), where only 20 x 30 of its pixels lie on the canvas.
        SelectWithTool(form, {460, 250}, {500, 290});
        MoveSelection(form, {470, 260}, {{490, 280}});
        QCOMPARE(FrameOf(form), QRect(480, 270, 40, 40));
        form.mnuEditCut->trigger();
        const QImage afterCut = form.picCanvas->Image;

        // The cut pixels are gone, also those that lay off the canvas: the
        // blank selection dragged back onto the canvas brings none of them.
        MoveSelection(form, {485, 275}, {{425, 215}});
        // The second drag moves the frame by (-60, -60), from (480, 270) to (420, 210). Expected
        // are a blank 20 x 30 where it left the canvas's corner and the full blank 40 x 40 where
        // it lands; a cut that cleared just the visible part would show old pixels in the latter.
        const QImage blank = Blank(40, 40, form.CanvasBackColor());
        QCOMPARE(form.picCanvas->Image, Placed(Placed(afterCut, blank.copy(0, 0, 20, 30), 480, 270), blank, 420, 210));
    }

    void copyTakesThePictureWithoutGridOrFrame()
    {
        auto start = StartMosaic();
        frmMain& form = *start;
        const QImage picture = Traceable(500, 300);
        form.picCanvas->Image = picture;
        form.mnuViewGrid->trigger();
        QVERIFY(form.G.ShowGrid);
        SelectWithTool(form, {10, 10}, {71, 51});
        // The grid and the frame are on the screen.
        QCOMPARE(ShownCanvas(form).pixel(30, 19), qRgb(220, 220, 220));

        form.mnuEditCopy->trigger();
        QCOMPARE(*start.Clip->Picture, picture.copy(10, 10, 61, 41));
        QCOMPARE(form.picCanvas->Image, picture);
        QVERIFY(!form.G.Modified);
        QVERIFY(!form.mnuEditUndo->isEnabled());
        QVERIFY(form.mnuEditPaste->isEnabled());
    }

    void paste_data()
    {
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<int>("answer");  // 0: no question
        QTest::addColumn<QSize>("canvas");
        // The selection is the part of the bitmap that fits the resulting canvas, not always the
        // whole bitmap.
        QTest::addColumn<QSize>("selection");
        QTest::newRow("600 x 400, Yes") << QSize(600, 400) << int(AnswerYes) << QSize(600, 400) << QSize(600, 400);
        QTest::newRow("600 x 400, No") << QSize(600, 400) << int(AnswerNo) << QSize(500, 300) << QSize(500, 300);
        // Each side grows by itself: the width goes from 500 to 600, while the height stays 300
        // because the bitmap needs only 100.
        QTest::newRow("600 x 100, Yes") << QSize(600, 100) << int(AnswerYes) << QSize(600, 300) << QSize(600, 100);
        QTest::newRow("600 x 100, No") << QSize(600, 100) << int(AnswerNo) << QSize(500, 300) << QSize(500, 100);
        QTest::newRow("100 x 100") << QSize(100, 100) << 0 << QSize(500, 300) << QSize(100, 100);
        QTest::newRow("500 x 300 fits") << QSize(500, 300) << 0 << QSize(500, 300) << QSize(500, 300);
        // One column too many even after Yes: the canvas stops at MaxCanvasSide and the last
        // column is cut off.
        QTest::newRow("wider than the largest canvas, Yes")
            << QSize(MaxCanvasSide + 1, 20) << int(AnswerYes) << QSize(MaxCanvasSide, 300) << QSize(MaxCanvasSide, 20);
    }
    void paste()
    {
        QFETCH(QSize, bitmap);
        QFETCH(int, answer);
        QFETCH(QSize, canvas);
        QFETCH(QSize, selection);
        auto start = StartMosaic();
        frmMain& form = *start;
        auto& msg = InstallService<ScriptedMessageBox>(form.Services().MsgBox);
        msg.Answers = {answer};
        const QImage picture = Traceable(500, 300);
        form.picCanvas->Image = picture;
        // Mirrored both ways, since an unmirrored 500 x 300 bitmap would equal the canvas and a
        // paste that did nothing would pass.
        const QImage pasted = Traceable(bitmap.width(), bitmap.height()).mirrored(true, true);
        start.Clip->Picture = pasted;
        // Some tool other than 1, so that the check for tool 1 below proves the paste switched to
        // it.
        ChooseTool(form, 10);

        form.mnuEditPaste->trigger();
        if (answer) {
            QCOMPARE(msg.Calls.size(), 1);
            QCOMPARE(msg.Calls[0].Prompt, EnlargeQuestion);
            QCOMPARE(msg.Calls[0].Style, 36);
            QCOMPARE(msg.Calls[0].Title, QString("Pelvion"));
        } else {
            QVERIFY(msg.Calls.isEmpty());
        }
        QCOMPARE(CanvasSize(form), canvas);
        QCOMPARE(form.picCanvas->Image.size(), canvas);
        QCOMPARE(form.picCanvas->size(), canvas);
        QCOMPARE(FrameOf(form), QRect(QPoint(0, 0), selection));
        QVERIFY(form.G.HasSelection && form.shpSelect.Visible);
        QCOMPARE(form.G.CurrentTool, 1);
        QVERIFY(form.tlbSubOptions->isHidden());
        QVERIFY(form.mnuEditCut->isEnabled());
        QCOMPARE(form.windowTitle(), QString("untitled - Pelvion (modified)"));
        QVERIFY(!form.mnuEditUndo->isEnabled());
        // The pasted part on the old picture, grown with the canvas colour.
        const QImage grown = Placed(Blank(canvas.width(), canvas.height(), form.CanvasBackColor()), picture, 0, 0);
        // For 600 x 100 with Yes, the old picture fills the left 500 columns of a 600 x 300 blank,
        // then the bitmap covers the top 100 rows.
        QCOMPARE(form.picCanvas->Image, Placed(grown, pasted.copy(QRect(QPoint(0, 0), selection)), 0, 0));
    }

    void pasteWithoutAPictureDoesNothing()
    {
        auto start = StartMosaic();
        frmMain& form = *start;
        start.Clip->Picture.reset();
        // Called directly, because trigger() does nothing on a disabled menu item and the
        // command's own handling of an empty clipboard would go untested.
        EditPaste(form);
        QCOMPARE(form.G.CurrentTool, 2);
        QVERIFY(!form.G.HasSelection && !form.G.Modified);
        // The clipboard is asked for a size once, and without one no decode is tried.
        QCOMPARE(start.Clip->Sizes, 1);
        QCOMPARE(start.Clip->Decodes, 0);
    }

    // Measured before it is decoded: a picture whose pixels take more than
    // 1 GiB is refused with the memory message and never decoded, as is one
    // whose memory the decoder cannot have; up to the bound it is taken.
    void pastedPictureWithinItsMemory_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("noMemory");
        QTest::addColumn<bool>("refused");
        // At 4 bytes a pixel, 16384 x 16384 is exactly 2^30 bytes, the last size taken. One more
        // column adds 65536 bytes and is refused.
        QTest::newRow("16384 x 16384: 1 GiB") << QSize(16384, 16384) << false << false;
        QTest::newRow("16385 x 16384") << QSize(16385, 16384) << false << true;
        QTest::newRow("20000 x 20000") << QSize(20000, 20000) << false << true;
        // About 16 GiB, a byte count that does not fit in 32 bits, so the bound must be worked out
        // in a wider type.
        QTest::newRow("65535 x 65535") << QSize(65535, 65535) << false << true;
        QTest::newRow("no memory for 700 x 400") << QSize(700, 400) << true << true;
    }
    void pastedPictureWithinItsMemory()
    {
        QFETCH(QSize, size);
        QFETCH(bool, noMemory);
        QFETCH(bool, refused);
        auto start = StartMosaic();
        frmMain& form = *start;
        auto& msg = InstallService<ScriptedMessageBox>(form.Services().MsgBox);
        const QImage canvas = form.picCanvas->Image;
        if (noMemory)
            start.Clip->Picture = Traceable(size.width(), size.height());
        else
            start.Clip->OfferedSize = size;  // too large to make here
        start.Clip->NoMemory = noMemory;
        EditPaste(form);
        // A decode is tried when the size is within the bound, even if it then fails for lack of
        // memory; a size over the bound never gets that far.
        QCOMPARE(start.Clip->Decodes, noMemory || !refused ? 1 : 0);
        QCOMPARE(msg.Calls.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(msg.Calls[0].Prompt, QString("Δεν υπάρχει αρκετή μνήμη για την εικόνα!"));
            QCOMPARE(msg.Calls[0].Style, int(StyleExclamationOk));
            QCOMPARE(msg.Calls[0].Title, QString("Pelvion"));
        }
        // This holds for the accepted size too: the clipboard was given only a size there, with no
        // picture to paste, so the row checks just that the decode is tried without a message.
        QCOMPARE(form.picCanvas->Image, canvas);
        QVERIFY(!form.G.HasSelection && !form.G.Modified);
        QVERIFY(form.picTransfer.isNull());
    }

    void undoAfterAnEnlargingPasteKeepsTheLargerCanvas()
    {
        auto start = StartMosaic();
        frmMain& form = *start;
        InstallService<ScriptedMessageBox>(form.Services().MsgBox).Answers = {AnswerYes};
        const QImage before = Traceable(500, 300);
        form.picCanvas->Image = before;
        SaveUndo(form);
        start.Clip->Picture = Blank(600, 400, Qt::red);
        form.timPulse_Timer();
        form.mnuEditPaste->trigger();
        QCOMPARE(CanvasSize(form), QSize(600, 400));

        form.mnuEditUndo->trigger();
        QCOMPARE(CanvasSize(form), QSize(600, 400));
        // Undo restores pixels, not the canvas size: the 500 x 300 picture returns at the top
        // left, and the strips the paste added turn from red to the canvas colour.
        QCOMPARE(form.picCanvas->Image, Placed(Blank(600, 400, form.CanvasBackColor()), before, 0, 0));
        QVERIFY(!form.G.HasSelection && !form.shpSelect.Visible);
        QVERIFY(!form.mnuEditCut->isEnabled());
        QCOMPARE(form.windowTitle(), QString("untitled - Pelvion (modified)"));
        // One level: Undo is spent.
        QVERIFY(!form.mnuEditUndo->isEnabled());
    }

    void undoOnASmallerCanvasCutsThePicture()
    {
        auto form = StartMosaic();
        const QImage before = Traceable(500, 300);
        form->picCanvas->Image = before;
        SaveUndo(*form);
        // The canvas is shrunk by hand after the undo copy was saved, so the undo file still holds
        // 500 x 300 while the canvas is 200 x 100. Undo must keep the top-left part and not
        // enlarge the canvas again.
        form->G.CanvasSizeX = 200;
        form->G.CanvasSizeY = 100;
        form->CalculateSize();
        form->FitCanvasPicture();
        form->mnuEditUndo->trigger();
        QCOMPARE(form->picCanvas->Image, before.copy(0, 0, 200, 100));
    }
};

QTEST_MAIN(tst_EditCommands)
#include "tst_EditCommands.moc"
