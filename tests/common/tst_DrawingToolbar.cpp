// tlbDrawing on a real main window: its buttons, groups and pictures, and
// what each click does to LineWidth and FillStyle.

#include "TestMain.h"

#include "common/ToolSelection.h"

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// Takes the first QToolButton among the objects tied to the action and returns null if there is
// none. The action is dereferenced unchecked, so callers must pass one that exists.
QToolButton* Widget(QAction* action)
{
    for (QObject* o : action->associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(o))
            return button;
    return nullptr;
}

// Sends a real mouse click to the button's widget, so the path from widget to handler is tested as
// well. nButton must have an action, which 7 does not. A QVERIFY that fails here leaves only this
// helper; the calling test runs on with the failure recorded.
void Click(TestMain& main, int nButton)
{
    QToolButton* button = Widget(ToolbarButton(main.tlbDrawing, nButton));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Collects the checked buttons by their numbers, counted from 1, in ascending order, so expected
// lists must be sorted too. Numbers without an action, such as 7, are skipped by the null test.
QList<int> Pressed(TestMain& main)
{
    QList<int> pressed;
    for (int n = 1; n <= 17; ++n)
        if (QAction* a = ToolbarButton(main.tlbDrawing, n); a && a->isChecked())
            pressed.append(n);
    return pressed;
}
}

class tst_DrawingToolbar : public QObject {
    Q_OBJECT
private slots:
    void buttons();
    void click_data();
    void click();
    void noDrawingToolbarInMotif();
};

void tst_DrawingToolbar::buttons()
{
    TestMain main(ProgramKind::Mosaic);
    // One button of each group is down from the start: 1 for the line width and 10 for the fill.
    QCOMPARE(Pressed(main), (QList<int>{1, 10}));
    // Button 7 is the separator: no action answers to the number, yet a widget of that name sits
    // in the toolbar, so it has to be looked up as a child.
    QVERIFY(!ToolbarButton(main.tlbDrawing, 7));
    QVERIFY(main.tlbDrawing->findChild<QWidget*>("tlbDrawing_Button7"));
    for (int n = 1; n <= 17; ++n) {
        if (n == 7)
            continue;
        QAction* a = ToolbarButton(main.tlbDrawing, n);
        QVERIFY2(a, qPrintable(QString::number(n)));
        QCOMPARE(a->objectName(), QString("tlbDrawing_Button%1").arg(n));
        QCOMPARE(a->toolTip(), QString(n <= 6 ? "Πάχος Γραμμής" : "Χρώμα/Σχέδιο Γεμίσματος"));
        // 8 and 9 take up places in the grid but have neither a picture nor a pressed state.
        const bool plain = n == 8 || n == 9;
        QCOMPARE(a->isCheckable(), !plain);
        QCOMPARE(a->icon().isNull(), plain);
        if (!plain)
            QVERIFY(!a->icon().pixmap(16, 16).isNull());
    }
    // Two buttons a row: the toolbar is as wide as two of them.
    QToolButton* first = Widget(ToolbarButton(main.tlbDrawing, 1));
    QCOMPARE(main.tlbDrawing->width(), 2 * first->width());
    // The 16 real buttons at two a row make 8 rows; the separator may add height, hence a lower
    // bound and not an equality.
    QVERIFY(main.tlbDrawing->height() >= 8 * first->height());
}

void tst_DrawingToolbar::click_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<QList<int>>("pressed");
    // Width buttons give their own number as LineWidth. Fill buttons give their number less 10, so
    // 12 means style 2 and 17 means style 7. A click in one group leaves the other group's button
    // down.
    QTest::newRow("width 4") << QList<int>{4} << 4 << 0 << QList<int>{4, 10};
    QTest::newRow("width 6 then 1") << QList<int>{6, 1} << 1 << 0 << QList<int>{1, 10};
    QTest::newRow("17: diagonal cross") << QList<int>{17} << 1 << 7 << QList<int>{1, 17};
    QTest::newRow("11 then 10: hollow") << QList<int>{11, 10} << 1 << 0 << QList<int>{1, 10};
    QTest::newRow("8 and 9 change nothing") << QList<int>{3, 12, 8, 9} << 3 << 2 << QList<int>{3, 12};
    // A checkable button on its own would pop up at the second click; within its group it has to
    // stay down.
    QTest::newRow("the pressed button stays pressed") << QList<int>{5, 5} << 5 << 0 << QList<int>{5, 10};
}

void tst_DrawingToolbar::click()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, lineWidth);
    QFETCH(int, fillStyle);
    QFETCH(QList<int>, pressed);
    TestMain main(ProgramKind::Unit);
    main.show();
    for (int n : clicks)
        Click(main, n);
    QCOMPARE(main.G.LineWidth, lineWidth);
    QCOMPARE(main.G.FillStyle, fillStyle);
    QCOMPARE(Pressed(main), pressed);

    // The handler itself, for the separator too.
    main.tlbDrawing_ButtonClick(7);
    // 0 and 18 lie just outside the valid 1 to 17 and must leave both settings as the clicks left
    // them.
    main.tlbDrawing_ButtonClick(0);
    main.tlbDrawing_ButtonClick(18);
    QCOMPARE(main.G.LineWidth, lineWidth);
    QCOMPARE(main.G.FillStyle, fillStyle);
}

void tst_DrawingToolbar::noDrawingToolbarInMotif()
{
    TestMain main(ProgramKind::Motif);
    // In Motif both pointers are null, so code shared by the variants has to test them before use.
    QVERIFY(!main.tlbDrawing);
    QVERIFY(!main.picPallete);
}

QTEST_MAIN(tst_DrawingToolbar)
#include "tst_DrawingToolbar.moc"
