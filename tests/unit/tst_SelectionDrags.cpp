// The select tool and the drag transformations on the real main window:
// which shapes a press selects, what each drag shows in status panel 1 and
// commits for a pointer path, the previews drawn on the canvas picture, the
// reflection axis band, and what Esc held at the release leaves behind.

#include "UnitFixture.h"

#include "common/StatusBar.h"
#include "common/ToolSelection.h"
#include "platform/gdi/DeviceContext.h"
#include "unit/shapes/cArc.h"
#include "unit/shapes/cEllipse.h"
#include "unit/shapes/cLine.h"
#include "unit/shapes/cPolygon.h"
#include "unit/shapes/cRectangle.h"

#include <QLabel>

namespace {
using Points = std::vector<ShapePoint>;

QString Panel(frmMain& form, int n)
{
    return StatusPanel(form.staBar, n)->text();
}

void UseTool(frmMain& form, int nTool)
{
    ToolbarButton(form.tlbTools, nTool)->trigger();
}

// The main window with shapes added straight to the drawing.
struct Drawing {
    std::unique_ptr<frmMain> form = StartUnit();
    CanvasDriver mouse{*form};

    cShape* Rectangle(int nX, int nY, int nWidth, int nHeight, bool bSelected)
    {
        auto shape = std::make_unique<cRectangle>(form->G);
        shape->Create(nX, nY, nWidth, nHeight, 1, 0, 0, 0xFFFFFF, bSelected, "Σ");
        return Add(std::move(shape));
    }
    cShape* Line(int nX1, int nY1, int nX2, int nY2, bool bSelected)
    {
        auto shape = std::make_unique<cLine>(form->G);
        shape->Create(nX1, nY1, nX2, nY2, 1, 0, bSelected, "ε");
        return Add(std::move(shape));
    }
    cShape* Add(std::unique_ptr<cShape> shape)
    {
        cShape* p = shape.get();
        form->G.Shapes.push_back(std::move(shape));
        form->RepaintCanvas();
        return p;
    }
    QRgb Pixel(int nX, int nY) const { return form->picCanvas->Image.pixel(nX, nY) & 0xFFFFFF; }
};

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
}

class tst_SelectionDrags : public QObject {
    Q_OBJECT
private slots:
    void oldestShapeUnderThePointerIsTaken();
    void press_data();
    void press();
    void shiftAddsAndTheDragMovesBoth();
    void pressOnEmptyCanvasRunsNoMoveStep();
    void drags_data();
    void drags();
    void moveWithNothingSelectedStillWritesUndo();
    void previewLeavesThePlaceAndFollowsThePointer();
    void manyStepsShowOneFreshPreview_data();
    void manyStepsShowOneFreshPreview();
    void reflectionAxisBand();
    void escapeHeldAtReleaseCancels_data();
    void escapeHeldAtReleaseCancels();
    void shapeLeavingTheRangeStaysWhileTheOthersCommit();
};

void tst_SelectionDrags::oldestShapeUnderThePointerIsTaken()
{
    Drawing d;
    cShape* vertical = d.Line(100, 50, 100, 150, false);
    cShape* horizontal = d.Line(50, 100, 150, 100, false);
    cShape* slanted = d.Line(50, 150, 150, 50, false);
    UseTool(*d.form, 1);
    d.mouse.Press(100, 100);
    d.mouse.Release(100, 100);
    QVERIFY(vertical->Selected());
    QVERIFY(!horizontal->Selected());
    QVERIFY(!slanted->Selected());
}

void tst_SelectionDrags::press_data()
{
    // Two rectangles: A at (60, 60) and B at (240, 60), both 60 by 60; the
    // presses land on A's top edge, on B's top edge or on empty canvas.
    QTest::addColumn<bool>("aBefore");
    QTest::addColumn<bool>("bBefore");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("aAfter");
    QTest::addColumn<bool>("bAfter");
    QTest::addColumn<bool>("armed");
    const QPoint onA(90, 60), onB(270, 60), empty(400, 300);
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
    const int shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::newRow("selects the hit shape") << false << false << onB << none << false << true << true;
    QTest::newRow("one of several selected keeps only it") << true << true << onB << none << false << true << true;
    QTest::newRow("shift adds") << true << false << onB << shift << true << true << true;
    QTest::newRow("shift on a selected one toggles nothing off") << true << true << onB << shift << true << true << true;
    QTest::newRow("empty canvas deselects everything") << true << true << empty << none << false << false << false;
    QTest::newRow("empty canvas with shift changes nothing") << true << false << empty << shift << true << false << false;
    QTest::newRow("shift and ctrl do not add") << true << false << onB << shiftCtrl << false << true << true;
}

void tst_SelectionDrags::press()
{
    QFETCH(bool, aBefore);
    QFETCH(bool, bBefore);
    QFETCH(QPoint, at);
    QFETCH(int, modifiers);
    QFETCH(bool, aAfter);
    QFETCH(bool, bAfter);
    QFETCH(bool, armed);
    Drawing d;
    cShape* a = d.Rectangle(60, 60, 60, 60, aBefore);
    cShape* b = d.Rectangle(240, 60, 60, 60, bBefore);
    UseTool(*d.form, 1);
    d.mouse.Press(at.x(), at.y(), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(a->Selected(), aAfter);
    QCOMPARE(b->Selected(), bAfter);
    QCOMPARE(d.form->G.DragArmed, armed);
    d.mouse.Release(at.x(), at.y());
    // A press and release without a move commits nothing.
    QVERIFY(!d.form->G.Modified);
}

void tst_SelectionDrags::shiftAddsAndTheDragMovesBoth()
{
    Drawing d;
    cShape* a = d.Rectangle(60, 60, 60, 60, false);
    cShape* b = d.Rectangle(240, 60, 60, 60, false);
    cShape* other = d.Rectangle(60, 240, 60, 60, false);
    UseTool(*d.form, 1);
    d.mouse.Press(90, 60);
    d.mouse.Release(90, 60);
    // The press hit-tests the point as it is; the drag snaps to the grid
    // and so moves in whole grid steps.
    d.mouse.Press(272, 63, Qt::ShiftModifier);
    d.mouse.Move(290, 80, Qt::ShiftModifier);
    d.mouse.Move(305, 112, Qt::ShiftModifier);
    QCOMPARE(Panel(*d.form, 1), QString("Μεταφορά: X 30 Y 60..."));
    d.mouse.Release(305, 112, Qt::ShiftModifier);
    QCOMPARE(a->GetPoints(), (Points{{90, 120}, {150, 120}, {150, 180}, {90, 180}}));
    QCOMPARE(b->GetPoints(), (Points{{270, 120}, {330, 120}, {330, 180}, {270, 180}}));
    QCOMPARE(other->GetPoints(), (Points{{60, 240}, {120, 240}, {120, 300}, {60, 300}}));
    QVERIFY(d.form->G.Modified);
}

void tst_SelectionDrags::pressOnEmptyCanvasRunsNoMoveStep()
{
    Drawing d;
    cShape* a = d.Rectangle(60, 60, 60, 60, true);
    UseTool(*d.form, 1);
    const QImage before = d.form->picCanvas->Image.copy();
    d.mouse.Press(400, 300, Qt::ShiftModifier);
    d.mouse.Move(460, 330);
    QVERIFY(Panel(*d.form, 1).isEmpty());
    d.mouse.Release(460, 330);
    QVERIFY(a->Selected());
    QCOMPARE(a->GetPoints(), (Points{{60, 60}, {120, 60}, {120, 120}, {60, 120}}));
    QVERIFY(!d.form->G.Modified);
    QCOMPARE(d.form->picCanvas->Image, before);
}

void tst_SelectionDrags::drags_data()
{
    // One selected rectangle, (90, 90) to (150, 120); the pointer path is
    // the press and the moves, the last of which the release commits.
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Points>("points");

    // Snapping on (grid 30): steps of 30 pixels, 30 degrees, 0.3 in the
    // factor, the axis on a grid line.
    QTest::newRow("select drag") << 1 << true << QPoint(120, 92) << QList<QPoint>{{140, 100}, {170, 140}}
                                 << "Μεταφορά: X 60 Y 60..."
                                 << Points{{150, 150}, {210, 150}, {210, 180}, {150, 180}};
    QTest::newRow("move") << 10 << true << QPoint(100, 100) << QList<QPoint>{{125, 95}, {137, 68}}
                          << "Μεταφορά: X 60 Y -30..." << Points{{150, 60}, {210, 60}, {210, 90}, {150, 90}};
    QTest::newRow("rotate a quarter turn")
        << 11 << true << QPoint(92, 118) << QList<QPoint>{{100, 80}, {95, 33}} << "Περιστροφή: 90 Μοίρες..."
        << Points{{60, 120}, {60, 60}, {90, 60}, {90, 120}};
    QTest::newRow("scale") << 12 << true << QPoint(88, 91) << QList<QPoint>{{120, 100}, {150, 60}}
                           << "Αυξομείωση: 1,6X 0,7X..." << Points{{90, 90}, {186, 90}, {186, 111}, {90, 111}};
    QTest::newRow("scale one step") << 12 << true << QPoint(88, 91) << QList<QPoint>{{120, 100}}
                                    << "Αυξομείωση: 1,3X 1X..." << Points{{90, 90}, {168, 90}, {168, 120}, {90, 120}};
    QTest::newRow("horizontal axis") << 14 << true << QPoint(300, 300) << QList<QPoint>{{40, 250}, {10, 200}}
                                     << "Οριζόντια Ανάκλαση: 210 ..."
                                     << Points{{90, 330}, {150, 330}, {150, 300}, {90, 300}};
    QTest::newRow("vertical axis") << 13 << true << QPoint(300, 300) << QList<QPoint>{{250, 40}, {200, 10}}
                                   << "Κάθετη Ανάκλαση: 210 ..."
                                   << Points{{330, 90}, {270, 90}, {270, 120}, {330, 120}};

    // Snapping off: the horizontal travel of a rotation does not count; a
    // factor that would be negative is 0.
    QTest::newRow("rotate 45 up") << 11 << false << QPoint(90, 120) << QList<QPoint>{{300, 75}}
                                  << "Περιστροφή: 45 Μοίρες..."
                                  << Points{{69, 99}, {111, 56}, {132, 78}, {90, 120}};
    QTest::newRow("rotate 45 down") << 11 << false << QPoint(90, 120) << QList<QPoint>{{10, 165}}
                                    << "Περιστροφή: -45 Μοίρες..."
                                    << Points{{111, 99}, {154, 141}, {132, 162}, {90, 120}};
    QTest::newRow("scale 50 right 20 up") << 12 << false << QPoint(90, 90) << QList<QPoint>{{140, 70}}
                                          << "Αυξομείωση: 1,5X 0,8X..."
                                          << Points{{90, 90}, {180, 90}, {180, 114}, {90, 114}};
    QTest::newRow("scale 150 left") << 12 << false << QPoint(90, 90) << QList<QPoint>{{-60, 90}}
                                    << "Αυξομείωση: 0X 1X..." << Points{{90, 90}, {90, 90}, {90, 120}, {90, 120}};
}

void tst_SelectionDrags::drags()
{
    QFETCH(int, tool);
    QFETCH(bool, snap);
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QString, text);
    QFETCH(Points, points);
    Drawing d;
    cShape* rect = d.Rectangle(90, 90, 60, 30, true);
    cShape* unselected = d.Line(400, 300, 460, 330, false);
    if (!snap)
        d.form->mnuViewSnap->trigger();
    UseTool(*d.form, tool);
    d.mouse.Press(press.x(), press.y());
    for (const QPoint& p : moves)
        d.mouse.Move(p.x(), p.y());
    QCOMPARE(Panel(*d.form, 1), text);
    // The release point adds nothing to the last move's parameters.
    d.mouse.Release(press.x(), press.y());
    QCOMPARE(rect->GetPoints(), points);
    QVERIFY(rect->Selected());
    QCOMPARE(unselected->GetPoints(), (Points{{400, 300}, {460, 330}}));
    QVERIFY(d.form->G.Modified);
    QVERIFY(Panel(*d.form, 1).isEmpty());
    QVERIFY(Panel(*d.form, 2).isEmpty());

    // The committed drawing is what the canvas shows after the release.
    const QImage shown = d.form->picCanvas->Image.copy();
    d.form->RepaintCanvas();
    QCOMPARE(d.form->picCanvas->Image, shown);

    // The undo copy holds the drawing as it was before the drag.
    QVERIFY(d.form->mnuEditUndo->isEnabled());
    d.form->mnuEditUndo->trigger();
    QCOMPARE(d.form->G.Shapes.front()->GetPoints(), (Points{{90, 90}, {150, 90}, {150, 120}, {90, 120}}));
}

void tst_SelectionDrags::moveWithNothingSelectedStillWritesUndo()
{
    Drawing d;
    cShape* rect = d.Rectangle(90, 90, 60, 30, false);
    UseTool(*d.form, 10);
    d.mouse.Drag(100, 100, 160, 100);
    QCOMPARE(rect->GetPoints(), (Points{{90, 90}, {150, 90}, {150, 120}, {90, 120}}));
    QVERIFY(d.form->G.Modified);
    QVERIFY(d.form->mnuEditUndo->isEnabled());
}

void tst_SelectionDrags::previewLeavesThePlaceAndFollowsThePointer()
{
    Drawing d;
    d.Line(60, 60, 180, 60, true);
    d.Line(60, 200, 180, 200, false);
    UseTool(*d.form, 10);
    d.mouse.Press(90, 60);
    d.mouse.Move(90, 120);
    // The selected line has left its place and is drawn 60 lower, straight
    // on the picture; the unselected one was not touched. A repaint would
    // have drawn the line where its points still are.
    QCOMPARE(d.Pixel(125, 60), White);
    QCOMPARE(d.Pixel(125, 120), Black);
    QCOMPARE(d.Pixel(125, 200), Black);
    d.mouse.Move(90, 150);
    QCOMPARE(d.Pixel(125, 120), White);
    QCOMPARE(d.Pixel(125, 150), Black);
    QCOMPARE(d.Pixel(125, 60), White);
}

void tst_SelectionDrags::manyStepsShowOneFreshPreview_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("move") << 10;
    QTest::newRow("rotate") << 11;
    QTest::newRow("scale") << 12;
}

void tst_SelectionDrags::manyStepsShowOneFreshPreview()
{
    // Every step takes away the figures the step before drew, so after many
    // steps the canvas shows the drawing with each selected shape drawn
    // twice more in the reversible mode: unchanged (where it leaves its
    // place) and with the last step's parameters, as a fresh picture shows
    // them. Filled, hatched, wide and turned figures alike.
    QFETCH(int, tool);
    Drawing d;
    const UnitGlobals& g = d.form->G;
    auto ellipse = std::make_unique<cEllipse>(g);
    ellipse->Create(200, 150, 90, 50, 1, 0x2040C0, 4, 0x30A050, true, "ε");
    d.Add(std::move(ellipse));
    auto wide = std::make_unique<cEllipse>(g);
    wide->Create(320, 260, 60, 110, 4, 0x904010, 1, 0x101080, true, "ζ");
    d.Add(std::move(wide));
    auto arc = std::make_unique<cArc>(g);
    arc->Create(150, 300, 80, 80, 190, 300, 150, 260, 3, 0x0000FF, true, "α");
    d.Add(std::move(arc));
    const std::array<int32_t, 5> xs{260, 340, 330, 300, 250};
    const std::array<int32_t, 5> ys{60, 80, 150, 120, 140};
    auto polygon = std::make_unique<cPolygon>(g);
    polygon->Create(xs, ys, 4, 2, 0x00A0A0, 7, 0xA000A0, true, "π");
    d.Add(std::move(polygon));
    d.Rectangle(60, 200, 50, 70, true);
    d.Line(40, 40, 140, 90, false);
    d.form->mnuViewSnap->trigger();
    UseTool(*d.form, tool);
    const QPoint press(240, 220);
    d.mouse.Press(press.x(), press.y());
    QImage expected = d.form->picCanvas->Image.copy();
    for (int i = 1; i <= 12; ++i)
        d.mouse.Move(press.x() + 7 * i, press.y() - 5 * i + (i % 3) * 4);
    DeviceContext hdc(expected);
    for (const std::unique_ptr<cShape>& shape : d.form->G.Shapes) {
        if (!shape->Selected())
            continue;
        if (tool == 10) {
            shape->Translate(hdc, 0, 0, R2_NOTXORPEN);
            shape->Translate(hdc, g.ParamX, g.ParamY, R2_NOTXORPEN);
        } else if (tool == 11) {
            shape->Rotate(hdc, press.x(), press.y(), 0, R2_NOTXORPEN);
            shape->Rotate(hdc, press.x(), press.y(), g.StartAngle, R2_NOTXORPEN);
        } else {
            shape->Zoom(hdc, press.x(), press.y(), 1, 1, R2_NOTXORPEN);
            shape->Zoom(hdc, press.x(), press.y(), g.StartAngle, g.EndAngle, R2_NOTXORPEN);
        }
    }
    QCOMPARE(d.form->picCanvas->Image, expected);
    d.mouse.Release(press.x(), press.y());
}

void tst_SelectionDrags::reflectionAxisBand()
{
    Drawing d;
    d.Line(60, 60, 180, 60, true);
    for (int tool : {14, 13}) {
        UseTool(*d.form, tool);
        d.mouse.Press(300, 300);
        d.mouse.Move(200, 100);
        const LineBand& axis = d.form->shpLine[0];
        QVERIFY(axis.Visible);
        if (tool == 14) {
            QCOMPARE(QLine(axis.X1, axis.Y1, axis.X2, axis.Y2), QLine(0, 90, 700, 90));
            // The mirror image starts from an axis at 0, far off the canvas,
            // so the shape stays in its place beside its moving image.
            QCOMPARE(d.Pixel(125, 60), Black);
            QCOMPARE(d.Pixel(125, 120), Black);
        } else {
            QCOMPARE(QLine(axis.X1, axis.Y1, axis.X2, axis.Y2), QLine(210, 0, 210, 400));
        }
        d.mouse.KeyDown(Qt::Key_Escape);
        d.mouse.Release(200, 100);
        d.mouse.KeyUp(Qt::Key_Escape);
        QVERIFY(!d.form->shpLine[0].Visible);
    }
}

void tst_SelectionDrags::escapeHeldAtReleaseCancels_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("press");
    QTest::newRow("select drag") << 1 << QPoint(120, 90);
    QTest::newRow("move") << 10 << QPoint(100, 100);
    QTest::newRow("rotate") << 11 << QPoint(90, 120);
    QTest::newRow("scale") << 12 << QPoint(90, 90);
    QTest::newRow("vertical axis") << 13 << QPoint(300, 300);
    QTest::newRow("horizontal axis") << 14 << QPoint(300, 300);
}

void tst_SelectionDrags::escapeHeldAtReleaseCancels()
{
    QFETCH(int, tool);
    QFETCH(QPoint, press);
    Drawing d;
    d.form->G.NameObjects = true;
    d.form->G.NamePoints = true;
    cShape* rect = d.Rectangle(90, 90, 60, 30, true);
    d.Rectangle(60, 60, 120, 90, false);
    const Points before = rect->GetPoints();
    const QImage picture = d.form->picCanvas->Image.copy();
    UseTool(*d.form, tool);
    d.mouse.Press(press.x(), press.y());
    d.mouse.Move(press.x() + 40, press.y() - 70);
    d.mouse.Move(press.x() + 65, press.y() - 35);
    QVERIFY(!Panel(*d.form, 1).isEmpty());
    d.mouse.KeyDown(Qt::Key_Escape);
    d.mouse.Release(press.x() + 65, press.y() - 35);
    d.mouse.KeyUp(Qt::Key_Escape);
    QCOMPARE(rect->GetPoints(), before);
    QVERIFY(!d.form->G.Modified);
    QVERIFY(!d.form->mnuEditUndo->isEnabled());
    QVERIFY(Panel(*d.form, 1).isEmpty());
    // The previews (names included, which do not undo themselves) are gone.
    QCOMPARE(d.form->picCanvas->Image, picture);
}

void tst_SelectionDrags::shapeLeavingTheRangeStaysWhileTheOthersCommit()
{
    Drawing d;
    d.form->mnuViewSnap->trigger();
    cShape* far = d.Line(0, 200, 300000000, 200, true);
    cShape* near = d.Rectangle(60, 60, 30, 30, true);
    UseTool(*d.form, 12);
    // Four times as wide about (30, 60): the far end would pass 2^30.
    d.mouse.Press(30, 60);
    d.mouse.Move(330, 60);
    QCOMPARE(Panel(*d.form, 1), QString("Αυξομείωση: 4X 1X..."));
    d.mouse.Release(330, 60);
    QCOMPARE(far->GetPoints(), (Points{{0, 200}, {300000000, 200}}));
    QCOMPARE(near->GetPoints(), (Points{{150, 60}, {270, 60}, {270, 90}, {150, 90}}));
    QVERIFY(d.form->G.Modified);
}

QTEST_MAIN(tst_SelectionDrags)
#include "tst_SelectionDrags.moc"
