#pragma once
// Memory for large pictures. A canvas of a repeated pattern reaches
// 10000 x 10000 pixels (400 MB); memory fresh from the system costs far more
// in page faults on first touch than the copying that fills it, so large
// pictures are placed on memory advised for huge pages, which the system
// hands out in 2 MB pieces.
//
// NewPicture makes a Format_RGB32 picture of that size with its pixels
// uninitialised, or a null picture when the memory cannot be had (also for
// a size that is not positive or whose bytes overflow). The picture owns
// its memory and frees it when its last copy goes; writing to a copy of it
// detaches as for any QImage.

#include <QImage>

QImage NewPicture(int nWidth, int nHeight);
