// Motif's cell clipboard: cells cut, copied and pasted through the system
// clipboard, only pictures of the motif's size accepted.

#include "MotifFixture.h"
#include "motif/CellClipboard.h"
#include "tests/support/RandomPicture.h"

// The commands run against a scripted clipboard, whose Puts and Decodes count what was handed over
// and what was decoded. The motif is 30 x 20 throughout, so cell edges lie at multiples of 30 and
// 20.
class tst_CellClipboard : public QObject {
    Q_OBJECT
private slots:
    void cutCell3PastesIntoCell2()
    {
        MotifWindow w;
        const QImage motif = RandomPicture(30, 20);
        QVERIFY(w.Open(motif));
        w.Layout(2);
        // Layout 2 shows two copies side by side; x = 45 falls in the right one, 30..59.
        w.Click(45, 5);
        w.Options(7)->trigger();

        QCOMPARE(w.clip.Puts, 1);
        QCOMPARE(*w.clip.Picture, motif);
        QCOMPARE(w.Canvas().copy(30, 0, 30, 20), w->BlankPicture(30, 20));
        QCOMPARE(w.Canvas().copy(0, 0, 30, 20), motif);
        QVERIFY(w->G.Modified);
        QCOMPARE(w->windowTitle(), "motif - Tramelo (modified)");
        // The list covers everything since the window was built, so neither opening nor the layout
        // may show the hourglass, and the cut shows it once and restores it.
        QCOMPARE(w.pointer.Calls, (QStringList{"Show", "Restore"}));

        // The blanked cell's own picture goes into the left cell.
        w->G.Modified = false;
        // The left cell already holds the motif, so the canvas looks the same after the paste. The
        // flag, cleared just before, is what proves that the paste ran.
        w.Click(5, 5);
        w->timPulse_Timer();
        w.Options(9)->trigger();
        QCOMPARE(w.Canvas().copy(0, 0, 30, 20), motif);
        QVERIFY(w->G.Modified);
        QVERIFY(w->shpSelect.Visible && w->mnuEditCut->isEnabled());
        QVERIFY(w.msg.Calls.isEmpty());
    }

    void copyThenPasteIntoTheSameCell()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(30, 20)));
        w.Layout(4);
        // The point lies in the cell that starts at (30, 20), the area compared below.
        w.Click(40, 30);
        const QImage canvas = w.Canvas();
        w->mnuEditCopy->trigger();
        QVERIFY(!w->G.Modified);
        QCOMPARE(*w.clip.Picture, canvas.copy(30, 20, 30, 20));
        w->timPulse_Timer();
        w->mnuEditPaste->trigger();
        QCOMPARE(w.Canvas(), canvas);
        // Pasting identical pixels still counts as a change.
        QVERIFY(w->G.Modified);
    }

    void pictureOfAnotherSizeIsRefused_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("one wider") << QSize(31, 20);
        QTest::newRow("one higher") << QSize(30, 21);
        QTest::newRow("one narrower") << QSize(29, 20);
        QTest::newRow("beyond the decoder's limit") << QSize(6000, 6000);
        // 65535 x 65535 is 4,294,836,225 pixels, more than a 32-bit int holds, which is why the
        // test multiplies in qint64.
        QTest::newRow("the largest a header tells") << QSize(65535, 65535);
    }
    void pictureOfAnotherSizeIsRefused()
    {
        QFETCH(QSize, size);
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(30, 20)));
        w.Click(5, 5);
        const QImage canvas = w.Canvas();
        // Larger ones are offered by size alone, as another program's
        // picture is measured: a refused picture is never decoded.
        if (qint64(size.width()) * size.height() > 1000 * 1000)
            w.clip.OfferedSize = size;
        else
            w.clip.Picture = RandomPicture(size.width(), size.height(), 3);
        // Called directly, so the refusal must come from the command itself and not from a
        // disabled menu entry.
        PasteCell(*w, w->G.SelectedCell);
        QCOMPARE(w.clip.Decodes, 0);
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Ο Clipboard περιέχει εικόνα διαφορετικών διαστάσεων!");
        QCOMPARE(w.msg.Calls[0].Style, int(StyleExclamationOk));
        QCOMPARE(w.msg.Calls[0].Title, "Tramelo");
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(!w->G.Modified);
        QVERIFY(w->shpSelect.Visible);
    }

    void pictureWhoseMemoryCannotBeHadIsTold()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(30, 20)));
        w.Click(5, 5);
        const QImage canvas = w.Canvas();
        // The size matches, so the paste gets past the size check and fails only for want of
        // memory.
        w.clip.Picture = RandomPicture(30, 20, 3);
        w.clip.NoMemory = true;
        PasteCell(*w, w->G.SelectedCell);
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, NoMemoryMessage());
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(!w->G.Modified);
    }

    void pasteWithTheClipboardEmptiedMeanwhileDoesNothing()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(30, 20)));
        w.Click(5, 5);
        const QImage canvas = w.Canvas();
        // The clipboard was never filled. The direct call acts like a click that arrives after the
        // contents have gone, and it must stay silent.
        PasteCell(*w, 1);
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(w.msg.Calls.isEmpty());
        QVERIFY(!w->G.Modified);
    }

    // A number without a cell moves no pixel; cut and paste still modify.
    void numberWithoutACell()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(30, 20)));
        const QImage canvas = w.Canvas();
        CopyCell(*w, 0);
        QCOMPARE(w.clip.Puts, 0);
        // Nothing reaches the clipboard and no pixel changes, yet the document counts as modified.
        CutCell(*w, 10);
        QCOMPARE(w.clip.Puts, 0);
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(w->G.Modified);
        w->G.Modified = false;
        // A picture of the right size leaves the cell number as the only reason for the canvas to
        // stay unchanged.
        w.clip.Picture = RandomPicture(30, 20, 5);
        PasteCell(*w, -1);
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(w->G.Modified);
    }
};

QTEST_MAIN(tst_CellClipboard)
#include "tst_CellClipboard.moc"
