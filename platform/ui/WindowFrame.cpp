/*
 * Works out a window's frame margins, either from the geometry Qt holds now or, on X11, by asking
 * the window manager ahead of showing. The question goes out as a client message, and the answer
 * is polled from a window property until a deadline.
 */
#include "platform/ui/WindowFrame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include "platform/desktop/X11Properties.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // QRect's right and bottom are inclusive on both rectangles, so the differences need no
    // correction: frame right 901 less client right 900 gives 1.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

std::optional<QMargins> AskFrameMargins(QWidget* window, int nMilliseconds)
{
    if (!window)
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* dpy = x11 ? x11->display() : nullptr;
    if (!dpy)
        return FrameMargins(window);
    const Window root = DefaultRootWindow(dpy);
    const Atom request = XInternAtom(dpy, "_NET_REQUEST_FRAME_EXTENTS", False);
    // Checked first, so a manager that doesn't list the request costs no wait.
    const std::vector<unsigned long> supported =
        LongsProperty(dpy, root, XInternAtom(dpy, "_NET_SUPPORTED", False), XA_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    const Window w = window->winId();
    const Atom extents = XInternAtom(dpy, "_NET_FRAME_EXTENTS", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(dpy);

    // The manager answers by setting the property on the window; Qt's own
    // connection reads the events, so the property is read until it appears.
    const QDeadlineTimer deadline(nMilliseconds);
    for (;;) {
        const std::vector<unsigned long> ltrb = LongsProperty(dpy, w, extents, XA_CARDINAL);
        // The property's order is left, right, top, bottom, but QMargins takes left, top, right,
        // bottom: 1, 2, 24, 3 becomes (1, 24, 2, 3).
        if (ltrb.size() == 4)
            return QMargins(int(ltrb[0]), int(ltrb[2]), int(ltrb[1]), int(ltrb[3]));
        // Tested after the read, so even a zero timeout reads once.
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(5);
    }
}
