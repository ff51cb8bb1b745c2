// The splash and about window: its version text, its picture and size, and
// what closes it.

#include "ShellTestWindow.h"

#include "common/frmSplash.h"
#include "platform/ui/RecordingHourglass.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Checks the splash window by building a real frmSplash and reading its public controls. The
// data-driven tests pair a _data method, which fills a table, with the method of the same name,
// which Qt Test runs once per row. Most tests construct the window directly from TestProgramInfo;
// the last one goes through ShowAbout, which blocks while its window is open, so its checks run
// from a queued callback. Timer intervals are set so that one closing cause is tested at a time.
class tst_Splash : public QObject {
    Q_OBJECT
private slots:
    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QDateTime>("written");
        QTest::addColumn<QString>("expected");
        // Day, month and hour are chosen to show the format: the day comes first and is unpadded,
        // while the hour gets a leading zero, so 9:07 on 5 November gives "5/11/2000 09:07".
        const QDateTime nov5(QDate(2000, 11, 5), QTime(9, 7));
        // The minor number is padded to two digits and the revision to four: 1, 4, 0 becomes
        // "1.04.0000".
        QTest::newRow("1, 4, 0") << 1 << 4 << 0 << nov5 << "1.04.0000 [5/11/2000 09:07]";
        QTest::newRow("1, 30, 32") << 1 << 30 << 32 << nov5 << "1.30.0032 [5/11/2000 09:07]";
        QTest::newRow("late in the year")
            << 1 << 30 << 32 << QDateTime(QDate(2026, 12, 21), QTime(23, 59)) << "1.30.0032 [21/12/2026 23:59]";
        // A default QDateTime is invalid. The bracketed part, with the space before it, is then
        // left out altogether.
        QTest::newRow("time unknown") << 1 << 30 << 32 << QDateTime() << "1.30.0032";
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QDateTime, written);
        QFETCH(QString, expected);
        QCOMPARE(VersionText(major, minor, revision, written), expected);
    }

    void labelShowsTheExecutablesTime()
    {
        // The running executable is the test itself, so its own modification time is the one the
        // label has to show.
        const QDateTime written = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
        for (int i = 0; i < 2; ++i) {
            // A fresh window each time: the text is never appended twice.
            frmSplash splash(TestProgramInfo(ProgramKind::Mosaic));
            QCOMPARE(splash.lblVersion->text(), "v" + VersionText(1, 30, 32, written));
        }
        // If the time were invalid, both sides above would lack the brackets and the comparison
        // would pass without testing the time.
        QVERIFY(written.isValid());
    }

    void pictureAndSize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("at");
        // The picture size is in pixels, the client size and position in twips. At 15 twips to the
        // pixel, 8265 by 6120 is 551 by 408, and -30 is -2: a 553 by 410 picture shifted by -2
        // ends exactly at the right and bottom edges.
        QTest::newRow("Unit") << int(ProgramKind::Unit) << ":/splash/unit.jpg" << QSize(553, 410) << QSize(8265, 6120)
                              << QPoint(-30, -30);
        QTest::newRow("Mosaic") << int(ProgramKind::Mosaic) << ":/splash/mosaic.jpg" << QSize(552, 411)
                                << QSize(8280, 6120) << QPoint(0, 0);
        QTest::newRow("Motif") << int(ProgramKind::Motif) << ":/splash/motif.jpg" << QSize(553, 409)
                               << QSize(8280, 6120) << QPoint(0, 0);
    }
    void pictureAndSize()
    {
        QFETCH(int, kind);
        QFETCH(QString, resource);
        QFETCH(QSize, picture);
        QFETCH(QSize, client);
        QFETCH(QPoint, at);
        ProgramInfo info = TestProgramInfo(ProgramKind(kind));
        // The resource has to be set before the window is constructed, because the loaded image is
        // checked straight afterwards.
        info.SplashResource = resource;
        frmSplash splash(info);
        QCOMPARE(splash.imgSplash->Image.size(), picture);
        QCOMPARE(splash.imgSplash->geometry(),
                 QRect(QPoint(TwipsToPixelsX(at.x()), TwipsToPixelsY(at.y())), picture));
        QCOMPARE(splash.size(), QSize(TwipsToPixelsX(client.width()), TwipsToPixelsY(client.height())));
        // The picture may be larger than the window but must reach every edge, or a strip of bare
        // background would show.
        QVERIFY(splash.imgSplash->geometry().contains(splash.rect()));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.lblVersion->geometry(), QRect(TwipsToPixelsX(5670), TwipsToPixelsY(90),
                                                      TwipsToPixelsX(2520), TwipsToPixelsY(255)));
        QCOMPARE(splash.lblVersion->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(splash.lblVersion->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        // The size is fractional, so it is read with pointSizeF; the integer pointSize could not
        // tell 6.75 from 7.
        QCOMPARE(splash.lblVersion->font().pointSizeF(), 6.75);
        QCOMPARE(splash.lblVersion->font().weight(), QFont::Normal);
        QVERIFY(!splash.lblVersion->autoFillBackground());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::center rounds to whole pixels, so a window centred on the screen can differ by
        // one.
        QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
    }

    // A key (or none), a click on a named control (or none), else the timer.
    void closing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("closes");
        // The closing keys are those that produce a character, control characters included:
        // letter, space, enter and esc. Arrow, function and shift keys produce none and leave the
        // window open.
        QTest::newRow("letter") << int(Qt::Key_A) << "" << true;
        QTest::newRow("space") << int(Qt::Key_Space) << "" << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << "" << true;
        QTest::newRow("esc") << int(Qt::Key_Escape) << "" << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << "" << false;
        QTest::newRow("function key") << int(Qt::Key_F1) << "" << false;
        QTest::newRow("shift") << int(Qt::Key_Shift) << "" << false;
        QTest::newRow("click on the picture") << 0 << "imgSplash" << true;
        // The label lies on top of the picture but does not pass on its click: the window stays
        // open.
        QTest::newRow("click on the label") << 0 << "lblVersion" << false;
        // Key 0 with an empty name selects the timer branch in closing().
        QTest::newRow("timer") << 0 << "" << true;
    }
    void closing()
    {
        QFETCH(int, key);
        QFETCH(QString, clicked);
        QFETCH(bool, closes);
        frmSplash splash(TestProgramInfo(ProgramKind::Mosaic));
        splash.show();
        // Key events need an active window; sent earlier, they might reach no control.
        QVERIFY(QTest::qWaitForWindowActive(&splash));
        const bool byTimer = key == 0 && clicked.isEmpty();
        // Restarts the timer with an interval that suits the row. 20 ms fires well within the 200
        // ms wait below; 60000 ms cannot fire during a key or click row and so cannot be mistaken
        // for its effect.
        splash.timPulse->start(byTimer ? 20 : 60000);
        // Keys go through the window, to whichever control has the focus.
        if (key)
            QTest::keyClick(splash.windowHandle(), Qt::Key(key));
        else if (!clicked.isEmpty())
            QTest::mouseClick(splash.findChild<QWidget*>(clicked), Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::qWait(200);
        // A close hides the window, so visibility must be the opposite of the expected result.
        QCOMPARE(!splash.isVisible(), closes);
        // Closing stops the timer; otherwise only the timer itself would.
        QCOMPARE(splash.timPulse->isActive(), !closes);
    }

    void aboutWindowHasNoTimer()
    {
        ShellTestWindow main(ProgramKind::Motif);
        main.show();
        // The recorder must be in place before ShowAbout runs, so that it sees the calls made
        // while the window loads.
        auto& pointer = InstallService<RecordingHourglass>(main.Services().WaitPointer);
        bool checked = false;
        QStringList pointerWhenShown;
        // Queued before the blocking call, so it runs inside the modal loop, when the about window
        // is open.
        QTimer::singleShot(0, this, [&] {
            // Copied at this moment, so that calls made later, during closing, cannot slip into
            // the comparison.
            pointerWhenShown = pointer.Calls;
            auto* about = qobject_cast<frmSplash*>(QApplication::activeModalWidget());
            // A failing QVERIFY returns from the lambda alone, not from the test. The checked flag
            // tells the test whether all the checks were passed.
            QVERIFY(about);
            QVERIFY(!about->timPulse->isActive());
            QVERIFY(about->lblVersion->text().startsWith("v1.30.0032"));
            QVERIFY(!QApplication::overrideCursor());
            checked = true;
            // Closing the window ends the modal loop and lets ShowAbout return, so this comes
            // last.
            QTest::mouseClick(about->imgSplash, Qt::LeftButton);
        });
        ShowAbout(&main);
        QVERIFY(checked);
        // The hourglass covers the window's loading only, not its showing.
        QCOMPARE(pointerWhenShown, (QStringList{"Show", "Restore"}));
        // The about window must be gone when ShowAbout returns, not kept as a hidden child of the
        // main window.
        QVERIFY(!main.findChild<frmSplash*>());
    }
};

QTEST_MAIN(tst_Splash)
#include "tst_Splash.moc"
