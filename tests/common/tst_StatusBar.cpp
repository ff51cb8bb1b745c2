// The five status panels of Unit and Mosaic: their start texts, widths,
// and the size and pointer read-outs.

#include "ScriptedMainWindow.h"

#include "common/StatusBar.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {
// Asks for panels 1, 2, 3 and so on until StatusPanel returns null, so the length of the list is
// the number of panels. The rebuild check in startTexts relies on this: leftover panels would make
// the list longer than five.
QStringList Texts(QStatusBar* bar)
{
    QStringList texts;
    for (int i = 1; QLabel* panel = StatusPanel(bar, i); ++i)
        texts.append(panel->text());
    return texts;
}
}

class tst_StatusBar : public QObject {
    Q_OBJECT
private slots:
    void startTexts()
    {
        ScriptedMainWindow w;
        InitStatusBar(w);
        QCOMPARE(Texts(w.staBar),
                 (QStringList{"   ", "   ", "   ", "Πλέγμα: 20X20", "Καμβάς: 500X300"}));
        // Rebuilding replaces the panels rather than adding more.
        w.G.GridSizeX = 30;
        InitStatusBar(w);
        QCOMPARE(Texts(w.staBar).size(), 5);
        QCOMPARE(StatusPanel(w.staBar, 4)->text(), QString("Πλέγμα: 30X20"));
    }

    // Setting the sizes in G leaves the labels as they were; UpdateSizePanels is what copies them
    // into panels 4 and 5. The values are shown as they stand, with no clamping: -4 gives
    // "700X-4".
    void sizePanelsChangeOnlyOnUpdate()
    {
        ScriptedMainWindow w;
        InitStatusBar(w);
        w.G.CanvasSizeX = 700;
        w.G.CanvasSizeY = -4;
        w.G.GridSizeY = 100;
        QCOMPARE(StatusPanel(w.staBar, 5)->text(), QString("Καμβάς: 500X300"));
        UpdateSizePanels(w);
        QCOMPARE(StatusPanel(w.staBar, 4)->text(), QString("Πλέγμα: 20X100"));
        QCOMPARE(StatusPanel(w.staBar, 5)->text(), QString("Καμβάς: 700X-4"));
    }

    void pointerPosition()
    {
        ScriptedMainWindow w;
        InitStatusBar(w);
        w.G.PointerX = 120;
        w.G.PointerY = 45;
        ShowPointerPosition(w, true);
        QCOMPARE(StatusPanel(w.staBar, 3)->text(), QString("Σημείο X:120 Ψ:45"));
        ShowPointerPosition(w, false);
        // A null QString compares equal to an empty one, so this asks for a panel with no text at
        // all, not for the three spaces it starts with.
        QCOMPARE(StatusPanel(w.staBar, 3)->text(), QString());
    }

    void firstPanelTakesTheRest()
    {
        ScriptedMainWindow w;
        InitStatusBar(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Widths in twips, indexed by panel number less one. The 0 stands in for panel 1, whose
        // width is not fixed, and is not read because the loop below starts at panel 2.
        const int widths[] = {0, 1900, 1700, 1500, 1500};
        int nFirst = 0;
        // The bar grows from 900 to 1100 pixels while panels 2 to 5 keep their widths, so panel 1
        // must gain all 200. In the first pass nFirst is still 0 and there is nothing to compare
        // with.
        for (int nBar : {900, 1100}) {
            w.staBar->setGeometry(0, 0, nBar, 24);
            QCoreApplication::processEvents();
            for (int i = 2; i <= 5; ++i)
                QCOMPARE(StatusPanel(w.staBar, i)->width(), TwipsToPixelsX(widths[i - 1]));
            const int nNow = StatusPanel(w.staBar, 1)->width();
            if (nFirst)
                QCOMPARE(nNow - nFirst, 200);
            nFirst = nNow;
        }
        QVERIFY(nFirst > 0);
    }
    // The widest texts the panels are given must show whole: a clipped
    // read-out shows another number ("Ψ:15" for 150).
    void widestTextsFit_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("text");
        QTest::newRow("distance, five decimals") << 2 << QString("Απόσταση: 1131,37085");
        QTest::newRow("pointer") << 3 << QString("Σημείο X:800 Ψ:800");
        QTest::newRow("pointer left of the canvas") << 3 << QString("Σημείο X:-800 Ψ:-800");
        QTest::newRow("grid") << 4 << QString("Πλέγμα: 100X100");
        QTest::newRow("canvas") << 5 << QString("Καμβάς: 800X800");
        // Mosaic's distance has up to 15 significant digits, and its paste
        // grows the canvas to 10000 pixels a side.
        QTest::newRow("distance, fifteen digits") << 2 << QString("Απόσταση: 14142,1356237310");
        QTest::newRow("pointer on a large canvas") << 3 << QString("Σημείο X:-10000 Ψ:-10000");
        QTest::newRow("large canvas") << 5 << QString("Καμβάς: 10000X10000");
    }
    void widestTextsFit()
    {
        QFETCH(int, panel);
        QFETCH(QString, text);
        ScriptedMainWindow w;
        InitStatusBar(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.staBar->setGeometry(0, 0, 1100, 24);
        QLabel* label = StatusPanel(w.staBar, panel);
        // The text goes straight into the label, so this measures the panel's width against its
        // font, not the code that composes the read-outs.
        label->setText(text);
        QCoreApplication::processEvents();
        // QLabel keeps its margin on both sides but its indent only on the side the text is
        // aligned to, so the margin counts twice and the indent once.
        const int nRoom = label->contentsRect().width() - 2 * label->margin() - label->indent();
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= nRoom);
    }
};

QTEST_MAIN(tst_StatusBar)
#include "tst_StatusBar.moc"
