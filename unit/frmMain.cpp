#include "unit/frmMain.h"

ProgramInfo UnitProgramInfo()
{
    ProgramInfo info;
    info.Kind = ProgramKind::Unit;
    info.ProgramTitle = "Kardela";
    info.VersionMajor = 1;
    info.VersionMinor = 4;
    info.VersionRevision = 0;
    info.DefaultDocumentName = "Ανώνυμο";
    info.HelpResource = ":/unit/help.txt";
    info.UndoFileName = "unit.und";
    info.SplashResource = ":/splash/unit.jpg";
    return info;
}

frmMain::frmMain(QWidget* parent)
    : frmMainBase(UnitProgramInfo(), parent)
{
}

frmMain::~frmMain() = default;
