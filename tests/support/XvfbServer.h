#pragma once
// A private X server for the tests that need a real desktop: Xvfb on a
// display number it picks itself, stopped when the object goes.

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

class XvfbServer {
public:
    static bool Installed() { return !QStandardPaths::findExecutable("Xvfb").isEmpty(); }

    ~XvfbServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Starts the server with one screen of sScreen (width x height x
    // depth); false (with the reason in Error) when it does not come up.
    bool Start(const QString& sScreen = "1024x768x24")
    {
        // -displayfd 1: the server writes the display number it chose to
        // its standard output once it accepts connections.
        m_process.start("Xvfb", {"-displayfd", "1", "-screen", "0", sScreen, "-nolisten", "tcp"});
        if (!m_process.waitForStarted(10000)) {
            Error = "Xvfb did not start: " + m_process.errorString().toUtf8();
            return false;
        }
        QByteArray out;
        while (!out.contains('\n')) {
            if (!m_process.waitForReadyRead(20000)) {
                Error = "Xvfb gave no display number: " + m_process.readAllStandardError();
                return false;
            }
            out += m_process.readAllStandardOutput();
        }
        Display = ":" + out.trimmed();
        return true;
    }

    QByteArray Display;
    QByteArray Error;

private:
    QProcess m_process;
};

// Sends a child's Qt to the display (and not to a Wayland one).
inline void PointAtDisplay(QProcessEnvironment& env, const QByteArray& display)
{
    env.insert("DISPLAY", QString::fromLatin1(display));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
}

// Runs this test program again as a child with env and the same
// arguments, its output passed through; its exit code, or -1 when it
// crashed or did not run.
inline int RunSelfAsChild(const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}
