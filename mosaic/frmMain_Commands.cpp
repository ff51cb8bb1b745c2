// frmMain: the command, tools and eraser-width toolbars, the Edit, View
// and unit-measure menus, the grid toggle, the canvas cursor, the edit
// commands' enabled state and the New command.

#include "mosaic/frmMain.h"

#include "common/DocumentCommands.h"
#include "common/OptionsToolbar.h"
#include "common/Printing.h"
#include "common/ToolSelection.h"
#include "common/UnitMeasureMenu.h"
#include "common/frmSplash.h"
#include "mosaic/EditCommands.h"
#include "mosaic/Selection.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>

#include <algorithm>
#include <array>

namespace {
// The tip of button n is at index n - 1. A nullptr marks a separator, which takes a number too, so
// adding or removing an entry shifts the numbers used in tlbTools_ButtonClick and
// UpdateEditCommands.
constexpr const char* ToolTips[] = {
    "Επιλογή Ορθογώνιας Επιφάνειας",
    "Μολύβι Σχεδίασης",
    "Ευθύγραμμο Τμήμα",
    "Ανοιχτή Πολυγωνική Γραμμή",
    "Τετράγωνο, Ορθογώνιο Παραλληλόγραμμο",
    "Κύκλος, Έλλειψη",
    "Τόξο Κύκλου",
    "Πολύγωνο",
    "Κανονικό Πολύγωνο",
    "Γόμα",
    "Γέμισμα Κλειστής Επιφάνειας",
    "'Αντληση Χρώματος",
    nullptr,
    "Κάθετη Ανάκλαση",
    "Οριζόντια Ανάκλαση",
    "Περιστροφή 90 μοιρών",
    nullptr,
    "Πλέγμα (Εμφάνιση/Απόκρυψη)",
};

constexpr int ButtonGrid = 18;
constexpr int ToolEraser = 10;
// Width n belongs to eraser button n + 1 and travels as text in that button's data.
constexpr int EraserWidths[] = {2, 4, 8, 16};

// The cursor picture k of each tool 1 to 10 (index tool - 1).
constexpr std::array<int, 10> CursorPicture = {2, 9, 4, 3, 8, 5, 10, 6, 7, 1};

// The eraser-width toolbar's place: the window's left edge, below tlbTools.
constexpr int SubOptionsTop = 6270;   // twips
constexpr int SubOptionsWidth = 360;  // twips
}

// Buttons are made in number order, separators included, because the click handlers and
// UpdateEditCommands address them by number.
void frmMain::BuildToolbars()
{
    BuildOptionsToolbar(tlbOptions, "'Ανοιγμα Αρχείου", [this](int n) { tlbOptions_ButtonClick(n); });

    for (int n = 1; n <= 18; ++n) {
        const char* tip = ToolTips[n - 1];
        QAction* button = nullptr;
        // Buttons 1 to 12 are the tools, 13 and 17 the separators, and 14, 15, 16 and 18 plain
        // actions, of which only the grid button can stay down.
        if (n <= 12) {
            button = AddToolButton(tlbTools, QIcon(NumberedPicture("mosaic/tools", "tool", n)), QString::fromUtf8(tip));
        } else if (!tip) {
            button = tlbTools->addSeparator();
            button->setObjectName(QString("tlbTools_Button%1").arg(n));
        } else {
            button = tlbTools->addAction(QIcon(NumberedPicture("mosaic/tools", "tool", n)), QString());
            button->setObjectName(QString("tlbTools_Button%1").arg(n));
            button->setToolTip(QString::fromUtf8(tip));
            button->setCheckable(n == ButtonGrid);
        }
        // A separator adds its empty icon too, which keeps one entry for each button number.
        imlTools.append(button->icon());
        // QAction::triggered follows a user's click but not setChecked, so SetShowGrid can set the
        // grid button without being called again. The number is captured by value because the loop
        // variable is gone by then.
        connect(button, &QAction::triggered, this, [this, n] { tlbTools_ButtonClick(n); });
    }

    tlbSubOptions = new QToolBar(Client);
    tlbSubOptions->setObjectName("tlbSubOptions");
    tlbSubOptions->setOrientation(Qt::Vertical);
    tlbSubOptions->setMovable(false);
    tlbSubOptions->setFloatable(false);
    for (int n = 1; n <= 4; ++n) {
        QAction* button = AddToolButton(tlbSubOptions, QIcon(NumberedPicture("mosaic/suboptions", "width", n)),
                                        QString::fromUtf8("Πάχος Σβηστήρα"));
        button->setData(QString::number(EraserWidths[n - 1]));
        connect(button, &QAction::triggered, this, [this, n] { tlbSubOptions_ButtonClick(n); });
    }
    // Its pictures at their own size, so that the buttons fit its width.
    tlbSubOptions->setIconSize(QSize(16, 16));
    tlbSubOptions->hide();

    for (int k = 1; k <= 10; ++k) {
        // Loaded in picture order, since SetToolCursor finds them by index; the hot spot is at (8,
        // 8) in each.
        imgCursors.emplace_back(NumberedPicture("mosaic/cursors", "cursor", k), 8, 8);
    }
}

void frmMain::BuildMenus()
{
    connect(mnuFileNew, &QAction::triggered, this, [this] { FileNew(*this); });

    // Undo, a separator and Cut are the shell's.
    mnuEditCopy = AddMenuItem(mnuEdit, "mnuEditCopy", "Αντιγραφή");
    mnuEditPaste = AddMenuItem(mnuEdit, "mnuEditPaste", "Επικόλληση");
    mnuEdit->addSeparator();
    mnuEditSelectAll = AddMenuItem(mnuEdit, "mnuEditSelectAll", "Επιλογή Ολων");
    // Stays off until UpdateEditCommands finds a selection.
    mnuEditCopy->setEnabled(false);
    connect(mnuEditUndo, &QAction::triggered, this, [this] { EditUndo(*this); });
    connect(mnuEditCut, &QAction::triggered, this, [this] { EditCut(*this); });
    connect(mnuEditCopy, &QAction::triggered, this, [this] { EditCopy(*this); });
    connect(mnuEditPaste, &QAction::triggered, this, [this] { EditPaste(*this); });
    connect(mnuEditSelectAll, &QAction::triggered, this, [this] { EditSelectAll(*this); });

    mnuView = AddProgramMenu("mnuView", "Προβολή");
    mnuViewGrid = AddMenuItem(mnuView, "mnuViewGrid", "Πλέγμα", true);
    connect(mnuViewGrid, &QAction::triggered, this, &frmMain::mnuViewGrid_Click);

    // Item n of the submenu is mnuSizeSizeUnit_Click's item n + 1.
    mnuSizeSizeUnit = AddUnitMeasureMenu(*this, mnuSizeSizeUnitItems, [this](int n) { mnuSizeSizeUnit_Click(n + 1); });
    // These names point to the same actions as the array, which ChooseUnitMeasure works on.
    mnuSizeSizeUnit100X = mnuSizeSizeUnitItems[0];
    mnuSizeSizeUnit10X = mnuSizeSizeUnitItems[1];
    mnuSizeSizeUnit1X = mnuSizeSizeUnitItems[2];
    mnuSizeSizeUnit010X = mnuSizeSizeUnitItems[3];
    mnuSizeSizeUnitOff = mnuSizeSizeUnitItems[4];
}

// Numbers without a case, such as 4, 6 and 10, fall through to the default and do nothing.
void frmMain::tlbOptions_ButtonClick(int nButton)
{
    switch (nButton) {
    case 1: FileNew(*this); break;
    case 2: FileOpen(*this); break;
    case 3: FileSave(*this); break;
    case 5: FilePrint(*this); break;
    case 7: EditCut(*this); break;
    case 8: EditCopy(*this); break;
    case 9: EditPaste(*this); break;
    case 11: ShowAbout(this); break;
    default: break;
    }
}

void frmMain::tlbTools_ButtonClick(int nButton)
{
    // Picking a tool drops the selection, even when that tool is already current. Buttons 14 to 16
    // must stay outside this block, because they work on the frame it would hide.
    if (nButton >= 1 && nButton <= 12) {
        HideSelection(*this);
        UpdateEditCommands(*this);
        G.CurrentTool = nButton;
        if (nButton == ToolEraser) {
            // Below tlbTools, however tall the style makes its buttons.
            const int top = std::max(TwipsToPixelsY(SubOptionsTop), tlbTools->geometry().bottom() + 1);
            tlbSubOptions->setGeometry(0, top, TwipsToPixelsX(SubOptionsWidth), tlbSubOptions->sizeHint().height());
            tlbSubOptions->show();
            tlbSubOptions->raise();
            // The pressed button is brought into line with G.EraserWidth: a width of 8 checks
            // button 3.
            for (int n = 1; n <= 4; ++n) {
                QAction* button = ToolbarButton(tlbSubOptions, n);
                if (button->data().toString() == QString::number(G.EraserWidth))
                    button->setChecked(true);
            }
        } else {
            tlbSubOptions->hide();
        }
    }
    switch (nButton) {
    case 14: ReflectSelectionVertical(*this); break;
    case 15: ReflectSelectionHorizontal(*this); break;
    case 16: RotateSelection90(*this); break;
    // Qt flips a checkable action before it emits triggered, so isChecked already gives the state
    // the user asked for.
    case ButtonGrid: SetShowGrid(ToolbarButton(tlbTools, ButtonGrid)->isChecked()); break;
    default: break;
    }
    SetToolCursor(*this);
}

void frmMain::tlbSubOptions_ButtonClick(int nButton)
{
    // The text written by BuildToolbars is turned back into a number here; a number with no button
    // leaves the width unchanged.
    if (QAction* button = ToolbarButton(tlbSubOptions, nButton))
        G.EraserWidth = button->data().toString().toInt();
}

void frmMain::mnuViewGrid_Click()
{
    // Works from G.ShowGrid, not from the item's tick, which SetShowGrid then sets to match.
    SetShowGrid(!G.ShowGrid);
}

void frmMain::SetShowGrid(bool bShow)
{
    // G.ShowGrid is the state that counts: the tick and the button are copied from it, and
    // PaintOverlayBelow reads it on the repaint.
    G.ShowGrid = bShow;
    mnuViewGrid->setChecked(G.ShowGrid);
    ToolbarButton(tlbTools, ButtonGrid)->setChecked(G.ShowGrid);
    RepaintCanvas();
}

void frmMain::mnuSizeSizeUnit_Click(int nItem)
{
    // Items count from 1 and the array from 0, so item 3, "1X", is index 2.
    ChooseUnitMeasure(mnuSizeSizeUnitItems, nItem - 1, G.UseUnits, G.UnitScale);
}

void SetToolCursor(frmMain& form)
{
    const int tool = form.G.CurrentTool;
    if (tool >= 1 && tool <= 10) {
        // Two steps, both shifted by one: tool 3 reads index 2 of CursorPicture, which is picture
        // 4, held at imgCursors[3].
        const size_t k = static_cast<size_t>(CursorPicture[static_cast<size_t>(tool - 1)]);
        form.picCanvas->setCursor(form.imgCursors[k - 1]);
    } else {
        form.picCanvas->setCursor(Qt::ArrowCursor);
    }
}

void UpdateEditCommands(frmMain& form)
{
    // Paste depends on the clipboard alone, while Cut, Copy and the transformations depend on the
    // selection. Callers therefore change HasSelection and the frame before calling this.
    const bool bPicture = form.Services().SystemClipboard->OffersPicture();
    const bool bSelection = form.G.HasSelection;
    form.mnuEditCut->setEnabled(bSelection);
    form.mnuEditCopy->setEnabled(bSelection);
    form.mnuEditSelectAll->setEnabled(true);
    ToolbarButton(form.tlbOptions, 7)->setEnabled(bSelection);
    ToolbarButton(form.tlbOptions, 8)->setEnabled(bSelection);
    form.mnuEditPaste->setEnabled(bPicture);
    ToolbarButton(form.tlbOptions, 9)->setEnabled(bPicture);
    ToolbarButton(form.tlbTools, 14)->setEnabled(bSelection);
    ToolbarButton(form.tlbTools, 15)->setEnabled(bSelection);
    // Only a square can be turned, the same condition RotateSelection90 checks for itself.
    ToolbarButton(form.tlbTools, 16)->setEnabled(bSelection && form.shpSelect.Height == form.shpSelect.Width);
}

void FileNew(frmMain& form)
{
    if (form.G.Modified) {
        const int answer = AskSaveChanges(form);
        if (answer == AnswerCancel)
            return;
        // Any answer from FileSave other than AnswerYes ends the command here, with the picture
        // and its name untouched.
        if (answer == AnswerYes && FileSave(form) != AnswerYes)
            return;
    }
    form.G.FileName = form.Program().DefaultDocumentName;
    form.G.DocumentPath.clear();
    form.G.Modified = false;
    // The undo copy belongs to the picture being discarded, so it must not be offered for the new
    // one.
    form.mnuEditUndo->setEnabled(false);
    // Only the pixels are cleared; the new picture keeps the current canvas size.
    form.picCanvas->Image.fill(form.CanvasBackColor());
    // Hidden before UpdateEditCommands, which reads HasSelection to switch off Cut, Copy and the
    // transformation buttons.
    HideSelection(form);
    UpdateEditCommands(form);
    UpdateCaption(form);
    form.RepaintCanvas();
}
