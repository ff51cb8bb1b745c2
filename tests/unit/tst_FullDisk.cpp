// Unit on a real full file system: saving a drawing over its file, exporting
// a bitmap over an old one and cutting with the scratch folder on that disk
// each fail with the write-failure message, and nothing is lost: the old
// file stays byte for byte, the drawing keeps every shape and stays modified.

#include "../support/SmallDisk.h"
#include "DrawingFixture.h"

#include "platform/ui/ScriptedCommonDialog.h"

#include <QDir>

namespace {
const QByteArray kOldFile("700\r\n400\r\n30\r\n30\r\n\"cPoint\"\r\n");

QString WriteFailure(const QString& sPath)
{
    return "Δεν μπορώ να γράψω το αρχείο '" + sPath + "'";
}
}

class tst_FullDisk : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SmallDisk::Empty(); }

    void saveAndExportKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("save the drawing") << "plan.vqx";
        QTest::newRow("export a bitmap") << "plan.bmp";
    }
    void saveAndExportKeepTheOldFile()
    {
        REQUIRE_SMALL_DISK();
        QFETCH(QString, name);
        DrawingWindow w;
        auto& dlg = InstallService<ScriptedCommonDialog>(w.form->Services().dlgCommon);
        const QString sPath = SmallDisk::Path() + "/" + name;
        {
            QFile old(sPath);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOldFile) == kOldFile.size());
        }
        // An ordinary small drawing, the document of that file.
        w.DrawSegment(10, 10, 50, 10);
        w.DrawSegment(10, 40, 50, 60);
        w.form->G.DocumentFolder = SmallDisk::Path();
        w.form->G.FileName = "plan";
        w.form->G.DocumentPath = SmallDisk::Path() + "/plan.vqx";
        UpdateCaption(*w.form);
        w.msg.Answers = {AnswerYes};  // to the overwrite question of the export
        QVERIFY(SmallDisk::Fill());

        if (name.endsWith(".vqx")) {
            QCOMPARE(FileSave(*w.form), 7);
            QCOMPARE(w.Prompts(), QStringList{WriteFailure(sPath)});
        } else {
            dlg.Replies << sPath;
            QCOMPARE(FileSaveAs(*w.form), 7);
            QCOMPARE(w.Prompts().last(), WriteFailure(sPath));
        }
        QCOMPARE(w.msg.Calls.last().Style, 48);
        QCOMPARE(SmallDisk::Bytes(sPath), kOldFile);
        QVERIFY(w.form->G.Modified);
        QCOMPARE(w.form->windowTitle(), QString("plan - Kardela (modified)"));
        QCOMPARE(w.Names(), (QStringList{"ε1", "ε2"}));
    }

    void cutOnAFullScratchDiskKeepsEveryShape()
    {
        REQUIRE_SMALL_DISK();
        SmallDisk::ScratchHere scratch;
        DrawingWindow w;
        QCOMPARE(QFileInfo(w.form->Scratch().Path()).absolutePath(), SmallDisk::Path());
        w.DrawSegment(10, 10, 50, 10);
        w.DrawSegment(10, 40, 50, 60);
        w.DrawSegment(100, 100, 200, 100);
        w.Select({1});
        SetModified(*w.form, false);
        QVERIFY(SmallDisk::Fill());

        w.form->mnuEditCut->trigger();
        QCOMPARE(w.Prompts(), QStringList{WriteFailure(w.ScratchFile("unit.sav"))});
        QCOMPARE(w.Names(), (QStringList{"ε1", "ε2", "ε3"}));
        QCOMPARE(w.Selected(), QStringList{"ε2"});
        QVERIFY(!w.form->G.Modified);
        QCOMPARE(w.Paste(), 0);

        // With room again the cut goes through.
        SmallDisk::Empty();
        w.form->mnuEditCut->trigger();
        QCOMPARE(w.Names(), (QStringList{"ε1", "ε3"}));
        w.form->mnuEditPaste->trigger();
        QCOMPARE(w.Names(), (QStringList{"ε1", "ε3", "ε2"}));
    }
};

SMALL_DISK_TEST_MAIN(tst_FullDisk)
#include "tst_FullDisk.moc"
