#pragma once
// Checks of the shell as each program's real main window carries it: the
// help window opened from the Help menu, the save command reaching the
// program's document hooks, and the program's facts. Each program's test
// calls them with its own expectations.

#include "TestProgramInfo.h"
#include "common/DocumentCommands.h"
#include "common/frmHelp.h"
#include "common/frmMainBase.h"
#include "platform/ui/RecordingHourglass.h"
#include "platform/ui/ScriptedCommonDialog.h"
#include "platform/ui/ScriptedMessageBox.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

struct HelpExpectation {
    QString Caption;
    QRect TextTwips;          // txtHelp's left, top, width, height in twips
    QStringList Headings;     // lines of the text, in this order
    QStringList Limits;       // phrases the text must contain
};

// Opens the help window through mnuHelpIndex, runs inspect on it while it
// is shown, then closes it with its close box.
template <class Inspect>
void WithHelpWindow(frmMainBase& w, Inspect inspect)
{
    bool bShown = false;
    QTimer::singleShot(0, [&] {
        auto* help = qobject_cast<frmHelp*>(QApplication::activeModalWidget());
        QVERIFY(help);
        bShown = true;
        inspect(*help);
        help->close();
    });
    w.mnuHelpIndex->trigger();
    QVERIFY(bShown);
}

inline void CheckHelpWindow(frmMainBase& w, const HelpExpectation& e)
{
    auto& pointer = InstallService<RecordingHourglass>(w.Services().WaitPointer);
    WithHelpWindow(w, [&](frmHelp& help) {
        // The hourglass covers the window's loading only, not its showing.
        QCOMPARE(pointer.Calls, (QStringList{"Show", "Restore"}));
        QCOMPARE(help.windowTitle(), e.Caption);
        QVERIFY(help.isModal());
        QCOMPARE(help.size(), QSize(TwipsToPixelsX(8370), TwipsToPixelsY(4770)));
        QCOMPARE(help.minimumSize(), help.maximumSize());
        QVERIFY(help.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(help.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(help.txtHelp->geometry(),
                 QRect(TwipsToPixelsX(e.TextTwips.x()), TwipsToPixelsY(e.TextTwips.y()),
                       TwipsToPixelsX(e.TextTwips.width()), TwipsToPixelsY(e.TextTwips.height())));
        QCOMPARE(help.txtHelp->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(help.txtHelp->verticalScrollBar()->maximum() > 0);

        const QStringList lines = help.txtHelp->toPlainText().split('\n');
        qsizetype nAt = 0;
        for (const QString& sHeading : e.Headings) {
            nAt = lines.indexOf(sHeading, nAt);
            QVERIFY2(nAt >= 0, qPrintable("heading missing or out of order: " + sHeading));
        }
        QCOMPARE(lines.first(), e.Headings.first());
        for (const QString& sLimit : e.Limits)
            QVERIFY2(help.txtHelp->toPlainText().contains(sLimit), qPrintable(sLimit));
        // Only the close box closes the window.
        QTest::keyClick(help.txtHelp, Qt::Key_Escape);
        QVERIFY(help.isVisible());
        // What is typed into the text is not kept for the next showing.
        help.txtHelp->selectAll();
        QTest::keyClicks(help.txtHelp, "x");
    });
    WithHelpWindow(w, [&](frmHelp& help) {
        QCOMPARE(help.txtHelp->toPlainText().split('\n').first(), e.Headings.first());
    });
}

// A changed document with a name of its own: Save reaches the program's
// writer through the shell's save path. Until the writer exists it reports
// a failure, so the file already there stays byte for byte, the document
// stays modified and the write-error message names the path.
inline void CheckSaveReachesTheWriter(frmMainBase& w)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto& msg = InstallService<ScriptedMessageBox>(w.Services().MsgBox);
    ShellGlobals& g = w.Globals();
    g.DocumentFolder = dir.path();
    g.FileName = "plan";
    g.Modified = true;
    const QString sPath = dir.path() + "/plan." + g.DefaultExtension;
    g.DocumentPath = sPath;
    {
        QFile old(sPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old document");
    }
    QCOMPARE(FileSave(w), 7);
    QCOMPARE(msg.Calls.size(), 1);
    QCOMPARE(msg.Calls.first().Prompt, "Δεν μπορώ να γράψω το αρχείο '" + sPath + "'");
    QCOMPARE(msg.Calls.first().Title, w.Program().ProgramTitle);
    QVERIFY(g.Modified);
    QFile old(sPath);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old document"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan." + g.DefaultExtension});
}

// The program's facts are those its kind's shell tests run with, so what
// they check holds for the program too (resources aside: the shell tests
// do not load them).
inline void CheckProgramFacts(const ProgramInfo& real, ProgramKind kind)
{
    ProgramInfo expected = TestProgramInfo(kind);
    expected.UndoFileName = real.UndoFileName;
    expected.HelpResource = real.HelpResource;
    expected.SplashResource = real.SplashResource;
    expected.IconFolder = real.IconFolder;
    QVERIFY(real == expected);
}
