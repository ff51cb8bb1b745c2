// Flood fill and block transfers: whole rows at a time on the picture's
// scanlines.
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstring>
#include <vector>

namespace {

constexpr QRgb kRgbMask = 0x00ffffffu;

// The scanline seed fill: each stack entry is a run of row Y - Dy that has
// just been filled, whose neighbours in row Y are still to be looked at.
// Filling a run in row Y pushes its run of row Y + Dy, and only the parts
// that stick out beyond the parent run look back at row Y - Dy, so every
// row is read about once. Pixels match when (p & mask) == target; fillRun
// must leave them not matching.
struct Segment {
    int Y;
    int X0;
    int X1;
    int Dy;
};

template <typename T, typename RowOf, typename FillRun>
void ScanlineFill(int w, int h, int nX, int nY, T mask, T target, RowOf rowOf, FillRun fillRun)
{
    auto matches = [&](const T* row, int x) { return (row[x] & mask) == target; };
    // Whether all four pixels from x match, or none of them does; scanning
    // four at a time keeps long runs and long walls cheap.
    auto all4 = [&](const T* row, int x) {
        return (((row[x] & mask) ^ target) | ((row[x + 1] & mask) ^ target) | ((row[x + 2] & mask) ^ target)
                | ((row[x + 3] & mask) ^ target))
            == 0;
    };
    auto none4 = [&](const T* row, int x) {
        return ((row[x] & mask) != target) & ((row[x + 1] & mask) != target) & ((row[x + 2] & mask) != target)
            & ((row[x + 3] & mask) != target);
    };
    std::vector<Segment> stack;
    auto push = [&](int y, int x0, int x1, int dy) {
        if (y + dy >= 0 && y + dy < h)
            stack.push_back({y + dy, x0, x1, dy});
    };
    push(nY, nX, nX, 1);
    push(nY + 1, nX, nX, -1);
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        T* row = rowOf(s.Y);
        int x = s.X0;
        int start = x;
        bool bRun = matches(row, x);
        if (bRun) {
            // A run through the parent's first pixel may reach further left,
            // round a corner back towards the parent's row.
            while (start >= 4 && all4(row, start - 4))
                start -= 4;
            while (start > 0 && matches(row, start - 1))
                --start;
            if (start < s.X0)
                push(s.Y, start, s.X0 - 1, -s.Dy);
        }
        do {
            if (bRun) {
                int right = x + 1;
                while (right + 4 <= w && all4(row, right))
                    right += 4;
                while (right < w && matches(row, right))
                    ++right;
                fillRun(row, s.Y, start, right);
                push(s.Y, start, right - 1, s.Dy);
                if (right - 1 > s.X1)
                    push(s.Y, s.X1 + 1, right - 1, -s.Dy);
                x = right;
            }
            ++x;
            while (x + 3 <= s.X1 && none4(row, x))
                x += 4;
            while (x <= s.X1 && !matches(row, x))
                ++x;
            start = x;
            bRun = x <= s.X1;
        } while (x <= s.X1);
    }
}

// Reverses a run of pixels in place, four from each end at a time.
void ReverseRun(QRgb* p, int n)
{
    int i = 0, j = n - 4;
#ifdef __SSE2__
    constexpr int kReverse = _MM_SHUFFLE(0, 1, 2, 3);
    for (; i + 8 <= j - 4; i += 8, j -= 8) {
        const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 4));
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j));
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j - 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_shuffle_epi32(b0, kReverse));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i + 4), _mm_shuffle_epi32(b1, kReverse));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + j), _mm_shuffle_epi32(a0, kReverse));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + j - 4), _mm_shuffle_epi32(a1, kReverse));
    }
    for (; i + 4 <= j; i += 4, j -= 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_shuffle_epi32(b, kReverse));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + j), _mm_shuffle_epi32(a, kReverse));
    }
#endif
    std::reverse(p + i, p + std::max(i, j + 4));
}

// Source columns (or rows) for each destination column of a stretched
// transfer, -1 where the source lies outside; a negative extent runs from
// its start towards smaller coordinates.
std::vector<int> MapAxis(int nDest, int nDestExtent, int nSrc, int nSrcExtent, int nDestSize, int nSrcSize,
                         std::vector<int>& destIndex)
{
    std::vector<int> src;
    const long long dn = std::llabs(nDestExtent), sn = std::llabs(nSrcExtent);
    const int ds = nDestExtent < 0 ? -1 : 1, ss = nSrcExtent < 0 ? -1 : 1;
    destIndex.clear();
    // Only the steps that land on the destination picture are visited.
    long long i0 = ds > 0 ? -static_cast<long long>(nDest) : static_cast<long long>(nDest) - (nDestSize - 1);
    long long i1 = ds > 0 ? static_cast<long long>(nDestSize) - 1 - nDest : nDest;
    i0 = std::max(i0, 0LL);
    i1 = std::min(i1, dn - 1);
    for (long long i = i0; i <= i1; ++i) {
        const long long d = nDest + ds * i;
        const long long s = nSrc + ss * (i * sn / dn);
        if (s < 0 || s >= nSrcSize)
            continue;
        destIndex.push_back(static_cast<int>(d));
        src.push_back(static_cast<int>(s));
    }
    return src;
}

} // namespace

bool DeviceContext::ExtFloodFill(int nX, int nY, COLORREF color, int nKind)
{
    if (nKind != FLOODFILLSURFACE || nX < 0 || nY < 0 || nX >= Width() || nY >= Height())
        return false;
    const QRgb target = ToQRgb(color) & kRgbMask;
    if ((Row(nY)[nX] & kRgbMask) != target)
        return false;
    if (m_brush.Style == Brush::Null)
        return true;
    const int w = Width(), h = Height();
    if (m_brush.Style == Brush::Solid) {
        const QRgb fill = ToQRgb(m_brush.Color);
        if ((fill & kRgbMask) == target)
            return true;
        ScanlineFill<QRgb>(
            w, h, nX, nY, kRgbMask, target, [this](int y) { return Row(y); },
            [fill](QRgb* row, int, int x0, int x1) { std::fill(row + x0, row + x1, fill); });
        return true;
    }
    // A pattern may paint the very colour being filled, so the area is found
    // on a mask first and painted afterwards.
    std::vector<uint8_t> mask(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = Row(y);
        uint8_t* m = mask.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            m[x] = (row[x] & kRgbMask) == target ? 1 : 0;
    }
    SpanSet area;
    ScanlineFill<uint8_t>(
        w, h, nX, nY, 0xff, 1, [&](int y) { return mask.data() + static_cast<size_t>(y) * w; },
        [&](uint8_t* row, int y, int x0, int x1) {
            std::fill(row + x0, row + x1, uint8_t{2});
            area.Add(y, x0, x1);
        });
    PaintBrush(area, m_brush, R2_COPYPEN);
    return true;
}

bool DeviceContext::BitBlt(int nXDest, int nYDest, int nWidth, int nHeight, const DeviceContext& source, int nXSrc,
                           int nYSrc, uint32_t dwRop)
{
    if (dwRop != SRCCOPY || nWidth < 0 || nHeight < 0)
        return false;
    // Clip to the source, then to the destination, moving both together.
    int sx = nXSrc, sy = nYSrc, dx = nXDest, dy = nYDest, w = nWidth, h = nHeight;
    auto clip = [&](int& a, int& b, int& n, int size) {
        if (a < 0) {
            b -= a;
            n += a;
            a = 0;
        }
        n = std::min(n, size - a);
    };
    clip(sx, dx, w, source.Width());
    clip(sy, dy, h, source.Height());
    clip(dx, sx, w, Width());
    clip(dy, sy, h, Height());
    if (w <= 0 || h <= 0)
        return true;
    const QImage& src = source.Image();
    const bool bSame = src.constBits() == m_image.constBits();
    const size_t bytes = static_cast<size_t>(w) * sizeof(QRgb);
    // On the same picture, rows are copied away from the overlap so that each
    // is read before it is overwritten; memmove handles the row itself.
    const bool bUpwards = bSame && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int r = bUpwards ? h - 1 - i : i;
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy + r)) + sx;
        std::memmove(Row(dy + r) + dx, from, bytes);
    }
    return true;
}

bool DeviceContext::StretchBlt(int nXDest, int nYDest, int nWidthDest, int nHeightDest, const DeviceContext& source,
                               int nXSrc, int nYSrc, int nWidthSrc, int nHeightSrc, uint32_t dwRop)
{
    if (dwRop != SRCCOPY)
        return false;
    if (nWidthDest == 0 || nHeightDest == 0 || nWidthSrc == 0 || nHeightSrc == 0)
        return true;
    std::vector<int> destCols, destRows;
    const std::vector<int> srcCols =
        MapAxis(nXDest, nWidthDest, nXSrc, nWidthSrc, Width(), source.Width(), destCols);
    const std::vector<int> srcRows =
        MapAxis(nYDest, nHeightDest, nYSrc, nHeightSrc, Height(), source.Height(), destRows);
    if (srcCols.empty() || srcRows.empty())
        return true;
    // On the same picture the transfer must act as through a temporary. When
    // every row is read back into itself (a left-right mirror in place) one
    // row at a time is enough; otherwise the rows read are copied first.
    const QImage& src = source.Image();
    const bool bSame = src.constBits() == m_image.constBits();
    const bool bRowwise = bSame && srcRows == destRows;
    QImage copy;
    const QImage* from = &src;
    int rowBase = 0;
    if (bSame && !bRowwise) {
        const auto [rMin, rMax] = std::minmax_element(srcRows.begin(), srcRows.end());
        rowBase = *rMin;
        copy = src.copy(0, *rMin, src.width(), *rMax - *rMin + 1);
        from = &copy;
    }
    const int cMin = *std::min_element(srcCols.begin(), srcCols.end());
    const int cMax = *std::max_element(srcCols.begin(), srcCols.end());
    std::vector<QRgb> rowCopy(bRowwise ? static_cast<size_t>(cMax - cMin + 1) : 0);
    const bool bContiguous = destCols.back() - destCols.front() == static_cast<int>(destCols.size()) - 1;
    const bool bPlain = bContiguous && srcCols.back() - srcCols.front() == static_cast<int>(srcCols.size()) - 1;
    const bool bMirror = bContiguous && srcCols.front() - srcCols.back() == static_cast<int>(srcCols.size()) - 1;
    for (size_t r = 0; r < destRows.size(); ++r) {
        const QRgb* in = reinterpret_cast<const QRgb*>(from->constScanLine(srcRows[r] - rowBase));
        QRgb* out = Row(destRows[r]);
        if (bRowwise && bMirror && destCols.front() == cMin && destCols.back() == cMax) {
            // A cell mirrored onto itself: each row reversed where it is.
            ReverseRun(out + cMin, cMax - cMin + 1);
            continue;
        }
        // Source column c is at in[c - inBase].
        int inBase = 0;
        if (bRowwise) {
            std::memcpy(rowCopy.data(), in + cMin, rowCopy.size() * sizeof(QRgb));
            in = rowCopy.data();
            inBase = cMin;
        }
        if (bPlain)
            std::memmove(out + destCols.front(), in + (srcCols.front() - inBase), destCols.size() * sizeof(QRgb));
        else if (bMirror)
            std::reverse_copy(in + (srcCols.back() - inBase), in + (srcCols.front() - inBase) + 1,
                              out + destCols.front());
        else
            for (size_t c = 0; c < destCols.size(); ++c)
                out[destCols[c]] = in[srcCols[c] - inBase];
    }
    return true;
}
