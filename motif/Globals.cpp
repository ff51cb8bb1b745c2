#include "motif/Globals.h"

#include "common/DocumentCommands.h"

void InitGlobals(MotifGlobals& g)
{
    g.DefaultExtension = "bmp";
    g.FileName = "untitled";
    // Documents start in the user's home folder: the program's own folder
    // is usually not writable by its users.
    g.DocumentFolder = DefaultDocumentFolder();
    g.DocumentPath.clear();
    g.CurrentTool = 1;
    g.CanvasSizeX = 100;
    g.CanvasSizeY = 100;
    g.SelectionEnabled = true;
    g.Modified = false;
    g.SelectedCell = 0;
}
