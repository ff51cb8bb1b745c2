#pragma once
// An ellipse (or circle) held as the four corners of its box, in the order
// of cRectangle's; drawn inscribed in the box those corners form, turned as
// they are.

#include "unit/shapes/cShape.h"

class cEllipse : public cShape {
public:
    explicit cEllipse(const ShapeSettings& settings);

    QString IsTypeOf() const override;
    bool CalculateCircumference(double& dwCircumference) const override;
    bool CalculateArea(double& dwArea) const override;
    // (dwX, dwY) is the centre.
    ShapeResult Create(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY, int32_t dwDrawWidth,
                       COLORREF dwDrawColor, int32_t dwFillStyle, COLORREF dwFillColor, bool bSelected,
                       const QString& sName);

    bool HitTest(int32_t dwX, int32_t dwY) const override;

protected:
    void DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                   std::optional<bool> bSelected) const override;
    bool HasFill() const override { return true; }
};

// The corners of the box of an ellipse centred at (dwX, dwY) of the given
// size, half to even, as x0, y0, .. x3, y3 in cRectangle's order.
std::vector<int64_t> EllipseBoxCorners(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY);
