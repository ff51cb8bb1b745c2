#pragma once
// The painting tools 2 to 10 (pencil, line, open polyline, rectangle,
// ellipse, arc, polygon, regular polygon, eraser): their press, move and
// release steps as the canvas dispatches them. Every stroke and shape goes
// into the canvas picture through the drawing layer. A release that draws
// runs the commit sequence: the band hidden, nothing when Esc is held,
// the undo copy, the drawing with the pen (and the fill brush for closed
// shapes), the modified mark, the repaint.
//
// nShift is the release or move event's modifier mask; any modifier counts.

class frmMain;

void BeginPencil(frmMain& form);
void DrawPencilStroke(frmMain& form);
void EraseStroke(frmMain& form);

void BeginLine(frmMain& form);
void FinishLine(frmMain& form);

void BeginRectangle(frmMain& form);
void PreviewRectangle(frmMain& form, int nShift);
void FinishRectangle(frmMain& form, int nShift);

void BeginEllipse(frmMain& form);
void FinishEllipse(frmMain& form, int nShift);

void BeginArc(frmMain& form);
void FinishArc(frmMain& form);

void BeginPolyline(frmMain& form);
void FinishPolyline(frmMain& form);
void BeginPolygon(frmMain& form);
void FinishPolygon(frmMain& form);

void BeginRegularPolygon(frmMain& form);
void FinishRegularPolygon(frmMain& form);
