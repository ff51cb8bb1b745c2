#pragma once
// A device context over a picture: the drawing calls the programs make, with
// the platform's pixel coverage, painted straight into a QImage
// (Format_RGB32; another format is converted on construction). Nothing is
// antialiased.
//
// Coverage rules:
// - A one-pixel line leaves out its last pixel; a polyline is its segments.
//   Halfway between two pixels the one with the smaller coordinate is taken.
// - Rectangle and Ellipse take a bounding box whose right and bottom edges
//   are excluded; swapped corners are put in order.
// - Pens wider than one pixel are centred on the path with round caps and
//   joins; a wide line or arc paints its end point too. Curves take the pen
//   along their one-pixel outline.
// - Polygons are closed and filled alternate (even-odd).
// - Arc runs counter-clockwise (as seen on the screen) from the ray through
//   its start point to the ray through its end point, and like a line leaves
//   out the pixel where it ends; equal rays draw the whole ellipse.
// - Hatches are 8-by-8 patterns anchored at the picture's origin; with an
//   opaque background their gaps take the background colour, with a
//   transparent one they are left alone.
// - The raster mode (SetROP2) combines every pixel that a pen or brush
//   paints with the picture, each pixel once per call; text, FillRect,
//   DrawEdge, SetPixel, flood fill and block transfers ignore it.
// - The background mode starts transparent, as the picture boxes' own.
// Only what falls on the picture is computed, so a figure reaching far
// beyond it costs no more than its visible part.
// The device context does not own the picture; it must outlive the context,
// and its size must not change while the context is in use.

#include "platform/gdi/Coverage.h"
#include "platform/gdi/FigureMemo.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SpanSet.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

class DeviceContext {
public:
    explicit DeviceContext(QImage& image);

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

    // Selection: each returns the object it replaces.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    const Pen& CurrentPen() const { return m_pen; }
    const Brush& CurrentBrush() const { return m_brush; }
    const Font& CurrentFont() const { return m_font; }

    // Modes and colours: each setter returns the previous value. SetROP2
    // accepts 1 to 16 and answers 0 (changing nothing) for anything else.
    int SetROP2(int nMode);
    int GetROP2() const { return m_nRop; }
    int SetBkMode(int nMode);
    int GetBkMode() const { return m_nBkMode; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    int SetTextAlign(int nAlign);
    int GetTextAlign() const { return m_nTextAlign; }

    // Lines with the selected pen.
    QPoint MoveToEx(int nX, int nY); // returns the previous position
    QPoint CurrentPosition() const { return m_position; }
    void LineTo(int nX, int nY); // the position moves to the end point
    void Polyline(std::span<const QPoint> points);

    // Figures: outline with the pen, inside with the brush.
    void Polygon(std::span<const QPoint> points);
    void Rectangle(int nLeft, int nTop, int nRight, int nBottom);
    void Ellipse(int nLeft, int nTop, int nRight, int nBottom);
    void Arc(int nLeft, int nTop, int nRight, int nBottom, int nXStart, int nYStart, int nXEnd, int nYEnd);

    // The ellipse inscribed in the parallelogram of four corners given in
    // order round it (the image of the circle inscribed in a square under
    // the linear map that takes the square to the box), and an arc on it
    // counter-clockwise from the direction of ptStart to that of ptEnd
    // (directions from the box's centre). For an upright box these are
    // exactly Ellipse and Arc over corners 0 and 2; a turned square's circle
    // is the upright circle about the same centre, so turning a circle by
    // any angle leaves its pixels where they were.
    void EllipseInBox(const std::array<QPoint, 4>& aCorners);
    void ArcInBox(const std::array<QPoint, 4>& aCorners, QPoint ptStart, QPoint ptEnd);

    // Single pixels, in copy mode. Outside the picture SetPixel does nothing
    // and both answer CLR_INVALID.
    COLORREF SetPixel(int nX, int nY, COLORREF color);
    COLORREF GetPixel(int nX, int nY) const;

    // Fills the rectangle with the brush (hatch gaps as the background mode
    // says), in copy mode, clipped to the picture.
    void FillRect(const RECT& rect, const Brush& brush);

    // The three-dimensional border inside rect in the system's button
    // colours: EDGE_SUNKEN or EDGE_RAISED (or a single BDR_ part) on the
    // sides named by BF_ flags; BF_SOFT as the platform knows it. Returns
    // false for an edge kind it does not know.
    bool DrawEdge(const RECT& rect, int nEdge, int nFlags);

    // Text in the selected font and text colour, placed by the text
    // alignment; an opaque background fills the text's box first.
    void TextOut(int nX, int nY, const QString& sText);
    // Width and height of the text's box in the selected font.
    QSize GetTextExtent(const QString& sText) const;

    // Surface mode: every pixel of exactly colour `color` joined to (nX, nY)
    // through up/down/left/right neighbours of that colour takes the brush's
    // colour. Returns false when the start is outside the picture, not of
    // that colour, or the kind is not FLOODFILLSURFACE.
    bool ExtFloodFill(int nX, int nY, COLORREF color, int nKind);

    // Source-copy block transfers, clipped to both pictures. The source may
    // be this same context: overlapping copies act as through a temporary.
    bool BitBlt(int nXDest, int nYDest, int nWidth, int nHeight, const DeviceContext& source, int nXSrc, int nYSrc,
                uint32_t dwRop = SRCCOPY);
    // A negative width or height, of source or destination, mirrors: the
    // run starts at the given column (row) and goes left (up) from it.
    bool StretchBlt(int nXDest, int nYDest, int nWidthDest, int nHeightDest, const DeviceContext& source, int nXSrc,
                    int nYSrc, int nWidthSrc, int nHeightSrc, uint32_t dwRop = SRCCOPY);

    // Lines, polylines, polygons, ellipses and arcs keep the coverage they
    // compute in the memo (Keep), or take back the coverage it kept of the
    // same figure (TakeBack; see FigureMemo). nullptr, the default, computes
    // every figure afresh. The memo must outlive its use here.
    void SetFigureMemo(FigureMemo* pMemo, FigureMemo::Use use)
    {
        m_pMemo = pMemo;
        m_memoUse = use;
    }

private:
    // Paint a coverage with the pen's colour, or with the brush (hatch and
    // background rules included), through the raster mode or in copy mode.
    void PaintPen(const SpanSet& set, COLORREF color);
    void PaintBrush(const SpanSet& set, const Brush& brush, int nRop);
    // The outline of a figure with the selected pen: thin pens as the given
    // pixels, wide ones as the region along the path.
    void PaintOutline(const SpanSet& thin, const SpanSet& wideRegion);
    // Paints a figure's sets, the inside with the brush and then the
    // outline with the pen: those the memo kept of the same figure, or
    // those fnMake() gives (FigureSets, or the outline alone as a SpanSet),
    // which a memo in use for keeping then keeps.
    // points are the call's coordinates, which with the pen, the brush and
    // the picture's size tell the figure.
    using FigureSets = FigureMemo::Sets;
    template <class TMake>
    void PaintFigure(FigureMemo::Kind kind, std::span<const QPoint> points, TMake fnMake);
    template <class TMake>
    void PaintFigure(FigureMemo::Kind kind, std::initializer_list<QPoint> points, TMake fnMake);
    // What the selected pen paints along a path.
    SpanSet PenPath(std::span<const QPoint> points, bool bClosed) const;
    // What the selected pen and brush paint of a figure's coverage.
    FigureSets EllipseSets(Coverage::Ellipse ellipse) const;
    FigureSets UprightEllipseSets(int nLeft, int nTop, int nRight, int nBottom) const;
    // What the selected pen paints of an arc.
    SpanSet ArcOutline(const std::vector<QPoint>& arc) const;
    SpanSet UprightArc(int nLeft, int nTop, int nRight, int nBottom, QPoint ptStart, QPoint ptEnd) const;
    // Coverage within the picture and a margin for the selected pen.
    Coverage Clip() const;
    // A thin pen's pixels along a path, each segment leaving out its end.
    SpanSet ThinPath(std::span<const QPoint> points, bool bClosed) const;
    // An upright box (or a turned square, whose circle is upright anyway):
    // the corners Ellipse would take.
    static bool UprightBox(const std::array<QPoint, 4>& aCorners, RECT& box);
    static void BoxAxes(const std::array<QPoint, 4>& aCorners, QPointF& centre, QPointF& u, QPointF& v);
    QFont QtFont() const;
    QRgb* Row(int nY) { return reinterpret_cast<QRgb*>(m_image.scanLine(nY)); }

    QImage& m_image;
    Pen m_pen = BlackPen();
    Brush m_brush = WhiteBrush();
    Font m_font;
    int m_nRop = R2_COPYPEN;
    int m_nBkMode = TRANSPARENT; // the picture boxes' own default
    COLORREF m_bkColor = RGB(255, 255, 255);
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_nTextAlign = TA_LEFT | TA_TOP;
    QPoint m_position;
    FigureMemo* m_pMemo = nullptr;
    FigureMemo::Use m_memoUse = FigureMemo::Use::Keep;
    std::vector<int> m_coords; // a figure's coordinates for the memo
};
