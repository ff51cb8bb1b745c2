/*
 * Lists, names and steers the X server's top-level windows over one connection opened in the
 * constructor; without it the window methods return early with an empty or false answer. Those
 * methods each set up an ErrorTrap before their first request, so a window destroyed between two
 * calls costs a failed reply and not the process. TopLevelWindows turns the root's children into
 * client windows, and its ids suit the other methods because titles and WM_STATE sit on the
 * client, not on its frame.
 */
#include "platform/desktop/X11DesktopWindows.h"

#include "platform/desktop/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {
// Longest title read, in 32-bit units: 255 characters of up to four UTF-8
// bytes each, with room to spare.
constexpr long kTitleUnits = 256;

// Xlib's default handler ends the process on a protocol error; with this one the failed request
// just yields no result.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Swallows the X errors of the requests made while it lives; they arrive
// asynchronously, so it syncs before putting the previous handler back.
class ErrorTrap {
public:
    // The handler belongs to the whole process, not to one connection, so nested traps must end in
    // reverse order, as scoped locals do.
    explicit ErrorTrap(Display* dpy)
        : m_dpy(dpy)
        , m_previous(XSetErrorHandler(IgnoreError))
    {
    }
    ~ErrorTrap()
    {
        // The sync also flushes the output buffer, which is what sends Restore's XMapWindow.
        XSync(m_dpy, False);
        XSetErrorHandler(m_previous);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

private:
    Display* m_dpy;
    int (*m_previous)(Display*, XErrorEvent*);
};

Atom Intern(Display* dpy, const char* name) { return XInternAtom(dpy, name, False); }

bool HasWmState(Display* dpy, Window w)
{
    // One atom serves as both the property's name and its type. A vanished window reads as empty,
    // hence as false.
    const Atom wmState = Intern(dpy, "WM_STATE");
    return !LongsProperty(dpy, w, wmState, wmState, 2).empty();
}

// The client window inside a window manager's frame: the first window
// below it, depth first, that carries WM_STATE; the window itself when
// none does (no window manager).
Window ClientOf(Display* dpy, Window frame)
{
    if (HasWmState(dpy, frame))
        return frame;
    std::vector<Window> pending{frame};
    while (!pending.empty()) {
        const Window w = pending.back();
        pending.pop_back();
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        // A window gone meanwhile drops only its own branch; the rest of the stack is still
        // searched.
        if (!XQueryTree(dpy, w, &root, &parent, &children, &n))
            continue;
        // Copied so that Xlib's list can be freed before the return inside the loop below.
        std::vector<Window> kids(children, children + n);
        if (children)
            XFree(children);
        // The children of w are all tested before the search goes deeper: if child B and a
        // grandchild under its sibling A both carry WM_STATE, B is returned.
        for (Window child : kids) {
            if (HasWmState(dpy, child))
                return child;
        }
        // Depth first, topmost child first.
        pending.insert(pending.end(), kids.begin(), kids.end());
    }
    return frame;
}

std::optional<QString> Utf8NameProperty(Display* dpy, Window w)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom utf8 = Intern(dpy, "UTF8_STRING");
    if (XGetWindowProperty(dpy, w, Intern(dpy, "_NET_WM_NAME"), 0, kTitleUnits, False, utf8, &actualType, &format,
                           &count, &after, &data)
            != Success
        || !data)
        return std::nullopt;
    std::optional<QString> title;
    // A property of another type comes back with its actual type and no items; title then stays
    // unset and WindowTitle goes on to WM_NAME. The buffer must be freed in that case too.
    if (actualType == utf8 && format == 8)
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    XFree(data);
    return title;
}

std::optional<QString> WmNameProperty(Display* dpy, Window w)
{
    XTextProperty prop{};
    if (!XGetWMName(dpy, w, &prop) || !prop.value)
        return std::nullopt;
    std::optional<QString> title;
    char** list = nullptr;
    int n = 0;
    // STRING is Latin-1 and needs no converter. For other encodings a result above zero counts
    // characters that could not be converted, so >= Success still accepts such a title, while
    // negative codes leave it unset.
    if (prop.encoding == XA_STRING && prop.format == 8)
        title = QString::fromLatin1(reinterpret_cast<const char*>(prop.value), static_cast<qsizetype>(prop.nitems));
    else if (Xutf8TextPropertyToTextList(dpy, &prop, &list, &n) >= Success && list) {
        QString joined;
        // The property may hold several strings; "ab" and "cd" become "abcd".
        for (int i = 0; i < n; ++i)
            joined += QString::fromUtf8(list[i]);
        title = joined;
        XFreeStringList(list);
    }
    XFree(prop.value);
    return title;
}

bool Supports(Display* dpy, Atom feature)
{
    // The window manager lists its features on the root window. With no such list the answer is
    // false, and Activate raises the window itself.
    const std::vector<unsigned long> supported =
        LongsProperty(dpy, DefaultRootWindow(dpy), Intern(dpy, "_NET_SUPPORTED"), XA_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}
}

X11DesktopWindows::X11DesktopWindows(const QByteArray& sDisplay)
    : m_display(XOpenDisplay(sDisplay.isEmpty() ? nullptr : sDisplay.constData()))
{
}

X11DesktopWindows::~X11DesktopWindows()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QString X11DesktopWindows::DesktopName()
{
    if (!m_display)
        return {};
    QString sName = QString::fromLocal8Bit(XDisplayString(m_display));
    const qsizetype colon = sName.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = sName.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last colon starts a screen number: "a.b:0.1" becomes "a.b:0", while
    // "a.b:0" keeps its dot.
    if (colon >= 0 && dot > colon)
        sName.truncate(dot);
    return sName;
}

std::vector<DesktopWindowId> X11DesktopWindows::TopLevelWindows()
{
    if (!m_display)
        return {};
    Display* dpy = m_display;
    ErrorTrap trap(dpy);
    // The children run bottom to top.
    std::vector<Window> stack;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n) && children) {
        stack.assign(children, children + n);
        XFree(children);
    }
    std::vector<DesktopWindowId> windows;
    windows.reserve(stack.size());
    // Walked backwards to put the topmost window first. A child with no WM_STATE beneath it stands
    // for itself, so there is one entry per root child.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        windows.push_back(ClientOf(dpy, *it));
    return windows;
}

std::optional<QString> X11DesktopWindows::WindowTitle(DesktopWindowId nWindow)
{
    if (!m_display)
        return std::nullopt;
    ErrorTrap trap(m_display);
    // A _NET_WM_NAME that exists but is empty counts as a title; WM_NAME is read only when there
    // is no value at all.
    if (std::optional<QString> title = Utf8NameProperty(m_display, nWindow))
        return title;
    return WmNameProperty(m_display, nWindow);
}

bool X11DesktopWindows::IsMinimised(DesktopWindowId nWindow)
{
    if (!m_display)
        return false;
    Display* dpy = m_display;
    ErrorTrap trap(dpy);
    const Atom wmState = Intern(dpy, "WM_STATE");
    const std::vector<unsigned long> state = LongsProperty(dpy, nWindow, wmState, wmState, 2);
    // Either mark is enough: IconicState here, or the hidden state among the _NET_WM_STATE atoms
    // below.
    if (!state.empty() && state[0] == IconicState)
        return true;
    const std::vector<unsigned long> netState = LongsProperty(dpy, nWindow, Intern(dpy, "_NET_WM_STATE"), XA_ATOM);
    const Atom hidden = Intern(dpy, "_NET_WM_STATE_HIDDEN");
    return std::find(netState.begin(), netState.end(), hidden) != netState.end();
}

bool X11DesktopWindows::IsShown(DesktopWindowId nWindow)
{
    if (!m_display)
        return false;
    ErrorTrap trap(m_display);
    XWindowAttributes attributes{};
    // IsViewable also requires all ancestors to be mapped, so a mapped client inside an unmapped
    // frame is not shown.
    return XGetWindowAttributes(m_display, nWindow, &attributes) && attributes.map_state == IsViewable;
}

void X11DesktopWindows::Restore(DesktopWindowId nWindow)
{
    if (!m_display)
        return;
    ErrorTrap trap(m_display);
    // Mapping an iconic client asks for its normal state.
    XMapWindow(m_display, nWindow);
}

void X11DesktopWindows::Activate(DesktopWindowId nWindow)
{
    if (!m_display)
        return;
    Display* dpy = m_display;
    ErrorTrap trap(dpy);
    const Atom activeWindow = Intern(dpy, "_NET_ACTIVE_WINDOW");
    if (Supports(dpy, activeWindow)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = nWindow;
        event.xclient.message_type = activeWindow;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // on the user's behalf, not the window's own program
        event.xclient.data.l[1] = CurrentTime;
        // These masks on the root window are the ones a window manager selects, which is how the
        // request reaches it.
        XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(dpy, nWindow);
        XWindowAttributes attributes{};
        // Focusing a window that is not viewable is an X error, so such a window is only raised.
        if (XGetWindowAttributes(dpy, nWindow, &attributes) && attributes.map_state == IsViewable)
            XSetInputFocus(dpy, nWindow, RevertToPointerRoot, CurrentTime);
    }
    XFlush(dpy);
}
