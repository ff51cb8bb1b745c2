// The main window's layout on real windows: which scroll bars show, their
// maxima, where the container and the canvas go, in the three variants.
// Expected values are worked out in twips from the controls' real sizes.

#include "ShellTestWindow.h"

#include "platform/ui/Twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {
// The cast drops any fraction. At 15 twips a pixel, which the pixel literals in these tests rely
// on, there is none: Tw(100) is 1500.
int Tw(int nPixels) { return static_cast<int>(PixelsToTwipsX(nPixels)); }
int TwY(int nPixels) { return static_cast<int>(PixelsToTwipsY(nPixels)); }

// A shown window whose client area is w by h pixels.
std::unique_ptr<ShellTestWindow> Window(ProgramKind kind, int w, int h, int canvasX = 1, int canvasY = 1)
{
    auto win = std::make_unique<ShellTestWindow>(kind);
    // The canvas size is set before show(), so that the first layout already works with it.
    win->G.CanvasSizeX = canvasX;
    win->G.CanvasSizeY = canvasY;
    win->show();
    // A function that returns a value cannot use QVERIFY. A window that is not exposed, or does
    // not reach its size, comes back as null, and callers check that before they touch a control.
    if (!QTest::qWaitForWindowExposed(win.get()))
        return nullptr;
    // resize() counts the menu bar too. Adding the difference between window and client height
    // leaves the client with h: with a difference of 22 pixels, h = 400 asks for 422.
    win->resize(w, h + win->height() - win->Client->height());
    if (!QTest::qWaitFor([&] { return win->Client->size() == QSize(w, h); }))
        return nullptr;
    return win;
}

// Both fields are set before the layout is run by hand, so it sees the new width and height
// together.
void SetCanvas(ShellTestWindow& win, int x, int y)
{
    win.G.CanvasSizeX = x;
    win.G.CanvasSizeY = y;
    win.CalculateSize();
}

// isHidden() tells a control's own state, where isVisible() would also be false because a parent
// is not shown.
bool Shown(const QWidget* w) { return !w->isHidden(); }
}

class tst_Layout : public QObject {
    Q_OBJECT
private slots:
    void defaultMosaicCanvasFits()
    {
        auto win = Window(ProgramKind::Mosaic, 800, 600, 500, 300);
        QVERIFY(win);
        // The precondition for having no bars: 7620 is 500 x 15 + 120 and 4620 is 300 x 15 + 120,
        // the canvas plus a margin of 60 twips on both sides. Bigger toolbars fail here, not in
        // the checks that follow.
        QVERIFY(Tw(win->picBack->width()) >= 7620 && TwY(win->picBack->height()) >= 4620);
        QVERIFY(!Shown(win->scrHorizontal) && !Shown(win->scrVertical) && !Shown(win->picFix));
        QCOMPARE(win->picCanvas->geometry(), QRect(TwipsToPixelsX(60), TwipsToPixelsY(60), 500, 300));
    }

    // Canvas sizes relative to an exact fit (needW == availW): dx, dy pixels
    // more, less the other bar's thickness where asked.
    void scrollBarCases_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("lessVertBar");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("lessHorzBar");
        QTest::addColumn<int>("expectedCase");
        // A need equal to the room counts as fitting; a bar takes at least one pixel more.
        QTest::newRow("exact fit both ways") << 0 << false << 0 << false << 1;
        // The height is less by the horizontal bar's thickness, so it exactly fills what that bar
        // leaves and no second bar is due.
        QTest::newRow("width over by one pixel") << 1 << false << 0 << true << 2;
        // One pixel higher than the row before: this still fits the full height, but not the
        // height left by the horizontal bar, so the first bar brings on the second.
        QTest::newRow("width over, bar pushes height over") << 1 << false << 1 << true << 4;
        QTest::newRow("height over by one pixel") << 0 << true << 1 << false << 3;
        QTest::newRow("height over, bar pushes width over") << 1 << true << 1 << false << 4;
        QTest::newRow("both over") << 100 << false << 100 << false << 4;
    }
    void scrollBarCases()
    {
        QFETCH(int, dx);
        QFETCH(bool, lessVertBar);
        QFETCH(int, dy);
        QFETCH(bool, lessHorzBar);
        QFETCH(int, expectedCase);
        auto win = Window(ProgramKind::Mosaic, 700, 500);
        QVERIFY(win);
        const int pw = win->picBack->width();
        const int ph = win->picBack->height();
        const int vb = win->scrVertical->width();
        const int hb = win->scrHorizontal->height();
        // The 8 pixels are the two margins of 60 twips. With pw = 600 and dx = 1, cx is 593, needW
        // is 593 x 15 + 120 = 9015 and availW is 9000: over by one pixel.
        const int cx = pw - 8 + dx - (lessVertBar ? vb : 0);
        const int cy = ph - 8 + dy - (lessHorzBar ? hb : 0);
        SetCanvas(*win, cx, cy);

        const int needW = Tw(cx) + 120, needH = TwY(cy) + 120;
        const int availW = Tw(pw), availH = TwY(ph);
        // Case 1 has no bar, case 2 the horizontal one, case 3 the vertical one, and case 4 both,
        // with picFix in the corner between them.
        const bool horz = expectedCase == 2 || expectedCase == 4;
        const bool vert = expectedCase == 3 || expectedCase == 4;
        QCOMPARE(Shown(win->scrHorizontal), horz);
        QCOMPARE(Shown(win->scrVertical), vert);
        QCOMPARE(Shown(win->picFix), expectedCase == 4);
        QCOMPARE(win->picCanvas->geometry(), QRect(4, 4, cx, cy));
        if (expectedCase == 2) {
            QCOMPARE(win->scrHorizontal->geometry(), QRect(0, ph - hb, pw, hb));
            // The maximum is the overflow plus 15 twips: one pixel over gives 15 + 15 = 30.
            QCOMPARE(win->scrHorizontal->maximum(), needW - availW + 15);
        } else if (expectedCase == 3) {
            QCOMPARE(win->scrVertical->geometry(), QRect(pw - vb, 0, vb, ph));
            QCOMPARE(win->scrVertical->maximum(), needH - availH + 15);
        } else if (expectedCase == 4) {
            // Each bar stops short by the other's thickness, which leaves the corner to picFix.
            // The bars lie inside picBack, whose own size they do not change.
            QCOMPARE(win->scrHorizontal->geometry(), QRect(0, ph - hb, pw - vb, hb));
            QCOMPARE(win->scrVertical->geometry(), QRect(pw - vb, 0, vb, ph - hb));
            // The other bar covers part of the container, so its thickness joins the overflow.
            // With dx = 100 and a bar of 16 pixels that is 240 + 1500 + 15 = 1755.
            QCOMPARE(win->scrHorizontal->maximum(), Tw(vb) + needW - availW + 15);
            QCOMPARE(win->scrVertical->maximum(), TwY(hb) + needH - availH + 15);
            QCOMPARE(win->picFix->pos(), QPoint(pw - vb, ph - hb));
        }
    }

    // At the bars' maxima the canvas ends 75 twips (60 + 15) before the
    // visible area's edge; a 10000-pixel canvas scrolls to its end too.
    void scrollEndLeavesGap_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("canvasX");
        QTest::addColumn<int>("canvasY");
        QTest::newRow("horizontal only") << int(ProgramKind::Mosaic) << 800 << 100;
        QTest::newRow("both") << int(ProgramKind::Mosaic) << 800 << 800;
        // 10000 pixels are 150000 twips, so the maxima have to go far beyond 16 bits.
        QTest::newRow("huge Motif pattern") << int(ProgramKind::Motif) << 10000 << 10000;
    }
    void scrollEndLeavesGap()
    {
        QFETCH(int, kind);
        QFETCH(int, canvasX);
        QFETCH(int, canvasY);
        auto win = Window(ProgramKind(kind), 600, 400, canvasX, canvasY);
        QVERIFY(win);
        // At the maximum the canvas starts at 60 - (need - room + 15). Its width is need - 120, so
        // it ends at room - 75, whatever the sizes.
        win->scrHorizontal->setValue(win->scrHorizontal->maximum());
        const bool vert = Shown(win->scrVertical);
        int visibleRight = win->picBack->width() - (vert ? win->scrVertical->width() : 0);
        // QRect::right() is the last column inside the rectangle; the edge is one further.
        QCOMPARE(Tw(visibleRight) - Tw(win->picCanvas->geometry().right() + 1), 75);
        if (vert) {
            win->scrVertical->setValue(win->scrVertical->maximum());
            // In these rows a vertical bar comes together with a horizontal one, so its height is
            // taken off without asking.
            const int visibleBottom = win->picBack->height() - win->scrHorizontal->height();
            QCOMPARE(TwY(visibleBottom) - TwY(win->picCanvas->geometry().bottom() + 1), 75);
        }
    }

    void growingUntilItFitsResetsTheBars()
    {
        auto win = Window(ProgramKind::Mosaic, 400, 300, 500, 300);
        QVERIFY(win);
        QVERIFY(Shown(win->scrHorizontal) && Shown(win->scrVertical));
        win->scrHorizontal->setValue(600);
        win->scrVertical->setValue(300);
        // Bar values are twips: 600 / 15 = 40 and 300 / 15 = 20 pixels, taken off the margin of 4.
        QCOMPARE(win->picCanvas->pos(), QPoint(4 - 40, 4 - 20));
        win->resize(900, 700);
        QTRY_VERIFY(!Shown(win->scrHorizontal));
        QVERIFY(!Shown(win->scrVertical) && !Shown(win->picFix));
        // A value left behind in a hidden bar would keep the canvas at -36, with no bar to bring
        // it back.
        QCOMPARE(win->scrHorizontal->value(), 0);
        QCOMPARE(win->scrVertical->value(), 0);
        QCOMPARE(win->picCanvas->pos(), QPoint(4, 4));
    }

    void variants_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Unit") << int(ProgramKind::Unit);
        QTest::newRow("Mosaic") << int(ProgramKind::Mosaic);
        QTest::newRow("Motif") << int(ProgramKind::Motif);
    }
    void variants()
    {
        QFETCH(int, kind);
        const int w = 640, h = 480;
        auto win = Window(ProgramKind(kind), w, h, 50, 50);
        QVERIFY(win);
        const int oh = win->tlbOptions->height();
        QCOMPARE(win->tlbOptions->geometry(), QRect(0, 0, w, oh));
        QCOMPARE(win->staBar->geometry(), QRect(0, h - win->staBar->height(), w, win->staBar->height()));
        QCOMPARE(win->tlbTools->pos(), QPoint(0, oh));

        const QRect back = win->picBack->geometry();
        // The container lies 30 twips, 2 pixels, away from the toolbars above and to its left. The
        // 60 taken off its height leave the same 30 above the status bar.
        QCOMPARE(back.top(), TwipsToPixelsY(TwY(oh) + 30));
        QCOMPARE(back.left(), TwipsToPixelsX(Tw(win->tlbTools->width()) + 30));
        QCOMPARE(back.height(), TwipsToPixelsY(TwY(h) - TwY(oh) - TwY(win->staBar->height()) - 60));
        if (ProgramKind(kind) == ProgramKind::Motif) {
            // Without a drawing toolbar the container runs on to 30 twips before the client's
            // right edge.
            QVERIFY(!win->findChild<QToolBar*>("tlbDrawing"));
            QCOMPARE(Tw(w) - Tw(back.right() + 1), 30);
        } else {
            const QToolBar* drawing = win->tlbDrawing;
            // The toolbar starts 60 twips right of where it would end flush, so its last 4 pixels
            // lie beyond the client's edge.
            QCOMPARE(drawing->pos(), QPoint(TwipsToPixelsX(Tw(w) - Tw(drawing->width()) + 60),
                                            TwipsToPixelsY(TwY(oh) + 30)));
            QCOMPARE(Tw(drawing->x()) - Tw(back.right() + 1), 90);
            QCOMPARE(win->picPallete->pos(),
                     QPoint(TwipsToPixelsX(Tw(w) - 650), TwipsToPixelsY(TwY(drawing->height()) + TwY(oh) + 400)));
        }

        // Only Unit repaints its canvas inside the layout itself.
        int painted = 0;
        // No events are processed between the layout call and the check, so a repaint that is
        // merely posted does not count; the signal has to come during CalculateSize().
        connect(win->picCanvas, &PictureBox::Paint, this, [&](QPainter&) { ++painted; });
        win->CalculateSize();
        QCOMPARE(painted > 0, ProgramKind(kind) == ProgramKind::Unit);
    }

    void tooSmallWindowKeepsTheContainer()
    {
        auto win = Window(ProgramKind::Mosaic, 500, 400, 600, 100);
        QVERIFY(win);
        const QSize before = win->picBack->size();
        const int maxBefore = win->scrHorizontal->maximum();
        QVERIFY(Shown(win->scrHorizontal));
        // The menu bar keeps its height: the client area gets one pixel.
        win->resize(1, 1 + win->height() - win->Client->height());
        // The client is now narrower than the tools toolbar alone, so no width is left for the
        // container. Its size and the bar's maximum must stay as they were.
        QTRY_VERIFY(win->Client->width() < win->tlbTools->width());
        QCOMPARE(win->picBack->size(), before);
        QCOMPARE(win->scrHorizontal->maximum(), maxBefore);
        // The steps that can still be taken are taken.
        QCOMPARE(win->tlbDrawing->x(),
                 TwipsToPixelsX(Tw(win->Client->width()) - Tw(win->tlbDrawing->width()) + 60));
        QCOMPARE(win->picPallete->x(), TwipsToPixelsX(Tw(win->Client->width()) - 650));
        QVERIFY(Shown(win->scrHorizontal) && !Shown(win->scrVertical));

        win->resize(500, 400 + win->height() - win->Client->height());
        QTRY_COMPARE(win->Client->size(), QSize(500, 400));
        QCOMPARE(win->picBack->size(), before);
    }

    void scrollBarsMoveTheCanvas()
    {
        auto win = Window(ProgramKind::Mosaic, 400, 300, 800, 800);
        QVERIFY(win);
        win->scrHorizontal->setValue(120);
        QCOMPARE(win->picCanvas->pos(), QPoint(4 - 8, 4));
        // While the thumb is dragged the canvas follows it, before the value
        // itself changes.
        win->scrVertical->setTracking(false);
        // With tracking off and the slider down, setSliderPosition() emits sliderMoved() but
        // leaves value() alone. The canvas has to follow the slider's position: 300 / 15 = 20
        // pixels.
        win->scrVertical->setSliderDown(true);
        win->scrVertical->setSliderPosition(300);
        QCOMPARE(win->scrVertical->value(), 0);
        QCOMPARE(win->picCanvas->pos(), QPoint(4 - 8, 4 - 20));
        QCOMPARE(win->picCanvas->size(), QSize(800, 800));
    }

    void scrollBarsHandTheFocusToTheCanvas()
    {
        auto win = Window(ProgramKind::Mosaic, 400, 300, 800, 800);
        QVERIFY(win);
        win->activateWindow();
        // focusWidget() reports a widget once the window is active, so the test waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(win.get()));
        for (QScrollBar* bar : {win->scrHorizontal, win->scrVertical}) {
            // The focus is moved away before each bar; otherwise the second check could pass on
            // the focus left by the first.
            win->Client->setFocus();
            bar->setFocus();
            QCOMPARE(QApplication::focusWidget(), win->picCanvas);
        }
        QTest::mouseClick(win->scrHorizontal, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), win->picCanvas);
    }

    void loadPlacesTheWindowInsideTheScreen()
    {
        ShellTestWindow win(ProgramKind::Mosaic);
        win.Form_Load();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(win.pos(), screen.topLeft() + QPoint(TwipsToPixelsX(500), TwipsToPixelsY(500)));
        // With the offset of 500 twips, a size 1000 twips smaller leaves the same border on all
        // four sides.
        QCOMPARE(win.size(), QSize(TwipsToPixelsX(Tw(screen.width()) - 1000),
                                   TwipsToPixelsY(TwY(screen.height()) - 1000)));
        // A single step of 120 twips moves the canvas by 8 pixels, a page step of 1200 by 80.
        QCOMPARE(win.scrHorizontal->singleStep(), 120);
        QCOMPARE(win.scrVertical->pageStep(), 1200);
        QCOMPARE(win.scrVertical->maximum(), 0);
    }
};

QTEST_MAIN(tst_Layout)
#include "tst_Layout.moc"
