#pragma once
// The desktop's top-level windows, as the single-instance check walks them:
// from the top of the stacking order down, with each window's title, its
// minimised state, and restoring and activating it. No call fails: a window
// that vanished or cannot be read simply yields no title.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using DesktopWindowId = uint64_t;

class DesktopWindows {
public:
    virtual ~DesktopWindows();

    // The desktop's name (the X display, ":0"), for what is kept once per
    // desktop; empty when no desktop is reachable.
    virtual QString DesktopName() = 0;
    // Every top-level window, shown or not, the topmost first; empty when no
    // desktop is reachable.
    virtual std::vector<DesktopWindowId> TopLevelWindows() = 0;
    // The window's title; nullopt when it cannot be read.
    virtual std::optional<QString> WindowTitle(DesktopWindowId nWindow) = 0;
    virtual bool IsMinimised(DesktopWindowId nWindow) = 0;
    // The window is on the screen (mapped), not only created.
    virtual bool IsShown(DesktopWindowId nWindow) = 0;
    // Shows a minimised window in its restored state.
    virtual void Restore(DesktopWindowId nWindow) = 0;
    // Brings the window to the front and gives it the keyboard focus.
    virtual void Activate(DesktopWindowId nWindow) = 0;
};

// The desktop the program runs on: the X11 window list when Qt runs on X11,
// otherwise (Wayland, the offscreen platform) an empty list.
std::unique_ptr<DesktopWindows> CreateDesktopWindows();
