#pragma once
// A bare main window of each program kind for the shell's tests: the
// shell's controls and hooks with no program behind them. The hooks record
// the order in which start-up calls them.

#include "common/frmMainBase.h"

#include <QStringList>

inline ProgramInfo ShellTestInfo(ProgramKind kind)
{
    ProgramInfo info;
    info.Kind = kind;
    switch (kind) {
    case ProgramKind::Unit:
        info.ProgramTitle = "Kardela";
        info.VersionMajor = 1;
        info.VersionMinor = 4;
        info.VersionRevision = 0;
        break;
    case ProgramKind::Mosaic:
        info.ProgramTitle = "Pelvion";
        info.VersionMajor = 1;
        info.VersionMinor = 30;
        info.VersionRevision = 32;
        break;
    case ProgramKind::Motif:
        info.ProgramTitle = "Tramelo";
        info.VersionMajor = 1;
        info.VersionMinor = 30;
        info.VersionRevision = 32;
        break;
    }
    return info;
}

class ShellTestWindow : public frmMainBase {
public:
    explicit ShellTestWindow(ProgramKind kind)
        : frmMainBase(ShellTestInfo(kind))
    {
    }
    ShellGlobals& Globals() override { return G; }
    void InitPalette() override { Calls << "InitPalette"; }
    void InitGlobals() override { Calls << "InitGlobals"; }
    void Form_Load() override
    {
        Calls << "Form_Load";
        frmMainBase::Form_Load();
    }

    ShellGlobals G;
    QStringList Calls;
};
