#pragma once
// The edit commands' routines that the drawing tools call around a change:
// the undo copy written before it and the refresh of the edit commands
// (with the measurement read-out) after it.

class frmMain;

// Writes the undo copy of the drawing as it is now.
void SaveShapesUndo(frmMain& form);

// Enables and disables the edit commands from the selection and the
// clipboard, then refreshes the measurement read-out.
void UpdateEditCommands(frmMain& form);
