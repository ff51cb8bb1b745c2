#include "common/core/BitmapFile.h"

#include <QIODevice>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian words");

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
// Rows move in chunks of about this many bytes: few device calls, little
// memory beside the picture.
constexpr qint64 kChunkBytes = 256 * 1024;

void PutLE16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void PutLE32(uint8_t* p, uint32_t v)
{
    PutLE16(p, uint16_t(v));
    PutLE16(p + 2, uint16_t(v >> 16));
}

uint16_t LE16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// The upper half is widened to unsigned before the shift; as a promoted int, a value of 0x8000 or
// more would shift into the sign bit.
uint32_t LE32(const uint8_t* p)
{
    return uint32_t(LE16(p)) | uint32_t(LE16(p + 2)) << 16;
}

// Rounds three bytes per pixel up to a multiple of 4, as bitmap rows require: 5 pixels take 15
// bytes, and 18 with its low two bits cleared gives 16. The 64-bit arithmetic keeps very wide rows
// from overflowing.
qint64 RowBytes(int nWidth)
{
    return (qint64(nWidth) * 3 + 3) & ~qint64(3);
}

// At least one row, even when a row is larger than the chunk, and no more than the picture has. At
// width 1000 a row takes 3000 bytes, so a chunk holds 87 rows; at width 100000 the division gives
// 0 and the clamp raises it to 1.
int RowsPerChunk(qint64 nRowBytes, int nHeight)
{
    return int(std::clamp<qint64>(kChunkBytes / std::max<qint64>(nRowBytes, 1), 1, std::max(nHeight, 1)));
}

// One row of 32-bit pixels as blue, green, red bytes and back. Four pixels
// at a time keep both near the speed of a copy.
void PackRow(const QRgb* in, int nWidth, uint8_t* out)
{
    int x = 0;
#if defined(__SSE2__)
    // Each 64-bit half packs its two pixels into six bytes; the upper half
    // then moves down next to the lower. The 16-byte store reaches four
    // bytes past the twelve it means, so it stops where that would leave
    // the row (its padding must stay zero).
    const __m128i lowPixel = _mm_set_epi32(0, 0x00FFFFFF, 0, 0x00FFFFFF);
    const __m128i highPixel = _mm_set_epi32(0x00FFFFFF, 0, 0x00FFFFFF, 0);
    const __m128i lowHalf = _mm_set_epi32(0, 0, -1, -1);
    // Six pixels must remain because 16 bytes span more than five. At width 6 one round packs four
    // pixels and the loop below does the last two, overwriting the four surplus bytes.
    for (; x + 6 <= nWidth; x += 4, in += 4, out += 12) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        // In each half the first pixel stays in bits 0 to 23 and the second moves from bits 32 to
        // 55 down to 24 to 47. The masks drop the top byte of both.
        const __m128i halves =
            _mm_or_si128(_mm_and_si128(v, lowPixel), _mm_srli_epi64(_mm_and_si128(v, highPixel), 8));
        // The upper half's six bytes move from positions 8 to 13 down to 6 to 11, closing the
        // two-byte gap.
        const __m128i packed =
            _mm_or_si128(_mm_and_si128(halves, lowHalf), _mm_srli_si128(_mm_andnot_si128(lowHalf, halves), 2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
    }
#endif
    for (; x < nWidth; ++x, ++in, out += 3) {
        out[0] = uint8_t(*in);
        out[1] = uint8_t(*in >> 8);
        out[2] = uint8_t(*in >> 16);
    }
}

void UnpackRow(const uint8_t* in, int nWidth, QRgb* out)
{
    constexpr uint32_t kOpaque = 0xFF000000u;
    int x = 0;
    // Each round reads exactly the 12 bytes of its four pixels, so unlike PackRow it needs no
    // margin at the end of the row.
    for (; x + 4 <= nWidth; x += 4, in += 12, out += 4) {
        uint32_t w[3];
        std::memcpy(w, in, sizeof w);
        out[0] = kOpaque | (w[0] & 0xFFFFFFu);
        // The second pixel straddles two words: its blue is the top byte of w[0], its green and
        // red the low half of w[1]. The third is split likewise between w[1] and w[2].
        out[1] = kOpaque | (w[0] >> 24) | ((w[1] & 0xFFFFu) << 8);
        out[2] = kOpaque | (w[1] >> 16) | ((w[2] & 0xFFu) << 16);
        out[3] = kOpaque | (w[2] >> 8);
    }
    for (; x < nWidth; ++x, in += 3, ++out)
        *out = kOpaque | uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16;
}

PictureRead Unreadable()
{
    return PictureRead::Failed("Το αρχείο δεν είναι εικόνα bitmap 24 bit");
}
}

FileStatus WriteBitmapFile(QIODevice& device, const QImage& image)
{
    return WriteBitmapFile(device, image, image.rect());
}

FileStatus WriteBitmapFile(QIODevice& device, const QImage& image, const QRect& part)
{
    if (image.isNull() || part.isEmpty() || !image.rect().contains(part))
        return FileStatus::Fail("Δεν υπάρχει εικόνα για εγγραφή");
    const bool bPlain = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage rgb = bPlain ? image : image.convertToFormat(QImage::Format_RGB32);
    const int nWidth = part.width();
    const int nHeight = part.height();
    const qint64 nRowBytes = RowBytes(nWidth);
    const qint64 nImageBytes = nRowBytes * nHeight;
    if (kHeaderBytes + nImageBytes > qint64(UINT32_MAX))
        return FileStatus::Fail("Η εικόνα είναι πολύ μεγάλη για αρχείο bitmap");

    uint8_t header[kHeaderBytes] = {};
    header[0] = 'B';
    header[1] = 'M';
    PutLE32(header + 2, uint32_t(kHeaderBytes + nImageBytes));
    PutLE32(header + 10, kHeaderBytes);
    PutLE32(header + 14, kInfoHeaderBytes);
    PutLE32(header + 18, uint32_t(nWidth));
    PutLE32(header + 22, uint32_t(nHeight)); // positive: the bottom row comes first
    PutLE16(header + 26, 1);
    PutLE16(header + 28, 24);
    PutLE32(header + 34, uint32_t(nImageBytes));
    PutLE32(header + 38, uint32_t(std::max(rgb.dotsPerMeterX(), 0)));
    PutLE32(header + 42, uint32_t(std::max(rgb.dotsPerMeterY(), 0)));
    auto failed = [&] { return FileStatus::Fail(device.errorString()); };
    if (device.write(reinterpret_cast<const char*>(header), kHeaderBytes) != kHeaderBytes)
        return failed();

    const int nRowsPerChunk = RowsPerChunk(nRowBytes, nHeight);
    // Zeroed once: the padding at each row's end stays zero.
    std::vector<uint8_t> chunk(size_t(nRowBytes * nRowsPerChunk), 0);
    for (int y = nHeight - 1; y >= 0;) {
        int nRows = 0;
        for (; nRows < nRowsPerChunk && y >= 0; ++nRows, --y)
            PackRow(reinterpret_cast<const QRgb*>(rgb.constScanLine(part.y() + y)) + part.x(), nWidth,
                    chunk.data() + nRows * nRowBytes);
        const qint64 nBytes = nRows * nRowBytes;
        if (device.write(reinterpret_cast<const char*>(chunk.data()), nBytes) != nBytes)
            return failed();
    }
    return FileStatus::Ok();
}

PictureRead ReadBitmapFile(QIODevice& device)
{
    uint8_t header[kHeaderBytes];
    if (device.read(reinterpret_cast<char*>(header), kHeaderBytes) != kHeaderBytes)
        return Unreadable();
    const uint32_t nOffset = LE32(header + 10);
    const uint32_t nInfoBytes = LE32(header + 14);
    const int32_t nWidth = int32_t(LE32(header + 18));
    const int32_t nSignedHeight = int32_t(LE32(header + 22));
    if (header[0] != 'B' || header[1] != 'M' || nInfoBytes < kInfoHeaderBytes ||
        nOffset < kFileHeaderBytes + nInfoBytes || LE16(header + 26) != 1 || LE16(header + 28) != 24 ||
        LE32(header + 30) != 0 || nWidth <= 0 || nSignedHeight == 0 || nSignedHeight == INT32_MIN)
        return Unreadable();
    const bool bBottomUp = nSignedHeight > 0;
    const int nHeight = bBottomUp ? nSignedHeight : -nSignedHeight;
    const qint64 nRowBytes = RowBytes(nWidth);
    const qint64 nGap = qint64(nOffset) - kHeaderBytes;
    if (nGap > 0 && device.skip(nGap) != nGap)
        return Unreadable();
    // A file that cannot hold the rows it announces takes no memory for them.
    // The rows' bytes can pass even 63 bits (a row of up to 6.4 GB, up to
    // 2^31 rows), so they are measured against the file by a division.
    if (!device.isSequential()) {
        const qint64 nLeft = device.size() - device.pos();
        if (nLeft < 0 || nRowBytes > nLeft / nHeight)
            return Unreadable();
    }

    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    if (image.isNull())
        return PictureRead::Failed("Δεν υπάρχει αρκετή μνήμη για την εικόνα");
    const int nRowsPerChunk = RowsPerChunk(nRowBytes, nHeight);
    std::vector<uint8_t> chunk(size_t(nRowBytes * nRowsPerChunk));
    for (int nDone = 0; nDone < nHeight;) {
        const int nRows = std::min(nRowsPerChunk, nHeight - nDone);
        const qint64 nBytes = nRows * nRowBytes;
        if (device.read(reinterpret_cast<char*>(chunk.data()), nBytes) != nBytes)
            return Unreadable();
        for (int k = 0; k < nRows; ++k, ++nDone) {
            const int y = bBottomUp ? nHeight - 1 - nDone : nDone;
            UnpackRow(chunk.data() + k * nRowBytes, nWidth, reinterpret_cast<QRgb*>(image.scanLine(y)));
        }
    }
    PictureRead read;
    read.Result = PictureRead::Outcome::Loaded;
    read.Size = image.size();
    read.Image = std::move(image);
    return read;
}
