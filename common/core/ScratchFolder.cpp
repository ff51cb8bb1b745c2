#include "common/core/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcScratch, "suite.scratch")

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Marks a folder whose run is alive: the run holds a lock on it, which the
// system gives up when the process ends, however it ends. Its own name,
// apart from any lock a program keeps elsewhere.
constexpr const char* kLockName = "scratch.lock";
constexpr int kRandomLetters = 6;
const QString kNoFolder = QStringLiteral("Δεν υπάρχει φάκελος για τα προσωρινά αρχεία");

QString SystemError(int nError)
{
    return QString::fromLocal8Bit(std::strerror(nError));
}

bool IsPlainName(const QString& sName)
{
    return !sName.isEmpty() && !sName.contains(u'/') && sName != "." && sName != "..";
}

// A folder of the user's that no one else may enter.
bool IsPrivate(int nFolder)
{
    struct stat st {};
    return ::fstat(nFolder, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool IsSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The runtime folder when it is private, else the temporary folder, opened
// with its path in sPath; -1 when there is neither.
int OpenBaseFolder(QString& sPath)
{
    const QString sRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!sRuntime.isEmpty()) {
        const int nRuntime = ::open(QFile::encodeName(sRuntime).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (nRuntime >= 0 && IsPrivate(nRuntime)) {
            sPath = QDir(sRuntime).absolutePath();
            return nRuntime;
        }
        if (nRuntime >= 0) {
            qCWarning(lcScratch) << "the runtime folder" << sRuntime << "is not the user's alone; not used";
            ::close(nRuntime);
        }
    }
    sPath = QDir::tempPath();
    if (sPath.isEmpty())
        return -1;
    return ::open(QFile::encodeName(sPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The names in the folder open on nFolder, "." and ".." left out.
QStringList Entries(int nFolder)
{
    QStringList names;
    const int nListing = ::dup(nFolder);
    DIR* dir = nListing >= 0 ? ::fdopendir(nListing) : nullptr;
    if (!dir) {
        if (nListing >= 0)
            ::close(nListing);
        return names;
    }
    // The copy shares its position with nFolder: start from the top.
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString sName = QFile::decodeName(entry->d_name);
        if (sName != "." && sName != "..")
            names << sName;
    }
    ::closedir(dir);
    return names;
}

// Empties the folder open on nFolder, folders inside included, without
// following any link out of it.
bool RemoveContent(int nFolder)
{
    bool bRemoved = true;
    for (const QString& sName : Entries(nFolder)) {
        const QByteArray sNative = QFile::encodeName(sName);
        if (::unlinkat(nFolder, sNative.constData(), 0) == 0)
            continue;
        const int nInner = ::openat(nFolder, sNative.constData(), kFolderFlags);
        if (nInner < 0) {
            bRemoved = false;
            continue;
        }
        bRemoved = RemoveContent(nInner) && bRemoved;
        ::close(nInner);
        bRemoved = ::unlinkat(nFolder, sNative.constData(), AT_REMOVEDIR) == 0 && bRemoved;
    }
    return bRemoved;
}

QString RandomName(const QString& sKind)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString sName = sKind + u'-';
    for (int i = 0; i < kRandomLetters; ++i)
        sName += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)]);
    return sName;
}

// Makes the lock file of the folder open on nFolder and locks it; the
// descriptor that holds the lock, -1 on failure. The file is locked before
// it takes its name, so no one sees it unlocked.
int MakeLock(int nFolder)
{
    constexpr const char* kNewLock = "scratch.lock.new";
    const int nLock = ::openat(nFolder, kNewLock, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (nLock < 0)
        return -1;
    if (::flock(nLock, LOCK_EX | LOCK_NB) == 0 && ::renameat(nFolder, kNewLock, nFolder, kLockName) == 0)
        return nLock;
    ::close(nLock);
    ::unlinkat(nFolder, kNewLock, 0);
    return -1;
}

// Whether the folder open on nFolder has a lock file that no live run holds.
bool HasEndedRun(int nFolder)
{
    const int nLock = ::openat(nFolder, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (nLock < 0)
        return false;
    struct stat st {};
    const bool bEnded = ::fstat(nLock, &st) == 0 && S_ISREG(st.st_mode) && ::flock(nLock, LOCK_EX | LOCK_NB) == 0;
    ::close(nLock);
    return bEnded;
}

// Removes the folders of this kind in the base folder whose runs have ended:
// the user's own, private, with a lock file no live run holds. A folder
// without a lock file may be one whose run is just making it.
void RemoveEndedRuns(int nBase, const QString& sKind)
{
    const QString sStart = sKind + u'-';
    for (const QString& sName : Entries(nBase)) {
        if (sName.size() != sStart.size() + kRandomLetters || !sName.startsWith(sStart))
            continue;
        const QByteArray sNative = QFile::encodeName(sName);
        const int nFolder = ::openat(nBase, sNative.constData(), kFolderFlags);
        if (nFolder < 0)
            continue;
        if (IsPrivate(nFolder) && HasEndedRun(nFolder) && RemoveContent(nFolder)
            && ::unlinkat(nBase, sNative.constData(), AT_REMOVEDIR) == 0)
            qCInfo(lcScratch) << "removed the folder of an ended run" << sName;
        ::close(nFolder);
    }
}
}

ScratchFolder::ScratchFolder(const QString& sPrefix)
{
    const QString sKind = sPrefix.isEmpty() ? QStringLiteral("scratch") : sPrefix;
    m_nBase = OpenBaseFolder(m_sBase);
    if (m_nBase < 0) {
        m_sError = kNoFolder;
        return;
    }
    RemoveEndedRuns(m_nBase, sKind);

    int nError = EEXIST;
    for (int nTry = 0; nTry < 100 && nError == EEXIST; ++nTry) {
        const QString sName = RandomName(sKind);
        const QByteArray sNative = QFile::encodeName(sName);
        if (::mkdirat(m_nBase, sNative.constData(), 0700) != 0) {
            nError = errno;
            continue;
        }
        const int nFolder = ::openat(m_nBase, sNative.constData(), kFolderFlags);
        // The mode made under a strict umask is set in full.
        if (nFolder >= 0 && ::fchmod(nFolder, 0700) == 0 && IsPrivate(nFolder)) {
            m_nFolder = nFolder;
            m_sName = sName;
            break;
        }
        nError = nFolder < 0 ? errno : EPERM;
        if (nFolder >= 0)
            ::close(nFolder);
    }
    if (m_nFolder < 0) {
        m_sError = SystemError(nError);
        ::close(m_nBase);
        m_nBase = -1;
        return;
    }
    m_nLock = MakeLock(m_nFolder);
    // The folder serves all the same; a later run cannot tell it ended.
    if (m_nLock < 0)
        qCWarning(lcScratch) << "the scratch folder" << Path() << "could not be marked in use:" << SystemError(errno);
}

ScratchFolder::~ScratchFolder()
{
    Remove();
}

QString ScratchFolder::Path() const
{
    return IsValid() ? m_sBase + u'/' + m_sName : QString();
}

QString ScratchFolder::FilePath(const QString& sName) const
{
    return IsValid() ? Path() + u'/' + sName : QString();
}

FileStatus ScratchFolder::Open(const QString& sName, QFile& file, QIODevice::OpenMode mode) const
{
    if (!IsValid())
        return FileStatus::Fail(m_sError);
    if (!IsPlainName(sName))
        return FileStatus::Fail(SystemError(EINVAL));
    const bool bWrite = mode & QIODevice::WriteOnly;
    const int nFlags = (bWrite ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC;
    const int nFile = ::openat(m_nFolder, QFile::encodeName(sName).constData(), nFlags, 0600);
    if (nFile < 0)
        return FileStatus::Fail(SystemError(errno));
    if (!file.open(nFile, bWrite ? QIODevice::WriteOnly : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(nFile);
        return FileStatus::Fail(file.errorString());
    }
    return FileStatus::Ok();
}

FileStatus ScratchFolder::Rename(const QString& sFrom, const QString& sTo) const
{
    if (!IsValid())
        return FileStatus::Fail(m_sError);
    if (!IsPlainName(sFrom) || !IsPlainName(sTo))
        return FileStatus::Fail(SystemError(EINVAL));
    if (::renameat(m_nFolder, QFile::encodeName(sFrom).constData(), m_nFolder, QFile::encodeName(sTo).constData()) != 0)
        return FileStatus::Fail(SystemError(errno));
    return FileStatus::Ok();
}

bool ScratchFolder::RemoveFile(const QString& sName) const
{
    return IsValid() && IsPlainName(sName) && ::unlinkat(m_nFolder, QFile::encodeName(sName).constData(), 0) == 0;
}

bool ScratchFolder::Remove()
{
    if (!IsValid())
        return true;
    bool bRemoved = RemoveContent(m_nFolder);
    // The name goes only while it still names this folder: one put in the
    // place of a folder deleted under the run is not the run's to remove.
    const QByteArray sNative = QFile::encodeName(m_sName);
    struct stat own {};
    struct stat named {};
    if (::fstat(m_nFolder, &own) == 0 && ::fstatat(m_nBase, sNative.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && IsSameFile(own, named))
        bRemoved = ::unlinkat(m_nBase, sNative.constData(), AT_REMOVEDIR) == 0 && bRemoved;
    for (int* nOpen : {&m_nLock, &m_nFolder, &m_nBase}) {
        if (*nOpen >= 0)
            ::close(*nOpen);
        *nOpen = -1;
    }
    m_sError = kNoFolder;
    return bRemoved;
}

QString ScratchFolder::BaseFolder()
{
    QString sPath;
    const int nBase = OpenBaseFolder(sPath);
    if (nBase < 0)
        return {};
    ::close(nBase);
    return sPath;
}
