// Unit's main window after start-up, its toolbars and the view toggles.

#include "UnitFixture.h"

#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "platform/ui/Twips.h"
#include "unit/shapes/cShape.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

// Checks the main window through its public widgets and the settings in form->G. Each test
// function gets its own window from StartUnit, and a data-driven one gets a new window for every
// row, so no test depends on what another left behind. Buttons and status panels are looked up by
// one-based number through ToolbarButton and StatusPanel. The interactive tests trigger an action,
// then compare the setting, the checked marks and the canvas picture or cursor that should follow
// from it.
class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void freshStart();
    void defaults();
    // Qt Test pairs a slot with its _data slot by name: toolbarTables runs once for each row that
    // toolbarTables_data adds, so the two must be renamed together.
    void toolbarTables_data();
    void toolbarTables();
    void menuTitles();
    void toolButtonSelectsTool();
    void toggles_data();
    void toggles();
    void canvasCursor_data();
    void canvasCursor();
    void statusBarCoversTheToolbars();
};

// A view setting shows in several places: a button, a View menu item and a flag in G. This test
// checks that they agree at start-up: snap and grid on, both kinds of names off. The flags behind
// the two name settings are checked in defaults().
void tst_frmMain::freshStart()
{
    auto form = StartUnit();
    QCOMPARE(form->windowTitle(), QString("Ανώνυμο - Kardela"));
    QCOMPARE(form->G.CurrentTool, 3);
    QVERIFY(ToolbarButton(form->tlbTools, 3)->isChecked());
    // The tools exclude one another, so with tool 3 checked its neighbours 2 and 4 and the tools
    // at both ends of the range, 1 and 14, must be unchecked.
    for (int n : {1, 2, 4, 14})
        QVERIFY(!ToolbarButton(form->tlbTools, n)->isChecked());
    // Buttons 16 to 19 are independent toggles rather than tools; they keep their own checked
    // state whatever tool is current.
    QVERIFY(ToolbarButton(form->tlbTools, 16)->isChecked());
    QVERIFY(ToolbarButton(form->tlbTools, 17)->isChecked());
    QVERIFY(!ToolbarButton(form->tlbTools, 18)->isChecked());
    QVERIFY(!ToolbarButton(form->tlbTools, 19)->isChecked());
    QVERIFY(form->mnuViewGrid->isChecked());
    QVERIFY(form->mnuViewSnap->isChecked());
    QVERIFY(!form->mnuViewNamePoints->isChecked());
    QVERIFY(!form->mnuViewNameObjects->isChecked());
    QVERIFY(form->G.ShowGrid);
    QVERIFY(form->G.SnapToGrid);
    QCOMPARE(StatusPanel(form->staBar, 4)->text(), QString("Πλέγμα: 30X30"));
    QCOMPARE(StatusPanel(form->staBar, 5)->text(), QString("Καμβάς: 700X400"));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The offset counts from the screen's own origin, which need not be (0, 0) when several
    // monitors are connected.
    QCOMPARE(form->pos(), QPoint(screen.x() + TwipsToPixelsX(500), screen.y() + TwipsToPixelsY(500)));
    // The size is the screen less 1000 twips each way; with the 500 twip offset this leaves an
    // equal margin on all four sides. At 15 twips to the pixel the margin is about 33 pixels. The
    // subtraction is done in twips before converting back, so that rounding follows the same path
    // as the expected window size.
    QCOMPARE(form->size(), QSize(TwipsToPixelsX(PixelsToTwipsX(screen.width()) - 1000),
                                 TwipsToPixelsY(PixelsToTwipsY(screen.height()) - 1000)));

    // The fresh canvas picture holds the grid dots alone.
    const QImage& image = form->picCanvas->Image;
    QCOMPARE(image.size(), QSize(700, 400));
    // With a spacing of 30, dots fall where both coordinates are multiples of 30. (0, 0) and (30,
    // 30) are therefore black, while the neighbour (1, 0) and the cell centre (15, 15) stay white.
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(30, 30), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(15, 15), qRgb(255, 255, 255));
}

void tst_frmMain::defaults()
{
    auto form = StartUnit();
    const UnitGlobals& g = form->G;
    QCOMPARE(g.CanvasSizeX, 700);
    QCOMPARE(g.CanvasSizeY, 400);
    QCOMPARE(g.GridSizeX, 30);
    QCOMPARE(g.GridSizeY, 30);
    QCOMPARE(g.LineWidth, 1);
    QCOMPARE(g.OutlineColor, RGB(0, 0, 0));
    QCOMPARE(g.FillColor, RGB(255, 255, 255));
    QCOMPARE(g.FillStyle, 0);
    QCOMPARE(g.DefaultExtension, QString("vqx"));
    QCOMPARE(g.FileName, QString("Ανώνυμο"));
    QVERIFY(!g.DocumentFolder.isEmpty());
    // The folder carries no trailing slash, so code that joins a file name to it must add one. The
    // root folder is the one exception, because there the slash is the whole path.
    QVERIFY(g.DocumentFolder == "/" || !g.DocumentFolder.endsWith('/'));
    QVERIFY(!g.Modified);
    QVERIFY(g.Shapes.empty());
    QCOMPARE(g.ShapeCounter, 0);
    QCOMPARE(g.UnitScale, 1.0);
    QCOMPARE(g.DecimalPlaces, 0);
    QVERIFY(!g.UseUnits && !g.NamePoints && !g.NameObjects);
    QVERIFY(!g.MeasureLength && !g.MeasureCircumference && !g.MeasureArea && !g.MeasureAngle);
    // The letters are the Greek capitals in alphabetical order, indexed from 0: index 15 is the
    // sixteenth letter, Π, and index 23 is the last of the 24, Ω. They are Greek characters, so a
    // Latin A at index 0 would fail although it looks the same.
    QCOMPARE(g.PointLetters[0], QString("Α"));
    QCOMPARE(g.PointLetters[15], QString("Π"));
    QCOMPARE(g.PointLetters[23], QString("Ω"));
}

void tst_frmMain::toolbarTables_data()
{
    QTest::addColumn<QString>("toolbar");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("toolTip");  // empty for a separator
    QTest::newRow("options 1") << "tlbOptions" << 1 << "Νέο Αρχείο";
    QTest::newRow("options 2") << "tlbOptions" << 2 << "'Ανοιγμα Αρχείου";
    QTest::newRow("options 3") << "tlbOptions" << 3 << "Αποθήκευση Αρχείου";
    QTest::newRow("options 4") << "tlbOptions" << 4 << "";
    QTest::newRow("options 5") << "tlbOptions" << 5 << "Εκτύπωση";
    QTest::newRow("options 6") << "tlbOptions" << 6 << "";
    QTest::newRow("options 7") << "tlbOptions" << 7 << "Αποκοπή";
    QTest::newRow("options 8") << "tlbOptions" << 8 << "Αντιγραφή";
    QTest::newRow("options 9") << "tlbOptions" << 9 << "Επικόλληση";
    QTest::newRow("options 10") << "tlbOptions" << 10 << "";
    QTest::newRow("options 11") << "tlbOptions" << 11 << "Βοήθεια";
    QTest::newRow("tools 1") << "tlbTools" << 1 << "Επιλογή Σχήματος";
    QTest::newRow("tools 2") << "tlbTools" << 2 << "Σημείο";
    QTest::newRow("tools 3") << "tlbTools" << 3 << "Ευθύγραμμο Τμήμα";
    QTest::newRow("tools 4") << "tlbTools" << 4 << "Ανοιχτή Πολυγωνική Γραμμή";
    QTest::newRow("tools 5") << "tlbTools" << 5 << "Τετράγωνο, Ορθογώνιο Παραλληλόγραμμο";
    QTest::newRow("tools 6") << "tlbTools" << 6 << "Κύκλος, Έλλειψη";
    QTest::newRow("tools 7") << "tlbTools" << 7 << "Τόξο Κύκλου";
    QTest::newRow("tools 8") << "tlbTools" << 8 << "Πολύγωνο";
    QTest::newRow("tools 9") << "tlbTools" << 9 << "Κανονικό Πολύγωνο";
    QTest::newRow("tools 10") << "tlbTools" << 10 << "Μεταφορά";
    QTest::newRow("tools 11") << "tlbTools" << 11 << "Περιστροφή";
    QTest::newRow("tools 12") << "tlbTools" << 12 << "Αυξομείωση";
    QTest::newRow("tools 13") << "tlbTools" << 13 << "Κάθετη Ανάκλαση";
    QTest::newRow("tools 14") << "tlbTools" << 14 << "Οριζόντια Ανάκλαση";
    QTest::newRow("tools 15") << "tlbTools" << 15 << "";
    QTest::newRow("tools 16") << "tlbTools" << 16 << "Αυτόματη Τοποθέτηση στο Πλέγμα (Ναι/Οχι)";
    QTest::newRow("tools 17") << "tlbTools" << 17 << "Πλέγμα (Εμφάνιση/Απόκρυψη)";
    QTest::newRow("tools 18") << "tlbTools" << 18 << "Ονομασία Σημείων (Εμφάνιση/Απόκρυψη)";
    QTest::newRow("tools 19") << "tlbTools" << 19 << "Ονομασία Σχημάτων (Εμφάνιση/Απόκρυψη)";
}

// Checks one toolbar position per row. The toolbar travels as a name because the rows are built
// before any window exists; the name is turned into the real toolbar here.
void tst_frmMain::toolbarTables()
{
    QFETCH(QString, toolbar);
    QFETCH(int, button);
    QFETCH(QString, toolTip);
    auto form = StartUnit();
    QToolBar* tlb = toolbar == "tlbOptions" ? form->tlbOptions : form->tlbTools;
    // Separators are actions too and take up a number, so the totals are 11 and 19, the same as
    // the highest button number in each table. An added or removed entry fails here even when
    // every listed row still matches.
    QCOMPARE(tlb->actions().size(), toolbar == "tlbOptions" ? 11 : 19);
    QAction* action = ToolbarButton(tlb, button);
    // A failed QVERIFY leaves the test function, so the null action is not dereferenced below.
    QVERIFY(action);
    QCOMPARE(action->isSeparator(), toolTip.isEmpty());
    if (!toolTip.isEmpty())
        QCOMPARE(action->toolTip(), toolTip);
}

void tst_frmMain::menuTitles()
{
    auto form = StartUnit();
    QStringList titles;
    for (QAction* action : form->menuBar()->actions())
        titles << action->text();
    // The comparison covers order and count as well as the texts, so a new top-level menu has to
    // be added to this list.
    QCOMPARE(titles, QStringList({"Αρχείο", "Επεξεργασία", "Προβολή", "Μετασχηματισμός", "Μέτρηση", "Επιλογή",
                                  "Βοήθεια"}));
    QCOMPARE(form->mnuView->objectName(), QString("mnuView"));
    QCOMPARE(form->mnuFunction->objectName(), QString("mnuFunction"));
    QCOMPARE(form->mnuCalculate->objectName(), QString("mnuCalculate"));
    QStringList view;
    QStringList names;
    // Texts and object names are collected in the same pass, so position i of both lists describes
    // the same item. The order is that of toolbar buttons 16 to 19.
    for (QAction* action : form->mnuView->actions()) {
        view << action->text();
        names << action->objectName();
        QVERIFY(action->isCheckable());
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(view, QStringList({"Αυτόματη Τοποθέτηση στο Πλέγμα", "Πλέγμα", "Ονομασία Σημείων",
                                "Ονομασία Σχημάτων"}));
    QCOMPARE(names, QStringList({"mnuViewSnap", "mnuViewGrid", "mnuViewNamePoints", "mnuViewNameObjects"}));
}

void tst_frmMain::toolButtonSelectsTool()
{
    auto form = StartUnit();
    // 77 is just a recognisable value: if selecting a tool reset the drag start, the comparison at
    // the end would find something else.
    form->G.StartX = 77;
    form->G.Shapes.clear();
    ToolbarButton(form->tlbTools, 5)->trigger();
    QCOMPARE(form->G.CurrentTool, 5);
    QVERIFY(ToolbarButton(form->tlbTools, 5)->isChecked());
    QVERIFY(!ToolbarButton(form->tlbTools, 3)->isChecked());
    // A tool button resets no drag state.
    QCOMPARE(form->G.StartX, 77);
}

void tst_frmMain::toggles_data()
{
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("repaints");
    // Two ways of triggering times four toggles gives eight rows. Snap is the one toggle expected
    // to leave the picture alone, since it changes where points land and not what is drawn.
    for (bool viaMenu : {false, true}) {
        const char* how = viaMenu ? "menu" : "button";
        // The tag is built in a temporary string that lives until the end of the statement; newRow
        // makes its own copy of the text, so the pointer need not last longer.
        QTest::newRow(qPrintable(QString("%1 snap").arg(how))) << viaMenu << 16 << false;
        QTest::newRow(qPrintable(QString("%1 grid").arg(how))) << viaMenu << 17 << true;
        QTest::newRow(qPrintable(QString("%1 vertex names").arg(how))) << viaMenu << 18 << true;
        QTest::newRow(qPrintable(QString("%1 shape names").arg(how))) << viaMenu << 19 << true;
    }
}

// Triggers a toggle twice, from the menu or from the toolbar, and checks after each time that
// flag, menu item and button agree. Using both ways shows that either control updates the other.
void tst_frmMain::toggles()
{
    QFETCH(bool, viaMenu);
    QFETCH(int, button);
    QFETCH(bool, repaints);
    auto form = StartUnit();
    QAction* item = nullptr;
    bool* flag = nullptr;
    switch (button) {
    case 16: item = form->mnuViewSnap; flag = &form->G.SnapToGrid; break;
    case 17: item = form->mnuViewGrid; flag = &form->G.ShowGrid; break;
    case 18: item = form->mnuViewNamePoints; flag = &form->G.NamePoints; break;
    default: item = form->mnuViewNameObjects; flag = &form->G.NameObjects; break;
    }
    QAction* tool = ToolbarButton(form->tlbTools, button);
    // The starting value is read rather than assumed, because snap and grid start on and the two
    // name toggles start off. For the grid the expected values are off in round 0 and on again in
    // round 1.
    const bool before = *flag;
    for (int round = 0; round < 2; ++round) {
        // A mark in the picture survives unless the toggle repaints.
        form->picCanvas->Image.setPixel(100, 101, qRgb(255, 0, 0));
        if (viaMenu)
            item->trigger();
        else
            tool->trigger();
        const bool expected = round == 0 ? !before : before;
        QCOMPARE(*flag, expected);
        QCOMPARE(item->isChecked(), expected);
        QCOMPARE(tool->isChecked(), expected);
        // The marked pixel (100, 101) lies on no multiple of 30, so no grid dot falls there and a
        // repaint turns it from red to white. The mark is set anew in every round because the
        // previous repaint has wiped it.
        QCOMPARE(form->picCanvas->Image.pixel(100, 101) != qRgb(255, 0, 0), repaints);
    }
    QCOMPARE(form->G.CurrentTool, 3);
}

void tst_frmMain::canvasCursor_data()
{
    QTest::addColumn<int>("tool");
    // True when the tool brings its own bitmap cursor; the select tool uses the plain arrow.
    QTest::addColumn<bool>("own");
    QTest::newRow("select") << 1 << false;
    QTest::newRow("point") << 2 << true;
    QTest::newRow("regular polygon") << 9 << true;
    QTest::newRow("move") << 10 << true;
    QTest::newRow("horizontal reflection") << 14 << true;
}

void tst_frmMain::canvasCursor()
{
    QFETCH(int, tool);
    QFETCH(bool, own);
    auto form = StartUnit();
    // The start-up tool, 3, has a bitmap cursor, so the select row really tests a change to the
    // arrow.
    QCOMPARE(form->picCanvas->cursor().shape(), Qt::BitmapCursor);
    ToolbarButton(form->tlbTools, tool)->trigger();
    const QCursor cursor = form->picCanvas->cursor();
    QCOMPARE(cursor.shape(), own ? Qt::BitmapCursor : Qt::ArrowCursor);
    if (own) {
        // The cursor list starts with tool 2, hence the shift by two: tool 2 uses entry 0 and tool
        // 14 entry 12. The pictures are compared as images because QPixmap has no equality
        // operator.
        QCOMPARE(cursor.pixmap().toImage(), form->imgCursors[static_cast<size_t>(tool - 2)].pixmap().toImage());
        QCOMPARE(cursor.hotSpot(), QPoint(8, 8));
    }
    // The toggles keep the tool's cursor.
    ToolbarButton(form->tlbTools, 17)->trigger();
    QCOMPARE(form->picCanvas->cursor().shape(), own ? Qt::BitmapCursor : Qt::ArrowCursor);
}

// In a low window the tools toolbar reaches down behind the status bar: the
// bar's panels must hide it rather than show its buttons through.
void tst_frmMain::statusBarCoversTheToolbars()
{
    auto form = StartUnit();
    form->resize(form->width(), 400);
    // A window system may apply a resize later, so the test keeps processing events until the
    // height arrives.
    QTRY_COMPARE(form->height(), 400);
    // Guards the premise: without a real overlap the pixel loop below would pass without proving
    // anything.
    QVERIFY(form->tlbTools->geometry().bottom() > form->staBar->y());
    const QImage picture = form->grab().toImage();
    QLabel* panel = StatusPanel(form->staBar, 1);
    // The panel's contents are mapped into window coordinates, because the grabbed picture covers
    // the whole window. Using the contents leaves out the panel's frame, which may have other
    // colours.
    const QRect inside(panel->mapTo(form.get(), panel->contentsRect().topLeft()), panel->contentsRect().size());
    // The first pixel inside the panel serves as the reference colour, so the test does not depend
    // on the style or palette. The loop then covers only the strip as wide as the tools toolbar,
    // where its buttons could show through.
    const QRgb background = picture.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x < form->tlbTools->width(); ++x)
            QCOMPARE(picture.pixel(x, y), background);
}

// The class with Q_OBJECT is declared in this source file rather than a header, so its moc output
// has to be included below, after the class definition.
QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
