#pragma once
// A bare main window of the shell for tests: the base's controls and hooks
// with the facts of the program kind the test chooses; counts the canvas
// repaints it is asked for.

#include "TestProgramInfo.h"
#include "common/frmMainBase.h"

class TestMain : public frmMainBase {
public:
    explicit TestMain(ProgramKind kind)
        : frmMainBase(TestProgramInfo(kind))
    {
    }
    ShellGlobals& Globals() override { return G; }
    void RepaintCanvas() override
    {
        ++Repaints;
        frmMainBase::RepaintCanvas();
    }
    ShellGlobals G;
    int Repaints = 0;
};
