#include "mosaic/Globals.h"

#include "common/DocumentCommands.h"
#include "platform/gdi/Color.h"

void InitGlobals(MosaicGlobals& g, uint32_t outlineColor, uint32_t fillColor)
{
    g.DefaultExtension = "bmp";
    g.FileName = "untitled";
    // Pictures start in the user's home folder: the program's own folder is
    // usually not writable by its users.
    g.DocumentFolder = DefaultDocumentFolder();
    g.ButtonDown = false;
    g.HasSelection = false;
    g.IsMovingSelection = false;
    g.EscapePressed = false;
    g.MouseMoved = false;
    g.CanvasSizeX = 500;
    g.CanvasSizeY = 300;
    g.GridSizeX = 20;
    g.GridSizeY = 20;
    g.CurrentTool = 0;
    g.ShowGrid = false;
    g.UseUnits = false;
    g.UnitScale = 1.0;
    g.Modified = false;
    g.FillStyle = 0;
    g.LineWidth = 1;
    g.EraserWidth = 4;
    g.EraserColor = RGB(255, 255, 255);
    g.OutlineColor = outlineColor;
    g.FillColor = fillColor;
}
