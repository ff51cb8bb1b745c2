#pragma once
// The hourglass pointer a caller shows while a dialog loads.

class Hourglass {
public:
    virtual ~Hourglass() = default;
    virtual void Show() = 0;     // the pointer becomes the hourglass
    virtual void Restore() = 0;  // back to the default pointer
};

// The hourglass for the life of a scope, restored on every way out of it.
class HourglassShown {
public:
    explicit HourglassShown(Hourglass& pointer)
        : m_pointer(pointer)
    {
        m_pointer.Show();
    }
    ~HourglassShown() { m_pointer.Restore(); }
    HourglassShown(const HourglassShown&) = delete;
    HourglassShown& operator=(const HourglassShown&) = delete;

private:
    Hourglass& m_pointer;
};
