// Flood fill and block transfers: whole rows at a time on the picture's
// scanlines.
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr QRgb kRgbMask = 0x00ffffffu;

struct Seed {
    int X;
    int Y;
};

// Pushes one seed for every run of `target` in row y between x0 and x1.
void PushRuns(const QRgb* row, int y, int x0, int x1, QRgb target, std::vector<Seed>& stack)
{
    int x = x0;
    while (x <= x1) {
        while (x <= x1 && (row[x] & kRgbMask) != target)
            ++x;
        if (x > x1)
            break;
        stack.push_back({x, y});
        while (x <= x1 && (row[x] & kRgbMask) == target)
            ++x;
    }
}

// Source columns (or rows) for each destination column of a stretched
// transfer, -1 where the source lies outside; a negative extent runs from
// its start towards smaller coordinates.
std::vector<int> MapAxis(int nDest, int nDestExtent, int nSrc, int nSrcExtent, int nDestSize, int nSrcSize,
                         std::vector<int>& destIndex)
{
    std::vector<int> src;
    const int dn = std::abs(nDestExtent), sn = std::abs(nSrcExtent);
    const int ds = nDestExtent < 0 ? -1 : 1, ss = nSrcExtent < 0 ? -1 : 1;
    destIndex.clear();
    for (int i = 0; i < dn; ++i) {
        const int d = nDest + ds * i;
        const int s = nSrc + ss * static_cast<int>(static_cast<long long>(i) * sn / dn);
        if (d < 0 || d >= nDestSize || s < 0 || s >= nSrcSize)
            continue;
        destIndex.push_back(d);
        src.push_back(s);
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
    const bool bDirect = m_brush.Style == Brush::Solid;
    const QRgb fill = ToQRgb(m_brush.Color);
    if (bDirect && (fill & kRgbMask) == target)
        return true;
    // A patterned fill cannot mark what it has done by the colour alone, so
    // its runs are collected first and painted afterwards.
    SpanSet done;
    std::vector<bool> visited;
    if (!bDirect)
        visited.assign(static_cast<size_t>(Width()) * Height(), false);
    auto isTarget = [&](const QRgb* row, int x, int y) {
        return (row[x] & kRgbMask) == target && (bDirect || !visited[static_cast<size_t>(y) * Width() + x]);
    };
    std::vector<Seed> stack{{nX, nY}};
    const int w = Width(), h = Height();
    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        QRgb* row = Row(s.Y);
        if (!isTarget(row, s.X, s.Y))
            continue;
        int x0 = s.X, x1 = s.X;
        while (x0 > 0 && isTarget(row, x0 - 1, s.Y))
            --x0;
        while (x1 < w - 1 && isTarget(row, x1 + 1, s.Y))
            ++x1;
        if (bDirect) {
            std::fill(row + x0, row + x1 + 1, fill);
        } else {
            done.Add(s.Y, x0, x1 + 1);
            std::fill(visited.begin() + static_cast<long>(s.Y) * w + x0,
                      visited.begin() + static_cast<long>(s.Y) * w + x1 + 1, true);
        }
        for (int ny : {s.Y - 1, s.Y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* next = Row(ny);
            if (bDirect) {
                PushRuns(next, ny, x0, x1, target, stack);
                continue;
            }
            for (int x = x0; x <= x1; ++x)
                if (isTarget(next, x, ny) && (x == x0 || !isTarget(next, x - 1, ny)))
                    stack.push_back({x, ny});
        }
    }
    if (!bDirect)
        PaintBrush(done, m_brush, R2_COPYPEN);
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
        if (bRowwise) {
            std::memcpy(rowCopy.data(), in + cMin, rowCopy.size() * sizeof(QRgb));
            in = rowCopy.data() - cMin;
        }
        if (bPlain)
            std::memmove(out + destCols.front(), in + srcCols.front(), destCols.size() * sizeof(QRgb));
        else if (bMirror)
            std::reverse_copy(in + srcCols.back(), in + srcCols.front() + 1, out + destCols.front());
        else
            for (size_t c = 0; c < destCols.size(); ++c)
                out[destCols[c]] = in[srcCols[c]];
    }
    return true;
}
