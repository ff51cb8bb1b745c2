// The canvas, grid and side-count dialogs on their real widgets, and the
// Size menu's commands run through the dialog protocol.

#include "DialogDriver.h"
#include "TestMain.h"

#include "common/SizeDialogs.h"
#include "common/StatusBar.h"
#include "common/cGeneric.h"
#include "common/frmCanvas.h"
#include "common/frmGrid.h"
#include "common/frmSide.h"
#include "platform/ui/RecordingHourglass.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {
// Goes through real key events, so the dialog reacts as it does to a user. Backspace clears the
// old text first, which lets an empty sText leave the box empty. The characters arrive one at a
// time: typing "437" passes through "4" and "43", and only the state after the last key counts for
// the tests.
void Type(QLineEdit* txt, const QString& sText)
{
    txt->setFocus();
    txt->selectAll();
    QTest::keyClick(txt, Qt::Key_Backspace);
    QTest::keyClicks(txt, sText);
}

// Each of the four numbers is converted to pixels on its own. Width and height are not taken from
// converted edges, so they do not depend on where the rectangle stands.
QRect Twips(int l, int t, int w, int h)
{
    return QRect(TwipsToPixelsX(l), TwipsToPixelsY(t), TwipsToPixelsX(w), TwipsToPixelsY(h));
}

// The common starting point of the tests that need a main window: a 500 by 300 canvas and a 20 by
// 20 grid. The "unchanged" and "Cancel" rows below rest on these numbers.
std::unique_ptr<TestMain> Main(ProgramKind kind)
{
    auto main = std::make_unique<TestMain>(kind);
    main->G.CanvasSizeX = 500;
    main->G.CanvasSizeY = 300;
    main->G.GridSizeX = 20;
    main->G.GridSizeY = 20;
    main->G.FileName = "untitled";
    // The status bar has to be set up before its panels can be given the stale texts.
    InitStatusBar(*main);
    // Stale read-outs and canvas: only a re-run of the layout and of the
    // read-outs puts them right.
    StatusPanel(main->staBar, 4)->setText("stale");
    StatusPanel(main->staBar, 5)->setText("stale");
    main->picCanvas->resize(1, 1);
    return main;
}
}

class tst_SizeDialogs : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void okNeedsEveryBoxValid();
    void userScrollRewritesTextCodeDoesNot();
    void forms_data();
    void forms();
    void enterAndEscPressNothing();
    void editCanvasSize_data();
    void editCanvasSize();
    void editGridSize_data();
    void editGridSize();
    void protocolShowsHourglassWhileLoading();
    void sizeMenuRunsTheDialogs();
    void sideDialogOpensOnThree();
    void askSideCount_data();
    void askSideCount();
};

void tst_SizeDialogs::typing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("ok");
    // A number outside the range moves the slider to the nearer end, here 10, but does not count
    // as valid.
    QTest::newRow("below the range") << "5" << 10 << false;
    QTest::newRow("above the range") << "900" << 800 << false;
    // Text that is no number, or no text at all, sends the slider to the lowest value and turns OK
    // off.
    QTest::newRow("letters") << "abc" << 10 << false;
    QTest::newRow("empty") << "" << 10 << false;
    // Rounding comes before the range check: 9,6 lies below 10, but becomes 10 and is accepted.
    QTest::newRow("decimal comma rounds up") << "9,6" << 10 << true;
    // 9,5 is halfway between 9 and 10 and goes to the even one, 10, which is just inside the
    // range.
    QTest::newRow("half to even") << "9,5" << 10 << true;
    QTest::newRow("lowest") << "10" << 10 << true;
    QTest::newRow("highest") << "800" << 800 << true;
    QTest::newRow("inside") << "437" << 437 << true;
    QTest::newRow("negative") << "-20" << 10 << false;
}

void tst_SizeDialogs::typing()
{
    QFETCH(QString, text);
    QFETCH(int, slider);
    QFETCH(bool, ok);
    ShellGlobals g;
    // None of the rows expects the slider at 300, so it has to move in every one of them.
    g.CanvasSizeX = 300;
    g.CanvasSizeY = 200;
    frmCanvas dlg(g, nullptr);
    Type(dlg.txtX, text);
    QCOMPARE(dlg.sldX->value(), slider);
    // The box still holds "9,6" while the slider stands on 10, so the typed text and the value it
    // gives can differ.
    QCOMPARE(dlg.txtX->text(), text);  // left as typed
    QCOMPARE(dlg.cmdOk->isEnabled(), ok);
}

void tst_SizeDialogs::okNeedsEveryBoxValid()
{
    ShellGlobals g;
    g.GridSizeX = 20;
    g.GridSizeY = 20;
    frmGrid dlg(g, nullptr);
    QVERIFY(dlg.cmdOk->isEnabled());
    Type(dlg.txtY, "ab");
    // A valid width must not turn OK on while the height still reads "ab": the state comes from
    // both boxes, not from the one typed in last.
    Type(dlg.txtX, "30");
    QVERIFY(!dlg.cmdOk->isEnabled());
    Type(dlg.txtY, "2,5");  // 2: below the grid's range
    QVERIFY(!dlg.cmdOk->isEnabled());
    Type(dlg.txtY, "45");
    QVERIFY(dlg.cmdOk->isEnabled());
    Type(dlg.txtX, "101");
    QVERIFY(!dlg.cmdOk->isEnabled());
    // The slider stops at 100 while OK is off for 101, so the slider's value alone does not tell
    // whether the text is valid.
    QCOMPARE(dlg.sldX->value(), 100);
}

void tst_SizeDialogs::userScrollRewritesTextCodeDoesNot()
{
    ShellGlobals g;
    g.CanvasSizeX = 300;
    g.CanvasSizeY = 200;
    frmCanvas dlg(g, nullptr);
    Type(dlg.txtX, "5");
    QVERIFY(!dlg.cmdOk->isEnabled());

    // The typed 5 left the slider at its lowest value, 10. One step from there gives 11, which
    // replaces the invalid text and makes OK available again.
    QTest::keyClick(dlg.sldX, Qt::Key_Right);
    QCOMPARE(dlg.sldX->value(), 11);
    QCOMPARE(dlg.txtX->text(), QString("11"));
    QVERIFY(dlg.cmdOk->isEnabled());
    // A page is 50 on this slider, so 11 becomes 61.
    QTest::keyClick(dlg.sldX, Qt::Key_PageUp);
    QCOMPARE(dlg.txtX->text(), QString("61"));

    // A value set by code leaves the box at 200. Without that difference, typing would have its
    // own text rewritten as soon as the slider followed it.
    dlg.sldY->setValue(700);
    QCOMPARE(dlg.txtY->text(), QString("200"));

    // Dragging the handle, as the mouse does: OK follows the other box too.
    auto drag = [](QSlider* sld, int nTo) {
        // The order matters: QAbstractSlider reports a position as moved by the user only while
        // the handle is held down.
        sld->setSliderDown(true);
        sld->setSliderPosition(nTo);
        sld->setSliderDown(false);
    };
    Type(dlg.txtY, "x");
    // The width is valid after this drag, but "x" in the height still keeps OK off.
    drag(dlg.sldX, 250);
    QCOMPARE(dlg.txtX->text(), QString("250"));
    QVERIFY(!dlg.cmdOk->isEnabled());
    // Dragging the second slider replaces "x" with 420, and with both boxes valid OK comes on.
    drag(dlg.sldY, 420);
    QCOMPARE(dlg.txtY->text(), QString("420"));
    QVERIFY(dlg.cmdOk->isEnabled());
    QCOMPARE(dlg.sldX->value(), 250);
}

void tst_SizeDialogs::forms_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("ok");
    QTest::addColumn<QRect>("cancel");
    QTest::addColumn<QRect>("rule");
    QTest::addColumn<QStringList>("values");  // text box, slider, min, max, small, large, start, place of box and slider
    QTest::addColumn<QStringList>("labels");  // name, text, left, top, "right" when right-aligned
    QTest::addColumn<QStringList>("tabOrder");
    // The first row of values reads: box txtX and slider sldX, range 10 to 800, steps 1 and 50,
    // start 500, box at 1110, 360, slider at 1710, 270 with a height of 510 twips. The starts 500
    // and 300 are the canvas that Main sets.
    QTest::newRow("frmCanvas") << "frmCanvas" << "Μέγεθος Καμβά" << QSize(4680, 2160)
        << Twips(2430, 1770, 1035, 345) << Twips(3570, 1770, 1035, 345) << Twips(30, 1650, 4605, 30)
        << QStringList{"txtX sldX 10 800 1 50 500 1110 360 1710 270 510",
                       "txtY sldY 10 800 1 50 300 1110 990 1710 930 465"}
        << QStringList{"Label1", "Μήκος:", "150", "420", "", "Label4", "Πλάτος:", "120", "1020", ""}
        << QStringList{"txtX", "sldX", "txtY", "sldY", "cmdOk", "cmdCancel"};
    // The grid runs from 10 to 100 with a page of 10, and both boxes start on the 20 that Main
    // sets.
    QTest::newRow("frmGrid") << "frmGrid" << "Μέγεθος Πλέγματος" << QSize(4755, 2145)
        << Twips(2520, 1740, 1035, 345) << Twips(3660, 1740, 1035, 345) << Twips(60, 1590, 4635, 30)
        << QStringList{"txtX sldX 10 100 1 10 20 1170 390 1770 300 510",
                       "txtY sldY 10 100 1 10 20 1170 1020 1770 960 465"}
        << QStringList{"Label1", "Πλέγμα Χ:", "210", "450", "", "Label4", "Πλέγμα Ψ:", "180", "1050", ""}
        << QStringList{"txtX", "sldX", "txtY", "sldY", "cmdOk", "cmdCancel"};
    // This dialog takes no globals, so its start value 3 does not come from Main. Its tab order
    // begins with the buttons, and its rule starts 30 twips left of the client area.
    QTest::newRow("frmSide") << "frmSide" << "Αριθμός Πλευρών" << QSize(4680, 1620)
        << Twips(2370, 1200, 1035, 345) << Twips(3510, 1200, 1035, 345) << Twips(-30, 1050, 4605, 30)
        << QStringList{"txtN sldN 3 40 1 5 3 1080 360 1680 270 510"}
        << QStringList{"Label1", "ν:", "120", "390", "right"}
        << QStringList{"cmdOk", "cmdCancel", "txtN", "sldN"};
}

void tst_SizeDialogs::forms()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QRect, ok);
    QFETCH(QRect, cancel);
    QFETCH(QRect, rule);
    QFETCH(QStringList, values);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, tabOrder);
    auto main = Main(ProgramKind::Mosaic);
    std::unique_ptr<frmValueDialog> dlg;
    if (form == "frmCanvas")
        dlg = std::make_unique<frmCanvas>(main->G, main.get());
    else if (form == "frmGrid")
        dlg = std::make_unique<frmGrid>(main->G, main.get());
    else
        dlg = std::make_unique<frmSide>(main.get());

    QCOMPARE(dlg->objectName(), form);
    QCOMPARE(dlg->windowTitle(), caption);
    QCOMPARE(dlg->size(), QSize(TwipsToPixelsX(client.width()), TwipsToPixelsY(client.height())));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
    QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dlg->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dlg->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(dlg->isModal());
    QCOMPARE(dlg->parentWidget(), main.get());  // owned by the main window: not in the task bar

    const QRect screen = dlg->screen()->geometry();
    // Centred on the whole screen, not on the main window or the area the task bar leaves free.
    QCOMPARE(dlg->pos(), QPoint((screen.width() - dlg->width()) / 2, (screen.height() - dlg->height()) / 2));

    QCOMPARE(dlg->cmdOk->text(), QString("Εντάξει"));
    QCOMPARE(dlg->cmdCancel->text(), QString("'Ακυρο"));
    QCOMPARE(dlg->cmdOk->geometry(), ok);
    QCOMPARE(dlg->cmdCancel->geometry(), cancel);
    QCOMPARE(dlg->findChild<QWidget*>("Frame1")->geometry(), rule);
    // QDialog makes its push buttons auto-default unless told otherwise, and Enter would then
    // press one of them. Both properties must be off for enterAndEscPressNothing to hold.
    QVERIFY(!dlg->cmdOk->isDefault() && !dlg->cmdOk->autoDefault());
    QVERIFY(!dlg->cmdCancel->isDefault() && !dlg->cmdCancel->autoDefault());

    for (const QString& row : values) {
        const QStringList f = row.split(' ');
        auto* txt = dlg->findChild<QLineEdit*>(f[0]);
        auto* sld = dlg->findChild<QSlider*>(f[1]);
        QVERIFY(txt && sld);
        QCOMPARE(sld->minimum(), f[2].toInt());
        QCOMPARE(sld->maximum(), f[3].toInt());
        QCOMPARE(sld->singleStep(), f[4].toInt());
        QCOMPARE(sld->pageStep(), f[5].toInt());
        QCOMPARE(sld->value(), f[6].toInt());
        // Compared with the same field as the slider, so box and slider have to agree when the
        // dialog opens.
        QCOMPARE(txt->text(), f[6]);
        QCOMPARE(txt->maxLength(), 3);
        QVERIFY(txt->alignment() & Qt::AlignRight);
        // The width and height of the boxes and the width of the sliders are the same on all three
        // forms, so the table leaves them out and gives only the slider's height.
        QCOMPARE(txt->geometry(), Twips(f[7].toInt(), f[8].toInt(), 450, 315));
        QCOMPARE(sld->geometry(), Twips(f[9].toInt(), f[10].toInt(), 2895, f[11].toInt()));
    }
    // Five strings describe one label, so every entry in the table has to be complete, with "" for
    // a label that is not right-aligned.
    for (int i = 0; i < labels.size(); i += 5) {
        auto* label = dlg->findChild<QLabel*>(labels[i]);
        QVERIFY(label);
        QCOMPARE(label->text(), labels[i + 1]);
        QCOMPARE(label->geometry(), Twips(labels[i + 2].toInt(), labels[i + 3].toInt(), 825, 285));
        QCOMPARE(bool(label->alignment() & Qt::AlignRight), labels[i + 4] == "right");
        // The caption shows whole in the box the form gives it.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    }
    QStringList tabs;
    // The focus chain is a ring that leads back to the dialog, which ends the loop. Widgets that
    // Tab does not stop at, such as the labels, are passed over.
    for (QWidget* w = dlg->nextInFocusChain(); w != dlg.get(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            tabs << w->objectName();
    QCOMPARE(tabs, tabOrder);
    QVERIFY(dlg->cmdOk->isEnabled());
}

void tst_SizeDialogs::enterAndEscPressNothing()
{
    auto main = Main(ProgramKind::Mosaic);
    QStringList steps;
    // The handler is set up before the command, because EditCanvasSize comes back only when the
    // dialog has closed. What it sees goes into steps and is compared afterwards; if the dialog
    // never showed, the list stays empty and the comparison fails.
    WhenShown<frmCanvas>([&](frmCanvas* dlg) {
        Type(dlg->txtX, "600");
        // The list's type is written out because a line edit and push buttons have different
        // pointer types, from which none could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{dlg->txtX, dlg->cmdOk, dlg->cmdCancel}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
            QTest::keyClick(w, Qt::Key_Escape);
        }
        steps << (dlg->isVisible() ? "still open" : "closed");
        dlg->close();  // the platform's close command
    });
    EditCanvasSize(*main);
    QCOMPARE(steps, QStringList{"still open"});
    // The 600 typed above is dropped, since the dialog was closed without OK.
    QCOMPARE(main->G.CanvasSizeX, 500);
}

void tst_SizeDialogs::editCanvasSize_data()
{
    // The program kind travels as an int and is cast back in the test function, so the enum needs
    // no metatype declaration.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("press");  // cmdOk, cmdCancel, or close
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("modified");
    // 9,6 rounds to 10, so the canvas becomes 640 by 10.
    QTest::newRow("OK with new sizes") << int(ProgramKind::Mosaic) << "640" << "9,6" << "cmdOk" << QSize(640, 10) << true;
    // OK with the same numbers does not mark the document as modified.
    QTest::newRow("OK unchanged") << int(ProgramKind::Mosaic) << "500" << "300" << "cmdOk" << QSize(500, 300) << false;
    QTest::newRow("Unit OK with a new width") << int(ProgramKind::Unit) << "700" << "300" << "cmdOk" << QSize(700, 300) << true;
    QTest::newRow("Cancel") << int(ProgramKind::Mosaic) << "640" << "480" << "cmdCancel" << QSize(500, 300) << false;
    QTest::newRow("closed otherwise") << int(ProgramKind::Unit) << "640" << "480" << "close" << QSize(500, 300) << false;
}

void tst_SizeDialogs::editCanvasSize()
{
    QFETCH(int, kind);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, press);
    QFETCH(QSize, size);
    QFETCH(bool, modified);
    auto main = Main(static_cast<ProgramKind>(kind));
    WhenShown<frmCanvas>([&](frmCanvas* dlg) {
        Type(dlg->txtX, width);
        Type(dlg->txtY, height);
        if (press == "close")
            dlg->close();
        else
            QTest::mouseClick(dlg->findChild<QPushButton*>(press), Qt::LeftButton);
    });
    EditCanvasSize(*main);
    QCOMPARE(QSize(main->G.CanvasSizeX, main->G.CanvasSizeY), size);
    QCOMPARE(main->G.Modified, modified);
    QCOMPARE(main->windowTitle().endsWith(" (modified)"), modified);
    // Only Cancel leaves the stale read-outs and the 1 by 1 canvas as they were. Closing the
    // dialog in another way keeps the old sizes too, but still runs the layout and the read-outs
    // again, so panel 5 then shows 500X300.
    if (press == "cmdCancel") {
        QCOMPARE(StatusPanel(main->staBar, 5)->text(), QString("stale"));
        QCOMPARE(main->picCanvas->size(), QSize(1, 1));
    } else {
        QCOMPARE(StatusPanel(main->staBar, 5)->text(), QString("Καμβάς: %1X%2").arg(size.width()).arg(size.height()));
        // The expected size goes from pixels to twips and back, so any rounding on that way is
        // part of the expectation.
        QCOMPARE(main->picCanvas->size(), QSize(TwipsToPixelsX(PixelsToTwipsX(size.width())),
                                                TwipsToPixelsY(PixelsToTwipsY(size.height()))));
    }
}

void tst_SizeDialogs::editGridSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<bool>("modified");
    QTest::newRow("Unit OK with a new grid") << int(ProgramKind::Unit) << "35" << "40" << "cmdOk" << QSize(35, 40) << true;
    QTest::newRow("Unit OK unchanged") << int(ProgramKind::Unit) << "20" << "20" << "cmdOk" << QSize(20, 20) << false;
    // A new grid marks the document as modified in Unit but not in Mosaic, although both take over
    // the new numbers.
    QTest::newRow("Mosaic OK with a new grid") << int(ProgramKind::Mosaic) << "35" << "40" << "cmdOk" << QSize(35, 40) << false;
    QTest::newRow("Unit Cancel") << int(ProgramKind::Unit) << "35" << "40" << "cmdCancel" << QSize(20, 20) << false;
    QTest::newRow("Unit closed otherwise") << int(ProgramKind::Unit) << "35" << "40" << "close" << QSize(20, 20) << false;
}

void tst_SizeDialogs::editGridSize()
{
    QFETCH(int, kind);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, press);
    QFETCH(QSize, grid);
    QFETCH(bool, modified);
    auto main = Main(static_cast<ProgramKind>(kind));
    WhenShown<frmGrid>([&](frmGrid* dlg) {
        Type(dlg->txtX, x);
        Type(dlg->txtY, y);
        if (press == "close")
            dlg->close();
        else
            QTest::mouseClick(dlg->findChild<QPushButton*>(press), Qt::LeftButton);
    });
    EditGridSize(*main);
    QCOMPARE(QSize(main->G.GridSizeX, main->G.GridSizeY), grid);
    QCOMPARE(main->G.Modified, modified);
    const bool cancelled = press == "cmdCancel";
    const QString panel = cancelled ? QString("stale") : QString("Πλέγμα: %1X%2").arg(grid.width()).arg(grid.height());
    QCOMPARE(StatusPanel(main->staBar, 4)->text(), panel);
    // One repaint follows every way out but Cancel, even OK with an unchanged grid or a plain
    // close.
    QCOMPARE(main->Repaints, cancelled ? 0 : 1);
}

void tst_SizeDialogs::protocolShowsHourglassWhileLoading()
{
    auto main = Main(ProgramKind::Mosaic);
    // Has to replace the pointer service before the command runs, or the calls made while the
    // dialog loads would not be recorded.
    auto& hourglass = InstallService<RecordingHourglass>(main->Services().WaitPointer);
    QStringList seen;
    WhenShown<frmCanvas>([&](frmCanvas* dlg) {
        // Copied at the moment the dialog shows: the hourglass has already been put back by then,
        // so the user does not work under it.
        seen = hourglass.Calls;
        QTest::mouseClick(dlg->cmdCancel, Qt::LeftButton);
    });
    EditCanvasSize(*main);
    QCOMPARE(seen, (QStringList{"Show", "Restore"}));
    // The dialog is a child of the main window and would otherwise pile up there with every use.
    QCOMPARE(main->findChildren<frmCanvas*>().size(), 0);  // destroyed when it closed
}

void tst_SizeDialogs::sizeMenuRunsTheDialogs()
{
    auto main = Main(ProgramKind::Mosaic);
    QStringList shown;
    WhenShown<frmCanvas>([&](frmCanvas* dlg) {
        shown << dlg->windowTitle();
        // Only one box is changed in each dialog, the width here and the vertical grid size in the
        // next.
        Type(dlg->txtX, "321");
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    });
    // Goes through the menu action and not through EditCanvasSize, so this also checks that the
    // action is connected.
    main->mnuSizeCanvas->trigger();
    WhenShown<frmGrid>([&](frmGrid* dlg) {
        shown << dlg->windowTitle();
        Type(dlg->txtY, "55");
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    });
    main->mnuSizeGrid->trigger();
    QCOMPARE(shown, (QStringList{"Μέγεθος Καμβά", "Μέγεθος Πλέγματος"}));
    QCOMPARE(main->G.CanvasSizeX, 321);
    QCOMPARE(main->G.GridSizeY, 55);
}

void tst_SizeDialogs::sideDialogOpensOnThree()
{
    auto main = Main(ProgramKind::Unit);
    QStringList opened;
    // Two rounds on the same window: after 12 was accepted, the second dialog must open on 3 again
    // and not on the last answer. 40 is the highest count the slider allows.
    for (const QString& typed : {QString("12"), QString("40")}) {
        WhenShown<frmSide>([&](frmSide* dlg) {
            opened << dlg->txtN->text() + "/" + QString::number(dlg->sldN->value())
                    + (dlg->focusWidget() == dlg->txtN ? " focused" : "");
            Type(dlg->txtN, typed);
            QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
        });
        // Compared inside the loop, so each round's answer is checked against the number typed in
        // that round.
        QCOMPARE(AskSideCount(*main), typed.toInt());
    }
    QCOMPARE(opened, (QStringList{"3/3 focused", "3/3 focused"}));
}

void tst_SizeDialogs::askSideCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("sides");
    QTest::newRow("OK") << "7" << "cmdOk" << 7;
    QTest::newRow("OK on the start value") << "3" << "cmdOk" << 3;
    QTest::newRow("decimal comma, half up to even") << "5,5" << "cmdOk" << 6;
    // 4,5 lies halfway between 4 and 5 and goes to the even 4. Plain rounding up would give 5, so
    // this row tells the two rules apart, which 5,5 does not.
    QTest::newRow("decimal comma, half down to even") << "4,5" << "cmdOk" << 4;
    // -1 stands for no answer. It lies outside the 3 to 40 the dialog offers, so it cannot be
    // mistaken for a count.
    QTest::newRow("Cancel") << "7" << "cmdCancel" << -1;
    QTest::newRow("closed otherwise") << "7" << "close" << -1;
}

void tst_SizeDialogs::askSideCount()
{
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(int, sides);
    auto main = Main(ProgramKind::Mosaic);
    WhenShown<frmSide>([&](frmSide* dlg) {
        Type(dlg->txtN, typed);
        if (press == "close")
            dlg->close();
        else
            QTest::mouseClick(dlg->findChild<QPushButton*>(press), Qt::LeftButton);
    });
    // The answer is the return value alone, so a caller has to look for -1 before using it as a
    // number of sides.
    QCOMPARE(AskSideCount(*main), sides);
}

QTEST_MAIN(tst_SizeDialogs)
#include "tst_SizeDialogs.moc"
