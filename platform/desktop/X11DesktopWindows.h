#pragma once
// The X11 desktop's top-level windows, through a connection of its own.
//
// The windows are the root window's children, top-down in the X server's
// stacking order, shown or not (a window manager lists only the windows it
// manages, so an unmapped one would be missed); each frame window stands for
// the client window inside it (the one carrying WM_STATE). Titles are
// _NET_WM_NAME, else WM_NAME. Activation goes through the window manager
// (_NET_ACTIVE_WINDOW) where it supports it, otherwise the window is raised
// and given the input focus directly. X errors (a window that vanished
// meanwhile) are swallowed: the call yields nothing or does nothing.

#include "platform/desktop/DesktopWindows.h"

#include <QByteArray>

struct _XDisplay;

class X11DesktopWindows : public DesktopWindows {
public:
    // sDisplay names the display (":1"); empty means $DISPLAY. When the
    // display cannot be opened the list is empty.
    explicit X11DesktopWindows(const QByteArray& sDisplay);
    ~X11DesktopWindows() override;
    X11DesktopWindows(const X11DesktopWindows&) = delete;
    X11DesktopWindows& operator=(const X11DesktopWindows&) = delete;

    bool IsConnected() const { return m_display != nullptr; }

    // The display's name without its screen number (":1" for ":1.0").
    QString DesktopName() override;
    std::vector<DesktopWindowId> TopLevelWindows() override;
    std::optional<QString> WindowTitle(DesktopWindowId nWindow) override;
    bool IsMinimised(DesktopWindowId nWindow) override;
    bool IsShown(DesktopWindowId nWindow) override;
    void Restore(DesktopWindowId nWindow) override;
    void Activate(DesktopWindowId nWindow) override;

private:
    _XDisplay* m_display = nullptr;
};
