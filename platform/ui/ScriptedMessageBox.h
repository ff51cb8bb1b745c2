#pragma once
// A message box double for tests: records every box it is asked to show
// and answers from a script. With the script used up it answers with the
// style's first button (OK or Yes).

#include "platform/ui/MessageBox.h"

#include <QList>

class ScriptedMessageBox : public MessageBox {
public:
    struct Call {
        QString Prompt;
        int Style = 0;
        QString Title;
    };

    QList<Call> Calls;
    QList<int> Answers;  // taken from the front, one per box shown

    int Show(QWidget* pOwner, const QString& sPrompt, int nStyle, const QString& sTitle) override;
};
