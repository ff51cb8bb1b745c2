#pragma once
// The File menu's printing commands: printing the canvas picture and the
// printer set-up dialog. Each takes the main window.

class frmMainBase;

void FilePrint(frmMainBase& form);
void ShowPrintSetup(frmMainBase& form);
