// The shell's two write paths on a real full file system: whatever the size
// of what is written (one that stays in the device's buffer, one that fills
// part of it, one larger than it), a write that did not reach the file fails
// with the system's reason, and the file that was there stays byte for byte,
// with nothing half-written beside it.

#include "../support/SmallDisk.h"
#include "common/DocumentCommands.h"
#include "common/core/ScratchFolder.h"

#include <QDir>
#include <QFile>

namespace {
const QByteArray kOld("the file that was there\r\n");

}

class tst_FullDisk : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        SmallDisk::Empty();
        for (const QString& sName : QDir(SmallDisk::Path()).entryList(QDir::Files))
            QFile::remove(SmallDisk::Path() + "/" + sName);
    }

    void writeFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("scratch");
        QTest::addColumn<int>("bytes");
        for (const bool bScratch : {false, true})
            for (const int nBytes : {374, 15000, 17000, 70000})
                QTest::addRow("%s, %d bytes", bScratch ? "scratch file" : "document", nBytes) << bScratch << nBytes;
    }
    void writeFailsAndKeepsTheOldFile()
    {
        REQUIRE_SMALL_DISK();
        QFETCH(bool, scratch);
        QFETCH(int, bytes);
        SmallDisk::ScratchHere here;
        ScratchFolder folder("unit");
        const QString sFolder = scratch ? folder.Path() : SmallDisk::Path();
        const QString sPath = sFolder + "/drawing";
        {
            QFile old(sPath);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOld) == kOld.size());
        }
        QVERIFY(SmallDisk::Fill());

        const DeviceWriter writer = [bytes](QIODevice& device) {
            // A writer that ignores its own write results, as a careless one
            // would: the write path must still see the failure.
            device.write(QByteArray(bytes, 'n'));
            return FileStatus::Ok();
        };
        const FileStatus status
            = scratch ? WriteScratchFileAtomically(folder, "drawing", writer) : WriteFileAtomically(sPath, writer);

        QVERIFY(!status);
        QVERIFY(!status.sMessage.isEmpty());
        QCOMPARE(SmallDisk::Bytes(sPath), kOld);
        const QStringList files = scratch ? QStringList{"drawing", "scratch.lock"} : QStringList{"drawing", "filler"};
        QCOMPARE(QDir(sFolder).entryList(QDir::Files), files);
    }

    void writeSucceedsOnceThereIsRoom()
    {
        REQUIRE_SMALL_DISK();
        SmallDisk::ScratchHere here;
        ScratchFolder folder("unit");
        const QByteArray bytes(15000, 'n');
        for (const bool bScratch : {false, true}) {
            const DeviceWriter writer = [&](QIODevice& device) {
                return device.write(bytes) == bytes.size() ? FileStatus::Ok() : FileStatus::Fail(device.errorString());
            };
            const QString sPath = (bScratch ? folder.Path() : SmallDisk::Path()) + "/drawing";
            QVERIFY(bScratch ? WriteScratchFileAtomically(folder, "drawing", writer) : WriteFileAtomically(sPath, writer));
            QCOMPARE(SmallDisk::Bytes(sPath), bytes);
        }
    }
};

SMALL_DISK_TEST_MAIN(tst_FullDisk)
#include "tst_FullDisk.moc"
