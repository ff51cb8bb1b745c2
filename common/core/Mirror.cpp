/*
 * Both mirrors swap pixels inside the picture's own rows after one shared clipping step, which
 * also turns an unsuitable depth into an empty block, so the size test that follows covers that
 * case too.
 */
#include "common/core/Mirror.h"

#include <QImage>

#include <algorithm>

namespace {
// The block within the picture, or an empty rectangle.
QRect Clipped(const QImage& image, const QRect& block)
{
    if (image.depth() != 32)
        return {};
    return block.normalized() & image.rect();
}

QRgb* Row(QImage& image, int nY)
{
    return reinterpret_cast<QRgb*>(image.scanLine(nY));
}
}

void MirrorLeftRight(QImage& image, const QRect& block)
{
    const QRect r = Clipped(image, block);
    if (r.width() < 2)
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* row = Row(image, y);
        // right() is the last column itself, so + 1 makes the end exclusive: columns 2 to 5
        // reverse as [2, 6).
        std::reverse(row + r.left(), row + r.right() + 1);
    }
}

void MirrorTopBottom(QImage& image, const QRect& block)
{
    const QRect r = Clipped(image, block);
    if (r.height() < 2)
        return;
    // An odd height leaves the middle row untouched: rows 0 to 4 swap 0 with 4 and 1 with 3.
    for (int top = r.top(), bottom = r.bottom(); top < bottom; ++top, --bottom) {
        QRgb* upper = Row(image, top) + r.left();
        std::swap_ranges(upper, upper + r.width(), Row(image, bottom) + r.left());
    }
}
