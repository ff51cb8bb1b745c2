#include "common/ClipboardWatch.h"

#include <QTimer>
#include <QWidget>

namespace {
constexpr int kPulseInterval = 200;  // milliseconds
}

ClipboardWatch::ClipboardWatch(QWidget* pMain, Predicate bPaste, Action setPaste)
    : QObject(pMain)
    , m_bPaste(std::move(bPaste))
    , m_setPaste(std::move(setPaste))
{
    timPulse = new QTimer(pMain);
    timPulse->setObjectName("timPulse");
    // The watch is the receiver, so a tick after the watch is gone reaches
    // nobody.
    connect(timPulse, &QTimer::timeout, this, &ClipboardWatch::timPulse_Timer);
}

void ClipboardWatch::Start()
{
    timPulse->stop();
    timPulse->setInterval(kPulseInterval);
    timPulse->start();
}

void ClipboardWatch::timPulse_Timer()
{
    timPulse->stop();
    m_setPaste(m_bPaste());
    timPulse->start();
}
