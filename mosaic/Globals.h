#pragma once
// Mosaic's program-wide variables: one instance, owned by its frmMain.
//
// InitGlobals sets the start values of a run, in the order the program
// has always set them; the palette must have been built, since the outline
// and fill colours are taken from its swatches. Nothing is read from or
// written to a file: every run starts from these values.

#include "common/core/ShellGlobals.h"

#include <cstdint>

struct MosaicGlobals : ShellGlobals {
    // Selection state: the frame marks a selection the edit and
    // transformation commands act on; the current drag moves it.
    bool HasSelection = false;
    bool IsMovingSelection = false;

    bool ShowGrid = false;  // grid lines over the picture; square fill
    bool UseUnits = false;  // distances in grid squares times UnitScale
    double UnitScale = 1.0; // 100, 10, 1 or 0.1

    int EraserWidth = 4;                    // 2, 4, 8 or 16
    uint32_t EraserColor = 0x00FFFFFF;      // white, as the colours are held
};

void InitGlobals(MosaicGlobals& g, uint32_t outlineColor, uint32_t fillColor);
