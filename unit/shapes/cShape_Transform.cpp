#include "unit/shapes/cShape.h"

#include "platform/gdi/DeviceContext.h"
#include "unit/shapes/ShapeTransforms.h"

#include <utility>

ShapeResult cShape::ApplyPreview(DeviceContext& hdc, std::optional<std::vector<ShapePoint>> preview, bool bMirrors,
                                 int32_t dwMode)
{
    if (!preview) {
        // Nothing partly moved may ever be committed by Reset.
        PreviewPoints = Points;
        return ShapeResult::Overflow;
    }
    // A mirror image runs the other way round: swapping the roles of the
    // arc's ends keeps the drawn part the mirror image of the arc.
    const int k = MirrorSwapFirst();
    if (bMirrors && k >= 0 && static_cast<size_t>(k) + 1 < preview->size())
        std::swap((*preview)[k], (*preview)[k + 1]);
    PreviewPoints = std::move(*preview);
    const int oldMode = hdc.SetROP2(dwMode);
    DrawShape(hdc, PreviewPoints, std::nullopt);
    if (oldMode != 0)
        hdc.SetROP2(oldMode);
    return ShapeResult::Ok;
}

ShapeResult cShape::Translate(DeviceContext& hdc, int32_t dwX, int32_t dwY, int32_t dwMode)
{
    return ApplyPreview(hdc, ShapeTransforms::Translate(Points, dwX, dwY), false, dwMode);
}

ShapeResult cShape::Rotate(DeviceContext& hdc, int32_t dwX, int32_t dwY, double dwAngle, int32_t dwMode)
{
    return ApplyPreview(hdc, ShapeTransforms::Rotate(Points, dwX, dwY, dwAngle), false, dwMode);
}

ShapeResult cShape::Zoom(DeviceContext& hdc, int32_t dwX, int32_t dwY, double dwValueX, double dwValueY,
                         int32_t dwMode)
{
    const bool bMirrors = (dwValueX < 0) != (dwValueY < 0);
    return ApplyPreview(hdc, ShapeTransforms::Zoom(Points, dwX, dwY, dwValueX, dwValueY), bMirrors, dwMode);
}

ShapeResult cShape::Reflect(DeviceContext& hdc, int32_t dwValue, bool bFlag, int32_t dwMode)
{
    return ApplyPreview(hdc, ShapeTransforms::Reflect(Points, dwValue, bFlag), true, dwMode);
}
