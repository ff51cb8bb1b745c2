#pragma once
// The system clipboard as the painting programs use it: one picture at a
// time. OffersPicture looks at the offered formats only and never decodes,
// so a watch may ask it on every tick; TakePicture decodes. A clipboard that
// cannot be reached offers nothing, and none of the calls fails.

#include <QImage>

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
    // The clipboard's picture in Format_RGB32; nullopt when it holds none
    // or what it holds cannot be decoded (it may have changed since the
    // last OffersPicture).
    virtual std::optional<QImage> TakePicture() = 0;
};
