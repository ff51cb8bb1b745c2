#pragma once
// Reading X11 window properties, for the platform's own X11 code (it
// brings in Xlib, whose names clash with Qt's: include it in .cpp files
// only, after the others).

#include <X11/Xlib.h>

#include <vector>

// The items of a property of 32-bit values (windows, atoms, cardinals) of
// the given type, at most nMaxItems; empty when the window has no such
// property or it cannot be read.
std::vector<unsigned long> LongsProperty(Display* dpy, Window w, Atom property, Atom type, long nMaxItems = 65536);
