// Feeds arbitrary bytes to the reader of the undo picture. No header may
// make it take memory the file cannot fill or compute a size that
// overflows; whatever loads must write back as a bitmap and read back to the
// same pixels, and that bitmap must write back to the same bytes.

#include "common/core/BitmapFile.h"

#include <QBuffer>

#include <cstdlib>

namespace {
QByteArray Written(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteBitmapFile(buffer, image))
        std::abort();
    return bytes;
}

PictureRead Read(QByteArray& bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadBitmapFile(buffer);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PictureRead read = Read(bytes);
    if (!read.Loaded()) {
        if (!read.Image.isNull())
            std::abort();
        return 0;
    }
    if (read.Image.format() != QImage::Format_RGB32 || read.Image.size() != read.Size || read.Image.isNull())
        std::abort();

    QByteArray once = Written(read.Image);
    const PictureRead again = Read(once);
    if (!again.Loaded() || again.Image != read.Image || Written(again.Image) != once)
        std::abort();
    return 0;
}
