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
QAction* AddItem(QWidget* owner, QMenu* menu, const QString& sName, const QString& sCaption)
{
    auto* action = new QAction(sCaption, owner);
    action->setObjectName(sName);
    menu->addAction(action);
    return action;
}

QMenu* AddMenu(QMenuBar* bar, const QString& sName, const QString& sCaption)
{
    QMenu* menu = bar->addMenu(sCaption);
    menu->setObjectName(sName);
    return menu;
}
}

void frmMainBase::CreateMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = AddMenu(bar, "mnuFile", "Αρχείο");
    mnuFileNew = AddItem(this, mnuFile, "mnuFileNew", "Νέο");
    mnuFileOpen = AddItem(this, mnuFile, "mnuFileOpen", "'Ανοιγμα ...");
    mnuFile->addSeparator();
    mnuFileSave = AddItem(this, mnuFile, "mnuFileSave", "Αποθήκευση");
    mnuFileSaveAs = AddItem(this, mnuFile, "mnuFileSaveAs", m_info.SaveAsCaption);
    mnuFile->addSeparator();
    mnuFilePrint = AddItem(this, mnuFile, "mnuFilePrint", "Εκτύπωση");
    mnuFilePrintSetup = AddItem(this, mnuFile, "mnuFilePrintSetup", m_info.PrintSetupCaption);
    mnuFile->addSeparator();
    mnuFileExit = AddItem(this, mnuFile, "mnuFileExit", "Έξοδος");

    // The programs append Copy, Paste and the rest after Cut.
    mnuEdit = AddMenu(bar, "mnuEdit", "Επεξεργασία");
    mnuEditUndo = AddItem(this, mnuEdit, "mnuEditUndo", "Αναίρεση");
    mnuEditUndo->setEnabled(false);
    mnuEdit->addSeparator();
    mnuEditCut = AddItem(this, mnuEdit, "mnuEditCut", "Αποκοπή");
    mnuEditCut->setEnabled(false);

    if (m_info.HasSizeMenu) {
        mnuSize = AddMenu(bar, "mnuSize", "Επιλογή");
        mnuSizeGrid = AddItem(this, mnuSize, "mnuSizeGrid", "Πλέγμα ...");
        mnuSizeCanvas = AddItem(this, mnuSize, "mnuSizeCanvas", "Καμβάς ...");
        connect(mnuSizeGrid, &QAction::triggered, this, [this] { EditGridSize(*this); });
        connect(mnuSizeCanvas, &QAction::triggered, this, [this] { EditCanvasSize(*this); });
    }

    mnuHelp = AddMenu(bar, "mnuHelp", "Βοήθεια");
    mnuHelpIndex = AddItem(this, mnuHelp, "mnuHelpIndex", m_info.ProgramTitle + " ...");
    mnuHelpAbout = AddItem(this, mnuHelp, "mnuHelpAbout", "Πληροφορίες για ...");

    connect(mnuFileSave, &QAction::triggered, this, [this] { FileSave(*this); });
    connect(mnuFilePrintSetup, &QAction::triggered, this, [this] { ShowPrintSetup(*this); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { close(); });
    connect(mnuHelpIndex, &QAction::triggered, this, [this] { ShowHelp(*this); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { ShowAbout(this); });
    if (m_info.UsesShellFileCommands) {
        connect(mnuFileOpen, &QAction::triggered, this, [this] { FileOpen(*this); });
        connect(mnuFileSaveAs, &QAction::triggered, this, [this] { FileSaveAs(*this); });
        connect(mnuFilePrint, &QAction::triggered, this, [this] { FilePrint(*this); });
    }
}

QMenu* frmMainBase::AddProgramMenu(const QString& sName, const QString& sCaption)
{
    auto* menu = new QMenu(sCaption, menuBar());
    menu->setObjectName(sName);
    menuBar()->insertMenu(mnuSize ? mnuSize->menuAction() : mnuHelp->menuAction(), menu);
    return menu;
}
