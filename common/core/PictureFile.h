#pragma once
// Reading the pictures users open, with no window involved: the windows turn
// the outcome into their own messages.
//
// ReadPicture reads a bitmap, GIF or JPEG picture (the content decides which;
// any other kind is unreadable). The size in the file's header is read
// first, without decoding a pixel: a header that cannot be read makes the
// picture unreadable, and a size over `limit` in either direction refuses
// it as too large (the limit itself is accepted) before any pixel memory is
// taken. An accepted picture is decoded, converted to Format_RGB32 (its
// see-through pixels of a GIF laid over `background`) and
// returned with its size; one that decodes larger than its header said is
// refused as too large too.

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

struct PictureRead {
    enum class Outcome { Loaded, Unreadable, TooLarge };
    Outcome Result = Outcome::Unreadable;
    QSize Size;       // from the header (also when too large); the picture's when loaded
    QImage Image;     // Format_RGB32 when loaded, null otherwise
    QString Message;  // why it was not loaded

    bool Loaded() const { return Result == Outcome::Loaded; }
    static PictureRead Failed(const QString& sWhy);
};

PictureRead ReadPicture(QIODevice& device, QSize limit, QRgb background);
