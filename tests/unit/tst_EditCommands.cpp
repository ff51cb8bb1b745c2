// Unit's edit commands through the real window: cut, copy, paste, select
// all and undo from the menu, the toolbar and the Delete key; the scratch
// files in the private folder, and what a scratch file that cannot be
// written or read does (never fewer shapes than before).

#include "DrawingFixture.h"

#include "platform/ui/ScriptedCommonDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <sys/stat.h>
#include <unistd.h>

namespace {
using Points = std::vector<ShapePoint>;

Points Shifted(const Points& points, int nBy)
{
    // Works on a copy, so that a test can compare several pastes with the same original points.
    Points moved = points;
    for (ShapePoint& p : moved) {
        p.X += nBy;
        p.Y += nBy;
    }
    return moved;
}

// The enabled states of Cut, Copy (menu items and toolbar twins) as one.
int CutCopy(const frmMain& form)
{
    // Toolbar buttons 7 and 8 are the twins of Cut and Copy, and 9 is Paste. If the four states
    // differ the result is -1, which matches neither 0 nor 1 and fails the caller's comparison.
    const bool states[] = {form.mnuEditCut->isEnabled(), form.mnuEditCopy->isEnabled(),
                           ToolbarButton(form.tlbOptions, 7)->isEnabled(), ToolbarButton(form.tlbOptions, 8)->isEnabled()};
    for (bool b : states)
        if (b != states[0])
            return -1;
    return int(states[0]);
}

// ε1, ε2 and ε3, the last one selected.
void DrawThree(DrawingWindow& w)
{
    // Each new shape takes over the selection. A copy for Undo is written before each one is
    // drawn, so after the third that copy holds ε1 and ε2.
    w.DrawSegment(10, 10, 50, 10);
    w.DrawSegment(10, 40, 50, 60);
    w.DrawSegment(100, 100, 200, 100);
}

// A path that QSaveFile cannot replace, even for root: a folder of that name.
void Block(const QString& sPath)
{
    // QVERIFY returns from this helper only, so the calling test runs on after a failure here. No
    // plain file may already have the name, since mkpath cannot make a folder over it.
    QVERIFY(QDir().mkpath(sPath));
}
}

// Each test builds its own DrawingWindow, with its own drawing and scratch folder, so the tests
// share no state and can run in any order.
class tst_EditCommands : public QObject {
    Q_OBJECT
private slots:
    void editMenuAndStartState();
    void copyTwoAndPasteTwice();
    void cutOneOfThreeThenPaste();
    void cutEverythingWithDelete();
    void deleteWithNothingSelected();
    void selectAll_data();
    void selectAll();
    void undoTheLastShape();
    void undoAfterCutRestoresTheCopyBeforeIt();
    void failedCutChangesNothing_data();
    void failedCutChangesNothing();
    void unreadableClipboardPastesNothing_data();
    void unreadableClipboardPastesNothing();
    void undoNeverRestoresAStaleCopy();
    void pasteOutlivesNewAndOpen_data();
    void pasteOutlivesNewAndOpen();
    void scratchFolderPrivateAndRemoved();
};

void tst_EditCommands::editMenuAndStartState()
{
    DrawingWindow w;
    QStringList items;
    for (QAction* item : w.form->mnuEdit->actions()) {
        items << (item->isSeparator() ? QString("-") : item->objectName() + "=" + item->text());
        // None of the items has a shortcut of its own. The Delete key reaches Cut through the
        // canvas instead, as the tests with CanvasDriver show.
        QVERIFY(item->shortcut().isEmpty());
    }
    // The texts are compared letter by letter, including Ολων without an accent, and the order and
    // the separators count too.
    QCOMPARE(items, (QStringList{"mnuEditUndo=Αναίρεση", "-", "mnuEditCut=Αποκοπή", "mnuEditCopy=Αντιγραφή",
                                 "mnuEditPaste=Επικόλληση", "-", "mnuEditSelectAll=Επιλογή Ολων"}));
    QCOMPARE(CutCopy(*w.form), 0);
    // Like CutCopy, this only reports whether Paste is enabled; it does not paste.
    QCOMPARE(w.Paste(), 0);
    QVERIFY(w.form->mnuEditSelectAll->isEnabled());
    QVERIFY(!w.form->mnuEditUndo->isEnabled());
    // A new shape is selected: Cut and Copy follow it.
    w.DrawSegment(10, 10, 50, 10);
    QCOMPARE(CutCopy(*w.form), 1);
    // Drawing alone fills no clipboard, so Paste stays off until something has been cut or copied.
    QCOMPARE(w.Paste(), 0);
}

void tst_EditCommands::copyTwoAndPasteTwice()
{
    DrawingWindow w;
    DrawThree(w);
    w.Select({0, 1});
    const Points first = w.Shape(0).GetPoints();
    const Points second = w.Shape(1).GetPoints();
    // Drawing has already marked the file as modified. The flag is cleared so that the checks
    // below show what the command under test does to it.
    SetModified(*w.form, false);

    ToolbarButton(w.form->tlbOptions, 8)->trigger();
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2", "ε3"}));
    QCOMPARE(w.Selected(), (QStringList{"ε1", "ε2"}));
    // Copy writes a scratch file but leaves the drawing, its selection and its modified flag as
    // they were.
    QVERIFY(!w.form->G.Modified);
    QCOMPARE(w.Paste(), 1);
    QVERIFY(QFileInfo::exists(w.ScratchFile("unit.tmp")));

    w.form->mnuEditPaste->trigger();
    // Pasted shapes go to the end of the list and keep the names they were copied with, even when
    // that makes duplicates.
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2", "ε3", "ε1", "ε2"}));
    QCOMPARE(w.Shape(3).GetPoints(), Shifted(first, 15));
    QCOMPARE(w.Shape(4).GetPoints(), Shifted(second, 15));
    QCOMPARE(w.Selected(), (QStringList{"ε1", "ε2"}));
    // The names cannot tell the copies from the originals, since both are ε1 and ε2. The two new
    // shapes are therefore checked by their index as well.
    QVERIFY(w.Shape(3).Selected() && w.Shape(4).Selected());
    // The counter grows by the number of pasted shapes, here from 3 to 5, and by two again at the
    // second paste.
    QCOMPARE(w.form->G.ShapeCounter, 5);
    QVERIFY(w.form->G.Modified);
    QCOMPARE(w.form->windowTitle(), QString("Ανώνυμο - Kardela (modified)"));

    SetModified(*w.form, false);
    ToolbarButton(w.form->tlbOptions, 9)->trigger();
    QCOMPARE(w.form->G.Shapes.size(), size_t{7});
    // Every paste lands at the same place: the file keeps the copied shapes.
    QCOMPARE(w.Shape(5).GetPoints(), Shifted(first, 15));
    QCOMPARE(w.Shape(6).GetPoints(), Shifted(second, 15));
    // A paste moves the selection to the shapes it adds, so those of the first paste have to lose
    // it.
    QVERIFY(!w.Shape(3).Selected() && !w.Shape(4).Selected());
    QVERIFY(w.Shape(5).Selected() && w.Shape(6).Selected());
    QCOMPARE(w.form->G.ShapeCounter, 7);
    QVERIFY(w.form->G.Modified);
    QVERIFY(w.msg.Calls.isEmpty());
}

void tst_EditCommands::cutOneOfThreeThenPaste()
{
    DrawingWindow w;
    DrawThree(w);
    w.Select({1});
    // Taken before the cut, because the shape is gone from the drawing afterwards.
    const Points cut = w.Shape(1).GetPoints();
    SetModified(*w.form, false);

    w.form->mnuEditCut->trigger();
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε3"}));
    QVERIFY(w.Selected().isEmpty());
    QCOMPARE(w.form->G.ShapeCounter, 2);
    QVERIFY(w.form->G.Modified);
    // unit.sav is needed only while the cut is going on and must not be left behind when it
    // succeeds.
    QVERIFY(!QFileInfo::exists(w.ScratchFile("unit.sav")));
    QCOMPARE(CutCopy(*w.form), 0);
    QCOMPARE(w.Paste(), 1);

    w.form->mnuEditPaste->trigger();
    // The shape returns at the end of the list, not at its old place between ε1 and ε3.
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε3", "ε2"}));
    QCOMPARE(w.Shape(2).GetPoints(), Shifted(cut, 15));
    QCOMPARE(w.Selected(), QStringList{"ε2"});
    QCOMPARE(w.form->G.ShapeCounter, 3);
    w.DrawSegment(300, 300, 350, 300);
    // The counter went from 3 to 2 with the cut and back to 3 with the paste, so the next name is
    // ε4 and does not clash with the pasted ε2.
    QCOMPARE(w.Shape(3).Name(), QString("ε4"));
}

void tst_EditCommands::cutEverythingWithDelete()
{
    DrawingWindow w;
    w.DrawSegment(10, 10, 50, 10);
    w.DrawSegment(10, 40, 50, 60);
    w.form->mnuEditSelectAll->trigger();
    // Delete acts as Cut, not as a plain removal: the shapes go to the clipboard file and can be
    // pasted back. Here no shape is kept, so the cut also has to work with nothing left to save.
    CanvasDriver(*w.form).KeyDown(Qt::Key_Delete);
    QVERIFY(w.form->G.Shapes.empty());
    QCOMPARE(w.form->G.ShapeCounter, 0);
    QVERIFY(!QFileInfo::exists(w.ScratchFile("unit.sav")));
    QCOMPARE(CutCopy(*w.form), 0);
    QCOMPARE(w.Paste(), 1);
    ToolbarButton(w.form->tlbOptions, 9)->trigger();
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2"}));
}

void tst_EditCommands::deleteWithNothingSelected()
{
    DrawingWindow w;
    w.DrawSegment(10, 10, 50, 10);
    // A drawn shape stays selected, so the selection has to be cleared first or Delete would cut
    // it.
    w.Select({});
    SetModified(*w.form, false);
    CanvasDriver(*w.form).KeyDown(Qt::Key_Delete);
    QCOMPARE(w.Names(), QStringList{"ε1"});
    QVERIFY(!w.form->G.Modified);
    QCOMPARE(w.Paste(), 0);
    // With nothing selected no clipboard file may be written at all, since an empty one would
    // replace an earlier copy and might switch Paste on.
    QVERIFY(!QFileInfo::exists(w.ScratchFile("unit.tmp")));
}

void tst_EditCommands::selectAll_data()
{
    QTest::addColumn<int>("shapes");
    QTest::newRow("empty drawing") << 0;
    QTest::newRow("two shapes") << 2;
}

void tst_EditCommands::selectAll()
{
    QFETCH(int, shapes);
    DrawingWindow w;
    for (int n = 0; n < shapes; ++n)
        w.DrawSegment(10, 10 + 30 * n, 50, 10 + 30 * n);
    // Clears the selection left by drawing, so that the result comes from the command. With no
    // shapes both lists are empty and still equal, and Cut and Copy have to stay off.
    w.Select({});
    SetModified(*w.form, false);
    w.form->mnuEditSelectAll->trigger();
    QCOMPARE(w.Selected(), w.Names());
    QCOMPARE(CutCopy(*w.form), shapes > 0 ? 1 : 0);
    QVERIFY(w.form->mnuEditSelectAll->isEnabled());
    // Selecting is not a change to the drawing.
    QVERIFY(!w.form->G.Modified);
}

void tst_EditCommands::undoTheLastShape()
{
    DrawingWindow w;
    w.DrawSegment(10, 10, 50, 10);
    w.DrawSegment(10, 40, 50, 60);
    QVERIFY(w.form->mnuEditUndo->isEnabled());
    SetModified(*w.form, false);

    w.form->mnuEditUndo->trigger();
    QCOMPARE(w.Names(), QStringList{"ε1"});
    // Undo puts back the drawing as it was before ε2, but not its selection, which is why Cut and
    // Copy go off below.
    QVERIFY(w.Selected().isEmpty());
    QCOMPARE(w.form->G.ShapeCounter, 1);
    QVERIFY(w.form->G.Modified);
    QVERIFY(w.form->windowTitle().endsWith(" (modified)"));
    // There is a single undo step: the copy is used up once it has been restored, and triggering
    // the command again has no effect.
    QVERIFY(!w.form->mnuEditUndo->isEnabled());
    QCOMPARE(CutCopy(*w.form), 0);
    // A second undo waits for the next change that writes a copy.
    w.form->mnuEditUndo->trigger();
    QCOMPARE(w.Names(), QStringList{"ε1"});
    w.DrawSegment(100, 100, 200, 100);
    QCOMPARE(w.Shape(1).Name(), QString("ε2"));
    w.form->mnuEditUndo->trigger();
    QCOMPARE(w.Names(), QStringList{"ε1"});
}

void tst_EditCommands::undoAfterCutRestoresTheCopyBeforeIt()
{
    DrawingWindow w;
    DrawThree(w);
    w.Select({0});
    // The list goes from ε1, ε2, ε3 to ε2, ε3 with the cut and to ε2, ε3, ε1 with the paste.
    // Neither command writes a new copy for Undo.
    w.form->mnuEditCut->trigger();
    w.form->mnuEditPaste->trigger();
    QCOMPARE(w.Names(), (QStringList{"ε2", "ε3", "ε1"}));
    // The copy written before ε3 was drawn: the cut and paste are dropped.
    w.form->mnuEditUndo->trigger();
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2"}));
    // ε1 is back at its drawn place. Had the pasted shape survived, its points would be 15 further
    // on.
    QCOMPARE(w.Shape(0).GetPoints(), (Points{{10, 10}, {50, 10}}));
}

void tst_EditCommands::failedCutChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("failing");
    // The second column names the file that the message must mention. In a read-only folder
    // neither file can be written, and it is unit.sav that is reported.
    QTest::newRow("read-only folder") << "read-only" << "unit.sav";
    QTest::newRow("kept shapes' file") << "block" << "unit.sav";
    QTest::newRow("clipboard file") << "block" << "unit.tmp";
    QTest::newRow("no scratch folder") << "no folder" << "unit.sav";
}

void tst_EditCommands::failedCutChangesNothing()
{
    QFETCH(QString, how);
    QFETCH(QString, failing);
    DrawingWindow w;
    DrawThree(w);
    // Two shapes that are not neighbours, so that a wrong order or a lost selection after the
    // failed cut would show.
    w.Select({0, 2});
    SetModified(*w.form, false);
    const QString sFolder = w.form->Scratch().Path();
    if (how == "read-only") {
        // Root may write whatever the permissions say, so the cut would succeed and the row would
        // prove nothing.
        if (::geteuid() == 0)
            QSKIP("a read-only folder does not stop root");
        QVERIFY(QFile::setPermissions(sFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (how == "no folder") {
        QVERIFY(w.form->Scratch().Remove());
    } else {
        Block(w.ScratchFile(failing));
    }

    w.form->mnuEditCut->trigger();
    // Write permission comes back before the first check that could leave the test, so that the
    // folder can still be removed at the end. Where the folder is already gone this fails, and the
    // result is ignored on purpose.
    QFile::setPermissions(sFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Without a folder there is no path to show, so the message has the bare file name.
    const QString sShown = how == "no folder" ? failing : w.ScratchFile(failing);
    QCOMPARE(w.Prompts(), QStringList{"Δεν μπορώ να γράψω το αρχείο '" + sShown + "'"});
    QCOMPARE(w.msg.Calls.first().Style, 48);
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2", "ε3"}));
    QCOMPARE(w.Selected(), (QStringList{"ε1", "ε3"}));
    QCOMPARE(w.form->G.ShapeCounter, 3);
    QVERIFY(!w.form->G.Modified);
    QCOMPARE(w.Paste(), 0);
    // In one row a folder with this name was put there by the test, so the check asks for a plain
    // file and not for mere existence. When the clipboard file is the one that fails, it also
    // proves that unit.sav was not left behind.
    QVERIFY(!QFileInfo(w.ScratchFile("unit.sav")).isFile());
}

void tst_EditCommands::unreadableClipboardPastesNothing_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed by another program") << true;
    QTest::newRow("cut short") << false;
}

void tst_EditCommands::unreadableClipboardPastesNothing()
{
    QFETCH(bool, removed);
    DrawingWindow w;
    w.DrawSegment(10, 10, 50, 10);
    w.DrawSegment(10, 40, 50, 60);
    w.Select({0, 1});
    w.form->mnuEditCopy->trigger();
    // Both shapes are in the clipboard, but only ε2 is selected now. That makes the selection
    // after the failed paste differ from what a successful one would give.
    w.Select({1});
    SetModified(*w.form, false);
    const QString sClipboard = w.ScratchFile("unit.tmp");
    if (removed) {
        QVERIFY(QFile::remove(sClipboard));
    } else {
        // The second record loses its last line: the first alone is no paste.
        QFile file(sClipboard);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Three bytes are one digit and its CR LF. The file is closed at the end of this block,
        // before the paste opens it.
        QVERIFY(file.resize(file.size() - 3));
    }

    w.form->mnuEditPaste->trigger();
    QCOMPARE(w.Prompts(), QStringList{"Δεν μπορώ να διαβάσω το αρχείο '" + sClipboard + "'"});
    QCOMPARE(w.msg.Calls.first().Style, 48);
    // The records are all read before any is added, so a bad second record keeps the good first
    // one out too.
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2"}));
    QCOMPARE(w.Selected(), QStringList{"ε2"});
    QCOMPARE(w.form->G.ShapeCounter, 2);
    QVERIFY(!w.form->G.Modified);
}

void tst_EditCommands::undoNeverRestoresAStaleCopy()
{
    DrawingWindow w;
    w.DrawSegment(10, 10, 50, 10);
    QVERIFY(w.form->mnuEditUndo->isEnabled());
    // The copy before the second shape cannot be written: the shape is
    // still drawn, and Undo cannot bring back the copy before the first.
    QVERIFY(QFile::remove(w.ScratchFile("unit.und")));
    // The earlier copy was removed first, because a folder cannot be made where a file of that
    // name exists.
    Block(w.ScratchFile("unit.und"));
    w.DrawSegment(10, 40, 50, 60);
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2"}));
    QVERIFY(!w.form->mnuEditUndo->isEnabled());
    // A copy for Undo that cannot be written raises no message, unlike a failed cut: the user
    // asked for a shape and got it, and the only sign is that Undo is off.
    QVERIFY(w.msg.Calls.isEmpty());

    // A copy removed before Undo: the drawing stays, with the message.
    QVERIFY(QDir(w.ScratchFile("unit.und")).removeRecursively());
    // With the folder out of the way the copy can be written again, so this shape switches Undo
    // back on.
    w.DrawSegment(100, 100, 200, 100);
    QVERIFY(w.form->mnuEditUndo->isEnabled());
    QVERIFY(QFile::remove(w.ScratchFile("unit.und")));
    SetModified(*w.form, false);
    w.form->mnuEditUndo->trigger();
    QCOMPARE(w.Prompts(), QStringList{"Δεν μπορώ να διαβάσω το αρχείο '" + w.ScratchFile("unit.und") + "'"});
    QCOMPARE(w.Names(), (QStringList{"ε1", "ε2", "ε3"}));
    QVERIFY(!w.form->G.Modified);
    // The failed attempt also turns Undo off, so the same message cannot be raised again by a copy
    // that is gone.
    QVERIFY(!w.form->mnuEditUndo->isEnabled());
}

void tst_EditCommands::pasteOutlivesNewAndOpen_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("New") << false;
    QTest::newRow("Open") << true;
}

void tst_EditCommands::pasteOutlivesNewAndOpen()
{
    QFETCH(bool, open);
    DrawingWindow w;
    w.DrawSegment(10, 10, 50, 10);
    // The shape is still selected from drawing, so it can be copied at once.
    w.form->mnuEditCopy->trigger();
    SetModified(*w.form, false);
    if (open) {
        // The answer must be in place before Open is triggered, since the command asks the dialog
        // service for the file name.
        InstallService<ScriptedCommonDialog>(w.form->Services().dlgCommon).Replies
            << QStringLiteral(TEST_DATA_DIR "/geometry/plan.vqx");
        w.form->mnuFileOpen->trigger();
        QCOMPARE(w.form->G.Shapes.size(), size_t{4});
    } else {
        w.form->mnuFileNew->trigger();
        QVERIFY(w.form->G.Shapes.empty());
    }
    QCOMPARE(w.Paste(), 1);
    w.form->mnuEditPaste->trigger();
    QCOMPARE(w.Selected(), QStringList{"ε1"});
    // The pasted shape is the last one, whether the drawing was empty or had four shapes. Its
    // points are the copied ones plus 15: 10 becomes 25 and 50 becomes 65.
    QCOMPARE(w.Shape(w.form->G.Shapes.size() - 1).GetPoints(), (Points{{25, 25}, {65, 25}}));
}

void tst_EditCommands::scratchFolderPrivateAndRemoved()
{
    DrawingWindow w;
    w.DrawSegment(10, 10, 50, 10);
    w.form->mnuEditCopy->trigger();
    // The path is kept in a string because it is needed again after the folder has been removed.
    const QString sFolder = w.form->Scratch().Path();
    QCOMPARE(QFileInfo(w.ScratchFile("unit.tmp")).absolutePath(), sFolder);
    QCOMPARE(QFileInfo(w.ScratchFile("unit.und")).absolutePath(), sFolder);
    QVERIFY(QFileInfo(w.ScratchFile("unit.tmp")).isFile());
    QVERIFY(QFileInfo(w.ScratchFile("unit.und")).isFile());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(sFolder).constData(), &st), 0);
    // The mask keeps the set-id and sticky bits as well as the nine permission bits, so the mode
    // must be exactly read, write and enter for the owner and nothing for anyone else.
    QCOMPARE(int(st.st_mode & 07777), 0700);

    SetModified(*w.form, false);
    QVERIFY(w.form->close());
    // The window object still exists at this point, so it is closing that removes the folder, not
    // the destructor.
    QVERIFY(!QFileInfo::exists(sFolder));
}

QTEST_MAIN(tst_EditCommands)
#include "tst_EditCommands.moc"
