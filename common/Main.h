#pragma once
// The start-up procedure the three programs share: the single-instance
// test, the palette and defaults, the splash window unless "/N" is given,
// then the main window.

#include <functional>
#include <memory>

class QApplication;
class frmMainBase;

using MainWindowFactory = std::function<std::unique_ptr<frmMainBase>()>;

// Runs start-up and the event loop; returns the process exit code.
int Main(QApplication& app, const MainWindowFactory& createMain);
