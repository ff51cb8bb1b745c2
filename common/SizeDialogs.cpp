#include "common/SizeDialogs.h"

#include "common/DialogProtocol.h"
#include "common/cGeneric.h"
#include "common/frmCanvas.h"
#include "common/frmGrid.h"
#include "common/frmSide.h"

void EditCanvasSize(frmMainBase& main)
{
    ShellGlobals& g = main.Globals();
    const int nOldX = g.CanvasSizeX;
    const int nOldY = g.CanvasSizeY;
    cGeneric oReturn;
    RunModalDialog<frmCanvas>(main, oReturn, g, &main);
    if (oReturn.Id() == -1)
        return;
    main.CalculateSize();
    if (g.CanvasSizeX != nOldX || g.CanvasSizeY != nOldY)
        g.Modified = true;
}

void EditGridSize(frmMainBase& main)
{
    ShellGlobals& g = main.Globals();
    const int nOldX = g.GridSizeX;
    const int nOldY = g.GridSizeY;
    cGeneric oReturn;
    RunModalDialog<frmGrid>(main, oReturn, g, &main);
    if (oReturn.Id() == -1)
        return;
    main.picCanvas->update();
    if (main.Program().Kind == ProgramKind::Unit && (g.GridSizeX != nOldX || g.GridSizeY != nOldY))
        g.Modified = true;
}

int32_t AskSideCount(frmMainBase& main)
{
    cGeneric oReturn;
    RunModalDialog<frmSide>(main, oReturn, &main);
    const int32_t nSides = oReturn.Id();
    return nSides >= 3 && nSides <= 40 ? nSides : -1;
}
