#pragma once
// A clipboard double for tests: holds a picture or nothing and counts how
// often it was asked, so a test can tell a format query from a decode.

#include "platform/desktop/Clipboard.h"

class ScriptedClipboard : public Clipboard {
public:
    std::optional<QImage> Picture;
    int Queries = 0;  // OffersPicture calls
    int Decodes = 0;  // TakePicture calls
    int Puts = 0;

    bool OffersPicture() override;
    void PutPicture(const QImage& picture) override;
    std::optional<QImage> TakePicture() override;
};
