#pragma once
// Mosaic's main window.

#include "common/frmMainBase.h"
#include "mosaic/Globals.h"

// The program's title, version and resources.
ProgramInfo MosaicProgramInfo();

// Saves the canvas picture to sPath through the shell's one save path
// (SaveDocumentTo: written through QSaveFile by WriteDocument, then Modified
// cleared and the caption refreshed); true when written. The same route
// as FileSave and FileSaveAs take.
bool SaveCanvasPicture(frmMainBase& form, const QString& sPath);

class frmMain : public frmMainBase {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    ShellGlobals& Globals() override { return G; }
    // Document hooks (frmMain_Document.cpp).
    FileStatus WriteDocument(QIODevice& device) override;
    bool OpenPicture(const QString& sPath) override;
    void CutCommand() override;
    void CleanUpFiles() override;
    void ReleaseGlobals() override;

    MosaicGlobals G;
};
