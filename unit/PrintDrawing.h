#pragma once
// Printing Unit's drawing: every shape in drawing order, as the canvas
// shows it (selection marks of selected shapes, and shape and vertex names
// while they are shown) but without the grid, drawn into picTemp1 on the
// canvas background and printed at the drawing's physical size like the
// shell's canvas print. picTemp1 is left canvas-sized holding that
// picture; nothing of the drawing changes.

class frmMain;

void PrintDrawing(frmMain& form);
