// Mosaic prints its canvas to real print queues: a private CUPS scheduler
// with PDF printers, the PDF read back. The picture arrives whole, pixel
// for pixel, at its physical size in the top-left corner of the printer's
// own paper; the set-up dialog's choice holds for later prints and a
// cancelled one changes nothing; a missing printer and a refused job are
// reported with the pointer back to normal.

#include "../common/DialogDriver.h"
#include "../support/CupsServer.h"
#include "MosaicFixture.h"

#include "common/ToolSelection.h"
#include "platform/ui/ScriptedMessageBox.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QToolBar>

namespace {
const QString kDefault = "SuitePdf";
const QString kOther = "SuiteOther";

QImage Gradient(int nWidth, int nHeight)
{
    QImage picture(nWidth, nHeight, QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < nWidth; ++x)
            row[x] = qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) & 255);
    }
    return picture;
}

// The smallest rectangle holding every pixel that is not white paper.
QRect InkedArea(const QImage& page)
{
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if ((row[x] & 0xffffff) != 0xffffff)
                inked |= QRect(x, y, 1, 1);
    }
    return inked;
}

struct PrintingMosaic {
    PrintingMosaic()
        : start(StartMosaic())
        , msg(InstallService<ScriptedMessageBox>(start->Services().MsgBox))
    {
        start->G.CanvasSizeX = 500;
        start->G.CanvasSizeY = 300;
        start->CalculateSize();
        start->picCanvas->Image = Gradient(500, 300);
    }
    void Print() { ToolbarButton(start->tlbOptions, 5)->trigger(); }
    // The set-up dialog: the printer sName chosen in it, then OK or cancel.
    void SetUp(const QString& sName, bool bOk)
    {
        WhenShown<QPrintDialog>([sName, bOk](QPrintDialog* dlg) {
            auto* printers = dlg->findChild<QComboBox*>("printers");
            QVERIFY(printers);
            printers->setCurrentIndex(printers->findText(sName));
            QCOMPARE(printers->currentText(), sName);
            if (bOk)
                dlg->accept();
            else
                dlg->reject();
        });
        start->mnuFilePrintSetup->trigger();
    }
    MosaicStart start;
    ScriptedMessageBox& msg;
};
}

class tst_PrintCups : public QObject {
    Q_OBJECT
    CupsServer m_cups;
    bool m_bQueues = false;

    void AddQueues()
    {
        if (!m_bQueues)
            QVERIFY2(m_cups.AddPdfQueue(kDefault, true) && m_cups.AddPdfQueue(kOther), m_cups.Error.constData());
        m_bQueues = true;
    }

private slots:
    void initTestCase()
    {
        const QString sMissing = CupsServer::Missing();
        if (!sMissing.isEmpty())
            QSKIP(qPrintable(sMissing));
        QVERIFY2(m_cups.Start(), m_cups.Error.constData());
        m_cups.Use();
    }

    // Runs first, while the scheduler has no queue.
    void withoutPrinterSaysSo()
    {
        QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
        PrintingMosaic w;
        w.Print();
        w.start->mnuFilePrintSetup->trigger();
        QCOMPARE(w.msg.Calls.size(), 2);
        for (const ScriptedMessageBox::Call& call : w.msg.Calls) {
            QCOMPARE(call.Prompt, QString("Δεν βρέθηκε εκτυπωτής."));
            QCOMPARE(call.Style, int(StyleExclamationOk));
            QCOMPARE(call.Title, QString("Pelvion"));
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void printsTheCanvasAtItsPhysicalSize()
    {
        AddQueues();
        PrintingMosaic w;
        const QImage canvas = w.start->picCanvas->Image;
        w.Print();
        QVERIFY(w.msg.Calls.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w.start->picTemp1, canvas);

        const QString sPdf = m_cups.TakePdf(kDefault);
        QVERIFY2(!sPdf.isEmpty(), m_cups.Error.constData());
        QCOMPARE(CupsServer::PdfInfo(sPdf, "Pages"), QString("1"));
        // The printer's own paper, not one cut to the canvas.
        const QSize paper = QPrinterInfo::printerInfo(kDefault).defaultPageSize().sizePoints();
        const QString sPage = CupsServer::PdfInfo(sPdf, "Page size");  // "595 x 842 pts (A4)"
        const QSizeF pdfPage(sPage.section(' ', 0, 0).toDouble(), sPage.section(' ', 2, 2).toDouble());
        QVERIFY2(std::abs(pdfPage.width() - paper.width()) <= 1 && std::abs(pdfPage.height() - paper.height()) <= 1,
                 qPrintable(sPage));

        // One picture of the canvas's pixels at the screen's resolution.
        const QList<CupsServer::ImageRow> images = CupsServer::PdfImages(sPdf);
        QCOMPARE(images.size(), 1);
        const int nDpiX = int(1440 / TwipsPerPixelX());
        const int nDpiY = int(1440 / TwipsPerPixelY());
        QCOMPARE(images[0].Width, 500);
        QCOMPARE(images[0].Height, 300);
        QCOMPARE(images[0].PpiX, nDpiX);
        QCOMPARE(images[0].PpiY, nDpiY);
        QCOMPARE(m_cups.PdfImage(sPdf), canvas);

        // Rendered at the screen's resolution, the picture covers the top-left
        // 500 x 300 pixels of the page (within the renderer's rounding) and
        // paper lies around it.
        const QImage page = m_cups.PdfPage(sPdf, nDpiX);
        const QRect inked = InkedArea(page);
        QVERIFY2(page.width() > 500 && page.height() > 300, qPrintable(QString("%1 x %2").arg(page.width()).arg(page.height())));
        QCOMPARE(inked.topLeft(), QPoint(0, 0));
        QVERIFY2(std::abs(inked.width() - 500) <= 1 && std::abs(inked.height() - 300) <= 1,
                 qPrintable(QString("%1 x %2").arg(inked.width()).arg(inked.height())));
    }

    void setUpChoiceHoldsAndCancelChangesNothing()
    {
        AddQueues();
        PrintingMosaic w;
        w.SetUp(kOther, false);
        w.Print();
        QVERIFY2(!m_cups.TakePdf(kDefault).isEmpty(), m_cups.Error.constData());
        QCOMPARE(m_cups.PdfCount(kOther), 0);

        w.SetUp(kOther, true);
        w.Print();
        w.Print();
        QCOMPARE(m_cups.PdfCount(kOther), 2);
        QCOMPARE(m_cups.PdfCount(kDefault), 0);
        QVERIFY(w.msg.Calls.isEmpty());
    }

    void refusedJobSaysSo()
    {
        AddQueues();
        QVERIFY2(m_cups.Lp("cupsreject", {kDefault}), m_cups.Error.constData());
        PrintingMosaic w;
        w.Print();
        QVERIFY(m_cups.Lp("cupsaccept", {kDefault}));
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, QString("Η εκτύπωση απέτυχε."));
        QCOMPARE(w.msg.Calls[0].Style, int(StyleExclamationOk));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(m_cups.PdfCount(kDefault), 0);
    }
};

QTEST_MAIN(tst_PrintCups)
#include "tst_PrintCups.moc"
