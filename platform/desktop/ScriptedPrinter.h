#pragma once
// A printer double for tests: records every job with the printer it went
// to, and answers the set-up dialog from a script: a printer's name (OK,
// that printer chosen) or no value (cancel). With the script used up the
// set-up cancels. Without printers every call answers NoPrinter; with
// bRefuse set a print answers Failed and records nothing.

#include "platform/desktop/Printer.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <optional>

class ScriptedPrinter : public Printer {
public:
    struct Job {
        QImage Picture;
        QSizeF SizeTwips;
        QString Title;
        QString PrinterName;
    };

    QStringList Printers = {"Default"};  // the first is the desktop's default
    bool bRefuse = false;
    QList<std::optional<QString>> SetupReplies;
    int SetupCount = 0;                  // dialogs shown
    QList<Job> Jobs;

    PrinterStatus PrintPicture(const QImage& picture, const QSizeF& sizeTwips, const QString& sTitle) override;
    PrinterStatus ShowSetup(QWidget* pOwner) override;

private:
    QString m_sChosen;
};
