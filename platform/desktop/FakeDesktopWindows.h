#pragma once
// The test double of the desktop window list: a list of windows, the
// topmost first, whose ids are their indexes. It records what was done to
// them.

#include "platform/desktop/DesktopWindows.h"

#include <QStringList>

struct FakeDesktopWindow {
    std::optional<QString> Title;  // nullopt: the title cannot be read
    bool Minimised = false;
    bool Activated = false;
};

class FakeDesktopWindows : public DesktopWindows {
public:
    std::vector<FakeDesktopWindow> Windows;
    // "Restore N", "Activate N" in the order they happened.
    QStringList Calls;
    // How many windows had their title read.
    int TitlesRead = 0;

    std::vector<DesktopWindowId> TopLevelWindows() override;
    std::optional<QString> WindowTitle(DesktopWindowId nWindow) override;
    bool IsMinimised(DesktopWindowId nWindow) override;
    void Restore(DesktopWindowId nWindow) override;
    void Activate(DesktopWindowId nWindow) override;
};
