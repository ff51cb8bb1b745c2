#pragma once
// Screen directions compared as angles counter-clockwise from the right
// (y grows downwards), [0, 2pi); Product is wide enough for a cross product.
// The order of an outline's pixels round its centre, which arcs are cut by.

// -1, 0 or 1 as a's angle is less than, the same as or more than b's.
template <typename T, typename Product>
int AngleCompare(T ax, T ay, T bx, T by)
{
    // Upwards is positive: the upper half plane (and the right ray) first.
    const bool aZero = ax == 0 && ay == 0, bZero = bx == 0 && by == 0;
    if (aZero || bZero)
        return aZero == bZero ? 0 : aZero ? -1 : 1;
    const int ha = (ay < 0 || (ay == 0 && ax > 0)) ? 0 : 1;
    const int hb = (by < 0 || (by == 0 && bx > 0)) ? 0 : 1;
    if (ha != hb)
        return ha < hb ? -1 : 1;
    const Product cross = static_cast<Product>(ax) * static_cast<Product>(-by)
        - static_cast<Product>(-ay) * static_cast<Product>(bx);
    return cross > 0 ? -1 : cross < 0 ? 1 : 0;
}

template <typename T, typename Product>
bool AngleLess(T ax, T ay, T bx, T by)
{
    return AngleCompare<T, Product>(ax, ay, bx, by) < 0;
}
