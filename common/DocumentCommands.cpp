#include "common/DocumentCommands.h"

#include "common/core/ScratchFolder.h"
#include "common/frmMainBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcDocuments, "suite.documents")

namespace {
// The dialog settings of the platform's dialog: explorer style, read-only
// box hidden.
constexpr int kDialogFlags = 0x80004;

// The folder must come without a trailing slash; an empty one stands for the root, so "" and "pic"
// give "/pic.bmp".
QString JoinPath(const QString& sFolder, const QString& sName, const QString& sExtension)
{
    return sFolder + "/" + sName + "." + sExtension;
}

// Compares cleaned absolute paths as text, so "/a/../b.bmp" equals "/b.bmp", but a link and its
// target count as different files. An empty DocumentPath matches nothing.
bool IsDocumentFile(const ShellGlobals& g, const QString& sPath)
{
    return !g.DocumentPath.isEmpty()
        && QDir::cleanPath(QFileInfo(g.DocumentPath).absoluteFilePath())
               == QDir::cleanPath(QFileInfo(sPath).absoluteFilePath());
}

QString BadTypeText(const QString& sExtension)
{
    return "Κακός Τύπος Αρχείου '" + sExtension + "'";
}

QString OverwriteText(const QString& sPath)
{
    return "Τό Αρχείο ' " + sPath + "' Υπάρχει. Να Χρησιμοποιηθεί?";
}

// Runs the writer, then pushes what the device still buffers to the file:
// Qt 6.4's QSaveFile::commit() and QFile::close() report success after a
// buffered write failed (a full disk), so every byte must be out, without
// an error on the device, before the file may take the old one's place.
FileStatus WriteAll(QFileDevice& file, const DeviceWriter& writer)
{
    const FileStatus written = writer(file);
    if (!written)
        return written;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return FileStatus::Fail(file.errorString());
    return FileStatus::Ok();
}
}

FileStatus WriteFileAtomically(const QString& sPath, const DeviceWriter& writer)
{
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly))
        return FileStatus::Fail(file.errorString());
    FileStatus written = WriteAll(file, writer);
    // An error the disk reports only when the file is synced (a network file
    // system, delayed allocation) must keep the old file too: synced and
    // checked here, before the commit.
    if (written && ::fsync(file.handle()) != 0)
        written = FileStatus::Fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit())
        return FileStatus::Fail(file.errorString());
    return FileStatus::Ok();
}

FileStatus WriteScratchFileAtomically(const ScratchFolder& folder, const QString& sName, const DeviceWriter& writer)
{
    const QString sPart = sName + ".part";
    QFile file;
    FileStatus written = folder.Open(sPart, file, QIODevice::WriteOnly);
    if (!written)
        return written;
    written = WriteAll(file, writer);
    file.close();
    if (written && file.error() != QFileDevice::NoError)
        written = FileStatus::Fail(file.errorString());
    // The rename replaces the old file in one step, so it stays whole until
    // the new one is complete.
    if (written)
        written = folder.Rename(sPart, sName);
    if (!written)
        folder.RemoveFile(sPart);
    return written;
}

int SaveDocumentTo(frmMainBase& form, const QString& sPath)
{
    ShellGlobals& g = form.Globals();
    const FileStatus status
        = WriteFileAtomically(sPath, [&form](QIODevice& device) { return form.WriteDocument(device); });
    if (!status) {
        // The reason goes to the log only; the message box names just the path.
        qCWarning(lcDocuments) << "writing" << sPath << "failed:" << status.sMessage;
        ShowWriteFailure(form, sPath);
        return AnswerNo;
    }
    g.DocumentPath = sPath;
    g.Modified = false;
    // Called directly, not through SetModified, because save-as can change the name while Modified
    // was already false.
    UpdateCaption(form);
    return AnswerYes;
}

int FileSave(frmMainBase& form)
{
    ShellGlobals& g = form.Globals();
    if (!g.Modified)
        return AnswerYes;
    if (g.FileName == form.Program().DefaultDocumentName)
        return form.SaveAsCommand();
    const QString sPath = JoinPath(g.DocumentFolder, g.FileName, g.DefaultExtension);
    // The document's own file is replaced without a question; another file
    // of that name (a GIF or JPEG picture saved as a bitmap beside one) is not.
    if (!IsDocumentFile(g, sPath) && FileExists(sPath)
        && form.MsgBox(OverwriteText(sPath), StyleQuestionYesNo) != AnswerYes)
        return AnswerNo;
    return SaveDocumentTo(form, sPath);
}

int FileSaveAs(frmMainBase& form)
{
    ShellGlobals& g = form.Globals();
    CommonDialog& dlg = *form.Services().dlgCommon;
    dlg.Flags = kDialogFlags;
    dlg.Filter = "Picture Files (*." + g.DefaultExtension + ")|*." + g.DefaultExtension;
    dlg.InitDir = g.DocumentFolder;
    dlg.FileName = g.FileName;
    if (!dlg.ShowSave(&form))
        return AnswerCancel;

    // Taken before the split overwrites both fields; every exit below other than success has to
    // restore it.
    SavedName saved(g);
    QString sExtension;
    SplitFilePath(dlg.FileName, g.DocumentFolder, g.FileName, sExtension);
    // Only the typed extension is lowered, so DefaultExtension must itself be lower case. A name
    // without a dot has an empty extension and is refused.
    if (sExtension.toLower() != g.DefaultExtension) {
        form.MsgBox(BadTypeText(sExtension), StyleExclamationOk);
        saved.Restore();
        return AnswerNo;
    }
    // Rebuilt with the default extension, so "PIC.BMP" is checked and written as "PIC.bmp" when
    // that is "bmp".
    const QString sPath = JoinPath(g.DocumentFolder, g.FileName, g.DefaultExtension);
    if (FileExists(sPath) && form.MsgBox(OverwriteText(sPath), StyleQuestionYesNo) != AnswerYes) {
        saved.Restore();
        return AnswerNo;
    }
    const int nResult = SaveDocumentTo(form, sPath);
    if (nResult != AnswerYes)
        saved.Restore();
    return nResult;
}

void FileOpen(frmMainBase& form)
{
    ShellGlobals& g = form.Globals();
    if (!AskToSaveFirst(form))
        return;

    CommonDialog& dlg = *form.Services().dlgCommon;
    dlg.Flags = kDialogFlags;
    dlg.Filter = "Pictures (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg";
    dlg.InitDir = g.DocumentFolder;
    // The dialog object is shared with save-as, which leaves its own name in it.
    dlg.FileName.clear();
    if (!dlg.ShowOpen(&form))
        return;

    // The new name is in place before the loader runs: it sets the caption.
    SavedName saved(g);
    // The path is used as chosen, not rebuilt, so "A.JPG" passes the check below and still reaches
    // the loader in its own spelling.
    const QString sPath = dlg.FileName;
    QString sExtension;
    SplitFilePath(sPath, g.DocumentFolder, g.FileName, sExtension);
    const QString sLower = sExtension.toLower();
    if (sLower != g.DefaultExtension && sLower != "gif" && sLower != "jpg") {
        form.MsgBox(BadTypeText(sExtension), StyleExclamationOk);
        saved.Restore();
        return;
    }
    if (form.OpenPicture(sPath))
        g.DocumentPath = sPath;
    else
        saved.Restore();
}

int AskSaveChanges(frmMainBase& form)
{
    // The text closes a quotation mark, so SaveQuestionStart has to end with the opening one.
    return form.MsgBox(form.Program().SaveQuestionStart + form.Globals().FileName + "' ?", StyleQuestionYesNoCancel);
}

bool AskToSaveFirst(frmMainBase& form)
{
    if (!form.Globals().Modified)
        return true;
    const int nAnswer = AskSaveChanges(form);
    if (nAnswer == AnswerCancel)
        return false;
    // No goes on without saving. After Yes, a save-as that was cancelled (2) or refused (7) stops
    // the command just as Cancel does.
    return nAnswer != AnswerYes || FileSave(form) == AnswerYes;
}

void ShowWriteFailure(frmMainBase& form, const QString& sPath)
{
    form.MsgBox("Δεν μπορώ να γράψω το αρχείο '" + sPath + "'", StyleExclamationOk);
}

void ShowReadFailure(frmMainBase& form, const QString& sPath)
{
    form.MsgBox("Δεν μπορώ να διαβάσω το αρχείο '" + sPath + "'", StyleExclamationOk);
}

bool ConfirmClose(frmMainBase& form)
{
    if (!form.Globals().Modified)
        return true;
    switch (AskSaveChanges(form)) {
    case AnswerCancel: return false;
    case AnswerYes: return FileSave(form) == AnswerYes;
    default: return true;
    }
}

void UpdateCaption(frmMainBase& form)
{
    const ShellGlobals& g = form.Globals();
    QString sCaption = g.FileName + " - " + form.Program().ProgramTitle;
    if (g.Modified)
        sCaption += " (modified)";
    form.setWindowTitle(sCaption);
}

void SetModified(frmMainBase& form, bool bModified)
{
    ShellGlobals& g = form.Globals();
    // A changed FileName alone does not get past this test; such callers need UpdateCaption.
    if (g.Modified == bModified)
        return;
    g.Modified = bModified;
    UpdateCaption(form);
}

// "/a/b.c.bmp" gives "/a", "b.c" and "bmp". Without a slash the extension stays empty, which makes
// the open and save-as commands refuse the path.
void SplitFilePath(const QString& sPath, QString& sFolder, QString& sName, QString& sExtension)
{
    sExtension.clear();
    const qsizetype nSlash = sPath.lastIndexOf(u'/');
    if (nSlash < 0)
        return;
    sFolder = sPath.left(nSlash);
    const QString sFile = sPath.mid(nSlash + 1);
    const qsizetype nDot = sFile.lastIndexOf(u'.');
    if (nDot < 0) {
        sName = sFile;
        return;
    }
    sName = sFile.left(nDot);
    sExtension = sFile.mid(nDot + 1);
}

bool FileExists(const QString& sPath)
{
    const QFileInfo info(sPath);
    // exists() follows links and is false for a dangling one; the second test makes that name
    // count as taken too.
    return info.exists() || info.isSymLink();
}

QString DefaultDocumentFolder()
{
    QString sFolder = QDir::homePath();
    // JoinPath adds the slash itself. A home of "/" becomes empty, which still joins correctly.
    while (sFolder.endsWith(u'/'))
        sFolder.chop(1);
    return sFolder;
}
