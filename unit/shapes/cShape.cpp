/*
 * Holds the state and behaviour shared by the shapes: the record format, names and labels, the
 * vertex lists and the pointer test. Points, PreviewPoints and PointNames run in parallel and are
 * resized together, which lets one index check serve them all. A class's Create goes through
 * SetVertices, CreateCommon and LabelVertices in that order, while Load fills the same members
 * from a record. Draw passes the committed vertices to the class's own DrawShape.
 */
#include "unit/shapes/cShape.h"

#include "platform/text/TextRecordReader.h"
#include "platform/text/TextRecordWriter.h"
#include "unit/shapes/ShapePainting.h"
#include "unit/shapes/ShapeRoutines.h"

#include <algorithm>
#include <utility>

namespace {
// Takes 64 bits so that callers can test a sum before narrowing it to a coordinate.
bool InCoordinateRange(int64_t v)
{
    return v >= -ShapeCoordinateLimit && v <= ShapeCoordinateLimit;
}
}

cShape::cShape(const ShapeSettings& settings)
    : Settings(settings)
{
}

cShape::~cShape() = default;

int32_t cShape::PointCount() const
{
    return static_cast<int32_t>(Points.size());
}

int32_t cShape::Id() const
{
    return IdCode;
}

void cShape::SetId(int32_t dwId)
{
    IdCode = dwId;
}

bool cShape::CalculateLength(double& dwLength) const
{
    dwLength = 0;
    return false;
}

bool cShape::CalculateCircumference(double& dwCircumference) const
{
    dwCircumference = 0;
    return false;
}

bool cShape::CalculateArea(double& dwArea) const
{
    dwArea = 0;
    return false;
}

bool cShape::CalculateAngle(double& dwAngle) const
{
    dwAngle = 0;
    return false;
}

// Load reads the values in this same order, so the two must change together. Each write is tried
// only while st is good, and the first failure is what the caller gets.
FileStatus cShape::Store(TextRecordWriter& nFile) const
{
    FileStatus st = nFile.WriteString(IsTypeOf());
    if (st)
        st = nFile.WriteString(ShapeName);
    // The last index is written, not the count: three vertices give 2.
    if (st && HasLastIndex())
        st = nFile.WriteNumber(PointCount() - 1);
    for (size_t i = 0; st && i < Points.size(); ++i) {
        st = nFile.WriteNumber(Points[i].X);
        if (st)
            st = nFile.WriteNumber(Points[i].Y);
        if (st)
            st = nFile.WriteString(PointNames[i]);
    }
    if (st)
        st = nFile.WriteNumber(DrawWidth);
    // The cast is undone by the one in Load, so the colour's bits survive the signed number in the
    // record.
    if (st)
        st = nFile.WriteNumber(static_cast<int32_t>(DrawColor));
    if (st && HasFill()) {
        st = nFile.WriteNumber(FillStyle);
        if (st)
            st = nFile.WriteNumber(static_cast<int32_t>(FillColor));
    }
    return st;
}

FileStatus cShape::Load(TextRecordReader& nFile, bool bMove)
{
    // Everything is read into locals and checked before the shape takes it,
    // so a broken record leaves the shape as it was.
    auto bad = [&](const QString& sWhy) {
        return FileStatus::Fail(QStringLiteral("line %1: %2").arg(nFile.LineNumber()).arg(sWhy));
    };
    QString name;
    if (FileStatus st = nFile.ReadString(name); !st)
        return st;

    // Classes without a stored index keep the count their constructor sized.
    int64_t count = PointCount();
    if (HasLastIndex()) {
        int32_t lastIndex = 0;
        if (FileStatus st = nFile.ReadNumber(lastIndex); !st)
            return st;
        // Three values per vertex (x, y, label) plus width and colour, and two more for a fill: a
        // last index of 2 in a filled class needs 3 * 3 + 4 = 13 lines. The 64-bit arithmetic
        // keeps a huge index from overflowing.
        const int64_t tailLines = HasFill() ? 4 : 2;
        if (lastIndex < 0 || (int64_t{lastIndex} + 1) * 3 + tailLines > nFile.LinesLeftAtMost())
            return bad(QStringLiteral("the vertex count does not fit the data"));
        count = int64_t{lastIndex} + 1;
    }

    // Grown as values arrive, never sized from the count alone: room is
    // made at once only for as many vertices as a figure commonly has.
    constexpr int64_t kCommonVertices = 16;
    std::vector<ShapePoint> points;
    std::vector<QString> names;
    points.reserve(static_cast<size_t>(std::min(count, kCommonVertices)));
    names.reserve(static_cast<size_t>(std::min(count, kCommonVertices)));
    const int32_t offset = bMove ? GetPasteOffset() : 0;
    for (int64_t i = 0; i < count; ++i) {
        int32_t x = 0;
        int32_t y = 0;
        QString label;
        if (FileStatus st = nFile.ReadNumber(x); !st)
            return st;
        // Tests the shifted value, since that is what gets stored; the 32-bit additions below rely
        // on it.
        if (!InCoordinateRange(int64_t{x} + offset))
            return bad(QStringLiteral("a coordinate is out of range"));
        if (FileStatus st = nFile.ReadNumber(y); !st)
            return st;
        if (!InCoordinateRange(int64_t{y} + offset))
            return bad(QStringLiteral("a coordinate is out of range"));
        if (FileStatus st = nFile.ReadString(label); !st)
            return st;
        points.push_back({x + offset, y + offset});
        names.push_back(std::move(label));
    }

    // Widths, colours and fill styles are kept as read, whatever their
    // range, so that saving gives the record back; drawing makes do with
    // them (ShapePainting).
    int32_t width = 0;
    int32_t color = 0;
    if (FileStatus st = nFile.ReadNumber(width); !st)
        return st;
    if (FileStatus st = nFile.ReadNumber(color); !st)
        return st;
    int32_t fillStyle = 0;
    int32_t fillColor = 0;
    if (HasFill()) {
        if (FileStatus st = nFile.ReadNumber(fillStyle); !st)
            return st;
        if (FileStatus st = nFile.ReadNumber(fillColor); !st)
            return st;
    }

    // From here on nothing can be refused, so the members change together.
    ShapeName = name;
    // Has to come before the move below, which takes the vertices out of points.
    PreviewPoints.assign(points.size(), ShapePoint{});
    Points = std::move(points);
    PointNames = std::move(names);
    DrawWidth = width;
    DrawColor = static_cast<COLORREF>(color);
    if (HasFill()) {
        FillStyle = fillStyle;
        FillColor = static_cast<COLORREF>(fillColor);
    }
    IsSelected = false;
    return FileStatus::Ok();
}

// Needs a transformation to have run first: sizing and loading leave the preview all zeros, and
// those would become the vertices. The preview itself is kept.
void cShape::Reset()
{
    Points = PreviewPoints;
}

void cShape::Draw(DeviceContext& hdc, std::optional<bool> bSelected) const
{
    DrawShape(hdc, Points, bSelected);
}

void cShape::Selected(bool bSelected)
{
    IsSelected = bSelected;
}

bool cShape::Selected() const
{
    return IsSelected;
}

void cShape::Name(const QString& sName)
{
    ShapeName = sName;
}

QString cShape::Name() const
{
    return ShapeName;
}

ShapeResult cShape::GetNames(int32_t dwNo, QString& sName) const
{
    if (dwNo < 0 || dwNo >= PointCount())
        return ShapeResult::OutOfRange;
    sName = PointNames[dwNo];
    return ShapeResult::Ok;
}

ShapeResult cShape::SetNames(int32_t dwNo, const QString& sName)
{
    if (dwNo < 0 || dwNo >= PointCount())
        return ShapeResult::OutOfRange;
    PointNames[dwNo] = sName;
    return ShapeResult::Ok;
}

// Discards old vertices, preview and labels alike, even when n is unchanged.
void cShape::SizeVertices(int32_t n)
{
    Points.assign(n, ShapePoint{});
    PreviewPoints.assign(n, ShapePoint{});
    PointNames.assign(n, QString());
}

void cShape::CreateCommon(int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected, const QString& sName)
{
    DrawWidth = dwDrawWidth;
    DrawColor = dwDrawColor;
    ShapeName = sName;
    IsSelected = bSelected;
}

void cShape::LabelVertices()
{
    for (size_t i = 0; i < PointNames.size(); ++i)
        GetPointName(Settings, static_cast<int32_t>(i), PointNames[i]);
}

// Expects an even number of values. All are checked before SizeVertices clears anything, and the
// check also makes the narrowing casts exact.
bool cShape::SetVertices(const std::vector<int64_t>& coords)
{
    for (int64_t v : coords) {
        if (!InCoordinateRange(v))
            return false;
    }
    SizeVertices(static_cast<int32_t>(coords.size() / 2));
    for (size_t i = 0; i < Points.size(); ++i)
        Points[i] = {static_cast<int32_t>(coords[2 * i]), static_cast<int32_t>(coords[2 * i + 1])};
    return true;
}

bool cShape::HitsSegment(int32_t dwX, int32_t dwY, ShapePoint a, ShapePoint b)
{
    // Every shape lies within the coordinate range, so a pointer farther out
    // hits nothing, and the corners below cannot overflow.
    if (!InCoordinateRange(dwX) || !InCoordinateRange(dwY))
        return false;
    // A pointer at (100, 50) tests (93, 43)-(107, 57) and (93, 57)-(107, 43). A long horizontal
    // segment at y = 55 is hit, as the first diagonal crosses it at (105, 55).
    const ShapePoint down1{dwX - 7, dwY - 7};
    const ShapePoint down2{dwX + 7, dwY + 7};
    const ShapePoint up1{dwX - 7, dwY + 7};
    const ShapePoint up2{dwX + 7, dwY - 7};
    // Both diagonals: with one only, a segment parallel to it could never be
    // picked, not even on itself.
    return SegmentsIntersect(down1, down2, a, b) || SegmentsIntersect(up1, up2, a, b);
}

// Fewer than two vertices hit nothing. Writing the bound as i + 1 avoids the wrap that size() - 1
// would give on an empty list.
bool cShape::HitsChain(int32_t dwX, int32_t dwY, const std::vector<ShapePoint>& V, bool bClosed)
{
    for (size_t i = 0; i + 1 < V.size(); ++i) {
        if (HitsSegment(dwX, dwY, V[i], V[i + 1]))
            return true;
    }
    return bClosed && V.size() > 1 && HitsSegment(dwX, dwY, V.back(), V.front());
}

// V must not be empty when object names are shown, because the name hangs on V[0].
void cShape::DrawVertexDecorations(DeviceContext& hdc, const std::vector<ShapePoint>& V) const
{
    using namespace ShapePainting;
    if (IsSelected)
        DrawMarks(hdc, V);
    if (Settings.NameObjects)
        hdc.TextOut(V[0].X + 3, V[0].Y + 3, ShapeName);
    if (Settings.NamePoints)
        DrawLabels(hdc, V, PointNames);
}

void cShape::DrawBoxDecorations(DeviceContext& hdc, const std::vector<ShapePoint>& V) const
{
    using namespace ShapePainting;
    // The corners need not lie on the curve, so the mark goes to the centre instead.
    if (IsSelected)
        DrawMarks(hdc, {BoxCentre(V, 0)});
    if (Settings.NameObjects) {
        const ShapePoint at = BoxCentre(V, 3);
        hdc.TextOut(at.X, at.Y, ShapeName);
    }
}
