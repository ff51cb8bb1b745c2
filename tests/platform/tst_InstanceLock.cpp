// The program's single-instance lock: one holder per program and desktop,
// freed with its holder, and kept where only the user can reach it.

#include "platform/desktop/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_InstanceLock : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void oneHolderPerProgramAndDesktop()
    {
        auto first = std::make_unique<InstanceLock>("pelvion", ":3");
        QCOMPARE(first->TryLock(), InstanceLock::State::Held);
        QCOMPARE(first->TryLock(), InstanceLock::State::Held);
        InstanceLock second("pelvion", ":3");
        QCOMPARE(second.TryLock(), InstanceLock::State::HeldElsewhere);
        // Another program, or the same on another desktop, has a lock of its own.
        InstanceLock otherProgram("kardela", ":3");
        QCOMPARE(otherProgram.TryLock(), InstanceLock::State::Held);
        InstanceLock otherDesktop("pelvion", ":4");
        QCOMPARE(otherDesktop.TryLock(), InstanceLock::State::Held);
        // The holder goes (as a killed process does): the next takes it.
        first.reset();
        QCOMPARE(second.TryLock(), InstanceLock::State::Held);
        QVERIFY(QFileInfo(second.FilePath()).absolutePath() == m_runtime.path());
    }

    void noDesktopNoLock()
    {
        InstanceLock lock("pelvion", QString());
        QCOMPARE(lock.TryLock(), InstanceLock::State::Unavailable);
        QVERIFY(lock.FilePath().isEmpty());
    }

    // The runtime folder is used only when it is the user's own; otherwise
    // the temporary folder, with the user's id in the name.
    void folder_data()
    {
        QTest::addColumn<QString>("runtime");  // relative to a scratch folder; "" unset
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("used");
        QTest::newRow("private") << "run" << 0700 << true;
        QTest::newRow("others may enter") << "run" << 0755 << false;
        QTest::newRow("missing") << "none" << 0 << false;
        QTest::newRow("unset") << "" << 0 << false;
    }
    void folder()
    {
        QFETCH(QString, runtime);
        QFETCH(int, mode);
        QFETCH(bool, used);
        QTemporaryDir base;
        const QString path = runtime.isEmpty() ? QString() : base.filePath(runtime);
        if (mode) {
            QVERIFY(QDir(base.path()).mkdir(runtime));
            QCOMPARE(chmod(QFile::encodeName(path).constData(), mode), 0);
        }
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
        InstanceLock lock("pelvion", ":3");
        const QString folder = InstanceLock::Folder();
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(folder, used ? path : QDir::tempPath());
        QCOMPARE(QFileInfo(lock.FilePath()).absolutePath(), folder);
        QCOMPARE(QFileInfo(lock.FilePath()).fileName().contains(QString::number(geteuid())), !used);
    }

    // A file planted in the lock's place that is not the user's own, or a
    // link, is not used: start-up goes on without a lock.
    void plantedLinkIsNotFollowed()
    {
        InstanceLock lock("motif", ":3");
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("target");
        QVERIFY(QFile::link(target, lock.FilePath()));
        QCOMPARE(lock.TryLock(), InstanceLock::State::Unavailable);
        QVERIFY(!QFile::exists(target));
        QFile::remove(lock.FilePath());
    }
};

QTEST_MAIN(tst_InstanceLock)
#include "tst_InstanceLock.moc"
