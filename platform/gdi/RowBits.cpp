/*
 * Keeps one bit per pixel in whole 64-bit words, row after row, and reads the bits back as runs.
 * They come out top to bottom and left to right with a clear pixel between two of a row, so an
 * empty set takes them without a sort.
 */
#include "platform/gdi/RowBits.h"

#include <algorithm>

RowBits::RowBits(const QRect& box)
    : m_box(box), m_nWords((std::max(0, box.width()) + 63) / 64),
      m_bits(static_cast<size_t>(m_nWords) * static_cast<size_t>(std::max(0, box.height())), 0)
{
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
                // Inverting the word lets one search find either end: bits 1 and 2 set give the
                // run 1 .. 3. A run that reaches bit 63 leaves 0 here and stays open into the next
                // word.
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
