// The main window's placement on a desktop with a panel: a private Xvfb
// with fluxbox, whose toolbar reserves a strip of the screen. The window's
// frame, drawn by the window manager, lies 500 twips inside the work area
// and 1000 twips smaller than it, so the status bar shows whole. Each
// screen runs in a child process of its own, on its own server.

#include "../support/FluxboxServer.h"
#include "../support/XvfbServer.h"
#include "ShellTestWindow.h"

#include "common/StatusBar.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace {
const char* const kChild = "SUITE_PLACEMENT_DESKTOP";

struct Desktop {
    const char* Name;
    const char* Screen;
    const char* ToolbarPlacement;
};
const Desktop kDesktops[] = {
    {"1280x1024, panel at the bottom", "1280x1024x24", "BottomCenter"},
    {"1366x768, panel at the top", "1366x768x24", "TopCenter"},
};
}

class tst_PlacementXvfb : public QObject {
    Q_OBJECT
public:
    explicit tst_PlacementXvfb(const QByteArray& sSkip)
        : m_sSkip(sSkip)
    {
    }

private slots:
    void initTestCase()
    {
        if (!m_sSkip.isEmpty())
            QSKIP(m_sSkip.constData());
    }

    void frameInsideTheWorkArea()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        QVERIFY2(area != screen->geometry(), "the panel reserves no room");

        ShellTestWindow win(ProgramKind::Unit);
        InitStatusBar(win);
        win.Form_Load();
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));

        const QRect expected(area.topLeft() + QPoint(TwipsToPixelsX(500), TwipsToPixelsY(500)),
                             QSize(TwipsToPixelsX(PixelsToTwipsX(area.width()) - 1000),
                                   TwipsToPixelsY(PixelsToTwipsY(area.height()) - 1000)));
        QRect frame;
        const bool bPlaced = QTest::qWaitFor(
            [&] {
                frame = OuterFrame(qgetenv("DISPLAY"), win.winId());
                return frame == expected;
            },
            20000);
        QVERIFY2(bPlaced, qPrintable(QString("frame %1,%2 %3x%4, expected %5,%6 %7x%8")
                                         .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                         .arg(expected.x()).arg(expected.y()).arg(expected.width())
                                         .arg(expected.height())));
        QVERIFY(area.contains(frame));

        // The status bar is whole inside the window, on the screen's free part.
        const QRect bar(win.staBar->mapToGlobal(QPoint(0, 0)), win.staBar->size());
        QVERIFY(win.staBar->isVisible());
        QCOMPARE(win.staBar->visibleRegion(), QRegion(win.staBar->rect()));
        QVERIFY(frame.contains(bar));
        QVERIFY(area.contains(bar));
        QCOMPARE(win.staBar->geometry().bottom(), win.Client->rect().bottom());
    }

private:
    QByteArray m_sSkip;
};

// Each desktop needs its own server and manager before its application
// connects, so the test runs once per desktop in a child process.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChild)) {
        QApplication app(argc, argv);
        tst_PlacementXvfb test(qgetenv(kChild));
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    const bool bInstalled = XvfbServer::Installed() && FluxboxServer::Installed();
    int nResult = 0;
    for (const Desktop& desktop : kDesktops) {
        XvfbServer server;
        FluxboxServer manager;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!bInstalled) {
            env.insert(kChild, "Xvfb or fluxbox is not installed");
        } else {
            if (!server.Start(desktop.Screen)) {
                qCritical("%s", server.Error.constData());
                return 1;
            }
            if (!manager.Start(server.Display, {"-no-slit"},
                               QByteArray("session.screen0.toolbar.placement: ") + desktop.ToolbarPlacement + "\n")) {
                qCritical("%s", manager.Error.constData());
                return 1;
            }
            env.insert(kChild, QString());
            PointAtDisplay(env, server.Display);
        }
        qInfo("%s", desktop.Name);
        const int nChild = RunSelfAsChild(env);
        if (nChild < 0)
            return 1;
        nResult = std::max(nResult, nChild);
        if (!bInstalled)
            break;
    }
    return nResult;
}

#include "tst_PlacementXvfb.moc"
