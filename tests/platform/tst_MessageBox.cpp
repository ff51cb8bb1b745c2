// The Qt message box: the buttons and icon of each style, the answer of
// each button, plain-text prompts and the caption.

#include "platform/ui/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Each row opens a real modal box, answers it from a timer and compares what was seen with the
// table.
class tst_MessageBox : public QObject {
    Q_OBJECT
private slots:
    void styles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("press");  // a button's text, or "Esc"
        QTest::addColumn<int>("answer");
        const QStringList ok{"Εντάξει"};
        const QStringList yesNo{"Ναι", "Όχι"};
        const QStringList yesNoCancel{"Ναι", "Όχι", "'Ακυρο"};
        const int warning = QMessageBox::Warning, question = QMessageBox::Question;
        // The style is a sum of icon and buttons: 32 gives the question icon and 48 the warning,
        // both with OK alone; 32 + 4 = 36 asks yes or no, and 32 + 3 = 35 adds cancel.
        QTest::newRow("48 OK") << 48 << ok << warning << "Εντάξει" << 1;
        QTest::newRow("32 OK") << 32 << ok << question << "Εντάξει" << 1;
        QTest::newRow("36 yes") << 36 << yesNo << question << "Ναι" << 6;
        QTest::newRow("36 no") << 36 << yesNo << question << "Όχι" << 7;
        QTest::newRow("35 yes") << 35 << yesNoCancel << question << "Ναι" << 6;
        QTest::newRow("35 no") << 35 << yesNoCancel << question << "Όχι" << 7;
        QTest::newRow("35 cancel") << 35 << yesNoCancel << question << "'Ακυρο" << 2;
        // Escape must give the same answer as the cancel button, 2.
        QTest::newRow("35 Esc cancels") << 35 << yesNoCancel << question << "Esc" << 2;
        // Enter goes to the box and not to a button, so this row shows that yes is the default.
        QTest::newRow("35 Enter is yes") << 35 << yesNoCancel << question << "Enter" << 6;
    }
    void styles()
    {
        QFETCH(int, style);
        QFETCH(QStringList, buttons);
        QFETCH(int, icon);
        QFETCH(QString, press);

        QStringList seenButtons;
        // No icon has the value -1, so a box that was never seen cannot pass; the empty title and
        // text serve likewise.
        int seenIcon = -1;
        QString seenTitle, seenText;
        Qt::TextFormat seenFormat = Qt::AutoText;
        // Show() returns only once the box is answered, so the timer is set before it and fires
        // inside the box's own event loop. The captured locals outlive that call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                seenButtons.append(button->text());
            // All of this is read before the key or click below, which closes the box.
            seenIcon = box->icon();
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenFormat = box->textFormat();
            if (press == "Esc")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (press == "Enter")
                QTest::keyClick(box, Qt::Key_Return);
            else
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == press)
                        button->click();
        });
        QtMessageBox msg;
        // QTEST compares with the row's "answer" column itself, so that column is not fetched
        // above. The tags in the prompt would vanish from view if it were taken as rich text.
        QTEST(msg.Show(nullptr, "<b>a</b> 'x'", style, "Pelvion"), "answer");
        // Button order depends on the desktop's style; the set does not.
        seenButtons.sort();
        buttons.sort();
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenTitle, QString("Pelvion"));
        QCOMPARE(seenText, QString("<b>a</b> 'x'"));
        QCOMPARE(seenFormat, Qt::PlainText);
    }
};

QTEST_MAIN(tst_MessageBox)
#include "tst_MessageBox.moc"
