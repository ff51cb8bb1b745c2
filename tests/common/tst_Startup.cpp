// Start-up with the window-list double: the single-instance test with and
// without the program's lock, the command-line switch and the order of the
// start-up steps.

#include "ShellTestWindow.h"

#include "common/Main.h"
#include "common/frmSplash.h"
#include "platform/desktop/FakeDesktopWindows.h"
#include "common/core/InstanceLock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives start-up through its entry points against an in-memory list of desktop windows, so no
// other program's windows are involved. FakeDesktopWindows keeps the windows and logs what is done
// to them in Calls; the tests compare that log with the expected one, order included. StartUp
// tests pass a factory that leaves a pointer to the created window in m_created, through which its
// own call log is read. Tests of the waiting second copy use real InstanceLock objects and change
// the desktop from a hook that runs before each listing. Modal behaviour is observed with
// zero-delay timers queued before StartUp is called.
Q_DECLARE_METATYPE(std::vector<FakeDesktopWindow>)

// What happens on the desktop at the nth listing of its windows while a
// second copy waits: windows appear, the first copy ends (its lock goes).
using DesktopScript = std::function<void(FakeDesktopWindows&, int nListing, std::unique_ptr<InstanceLock>& first)>;
// Both metatypes let these types travel as QTest data columns and come back through QFETCH.
Q_DECLARE_METATYPE(DesktopScript)

namespace {
// A window built without this helper has no title set, which the "unreadable title" row relies on.
FakeDesktopWindow Titled(const QString& title, bool bMinimised = false)
{
    FakeDesktopWindow w;
    w.Title = title;
    w.Minimised = bMinimised;
    return w;
}
}

class tst_Startup : public QObject {
    Q_OBJECT
private:
    // Not owned: the pointer is good only while the window returned by StartUp is alive.
    ShellTestWindow* m_created = nullptr;
    InstanceLock m_noLock{"pelvion", QString()};
    // A member, so the folder lasts for the whole run and is deleted with the test object.
    QTemporaryDir m_runtime;

    MainWindowFactory Factory(ProgramKind kind)
    {
        return [this, kind] {
            auto win = std::make_unique<ShellTestWindow>(kind);
            // Taken before the move below, after which win is null.
            m_created = win.get();
            return std::unique_ptr<frmMainBase>(std::move(win));
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        // Runs before the first test, so locks are taken in this run's own folder and cannot meet
        // those of a copy the user has open.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    // Runs before each data row too, so a null m_created means the factory was not called in this
    // very test.
    void init() { m_created = nullptr; }

    void singleInstance_data()
    {
        QTest::addColumn<std::vector<FakeDesktopWindow>>("windows");
        // Index of the window that should be activated, or -1 when none matches.
        QTest::addColumn<int>("found");
        QTest::addColumn<QStringList>("calls");
        FakeDesktopWindow unreadable;
        QTest::newRow("no windows") << std::vector<FakeDesktopWindow>{} << -1 << QStringList{};
        QTest::newRow("anywhere in the title")
            << std::vector{Titled("Files"), Titled("my Pelvion pictures")} << 1 << QStringList{"Activate 1"};
        QTest::newRow("case-sensitive")
            << std::vector{Titled("pelvion"), Titled("PELVION"), Titled("Kardela")} << -1 << QStringList{};
        // Both titles match; the list runs from the topmost window down, so index 0 wins.
        QTest::newRow("first from the top")
            << std::vector{Titled("Pelvion [Βοήθεια]"), Titled("untitled - Pelvion")} << 0
            << QStringList{"Activate 0"};
        QTest::newRow("unreadable title does not match")
            << std::vector{unreadable, Titled("Pelvion")} << 1 << QStringList{"Activate 1"};
        QTest::newRow("minimised is restored first")
            << std::vector{Titled("x"), Titled("untitled - Pelvion", true)} << 1
            << QStringList{"Restore 1", "Activate 1"};
        // 248 + 7 letters = 255, so the name just fits.
        QTest::newRow("within 255 characters")
            << std::vector{Titled(QString(248, 'x') + "Pelvion")} << 0 << QStringList{"Activate 0"};
        // 249 + 7 = 256: the last letter of the name falls outside the 255 characters, and
        // "Pelvio" is no match.
        QTest::newRow("beyond 255 characters")
            << std::vector{Titled(QString(249, 'x') + "Pelvion")} << -1 << QStringList{};
    }
    void singleInstance()
    {
        QFETCH(std::vector<FakeDesktopWindow>, windows);
        QFETCH(int, found);
        QFETCH(QStringList, calls);
        FakeDesktopWindows desktop;
        desktop.Windows = windows;
        QCOMPARE(ActivateRunningCopy(desktop, "Pelvion"), found >= 0);
        QCOMPARE(desktop.Calls, calls);
        // The walk stops at the first match.
        QCOMPARE(desktop.TitlesRead, found >= 0 ? found + 1 : int(windows.size()));
        // Guards the index, as found may be -1.
        if (found >= 0)
            QVERIFY(!desktop.Windows[found].Minimised);
    }

    void anotherCopyEndsStartUpAtOnce()
    {
        FakeDesktopWindows desktop;
        desktop.Windows = {Titled("untitled - Pelvion", true)};
        QVERIFY(!StartUp(TestProgramInfo(ProgramKind::Mosaic), Factory(ProgramKind::Mosaic), desktop, m_noLock, ""));
        // The other copy is looked for before the factory is called, so not even a hidden window
        // is built.
        QVERIFY(!m_created);
        QCOMPARE(desktop.Calls, (QStringList{"Restore 0", "Activate 0"}));
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // A second copy that finds the lock of a first copy still starting
    // waits for that copy's window, however the first copy's start goes.
    void lockHeldByAStartingCopy_data()
    {
        QTest::addColumn<DesktopScript>("script");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("its window shows after the splash")
            << DesktopScript([](FakeDesktopWindows& d, int n, std::unique_ptr<InstanceLock>&) {
                   // Created first, shown only later: only the shown one is brought to the front.
                   if (n == 3) {
                       // Present but hidden for listings 3 and 4. Activating it then would end the
                       // wait too early; the expected log has one activation, after listing 5
                       // shows it.
                       d.Windows = {Titled("Files"), Titled("untitled - Pelvion")};
                       d.Windows[1].Shown = false;
                   }
                   if (n == 5)
                       d.Windows[1].Shown = true;
               })
            << false << QStringList{"Activate 1"};
        QTest::newRow("its window shows minimised")
            << DesktopScript([](FakeDesktopWindows& d, int n, std::unique_ptr<InstanceLock>&) {
                   // Shown stays false for good here: a minimised window counts as ready although
                   // it is not shown, and is restored before it is activated.
                   if (n == 2) {
                       d.Windows = {Titled("untitled - Pelvion", true)};
                       d.Windows[0].Shown = false;
                   }
               })
            << false << QStringList{"Restore 0", "Activate 0"};
        QTest::newRow("it ends before showing a window")
            << DesktopScript([](FakeDesktopWindows&, int n, std::unique_ptr<InstanceLock>& first) {
                   // Destroying the lock object releases it, as the end of the first copy would;
                   // the waiting copy then takes it and starts.
                   if (n == 2)
                       first.reset();
               })
            << true << QStringList{};
        // Nothing ever changes, so only the wait limit ends the call, and the second copy gives up
        // without starting.
        QTest::newRow("it never shows a window")
            << DesktopScript([](FakeDesktopWindows&, int, std::unique_ptr<InstanceLock>&) {}) << false
            << QStringList{};
    }
    void lockHeldByAStartingCopy()
    {
        QFETCH(DesktopScript, script);
        QFETCH(bool, starts);
        QFETCH(QStringList, calls);
        // Held by pointer so that a script can end it. In the other rows it lives to the end of
        // the test, which is why second cannot get the lock in the last check.
        auto first = std::make_unique<InstanceLock>("pelvion", ":9");
        QCOMPARE(first->TryLock(), InstanceLock::State::Held);
        InstanceLock second("pelvion", ":9");
        FakeDesktopWindows desktop;
        desktop.Name = ":9";
        int listings = 0;
        // Counts from 1: the first listing passes n == 1.
        desktop.BeforeListing = [&](FakeDesktopWindows& d) { script(d, ++listings, first); };
        QCOMPARE(IsFirstCopy(desktop, second, "Pelvion", 1000), starts);
        QCOMPARE(desktop.Calls, calls);
        // The copy that starts holds the lock from then on.
        QCOMPARE(second.TryLock() == InstanceLock::State::Held, starts);
    }

    // With the lock taken, any window of the title still stops the start,
    // shown or not.
    void lockTakenButAWindowHasTheTitle()
    {
        InstanceLock lock("pelvion", ":9");
        FakeDesktopWindows desktop;
        desktop.Windows = {Titled("untitled - Pelvion")};
        // A waiting copy would pass over this hidden window; a copy that has the lock does not.
        desktop.Windows[0].Shown = false;
        QVERIFY(!IsFirstCopy(desktop, lock, "Pelvion", 1000));
        QCOMPARE(desktop.Calls, QStringList{"Activate 0"});
    }

    void hasCommandSwitch_data()
    {
        QTest::addColumn<QString>("sSwitch");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("expected");
        QTest::newRow("/N") << "/N" << "/N" << true;
        QTest::newRow("/n") << "/N" << "/n" << true;
        QTest::newRow(" /n ") << "/N" << " /n " << true;
        QTest::newRow("/NOSPLASH") << "/N" << "/NOSPLASH" << true;
        QTest::newRow("empty") << "/N" << "" << false;
        QTest::newRow("other switch") << "/N" << "/X picture.bmp" << false;
        // Only the line is upper-cased: "/n" becomes "/N", in which the switch "/n" is not found.
        QTest::newRow("switch itself not upper-cased") << "/n" << "/n" << false;
    }
    void hasCommandSwitch()
    {
        QFETCH(QString, sSwitch);
        QFETCH(QString, line);
        QFETCH(bool, expected);
        QCOMPARE(HasCommandSwitch(sSwitch, line), expected);
    }

    void noSplashWithN_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("Mosaic") << int(ProgramKind::Mosaic) << QStringList{"InitPalette", "InitGlobals", "Form_Load"};
        QTest::newRow("Unit") << int(ProgramKind::Unit) << QStringList{"InitPalette", "InitGlobals", "Form_Load"};
        QTest::newRow("Motif has no palette") << int(ProgramKind::Motif) << QStringList{"InitGlobals", "Form_Load"};
    }
    void noSplashWithN()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, calls);
        FakeDesktopWindows desktop;
        desktop.Windows = {Titled("Some other program")};
        // Nothing modal runs: a queued call would run inside a modal loop.
        bool loopRan = false;
        // Stays queued until an event loop runs, so it betrays any modal loop inside StartUp.
        QTimer::singleShot(0, this, [&] { loopRan = true; });
        std::unique_ptr<frmMainBase> main =
            StartUp(TestProgramInfo(ProgramKind(kind)), Factory(ProgramKind(kind)), desktop, m_noLock, " /n ");
        QVERIFY(main);
        QVERIFY(!loopRan);
        QCOMPARE(m_created->Calls, calls);
        QVERIFY(main->isVisible());
        // Proves the timer really was pending, and lets it fire while loopRan, captured by
        // reference, still exists.
        QTRY_VERIFY(loopRan);
    }

    void splashShowsBeforeTheMainWindow()
    {
        FakeDesktopWindows desktop;
        bool seen = false;
        // StartUp blocks in the splash's modal loop, so the checks must be queued beforehand and
        // run from inside it.
        QTimer::singleShot(0, this, [&] {
            auto* splash = qobject_cast<frmSplash*>(QApplication::activeModalWidget());
            QVERIFY(splash);
            // A failed QVERIFY in the lambda leaves only the lambda; seen tells the test body that
            // the splash was really found.
            seen = true;
            QVERIFY(splash->timPulse->isActive());
            QCOMPARE(splash->timPulse->interval(), 3000);
            // The window already exists behind the splash, set up but not loaded: Form_Load comes
            // after the splash closes.
            QCOMPARE(m_created->Calls, (QStringList{"InitPalette", "InitGlobals"}));
            QVERIFY(!m_created->isVisible());
            QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
            // The key press closes the splash, which lets StartUp go on and return.
            QApplication::sendEvent(splash, &key);
        });
        std::unique_ptr<frmMainBase> main =
            StartUp(TestProgramInfo(ProgramKind::Mosaic), Factory(ProgramKind::Mosaic), desktop, m_noLock, "");
        QVERIFY(seen);
        QCOMPARE(m_created->Calls.last(), QString("Form_Load"));
        QVERIFY(main->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Supplies the QApplication that the widgets need. The moc file is included because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
