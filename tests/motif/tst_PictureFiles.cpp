// Motif's picture files: the opened picture becomes the motif within the
// size limit, and the saved bitmap is the canvas as composed.

#include "MotifFixture.h"
#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/core/BitmapFile.h"
#include "tests/support/DamagedPictures.h"
#include "tests/support/RandomPicture.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>

// Drives Motif's open and save commands on real files in the fixture's folder and checks the
// window afterwards. Messages and the file dialog are scripted: a test fills w.msg.Answers and
// w.dlg.Replies before triggering a menu action, then reads w.msg.Calls to see what was asked.
// Each test compares two pictures that must agree with each other, the canvas as composed and
// picTransfer, the motif that the layouts repeat, or the file written from the canvas. Every test
// builds its own MotifWindow, so no document carries over from one data row to the next.
class tst_PictureFiles : public QObject {
    Q_OBJECT
private slots:
    void openAcceptsUpTo500_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("accepted");
        // The limit holds for each side by itself: 501 x 10 has far fewer pixels than 500 x 500
        // and is still refused.
        QTest::newRow("500 x 500") << QSize(500, 500) << true;
        QTest::newRow("501 x 10") << QSize(501, 10) << false;
        QTest::newRow("10 x 501") << QSize(10, 501) << false;
    }
    void openAcceptsUpTo500()
    {
        QFETCH(QSize, size);
        QFETCH(bool, accepted);
        MotifWindow w;
        const QImage earlier = RandomPicture(30, 20, 1);
        QVERIFY(w.Open(earlier, "earlier.bmp"));
        w.Layout(2);
        // Layout 2 makes the canvas 60 x 20, so x = 40 falls in the right-hand copy, which counts
        // as cell 3.
        w.Click(40, 5);
        w->G.Modified = true;
        // The flag was set directly, so the caption is brought up to date here; the refused rows
        // expect "(modified)" still in it.
        UpdateCaption(*w);
        w->mnuEditUndo->setEnabled(true);
        const QImage canvas = w.Canvas();

        const QImage picture = RandomPicture(size.width(), size.height(), 2);
        QVERIFY(picture.save(w.dir.filePath("big.bmp"), "BMP"));
        // The document counts as modified, so opening asks about saving first. That question is
        // Calls[0], which puts a refusal at Calls[1].
        w.msg.Answers = {AnswerNo};  // the save question
        w.dlg.Replies = {w.dir.filePath("big.bmp")};
        w->mnuFileOpen->trigger();

        // Undo and the selected cell stay as they were either way.
        QVERIFY(w->mnuEditUndo->isEnabled());
        QCOMPARE(w->G.SelectedCell, 3);
        // The literal 500s in this branch fit the single accepted row; another accepted size would
        // need them taken from the row.
        if (accepted) {
            QCOMPARE(w.msg.Calls.size(), 1);
            QCOMPARE(w.Canvas(), picture);
            QCOMPARE(w->picTransfer, picture);
            QCOMPARE(w->G.CanvasSizeX, 500);
            QCOMPARE(StatusPanel(w->staBar, 3)->text(), "Καμβάς: 500X500");
            QCOMPARE(w->windowTitle(), "big - Tramelo");
            QCOMPARE(w->G.CurrentTool, 1);
            QVERIFY(w.Tools(1)->isChecked());
            QVERIFY(!w->shpSelect.Visible && !w->mnuEditCut->isEnabled());
            return;
        }
        QCOMPARE(w.msg.Calls.size(), 2);
        QCOMPARE(w.msg.Calls[1].Prompt, QString("Η εικόνα %1X%2 είναι πολύ μεγάλη!\r\n\r\nΜέχρι 500X500.")
                                            .arg(size.width())
                                            .arg(size.height()));
        QCOMPARE(w.msg.Calls[1].Style, int(StyleQuestionOk));
        QCOMPARE(w.msg.Calls[1].Title, "Tramelo");
        QCOMPARE(w.Canvas(), canvas);
        QCOMPARE(w->picTransfer, earlier);
        QCOMPARE(StatusPanel(w->staBar, 3)->text(), "Καμβάς: 60X20");
        QCOMPARE(w->windowTitle(), "earlier - Tramelo (modified)");
        QCOMPARE(w->G.CurrentTool, 2);
        QVERIFY(w->shpSelect.Visible);
        // The layouts still repeat the earlier motif.
        w.Layout(1);
        // Going back to one cell rebuilds the canvas from the motif, which shows that the motif
        // survived and not merely the picture on display.
        QCOMPARE(w.Canvas(), earlier);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("prompt");  // %1: the path
        const QString sCannot = "Δεν μπορω να φορτώσω την εικόνα %1";
        QTest::newRow("no picture") << QByteArray("no picture here") << sCannot;
        const QImage picture = RandomPicture(200, 150, 3);
        // Both depths and both row orders are cut, giving four rows that must all end in the same
        // message.
        for (const int nBits : {8, 24})
            for (const bool bTopDown : {false, true})
                QTest::addRow("%d bits, %s, cut short", nBits, bTopDown ? "top-down" : "bottom-up")
                    << CutBitmap(BitmapBytes(picture, nBits, bTopDown), 300) << sCannot;
        // 65535 is the largest side a GIF's 16-bit screen fields can state. The answer is the size
        // message, not the one for unreadable files.
        QTest::newRow("a GIF whose screen is 65535 x 65535")
            << GifOnALargeScreen(65535, 65535) << QString("Η εικόνα 65535X65535 είναι πολύ μεγάλη!\r\n\r\nΜέχρι 500X500.");
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, prompt);
        MotifWindow w;
        const QImage motif = RandomPicture(30, 20, 1);
        QVERIFY(w.Open(motif, "earlier.bmp"));
        w.Layout(2);
        const QImage canvas = w.Canvas();
        // All rows use this .bmp name, the GIF too, so the extension does not tell what the bytes
        // are.
        const QString sPath = w.dir.filePath("notes.bmp");
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk before the window reads the file.
        file.close();
        w.dlg.Replies = {sPath};
        w->mnuFileOpen->trigger();
        // The document is unmodified, so no save question comes first and the refusal is the only
        // message.
        QCOMPARE(w.msg.Calls.size(), 1);
        // The size prompt has no %1, and QString::arg would warn about a missing place marker.
        QCOMPARE(w.msg.Calls[0].Prompt, prompt.contains("%1") ? prompt.arg(sPath) : prompt);
        QCOMPARE(w.msg.Calls[0].Style, int(StyleQuestionOk));
        QCOMPARE(w->G.FileName, "earlier");
        QCOMPARE(w.Canvas(), canvas);
        QCOMPARE(w->picTransfer, motif);
    }

    // The file is the composition as shown, frame left out, as a 24-bit
    // bitmap; the document is then saved.
    void saveWritesTheCanvasAsShown()
    {
        MotifWindow w;
        const QImage motif = RandomPicture(30, 20);
        QVERIFY(w.Open(motif, "tile.bmp"));
        w.Layout(4);
        // Selects the lower right cell, so that a selection frame is on show while saving.
        w.Click(35, 25);
        w->G.Modified = true;
        const QString sPath = w.dir.filePath("tile.bmp");

        w.Options(3)->trigger();

        QVERIFY(w.msg.Calls.isEmpty());
        QVERIFY(!w->G.Modified);
        QCOMPARE(w->windowTitle(), "tile - Tramelo");
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A row of 60 pixels takes 180 bytes, already a multiple of four, so no padding is added:
        // 54 + 180 * 40 = 7254.
        QCOMPARE(file.size(), qint64(54 + 60 * 3 * 40));
        const PictureRead read = ReadBitmapFile(file);
        QVERIFY(read.Loaded());
        QCOMPARE(read.Image.size(), QSize(60, 40));
        QCOMPARE(read.Image, w.Canvas());
        // This is the clicked cell, where a frame drawn into the file would show as a difference
        // from the motif.
        QCOMPARE(read.Image.copy(30, 20, 30, 20), motif);
    }

    // A JPEG picture opened and changed is saved as a bitmap of the same
    // base name in the same folder.
    void jpegIsSavedAsBitmap()
    {
        MotifWindow w;
        const QString sJpeg = w.dir.filePath("photo.jpg");
        QVERIFY(RandomPicture(8, 8).save(sJpeg, "JPG"));
        w.dlg.Replies = {sJpeg};
        w->mnuFileOpen->trigger();
        QCOMPARE(w->G.FileName, "photo");
        // JPEG is lossy, so the expected picture is decoded from the file rather than taken from
        // the random original. The conversion matters because QImage's comparison includes the
        // format.
        QCOMPARE(w.Canvas(), QImage(sJpeg).convertToFormat(QImage::Format_RGB32));
        w.Click(2, 2);
        // Cut needs the cell selected by the click above, and it gives the save a changed
        // document.
        w->mnuEditCut->trigger();
        w->mnuFileSave->trigger();
        QVERIFY(QFile::exists(w.dir.filePath("photo.bmp")));
        QVERIFY(!w->G.Modified);
    }

    // The see-through pixels of a GIF show the canvas's background colour,
    // not the colour their palette entry happens to hold (black here); a
    // bitmap's zero alpha bytes leave its colours as they are.
    void seeThroughPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // With 2, columns 0 and 1 show the background and 2 and 3 are red; with 0 the whole row is
        // red.
        QTest::addColumn<int>("redFrom");  // columns before it show the background
        QTest::newRow("GIF, left half transparent")
            << "clear.gif"
            << QByteArray::fromHex("47494638396104000200f00000ff000000000021f90401000001002c000000000400020000"
                                   "02044c008605003b")
            << 2;
        QTest::newRow("32-bit bitmap, alpha bytes zero")
            << "zero.bmp"
            << QByteArray::fromHex("424daa000000000000008a0000007c0000000400000002000000010020000300000020000000"
                                   "000000000000000000000000000000000000ff0000ff0000ff000000000000ff424752730000"
                                   "0000000000000000000000000000000000000000000000000000000000000000000000000000"
                                   "0000000000000000040000000000000000000000000000000000ff000000ff000000ff000000"
                                   "ff000000ff000000ff000000ff000000ff00")
            << 0;
    }
    void seeThroughPixels()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, redFrom);
        MotifWindow w;
        const QString sPath = w.dir.filePath(name);
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        w.dlg.Replies = {sPath};
        w->mnuFileOpen->trigger();

        QVERIFY(w.msg.Calls.isEmpty());
        // Starting from the window's own blank picture keeps the test free of any fixed background
        // colour.
        QImage expected = w->BlankPicture(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = redFrom; x < 4; ++x)
                expected.setPixel(x, y, qRgb(255, 0, 0));
        QCOMPARE(w.Canvas(), expected);
        // The motif must hold the background too, or layouts would repeat something other than
        // what the canvas shows.
        QCOMPARE(w->picTransfer, expected);
    }
};

// The windows and menus need a QApplication, which this macro creates before running the slots.
QTEST_MAIN(tst_PictureFiles)
#include "tst_PictureFiles.moc"
