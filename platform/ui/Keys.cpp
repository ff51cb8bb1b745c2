/*
 * Translates Qt's key, modifier and button values into the suite's own codes, with 0 for whatever
 * has no code. A key press yields two independent answers: the code, taken from the key's
 * identity, and the character, taken from the text it produces. The mask of held buttons is built
 * from the single-button codes, so presses and moves agree on the numbers.
 */
#include "platform/ui/Keys.h"

#include <QKeyEvent>

int VirtualKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    // Letters, digits and F1 to F12 run consecutively in both numberings, so an offset is enough:
    // Qt::Key_C gives 65 + 2 = 67 and Qt::Key_F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return KeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return Key0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return KeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Tab: return KeyTab;
    // The main Return key and the keypad's Enter are one key to the handlers.
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyCtrl;
    case Qt::Key_Alt: return KeyAlt;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Insert: return KeyInsert;
    case Qt::Key_Delete: return KeyDelete;
    default: return 0;
    }
}

int KeyAscii(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const ushort c = text.at(0).unicode();
    // Delete produces a DEL character on some platforms; it is no character key.
    if (c == 127)
        return 0;
    return c;
}

int ShiftMaskOf(Qt::KeyboardModifiers mods)
{
    int n = 0;
    if (mods & Qt::ShiftModifier)
        n |= ShiftBit;
    if (mods & Qt::ControlModifier)
        n |= CtrlBit;
    if (mods & Qt::AltModifier)
        n |= AltBit;
    return n;
}

int ButtonCodeOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

// Left and middle held together give 1 | 4 = 5; other buttons add nothing.
int ButtonMaskOf(Qt::MouseButtons buttons)
{
    int n = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & button)
            n |= ButtonCodeOf(button);
    return n;
}
