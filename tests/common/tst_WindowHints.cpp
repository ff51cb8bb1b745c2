// The window frames the suite's dialogs ask of the desktop: the fixed
// dialogs a title bar only, the help window a close button besides; each
// owned by the main window, which the desktop keeps it over.

#include "ShellTestWindow.h"

#include "common/frmCanvas.h"
#include "common/frmGrid.h"
#include "common/frmHelp.h"
#include "common/frmSide.h"

#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using MakeDialog = std::function<std::unique_ptr<QWidget>(ShellTestWindow&)>;
Q_DECLARE_METATYPE(MakeDialog)

class tst_WindowHints : public QObject {
    Q_OBJECT
private slots:
    void dialogFrames_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("canvas size") << MakeDialog([](ShellTestWindow& w) {
            return std::make_unique<frmCanvas>(w.G, &w);
        }) << false;
        QTest::newRow("grid size") << MakeDialog([](ShellTestWindow& w) {
            return std::make_unique<frmGrid>(w.G, &w);
        }) << false;
        QTest::newRow("side count") << MakeDialog([](ShellTestWindow& w) {
            return std::make_unique<frmSide>(&w);
        }) << false;
        QTest::newRow("help") << MakeDialog([](ShellTestWindow& w) {
            return std::make_unique<frmHelp>(w.Program(), &w);
        }) << true;
    }
    void dialogFrames()
    {
        QFETCH(MakeDialog, make);
        QFETCH(bool, closeBox);
        ShellTestWindow main(ProgramKind::Unit);
        main.show();
        const std::unique_ptr<QWidget> dialog = make(main);
        dialog->show();

        const Qt::WindowFlags flags = dialog->windowFlags();
        QCOMPARE(dialog->windowType(), Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
        // The window menu comes with the close button and goes with it.
        QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeBox);
        for (Qt::WindowType absent : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowContextHelpButtonHint, Qt::FramelessWindowHint})
            QVERIFY2(!flags.testFlag(absent), QByteArray::number(absent, 16).constData());
        QVERIFY(dialog->windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), main.windowHandle());
    }
};

QTEST_MAIN(tst_WindowHints)
#include "tst_WindowHints.moc"
