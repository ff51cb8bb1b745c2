/*
 * Reads a window property in one request and copies its items out, so callers have no Xlib buffer
 * to free.
 */
#include "platform/desktop/X11Properties.h"

std::vector<unsigned long> LongsProperty(Display* dpy, Window w, Atom property, Atom type, long nMaxItems)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(dpy, w, property, 0, nMaxItems, False, type, &actualType, &format, &count, &after, &data)
            == Success
        && data) {
        if (actualType == type && format == 32) {
            // Xlib delivers 32-bit items as longs, eight bytes each on 64-bit Unix, so a uint32_t
            // pointer would misread them.
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            items.assign(longs, longs + count);
        }
        XFree(data);
    }
    return items;
}
