#pragma once
// The quarter turn of a block of pixels, clockwise as seen on the screen
// (y grows downwards), from one device context into another.
//
// RotateImage90 takes the block (0, 0) to (X, Y) of the source (X and Y are
// its last column and last row: width - 1 and height - 1) and writes, from
// (0, 0) of the destination, destination pixel (j, i) = source pixel
// (i, Y - j) for j from 0 to Y and i from 0 to X: a block W wide and H high
// becomes H wide and W high, the source's top-left pixel landing at the
// top-right. Pixels are copied unchanged. Only pixels that exist on both
// pictures are copied, so a destination smaller than H x W keeps what fits
// and a negative X or Y copies nothing. Source and destination may be the
// same context (the block is then read before it is overwritten).

#include "platform/gdi/DeviceContext.h"

#include <cstdint>

class QImage;
class QRect;

void RotateImage90(DeviceContext& hDestDC, int32_t X, int32_t Y, const DeviceContext& hSrcDC);

// The same turn of a square block of a picture of 32-bit pixels, in place
// and with no memory beside the picture: new (x0 + i, y0 + j) = old (x0 + j,
// y0 + n - 1 - i) for the block's n x n pixels from (x0, y0). False, with
// nothing changed, for a block that is not square or not within the
// picture, or a picture of another depth.
bool TurnSquareInPlace(QImage& image, const QRect& square);

// The smaller and the larger of two integers.
constexpr int32_t MinOf(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

constexpr int32_t MaxOf(int32_t a, int32_t b)
{
    return a > b ? a : b;
}
