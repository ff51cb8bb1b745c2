#pragma once
// Unit's program-wide variables: one instance, owned by its frmMain. The
// shapes read the settings they need (vertex letters, the name toggles,
// the measuring units) through their ShapeSettings part of this struct.
//
// InitGlobals sets the start values of a run; ReleaseGlobals releases the
// drawing at the end of it.

#include "platform/gdi/FigureMemo.h"
#include "unit/shapes/ShapeSettings.h"

#include <QString>

#include <memory>
#include <vector>

class cShape;

struct UnitGlobals : ShapeSettings {
    UnitGlobals();
    ~UnitGlobals();
    UnitGlobals(const UnitGlobals&) = delete;
    UnitGlobals& operator=(const UnitGlobals&) = delete;

    // View settings.
    bool ShowGrid = false;       // grid dots are drawn
    bool SnapToGrid = false;     // pointer positions are rounded to the grid

    // Measurement settings.
    bool MeasureLength = false;
    bool MeasureCircumference = false;
    bool MeasureArea = false;
    bool MeasureAngle = false;
    int DecimalPlaces = 0;       // 0 to 5

    // The drawing: list order is drawing, hit-test and file order.
    std::vector<std::unique_ptr<cShape>> Shapes;
    bool ClipboardFull = false;  // the clipboard file holds shapes
    int ShapeCounter = 0;        // behind the generated shape names

    // Drag state beyond the shell's.
    bool DragArmed = false;      // the select tool's press hit a shape
    int ParamX = 0;              // integer transformation parameters
    int ParamY = 0;
    // The figures the last preview step drew, kept for the next step to
    // take away without computing them again; emptied at the press and
    // at the release.
    FigureMemo PreviewFigures;
};

// The start values of a run. The palette must have been built: the outline
// and fill colours are taken from its swatches.
void InitGlobals(UnitGlobals& g, uint32_t outlineColor, uint32_t fillColor);

// Releases every shape and the list itself.
void ReleaseGlobals(UnitGlobals& g);
