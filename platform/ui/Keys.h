#pragma once
// Qt's key and mouse events as the programs' handlers know them: the codes
// of platform/ui/InputCodes.h.

#include "platform/ui/InputCodes.h"

#include <QtCore/qnamespace.h>

class QKeyEvent;

// The key's virtual-key code (InputCodes.h), or 0 for a key without one.
int VirtualKeyCode(const QKeyEvent* event);

// The character a key press produces (its first UTF-16 unit), or 0 when it
// produces none (arrows, function keys, modifiers alone).
int KeyAscii(const QKeyEvent* event);

// The modifier mask: ShiftBit, CtrlBit, AltBit.
int ShiftMaskOf(Qt::KeyboardModifiers mods);
// The one button of a press or release: LeftButton, RightButton,
// MiddleButton, or 0 for any other.
int ButtonCodeOf(Qt::MouseButton button);
// The buttons held during a move, as a mask of the same codes.
int ButtonMaskOf(Qt::MouseButtons buttons);
