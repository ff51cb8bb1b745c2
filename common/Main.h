#pragma once
// The start-up procedure the three programs share: the single-instance
// test, the palette and defaults, the splash window unless "/N" is given,
// then the main window.

#include "common/ProgramInfo.h"

#include <functional>
#include <memory>

class DesktopWindows;
class InstanceLock;
class QApplication;
class QIcon;
class QString;
class frmMainBase;

using MainWindowFactory = std::function<std::unique_ptr<frmMainBase>()>;

// Runs start-up on the real desktop with the program's own command line,
// then the event loop; returns the process exit code (0 when another copy
// was found and brought to the front).
int Main(QApplication& app, const ProgramInfo& info, const MainWindowFactory& createMain);

// Start-up without the event loop. When another copy runs (IsFirstCopy),
// returns nullptr without creating anything. Otherwise installs the Greek
// translation of Qt's own texts and the program's window icon, creates the
// main window, builds the palette (not in Motif) and the defaults, shows the
// splash window modally for 3000 ms unless sCommandLine holds "/N", then
// runs the main window's load handler and shows it. lock stays held for as
// long as the caller keeps it.
std::unique_ptr<frmMainBase> StartUp(const ProgramInfo& info, const MainWindowFactory& createMain,
                                     DesktopWindows& desktop, InstanceLock& lock, const QString& sCommandLine);

// The single-instance test: walks the windows from the top of the stacking
// order; at the first whose title (its first 255 characters) contains
// sProgramTitle, case-sensitively, restores it if minimised, activates it
// and returns true. A title that cannot be read does not match. With
// bShownOnly a window that is only created, neither shown nor minimised,
// does not match either.
bool ActivateRunningCopy(DesktopWindows& desktop, const QString& sProgramTitle, bool bShownOnly = false);

// The single-instance test with the program's lock: true when this copy is
// to start (it took the lock, or no lock can be had, and no window of the
// title exists). While another copy holds the lock, its window may not exist
// yet (its splash window shows): the test waits up to nWaitMilliseconds for a
// shown window of the title, brings it to the front and returns false; when
// none shows in time and the lock stays held, it returns false as well. A
// lock freed meanwhile is taken.
bool IsFirstCopy(DesktopWindows& desktop, InstanceLock& lock, const QString& sProgramTitle, int nWaitMilliseconds);

// True when the command line, trimmed and upper-cased, contains sSwitch
// (which is not upper-cased itself).
bool HasCommandSwitch(const QString& sSwitch, const QString& sCommandLine);
// The same on the program's own arguments.
bool HasCommandSwitch(const QString& sSwitch);

// The program's window icon: every picture in info.IconFolder, one a size.
QIcon ProgramIcon(const ProgramInfo& info);

// The program's arguments after its own name, joined by blanks.
QString CommandLine();
