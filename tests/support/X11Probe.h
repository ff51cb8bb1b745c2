#pragma once
// What the tests on a private X server read of it, kept out of their own
// files: Xlib's macros and names (Font, Window, Bool) clash with Qt's and
// the shell's. Linked into the tests that need it (tests/CMakeLists.txt).

#include <QByteArray>
#include <QRect>

#include <cstdint>

// A window manager manages sDisplay (it has set _NET_SUPPORTED).
bool WindowManagerRunning(const QByteArray& sDisplay);

// The rectangle of the root's child that holds window nWindow (the window
// manager's frame around it, or the window itself when it has none), in
// root coordinates; empty when it cannot be read.
QRect OuterFrame(const QByteArray& sDisplay, uint64_t nWindow);
