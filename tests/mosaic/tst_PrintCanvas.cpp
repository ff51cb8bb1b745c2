// Mosaic's print command through the printer double: the picture alone
// (a floating selection where it floats, no grid lines or frame) from the
// toolbar and the File menu, and a floating selection that keeps its
// background through the print's use of picTemp1.

#include "PictureFixture.h"

#include "mosaic/EditCommands.h"
#include "platform/desktop/ScriptedPrinter.h"

#include <QAction>

class tst_PrintCanvas : public QObject {
    Q_OBJECT
private slots:
    void floatingSelectionKeepsItsBackground_data()
    {
        QTest::addColumn<bool>("bToolbar");
        QTest::newRow("toolbar button 5") << true;
        QTest::newRow("File menu") << false;
    }
    void floatingSelectionKeepsItsBackground()
    {
        QFETCH(bool, bToolbar);
        MosaicStart w = StartMosaic();
        auto& printer = InstallService<ScriptedPrinter>(w->Services().SystemPrinter);
        const QImage picture = Traceable(500, 300);
        w->picCanvas->Image = picture;
        const QImage pasted = Blank(30, 20, Qt::red);
        w.Clip->Picture = pasted;
        EditPaste(*w);
        w->G.ShowGrid = true;
        w->picCanvas->repaint();

        if (bToolbar)
            ToolbarButton(w->tlbOptions, 5)->trigger();
        else
            w->mnuFilePrint->trigger();

        QCOMPARE(printer.Jobs.size(), 1);
        QCOMPARE(printer.Jobs[0].Picture, Placed(picture, pasted, 0, 0));
        QCOMPARE(w->picTemp1, Placed(picture, pasted, 0, 0));
        // The pixels the paste covered come back when the selection moves on.
        MoveSelection(*w, {5, 5}, {{105, 55}});
        QCOMPARE(w->picCanvas->Image, Placed(picture, pasted, 100, 50));
    }
};

QTEST_MAIN(tst_PrintCanvas)
#include "tst_PrintCanvas.moc"
