#pragma once
// A set of pixels held as horizontal runs per row: what one drawing call
// covers. Building a figure's coverage as a set first means every pixel is
// painted exactly once, which the xor-like raster modes need (a wide pen's
// overlapping caps and segments must not cancel each other out).

#include <QPoint>

#include <map>
#include <vector>

class SpanSet {
public:
    struct Run {
        int X0; // first pixel
        int X1; // one past the last pixel
    };

    // Adds the pixels X0 .. X1 - 1 of row nY (nothing when X1 <= X0).
    void Add(int nY, int nX0, int nX1);
    void AddPixel(int nX, int nY) { Add(nY, nX, nX + 1); }
    void Add(const SpanSet& other);
    // Removes the pixels of other.
    void Subtract(const SpanSet& other);

    bool IsEmpty() const;
    bool Contains(int nX, int nY) const;

    // Rows in ascending order, each with sorted, disjoint, non-touching runs.
    const std::map<int, std::vector<Run>>& Rows() const;

private:
    void Normalize() const;

    mutable std::map<int, std::vector<Run>> m_rows;
    mutable bool m_bNormal = true;
};
