#include "common/RubberBand.h"

#include <QPainter>

namespace {
void UseBandPen(QPainter& painter)
{
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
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
    const QRectF box(band.Left, band.Top, band.Width, band.Height);
    if (band.Shape == ShapeBand::Kind::Oval)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
    painter.restore();
}
