#pragma once
// The program-wide settings the shapes read while they name, draw and
// measure themselves. Unit's variables struct derives from this one, so the
// shapes are handed a reference to the program's own values and never keep
// a copy; the grid size comes from the shell's part (GridSizeX, GridSizeY).

#include "common/core/ShellGlobals.h"

#include <QString>

#include <array>

struct ShapeSettings : ShellGlobals {
    // Vertex letters: the 24 capital Greek letters in alphabetical order.
    std::array<QString, 24> PointLetters{
        QStringLiteral("Α"), QStringLiteral("Β"), QStringLiteral("Γ"), QStringLiteral("Δ"),
        QStringLiteral("Ε"), QStringLiteral("Ζ"), QStringLiteral("Η"), QStringLiteral("Θ"),
        QStringLiteral("Ι"), QStringLiteral("Κ"), QStringLiteral("Λ"), QStringLiteral("Μ"),
        QStringLiteral("Ν"), QStringLiteral("Ξ"), QStringLiteral("Ο"), QStringLiteral("Π"),
        QStringLiteral("Ρ"), QStringLiteral("Σ"), QStringLiteral("Τ"), QStringLiteral("Υ"),
        QStringLiteral("Φ"), QStringLiteral("Χ"), QStringLiteral("Ψ"), QStringLiteral("Ω")};

    bool NameObjects = false;  // draw shape names
    bool NamePoints = false;   // draw vertex labels

    // Measurements: in grid units times UnitScale when UseUnits is set,
    // otherwise in pixels.
    bool UseUnits = false;
    double UnitScale = 1.0;
};
