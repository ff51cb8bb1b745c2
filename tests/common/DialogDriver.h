#pragma once
// Drives modal dialogs from tests: a step queued before the modal call runs
// once the dialog is up, on the real widgets.

#include "common/frmSide.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// The names of the dialog's controls that Tab visits, in order.
inline QStringList TabOrder(QWidget* dlg)
{
    QStringList tabs;
    for (QWidget* w = dlg->nextInFocusChain(); w != dlg; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            tabs << w->objectName();
    return tabs;
}

// Runs fnStep on the visible top-level dialog of type T once the modal
// call has shown it. A step that failed before closing the dialog leaves it
// to be closed here, so the modal call returns.
template <class T>
void WhenShown(std::function<void(T*)> fnStep)
{
    QTimer::singleShot(0, [fnStep] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<T*>(w); dlg && dlg->isVisible()) {
                QPointer<T> guard(dlg);
                fnStep(dlg);
                if (guard && guard->isVisible())
                    guard->reject();
                return;
            }
        qFatal("no modal dialog was shown");
    });
}

// Answers the side-count dialog when it opens: a number of sides, 0 for
// Cancel, -1 for closing it without its buttons.
inline void AnswerSideDialog(int nSides)
{
    QTimer::singleShot(0, [nSides] {
        auto* dlg = qobject_cast<frmSide*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        QCOMPARE(dlg->sldN->value(), 3);
        if (nSides < 0) {
            dlg->close();
        } else if (nSides == 0) {
            dlg->findChild<QPushButton*>("cmdCancel")->click();
        } else {
            dlg->txtN->setText(QString::number(nSides));
            dlg->findChild<QPushButton*>("cmdOk")->click();
        }
    });
}
