#pragma once
// Pictures for the selection, clipboard and picture-file tests of Mosaic:
// canvases whose every pixel tells where it came from, blocks of them, and
// the select tool's drag and the selection's move as a user makes them.

#include "MosaicFixture.h"

#include "common/ToolSelection.h"

#include <QAction>
#include <QPainter>
#include <QToolBar>

// A picture in which every pixel differs from every other: red and green
// from x and y, blue from the quadrant, so copies and moves can be traced.
inline QImage Traceable(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < nWidth; ++x)
            row[x] = qRgb(x % 256, y % 256, 1 + x / 256 + 2 * (y / 256));
    }
    return image;
}

// The picture with the block of `from` at its top-left laid at (nX, nY).
inline QImage Placed(QImage picture, const QImage& from, int nX, int nY)
{
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(nX, nY, from);
    painter.end();
    return picture;
}

inline QImage Blank(int nWidth, int nHeight, const QColor& color)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

inline void ChooseTool(frmMain& form, int nTool)
{
    ToolbarButton(form.tlbTools, nTool)->trigger();
    QCOMPARE(form.G.CurrentTool, nTool);
}

// A select-tool band from corner to corner, released.
inline void SelectWithTool(frmMain& form, QPoint from, QPoint to)
{
    ChooseTool(form, 1);
    CanvasDriver(form).Drag(from.x(), from.y(), to.x(), to.y());
}

inline QRect FrameOf(const frmMain& form)
{
    return {form.shpSelect.Left, form.shpSelect.Top, form.shpSelect.Width, form.shpSelect.Height};
}

// A press inside the selection at `at`, the given moves, the release.
inline void MoveSelection(frmMain& form, QPoint at, std::initializer_list<QPoint> moves)
{
    CanvasDriver drive(form);
    drive.Press(at.x(), at.y());
    QPoint last = at;
    for (QPoint p : moves) {
        drive.Move(p.x(), p.y());
        last = p;
    }
    drive.Release(last.x(), last.y());
}

inline bool Enabled(QToolBar* tlb, int nButton)
{
    return ToolbarButton(tlb, nButton)->isEnabled();
}
