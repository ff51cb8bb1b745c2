#pragma once
// Rubber bands and selection frames: the line and shape outlines a drag
// shows over the canvas, and the frame around a selection. They are plain
// descriptions that the main window's overlay painter draws over the
// picture, dotted, while Visible; they never enter the picture, so saving,
// printing and undo see the drawing alone. Coordinates are canvas pixels.

class QColor;
class QPainter;

struct LineBand {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    bool Visible = false;
};

struct ShapeBand {
    enum class Kind { Rectangle, Oval };
    Kind Shape = Kind::Rectangle;
    // An oval centred on a pixel with an odd size lies on half pixels.
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = false;

    void Move(double dLeft, double dTop, double dWidth, double dHeight);
};

// A selection frame: its border lies on the outermost pixels of the
// rectangle, columns Left to Left + Width - 1 and rows Top to Top +
// Height - 1, the pixels a selection of that rectangle covers. A frame
// without width or height paints nothing.
struct FrameBand {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;

    void Move(int nLeft, int nTop, int nWidth, int nHeight);
};

// Bands are dotted black; a frame is dotted in the colour given.
void PaintBand(QPainter& painter, const LineBand& band);
void PaintBand(QPainter& painter, const ShapeBand& band);
void PaintBand(QPainter& painter, const FrameBand& band, const QColor& color);
