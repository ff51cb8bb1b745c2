#include "platform/ui/WindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include "platform/desktop/X11Properties.h"

#include <X11/Xatom.h>

#include <vector>

namespace {
// The window manager drops _NET_WM_STATE when a window is withdrawn, and Qt
// merges what it finds there into the state it sets just before mapping;
// so the hint is written on the unmapped window at every showing.
void SkipTaskBar(QWidget* form)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* dpy = x11 ? x11->display() : nullptr;
    if (!dpy)
        return;
    const Window w = form->winId();
    const Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    const Atom skip = XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False);

    std::vector<unsigned long> atoms = LongsProperty(dpy, w, state, XA_ATOM, 1024);
    for (unsigned long atom : atoms)
        if (atom == skip)
            return;
    atoms.push_back(skip);
    XChangeProperty(dpy, w, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
    XFlush(dpy);
}

// Qt sends a window its Show event after creating the native window and
// before mapping it.
class TaskBarHint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* form = qobject_cast<QWidget*>(watched); form && form->isWindow())
                SkipTaskBar(form);
        return false;
    }
};
}

void ApplyFixedDialogHints(QWidget* form, bool bCloseBox)
{
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (bCloseBox)
        flags |= Qt::WindowCloseButtonHint;
    form->setWindowFlags(flags);
    KeepOutOfTaskBar(form);
}

void KeepOutOfTaskBar(QWidget* form)
{
    form->installEventFilter(new TaskBarHint(form));
}
