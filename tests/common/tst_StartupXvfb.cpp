// Starting a program twice on a real X server (a private Xvfb without a
// window manager): the second copy ends and brings the first copy's window
// to the front, above a window that covered it, with the keyboard focus,
// also when it starts while the first copy still shows its splash window;
// a first copy that was killed does not stop the next start. Each program
// shows its own window icon.

#include "../support/XvfbServer.h"

#include "platform/desktop/X11DesktopWindows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>

namespace {
// The viewable windows whose title contains sTitle, topmost first.
std::vector<Window> Titled(Display* dpy, X11DesktopWindows& desktop, const QString& sTitle)
{
    std::vector<Window> found;
    for (DesktopWindowId id : desktop.TopLevelWindows()) {
        const std::optional<QString> title = desktop.WindowTitle(id);
        if (title && title->contains(sTitle) && desktop.IsShown(id))
            found.push_back(id);
    }
    return found;
}

// A viewable window of the process nPid (its splash window, say).
bool ShowsAWindow(Display* dpy, X11DesktopWindows& desktop, qint64 nPid)
{
    for (DesktopWindowId id : desktop.TopLevelWindows()) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool bOurs = false;
        if (XGetWindowProperty(dpy, id, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                               &format, &count, &after, &data)
                == Success
            && data) {
            bOurs = count == 1 && qint64(*reinterpret_cast<const unsigned long*>(data)) == nPid;
            XFree(data);
        }
        if (bOurs && desktop.IsShown(id))
            return true;
    }
    return false;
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
private:
    XvfbServer m_server;
    Display* m_dpy = nullptr;
    std::unique_ptr<X11DesktopWindows> m_desktop;
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::vector<std::unique_ptr<QProcess>> m_started;

    // Starts a program (Mosaic unless told) on the private server; the
    // copies of one test share a runtime folder, so they see each other's
    // lock. Copies killed at the end leave their scratch folders in it, not
    // in the temporary folder.
    QProcess& Start(const QStringList& args, const QString& sProgram = MOSAIC_EXE)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        PointAtDisplay(env, m_server.Display);
        env.insert("XDG_RUNTIME_DIR", m_runtime->path());
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->start(sProgram, args);
        m_started.push_back(std::move(process));
        return *m_started.back();
    }
    std::vector<Window> MainWindows(const QString& sTitle = "Pelvion") { return Titled(m_dpy, *m_desktop, sTitle); }
    // The copy's main window once it shows.
    Window WaitForMainWindow(QProcess& copy, int nMilliseconds = 30000, const QString& sTitle = "Pelvion")
    {
        std::vector<Window> windows;
        const bool bEnded = QTest::qWaitFor(
            [&] {
                windows = MainWindows(sTitle);
                return !windows.empty() || copy.state() == QProcess::NotRunning;
            },
            nMilliseconds);
        return bEnded && !windows.empty() ? windows.front() : 0;
    }

private slots:
    void initTestCase()
    {
        if (!XvfbServer::Installed())
            QSKIP("Xvfb is not installed");
        QVERIFY2(m_server.Start(), m_server.Error.constData());
        m_dpy = XOpenDisplay(m_server.Display.constData());
        QVERIFY(m_dpy);
        m_desktop = std::make_unique<X11DesktopWindows>(m_server.Display);
    }
    void init()
    {
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_runtime->isValid());
    }
    void cleanup()
    {
        for (auto& process : m_started) {
            process->kill();
            process->waitForFinished(10000);
        }
        m_started.clear();
        // The killed copies' windows go with their connections.
        for (const char* title : {"Kardela", "Pelvion", "Tramelo"})
            QTRY_VERIFY_WITH_TIMEOUT(MainWindows(title).empty(), 10000);
    }
    void cleanupTestCase()
    {
        m_desktop.reset();
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }

    void secondCopyActivatesTheFirst()
    {
        QProcess& first = Start({"/N"});
        const Window main = WaitForMainWindow(first);
        QVERIFY2(main, first.readAllStandardError().constData());

        // Cover the first copy's window and take the focus away from it.
        const Screen* screen = DefaultScreenOfDisplay(m_dpy);
        const Window cover = XCreateSimpleWindow(m_dpy, DefaultRootWindow(m_dpy), 0, 0, screen->width,
                                                 screen->height, 0, 0, 0);
        XMapWindow(m_dpy, cover);
        XSync(m_dpy, False);
        XSetInputFocus(m_dpy, cover, RevertToPointerRoot, CurrentTime);
        XSync(m_dpy, False);
        QCOMPARE(TopmostChild(m_dpy), cover);
        QCOMPARE(Focus(m_dpy), cover);

        QProcess& second = Start({"/N"});
        QVERIFY2(second.waitForFinished(30000), "the second copy kept running");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        QCOMPARE(MainWindows(), std::vector<Window>{main});
        QTRY_COMPARE(Focus(m_dpy), main);
        QCOMPARE(TopmostChild(m_dpy), main);
        XDestroyWindow(m_dpy, cover);
        XSync(m_dpy, False);
    }

    // A double click on a launcher: the second start comes while the first
    // copy shows its splash window and has no main window yet.
    void secondStartDuringTheSplash()
    {
        QProcess& first = Start({});
        QVERIFY2(QTest::qWaitFor([&] { return ShowsAWindow(m_dpy, *m_desktop, first.processId()); }, 30000),
                 first.readAllStandardError().constData());
        QVERIFY(MainWindows().empty());

        QProcess& second = Start({});
        QVERIFY2(second.waitForFinished(30000), "the second copy kept running");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        const std::vector<Window> windows = MainWindows();
        QCOMPARE(windows.size(), size_t(1));
        // No window manager gives a new window the focus: the second copy did.
        QTRY_COMPARE(Focus(m_dpy), windows.front());
    }

    // A first copy killed while it held the lock does not hold up the next.
    void killedCopyDoesNotStopTheNext()
    {
        QProcess& first = Start({"/N"});
        QVERIFY2(WaitForMainWindow(first), first.readAllStandardError().constData());
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(MainWindows().empty(), 10000);

        QProcess& next = Start({"/N"});
        // Well within the time a second copy would wait for the first.
        QVERIFY2(WaitForMainWindow(next, 5000), "the next copy showed no window");
        QCOMPARE(next.state(), QProcess::Running);
    }

    // Each program's main window carries its own icon, in every size the
    // picture scripts draw, for the window manager and the task switchers.
    void ownIcons()
    {
        std::vector<QByteArray> icons;
        for (const auto& [exe, title] : {std::pair{UNIT_EXE, "Kardela"}, std::pair{MOSAIC_EXE, "Pelvion"},
                                         std::pair{MOTIF_EXE, "Tramelo"}}) {
            QProcess& copy = Start({"/N"}, exe);
            const Window main = WaitForMainWindow(copy, 30000, title);
            QVERIFY2(main, copy.readAllStandardError().constData());
            const QByteArray icon = IconProperty(main);
            QCOMPARE(IconSizes(icon), (QList<int>{16, 24, 32, 48, 64, 128, 256}));
            icons.push_back(icon);
        }
        QVERIFY(icons[0] != icons[1] && icons[1] != icons[2] && icons[0] != icons[2]);
    }

private:
    // _NET_WM_ICON's 32-bit items (width, height, then width x height
    // pixels, for each size) as bytes.
    QByteArray IconProperty(Window w)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        QByteArray items;
        if (XGetWindowProperty(m_dpy, w, XInternAtom(m_dpy, "_NET_WM_ICON", False), 0, 1 << 22, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data)
                == Success
            && data) {
            if (type == XA_CARDINAL && format == 32)
                items = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count * sizeof(unsigned long)));
            XFree(data);
        }
        return items;
    }
    // The square sizes the property holds, in its order; none when an
    // entry is malformed.
    static QList<int> IconSizes(const QByteArray& icon)
    {
        const auto* items = reinterpret_cast<const unsigned long*>(icon.constData());
        const size_t n = size_t(icon.size()) / sizeof(unsigned long);
        QList<int> sizes;
        for (size_t i = 0; i + 2 <= n;) {
            const unsigned long w = items[i], h = items[i + 1];
            if (w != h || i + 2 + w * h > n)
                return {};
            sizes << int(w);
            i += 2 + w * h;
        }
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    }
};

QTEST_MAIN(tst_StartupXvfb)
#include "tst_StartupXvfb.moc"
