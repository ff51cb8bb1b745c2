#pragma once
// A bare main window of the shell for tests: the base's controls and hooks,
// the program's kind chosen by the test; counts the canvas repaints it is
// asked for.

#include "common/frmMainBase.h"

class TestMain : public frmMainBase {
public:
    explicit TestMain(ProgramKind kind)
        : frmMainBase(Info(kind))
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

private:
    static ProgramInfo Info(ProgramKind kind)
    {
        ProgramInfo info;
        info.Kind = kind;
        info.ProgramTitle = "Test";
        info.DefaultDocumentName = "untitled";
        return info;
    }
};
