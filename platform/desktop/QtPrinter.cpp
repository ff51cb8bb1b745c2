#include "platform/desktop/QtPrinter.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <cups/cups.h>

namespace {
Q_LOGGING_CATEGORY(lcPrinter, "suite.printer")

constexpr double kTwipsPerInch = 1440.0;
}

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

QString QtPrinter::PrinterName() const
{
    return m_printer ? m_printer->printerName() : QString();
}

QPrinter* QtPrinter::ChosenPrinter()
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty())
        return nullptr;
    if (m_printer && names.contains(m_printer->printerName()))
        return m_printer.get();
    QString sName = QPrinterInfo::defaultPrinterName();
    if (!names.contains(sName))
        sName = names.first();
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPrinterName(sName);
    return m_printer.get();
}

PrinterStatus QtPrinter::PrintPicture(const QImage& picture, const QSizeF& sizeTwips, const QString& sTitle)
{
    QPrinter* printer = ChosenPrinter();
    if (!printer)
        return PrinterStatus::NoPrinter;
    printer->setDocName(sTitle);
    // The origin is the corner of the printable area: no margins beyond
    // what the printer itself cannot reach.
    const QPageLayout layout = printer->pageLayout();
    printer->setPageMargins(layout.minimumMargins(), layout.units());

    QPainter painter;
    if (!painter.begin(printer)) {
        qCWarning(lcPrinter) << "the printer" << printer->printerName() << "could not start a page";
        return PrinterStatus::Failed;
    }
    // The PDF the job travels in would otherwise hold the picture as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const double dDotsPerTwip = printer->resolution() / kTwipsPerInch;
    painter.drawImage(QRectF(0, 0, sizeTwips.width() * dDotsPerTwip, sizeTwips.height() * dDotsPerTwip), picture);
    if (!painter.end()) {
        qCWarning(lcPrinter) << "the printer" << printer->printerName() << "could not finish the page";
        return PrinterStatus::Failed;
    }
    // Qt hands the job to CUPS as the last step of end() and does not report
    // a refusal (a queue that accepts no jobs, a scheduler gone); CUPS keeps
    // the answer to that request as the thread's last error.
    if (cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST) {
        qCWarning(lcPrinter) << "the print system refused the job:" << cupsLastErrorString();
        return PrinterStatus::Failed;
    }
    return PrinterStatus::Done;
}

PrinterStatus QtPrinter::ShowSetup(QWidget* pOwner)
{
    QPrinter* printer = ChosenPrinter();
    if (!printer)
        return PrinterStatus::NoPrinter;
    // The dialog writes into the printer it is given as the user picks, so
    // it works on a copy that takes the chosen printer's place only on OK.
    auto candidate = std::make_unique<QPrinter>(QPrinter::HighResolution);
    candidate->setPrinterName(printer->printerName());
    candidate->setPageLayout(printer->pageLayout());
    candidate->setCopyCount(printer->copyCount());
    candidate->setDuplex(printer->duplex());
    candidate->setColorMode(printer->colorMode());

    // A printer and its properties; no page range, copies of a selection or
    // printing into a file, which belong to a print dialog.
    QPrintDialog dialog(candidate.get(), pOwner);
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    dialog.setWindowTitle("Αρχικοποίηση Εκτύπωσης");
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("Εντάξει");
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText("'Ακυρο");
    }
    if (dialog.exec() != QDialog::Accepted)
        return PrinterStatus::Cancelled;
    m_printer = std::move(candidate);
    return PrinterStatus::Done;
}
