// The dialogs' frames under a real window manager (fluxbox, which honours
// the functions a window asks for, on a private Xvfb): what the manager lets
// the user do with each window, the window it belongs to, and whether a task
// bar lists it. The main window is read the same way, so a manager that
// allowed nothing would not pass.

#include "../support/FluxboxServer.h"
#include "../support/XvfbServer.h"
#include "TestProgramInfo.h"

#include "common/core/ShellGlobals.h"
#include "common/frmCanvas.h"
#include "common/frmHelp.h"
#include "common/frmSide.h"
#include "common/frmSplash.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

// Xlib's names (Font, Window) clash with the shell's, so it comes last and
// the test's main window is a plain one.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <memory>

namespace {
// The window's atom-list property, as atom names.
QStringList AtomNames(Display* dpy, Window w, const char* sProperty)
{
    QStringList names;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, sProperty, False), 0, 1024, False, XA_ATOM, &type, &format,
                           &count, &after, &data)
            == Success
        && data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (char* name = XGetAtomName(dpy, atoms[i])) {
                names << QString::fromLatin1(name);
                XFree(name);
            }
        XFree(data);
    }
    return names;
}

// The actions the manager allows on the window, once it has taken it over.
QStringList AllowedActions(Display* dpy, const QWidget& window)
{
    QStringList actions;
    const bool bSet = QTest::qWaitFor(
        [&] {
            actions = AtomNames(dpy, window.winId(), "_NET_WM_ALLOWED_ACTIONS");
            return !actions.isEmpty();
        },
        10000);
    return bSet ? actions : QStringList();
}

// The manager has let go of the window (ICCCM: WM_STATE withdrawn or gone).
bool IsWithdrawn(Display* dpy, Window w)
{
    const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool bWithdrawn = true;
    if (XGetWindowProperty(dpy, w, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) == Success
        && data) {
        bWithdrawn = count == 0 || reinterpret_cast<const unsigned long*>(data)[0] == WithdrawnState;
        XFree(data);
    }
    return bWithdrawn;
}
}

using MakeDialog = std::function<std::unique_ptr<QWidget>(QMainWindow&)>;
Q_DECLARE_METATYPE(MakeDialog)

class tst_WindowHintsXvfb : public QObject {
    Q_OBJECT
public:
    // sProblem: why the desktop could not be had; empty when it runs.
    tst_WindowHintsXvfb(const QByteArray& sDisplay, const QByteArray& sProblem, bool bSkip)
        : m_sDisplay(sDisplay)
        , m_sProblem(sProblem)
        , m_bSkip(bSkip)
    {
    }

private slots:
    void initTestCase()
    {
        if (m_bSkip)
            QSKIP(m_sProblem.constData());
        QVERIFY2(m_sProblem.isEmpty(), m_sProblem.constData());
        m_dpy = XOpenDisplay(m_sDisplay.constData());
        QVERIFY(m_dpy);
    }
    void cleanupTestCase()
    {
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }

    void framesUnderTheWindowManager_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("canvas size") << MakeDialog([this](QMainWindow& w) {
            return std::make_unique<frmCanvas>(m_globals, &w);
        }) << false;
        QTest::newRow("side count") << MakeDialog([](QMainWindow& w) {
            return std::make_unique<frmSide>(&w);
        }) << false;
        QTest::newRow("help") << MakeDialog([](QMainWindow& w) {
            return std::make_unique<frmHelp>(TestProgramInfo(ProgramKind::Unit), &w);
        }) << true;
    }
    void framesUnderTheWindowManager()
    {
        QFETCH(MakeDialog, make);
        QFETCH(bool, closeBox);
        QMainWindow main;
        main.resize(600, 400);
        main.show();
        const QStringList mainActions = AllowedActions(m_dpy, main);
        for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
            QVERIFY2(mainActions.contains(action), qPrintable(mainActions.join(' ')));

        const std::unique_ptr<QWidget> dialog = make(main);
        dialog->show();
        const QStringList actions = AllowedActions(m_dpy, *dialog);
        QVERIFY2(actions.contains("_NET_WM_ACTION_MOVE"), qPrintable(actions.join(' ')));
        QCOMPARE(actions.contains("_NET_WM_ACTION_CLOSE"), closeBox);
        for (const char* absent : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN",
                                   "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!actions.contains(absent), qPrintable(actions.join(' ')));

        Window owner = 0;
        QVERIFY(XGetTransientForHint(m_dpy, dialog->winId(), &owner));
        QCOMPARE(owner, main.winId());
        const QStringList state = AtomNames(m_dpy, dialog->winId(), "_NET_WM_STATE");
        QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(state.join(' ')));
        QVERIFY(!AtomNames(m_dpy, main.winId(), "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));

        // Shown again after hiding, it is still kept out of the task bar,
        // although a manager may drop the state of a withdrawn window.
        dialog->hide();
        QTRY_VERIFY(IsWithdrawn(m_dpy, dialog->winId()));
        XDeleteProperty(m_dpy, dialog->winId(), XInternAtom(m_dpy, "_NET_WM_STATE", False));
        XSync(m_dpy, False);
        dialog->show();
        QTRY_VERIFY(AtomNames(m_dpy, dialog->winId(), "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    }

    // The borderless splash window, at start-up (no owner yet) and as the
    // about window over the main window, is not listed in the task bar.
    void splashOutOfTaskBar_data()
    {
        QTest::addColumn<bool>("owned");
        QTest::newRow("start-up") << false;
        QTest::newRow("about") << true;
    }
    void splashOutOfTaskBar()
    {
        QFETCH(bool, owned);
        QMainWindow main;
        main.resize(600, 400);
        main.show();
        QVERIFY(!AllowedActions(m_dpy, main).isEmpty());
        frmSplash splash(TestProgramInfo(ProgramKind::Mosaic), owned ? &main : nullptr);
        splash.show();
        QTRY_VERIFY2(AtomNames(m_dpy, splash.winId(), "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"),
                     qPrintable(AtomNames(m_dpy, splash.winId(), "_NET_WM_STATE").join(' ')));
    }

private:
    QByteArray m_sDisplay;
    QByteArray m_sProblem;
    bool m_bSkip = false;
    Display* m_dpy = nullptr;
    ShellGlobals m_globals;
};

// The desktop must be up before the application connects to it, so the
// server and the window manager start here, before QApplication.
int main(int argc, char** argv)
{
    const bool bInstalled = XvfbServer::Installed() && FluxboxServer::Installed();
    XvfbServer server;
    FluxboxServer manager;
    QByteArray sProblem = bInstalled ? QByteArray() : "Xvfb or fluxbox is not installed";
    if (bInstalled) {
        if (!server.Start()) {
            sProblem = server.Error;
        } else {
            if (!manager.Start(server.Display, {"-no-slit", "-no-toolbar"}))
                sProblem = manager.Error;
            qputenv("DISPLAY", server.Display);
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    QApplication app(argc, argv);
    tst_WindowHintsXvfb test(server.Display, sProblem, !bInstalled);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowHintsXvfb.moc"
