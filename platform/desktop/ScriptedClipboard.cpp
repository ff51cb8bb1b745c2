/*
 * Answers each call from the public fields a test sets and counts it; OfferedSize sways the offer
 * and the size told, but TakePicture looks at the held picture alone.
 */
#include "platform/desktop/ScriptedClipboard.h"

bool ScriptedClipboard::OffersPicture()
{
    ++Queries;
    return Picture.has_value() || OfferedSize.has_value();
}

void ScriptedClipboard::PutPicture(const QImage& picture)
{
    ++Puts;
    // A leftover OfferedSize would still win over the new picture in PictureSize.
    OfferedSize.reset();
    Picture = picture.convertToFormat(QImage::Format_RGB32);
}

std::optional<QSize> ScriptedClipboard::PictureSize()
{
    ++Sizes;
    if (OfferedSize)
        return OfferedSize;
    return Picture ? std::optional<QSize>(Picture->size()) : std::nullopt;
}

std::optional<QImage> ScriptedClipboard::TakePicture(QSize size)
{
    ++Decodes;
    if (!Picture || Picture->size() != size)
        return std::nullopt;
    return NoMemory ? QImage() : *Picture;
}
