#include "unit/EditCommands.h"

#include "unit/frmMain.h"

// The undo copy and the edit commands arrive with the clipboard and undo
// files; until then the tools call these and nothing changes.
void SaveShapesUndo(frmMain&)
{
}

void UpdateEditCommands(frmMain&)
{
}
