#pragma once
// Runs a test class on a private X server: the test program starts itself
// again as a child on a fresh Xvfb (so that Qt there speaks to a real X11
// display and its clipboard) and returns the child's result. The child
// finds the display in the variable sChildDisplay; the variable is empty
// when Xvfb or one of the programs the test needs is missing, and the test
// is then to skip.

#include "XvfbServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>

template <class TApp, class TTest>
int RunOnPrivateXvfb(int argc, char** argv, const char* sChildDisplay, const QStringList& programs)
{
    if (qEnvironmentVariableIsSet(sChildDisplay)) {
        TApp app(argc, argv);
        TTest test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    XvfbServer server;
    env.insert(sChildDisplay, QString());
    bool bInstalled = XvfbServer::Installed();
    for (const QString& program : programs)
        bInstalled = bInstalled && !QStandardPaths::findExecutable(program).isEmpty();
    if (bInstalled) {
        if (!server.Start()) {
            qCritical("%s", server.Error.constData());
            return 1;
        }
        env.insert(sChildDisplay, QString::fromLatin1(server.Display));
        PointAtDisplay(env, server.Display);
    }
    const int nResult = RunSelfAsChild(env);
    return nResult < 0 ? 1 : nResult;
}

// What xclip reads from the clipboard as sType (plain text when sType is
// empty); empty when it fails. The event loop runs meanwhile, so that
// this program can hand over what it owns.
inline QByteArray ReadWithXclip(const QByteArray& sType)
{
    QStringList args{"-selection", "clipboard"};
    if (!sType.isEmpty())
        args << "-t" << QString::fromLatin1(sType);
    QProcess xclip;
    xclip.start("xclip", args << "-o");
    if (!xclip.waitForStarted(10000))
        return {};
    QDeadlineTimer deadline(20000);
    while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

// Makes xclip own the clipboard with bytes as its sType target (plain text
// when sType is empty). xclip serves the selection from a process of its
// own in the background, which may send its claim after the one started
// here has ended, while the clipboard's earlier owner still answers: the
// offer is done when the clipboard gives bytes back. False when xclip
// failed or its claim did not come.
inline bool OfferWithXclip(const QByteArray& sType, const QByteArray& bytes)
{
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    QStringList args{"-selection", "clipboard"};
    if (!sType.isEmpty())
        args << "-t" << QString::fromLatin1(sType);
    QProcess xclip;
    xclip.start("xclip", args << "-i" << file.fileName());
    if (!xclip.waitForFinished(10000) || xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)
        return false;
    QDeadlineTimer deadline(20000);
    while (ReadWithXclip(sType) != bytes) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The picture's bytes in a file format Qt writes ("PNG", "BMP"), as another
// program offers them.
inline QByteArray Encoded(const QImage& picture, const char* sFormat)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, sFormat);
    return bytes;
}

// The memory the process holds now (VmRSS), in bytes; 0 when unknown.
inline qint64 ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
