/*
 * Declares the four-cornered shape, which can be filled and has a circumference, an area and an
 * angle.
 */
#pragma once
// A rectangle (or square): vertex 0 the start corner, then start + width,
// start + width + height, start + height.

#include "unit/shapes/cShape.h"

class cRectangle : public cShape {
public:
    explicit cRectangle(const ShapeSettings& settings);

    QString IsTypeOf() const override;
    bool CalculateCircumference(double& dwCircumference) const override;
    bool CalculateArea(double& dwArea) const override;
    bool CalculateAngle(double& dwAngle) const override;
    // (dwX, dwY) is corner 0, not the centre as it is for cEllipse.
    ShapeResult Create(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY, int32_t dwDrawWidth,
                       COLORREF dwDrawColor, int32_t dwFillStyle, COLORREF dwFillColor, bool bSelected,
                       const QString& sName);

    bool HitTest(int32_t dwX, int32_t dwY) const override;

protected:
    void DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                   std::optional<bool> bSelected) const override;
    // Makes Store and Load handle a fill style and a fill colour after the line width and colour.
    bool HasFill() const override { return true; }
};
