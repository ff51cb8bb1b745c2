#pragma once
// The platform services a main window uses, each behind its interface so
// that a test can put a scripted double in its place. A new set holds the
// Qt implementations.

#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Printer.h"
#include "platform/ui/Beep.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/MessageBox.h"

#include <memory>

struct PlatformServices {
    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    std::unique_ptr<MessageBox> MsgBox;
    std::unique_ptr<CommonDialog> dlgCommon;
    std::unique_ptr<ColorDialog> dlgColor;
    std::unique_ptr<Hourglass> WaitPointer;
    std::unique_ptr<Clipboard> SystemClipboard;
    std::unique_ptr<Beep> Beeper;
    std::unique_ptr<Printer> SystemPrinter;
};

// Puts a new T into a service slot and returns it, for tests:
//   auto& msg = InstallService<ScriptedMessageBox>(form.Services().MsgBox);
template <class T, class Service>
T& InstallService(std::unique_ptr<Service>& slot)
{
    auto service = std::make_unique<T>();
    T& ref = *service;
    slot = std::move(service);
    return ref;
}
