#include "common/core/InstanceLock.h"

#include "common/core/ScratchFolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A path separator cannot be part of the file's name.
QString DesktopKey(QString sDesktop)
{
    return sDesktop.replace(QLatin1Char('/'), QLatin1Char('_'));
}
}

InstanceLock::InstanceLock(const QString& sProgram, const QString& sDesktop)
{
    const QString sFolder = ScratchFolder::BaseFolder();
    if (sDesktop.isEmpty() || sFolder.isEmpty())
        return;
    // In the shared temporary folder the user's id keeps users apart.
    m_sPath = sFolder + "/instance-" + sProgram + '-' + QString::number(geteuid()) + '-' + DesktopKey(sDesktop)
              + ".lock";
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

InstanceLock::State InstanceLock::TryLock()
{
    if (m_bHeld)
        return State::Held;
    if (m_sPath.isEmpty())
        return State::Unavailable;
    if (m_fd < 0) {
        // Not through a link someone else planted, and only a file of the
        // user's own counts.
        m_fd = open(QFile::encodeName(m_sPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct stat st {};
        if (m_fd >= 0 && (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())) {
            close(m_fd);
            m_fd = -1;
        }
        if (m_fd < 0)
            return State::Unavailable;
    }
    if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_bHeld = true;
        return State::Held;
    }
    return errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
}
