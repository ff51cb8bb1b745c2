// The main window's overlays over picCanvas: the rubber bands and the
// selection frame, painted over the picture on every repaint.

#include "common/frmMainBase.h"

#include <QPainter>

void frmMainBase::InitOverlay()
{
    shpLine.resize(1);
    shpEllipse.Shape = ShapeBand::Kind::Oval;
    shpRectangle.Shape = ShapeBand::Kind::Rectangle;
    connect(picCanvas, &PictureBox::Paint, this, &frmMainBase::PaintOverlays);
}

void frmMainBase::PaintOverlays(QPainter& painter)
{
    PaintOverlayBelow(painter);
    for (const LineBand& line : shpLine)
        PaintBand(painter, line);
    PaintBand(painter, shpEllipse);
    PaintBand(painter, shpRectangle);
    PaintBand(painter, shpSelect, picCanvas->palette().color(QPalette::Highlight));
}
