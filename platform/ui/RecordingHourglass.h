#pragma once
// An hourglass double for tests: records "Show" and "Restore" in order.

#include "platform/ui/Hourglass.h"

#include <QStringList>

class RecordingHourglass : public Hourglass {
public:
    QStringList Calls;
    void Show() override { Calls << "Show"; }
    void Restore() override { Calls << "Restore"; }
};
