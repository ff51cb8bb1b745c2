#pragma once
// Rubber-band previews of the shape tools and the canvas's vertex keys,
// shared by Unit and Mosaic. The previews only move and show the bands on
// the main window (shpLine, shpEllipse) from the drag state in the
// program-wide variables, and ask the canvas to repaint its overlays; they
// never draw into the canvas picture.

#include <functional>

class frmMainBase;

// Segment (tool 3) and regular polygon (tool 9): shpLine(0) from the press
// point to the pointer.
void PreviewLine(frmMainBase& form);
void PreviewSide(frmMainBase& form);

// Polyline (4) and polygon (8): shpLine(n) from the last vertex to the pointer.
void PreviewPolylineSegment(frmMainBase& form);
void PreviewPolygonSegment(frmMainBase& form);

// Ellipse (6): centred on the press point; any modifier makes a circle.
void PreviewEllipse(frmMainBase& form, int nShift);

// Arc (7): the circle around the press point and its two radius lines; the
// pointer's height above the press point sets the start angle, or the end
// angle while a modifier is held (one degree a pixel).
void PreviewArc(frmMainBase& form, int nShift);

// Connects picCanvas's keys: a key press to keyDown, a real release (not
// an auto-repeated one, so a held Esc stays held and a held Ctrl adds no
// vertices) to picCanvas_KeyUp.
void ConnectCanvasKeys(frmMainBase& form, std::function<void(int nKeyCode, int nShift)> keyDown);

// The canvas key-up: Ctrl released during a polyline or polygon drag adds the
// pointer as a vertex with a new line band; Esc released clears EscapePressed.
void picCanvas_KeyUp(frmMainBase& form, int nKeyCode, int nShift);

// The line bands beyond element 0: LoadLineBand creates element n (hidden)
// when it does not exist yet; UnloadLineBands removes every element from 1
// on, highest first, and hides element 0.
void LoadLineBand(frmMainBase& form, int n);
void UnloadLineBands(frmMainBase& form);
