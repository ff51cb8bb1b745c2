#pragma once
// A bare main window of the shell for tests: the base's controls and hooks,
// the program's kind chosen by the test.

#include "common/frmMainBase.h"

class TestMain : public frmMainBase {
public:
    explicit TestMain(ProgramKind kind)
        : frmMainBase(Info(kind))
    {
    }
    ShellGlobals& Globals() override { return G; }
    ShellGlobals G;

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
