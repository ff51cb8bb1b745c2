// Feeds arbitrary bytes to the reader of the pictures users open, as a file
// reaches it: the size probe first, then the decode. Whatever loads must be
// within the size limit, of the size reported, in opaque 32-bit pixels that
// can all be read; a picture refused as too large must have given a size over
// the limit, and nothing refused holds a picture.

#include "common/core/PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstdlib>

namespace {
// Small, so that pictures at and past it are easy to reach.
const QSize kLimit(64, 48);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The GIF and JPEG readers are plugins, found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureRead read = ReadPicture(buffer, kLimit, qRgb(1, 2, 3));
    switch (read.Result) {
    case PictureRead::Outcome::Loaded: {
        const QImage& image = read.Image;
        if (image.format() != QImage::Format_RGB32 || image.size() != read.Size || image.isNull()
            || image.width() > kLimit.width() || image.height() > kLimit.height())
            std::abort();
        // Every pixel is read once, where the sanitizers watch, and is
        // opaque: a pixel no decoder reached would show as leftover memory.
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(row[x]) != 0xFF)
                    std::abort();
        }
        break;
    }
    case PictureRead::Outcome::TooLarge:
        if (read.Size.width() <= kLimit.width() && read.Size.height() <= kLimit.height())
            std::abort();
        if (!read.Image.isNull())
            std::abort();
        break;
    case PictureRead::Outcome::Unreadable:
        if (!read.Image.isNull())
            std::abort();
        break;
    }
    return 0;
}
