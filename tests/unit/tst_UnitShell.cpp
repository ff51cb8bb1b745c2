// The shell in Unit's main window: its help window and the document hooks
// its File menu reaches.

#include "tests/common/ProgramShellChecks.h"
#include "unit/frmMain.h"

class tst_UnitShell : public QObject {
    Q_OBJECT
private slots:
    void factsAreThoseOfTheShellTests() { CheckProgramFacts(UnitProgramInfo(), ProgramKind::Unit); }

    void helpWindow()
    {
        frmMain w;
        CheckHelpWindow(w, {"Kardela [Βοήθεια]", QRect(60, 60, 8265, 4665),
                            {"KARDELA", "ΟΡΙΖΟΝΤΙΑ ΓΡΑΜΜΗ ΕΝΤΟΛΩΝ / ΕΡΓΑΛΕΙΟΘΗΚΗ", "Αρχείο",
                             "Επεξεργασία", "Προβολή", "Μετασχηματισμός", "Μέτρηση", "Επιλογή",
                             "ΑΡΙΣΤΕΡΗ ΚΑΤΑΚΟΡΥΦΗ ΕΡΓΑΛΕΙΟΘΗΚΗ", "ΔΕΞΙΑ ΚΑΤΑΚΟΡΥΦΗ ΕΡΓΑΛΕΙΟΘΗΚΗ"},
                            {"από 10 έως 100 εικονοστοιχεία", "από 10 έως 800 εικονοστοιχεία",
                             "από 3 έως 40", "(0 έως 5)", "Ένα απλό πάτημα χωρίς σύρσιμο δεν βάζει σημείο"}});
    }

    void saveOfDefaultNameGoesToUnitsSaveAs()
    {
        frmMain w;
        auto& dialog = InstallService<ScriptedCommonDialog>(w.Services().dlgCommon);
        w.G.FileName = "Ανώνυμο";
        w.G.DefaultExtension = "vqx";
        w.G.Modified = true;
        // Unit's own save-as, not the shell's bitmap dialog.
        FileSave(w);
        QVERIFY(dialog.Calls.isEmpty());
        QVERIFY(w.G.Modified);
    }

    void saveReachesTheWriter()
    {
        frmMain w;
        w.G.DefaultExtension = "vqx";
        CheckSaveReachesTheWriter(w);
    }
};

QTEST_MAIN(tst_UnitShell)
#include "tst_UnitShell.moc"
