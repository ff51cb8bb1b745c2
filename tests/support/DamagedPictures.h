#pragma once
// Picture files as other programs leave them, whole or damaged: bitmaps of
// 8 and 24 bits stored bottom-up or top-down, cut short after a given share
// of their pixel data, and a GIF whose screen is far larger than its image.

#include <QBuffer>
#include <QImage>

#include <algorithm>

#include <cstdint>
#include <cstring>

// The picture as a bitmap file of nBits (8: its colours in a table, 24)
// whose rows are stored bottom-up, or top-down (a negative height).
inline QByteArray BitmapBytes(const QImage& picture, int nBits, bool bTopDown)
{
    const QImage stored = bTopDown ? picture.mirrored(false, true) : picture;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QImage source = nBits == 8 ? stored.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                                     : stored.convertToFormat(QImage::Format_RGB32);
    if (!source.save(&buffer, "BMP"))
        return {};
    QByteArray bytes = buffer.data();
    if (bTopDown) {
        const int32_t nHeight = -picture.height();
        std::memcpy(bytes.data() + 22, &nHeight, 4);
    }
    return bytes;
}

// The offset of a bitmap file's pixel data, from its header.
inline int BitmapDataOffset(const QByteArray& bytes)
{
    uint32_t nOffset = 0;
    std::memcpy(&nOffset, bytes.constData() + 10, 4);
    return int(nOffset);
}

// The bitmap cut after nPerMille thousandths of its pixel data (at least
// one byte of it, at most all but one).
inline QByteArray CutBitmap(const QByteArray& bytes, int nPerMille)
{
    const int nData = bytes.size() - BitmapDataOffset(bytes);
    const int nKept = std::clamp(int(qint64(nData) * nPerMille / 1000), 1, nData - 1);
    return bytes.left(BitmapDataOffset(bytes) + nKept);
}

// A GIF whose screen is nWidth x nHeight holding one red pixel at its
// top-left corner.
inline QByteArray GifOnALargeScreen(int nWidth, int nHeight)
{
    const auto le16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF)); };
    return "GIF89a" + le16(nWidth) + le16(nHeight) + QByteArray("\x80\x00\x00\xFF\x00\x00\x00\x00\x00,", 10)
           + le16(0) + le16(0) + le16(1) + le16(1) + QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
}
