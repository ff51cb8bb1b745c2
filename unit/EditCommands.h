#pragma once
// Unit's edit commands: cut, copy and paste through the clipboard file, the
// one-level undo copy, select all, and the enabled state of the commands.
//
// The scratch files live in the main window's private scratch folder:
// "unit.tmp" the clipboard (the shapes selected at the last copy or cut),
// "unit.und" the undo copy (every shape before the last change that wrote
// one), "unit.sav" the shapes a cut keeps, only while the cut runs. Each is
// written completely before anything relies on it (written to the side and
// renamed), and read into a new list that replaces or joins the drawing
// only when the whole file was read. So no failure of a scratch file leaves
// the drawing with fewer shapes than it had:
// - a copy or cut whose file cannot be written changes nothing and shows
//   the write-failure message with the file's path;
// - a scratch file that cannot be read changes nothing in the drawing and
//   shows the read-failure message;
// - an undo copy that cannot be written disables Undo (the change that
//   asked for it goes on), so Undo never restores an older copy.

class frmMain;

// Enables Cut and Copy (menu items, tlbOptions 7 and 8) while a shape is
// selected, Paste (menu item, tlbOptions 9) while the clipboard file holds
// shapes, Select All always; leaves Undo alone. Then refreshes the
// measurement read-out.
void UpdateEditCommands(frmMain& form);

// Writes the selected shapes, in list order, to the clipboard file. The
// drawing, its selection and Modified stay as they are.
void CopySelection(frmMain& form);

// Moves the selected shapes to the clipboard file: the drawing keeps the
// others, unselected and in order, ShapeCounter becomes their number, and
// the drawing is marked modified. No undo copy is written.
void CutSelection(frmMain& form);

// Appends the clipboard's shapes, 15 pixels right of and below where they
// were copied, as the only selected shapes; ShapeCounter grows by their
// number and the drawing is marked modified. No undo copy is written.
void PasteShapes(frmMain& form);

// Writes the undo copy of every shape and enables Undo; disables it when
// the copy cannot be written.
void SaveShapesUndo(frmMain& form);

// Puts the undo copy's shapes in place of the drawing's, none selected,
// marks the drawing modified and disables Undo. The copy stays for the
// next SaveShapesUndo to replace.
void RestoreUndo(frmMain& form);

// Selects every shape; Modified is not changed.
void SelectAllShapes(frmMain& form);

// End of the run: deletes the clipboard file, then the undo file; a failure
// is ignored and does not keep the second deletion from running.
void DeleteTempFiles(frmMain& form);
