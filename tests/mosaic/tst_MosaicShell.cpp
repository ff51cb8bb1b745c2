// The shell in Mosaic's main window: its help window and the document
// hooks its File menu reaches.

#include "common/core/BitmapFile.h"
#include "mosaic/frmMain.h"
#include "tests/common/ProgramShellChecks.h"

// Each slot builds its own frmMain, so no document state passes from one test to the next. The two
// document tests call FileOpen and FileSave directly, without triggering a menu action.
class tst_MosaicShell : public QObject {
    Q_OBJECT
private slots:
    void factsAreThoseOfTheShellTests() { CheckProgramFacts(MosaicProgramInfo(), ProgramKind::Mosaic); }

    void helpWindow()
    {
        frmMain w;
        CheckHelpWindow(w, {"Pelvion [Βοήθεια]", QRect(30, 30, 8295, 4695),
                            {"PELVION", "ΟΡΙΖΟΝΤΙΑ ΓΡΑΜΜΗ ΕΝΤΟΛΩΝ / ΕΡΓΑΛΕΙΟΘΗΚΗ", "Αρχείο",
                             "Επεξεργασία", "Προβολή", "Επιλογή", "ΑΡΙΣΤΕΡΗ ΚΑΤΑΚΟΡΥΦΗ ΕΡΓΑΛΕΙΟΘΗΚΗ",
                             "ΔΕΞΙΑ ΚΑΤΑΚΟΡΥΦΗ ΕΡΓΑΛΕΙΟΘΗΚΗ"},
                            {"από 10 έως 100 εικονοστοιχεία", "από 10 έως 800 εικονοστοιχεία",
                             "από 3 έως 40", "έως 500 εικονοστοιχεία", "2, 4, 8 ή 16"}});
    }

    void openReachesThePictureLoader()
    {
        frmMain w;
        // Both doubles go in before FileOpen runs; the references kept here give the dialog its
        // answer and read back the recorded calls.
        auto& dialog = InstallService<ScriptedCommonDialog>(w.Services().dlgCommon);
        auto& msg = InstallService<ScriptedMessageBox>(w.Services().MsgBox);
        // Name and folder start with values that the chosen path would not give, so the checks at
        // the end can tell "left alone" from "set again".
        w.G.FileName = "old";
        w.G.DocumentFolder = "/before";
        w.G.DefaultExtension = "bmp";
        dialog.Replies = {QString("/pictures/tile.gif")};
        FileOpen(w);
        QCOMPARE(dialog.Calls.size(), 1);
        // The loader cannot read a missing file: the name stays.
        QCOMPARE(msg.Calls.size(), 1);
        QCOMPARE(msg.Calls[0].Prompt, QString("Δεν μπορω να φορτώσω την εικόνα /pictures/tile.gif"));
        QCOMPARE(w.G.FileName, QString("old"));
        QCOMPARE(w.G.DocumentFolder, QString("/before"));
    }

    // Save replaces the document's own file with the canvas picture.
    void saveReachesTheWriter()
    {
        frmMain w;
        w.InitGlobals();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShellGlobals& g = w.Globals();
        g.DocumentFolder = dir.path();
        g.FileName = "plan";
        g.Modified = true;
        g.DocumentPath = dir.filePath("plan.bmp");
        QFile old(g.DocumentPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old document");
        // Closing flushes the old text to disk before the save and lets the same QFile be opened
        // again for reading.
        old.close();
        QCOMPARE(FileSave(w), 6);
        QVERIFY(!g.Modified);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old text is no bitmap, so equal pictures prove that the file was replaced as a
        // whole.
        QCOMPARE(ReadBitmapFile(old).Image, w.picCanvas->Image);
    }
};

QTEST_MAIN(tst_MosaicShell)
#include "tst_MosaicShell.moc"
