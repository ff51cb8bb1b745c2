// The shell in Unit's main window: its help window and the document hooks
// its File menu reaches.

#include "tests/common/ProgramShellChecks.h"
#include "unit/frmMain.h"
#include "unit/shapes/cPoint.h"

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
                             "από 3 έως 40", "(0 έως 5)", "Ένα απλό πάτημα χωρίς σύρσιμο δεν βάζει σημείο",
                             // A polyline answers the perimeter, not the length.
                             "Το μήκος αφορά τα ευθύγραμμα τμήματα. Η περίμετρος αφορά τα κλειστά σχήματα και τις "
                             "ανοιχτές πολυγωνικές γραμμές"}});
    }

    void saveOfDefaultNameGoesToUnitsSaveAs()
    {
        frmMain w;
        auto& dialog = InstallService<ScriptedCommonDialog>(w.Services().dlgCommon);
        w.G.FileName = "Ανώνυμο";
        w.G.DefaultExtension = "vqx";
        w.G.Modified = true;
        // Unit's own save-as, not the shell's bitmap dialog; cancelled.
        QCOMPARE(FileSave(w), 2);
        QCOMPARE(dialog.Calls.size(), 1);
        QVERIFY(dialog.Calls.first().Save);
        QCOMPARE(dialog.Calls.first().Filter, QString("Geometry Files (*.vqx)|*.vqx|Pictures (*.bmp)| *.bmp"));
        QVERIFY(w.G.Modified);
    }

    // Save reaches Unit's writer through the shell's save path: the file is
    // replaced by the drawing; a drawing that cannot be written (a name the
    // Greek code page cannot hold) leaves the file there byte for byte, the
    // document modified, and the write-error message names the path.
    void saveReachesTheWriter()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        frmMain w;
        auto& msg = InstallService<ScriptedMessageBox>(w.Services().MsgBox);
        w.G.DefaultExtension = "vqx";
        w.G.CanvasSizeX = 700;
        w.G.CanvasSizeY = 400;
        w.G.GridSizeX = 30;
        w.G.GridSizeY = 30;
        w.G.DocumentFolder = dir.path();
        w.G.FileName = "plan";
        const QString sPath = dir.path() + "/plan.vqx";
        w.G.DocumentPath = sPath;
        const auto fileHolds = [&sPath] {
            QFile file(sPath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        w.G.Modified = true;
        QCOMPARE(FileSave(w), 6);
        QCOMPARE(fileHolds(), QByteArray("700\r\n400\r\n30\r\n30\r\n"));
        QVERIFY(!w.G.Modified);

        auto point = std::make_unique<cPoint>(w.G);
        point->Create(10, 20, 1, 0, false, QString::fromUtf8("点"));
        w.G.Shapes.push_back(std::move(point));
        w.G.Modified = true;
        QCOMPARE(FileSave(w), 7);
        QCOMPARE(msg.Calls.size(), 1);
        QCOMPARE(msg.Calls.first().Prompt, "Δεν μπορώ να γράψω το αρχείο '" + sPath + "'");
        QVERIFY(w.G.Modified);
        QCOMPARE(fileHolds(), QByteArray("700\r\n400\r\n30\r\n30\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan.vqx"});
    }
};

QTEST_MAIN(tst_UnitShell)
#include "tst_UnitShell.moc"
