// The private scratch folder: where it is made (never in a runtime folder
// others may enter), its mode, that no two programs share one, the removal
// of folders whose runs ended, its removal with everything in it, and the
// main window's ownership of it.

#include "ShellTestWindow.h"
#include "common/core/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The mask drops the file type and keeps the permission, set-id and sticky bits: 040700 gives
// 0700. A failed stat gives -1, which equals no expected mode.
int Mode(const QString& sPath)
{
    struct stat st {};
    if (::stat(QFile::encodeName(sPath).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Also returns false for an empty path, which is what FilePath gives for a folder that is not
// valid.
bool WriteFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Sets an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    // The initialisers save the old state before the body changes it. m_bHad is kept beside the
    // value so that a variable that was unset is unset again, not left set to an empty string.
    EnvironmentVariable(const char* sName, const QByteArray& value)
        : m_sName(sName)
        , m_bHad(qEnvironmentVariableIsSet(sName))
        , m_old(qgetenv(sName))
    {
        // Null and empty differ here: QByteArray() unsets the variable, while QByteArray("") sets
        // it to nothing. The "unset" and "empty" rows below depend on this.
        if (value.isNull())
            qunsetenv(sName);
        else
            qputenv(sName, value);
    }
    ~EnvironmentVariable()
    {
        if (m_bHad)
            qputenv(m_sName, m_old);
        else
            qunsetenv(m_sName);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_sName;
    bool m_bHad;
    QByteArray m_old;
};
}

class tst_ScratchFolder : public QObject {
    Q_OBJECT
private slots:
    void madePrivateUnderTheRuntimeFolder();
    void otherwiseUnderTheTemporaryFolder_data();
    void otherwiseUnderTheTemporaryFolder();
    void runtimeFolderOthersMayEnterIsNotUsed_data();
    void runtimeFolderOthersMayEnterIsNotUsed();
    void twoCopiesNeverShareAFolder();
    void foldersOfEndedRunsRemovedAtStart();
    void removedWithItsContent();
    void failureReported();
    void ownedByTheMainWindow();
};

void tst_ScratchFolder::madePrivateUnderTheRuntimeFolder()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Set before the folder is made, because the constructor chooses the place. Locals are
    // destroyed in reverse order, so the folder goes first, then the variable is restored, then
    // the temporary directory is removed. QTemporaryDir makes its directory for the owner alone,
    // which lets it pass as a runtime folder.
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ScratchFolder folder("mosaic");
    QVERIFY2(folder.IsValid(), qPrintable(folder.ErrorString()));
    const QFileInfo info(folder.Path());
    QVERIFY(info.isDir());
    QCOMPARE(info.absolutePath(), QDir(runtime.path()).absolutePath());
    QVERIFY(info.fileName().startsWith("mosaic-"));
    QCOMPARE(Mode(folder.Path()), 0700);
    QCOMPARE(folder.FilePath("mosaic.und"), folder.Path() + "/mosaic.und");
}

void tst_ScratchFolder::otherwiseUnderTheTemporaryFolder_data()
{
    QTest::addColumn<QByteArray>("runtime");
    QTest::newRow("unset") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("missing folder") << QByteArray("/nonexistent/runtime");
}

void tst_ScratchFolder::otherwiseUnderTheTemporaryFolder()
{
    QFETCH(QByteArray, runtime);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // QDir::tempPath() follows TMPDIR on Unix, so the fallback lands in a directory of the test's
    // own.
    EnvironmentVariable tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", runtime);
    ScratchFolder folder("motif");
    QVERIFY2(folder.IsValid(), qPrintable(folder.ErrorString()));
    QCOMPARE(QFileInfo(folder.Path()).absolutePath(), QDir(temp.path()).absolutePath());
    QCOMPARE(Mode(folder.Path()), 0700);
}

void tst_ScratchFolder::runtimeFolderOthersMayEnterIsNotUsed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("open to the group and others") << 0755 << false;
    QTest::newRow("open to the group") << 0770 << false;
    // The mode is the accepted 0700, so only the owner can be the reason for refusal.
    QTest::newRow("another user's") << 0700 << true;
}

void tst_ScratchFolder::runtimeFolderOthersMayEnterIsNotUsed()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QTemporaryDir runtime;
    QTemporaryDir temp;
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), mode_t(mode)) == 0);
    if (otherOwner) {
        // Skips this row only; the rows that differ by mode still run for an ordinary user.
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QVERIFY(::chown(QFile::encodeName(runtime.path()).constData(), 65534, 65534) == 0);
    }
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EnvironmentVariable tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    QCOMPARE(ScratchFolder::BaseFolder(), QDir(temp.path()).absolutePath());
    ScratchFolder folder("mosaic");
    QVERIFY2(folder.IsValid(), qPrintable(folder.ErrorString()));
    QCOMPARE(QFileInfo(folder.Path()).absolutePath(), QDir(temp.path()).absolutePath());
    // The refused folder must not even have been tried: nothing may be left in it.
    QVERIFY(QDir(runtime.path()).isEmpty());
}

void tst_ScratchFolder::twoCopiesNeverShareAFolder()
{
    ScratchFolder first("unit");
    ScratchFolder second("unit");
    QVERIFY(first.IsValid() && second.IsValid());
    QVERIFY(first.Path() != second.Path());
    QVERIFY(WriteFile(first.FilePath("unit.und")));
    QVERIFY(!QFile::exists(second.FilePath("unit.und")));
}

// A run in a process of its own that makes its folder, writes a file in it
// and waits to be killed: killed, it ends without removing anything.
struct OtherRun {
    // Positive only while there is a child to kill; it is -1 before the fork, after a failed one
    // and after Kill.
    pid_t Pid = -1;
    QString Folder;

    explicit OtherRun(const QString& sPrefix)
    {
        // The pipe makes the parent wait: the child sends its path only after its folder and file
        // exist, so both are there when the constructor returns.
        int report[2];
        if (::pipe(report) != 0)
            return;
        Pid = ::fork();
        if (Pid == 0) {
            ::close(report[0]);
            // Made after the fork, so the folder belongs to the child's process and not to the
            // test's.
            ScratchFolder folder(sPrefix);
            WriteFile(folder.FilePath("unit.tmp"));
            const QByteArray path = QFile::encodeName(folder.Path()) + '\n';
            if (::write(report[1], path.constData(), size_t(path.size())) != path.size())
                ::_exit(1);
            // Never leaves this block, so neither the folder's destructor nor those of objects
            // copied from the parent, such as its QTemporaryDir, run in the child.
            for (;;)
                ::pause();
        }
        ::close(report[1]);
        // The parent's writing end is closed by now, so a child that dies early ends the loop with
        // end of file instead of blocking it. Folder then stays empty and the caller's check for
        // unit.tmp fails.
        QByteArray path;
        char c;
        while (Pid > 0 && ::read(report[0], &c, 1) == 1 && c != '\n')
            path += c;
        ::close(report[0]);
        Folder = QFile::decodeName(path);
    }
    ~OtherRun() { Kill(); }
    void Kill()
    {
        // A guard that matters: kill() with a pid of -1 signals every process the user may signal.
        if (Pid <= 0)
            return;
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
        // The destructor calls Kill again after an explicit call. By then the pid has been reaped
        // and may belong to another process.
        Pid = -1;
    }
};

void tst_ScratchFolder::foldersOfEndedRunsRemovedAtStart()
{
    QTemporaryDir runtime;
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    OtherRun killed("unit");
    OtherRun alive("unit");
    OtherRun otherProgram("mosaic");
    // Pointers, because a copied OtherRun would kill the child when the copy is destroyed.
    for (const OtherRun* run : {&killed, &alive, &otherProgram})
        QVERIFY2(QFileInfo(run->Folder + "/unit.tmp").isFile(), qPrintable(run->Folder));
    // Kill waits for the process to be reaped, so the run has really ended before the next folder
    // is made.
    killed.Kill();
    otherProgram.Kill();
    // Not a folder of a run (another name, no lock): left alone.
    QVERIFY(QDir(runtime.path()).mkdir("unit-plain"));
    QVERIFY(QDir(runtime.path()).mkdir("unit-noLock"));

    // Making a folder is what clears out the old ones, and only those of its own prefix: the
    // "mosaic" folder stays although its run has ended too.
    ScratchFolder next("unit");
    QVERIFY(next.IsValid());
    QVERIFY(!QFileInfo::exists(killed.Folder));
    QVERIFY(QFileInfo(alive.Folder + "/unit.tmp").isFile());
    QVERIFY(QFileInfo::exists(otherProgram.Folder));
    QVERIFY(QFileInfo::exists(runtime.path() + "/unit-plain"));
    QVERIFY(QFileInfo::exists(runtime.path() + "/unit-noLock"));

    // The live run's folder goes at the next start after that run has ended;
    // the folder of this process's own live run stays.
    alive.Kill();
    ScratchFolder after("unit");
    QVERIFY(!QFileInfo::exists(alive.Folder));
    QVERIFY(QFileInfo(next.Path()).isDir());
}

void tst_ScratchFolder::removedWithItsContent()
{
    QString sPath;
    {
        ScratchFolder folder("unit");
        // Copied now because Path() is empty after removal, and a check that an empty path does
        // not exist would prove nothing.
        sPath = folder.Path();
        QVERIFY(WriteFile(folder.FilePath("unit.tmp")));
        // A nested folder with a file in it shows that removal goes down the whole tree.
        QVERIFY(QDir(sPath).mkdir("inner"));
        QVERIFY(WriteFile(folder.FilePath("inner/unit.sav")));
        QVERIFY(folder.Remove());
        QVERIFY(!QFileInfo::exists(sPath));
        QVERIFY(!folder.IsValid());
        QVERIFY(folder.Path().isEmpty());
        // An empty path, not "/unit.tmp", so a late caller cannot end up writing to the root
        // folder.
        QVERIFY(folder.FilePath("unit.tmp").isEmpty());
        // Removing twice is allowed and still reports success.
        QVERIFY(folder.Remove());
    }
    {
        // This time there is no call to Remove: the destructor alone has to do it.
        ScratchFolder folder("unit");
        sPath = folder.Path();
        QVERIFY(WriteFile(folder.FilePath("unit.und")));
    }
    QVERIFY(!QFileInfo::exists(sPath));
}

void tst_ScratchFolder::failureReported()
{
    QTemporaryDir temp;
    // With no runtime folder and TMPDIR naming a missing one, neither place can be used. The
    // constructor still returns, and the failure shows in IsValid and ErrorString.
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", QByteArray());
    EnvironmentVariable tmpdir("TMPDIR", QFile::encodeName(temp.path() + "/missing"));
    ScratchFolder folder("mosaic");
    QVERIFY(!folder.IsValid());
    QVERIFY(!folder.ErrorString().isEmpty());
    QVERIFY(folder.FilePath("mosaic.und").isEmpty());
    QVERIFY(!WriteFile(folder.FilePath("mosaic.und")));
}

void tst_ScratchFolder::ownedByTheMainWindow()
{
    QString sClosed;
    {
        ShellTestWindow window(ProgramKind::Mosaic);
        sClosed = window.Scratch().Path();
        QCOMPARE(Mode(sClosed), 0700);
        QVERIFY(WriteFile(window.Scratch().FilePath("mosaic.und")));
        window.show();
        // Closing is enough: the folder is gone while the window object still exists.
        QVERIFY(window.close());
        QVERIFY(!QFileInfo::exists(sClosed));
    }
    QString sDestroyed;
    {
        // Never shown or closed, so here the removal has to come from the window's destruction.
        ShellTestWindow window(ProgramKind::Motif);
        sDestroyed = window.Scratch().Path();
        QVERIFY(sDestroyed != sClosed);
        QVERIFY(QFileInfo(sDestroyed).isDir());
    }
    QVERIFY(!QFileInfo::exists(sDestroyed));
}

QTEST_MAIN(tst_ScratchFolder)
#include "tst_ScratchFolder.moc"
