// Motif on a real full file system: saving a pattern over its file fails
// with the write-failure message, keeps the old file byte for byte and the
// document modified.

#include "../support/SmallDisk.h"
#include "../support/RandomPicture.h"
#include "MotifFixture.h"

class tst_FullDisk : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SmallDisk::Empty(); }

    void saveKeepsTheOldFile()
    {
        REQUIRE_SMALL_DISK();
        MotifWindow w;
        const QString sPath = SmallDisk::Path() + "/tile.bmp";
        QVERIFY(RandomPicture(30, 20).save(sPath, "BMP"));
        const QByteArray old = SmallDisk::Bytes(sPath);
        w.dlg.Replies = {sPath};
        w->mnuFileOpen->trigger();
        QCOMPARE(w->G.DocumentPath, sPath);
        w.Layout(4);
        w->G.Modified = true;
        QVERIFY(SmallDisk::Fill());

        w.Options(3)->trigger();
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Δεν μπορώ να γράψω το αρχείο '" + sPath + "'");
        QCOMPARE(w.msg.Calls[0].Style, 48);
        QCOMPARE(SmallDisk::Bytes(sPath), old);
        QVERIFY(w->G.Modified);
    }
};

SMALL_DISK_TEST_MAIN(tst_FullDisk)
#include "tst_FullDisk.moc"
