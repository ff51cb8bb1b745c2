#pragma once
// The hourglass pointer that a caller shows while a dialog loads. Behind an
// interface so tests can see when it is shown and restored.

class IHourglass {
public:
    virtual ~IHourglass() = default;
    virtual void Show() = 0;     // the pointer becomes the hourglass
    virtual void Restore() = 0;  // back to the default pointer
};

// The application-wide wait cursor.
class QtHourglass : public IHourglass {
public:
    void Show() override;
    void Restore() override;
};
