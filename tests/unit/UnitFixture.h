#pragma once
// Builds Unit's main window as the start-up does (palette, defaults, load
// handler, shown) and drives its canvas with mouse and key events that carry
// their modifiers on press, move and release alike.

#include "unit/frmMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <memory>

template <class TMain = frmMain>
std::unique_ptr<TMain> StartUnit()
{
    auto form = std::make_unique<TMain>();
    form->InitPalette();
    form->InitGlobals();
    form->Form_Load();
    form->show();
    QApplication::processEvents();
    return form;
}

class CanvasDriver {
public:
    explicit CanvasDriver(frmMain& form)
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

    frmMain& m_form;
    Qt::MouseButtons m_buttons;
};
