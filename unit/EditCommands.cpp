#include "unit/EditCommands.h"

#include "unit/Measure.h"
#include "unit/frmMain.h"

// The undo copy and the edit commands arrive with the clipboard and undo
// files; until then only the measurement read-out is refreshed.
void SaveShapesUndo(frmMain&)
{
}

void UpdateEditCommands(frmMain& form)
{
    ShowMeasurements(form);
}
