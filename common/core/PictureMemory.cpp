/*
 * Pictures under 2 MB are left to QImage's own allocation; larger ones get aligned memory, handed
 * to QImage together with the function that frees it.
 */
#include "common/core/PictureMemory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <limits>

namespace {
constexpr size_t kHugePage = size_t(2) << 20;

void FreePicture(void* pMemory)
{
    std::free(pMemory);
}
}

QImage NewPicture(int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return QImage();
    const size_t nRow = size_t(nWidth) * 4;
    // Dividing the limit tests the product without computing it, so the test itself cannot
    // overflow.
    if (size_t(nHeight) > std::numeric_limits<qsizetype>::max() / nRow)
        return QImage();
    const size_t nBytes = nRow * size_t(nHeight);
    if (nBytes < kHugePage)
        return QImage(nWidth, nHeight, QImage::Format_RGB32);
    // aligned_alloc takes a multiple of the alignment: 1000 x 1000 pixels, 4000000 bytes, round up
    // to 4194304.
    const size_t nRounded = (nBytes + kHugePage - 1) / kHugePage * kHugePage;
    void* pMemory = std::aligned_alloc(kHugePage, nRounded);
    if (!pMemory)
        return QImage();
    // Advice only: without huge pages the picture works the same, slower.
    madvise(pMemory, nRounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(pMemory), nWidth, nHeight, qsizetype(nRow), QImage::Format_RGB32, FreePicture,
                  pMemory);
}
