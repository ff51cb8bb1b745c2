#include "mosaic/frmMain.h"

ProgramInfo MosaicProgramInfo()
{
    ProgramInfo info;
    info.Kind = ProgramKind::Mosaic;
    info.ProgramTitle = "Pelvion";
    info.VersionMajor = 1;
    info.VersionMinor = 30;
    info.VersionRevision = 32;
    info.DefaultDocumentName = "untitled";
    info.HelpResource = ":/mosaic/help.txt";
    info.UndoFileName = "mosaic.und";
    info.SplashResource = ":/splash/mosaic.jpg";
    return info;
}

frmMain::frmMain(QWidget* parent)
    : frmMainBase(MosaicProgramInfo(), parent)
{
}

frmMain::~frmMain() = default;
