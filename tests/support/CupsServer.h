#pragma once
// A private CUPS scheduler for the tests that print, with PDF printer
// queues: cupsd in the foreground, listening on a socket in a private
// folder that also holds its configuration, spool, cache, logs and each
// queue's PDF output; stopped and removed when the object goes. Point the
// program under test at it with Use() before anything asks for a printer
// (the CUPS library keeps the server it first used).
//
// The PDF backend reads its settings only from the system's CUPS folder,
// so the scheduler runs in a mount namespace of its own in which that
// folder is the private one; the desktop's own CUPS set-up is never
// touched. That needs root, as the backend itself does.
//
// Reading back: TakePdf waits until the scheduler has finished every job
// and hands over the queue's PDF; PdfPage, PdfImages and PdfImage read it
// with the PDF tools.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

class CupsServer {
public:
    // What is missing for a private scheduler here; empty when it can run.
    static QString Missing()
    {
        if (geteuid() != 0)
            return "a private scheduler needs root";
        for (const char* tool : {"cupsd", "lpadmin", "lpstat", "cupsreject", "unshare", "pdfinfo", "pdfimages", "pdftoppm"})
            if (QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}).isEmpty())
                return QString("%1 is not installed").arg(tool);
        if (!QFile::exists(kBackend) || !QFile::exists(kPpd))
            return "the CUPS PDF printer is not installed";
        return {};
    }

    ~CupsServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Starts the scheduler; false (with the reason in Error) when it does
    // not come up.
    bool Start()
    {
        if (!m_dir.isValid()) {
            Error = "no private folder";
            return false;
        }
        // The scheduler's filters run as its own user, which must reach the
        // spool; the folder holds nothing secret.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"etc/ppd", "etc/ssl", "spool/tmp", "cache", "state", "log", "taken"})
            QDir().mkpath(Path(sub));
        QFile::setPermissions(Path("spool/tmp"), QFile::Permissions(0x7777));
        Socket = Path("cups.sock").toLocal8Bit();
        Write("etc/cupsd.conf", QString("Listen %1\n"
                                        "LogLevel warn\n"
                                        "WebInterface No\n"
                                        "Browsing No\n"
                                        "DefaultAuthType None\n"
                                        "<Policy default>\n"
                                        "  <Limit All>\n"
                                        "    Order deny,allow\n"
                                        "  </Limit>\n"
                                        "</Policy>\n")
                                    .arg(QString::fromLocal8Bit(Socket)));
        Write("etc/cups-files.conf", QString("ServerRoot %1/etc\n"
                                             "RequestRoot %1/spool\n"
                                             "TempDir %1/spool/tmp\n"
                                             "CacheDir %1/cache\n"
                                             "StateDir %1/state\n"
                                             "ServerBin /usr/lib/cups\n"
                                             "DataDir /usr/share/cups\n"
                                             "AccessLog %1/log/access_log\n"
                                             "ErrorLog %1/log/error_log\n"
                                             "PageLog %1/log/page_log\n"
                                             "SystemGroup root\n")
                                         .arg(m_dir.path()));

        // A queue without settings of its own writes here, never into the
        // system's folders.
        QDir().mkpath(Path("out"));
        QFile::setPermissions(Path("out"), QFile::Permissions(0x7777));
        Write("etc/cups-pdf.conf", PdfSettings(Path("out"), "default"));

        const QString sEtc = Path("etc");
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start("unshare", {"--mount", "--propagation", "private", "sh", "-c",
                                    "mount --bind \"$0\" /etc/cups && exec cupsd -f -c \"$0/cupsd.conf\" -s "
                                    "\"$0/cups-files.conf\"",
                                    sEtc});
        if (!m_process.waitForStarted(10000)) {
            Error = "cupsd did not start: " + m_process.errorString().toUtf8();
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (!SchedulerRunning()) {
            if (m_process.state() == QProcess::NotRunning || clock.elapsed() > 20000) {
                Error = "cupsd did not come up: " + m_process.readAll() + Log();
                return false;
            }
            QThread::msleep(50);
        }
        return true;
    }

    // The program under test prints through this scheduler.
    void Use() const { qputenv("CUPS_SERVER", Socket); }

    // A PDF printer queue that writes into a folder of its own; bDefault
    // makes it the scheduler's default destination.
    bool AddPdfQueue(const QString& sName, bool bDefault = false)
    {
        QDir().mkpath(OutputDir(sName));
        QFile::setPermissions(OutputDir(sName), QFile::Permissions(0x7777));
        Write(QString("etc/cups-pdf-%1.conf").arg(sName), PdfSettings(OutputDir(sName), sName));
        // The device's path names the settings file the backend reads.
        if (!Lp("lpadmin", {"-p", sName, "-E", "-v", "cups-pdf:/" + sName, "-P", kPpd}))
            return false;
        return !bDefault || Lp("lpadmin", {"-d", sName});
    }

    // Runs a CUPS command-line tool against this scheduler; false (with
    // its output in Error) when it fails.
    bool Lp(const QString& sTool, QStringList args)
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        args.prepend(QString::fromLocal8Bit(Socket));
        args.prepend("-h");
        tool.start(sTool, args);
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
            Error = sTool.toUtf8() + ": " + tool.readAll();
            return false;
        }
        return true;
    }

    // Waits until every job is done, then takes the one PDF the queue has
    // written: its path, empty (with the reason in Error) when the queue
    // wrote none or more than one.
    QString TakePdf(const QString& sName, int nTimeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        QStringList pdfs;
        for (;;) {
            pdfs = QDir(OutputDir(sName)).entryList({"*.pdf"}, QDir::Files);
            if (!pdfs.isEmpty() && NoJobsPending())
                break;
            if (clock.elapsed() > nTimeoutMs) {
                Error = "no PDF from " + sName.toUtf8() + Log();
                return {};
            }
            QThread::msleep(100);
        }
        if (pdfs.size() != 1) {
            Error = "more than one PDF from " + sName.toUtf8() + ": " + pdfs.join(' ').toUtf8();
            return {};
        }
        const QString sTaken = Path(QString("taken/%1.pdf").arg(++m_nTaken));
        QFile::rename(OutputDir(sName) + "/" + pdfs.first(), sTaken);
        return sTaken;
    }

    // How many PDFs the queue holds now (after every job is done).
    int PdfCount(const QString& sName)
    {
        QElapsedTimer clock;
        clock.start();
        while (!NoJobsPending() && clock.elapsed() < 60000)
            QThread::msleep(100);
        return int(QDir(OutputDir(sName)).entryList({"*.pdf"}, QDir::Files).size());
    }

    // pdfinfo's "Pages" and "Page size" ("595 x 842 pts (A4)").
    static QString PdfInfo(const QString& sPdf, const QString& sField)
    {
        for (const QString& sLine : Run("pdfinfo", {sPdf}).split('\n'))
            if (sLine.startsWith(sField + ":"))
                return sLine.mid(sField.size() + 1).trimmed();
        return {};
    }

    // The rows of "pdfimages -list": page, width, height, x-ppi, y-ppi.
    struct ImageRow {
        int Page = 0;
        int Width = 0;
        int Height = 0;
        int PpiX = 0;
        int PpiY = 0;
    };
    static QList<ImageRow> PdfImages(const QString& sPdf)
    {
        QList<ImageRow> rows;
        const QStringList lines = Run("pdfimages", {"-list", sPdf}).split('\n', Qt::SkipEmptyParts);
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QStringList f = lines[i].simplified().split(' ');
            if (f.size() >= 14)
                rows.append({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt()});
        }
        return rows;
    }

    // The first picture embedded in the PDF, as stored there.
    QImage PdfImage(const QString& sPdf)
    {
        const QString sPrefix = Path(QString("taken/image%1").arg(++m_nRead));
        Run("pdfimages", {"-png", "-f", "1", "-l", "1", sPdf, sPrefix});
        return QImage(sPrefix + "-000.png").convertToFormat(QImage::Format_RGB32);
    }

    // Page 1 rendered at nDpi.
    QImage PdfPage(const QString& sPdf, int nDpi)
    {
        const QString sPrefix = Path(QString("taken/page%1").arg(++m_nRead));
        Run("pdftoppm", {"-r", QString::number(nDpi), "-f", "1", "-l", "1", "-singlefile", "-png", sPdf, sPrefix});
        return QImage(sPrefix + ".png").convertToFormat(QImage::Format_RGB32);
    }

    QByteArray Socket;
    QByteArray Error;

private:
    static constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
    static constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    QString Path(const QString& sRelative) const { return m_dir.path() + "/" + sRelative; }
    QString OutputDir(const QString& sName) const { return Path("out-" + sName); }

    QString PdfSettings(const QString& sOut, const QString& sSpool) const
    {
        return QString("Out %1\nAnonDirName %1\nSpool %2\nLog %3\nGrp root\n")
            .arg(sOut, Path("spool/cups-pdf-" + sSpool), Path("log"));
    }

    void Write(const QString& sRelative, const QString& sText) const
    {
        QFile file(Path(sRelative));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(sText.toUtf8());
    }

    // lpstat -r answers with its exit code 0 either way.
    bool SchedulerRunning()
    {
        QProcess tool;
        tool.start("lpstat", {"-h", QString::fromLocal8Bit(Socket), "-r"});
        return tool.waitForFinished(30000) && tool.readAllStandardOutput().trimmed() == "scheduler is running";
    }

    bool NoJobsPending()
    {
        QProcess tool;
        tool.start("lpstat", {"-h", QString::fromLocal8Bit(Socket), "-W", "not-completed", "-o"});
        return tool.waitForFinished(30000) && tool.exitCode() == 0 && tool.readAllStandardOutput().trimmed().isEmpty();
    }

    static QString Run(const QString& sTool, const QStringList& args)
    {
        QProcess tool;
        tool.start(sTool, args);
        tool.waitForFinished(60000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    QByteArray Log() const
    {
        QFile log(Path("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? "\n" + log.readAll().right(4000) : QByteArray();
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_nTaken = 0;
    int m_nRead = 0;
};
