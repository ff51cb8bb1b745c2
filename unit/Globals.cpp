/*
 * Gives the settings, the drawing and the input flags their start values for a run, and frees the
 * shapes at its end.
 */
#include "unit/Globals.h"

#include "common/DocumentCommands.h"
#include "unit/shapes/cShape.h"

// Constructor and destructor are defined here, where cShape is a complete type, because destroying
// the list of unique_ptr needs its destructor.
UnitGlobals::UnitGlobals() = default;
UnitGlobals::~UnitGlobals() = default;

void InitGlobals(UnitGlobals& g, uint32_t outlineColor, uint32_t fillColor)
{
    g.CanvasSizeX = 700;
    g.CanvasSizeY = 400;
    g.GridSizeX = 30;
    g.GridSizeY = 30;
    g.CurrentTool = 0;
    g.ShowGrid = true;
    g.SnapToGrid = true;
    g.NamePoints = false;
    g.NameObjects = false;
    g.MeasureLength = false;
    g.MeasureCircumference = false;
    g.MeasureArea = false;
    g.MeasureAngle = false;
    g.UseUnits = false;
    g.UnitScale = 1.0;
    g.DecimalPlaces = 0;
    g.LineWidth = 1;
    g.OutlineColor = outlineColor;
    g.FillColor = fillColor;
    g.FillStyle = 0;
    g.DefaultExtension = "vqx";
    g.FileName = "Ανώνυμο";
    // Documents start in the user's home folder: the program's own folder
    // is usually not writable by its users.
    g.DocumentFolder = DefaultDocumentFolder();
    g.Modified = false;
    g.Shapes.clear();
    g.ClipboardFull = false;
    g.ShapeCounter = 0;
    static const char* const letters[24] = {"Α", "Β", "Γ", "Δ", "Ε", "Ζ", "Η", "Θ", "Ι", "Κ", "Λ", "Μ",
                                            "Ν", "Ξ", "Ο", "Π", "Ρ", "Σ", "Τ", "Υ", "Φ", "Χ", "Ψ", "Ω"};
    // The loop is bounded by PointLetters, not by the table, so that array must not grow beyond
    // the 24 letters listed.
    for (size_t i = 0; i < g.PointLetters.size(); ++i)
        g.PointLetters[i] = QString::fromUtf8(letters[i]);
    g.ButtonDown = false;
    g.MouseMoved = false;
    g.EscapePressed = false;
}

void ReleaseGlobals(UnitGlobals& g)
{
    g.Shapes.clear();
    // Clearing destroys the shapes but keeps the vector's capacity; this asks for that memory to
    // be given back too.
    g.Shapes.shrink_to_fit();
}
