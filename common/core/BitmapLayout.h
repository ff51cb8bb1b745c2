#pragma once
// What a bitmap file's header announces, read without the image reader,
// and whether the file holds it all. The image reader stops at the first
// row the file lacks and still reports success, leaving the rows it never
// reached undefined; a file is therefore checked before it is decoded.
//
// ReadBitmapLayout peeks at the headers from the device's position (which
// it leaves where it was); Valid is false when they are not a bitmap's.
// BitmapComplete tells whether the pixel data lies within the device: for
// uncompressed rows, every row the header announces; for run-length
// encoded ones, codes that reach the end of the picture (its end code, or
// past its last row) before the data ends. It reads through the device and
// seeks back to where it was; a device that cannot seek is not complete.

#include <QSize>

#include <cstdint>

class QIODevice;

struct BitmapLayout {
    bool Valid = false;
    QSize Size;
    int BitsPerPixel = 0;
    uint32_t Compression = 0;  // 0 none, 1 run-length 8 bits, 2 run-length 4 bits, 3 bit fields
    qint64 DataOffset = 0;     // from the file's start

    bool RunLength() const { return Compression == 1 || Compression == 2; }
};

BitmapLayout ReadBitmapLayout(QIODevice& device);
bool BitmapComplete(QIODevice& device, const BitmapLayout& layout);
