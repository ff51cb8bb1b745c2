/*
 * Sends pictures to the printer service of the main window and turns the returned status into a
 * message where one is due.
 */
#include "common/Printing.h"

#include "common/frmMainBase.h"
#include "platform/ui/Twips.h"

#include <QImage>

namespace {
// Any other status is passed over silently.
void ReportPrinterStatus(frmMainBase& form, PrinterStatus status)
{
    if (status == PrinterStatus::NoPrinter)
        form.MsgBox("Δεν βρέθηκε εκτυπωτής.", StyleExclamationOk);
    else if (status == PrinterStatus::Failed)
        form.MsgBox("Η εκτύπωση απέτυχε.", StyleExclamationOk);
}
}

void FilePrint(frmMainBase& form)
{
    const ShellGlobals& g = form.Globals();
    // copy() gives exactly the requested size; any part beyond the source image is filled with
    // zero pixels.
    form.picTemp1 = form.picCanvas->Image.copy(0, 0, g.CanvasSizeX, g.CanvasSizeY);
    PrintPicture(form, form.picTemp1);
}

void PrintPicture(frmMainBase& form, const QImage& picture)
{
    PrinterStatus status;
    {
        // The block ends the hourglass before the report, which would otherwise wait for its OK
        // under the wait pointer.
        HourglassShown wait(*form.Services().WaitPointer);
        const QSizeF sizeTwips(PixelsToTwipsX(picture.width()), PixelsToTwipsY(picture.height()));
        status = form.Services().SystemPrinter->PrintPicture(picture, sizeTwips, form.Program().ProgramTitle);
    }
    ReportPrinterStatus(form, status);
}

void ShowPrintSetup(frmMainBase& form)
{
    ReportPrinterStatus(form, form.Services().SystemPrinter->ShowSetup(&form));
}
