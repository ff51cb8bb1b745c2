// Motif's pattern command and its repetitions dialog.

#include "MotifFixture.h"
#include "common/StatusBar.h"
#include "common/cGeneric.h"
#include "motif/Pattern.h"
#include "motif/frmGenerate.h"
#include "platform/ui/Twips.h"
#include "tests/common/DialogDriver.h"
#include "tests/support/RandomPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <sys/resource.h>

#include <fstream>

namespace {
// Types the text key by key, so the field's length limit and change handling act as they do for a
// user. An empty text leaves the field cleared.
void SetText(QLineEdit* txt, const QString& sText)
{
    txt->clear();
    QTest::keyClicks(txt, sText);
}

// The address sanitizer reserves far more address space than such a limit
// leaves, so the tests that set one do not run under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs fnRun with the address space held to what the test uses now and
// nHeadroom bytes more, so larger pictures cannot be made.
template <class Run>
void WithAddressSpace(size_t nHeadroom, Run fnRun)
{
    // The first number in statm is the total size of the process in pages, which is the quantity
    // RLIMIT_AS restricts.
    long nPages = 0;
    std::ifstream("/proc/self/statm") >> nPages;
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    // Pages are counted as 4096 bytes. Only the soft limit is lowered; the hard one stays, which
    // is what allows the old limit to be put back afterwards.
    tight.rlim_cur = static_cast<rlim_t>(nPages) * 4096 + nHeadroom;
    QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
    fnRun();
    setrlimit(RLIMIT_AS, &old);
}

// Runs the pattern command, answering its dialog with these texts and OK
// (or Cancel when bOk is false).
void Pattern(MotifWindow& w, const QString& sAcross, const QString& sDown, bool bOk = true)
{
    // The answer has to be arranged before the button is triggered, because the trigger returns
    // only after the dialog has closed.
    WhenShown<frmGenerate>([=](frmGenerate* dlg) {
        SetText(dlg->txtX, sAcross);
        SetText(dlg->txtY, sDown);
        QTest::mouseClick(bOk ? dlg->cmdOk : dlg->cmdCancel, Qt::LeftButton);
    });
    w.Tools(10)->trigger();
}
}

class tst_Pattern : public QObject {
    Q_OBJECT
private slots:
    void dialogForm()
    {
        frmGenerate dlg(nullptr);
        QCOMPARE(dlg.windowTitle(), "Επαναλήψεις");
        QCOMPARE(dlg.size(), QSize(TwipsToPixelsX(4680), TwipsToPixelsY(2160)));
        // The widgets are looked up by object name, so renaming one in the dialog breaks this
        // test.
        const auto place = [&](const char* sName) { return dlg.findChild<QWidget*>(sName)->geometry(); };
        QCOMPARE(place("Label1"), TwipsRect(150, 420, 945, 285));
        QCOMPARE(place("txtX"), TwipsRect(1200, 360, 360, 315));
        QCOMPARE(place("sldX"), TwipsRect(1710, 270, 2895, 510));
        QCOMPARE(place("Label4"), TwipsRect(120, 1020, 825, 285));
        QCOMPARE(place("txtY"), TwipsRect(1200, 990, 360, 315));
        QCOMPARE(place("sldY"), TwipsRect(1710, 930, 2895, 465));
        QCOMPARE(place("Frame1"), TwipsRect(30, 1650, 4605, 30));
        QCOMPARE(place("cmdOk"), TwipsRect(2430, 1770, 1035, 345));
        QCOMPARE(place("cmdCancel"), TwipsRect(3570, 1770, 1035, 345));
        QCOMPARE(dlg.findChild<QLabel*>("Label1")->text(), "Οριζόντιες:");
        QCOMPARE(dlg.findChild<QLabel*>("Label4")->text(), "Κάθετες:");
        QCOMPARE(dlg.cmdOk->text(), "Εντάξει");
        QCOMPARE(dlg.cmdCancel->text(), "'Ακυρο");
        QCOMPARE(TabOrder(&dlg), (QStringList{"txtX", "sldX", "txtY", "sldY", "cmdOk", "cmdCancel"}));
        for (QSlider* sld : {dlg.sldX, dlg.sldY}) {
            QCOMPARE(sld->minimum(), 1);
            QCOMPARE(sld->maximum(), 20);
            QCOMPARE(sld->singleStep(), 1);
            QCOMPARE(sld->pageStep(), 5);
            QCOMPARE(sld->value(), 1);
        }
        for (QLineEdit* txt : {dlg.txtX, dlg.txtY}) {
            QCOMPARE(txt->text(), "1");
            // The mask drops the vertical part of the alignment, which is not under test.
            QCOMPARE(txt->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        }
        QVERIFY(dlg.cmdOk->isEnabled());
    }

    // A typed text moves the slider (clamped) and OK follows both texts.
    void typedTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("ok");
        // The field keeps what was typed while the slider takes the nearest value from 1 to 20: 25
        // moves it to 20, and ab, 0 or an empty text to 1. OK goes by the text, so 25 disables it
        // although the slider shows a valid 20.
        QTest::newRow("25") << "25" << "25" << 20 << false;
        QTest::newRow("ab") << "ab" << "ab" << 1 << false;
        QTest::newRow("7") << "7" << "7" << 7 << true;
        QTest::newRow("empty") << "" << "" << 1 << false;
        QTest::newRow("0") << "0" << "0" << 1 << false;
        QTest::newRow("20") << "20" << "20" << 20 << true;
        // The field takes two characters, so 123 ends as 12, which is valid.
        QTest::newRow("third character") << "123" << "12" << 12 << true;
    }
    void typedTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, slider);
        QFETCH(bool, ok);
        frmGenerate dlg(nullptr);
        SetText(dlg.txtX, typed);
        QCOMPARE(dlg.txtX->text(), text);
        QCOMPARE(dlg.sldX->value(), slider);
        QCOMPARE(dlg.cmdOk->isEnabled(), ok);
        // An invalid other text keeps OK disabled.
        SetText(dlg.txtY, "ab");
        QVERIFY(!dlg.cmdOk->isEnabled());
        SetText(dlg.txtY, "3");
        // With a valid second text, OK depends on the first one again.
        QCOMPARE(dlg.cmdOk->isEnabled(), ok);
    }

    void okAndCancelAnswer()
    {
        frmGenerate dlg(nullptr);
        cGeneric oGeneric;
        dlg.SetReturnObject(&oGeneric);
        SetText(dlg.txtX, "4");
        // A page step adds 5 to the starting 1, and the slider writes the 6 into its text.
        dlg.sldY->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(dlg.txtY->text(), "6");
        dlg.cmdOk->click();
        QCOMPARE(oGeneric.Id(), 0);
        QCOMPARE(oGeneric.ValueX(), 4);
        QCOMPARE(oGeneric.ValueY(), 6);

        frmGenerate again(nullptr);
        again.SetReturnObject(&oGeneric);
        again.cmdCancel->click();
        QCOMPARE(oGeneric.Id(), -1);
        // Cancel sets just the Id to -1 and leaves the values of the earlier answer in place, so a
        // caller must look at Id before using them.
        QCOMPARE(oGeneric.ValueX(), 4);
        QCOMPARE(oGeneric.ValueY(), 6);
    }

    void oneByOneMakesTheCanvasTheMotif()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(20, 15)));
        w.Layout(4);
        w.Click(25, 5);
        // The mirrored cell makes the canvas differ from four plain copies, so the new motif can
        // be told from the old one.
        w.Tools(6)->trigger();
        const QImage canvas = w.Canvas();
        QVERIFY(w->mnuEditUndo->isEnabled());
        Pattern(w, "1", "1");
        QCOMPARE(w.Canvas(), canvas);
        QCOMPARE(w->picTransfer, canvas);
        QCOMPARE(w->G.CurrentTool, 1);
        QVERIFY(w.Tools(1)->isChecked());
        QVERIFY(!w->shpSelect.Visible && !w->mnuEditCut->isEnabled());
        QVERIFY(!w->mnuEditUndo->isEnabled());
        // One cell of twice the size now.
        w.Click(30, 20);
        QCOMPARE(w->G.SelectedCell, 1);
        // The single cell is 40 wide now, and the frame is 5 narrower.
        QCOMPARE(w->shpSelect.Width, 35);
    }

    void patternRepeatsAcrossThenDown()
    {
        MotifWindow w;
        const QImage motif = RandomPicture(100, 100);
        QVERIFY(w.Open(motif));
        w.Layout(4);
        const QImage block = w.Canvas();
        // Set beforehand to show that the pattern keeps the flag; the size limit test shows that
        // it does not set it either.
        w->G.Modified = true;
        Pattern(w, "3", "2");
        // The block repeated is the whole canvas of four cells, 200 x 200, not the motif: 3 x 200
        // = 600 and 2 x 200 = 400.
        QCOMPARE(w->G.CanvasSizeX, 600);
        QCOMPARE(w->G.CanvasSizeY, 400);
        QCOMPARE(StatusPanel(w->staBar, 3)->text(), "Καμβάς: 600X400");
        QCOMPARE(w->picCanvas->size(), QSize(600, 400));
        QCOMPARE(w.Canvas(), Tiled(block, 3, 2));
        QCOMPARE(w->picTransfer, w.Canvas());
        QVERIFY(w->G.Modified);
        // Cells changed afterwards leave the motif as the pattern made it.
        const QImage pattern = w.Canvas().copy();
        w.Click(5, 5);
        w.Tools(6)->trigger();
        w.Options(7)->trigger();
        QVERIFY(w.Canvas() != pattern);
        QCOMPARE(w->picTransfer, pattern);
        // The frame is showing on the single cell, so this click hides it, and the next one brings
        // it back for the refusal below.
        w.Click(5, 5);
        QVERIFY(!w.Tools(8)->isEnabled());

        // The canvas is now too large for a further pattern.
        w.Click(5, 5);
        // Enabled by hand to show that even a refused pattern turns Undo off, while the frame
        // stays.
        w->mnuEditUndo->setEnabled(true);
        w.Tools(10)->trigger();
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Ο Καμβάς ειναι πολύ μεγάλος!");
        QCOMPARE(w.msg.Calls[0].Style, int(StyleExclamationOk));
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QCOMPARE(w.Canvas().size(), QSize(600, 400));
        QVERIFY(w->shpSelect.Visible);
        // The layouts repeat the new motif.
        w.Layout(2);
        QCOMPARE(w.Canvas(), Tiled(w->picTransfer, 2, 1));
    }

    // 500 x 500 comes from a layout, 501 from a pattern of 3 x 167.
    void canvasSizeLimit_data()
    {
        QTest::addColumn<QSize>("motif");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("repeats");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<bool>("accepted");
        // The default QSize() is invalid and means that no pattern is made first.
        QTest::newRow("500 x 500") << QSize(250, 250) << 4 << QSize() << QSize(500, 500) << true;
        // Three times 167 is 501, one pixel past the limit. One side too long is enough for a
        // refusal, even if the other is only 10.
        QTest::newRow("501 x 10") << QSize(167, 10) << 1 << QSize(3, 1) << QSize(501, 10) << false;
        QTest::newRow("10 x 501") << QSize(10, 167) << 1 << QSize(1, 3) << QSize(10, 501) << false;
    }
    void canvasSizeLimit()
    {
        QFETCH(QSize, motif);
        QFETCH(int, layout);
        QFETCH(QSize, repeats);
        QFETCH(QSize, canvas);
        QFETCH(bool, accepted);
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(motif.width(), motif.height())));
        w.Layout(layout);
        if (repeats.isValid())
            Pattern(w, QString::number(repeats.width()), QString::number(repeats.height()));
        QCOMPARE(w.Canvas().size(), canvas);
        // Drops whatever the preparation reported, so that the count below belongs to the command
        // under test.
        w.msg.Calls.clear();
        bool bShown = false;
        // The answer is arranged just where a dialog is expected; otherwise it would be left
        // waiting for one that never appears.
        if (accepted)
            WhenShown<frmGenerate>([&](frmGenerate* dlg) {
                bShown = true;
                dlg->cmdOk->click();
            });
        w.Tools(10)->trigger();
        QCOMPARE(bShown, accepted);
        QCOMPARE(w.msg.Calls.size(), accepted ? 0 : 1);
        // The opened document stays unmodified through layouts and patterns.
        QVERIFY(!w->G.Modified);
    }

    void cancelOrCloseBuildsNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("closed otherwise") << false;
    }
    void cancelOrCloseBuildsNothing()
    {
        QFETCH(bool, cancel);
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(20, 15)));
        w.Layout(2);
        w.Click(25, 5);
        // Changes the canvas and enables Undo, so the checks below can tell a kept canvas from a
        // rebuilt one and see Undo turned off.
        w.Tools(6)->trigger();
        const QImage canvas = w.Canvas();
        WhenShown<frmGenerate>([=](frmGenerate* dlg) {
            SetText(dlg->txtX, "5");
            if (cancel)
                dlg->cmdCancel->click();
            else
                dlg->reject();
        });
        w.Tools(10)->trigger();
        QCOMPARE(w.Canvas(), canvas);
        QCOMPARE(w->G.CurrentTool, 2);
        QVERIFY(w->shpSelect.Visible);
        // Cancelling keeps canvas, layout and frame, but the undo picture is given up all the
        // same.
        QVERIFY(!w->mnuEditUndo->isEnabled());
        // Calls also holds the entries of the earlier steps, so just the last pair is compared:
        // the hourglass must not be left showing.
        QCOMPARE(w.pointer.Calls.mid(w.pointer.Calls.size() - 2), (QStringList{"Show", "Restore"}));
    }

    // The largest pattern is made within 2.5 times its picture's bytes above
    // what the window held before.
    void largestPatternFitsInTwoAndAHalfPictures()
    {
        if (kAddressSanitizer)
            QSKIP("no address-space limit under the address sanitizer");
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(500, 500)));
        // At 4 bytes a pixel this is 400,000,000 bytes, which puts the limit at 1,000,000,000
        // above present use. Two full pictures fit beneath it, a third does not.
        const size_t nPicture = size_t(10000) * 10000 * 4;
        WithAddressSpace(nPicture * 5 / 2, [&] { Pattern(w, "20", "20"); });
        QVERIFY(w.msg.Calls.isEmpty());
        QCOMPARE(w.Canvas().size(), QSize(10000, 10000));
        QCOMPARE(w->picTransfer.size(), QSize(10000, 10000));
    }

    // A pattern whose picture cannot be had is refused whole. The address
    // space is held to a little above what the test uses, so the 10000 x
    // 10000 picture cannot be made.
    void patternWithoutMemoryChangesNothing()
    {
        if (kAddressSanitizer)
            QSKIP("no address-space limit under the address sanitizer");
        MotifWindow w;
        const QImage motif = RandomPicture(500, 500);
        QVERIFY(w.Open(motif));
        w->mnuEditUndo->setEnabled(true);
        // 300 << 20 is 314,572,800 bytes, less than the 400,000,000 the pattern's picture needs,
        // but ample for the dialog and the message.
        WithAddressSpace(size_t(300) << 20, [&] { Pattern(w, "20", "20"); });

        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Δεν υπάρχει αρκετή μνήμη για το μοτίβο!");
        QCOMPARE(w.msg.Calls[0].Style, int(StyleExclamationOk));
        QCOMPARE(w.msg.Calls[0].Title, "Tramelo");
        QCOMPARE(w.Canvas(), motif);
        QCOMPARE(w->picTransfer, motif);
        QCOMPARE(w->G.CanvasSizeX, 500);
        // Undo is the exception to the refusal: it is turned off although the canvas stays.
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QCOMPARE(w.pointer.Calls.last(), "Restore");
    }

    // A layout whose canvas cannot be had keeps the canvas it had.
    void layoutWithoutMemoryKeepsTheCanvas()
    {
        if (kAddressSanitizer)
            QSKIP("no address-space limit under the address sanitizer");
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(500, 500)));
        Pattern(w, "20", "20");
        w.Click(5, 5);
        // This copy shares its pixels with the canvas, so equal addresses later prove that the
        // canvas was not rebuilt.
        const QImage canvas = w.Canvas();
        // Four cells of 10000 x 10000 would need 1,600,000,000 bytes, far above the limit.
        WithAddressSpace(size_t(300) << 20, [&] { w.Layout(4); });
        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Δεν υπάρχει αρκετή μνήμη για το μοτίβο!");
        // Comparing addresses is stricter than comparing pixels and spares reading the 400,000,000
        // bytes.
        QVERIFY(w.Canvas().constBits() == canvas.constBits());
        QCOMPARE(w->G.CanvasSizeX, 10000);
        QVERIFY(!w->shpSelect.Visible);
        // The pattern had left layout 1, and number and checked button must both show it again,
        // since the hit test goes by the number.
        QCOMPARE(w->G.CurrentTool, 1);
        QVERIFY(w.Tools(1)->isChecked());
    }

    // On the largest pattern the mirrors and the quarter turn, the undo
    // picture written before each, fit within 2.5 times the canvas's bytes:
    // the canvas shared with the motif, and the canvas's own copy.
    void cellCommandsOnTheLargestPatternFitInTwoAndAHalfPictures()
    {
        if (kAddressSanitizer)
            QSKIP("no address-space limit under the address sanitizer");
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(500, 500)));
        Pattern(w, "20", "20");
        w.Click(5, 5);
        const QImage old = w->picTransfer;
        const int n = old.width();
        QCOMPARE(n, 10000);
        const size_t nPicture = size_t(n) * n * 4;
        WithAddressSpace(nPicture * 3 / 2, [&] {
            for (const int nButton : {6, 7, 8}) {
                w->mnuEditUndo->setEnabled(false);
                w.Tools(nButton)->trigger();
                QVERIFY(w->mnuEditUndo->isEnabled());
            }
        });
        QVERIFY(w.msg.Calls.isEmpty());
        QCOMPARE(w->picTransfer, old);
        // Mirrored both ways, then turned: new (i, j) = old (n - 1 - j, i).
        for (const QPoint p : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(1234, 5678), QPoint(n - 1, n - 2)})
            QCOMPARE(w.Canvas().pixel(p), old.pixel(n - 1 - p.y(), p.x()));
    }

    // The first change of a cell after a pattern gives the canvas a picture
    // of its own; without the memory for it nothing changes.
    void cellChangeWithoutMemoryChangesNothing()
    {
        if (kAddressSanitizer)
            QSKIP("no address-space limit under the address sanitizer");
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(500, 500)));
        Pattern(w, "20", "20");
        QCOMPARE(w.Canvas().size(), QSize(10000, 10000));
        w.Click(5, 5);
        const QImage canvas = w.Canvas();
        // The canvas still shares its picture with the motif, so the mirror needs 400,000,000
        // bytes for a separate one, and 100 << 20 leaves about 105,000,000.
        WithAddressSpace(size_t(100) << 20, [&] { w.Tools(7)->trigger(); });

        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Δεν υπάρχει αρκετή μνήμη για το μοτίβο!");
        QVERIFY(w.Canvas().constBits() == canvas.constBits());
        // Undo and Modified stay off, so neither may be set before the canvas has its own picture.
        QVERIFY(!w->mnuEditUndo->isEnabled());
        QVERIFY(!w->G.Modified);
    }
};

QTEST_MAIN(tst_Pattern)
#include "tst_Pattern.moc"
