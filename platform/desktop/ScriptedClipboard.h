#pragma once
// A clipboard double for tests: holds a picture or nothing and counts how
// often it was asked, so a test can tell a format query from a decode.

#include "platform/desktop/Clipboard.h"

class ScriptedClipboard : public Clipboard {
public:
    std::optional<QImage> Picture;
    // When set, the size the clipboard tells in place of the picture's: a
    // picture too large to make in a test, offered but never decoded.
    std::optional<QSize> OfferedSize;
    int Queries = 0;  // OffersPicture calls
    int Sizes = 0;    // PictureSize calls
    int Decodes = 0;  // TakePicture calls
    // Set: the picture's memory cannot be had (TakePicture gives a null
    // picture).
    bool NoMemory = false;
    int Puts = 0;

    bool OffersPicture() override;
    void PutPicture(const QImage& picture) override;
    std::optional<QSize> PictureSize() override;
    std::optional<QImage> TakePicture(QSize size) override;
};
