#pragma once
// The program-wide variables the shell reads and writes. Each program's own
// variables struct derives from this one and is owned by its frmMain.

#include <QString>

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

    int CurrentTool = 0;     // Motif: the current cell layout

    // Drawing attributes (Unit and Mosaic).
    int LineWidth = 1;
    uint32_t OutlineColor = 0;  // red + 256·green + 65536·blue (platform/gdi/Color.h)
    uint32_t FillColor = 0;
    int FillStyle = 0;          // 0 hollow, 1 solid, 2..7 hatches
};
