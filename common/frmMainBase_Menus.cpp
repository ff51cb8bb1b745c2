// The shell's menus of the main window: File, Edit (its shared items),
// Size and Help, with the forwarders that hand the main window to a shell
// command. Where a program has its own command (Unit's Open, Save As and
// Print, every program's New), the program connects the item itself.

#include "common/frmMainBase.h"

#include "common/DocumentCommands.h"
#include "common/Printing.h"
#include "common/SizeDialogs.h"
#include "common/frmHelp.h"
#include "common/frmSplash.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// The menu bar creates the menu and owns it, so the returned pointer must not be deleted by the
// caller.
QMenu* AddMenu(QMenuBar* bar, const QString& sName, const QString& sCaption)
{
    QMenu* menu = bar->addMenu(sCaption);
    menu->setObjectName(sName);
    return menu;
}
}

// Run this before AddProgramMenu, which needs the Help menu as its insertion point. Menus appear
// in the order they are added here.
void frmMainBase::CreateMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = AddMenu(bar, "mnuFile", "Αρχείο");
    mnuFileNew = AddMenuItem(mnuFile, "mnuFileNew", "Νέο");
    mnuFileOpen = AddMenuItem(mnuFile, "mnuFileOpen", "'Ανοιγμα ...");
    mnuFile->addSeparator();
    mnuFileSave = AddMenuItem(mnuFile, "mnuFileSave", "Αποθήκευση");
    mnuFileSaveAs = AddMenuItem(mnuFile, "mnuFileSaveAs", m_info.SaveAsCaption);
    mnuFile->addSeparator();
    mnuFilePrint = AddMenuItem(mnuFile, "mnuFilePrint", "Εκτύπωση");
    mnuFilePrintSetup = AddMenuItem(mnuFile, "mnuFilePrintSetup", m_info.PrintSetupCaption);
    mnuFile->addSeparator();
    mnuFileExit = AddMenuItem(mnuFile, "mnuFileExit", "Έξοδος");

    // The programs append Copy, Paste and the rest after Cut.
    mnuEdit = AddMenu(bar, "mnuEdit", "Επεξεργασία");
    mnuEditUndo = AddMenuItem(mnuEdit, "mnuEditUndo", "Αναίρεση");
    mnuEditUndo->setEnabled(false);
    mnuEdit->addSeparator();
    mnuEditCut = AddMenuItem(mnuEdit, "mnuEditCut", "Αποκοπή");
    // DeleteKey tests this item's enabled state before it cuts, so the Delete key also does
    // nothing until Cut is enabled.
    mnuEditCut->setEnabled(false);

    if (m_info.HasSizeMenu) {
        mnuSize = AddMenu(bar, "mnuSize", "Επιλογή");
        mnuSizeGrid = AddMenuItem(mnuSize, "mnuSizeGrid", "Πλέγμα ...");
        mnuSizeCanvas = AddMenuItem(mnuSize, "mnuSizeCanvas", "Καμβάς ...");
        connect(mnuSizeGrid, &QAction::triggered, this, [this] { EditGridSize(*this); });
        connect(mnuSizeCanvas, &QAction::triggered, this, [this] { EditCanvasSize(*this); });
    }

    mnuHelp = AddMenu(bar, "mnuHelp", "Βοήθεια");
    mnuHelpIndex = AddMenuItem(mnuHelp, "mnuHelpIndex", m_info.ProgramTitle + " ...");
    mnuHelpAbout = AddMenuItem(mnuHelp, "mnuHelpAbout", "Πληροφορίες για ...");

    connect(mnuFileSave, &QAction::triggered, this, [this] { FileSave(*this); });
    connect(mnuFilePrintSetup, &QAction::triggered, this, [this] { ShowPrintSetup(*this); });
    // The close request passes through closeEvent, so the window stays open if the user cancels.
    connect(mnuFileExit, &QAction::triggered, this, [this] { close(); });
    connect(mnuHelpIndex, &QAction::triggered, this, [this] { ShowHelp(*this); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { ShowAbout(this); });
    // Qt runs every slot connected to a signal. A program that sets this flag and also connects
    // its own Open, Save As or Print would run both handlers on one click.
    if (m_info.UsesShellFileCommands) {
        connect(mnuFileOpen, &QAction::triggered, this, [this] { FileOpen(*this); });
        connect(mnuFileSaveAs, &QAction::triggered, this, [this] { FileSaveAs(*this); });
        connect(mnuFilePrint, &QAction::triggered, this, [this] { FilePrint(*this); });
    }
}

// The window is the action's parent because adding an action to a menu does not transfer
// ownership. The item therefore lives as long as the window, even if its menu is deleted first.
QAction* frmMainBase::AddMenuItem(QMenu* menu, const QString& sName, const QString& sCaption, bool bCheck)
{
    auto* action = new QAction(sCaption, this);
    action->setObjectName(sName);
    action->setCheckable(bCheck);
    menu->addAction(action);
    return action;
}

QMenu* frmMainBase::AddProgramMenu(const QString& sName, const QString& sCaption)
{
    auto* menu = new QMenu(sCaption, menuBar());
    menu->setObjectName(sName);
    // Inserting before a fixed menu keeps the order of the calls: adding A and then B gives File,
    // Edit, A, B, Size, Help. Without a Size menu they go directly before Help. The menu bar was
    // made the parent above because insertMenu takes no ownership.
    menuBar()->insertMenu(mnuSize ? mnuSize->menuAction() : mnuHelp->menuAction(), menu);
    return menu;
}
