#pragma once
// The private folder of one running program for its scratch and undo files.
//
// Made by the constructor with mode 0700 and a unique name (the prefix and
// random characters) under the user's runtime folder (XDG_RUNTIME_DIR when it
// names a folder), else under the temporary folder: two copies of a program,
// of one user or of two, never share it, and no other user can read or
// replace what is in it. A folder that could not be made leaves IsValid()
// false with the reason in ErrorString(); its file paths then name no
// writable place, so writes into it fail and are reported as such.
// Remove() (and the destructor) deletes the folder with everything in it.

#include <QString>
#include <QTemporaryDir>

#include <memory>

class ScratchFolder {
public:
    explicit ScratchFolder(const QString& sPrefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const;
    QString ErrorString() const { return m_sError; }
    // The folder's absolute path; empty when it was not made or is removed.
    QString Path() const;
    // The full path of a file named sName inside the folder.
    QString FilePath(const QString& sName) const;
    // Deletes the folder and its content; afterwards the folder is invalid.
    // Returns false when something could not be removed.
    bool Remove();

    // The folder new scratch folders are made in; empty when there is none.
    static QString BaseFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_sError;
};
