/*
 * Builds a frameless window with a picture, a version label and a stopped timer, then has
 * Form_Load place it and complete the label. A character key, a click on the picture and the
 * timer's tick all lead to CloseSplash, which ends the modal run with accept. ShowAbout reuses the
 * same window as an about box, with the wait pointer up only while it is being built.
 */
#include "common/frmSplash.h"

#include "common/frmMainBase.h"

#include "platform/text/Rounding.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHints.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(const ProgramInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_info(info)
{
    setObjectName("frmSplash");
    KeepOutOfTaskBar(this);
    setModal(true);
    // The dialog must be able to take the keyboard focus itself, because its own keyPressEvent is
    // what closes it.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(TwipsToPixelsX(info.SplashWidthTwips), TwipsToPixelsY(6120));

    imgSplash = new PictureBox("imgSplash", this);
    imgSplash->AutoRedraw = true;
    imgSplash->Image.load(info.SplashResource);
    imgSplash->move(TwipsToPixelsX(info.SplashPictureTwips.x()), TwipsToPixelsY(info.SplashPictureTwips.y()));
    // Shown at its own size; without a picture the box still covers the window.
    imgSplash->resize(imgSplash->Image.isNull() ? size() : imgSplash->Image.size());
    connect(imgSplash, &PictureBox::Click, this, &frmSplash::imgSplash_Click);

    lblVersion = new QLabel("v", this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(TwipsToPixelsX(5670), TwipsToPixelsY(90), TwipsToPixelsX(2520), TwipsToPixelsY(255));
    // A label's text starts at its top-left corner, not centred.
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = lblVersion->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    lblVersion->setPalette(palette);
    QFont font;
    font.setFamilies({"Tahoma", "DejaVu Sans"});
    font.setPointSizeF(6.75);
    font.setWeight(QFont::Normal);
    lblVersion->setFont(font);

    // No interval is set here, so whoever starts the timer must give one: at Qt's default of 0 the
    // first tick would close the window almost at once.
    timPulse = new QTimer(this);
    timPulse->setObjectName("timPulse");
    connect(timPulse, &QTimer::timeout, this, &frmSplash::timPulse_Timer);

    Form_Load();
}

// The field widths are minimums and cut nothing: minor 5 becomes 05, while revision 12345 keeps
// its five digits.
QString VersionText(int nMajor, int nMinor, int nRevision, const QDateTime& written)
{
    QString text = QString("%1.%2.%3").arg(nMajor).arg(nMinor, 2, 10, QLatin1Char('0')).arg(nRevision, 4, 10, QLatin1Char('0'));
    if (written.isValid())
        text += QString(" [%1/%2/%3 %4]")
                    .arg(written.date().day())
                    .arg(written.date().month())
                    .arg(written.date().year(), 4, 10, QLatin1Char('0'))
                    .arg(written.time().toString("HH:mm"));
    return text;
}

// Runs once, at the end of the constructor, when the label and the fixed size exist. The version
// is appended to the label's "v", so a second call would show it twice.
void frmSplash::Form_Load()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // The screen's origin is added because the primary screen need not start at 0,0. Halves go
        // to the even pixel: a spare width of 5 gives 2, one of 7 gives 4.
        move(s.x() + RoundHalfEven((s.width() - width()) / 2.0), s.y() + RoundHalfEven((s.height() - height()) / 2.0));
    }
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // If the executable is not found the time stays invalid, and VersionText then leaves the
    // bracket out.
    const QDateTime written = exe.exists() ? exe.lastModified() : QDateTime();
    lblVersion->setText(lblVersion->text()
                        + VersionText(m_info.VersionMajor, m_info.VersionMinor, m_info.VersionRevision, written));
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Every key stays here: the dialog's own Esc and Enter handling would
    // close it by other rules.
    event->accept();
    // A key for which KeyAscii gives 0 is swallowed and the window stays open.
    if (const int ascii = KeyAscii(event))
        Form_KeyPress(ascii);
}

void frmSplash::Form_KeyPress(int) { CloseSplash(); }
void frmSplash::imgSplash_Click() { CloseSplash(); }
void frmSplash::timPulse_Timer() { CloseSplash(); }

void frmSplash::CloseSplash()
{
    // The timer repeats until stopped, so a later tick would otherwise call accept on a window
    // already closed.
    timPulse->stop();
    accept();
}

void ShowAbout(frmMainBase* oMain)
{
    Hourglass& pointer = *oMain->Services().WaitPointer;
    pointer.Show();
    frmSplash about(oMain->Program(), oMain);
    about.timPulse->stop();
    // The pointer goes back before exec, which returns only when the window closes; otherwise the
    // wait pointer would stay for the whole showing.
    pointer.Restore();
    about.exec();
}
