/*
 * Fills a toolbar from a fixed table, one row for each button or separator, and routes the clicks
 * to a single callback.
 */
#include "common/OptionsToolbar.h"

#include "common/ToolSelection.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

namespace {
struct ButtonInfo {
    int Number;
    const char* ToolTip;  // nullptr for a separator
};

constexpr ButtonInfo OptionButtons[] = {
    {1, "Νέο Αρχείο"}, {2, ""},           {3, "Αποθήκευση Αρχείου"}, {4, nullptr},
    {5, "Εκτύπωση"},   {6, nullptr},      {7, "Αποκοπή"},           {8, "Αντιγραφή"},
    {9, "Επικόλληση"}, {10, nullptr},     {11, "Βοήθεια"},
};
}

void BuildOptionsToolbar(QToolBar* tlb, const QString& sOpenTip, const std::function<void(int)>& onClick)
{
    for (const ButtonInfo& info : OptionButtons) {
        QAction* button = nullptr;
        // Tests for a null pointer, not for empty text: row 2 holds "" and still becomes a button,
        // its tooltip taken from sOpenTip.
        if (info.ToolTip) {
            button = tlb->addAction(QIcon(NumberedPicture("common/options", "option", info.Number)), QString());
            button->setToolTip(info.Number == 2 ? sOpenTip : QString::fromUtf8(info.ToolTip));
        } else {
            button = tlb->addSeparator();
        }
        button->setObjectName(QString("tlbOptions_Button%1").arg(info.Number));
        // The handler owns copies of onClick and the number, so neither has to outlive this call.
        // With tlb as context the connection ends with the toolbar.
        QObject::connect(button, &QAction::triggered, tlb, [onClick, n = info.Number] { onClick(n); });
    }
}
