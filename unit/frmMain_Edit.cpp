// frmMain: the Edit menu. The shell made Undo, a separator and Cut; Unit
// adds Copy, Paste, a separator and Select All, and connects all five to
// its edit commands.

#include "unit/frmMain.h"

#include "unit/EditCommands.h"

#include <QAction>
#include <QMenu>

void frmMain::BuildEditMenu()
{
    const auto addItem = [this](const char* sName, const char* sCaption) {
        auto* item = new QAction(QString::fromUtf8(sCaption), this);
        item->setObjectName(sName);
        mnuEdit->addAction(item);
        return item;
    };
    mnuEditCopy = addItem("mnuEditCopy", "Αντιγραφή");
    mnuEditPaste = addItem("mnuEditPaste", "Επικόλληση");
    mnuEdit->addSeparator();
    mnuEditSelectAll = addItem("mnuEditSelectAll", "Επιλογή Ολων");

    connect(mnuEditUndo, &QAction::triggered, this, [this] { RestoreUndo(*this); });
    connect(mnuEditCut, &QAction::triggered, this, [this] { CutSelection(*this); });
    connect(mnuEditCopy, &QAction::triggered, this, [this] { CopySelection(*this); });
    connect(mnuEditPaste, &QAction::triggered, this, [this] { PasteShapes(*this); });
    connect(mnuEditSelectAll, &QAction::triggered, this, &frmMain::mnuEditSelectAll_Click);
}

void frmMain::mnuEditSelectAll_Click()
{
    SelectAllShapes(*this);
}
