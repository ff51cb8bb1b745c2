#pragma once
// A real window manager on a private X server: fluxbox, with its settings
// in a home folder of its own, stopped when the object goes. A test that
// uses it links X11Probe.cpp (tests/CMakeLists.txt).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include "X11Probe.h"

class FluxboxServer {
public:
    static bool Installed() { return !QStandardPaths::findExecutable("fluxbox").isEmpty(); }

    ~FluxboxServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Starts fluxbox on sDisplay with its command-line args and the lines
    // of its init file (its settings), and waits until it manages the
    // display; false (with the reason in Error) when it does not.
    bool Start(const QByteArray& sDisplay, const QStringList& args, const QByteArray& sInit = {})
    {
        if (!m_home.isValid()) {
            Error = "no home folder for fluxbox";
            return false;
        }
        if (!sInit.isEmpty()) {
            QFile init(m_home.filePath(".fluxbox/init"));
            if (!QDir(m_home.path()).mkpath(".fluxbox") || !init.open(QIODevice::WriteOnly)
                || init.write(sInit) != sInit.size()) {
                Error = "fluxbox's settings could not be written";
                return false;
            }
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(sDisplay));
        env.insert("HOME", m_home.path());
        m_process.setProcessEnvironment(env);
        m_process.start("fluxbox", args);
        bool bUp = false;
        // Up to 20 s on a loaded machine.
        for (int i = 0; !bUp && i < 400; ++i) {
            bUp = WindowManagerRunning(sDisplay);
            if (!bUp)
                QThread::msleep(50);
        }
        if (!bUp)
            Error = "fluxbox did not take over the display: " + m_process.readAllStandardError();
        return bUp;
    }

    QByteArray Error;

private:
    QTemporaryDir m_home;
    QProcess m_process;
};
