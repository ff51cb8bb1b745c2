// The colour palette on a real main window: start colours, clicks and
// double clicks on picPallete with the colour dialog answered by a double,
// and what the box shows.

#include "TestMain.h"

#include "platform/ui/ScriptedColorDialog.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// A COLORREF keeps red in its lowest byte, so kRed is 0x0000FF, while a QRgb has red above green
// and blue. Pixels read from an image therefore pass through FromQRgb before they are compared
// with these.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Stands for a colour set by a test or by the dialog; it differs from the red, white and black
// expected elsewhere.
constexpr COLORREF kOrchid = RGB(218, 112, 214);

// A Mosaic window as start-up leaves it: palette built, the drawing
// attributes taken from the swatches, the box shown and painted once.
struct PalleteFixture {
    // Must be declared before dialog: members are initialised in the order of declaration, and the
    // reference below is obtained through main's services.
    TestMain main{ProgramKind::Mosaic};
    ScriptedColorDialog& dialog = InstallService<ScriptedColorDialog>(main.Services().dlgColor);

    // The order matters. The swatch colours exist once the palette is built, and the cells can be
    // hit only after a paint, so PaintPalette has to run before a test clicks.
    PalleteFixture()
    {
        main.InitPalette();
        main.G.OutlineColor = main.Palette.GetOutlineColor();
        main.G.FillColor = main.Palette.GetFillColor();
        main.show();
        PaintPalette(main);
    }
    // Renders the box anew through grab() and reads one pixel of the result, so it shows what the
    // paint code draws now. The coordinates are image pixels, which match widget coordinates at a
    // scale factor of 1.
    COLORREF Shown(int x, int y) const { return FromQRgb(main.picPallete->grab().toImage().pixel(x, y)); }
    COLORREF OutlineSwatch() const { return Shown(9, 247); }
    COLORREF FillSwatch() const { return Shown(25, 263); }  // below the outline swatch
    void DoubleClick(Qt::MouseButton button, QPoint at)
    {
        // As the window system delivers it: press, release, double click, release.
        QTest::mousePress(main.picPallete, button, {}, at);
        QTest::mouseRelease(main.picPallete, button, {}, at);
        // The double-click event takes the place of a second press. The box therefore gets one
        // MouseDown in the whole sequence, which doubleClick() checks with its spy.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, main.picPallete->mapToGlobal(at), button, button, {});
        QApplication::sendEvent(main.picPallete, &dbl);
        QTest::mouseRelease(main.picPallete, button, {}, at);
    }
};

// Cells lie in two columns, even indices left and odd ones right, with 17 pixels from row to row.
// Cell 4 gives (9, 17 * 2 + 9) = (9, 43) and cell 27 gives (26, 17 * 13 + 9) = (26, 230).
QPoint CellCentre(int nIndex)
{
    return QPoint(nIndex % 2 == 0 ? 9 : 26, 17 * (nIndex / 2) + 9);
}
}

// startColours and outOfRangeIndices use a bare Pallete without a window; the others go through
// PalleteFixture. The click tests follow one change through the drawing attributes in G, the
// palette's own outline and fill, and the painted swatches, which must agree.
class tst_Pallete : public QObject {
    Q_OBJECT
private slots:
    void startColours();
    void outOfRangeIndices();
    void click_data();
    void click();
    void doubleClick_data();
    void doubleClick();
    void paintShowsCellsAndSwatches();
    void repaintShowsRedefinedColours();
};

void tst_Pallete::startColours()
{
    Pallete p;
    p.InitPalette();
    QCOMPARE(p.GetPaletteColor(0), kWhite);
    QCOMPARE(p.GetPaletteColor(4), kRed);
    QCOMPARE(p.GetPaletteColor(17), RGB(128, 128, 64));
    QCOMPARE(p.GetPaletteColor(25), RGB(64, 0, 255));
    QCOMPARE(p.GetPaletteColor(27), RGB(128, 64, 0));
    // Two cells hold the same colour, so a colour alone does not tell which cell it came from.
    QCOMPARE(p.GetPaletteColor(11), p.GetPaletteColor(16));
    QCOMPARE(p.GetOutlineColor(), kBlack);
    QCOMPARE(p.GetFillColor(), kWhite);
    // No cell is hit before the first paint.
    QCOMPARE(p.PaletteHitTest(CellCentre(0)), -1);
    // Before a paint the cells have no place yet, and the origin must not count as inside one of
    // them.
    QCOMPARE(p.PaletteHitTest(QPoint(0, 0)), -1);
}

void tst_Pallete::outOfRangeIndices()
{
    Pallete p;
    p.InitPalette();
    const auto before = p.PaletteColors;
    // Valid indices run from 0 to 27, so -1 and 28 are the nearest ones outside. Reading there
    // gives black and setting is ignored.
    for (int n : {-1, 28, 1000}) {
        QCOMPARE(p.GetPaletteColor(n), kBlack);
        p.SetPaletteColor(n, kOrchid);
    }
    QVERIFY(p.PaletteColors == before);
}

void tst_Pallete::click_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<COLORREF>("outline");
    QTest::addColumn<COLORREF>("fill");
    // Start: outline orchid, fill orchid, so every change shows.
    QTest::newRow("left on cell 4: outline red") << int(Qt::LeftButton) << QPoint(9, 43) << kRed << kOrchid;
    // (2, 2) is the first pixel of cell 0, so the left and top edges belong to the cell.
    QTest::newRow("right on cell 0: fill white") << int(Qt::RightButton) << QPoint(2, 2) << kOrchid << kWhite;
    // (33, 237) is the last pixel of cell 27: 19 + 15 - 1 across and 17 * 13 + 2 + 15 - 1 down.
    // The middle button sets the fill as the right one does.
    QTest::newRow("middle on cell 27: fill") << int(Qt::MiddleButton) << QPoint(33, 237) << kOrchid << RGB(128, 64, 0);
    QTest::newRow("gap between the columns, x = 18") << int(Qt::LeftButton) << QPoint(18, 43) << kOrchid << kOrchid;
    // Cell 4 covers x = 2 to 16; its right edge, 17, is already outside. The bottom edge is left
    // out in the same way, as the row for y = 238 shows.
    QTest::newRow("right edge of cell 4, x = 17") << int(Qt::LeftButton) << QPoint(17, 43) << kOrchid << kOrchid;
    QTest::newRow("gap between rows, y = 17") << int(Qt::LeftButton) << QPoint(9, 17) << kOrchid << kOrchid;
    QTest::newRow("below the cells, y = 238") << int(Qt::LeftButton) << QPoint(9, 238) << kOrchid << kOrchid;
    QTest::newRow("on the swatches") << int(Qt::LeftButton) << QPoint(9, 247) << kOrchid << kOrchid;
}

void tst_Pallete::click()
{
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(COLORREF, outline);
    QFETCH(COLORREF, fill);
    PalleteFixture f;
    // The colour is held in G and in the palette, so both are set to the same start value before
    // the click.
    f.main.G.OutlineColor = kOrchid;
    f.main.G.FillColor = kOrchid;
    f.main.Palette.SetOutlineColor(kOrchid);
    f.main.Palette.SetFillColor(kOrchid);
    QTest::mouseClick(f.main.picPallete, Qt::MouseButton(button), {}, at);
    QCOMPARE(f.main.G.OutlineColor, outline);
    QCOMPARE(f.main.G.FillColor, fill);
    QCOMPARE(f.main.Palette.GetOutlineColor(), outline);
    QCOMPARE(f.main.Palette.GetFillColor(), fill);
    QCOMPARE(f.OutlineSwatch(), outline);
    QCOMPARE(f.FillSwatch(), fill);
    // The point and the button are recorded for a miss as well as for a hit. The button is stored
    // as 1 for left, 2 for right and 4 for middle.
    QCOMPARE(f.main.PalettePoint, at);
    QCOMPARE(f.main.PaletteButton, int16_t(button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4));
    QVERIFY(f.dialog.OpenedOn.isEmpty());
}

void tst_Pallete::doubleClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("answerOk");
    // The colours the dialog was opened on, in order; an empty list means that it was not opened.
    QTest::addColumn<QList<COLORREF>>("openedOn");
    QTest::addColumn<COLORREF>("cell");  // cell 4 afterwards
    QTest::addColumn<COLORREF>("outline");
    QTest::addColumn<COLORREF>("fill");
    // The press first makes the outline red, the colour of cell 4. The dialog then opens on that
    // red, and its answer replaces both the cell's colour and the outline.
    QTest::newRow("left, OK") << int(Qt::LeftButton) << CellCentre(4) << true << QList<COLORREF>{kRed}
                              << kOrchid << kOrchid << kWhite;
    QTest::newRow("left, Cancel: only the press remains") << int(Qt::LeftButton) << CellCentre(4) << false
                                                          << QList<COLORREF>{kRed} << kRed << kRed << kWhite;
    // The red fill comes from the press; the black outline is the start colour, and the waiting
    // dialog answer must not be used.
    QTest::newRow("right: the fill only, no dialog") << int(Qt::RightButton) << CellCentre(4) << true
                                                     << QList<COLORREF>{} << kRed << kBlack << kRed;
    QTest::newRow("left off the cells: nothing") << int(Qt::LeftButton) << QPoint(18, 43) << true
                                                 << QList<COLORREF>{} << kRed << kBlack << kWhite;
}

void tst_Pallete::doubleClick()
{
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(bool, answerOk);
    QFETCH(QList<COLORREF>, openedOn);
    QFETCH(COLORREF, cell);
    QFETCH(COLORREF, outline);
    QFETCH(COLORREF, fill);
    PalleteFixture f;
    // An empty optional plays the part of Cancel. An answer is queued even for rows that expect no
    // dialog, so openedOn is what tells whether one appeared.
    if (answerOk)
        f.dialog.Answers.append(kOrchid);
    else
        f.dialog.Answers.append(std::nullopt);
    // Must be connected before the double click, or the press would be missed.
    QSignalSpy presses(f.main.picPallete, &PictureBox::MouseDown);

    f.DoubleClick(Qt::MouseButton(button), at);

    QCOMPARE(presses.count(), 1);
    QCOMPARE(f.dialog.OpenedOn, openedOn);
    QCOMPARE(f.main.Palette.GetPaletteColor(4), cell);
    QCOMPARE(f.main.G.OutlineColor, outline);
    QCOMPARE(f.main.G.FillColor, fill);
    QCOMPARE(f.OutlineSwatch(), outline);
    QCOMPARE(f.FillSwatch(), fill);
    QCOMPARE(f.Shown(CellCentre(4).x(), CellCentre(4).y()), cell);
}

void tst_Pallete::paintShowsCellsAndSwatches()
{
    PalleteFixture f;
    const QImage shown = f.main.picPallete->grab().toImage();
    for (int i = 0; i < Pallete::CellCount; ++i) {
        const QPoint c = CellCentre(i);
        QCOMPARE(FromQRgb(shown.pixel(c)), f.main.Palette.GetPaletteColor(i));
        const RECT r = f.main.Palette.PaletteCells[i];
        // RECT's right and bottom lie one past the last pixel, so plain differences give the size.
        // Cell 27 comes to (19, 223) with 15 x 15 pixels.
        QCOMPARE(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                 QRect(i % 2 == 0 ? 2 : 19, 17 * (i / 2) + 2, 15, 15));
    }
    // Sunken edges: a white cell's top-left corner is shaded, its centre not.
    QVERIFY(FromQRgb(shown.pixel(2, 2)) != kWhite);
    QCOMPARE(f.OutlineSwatch(), kBlack);
    QCOMPARE(f.FillSwatch(), kWhite);
    // The swatch box's ground is the workspace colour picBack shows.
    const QColor workspace = f.main.picBack->palette().color(QPalette::Window);
    // The point lies beside the outline swatch and above the fill swatch. Both sides are QRgb
    // values here, so no conversion is needed.
    QCOMPARE(shown.pixel(30, 246), workspace.rgb());
}

void tst_Pallete::repaintShowsRedefinedColours()
{
    PalleteFixture f;
    // The colours are changed through the palette alone, with no click, so what Shown reads next
    // can come only from a fresh paint.
    f.main.Palette.SetPaletteColor(9, kOrchid);
    f.main.Palette.SetFillColor(kRed);
    // Covering and uncovering repaints the box from the present colours.
    QCOMPARE(f.Shown(CellCentre(9).x(), CellCentre(9).y()), kOrchid);
    QCOMPARE(f.FillSwatch(), kRed);
}

// Brings up a QApplication, without which no widget could be created or grabbed.
QTEST_MAIN(tst_Pallete)
#include "tst_Pallete.moc"
