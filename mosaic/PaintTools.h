#pragma once
// The painting tools 2 to 10 (pencil, line, open polyline, rectangle,
// ellipse, arc, polygon, regular polygon, eraser): their press, move and
// release steps as the canvas dispatches them.

class frmMain;

// The polyline's and polygon's press: the vertices start afresh with the
// press point alone.
void BeginPolyline(frmMain& form);
void BeginPolygon(frmMain& form);
