#pragma once
// A rectangle of pixels as bits, for uniting many small runs that arrive in
// no useful order (a wide pen's shapes laid along a curve): each run sets
// its bits, clipped to the rectangle, and the rows are read back as runs
// once at the end, in order.

#include "platform/gdi/SpanSet.h"

#include <QRect>

#include <cstdint>
#include <vector>

class RowBits {
public:
    explicit RowBits(const QRect& box);
    // Sets the pixels X0 .. X1 - 1 of row nY.
    void Set(int nY, int nX0, int nX1);
    void AddTo(SpanSet& set) const;

private:
    QRect m_box;
    int m_nWords;
    std::vector<uint64_t> m_bits;
};
