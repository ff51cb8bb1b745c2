// Scratch files of the private folder are written whole or not at all: a
// writer that fails, or a folder that cannot take the file, leaves the file
// that was there as it was, and nothing half-written beside it.

#include "common/DocumentCommands.h"
#include "common/core/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_ScratchFile : public QObject {
    Q_OBJECT
private slots:
    void writtenWholeOrNotAtAll_data()
    {
        QTest::addColumn<bool>("writerSucceeds");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("written") << true << QByteArray("new picture");
        QTest::newRow("writer failed") << false << QByteArray("old picture");
    }
    void writtenWholeOrNotAtAll()
    {
        QFETCH(bool, writerSucceeds);
        QFETCH(QByteArray, after);
        ScratchFolder folder("motif");
        const QString sPath = folder.FilePath("motif.und");
        QFile old(sPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();

        const FileStatus status = WriteScratchFileAtomically(folder, "motif.und", [&](QIODevice& device) {
            device.write("new pic");
            return writerSucceeds ? (device.write("ture"), FileStatus::Ok()) : FileStatus::Fail("no memory");
        });

        QCOMPARE(bool(status), writerSucceeds);
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        QCOMPARE(QDir(folder.Path()).entryList(QDir::Files), (QStringList{"motif.und", "scratch.lock"}));
    }

    void noFolderIsReported()
    {
        ScratchFolder folder("motif");
        QVERIFY(folder.Remove());
        const FileStatus status = WriteScratchFileAtomically(folder, "motif.und", [](QIODevice&) { return FileStatus::Ok(); });
        QVERIFY(!status);
        QVERIFY(!status.sMessage.isEmpty());
    }
};

QTEST_MAIN(tst_ScratchFile)
#include "tst_ScratchFile.moc"
