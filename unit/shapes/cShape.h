#pragma once
// The contract every shape of a drawing offers, in slot order. Callers hold
// shapes as cShape and never ask for the class: the creation tools call
// Create on a new object of the class they want, the record reader calls
// Load on a new object of the class its tag names (NewShapeOfType), and
// Store writes the tag from IsTypeOf.
//
// A shape owns its vertices, labels and strings and reads the program's
// settings (vertex letters, name toggles, measuring units) through the
// reference it is made with; it never changes them.
//
// Refused calls (an index out of range, a coordinate leaving the model's
// range) return a ShapeResult and change nothing. Coordinates are kept within
// +-ShapeCoordinateLimit, so every product the hit test forms is exact.
//
// The common fields and the members whose behaviour is the same for every
// class live here; what differs per class is virtual.

#include "common/core/IdHolder.h"
#include "platform/gdi/Color.h"
#include "platform/text/FileStatus.h"
#include "unit/shapes/ShapePoint.h"
#include "unit/shapes/ShapeResult.h"
#include "unit/shapes/ShapeSettings.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class DeviceContext;
class TextRecordReader;
class TextRecordWriter;

class cShape : public IdHolder {
public:
    explicit cShape(const ShapeSettings& settings);
    ~cShape() override;
    cShape(const cShape&) = delete;
    cShape& operator=(const cShape&) = delete;

    // The class name, which is also the record tag ("cPoint", "cLine", ...).
    virtual QString IsTypeOf() const = 0;
    int32_t PointCount() const;

    // The code the naming dialog leaves: 0 after OK, -1 after Cancel.
    int32_t Id() const override;
    void SetId(int32_t dwId) override;

    // Measurements of the committed vertices; false with 0 where a measure
    // does not apply. Lengths and areas in pixels or, with UseUnits, in grid
    // units times UnitScale; angles in degrees.
    virtual bool CalculateLength(double& dwLength) const;
    virtual bool CalculateCircumference(double& dwCircumference) const;
    virtual bool CalculateArea(double& dwArea) const;
    virtual bool CalculateAngle(double& dwAngle) const;

    // Writes the whole record, tag first.
    FileStatus Store(TextRecordWriter& nFile) const;
    // Reads the rest of a record whose tag the caller has read; with bMove
    // every vertex lands GetPasteOffset() pixels to the right and below.
    // Counts and coordinates are checked before they are used; widths,
    // colours and fill styles are kept as read, whatever their range, so
    // Store gives them back. On failure the shape is left as it was and the
    // caller drops it.
    FileStatus Load(TextRecordReader& nFile, bool bMove);

    // Create is declared by each class with its own parameters.

    // True when the pointer at (dwX, dwY) picks the committed shape.
    virtual bool HitTest(int32_t dwX, int32_t dwY) const = 0;

    // Transformations: compute PreviewPoints from Points and draw them on hdc
    // in raster mode dwMode, restoring the mode. A result outside the
    // coordinate range leaves PreviewPoints equal to Points, draws nothing
    // and answers Overflow.
    virtual ShapeResult Translate(DeviceContext& hdc, int32_t dwX, int32_t dwY, int32_t dwMode);
    virtual ShapeResult Rotate(DeviceContext& hdc, int32_t dwX, int32_t dwY, double dwAngle, int32_t dwMode);
    virtual ShapeResult Zoom(DeviceContext& hdc, int32_t dwX, int32_t dwY, double dwValueX, double dwValueY,
                             int32_t dwMode);
    virtual ShapeResult Reflect(DeviceContext& hdc, int32_t dwValue, bool bFlag, int32_t dwMode);
    // Commits the latest preview into the vertices.
    void Reset();

    // Draws the committed shape. With bSelected absent also the selection
    // marks, the name and the vertex labels the settings ask for; with it
    // present (whatever its value) the figure alone.
    void Draw(DeviceContext& hdc, std::optional<bool> bSelected = std::nullopt) const;

    void Selected(bool bSelected);
    bool Selected() const;
    void Name(const QString& sName);
    QString Name() const;
    // The label of vertex dwNo, 0 .. PointCount() - 1.
    ShapeResult GetNames(int32_t dwNo, QString& sName) const;
    ShapeResult SetNames(int32_t dwNo, const QString& sName);

    // Read access for callers that need the geometry itself.
    const std::vector<ShapePoint>& GetPoints() const { return Points; }
    const std::vector<ShapePoint>& GetPreviewPoints() const { return PreviewPoints; }
    int32_t GetDrawWidth() const { return DrawWidth; }
    COLORREF GetDrawColor() const { return DrawColor; }
    int32_t GetFillStyle() const { return FillStyle; }
    COLORREF GetFillColor() const { return FillColor; }

protected:
    // Draws the figure from V (Points or PreviewPoints) and, with bSelected
    // absent, marks, name and labels; leaves hdc's pen, brush and alignment
    // as it found them.
    virtual void DrawShape(DeviceContext& hdc, const std::vector<ShapePoint>& V,
                           std::optional<bool> bSelected) const = 0;

    // What follows the figure unless the optional argument is present, for a
    // shape drawn on its vertices: a mark on every vertex when selected, the
    // name 3 pixels right of and below V(0), the vertex labels.
    void DrawVertexDecorations(DeviceContext& hdc, const std::vector<ShapePoint>& V) const;
    // The same for a shape drawn in its box (ellipse, arc): one mark at the
    // box's centre and the name 3 pixels right of and below it; no labels.
    void DrawBoxDecorations(DeviceContext& hdc, const std::vector<ShapePoint>& V) const;

    // What the record of the class holds beyond the common values.
    virtual bool HasFill() const { return false; }
    virtual bool HasLastIndex() const { return false; }
    // A mirroring transformation swaps the roles of these two entries
    // (the arc's start and end points); -1 when the class has none.
    virtual int MirrorSwapFirst() const { return -1; }

    // Gives the shape n vertices (all zero, labels empty).
    void SizeVertices(int32_t n);
    // Gives the shape the vertices (x0, y0, x1, y1, ...) when every value is
    // within the coordinate range; otherwise changes nothing and answers false.
    bool SetVertices(const std::vector<int64_t>& coords);
    // Sets the attributes and name common to every Create.
    void CreateCommon(int32_t dwDrawWidth, COLORREF dwDrawColor, bool bSelected, const QString& sName);
    // Labels every vertex from the vertex letters.
    void LabelVertices();

    // The pointer's two test segments, the diagonals through it 7 pixels
    // each way, against the segment a-b.
    static bool HitsSegment(int32_t dwX, int32_t dwY, ShapePoint a, ShapePoint b);
    // Against the segments V(0)-V(1), ..., and V(last)-V(0) when bClosed.
    static bool HitsChain(int32_t dwX, int32_t dwY, const std::vector<ShapePoint>& V, bool bClosed);

    const ShapeSettings& Settings;

    int32_t IdCode = 0;
    std::vector<ShapePoint> Points;
    std::vector<ShapePoint> PreviewPoints;
    std::vector<QString> PointNames;
    int32_t DrawWidth = 1;
    COLORREF DrawColor = 0;
    int32_t FillStyle = 0;   // filled classes only
    COLORREF FillColor = 0;  // filled classes only
    QString ShapeName;
    bool IsSelected = false;

private:
    ShapeResult ApplyPreview(DeviceContext& hdc, std::optional<std::vector<ShapePoint>> preview, bool bMirrors,
                             int32_t dwMode);
};
