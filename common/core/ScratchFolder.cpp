/*
 * The QTemporaryDir pointer carries the folder's state: it stays set only while the folder is
 * usable, and validity, paths and removal all test it.
 */
#include "common/core/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>

ScratchFolder::ScratchFolder(const QString& sPrefix)
{
    const QString sBase = BaseFolder();
    if (sBase.isEmpty()) {
        m_sError = "Δεν υπάρχει φάκελος για τα προσωρινά αρχεία";
        return;
    }
    // QTemporaryDir makes the folder with mode 0700 and a name no other
    // process got.
    m_dir = std::make_unique<QTemporaryDir>(sBase + '/' + (sPrefix.isEmpty() ? QString("scratch") : sPrefix) +
                                            "-XXXXXX");
    if (!m_dir->isValid()) {
        // The reason is copied out before the object that holds it is dropped; the null pointer
        // then marks the folder invalid.
        m_sError = m_dir->errorString();
        m_dir.reset();
    }
}

ScratchFolder::~ScratchFolder()
{
    Remove();
}

bool ScratchFolder::IsValid() const
{
    return m_dir != nullptr;
}

QString ScratchFolder::Path() const
{
    return m_dir ? m_dir->path() : QString();
}

QString ScratchFolder::FilePath(const QString& sName) const
{
    return m_dir ? m_dir->filePath(sName) : QString();
}

bool ScratchFolder::Remove()
{
    if (!m_dir)
        return true;
    const bool bRemoved = m_dir->remove();
    // Cleared even after a failed removal, so a later call, such as the destructor's, finds
    // nothing to do and returns true.
    m_dir.reset();
    return bRemoved;
}

QString ScratchFolder::BaseFolder()
{
    const QString sRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A variable naming no existing folder is passed over like an unset one.
    if (!sRuntime.isEmpty() && QFileInfo(sRuntime).isDir())
        return QDir(sRuntime).absolutePath();
    // Empty when the temporary folder named by TMPDIR does not exist.
    return QDir::tempPath();
}
