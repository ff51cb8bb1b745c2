#pragma once
// The drawing objects a device context holds, as plain values: a pen, a
// brush, a font and a rectangle, with the platform's numeric codes for
// raster modes, background modes, text alignment, hatches, edges and block
// transfers. Objects are copied into the device context on selection, so
// "deleting" one is simply letting it go out of scope; selecting returns the
// previous object so a caller can put it back.

#include "platform/gdi/Color.h"

#include <QString>

#include <cstdint>

// Raster modes of SetROP2 (1 to 16); the programs use these three.
constexpr int R2_NOT = 6;        // invert the destination
constexpr int R2_NOTXORPEN = 10; // inverse of (pen xor destination)
constexpr int R2_COPYPEN = 13;   // the pen's colour (the default)

// Background modes of SetBkMode.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment of SetTextAlign: horizontal and vertical parts are or-ed.
constexpr int TA_LEFT = 0;
constexpr int TA_RIGHT = 2;
constexpr int TA_CENTER = 6;
constexpr int TA_TOP = 0;
constexpr int TA_BOTTOM = 8;
constexpr int TA_BASELINE = 24;

// Hatch kinds of a hatched brush.
constexpr int HS_HORIZONTAL = 0; // -----
constexpr int HS_VERTICAL = 1;   // |||||
constexpr int HS_FDIAGONAL = 2;  // \\\\\ (rising to the left)
constexpr int HS_BDIAGONAL = 3;  // ///// (rising to the right)
constexpr int HS_CROSS = 4;      // +++++
constexpr int HS_DIAGCROSS = 5;  // xxxxx

// DrawEdge: edge kinds and border flags.
constexpr int BDR_RAISEDOUTER = 0x1;
constexpr int BDR_SUNKENOUTER = 0x2;
constexpr int BDR_RAISEDINNER = 0x4;
constexpr int BDR_SUNKENINNER = 0x8;
constexpr int EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER; // 5
constexpr int EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER; // 10
constexpr int BF_LEFT = 0x1;
constexpr int BF_TOP = 0x2;
constexpr int BF_RIGHT = 0x4;
constexpr int BF_BOTTOM = 0x8;
constexpr int BF_RECT = 0xF;
constexpr int BF_SOFT = 0x1000;

// ExtFloodFill kinds.
constexpr int FLOODFILLBORDER = 0;
constexpr int FLOODFILLSURFACE = 1;

// Block-transfer raster operation: the source as it is.
constexpr uint32_t SRCCOPY = 0x00CC0020;

// What GetPixel answers outside the picture.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Right and bottom are exclusive, as everywhere in the platform's calls.
struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

// A solid pen of Width pixels (below 1 counts as 1); a null pen paints nothing.
struct Pen {
    int Width = 1;
    COLORREF Color = RGB(0, 0, 0);
    bool Null = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    enum Kind { Null, Solid, Hatched };
    Kind Style = Solid;
    int Hatch = HS_HORIZONTAL; // for Hatched: HS_HORIZONTAL .. HS_DIAGCROSS
    COLORREF Color = RGB(255, 255, 255);
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Where a document names Tahoma the text is set in DejaVu Sans, which this
// machine has.
struct Font {
    QString Family = QStringLiteral("DejaVu Sans");
    double PointSize = 8.25;
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

inline Pen CreatePen(int nWidth, COLORREF color) { return Pen{nWidth, color, false}; }
inline Brush CreateSolidBrush(COLORREF color) { return Brush{Brush::Solid, HS_HORIZONTAL, color}; }
inline Brush CreateHatchBrush(int nHatch, COLORREF color) { return Brush{Brush::Hatched, nHatch, color}; }

// Stock objects.
inline Pen BlackPen() { return Pen{1, RGB(0, 0, 0), false}; }
inline Pen WhitePen() { return Pen{1, RGB(255, 255, 255), false}; }
inline Pen NullPen() { return Pen{1, RGB(0, 0, 0), true}; }
inline Brush WhiteBrush() { return Brush{Brush::Solid, HS_HORIZONTAL, RGB(255, 255, 255)}; }
inline Brush BlackBrush() { return Brush{Brush::Solid, HS_HORIZONTAL, RGB(0, 0, 0)}; }
inline Brush NullBrush() { return Brush{Brush::Null, HS_HORIZONTAL, RGB(0, 0, 0)}; }
