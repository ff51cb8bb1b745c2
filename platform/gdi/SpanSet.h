#pragma once
// A set of pixels held as horizontal runs: what one drawing call covers.
// Building a figure's coverage as a set first means every pixel is painted
// exactly once, which the xor-like raster modes need (a wide pen's
// overlapping caps and segments must not cancel each other out).
//
// Runs are kept in one flat array and put in order (by row, then column,
// overlapping and touching runs merged) only when the set is read, so a
// figure adds its runs in whatever order it finds them at the cost of one
// sort; runs that arrive in order cost no sort at all.
//
// Every figure makes a few sets, so their arrays are taken from and given
// back to a small store of this thread's, which spares the allocations.

#include <algorithm>
#include <span>
#include <vector>

class SpanSet {
public:
    struct Span {
        int Y;
        int X0; // first pixel
        int X1; // one past the last pixel
    };

    SpanSet();
    SpanSet(const SpanSet& other);
    SpanSet(SpanSet&& other) noexcept;
    SpanSet& operator=(const SpanSet& other);
    SpanSet& operator=(SpanSet&& other) noexcept;
    ~SpanSet();

    // Adds the pixels X0 .. X1 - 1 of row nY (nothing when X1 <= X0).
    void Add(int nY, int nX0, int nX1)
    {
        if (nX1 <= nX0)
            return;
        if (m_bNormal && !m_spans.empty()) {
            Span& last = m_spans.back();
            if (last.Y == nY && nX0 >= last.X0 && nX0 <= last.X1) {
                // Touching or overlapping the last run from its right: one run.
                last.X1 = std::max(last.X1, nX1);
                return;
            }
            m_bNormal = last.Y < nY || (last.Y == nY && last.X1 < nX0);
        }
        m_spans.push_back({nY, nX0, nX1});
    }
    void AddPixel(int nX, int nY) { Add(nY, nX, nX + 1); }
    // Adds a run that comes after every run of the set (a later row, or
    // the same row from no further left than the last run begins), as a
    // figure built row by row gives them: with none of Add's checks.
    void AddInOrder(int nY, int nX0, int nX1)
    {
        if (!m_spans.empty()) {
            Span& last = m_spans.back();
            if (last.Y == nY && nX0 <= last.X1) {
                last.X1 = std::max(last.X1, nX1);
                return;
            }
        }
        m_spans.push_back({nY, nX0, nX1});
    }
    // Adds runs that come, in order, after every run of the set and
    // touch neither it nor each other (rows of a figure laid one by one):
    // all at once, with none of the checks.
    void AddInOrder(std::span<const Span> spans) { m_spans.insert(m_spans.end(), spans.begin(), spans.end()); }
    void Add(const SpanSet& other);
    // Removes the pixels of other.
    void Subtract(const SpanSet& other);
    void Reserve(size_t n) { m_spans.reserve(n); }

    bool IsEmpty() const { return m_spans.empty(); }
    bool Contains(int nX, int nY) const;

    // Ordered by row, then column; runs of a row disjoint and not touching.
    std::span<const Span> Spans() const;

private:
    void Normalize() const;

    mutable std::vector<Span> m_spans;
    mutable bool m_bNormal = true;
};
