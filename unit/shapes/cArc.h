#pragma once
// An arc of an ellipse: entries 0 to 3 the corners of the whole ellipse's
// box, 4 the start radial point, 5 the end radial point. The arc runs
// counter-clockwise from the direction of entry 4 to that of entry 5.

#include "unit/shapes/cShape.h"

class cArc : public cShape {
public:
    explicit cArc(const ShapeSettings& settings);

    QString IsTypeOf() const override;

    // (dwX, dwY) is the centre; the radial points are kept as passed.
    ShapeResult Create(int32_t dwX, int32_t dwY, int32_t dwSizeX, int32_t dwSizeY, int32_t dwX1, int32_t dwY1,
                       int32_t dwX2, int32_t dwY2, int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected,
                       const QString& sName);

    bool HitTest(int32_t dwX, int32_t dwY) const override;

protected:
    void DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                   std::optional<bool> bSelected) const override;
    int MirrorSwapFirst() const override { return 4; }
};
