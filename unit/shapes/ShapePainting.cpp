/*
 * Helpers that turn a shape's stored values into pens, brushes, points and marks on a device
 * context. SelectedObjects brackets a drawing: construction selects the figure's pen and brush,
 * destruction puts the earlier ones back. DrawLabels places its texts through DrawCentred, which
 * restores the alignment it found.
 */
#include "unit/shapes/ShapePainting.h"

#include "common/core/FillBrush.h"
#include "platform/text/Rounding.h"

#include <algorithm>

namespace ShapePainting {

Pen FigurePen(int32_t dwDrawWidth, COLORREF dwDrawColor)
{
    return CreatePen(std::clamp(dwDrawWidth, 1, WidestFigurePen), dwDrawColor & 0xFFFFFF);
}

Brush FigureBrush(int32_t dwFillStyle, COLORREF dwFillColor)
{
    if (dwFillStyle < 0 || dwFillStyle > 7)
        return NullBrush();
    return CreateFillBrush(dwFillStyle, dwFillColor & 0xFFFFFF);
}

// Members initialise in declaration order, so each kept object is what the matching select call
// replaced.
SelectedObjects::SelectedObjects(DeviceContext& hdc, const Pen& pen, const Brush& brush)
    : m_hdc(hdc)
    , m_keptPen(hdc.SelectPen(pen))
    , m_keptBrush(hdc.SelectBrush(brush))
{
}

SelectedObjects::~SelectedObjects()
{
    m_hdc.SelectBrush(m_keptBrush);
    m_hdc.SelectPen(m_keptPen);
}

void DrawMarks(DeviceContext& hdc, const std::vector<ShapePoint>& marks)
{
    // These two stay selected on return; a SelectedObjects alive around the call still puts its
    // own kept pair back.
    hdc.SelectPen(BlackPen());
    hdc.SelectBrush(WhiteBrush());
    for (const ShapePoint& p : marks)
        hdc.Rectangle(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
}

void DrawCentred(DeviceContext& hdc, int32_t nX, int32_t nY, const QString& sText)
{
    const int keptAlign = hdc.GetTextAlign();
    hdc.SetTextAlign(TA_CENTER | TA_TOP);
    hdc.TextOut(nX, nY, sText);
    hdc.SetTextAlign(keptAlign);
}

void DrawLabels(DeviceContext& hdc, const std::vector<ShapePoint>& V, const std::vector<QString>& names)
{
    // Stops at the shorter list.
    for (size_t i = 0; i < V.size() && i < names.size(); ++i)
        DrawCentred(hdc, V[i].X - 15, V[i].Y - 15, names[i]);
}

ShapePoint BoxCentre(const std::vector<ShapePoint>& V, int nOffset)
{
    // Widened before subtracting, so far-apart corners can't overflow. V needs at least three
    // points; X from 10 to 15 gives 12.5, which rounds to 12.
    const double cx = (static_cast<double>(V[2].X) - V[0].X) / 2 + V[0].X + nOffset;
    const double cy = (static_cast<double>(V[2].Y) - V[0].Y) / 2 + V[0].Y + nOffset;
    return {RoundHalfEven(cx), RoundHalfEven(cy)};
}

std::array<QPoint, 4> BoxCorners(const std::vector<ShapePoint>& V)
{
    return {QPoint(V[0].X, V[0].Y), QPoint(V[1].X, V[1].Y), QPoint(V[2].X, V[2].Y), QPoint(V[3].X, V[3].Y)};
}

std::vector<QPoint> ToQPoints(const std::vector<ShapePoint>& V)
{
    std::vector<QPoint> out;
    out.reserve(V.size());
    for (const ShapePoint& p : V)
        out.emplace_back(p.X, p.Y);
    return out;
}

}
