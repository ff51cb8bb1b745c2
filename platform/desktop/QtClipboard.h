#pragma once
// The system clipboard through Qt: the X11 clipboard under a display, the
// platform's own elsewhere. Every picture format Qt can read counts as a
// picture (PNG, BMP, GIF, JPEG, ...); a picture put here is offered in every
// format Qt can write, image/png among them. Another program's picture is
// read from its PNG form when it offers one, else from the first form Qt
// reads; its size from the form's header.

#include "platform/desktop/Clipboard.h"

class QtClipboard : public Clipboard {
public:
    bool OffersPicture() override;
    void PutPicture(const QImage& picture) override;
    std::optional<QSize> PictureSize() override;
    std::optional<QImage> TakePicture(QSize size) override;
};
