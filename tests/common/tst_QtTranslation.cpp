// Qt's own dialogs read in Greek once start-up has run: every text a user
// sees on them (title, labels, buttons, tool tips, column headings) is
// Greek, so a text whose context or source does not match Qt's exactly
// shows up here as English.

#include "ShellTestWindow.h"

#include "common/Main.h"
#include "platform/desktop/FakeDesktopWindows.h"
#include "common/core/InstanceLock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// The texts of the dialog a user can see, each with where it stands.
QStringList VisibleTexts(const QWidget& dialog)
{
    // Each entry is "kind: text". IsGreek cuts at the first ": ", so an entry added without such a
    // prefix would lose part of its text there.
    QStringList texts{"title: " + dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << "label: " + label->text();
    // An icon-only button has no text but may have a tool tip, so the two are tested apart and one
    // button can give two entries.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        if (!button->text().isEmpty())
            texts << "button: " + button->text();
        if (!button->toolTip().isEmpty())
            texts << "tool tip: " + button->toolTip();
    }
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->isVisible() && !group->title().isEmpty())
            texts << "group: " + group->title();
    // Headings come from the model, not from the header widget, so a column that is hidden in a
    // visible view is still checked.
    for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->model())
            for (int n = 0; n < view->model()->columnCount(); ++n)
                texts << "heading: " + view->model()->headerData(n, Qt::Horizontal).toString();
    return texts;
}

// A text is Greek when no Latin word is left in it but the names of
// formats, keys and units that Greek uses as they are.
bool IsGreek(QString sText)
{
    // The word boundaries keep the short units from hiding English: "in" is dropped when it stands
    // alone, but "Print" keeps its letters and fails.
    static const QRegularExpression kept("\\b(HTML|PDF|ESC|mm|in|pt)\\b");
    // The ampersand goes before the kept words, or a mnemonic inside one would break the match.
    // "label: &HTML:" becomes "&HTML:", then "HTML:", then ":", which holds no Latin letter.
    sText = sText.mid(sText.indexOf(": ") + 2).remove(u'&').remove(kept);
    // Digits, punctuation and an empty text pass, so this test alone cannot tell that a label is
    // missing.
    static const QRegularExpression latin("[A-Za-z]");
    return !sText.contains(latin);
}

using MakeDialog = std::function<std::unique_ptr<QWidget>(QPrinter&)>;
}
// Lets the factory type be a column of test data. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(MakeDialog)

class tst_QtTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FakeDesktopWindows desktop;
        InstanceLock noLock("pelvion", QString());
        const ProgramInfo info = TestProgramInfo(ProgramKind::Mosaic);
        // The dialogs are read under whatever translation StartUp leaves in place; the tests
        // install none themselves.
        m_main = StartUp(info, [] { return std::make_unique<ShellTestWindow>(ProgramKind::Mosaic); }, desktop,
                         noLock, "/N");
        // When this fails, Qt Test runs none of the test functions, so they can use m_main
        // unchecked.
        QVERIFY(m_main);
    }

    void colourDialogReadsGreek()
    {
        QColorDialog dialog(Qt::red, m_main.get());
        // Qt's own version is built from child widgets that VisibleTexts can find; a native dialog
        // would offer none. The option has to be set before the dialog is shown.
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Επιλογή χρώματος"));
        QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("Εντάξει"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("'Ακυρο"));
        const QStringList texts = VisibleTexts(dialog);
        // These are compared with their ampersands, since VisibleTexts keeps them, so a moved
        // mnemonic fails too. The list also proves that the labels were found at all, which the
        // loop below cannot.
        for (const char* expected : {"label: &Βασικά χρώματα", "label: Π&ροσαρμοσμένα χρώματα", "label: &Απόχρωση:",
                                     "label: &Κορεσμός:", "label: &Φωτεινότητα:", "label: Κόκκιν&ο:",
                                     "label: &Πράσινο:", "label: &Μπλε:", "label: &HTML:",
                                     "button: &Λήψη χρώματος από την οθόνη",
                                     "button: Προσ&θήκη στα προσαρμοσμένα χρώματα"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        for (const QString& sText : texts)
            QVERIFY2(IsGreek(sText), qPrintable(sText));
    }

    void platformDialogsReadGreek_data()
    {
        // Rows hold factories rather than dialogs because the printer two of them need exists only
        // inside the test function.
        QTest::addColumn<MakeDialog>("make");
        QTest::newRow("open file") << MakeDialog([this](QPrinter&) {
            auto dialog = std::make_unique<QFileDialog>(m_main.get());
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            // The detail view shows the file list in columns, which brings its headings into the
            // check.
            dialog->setViewMode(QFileDialog::Detail);
            return dialog;
        });
        QTest::newRow("save file") << MakeDialog([this](QPrinter&) {
            auto dialog = std::make_unique<QFileDialog>(m_main.get());
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            // Save mode changes the dialog's own wording, such as the accept button, so it needs a
            // row of its own.
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            return dialog;
        });
        QTest::newRow("print") << MakeDialog([this](QPrinter& printer) {
            return std::make_unique<QPrintDialog>(&printer, m_main.get());
        });
        QTest::newRow("page set-up") << MakeDialog([this](QPrinter& printer) {
            return std::make_unique<QPageSetupDialog>(&printer, m_main.get());
        });
        QTest::newRow("message box") << MakeDialog([this](QPrinter&) {
            auto box = std::make_unique<QMessageBox>(m_main.get());
            // The box's text is a visible label and goes through IsGreek as well, so it has to be
            // Greek.
            box->setText("Μήνυμα");
            // Each standard button has its own source text to translate; asking for many at once
            // checks them in one box.
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No
                                    | QMessageBox::Save | QMessageBox::Open | QMessageBox::Close
                                    | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Abort);
            return box;
        });
    }
    void platformDialogsReadGreek()
    {
        QFETCH(MakeDialog, make);
        // Declared before the dialog so that it is destroyed after it: the print dialogs keep a
        // pointer to it.
        QPrinter printer;
        const std::unique_ptr<QWidget> dialog = make(printer);
        // Children of a dialog that is not shown are not visible, and VisibleTexts would return
        // little but the title.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        for (const QString& sText : VisibleTexts(*dialog))
            QVERIFY2(IsGreek(sText), qPrintable(sText));
    }

    void cleanupTestCase() { m_main.reset(); }

private:
    // Parent of every dialog here. The dialogs are still owned by the tests, which destroy them
    // first, so the parent never deletes them a second time.
    std::unique_ptr<frmMainBase> m_main;
};

QTEST_MAIN(tst_QtTranslation)
#include "tst_QtTranslation.moc"
