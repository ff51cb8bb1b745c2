/*
 * Draws with toolbar tools 5, 6 and 7 on the real main window and saves two pictures of it: one
 * while the third drag is still held, one after its release with object and point names switched
 * on.
 */
#include "UnitFixture.h"
#include "common/ToolSelection.h"
class tst_Scratch : public QObject { Q_OBJECT private slots: void shot(); };
void tst_Scratch::shot() {
    auto form = StartUnit();
    form->resize(1000, 620);
    CanvasDriver m(*form);
    ToolbarButton(form->tlbTools, 5)->trigger(); m.Drag(60, 60, 180, 150);
    ToolbarButton(form->tlbTools, 6)->trigger(); m.Drag(300, 120, 360, 170);
    ToolbarButton(form->tlbTools, 7)->trigger(); m.Press(450, 200); m.Move(520, 120);
    QApplication::processEvents();
    form->grab().save("/tmp/shot.png");
    m.Release(520,120);
    form->mnuViewNameObjects->trigger(); form->mnuViewNamePoints->trigger();
    form->grab().save("/tmp/shot2.png");
}
QTEST_MAIN(tst_Scratch)
#include "tst_Scratch.moc"
