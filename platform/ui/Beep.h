#pragma once
// The system beep a control sounds when it refuses a key.

class Beep {
public:
    virtual ~Beep() = default;
    virtual void Sound() = 0;
};
