// Text output and the bevelled edges: the parts of the device context that
// ignore the raster mode.
#include "platform/gdi/DeviceContext.h"

#include "platform/text/Rounding.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The system's classic button colours.
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kDarkShadow = RGB(0, 0, 0);

} // namespace

// Built afresh from m_font on each call, so a newly selected font needs no cache reset. The
// default 8.25 points gives 8.25 * 96 / 72 = 11 pixels; the lower bound of 1 is there because Qt
// rejects a pixel size of zero or less.
QFont DeviceContext::QtFont() const
{
    const bool bTahoma = m_font.Family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0;
    QFont font(bTahoma ? QStringLiteral("DejaVu Sans") : m_font.Family);
    // Points at the platform's 96 pixels an inch.
    font.setPixelSize(std::max(1, RoundHalfEven(m_font.PointSize * 96.0 / 72.0)));
    font.setBold(m_font.Bold);
    font.setItalic(m_font.Italic);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Uses the same font, advance width and height as TextOut, so the result is the size of the box an
// opaque background fills.
QSize DeviceContext::GetTextExtent(const QString& sText) const
{
    const QFontMetrics fm(QtFont());
    return QSize(fm.horizontalAdvance(sText), fm.height());
}

void DeviceContext::TextOut(int nX, int nY, const QString& sText)
{
    const QFont font = QtFont();
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(sText);
    int left = nX;
    // TA_CENTER (6) contains the TA_RIGHT bit (2), so it is compared whole and tested first;
    // otherwise centred text would be set right-aligned. With nX = 100 and w = 15, centring gives
    // left = 93.
    if ((m_nTextAlign & TA_CENTER) == TA_CENTER)
        left = nX - w / 2;
    else if (m_nTextAlign & TA_RIGHT)
        left = nX - w;
    int top = nY;
    // Likewise TA_BASELINE (24) contains TA_BOTTOM (8) and has to be tested before it.
    if ((m_nTextAlign & TA_BASELINE) == TA_BASELINE)
        top = nY - fm.ascent();
    else if (m_nTextAlign & TA_BOTTOM)
        top = nY - fm.height();
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (m_nBkMode == OPAQUE)
        painter.fillRect(QRect(left, top, w, fm.height()), ToQColor(m_bkColor));
    painter.setFont(font);
    painter.setPen(ToQColor(m_textColor));
    // drawText takes the baseline, not the top, so the ascent is added back; for TA_BASELINE this
    // lands on nY again.
    painter.drawText(QPoint(left, top + fm.ascent()), sText);
}

bool DeviceContext::DrawEdge(const RECT& rect, int nEdge, int nFlags)
{
    const int outer = nEdge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    const int inner = nEdge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    // One ring cannot be raised and sunken at once; this is rejected before anything is painted.
    // An nEdge with no BDR_ bits passes, paints nothing and returns true.
    if (outer == (BDR_RAISEDOUTER | BDR_SUNKENOUTER) || inner == (BDR_RAISEDINNER | BDR_SUNKENINNER))
        return false;
    const bool bSoft = (nFlags & BF_SOFT) != 0;
    // Colours of the top-left and bottom-right sides of each ring; a soft
    // edge swaps the top-left colours of the two rings.
    COLORREF outerTL = 0, outerBR = 0, innerTL = 0, innerBR = 0;
    if (outer == BDR_RAISEDOUTER) {
        outerTL = bSoft ? kHighlight : kLight;
        outerBR = kDarkShadow;
    } else if (outer == BDR_SUNKENOUTER) {
        outerTL = bSoft ? kDarkShadow : kShadow;
        outerBR = kHighlight;
    }
    if (inner == BDR_RAISEDINNER) {
        innerTL = bSoft ? kLight : kHighlight;
        innerBR = kShadow;
    } else if (inner == BDR_SUNKENINNER) {
        innerTL = bSoft ? kShadow : kDarkShadow;
        innerBR = kLight;
    }
    RECT r = rect;
    // Paints one ring and then shrinks r past it. Right and bottom come last, so they win the
    // shared corners: in {0, 0, 10, 10} with BF_RECT, pixel (9, 0) ends up in br, and r becomes
    // {1, 1, 9, 9}.
    auto ring = [&](COLORREF tl, COLORREF br) {
        const Brush top = CreateSolidBrush(tl);
        const Brush bottom = CreateSolidBrush(br);
        if (nFlags & BF_LEFT)
            FillRect({r.left, r.top, r.left + 1, r.bottom}, top);
        if (nFlags & BF_TOP)
            FillRect({r.left, r.top, r.right, r.top + 1}, top);
        if (nFlags & BF_RIGHT)
            FillRect({r.right - 1, r.top, r.right, r.bottom}, bottom);
        if (nFlags & BF_BOTTOM)
            FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottom);
        // Only painted sides move inwards, so along an omitted side the inner ring still reaches
        // the rectangle's edge.
        if (nFlags & BF_LEFT)
            ++r.left;
        if (nFlags & BF_TOP)
            ++r.top;
        if (nFlags & BF_RIGHT)
            --r.right;
        if (nFlags & BF_BOTTOM)
            --r.bottom;
    };
    // The outer ring goes first because its shrinking of r places the inner one; an inner part
    // alone lies directly on the edge of rect.
    if (outer)
        ring(outerTL, outerBR);
    if (inner)
        ring(innerTL, innerBR);
    return true;
}
