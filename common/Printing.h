#pragma once
// The File menu's printing commands: printing the canvas picture and the
// printer set-up dialog. Each takes the main window and changes nothing of
// the document.
//
// FilePrint copies the canvas picture (picCanvas->Image from its top-left
// corner, exactly CanvasSizeX x CanvasSizeY) into picTemp1, which it leaves
// canvas-sized holding that copy, and prints it with PrintPicture.
//
// PrintPicture prints one picture as one page on the chosen printer, at
// its physical size on this screen (its pixels at the screen's twips per
// pixel) from the top-left corner of the printable area, with the
// hourglass shown while it runs. With no printer, or a job the printer
// refuses, it says so in a message box captioned with the program title
// ("Δεν βρέθηκε εκτυπωτής." / "Η εκτύπωση απέτυχε.", exclamation, OK),
// shown once the default pointer is back.
//
// ShowPrintSetup runs the printer set-up dialog; its choice holds for the
// later prints of the run. A cancel ends it silently; with no printer it
// shows the no-printer message instead of the dialog.

class QImage;
class frmMainBase;

void FilePrint(frmMainBase& form);
void PrintPicture(frmMainBase& form, const QImage& picture);
void ShowPrintSetup(frmMainBase& form);
