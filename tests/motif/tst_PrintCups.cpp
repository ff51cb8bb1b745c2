// Motif prints its canvas, the laid-out cells, to a real print queue: a
// private CUPS scheduler with a PDF printer, the PDF read back. The page
// holds the canvas's own pixels at the screen's resolution, and picTemp1
// is left holding the canvas.

#include "../support/CupsServer.h"
#include "MotifFixture.h"

#include "platform/ui/Twips.h"

class tst_PrintCups : public QObject {
    Q_OBJECT
    CupsServer m_cups;

private slots:
    void initTestCase()
    {
        const QString sMissing = CupsServer::Missing();
        if (!sMissing.isEmpty())
            QSKIP(qPrintable(sMissing));
        QVERIFY2(m_cups.Start(), m_cups.Error.constData());
        QVERIFY2(m_cups.AddPdfQueue("SuitePdf", true), m_cups.Error.constData());
        m_cups.Use();
    }

    void printsTheLaidOutCells()
    {
        MotifWindow w;
        QImage motif(90, 60, QImage::Format_RGB32);
        for (int y = 0; y < motif.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(motif.scanLine(y));
            for (int x = 0; x < motif.width(); ++x)
                row[x] = qRgb(x * 2, y * 4, (x + y) % 7 * 30);
        }
        QVERIFY(w.Open(motif));
        w.Layout(4);
        const QImage canvas = w.Canvas().copy(0, 0, w->G.CanvasSizeX, w->G.CanvasSizeY);
        QCOMPARE(canvas.size(), QSize(180, 120));

        w.Options(5)->trigger();

        QVERIFY(w.msg.Calls.isEmpty());
        QCOMPARE(w.pointer.Calls, QStringList({"Show", "Restore"}));
        QCOMPARE(w->picTemp1, canvas);
        const QString sPdf = m_cups.TakePdf("SuitePdf");
        QVERIFY2(!sPdf.isEmpty(), m_cups.Error.constData());
        const QList<CupsServer::ImageRow> images = CupsServer::PdfImages(sPdf);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0].PpiX, int(1440 / TwipsPerPixelX()));
        QCOMPARE(images[0].PpiY, int(1440 / TwipsPerPixelY()));
        QCOMPARE(m_cups.PdfImage(sPdf), canvas);
    }
};

QTEST_MAIN(tst_PrintCups)
#include "tst_PrintCups.moc"
