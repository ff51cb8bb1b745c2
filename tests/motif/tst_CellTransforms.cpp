// Motif's cell mirrors and quarter turn, and Undo of the canvas through the
// undo picture.

#include "MotifFixture.h"
#include "common/UndoPicture.h"
#include "common/core/BitmapFile.h"
#include "motif/CellClipboard.h"
#include "motif/CellTransforms.h"
#include "tests/support/PictureArt.h"
#include "tests/support/RandomPicture.h"

#include <QFile>

using PictureArt::FromArt;
using PictureArt::ToArt;

namespace {
QImage Cell(MotifWindow& w, const QRect& cell)
{
    return w.Canvas().copy(cell);
}
}

// Runs the two mirrors and the quarter turn through toolbar buttons 6, 7 and 8, and takes them
// back with Undo. A command first writes the whole canvas to the undo file and then moves the
// pixels of the selected cell; the motif in picTransfer stays as it was. Small motifs are drawn as
// rows of letters, one letter a pixel, so the expected result can be read directly, while random
// pictures serve where before and after are compared.
class tst_CellTransforms : public QObject {
    Q_OBJECT
private slots:
    // Motif 3 x 3 in layout 4: cell 7 is columns 3 to 5 of rows 0 to 2.
    void eachCommandMovesTheCellsPixels_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("cell");
        // From the rows ryb, yg# and r.. the vertical mirror reverses each row (ryb becomes byr),
        // and the horizontal one reverses the order of the rows. The quarter turn is clockwise:
        // the left column read upwards, r y r, becomes the top row, and the middle column, . g y,
        // the second.
        QTest::newRow("vertical") << 6 << QStringList{"byr", "#gy", "..r"};
        QTest::newRow("horizontal") << 7 << QStringList{"r..", "yg#", "ryb"};
        QTest::newRow("quarter turn") << 8 << QStringList{"ryr", ".gy", ".#b"};
    }
    void eachCommandMovesTheCellsPixels()
    {
        QFETCH(int, button);
        QFETCH(QStringList, cell);
        MotifWindow w;
        const QImage motif = FromArt({"ryb", "yg#", "r.."});
        QVERIFY(w.Open(motif));
        w.Layout(4);
        // Column 4 is past the first three and row 1 is within them, so the click meets the top
        // right cell.
        w.Click(4, 1);
        QCOMPARE(w->G.SelectedCell, 7);

        w.Tools(button)->trigger();

        // The first three rows join the plain left cell to the changed right one; the last three
        // must be two plain copies.
        COMPARE_ART(ToArt(w.Canvas()), (QStringList{"ryb" + cell[0], "yg#" + cell[1], "r.." + cell[2], "rybryb",
                                                    "yg#yg#", "r..r.."}));
        QCOMPARE(w->picTransfer, motif);
        QVERIFY(w->G.Modified);
        QCOMPARE(w->windowTitle(), "motif - Tramelo (modified)");
        QVERIFY(w->mnuEditUndo->isEnabled());
        QCOMPARE(w.pointer.Calls, (QStringList{"Show", "Restore"}));
        // The frame stays, and with it Cut, Copy and the cell commands.
        QVERIFY(w->shpSelect.Visible);
        QVERIFY(w->mnuEditCut->isEnabled() && w->mnuEditCopy->isEnabled() && w.Tools(6)->isEnabled());
    }

    // The one cell of layout 1 is the whole canvas.
    void quarterTurnOfTheWholeCanvas()
    {
        MotifWindow w;
        const QImage motif = FromArt({"ryb", "yg#", "r.."});
        QVERIFY(w.Open(motif));
        w.Click(1, 1);
        w.Tools(8)->trigger();
        COMPARE_ART(ToArt(w.Canvas()), (QStringList{"ryr", ".gy", ".#b"}));
        QCOMPARE(w->picTransfer, motif);
        // Three more turns complete the circle, so the canvas equals the motif again.
        for (int i = 0; i < 3; ++i)
            w.Tools(8)->trigger();
        QCOMPARE(w.Canvas(), motif);
        w->mnuEditUndo->trigger();
        // Undo goes back one command, not to the start: what returns is the canvas after three
        // turns, which is one quarter turn counterclockwise.
        COMPARE_ART(ToArt(w.Canvas()), (QStringList{"b#.", "yg.", "ryr"}));
    }

    void repeatedCommandsGiveTheCellBack_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("times");
        QTest::newRow("two vertical") << 6 << 2;
        QTest::newRow("two horizontal") << 7 << 2;
        QTest::newRow("four turns") << 8 << 4;
    }
    void repeatedCommandsGiveTheCellBack()
    {
        QFETCH(int, button);
        QFETCH(int, times);
        MotifWindow w;
        // The motif is square because the quarter turn is disabled for others, and its odd side
        // gives the mirrors a middle line that must stay in place.
        QVERIFY(w.Open(RandomPicture(37, 37)));
        w.Layout(4);
        w.Click(50, 50);
        const QImage canvas = w.Canvas();
        for (int i = 0; i < times - 1; ++i) {
            w.Tools(button)->trigger();
            // The canvas must differ before the last command, so a command that does nothing
            // cannot pass.
            QVERIFY(w.Canvas() != canvas);
        }
        w.Tools(button)->trigger();
        QCOMPARE(w.Canvas(), canvas);
    }

    // A cell one pixel across its mirror's direction stays as it is, and
    // the document is still modified.
    void onePixelCells_data()
    {
        QTest::addColumn<QSize>("motif");
        QTest::addColumn<int>("button");
        QTest::newRow("1 wide, vertical") << QSize(1, 6) << 6;
        QTest::newRow("1 high, horizontal") << QSize(6, 1) << 7;
    }
    void onePixelCells()
    {
        QFETCH(QSize, motif);
        QFETCH(int, button);
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(motif.width(), motif.height())));
        w.Layout(2);
        // In the motif 1 wide, x 1 is the right cell; in the one 6 wide it is still the left cell.
        // Either way the cell is one pixel across the mirror's direction.
        w.Click(1, 0);
        const QImage canvas = w.Canvas();
        w.Tools(button)->trigger();
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(w->G.Modified);
    }

    void numberWithoutACellStillWritesUndo()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(10, 10)));
        const QImage canvas = w.Canvas();
        // The functions are called directly, because the toolbar always passes on a selected cell.
        // Flag and menu are reset in each round so that every command has to set both itself.
        for (auto command : {ReflectCellVertical, ReflectCellHorizontal, RotateCell90}) {
            w->G.Modified = false;
            w->mnuEditUndo->setEnabled(false);
            command(*w, 0);
            QCOMPARE(w.Canvas(), canvas);
            QVERIFY(w->G.Modified && w->mnuEditUndo->isEnabled());
        }
    }

    // The undo picture is the whole canvas before the command, frame left
    // out; Undo puts it back once, hides the frame and disables the cell
    // commands.
    void undoRestoresTheCanvas()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(20, 16)));
        w.Layout(4);
        w.Click(25, 20);
        const QImage canvas = w.Canvas();
        w.Tools(7)->trigger();

        // The file is read while the window is open, so the undo picture must be completely
        // written by the time the command returns.
        QFile file(UndoFilePath(*w));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ReadBitmapFile(file).Image, canvas);
        file.close();

        // Cleared so that the flag checked below can come from Undo alone.
        w->G.Modified = false;
        w->mnuEditUndo->trigger();
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QVERIFY(w->G.Modified);
        QVERIFY(!w->shpSelect.Visible);
        QVERIFY(!w->mnuEditCut->isEnabled() && !w.Tools(6)->isEnabled() && !w.Tools(8)->isEnabled());
        // Undo keeps the layout, so the restored pixels still match the cells.
        QCOMPARE(w->G.CurrentTool, 4);
    }

    // Cuts after the mirror are taken back with it.
    void reflectionCutUndo()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(20, 16)));
        w.Layout(2);
        w.Click(25, 5);
        const QImage canvas = w.Canvas();
        w.Tools(6)->trigger();
        // This moves the frame to the left cell, so mirror and cut change different halves of the
        // canvas.
        w.Click(5, 5);
        w->mnuEditCut->trigger();
        QVERIFY(w->mnuEditUndo->isEnabled());
        // The cut writes no undo picture of its own. The file still holds the canvas from before
        // the mirror, and one Undo therefore takes both back.
        w->mnuEditUndo->trigger();
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(!w->mnuEditUndo->isEnabled());
    }

    // An open of another size keeps Undo; Undo then shows the undo picture
    // from the top-left corner of the opened canvas and keeps its motif.
    void undoAfterOpeningAnotherSize()
    {
        MotifWindow w;
        const QImage first = RandomPicture(20, 16, 1);
        QVERIFY(w.Open(first, "first.bmp"));
        w.Layout(4);
        w.Click(1, 1);
        const QImage before = w.Canvas();
        w.Tools(6)->trigger();
        // The mirror left the document modified, so the open puts a question, which is answered
        // with No.
        w.msg.Answers = {AnswerNo};
        const QImage opened = RandomPicture(30, 10, 2);
        // The file is opened by hand here, because the fixture's Open reports failure as soon as a
        // message box appears.
        QVERIFY(opened.save(w.dir.filePath("second.bmp"), "BMP"));
        w.dlg.Replies = {w.dir.filePath("second.bmp")};
        w->mnuFileOpen->trigger();
        QCOMPARE(w->picTransfer, opened);
        QVERIFY(w->mnuEditUndo->isEnabled());

        w->mnuEditUndo->trigger();
        QCOMPARE(w.Canvas().size(), QSize(30, 10));
        // The undo picture is 40 x 32 and the canvas now 30 x 10: what lies beyond column 29 or
        // row 9 is cut off, and the canvas keeps its size.
        QCOMPARE(w.Canvas(), before.copy(0, 0, 30, 10));
        QCOMPARE(w->picTransfer, opened);
        QCOMPARE(w->G.CanvasSizeX, 30);
    }

    void undoWithoutItsFileOnlyTurnsItselfOff()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(20, 16)));
        w.Click(3, 3);
        w.Tools(6)->trigger();
        const QImage canvas = w.Canvas();
        QVERIFY(QFile::remove(UndoFilePath(*w)));
        w->G.Modified = false;
        w->mnuEditUndo->trigger();
        QCOMPARE(w.Canvas(), canvas);
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QVERIFY(!w->G.Modified);
        // Unlike an Undo that finds its file, this one leaves the frame and the Modified flag
        // alone.
        QVERIFY(w->shpSelect.Visible);
    }

    void closingRemovesTheUndoFile()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(20, 16)));
        w.Click(3, 3);
        w.Tools(7)->trigger();
        const QString sPath = UndoFilePath(*w);
        QVERIFY(QFile::exists(sPath));
        // Answers the question about the modified document, so that the window really closes.
        w.msg.Answers = {AnswerNo};
        QVERIFY(w->close());
        QVERIFY(!QFile::exists(sPath));
    }
};

QTEST_MAIN(tst_CellTransforms)
#include "tst_CellTransforms.moc"
