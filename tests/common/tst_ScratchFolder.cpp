// The private scratch folder: where it is made, its mode, that no two
// programs share one, its removal with everything in it, and the main
// window's ownership of it.

#include "ShellTestWindow.h"
#include "common/core/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// The permission bits of a path, or -1 when it cannot be looked up. No real mode equals -1, so a
// missing folder fails the comparisons with 0700.
int Mode(const QString& sPath)
{
    struct stat st {};
    if (::stat(QFile::encodeName(sPath).constData(), &st) != 0)
        return -1;
    // The mask drops the file type but keeps the set-id and sticky bits, so a folder with mode
    // 02700 would not pass for 0700.
    return int(st.st_mode & 07777);
}

// True only when the file opened and took its one byte. Folders on the way are not created, so the
// parent has to exist.
bool WriteFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Sets an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    // A null value unsets the variable while an empty one sets it to nothing, so QByteArray() and
    // QByteArray("") are different requests. The old state is read in the initialisers, before the
    // body changes it.
    EnvironmentVariable(const char* sName, const QByteArray& value)
        : m_sName(sName)
        , m_bHad(qEnvironmentVariableIsSet(sName))
        , m_old(qgetenv(sName))
    {
        if (value.isNull())
            qunsetenv(sName);
        else
            qputenv(sName, value);
    }
    ~EnvironmentVariable()
    {
        // The flag tells a variable that was set but empty from one that was not there, which the
        // saved value alone would not.
        if (m_bHad)
            qputenv(m_sName, m_old);
        else
            qunsetenv(m_sName);
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass string
    // literals.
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
    void twoCopiesNeverShareAFolder();
    void removedWithItsContent();
    void failureReported();
    void ownedByTheMainWindow();
};

void tst_ScratchFolder::madePrivateUnderTheRuntimeFolder()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Must come before the folder is made, which looks at the environment in its constructor. The
    // reverse order of destruction then removes the folder before the variable is put back and the
    // runtime folder goes.
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ScratchFolder folder("mosaic");
    QVERIFY2(folder.IsValid(), qPrintable(folder.ErrorString()));
    const QFileInfo info(folder.Path());
    QVERIFY(info.isDir());
    // For a QFileInfo on a folder, absolutePath is the folder above it, here the runtime folder.
    QCOMPARE(info.absolutePath(), QDir(runtime.path()).absolutePath());
    QVERIFY(info.fileName().startsWith("mosaic-"));
    QCOMPARE(Mode(folder.Path()), 0700);
    QCOMPARE(folder.FilePath("mosaic.und"), folder.Path() + "/mosaic.und");
}

void tst_ScratchFolder::otherwiseUnderTheTemporaryFolder_data()
{
    QTest::addColumn<QByteArray>("runtime");
    // Three ways of having no usable runtime folder: no variable, a variable set to nothing, and
    // one that names a folder that does not exist.
    QTest::newRow("unset") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("missing folder") << QByteArray("/nonexistent/runtime");
}

void tst_ScratchFolder::otherwiseUnderTheTemporaryFolder()
{
    QFETCH(QByteArray, runtime);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // On Unix QDir's temporary path follows TMPDIR, so the fallback lands in a folder this test
    // owns and not in the machine's shared one.
    EnvironmentVariable tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", runtime);
    ScratchFolder folder("motif");
    QVERIFY2(folder.IsValid(), qPrintable(folder.ErrorString()));
    QCOMPARE(QFileInfo(folder.Path()).absolutePath(), QDir(temp.path()).absolutePath());
    QCOMPARE(Mode(folder.Path()), 0700);
}

void tst_ScratchFolder::twoCopiesNeverShareAFolder()
{
    // Both objects are alive at once and carry the same name, as two running copies of one program
    // would.
    ScratchFolder first("unit");
    ScratchFolder second("unit");
    QVERIFY(first.IsValid() && second.IsValid());
    QVERIFY(first.Path() != second.Path());
    QVERIFY(WriteFile(first.FilePath("unit.und")));
    QVERIFY(!QFile::exists(second.FilePath("unit.und")));
}

void tst_ScratchFolder::removedWithItsContent()
{
    QString sPath;
    {
        ScratchFolder folder("unit");
        // Kept apart because the folder forgets its path once it is removed.
        sPath = folder.Path();
        QVERIFY(WriteFile(folder.FilePath("unit.tmp")));
        // A folder with a file in it cannot be removed by a plain rmdir, so this shows that
        // removal goes down into subfolders.
        QVERIFY(QDir(sPath).mkdir("inner"));
        QVERIFY(WriteFile(folder.FilePath("inner/unit.sav")));
        QVERIFY(folder.Remove());
        QVERIFY(!QFileInfo::exists(sPath));
        QVERIFY(!folder.IsValid());
        QVERIFY(folder.Path().isEmpty());
        // An empty result, and not a bare "unit.tmp", so nothing can be written to the current
        // folder by mistake.
        QVERIFY(folder.FilePath("unit.tmp").isEmpty());
        // Removing a second time has nothing left to do and still counts as success.
        QVERIFY(folder.Remove());
    }
    {
        ScratchFolder folder("unit");
        sPath = folder.Path();
        QVERIFY(WriteFile(folder.FilePath("unit.und")));
    }
    // Remove was not called in this block, so the destructor took the folder away along with its
    // file.
    QVERIFY(!QFileInfo::exists(sPath));
}

void tst_ScratchFolder::failureReported()
{
    QTemporaryDir temp;
    // With the runtime variable unset the fallback is tried, and that points to a folder that does
    // not exist, so both places are ruled out.
    EnvironmentVariable xdg("XDG_RUNTIME_DIR", QByteArray());
    EnvironmentVariable tmpdir("TMPDIR", QFile::encodeName(temp.path() + "/missing"));
    ScratchFolder folder("mosaic");
    QVERIFY(!folder.IsValid());
    QVERIFY(!folder.ErrorString().isEmpty());
    QVERIFY(folder.FilePath("mosaic.und").isEmpty());
    // FilePath gives an empty name here, and opening a file without a name fails.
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
        QVERIFY(window.close());
        // Checked while the window object still exists, so it is the closing and not the
        // destructor that removed the folder.
        QVERIFY(!QFileInfo::exists(sClosed));
    }
    QString sDestroyed;
    {
        // This window is neither shown nor closed, which leaves the removal to its destruction.
        ShellTestWindow window(ProgramKind::Motif);
        sDestroyed = window.Scratch().Path();
        QVERIFY(sDestroyed != sClosed);
        QVERIFY(QFileInfo(sDestroyed).isDir());
    }
    QVERIFY(!QFileInfo::exists(sDestroyed));
}

QTEST_MAIN(tst_ScratchFolder)
#include "tst_ScratchFolder.moc"
