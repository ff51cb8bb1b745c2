#pragma once
// The key, button and modifier codes that the programs' input handlers
// receive (platform/ui/Keys.h turns Qt's events into them). One set for the
// whole suite: handlers compare against these names, never against numbers.

// Key codes: the classic virtual-key numbers.
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyShift = 16;
inline constexpr int KeyCtrl = 17;
inline constexpr int KeyAlt = 18;
inline constexpr int KeyEscape = 27;
inline constexpr int KeySpace = 32;
inline constexpr int KeyPageUp = 33;
inline constexpr int KeyPageDown = 34;
inline constexpr int KeyEnd = 35;
inline constexpr int KeyHome = 36;
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;
inline constexpr int KeyInsert = 45;
inline constexpr int KeyDelete = 46;
inline constexpr int Key0 = 48;   // the digits follow: 48 to 57
inline constexpr int KeyA = 65;   // the letters follow: 65 to 90
inline constexpr int KeyF1 = 112; // the function keys follow: 112 to 123

// Mouse buttons, as a press or release reports the one button and a move
// the mask of those held.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;

// The modifier mask of key and mouse events.
inline constexpr int ShiftBit = 1;
inline constexpr int CtrlBit = 2;
inline constexpr int AltBit = 4;
