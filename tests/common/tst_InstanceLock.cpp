// The program's single-instance lock: one holder per program and desktop,
// freed with its holder, beside the scratch folders, never through a link.

#include "common/core/InstanceLock.h"
#include "common/core/ScratchFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
        // Beside the scratch folders, named for the user too.
        QCOMPARE(QFileInfo(second.FilePath()).absolutePath(), ScratchFolder::BaseFolder());
        QVERIFY(QFileInfo(second.FilePath()).fileName().contains('-' + QString::number(geteuid()) + '-'));
    }

    void noDesktopNoLock()
    {
        InstanceLock lock("pelvion", QString());
        QCOMPARE(lock.TryLock(), InstanceLock::State::Unavailable);
        QVERIFY(lock.FilePath().isEmpty());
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
