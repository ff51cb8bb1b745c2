/*
 * Takes a program from its arguments to a shown main window, or stops early when a running copy
 * answers for it. Main creates the desktop access and lends it to StartUp together with the joined
 * arguments. StartUp runs its steps in a fixed order and hands over ownership of the window. Main
 * holds that window for as long as the event loop runs; a null window means there is nothing to
 * run.
 */
#include "common/Main.h"

#include "common/QtTranslation.h"
#include "common/frmMainBase.h"
#include "common/frmSplash.h"
#include "platform/desktop/DesktopWindows.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

namespace {
constexpr int kTitleLength = 255;
constexpr int kSplashMilliseconds = 3000;
}

bool ActivateRunningCopy(DesktopWindows& desktop, const QString& sProgramTitle)
{
    for (DesktopWindowId window : desktop.TopLevelWindows()) {
        const std::optional<QString> title = desktop.WindowTitle(window);
        if (!title || !title->left(kTitleLength).contains(sProgramTitle, Qt::CaseSensitive))
            continue;
        if (desktop.IsMinimised(window))
            desktop.Restore(window);
        desktop.Activate(window);
        return true;
    }
    return false;
}

bool HasCommandSwitch(const QString& sSwitch, const QString& sCommandLine)
{
    // Only the command line is upper-cased, so a typed "/n" is found by "/N". The switch may stand
    // anywhere in the text.
    return sCommandLine.trimmed().toUpper().contains(sSwitch, Qt::CaseSensitive);
}

QString CommandLine()
{
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

bool HasCommandSwitch(const QString& sSwitch)
{
    return HasCommandSwitch(sSwitch, CommandLine());
}

std::unique_ptr<frmMainBase> StartUp(const ProgramInfo& info, const MainWindowFactory& createMain,
                                     DesktopWindows& desktop, const QString& sCommandLine)
{
    if (ActivateRunningCopy(desktop, info.ProgramTitle))
        return nullptr;
    InstallQtTranslation();

    // The window object holds the program-wide variables the hooks set; it
    // is loaded and shown only after the splash window.
    std::unique_ptr<frmMainBase> main = createMain();
    if (info.HasDrawingTools)
        main->InitPalette();
    main->InitGlobals();

    if (!HasCommandSwitch("/N", sCommandLine)) {
        frmSplash splash(info);
        // Stopped and started again, so the full interval counts from here.
        splash.timPulse->stop();
        splash.timPulse->setInterval(kSplashMilliseconds);
        splash.timPulse->start();
        splash.exec();
    }

    main->Form_Load();
    main->show();
    return main;
}

int Main(QApplication& app, const ProgramInfo& info, const MainWindowFactory& createMain)
{
    // Declared outside the block: the window outlives the desktop object, which StartUp borrows
    // only during the call.
    std::unique_ptr<frmMainBase> main;
    {
        std::unique_ptr<DesktopWindows> desktop = CreateDesktopWindows();
        main = StartUp(info, createMain, *desktop, CommandLine());
    }
    if (!main)
        return 0;
    return app.exec();
}
