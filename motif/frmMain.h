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
    // Document hooks (frmMain_Document.cpp).
    FileStatus SaveDocumentFile(const QString& sPath) override;
    bool OpenPicture(const QString& sPath) override;
    void CutCommand() override;
    void CleanUpFiles() override;
    void ReleaseGlobals() override;

    MotifGlobals G;
};
