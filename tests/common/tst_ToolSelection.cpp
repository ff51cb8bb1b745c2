// SelectTool and the tools toolbar's exclusive group, on a real tlbTools.

#include "TestMain.h"

#include "common/ToolSelection.h"
#include "common/core/MinValue.h"

#include <QAction>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// Each call builds a new icon with its own cacheKey, while copies of one icon share the key. The
// tests can therefore tell by key which picture a button holds, without comparing pixels.
QIcon Swatch(Qt::GlobalColor c)
{
    QPixmap pm(16, 16);
    pm.fill(c);
    return QIcon(pm);
}

// Five tool buttons, each with its own picture, then a separator (button 6).
void FillTools(TestMain& main)
{
    const Qt::GlobalColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
    for (Qt::GlobalColor c : colors) {
        main.imlTools.append(Swatch(c));
        // Pictures and buttons are added in step, so button n, counted from 1, owns imlTools[n -
        // 1].
        AddToolButton(main.tlbTools, main.imlTools.last(), "tool");
    }
    main.tlbTools->addSeparator();
}

// Returns the numbers of all checked buttons rather than the first, so two pressed at once, or
// none, show up in a comparison with a one-element list.
QList<int> Pressed(QToolBar* tlb)
{
    QList<int> pressed;
    for (int n = 1; ToolbarButton(tlb, n); ++n)
        if (ToolbarButton(tlb, n)->isChecked())
            pressed.append(n);
    return pressed;
}
}

class tst_ToolSelection : public QObject {
    Q_OBJECT
private slots:
    void selectTool_data();
    void selectTool();
    void clickKeepsOneToolPressed();
    void selectToolOutOfRangeOnlySetsCurrentTool();
    void minValue();
};

// "fixed" is the button whose own picture SelectTool puts back, whichever tool is chosen: 3 for
// Unit and Motif, 2 for Mosaic. Rows where startTool equals tool check that this happens even when
// the selection does not change.
void tst_ToolSelection::selectTool_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fixed");
    QTest::addColumn<int>("startTool");
    QTest::addColumn<int>("tool");
    QTest::newRow("Unit, another tool") << int(ProgramKind::Unit) << 3 << 1 << 4;
    QTest::newRow("Unit, the current tool") << int(ProgramKind::Unit) << 3 << 3 << 3;
    QTest::newRow("Mosaic, another tool") << int(ProgramKind::Mosaic) << 2 << 2 << 1;
    QTest::newRow("Mosaic, the current tool") << int(ProgramKind::Mosaic) << 2 << 2 << 2;
    QTest::newRow("Motif, the current tool") << int(ProgramKind::Motif) << 3 << 1 << 1;
}

void tst_ToolSelection::selectTool()
{
    QFETCH(int, kind);
    QFETCH(int, fixed);
    QFETCH(int, startTool);
    QFETCH(int, tool);
    TestMain main(static_cast<ProgramKind>(kind));
    FillTools(main);
    SelectTool(main, startTool);

    // Something else changed the fixed button's picture meanwhile.
    const QIcon other = Swatch(Qt::yellow);
    // All five buttons get the same foreign picture, so one that shows its own afterwards can only
    // have got it from the SelectTool call under test.
    for (int n = 1; n <= 5; ++n)
        ToolbarButton(main.tlbTools, n)->setIcon(other);
    // QAction emits triggered for a user's click but not for setChecked, so a count of 0 shows
    // that selecting from code does not set off click handling.
    QSignalSpy triggered(ToolbarButton(main.tlbTools, tool), &QAction::triggered);

    SelectTool(main, tool);

    QCOMPARE(main.G.CurrentTool, tool);
    QCOMPARE(Pressed(main.tlbTools), QList<int>{tool});
    QCOMPARE(triggered.count(), 0);
    for (int n = 1; n <= 5; ++n) {
        // For Unit, fixed is 3: button 3 must hold the key of imlTools[2], and buttons 1, 2, 4 and
        // 5 must still hold the yellow one.
        const qint64 expected = n == fixed ? main.imlTools[n - 1].cacheKey() : other.cacheKey();
        QCOMPARE(ToolbarButton(main.tlbTools, n)->icon().cacheKey(), expected);
    }
}

void tst_ToolSelection::clickKeepsOneToolPressed()
{
    TestMain main(ProgramKind::Mosaic);
    FillTools(main);
    main.show();
    SelectTool(main, 2);
    auto click = [&](int n) {
        auto* w = main.tlbTools->widgetForAction(ToolbarButton(main.tlbTools, n));
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton);
    };
    click(4);
    QCOMPARE(Pressed(main.tlbTools), QList<int>{4});
    // A second click on a pressed checkable button would normally release it; the exclusive group
    // must keep it down, so that one tool stays pressed.
    click(4);
    QCOMPARE(Pressed(main.tlbTools), QList<int>{4});
    QCOMPARE(ToolbarButton(main.tlbTools, 4)->objectName(), QString("tlbTools_Button4"));
}

// CurrentTool takes the number even where there is no tool button, as with 6 and 40, while button
// 2 stays pressed. Code that reads CurrentTool therefore cannot assume that a button of that
// number exists or is the one pressed.
void tst_ToolSelection::selectToolOutOfRangeOnlySetsCurrentTool()
{
    TestMain main(ProgramKind::Unit);
    FillTools(main);
    SelectTool(main, 2);
    SelectTool(main, 6);  // the separator
    QCOMPARE(main.G.CurrentTool, 6);
    SelectTool(main, 40);
    QCOMPARE(main.G.CurrentTool, 40);
    QCOMPARE(Pressed(main.tlbTools), QList<int>{2});
}

void tst_ToolSelection::minValue()
{
    QCOMPARE(MinValue(3, 7), 3);
    QCOMPARE(MinValue(7, 3), 3);
    QCOMPARE(MinValue(-5, 5), -5);
    QCOMPARE(MinValue(4, 4), 4);
}

QTEST_MAIN(tst_ToolSelection)
#include "tst_ToolSelection.moc"
