// The Qt file dialog: filters written for QFileDialog, names matched
// without regard to case, the chosen path returned as typed (no suffix
// added, no overwrite question), and a cancel that keeps FileName.

#include "platform/ui/QtCommonDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
void Touch(const QString& sPath)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The names the dialog lists in its folder, once it has read it.
QStringList ListedNames(QFileDialog* dialog)
{
    // The lookup goes by the object name inside Qt's own widget dialog; if no such view is found,
    // the caller gets an empty list.
    auto* view = dialog->findChild<QAbstractItemView*>("listView");
    QStringList names;
    if (!view)
        return names;
    QAbstractItemModel* model = view->model();
    // The folder is read in the background, so rows turn up only while events run. The wait ends
    // at the first row or after 3 seconds, and a timeout gives an empty list.
    if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) > 0; }, 3000))
        return names;
    for (int i = 0; i < model->rowCount(view->rootIndex()); ++i)
        names.append(model->index(i, 0, view->rootIndex()).data().toString());
    // Sorting makes the result independent of the view's order. It compares by character code, so
    // capitals come first: A.BMP before b.bmp.
    names.sort();
    return names;
}
}

class tst_CommonDialog : public QObject {
    Q_OBJECT
private slots:
    void nameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("save") << "Picture Files (*.bmp)|*.bmp" << QStringList{"Picture Files (*.bmp)"};
        QTest::newRow("open") << "Pictures (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg"
                              << QStringList{"Pictures (*.bmp *.gif *.jpg)"};
        // A label without its pattern gets it appended, so Geometry with *.vqx becomes "Geometry
        // (*.vqx)", while Bitmap already shows its own and stays as it is.
        QTest::newRow("two pairs") << "Geometry|*.vqx|Bitmap (*.bmp)|*.bmp"
                                   << QStringList{"Geometry (*.vqx)", "Bitmap (*.bmp)"};
        QTest::newRow("none") << "" << QStringList{};
    }
    void nameFilters()
    {
        QFETCH(QString, filter);
        QTEST(QtCommonDialog::NameFilters(filter), "filters");
    }

    void openListsPicturesOfAnyCase()
    {
        QTemporaryDir dir;
        for (const char* name : {"A.BMP", "b.bmp", "c.Jpg", "d.png"})
            Touch(dir.path() + "/" + name);
        QStringList listed;
        // Must be queued before ShowOpen, which blocks until the dialog closes; the timer then
        // fires inside the dialog's own event loop. The captured locals outlive it because
        // ShowOpen returns first.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            listed = ListedNames(dialog);
            dialog->reject();
        });
        QtCommonDialog dlg;
        dlg.Filter = "Pictures (*.bmp;*.gif;*.jpg)|*.bmp;*.gif;*.jpg";
        dlg.InitDir = dir.path();
        // A preset name lets the test tell a cancel that keeps FileName from one that clears it.
        dlg.FileName = "kept";
        QVERIFY(!dlg.ShowOpen(nullptr));
        QCOMPARE(dlg.FileName, QString("kept"));
        QCOMPARE(listed, (QStringList{"A.BMP", "b.bmp", "c.Jpg"}));
    }

    void saveReturnsTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no extension") << "tile";
        QTest::newRow("existing file, no question") << "old.bmp";
    }
    void saveReturnsTheNameAsTyped()
    {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        Touch(dir.path() + "/old.bmp");
        QString shownName;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(edit);
            // Read before setText replaces it, to prove the dialog opened with FileName filled in.
            shownName = edit->text();
            edit->setText(typed);
            // QFileDialog makes accept protected, but it is public in QDialog. The call is
            // virtual, so the file dialog's own checks still run.
            static_cast<QDialog*>(dialog)->accept();
        });
        QtCommonDialog dlg;
        dlg.Filter = "Picture Files (*.bmp)|*.bmp";
        dlg.InitDir = dir.path();
        dlg.FileName = "untitled";
        QVERIFY(dlg.ShowSave(nullptr));
        QCOMPARE(shownName, QString("untitled"));
        // Typing "tile" must give the folder plus "tile", without .bmp. For old.bmp an overwrite
        // question would wait here, as nothing answers it.
        QCOMPARE(dlg.FileName, dir.path() + "/" + typed);
    }
};

QTEST_MAIN(tst_CommonDialog)
#include "tst_CommonDialog.moc"
