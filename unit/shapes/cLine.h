/*
 * Declares the two-vertex shape, which adds a length to what cShape provides.
 */
#pragma once
// A segment between vertex 0 and vertex 1.

#include "unit/shapes/cShape.h"

class cLine : public cShape {
public:
    explicit cLine(const ShapeSettings& settings);

    QString IsTypeOf() const override;
    // Among the measures, this is the one a line overrides; circumference, area and angle keep the
    // cShape versions, which answer false and 0.
    bool CalculateLength(double& dwLength) const override;
    ShapeResult Create(int32_t dwX1, int32_t dwY1, int32_t dwX2, int32_t dwY2, int32_t dwDrawWidth,
                       COLORREF dwDrawColor, bool bSelected, const QString& sName);

    bool HitTest(int32_t dwX, int32_t dwY) const override;

protected:
    void DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                   std::optional<bool> bSelected) const override;
};
