// The main window's layout: docking, the drawing area, the scroll bars and
// the window's placement. Positions are reckoned in twips, as the rest of the
// shell reckons them, and converted to pixels only when a control is moved.

#include "common/frmMainBase.h"

#include "platform/text/Rounding.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <climits>

namespace {
constexpr int kGap = 30;            // between a toolbar and the container
constexpr int kMargin = 60;         // canvas margin; tlbDrawing's overhang
constexpr int kExtraScroll = 15;
constexpr int kPalleteGap = 400;    // below tlbDrawing
constexpr int kPalleteRight = 650;  // palette's left edge from the right edge

double TwipsWidth(const QWidget* w) { return PixelsToTwipsX(w->width()); }
double TwipsHeight(const QWidget* w) { return PixelsToTwipsY(w->height()); }

void SetLeft(QWidget* w, double dTwips) { w->move(TwipsToPixelsX(dTwips), w->y()); }
void SetTop(QWidget* w, double dTwips) { w->move(w->x(), TwipsToPixelsY(dTwips)); }

// A negative size is refused and leaves the control as it was.
void SetWidth(QWidget* w, double dTwips)
{
    if (dTwips >= 0)
        w->resize(TwipsToPixelsX(dTwips), w->height());
}
void SetHeight(QWidget* w, double dTwips)
{
    if (dTwips >= 0)
        w->resize(w->width(), TwipsToPixelsY(dTwips));
}

// How long start-up waits for the window manager to tell the frame it will
// draw, and how long the window then watches for the frame it did draw.
constexpr int kFrameAnswerMilliseconds = 100;
constexpr int kFrameWatchTicks = 200;  // of 50 ms, from placement to shown
constexpr int kFrameShownTicks = 20;   // of those, once the window is shown

// Gives the window the frame rectangle: the position includes the frame
// (Qt hands it to the window manager as the frame's corner), the size does
// not.
void SetFrameGeometry(QWidget* w, const QRect& frame, const QMargins& margins)
{
    w->move(frame.topLeft());
    w->resize(frame.width() - margins.left() - margins.right(), frame.height() - margins.top() - margins.bottom());
}

// When the window manager could not tell the frame beforehand, the window
// is sized once more as soon as it has been framed, then left alone.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, const QRect& frame)
        : QObject(window)
        , m_window(window)
        , m_frame(frame)
    {
        connect(&m_timer, &QTimer::timeout, this, &FrameWatch::Check);
        m_timer.start(50);
    }

private:
    void Check()
    {
        ++m_ticks;
        const QWindow* handle = m_window->windowHandle();
        const bool bShown = m_window->isVisible() && handle && handle->isExposed();
        if (bShown)
            ++m_shownTicks;
        const QMargins margins = FrameMargins(m_window);
        if (bShown && !margins.isNull()) {
            if (m_window->frameGeometry() != m_frame)
                SetFrameGeometry(m_window, m_frame, margins);
            Stop();
        } else if (m_ticks >= kFrameWatchTicks || m_shownTicks >= kFrameShownTicks) {
            Stop();
        }
    }
    void Stop()
    {
        m_timer.stop();
        deleteLater();
    }

    QWidget* m_window;
    QRect m_frame;
    QTimer m_timer;
    int m_ticks = 0;
    int m_shownTicks = 0;
};

int ScrollMaximum(long long nTwips)
{
    return static_cast<int>(std::clamp<long long>(nTwips, 0, INT_MAX));
}

// Runs the layout on every resize of the client area and hands the focus
// from a scroll bar to the canvas.
class LayoutEvents : public QObject {
public:
    explicit LayoutEvents(frmMainBase* main)
        : m_main(main)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_main->Client && event->type() == QEvent::Resize)
            m_main->Form_Resize();
        else if (event->type() == QEvent::FocusIn) {
            if (watched == m_main->scrHorizontal)
                m_main->scrHorizontal_GotFocus();
            else if (watched == m_main->scrVertical)
                m_main->scrVertical_GotFocus();
        }
        return false;
    }

private:
    frmMainBase* m_main;
};
}

void frmMainBase::InitLayout()
{
    m_layoutEvents = std::make_unique<LayoutEvents>(this);
    for (QWidget* watched : std::initializer_list<QWidget*>{Client, scrHorizontal, scrVertical})
        watched->installEventFilter(m_layoutEvents.get());

    // The bars keep the thickness the style gives them; the corner box
    // matches it.
    scrHorizontal->resize(scrHorizontal->width(), scrHorizontal->sizeHint().height());
    scrVertical->resize(scrVertical->sizeHint().width(), scrVertical->height());
    picFix->resize(scrVertical->width(), scrHorizontal->height());
    scrHorizontal->setRange(0, 0);
    scrVertical->setRange(0, 0);
    scrHorizontal->setFocusPolicy(Qt::StrongFocus);
    scrVertical->setFocusPolicy(Qt::StrongFocus);

    QPalette back = picBack->palette();
    back.setColor(QPalette::Window, back.color(QPalette::Dark));
    picBack->setPalette(back);
    QPalette canvas = picCanvas->palette();
    canvas.setColor(QPalette::Window, canvas.color(QPalette::Base));
    picCanvas->setPalette(canvas);

    connect(scrHorizontal, &QScrollBar::valueChanged, this, &frmMainBase::scrHorizontal_Change);
    connect(scrHorizontal, &QScrollBar::sliderMoved, this, &frmMainBase::scrHorizontal_Scroll);
    connect(scrVertical, &QScrollBar::valueChanged, this, &frmMainBase::scrVertical_Change);
    connect(scrVertical, &QScrollBar::sliderMoved, this, &frmMainBase::scrVertical_Scroll);
}

void frmMainBase::Form_Load()
{
    SetScrollBars();
    PlaceWindow();
}

void frmMainBase::SetScrollBars()
{
    for (QScrollBar* bar : {scrHorizontal, scrVertical}) {
        bar->setRange(0, 0);
        bar->setSingleStep(120);
        bar->setPageStep(1200);
    }
}

void frmMainBase::PlaceWindow()
{
    QScreen* s = screen();
    if (!s)
        return;
    // The screen is what the desktop leaves to windows: its panels are not
    // covered. The frame the window manager adds counts as the window's.
    const QRect area = s->availableGeometry();
    const QPoint corner = area.topLeft() + QPoint(TwipsToPixelsX(500), TwipsToPixelsY(500));
    const double w = PixelsToTwipsX(area.width()) - 1000;
    const double h = PixelsToTwipsY(area.height()) - 1000;
    if (w <= 0 || h <= 0) {
        move(corner);
        return;
    }
    const QRect frame(corner, QSize(TwipsToPixelsX(w), TwipsToPixelsY(h)));
    // Placed first: a window not yet created takes its position as its
    // frame's, which Qt then asks of the window manager.
    SetFrameGeometry(this, frame, FrameMargins(this));
    const std::optional<QMargins> margins =
        isVisible() ? std::optional<QMargins>(FrameMargins(this)) : AskFrameMargins(this, kFrameAnswerMilliseconds);
    if (margins)
        SetFrameGeometry(this, frame, *margins);
    else
        new FrameWatch(this, frame);
}

void frmMainBase::CalculateSize()
{
    Form_Resize();
}

void frmMainBase::Form_Resize()
{
    const double scaleWidth = TwipsWidth(Client);
    const double scaleHeight = TwipsHeight(Client);
    const bool hasDrawing = tlbDrawing != nullptr && picPallete != nullptr;

    // The docked controls: the command toolbar along the top and the status
    // bar along the bottom, both spanning the client area; the tools toolbar
    // at the left, just below the command toolbar.
    tlbOptions->setGeometry(0, 0, Client->width(), tlbOptions->sizeHint().height());
    const int staHeight = staBar->sizeHint().height();
    staBar->setGeometry(0, Client->height() - staHeight, Client->width(), staHeight);
    tlbTools->setGeometry(QRect(QPoint(0, tlbOptions->height()), tlbTools->sizeHint()));

    const double optionsHeight = TwipsHeight(tlbOptions);
    const double drawingWidth = hasDrawing ? TwipsWidth(tlbDrawing) : 0.0;

    if (hasDrawing) {
        SetTop(tlbDrawing, optionsHeight + kGap);
        SetLeft(tlbDrawing, scaleWidth - drawingWidth + kMargin);
        SetTop(picPallete, TwipsHeight(tlbDrawing) + optionsHeight + kPalleteGap);
        SetLeft(picPallete, scaleWidth - kPalleteRight);
    }

    // The canvas, at the bars' values from before this run.
    picCanvas->resize(Globals().CanvasSizeX, Globals().CanvasSizeY);
    PlaceCanvas();

    SetTop(picBack, optionsHeight + kGap);
    SetLeft(picBack, TwipsWidth(tlbTools) + kGap);
    SetWidth(picBack, scaleWidth - TwipsWidth(tlbTools) - kMargin - drawingWidth);
    SetHeight(picBack, scaleHeight - optionsHeight - TwipsHeight(staBar) - 2 * kGap);

    const double innerWidth = TwipsWidth(picBack);
    const double innerHeight = TwipsHeight(picBack);
    const int availW = RoundHalfEven(innerWidth);
    const int availH = RoundHalfEven(innerHeight);
    const int needW = RoundHalfEven(Globals().CanvasSizeX * TwipsPerPixelX() + 2 * kMargin);
    const int needH = RoundHalfEven(Globals().CanvasSizeY * TwipsPerPixelY() + 2 * kMargin);

    SetLeft(scrHorizontal, 0);
    SetTop(scrVertical, 0);

    const double horzHeight = TwipsHeight(scrHorizontal);
    const double vertWidth = TwipsWidth(scrVertical);
    if (needW <= availW && needH <= availH) {
        scrVertical->hide();
        scrHorizontal->hide();
        scrHorizontal->setValue(0);
        scrVertical->setValue(0);
        picFix->hide();
    } else if (needW > availW && needH + horzHeight <= availH) {
        SetTop(scrHorizontal, innerHeight - horzHeight);
        SetWidth(scrHorizontal, innerWidth);
        scrHorizontal->setMaximum(ScrollMaximum(1LL * needW - availW + kExtraScroll));
        scrHorizontal->show();
        scrVertical->setValue(0);
        scrVertical->hide();
        picFix->hide();
    } else if (needH > availH && needW + vertWidth <= availW) {
        SetHeight(scrVertical, innerHeight);
        SetLeft(scrVertical, innerWidth - vertWidth);
        scrVertical->setMaximum(ScrollMaximum(1LL * needH - availH + kExtraScroll));
        scrVertical->show();
        scrHorizontal->setValue(0);
        scrHorizontal->hide();
        picFix->hide();
    } else {
        SetTop(scrHorizontal, innerHeight - horzHeight);
        SetWidth(scrHorizontal, innerWidth - vertWidth);
        scrHorizontal->setMaximum(ScrollMaximum(RoundHalfEven(vertWidth + (1LL * needW - availW + kExtraScroll))));
        scrHorizontal->show();
        SetHeight(scrVertical, innerHeight - horzHeight);
        SetLeft(scrVertical, innerWidth - vertWidth);
        scrVertical->setMaximum(ScrollMaximum(RoundHalfEven(horzHeight + (1LL * needH - availH + kExtraScroll))));
        scrVertical->show();
        SetTop(picFix, innerHeight - horzHeight);
        SetLeft(picFix, innerWidth - vertWidth);
        picFix->show();
    }

    // Unit's canvas shows its grid dots and shapes, which depend on the
    // canvas size, so it is repainted at once.
    if (m_info.RepaintsCanvasOnLayout)
        RepaintCanvas();
}

void frmMainBase::PlaceCanvas()
{
    // The slider position is the value, except while the thumb is dragged,
    // when it runs ahead of it.
    picCanvas->move(TwipsToPixelsX(kMargin - scrHorizontal->sliderPosition()),
                    TwipsToPixelsY(kMargin - scrVertical->sliderPosition()));
}

void frmMainBase::scrHorizontal_Change() { PlaceCanvas(); }
void frmMainBase::scrHorizontal_Scroll() { PlaceCanvas(); }
void frmMainBase::scrVertical_Change() { PlaceCanvas(); }
void frmMainBase::scrVertical_Scroll() { PlaceCanvas(); }

void frmMainBase::scrHorizontal_GotFocus() { picCanvas->setFocus(); }
void frmMainBase::scrVertical_GotFocus() { picCanvas->setFocus(); }
