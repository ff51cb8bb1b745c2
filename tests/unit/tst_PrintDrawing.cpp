// Printing Unit's drawing: the picture is the canvas as shown (selection
// marks, shape and vertex names) without the grid, canvas-sized and at its
// physical size, reached from the File menu and the command toolbar; the
// drawing is left as it was. Through the printer double, and once to a
// real print queue (a private CUPS scheduler with a PDF printer).

#include "../support/CupsServer.h"
#include "DrawingFixture.h"

#include "platform/desktop/ScriptedPrinter.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/RecordingHourglass.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QTest>

namespace {
// The canvas as the window's own paint handler shows it, with the grid
// dots on or off.
QImage Shown(frmMain& form, bool bGrid)
{
    const bool bWas = form.G.ShowGrid;
    form.G.ShowGrid = bGrid;
    form.RepaintCanvas();
    const QImage shown = form.picCanvas->Image;
    form.G.ShowGrid = bWas;
    form.RepaintCanvas();
    return shown;
}

// The figures alone, with no marks or names.
QImage FiguresAlone(frmMain& form)
{
    QImage picture(form.G.CanvasSizeX, form.G.CanvasSizeY, QImage::Format_RGB32);
    picture.fill(form.picCanvas->palette().color(QPalette::Base));
    DeviceContext hdc(picture);
    for (const auto& shape : form.G.Shapes)
        shape->Draw(hdc, false);
    return picture;
}
}

class tst_PrintDrawing : public QObject {
    Q_OBJECT
private slots:
    void printsTheDrawingAsShownWithoutGrid_data()
    {
        QTest::addColumn<bool>("bToolbar");
        QTest::newRow("File menu") << false;
        QTest::newRow("toolbar button 5") << true;
    }
    void printsTheDrawingAsShownWithoutGrid()
    {
        QFETCH(bool, bToolbar);
        DrawingWindow w;
        auto& printer = InstallService<ScriptedPrinter>(w.form->Services().SystemPrinter);
        auto& pointer = InstallService<RecordingHourglass>(w.form->Services().WaitPointer);
        w.form->mnuViewNameObjects->trigger();
        w.form->mnuViewNamePoints->trigger();
        w.DrawSegment(40, 50, 200, 120);
        w.DrawSegment(300, 60, 320, 300);
        w.Select({1});
        QVERIFY(w.form->G.ShowGrid);
        const bool bUndo = w.form->mnuEditUndo->isEnabled();
        const QStringList names = w.Names();

        if (bToolbar)
            ToolbarButton(w.form->tlbOptions, 5)->trigger();
        else
            w.form->mnuFilePrint->trigger();

        QCOMPARE(printer.Jobs.size(), 1);
        const QImage printed = printer.Jobs.first().Picture;
        QCOMPARE(printed.size(), QSize(700, 400));
        QCOMPARE(printer.Jobs.first().SizeTwips, QSizeF(700 * TwipsPerPixelX(), 400 * TwipsPerPixelY()));
        QCOMPARE(printed, Shown(*w.form, false));
        QVERIFY(printed != Shown(*w.form, true));    // the grid is on the screen
        QVERIFY(printed != FiguresAlone(*w.form));   // marks and names are printed
        QCOMPARE(w.form->picTemp1, printed);
        QCOMPARE(pointer.Calls, QStringList({"Show", "Restore"}));
        QVERIFY(w.msg.Calls.isEmpty());
        QCOMPARE(w.Names(), names);
        QCOMPARE(w.Selected(), QStringList({names[1]}));
        QVERIFY(w.form->G.Modified);
        QCOMPARE(w.form->mnuEditUndo->isEnabled(), bUndo);
    }

    // The only test here that reaches the print system.
    void printsTheDrawingToARealQueue()
    {
        const QString sMissing = CupsServer::Missing();
        if (!sMissing.isEmpty())
            QSKIP(qPrintable(sMissing));
        CupsServer cups;
        QVERIFY2(cups.Start(), cups.Error.constData());
        QVERIFY2(cups.AddPdfQueue("SuitePdf", true), cups.Error.constData());
        cups.Use();
        DrawingWindow w;
        w.form->mnuViewNameObjects->trigger();
        w.form->mnuViewNamePoints->trigger();
        w.DrawSegment(40, 50, 200, 120);
        w.DrawSegment(300, 60, 320, 300);

        w.form->mnuFilePrint->trigger();

        QVERIFY(w.msg.Calls.isEmpty());
        const QString sPdf = cups.TakePdf("SuitePdf");
        QVERIFY2(!sPdf.isEmpty(), cups.Error.constData());
        const QList<CupsServer::ImageRow> images = CupsServer::PdfImages(sPdf);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0].PpiX, int(1440 / TwipsPerPixelX()));
        QCOMPARE(cups.PdfImage(sPdf), Shown(*w.form, false));
    }

    void printsAnEmptyDrawingAsABlankCanvas()
    {
        DrawingWindow w;
        auto& printer = InstallService<ScriptedPrinter>(w.form->Services().SystemPrinter);
        w.form->G.CanvasSizeX = 123;
        w.form->G.CanvasSizeY = 45;

        w.form->mnuFilePrint->trigger();

        QCOMPARE(printer.Jobs.size(), 1);
        QImage blank(123, 45, QImage::Format_RGB32);
        blank.fill(w.form->picCanvas->palette().color(QPalette::Base));
        QCOMPARE(printer.Jobs.first().Picture, blank);
        QVERIFY(!w.form->G.Modified);
    }
};

QTEST_MAIN(tst_PrintDrawing)
#include "tst_PrintDrawing.moc"
