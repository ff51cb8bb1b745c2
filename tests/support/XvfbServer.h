#pragma once
// A private X server for the tests that need a real desktop: Xvfb on a
// display number it picks itself, stopped when the object goes.

#include <QByteArray>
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
