// The colour dialog service on Qt's dialog: opens on the given colour,
// answers the chosen one on OK, leaves it on Cancel.

#include "platform/ui/QtColorDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <QTimer>

namespace {
// Answers the dialog once it is up: records the colour it opened on, then
// picks `pick` and presses OK, or cancels when pick is invalid.
void Answer(QColor pick, QColor& openedOn)
{
    QTimer::singleShot(0, [pick, &openedOn] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = qobject_cast<QColorDialog*>(w); dlg && dlg->isVisible()) {
                openedOn = dlg->currentColor();
                if (pick.isValid()) {
                    dlg->setCurrentColor(pick);
                    dlg->accept();
                } else {
                    dlg->reject();
                }
                return;
            }
    });
}
}

class tst_ColorDialog : public QObject {
    Q_OBJECT
private slots:
    void okAnswersTheChosenColour();
    void cancelLeavesTheColour();
};

void tst_ColorDialog::okAnswersTheChosenColour()
{
    QtColorDialog dlg;
    dlg.Color = RGB(10, 20, 30);
    QColor openedOn;
    Answer(QColor(200, 100, 50), openedOn);
    QVERIFY(dlg.ShowColor(nullptr));
    QCOMPARE(openedOn, QColor(10, 20, 30));
    QCOMPARE(dlg.Color, RGB(200, 100, 50));
}

void tst_ColorDialog::cancelLeavesTheColour()
{
    QtColorDialog dlg;
    dlg.Color = RGB(255, 0, 0);
    QColor openedOn;
    Answer(QColor(), openedOn);
    QVERIFY(!dlg.ShowColor(nullptr));
    QCOMPARE(openedOn, QColor(255, 0, 0));
    QCOMPARE(dlg.Color, RGB(255, 0, 0));
}

QTEST_MAIN(tst_ColorDialog)
#include "tst_ColorDialog.moc"
