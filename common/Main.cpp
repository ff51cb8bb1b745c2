#include "common/Main.h"

#include "common/QtTranslation.h"
#include "common/core/InstanceLock.h"
#include "common/frmMainBase.h"
#include "common/frmSplash.h"
#include "platform/desktop/DesktopWindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QIcon>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace {
constexpr int kTitleLength = 255;
constexpr int kSplashMilliseconds = 3000;
// A second copy started during the first one's splash waits this much
// longer than the splash for the first one's main window.
constexpr int kStartMarginMilliseconds = 5000;
constexpr int kWaitStepMilliseconds = 100;
}

bool ActivateRunningCopy(DesktopWindows& desktop, const QString& sProgramTitle, bool bShownOnly)
{
    for (DesktopWindowId window : desktop.TopLevelWindows()) {
        const std::optional<QString> title = desktop.WindowTitle(window);
        if (!title || !title->left(kTitleLength).contains(sProgramTitle, Qt::CaseSensitive))
            continue;
        // A window only created cannot be brought to the front yet.
        if (bShownOnly && !desktop.IsShown(window) && !desktop.IsMinimised(window))
            continue;
        if (desktop.IsMinimised(window))
            desktop.Restore(window);
        desktop.Activate(window);
        return true;
    }
    return false;
}

bool IsFirstCopy(DesktopWindows& desktop, InstanceLock& lock, const QString& sProgramTitle, int nWaitMilliseconds)
{
    const QDeadlineTimer deadline(nWaitMilliseconds);
    for (;;) {
        if (lock.TryLock() != InstanceLock::State::HeldElsewhere)
            return !ActivateRunningCopy(desktop, sProgramTitle);
        if (ActivateRunningCopy(desktop, sProgramTitle, true) || deadline.hasExpired())
            return false;
        QThread::msleep(kWaitStepMilliseconds);
    }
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

QIcon ProgramIcon(const ProgramInfo& info)
{
    QIcon icon;
    const QDir folder(info.IconFolder);
    if (!info.IconFolder.isEmpty())
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            icon.addFile(folder.filePath(name));
    return icon;
}

std::unique_ptr<frmMainBase> StartUp(const ProgramInfo& info, const MainWindowFactory& createMain,
                                     DesktopWindows& desktop, InstanceLock& lock, const QString& sCommandLine)
{
    if (!IsFirstCopy(desktop, lock, info.ProgramTitle, kSplashMilliseconds + kStartMarginMilliseconds))
        return nullptr;
    InstallQtTranslation();
    // Every window of the program shows it, the splash window first.
    QApplication::setWindowIcon(ProgramIcon(info));

    // The window object holds the program-wide variables the hooks set; it
    // is loaded and shown only after the splash window.
    std::unique_ptr<frmMainBase> main = createMain();
    if (info.HasDrawingTools)
        main->InitPalette();
    main->InitGlobals();

    if (!HasCommandSwitch("/N", sCommandLine)) {
        frmSplash splash(info);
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
    std::unique_ptr<frmMainBase> main;
    // Held from the start of the run to its end, so that a copy started
    // before this one has a window still finds it.
    std::unique_ptr<InstanceLock> lock;
    {
        std::unique_ptr<DesktopWindows> desktop = CreateDesktopWindows();
        lock = std::make_unique<InstanceLock>(info.ProgramTitle.toLower(), desktop->DesktopName());
        main = StartUp(info, createMain, *desktop, *lock, CommandLine());
    }
    if (!main)
        return 0;
    return app.exec();
}
