#pragma once
// The key filters of the transformation dialogs' number fields. A filter
// answers the character code to keep, or 0 to drop the key; a dropped key
// sounds the beep.

class Beep;

// True for the codes of "0" to "9".
bool IsDigitKey(int nKey);

// Digits, 8 (backspace), "+" and "-" pass; anything else beeps and gives 0.
int FilterIntegerKey(int nKey, Beep& beep);

// As FilterIntegerKey, and the decimal comma passes as well.
int FilterDecimalKey(int nKey, Beep& beep);
