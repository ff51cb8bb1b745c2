#pragma once
// A beep double for tests: counts the beeps.

#include "platform/ui/Beep.h"

class RecordingBeep : public Beep {
public:
    int Count = 0;
    void Sound() override { ++Count; }
};
