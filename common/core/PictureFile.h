#pragma once
// Reading the pictures users open, with no window involved: the windows turn
// the outcome into their own messages.
//
// ReadPicture reads a bitmap, GIF or JPEG picture (the content decides which;
// any other kind is unreadable). The size in the file's header is read
// first, without decoding a pixel (for a GIF, its screen's, which the
// decoded picture takes): a header that cannot be read makes the picture
// unreadable, and a size over `limit` in either direction refuses it as too
// large (the limit itself is accepted) before any pixel memory is taken. A
// bitmap whose file lacks part of the pixel data its header announces is
// unreadable, as is a picture its decoder reports an error for. An accepted
// picture is decoded over the background, so a pixel the decoder never
// reaches (codes that skip it, a GIF cut short inside its data) shows
// `background` as a GIF's see-through pixels do; it is converted to
// Format_RGB32 and returned with its size. One that decodes larger than its
// header said is refused as too large too.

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
