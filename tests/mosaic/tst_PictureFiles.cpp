// Mosaic's picture files through the File menu: opening bitmaps, GIF and
// JPEG pictures within the size limit, and saving exactly the canvas as a
// 24-bit bitmap through the shell's save path.

#include "PictureFixture.h"

#include "common/StatusBar.h"
#include "common/UndoPicture.h"
#include "common/core/BitmapFile.h"
#include "mosaic/EditCommands.h"
#include "platform/ui/ScriptedCommonDialog.h"
#include "platform/ui/ScriptedMessageBox.h"
#include "tests/support/DamagedPictures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {
// Mosaic with scripted dialogs and a folder of its own.
struct MosaicWithFiles {
    // Members are built in declaration order and msg and dlg are taken from start's services, so
    // start has to stay the first member.
    MosaicStart start = StartMosaic();
    ScriptedMessageBox& msg = InstallService<ScriptedMessageBox>(start->Services().MsgBox);
    ScriptedCommonDialog& dlg = InstallService<ScriptedCommonDialog>(start->Services().dlgCommon);
    // Removed with everything in it when the fixture goes out of scope.
    QTemporaryDir dir;

    // With these two, w->x reaches the window's members while w.x reaches the fixture's own: w->G
    // against w.msg.
    frmMain* operator->() const { return start.Form.get(); }
    frmMain& operator*() const { return *start.Form; }

    // Replaces the queued replies instead of adding to them, then fires the menu action. trigger()
    // runs the handlers before it returns, so callers can check the outcome on their next line.
    void Open(const QString& sPath)
    {
        dlg.Replies = {sPath};
        start->mnuFileOpen->trigger();
    }
    // The bitmap a save wrote, checked to be 24 bits deep.
    QImage Saved(const QString& sName)
    {
        QFile file(dir.filePath(sName));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // peek() leaves the file position at 0, so ReadBitmapFile still sees the file from its
        // first byte. Byte 28 is the low byte of the bitmap's bits-per-pixel field. A file that is
        // missing, short or of another depth gives a null image, which fails the caller's
        // comparison.
        const QByteArray header = file.peek(30);
        if (header.size() < 30 || header[28] != 24)
            return {};
        PictureRead read = ReadBitmapFile(file);
        return read.Image;
    }
};

// The file is closed when the function returns, so the bytes are on disk before the test opens the
// path.
void WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The first 26 bytes of a bitmap file whose header claims the size given.
QByteArray BitmapHeader(int nWidth, int nHeight)
{
    QByteArray bytes("BM");
    // Appends the low byte first, as bitmap headers store numbers: 40000 is 0x9C40 and goes out as
    // 40 9C 00 00.
    auto le32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char(v >> (8 * i) & 0xff));
    };
    // File size, reserved field, offset of the pixels, size of the info header, then width and
    // height. 54 is the 14-byte file header plus the 40-byte info header. Two letters and six
    // fields of four bytes make the 26 bytes.
    le32(54);
    le32(0);
    le32(54);
    le32(40);
    le32(uint32_t(nWidth));
    le32(uint32_t(nHeight));
    return bytes;
}

// A GIF file of the picture, whose colours must be among the four given. Qt
// reads GIF files but writes none; each pixel goes out as its own code
// between clear codes, so the code table never grows.
QByteArray GifOf(const QImage& picture, const QList<QRgb>& colours)
{
    QByteArray bytes("GIF89a");
    auto le16 = [&bytes](int v) {
        bytes.append(char(v & 0xff));
        bytes.append(char(v >> 8 & 0xff));
    };
    le16(picture.width());
    le16(picture.height());
    // The flag byte promises exactly four entries, but the loop below writes as many as the list
    // holds. A list of another length would shift all that follows.
    bytes.append(char(0x91));  // a global table of four colours
    bytes.append(2, '\0');
    for (QRgb c : colours) {
        bytes.append(char(qRed(c)));
        bytes.append(char(qGreen(c)));
        bytes.append(char(qBlue(c)));
    }
    // The image block: at 0, 0, as large as the screen, with a flag byte of 0, so no table of its
    // own and no interlacing. Rows therefore lie in the data from top to bottom, which the
    // cut-short test relies on.
    bytes.append(',');
    le16(0);
    le16(0);
    le16(picture.width());
    le16(picture.height());
    bytes.append('\0');
    bytes.append(char(2));  // minimum code size: codes are 3 bits wide

    QByteArray data;
    uint32_t bits = 0;
    int nBits = 0;
    // Packs 3-bit codes from the low bit up and sends out each full byte. Codes 4, 1, 4 give 4 +
    // (1 << 3) + (4 << 6) = 268 in 9 bits: byte 0x0C goes out and one bit, a 1, stays for the next
    // code.
    auto code = [&](uint32_t c) {
        bits |= c << nBits;
        nBits += 3;
        while (nBits >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            nBits -= 8;
        }
    };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Code 4 is the clear code, since 0 to 3 are the colours. Without it before each pixel
            // the reader's table would fill up and its codes widen past 3 bits.
            code(4);
            // The match is on the whole QRgb, alpha included. A colour not in the list gives -1,
            // whose set bits would spoil the codes after it.
            code(uint32_t(colours.indexOf(picture.pixel(x, y))));
        }
    // Code 5 ends the data; the bits left over go out as a last byte padded with zeros.
    code(5);
    if (nBits > 0)
        data.append(char(bits & 0xff));
    // A block's length is a single byte, hence at most 255 bytes each. A 40 x 30 picture gives 901
    // bytes: three blocks of 255 and one of 136. The zero length after the loop ends the list.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    bytes.append('\0');
    bytes.append(';');
    return bytes;
}

// Compares red, green and blue separately and leaves alpha out. The tolerance is inclusive: at 8 a
// difference of 8 passes, at 0 the colours must be equal. Sizes are compared first because pixel()
// must stay inside both pictures.
bool Close(const QImage& a, const QImage& b, int nTolerance)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > nTolerance || std::abs(qGreen(p) - qGreen(q)) > nTolerance
                || std::abs(qBlue(p) - qBlue(q)) > nTolerance)
                return false;
        }
    return true;
}
}

// Each test builds its own MosaicWithFiles, so no window, scripted answer or file carries over to
// the next.
class tst_PictureFiles : public QObject {
    Q_OBJECT
private slots:
    // The limit holds for each side by itself, so each is tried one pixel over with the other side
    // small.
    void openAcceptsUpTo500_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("500 x 500") << QSize(500, 500) << true;
        QTest::newRow("501 x 10") << QSize(501, 10) << false;
        QTest::newRow("10 x 501") << QSize(10, 501) << false;
    }
    void openAcceptsUpTo500()
    {
        QFETCH(QSize, size);
        QFETCH(bool, accepted);
        MosaicWithFiles w;
        const QImage earlier = Traceable(500, 300);
        w->picCanvas->Image = earlier;
        // The undo copy holds the picture without the cut made below, so the Undo check can tell
        // it from the canvas as it stood when the file was opened.
        SaveUndo(*w);
        SelectWithTool(*w, {10, 10}, {60, 60});
        w->mnuEditCut->trigger();
        const QImage canvas = w->picCanvas->Image;
        const QImage picture = Traceable(size.width(), size.height());
        QVERIFY(picture.save(w.dir.filePath("big.bmp"), "BMP"));
        w.msg.Answers = {AnswerNo};  // the save question

        w.Open(w.dir.filePath("big.bmp"));
        QVERIFY(w->mnuEditUndo->isEnabled());
        // The save question comes first in both cases, as the document is modified by now; a
        // refused picture adds the size message as the second call.
        QCOMPARE(w.msg.Calls.size(), accepted ? 1 : 2);
        if (accepted) {
            QCOMPARE(w->picCanvas->Image, picture);
            QCOMPARE(QSize(w->G.CanvasSizeX, w->G.CanvasSizeY), size);
            QCOMPARE(w->picCanvas->size(), size);
            // Spelled out because the one accepted row is 500 x 500; another accepted size would
            // need this text and the 500s in the Undo check built from size.
            QCOMPARE(StatusPanel(w->staBar, 5)->text(), QString("Καμβάς: 500X500"));
            QCOMPARE(w->windowTitle(), QString("big - Pelvion"));
            QVERIFY(!w->G.HasSelection && !w->shpSelect.Visible);
            QVERIFY(!w->mnuEditCut->isEnabled() && !w->mnuEditCopy->isEnabled());
            QVERIFY(!Enabled(w->tlbTools, 14));
            QCOMPARE(w->G.CurrentTool, 1);

            // Undo after Open: the previous picture on the opened canvas.
            w->mnuEditUndo->trigger();
            // Undo brings back the picture but not its canvas size: the 500 x 300 picture lies at
            // the top left and rows 300 to 499 show the canvas colour.
            QCOMPARE(QSize(w->G.CanvasSizeX, w->G.CanvasSizeY), size);
            const QImage expected = Placed(Blank(500, 500, w->CanvasBackColor()), earlier, 0, 0);
            QCOMPARE(w->picCanvas->Image, expected);
            QCOMPARE(w->windowTitle(), QString("big - Pelvion (modified)"));
            return;
        }
        QCOMPARE(w.msg.Calls[1].Prompt, QString("Η εικόνα %1X%2 είναι πολύ μεγάλη!\r\n\r\nΜέχρι 500X500.")
                                            .arg(size.width())
                                            .arg(size.height()));
        QCOMPARE(w.msg.Calls[1].Style, int(StyleQuestionOk));
        QCOMPARE(w.msg.Calls[1].Title, QString("Pelvion"));
        // The canvas as cut, not the earlier picture: a refused file leaves the edit and the
        // selection in place.
        QCOMPARE(w->picCanvas->Image, canvas);
        QCOMPARE(QSize(w->G.CanvasSizeX, w->G.CanvasSizeY), QSize(500, 300));
        QCOMPARE(w->G.FileName, QString("untitled"));
        QCOMPARE(w->windowTitle(), QString("untitled - Pelvion (modified)"));
        QVERIFY(w->G.HasSelection && w->shpSelect.Visible);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("prompt");  // %1: the path
        QTest::newRow("a bmp holding no picture")
            << QByteArray("no picture here") << QString("Δεν μπορω να φορτώσω την εικόνα %1");
        // The length is given because the literal holds zero bytes; without it the array would end
        // after three bytes.
        QTest::newRow("a header cut short") << QByteArray("BM\x36\0\0\0", 6)
                                            << QString("Δεν μπορω να φορτώσω την εικόνα %1");
        // Refused from its header: the pixels it claims are never read.
        QTest::newRow("a header claiming 40000 x 30000")
            << BitmapHeader(40000, 30000) << QString("Η εικόνα 40000X30000 είναι πολύ μεγάλη!\r\n\r\nΜέχρι 500X500.");
        // The decoder would show the rows it never reached as leftover memory.
        const QImage picture = Traceable(200, 150);
        // A bottom-up bitmap stores its last row first, so a cut loses the top of the picture,
        // while a top-down one loses the bottom. Even a file lacking a thousandth of its pixels is
        // refused.
        for (const int nBits : {8, 24})
            for (const bool bTopDown : {false, true})
                for (const int nPerMille : {1, 500, 999})
                    QTest::addRow("%d bits, %s, cut after %d/1000 of its pixels", nBits,
                                  bTopDown ? "top-down" : "bottom-up", nPerMille)
                        << CutBitmap(BitmapBytes(picture, nBits, bTopDown), nPerMille)
                        << QString("Δεν μπορω να φορτώσω την εικόνα %1");
        // The screen is the picture's size: its decoder would take 16 GB.
        QTest::newRow("a GIF whose screen is 65535 x 65535")
            << GifOnALargeScreen(65535, 65535) << QString("Η εικόνα 65535X65535 είναι πολύ μεγάλη!\r\n\r\nΜέχρι 500X500.");
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, prompt);
        MosaicWithFiles w;
        const QImage picture = Traceable(500, 300);
        // Set straight on the canvas, which leaves Modified alone: no save question is asked and
        // the one message counted below is the refusal.
        w->picCanvas->Image = picture;
        // The GIF row goes under this name too and is still refused for its size, so the content
        // decides the format, not the extension.
        const QString sPath = w.dir.filePath("notes.bmp");
        WriteFile(sPath, bytes);
        w.Open(sPath);
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, prompt.contains("%1") ? prompt.arg(sPath) : prompt);
        QCOMPARE(w.msg.Calls[0].Style, int(StyleQuestionOk));
        QCOMPARE(w->G.FileName, QString("untitled"));
        QCOMPARE(w->picCanvas->Image, picture);
    }

    // A GIF cut short inside its pixels opens with the rows it holds; the
    // pixels it lacks show the canvas colour, the same at every open.
    void gifCutShortShowsTheBackgroundWhereItEnds()
    {
        MosaicWithFiles w;
        const QList<QRgb> colours{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)};
        const QImage picture = Placed(Blank(40, 30, colours[0]), Blank(40, 15, colours[1]), 0, 15);
        const QByteArray whole = GifOf(picture, colours);
        const QString sPath = w.dir.filePath("cut.gif");
        // Each pixel takes six bits: about 10 of the 30 rows remain.
        WriteFile(sPath, whole.left(whole.size() * 10 / 30));

        w.Open(sPath);
        QVERIFY(w.msg.Calls.isEmpty());
        const QImage first = w->picCanvas->Image;
        QCOMPARE(first.size(), QSize(40, 30));
        // The file has 943 bytes, of which 314 are kept. Less 36 bytes of headers and two block
        // lengths, 276 bytes of data remain: 368 pixels, or nine rows and 8 pixels. Rows 8 to 11
        // are left unchecked around the cut.
        QCOMPARE(first.copy(0, 0, 40, 8), picture.copy(0, 0, 40, 8));
        QCOMPARE(first.copy(0, 12, 40, 18), Blank(40, 18, w->CanvasBackColor()));

        // A different picture in between, so the second open has to paint the whole result again.
        w->picCanvas->Image = Traceable(500, 300);
        w.Open(sPath);
        QCOMPARE(w->picCanvas->Image, first);
    }

    void gifAndJpegAreSavedAsBitmapsBesideThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("gif") << QString("tile.gif") << QByteArray("GIF") << 0;
        QTest::newRow("jpg") << QString("photo.jpg") << QByteArray("JPG") << 8;
    }
    void gifAndJpegAreSavedAsBitmapsBesideThem()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(int, tolerance);
        MosaicWithFiles w;
        // Few colours, so the GIF keeps them all, and greys in blocks, so
        // the JPEG stays close.
        const QList<QRgb> colours{qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(96, 96, 96), qRgb(200, 200, 200)};
        // The blocks start at multiples of 16 and so line up with the JPEG's own blocks, which
        // keeps edges from blurring. The fourth colour is not painted; it only fills the GIF's
        // table.
        QImage picture = Blank(48, 32, colours[0]);
        picture = Placed(picture, Blank(16, 16, colours[1]), 0, 0);
        picture = Placed(picture, Blank(16, 16, colours[2]), 32, 16);
        const QString sPath = w.dir.filePath(name);
        if (format == "GIF")
            WriteFile(sPath, GifOf(picture, colours));
        else
            QVERIFY(picture.save(sPath, format.constData(), 100));

        w.Open(sPath);
        QVERIFY(w.msg.Calls.isEmpty());
        QCOMPARE(w->G.FileName, name.section('.', 0, 0));
        QVERIFY(Close(w->picCanvas->Image, picture, tolerance));
        // The saved bitmap is held against what was opened, not against picture: decoding a JPEG
        // may shift colours, but saving must not.
        const QImage opened = w->picCanvas->Image;
        w->G.Modified = true;
        w->mnuFileSave->trigger();

        const QString sBitmap = name.section('.', 0, 0) + ".bmp";
        // entryList sorts by name, so the .bmp comes before the .gif or .jpg, which must still be
        // there.
        QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), (QStringList{sBitmap, name}));
        QCOMPARE(w.Saved(sBitmap), opened);
        QVERIFY(!w->G.Modified);
    }

    void savedFileIsTheCanvasAfterAnEnlargingPaste()
    {
        MosaicWithFiles w;
        // The grid is switched on so that a save taken from the window's display would show its
        // lines.
        w->mnuViewGrid->trigger();
        w.start.Clip->Picture = Traceable(600, 400);
        // Agrees to the enlargement the paste asks for. The 500 limit on opened files does not
        // hold here: the canvas becomes 600 x 400.
        w.msg.Answers = {AnswerYes};
        EditPaste(*w);
        QCOMPARE(QSize(w->G.CanvasSizeX, w->G.CanvasSizeY), QSize(600, 400));
        w.dlg.Replies = {w.dir.filePath("big.bmp")};
        w->mnuFileSaveAs->trigger();
        // No grid and no frame: the picture alone.
        QCOMPARE(w.Saved("big.bmp"), Traceable(600, 400));
        QCOMPARE(w->windowTitle(), QString("big - Pelvion"));
    }

    void floatingSelectionStillMovesAfterASave()
    {
        MosaicWithFiles w;
        const QImage picture = Traceable(500, 300);
        w->picCanvas->Image = picture;
        const QImage pasted = Blank(30, 20, Qt::red);
        w.start.Clip->Picture = pasted;
        EditPaste(*w);
        w.dlg.Replies = {w.dir.filePath("tile.bmp")};
        w->mnuFileSaveAs->trigger();
        QCOMPARE(w.Saved("tile.bmp"), Placed(picture, pasted, 0, 0));

        // Dragging from 5, 5 to 105, 55 moves the selection by 100, 50. Had the save merged it
        // into the picture, a red block would stay at the top left.
        MoveSelection(*w, {5, 5}, {{105, 55}});
        QCOMPARE(w->picCanvas->Image, Placed(picture, pasted, 100, 50));
    }

    void failedWriteKeepsTheDocumentModified()
    {
        MosaicWithFiles w;
        w->G.FileName = "tile";
        // This folder is never created, so the file cannot be opened for writing. The path in the
        // message is built from the folder, the name and ".bmp".
        w->G.DocumentFolder = w.dir.filePath("gone");
        w->G.Modified = true;
        w->mnuFileSave->trigger();
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Δεν μπορώ να γράψω το αρχείο '" + w.dir.filePath("gone/tile.bmp") + "'");
        QVERIFY(w->G.Modified);
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc has to be included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_PictureFiles)
#include "tst_PictureFiles.moc"
