#pragma once
// A file dialog double for tests: records the settings of every showing
// and replies from a script: a path (OK with that path) or no value
// (cancel). With the script used up it cancels.

#include "platform/ui/CommonDialog.h"

#include <QList>

#include <optional>

class ScriptedCommonDialog : public CommonDialog {
public:
    struct Call {
        bool Save = false;
        int Flags = 0;
        QString Filter;
        QString InitDir;
        QString FileName;
    };

    QList<Call> Calls;
    QList<std::optional<QString>> Replies;

    bool ShowOpen(QWidget* pOwner) override;
    bool ShowSave(QWidget* pOwner) override;

private:
    bool Reply(bool bSave);
};
