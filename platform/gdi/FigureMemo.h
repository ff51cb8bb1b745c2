#pragma once
// The coverage of the figures a device context drew lately, kept so that
// drawing one of them again paints the kept pixels instead of computing
// them afresh. A drag's preview step takes away each shape's previous
// preview by drawing exactly the figures it drew the step before, in the
// reversible mode and in the same order, so with a memo every figure of a
// step is computed once rather than twice.
//
// The device context either keeps the figures it draws (Use::Keep) or takes
// them back (Use::TakeBack), one at a time, oldest first. A figure is known by
// everything its coverage depends on: the drawing call and its
// coordinates, the pen and brush selected and the picture's size. A figure
// that differs from the oldest kept one in any of them is computed afresh
// and the kept one stays; the raster mode and the background only change
// how the pixels are combined, which is done afresh every time. A kept
// figure is given back once.
//
// The memo holds at most kMostRuns runs (12 MB of runs; the kept sets'
// arrays, reused from earlier figures, may be a few times larger); past
// that a figure is painted and not kept.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SpanSet.h"

#include <QSize>

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <vector>

class FigureMemo {
public:
    // The drawing calls whose coverage is kept.
    enum Kind { Line, Polyline, Polygon, Ellipse, Arc, EllipseInBox, ArcInBox };

    // What a figure paints: the inside with the brush, then the outline
    // with the pen.
    struct Sets {
        SpanSet Inside;
        SpanSet Outline;
    };

    // How a device context uses the memo.
    enum class Use { Keep, TakeBack };

    static constexpr size_t kMostRuns = size_t(1) << 20;

    // The sets of the oldest kept figure, taken out of the memo, when the
    // figure is the same; none otherwise.
    std::optional<Sets> Take(Kind kind, std::span<const int> coords, const Pen& pen, const Brush& brush, QSize size);
    // Keeps the figure's sets for a later Take, unless the memo is full.
    void Keep(Kind kind, std::span<const int> coords, const Pen& pen, const Brush& brush, QSize size, Sets sets);
    void Clear();

    // Runs held, for the bound above.
    size_t Runs() const { return m_nRuns; }

private:
    struct Entry {
        Kind FigureKind;
        std::vector<int> Coords;
        Pen FigurePen;
        Brush FigureBrush;
        QSize Size;
        Sets Figure;
        size_t Runs;
    };
    std::deque<Entry> m_entries;
    size_t m_nRuns = 0;
};
