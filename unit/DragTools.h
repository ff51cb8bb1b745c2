#pragma once
// The drag transformations of the current selection: move (tool 10, and a
// select-tool drag that began on a shape), rotate (11), scale (12) and the
// reflections in a vertical (13) and a horizontal (14) axis, as the canvas
// dispatches their press, move and release steps.
//
// The press sets the identity parameters (ResetDragOffset for 10, 13, 14;
// angle 0; factors 1). Each move computes the new parameters from the
// pointer, writes the drag's text to status panel 1 and, for every selected
// shape in list order, takes away the previous preview (the member called
// with the previous parameters) and draws the new one, both in the
// reversible raster mode straight on the canvas picture; the drawing is
// never repainted during the drag. The coverage of the figures a step draws
// is kept (PreviewFigures) for the next step, whose take-away draws the same
// figures again; the press and the release let it go. A shape that the
// parameters would carry out of the coordinate range shows no preview and
// is committed unchanged.
//
// The release commits the last preview unless Esc is held: the undo copy,
// Reset of every selected shape, the modified mark. In every case the
// canvas is then repainted from the shapes and the edit commands refreshed,
// which brings back the measurement read-out in panel 1.

class frmMain;

void TranslateMouseMove(frmMain& form);
void TranslateMouseUp(frmMain& form);

void RotateMouseDown(frmMain& form);
void RotateMouseMove(frmMain& form);
void RotateMouseUp(frmMain& form);

void ZoomMouseDown(frmMain& form);
void ZoomMouseMove(frmMain& form);
void ZoomMouseUp(frmMain& form);

// nTool 14 mirrors in the horizontal line through the pointer, 13 in the
// vertical one; the axis shows as line band 0 across the canvas.
void ReflectMouseMove(frmMain& form, int nTool);
// Hides the axis band, then commits or cancels.
void ReflectMouseUp(frmMain& form);
