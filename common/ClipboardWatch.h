#pragma once
// The painting programs' clipboard watch: timPulse, a timer on the main
// window, asks the program's predicate on every tick and hands the answer
// to the program's action, which enables or disables Paste. The timer is
// stopped while its handler runs and started again at its end, so ticks
// never overlap, even when asking the clipboard's owner takes longer than
// a tick or the handler runs an event loop. The predicate is to ask for the
// clipboard's formats only (Clipboard::OffersPicture), never decode.

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

class ClipboardWatch : public QObject {
public:
    using Predicate = std::function<bool()>;
    using Action = std::function<void(bool bPaste)>;

    // Makes timPulse a child of pMain, not running until Start. The watch
    // itself belongs to pMain as well.
    ClipboardWatch(QWidget* pMain, Predicate bPaste, Action setPaste);

    // The load handler's step: timPulse stopped, its interval set to
    // 200 ms, started.
    void Start();
    // One tick: stop timPulse, ask the predicate once, hand its answer to
    // the action, start timPulse again.
    void timPulse_Timer();

    QTimer* timPulse = nullptr;

private:
    Predicate m_bPaste;
    Action m_setPaste;
};
