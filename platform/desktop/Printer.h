#pragma once
// The printer service: one picture as one page, and the printer set-up
// dialog. Prints go to the printer the set-up dialog chose for this run,
// else to the desktop's default printer; the set-up choice is the
// program's own and leaves the desktop's default alone.

#include <QSizeF>
#include <QString>

class QImage;
class QWidget;

enum class PrinterStatus {
    Done,       // printed (the job was accepted), or the set-up was confirmed
    Cancelled,  // the set-up dialog was cancelled; the choice is as it was
    NoPrinter,  // the desktop has no printer at all
    Failed,     // the printer or the print system refused the job
};

class Printer {
public:
    virtual ~Printer();

    // Prints picture as one page at the physical size sizeTwips (width and
    // height in twips, 1/1440 inch), its top-left corner at the top-left
    // corner of the printable area of the paper the printer has (no paper
    // size is asked for). sTitle names the job in the print queue. Returns
    // once the job is handed to the print system: Done, NoPrinter or Failed.
    virtual PrinterStatus PrintPicture(const QImage& picture, const QSizeF& sizeTwips, const QString& sTitle) = 0;

    // The set-up dialog over pOwner: the printer and its settings that the
    // later prints of the run use. Done, Cancelled or NoPrinter (then no
    // dialog is shown).
    virtual PrinterStatus ShowSetup(QWidget* pOwner) = 0;
};
