/*
 * Logs each box, then answers from the script or by the button bits: 36 & 7 = 4 gives Yes, 48 & 7
 * = 0 gives OK.
 */
#include "platform/ui/ScriptedMessageBox.h"

int ScriptedMessageBox::Show(QWidget*, const QString& sPrompt, int nStyle, const QString& sTitle)
{
    Calls.append({sPrompt, nStyle, sTitle});
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    const int nButtons = nStyle & 7;
    return (nButtons == 3 || nButtons == 4) ? AnswerYes : AnswerOk;
}
