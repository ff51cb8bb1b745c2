#pragma once
// The private folder of one running program for its scratch and undo files.
//
// Made by the constructor with mode 0700 and a unique name (the prefix, "-"
// and six random characters) under the user's runtime folder, else under the
// temporary folder. The runtime folder (XDG_RUNTIME_DIR) is used only when it
// is a folder of the user's that no one else may enter; any other is passed
// over. Two copies of a program, of one user or of two, never share a folder.
//
// The folder is held open for the whole run, and every file of it is opened,
// made, renamed and removed relative to that descriptor, never following a
// symbolic link: a folder deleted or replaced under the program (by a cleaner
// of the temporary folder, then by another user) makes those steps fail
// instead of steering them anywhere else. Names are plain file names.
//
// A lock file inside, locked for as long as the run lives (the system
// releases the lock when the process ends, however it ends), marks the
// folder as in use. The constructor first removes the folders this program's earlier
// runs of the same user left behind when they ended without removing them
// (killed, crashed); a folder whose run is still alive is left alone.
//
// A folder that could not be made leaves IsValid() false with the reason in
// ErrorString(); every file step then fails, and nothing is ever written
// elsewhere in its place. Remove() (and the destructor) deletes the folder
// with everything in it.

#include "platform/text/FileStatus.h"

#include <QIODevice>
#include <QString>

class QFile;

class ScratchFolder {
public:
    explicit ScratchFolder(const QString& sPrefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const { return m_nFolder >= 0; }
    QString ErrorString() const { return m_sError; }
    // The folder's absolute path, for messages and logs; empty when it was
    // not made or is removed.
    QString Path() const;
    // The path of the file named sName inside the folder (empty likewise).
    QString FilePath(const QString& sName) const;

    // Opens the file sName of the folder on file: QIODevice::ReadOnly, or
    // WriteOnly, which makes it (mode 0600) or empties it. A symbolic link
    // of that name is not followed: the open fails.
    FileStatus Open(const QString& sName, QFile& file, QIODevice::OpenMode mode) const;
    // Renames sFrom to sTo inside the folder, replacing sTo in one step.
    FileStatus Rename(const QString& sFrom, const QString& sTo) const;
    // Removes the file sName; false when there was none or it stayed.
    bool RemoveFile(const QString& sName) const;

    // Deletes the folder and its content; afterwards the folder is invalid.
    // Returns false when something could not be removed.
    bool Remove();

    // The folder new scratch folders are made in; empty when there is none.
    static QString BaseFolder();

private:
    int m_nBase = -1;    // the folder it was made in
    int m_nFolder = -1;  // the folder itself
    QString m_sBase;
    QString m_sName;
    int m_nLock = -1;    // its lock file, locked for the run
    QString m_sError;
};
