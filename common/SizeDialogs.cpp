#include "common/SizeDialogs.h"

// The dialogs themselves come with the size dialogs' own change.
void EditCanvasSize(frmMainBase&)
{
}

void EditGridSize(frmMainBase&)
{
}
