#pragma once
// Drives a main window's canvas with mouse and key events that carry their
// modifiers on press, move and release alike, as the window system sends
// them to picCanvas.

#include "common/frmMainBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

class CanvasDriver {
public:
    explicit CanvasDriver(frmMainBase& form)
        : m_form(form)
    {
    }

    void Press(int nX, int nY, Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons |= button;
        Send(QEvent::MouseButtonPress, nX, nY, button, mods);
    }
    void Move(int nX, int nY, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Send(QEvent::MouseMove, nX, nY, Qt::NoButton, mods);
    }
    void Release(int nX, int nY, Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons &= ~Qt::MouseButtons(button);
        Send(QEvent::MouseButtonRelease, nX, nY, button, mods);
    }
    // What the window system delivers for a double click: press, release,
    // double click (in place of the second press), release.
    void DoubleClick(int nX, int nY, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Press(nX, nY, mods);
        Release(nX, nY, mods);
        m_buttons |= Qt::LeftButton;
        Send(QEvent::MouseButtonDblClick, nX, nY, Qt::LeftButton, mods);
        Release(nX, nY, mods);
    }
    // A drag with the given tool from (x1, y1) to (x2, y2) through one move.
    void Drag(int nX1, int nY1, int nX2, int nY2, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Press(nX1, nY1, mods);
        Move(nX2, nY2, mods);
        Release(nX2, nY2, mods);
    }
    void KeyDown(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool bAutoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, mods, QString(), bAutoRepeat);
        QApplication::sendEvent(m_form.picCanvas, &event);
    }
    void KeyUp(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool bAutoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, mods, QString(), bAutoRepeat);
        QApplication::sendEvent(m_form.picCanvas, &event);
    }
    // Ctrl pressed and released, as a user adds a polyline vertex.
    void TapCtrl()
    {
        KeyDown(Qt::Key_Control, Qt::ControlModifier);
        KeyUp(Qt::Key_Control);
    }

private:
    void Send(QEvent::Type type, int nX, int nY, Qt::MouseButton button, Qt::KeyboardModifiers mods)
    {
        const QPointF local(nX, nY);
        const QPointF global = m_form.picCanvas->mapToGlobal(local);
        QMouseEvent event(type, local, global, button, m_buttons, mods);
        QApplication::sendEvent(m_form.picCanvas, &event);
    }

    frmMainBase& m_form;
    Qt::MouseButtons m_buttons;
};
