#pragma once
// The pixels a wide pen paints about one point of its path, as rows of runs
// relative to that point: its round tip, the tip together with the band to
// each of the eight neighbouring pixels, and what that band adds to the two
// tips. A path of neighbouring pixels (an ellipse's outline) is painted as
// its tips, laid a row at a time, and what each step adds.
//
// Shapes are made once per width and thread and kept (up to 64 pixels; a
// wider pen keeps only the last such shape).

#include "platform/gdi/SpanSet.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <span>
#include <vector>

class PenShape {
public:
    struct Row {
        int Dy;
        int X0; // first pixel, relative to the point
        int X1; // one past the last pixel
    };

    // Consecutive pixels of a path along one row, walked from XFirst to
    // XLast (one pixel when they are equal).
    struct PathRun {
        int Y;
        int XFirst;
        int XLast;
    };

    // The shape of a pen nWidth (>= 2) pixels wide.
    static const PenShape& ForWidth(int nWidth);

    const std::vector<Row>& Tip() const { return m_tip; }
    // The tip and the band from the point to its neighbour (dx, dy), each
    // of dx, dy in -1 .. 1 and not both 0.
    const std::vector<Row>& Step(int nDx, int nDy) const { return m_steps[Index(nDx, nDy)]; }
    // What the step's shape adds to the tips at its two ends (for a round
    // tip, a few pixels of a diagonal step's band, nothing along an axis).
    const std::vector<Row>& StepExtra(int nDx, int nDy) const { return m_extras[Index(nDx, nDy)]; }
    // Whether the tip is one run a row on consecutive rows and overlaps or
    // touches itself, row by row, laid at any neighbouring pixel: then the
    // tips along a path of neighbours that runs one way up or down make one
    // run a row.
    bool TipIsSolid() const { return m_bTipSolid; }

    // The region the pen paints along a path given as its runs in order
    // (closed: back from the last pixel to the first), within the clip: its
    // tip at every pixel and its band to the next pixel where the two are
    // neighbours (the path may leave the clip and come back).
    SpanSet Along(std::span<const PathRun> runs, bool bClosed, const QRect& clip) const;
    // A path's pixels as its runs.
    static std::vector<PathRun> RunsOf(std::span<const QPoint> pixels);

    // The offsets of the band's two sides from the path, a whole number of
    // pixels each, for a segment along (dx, dy) either way: taken as running
    // down the picture (or right along a row), one side lies at the normal
    // times half the width, rounded, the other a full width from it rounded
    // away from the path, so the band is exactly nWidth pixels across along
    // an axis and a pixel or so wider than nWidth on a slope.
    static void BandSides(double dDx, double dDy, int nWidth, int& nSide1X, int& nSide1Y, int& nSide2X, int& nSide2Y);

private:
    explicit PenShape(int nWidth);
    static int Index(int nDx, int nDy) { return (nDy + 1) * 3 + (nDx + 1); }

    int m_nWidth;
    std::vector<Row> m_tip;
    std::array<std::vector<Row>, 9> m_steps;
    std::array<std::vector<Row>, 9> m_extras;
    bool m_bTipSolid = true;
};
