/*
 * Draws temporary outlines with a QPainter from plain descriptions of their position. A caller
 * sets the coordinates and Visible, then calls PaintBand, where the argument type picks the
 * overload. Each overload wraps its work in save and restore, so the pen, brush and render hint
 * set for a band do not leak into the caller's later drawing.
 */
#include "common/RubberBand.h"

#include <QPainter>

namespace {
void UseBandPen(QPainter& painter, const QColor& color = Qt::black)
{
    QPen pen(color);
    pen.setStyle(Qt::DotLine);
    // Width 0 makes the pen cosmetic: the line stays one device pixel wide even when the painter
    // is scaled.
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}
}

void ShapeBand::Move(double dLeft, double dTop, double dWidth, double dHeight)
{
    Left = dLeft;
    Top = dTop;
    Width = dWidth;
    Height = dHeight;
}

void FrameBand::Move(int nLeft, int nTop, int nWidth, int nHeight)
{
    Left = nLeft;
    Top = nTop;
    Width = nWidth;
    Height = nHeight;
}

void PaintBand(QPainter& painter, const LineBand& band)
{
    if (!band.Visible)
        return;
    painter.save();
    UseBandPen(painter);
    painter.drawLine(band.X1, band.Y1, band.X2, band.Y2);
    painter.restore();
}

void PaintBand(QPainter& painter, const ShapeBand& band)
{
    if (!band.Visible)
        return;
    painter.save();
    UseBandPen(painter);
    // QRectF rather than QRect keeps the fractional edges that ShapeBand allows.
    const QRectF box(band.Left, band.Top, band.Width, band.Height);
    if (band.Shape == ShapeBand::Kind::Oval)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
    painter.restore();
}

void PaintBand(QPainter& painter, const FrameBand& band, const QColor& color)
{
    if (!band.Visible || band.Width < 1 || band.Height < 1)
        return;
    painter.save();
    UseBandPen(painter, color);
    // A one-pixel pen strokes a rectangle on its edges and one pixel beyond
    // its right and bottom: the outline of Width - 1 by Height - 1 covers
    // the frame's own pixels.
    const int right = band.Left + band.Width - 1;
    const int bottom = band.Top + band.Height - 1;
    // A one-pixel side would give drawRect a zero extent, so the frame becomes a line: Left 10,
    // Width 5, Height 1 runs from column 10 to 14.
    if (band.Width == 1 || band.Height == 1)
        painter.drawLine(band.Left, band.Top, right, bottom);
    else
        painter.drawRect(QRect(band.Left, band.Top, band.Width - 1, band.Height - 1));
    painter.restore();
}
