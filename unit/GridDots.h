#pragma once
// The canvas's grid: a dot at every multiple of the grid spacing from the
// top-left corner up to and including the canvas size, drawn row by row
// with the stock black pen; the context's pen is put back afterwards.

class DeviceContext;
struct UnitGlobals;

void DrawGridDots(DeviceContext& hdc, const UnitGlobals& g);
