// Motif's main window: its start state, toolbars and menus, the Delete key
// from each of its three receivers, the clipboard watch and New.

#include "MotifFixture.h"
#include "common/ClipboardWatch.h"
#include "common/DocumentCommands.h"
#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "tests/support/RandomPicture.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {
// Separators are listed as "-", so comparing the list checks the grouping of the items as well as
// their order.
QStringList Captions(QMenu* menu)
{
    QStringList captions;
    for (QAction* item : menu->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    return captions;
}

// Buttons are numbered from 1, as in the rest of these tests. Only the first nButtons are read, so
// a button beyond them does not show in the result.
QStringList ToolTips(QToolBar* tlb, int nButtons)
{
    QStringList tips;
    for (int n = 1; n <= nButtons; ++n) {
        QAction* button = ToolbarButton(tlb, n);
        tips << (button->isSeparator() ? "-" : button->toolTip());
    }
    return tips;
}

// The enabled state of the cell commands and of Paste and Undo, in one text.
QString Enabled(MotifWindow& w)
{
    // One character per action in the order of the list: three tools, three option buttons, then
    // Cut, Copy, Paste and Undo. Paste appears twice, as button 9 (sixth character) and as the
    // menu item (ninth). With only Undo enabled the text would be "0000000001".
    QString s;
    for (QAction* item : {w.Tools(6), w.Tools(7), w.Tools(8), w.Options(7), w.Options(8), w.Options(9),
                          w->mnuEditCut, w->mnuEditCopy, w->mnuEditPaste, w->mnuEditUndo})
        s += item->isEnabled() ? '1' : '0';
    return s;
}

// sendEvent delivers the press before it returns, so callers can check the result on the next
// line, and the receiver gets it whether or not it has the focus. A press the receiver does not
// accept is passed on to its parent widgets, as with a real key.
void SendDelete(QWidget* receiver, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, mods);
    QApplication::sendEvent(receiver, &press);
}
}

// Each test works on a MotifWindow of its own and acts on it through actions, clicks and key
// events. The fixture's clip, msg and dlg take the place of clipboard, messages and file dialogs,
// so a test can set what they give and count how often they were used.
class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void freshStart()
    {
        MotifWindow w;
        const MotifGlobals& g = w->G;
        QCOMPARE(w->windowTitle(), "untitled - Tramelo");
        QCOMPARE(StatusPanel(w->staBar, 1)->text(), " ");
        QCOMPARE(StatusPanel(w->staBar, 2)->text(), "    ");
        QCOMPARE(StatusPanel(w->staBar, 3)->text(), "Καμβάς: 100X100");
        // No fourth panel: the status bar has three, numbered from 1.
        QCOMPARE(StatusPanel(w->staBar, 4), nullptr);
        QCOMPARE(g.CurrentTool, 1);
        QVERIFY(w.Tools(1)->isChecked());
        QCOMPARE(g.DefaultExtension, "bmp");
        QCOMPARE(g.DocumentFolder, QDir::homePath());
        QCOMPARE(g.SelectedCell, 0);
        QVERIFY(g.SelectionEnabled);
        QVERIFY(!g.Modified);
        QCOMPARE(Enabled(w), "0000000000");
        QVERIFY(!w->shpSelect.Visible);
        // Canvas and motif: blank 100 x 100 pictures apart from each other.
        QCOMPARE(w.Canvas().size(), QSize(100, 100));
        QCOMPARE(w->picTransfer.size(), QSize(100, 100));
        QCOMPARE(w.Canvas().pixel(50, 50), w->CanvasBackColor().rgb());
        // QImage shares its pixels between copies until one is written to, so equal addresses
        // would mean one picture used twice. constBits is needed here, because bits would itself
        // separate the two and hide the sharing.
        QVERIFY(w.Canvas().constBits() != w->picTransfer.constBits());
        QCOMPARE(w->picCanvas->size(), QSize(100, 100));
        QVERIFY(w->Watch->timPulse->isActive());
        QCOMPARE(w->Watch->timPulse->interval(), 200);
    }

    void toolbarsAndMenus()
    {
        MotifWindow w;
        QCOMPARE(ToolTips(w->tlbOptions, 11),
                 (QStringList{"Νέο Αρχείο", "Ανοιγμα Αρχείου", "Αποθήκευση Αρχείου", "-", "Εκτύπωση", "-",
                              "Αποκοπή", "Αντιγραφή", "Επικόλληση", "-", "Βοήθεια"}));
        QCOMPARE(ToolTips(w->tlbTools, 10),
                 (QStringList{"'Ενα Μοτίβο", "Δύο Μοτίβα Οριζόντια", "Δύο Μοτίβα Κατακόρυφα", "Τέσσερα Μοτίβα", "-",
                              "Κάθετη Ανάκλαση", "Οριζόντια Ανάκλαση", "Περιστροφή 90 μοιρών", "-",
                              "Δημιουργία Μοτίβου"}));
        // ToolTips looks at the first ten buttons only, so the count is checked apart to rule out
        // more.
        QCOMPARE(w->tlbTools->actions().size(), 10);
        // The four layouts are states, and the chosen one stays pressed. The other tools are
        // commands that act once, so they must not be checkable.
        for (int n : {1, 2, 3, 4})
            QVERIFY(w.Tools(n)->isCheckable());
        for (int n : {6, 7, 8, 10})
            QVERIFY(!w.Tools(n)->isCheckable() && !w.Tools(n)->icon().isNull());

        QStringList menus;
        for (QAction* menu : w->menuBar()->actions())
            menus << menu->menu()->objectName() + " " + menu->text();
        QCOMPARE(menus, (QStringList{"mnuFile Αρχείο", "mnuEdit Επεξεργασία", "mnuHelp Βοήθεια"}));
        QCOMPARE(Captions(w->mnuFile),
                 (QStringList{"Νέο", "'Ανοιγμα ...", "-", "Αποθήκευση", "Αποθήκευση  Ως...", "-", "Εκτύπωση",
                              "Αρχικοποίηση Εκτύπωσης...", "-", "Έξοδος"}));
        QCOMPARE(Captions(w->mnuEdit), (QStringList{"Αναίρεση", "-", "Αποκοπή", "Αντιγραφή", "Επικόλληση"}));
        QCOMPARE(Captions(w->mnuHelp), (QStringList{"Tramelo ...", "Πληροφορίες για ..."}));
        // No menu item carries a shortcut.
        for (QMenu* menu : {w->mnuFile, w->mnuEdit, w->mnuHelp})
            for (QAction* item : menu->actions())
                QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
        QCOMPARE(w->mnuEditCopy->objectName(), "mnuEditCopy");
        QCOMPARE(w->mnuEditPaste->objectName(), "mnuEditPaste");
    }

    void separatorsDoNothing()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(6, 6)));
        w.Layout(4);
        w.Click(1, 1);
        const QImage before = w.Canvas();
        // These are the positions listed as "-" in toolbarsAndMenus. A handler that picks its
        // command by button number must pass over them; the framed cell and layout 4 are set up so
        // that a stray cut or change of layout would show.
        for (int n : {4, 6, 10})
            w.Options(n)->trigger();
        for (int n : {5, 9})
            w.Tools(n)->trigger();
        QCOMPARE(w.Canvas(), before);
        QCOMPARE(w->G.CurrentTool, 4);
        QVERIFY(w->shpSelect.Visible);
        QVERIFY(w.msg.Calls.isEmpty());
    }

    // Delete cuts the framed cell once per press from whichever of the
    // window, the scrolling area and the canvas has the key, with any
    // modifier; without a frame it does nothing.
    void deleteKey_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("window") << "frmMain" << int(Qt::NoModifier);
        QTest::newRow("picBack") << "picBack" << int(Qt::ShiftModifier);
        QTest::newRow("picCanvas") << "picCanvas" << int(Qt::ControlModifier);
    }
    void deleteKey()
    {
        QFETCH(QString, receiver);
        QFETCH(int, modifiers);
        MotifWindow w;
        const QImage motif = RandomPicture(8, 6);
        QVERIFY(w.Open(motif));
        w.Layout(2);
        // findChild searches only below the window, so the window itself has to be taken from the
        // fixture.
        QWidget* target = receiver == "frmMain" ? static_cast<QWidget*>(w.form.get())
                                                : w->findChild<QWidget*>(receiver);
        QVERIFY(target);

        // No cell is framed yet, so this press must neither reach the clipboard nor mark the
        // document as modified.
        SendDelete(target, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.clip.Puts, 0);
        QVERIFY(!w->G.Modified);

        // The motif is 8 wide and laid out twice, so the canvas is 16 x 6 and x = 10 lies in the
        // second copy.
        w.Click(10, 2);  // cell 3, the right half
        SendDelete(target, Qt::KeyboardModifiers(modifiers));
        // One put for one press, even if the event passes through several widgets on its way up.
        QCOMPARE(w.clip.Puts, 1);
        QCOMPARE(*w.clip.Picture, motif);
        QCOMPARE(w.Canvas().copy(8, 0, 8, 6), w->BlankPicture(8, 6));
        QCOMPARE(w.Canvas().copy(0, 0, 8, 6), motif);
        QVERIFY(w->G.Modified);
        // Cutting blanks the cell but leaves it framed.
        QVERIFY(w->shpSelect.Visible);
    }

    // Paste follows the clipboard only while a frame shows.
    void pasteFollowsFrameAndClipboard_data()
    {
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("picture");
        QTest::newRow("neither") << false << false;
        QTest::newRow("picture, no frame") << false << true;
        QTest::newRow("frame, no picture") << true << false;
        QTest::newRow("both") << true << true;
    }
    void pasteFollowsFrameAndClipboard()
    {
        QFETCH(bool, frame);
        QFETCH(bool, picture);
        MotifWindow w;
        // The picture has the size of the fresh canvas, which is a single cell of 100 x 100.
        if (picture)
            w.clip.Picture = RandomPicture(100, 100);
        if (frame)
            w.Click(5, 5);
        // Calling the tick directly checks its decision without waiting for the 200 ms interval.
        // The timer must still be active afterwards, or Paste would stop following the clipboard.
        w->timPulse_Timer();
        QCOMPARE(w->mnuEditPaste->isEnabled(), frame && picture);
        QCOMPARE(w.Options(9)->isEnabled(), frame && picture);
        QVERIFY(w->Watch->timPulse->isActive());
        // Hiding the frame disables Paste again at the next tick.
        if (frame) {
            // A second click on the framed cell takes the frame away. Paste is not disabled by the
            // click but checked after the next tick; in the row without a picture it was disabled
            // already.
            w.Click(5, 5);
            w->timPulse_Timer();
            QVERIFY(!w->mnuEditPaste->isEnabled());
        }
    }

    void pasteEnabledByTheRunningTimer()
    {
        MotifWindow w;
        w.clip.Picture = RandomPicture(100, 100);
        w.Click(5, 5);
        // Here nothing calls the tick by hand. The 1000 ms allow about five intervals, so the test
        // passes only if the window's own timer is connected and running.
        QTRY_VERIFY_WITH_TIMEOUT(w->mnuEditPaste->isEnabled(), 1000);
    }

    void newAnswered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(AnswerNo);
        QTest::newRow("Cancel") << int(AnswerCancel);
    }
    void newAnswered()
    {
        QFETCH(int, answer);
        MotifWindow w;
        const QImage motif = RandomPicture(30, 20);
        QVERIFY(w.Open(motif, "tile.bmp"));
        w.Layout(4);
        // The four motifs of 30 x 20 make a 60 x 40 canvas, and (40, 5) lies in its upper right
        // cell, number 7.
        w.Click(40, 5);
        w->G.Modified = true;
        w->mnuEditUndo->setEnabled(true);
        const QString sFolder = w->G.DocumentFolder;
        const QImage canvas = w.Canvas();
        w.msg.Answers = {answer};
        // Forget whatever opening the picture recorded, so that an empty list below shows that New
        // itself brought up no file dialog.
        w.dlg.Calls.clear();

        w->mnuFileNew->trigger();

        QCOMPARE(w.msg.Calls.size(), 1);
        QCOMPARE(w.msg.Calls[0].Prompt, "Να Αποθηκευθούν οι αλλαγές στο αρχείο 'tile' ?");
        QCOMPARE(w.msg.Calls[0].Style, int(StyleQuestionYesNoCancel));
        QVERIFY(w.dlg.Calls.isEmpty());
        if (answer == AnswerCancel) {
            QCOMPARE(w.Canvas(), canvas);
            // Modified was set without UpdateCaption, so the title never showed the change. Cancel
            // leaves it exactly as it was.
            QCOMPARE(w->windowTitle(), "tile - Tramelo");
            QVERIFY(w->G.Modified);
            QCOMPARE(w->G.CurrentTool, 4);
            QVERIFY(w->shpSelect.Visible);
            QVERIFY(w->mnuEditUndo->isEnabled());
            return;
        }
        QCOMPARE(w->windowTitle(), "untitled - Tramelo");
        QVERIFY(!w->G.Modified);
        QCOMPARE(w.Canvas(), w->BlankPicture(100, 100));
        QCOMPARE(w->picTransfer, w->BlankPicture(100, 100));
        QCOMPARE(w->picCanvas->size(), QSize(100, 100));
        QCOMPARE(StatusPanel(w->staBar, 3)->text(), "Καμβάς: 100X100");
        QCOMPARE(w->G.CurrentTool, 1);
        QVERIFY(w.Tools(1)->isChecked());
        // New also drops the undo step that was enabled above, along with every cell command.
        QCOMPARE(Enabled(w), "0000000000");
        QCOMPARE(w->G.DocumentFolder, sFolder);
        // New hides the frame but does not reset the cell number, so 7 remains although the canvas
        // has one cell again. Code that needs to know whether a cell is selected must therefore go
        // by the frame and not by this number.
        QCOMPARE(w->G.SelectedCell, 7);
        // The kept cell number does not stop the next click from framing.
        w.Click(5, 5);
        QVERIFY(w->shpSelect.Visible);
        QCOMPARE(w->G.SelectedCell, 1);
    }

    void newWithoutChangesAsksNothing()
    {
        MotifWindow w;
        QVERIFY(w.Open(RandomPicture(30, 20)));
        // This goes through toolbar button 1, while newAnswered uses the menu item.
        w.Options(1)->trigger();
        QVERIFY(w.msg.Calls.isEmpty());
        QCOMPARE(w.Canvas().size(), QSize(100, 100));
    }
};

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
