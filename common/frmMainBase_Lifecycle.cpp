// The main window's lifecycle: the close question on every way of closing
// (close box, File > Exit, the end of the desktop session), the clean-up
// when it closes, the shared Delete key, and the default document hooks.

#include "common/frmMainBase.h"

#include "common/DocumentCommands.h"
#include "platform/ui/Keys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSessionManager>

void frmMainBase::ConnectShellEvents()
{
    // picBack takes the focus when clicked, like the canvas's container it is.
    picBack->setFocusPolicy(Qt::ClickFocus);
    connect(picBack, &PictureBox::KeyDown, this,
            [this](int nKeyCode, int nShift, bool) { picBack_KeyDown(nKeyCode, nShift); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmMainBase::OnCommitDataRequest);
}

FileStatus frmMainBase::WriteDocument(QIODevice&)
{
    return FileStatus::Fail("Το πρόγραμμα δεν γράφει έγγραφα");
}

int frmMainBase::SaveAsCommand()
{
    return FileSaveAs(*this);
}

bool frmMainBase::OpenPicture(const QString&)
{
    return false;
}

int frmMainBase::MsgBox(const QString& sPrompt, int nStyle)
{
    return m_services.MsgBox->Show(this, sPrompt, nStyle, m_info.ProgramTitle);
}

void frmMainBase::Form_QueryUnload(bool& bCancel)
{
    bCancel = !ConfirmClose(*this);
}

void frmMainBase::Form_Unload()
{
    CleanUpFiles();
    ReleaseGlobals();
    m_scratch->Remove();
}

void frmMainBase::closeEvent(QCloseEvent* event)
{
    // A window that has unloaded stays closed: a second close request (the
    // session ending after File > Exit) asks nothing and cleans up nothing.
    if (m_bUnloaded) {
        event->accept();
        return;
    }
    bool bCancel = false;
    Form_QueryUnload(bCancel);
    if (bCancel) {
        event->ignore();
        return;
    }
    m_bUnloaded = true;
    Form_Unload();
    event->accept();
}

bool frmMainBase::QueryEndSession()
{
    return close();
}

void frmMainBase::OnCommitDataRequest(QSessionManager& manager)
{
    if (!manager.allowsInteraction())
        return;
    const bool bClosed = QueryEndSession();
    manager.release();
    if (!bClosed)
        manager.cancel();
}

void frmMainBase::DeleteKey(int nKeyCode)
{
    // The shift state is not consulted: Shift+Delete and Ctrl+Delete cut too.
    if (nKeyCode == KeyDelete && mnuEditCut->isEnabled())
        CutCommand();
}

void frmMainBase::Form_KeyDown(int nKeyCode, int)
{
    DeleteKey(nKeyCode);
}

void frmMainBase::picBack_KeyDown(int nKeyCode, int)
{
    DeleteKey(nKeyCode);
}

void frmMainBase::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(VirtualKeyCode(event), ShiftMaskOf(event->modifiers()));
    QMainWindow::keyPressEvent(event);
}
