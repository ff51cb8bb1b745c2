// The shell in Motif's main window: its help window and the document hooks
// its File menu reaches.

#include "motif/frmMain.h"
#include "tests/common/ProgramShellChecks.h"

class tst_MotifShell : public QObject {
    Q_OBJECT
private slots:
    void factsAreThoseOfTheShellTests() { CheckProgramFacts(MotifProgramInfo(), ProgramKind::Motif); }

    void helpWindow()
    {
        frmMain w;
        CheckHelpWindow(w, {"Tramelo [Βοήθεια]", QRect(60, 60, 8265, 4665),
                            {"TRAMELO", "ΟΡΙΖΟΝΤΙΑ ΓΡΑΜΜΗ ΕΝΤΟΛΩΝ", "Αρχείο", "Επεξεργασία",
                             "ΑΡΙΣΤΕΡΗ ΚΑΤΑΚΟΡΥΦΗ ΕΡΓΑΛΕΙΟΘΗΚΗ"},
                            {"έως 500 εικονοστοιχεία", "από 1 έως 20"}});
    }

    void saveReachesTheWriter()
    {
        frmMain w;
        w.G.DefaultExtension = "bmp";
        CheckSaveReachesTheWriter(w);
    }
};

QTEST_MAIN(tst_MotifShell)
#include "tst_MotifShell.moc"
