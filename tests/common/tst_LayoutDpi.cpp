// The layout on a screen of 128 logical DPI, where a pixel is 11.25 twips
// and a bar's thickness in twips ends in a half: the maxima of both bars
// round the sum with the other bar's thickness, halves to even.

#include "ShellTestWindow.h"

#include "platform/text/Rounding.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class tst_LayoutDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TwipsPerPixelX(), 11.25); }

    void bothBarsRoundTheSumWithTheOtherBar()
    {
        ShellTestWindow win(ProgramKind::Mosaic);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.resize(600, 400 + win.height() - win.Client->height());
        QTRY_COMPARE(win.Client->size(), QSize(600, 400));
        const int pw = win.picBack->width();
        const int ph = win.picBack->height();
        const double vertWidth = PixelsToTwipsX(win.scrVertical->width());
        const double horzHeight = PixelsToTwipsY(win.scrHorizontal->height());
        QVERIFY(vertWidth != RoundHalfEven(vertWidth) && horzHeight != RoundHalfEven(horzHeight));

        // Odd and even overflows: only an odd one tells the sum's rounding
        // from rounding the thickness first.
        bool oddSeen = false;
        for (int extra = 0; extra < 4; ++extra) {
            win.G.CanvasSizeX = pw + 100 + extra;
            win.G.CanvasSizeY = ph + 100 + extra;
            win.CalculateSize();
            QVERIFY(!win.picFix->isHidden());
            const int overW = RoundHalfEven(win.G.CanvasSizeX * 11.25 + 120) - RoundHalfEven(pw * 11.25) + 15;
            const int overH = RoundHalfEven(win.G.CanvasSizeY * 11.25 + 120) - RoundHalfEven(ph * 11.25) + 15;
            oddSeen = oddSeen || overW % 2 != 0;
            QCOMPARE(win.scrHorizontal->maximum(), RoundHalfEven(vertWidth + overW));
            QCOMPARE(win.scrVertical->maximum(), RoundHalfEven(horzHeight + overH));
        }
        QVERIFY(oddSeen);
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
               R"( "logicalDpi": 128, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    // The screen's DPI as it stands, not scaled back to 96.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    tst_LayoutDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LayoutDpi.moc"
