#include "common/core/PictureFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <QPainter>

#include <cstdint>

namespace {
bool TooLarge(QSize size, QSize limit)
{
    return size.width() > limit.width() || size.height() > limit.height();
}

// The size a bitmap's header gives, read with no help from the image
// reader, which takes a header of more than 16384 x 16384 pixels for a
// damaged file; an invalid size when the header is not a bitmap's.
QSize BitmapHeaderSize(QIODevice& device)
{
    const QByteArray header = device.peek(26);
    if (header.size() < 26 || !header.startsWith("BM"))
        return {};
    const auto* p = reinterpret_cast<const uint8_t*>(header.constData());
    const auto le16 = [p](int i) { return int32_t(p[i] | p[i + 1] << 8); };
    const auto le32 = [p](int i) {
        return int32_t(uint32_t(p[i]) | uint32_t(p[i + 1]) << 8 | uint32_t(p[i + 2]) << 16 | uint32_t(p[i + 3]) << 24);
    };
    const int32_t nInfoBytes = le32(14);
    if (nInfoBytes == 12) // the old header of 16-bit sizes
        return {le16(18), le16(20)};
    const int32_t nHeight = le32(22);
    if (nInfoBytes < 40 || nHeight == INT32_MIN)
        return {};
    return {le32(18), nHeight < 0 ? -nHeight : nHeight};
}

PictureRead Refused(QSize size)
{
    PictureRead read;
    read.Result = PictureRead::Outcome::TooLarge;
    read.Size = size;
    return read;
}
}

PictureRead PictureRead::Failed(const QString& sWhy)
{
    PictureRead read;
    read.Message = sWhy;
    return read;
}

PictureRead ReadPicture(QIODevice& device, QSize limit, QRgb background)
{
    // Peeked before the reader looks at the device, from the file's start.
    const QSize bitmapSize = BitmapHeaderSize(device);
    QImageReader reader(&device);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return PictureRead::Failed(reader.errorString());
    if (format != "bmp" && format != "gif" && format != "jpeg")
        return PictureRead::Failed(QString("Το είδος εικόνας %1 δεν διαβάζεται").arg(QString::fromLatin1(format)));
    // The header alone: no pixel is decoded and no pixel memory taken until
    // the size is known to be acceptable.
    const QSize size = format == "bmp" ? bitmapSize : reader.size();
    if (!size.isValid() || size.isEmpty())
        return PictureRead::Failed(reader.errorString());
    if (TooLarge(size, limit))
        return Refused(size);

    QImage image = reader.read();
    if (image.isNull())
        return PictureRead::Failed(reader.errorString());
    if (TooLarge(image.size(), limit))
        return Refused(image.size());
    if (format == "gif" && image.hasAlphaChannel()) {
        // A GIF's see-through pixels show the background, as on the canvas;
        // the colour stored under them is not part of the picture. A
        // bitmap's alpha bytes are not read as see-through: many writers
        // leave them zero.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(background);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(opaque);
    }
    image.convertTo(QImage::Format_RGB32);
    PictureRead read;
    read.Result = PictureRead::Outcome::Loaded;
    read.Size = image.size();
    read.Image = std::move(image);
    return read;
}
