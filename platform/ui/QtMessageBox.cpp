/*
 * Splits the style number into an icon and a button set, builds the box, and maps the button
 * clicked back to its answer code. A list of button and answer pairs ties these steps together:
 * its first entry becomes the default and one entry serves the Escape key. The box owns the
 * buttons; the list only points to them.
 */
#include "platform/ui/QtMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

int QtMessageBox::Show(QWidget* pOwner, const QString& sPrompt, int nStyle, const QString& sTitle)
{
    QMessageBox box(pOwner);
    box.setWindowTitle(sTitle);
    box.setTextFormat(Qt::PlainText);
    box.setText(sPrompt);
    // Bits 4 to 6 hold the icon and the low three the buttons: 36 gives 32, a question, and 4, Yes
    // and No.
    switch (nStyle & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: break;
    }

    // Each button carries the answer it stands for.
    std::vector<std::pair<QPushButton*, int>> buttons;
    auto add = [&](const QString& sText, QMessageBox::ButtonRole role, int nAnswer) {
        buttons.emplace_back(box.addButton(sText, role), nAnswer);
    };
    // Dismissing the box counts as Cancel where there is one, else No, else OK.
    int nEscape = 0;
    switch (nStyle & 7) {
    case 3:
        add("Ναι", QMessageBox::YesRole, AnswerYes);
        add("Όχι", QMessageBox::NoRole, AnswerNo);
        add("'Ακυρο", QMessageBox::RejectRole, AnswerCancel);
        nEscape = AnswerCancel;
        break;
    case 4:
        add("Ναι", QMessageBox::YesRole, AnswerYes);
        add("Όχι", QMessageBox::NoRole, AnswerNo);
        nEscape = AnswerNo;
        break;
    default:
        add("Εντάξει", QMessageBox::AcceptRole, AnswerOk);
        nEscape = AnswerOk;
        break;
    }
    box.setDefaultButton(buttons.front().first);
    for (const auto& [button, nAnswer] : buttons) {
        if (nAnswer == nEscape)
            box.setEscapeButton(button);
    }

    box.exec();
    for (const auto& [button, nAnswer] : buttons) {
        if (box.clickedButton() == button)
            return nAnswer;
    }
    return nEscape;
}
