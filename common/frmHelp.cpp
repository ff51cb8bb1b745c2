/*
 * ShowHelp builds the dialog, runs it and destroys it on return. The constructor fixes the
 * window's size, fills the text box from the program's resource and calls Form_Load last, because
 * centring needs the final width and height.
 */
#include "common/frmHelp.h"

#include "common/frmMainBase.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHints.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

frmHelp::frmHelp(const ProgramInfo& info, QWidget* parent)
    : QDialog(parent)
{
    ApplyFixedDialogHints(this, true);
    setObjectName("frmHelp");
    setWindowTitle(info.ProgramTitle + " [Βοήθεια]");
    setFixedSize(TwipsToPixelsX(8370), TwipsToPixelsY(4770));

    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName("txtHelp");
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const QRect box = info.HelpTextTwips;
    txtHelp->setGeometry(TwipsToPixelsX(box.x()), TwipsToPixelsY(box.y()), TwipsToPixelsX(box.width()),
                         TwipsToPixelsY(box.height()));
    txtHelp->setPlainText(HelpText(info));
    txtHelp->setFocus();

    Form_Load();
}

QString frmHelp::HelpText(const ProgramInfo& info)
{
    QFile file(info.HelpResource);
    // Without a readable resource the text is empty and the window still opens.
    if (info.HelpResource.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    QString sText = QString::fromUtf8(file.readAll());
    // Paragraphs are stored with CR LF; the text box breaks lines at LF.
    sText.remove(u'\r');
    return sText;
}

void frmHelp::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The screen's own origin is added because it need not be (0, 0); on a screen 1920 wide
    // starting at 0, a window 560 wide goes to x = 680.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    // The window has no Cancel button for Esc to press.
    if (event->key() == Qt::Key_Escape) {
        // Returning without the base handler is what keeps the window open, since QDialog closes
        // on Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowHelp(frmMainBase& form)
{
    Hourglass& pointer = *form.Services().WaitPointer;
    pointer.Show();
    frmHelp help(form.Program(), &form);
    // Restored before exec, which blocks until the user closes the window; the wait pointer covers
    // just the loading of the text.
    pointer.Restore();
    help.exec();
}
