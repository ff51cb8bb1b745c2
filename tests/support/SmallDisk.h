#pragma once
// A real file system that runs out of room, for the tests of writes onto a
// full disk: a tmpfs of 64 KiB mounted on a private folder, in a mount
// namespace of the test process's own, so that no other process sees it and
// it goes with the process. Needs root (CI runs the tests as root); where the
// namespace or the mount cannot be had, Path() is empty, Missing() tells why,
// and the test is to skip.
//
// The namespace can only be entered while the process has one thread, so the
// mount is made before the application object: SMALL_DISK_TEST_MAIN does that.
// Fill() takes every free byte with a filler file; Empty() gives it back;
// ScratchHere puts the scratch folders of new windows there.

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
public:
    static constexpr const char* kSize = "64k";

    static QString Path() { return State().sPath; }
    static QString Missing() { return State().sMissing; }

    // Writes a filler file until the file system has no byte left; false
    // when it never reported itself full.
    static bool Fill()
    {
        const QByteArray sFiller = QFile::encodeName(Path() + "/filler");
        const int fd = ::open(sFiller.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray page(4096, 'f');
        for (qsizetype nChunk : {page.size(), qsizetype(1)})
            while (::write(fd, page.constData(), size_t(nChunk)) == nChunk) {
            }
        const bool bFull = errno == ENOSPC;
        ::close(fd);
        return bFull;
    }
    static void Empty() { QFile::remove(Path() + "/filler"); }

    // A file's bytes, to compare before and after a failed write.
    static QByteArray Bytes(const QString& sPath)
    {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Enters the namespace and mounts the file system; at most once.
    static void Mount()
    {
        static bool bMounted = false;
        if (bMounted)
            return;
        bMounted = true;
        Mounted& state = State();
        if (::geteuid() != 0) {
            state.sMissing = "a private tmpfs needs root";
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0) {
            state.sMissing = QString("no private mount namespace: ") + std::strerror(errno);
            return;
        }
        // Nothing mounted here reaches the other namespaces.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            state.sMissing = QString("mounts not made private: ") + std::strerror(errno);
            return;
        }
        QByteArray sTemplate = QFile::encodeName(QDir::tempPath() + "/smalldisk-XXXXXX");
        if (!::mkdtemp(sTemplate.data())) {
            state.sMissing = QString("no mount point: ") + std::strerror(errno);
            return;
        }
        const QByteArray sOptions = QByteArray("size=") + kSize + ",mode=0700";
        if (::mount("tmpfs", sTemplate.constData(), "tmpfs", MS_NOSUID | MS_NODEV, sOptions.constData()) != 0) {
            state.sMissing = QString("tmpfs not mounted: ") + std::strerror(errno);
            ::rmdir(sTemplate.constData());
            return;
        }
        state.sPath = QFile::decodeName(sTemplate);
        std::atexit([] {
            const QByteArray sPoint = QFile::encodeName(State().sPath);
            ::umount2(sPoint.constData(), MNT_DETACH);
            ::rmdir(sPoint.constData());
        });
    }

    // While it lives, the scratch folders of the windows made go onto the
    // disk (its root folder is the user's and private, as a runtime folder).
    class ScratchHere {
    public:
        ScratchHere()
            : m_bHad(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            , m_old(qgetenv("XDG_RUNTIME_DIR"))
        {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Path()));
        }
        ~ScratchHere()
        {
            if (m_bHad)
                qputenv("XDG_RUNTIME_DIR", m_old);
            else
                qunsetenv("XDG_RUNTIME_DIR");
        }
        ScratchHere(const ScratchHere&) = delete;
        ScratchHere& operator=(const ScratchHere&) = delete;

    private:
        bool m_bHad;
        QByteArray m_old;
    };

private:
    struct Mounted {
        QString sPath;
        QString sMissing;
    };
    static Mounted& State()
    {
        static Mounted state;
        return state;
    }
};

// Skips the test when no small disk could be had.
#define REQUIRE_SMALL_DISK()                                                                                           \
    do {                                                                                                               \
        if (SmallDisk::Path().isEmpty())                                                                               \
            QSKIP(qPrintable(SmallDisk::Missing()));                                                                   \
    } while (false)

// The test's main: the small disk first, then the application and the tests.
#define SMALL_DISK_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        SmallDisk::Mount();                                                                                            \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
