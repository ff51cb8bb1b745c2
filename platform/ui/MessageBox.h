#pragma once
// The message box service: one modal box with an icon, a fixed set of
// buttons and a caption, answering with the code of the button pressed.
// Styles combine a button set (0 OK, 3 Yes/No/Cancel, 4 Yes/No) with an
// icon (32 question, 48 exclamation); the first button is the default.
// The prompt is shown as plain text.

#include <QString>

class QWidget;

enum MsgBoxStyle : int {
    StyleQuestionYesNoCancel = 35,
    StyleQuestionYesNo = 36,
    StyleQuestionOk = 32,
    StyleExclamationOk = 48,
};

enum MsgBoxAnswer : int {
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerYes = 6,
    AnswerNo = 7,
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows sPrompt modally over pOwner with sTitle as the caption and
    // returns the answer (AnswerOk, AnswerCancel, AnswerYes or AnswerNo).
    virtual int Show(QWidget* pOwner, const QString& sPrompt, int nStyle, const QString& sTitle) = 0;
};
