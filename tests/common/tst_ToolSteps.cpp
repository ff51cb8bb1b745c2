// The tool table the canvas handlers dispatch through: each step reaches
// the form with its event, steps and tools that are missing do nothing, and
// a release step runs only after a move unless its tool says otherwise.

#include "common/ToolSteps.h"

#include <QStringList>
#include <QTest>

namespace {
struct Form {
    QStringList Calls;
};

void Begin(Form& form)
{
    form.Calls << "begin";
}

void Drag(Form& form, int nShift)
{
    form.Calls << QString("drag %1").arg(nShift);
}

void Finish(Form& form, const CanvasEvent& event)
{
    form.Calls << QString("finish %1 at %2,%3").arg(event.Button).arg(event.X).arg(event.Y);
}

using Steps = ToolSteps<Form>;

// Tool 2 has every step, 3 a release that needs no move, 5 a move alone;
// 1 and 4 are not listed.
const ToolTable<Form>& Table()
{
    static const ToolTable<Form> table{
        {.Tool = 5, .Move = Steps::Shifted<Drag>},
        {.Tool = 2, .Press = Steps::Plain<Begin>, .Move = Steps::Shifted<Drag>, .Release = Finish},
        {.Tool = 3, .Release = Finish, .ReleaseNeedsMove = false},
    };
    return table;
}

// Press, move and release of one drag with tool nTool; bMoved as the
// release reports it.
QStringList Drive(int nTool, bool bMoved)
{
    Form form;
    Table().Press(form, nTool, {1, 0, 10, 20});
    Table().Move(form, nTool, {1, 3, 11, 21});
    Table().Release(form, nTool, {1, 3, 12, 22}, bMoved);
    return form.Calls;
}
}

class tst_ToolSteps : public QObject {
    Q_OBJECT
private slots:
    void dispatch_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("every step, in order") << 2 << true
                                              << QStringList{"begin", "drag 3", "finish 1 at 12,22"};
        QTest::newRow("no move: no release step") << 2 << false << QStringList{"begin", "drag 3"};
        QTest::newRow("release that needs no move") << 3 << false << QStringList{"finish 1 at 12,22"};
        QTest::newRow("missing press and release") << 5 << true << QStringList{"drag 3"};
        QTest::newRow("tool between listed ones") << 4 << true << QStringList{};
        QTest::newRow("tool 0, none chosen yet") << 0 << true << QStringList{};
        QTest::newRow("tool past the last") << 6 << true << QStringList{};
        QTest::newRow("negative tool") << -1 << true << QStringList{};
    }

    void dispatch()
    {
        QFETCH(int, tool);
        QFETCH(bool, moved);
        QFETCH(QStringList, calls);
        QCOMPARE(Drive(tool, moved), calls);
    }
};

QTEST_GUILESS_MAIN(tst_ToolSteps)
#include "tst_ToolSteps.moc"
