/*
 * Converts between twips and pixels through the primary screen's logical DPI, asked anew on each
 * call.
 */
#include "platform/ui/Twips.h"

#include "platform/text/Rounding.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
double LogicalDpi(bool bX)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen or a positive DPI, 96 stands in, which also keeps the divisions below from
    // dividing by zero.
    if (!screen)
        return 96.0;
    double dpi = bX ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}
}

double TwipsPerPixelX() { return 1440.0 / LogicalDpi(true); }
double TwipsPerPixelY() { return 1440.0 / LogicalDpi(false); }
int TwipsToPixelsX(double dTwips) { return RoundHalfEven(dTwips / TwipsPerPixelX()); }
int TwipsToPixelsY(double dTwips) { return RoundHalfEven(dTwips / TwipsPerPixelY()); }
double PixelsToTwipsX(int nPixels) { return nPixels * TwipsPerPixelX(); }
double PixelsToTwipsY(int nPixels) { return nPixels * TwipsPerPixelY(); }

QRect TwipsRect(int nLeft, int nTop, int nWidth, int nHeight)
{
    // Position and size round separately: at 15 twips per pixel, left 8 and width 8 each become 1,
    // so the right edge lies at 2, though 16 twips round to 1.
    return QRect(TwipsToPixelsX(nLeft), TwipsToPixelsY(nTop), TwipsToPixelsX(nWidth), TwipsToPixelsY(nHeight));
}
