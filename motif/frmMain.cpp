#include "motif/frmMain.h"

ProgramInfo MotifProgramInfo()
{
    ProgramInfo info;
    info.ProgramTitle = "Tramelo";
    info.VersionMajor = 1;
    info.VersionMinor = 30;
    info.VersionRevision = 32;
    info.DefaultDocumentName = "untitled";
    info.HelpResource = ":/motif/help.txt";
    info.UndoFileName = "motif.und";
    info.SplashResource = ":/splash/motif.jpg";
    info.HasDrawingTools = false;
    info.HasSizeMenu = false;
    return info;
}

frmMain::frmMain(QWidget* parent)
    : frmMainBase(MotifProgramInfo(), parent)
{
}

frmMain::~frmMain() = default;
