#pragma once
// Unit's main window.

#include "common/frmMainBase.h"
#include "unit/Globals.h"

// The program's title, version and resources.
ProgramInfo UnitProgramInfo();

class frmMain : public frmMainBase {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    ShellGlobals& Globals() override { return G; }
    UnitGlobals G;
};
