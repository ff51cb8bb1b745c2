#pragma once
// A rectangle of pixels as bits, for uniting many small runs that arrive in
// no useful order (a wide pen's shapes laid along a curve): each run sets
// its bits, clipped to the rectangle, and the rows are read back as runs
// once at the end, in order.

#include "platform/gdi/SpanSet.h"

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

class RowBits {
public:
    explicit RowBits(const QRect& box);
    // Sets the pixels X0 .. X1 - 1 of row nY.
    void Set(int nY, int nX0, int nX1)
    {
        if (nY < m_box.top() || nY > m_box.bottom())
            return;
        const int x0 = std::max(nX0, m_box.left()) - m_box.left();
        const int x1 = std::min(nX1, m_box.right() + 1) - m_box.left();
        if (x0 >= x1)
            return;
        uint64_t* row = m_bits.data() + static_cast<size_t>(nY - m_box.top()) * m_nWords;
        const int w0 = x0 >> 6, w1 = (x1 - 1) >> 6;
        const uint64_t first = ~0ULL << (x0 & 63), last = ~0ULL >> (63 - ((x1 - 1) & 63));
        if (w0 == w1) {
            row[w0] |= first & last;
            return;
        }
        row[w0] |= first;
        std::fill(row + w0 + 1, row + w1, ~0ULL);
        row[w1] |= last;
    }
    // Sets one pixel, which lies in the rectangle.
    void SetPixel(int nX, int nY)
    {
        const int x = nX - m_box.left();
        m_bits[static_cast<size_t>(nY - m_box.top()) * m_nWords + static_cast<size_t>(x >> 6)] |= 1ULL << (x & 63);
    }
    void AddTo(SpanSet& set) const;

private:
    QRect m_box;
    int m_nWords;
    std::vector<uint64_t> m_bits;
};
