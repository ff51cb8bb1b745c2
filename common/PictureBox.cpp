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

int PictureBox::ShiftMask(Qt::KeyboardModifiers mods)
{
    int n = 0;
    if (mods & Qt::ShiftModifier)
        n |= 1;
    if (mods & Qt::ControlModifier)
        n |= 2;
    if (mods & Qt::AltModifier)
        n |= 4;
    return n;
}

int PictureBox::ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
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
    emit MouseDown(ButtonCode(event->button()), ShiftMask(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = PixelOf(event);
    int buttons = 0;
    if (event->buttons() & Qt::LeftButton)
        buttons |= 1;
    if (event->buttons() & Qt::RightButton)
        buttons |= 2;
    if (event->buttons() & Qt::MiddleButton)
        buttons |= 4;
    emit MouseMove(buttons, ShiftMask(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = PixelOf(event);
    emit MouseUp(ButtonCode(event->button()), ShiftMask(event->modifiers()), p.x(), p.y());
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
    emit KeyDown(VirtualKeyCode(event), ShiftMask(event->modifiers()), event->isAutoRepeat());
    if (int ascii = KeyAscii(event))
        emit KeyPress(ascii);
}

void PictureBox::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    emit KeyUp(VirtualKeyCode(event), ShiftMask(event->modifiers()), event->isAutoRepeat());
}
