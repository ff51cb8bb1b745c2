/*
 * Answers window queries from a vector and logs restore and activate requests. An id past the end
 * acts as a vanished window: no title, false states, and requests that are logged but change
 * nothing.
 */
#include "platform/desktop/FakeDesktopWindows.h"

std::vector<DesktopWindowId> FakeDesktopWindows::TopLevelWindows()
{
    // Runs before the ids are gathered: one window added to two gives 0, 1, 2.
    if (BeforeListing)
        BeforeListing(*this);
    std::vector<DesktopWindowId> ids;
    for (DesktopWindowId i = 0; i < Windows.size(); ++i)
        ids.push_back(i);
    return ids;
}

std::optional<QString> FakeDesktopWindows::WindowTitle(DesktopWindowId nWindow)
{
    // Counts unreadable titles and unknown ids too.
    ++TitlesRead;
    return nWindow < Windows.size() ? Windows[nWindow].Title : std::nullopt;
}

bool FakeDesktopWindows::IsMinimised(DesktopWindowId nWindow)
{
    return nWindow < Windows.size() && Windows[nWindow].Minimised;
}

bool FakeDesktopWindows::IsShown(DesktopWindowId nWindow)
{
    return nWindow < Windows.size() && Windows[nWindow].Shown;
}

void FakeDesktopWindows::Restore(DesktopWindowId nWindow)
{
    Calls << QString("Restore %1").arg(nWindow);
    if (nWindow < Windows.size())
        Windows[nWindow].Minimised = false;
}

void FakeDesktopWindows::Activate(DesktopWindowId nWindow)
{
    Calls << QString("Activate %1").arg(nWindow);
    if (nWindow < Windows.size())
        Windows[nWindow].Activated = true;
}
