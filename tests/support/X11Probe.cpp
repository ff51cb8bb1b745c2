/*
 * Answers whether a window manager runs on an X display and where a window's outermost frame lies,
 * each call over a short-lived connection of its own.
 */
#include "X11Probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// An open display, closed when it goes.
struct Connection {
    // An empty name becomes null, which makes Xlib fall back on DISPLAY.
    explicit Connection(const QByteArray& sDisplay)
        : Dpy(XOpenDisplay(sDisplay.isEmpty() ? nullptr : sDisplay.constData()))
    {
    }
    ~Connection()
    {
        if (Dpy)
            XCloseDisplay(Dpy);
    }
    // A copy would close the same display twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Display* Dpy;
};
}

bool WindowManagerRunning(const QByteArray& sDisplay)
{
    Connection c(sDisplay);
    if (!c.Dpy)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property also returns Success, but with no items, so the count decides.
    const bool bSet = XGetWindowProperty(c.Dpy, DefaultRootWindow(c.Dpy), XInternAtom(c.Dpy, "_NET_SUPPORTED", False),
                                         0, 1, False, XA_ATOM, &type, &format, &count, &after, &data)
                          == Success
                      && count > 0;
    if (data)
        XFree(data);
    return bSet;
}

QRect OuterFrame(const QByteArray& sDisplay, uint64_t nWindow)
{
    Connection c(sDisplay);
    if (!c.Dpy)
        return {};
    Window w = nWindow;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(c.Dpy, w, &root, &parent, &children, &n))
            return {};
        if (children)
            XFree(children);
        // A window manager may nest the window in frames; the climb ends at the root's direct
        // child.
        if (parent == root)
            break;
        w = parent;
    }
    XWindowAttributes a{};
    if (!XGetWindowAttributes(c.Dpy, w, &a))
        return {};
    // X sizes exclude the border: width 200 with border 1 gives 202.
    return QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
}
