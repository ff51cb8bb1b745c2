#pragma once
// A private X server for the tests that need a real desktop: Xvfb on a
// display number of its own, stopped when the object goes.

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

class XvfbServer {
public:
    static bool Installed() { return !QStandardPaths::findExecutable("Xvfb").isEmpty(); }

    ~XvfbServer() { Stop(); }

    // Starts the server with one screen of sScreen (width x height x
    // depth); false (with the reason in Error) when it does not come up.
    bool Start(const QString& sScreen = "1024x768x24")
    {
        // A display number of its own, drawn at random from a wide range and
        // not the lowest free one (which Xvfb picks itself): a server of a
        // test run beside this one that has just stopped may still hold its
        // number's abstract socket, and a new server on that number would
        // start with its clients connecting to the old one.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QByteArray display = ":" + QByteArray::number(QRandomGenerator::global()->bounded(1000, 30000));
            if (TryStart(display, sScreen)) {
                Display = display;
                return true;
            }
        }
        return false;
    }

    QByteArray Display;
    QByteArray Error;

private:
    // -displayfd 1: the server writes the display number to its standard
    // output once it accepts connections; it stops at once when the number
    // is taken.
    bool TryStart(const QByteArray& display, const QString& sScreen)
    {
        m_process.start("Xvfb", {QString::fromLatin1(display), "-displayfd", "1", "-screen", "0", sScreen, "-nolisten",
                                 "tcp"});
        if (!m_process.waitForStarted(10000)) {
            Error = "Xvfb did not start: " + m_process.errorString().toUtf8();
            return false;
        }
        QByteArray out;
        while (!out.contains('\n')) {
            if (!m_process.waitForReadyRead(20000)) {
                Error = "Xvfb gave no display number: " + m_process.readAllStandardError();
                Stop();
                return false;
            }
            out += m_process.readAllStandardOutput();
        }
        // A listener it could not make means another server holds the
        // number in some form.
        if (m_process.readAllStandardError().contains("already running")) {
            Error = "Xvfb found " + display + " taken";
            Stop();
            return false;
        }
        return true;
    }
    void Stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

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
