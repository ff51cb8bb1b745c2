#pragma once
// Mirrors of a block of a picture in place (Format_RGB32 or any other
// 32-bit format). The block is clipped to the picture; pixels outside it
// never change.
//
// MirrorLeftRight: each row of the block becomes its own mirror image, new
// (left + i, y) = old (right - i, y). MirrorTopBottom: each column does,
// new (x, top + j) = old (x, bottom - j). Applying either twice gives the
// block back; a block one pixel wide (left-right) or one pixel high
// (top-bottom) stays as it is. A picture of another depth is left alone.

#include <QRect>

class QImage;

void MirrorLeftRight(QImage& image, const QRect& block);
void MirrorTopBottom(QImage& image, const QRect& block);
