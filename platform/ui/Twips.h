#pragma once
// Window and control positions in this suite are reckoned in twips
// (1/1440 inch) and converted to pixels at the screen's logical DPI.

#include <QRect>

// Twips per pixel of the primary screen: 1440 / logical DPI (15 at 96 DPI).
double TwipsPerPixelX();
double TwipsPerPixelY();

// Twips to whole pixels (nearest, halves to even) and back.
int TwipsToPixelsX(double dTwips);
int TwipsToPixelsY(double dTwips);
double PixelsToTwipsX(int nPixels);
double PixelsToTwipsY(int nPixels);

// A control's rectangle given in twips (left, top, width, height), in pixels.
QRect TwipsRect(int nLeft, int nTop, int nWidth, int nHeight);
