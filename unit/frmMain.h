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
    // Document hooks (frmMain_Document.cpp).
    FileStatus SaveDocumentFile(const QString& sPath) override;
    int SaveAsCommand() override;
    void CutCommand() override;
    void CleanUpFiles() override;
    void ReleaseGlobals() override;

    UnitGlobals G;
};
