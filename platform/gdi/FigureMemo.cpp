/*
 * Kept figures form a queue: Keep appends at the back, Take looks only at the front, and m_nRuns
 * stays the sum of the queued entries' Runs.
 */
#include "platform/gdi/FigureMemo.h"

#include <algorithm>

std::optional<FigureMemo::Sets> FigureMemo::Take(Kind kind, std::span<const int> coords, const Pen& pen,
                                                 const Brush& brush, QSize size)
{
    if (m_entries.empty())
        return std::nullopt;
    Entry& e = m_entries.front();
    if (e.FigureKind != kind || e.Size != size || !(e.FigurePen == pen) || !(e.FigureBrush == brush)
        || !std::equal(e.Coords.begin(), e.Coords.end(), coords.begin(), coords.end()))
        return std::nullopt;
    // The sets and e.Runs must be read before pop_front, which destroys the entry e refers to.
    Sets sets = std::move(e.Figure);
    m_nRuns -= e.Runs;
    m_entries.pop_front();
    return sets;
}

void FigureMemo::Keep(Kind kind, std::span<const int> coords, const Pen& pen, const Brush& brush, QSize size,
                      Sets sets)
{
    const size_t runs = sets.Inside.Spans().size() + sets.Outline.Spans().size();
    // A total of exactly kMostRuns still fits; a refused figure leaves a gap, and a smaller later
    // one may still be kept.
    if (m_nRuns + runs > kMostRuns)
        return;
    m_nRuns += runs;
    m_entries.push_back(
        {kind, std::vector<int>(coords.begin(), coords.end()), pen, brush, size, std::move(sets), runs});
}

void FigureMemo::Clear()
{
    m_entries.clear();
    m_nRuns = 0;
}
