#pragma once
// The hourglass pointer a caller shows while a dialog loads.

class Hourglass {
public:
    virtual ~Hourglass() = default;
    virtual void Show() = 0;     // the pointer becomes the hourglass
    virtual void Restore() = 0;  // back to the default pointer
};
