// The transformation menu and its four dialogs on the real main window: the
// values each dialog proposes, its key filters and validation, and what OK
// and Cancel do to the selected shapes and the document state.

#include "UnitFixture.h"
#include "tests/common/DialogDriver.h"

#include "platform/ui/RecordingBeep.h"
#include "platform/ui/Twips.h"
#include "unit/KeyFilters.h"
#include "unit/frmMove.h"
#include "unit/frmReflect.h"
#include "unit/frmRotate.h"
#include "unit/frmZoom.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cRectangle.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {
using Points = std::vector<ShapePoint>;

// A selected 60 by 40 rectangle at (150, 120) and an unselected segment.
struct Drawing {
    // Must be declared before beep, whose initialiser reaches into the form's services; members
    // are built in the order of declaration.
    std::unique_ptr<frmMain> form = StartUnit();
    // Replaces the form's beeper with one that counts, so a test can tell a refused key from an
    // accepted one without any sound.
    RecordingBeep& beep = InstallService<RecordingBeep>(form->Services().Beeper);
    // Both pointers only observe: the shapes belong to the form's G.Shapes, and the pointers hold
    // while the shapes stay there.
    cShape* rect = nullptr;
    cShape* line = nullptr;

    Drawing()
    {
        auto r = std::make_unique<cRectangle>(form->G);
        r->Create(150, 120, 60, 40, 1, 0, 0, 0xFFFFFF, true, "Σ1");
        // The raw pointer has to be taken before the move below, which leaves r empty.
        rect = r.get();
        form->G.Shapes.push_back(std::move(r));
        auto l = std::make_unique<cLine>(form->G);
        l->Create(10, 10, 40, 20, 1, 0, false, "Σ2");
        line = l.get();
        form->G.Shapes.push_back(std::move(l));
        // The shapes were put into the list directly, not drawn with a tool, so the canvas is
        // brought up to date by hand. The move test later takes its "before" picture from it.
        form->RepaintCanvas();
    }
    // The last left press on the canvas, which the dialogs propose.
    void PressAt(int nX, int nY)
    {
        // Press and release fall on the same point, so this is a plain click and not a drag.
        CanvasDriver canvas(*form);
        canvas.Press(nX, nY);
        canvas.Release(nX, nY);
    }
    // Looks the item up by object name. A name that isn't in the menu gives null, which the
    // callers would then trigger, so names must match exactly.
    QAction* Item(const char* sName) const { return form->mnuFunction->findChild<QAction*>(sName); }
};

// Replaces the text of a field as a user would, key by key, so that the field's key filter sees
// every character. The selected old text goes with a single Backspace, a key both filters let
// through. Use setText() instead where the filters have to be bypassed.
void Type(QLineEdit* txt, const QString& sText)
{
    txt->setFocus();
    txt->selectAll();
    QTest::keyClick(txt, Qt::Key_Backspace);
    QTest::keyClicks(txt, sText);
}

// Gives null when the dialog has no such field; callers use the result unchecked.
QLineEdit* Field(QWidget* dlg, const QString& sName)
{
    return dlg->findChild<QLineEdit*>(sName);
}

QPushButton* Button(QWidget* dlg, const char* sName)
{
    return dlg->findChild<QPushButton*>(sName);
}

// Runs the menu item, doing fnStep on its dialog of type T once shown.
template <class T>
void RunDialog(QAction* item, std::function<void(T*)> fnStep)
{
    // The step has to be registered before the item is triggered: callers check the results
    // straight after trigger(), so by then the step must have run and closed the dialog with one
    // of its buttons.
    WhenShown<T>(fnStep);
    item->trigger();
}

// Maps a dialog's object name to its menu item. The two don't always match: frmZoom is behind
// mnuFunctionScale. A name not listed falls through to the reflection item, so a new dialog needs
// its own branch here.
const char* DialogItem(const QString& sDialog)
{
    if (sDialog == "frmMove")
        return "mnuFunctionMove";
    if (sDialog == "frmRotate")
        return "mnuFunctionRotate";
    if (sDialog == "frmZoom")
        return "mnuFunctionScale";
    return "mnuFunctionReflect";
}

// Opens the dialog behind a menu item, whatever its type, for fnStep.
void RunAnyDialog(Drawing& d, const QString& sDialog, std::function<void(QDialog*)> fnStep)
{
    // Waits for the base class QDialog, so that data rows can choose the dialog by name at run
    // time, where RunDialog needs its type at compile time.
    WhenShown<QDialog>(fnStep);
    d.Item(DialogItem(sDialog))->trigger();
}
}

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The tests that open dialogs build a fresh Drawing for each row, so parameters, beeps and
// the modified flag don't carry over from one row to the next.
class tst_TransformDialogs : public QObject {
    Q_OBJECT
private slots:
    void menuItemsAlwaysEnabled();
    void forms_data();
    void forms();
    void moveProposesThePressPointAndMovesTheSelection();
    void rotateByAQuarterTurn();
    void zoom_data();
    void zoom();
    void commonScalingHidesTheCentreAndSecondFactor();
    void reflect_data();
    void reflect();
    void keyFilters_data();
    void keyFilters();
    void typedKeys_data();
    void typedKeys();
    void validation_data();
    void validation();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void okWithNothingSelectedStillMarksModified();
};

void tst_TransformDialogs::menuItemsAlwaysEnabled()
{
    Drawing d;
    QStringList items;
    for (QAction* item : d.form->mnuFunction->actions()) {
        // Name and caption are joined so that one comparison covers both, together with the order
        // and the number of the items.
        items << item->objectName() + " " + item->text();
        QVERIFY(item->isEnabled());
    }
    QCOMPARE(items, (QStringList{"mnuFunctionMove Μεταφορά ...", "mnuFunctionRotate Περιστροφή ...",
                                 "mnuFunctionScale Αυξομείωση ...", "mnuFunctionReflect Ανάκλαση ..."}));
    // The first pass ran with the rectangle selected. Now nothing is, and the items must still be
    // enabled, since OK on an empty selection is a supported case.
    for (auto& shape : d.form->G.Shapes)
        shape->Selected(false);
    d.form->RepaintCanvas();
    for (QAction* item : d.form->mnuFunction->actions())
        QVERIFY(item->isEnabled());
}

void tst_TransformDialogs::forms_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    // Sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so 4845 by
    // 1650 comes to 323 by 110 pixels.
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("move") << "frmMove" << "Παράλληλη Μεταφορά" << QSize(4845, 1650)
                          << QStringList{"txtX", "txtY", "cmdOk", "cmdCancel"} << "txtX" << 4;
    QTest::newRow("rotate") << "frmRotate" << "Περιστροφή ως προς σημείο (Χ,Ψ)" << QSize(4680, 1980)
                            << QStringList{"txtX", "txtY", "txtAngle", "cmdOk", "cmdCancel"} << "txtX" << 4;
    // The tab order includes txtX, txtY and txtZoomY although they are hidden when this dialog
    // opens. The focus therefore starts on txtZoomX, the first field that shows, and not on the
    // first in the order.
    QTest::newRow("zoom") << "frmZoom" << "Αυξομείωση" << QSize(4710, 2205)
                          << QStringList{"txtX", "txtY", "txtZoomX", "txtZoomY", "Check1", "cmdOk", "cmdCancel"}
                          << "txtZoomX" << 4;
    // Here the tab order starts at Cancel and ends at the amount, yet the focus starts on the
    // amount.
    QTest::newRow("reflect") << "frmReflect" << "Ανάκλαση" << QSize(4725, 2145)
                             << QStringList{"cmdCancel", "cmdOk", "Option1", "Option2", "txtAmount"} << "txtAmount"
                             << 5;
}

void tst_TransformDialogs::forms()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, clientTwips);
    QFETCH(QStringList, tabOrder);
    QFETCH(QString, focus);
    QFETCH(int, maxLength);
    Drawing d;
    // Set inside the step and checked at the end. Without it, a dialog that never opened would
    // pass with none of its checks run.
    bool bShown = false;
    RunAnyDialog(d, dialog, [&](QDialog* dlg) {
        bShown = true;
        QCOMPARE(dlg->objectName(), dialog);
        QCOMPARE(dlg->windowTitle(), caption);
        QCOMPARE(dlg->size(), QSize(TwipsToPixelsX(clientTwips.width()), TwipsToPixelsY(clientTwips.height())));
        QVERIFY(dlg->isModal());
        QCOMPARE(TabOrder(dlg), tabOrder);
        // With no focus widget an empty name is compared, so the check fails with a message
        // instead of crashing.
        QCOMPARE(dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString(), focus);
        for (QLineEdit* txt : dlg->findChildren<QLineEdit*>()) {
            QCOMPARE(txt->maxLength(), maxLength);
            // alignment() also carries the vertical flag, so it is masked down to the horizontal
            // part before comparing.
            QCOMPARE(txt->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        }
        QCOMPARE(Button(dlg, "cmdOk")->text(), QString("Εντάξει"));
        QCOMPARE(Button(dlg, "cmdCancel")->text(), QString("'Ακυρο"));
        // Enter and Esc end nothing.
        QTest::keyClick(dlg, Qt::Key_Escape);
        // A plain QDialog closes on Esc and may press a default button on Enter. Both keys are
        // sent to the dialog itself, and it must still be visible afterwards.
        QTest::keyClick(dlg, Qt::Key_Return);
        QVERIFY(dlg->isVisible());
        Button(dlg, "cmdCancel")->click();
    });
    QVERIFY(bShown);
}

void tst_TransformDialogs::moveProposesThePressPointAndMovesTheSelection()
{
    Drawing d;
    // The pressed point serves as the displacement, not as a target: the corner (150, 120) ends at
    // (150 + 120, 120 + 90) = (270, 210).
    d.PressAt(120, 90);
    const QImage before = d.form->picCanvas->Image;
    RunDialog<frmMove>(d.Item("mnuFunctionMove"), [](frmMove* dlg) {
        QCOMPARE(dlg->txtX->text(), QString("120"));
        QCOMPARE(dlg->txtY->text(), QString("90"));
        QVERIFY(Button(dlg, "cmdOk")->isEnabled());
        Button(dlg, "cmdOk")->click();
    });
    QCOMPARE(d.form->G.ParamX, 120);
    QCOMPARE(d.form->G.ParamY, 90);
    QCOMPARE(d.rect->GetPoints(), (Points{{270, 210}, {330, 210}, {330, 250}, {270, 250}}));
    // The segment isn't selected, so it must stay where it was.
    QCOMPARE(d.line->GetPoints(), (Points{{10, 10}, {40, 20}}));
    QVERIFY(d.form->G.Modified);
    QCOMPARE(d.form->windowTitle(), QString("Ανώνυμο - Kardela (modified)"));
    // The canvas shows the drawing as it is now, with no trace of the preview.
    const QImage after = d.form->picCanvas->Image;
    // Shows that the move really changed the picture. The full repaint that follows must then give
    // the same image, pixel for pixel.
    QVERIFY(after != before);
    d.form->RepaintCanvas();
    QCOMPARE(d.form->picCanvas->Image, after);
}

void tst_TransformDialogs::rotateByAQuarterTurn()
{
    Drawing d;
    // The centre is the rectangle's own first corner, which therefore stays put. The corner (210,
    // 120), 60 to the right of it, goes to (150, 60), straight up on a canvas whose y grows
    // downwards, so a positive angle turns anticlockwise.
    d.PressAt(150, 120);
    RunDialog<frmRotate>(d.Item("mnuFunctionRotate"), [](frmRotate* dlg) {
        QCOMPARE(dlg->txtX->text(), QString("150"));
        QCOMPARE(dlg->txtY->text(), QString("120"));
        QCOMPARE(dlg->txtAngle->text(), QString("0"));
        Type(dlg->txtAngle, "90");
        Button(dlg, "cmdOk")->click();
    });
    // The dialog takes degrees and leaves radians in StartAngle. The expected value uses the same
    // eleven-decimal pi.
    QCOMPARE(d.form->G.StartAngle, 90 * 3.14159265359 / 180);
    // QCOMPARE on doubles allows a small relative error, so the value is also pinned as text to
    // twelve decimals.
    QCOMPARE(QString::number(d.form->G.StartAngle, 'f', 12), QString("1.570796326795"));
    // (cx + a, cy + b) goes to (cx + b, cy - a) about the centre (150, 120).
    QCOMPARE(d.rect->GetPoints(), (Points{{150, 120}, {150, 60}, {190, 60}, {190, 120}}));
    QCOMPARE(d.line->GetPoints(), (Points{{10, 10}, {40, 20}}));
    QVERIFY(d.form->G.Modified);
}

void tst_TransformDialogs::zoom_data()
{
    QTest::addColumn<bool>("common");
    // Factors are typed with a decimal comma. zoomY is empty in the common rows because its field
    // is hidden then and nothing is typed into it; both expected factors come from zoomX.
    QTest::addColumn<QString>("zoomX");
    QTest::addColumn<QString>("zoomY");
    QTest::addColumn<double>("factorX");
    QTest::addColumn<double>("factorY");
    QTest::addColumn<Points>("points");
    // About the pressed point (150, 120), the rectangle's first corner.
    QTest::newRow("common 2,0") << true << "2,0" << "" << 2.0 << 2.0
                                << Points{{150, 120}, {270, 120}, {270, 200}, {150, 200}};
    // Only the height changes: the lower edge goes from 160 to 120 + 0.5 * 40 = 140.
    QTest::newRow("1,0 and 0,5") << false << "1,0" << "0,5" << 1.0 << 0.5
                                 << Points{{150, 120}, {210, 120}, {210, 140}, {150, 140}};
    // Zero is accepted as a factor. All four points fall on the centre, and the shape still has
    // four of them.
    QTest::newRow("0 collapses") << true << "0" << "" << 0.0 << 0.0
                                 << Points{{150, 120}, {150, 120}, {150, 120}, {150, 120}};
    // The right edge goes from 210 to 150 - 60 = 90, while the order of the points is kept, so
    // they now run the other way round.
    QTest::newRow("negative mirrors") << false << "-1" << "1" << -1.0 << 1.0
                                      << Points{{150, 120}, {90, 120}, {90, 160}, {150, 160}};
}

void tst_TransformDialogs::zoom()
{
    QFETCH(bool, common);
    QFETCH(QString, zoomX);
    QFETCH(QString, zoomY);
    QFETCH(double, factorX);
    QFETCH(double, factorY);
    QFETCH(Points, points);
    Drawing d;
    d.PressAt(150, 120);
    RunDialog<frmZoom>(d.Item("mnuFunctionScale"), [&](frmZoom* dlg) {
        // The box starts checked, so one click switches to separate factors. It has to come before
        // txtZoomY is typed into, as that field is hidden until then.
        if (!common)
            QTest::mouseClick(dlg->Check1, Qt::LeftButton);
        Type(dlg->txtZoomX, zoomX);
        if (!common)
            Type(dlg->txtZoomY, zoomY);
        Button(dlg, "cmdOk")->click();
    });
    QCOMPARE(d.form->G.ParamX, 150);
    QCOMPARE(d.form->G.ParamY, 120);
    // The parameters are shared between the transformations: StartAngle, an angle for the
    // rotation, here carries the horizontal factor, and EndAngle the vertical one.
    QCOMPARE(d.form->G.StartAngle, factorX);
    QCOMPARE(d.form->G.EndAngle, factorY);
    QCOMPARE(d.rect->GetPoints(), points);
}

void tst_TransformDialogs::commonScalingHidesTheCentreAndSecondFactor()
{
    Drawing d;
    RunDialog<frmZoom>(d.Item("mnuFunctionScale"), [](frmZoom* dlg) {
        // Lists what the dialog shows at the moment of the call, leaving out the push buttons and
        // Frame1. The names are sorted so that the order in which the children were created
        // doesn't matter.
        const auto visible = [dlg] {
            QStringList names;
            for (QWidget* w : dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && !qobject_cast<QPushButton*>(w) && w->objectName() != "Frame1")
                    names << w->objectName();
            names.sort();
            return names;
        };
        // Read anew on each call, because the caption changes with the check box.
        const auto label4 = [dlg] { return dlg->findChild<QLabel*>("Label4")->text(); };
        QVERIFY(dlg->Check1->isChecked());
        QCOMPARE(visible(), (QStringList{"Check1", "Label3", "Label4", "txtZoomX"}));
        QCOMPARE(dlg->findChild<QLabel*>("Label3")->text(), QString("Λόγος :"));
        QCOMPARE(label4(), QString("λ:"));
        QCOMPARE(dlg->txtZoomX->text(), QString("1,0"));
        // Unchecking brings out the centre and the second factor. The first factor's label changes
        // too, since it then stands for one axis only.
        QTest::mouseClick(dlg->Check1, Qt::LeftButton);
        QCOMPARE(visible(), (QStringList{"Check1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                         "txtX", "txtY", "txtZoomX", "txtZoomY"}));
        QCOMPARE(label4(), QString("λχ:"));
        QCOMPARE(dlg->txtZoomY->text(), QString("1,0"));
        Button(dlg, "cmdCancel")->click();
    });
}

void tst_TransformDialogs::reflect_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("points");
    // y -> 100 - y about the horizontal axis at 50, x -> 100 - x about the vertical one.
    QTest::newRow("Οριζόντια") << true << 1 << Points{{150, -20}, {210, -20}, {210, -60}, {150, -60}};
    // Twice the axis minus the coordinate: 2 * 50 - 150 = -50 and 2 * 50 - 210 = -110. Results to
    // the left of or above the canvas origin are kept as they are, not clipped.
    QTest::newRow("Κάθετη") << false << 2 << Points{{-50, 120}, {-110, 120}, {-110, 160}, {-50, 160}};
}

void tst_TransformDialogs::reflect()
{
    QFETCH(bool, horizontal);
    QFETCH(Points, points);
    Drawing d;
    // No press on the canvas comes first: the amount proposed is 50 without one.
    RunDialog<frmReflect>(d.Item("mnuFunctionReflect"), [&](frmReflect* dlg) {
        QVERIFY(dlg->Option1->isChecked());
        QVERIFY(!dlg->Option2->isChecked());
        QCOMPARE(dlg->txtAmount->text(), QString("50"));
        // The click goes near the left edge, onto the indicator. A radio button reacts only over
        // its indicator and label, and the middle of a wide one may lie outside both.
        if (!horizontal)
            QTest::mouseClick(dlg->Option2, Qt::LeftButton, {}, QPoint(5, dlg->Option2->height() / 2));
        QCOMPARE(dlg->Option1->isChecked(), horizontal);
        Button(dlg, "cmdOk")->click();
    });
    // ParamX holds the axis position for either direction, horizontal or vertical.
    QCOMPARE(d.form->G.ParamX, 50);
    QCOMPARE(d.rect->GetPoints(), points);
    QVERIFY(d.form->G.Modified);
}

void tst_TransformDialogs::keyFilters_data()
{
    // Keys are character codes, not Qt key values, hence 8, 13 and 27 for Backspace, Enter and
    // Esc. The three flags tell whether IsDigitKey, the integer filter and the decimal filter
    // accept the key.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<bool>("decimal");
    QTest::newRow("0") << int('0') << true << true << true;
    QTest::newRow("9") << int('9') << true << true << true;
    // The characters just before 0 and just after 9 in the code table catch a range check that is
    // off by one.
    QTest::newRow("/ below 0") << int('/') << false << false << false;
    QTest::newRow(": above 9") << int(':') << false << false << false;
    QTest::newRow("backspace") << 8 << false << true << true;
    QTest::newRow("+") << int('+') << false << true << true;
    QTest::newRow("-") << int('-') << false << true << true;
    QTest::newRow(",") << int(',') << false << false << true;
    // The point is refused even by the decimal filter; the comma is the only decimal separator.
    QTest::newRow(".") << int('.') << false << false << false;
    QTest::newRow("letter") << int('a') << false << false << false;
    QTest::newRow("Enter") << 13 << false << false << false;
    QTest::newRow("Esc") << 27 << false << false << false;
}

void tst_TransformDialogs::keyFilters()
{
    QFETCH(int, key);
    QFETCH(bool, digit);
    QFETCH(bool, integer);
    QFETCH(bool, decimal);
    RecordingBeep beep;
    QCOMPARE(IsDigitKey(key), digit);
    // A filter returns an accepted key unchanged, and 0 for a refused one.
    QCOMPARE(FilterIntegerKey(key, beep), integer ? key : 0);
    QCOMPARE(FilterDecimalKey(key, beep), decimal ? key : 0);
    // One beep per refusal, and none from IsDigitKey. A comma gives 1, refused only as an integer;
    // a letter gives 2.
    QCOMPARE(beep.Count, int(!integer) + int(!decimal));
}

void tst_TransformDialogs::typedKeys_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    QTest::newRow("letter, whole field") << "frmMove" << "txtX" << int(Qt::Key_A) << "a" << "" << 1;
    QTest::newRow("comma, whole field") << "frmRotate" << "txtAngle" << int(Qt::Key_Comma) << "," << "" << 1;
    // Enter and Esc reach the field as characters and are refused with a beep like any letter.
    QTest::newRow("Enter") << "frmMove" << "txtY" << int(Qt::Key_Return) << "\r" << "" << 1;
    QTest::newRow("Esc") << "frmRotate" << "txtX" << int(Qt::Key_Escape) << "\x1b" << "" << 1;
    QTest::newRow("digit") << "frmMove" << "txtX" << int(Qt::Key_7) << "7" << "7" << 0;
    QTest::newRow("minus") << "frmRotate" << "txtY" << int(Qt::Key_Minus) << "-" << "-" << 0;
    QTest::newRow("comma, factor") << "frmZoom" << "txtZoomX" << int(Qt::Key_Comma) << "," << "," << 0;
    QTest::newRow("letter, factor") << "frmZoom" << "txtZoomX" << int(Qt::Key_B) << "b" << "" << 1;
    // The amount field has no key filter, so the letter goes in silently. It is the validation
    // that then disables OK.
    QTest::newRow("letter, amount unfiltered") << "frmReflect" << "txtAmount" << int(Qt::Key_Z) << "z" << "z" << 0;
}

void tst_TransformDialogs::typedKeys()
{
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    Drawing d;
    RunAnyDialog(d, dialog, [&](QDialog* dlg) {
        QLineEdit* txt = Field(dlg, field);
        txt->setFocus();
        // Emptied first, so that the result shows the effect of this one key.
        txt->clear();
        // Key and text are both given explicitly, so that the control characters of Enter and Esc
        // arrive exactly as the row states them.
        QTest::sendKeyEvent(QTest::KeyAction::Click, txt, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(txt->text(), result);
        QCOMPARE(d.beep.Count, beeps);
        QVERIFY(dlg->isVisible());
        Button(dlg, "cmdCancel")->click();
    });
}

void tst_TransformDialogs::validation_data()
{
    QTest::addColumn<QString>("dialog");
    // Matters only for frmZoom, the one dialog here with Check1; the rows of the others leave it
    // false.
    QTest::addColumn<bool>("common");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("emptied") << "frmMove" << false << "txtX" << "" << false;
    QTest::newRow("lone sign") << "frmRotate" << false << "txtAngle" << "-" << false;
    QTest::newRow("digit again") << "frmRotate" << false << "txtY" << "5" << true;
    QTest::newRow("signed") << "frmMove" << false << "txtY" << "-30" << true;
    // The integer filter would refuse the comma when typed, but the validation accepts the number
    // as a whole.
    QTest::newRow("decimal comma in a whole field") << "frmMove" << false << "txtX" << "2,5" << true;
    QTest::newRow("letters in the amount") << "frmReflect" << false << "txtAmount" << "5x" << false;
    QTest::newRow("blank in the amount") << "frmReflect" << false << "txtAmount" << " 50" << false;
    // With common scaling, the hidden centre still counts towards enabling OK, while the hidden
    // second factor in the next row doesn't.
    QTest::newRow("hidden centre still read") << "frmZoom" << true << "txtX" << "" << false;
    QTest::newRow("hidden factor not read") << "frmZoom" << true << "txtZoomY" << "" << true;
    QTest::newRow("second factor read") << "frmZoom" << false << "txtZoomY" << "" << false;
    QTest::newRow("factor ,5") << "frmZoom" << false << "txtZoomY" << ",5" << true;
}

void tst_TransformDialogs::validation()
{
    QFETCH(QString, dialog);
    QFETCH(bool, common);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    Drawing d;
    RunAnyDialog(d, dialog, [&](QDialog* dlg) {
        // In dialogs without the box the lookup gives null, and the click is skipped.
        if (auto* check = dlg->findChild<QCheckBox*>("Check1"); check && !common)
            QTest::mouseClick(check, Qt::LeftButton);
        // The proposed values are valid, so a disabled button further down can only come from the
        // text set next.
        QVERIFY(Button(dlg, "cmdOk")->isEnabled());
        // Pasted rather than typed, so that the filters let it through.
        Field(dlg, field)->setText(text);
        QCOMPARE(Button(dlg, "cmdOk")->isEnabled(), ok);
        Button(dlg, "cmdCancel")->click();
    });
}

// Cancel, and a dialog the window manager closes (Alt+F4), which must not
// apply the parameters an earlier transformation left behind.
void tst_TransformDialogs::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("byCancel");
    for (const char* dialog : {"frmMove", "frmRotate", "frmZoom", "frmReflect"}) {
        // Two rows per dialog, eight in all, named after the dialog and the way it is closed.
        QTest::addRow("%s Cancel", dialog) << dialog << true;
        QTest::addRow("%s closed", dialog) << dialog << false;
    }
}

void tst_TransformDialogs::cancelChangesNothing()
{
    QFETCH(QString, dialog);
    QFETCH(bool, byCancel);
    Drawing d;
    d.PressAt(120, 90);
    // 7 and 8 stand for the leftovers. They differ from the pressed point and from the 3 put into
    // the fields, so an overwrite from either source shows up.
    d.form->G.ParamX = 7;
    d.form->G.ParamY = 8;
    const Points rect = d.rect->GetPoints();
    const QString sTitle = d.form->windowTitle();
    RunAnyDialog(d, dialog, [byCancel](QDialog* dlg) {
        // A valid number goes into every field, so the dialog holds values that OK would have
        // applied.
        for (QLineEdit* txt : dlg->findChildren<QLineEdit*>())
            txt->setText("3");
        if (byCancel)
            Button(dlg, "cmdCancel")->click();
        else
            dlg->close();
    });
    // No undo step may be recorded either.
    QVERIFY(!d.form->mnuEditUndo->isEnabled());
    QCOMPARE(d.rect->GetPoints(), rect);
    QCOMPARE(d.form->G.ParamX, 7);
    QCOMPARE(d.form->G.ParamY, 8);
    // Still at its starting value; a rotation or scaling by 3 would have changed it.
    QCOMPARE(d.form->G.StartAngle, 0.0);
    QVERIFY(!d.form->G.Modified);
    QCOMPARE(d.form->windowTitle(), sTitle);
}

void tst_TransformDialogs::okWithNothingSelectedStillMarksModified()
{
    Drawing d;
    // The rectangle was the only selected shape, so the transformation now has nothing to work on.
    d.rect->Selected(false);
    const Points rect = d.rect->GetPoints();
    RunDialog<frmMove>(d.Item("mnuFunctionMove"), [](frmMove* dlg) {
        // A displacement that isn't zero, so that unchanged points prove the shape was skipped and
        // not moved by nothing.
        Type(dlg->txtX, "30");
        Button(dlg, "cmdOk")->click();
    });
    QCOMPARE(d.rect->GetPoints(), rect);
    QVERIFY(d.form->G.Modified);
    QCOMPARE(d.form->windowTitle(), QString("Ανώνυμο - Kardela (modified)"));
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_TransformDialogs)
#include "tst_TransformDialogs.moc"
