#pragma once
// The printer service on Qt Print Support and the desktop's print system
// (CUPS). The printer is looked up at the first print or set-up, not at
// start-up, so a program that never prints never asks the print system.
// The picture is embedded without loss, so its pixels reach the printer
// unchanged.

#include "platform/desktop/Printer.h"

#include <memory>

class QPrinter;

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    PrinterStatus PrintPicture(const QImage& picture, const QSizeF& sizeTwips, const QString& sTitle) override;
    PrinterStatus ShowSetup(QWidget* pOwner) override;

    // The queue the next print goes to; empty before the first use.
    QString PrinterName() const;

private:
    // The chosen printer: the set-up's choice while that printer exists,
    // else the desktop's default (the first printer when none is marked
    // default). Null when there is no printer.
    QPrinter* ChosenPrinter();

    std::unique_ptr<QPrinter> m_printer;
};
