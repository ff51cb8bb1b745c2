// The document commands on a scripted main window, in a temporary folder:
// save, save as, open, the save question, the close check, the caption,
// the path routines, and the one path every write takes.

#include "ScriptedMainWindow.h"

#include "common/DocumentCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs the save, open and close commands against a ScriptedMainWindow whose message boxes and file
// dialog take their replies from lists queued beforehand. A command's outcome is then read from
// its return value, the window's globals, the recorded writes, opens and prompts, and the files on
// disk. The path routines and the atomic writer are called directly, without a window. Every test
// shares one temporary folder, which init() empties first, so no test may count on files from
// another. In the results and the queued answers alike, 6 goes with yes or done, 7 with no or
// failed, and 2 with cancel.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(ProgramKind)

namespace {
// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look the
// same here. Tests that must tell them apart also check the folder's listing.
QByteArray ReadAll(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the function returns, so the bytes are on disk before the command under
// test looks. A failed QVERIFY leaves only this helper: the failure is recorded but the calling
// test runs on.
void WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Keeps the order of the calls, so one comparison with a list checks the number of boxes, their
// order and their texts.
QStringList Prompts(const ScriptedMessageBox& msg)
{
    QStringList prompts;
    for (const auto& call : msg.Calls)
        prompts.append(call.Prompt);
    return prompts;
}
}

class tst_DocumentCommands : public QObject {
    Q_OBJECT
private:
    // Made once with the test object and shared by all its tests and data rows; it is removed when
    // the object goes.
    QTemporaryDir m_dir;
    // Only joins the text: the name may hold a subfolder that does not exist, as "absent/tile.bmp"
    // does.
    QString Path(const QString& sName) const { return m_dir.path() + "/" + sName; }
    // A changed document in the temporary folder.
    void Prepare(ScriptedMainWindow& w, const QString& sName)
    {
        // DocumentPath is left alone, so the document has a name but is not yet tied to a file.
        // With the Mosaic window's extension, the name "tile" makes Save aim at tile.bmp in this
        // folder.
        w.G.DocumentFolder = m_dir.path();
        w.G.FileName = sName;
        // Set directly rather than through SetModified, so the caption does not follow; tests that
        // compare the title after a failure call UpdateCaption first. Without the flag, FileSave
        // returns 6 and writes nothing.
        w.G.Modified = true;
    }

private slots:
    // Qt Test calls this before each test function and before each row of a data-driven one.
    void init()
    {
        QVERIFY(m_dir.isValid());
        for (const QString& sName : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(Path(sName));
        // QFile::remove does not delete folders, and commitFailureIsReported makes one named
        // tile.bmp that would block later writes. Without NoDotAndDotDot the list would hold "."
        // and "..", and the removal would reach the temporary folder itself and its parent.
        for (const QString& sName : QDir(m_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(Path(sName)).removeRecursively();
    }

    // The folder is the text before the last slash, the name runs from there to the last dot, and
    // the extension is what follows that dot.
    void splitFilePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/pics/tile.bmp" << "/pics" << "tile" << "bmp";
        QTest::newRow("two dots cut at the last") << "/pics/a.b.bmp" << "/pics" << "a.b" << "bmp";
        QTest::newRow("no extension") << "/pics/tile" << "/pics" << "tile" << "";
        QTest::newRow("dot in the folder") << "/my.pics/tile.bmp" << "/my.pics" << "tile" << "bmp";
        // The only dot comes before the last slash. A search for the last dot over the whole path
        // would cut inside "my.pics", so a dot counts only after the slash.
        QTest::newRow("dot only in the folder") << "/my.pics/tile" << "/my.pics" << "tile" << "";
        // The last slash is the first character, so the folder is the empty text before it. The
        // last dot decides the type: "gif", with "x.bmp" left as the name.
        QTest::newRow("picture named like a bitmap") << "/x.bmp.gif" << "" << "x.bmp" << "gif";
        // Without a slash the folder and the name keep the caller's values, but the extension is
        // still emptied; it does not become "bmp".
        QTest::newRow("no folder: left as they were") << "tile.bmp" << "old" << "old" << "";
    }
    void splitFilePath()
    {
        QFETCH(QString, path);
        // The outputs start with a marker value, so a row can tell one left untouched ("old") from
        // one that was set to empty.
        QString sFolder = "old", sName = "old", sExtension = "old";
        SplitFilePath(path, sFolder, sName, sExtension);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(sFolder, folder);
        QCOMPARE(sName, name);
        QCOMPARE(sExtension, extension);
    }

    void fileExistsCountsUnreadableFiles()
    {
        WriteFile(Path("locked.bmp"), "x");
        // Takes every permission away: the check must ask whether the file is there, not whether
        // it can be opened.
        QFile::setPermissions(Path("locked.bmp"), QFileDevice::Permissions());
        QVERIFY(FileExists(Path("locked.bmp")));
        QVERIFY(!FileExists(Path("absent.bmp")));
        // Windows refuses to delete a read-only file, so the rights come back before init() next
        // clears the folder.
        QFile::setPermissions(Path("locked.bmp"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void documentFolderStartsAtHome()
    {
        QCOMPARE(DefaultDocumentFolder(), QDir::homePath());
        // Paths are built as folder + "/" + name, so a trailing slash here would be doubled.
        QVERIFY(!DefaultDocumentFolder().endsWith('/'));
    }

    void writeFileAtomically_data()
    {
        QTest::addColumn<QString>("target");      // under the temporary folder
        QTest::addColumn<bool>("before");         // an old file holds "before"
        QTest::addColumn<bool>("writerFails");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("after");    // the target's bytes afterwards
        QTest::newRow("new file") << "tile.bmp" << false << false << true << QByteArray("new bytes");
        QTest::newRow("old file replaced") << "tile.bmp" << true << false << true << QByteArray("new bytes");
        // The writer puts "new bytes" on the device before it reports the failure, so the old
        // "before" survives only if those bytes never reach the target.
        QTest::newRow("writer fails: old file whole") << "tile.bmp" << true << true << false << QByteArray("before");
        QTest::newRow("writer fails: no file made") << "tile.bmp" << false << true << false << QByteArray();
        // The device cannot be opened in a folder that does not exist, so the failure comes before
        // the writer is called.
        QTest::newRow("folder missing") << "absent/tile.bmp" << false << false << false << QByteArray();
    }
    void writeFileAtomically()
    {
        QFETCH(QString, target);
        QFETCH(bool, writerFails);
        QFETCH(bool, before);
        if (before)
            WriteFile(Path(target), "before");
        int nCalls = 0;
        const FileStatus status = WriteFileAtomically(Path(target), [&](QIODevice& device) {
            ++nCalls;
            device.write("new bytes");
            return writerFails ? FileStatus::Fail("no room") : FileStatus::Ok();
        });
        QTEST(status.bOk, "ok");
        // The message is empty exactly when the status is good, so a failure comes with a reason.
        QCOMPARE(status.sMessage.isEmpty(), status.bOk);
        if (writerFails)
            QCOMPARE(status.sMessage, QString("no room"));
        // Only the "folder missing" row has a slash in its target. There the writer must not run
        // at all; in the other rows it runs once, with no retry after a failure.
        QCOMPARE(nCalls, target.contains('/') ? 0 : 1);
        QTEST(ReadAll(Path(target)), "after");
        // Nothing half-written is left beside the target.
        const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
        // The listing must be exactly the target, or nothing where no target was made. A temporary
        // file left behind would show up as an extra name.
        QCOMPARE(files, QFile::exists(Path(target)) ? QStringList{target} : QStringList{});
    }

    void commitFailureIsReported()
    {
        // A folder appears where the file goes while it is written: every
        // write succeeds, the commit cannot put the file in place (for root
        // too, unlike a read-only folder).
        const QString sTarget = Path("tile.bmp");
        // A finished file cannot be renamed onto a folder, so the commit fails although the writer
        // returned Ok.
        auto blockTarget = [&] { QVERIFY(QDir(m_dir.path()).mkdir("tile.bmp")); };
        const FileStatus status = WriteFileAtomically(sTarget, [&](QIODevice& device) {
            device.write("new bytes");
            blockTarget();
            return FileStatus::Ok();
        });
        QVERIFY(!status);
        QVERIFY(!status.sMessage.isEmpty());
        QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
        // mkdir fails on a folder that is already there, so this one must go before blockTarget
        // runs again through the window below.
        QVERIFY(QDir(sTarget).removeRecursively());

        // Through the save command: reported, nothing of the document changes.
        ScriptedMainWindow w;
        Prepare(w, "old");
        // Gives the window its "(modified)" title, so the comparison after the failed save shows
        // that the title was kept.
        UpdateCaption(w);
        w.Dialog.Replies = {sTarget};
        // Runs inside WriteDocument, after Save As has looked for an existing file. The only
        // prompt is therefore the write error, not the overwrite question.
        w.WhileWriting = blockTarget;
        QCOMPARE(FileSaveAs(w), 7);
        QCOMPARE(w.Writes, QStringList{sTarget});
        QCOMPARE(Prompts(w.Msg), QStringList{"Δεν μπορώ να γράψω το αρχείο '" + sTarget + "'"});
        QCOMPARE(w.G.FileName, QString("old"));
        QVERIFY(w.G.Modified);
        // DocumentPath is filled by a save that succeeded, so it stays empty here and the folder's
        // name does not become the document's.
        QVERIFY(w.G.DocumentPath.isEmpty());
        QCOMPARE(w.windowTitle(), QString("old - Pelvion (modified)"));
        QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    }

    void savedFileBecomesTheDocumentsOnlyOnceWritten()
    {
        ScriptedMainWindow w;
        Prepare(w, "tile");
        QCOMPARE(FileSave(w), 6);
        // The writer got the shell's QSaveFile on the document's path.
        QCOMPARE(w.Writes, QStringList{Path("tile.bmp")});
        // The text holds the name the window had while writing, so it also shows that "tile" was
        // in place by then.
        QCOMPARE(ReadAll(Path("tile.bmp")), QByteArray("document tile"));
        QCOMPARE(w.G.DocumentPath, Path("tile.bmp"));
        QVERIFY(!w.G.Modified);
        QCOMPARE(w.windowTitle(), QString("tile - Pelvion"));
    }

    // The name is still the default "untitled", which sends a changed document to Save As. An
    // unchanged one must be turned away before the name is looked at.
    void saveWithoutChangesDoesNothing()
    {
        ScriptedMainWindow w;
        w.G.DocumentFolder = m_dir.path();
        QCOMPARE(FileSave(w), 6);
        QVERIFY(w.Dialog.Calls.isEmpty());
        QVERIFY(w.Writes.isEmpty());
        QVERIFY(w.Msg.Calls.isEmpty());
    }

    void saveOfDefaultNameOpensSaveAs()
    {
        ScriptedMainWindow w;
        Prepare(w, "untitled");
        // A reply of nullopt is a cancelled dialog. FileSave passes the cancel on as 2, which is
        // neither saved (6) nor failed (7).
        w.Dialog.Replies = {std::nullopt};
        QCOMPARE(FileSave(w), 2);
        QCOMPARE(w.Dialog.Calls.size(), 1);
        const auto& call = w.Dialog.Calls.first();
        QVERIFY(call.Save);
        QCOMPARE(call.Flags, 0x80004);
        QCOMPARE(call.Filter, QString("Picture Files (*.bmp)|*.bmp"));
        QCOMPARE(call.InitDir, m_dir.path());
        QCOMPARE(call.FileName, QString("untitled"));
        QVERIFY(w.G.Modified);
        QVERIFY(w.Writes.isEmpty());
    }

    // The default name is "untitled" and the comparison minds case, so "Untitled" counts as a name
    // of the document's own and needs no dialog.
    void saveOfNameDifferingInCaseWritesAtOnce()
    {
        ScriptedMainWindow w;
        Prepare(w, "Untitled");
        QCOMPARE(FileSave(w), 6);
        QVERIFY(w.Dialog.Calls.isEmpty());
        QCOMPARE(w.Writes, QStringList{Path("Untitled.bmp")});
        QVERIFY(!w.G.Modified);
        QCOMPARE(w.windowTitle(), QString("Untitled - Pelvion"));
    }

    void saveAs_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");     // a file of the written name is there
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("result");
        // The file name expected on disk; empty means that nothing may be written.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QStringList>("prompts");
        const QString over = "Τό Αρχείο ' %1' Υπάρχει. Να Χρησιμοποιηθεί?";
        // A missing extension is refused rather than completed with "bmp", and the prompt shows
        // the empty type between its quotes.
        QTest::newRow("no extension") << "tile" << false << QList<int>{} << 7 << "" << "old"
                                      << QStringList{"Κακός Τύπος Αρχείου ''"};
        // The type is compared without regard to case, and the path is built anew with the default
        // extension: "Tile.BMP" is written as "Tile.bmp", the name keeping its capital.
        QTest::newRow("upper-case extension") << "Tile.BMP" << false << QList<int>{} << 6
                                              << "Tile.bmp" << "Tile" << QStringList{};
        QTest::newRow("dotted name") << "a.b.bmp" << false << QList<int>{} << 6 << "a.b.bmp"
                                     << "a.b" << QStringList{};
        // Only the text after the last dot counts, so "x.bmp.gif" is refused as "gif" though it
        // contains ".bmp".
        QTest::newRow("other type after a bitmap name")
            << "x.bmp.gif" << false << QList<int>{} << 7 << "" << "old"
            << QStringList{"Κακός Τύπος Αρχείου 'gif'"};
        // Declining returns 7, the same result as a refused type, and the document gets its name
        // "old" back.
        QTest::newRow("overwrite declined") << "tile.bmp" << true << QList<int>{7} << 7 << ""
                                            << "old" << QStringList{over};
        QTest::newRow("overwrite accepted") << "tile.bmp" << true << QList<int>{6} << 6
                                            << "tile.bmp" << "tile" << QStringList{over};
    }
    void saveAs()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(QList<int>, answers);
        QFETCH(QString, written);
        QFETCH(QStringList, prompts);
        if (exists)
            WriteFile(Path("tile.bmp"), "before");

        ScriptedMainWindow w;
        Prepare(w, "old");
        w.Dialog.Replies = {Path(typed)};
        w.Msg.Answers = answers;
        QTEST(FileSaveAs(w), "result");

        QCOMPARE(w.Writes, written.isEmpty() ? QStringList{} : QStringList{Path(written)});
        QTEST(w.G.FileName, "nameAfter");
        QCOMPARE(w.G.DocumentFolder, m_dir.path());
        // The table holds "%1" where the prompt names the existing file; its full path is filled
        // in here.
        for (QString& sPrompt : prompts)
            sPrompt.replace("%1", Path("tile.bmp"));
        QCOMPARE(Prompts(w.Msg), prompts);
        for (const auto& call : w.Msg.Calls) {
            QCOMPARE(call.Title, QString("Pelvion"));
            // The refusal of a type is the one prompt that starts with this word and has style 48;
            // the overwrite question has style 36.
            QCOMPARE(call.Style, call.Prompt.startsWith("Κακός") ? 48 : 36);
        }
        // The flag is cleared only by a save that wrote: each refused or declined row leaves the
        // document modified.
        QCOMPARE(w.G.Modified, written.isEmpty());
        if (exists && written.isEmpty())
            QCOMPARE(ReadAll(Path("tile.bmp")), QByteArray("before"));
    }

    // Save As takes on the chosen name before it asks, so a "no" has to restore the old one.
    // Otherwise the Save that follows would aim at tile.bmp, the very file the user refused to
    // replace.
    void declinedOverwriteKeepsThePreviousNameForSave()
    {
        WriteFile(Path("tile.bmp"), "before");
        ScriptedMainWindow w;
        Prepare(w, "mine");
        w.Dialog.Replies = {Path("tile.bmp")};
        w.Msg.Answers = {7};
        QCOMPARE(FileSaveAs(w), 7);
        QCOMPARE(FileSave(w), 6);
        QCOMPARE(w.Writes, QStringList{Path("mine.bmp")});
    }

    void failedWriteKeepsModifiedAndTheOldFile()
    {
        WriteFile(Path("tile.bmp"), "before");
        ScriptedMainWindow w;
        Prepare(w, "tile");
        // Marks tile.bmp as the document's own file. Without this, Save would ask about
        // overwriting it, and the write error would not be the only prompt.
        w.G.DocumentPath = Path("tile.bmp");
        w.FailWrites = true;
        UpdateCaption(w);
        QCOMPARE(FileSave(w), 7);
        QCOMPARE(w.Writes, QStringList{Path("tile.bmp")});
        QCOMPARE(Prompts(w.Msg), QStringList{"Δεν μπορώ να γράψω το αρχείο '" + Path("tile.bmp") + "'"});
        QCOMPARE(w.Msg.Calls.first().Style, 48);
        QVERIFY(w.G.Modified);
        QCOMPARE(w.windowTitle(), QString("tile - Pelvion (modified)"));
        // The writer's bytes were thrown away: the old file is whole and alone.
        QCOMPARE(ReadAll(Path("tile.bmp")), QByteArray("before"));
        // The writer's bytes went to the device before it failed, so a single entry here shows
        // that no temporary file was left.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"tile.bmp"});

        // Through save as: the name it had before comes back.
        w.Msg.Calls.clear();
        w.Dialog.Replies = {Path("other.bmp")};
        // FailWrites is still on, so this write fails too, after the name had been changed to
        // "other".
        QCOMPARE(FileSaveAs(w), 7);
        QCOMPARE(w.G.FileName, QString("tile"));
        QVERIFY(w.G.Modified);
        QVERIFY(!QFile::exists(Path("other.bmp")));
        // A failed save keeps the window open on closing.
        w.Msg.Answers = {6};
        // The answer 6 starts a save, which fails because FailWrites is still set. Closing now
        // would lose the changes, so the result must be false.
        QVERIFY(!ConfirmClose(w));
    }

    void open_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QStringList>("prompts");
        // Case does not matter to the type check, yet the path reaches the loader exactly as
        // chosen; no extension is rewritten as it is when saving.
        QTest::newRow("upper-case JPEG") << "PHOTO.JPG" << true << "PHOTO.JPG" << "PHOTO" << QStringList{};
        QTest::newRow("gif") << "p.gif" << true << "p.gif" << "p" << QStringList{};
        // The accepted types are bmp, gif and jpg; "jpeg" is a different text and is refused
        // before the loader is called.
        QTest::newRow("jpeg refused") << "photo.jpeg" << true << "" << "old"
                                      << QStringList{"Κακός Τύπος Αρχείου 'jpeg'"};
        QTest::newRow("no extension") << "photo" << true << "" << "old"
                                      << QStringList{"Κακός Τύπος Αρχείου ''"};
        // The loader is called and returns false. No prompt comes from the command, and the
        // previous name is restored.
        QTest::newRow("loader fails") << "bad.bmp" << false << "bad.bmp" << "old" << QStringList{};
    }
    void open()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, opened);
        ScriptedMainWindow w;
        // Differs from the temporary folder, so the checks can see whether the chosen file's
        // folder was taken over.
        w.G.DocumentFolder = "/elsewhere";
        w.G.FileName = "old";
        QFETCH(bool, loads);
        w.OpenSucceeds = loads;
        // None of the chosen files exists on disk: the scripted loader only records the path it is
        // given.
        w.Dialog.Replies = {Path(chosen)};
        FileOpen(w);

        QCOMPARE(w.Dialog.Calls.size(), 1);
        const auto& call = w.Dialog.Calls.first();
        QVERIFY(!call.Save);
        QCOMPARE(call.Flags, 0x80004);
        QCOMPARE(call.Filter, QString("Pictures (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg"));
        QCOMPARE(call.InitDir, QString("/elsewhere"));
        QCOMPARE(call.FileName, QString());
        QCOMPARE(w.Opens, opened.isEmpty() ? QStringList{} : QStringList{Path(opened)});
        // The loader sees the new name even in the failing row: "bad" while it runs, then "old"
        // again afterwards.
        if (!opened.isEmpty())
            QCOMPARE(w.NameAtOpen, QFileInfo(opened).completeBaseName());
        QTEST(w.G.FileName, "nameAfter");
        // Folder and name move together: both come from the chosen file, or both keep their former
        // values.
        QCOMPARE(w.G.DocumentFolder, w.G.FileName == "old" ? QString("/elsewhere") : m_dir.path());
        QTEST(Prompts(w.Msg), "prompts");
    }

    void openedPictureIsSavedAsBitmapOfItsName()
    {
        ScriptedMainWindow w;
        w.Dialog.Replies = {Path("PHOTO.JPG")};
        FileOpen(w);
        // A successful load clears the flag, and Save does nothing without it.
        w.G.Modified = true;
        QCOMPARE(FileSave(w), 6);
        // An opened picture keeps its name but not its type: PHOTO.JPG gives "PHOTO", and the
        // default extension makes the target PHOTO.bmp, leaving the JPEG alone.
        QCOMPARE(w.Writes, QStringList{Path("PHOTO.bmp")});
        QVERIFY(w.Msg.Calls.isEmpty());
    }

    void savingOverAnotherFileOfTheNameAsks()
    {
        // Opening photo.gif makes the document's name "photo", so Save aims at photo.bmp. That
        // file is not the one opened, so it may not be replaced without asking.
        WriteFile(Path("photo.bmp"), "another picture");
        ScriptedMainWindow w;
        w.Dialog.Replies = {Path("photo.gif")};
        FileOpen(w);
        w.G.Modified = true;

        w.Msg.Answers = {7};
        QCOMPARE(FileSave(w), 7);
        QCOMPARE(Prompts(w.Msg), QStringList{"Τό Αρχείο ' " + Path("photo.bmp") + "' Υπάρχει. Να Χρησιμοποιηθεί?"});
        QCOMPARE(w.Msg.Calls.first().Style, 36);
        QVERIFY(w.Writes.isEmpty());
        QCOMPARE(ReadAll(Path("photo.bmp")), QByteArray("another picture"));

        w.Msg.Answers = {6};
        QCOMPARE(FileSave(w), 6);
        // One entry for two saves: the declined one never reached the writer.
        QCOMPARE(w.Writes, QStringList{Path("photo.bmp")});
        // The bitmap is now the document's own file: replaced without a question.
        w.Msg.Calls.clear();
        // The save just made cleared the flag; without setting it again, FileSave would return
        // early and the missing question would prove nothing.
        w.G.Modified = true;
        QCOMPARE(FileSave(w), 6);
        QVERIFY(w.Msg.Calls.isEmpty());
    }

    void openAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<std::optional<QString>>>("replies");
        QTest::addColumn<QList<bool>>("dialogs");  // Save flag of each dialog shown
        QTest::addColumn<int>("opens");
        QTest::newRow("cancel") << QList<int>{2} << QList<std::optional<QString>>{}
                                << QList<bool>{} << 0;
        // The default name turns the "yes" into a Save As. Cancelling it stops the whole command,
        // so the open dialog never appears.
        QTest::newRow("yes, save dialog cancelled")
            << QList<int>{6} << QList<std::optional<QString>>{std::nullopt} << QList<bool>{true} << 0;
        // Replies are used in order: the save dialog takes saved.bmp, then the open dialog takes
        // /p/a.bmp.
        QTest::newRow("yes, saved, then the open dialog")
            << QList<int>{6} << QList<std::optional<QString>>{Path("saved.bmp"), QString("/p/a.bmp")}
            << QList<bool>{true, false} << 1;
        QTest::newRow("no") << QList<int>{7} << QList<std::optional<QString>>{QString("/p/a.bmp")}
                            << QList<bool>{false} << 1;
    }
    void openAsksAboutUnsavedChanges()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QList<std::optional<QString>>, replies);
        QFETCH(QList<bool>, dialogs);
        ScriptedMainWindow w;
        Prepare(w, "untitled");
        w.Msg.Answers = answers;
        w.Dialog.Replies = replies;
        FileOpen(w);
        QCOMPARE(Prompts(w.Msg), QStringList{"Να Αποθηκευθούν οι αλλαγές στο αρχείο 'untitled' ?"});
        QCOMPARE(w.Msg.Calls.first().Style, 35);
        QList<bool> shown;
        // The Save flags in the order shown tell the two dialogs apart: {true, false} is a save
        // followed by an open.
        for (const auto& call : w.Dialog.Calls)
            shown.append(call.Save);
        QCOMPARE(shown, dialogs);
        QTEST(int(w.Opens.size()), "opens");
    }

    void saveQuestionTextPerProgram_data()
    {
        QTest::addColumn<ProgramKind>("kind");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("Unit") << ProgramKind::Unit
                              << "Να αποθηκευθούν οι αλλαγές στο αρχείο 'Ανώνυμο' ?" << "Kardela";
        QTest::newRow("Mosaic") << ProgramKind::Mosaic
                                << "Να Αποθηκευθούν οι αλλαγές στο αρχείο 'untitled' ?" << "Pelvion";
        QTest::newRow("Motif") << ProgramKind::Motif
                               << "Να Αποθηκευθούν οι αλλαγές στο αρχείο 'untitled' ?" << "Tramelo";
    }
    void saveQuestionTextPerProgram()
    {
        QFETCH(ProgramKind, kind);
        ScriptedMainWindow w(kind);
        // A folder set on purpose: the expected prompts hold the bare name, so it must not appear
        // in them.
        w.G.DocumentFolder = "/far/away";
        w.Msg.Answers = {2};
        // The answer comes back as given; asking alone neither saves nor closes.
        QCOMPARE(AskSaveChanges(w), 2);
        QTEST(w.Msg.Calls.first().Prompt, "prompt");
        QTEST(w.Msg.Calls.first().Title, "title");
    }

    void confirmClose_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("saveDialogOk");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("writes");
        // With no changes the window closes without a question, which is why the list of answers
        // is empty.
        QTest::newRow("no changes") << false << QList<int>{} << false << true << 0;
        QTest::newRow("cancel") << true << QList<int>{2} << false << false << 0;
        QTest::newRow("no") << true << QList<int>{7} << false << true << 0;
        QTest::newRow("yes, save cancelled") << true << QList<int>{6} << false << false << 0;
        QTest::newRow("yes, saved") << true << QList<int>{6} << true << true << 1;
    }
    void confirmClose()
    {
        QFETCH(bool, modified);
        QFETCH(QList<int>, answers);
        QFETCH(bool, saveDialogOk);
        ScriptedMainWindow w;
        Prepare(w, "untitled");
        w.G.Modified = modified;
        w.Msg.Answers = answers;
        // Otherwise the list of replies stays empty, which the scripted dialog treats as a cancel.
        if (saveDialogOk)
            w.Dialog.Replies = {Path("saved.bmp")};
        QTEST(ConfirmClose(w), "closes");
        // One answer is queued for each box expected, so this also rules out an extra overwrite
        // question or error box after a "yes".
        QCOMPARE(w.Msg.Calls.size(), answers.size());
        QTEST(int(w.Writes.size()), "writes");
    }

    void setModifiedRefreshesTheCaptionOnChange()
    {
        ScriptedMainWindow w(ProgramKind::Unit);
        UpdateCaption(w);
        QCOMPARE(w.windowTitle(), QString("Ανώνυμο - Kardela"));
        SetModified(w, true);
        QCOMPARE(w.windowTitle(), QString("Ανώνυμο - Kardela (modified)"));
        // The same flag again changes nothing, not even a stale caption.
        w.G.FileName = "plan";
        // The name was changed behind the caption's back. The title still reads "Ανώνυμο", which
        // shows that an equal flag returns before the caption is rebuilt.
        SetModified(w, true);
        QCOMPARE(w.windowTitle(), QString("Ανώνυμο - Kardela (modified)"));
        SetModified(w, false);
        // A real change of the flag rebuilds the whole caption from the current globals, so "plan"
        // appears only now.
        QCOMPARE(w.windowTitle(), QString("plan - Kardela"));
    }
};

// Creates the QApplication that the windows need before any test runs.
QTEST_MAIN(tst_DocumentCommands)
#include "tst_DocumentCommands.moc"
