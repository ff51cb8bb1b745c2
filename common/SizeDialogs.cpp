#include "common/SizeDialogs.h"

#include "common/DialogProtocol.h"
#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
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
    UpdateSizePanels(main);
    // The canvas size is part of the document: Save must not skip it, nor
    // Close drop it without the save question.
    if (g.CanvasSizeX != nOldX || g.CanvasSizeY != nOldY)
        SetModified(main, true);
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
    main.RepaintCanvas();
    UpdateSizePanels(main);
    // Unit's geometry files store the grid; Mosaic's pictures do not.
    if (main.Program().GridSizeInDocument && (g.GridSizeX != nOldX || g.GridSizeY != nOldY))
        SetModified(main, true);
}

int32_t AskSideCount(frmMainBase& main)
{
    cGeneric oReturn;
    RunModalDialog<frmSide>(main, oReturn, &main);
    const int32_t nSides = oReturn.Id();
    return nSides >= 3 && nSides <= 40 ? nSides : -1;
}
