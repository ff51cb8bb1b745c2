#pragma once
// Selecting the drawing's shapes.

class frmMain;

// Sets every shape's Selected to bValue; repaints nothing.
void SetAllSelected(frmMain& form, bool bValue);
