#pragma once
// Motif's main window.

#include "common/frmMainBase.h"
#include "motif/Globals.h"

// The program's title, version and resources.
ProgramInfo MotifProgramInfo();

class frmMain : public frmMainBase {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    ShellGlobals& Globals() override { return G; }
    MotifGlobals G;
};
