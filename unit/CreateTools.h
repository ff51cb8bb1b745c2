#pragma once
// The shape-creation tools 2 to 9 (point, segment, open polyline, rectangle,
// ellipse, arc, polygon, regular polygon): their press, move and release
// steps as the canvas dispatches them. A release that creates a shape ends
// with the common finish: undo copy, everything deselected, the next
// counter value in the shape's name, Create with the current drawing
// attributes, the new selected shape appended, repaint, edit commands,
// modified mark. Esc held at the release, a release without a move, a
// single-vertex polyline or polygon, or no side count from 3 to 40 create
// nothing and change neither the undo copy nor the selection; the bands are
// hidden in every case.
//
// nShift is the event's modifier mask; any modifier counts as Shift.

class frmMain;

void IgnoreMouseDown(frmMain& form);

void PointMouseMove(frmMain& form);
void PointMouseUp(frmMain& form);

void LineMouseUp(frmMain& form);

void BeginVertexList(frmMain& form);
void PolylineMouseUp(frmMain& form);
void PolygonMouseUp(frmMain& form);

void RectangleMouseMove(frmMain& form, int nShift);
void RectangleMouseUp(frmMain& form, int nShift);

void EllipseMouseUp(frmMain& form, int nShift);

void ArcMouseDown(frmMain& form);
void ArcMouseUp(frmMain& form);

void RegularPolygonMouseUp(frmMain& form);
