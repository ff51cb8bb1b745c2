// The clipboard commands and Undo come with the edit commands' own work;
// until then they change nothing.

#include "mosaic/EditCommands.h"

void EditCut(frmMain&)
{
}

void EditCopy(frmMain&)
{
}

void EditPaste(frmMain&)
{
}

void EditUndo(frmMain&)
{
}
