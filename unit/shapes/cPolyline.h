/*
 * Declares the open shape with a free number of vertices. It offers a length, under the name of
 * circumference, and an angle, but leaves the area to the cShape version, which answers false.
 */
#pragma once
// An open polyline through vertices 0 to LastIndex.

#include "unit/shapes/cShape.h"

#include <span>

class cPolyline : public cShape {
public:
    explicit cPolyline(const ShapeSettings& settings);

    QString IsTypeOf() const override;
    bool CalculateCircumference(double& dwCircumference) const override;
    bool CalculateAngle(double& dwAngle) const override;
    // Vertex i is (xCords[i], yCords[i]) for i = 0 .. dwSize.
    ShapeResult Create(std::span<const int32_t> xCords, std::span<const int32_t> yCords, int32_t dwSize,
                       int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected, const QString& sName);

    bool HitTest(int32_t dwX, int32_t dwY) const override;

protected:
    void DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                   std::optional<bool> bSelected) const override;
    // Makes Store write the last vertex index ahead of the vertices and Load expect it there.
    bool HasLastIndex() const override { return true; }
};
