#pragma once
// The commands that run Unit's own dialogs through the dialog protocol.
//
// The four transformation commands (the Μετασχηματισμός menu) show their
// dialog; after OK they write the undo copy (also with nothing selected),
// apply the transformation to every selected shape in drawing order and
// commit it (a shape the transformation would carry out of the coordinate
// range stays as it was), repaint the canvas, mark the drawing modified and
// refresh the edit commands. Cancel, or a dialog closed by the window
// manager, changes nothing.
//
// ShowChangeNamesDialog (the select tool's double click) renames the first
// selected shape and its vertices; after OK the canvas is repainted and the
// drawing marked modified; Cancel or a close by the window manager leaves
// it as it was. No undo copy; the selection stays.

class frmMain;

void ShowMoveDialog(frmMain& form);
void ShowRotateDialog(frmMain& form);
void ShowZoomDialog(frmMain& form);
void ShowReflectDialog(frmMain& form);
void ShowChangeNamesDialog(frmMain& form);
