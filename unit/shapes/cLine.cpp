/*
 * Implements a straight segment as a shape of two vertices, handing measuring and picking to the
 * shared path routines as an open chain and drawing from the first vertex to the second.
 */
#include "unit/shapes/cLine.h"

#include "unit/shapes/ShapeMeasures.h"
#include "unit/shapes/ShapePainting.h"

cLine::cLine(const ShapeSettings& settings)
    : cShape(settings)
{
    // Load relies on this size, as the record of a line carries no vertex count.
    SizeVertices(2);
}

QString cLine::IsTypeOf() const
{
    return QStringLiteral("cLine");
}

bool cLine::CalculateLength(double& dwLength) const
{
    return ShapeMeasures::PathLength(Settings, Points, false, dwLength);
}

ShapeResult cLine::Create(int32_t dwX1, int32_t dwY1, int32_t dwX2, int32_t dwY2, int32_t dwDrawWidth,
                          COLORREF dwDrawColor, bool bSelected, const QString& sName)
{
    if (!SetVertices({dwX1, dwY1, dwX2, dwY2}))
        return ShapeResult::Overflow;
    CreateCommon(dwDrawWidth, dwDrawColor, bSelected, sName);
    // Must follow SetVertices, which replaces the label list with empty strings.
    LabelVertices();
    return ShapeResult::Ok;
}

bool cLine::HitTest(int32_t dwX, int32_t dwY) const
{
    return HitsChain(dwX, dwY, Points, false);
}

void cLine::DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V, std::optional<bool> bSelected) const
{
    using namespace ShapePainting;
    SelectedObjects kept(hdc, FigurePen(DrawWidth, DrawColor), WhiteBrush());
    // Sets the current position, from which LineTo draws.
    hdc.MoveToEx(V[0].X, V[0].Y);
    hdc.LineTo(V[1].X, V[1].Y);
    if (bSelected)
        return;
    DrawVertexDecorations(hdc, V);
}
