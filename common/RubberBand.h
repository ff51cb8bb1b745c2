#pragma once
// Rubber bands: the line and shape outlines a drag shows over the canvas.
// They are plain descriptions that the canvas's Paint handler draws over the
// picture, dotted, while Visible; they never enter the picture, so saving,
// printing and undo see the drawing alone. Coordinates are canvas pixels.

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

void PaintBand(QPainter& painter, const LineBand& band);
void PaintBand(QPainter& painter, const ShapeBand& band);
