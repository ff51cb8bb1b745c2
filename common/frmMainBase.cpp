#include "common/frmMainBase.h"

#include "platform/ui/WindowFont.h"

#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

frmMainBase::frmMainBase(const ProgramInfo& info, QWidget* parent)
    : QMainWindow(parent)
    , m_info(info)
    , m_scratch(std::make_unique<ScratchFolder>(info.ProgramTitle.toLower()))
{
    setObjectName("frmMain");
    setFont(WindowFont());
    // The layout places every control itself, in twips, inside the client
    // area below the menu bar; no Qt dock or layout manager moves them.
    Client = new QWidget(this);
    Client->setObjectName("Client");
    setCentralWidget(Client);

    tlbOptions = new QToolBar(Client);
    tlbOptions->setObjectName("tlbOptions");
    tlbTools = new QToolBar(Client);
    tlbTools->setObjectName("tlbTools");
    tlbTools->setOrientation(Qt::Vertical);
    if (info.HasDrawingTools) {
        tlbDrawing = new QToolBar(Client);
        tlbDrawing->setObjectName("tlbDrawing");
        tlbDrawing->setOrientation(Qt::Vertical);
        picPallete = new PictureBox("picPallete", Client);
    }
    staBar = new QStatusBar(Client);
    staBar->setObjectName("staBar");
    staBar->setSizeGripEnabled(false);
    // A low window leaves the side toolbars reaching behind the status bar,
    // which must hide them.
    staBar->setAutoFillBackground(true);

    picBack = new PictureBox("picBack", Client);
    picCanvas = new PictureBox("picCanvas", picBack);
    picCanvas->setFocusPolicy(Qt::StrongFocus);
    scrHorizontal = new QScrollBar(Qt::Horizontal, picBack);
    scrHorizontal->setObjectName("scrHorizontal");
    scrVertical = new QScrollBar(Qt::Vertical, picBack);
    scrVertical->setObjectName("scrVertical");
    picFix = new PictureBox("picFix", picBack);
    scrHorizontal->hide();
    scrVertical->hide();
    picFix->hide();
    staBar->raise();

    CreateMenus();
    ConnectShellEvents();
    setWindowTitle(info.ProgramTitle);
    InitLayout();
    InitDrawing();
    InitOverlay();
}

frmMainBase::~frmMainBase()
{
    // The program's part of the window is gone, and Qt's deletion of the
    // child widgets still sends them events: none may reach the shell.
    m_layoutEvents.reset();
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}
