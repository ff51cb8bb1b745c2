#pragma once
// Colours are held as the platform held them: red + 256·green + 65536·blue
// in a 32-bit integer (what geometry files store). QImage pixels are
// 0xffRRGGBB; these convert between the two.

#include <QColor>
#include <QRgb>

#include <cstdint>

using COLORREF = uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xff); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xff); }

constexpr QRgb ToQRgb(COLORREF c)
{
    return 0xff000000u | (static_cast<QRgb>(GetRValue(c)) << 16) | (static_cast<QRgb>(GetGValue(c)) << 8)
        | static_cast<QRgb>(GetBValue(c));
}
constexpr COLORREF FromQRgb(QRgb q) { return RGB(qRed(q), qGreen(q), qBlue(q)); }
inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
