#pragma once
// A main window for the shell's tests: the program's title and default
// name of the kind given, scripted message boxes and file dialog, and
// document hooks that write a small text onto the shell's device, record
// their calls and can be told to fail.

#include "TestProgramInfo.h"
#include "common/frmMainBase.h"
#include "platform/ui/ScriptedCommonDialog.h"
#include "platform/ui/ScriptedMessageBox.h"

#include <QSaveFile>
#include <QStringList>

#include <functional>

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

    // Writes "document <FileName>" and records the path of the QSaveFile
    // the shell handed over (empty for any other device). With FailWrites
    // it writes the bytes first and then reports a failure, so the shell
    // must be the one that throws them away. WhileWriting runs after the
    // bytes are written (a test can spoil the commit there).
    FileStatus WriteDocument(QIODevice& device) override
    {
        auto* file = qobject_cast<QSaveFile*>(&device);
        Writes.append(file ? file->fileName() : QString());
        Events.append("write");
        device.write("document " + G.FileName.toUtf8());
        if (WhileWriting)
            WhileWriting();
        if (FailWrites)
            return FileStatus::Fail("disk full");
        return FileStatus::Ok();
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
    std::function<void()> WhileWriting;
    bool OpenSucceeds = true;
    int Cuts = 0;
};
