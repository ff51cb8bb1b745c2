/*
 * PutPicture converts to RGB32, so a picture taken back has no alpha channel, and taking it leaves
 * it in place.
 */
#include "platform/desktop/ScriptedClipboard.h"

bool ScriptedClipboard::OffersPicture()
{
    ++Queries;
    return Picture.has_value();
}

void ScriptedClipboard::PutPicture(const QImage& picture)
{
    ++Puts;
    Picture = picture.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> ScriptedClipboard::TakePicture()
{
    ++Decodes;
    return Picture;
}
