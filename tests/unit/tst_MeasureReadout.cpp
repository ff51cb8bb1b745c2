// The measurement read-out of status panel 1 and the menus that choose the
// measures, the decimals and the unit, on the real main window.

#include "UnitFixture.h"

#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cRectangle.h"

#include <QLabel>
#include <QMenu>

namespace {
// Reads the text straight from panel 1 of the status bar, so the tests compare exactly what the
// user sees, including the space in front of each label.
QString Panel1(frmMain& form)
{
    return StatusPanel(form.staBar, 1)->text();
}

// Triggers a menu action by its object name. QVERIFY2 returns from the function it stands in, so a
// missing name ends this helper and records the failure, while the calling test runs on.
void Click(frmMain& form, const QString& sItem)
{
    QAction* item = form.findChild<QAction*>(sItem);
    QVERIFY2(item, qPrintable(sItem));
    item->trigger();
}

// Appends the line to Shapes directly, without tool or mouse, and repaints nothing itself. The
// tests add their shapes first and then click a menu item or repaint.
void AddLine(frmMain& form, const QLine& line, bool bSelected)
{
    auto shape = std::make_unique<cLine>(form.G);
    shape->Create(line.x1(), line.y1(), line.x2(), line.y2(), 1, 0, bSelected, "ε");
    form.G.Shapes.push_back(std::move(shape));
}

// The QRect carries position and size, not two corners: {20, 20, 10, 25} is 10 wide and 25 high.
void AddRectangle(frmMain& form, const QRect& rect, bool bSelected)
{
    auto shape = std::make_unique<cRectangle>(form.G);
    shape->Create(rect.x(), rect.y(), rect.width(), rect.height(), 1, 0, 0, 0xFFFFFF, bSelected, "Σ");
    form.G.Shapes.push_back(std::move(shape));
}
}

// The _data slots supply rows to the slots of the same name. Each row and each plain test starts
// its own main window, so check marks, unit scale and shapes do not carry over.
class tst_MeasureReadout : public QObject {
    Q_OBJECT
private slots:
    void menus_data();
    void menus();
    void checkMarks();
    void readout_data();
    void readout();
    void unitsOffKeepTheScale();
    void readoutFollowsSelectionAndDrags();
};

void tst_MeasureReadout::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("checked");
    // -1 matches no index, so all four measures must start unchecked.
    QTest::newRow("measures") << "mnuCalculate" << "Μέτρηση"
                              << QStringList{"mnuCalculateLength", "mnuCalculateCircumference", "mnuCalculateArea",
                                             "mnuCalculateAngle"}
                              << QStringList{"Μήκος", "Περίμετρος", "Εμβαδόν", "Γωνία"} << -1;
    QTest::newRow("decimals") << "mnuDecimalPlaces" << "Δεκαδικά Ψηφία"
                              << QStringList{"mnuDecimalPlaces0", "mnuDecimalPlaces1", "mnuDecimalPlaces2",
                                             "mnuDecimalPlaces3", "mnuDecimalPlaces4", "mnuDecimalPlaces5"}
                              << QStringList{"0", "1", "2", "3", "4", "5"} << 0;
    // Index 4 is the item that turns units off, so measures start out in pixels.
    QTest::newRow("unit") << "mnuSizeSizeUnit" << "Μοναδιαία Μέτρηση"
                          << QStringList{"mnuSizeSizeUnit100X", "mnuSizeSizeUnit10X", "mnuSizeSizeUnit1X",
                                         "mnuSizeSizeUnit010X", "mnuSizeSizeUnitOff"}
                          << QStringList{"100X", "10X", "1X", "0,10X", "Χωρίς"} << 4;
}

void tst_MeasureReadout::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(int, checked);
    auto form = StartUnit();
    QMenu* m = form->findChild<QMenu*>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), caption);
    // The decimals and the unit are chosen in the Size menu.
    if (menu != "mnuCalculate")
        QVERIFY(form->mnuSize->actions().contains(m->menuAction()));
    QStringList gotNames, gotCaptions;
    for (int i = 0; QAction* item : m->actions()) {
        gotNames << item->objectName();
        gotCaptions << item->text();
        QVERIFY(item->isCheckable());
        // Compares the item's position with the one expected index, which proves both that the
        // right item is checked and that no other is.
        QCOMPARE(item->isChecked(), i++ == checked);
        QVERIFY(item->shortcut().isEmpty());
    }
    // Comparing whole lists also fixes the number of items and their order.
    QCOMPARE(gotNames, names);
    QCOMPARE(gotCaptions, captions);
}

void tst_MeasureReadout::checkMarks()
{
    auto form = StartUnit();
    // The measures toggle independently, unlike the decimals and units below, where one item is
    // checked at a time.
    Click(*form, "mnuCalculateArea");
    QVERIFY(form->mnuCalculateArea->isChecked() && form->G.MeasureArea);
    Click(*form, "mnuCalculateArea");
    QVERIFY(!form->mnuCalculateArea->isChecked() && !form->G.MeasureArea);

    // Clicking the checked item keeps it checked.
    for (const char* item : {"mnuDecimalPlaces3", "mnuDecimalPlaces3"}) {
        Click(*form, item);
        QCOMPARE(form->G.DecimalPlaces, 3);
        for (int n = 0; n < 6; ++n)
            QCOMPARE(form->mnuDecimalPlacesItems[n]->isChecked(), n == 3);
    }
    for (const char* item : {"mnuSizeSizeUnit10X", "mnuSizeSizeUnit10X"}) {
        Click(*form, item);
        // The array runs in menu order, 100X first, so 10X has index 1.
        for (int n = 0; n < 5; ++n)
            QCOMPARE(form->mnuSizeSizeUnitItems[n]->isChecked(), n == 1);
    }
}

void tst_MeasureReadout::readout_data()
{
    // The selected shapes, beside an unselected 50 by 50 rectangle that no
    // sum may count; the items are clicked in order.
    QTest::addColumn<QList<QLine>>("lines");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    // A measure that is switched on but has nothing to sum shows dashes, not 0.
    QTest::newRow("length, nothing selected") << QList<QLine>{} << QList<QRect>{}
                                              << QStringList{"mnuCalculateLength"} << " Μήκος: ---";
    // The length is the root of 120² + 10², about 120.42, shown as 120,4. A segment contributes no
    // area, so that measure shows dashes although a shape is selected.
    QTest::newRow("120.4-pixel segment, one decimal")
        << QList<QLine>{{0, 0, 120, 10}} << QList<QRect>{}
        << QStringList{"mnuCalculateLength", "mnuCalculateArea", "mnuDecimalPlaces1"}
        << " Μήκος: 120,4 Εμβαδόν: ---";
    // 10 × 10 + 10 × 25 = 350.
    QTest::newRow("two rectangles summed") << QList<QLine>{} << QList<QRect>{{0, 0, 10, 10}, {20, 20, 10, 25}}
                                           << QStringList{"mnuCalculateArea"} << " Εμβαδόν: 350";
    // 60 pixels are two grid steps, and each step counts as 10.
    QTest::newRow("units 10X on a 30-pixel grid") << QList<QLine>{{30, 30, 90, 30}} << QList<QRect>{}
                                                  << QStringList{"mnuCalculateLength", "mnuSizeSizeUnit10X"}
                                                  << " Μήκος: 20";
    // An area scales with the square of the unit: 3 by 2 grid cells at 0,1 a side give 0,3 × 0,2 =
    // 0,06.
    QTest::newRow("units 0,10X, two decimals") << QList<QLine>{} << QList<QRect>{{0, 0, 90, 60}}
                                               << QStringList{"mnuSizeSizeUnit010X", "mnuCalculateArea",
                                                              "mnuDecimalPlaces2"}
                                               << " Εμβαδόν: 0,06";
    // The decimals are a fixed count, padded with zeros.
    QTest::newRow("five decimals") << QList<QLine>{{0, 0, 0, 2}} << QList<QRect>{}
                                   << QStringList{"mnuDecimalPlaces5", "mnuCalculateLength"} << " Μήκος: 2,00000";
    QTest::newRow("grouping") << QList<QLine>{{0, 0, 12300, 0}} << QList<QRect>{}
                              << QStringList{"mnuCalculateLength"} << " Μήκος: 12.300";
    // Clicked in reverse, the measures still appear in menu order. Length counts only the segment
    // (50), while perimeter, 2 × (90 + 60), and area come from the rectangle.
    QTest::newRow("all four in their order")
        << QList<QLine>{{0, 0, 30, 40}} << QList<QRect>{{0, 0, 90, 60}}
        << QStringList{"mnuCalculateAngle", "mnuCalculateArea", "mnuCalculateCircumference", "mnuCalculateLength"}
        << " Μήκος: 50 Περίμετρος: 300 Εμβαδόν: 5.400 Γωνία: 90";
    // The second click on each item switches it off, and with no measure left the panel is empty
    // rather than dashed.
    QTest::newRow("all disabled again") << QList<QLine>{{0, 0, 30, 40}} << QList<QRect>{}
                                        << QStringList{"mnuCalculateLength", "mnuCalculateArea",
                                                       "mnuCalculateLength", "mnuCalculateArea"}
                                        << "";
}

void tst_MeasureReadout::readout()
{
    QFETCH(QList<QLine>, lines);
    QFETCH(QList<QRect>, rects);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    auto form = StartUnit();
    // Counted by mistake, this rectangle would add 2500 to an area or 200 to a perimeter.
    AddRectangle(*form, QRect(300, 300, 50, 50), false);
    for (const QLine& line : lines)
        AddLine(*form, line, true);
    for (const QRect& rect : rects)
        AddRectangle(*form, rect, true);
    for (const QString& item : clicks)
        Click(*form, item);
    QCOMPARE(Panel1(*form), expected);
}

// Switching units off returns to pixels but leaves UnitScale at its last value. The 60-pixel line
// reads 60 / 30 × 100 = 200, then 60, then 2 at 1X.
void tst_MeasureReadout::unitsOffKeepTheScale()
{
    auto form = StartUnit();
    AddLine(*form, QLine(0, 0, 60, 0), true);
    Click(*form, "mnuCalculateLength");
    Click(*form, "mnuSizeSizeUnit100X");
    QCOMPARE(Panel1(*form), QString(" Μήκος: 200"));
    Click(*form, "mnuSizeSizeUnitOff");
    QCOMPARE(Panel1(*form), QString(" Μήκος: 60"));
    QCOMPARE(form->G.UnitScale, 100.0);
    Click(*form, "mnuSizeSizeUnit1X");
    QCOMPARE(Panel1(*form), QString(" Μήκος: 2"));
}

// Follows one rectangle through selection, a move, a scaling and a cancelled scaling. The steps
// build on each other, since each press relies on where the previous drag left the shape.
void tst_MeasureReadout::readoutFollowsSelectionAndDrags()
{
    auto form = StartUnit();
    AddRectangle(*form, QRect(90, 90, 60, 30), false);
    form->RepaintCanvas();
    Click(*form, "mnuCalculateCircumference");
    QCOMPARE(Panel1(*form), QString(" Περίμετρος: ---"));
    ToolbarButton(form->tlbTools, 1)->trigger();
    CanvasDriver mouse(*form);
    // The point lies on the top edge, so the press selects the rectangle, and the read-out changes
    // before the button is released: 2 × (60 + 30) = 180.
    mouse.Press(120, 90);
    QCOMPARE(Panel1(*form), QString(" Περίμετρος: 180"));
    mouse.Move(150, 120);
    // While a drag runs, its own text takes the panel; the release brings the measure back.
    QCOMPARE(Panel1(*form), QString("Μεταφορά: X 30 Y 30..."));
    mouse.Release(150, 120);
    QCOMPARE(Panel1(*form), QString(" Περίμετρος: 180"));

    // 1,9 times as wide (the pointer snaps to 210), and a cancelled drag
    // restores the read-out too.
    ToolbarButton(form->tlbTools, 12)->trigger();
    // The move left the rectangle at (120, 120). A travel of 90 pixels adds 0,9 to the factor, so
    // the width grows from 60 to 114 and the perimeter is 2 × (114 + 30) = 288.
    mouse.Press(120, 120);
    mouse.Move(220, 120);
    mouse.Release(220, 120);
    QCOMPARE(Panel1(*form), QString(" Περίμετρος: 288"));
    mouse.Press(120, 120);
    mouse.Move(220, 120);
    // Escape has to be down when the button is released; a commit here would widen the rectangle a
    // second time.
    mouse.KeyDown(Qt::Key_Escape);
    mouse.Release(220, 120);
    QCOMPARE(Panel1(*form), QString(" Περίμετρος: 288"));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_MeasureReadout)
#include "tst_MeasureReadout.moc"
