#pragma once
// A turned ellipse's outline from the pixels its curve passes through, in
// order along it: thinned to one pixel, gathered into runs of a row, and
// its outline's and inside's sets laid row by row from those runs, so
// neither set needs sorting nor one subtracting from the other.

#include "platform/gdi/SpanSet.h"

#include <QPoint>
#include <QRect>

#include <span>
#include <vector>

class TurnedOutline {
public:
    // A run of outline pixels in one row (first and last pixel).
    struct Run {
        int Y, X0, X1;
    };

    // Thins the walk in place, in the curve's order: a pixel goes when the
    // pixel kept before it and the one after it touch, so every staircase
    // loses its corners; only the clip's pixels are kept. With pRuns, the
    // kept pixels are also gathered into runs as they come, each pixel of a
    // run touching the run so far, in *pRuns's room (grown as needed): the
    // runs are returned.
    static std::span<const Run> Thin(std::vector<QPoint>& walk, const QRect& clip, std::vector<Run>* pRuns);

    // The ellipse A·dx² - 2K·dx·dy + C·dy² = Det² about (Cx, Cy), Ry its
    // reach up and down.
    struct Conic {
        double Cx, Cy, Ry, A, K, C, Det;
    };

    // The sets for the clip: the outline from its runs (a row of a convex
    // curve holds few; with more, from the thinned pixels), the inside row
    // by row the pixels whose centre lies strictly inside the curve, less
    // the outline (without pInside, the outline alone). scratch is room the
    // caller lends.
    static void Sets(const QRect& clip, const Conic& e, std::span<const QPoint> thin, std::span<const Run> runs,
                     std::vector<double>& scratch, SpanSet& outline, SpanSet* pInside);

    // Each row's pixels of either half of the curve (0 going down, 1 going
    // up) as one interval, first and last pixel (an empty one Lo > Hi).
    struct Ends {
        int Lo[2], Hi[2];
    };

    // Thin's pixels of a walk within the clip, gathered into runs of a row
    // and laid into the rows nYMin .. nYMin + nRows - 1 of *pEnds, the
    // walk left as it is; a run's half is the way the walk goes from it in
    // y (the one before it where the next run is in its row). False where
    // that is not sure to give Thin's pixels (Thin and Sets are then to be
    // taken): a half's runs in a row that are no interval, a row outside
    // those, a walk of four pixels or fewer, or two pixels running thinned
    // away.
    static bool ThinRows(std::span<const QPoint> walk, int nYMin, int nRows, std::vector<Ends>* pEnds);

    // As Sets, the outline from the rows' intervals ThinRows laid.
    static void SetsFromEnds(const QRect& clip, const Conic& e, std::span<const Ends> ends, int nYMin,
                             std::vector<double>& scratch, SpanSet& outline, SpanSet* pInside);
};
