/*
 * Missing printers are checked before a refusal or a scripted reply, and only a call that ends in
 * Done records a job or changes the choice.
 */
#include "platform/desktop/ScriptedPrinter.h"

PrinterStatus ScriptedPrinter::PrintPicture(const QImage& picture, const QSizeF& sizeTwips, const QString& sTitle)
{
    if (Printers.isEmpty())
        return PrinterStatus::NoPrinter;
    if (bRefuse)
        return PrinterStatus::Failed;
    // A choice that has left Printers is passed over but kept, so it counts again once the name is
    // back.
    Jobs.append({picture, sizeTwips, sTitle, Printers.contains(m_sChosen) ? m_sChosen : Printers.first()});
    return PrinterStatus::Done;
}

PrinterStatus ScriptedPrinter::ShowSetup(QWidget*)
{
    if (Printers.isEmpty())
        return PrinterStatus::NoPrinter;
    ++SetupCount;
    const std::optional<QString> reply = SetupReplies.isEmpty() ? std::nullopt : SetupReplies.takeFirst();
    if (!reply)
        return PrinterStatus::Cancelled;
    m_sChosen = *reply;
    return PrinterStatus::Done;
}
