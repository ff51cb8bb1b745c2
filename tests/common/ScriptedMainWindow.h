#pragma once
// A main window for the shell's tests: the program's title and default
// name of the kind given, scripted message boxes and file dialog, and
// document hooks that write a small text file through QSaveFile, record
// their calls and can be told to fail.

#include "TestProgramInfo.h"
#include "common/frmMainBase.h"
#include "platform/ui/ScriptedCommonDialog.h"
#include "platform/ui/ScriptedMessageBox.h"

#include <QSaveFile>
#include <QStringList>

class ScriptedMainWindow : public frmMainBase {
public:
    explicit ScriptedMainWindow(ProgramKind kind = ProgramKind::Mosaic)
        : frmMainBase(TestProgramInfo(kind))
        , Msg(InstallService<ScriptedMessageBox>(Services().MsgBox))
        , Dialog(InstallService<ScriptedCommonDialog>(Services().dlgCommon))
    {
        G.FileName = Program().DefaultDocumentName;
        G.DefaultExtension = kind == ProgramKind::Unit ? "vqx" : "bmp";
        G.CanvasSizeX = 500;
        G.CanvasSizeY = 300;
        G.GridSizeX = 20;
        G.GridSizeY = 20;
    }

    ShellGlobals& Globals() override { return G; }

    FileStatus SaveDocumentFile(const QString& sPath) override
    {
        Writes.append(sPath);
        Events.append("write");
        QSaveFile file(sPath);
        if (!file.open(QIODevice::WriteOnly))
            return FileStatus::Failure(file.errorString());
        file.write("document " + G.FileName.toUtf8());
        if (FailWrites) {
            file.cancelWriting();
            return FileStatus::Failure("disk full");
        }
        if (!file.commit())
            return FileStatus::Failure(file.errorString());
        return FileStatus::Success();
    }

    bool OpenPicture(const QString& sPath) override
    {
        Opens.append(sPath);
        // The loader reads the new name: it must already be in place.
        NameAtOpen = G.FileName;
        if (!OpenSucceeds)
            return false;
        G.Modified = false;
        return true;
    }

    void CutCommand() override { ++Cuts; }
    void CleanUpFiles() override { Events.append("cleanup"); }
    void ReleaseGlobals() override { Events.append("release"); }

    ShellGlobals G;
    ScriptedMessageBox& Msg;
    ScriptedCommonDialog& Dialog;

    QStringList Writes;
    QStringList Opens;
    QStringList Events;
    QString NameAtOpen;
    bool FailWrites = false;
    bool OpenSucceeds = true;
    int Cuts = 0;
};
