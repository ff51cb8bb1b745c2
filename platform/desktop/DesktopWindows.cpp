#include "platform/desktop/DesktopWindows.h"

#include "platform/desktop/X11DesktopWindows.h"

#include <QGuiApplication>

namespace {
// A desktop whose windows cannot be seen.
class NoDesktopWindows : public DesktopWindows {
public:
    QString DesktopName() override { return {}; }
    std::vector<DesktopWindowId> TopLevelWindows() override { return {}; }
    std::optional<QString> WindowTitle(DesktopWindowId) override { return std::nullopt; }
    bool IsMinimised(DesktopWindowId) override { return false; }
    bool IsShown(DesktopWindowId) override { return false; }
    void Restore(DesktopWindowId) override {}
    void Activate(DesktopWindowId) override {}
};
}

DesktopWindows::~DesktopWindows() = default;

std::unique_ptr<DesktopWindows> CreateDesktopWindows()
{
    // Another copy of the program runs on the same platform as this one;
    // only on X11 can its windows be listed.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11DesktopWindows>(QByteArray());
    return std::make_unique<NoDesktopWindows>();
}
