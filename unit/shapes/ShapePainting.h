#pragma once
// Drawing steps the shape classes share: the figure's pen and brush made
// from the shape's values whatever their range, kept selected for the
// length of one drawing and put back afterwards (brush first, then pen), the
// selection marks, and texts placed centred.

#include "platform/gdi/DeviceContext.h"
#include "unit/shapes/ShapePoint.h"

#include <QString>

#include <array>
#include <vector>

namespace ShapePainting {

// The widest pen a figure is drawn with. A record may hold any width, but a
// wide pen costs about its width in rows at every vertex of the figure, so
// without a bound one record could make a repaint take minutes. At 64
// pixels, ten times the widest pen of the toolbar, a figure costs a few
// times what it costs with a thin pen; pens up to that width are also made
// once and kept by the drawing layer instead of made again for every shape.
inline constexpr int32_t WidestFigurePen = 64;

// The figure's pen for a width and colour as a record may hold them: a
// width of 0 or less draws as 1, one past WidestFigurePen at that bound;
// the colour counts by its low 24 bits.
Pen FigurePen(int32_t dwDrawWidth, COLORREF dwDrawColor);
// The figure's brush for a filled class: a fill style outside 0 to 7 draws
// no fill.
Brush FigureBrush(int32_t dwFillStyle, COLORREF dwFillColor);

// Selects pen and brush into hdc; the destructor selects back what they
// replaced.
class SelectedObjects {
public:
    SelectedObjects(DeviceContext& hdc, const Pen& pen, const Brush& brush);
    ~SelectedObjects();
    SelectedObjects(const SelectedObjects&) = delete;
    SelectedObjects& operator=(const SelectedObjects&) = delete;

private:
    DeviceContext& m_hdc;
    Pen m_keptPen;
    Brush m_keptBrush;
};

// A white square with a black outline from (X - 3, Y - 3) to (X + 3, Y + 3)
// at each point.
void DrawMarks(DeviceContext& hdc, const std::vector<ShapePoint>& marks);

// sText centred on x with its top at y; the alignment is put back.
void DrawCentred(DeviceContext& hdc, int32_t nX, int32_t nY, const QString& sText);

// Each label centred 15 pixels left of and above its vertex.
void DrawLabels(DeviceContext& hdc, const std::vector<ShapePoint>& V, const std::vector<QString>& names);

// The centre of the box V(0)-V(2), plus nOffset on both axes, half to even.
ShapePoint BoxCentre(const std::vector<ShapePoint>& V, int nOffset);

// V(0) to V(3), the corners of an ellipse's or arc's box, as the device
// context takes them.
std::array<QPoint, 4> BoxCorners(const std::vector<ShapePoint>& V);

// V as the points the device context takes.
std::vector<QPoint> ToQPoints(const std::vector<ShapePoint>& V);

}
