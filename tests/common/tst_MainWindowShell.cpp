// The shell's part of the main window: menus with their captions and
// names, the close question on every way of closing with the clean-up
// after it, and the shared Delete key.

#include "ScriptedMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Registers ProgramKind with Qt's meta-type system, so it can be the type of a data column and be
// read back by QFETCH.
Q_DECLARE_METATYPE(ProgramKind)

namespace {
// Looks among the actions first and then among the menus, since a menu has a title and an action a
// text. A name found in neither gives "<missing>", which the Motif rows use as the expected
// caption to show that an item is absent.
QString Caption(QWidget& w, const QString& sName)
{
    if (auto* action = w.findChild<QAction*>(sName))
        return action->text();
    if (auto* menu = w.findChild<QMenu*>(sName))
        return menu->title();
    return "<missing>";
}
}

// The tests with a data function build a new window for each row, so a changed flag or a recorded
// event cannot reach the next row. Results are read from what the scripted window recorded
// (Events, Msg.Calls, Writes, Cuts) and from the widgets' own state.
class tst_MainWindowShell : public QObject {
    Q_OBJECT
private slots:
    void menus_data()
    {
        QTest::addColumn<ProgramKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        struct Row { const char* name; const char* caption; };
        // Captions that are alike in the three programs. The loops below make 11 x 3 = 33 rows of
        // them; a caption that differs by program needs its own row further down.
        const Row shared[] = {
            {"mnuFile", "Αρχείο"}, {"mnuFileNew", "Νέο"}, {"mnuFileOpen", "'Ανοιγμα ..."},
            {"mnuFileSave", "Αποθήκευση"}, {"mnuFilePrint", "Εκτύπωση"}, {"mnuFileExit", "Έξοδος"},
            {"mnuEdit", "Επεξεργασία"}, {"mnuEditUndo", "Αναίρεση"}, {"mnuEditCut", "Αποκοπή"},
            {"mnuHelp", "Βοήθεια"}, {"mnuHelpAbout", "Πληροφορίες για ..."},
        };
        const std::pair<ProgramKind, const char*> kinds[] = {
            {ProgramKind::Unit, "Unit"}, {ProgramKind::Mosaic, "Mosaic"}, {ProgramKind::Motif, "Motif"}};
        for (const auto& [kind, program] : kinds) {
            // Both strings are read as UTF-8 when they become QStrings, so this source has to stay
            // in UTF-8 for the Greek captions to match.
            for (const Row& row : shared)
                QTest::addRow("%s %s", program, row.name) << kind << row.name << QString(row.caption);
        }
        // The captions are compared to the character: Unit has one space before "Ως" and one
        // before the dots, while Mosaic and Motif have two before "Ως" and none before the dots.
        // Evening them out here would make the rows fail.
        QTest::newRow("Unit save as") << ProgramKind::Unit << "mnuFileSaveAs" << "Αποθήκευση Ως ...";
        QTest::newRow("Mosaic save as") << ProgramKind::Mosaic << "mnuFileSaveAs" << "Αποθήκευση  Ως...";
        QTest::newRow("Motif save as") << ProgramKind::Motif << "mnuFileSaveAs" << "Αποθήκευση  Ως...";
        QTest::newRow("Unit print set-up") << ProgramKind::Unit << "mnuFilePrintSetup" << "Αρχικοποίηση Εκτύπωσης ...";
        QTest::newRow("Mosaic print set-up") << ProgramKind::Mosaic << "mnuFilePrintSetup" << "Αρχικοποίηση Εκτύπωσης...";
        QTest::newRow("Unit help") << ProgramKind::Unit << "mnuHelpIndex" << "Kardela ...";
        QTest::newRow("Mosaic help") << ProgramKind::Mosaic << "mnuHelpIndex" << "Pelvion ...";
        QTest::newRow("Motif help") << ProgramKind::Motif << "mnuHelpIndex" << "Tramelo ...";
        QTest::newRow("Unit size") << ProgramKind::Unit << "mnuSize" << "Επιλογή";
        QTest::newRow("Unit grid") << ProgramKind::Unit << "mnuSizeGrid" << "Πλέγμα ...";
        QTest::newRow("Mosaic canvas") << ProgramKind::Mosaic << "mnuSizeCanvas" << "Καμβάς ...";
        QTest::newRow("Motif has no size menu") << ProgramKind::Motif << "mnuSize" << "<missing>";
        QTest::newRow("Motif has no canvas item") << ProgramKind::Motif << "mnuSizeCanvas" << "<missing>";
    }
    void menus()
    {
        QFETCH(ProgramKind, kind);
        QFETCH(QString, name);
        ScriptedMainWindow w(kind);
        QTEST(Caption(w, name), "caption");
        // Menus and missing names give no action and skip this check. An action that is found must
        // carry no shortcut of its own.
        if (auto* action = w.findChild<QAction*>(name))
            QVERIFY(action->shortcut().isEmpty());
    }

    void programMenusKeepTheirPlace()
    {
        // Unit has a size menu, so the added menus must land between Edit and Size, in the order
        // of the calls.
        ScriptedMainWindow unit(ProgramKind::Unit);
        unit.AddProgramMenu("mnuView", "Προβολή");
        unit.AddProgramMenu("mnuFunction", "Μετασχηματισμός");
        QStringList names;
        // Each entry of the menu bar must own a submenu here, because its menu() is used without a
        // null check.
        for (QAction* action : unit.menuBar()->actions())
            names.append(action->menu()->objectName());
        QCOMPARE(names, (QStringList{"mnuFile", "mnuEdit", "mnuView", "mnuFunction", "mnuSize", "mnuHelp"}));

        // Motif has no size menu, so Help is what the added menu must stay in front of: File 0,
        // Edit 1, View 2, Help 3.
        ScriptedMainWindow motif(ProgramKind::Motif);
        motif.AddProgramMenu("mnuView", "Προβολή");
        QCOMPARE(motif.menuBar()->actions().at(2)->menu()->objectName(), QString("mnuView"));
        QCOMPARE(motif.menuBar()->actions().at(3)->menu(), motif.mnuHelp);
    }

    void helpItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("help") << "mnuHelpIndex" << "frmHelp";
        QTest::newRow("about") << "mnuHelpAbout" << "frmSplash";
    }
    void helpItemsOpenTheirWindows()
    {
        QFETCH(QString, item);
        ScriptedMainWindow w;
        QString shown;
        // The timer has to be set before trigger(), which does not return until the modal window
        // is closed. The lambda then runs inside that window's event loop, notes the name and
        // closes it, which lets trigger() return. If no window came up, shown would stay empty and
        // the last comparison would fail.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            shown = modal->objectName();
            // The window must belong to this main window, not merely be open.
            QVERIFY(modal->parentWidget() == &w);
            modal->close();
        });
        w.findChild<QAction*>(item)->trigger();
        QTEST(shown, "window");
    }

    void undoAndCutStartDisabled()
    {
        ScriptedMainWindow w;
        QVERIFY(!w.mnuEditUndo->isEnabled());
        QVERIFY(!w.mnuEditCut->isEnabled());
    }

    void closing_data()
    {
        QTest::addColumn<int>("how");  // 0 close box, 1 File > Exit, 2 end of the session
        QTest::addColumn<bool>("modified");
        // The scripted reply to the close question: 2 cancels and 7 declines to save, as the row
        // names say. With no changes the question is not asked, so the 0 there goes unused.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("events");
        // The clean-up must come before the release; the list comparison checks the order as well
        // as the contents.
        const QStringList unload{"cleanup", "release"};
        // Three ways of closing by three situations give nine rows, with the same outcome expected
        // whichever way is used.
        for (int how = 0; how < 3; ++how) {
            const char* way[] = {"close box", "exit", "session end"};
            QTest::addRow("%s, no changes", way[how]) << how << false << 0 << true << unload;
            QTest::addRow("%s, cancel", way[how]) << how << true << 2 << false << QStringList{};
            QTest::addRow("%s, no", way[how]) << how << true << 7 << true << unload;
        }
    }
    void closing()
    {
        QFETCH(int, how);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        ScriptedMainWindow w;
        w.G.Modified = modified;
        // The answer has to be in place before the window is closed, since the question is put
        // during the close.
        w.Msg.Answers = {answer};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (how == 0)
            w.close();
        else if (how == 1)
            w.mnuFileExit->trigger();
        else
            QCOMPARE(w.QueryEndSession(), closes);

        QCOMPARE(w.isVisible(), !closes);
        // One question for a changed picture and none for an unchanged one; a second question on
        // the same close would make the count 2.
        QCOMPARE(w.Msg.Calls.size(), modified ? 1 : 0);
        QTEST(w.Events, "events");
        // No row answers with a save, so nothing may be written, and declining leaves the Modified
        // flag as it was.
        QVERIFY(w.Writes.isEmpty());
        QCOMPARE(w.G.Modified, modified);
    }

    void unloadRunsOnce()
    {
        ScriptedMainWindow w;
        w.show();
        QVERIFY(w.close());
        // The window is closed already and its clean-up done. The session query must still agree,
        // without adding a second "cleanup" and "release" to the events.
        QVERIFY(w.QueryEndSession());
        QCOMPARE(w.Events, (QStringList{"cleanup", "release"}));
    }

    void deleteKey_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("cutEnabled");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // A count and not a flag, so that a key handled both by a child and by its parent would
        // show as 2.
        QTest::addColumn<int>("cuts");
        QTest::newRow("window, cut disabled") << "frmMain" << false << int(Qt::Key_Delete) << 0 << 0;
        QTest::newRow("window") << "frmMain" << true << int(Qt::Key_Delete) << 0 << 1;
        // Shift and Ctrl do not change the outcome: Delete still cuts once.
        QTest::newRow("window, shift") << "frmMain" << true << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << 1;
        QTest::newRow("window, ctrl") << "frmMain" << true << int(Qt::Key_Delete) << int(Qt::ControlModifier) << 1;
        QTest::newRow("window, other key") << "frmMain" << true << int(Qt::Key_Backspace) << 0 << 0;
        QTest::newRow("picBack") << "picBack" << true << int(Qt::Key_Delete) << 0 << 1;
        QTest::newRow("picBack, cut disabled") << "picBack" << false << int(Qt::Key_Delete) << 0 << 0;
        // The key goes to the scroll bar, which leaves it unhandled, so it moves up to picBack.
        // One cut is expected, not one at each level.
        QTest::newRow("scroll bar passes it to picBack once") << "scrVertical" << true << int(Qt::Key_Delete) << 0 << 1;
        // Cut is enabled here, so the 0 shows that a key sent to the canvas does not reach the
        // shared handling.
        QTest::newRow("canvas keeps its keys") << "picCanvas" << true << int(Qt::Key_Delete) << 0 << 0;
    }
    void deleteKey()
    {
        QFETCH(QString, target);
        QFETCH(bool, cutEnabled);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ScriptedMainWindow w(ProgramKind::Unit);
        w.mnuEditCut->setEnabled(cutEnabled);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // findChild looks at descendants and would not find the window itself, so "frmMain" is
        // handled apart.
        QWidget* widget = target == "frmMain" ? &w : w.findChild<QWidget*>(target);
        QVERIFY(widget);
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(w.Cuts, "cuts");
    }
};

// Supplies a QApplication, which the widgets and modal windows of these tests need.
QTEST_MAIN(tst_MainWindowShell)
#include "tst_MainWindowShell.moc"
