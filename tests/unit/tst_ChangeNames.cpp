// The naming dialog opened by the select tool's double click on the real
// main window: which shape it is handed, its rows, in-place label editing,
// what OK and Cancel leave in the shape, and the texts it refuses.

#include "UnitFixture.h"
#include "tests/common/DialogDriver.h"

#include "common/ToolSelection.h"
#include "platform/text/CodePage1253.h"
#include "platform/text/TextRecordWriter.h"
#include "platform/ui/Twips.h"
#include "unit/frmChangeNames.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cRectangle.h"

#include <QBuffer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// An unselected segment, then the shape of the given kind, then a selected
// segment lying under the double click at (300, 300).
struct Drawing {
    // Owns the window and through it the shapes. The target pointer below is only borrowed and is
    // valid as long as its shape stays in G.Shapes.
    std::unique_ptr<frmMain> form = StartUnit();
    cShape* target = nullptr;

    // With the default argument two shapes are selected, the target and the last segment. The
    // target comes earlier in the list while the double click hits the segment, so a test can tell
    // whether the dialog takes the first selected shape or the clicked one.
    explicit Drawing(const QString& sKind, bool bSelected = true)
    {
        Add<cLine>([](cLine& s) { s.Create(10, 10, 40, 20, 1, 0, false, "Σ1"); });
        if (sKind == "cArc")
            target = Add<cArc>([&](cArc& s) { s.Create(120, 120, 30, 30, 150, 120, 120, 90, 1, 0, bSelected, "Τ"); });
        else
            target = Add<cRectangle>(
                [&](cRectangle& s) { s.Create(150, 120, 60, 40, 1, 0, 0, 0xFFFFFF, bSelected, "Ορθ"); });
        Add<cLine>([](cLine& s) { s.Create(290, 300, 310, 300, 1, 0, true, "Σ3"); });
        form->RepaintCanvas();
        ToolbarButton(form->tlbTools, 1)->trigger();
    }
    // The shape is filled in before it joins the list. The returned pointer stays good when the
    // list grows, because only the owning pointers move and not the shape.
    template <class T, class F>
    cShape* Add(F fnCreate)
    {
        auto shape = std::make_unique<T>(form->G);
        fnCreate(*shape);
        form->G.Shapes.push_back(std::move(shape));
        return form->G.Shapes.back().get();
    }
    // Shift keeps the selection through the double click's first press.
    void DoubleClick(QPoint at = {300, 300})
    {
        CanvasDriver canvas(*form);
        canvas.DoubleClick(at.x(), at.y(), Qt::ShiftModifier);
    }
    // Double clicks, doing fnStep on the dialog; false when none opened.
    bool Open(std::function<void(frmChangeNames*)> fnStep)
    {
        bool bShown = false;
        // Has to be set up before the double click, since that call does not return until the
        // dialog is closed. For the same reason each fnStep ends by pressing a button or closing
        // the dialog.
        WhenShown<frmChangeNames>([&](frmChangeNames* dlg) {
            bShown = true;
            fnStep(dlg);
        });
        DoubleClick();
        return bShown;
    }
    QStringList Labels() const
    {
        QStringList labels;
        for (int32_t i = 0; i < target->PointCount(); ++i) {
            QString s;
            target->GetNames(i, s);
            labels << s;
        }
        return labels;
    }
};

QPushButton* Button(QWidget* dlg, const char* sName)
{
    return dlg->findChild<QPushButton*>(sName);
}

// One string per row, label and index joined by a bar, such as "Β|1", so that a whole list
// compares in one check.
QStringList Rows(const QTreeWidget* lv)
{
    QStringList rows;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        rows << lv->topLevelItem(i)->text(0) + "|" + lv->topLevelItem(i)->text(1);
    return rows;
}

// Types any text, Greek included, one key press per character.
void TypeText(QWidget* w, const QString& sText)
{
    // A line edit inserts the text the event carries and not the key, so Key_A can serve for any
    // character that is not a blank.
    for (const QChar c : sText)
        QTest::sendKeyEvent(QTest::Click, w, c == u' ' ? Qt::Key_Space : Qt::Key_A, QString(c), Qt::NoModifier);
}

// Edits a label in place, as the user does: the editor, the text, Enter.
void EditLabel(QTreeWidget* lv, int nRow, const QString& sText)
{
    lv->editItem(lv->topLevelItem(nRow), 0);
    // Item views create their editors as children of the viewport, which is where an open one is
    // found.
    auto* editor = lv->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    // Typing would replace the selection by itself, but an empty sText sends no key at all, and
    // then this is what clears the label.
    QTest::keyClick(editor, Qt::Key_Backspace);
    TypeText(editor, sText);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes its editor on its next turn, and the
    // closed editor goes at once, so the next edit finds its own.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

class tst_ChangeNames : public QObject {
    Q_OBJECT
private slots:
    void doubleClickDoesNothing_data();
    void doubleClickDoesNothing();
    void rowsOfTheFirstSelectedShape_data();
    void rowsOfTheFirstSelectedShape();
    void labelsEditInPlaceIndicesDoNot();
    void okTrimsBlanksAndShowsTheNamesAtOnce();
    void answers_data();
    void answers();
    void okKeepsLongerTextsTheShapeHas();
    void textsTheRecordCannotCarry_data();
    void textsTheRecordCannotCarry();
};

// Each row breaks one condition for the dialog: the select tool must be active and some shape must
// be selected.
void tst_ChangeNames::doubleClickDoesNothing_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("selected");
    QTest::newRow("another tool") << 3 << true;
    QTest::newRow("nothing selected") << 1 << false;
}

void tst_ChangeNames::doubleClickDoesNothing()
{
    QFETCH(int, tool);
    QFETCH(bool, selected);
    Drawing d("cRectangle", selected);
    // The constructor selects the last segment whatever bSelected says, so it has to be cleared
    // here for the selection to be empty.
    if (!selected)
        d.form->G.Shapes.back()->Selected(false);
    ToolbarButton(d.form->tlbTools, tool)->trigger();
    // A dialog that opened is recorded and closed, so the call returns.
    bool bOpened = false;
    // A zero timer waits for the next event loop. If a modal dialog opens, its own loop runs this
    // and closes it; otherwise processEvents() below does, while bOpened still exists.
    QTimer::singleShot(0, [&bOpened] {
        if (QWidget* dlg = QApplication::activeModalWidget()) {
            bOpened = true;
            dlg->close();
        }
    });
    // Off every shape, so that the select tool's press selects none.
    d.DoubleClick({500, 350});
    QApplication::processEvents();
    QVERIFY(!bOpened);
    QVERIFY(!d.form->G.Modified);
}

// Labels are Greek capitals from Α onward and indices count from 0. An arc has six points, the
// four corners of its box followed by its two ends.
void tst_ChangeNames::rowsOfTheFirstSelectedShape_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("rectangle") << "cRectangle" << QStringList{"Α|0", "Β|1", "Γ|2", "Δ|3"};
    QTest::newRow("arc: box corners, start and end") << "cArc"
                                                     << QStringList{"Α|0", "Β|1", "Γ|2", "Δ|3", "Ε|4", "Ζ|5"};
}

void tst_ChangeNames::rowsOfTheFirstSelectedShape()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    Drawing d(kind);
    const QString sName = d.target->Name();
    QVERIFY(d.Open([&](frmChangeNames* dlg) {
        QCOMPARE(dlg->windowTitle(), QString("Τροποποίηση Όνοματος/Κορυφών Σχήματος"));
        // The size is given in twips, 1440 to the inch; at 96 dpi this is 328 by 218 pixels.
        QCOMPARE(dlg->size(), QSize(TwipsToPixelsX(4920), TwipsToPixelsY(3270)));
        QCOMPARE(dlg->findChild<QLabel*>("Label1")->text(), QString("Όνομα:"));
        // Handed the first selected shape in drawing order, not the one clicked.
        QCOMPARE(dlg->txtName->text(), sName);
        // Asks the dialog for its own focus child, which works even when the window is not the
        // active one.
        QCOMPARE(dlg->focusWidget(), dlg->txtName);
        QCOMPARE(dlg->lvPoints->headerItem()->text(0), QString("Όνομα"));
        QCOMPARE(dlg->lvPoints->headerItem()->text(1), QString("Κορυφή"));
        QCOMPARE(dlg->lvPoints->columnWidth(0), TwipsToPixelsX(3100));
        QCOMPARE(dlg->lvPoints->columnWidth(1), TwipsToPixelsX(1300));
        QCOMPARE(Rows(dlg->lvPoints), rows);
        // The buttons come first in the tab order although the focus starts in the name field.
        QCOMPARE(TabOrder(dlg), (QStringList{"cmdOk", "cmdCancel", "txtName", "lvPoints"}));
        Button(dlg, "cmdCancel")->click();
    }));
}

void tst_ChangeNames::labelsEditInPlaceIndicesDoNot()
{
    Drawing d("cRectangle");
    QVERIFY(d.Open([](frmChangeNames* dlg) {
        QTreeWidget* lv = dlg->lvPoints;
        // Column 1 holds the index that ties a row to a point of the shape, so asking to edit it
        // must open nothing.
        lv->editItem(lv->topLevelItem(1), 1);
        QVERIFY(!lv->viewport()->findChild<QLineEdit*>());
        lv->editItem(lv->topLevelItem(1), 0);
        auto* editor = lv->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->maxLength(), 25);
        // Esc belongs to the open editor and may end only the label edit; the dialog has to stay.
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(dlg->isVisible());
        QTest::keyClicks(dlg->txtName, QString(30, u'x'));
        QCOMPARE(dlg->txtName->text().size(), 25);
        Button(dlg, "cmdCancel")->click();
    }));
}

void tst_ChangeNames::okTrimsBlanksAndShowsTheNamesAtOnce()
{
    Drawing d("cRectangle");
    // Names have to be drawn on the canvas for a renaming to change its pixels, so both are
    // switched before the first picture is taken.
    d.form->mnuViewNameObjects->trigger();
    d.form->mnuViewNamePoints->trigger();
    const QImage before = d.form->picCanvas->Image;
    QVERIFY(d.Open([](frmChangeNames* dlg) {
        dlg->txtName->selectAll();
        TypeText(dlg->txtName, "  Νέο  ");
        EditLabel(dlg->lvPoints, 1, " Χ ");
        Button(dlg, "cmdOk")->click();
    }));
    QCOMPARE(d.target->Name(), QString("Νέο"));
    QCOMPARE(d.Labels(), (QStringList{"Α", "Χ", "Γ", "Δ"}));
    // OK sets the Id to 0; a shape whose dialog was not confirmed keeps -1, as the answers test
    // shows.
    QCOMPARE(d.target->Id(), 0);
    QVERIFY(d.target->Selected());
    QVERIFY(d.form->G.Modified);
    // The canvas already shows the new names.
    const QImage after = d.form->picCanvas->Image;
    QVERIFY(after != before);
    // The picture was saved before this full repaint. If the two are equal, OK had already left
    // the canvas up to date.
    d.form->RepaintCanvas();
    QCOMPARE(d.form->picCanvas->Image, after);
    // And the shape's record carries them.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TextRecordWriter writer(buffer);
    QVERIFY(d.target->Store(writer).Ok());
    // In the record a text stands between quotes, one byte per letter in code page 1253, and ends
    // its line with CR LF. The encoded value is dereferenced directly because both texts exist in
    // that code page.
    QVERIFY(buffer.data().contains("\"" + *EncodeCp1253(u"Νέο") + "\"\r\n"));
    QVERIFY(buffer.data().contains("\"" + *EncodeCp1253(u"Χ") + "\"\r\n"));
}

void tst_ChangeNames::answers_data()
{
    QTest::addColumn<QString>("button");  // empty: the window manager closes it
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("id");
    // OK counts as a change even when nothing was edited: the drawing is marked modified and the
    // Id is set.
    QTest::newRow("OK without a change") << "cmdOk" << false << true << 0;
    QTest::newRow("Cancel after editing") << "cmdCancel" << true << false << -1;
    QTest::newRow("closed after editing") << "" << true << false << -1;
}

void tst_ChangeNames::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, edit);
    QFETCH(bool, modified);
    QFETCH(int, id);
    Drawing d("cRectangle");
    const QString sTitle = d.form->windowTitle();
    QVERIFY(d.Open([&](frmChangeNames* dlg) {
        if (edit) {
            dlg->txtName->setText("Άλλο");
            EditLabel(dlg->lvPoints, 0, "Ω");
        }
        if (button.isEmpty())
            dlg->close();
        else
            Button(dlg, qPrintable(button))->click();
    }));
    // The old texts hold for each row: either nothing was edited, or the edits were made and then
    // dropped with the dialog.
    QCOMPARE(d.target->Name(), QString("Ορθ"));
    QCOMPARE(d.Labels(), (QStringList{"Α", "Β", "Γ", "Δ"}));
    QCOMPARE(d.target->Id(), id);
    QCOMPARE(d.form->G.Modified, modified);
    if (!modified)
        QCOMPARE(d.form->windowTitle(), sTitle);
}

// A geometry file may bring names and labels longer than the fields take:
// opening the dialog and confirming must not cut them.
void tst_ChangeNames::okKeepsLongerTextsTheShapeHas()
{
    Drawing d("cRectangle");
    const QString sName = QString(40, u'ν');
    const QString sLabel = QString(30, u'κ');
    d.target->Name(sName);
    d.target->SetNames(1, sLabel);
    QVERIFY(d.Open([&](frmChangeNames* dlg) {
        // A QLineEdit cuts text that exceeds its maximum length, so a fixed limit of 25 would
        // leave 25 of these 40 characters. The limit may hold back typing but not what the shape
        // brings along.
        QCOMPARE(dlg->txtName->text(), sName);
        QTreeWidget* lv = dlg->lvPoints;
        lv->editItem(lv->topLevelItem(1), 0);
        auto* editor = lv->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), sLabel);
        // Committing the editor unchanged writes its text back to the row, which is a second place
        // where the 30 characters could be cut.
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        Button(dlg, "cmdOk")->click();
    }));
    QCOMPARE(d.target->Name(), sName);
    QCOMPARE(d.Labels(), (QStringList{"Α", sLabel, "Γ", "Δ"}));
}

// Texts go into the record between quotes and in code page 1253. A quote inside would end the
// field early, a control character such as the tab is refused, and ä has no code in that page.
// Empty texts are accepted.
void tst_ChangeNames::textsTheRecordCannotCarry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "Τρίγωνο 1" << "Κ" << true;
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("quote in the name") << "Α\"Β" << "Κ" << false;
    QTest::newRow("quote in a label") << "Τ" << "\"" << false;
    QTest::newRow("control character") << "Α\tΒ" << "Κ" << false;
    QTest::newRow("outside the code page") << "Τ" << "ä" << false;
}

void tst_ChangeNames::textsTheRecordCannotCarry()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(bool, ok);
    Drawing d("cRectangle");
    QVERIFY(d.Open([&](frmChangeNames* dlg) {
        dlg->txtName->setText(name);
        EditLabel(dlg->lvPoints, 2, label);
        QCOMPARE(Button(dlg, "cmdOk")->isEnabled(), ok);
        // Valid texts must bring the button back, which shows that the check runs again after each
        // edit and is not made once.
        dlg->txtName->setText("Τ");
        EditLabel(dlg->lvPoints, 2, "Κ");
        QVERIFY(Button(dlg, "cmdOk")->isEnabled());
        Button(dlg, "cmdCancel")->click();
    }));
}

// QTEST_MAIN creates the QApplication these dialogs need and runs the slots in their order of
// declaration.
QTEST_MAIN(tst_ChangeNames)
#include "tst_ChangeNames.moc"
