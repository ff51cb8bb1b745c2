// The main window's drawing attributes: the line-width and fill-style
// toolbar tlbDrawing and the colour palette picPallete (Unit and Mosaic).

#include "common/frmMainBase.h"

#include "common/ToolSelection.h"
#include "platform/ui/InputCodes.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int kPalleteWidth = 36;   // pixels: the cells and swatches end at 34
constexpr int kPalleteHeight = 274; // and at 272

// Button number -> picture: 1 to 6 the widths, 10 to 17 the fill styles,
// 8 and 9 none.
QString PicturePath(int nButton)
{
    if (nButton >= 1 && nButton <= 6)
        return QString(":/common/drawing/width%1.xpm").arg(nButton);
    if (nButton >= 10 && nButton <= 17)
        return QString(":/common/drawing/fill%1.xpm").arg(nButton - 10);
    return QString();
}
}

void frmMainBase::InitDrawing()
{
    if (!tlbDrawing || !picPallete)
        return;

    // Two buttons a row, as the toolbar stands beside the palette: widths
    // 1-6, the separator (button 7), 8 and 9, then the eight fill styles.
    tlbDrawing->setMovable(false);
    tlbDrawing->setFloatable(false);
    tlbDrawing->layout()->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QWidget(tlbDrawing);
    buttons->setObjectName("tlbDrawing_Buttons");
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* widths = new QActionGroup(tlbDrawing);
    auto* fills = new QActionGroup(tlbDrawing);

    int nRow = 0;
    int nColumn = 0;
    for (int n = 1; n <= 17; ++n) {
        if (n == 7) {
            auto* separator = new QFrame(buttons);
            separator->setObjectName("tlbDrawing_Button7");
            separator->setFrameShape(QFrame::HLine);
            separator->setFrameShadow(QFrame::Sunken);
            grid->addWidget(separator, nRow++, 0, 1, 2);
            continue;
        }
        auto* action = new QAction(tlbDrawing);
        action->setObjectName(QString("tlbDrawing_Button%1").arg(n));
        action->setToolTip(n <= 6 ? "Πάχος Γραμμής" : "Χρώμα/Σχέδιο Γεμίσματος");
        const QString sPicture = PicturePath(n);
        if (!sPicture.isEmpty())
            action->setIcon(QIcon(sPicture));
        if (n <= 6 || n >= 10) {
            action->setCheckable(true);
            (n <= 6 ? widths : fills)->addAction(action);
        }
        connect(action, &QAction::triggered, this, [this, n] { tlbDrawing_ButtonClick(n); });

        auto* button = new QToolButton(buttons);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFixedSize(24, 23);
        grid->addWidget(button, nRow, nColumn);
        if (++nColumn == 2) {
            nColumn = 0;
            ++nRow;
        }
    }
    tlbDrawing->addWidget(buttons);
    ToolbarButton(tlbDrawing, 1)->setChecked(true);
    ToolbarButton(tlbDrawing, 10)->setChecked(true);
    tlbDrawing->setFixedSize(tlbDrawing->sizeHint());

    picPallete->setToolTip("Χρώμα Περιγράμματος / Γεμίσματος");
    picPallete->resize(kPalleteWidth, kPalleteHeight);
    connect(picPallete, &PictureBox::MouseDown, this, &frmMainBase::picPallete_MouseDown);
    connect(picPallete, &PictureBox::DblClick, this, &frmMainBase::picPallete_DblClick);
    connect(picPallete, &PictureBox::Paint, this, &frmMainBase::picPallete_Paint);
}

void frmMainBase::InitPalette()
{
    Palette.InitPalette();
}

void frmMainBase::tlbDrawing_ButtonClick(int nButton)
{
    if (nButton >= 1 && nButton <= 6)
        Globals().LineWidth = nButton;
    else if (nButton >= 10 && nButton <= 17)
        Globals().FillStyle = nButton - 10;
}

void frmMainBase::picPallete_MouseDown(int nButton, int, int nX, int nY)
{
    // PictureBox reports pixels already: the twips-to-pixels step is done.
    PalettePoint = QPoint(nX, nY);
    PaletteButton = static_cast<int16_t>(nButton);
    const int nCell = Palette.PaletteHitTest(PalettePoint);
    if (nCell < 0)
        return;
    const COLORREF color = Palette.GetPaletteColor(nCell);
    if (nButton == LeftButton) {
        Globals().OutlineColor = color;
        Palette.SetOutlineColor(color);
    } else {
        Globals().FillColor = color;
        Palette.SetFillColor(color);
    }
    PaintPalette(*this);
}

void frmMainBase::picPallete_DblClick()
{
    const int nCell = Palette.PaletteHitTest(PalettePoint);
    if (nCell < 0 || PaletteButton != LeftButton)
        return;
    ColorDialog& dlg = *Services().dlgColor;
    dlg.Color = Palette.GetPaletteColor(nCell);
    if (!dlg.ShowColor(this))
        return;
    Palette.SetPaletteColor(nCell, dlg.Color);
    Globals().OutlineColor = dlg.Color;
    Palette.SetOutlineColor(dlg.Color);
    PaintPalette(*this);
}

void frmMainBase::picPallete_Paint(QPainter& painter)
{
    // Nothing painted on the box is kept by the window system: every paint
    // draws the whole palette again from its present colours.
    DrawPalette(*this, true, true);
    painter.drawImage(0, 0, picPallete->Image);
}
