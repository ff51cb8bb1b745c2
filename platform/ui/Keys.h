#pragma once
// Key codes as the programs' key handlers know them (the classic virtual-key
// numbers: 8 Backspace, 13 Enter, 16 Shift, 17 Ctrl, 18 Alt, 27 Esc, 46
// Delete, 37-40 arrows, 48-57 digits, 65-90 letters, 112-123 F1-F12).

class QKeyEvent;

int VirtualKeyCode(const QKeyEvent* event);

// The character a key press produces (its first UTF-16 unit), or 0 when it
// produces none (arrows, function keys, modifiers alone).
int KeyAscii(const QKeyEvent* event);
