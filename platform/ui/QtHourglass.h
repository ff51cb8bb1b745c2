#pragma once
// The hourglass as the application-wide wait cursor.

#include "platform/ui/Hourglass.h"

class QtHourglass : public Hourglass {
public:
    void Show() override;
    void Restore() override;
};
