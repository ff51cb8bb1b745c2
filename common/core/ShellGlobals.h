#pragma once
// The program-wide variables the shell reads and writes. Each program's own
// variables struct derives from this one and is owned by its frmMain.

#include <QPoint>
#include <QString>

#include <vector>

#include <cstdint>

struct ShellGlobals {
    int CanvasSizeX = 0;
    int CanvasSizeY = 0;
    int GridSizeX = 0;
    int GridSizeY = 0;

    QString FileName;        // base name of the document
    QString DocumentFolder;  // folder, without a trailing "/"
    QString DefaultExtension;
    bool Modified = false;
    // The file the document was last read from or written to; empty for a
    // document that was never read or written. Saving to another existing
    // file asks before replacing it.
    QString DocumentPath;

    int CurrentTool = 0;     // Motif: the current cell layout

    // Drawing attributes (Unit and Mosaic).
    int LineWidth = 1;
    uint32_t OutlineColor = 0;  // red + 256·green + 65536·blue (platform/gdi/Color.h)
    uint32_t FillColor = 0;
    int FillStyle = 0;          // 0 hollow, 1 solid, 2..7 hatches

    // Drag state of the canvas (Unit and Mosaic), in canvas pixels.
    bool ButtonDown = false;     // a left press on the canvas not yet released
    bool MouseMoved = false;     // a move arrived since the last left press
    bool EscapePressed = false;  // Esc is held down
    int StartX = 0;              // the press point (snapped where the program snaps)
    int StartY = 0;
    int PointerX = 0;            // the latest pointer point
    int PointerY = 0;
    int ShapeWidth = 0;          // rubber-band size
    int ShapeHeight = 0;
    double StartAngle = 0;       // arc angles in radians; transformation values
    double EndAngle = 0;
    std::vector<QPoint> Vertices;  // polyline or polygon being drawn; 0 is the press point
};
