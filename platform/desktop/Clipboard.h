#pragma once
// The system clipboard as the painting programs use it: one picture at a
// time. OffersPicture looks at the offered formats only and never decodes,
// so a watch may ask it on every tick; PictureSize reads the picture's size
// from its header, and TakePicture decodes a picture of the size the caller
// accepted, so that no picture is decoded before its size is known. A
// clipboard that cannot be reached offers nothing, and none of the calls
// fails.

#include <QImage>
#include <QSize>

#include <optional>

class Clipboard {
public:
    virtual ~Clipboard();

    // Whether the clipboard holds a picture in a format we can read.
    virtual bool OffersPicture() = 0;
    // Replaces whatever the clipboard holds with the picture alone. While
    // another program hands the clipboard over it may handle pending events
    // other than input, for a moment at most.
    virtual void PutPicture(const QImage& picture) = 0;
    // The size of the clipboard's picture, read without decoding a pixel;
    // nullopt when it holds none or its size cannot be read.
    virtual std::optional<QSize> PictureSize() = 0;
    // The clipboard's picture in Format_RGB32, decoded only while it still
    // has `size` (as PictureSize gave it, the caller having accepted it),
    // however large; nullopt when it holds no picture of that size any more
    // (it may have changed since) or what it holds cannot be decoded, and a
    // null picture when the memory for its pixels cannot be had.
    virtual std::optional<QImage> TakePicture(QSize size) = 0;
};
