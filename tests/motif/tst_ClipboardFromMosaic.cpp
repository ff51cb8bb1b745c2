// A picture cut in Mosaic, of exactly the motif's size, pastes into a cell
// of Motif: both programs on one real X11 clipboard of a private Xvfb.

#include "common/ToolSelection.h"
#include "motif/PictureFiles.h"
#include "motif/frmMain.h"
#include "platform/ui/ScriptedMessageBox.h"
#include "tests/support/RandomPicture.h"
#include "tests/support/XvfbChild.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Environment variable that carries the private display to the process running the tests; while it
// is empty the tests are skipped.
const char* const kChildDisplay = "MOTIF_CLIPBOARD_DISPLAY";
}

// Starts Mosaic as a second process, waits until it reports its cut, and then pastes that picture
// into a cell of a Motif window in this process. X11 leaves a clipboard picture with the program
// that owns it, so Mosaic has to keep running until the paste is done.
class tst_ClipboardFromMosaic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable(kChildDisplay).isEmpty())
            QSKIP("Xvfb is not installed");
        // The two processes meet only at the X server, so Qt must be using its X11 platform.
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    }

    void cellCutInMosaicPastesIntoMotif()
    {
        QTemporaryDir dir;
        const QImage cut = RandomPicture(40, 30, 11);
        QVERIFY(cut.save(dir.filePath("cut.bmp"), "BMP"));
        const QImage motif = RandomPicture(40, 30, 12);
        QVERIFY(motif.save(dir.filePath("motif.bmp"), "BMP"));

        QProcess mosaic;
        mosaic.start(MOSAIC_CUT, {dir.filePath("cut.bmp")});
        QVERIFY(mosaic.waitForStarted(10000));
        QByteArray out;
        // The word may arrive in pieces, so output is gathered until the whole line is there or a
        // wait fails; the comparison below then reports what came.
        while (!out.contains("cut\n") && mosaic.waitForReadyRead(20000))
            out += mosaic.readAllStandardOutput();
        QCOMPARE(out, QByteArray("cut\n"));

        frmMain w;
        auto& msg = InstallService<ScriptedMessageBox>(w.Services().MsgBox);
        w.InitGlobals();
        w.Form_Load();
        w.show();
        QVERIFY(OpenPicture(w, dir.filePath("motif.bmp")));
        ToolbarButton(w.tlbTools, 2)->trigger();
        // Column 50 is in the right cell, which begins at column 40.
        QTest::mouseClick(w.picCanvas, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
        QCOMPARE(w.G.SelectedCell, 3);

        // The watch finds Mosaic's picture on the clipboard.
        QTRY_VERIFY_WITH_TIMEOUT(w.mnuEditPaste->isEnabled(), 20000);
        w.mnuEditPaste->trigger();
        QVERIFY(msg.Calls.isEmpty());
        QCOMPARE(w.picCanvas->Image.copy(40, 0, 40, 30), cut);
        QCOMPARE(w.picCanvas->Image.copy(0, 0, 40, 30), motif);
        QVERIFY(w.G.Modified);

        // Mosaic serves its clipboard until stopped, so it is ended here, after the last paste.
        mosaic.kill();
        mosaic.waitForFinished(10000);
    }
};

int main(int argc, char** argv)
{
    return RunOnPrivateXvfb<QApplication, tst_ClipboardFromMosaic>(argc, argv, kChildDisplay, {});
}

#include "tst_ClipboardFromMosaic.moc"
