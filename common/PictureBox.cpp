#include "common/PictureBox.h"

#include "platform/text/Rounding.h"
#include "platform/ui/Keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
QPoint PixelOf(const QMouseEvent* event)
{
    const QPointF f = event->position();
    return QPoint(RoundHalfEven(f.x()), RoundHalfEven(f.y()));
}
}

PictureBox::PictureBox(const QString& sName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(sName);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
    // Pointer moves are reported with or without a button held.
    setMouseTracking(true);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (AutoRedraw && !Image.isNull())
        painter.drawImage(0, 0, Image);
    emit Paint(painter);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = PixelOf(event);
    emit MouseDown(ButtonCodeOf(event->button()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = PixelOf(event);
    emit MouseMove(ButtonMaskOf(event->buttons()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = PixelOf(event);
    emit MouseUp(ButtonCodeOf(event->button()), ShiftMaskOf(event->modifiers()), p.x(), p.y());
    if (m_bDblClickPending)
        m_bDblClickPending = false;
    else if (rect().contains(p))
        emit Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: reported as the double click alone,
    // its release follows as an ordinary MouseUp.
    event->accept();
    m_bDblClickPending = true;
    emit DblClick();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // Accepted here so that a key the box handles never reaches its parent.
    event->accept();
    emit KeyDown(VirtualKeyCode(event), ShiftMaskOf(event->modifiers()), event->isAutoRepeat());
    if (int ascii = KeyAscii(event))
        emit KeyPress(ascii);
}

void PictureBox::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    emit KeyUp(VirtualKeyCode(event), ShiftMaskOf(event->modifiers()), event->isAutoRepeat());
}
