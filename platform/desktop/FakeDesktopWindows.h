#pragma once
// The test double of the desktop window list: a list of windows, the
// topmost first, whose ids are their indexes. It records what was done to
// them.

#include "platform/desktop/DesktopWindows.h"

#include <QStringList>

#include <functional>

struct FakeDesktopWindow {
    std::optional<QString> Title;  // nullopt: the title cannot be read
    bool Minimised = false;
    bool Shown = true;
    bool Activated = false;
};

class FakeDesktopWindows : public DesktopWindows {
public:
    QString Name;  // the desktop's name; empty: none
    std::vector<FakeDesktopWindow> Windows;
    // Runs before each listing of the windows, so a test can let windows
    // appear while start-up waits for them.
    std::function<void(FakeDesktopWindows&)> BeforeListing;
    // "Restore N", "Activate N" in the order they happened.
    QStringList Calls;
    // How many windows had their title read.
    int TitlesRead = 0;

    QString DesktopName() override { return Name; }
    std::vector<DesktopWindowId> TopLevelWindows() override;
    std::optional<QString> WindowTitle(DesktopWindowId nWindow) override;
    bool IsMinimised(DesktopWindowId nWindow) override;
    bool IsShown(DesktopWindowId nWindow) override;
    void Restore(DesktopWindowId nWindow) override;
    void Activate(DesktopWindowId nWindow) override;
};
