#include "platform/gdi/RowBits.h"

#include <algorithm>

RowBits::RowBits(const QRect& box)
    : m_box(box), m_nWords((std::max(0, box.width()) + 63) / 64),
      m_bits(static_cast<size_t>(m_nWords) * static_cast<size_t>(std::max(0, box.height())), 0)
{
}

void RowBits::Set(int nY, int nX0, int nX1)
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

void RowBits::AddTo(SpanSet& set) const
{
    for (int r = 0; r < m_box.height(); ++r) {
        const uint64_t* row = m_bits.data() + static_cast<size_t>(r) * m_nWords;
        const int y = m_box.top() + r;
        int runStart = -1;
        for (int w = 0; w < m_nWords; ++w) {
            const uint64_t bits = row[w];
            int bit = 0;
            // Alternately the next set bit (a run starts) and the next clear
            // one (it ends).
            while (bit < 64) {
                const uint64_t rest = (runStart < 0 ? bits : ~bits) >> bit;
                if (rest == 0)
                    break;
                bit += __builtin_ctzll(rest);
                if (runStart < 0) {
                    runStart = w * 64 + bit;
                } else {
                    set.Add(y, m_box.left() + runStart, m_box.left() + w * 64 + bit);
                    runStart = -1;
                }
            }
        }
        if (runStart >= 0)
            set.Add(y, m_box.left() + runStart, m_box.left() + m_nWords * 64);
    }
}
