#pragma once
// The beep of the desktop the application runs on.

#include "platform/ui/Beep.h"

class QtBeep : public Beep {
public:
    void Sound() override;
};
