#pragma once
// The Size menu's commands: the canvas-size and grid-size dialogs. Each
// takes the main window, runs its dialog and, on OK, applies the new size.

class frmMainBase;

void EditCanvasSize(frmMainBase& form);
void EditGridSize(frmMainBase& form);
