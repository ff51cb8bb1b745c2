#pragma once
// The one way a real becomes an integer in this suite: to the nearest whole
// number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Everything that converts a computed real to pixels, twips or a typed
// count goes through here, so results never depend on which rounding a
// library call happens to use.

#include <cstdint>

// Rounds half to even and saturates at the int32 range (NaN gives 0).
int32_t RoundHalfEven(double dValue);

// The same into 16 bits, saturating; for values that the controls hold as
// 16-bit integers.
int16_t RoundHalfEven16(double dValue);

// True when dValue rounds into the int32 range, so RoundHalfEven is exact.
bool FitsInt32(double dValue);
