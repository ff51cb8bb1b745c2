// Scratch files of the private folder are written whole or not at all: a
// writer that fails, or a folder that cannot take the file, leaves the file
// that was there as it was, and nothing half-written beside it.

#include "common/DocumentCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
        QTemporaryDir dir;
        const QString sPath = dir.filePath("motif.und");
        QFile old(sPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();

        const FileStatus status = WriteScratchFileAtomically(sPath, [&](QIODevice& device) {
            device.write("new pic");
            return writerSucceeds ? (device.write("ture"), FileStatus::Ok()) : FileStatus::Fail("no memory");
        });

        QCOMPARE(bool(status), writerSucceeds);
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"motif.und"});
    }

    void folderGoneIsReported()
    {
        QTemporaryDir dir;
        const QString sPath = dir.filePath("gone/motif.und");
        const FileStatus status = WriteScratchFileAtomically(sPath, [](QIODevice&) { return FileStatus::Ok(); });
        QVERIFY(!status);
        QVERIFY(!status.sMessage.isEmpty());
    }
};

QTEST_MAIN(tst_ScratchFile)
#include "tst_ScratchFile.moc"
