// The shell in Mosaic's main window: its help window and the document
// hooks its File menu reaches.

#include "mosaic/frmMain.h"
#include "tests/common/ProgramShellChecks.h"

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
        auto& dialog = InstallService<ScriptedCommonDialog>(w.Services().dlgCommon);
        w.G.FileName = "old";
        w.G.DocumentFolder = "/before";
        w.G.DefaultExtension = "bmp";
        dialog.Replies = {QString("/pictures/tile.gif")};
        FileOpen(w);
        QCOMPARE(dialog.Calls.size(), 1);
        // The loader refuses until it exists: the name stays.
        QCOMPARE(w.G.FileName, QString("old"));
        QCOMPARE(w.G.DocumentFolder, QString("/before"));
    }

    void saveReachesTheWriter()
    {
        frmMain w;
        w.G.DefaultExtension = "bmp";
        CheckSaveReachesTheWriter(w);
    }
};

QTEST_MAIN(tst_MosaicShell)
#include "tst_MosaicShell.moc"
