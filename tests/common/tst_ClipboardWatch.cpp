// The clipboard watch on a test window with Paste in its Edit menu and as
// button 9 of its options toolbar, against the scripted clipboard: Paste
// follows the offer within a tick, each tick asks the predicate once and
// decodes nothing, and the timer is stopped while its handler runs.

#include "common/ClipboardWatch.h"
#include "common/ToolSelection.h"
#include "platform/desktop/ScriptedClipboard.h"
#include "platform/ui/PlatformServices.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {
class PasteWindow : public QMainWindow {
public:
    PasteWindow()
    {
        mnuEditPaste = menuBar()->addMenu("Edit")->addAction("Paste");
        mnuEditPaste->setObjectName("mnuEditPaste");
        mnuEditPaste->setEnabled(false);
        tlbOptions = addToolBar("tlbOptions");
        tlbOptions->setObjectName("tlbOptions");
        for (int n = 1; n <= 9; ++n)
            tlbOptions->addAction(QString::number(n))->setEnabled(n != 9);
        Clip = &InstallService<ScriptedClipboard>(Services.SystemClipboard);
    }
    // What Mosaic gives the watch.
    ClipboardWatch* MakeWatch(ClipboardWatch::Predicate bPaste = {})
    {
        if (!bPaste)
            bPaste = [this] { return Services.SystemClipboard->OffersPicture(); };
        return new ClipboardWatch(this, std::move(bPaste), [this](bool bOn) {
            mnuEditPaste->setEnabled(bOn);
            ToolbarButton(tlbOptions, 9)->setEnabled(bOn);
        });
    }
    bool PasteEnabled() const { return mnuEditPaste->isEnabled() && ToolbarButton(tlbOptions, 9)->isEnabled(); }
    bool PasteDisabled() const { return !mnuEditPaste->isEnabled() && !ToolbarButton(tlbOptions, 9)->isEnabled(); }

    PlatformServices Services;
    ScriptedClipboard* Clip = nullptr;
    QAction* mnuEditPaste = nullptr;
    QToolBar* tlbOptions = nullptr;
};

QImage Picture()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}
}

class tst_ClipboardWatch : public QObject {
    Q_OBJECT
private slots:
    void timPulseRunsFromStartEvery200ms()
    {
        PasteWindow form;
        ClipboardWatch* watch = form.MakeWatch();
        auto* timPulse = form.findChild<QTimer*>("timPulse", Qt::FindDirectChildrenOnly);
        QVERIFY(timPulse);
        QCOMPARE(watch->timPulse, timPulse);
        QVERIFY(!timPulse->isActive());
        watch->Start();
        QVERIFY(timPulse->isActive());
        QCOMPARE(timPulse->interval(), 200);
        QVERIFY(!timPulse->isSingleShot());
    }

    void pasteFollowsTheOfferWithinATick()
    {
        PasteWindow form;
        ClipboardWatch* watch = form.MakeWatch();
        watch->Start();
        QSignalSpy ticks(watch->timPulse, &QTimer::timeout);

        form.Clip->Picture = Picture();
        QVERIFY(ticks.wait(2000));
        QVERIFY(form.PasteEnabled());
        // Still offered: stays enabled.
        QVERIFY(ticks.wait(2000));
        QVERIFY(form.PasteEnabled());

        form.Clip->Picture.reset();
        QVERIFY(ticks.wait(2000));
        QVERIFY(form.PasteDisabled());
        QCOMPARE(form.Clip->Decodes, 0);
    }

    void eachTickAsksOnceWithTheTimerStopped()
    {
        PasteWindow form;
        int nAsked = 0, nDepth = 0, nDeepest = 0;
        bool bStoppedWhileAsked = true;
        ClipboardWatch* watch = nullptr;
        watch = form.MakeWatch([&] {
            ++nAsked;
            nDeepest = std::max(nDeepest, ++nDepth);
            bStoppedWhileAsked = bStoppedWhileAsked && !watch->timPulse->isActive();
            if (nAsked == 1) {
                // A slow first answer that keeps events flowing, as a
                // clipboard owner slow to reply or a message box would:
                // more than two intervals pass inside the handler.
                QEventLoop loop;
                QTimer::singleShot(450, &loop, &QEventLoop::quit);
                loop.exec();
            }
            --nDepth;
            return form.Clip->OffersPicture();
        });
        form.Clip->Picture = Picture();
        watch->Start();
        QSignalSpy ticks(watch->timPulse, &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 4, 5000);

        QCOMPARE(nDeepest, 1);
        QVERIFY(bStoppedWhileAsked);
        QVERIFY(watch->timPulse->isActive());
        // The spy joined after the watch, so it has seen every finished tick.
        QCOMPARE(nAsked, ticks.count());
        QCOMPARE(form.Clip->Queries, ticks.count());
        QCOMPARE(form.Clip->Decodes, 0);
        QVERIFY(form.PasteEnabled());
    }
};

QTEST_MAIN(tst_ClipboardWatch)
#include "tst_ClipboardWatch.moc"
