#pragma once
// Mosaic's Cut, Copy and Paste through the system clipboard and its
// one-level Undo from the undo picture. Each takes the main window and
// runs only while its command is enabled.

class frmMain;

void EditCut(frmMain& form);
void EditCopy(frmMain& form);
void EditPaste(frmMain& form);
void EditUndo(frmMain& form);
