// frmMain: the command and tools toolbars, the menus, the canvas's mouse
// and keys, the status bar, the edit commands' enabled state and New.

#include "motif/frmMain.h"

#include "common/DocumentCommands.h"
#include "common/OptionsToolbar.h"
#include "common/Printing.h"
#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "common/frmSplash.h"
#include "motif/CellClipboard.h"
#include "motif/CellTransforms.h"
#include "motif/Cells.h"
#include "motif/Pattern.h"
#include "motif/PictureFiles.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace {
// One entry of the tools toolbar. BuildToolbars makes it a layout button, a separator or a plain
// action, depending on its number and tooltip.
struct ButtonInfo {
    // The same number picks the button's picture, its object name and its case in
    // tlbTools_ButtonClick.
    int Number;
    const char* ToolTip;  // nullptr for a separator
};

// Buttons 1 to 4 are the layouts, one of them pressed.
constexpr ButtonInfo ToolButtons[] = {
    {1, "'Ενα Μοτίβο"},      {2, "Δύο Μοτίβα Οριζόντια"}, {3, "Δύο Μοτίβα Κατακόρυφα"},
    {4, "Τέσσερα Μοτίβα"},   {5, nullptr},                {6, "Κάθετη Ανάκλαση"},
    {7, "Οριζόντια Ανάκλαση"}, {8, "Περιστροφή 90 μοιρών"}, {9, nullptr},
    {10, "Δημιουργία Μοτίβου"},
};

QIcon ToolPicture(int n)
{
    return QIcon(NumberedPicture("motif/tools", "tool", n));
}

// Does nothing when the toolbar yields no such button, so callers need no check of their own.
void SetButtonEnabled(QToolBar* tlb, int nButton, bool bEnabled)
{
    if (QAction* button = ToolbarButton(tlb, nButton))
        button->setEnabled(bEnabled);
}
}

void frmMain::BuildToolbars()
{
    // Button 2's tooltip has no apostrophe in Motif.
    BuildOptionsToolbar(tlbOptions, "Ανοιγμα Αρχείου", [this](int n) { tlbOptions_ButtonClick(n); });
    // Paste starts disabled, like mnuEditPaste in BuildMenus; the clipboard watch's callback later
    // sets both together.
    SetButtonEnabled(tlbOptions, 9, false);

    for (const ButtonInfo& info : ToolButtons) {
        const int n = info.Number;
        QAction* button = nullptr;
        // Numbers 1 to 4 go through the shared helper. Of the rest, 5 and 9 have no tooltip and
        // become separators, while 6, 7, 8 and 10 become plain actions.
        if (n <= 4) {
            button = AddToolButton(tlbTools, ToolPicture(n), QString::fromUtf8(info.ToolTip));
        } else if (!info.ToolTip) {
            button = tlbTools->addSeparator();
            button->setObjectName(QString("tlbTools_Button%1").arg(n));
        } else {
            button = tlbTools->addAction(ToolPicture(n), QString());
            button->setObjectName(QString("tlbTools_Button%1").arg(n));
            button->setToolTip(QString::fromUtf8(info.ToolTip));
        }
        // Separators append their empty icon as well, which keeps the order of imlTools in step
        // with the button numbers.
        imlTools.append(button->icon());
        // n is captured by value, so each button keeps its own number after the loop moves on.
        connect(button, &QAction::triggered, this, [this, n] { tlbTools_ButtonClick(n); });
    }
}

void frmMain::BuildMenus()
{
    // The File menu and Undo and Cut are the shell's; New is the program's.
    connect(mnuFileNew, &QAction::triggered, this, [this] { FileNew(*this); });
    // Copy and Paste start disabled because no cell is framed yet. UpdateEditCommands later
    // switches Copy, and the clipboard watch switches Paste.
    mnuEditCopy = mnuEdit->addAction("Αντιγραφή");
    mnuEditCopy->setObjectName("mnuEditCopy");
    mnuEditCopy->setEnabled(false);
    mnuEditPaste = mnuEdit->addAction("Επικόλληση");
    mnuEditPaste->setObjectName("mnuEditPaste");
    mnuEditPaste->setEnabled(false);
    connect(mnuEditUndo, &QAction::triggered, this, [this] { EditUndo(*this); });
    // SelectedCell is read when the command fires, not when it is connected, so the cell selected
    // at that moment is the one used.
    connect(mnuEditCut, &QAction::triggered, this, [this] { CutCell(*this, G.SelectedCell); });
    connect(mnuEditCopy, &QAction::triggered, this, [this] { CopyCell(*this, G.SelectedCell); });
    connect(mnuEditPaste, &QAction::triggered, this, [this] { PasteCell(*this, G.SelectedCell); });
}

void frmMain::ConnectCanvas()
{
    connect(picCanvas, &PictureBox::MouseDown, this, &frmMain::picCanvas_MouseDown);
    // The signal carries a third, boolean argument that picCanvas_KeyDown does not take; the
    // lambda drops it.
    connect(picCanvas, &PictureBox::KeyDown, this,
            [this](int nKeyCode, int nShift, bool) { picCanvas_KeyDown(nKeyCode, nShift); });
}

// Numbers without a case, such as 4, 6 and 10, fall through to the default and do nothing.
void frmMain::tlbOptions_ButtonClick(int nButton)
{
    switch (nButton) {
    case 1: FileNew(*this); break;
    case 2: FileOpen(*this); break;
    case 3: FileSave(*this); break;
    case 5: FilePrint(*this); break;
    case 7: CutCell(*this, G.SelectedCell); break;
    case 8: CopyCell(*this, G.SelectedCell); break;
    case 9: PasteCell(*this, G.SelectedCell); break;
    case 11: ShowAbout(this); break;
    default: break;
    }
}

void frmMain::tlbTools_ButtonClick(int nButton)
{
    switch (nButton) {
    case 1:
    case 2:
    case 3:
    case 4:
    {
        // A layout that cannot be built leaves the earlier one pressed.
        const int nEarlier = G.CurrentTool;
        // CurrentTool already holds the new layout while SetLayout runs. Going from layout 1 to
        // button 4, nEarlier is 1 and CurrentTool becomes 4; if SetLayout gives false, SelectTool
        // is called with 1.
        G.CurrentTool = nButton;
        if (!SetLayout(*this, nButton))
            SelectTool(*this, nEarlier);
        break;
    }
    case 6: ReflectCellVertical(*this, G.SelectedCell); break;
    case 7: ReflectCellHorizontal(*this, G.SelectedCell); break;
    case 8: RotateCell90(*this, G.SelectedCell); break;
    case 10: CreatePattern(*this); break;
    default: break;
    }
}

void frmMain::picCanvas_MouseDown(int, int, int nX, int nY)
{
    SelectCell(*this, nX, nY);
}

void frmMain::picCanvas_KeyDown(int nKeyCode, int nShift)
{
    Form_KeyDown(nKeyCode, nShift);
}

void frmMain::CutCommand()
{
    CutCell(*this, G.SelectedCell);
}

void InitMotifStatusBar(frmMain& form)
{
    // The old panels have to go first, so that the three added here are numbered 1 to 3 and
    // UpdateCanvasPanel finds its text in panel 3.
    ClearStatusPanels(form.staBar);
    AddStatusPanel(form.staBar, " ", 0);
    AddStatusPanel(form.staBar, "    ", -1);
    AddStatusPanel(form.staBar, QString(), 1500);
    UpdateCanvasPanel(form);
}

void UpdateCanvasPanel(frmMain& form)
{
    // A canvas of 100 by 100 reads "Καμβάς: 100X100". Without a third panel the call does nothing.
    if (QLabel* panel = StatusPanel(form.staBar, 3))
        panel->setText("Καμβάς: " + QString::number(form.G.CanvasSizeX) + "X" + QString::number(form.G.CanvasSizeY));
}

void UpdateEditCommands(frmMain& form)
{
    const QSize motif = form.MotifSize();
    const bool bFrame = form.shpSelect.Visible;
    SetButtonEnabled(form.tlbTools, 7, bFrame);
    SetButtonEnabled(form.tlbTools, 6, bFrame);
    // A motif of 40 x 30 keeps the quarter turn disabled even with a frame showing, because the
    // turned cell would be 30 x 40 and no longer fit its place.
    SetButtonEnabled(form.tlbTools, 8, bFrame && motif.width() == motif.height());
    SetButtonEnabled(form.tlbOptions, 7, bFrame);
    SetButtonEnabled(form.tlbOptions, 8, bFrame);
    form.mnuEditCut->setEnabled(bFrame);
    form.mnuEditCopy->setEnabled(bFrame);
}

void FileNew(frmMain& form)
{
    MotifGlobals& g = form.G;
    // Asked before anything is reset, so a false result skips all the changes below.
    if (!AskToSaveFirst(form))
        return;
    g.FileName = form.Program().DefaultDocumentName;
    g.DocumentPath.clear();
    g.Modified = false;
    form.mnuEditUndo->setEnabled(false);
    // The sizes come before the pictures, because BlankPicture is given them here and
    // ResetTransferPicture reads them from G.
    g.CanvasSizeX = 100;
    g.CanvasSizeY = 100;
    form.picCanvas->Image = form.BlankPicture(g.CanvasSizeX, g.CanvasSizeY);
    ResetTransferPicture(form);
    // Hidden before UpdateEditCommands runs, which reads this flag and so disables the cell
    // commands.
    form.shpSelect.Visible = false;
    SelectTool(form, 1);
    UpdateEditCommands(form);
    UpdateCanvasPanel(form);
    form.CalculateSize();
    UpdateCaption(form);
    form.picCanvas->update();
}
