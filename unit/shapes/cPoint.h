#pragma once
// A single point, drawn as a small white circle; it stays put when shapes
// are turned or scaled.

#include "unit/shapes/cShape.h"

class cPoint : public cShape {
public:
    explicit cPoint(const ShapeSettings& settings);

    QString IsTypeOf() const override;

    ShapeResult Create(int32_t dwX, int32_t dwY, int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected,
                       const QString& sName);

    bool HitTest(int32_t dwX, int32_t dwY) const override;
    // A point ignores turning and scaling: the preview is the point itself
    // and nothing is drawn.
    ShapeResult Rotate(DeviceContext& hdc, int32_t dwX, int32_t dwY, double dwAngle, int32_t dwMode) override;
    ShapeResult Zoom(DeviceContext& hdc, int32_t dwX, int32_t dwY, double dwValueX, double dwValueY,
                     int32_t dwMode) override;

protected:
    void DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                   std::optional<bool> bSelected) const override;
};
