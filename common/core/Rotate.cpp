#include "common/core/Rotate.h"

#include <QImage>

namespace {
// Square tiles keep both the rows read and the rows written in the cache
// while one of the two is walked across; 64 pixels of 4 bytes fill a line
// pair of 256 bytes on each side and a tile's rows stay in L1.
constexpr int kTile = 64;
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
    const qsizetype dstStride = dst.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb* srcBase = reinterpret_cast<const QRgb*>(src->constBits());
    QRgb* dstBase = reinterpret_cast<QRgb*>(dst.bits());
    for (int i0 = 0; i0 < nRows; i0 += kTile) {
        const int i1 = MinOf(i0 + kTile, nRows);
        for (int j0 = nFirstCol; j0 < nCols; j0 += kTile) {
            const int j1 = MinOf(j0 + kTile, nCols);
            for (int i = i0; i < i1; ++i) {
                QRgb* out = dstBase + qsizetype(i) * dstStride;
                // Walking j down the destination row walks up source column i.
                const QRgb* in = srcBase + qsizetype(Y - j0) * srcStride + i;
                for (int j = j0; j < j1; ++j, in -= srcStride)
                    out[j] = *in;
            }
        }
    }
}
