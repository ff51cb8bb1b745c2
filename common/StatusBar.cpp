/*
 * Builds the numbered labels of a status bar and rewrites their texts from the form's globals. The
 * only record of a panel is its object name, "Panel" plus a number, so adding, clearing and
 * updating all go through a name lookup. InitStatusBar has to run before the update functions have
 * any effect, since a text for an absent panel is dropped.
 */
#include "common/StatusBar.h"

#include "common/frmMainBase.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPoint>
#include <QStatusBar>

#include <cmath>

namespace {
const char* const kBlanks = "   ";
constexpr int kDefaultPanelTwips = 1440;

// Collects panels by counting up from 1 until a number is absent, so the numbering must have no
// gaps: a panel after a gap would be neither counted nor cleared.
QList<QLabel*> Panels(QStatusBar* bar)
{
    QList<QLabel*> panels;
    for (int i = 1;; ++i) {
        QLabel* panel = StatusPanel(bar, i);
        if (!panel)
            return panels;
        panels.append(panel);
    }
}

QString GridSizeText(const ShellGlobals& g)
{
    return "Πλέγμα: " + QString::number(g.GridSizeX) + "X" + QString::number(g.GridSizeY);
}

QString CanvasSizeText(const ShellGlobals& g)
{
    return "Καμβάς: " + QString::number(g.CanvasSizeX) + "X" + QString::number(g.CanvasSizeY);
}

void SetPanelText(frmMainBase& form, int nIndex, const QString& sText)
{
    if (QLabel* panel = StatusPanel(form.staBar, nIndex))
        panel->setText(sText);
}
}

void ClearStatusPanels(QStatusBar* bar)
{
    for (QLabel* panel : Panels(bar)) {
        // removeWidget takes the label out of the bar but does not destroy it. The delete frees
        // its name too, so the next panel added can be number 1 again.
        bar->removeWidget(panel);
        delete panel;
    }
}

QLabel* AddStatusPanel(QStatusBar* bar, const QString& sText, int nWidthTwips)
{
    const int nIndex = static_cast<int>(Panels(bar).size()) + 1;
    auto* panel = new QLabel(sText, bar);
    panel->setObjectName("Panel" + QString::number(nIndex));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (nWidthTwips != 0) {
        // At least its own width, and as wide as its text when that is
        // longer (a clipped number reads as another): the first panel gives
        // way.
        panel->setMinimumWidth(TwipsToPixelsX(nWidthTwips > 0 ? nWidthTwips : kDefaultPanelTwips));
        panel->setSizePolicy(QSizePolicy::Fixed, panel->sizePolicy().verticalPolicy());
        bar->addWidget(panel, 0);
    } else {
        panel->setMinimumWidth(0);
        // Stretch 1 against the 0 of the other branch hands the spare width to this panel.
        bar->addWidget(panel, 1);
    }
    panel->show();
    return panel;
}

QLabel* StatusPanel(QStatusBar* bar, int nIndex)
{
    return bar->findChild<QLabel*>("Panel" + QString::number(nIndex), Qt::FindDirectChildrenOnly);
}

void InitStatusBar(frmMainBase& form)
{
    const ShellGlobals& g = form.Globals();
    ClearStatusPanels(form.staBar);
    AddStatusPanel(form.staBar, kBlanks, 0);
    AddStatusPanel(form.staBar, kBlanks, 1900);
    AddStatusPanel(form.staBar, kBlanks, 1700);
    AddStatusPanel(form.staBar, GridSizeText(g), 1500);
    AddStatusPanel(form.staBar, CanvasSizeText(g), 1500);
}

void UpdateSizePanels(frmMainBase& form)
{
    const ShellGlobals& g = form.Globals();
    // 4 and 5 are the positions in which InitStatusBar adds these panels; changing the order there
    // means changing the numbers here.
    SetPanelText(form, 4, GridSizeText(g));
    SetPanelText(form, 5, CanvasSizeText(g));
}

void ShowPointerPosition(frmMainBase& form, bool bShow)
{
    const ShellGlobals& g = form.Globals();
    SetPanelText(form, 3, bShow ? "Σημείο X:" + QString::number(g.PointerX) + " Ψ:"
                                      + QString::number(g.PointerY)
                                : QString());
}

double DragDistance(frmMainBase& form, bool bUseUnits, double dUnitScale)
{
    const ShellGlobals& g = form.Globals();
    QPoint origin(g.StartX, g.StartY);
    // The size test needs two vertices; with fewer, the distance still runs from StartX and
    // StartY.
    if ((g.CurrentTool == 4 || g.CurrentTool == 8) && g.Vertices.size() > 1)
        origin = g.Vertices.back();
    double dx = g.PointerX - origin.x();
    double dy = g.PointerY - origin.y();
    // Each axis is divided by its own grid size, which must not be zero, before the root is taken.
    // A drag of 30 by 40 pixels on a 10 by 10 grid is 3 by 4 squares; at scale 10 that gives 50.
    if (bUseUnits) {
        dx = dx / g.GridSizeX * dUnitScale;
        dy = dy / g.GridSizeY * dUnitScale;
    }
    return std::sqrt(dx * dx + dy * dy);
}
