// The X11 window list on a private Xvfb server: stacking order with and
// without a window manager's list, frame windows, titles, the shown and
// minimised states, the desktop's name and activation. Windows are made with raw Xlib calls so the test
// controls every property.

#include "../support/XvfbServer.h"

#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/X11DesktopWindows.h"

#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {
// Our windows in the order the list gives them, others left out.
std::vector<DesktopWindowId> OnlyOf(const std::vector<DesktopWindowId>& list, const std::vector<Window>& ours)
{
    // Keeps the order of list, not of ours, so a comparison with the result checks the stacking.
    // Other windows on the server cannot disturb it.
    std::vector<DesktopWindowId> out;
    for (DesktopWindowId id : list)
        if (std::find(ours.begin(), ours.end(), id) != ours.end())
            out.push_back(id);
    return out;
}
}

// The server and the connection m_dpy are shared by all tests, so each test must destroy its
// windows and delete the root properties it set. The object under test is given the display by
// name, and XSync makes the server handle what m_dpy sent before that object looks.
class tst_X11Desktop : public QObject {
    Q_OBJECT
private:
    XvfbServer m_server;
    // Stays null if the server is missing or fails to start, which cleanupTestCase has to allow
    // for.
    Display* m_dpy = nullptr;

    Atom A(const char* name) { return XInternAtom(m_dpy, name, False); }
    // A parent of 0 means the root window. The new window is unmapped and on top of its siblings,
    // so the order of creation decides the stacking the tests expect.
    Window Make(Window parent = 0)
    {
        const Window w = XCreateSimpleWindow(m_dpy, parent ? parent : DefaultRootWindow(m_dpy), 10, 10, 200, 100, 0,
                                             0, 0xffffff);
        return w;
    }
    // Sets _NET_WM_NAME only and leaves WM_NAME alone, so a test can give a window either or both.
    // The length is in bytes, not characters: a Greek letter counts as two.
    void SetUtf8Name(Window w, const QString& title)
    {
        const QByteArray bytes = title.toUtf8();
        XChangeProperty(m_dpy, w, A("_NET_WM_NAME"), A("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    }
    void SetWmState(Window w, long state)
    {
        // Xlib reads format 32 data as an array of long, even where long has 64 bits, so a 32-bit
        // integer type would not do here. The second element is the icon window, here none.
        const long data[2] = {state, 0};
        XChangeProperty(m_dpy, w, A("WM_STATE"), A("WM_STATE"), 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data), 2);
    }
    // XQueryTree gives the children bottom to top. They are copied before Xlib's array is freed,
    // then reversed so that the topmost comes first.
    std::vector<Window> RootChildrenTopDown()
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        XQueryTree(m_dpy, DefaultRootWindow(m_dpy), &root, &parent, &children, &n);
        std::vector<Window> out(children, children + n);
        XFree(children);
        std::reverse(out.begin(), out.end());
        return out;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, but cleanupTestCase still runs.
        if (!XvfbServer::Installed())
            QSKIP("Xvfb is not installed");
        QVERIFY2(m_server.Start(), m_server.Error.constData());
        m_dpy = XOpenDisplay(m_server.Display.constData());
        QVERIFY(m_dpy);
    }
    void cleanupTestCase()
    {
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }

    void unreachableDisplayGivesAnEmptyList()
    {
        X11DesktopWindows none(":4999");
        QVERIFY(!none.IsConnected());
        QVERIFY(none.TopLevelWindows().empty());
        QVERIFY(!none.WindowTitle(1));
        // Under the offscreen platform there is no desktop to walk, even
        // with a display at hand.
        qputenv("DISPLAY", m_server.Display);
        // DISPLAY stays set for the rest of the run. The other tests are unaffected because they
        // pass the display's name themselves.
        QVERIFY(CreateDesktopWindows()->TopLevelWindows().empty());
    }

    void walksRootChildrenTopDownIntoFrames()
    {
        const Window first = Make();
        const Window frame = Make();
        const Window client = Make(frame);
        const Window decoration = Make(frame);
        // WM_STATE is the only thing that tells the client from the decoration, as both are plain
        // children of the frame.
        SetWmState(client, NormalState);
        const Window last = Make();
        XMapWindow(m_dpy, first);
        XMapWindow(m_dpy, frame);
        XSync(m_dpy, False);

        X11DesktopWindows desktop(m_server.Display);
        QVERIFY(desktop.IsConnected());
        // The unmapped one takes part too.
        const std::vector<DesktopWindowId> expected{last, client, first};
        // The frame and the decoration are passed too, so either would show up as an extra entry
        // if it were listed. The client is expected in its frame's place, between last and first.
        QCOMPARE(OnlyOf(desktop.TopLevelWindows(), {first, frame, client, decoration, last}), expected);
        // Destroying the frame destroys the client and the decoration with it.
        for (Window w : {first, frame, last})
            XDestroyWindow(m_dpy, w);
        XSync(m_dpy, False);
    }

    // A manager lists only the windows it manages; a hidden window of the
    // title must still be found.
    void walksPastTheManagersList()
    {
        const Window a = Make(), b = Make(), hidden = Make();
        XMapWindow(m_dpy, a);
        XMapWindow(m_dpy, b);
        // The opposite of the real stacking, in which b lies above a because it was made later.
        // The expected order, hidden then b then a, therefore comes only from walking the root's
        // children, not from this list.
        const unsigned long stacking[2] = {b, a};  // bottom to top
        XChangeProperty(m_dpy, DefaultRootWindow(m_dpy), A("_NET_CLIENT_LIST_STACKING"), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(stacking), 2);
        XSync(m_dpy, False);
        X11DesktopWindows desktop(m_server.Display);
        const std::vector<DesktopWindowId> expected{hidden, b, a};
        QCOMPARE(OnlyOf(desktop.TopLevelWindows(), {a, b, hidden}), expected);
        QVERIFY(desktop.IsShown(a));
        QVERIFY(!desktop.IsShown(hidden));
        // The root outlives the test, so a list left behind would name destroyed windows to the
        // tests that follow.
        XDeleteProperty(m_dpy, DefaultRootWindow(m_dpy), A("_NET_CLIENT_LIST_STACKING"));
        for (Window w : {a, b, hidden})
            XDestroyWindow(m_dpy, w);
        XSync(m_dpy, False);
    }

    void desktopNameLeavesOutTheScreen()
    {
        QCOMPARE(X11DesktopWindows(m_server.Display).DesktopName(), QString::fromLatin1(m_server.Display));
        QCOMPARE(X11DesktopWindows(m_server.Display + ".0").DesktopName(), QString::fromLatin1(m_server.Display));
        // Without a connection the name is empty, although one was passed in.
        QCOMPARE(X11DesktopWindows(":4999").DesktopName(), QString());
    }

    void readsTitles()
    {
        const Window utf8 = Make(), latin = Make(), both = Make(), none = Make();
        SetUtf8Name(utf8, "Ανώνυμο - Pelvion");
        // XStoreName sets WM_NAME as Latin-1 text, where the byte e9 is é. The space after it also
        // ends the hex escape, which would otherwise take in further hex digits.
        XStoreName(m_dpy, latin, "caf\xe9 Kardela");
        XStoreName(m_dpy, both, "old name");
        SetUtf8Name(both, "new name");
        XSync(m_dpy, False);
        X11DesktopWindows desktop(m_server.Display);
        QCOMPARE(desktop.WindowTitle(utf8), std::optional<QString>("Ανώνυμο - Pelvion"));
        QCOMPARE(desktop.WindowTitle(latin), std::optional<QString>("café Kardela"));
        QCOMPARE(desktop.WindowTitle(both), std::optional<QString>("new name"));
        // A window with neither property gives no value at all, which differs from an empty title.
        QVERIFY(!desktop.WindowTitle(none));
        // A window that is gone yields no title and no error.
        XDestroyWindow(m_dpy, utf8);
        XSync(m_dpy, False);
        // The connection was opened while the window still existed. Xlib's default error handler
        // ends the process on a bad window, so getting past this call is part of the test.
        QVERIFY(!desktop.WindowTitle(utf8));
        for (Window w : {latin, both, none})
            XDestroyWindow(m_dpy, w);
        XSync(m_dpy, False);
    }

    void minimisedState()
    {
        // Either sign is enough on its own: iconic has only WM_STATE, hidden has only the
        // _NET_WM_STATE entry.
        const Window iconic = Make(), hidden = Make(), normal = Make();
        SetWmState(iconic, IconicState);
        SetWmState(normal, NormalState);
        const Atom state = A("_NET_WM_STATE_HIDDEN");
        XChangeProperty(m_dpy, hidden, A("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&state), 1);
        XSync(m_dpy, False);
        X11DesktopWindows desktop(m_server.Display);
        QVERIFY(desktop.IsMinimised(iconic));
        QVERIFY(desktop.IsMinimised(hidden));
        QVERIFY(!desktop.IsMinimised(normal));
        for (Window w : {iconic, hidden, normal})
            XDestroyWindow(m_dpy, w);
        XSync(m_dpy, False);
    }

    void activationWithoutAManagerRaisesAndFocuses()
    {
        // Both windows have the same place and size, so cover, made later, hides target
        // completely.
        const Window target = Make(), cover = Make();
        XMapWindow(m_dpy, target);
        XMapWindow(m_dpy, cover);
        XSync(m_dpy, False);
        // Only a viewable window can take the focus, so the mapping comes first. With the focus
        // and the top place both held by cover, neither check below can pass unless Activate does
        // something.
        XSetInputFocus(m_dpy, cover, RevertToPointerRoot, CurrentTime);
        XSync(m_dpy, False);

        X11DesktopWindows desktop(m_server.Display);
        desktop.Activate(target);
        Window focus = 0;
        int revert = 0;
        // This asks over m_dpy with no sync of the desktop's side, so Activate must have delivered
        // its requests by the time it returns.
        XGetInputFocus(m_dpy, &focus, &revert);
        QCOMPARE(focus, target);
        const std::vector<Window> order = RootChildrenTopDown();
        QCOMPARE(order.front(), target);
        for (Window w : {target, cover})
            XDestroyWindow(m_dpy, w);
        XSync(m_dpy, False);
    }

    void activationAsksTheManagerWhereItCan()
    {
        const Window root = DefaultRootWindow(m_dpy);
        const Window target = Make();
        const Atom active = A("_NET_ACTIVE_WINDOW");
        // Announces on the root that activation requests are understood, which is how a client
        // learns that it may ask instead of raising the window itself.
        XChangeProperty(m_dpy, root, A("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&active), 1);
        // Stand in for the window manager: receive what is sent to it.
        XSelectInput(m_dpy, root, SubstructureRedirectMask);
        XSync(m_dpy, False);

        X11DesktopWindows desktop(m_server.Display);
        desktop.Restore(target);
        desktop.Activate(target);
        // The round trip brings the events already sent to this connection into its queue, so the
        // loop below can stop at an empty queue without missing them.
        XSync(m_dpy, False);
        bool mapRequested = false, activationAsked = false;
        while (XPending(m_dpy)) {
            XEvent event;
            XNextEvent(m_dpy, &event);
            // While the root's redirect is selected, another client's map call does not map the
            // window but arrives here as a MapRequest. Restore is recognised by that.
            if (event.type == MapRequest && event.xmaprequest.window == target)
                mapRequested = true;
            if (event.type == ClientMessage && event.xclient.message_type == active && event.xclient.window == target)
                activationAsked = true;
        }
        QVERIFY(mapRequested);
        QVERIFY(activationAsked);
        // Until the selection is dropped, windows mapped on the root by other clients would stay
        // unmapped, waiting for this connection to act.
        XSelectInput(m_dpy, root, NoEventMask);
        XDeleteProperty(m_dpy, root, A("_NET_SUPPORTED"));
        XDestroyWindow(m_dpy, target);
        XSync(m_dpy, False);
    }
};

QTEST_MAIN(tst_X11Desktop)
#include "tst_X11Desktop.moc"
