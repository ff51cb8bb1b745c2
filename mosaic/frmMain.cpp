#include "mosaic/frmMain.h"

ProgramInfo MosaicProgramInfo()
{
    ProgramInfo info;
    info.ProgramTitle = "Pelvion";
    info.VersionMajor = 1;
    info.VersionMinor = 30;
    info.VersionRevision = 32;
    info.DefaultDocumentName = "untitled";
    info.HelpResource = ":/mosaic/help.txt";
    info.UndoFileName = "mosaic.und";
    info.SplashResource = ":/splash/mosaic.jpg";
    info.FixedToolButton = 2;
    info.HelpTextTwips = {30, 30, 8295, 4695};
    return info;
}

frmMain::frmMain(QWidget* parent)
    : frmMainBase(MosaicProgramInfo(), parent)
{
}

frmMain::~frmMain() = default;
