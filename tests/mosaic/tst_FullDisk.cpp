// Mosaic on a real full file system: saving a small picture over its file
// fails with the write-failure message, keeps the old file byte for byte and
// the document modified; an undo copy that cannot be written leaves Undo
// disabled rather than pointing at an older or partial picture.

#include "../support/SmallDisk.h"
#include "MosaicFixture.h"

#include "common/DocumentCommands.h"
#include "common/ToolSelection.h"
#include "platform/ui/ScriptedCommonDialog.h"
#include "platform/ui/ScriptedMessageBox.h"

#include <QAction>
#include <QToolBar>

class tst_FullDisk : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SmallDisk::Empty(); }

    void saveKeepsTheOldFile()
    {
        REQUIRE_SMALL_DISK();
        MosaicStart w = StartMosaic();
        auto& msg = InstallService<ScriptedMessageBox>(w->Services().MsgBox);
        auto& dlg = InstallService<ScriptedCommonDialog>(w->Services().dlgCommon);
        const QString sPath = SmallDisk::Path() + "/tile.bmp";
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(qRgb(0, 128, 255));
        QVERIFY(picture.save(sPath, "BMP"));
        const QByteArray old = SmallDisk::Bytes(sPath);
        dlg.Replies = {sPath};
        w->mnuFileOpen->trigger();
        QCOMPARE(w->G.DocumentPath, sPath);
        w->picCanvas->Image.fill(qRgb(255, 0, 0));
        SetModified(*w, true);
        QVERIFY(SmallDisk::Fill());

        w->mnuFileSave->trigger();
        QCOMPARE(msg.Calls.size(), 1);
        QCOMPARE(msg.Calls[0].Prompt, "Δεν μπορώ να γράψω το αρχείο '" + sPath + "'");
        QCOMPARE(msg.Calls[0].Style, 48);
        QCOMPARE(SmallDisk::Bytes(sPath), old);
        QVERIFY(w->G.Modified);
        QCOMPARE(w->windowTitle(), QString("tile - Pelvion (modified)"));
    }

    void undoCopyThatCannotBeWrittenDisablesUndo()
    {
        REQUIRE_SMALL_DISK();
        SmallDisk::ScratchHere scratch;
        MosaicStart w = StartMosaic();
        w->G.CanvasSizeX = 10;
        w->G.CanvasSizeY = 10;
        w->CalculateSize();
        ToolbarButton(w->tlbTools, 2)->trigger();  // the pencil
        CanvasDriver canvas(*w);
        canvas.Drag(1, 1, 8, 1);
        QVERIFY(w->mnuEditUndo->isEnabled());
        const QByteArray old = SmallDisk::Bytes(UndoFilePath(*w));
        QVERIFY(SmallDisk::Fill());

        canvas.Drag(1, 5, 8, 5);
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QCOMPARE(SmallDisk::Bytes(UndoFilePath(*w)), old);
        QVERIFY(w->G.Modified);
    }
};

SMALL_DISK_TEST_MAIN(tst_FullDisk)
#include "tst_FullDisk.moc"
