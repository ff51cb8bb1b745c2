#pragma once
// A bare main window of each program kind for the shell's tests: the
// shell's controls and hooks with no program behind them. The hooks record
// the order in which start-up calls them.

#include "TestProgramInfo.h"
#include "common/frmMainBase.h"

#include <QStringList>

class ShellTestWindow : public frmMainBase {
public:
    explicit ShellTestWindow(ProgramKind kind)
        : frmMainBase(TestProgramInfo(kind))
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
