/*
 * Finds toolbar buttons by number and keeps the current tool in step with the pressed button.
 * Object names built from the toolbar's own name link a toolbar to its buttons and group, so the
 * toolbar must be named before buttons are added.
 */
#include "common/ToolSelection.h"

#include "common/frmMainBase.h"

#include <QAction>
#include <QActionGroup>
#include <QPixmap>
#include <QToolBar>

QPixmap NumberedPicture(const QString& sFolder, const QString& sStem, int n)
{
    // The two strings are filled in together, then the number takes the place left over, padded
    // with a zero: 7 becomes "07".
    return QPixmap(QString(":/%1/%2%3.xpm").arg(sFolder, sStem).arg(n, 2, 10, QChar('0')));
}

QAction* ToolbarButton(QToolBar* tlb, int nButton)
{
    if (!tlb || nButton < 1)
        return nullptr;
    // Buttons laid out in a grid of their own (tlbDrawing) are found by name.
    const QString sName = tlb->objectName() + "_Button" + QString::number(nButton);
    if (auto* named = tlb->findChild<QAction*>(sName, Qt::FindDirectChildrenOnly))
        return named;
    const QList<QAction*> buttons = tlb->actions();
    return nButton <= buttons.size() ? buttons[nButton - 1] : nullptr;
}

QActionGroup* ToolGroup(QToolBar* tlb)
{
    const QString sName = tlb->objectName() + "_Group";
    if (auto* group = tlb->findChild<QActionGroup*>(sName, Qt::FindDirectChildrenOnly))
        return group;
    auto* group = new QActionGroup(tlb);
    group->setObjectName(sName);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    return group;
}

QAction* AddToolButton(QToolBar* tlb, const QIcon& icon, const QString& sToolTip)
{
    QAction* button = tlb->addAction(icon, QString());
    // The action is already in the toolbar here, so the count includes it and the first button
    // gets number 1.
    button->setObjectName(tlb->objectName() + "_Button" + QString::number(tlb->actions().size()));
    button->setToolTip(sToolTip);
    button->setCheckable(true);
    ToolGroup(tlb)->addAction(button);
    return button;
}

void SelectTool(frmMainBase& main, int nTool)
{
    main.Globals().CurrentTool = nTool;
    if (QAction* button = ToolbarButton(main.tlbTools, nTool))
        button->setChecked(true);

    const int nFixed = main.Program().FixedToolButton;
    QAction* fixed = ToolbarButton(main.tlbTools, nFixed);
    // ToolbarButton gives nullptr for numbers below 1, so a non-null fixed also guarantees that
    // the index is not negative.
    if (fixed && nFixed <= main.imlTools.size())
        fixed->setIcon(main.imlTools[nFixed - 1]);
}
