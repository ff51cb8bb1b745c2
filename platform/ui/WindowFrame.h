#pragma once
// The frame the desktop's window manager puts around a top-level window.

#include <QMargins>

#include <optional>

class QWidget;

// The frame's margins as far as they are known now: zero before the window
// manager has framed the window, and always on a platform without frames.
QMargins FrameMargins(const QWidget* window);

// Before the window is first shown: on X11, asks the window manager which
// frame it will give the window (EWMH _NET_REQUEST_FRAME_EXTENTS) and waits
// up to nMilliseconds for the answer; nullopt when it cannot be told
// beforehand (no window manager that answers such requests, or no answer in
// time). Creates the window's native window. Elsewhere the platform draws
// the frame itself (or none, offscreen): the margins it gives.
std::optional<QMargins> AskFrameMargins(QWidget* window, int nMilliseconds);
