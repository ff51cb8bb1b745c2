#pragma once
// The document commands the three programs share. They keep the one
// document bound to a file through the document state of the program's
// variables (FileName, DocumentFolder, DefaultExtension, Modified,
// DocumentPath) and the main window's file dialog and message boxes; the
// writing and reading are the program's hooks on frmMainBase. Every file
// the programs write goes through WriteFileAtomically: a failed write
// leaves the file that was there whole.
//
// Results are message-box answer codes: 6 saved (or nothing to save),
// 7 not saved (type refused, overwrite declined, write failed), 2 the
// dialog was cancelled. A document takes the folder and name of a chosen
// file only once that file has been read or written: every refusal,
// cancel or failure leaves DocumentFolder and FileName as they were.

#include "common/core/ShellGlobals.h"
#include "platform/text/FileStatus.h"

#include <QString>

#include <functional>

class QIODevice;
class ScratchFolder;
class frmMainBase;

// A writer of one file's content onto a device opened for writing; it
// reports its own failures and never shows a message.
using DeviceWriter = std::function<FileStatus(QIODevice& device)>;

// Saves the document to its own file; a document still bearing the default
// name goes to the program's save-as command. Nothing to save: 6 at once.
int FileSave(frmMainBase& form);
// The save dialog for bitmaps (Mosaic, Motif): checks the extension and
// asks before replacing an existing file, then writes.
int FileSaveAs(frmMainBase& form);
// The open dialog for pictures (Mosaic, Motif): the save question first,
// then the picture loader for "bmp", "gif" and "jpg" files.
void FileOpen(frmMainBase& form);
// The save question (Yes, No, Cancel); returns the answer.
int AskSaveChanges(frmMainBase& form);
// Step one of the open and new-document commands: with unsaved changes,
// asks the save question and saves on Yes. True when the command goes on
// (no changes, No, or Yes and a save that returned 6).
bool AskToSaveFirst(frmMainBase& form);
// True when the window may close: no unsaved changes, No to the save
// question, or Yes and a save that returned 6.
bool ConfirmClose(frmMainBase& form);
// The caption: FileName, " - ", the program title, and " (modified)"
// while Modified is set.
void UpdateCaption(frmMainBase& form);
// Sets Modified and refreshes the caption, only when the flag changes.
void SetModified(frmMainBase& form, bool bModified);

// Writes sPath through a QSaveFile: opens it, hands the device to writer,
// and commits only when the writer reports success and every byte it wrote
// reached the file. Any failure (opening, the writer, a write error, also
// one that only shows when the buffer is flushed, the commit) discards what
// was written and leaves an existing file at sPath as it was; the status
// tells why. Touches no document state: Unit's bitmap export writes through
// this alone.
FileStatus WriteFileAtomically(const QString& sPath, const DeviceWriter& writer);

// The same for the scratch file sName of the private folder (Unit's
// clipboard, cut and undo files, the undo picture): a failed write leaves the
// file that was there whole, but the file is not synced to the disk, since it
// need not outlive the run. Written under sName + ".part", which takes the
// place of sName once complete; both relative to the folder's descriptor, so
// a folder deleted or replaced during the run makes the write fail.
FileStatus WriteScratchFileAtomically(const ScratchFolder& folder, const QString& sName, const DeviceWriter& writer);

// Writes the document to sPath: WriteFileAtomically with the program's
// WriteDocument hook. Only once the file is committed does it become the
// document's (DocumentPath), Modified is cleared and the caption refreshed:
// 6. On failure the write-error message is shown and Modified stays set: 7.
// The caller puts back folder and name it changed.
int SaveDocumentTo(frmMainBase& form, const QString& sPath);

// The shell's messages for a file that could not be written or read, with
// its path (exclamation icon, OK).
void ShowWriteFailure(frmMainBase& form, const QString& sPath);
void ShowReadFailure(frmMainBase& form, const QString& sPath);

// Folder and name of the document as they were when it was made, put back
// by Restore: a command that splits a dialog's choice into DocumentFolder
// and FileName before it knows the file will be the document's.
class SavedName {
public:
    explicit SavedName(ShellGlobals& g) : m_g(g), m_sFolder(g.DocumentFolder), m_sName(g.FileName) {}
    void Restore()
    {
        m_g.DocumentFolder = m_sFolder;
        m_g.FileName = m_sName;
    }

private:
    ShellGlobals& m_g;
    QString m_sFolder;
    QString m_sName;
};

// Splits a path at its last "/" into the folder and the file name, and the
// file name at its last "." into base name and extension (empty without a
// dot). A path without "/" leaves folder and name as they are.
void SplitFilePath(const QString& sPath, QString& sFolder, QString& sName, QString& sExtension);
// Whether a file of that path exists, readable or not.
bool FileExists(const QString& sPath);
// The folder a new document starts in: the user's home folder.
QString DefaultDocumentFolder();
