#include "common/core/PictureFile.h"

#include "common/core/BitmapLayout.h"

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>

#include <cstdint>

namespace {
bool TooLarge(QSize size, QSize limit)
{
    return size.width() > limit.width() || size.height() > limit.height();
}

// The size of a GIF's logical screen, which its decoder's picture takes
// whatever size the image in it has; an invalid size when the header is
// not a GIF's. A side the screen leaves zero is the image's.
QSize GifScreenSize(QIODevice& device)
{
    const QByteArray header = device.peek(10);
    if (header.size() < 10 || !header.startsWith("GIF"))
        return {};
    const auto* p = reinterpret_cast<const uint8_t*>(header.constData());
    return {int(p[6] | p[7] << 8), int(p[8] | p[9] << 8)};
}

// The pixels of a run-length encoded bitmap that its codes never reach are
// told by decoding it twice over pictures filled with two different
// indices; they take the background.
QImage DecodeRunLength(QIODevice& device, qint64 nStart, QSize size, QRgb background, QString& sError)
{
    QImage decoded[2];
    for (int i = 0; i < 2; ++i) {
        if (!device.seek(nStart))
            return {};
        QImageReader reader(&device, "bmp");
        decoded[i] = QImage(size, QImage::Format_Indexed8);
        decoded[i].setColorCount(256);
        decoded[i].fill(i == 0 ? 0u : 255u);
        if (!reader.read(&decoded[i]) || decoded[i].format() != QImage::Format_Indexed8 || decoded[i].size() != size) {
            sError = reader.errorString();
            return {};
        }
    }
    QImage image = decoded[0].convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* a = decoded[0].constScanLine(y);
        const uchar* b = decoded[1].constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (a[x] != b[x])
                out[x] = background;
    }
    return image;
}

// The picture decoded over a picture of its size in the background, for a
// decoder that fills the picture it is given; a GIF's decoder fills one of
// its own, cleared to zero, and writes every pixel it decodes opaque: its
// pixels of zero alpha are see-through or never reached, and take the
// background.
QImage Decode(QImageReader& reader, const QByteArray& format, QSize size, QRgb background, QString& sError)
{
    QImage image;
    const QImage::Format into = reader.imageFormat();
    if (into == QImage::Format_RGB32 || into == QImage::Format_ARGB32) {
        image = QImage(size, into);
        if (image.isNull()) {
            sError = QStringLiteral("Δεν υπάρχει αρκετή μνήμη για την εικόνα");
            return {};
        }
        image.fill(background);
    }
    if (!reader.read(&image)) {
        sError = reader.errorString();
        return {};
    }
    if (format != "gif")
        return image;
    // Read as they were left: a conversion would make every pixel opaque.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qAlpha(row[x]) == 0 ? background : row[x] | 0xFF000000u;
    }
    return image;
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
    const qint64 nStart = device.pos();
    const BitmapLayout bitmap = ReadBitmapLayout(device);
    const bool bBitmapComplete = bitmap.Valid && BitmapComplete(device, bitmap);
    const QSize gifScreen = GifScreenSize(device);
    QImageReader reader(&device);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return PictureRead::Failed(reader.errorString());
    if (format != "bmp" && format != "gif" && format != "jpeg")
        return PictureRead::Failed(QString("Το είδος εικόνας %1 δεν διαβάζεται").arg(QString::fromLatin1(format)));
    // The header alone: no pixel is decoded and no pixel memory taken until
    // the size is known to be acceptable. The image reader takes a bitmap of
    // more than 16384 x 16384 pixels, or a GIF whose screen is that large,
    // for a damaged file: their sizes are read here.
    QSize size = format == "bmp" ? bitmap.Size : reader.size();
    if (format == "gif" && gifScreen.isValid())
        size = QSize(gifScreen.width() > 0 ? gifScreen.width() : size.width(),
                     gifScreen.height() > 0 ? gifScreen.height() : size.height());
    if (!size.isValid() || size.isEmpty())
        return PictureRead::Failed(reader.errorString());
    if (TooLarge(size, limit))
        return Refused(size);
    if (format == "bmp" && !bBitmapComplete)
        return PictureRead::Failed(QStringLiteral("Το αρχείο δεν έχει όλα τα εικονοστοιχεία της εικόνας"));

    QString sError;
    QImage image = format == "bmp" && bitmap.RunLength() ? DecodeRunLength(device, nStart, size, background, sError)
                                                          : Decode(reader, format, size, background, sError);
    if (image.isNull())
        return PictureRead::Failed(sError);
    if (TooLarge(image.size(), limit))
        return Refused(image.size());
    image.convertTo(QImage::Format_RGB32);
    PictureRead read;
    read.Result = PictureRead::Outcome::Loaded;
    read.Size = image.size();
    read.Image = std::move(image);
    return read;
}
