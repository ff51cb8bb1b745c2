#pragma once
// A colour dialog double for tests: records the colour it opened on each
// time and answers from a script, a chosen colour or a cancel (nullopt).
// With the script used up it cancels.

#include "platform/ui/ColorDialog.h"

#include <QList>

#include <optional>

class ScriptedColorDialog : public ColorDialog {
public:
    QList<COLORREF> OpenedOn;
    QList<std::optional<COLORREF>> Answers;  // taken from the front

    bool ShowColor(QWidget* pOwner) override;
};
