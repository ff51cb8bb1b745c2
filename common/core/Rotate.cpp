#include "common/core/Rotate.h"

#include "common/core/Mirror.h"

#include <QImage>

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Square tiles keep the source rows read and the destination rows written
// in the cache (and their pages in the TLB) while the tile is transposed.
constexpr int kTile = 64;

#if defined(__SSE2__)
// Four rows of four pixels become the four columns: row k takes element k
// of each.
void Transpose4(__m128i v[4])
{
    const __m128i t0 = _mm_unpacklo_epi32(v[0], v[1]); // v0[0] v1[0] v0[1] v1[1]
    const __m128i t1 = _mm_unpacklo_epi32(v[2], v[3]);
    const __m128i t2 = _mm_unpackhi_epi32(v[0], v[1]); // v0[2] v1[2] v0[3] v1[3]
    const __m128i t3 = _mm_unpackhi_epi32(v[2], v[3]);
    v[0] = _mm_unpacklo_epi64(t0, t1);
    v[1] = _mm_unpackhi_epi64(t0, t1);
    v[2] = _mm_unpacklo_epi64(t2, t3);
    v[3] = _mm_unpackhi_epi64(t2, t3);
}
#endif

struct Block {
    const QRgb* src;
    qsizetype srcStride;
    int Y;
    QRgb* dst;
    qsizetype dstStride;

    // Destination (j, i) = source (i, Y - j).
    QRgb& Out(int i, int j) const { return dst[i * dstStride + j]; }
    QRgb In(int i, int j) const { return src[(Y - j) * srcStride + i]; }

    void Scalar(int i0, int i1, int j0, int j1) const
    {
        for (int i = i0; i < i1; ++i)
            for (int j = j0; j < j1; ++j)
                Out(i, j) = In(i, j);
    }

#if defined(__SSE2__)
    // Four source rows of four pixels are the four destination rows
    // transposed: destination row i + k takes element k of each.
    void Four(int i, int j) const
    {
        __m128i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&src[(Y - j - k) * srcStride + i]));
        Transpose4(v);
        for (int k = 0; k < 4; ++k)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&Out(i + k, j)), v[k]);
    }
#endif

    void Tile(int i0, int i1, int j0, int j1) const
    {
#if defined(__SSE2__)
        const int i4 = i0 + (i1 - i0) / 4 * 4;
        const int j4 = j0 + (j1 - j0) / 4 * 4;
        for (int i = i0; i < i4; i += 4)
            for (int j = j0; j < j4; j += 4)
                Four(i, j);
        Scalar(i0, i4, j4, j1);
        Scalar(i4, i1, j0, j1);
#else
        Scalar(i0, i1, j0, j1);
#endif
    }
};
}

namespace {
// The square's pixel at row r, column c, rows nStride pixels apart.
struct Square {
    QRgb* base;
    qsizetype nStride;
    QRgb& At(int r, int c) const { return base[r * nStride + c]; }

    // The 4 x 4 blocks at (row r, column c) and (row c, column r) each take
    // the other's pixels transposed; a block on the diagonal (r = c) is
    // transposed in itself.
    void SwapTransposed(int r, int c) const
    {
#if defined(__SSE2__)
        const auto load = [&](int nRow, int nCol) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&At(nRow, nCol)));
        };
        __m128i a[4], b[4];
        for (int k = 0; k < 4; ++k) {
            a[k] = load(r + k, c);
            b[k] = load(c + k, r);
        }
        Transpose4(a);
        Transpose4(b);
        for (int k = 0; k < 4; ++k) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&At(r + k, c)), b[k]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&At(c + k, r)), a[k]);
        }
#else
        for (int i = 0; i < 4; ++i)
            for (int j = r == c ? i + 1 : 0; j < 4; ++j)
                std::swap(At(r + i, c + j), At(c + j, r + i));
#endif
    }
};
}

bool TurnSquareInPlace(QImage& image, const QRect& square)
{
    if (image.depth() != 32 || square.isEmpty() || square.width() != square.height() || !image.rect().contains(square))
        return false;
    const int n = square.width();
    const qsizetype nStride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const Square m{reinterpret_cast<QRgb*>(image.bits()) + square.y() * nStride + square.x(), nStride};
    // Transposed about the diagonal, tile by tile with the tile across the
    // diagonal from it (both stay in the cache), then each row mirrored:
    // new (i, j) = transposed (n - 1 - i, j) = old (j, n - 1 - i).
    const int n4 = n / 4 * 4;
    for (int r0 = 0; r0 < n4; r0 += kTile)
        for (int c0 = r0; c0 < n4; c0 += kTile)
            for (int r = r0; r < std::min(r0 + kTile, n4); r += 4)
                for (int c = c0 == r0 ? r : c0; c < std::min(c0 + kTile, n4); c += 4)
                    m.SwapTransposed(r, c);
    // The last rows and columns, which the 4 x 4 blocks leave.
    for (int r = 0; r < n; ++r)
        for (int c = std::max(r + 1, n4); c < n; ++c)
            std::swap(m.At(r, c), m.At(c, r));
    MirrorLeftRight(image, square);
    return true;
}

void RotateImage90(DeviceContext& hDestDC, int32_t X, int32_t Y, const DeviceContext& hSrcDC)
{
    if (X < 0 || Y < 0)
        return;
    // Turning a picture into itself needs the block as it was.
    QImage sourceCopy;
    const QImage* src = &hSrcDC.Image();
    QImage& dst = hDestDC.Image();
    if (src == &dst || src->constBits() == dst.constBits()) {
        sourceCopy = src->copy();
        src = &sourceCopy;
    }
    // Destination row i comes from source column i, destination column j
    // from source row Y - j; keep both inside their pictures.
    const int nRows = MinOf(MinOf(X, src->width() - 1), dst.height() - 1) + 1;
    const int nCols = MinOf(Y, dst.width() - 1) + 1;
    // Columns j whose source row Y - j exists: j >= Y - (source height - 1).
    const int nFirstCol = MaxOf(0, Y - (src->height() - 1));
    if (nRows <= 0 || nCols <= nFirstCol)
        return;

    const qsizetype srcStride = src->bytesPerLine() / qsizetype(sizeof(QRgb));
    const Block block{reinterpret_cast<const QRgb*>(src->constBits()), srcStride, Y, reinterpret_cast<QRgb*>(dst.bits()),
                      dst.bytesPerLine() / qsizetype(sizeof(QRgb))};
    for (int i0 = 0; i0 < nRows; i0 += kTile)
        for (int j0 = nFirstCol; j0 < nCols; j0 += kTile)
            block.Tile(i0, MinOf(i0 + kTile, nRows), j0, MinOf(j0 + kTile, nCols));
}
