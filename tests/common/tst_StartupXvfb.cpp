// Starting a program twice on a real X server (a private Xvfb without a
// window manager): the second copy ends at once and brings the first
// copy's window to the front, above a window that covered it, with the
// keyboard focus.

#include "../support/XvfbServer.h"

#include "platform/desktop/X11DesktopWindows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>

namespace {
// The viewable windows whose title contains sTitle, topmost first.
std::vector<Window> Titled(Display* dpy, X11DesktopWindows& desktop, const QString& sTitle)
{
    std::vector<Window> found;
    for (DesktopWindowId id : desktop.TopLevelWindows()) {
        XWindowAttributes attributes{};
        const std::optional<QString> title = desktop.WindowTitle(id);
        if (title && title->contains(sTitle) && XGetWindowAttributes(dpy, id, &attributes)
            && attributes.map_state == IsViewable)
            found.push_back(id);
    }
    return found;
}

Window TopmostChild(Display* dpy)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n);
    const Window top = n ? children[n - 1] : 0;
    if (children)
        XFree(children);
    return top;
}

Window Focus(Display* dpy)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    return focus;
}
}

class tst_StartupXvfb : public QObject {
    Q_OBJECT
private slots:
    void secondCopyActivatesTheFirst()
    {
        if (!XvfbServer::Installed())
            QSKIP("Xvfb is not installed");
        XvfbServer server;
        QVERIFY2(server.Start(), server.Error.constData());
        Display* dpy = XOpenDisplay(server.Display.constData());
        QVERIFY(dpy);
        X11DesktopWindows desktop(server.Display);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(server.Display));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("WAYLAND_DISPLAY");
        // The first copy is killed at the end: its scratch folder goes with
        // this runtime folder instead of staying behind.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(MOSAIC_EXE, {"/N"});
        std::vector<Window> windows;
        const bool shown = QTest::qWaitFor(
            [&] {
                windows = Titled(dpy, desktop, "Pelvion");
                return !windows.empty();
            },
            30000);
        QVERIFY2(shown, first.readAllStandardError().constData());
        const Window main = windows.front();

        // Cover the first copy's window and take the focus away from it.
        const Screen* screen = DefaultScreenOfDisplay(dpy);
        const Window cover = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, screen->width, screen->height,
                                                 0, 0, 0);
        XMapWindow(dpy, cover);
        XSync(dpy, False);
        XSetInputFocus(dpy, cover, RevertToPointerRoot, CurrentTime);
        XSync(dpy, False);
        QCOMPARE(TopmostChild(dpy), cover);
        QCOMPARE(Focus(dpy), cover);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(MOSAIC_EXE, {"/N"});
        QVERIFY2(second.waitForFinished(30000), "the second copy kept running");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        QCOMPARE(Titled(dpy, desktop, "Pelvion"), std::vector<Window>{main});
        QTRY_COMPARE(Focus(dpy), main);
        QCOMPARE(TopmostChild(dpy), main);

        first.kill();
        first.waitForFinished(10000);
        XCloseDisplay(dpy);
    }
};

QTEST_MAIN(tst_StartupXvfb)
#include "tst_StartupXvfb.moc"
