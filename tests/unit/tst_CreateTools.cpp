// The shape-creation tools 2 to 9 drawing through the real canvas: the
// shapes they append, their names and vertices, the square, circle and arc
// behaviour under a modifier, the vertex lists and the regular polygon
// through the side-count dialog.

#include "UnitFixture.h"
#include "tests/common/DialogDriver.h"

#include "common/ToolSelection.h"
#include "common/frmSide.h"
#include "unit/shapes/cShape.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>

namespace {
using Points = std::vector<ShapePoint>;

// Triggers the toolbar button with index nTool, so a tool is chosen by the same action a click
// would fire. The tool numbers in the data rows are these button indexes.
void UseTool(frmMain& form, int nTool)
{
    ToolbarButton(form.tlbTools, nTool)->trigger();
}

// New shapes are appended, so the newest one is at the back. At least one shape must exist,
// because back() of an empty vector is undefined. The reference lasts only as long as that shape
// stays in the list.
const cShape& Last(const frmMain& form)
{
    return *form.G.Shapes.back();
}
}

class tst_CreateTools : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dragCreates_data();
    void dragCreates();
    void squareBandWithShift();
    void arcWithBothRadii();
    void vertexLists_data();
    void vertexLists();
    void regularPolygon_data();
    void regularPolygon();
    void sideDialogWithoutAnswer_data();
    void sideDialogWithoutAnswer();
    void oneCounterForEveryClass();
    void newShapeTakesAttributesAndSelection();

private:
    // Replaced by init() before each test and each data row. The new window is built before the
    // assignment destroys the old one, so two windows exist for a moment.
    std::unique_ptr<frmMain> m_form;
};

// Qt Test runs this slot before each test function and again for each data row, so counters, names
// and selection start afresh. The menu item is a toggle: triggering it once turns snapping off
// only because a new window starts with it on.
void tst_CreateTools::init()
{
    m_form = StartUnit();
    // Exact pointer positions: snapping off.
    m_form->mnuViewSnap->trigger();
}

// The points column is the exact GetPoints() list, order included. For the arc the first four
// points are the box and the last two the ends of the start and end radius. Its start angle in
// degrees is the vertical travel in pixels: 50 up gives 200 + 50 cos 50° ≈ 232 and 200 - 50 sin
// 50° ≈ 162. The end angle is untouched at 0, which gives 250,200.
void tst_CreateTools::dragCreates_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Points>("points");
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("point at the release") << 2 << QPoint(50, 50) << QPoint(80, 90) << 0 << "cPoint" << "σ1"
                                          << Points{{80, 90}};
    QTest::newRow("segment") << 3 << QPoint(10, 20) << QPoint(110, 70) << 0 << "cLine" << "ε1"
                             << Points{{10, 20}, {110, 70}};
    // The drag runs up and to the left, yet the corners come out sorted: top left first, then
    // clockwise on the screen.
    QTest::newRow("rectangle") << 5 << QPoint(100, 100) << QPoint(40, 70) << 0 << "cRectangle" << "Σ1"
                               << Points{{40, 70}, {100, 70}, {100, 100}, {40, 100}};
    // The horizontal travel, 100 - 40 = 60, sets both sides. The top edge stays at 70, so the
    // bottom is 70 + 60 = 130, below the press at 100.
    QTest::newRow("square with Shift") << 5 << QPoint(100, 100) << QPoint(40, 70) << shift << "cRectangle" << "Σ1"
                                       << Points{{40, 70}, {100, 70}, {100, 130}, {40, 130}};
    QTest::newRow("square with Ctrl") << 5 << QPoint(100, 100) << QPoint(40, 70) << ctrl << "cRectangle" << "Σ1"
                                      << Points{{40, 70}, {100, 70}, {100, 130}, {40, 130}};
    // The press is the centre and the travel gives the half axes: 200 ± 30 across and 200 ± 10
    // down.
    QTest::newRow("ellipse") << 6 << QPoint(200, 200) << QPoint(230, 190) << 0 << "cEllipse" << "κ1"
                             << Points{{170, 190}, {230, 190}, {230, 210}, {170, 210}};
    // The horizontal travel of 30 becomes the radius and the vertical 10 is ignored, so the box is
    // 200 ± 30 both ways.
    QTest::newRow("circle with Ctrl") << 6 << QPoint(200, 200) << QPoint(230, 190) << ctrl << "cEllipse" << "κ1"
                                      << Points{{170, 170}, {230, 170}, {230, 230}, {170, 230}};
    QTest::newRow("circle with Alt") << 6 << QPoint(200, 200) << QPoint(230, 190) << alt << "cEllipse" << "κ1"
                                     << Points{{170, 170}, {230, 170}, {230, 230}, {170, 230}};
    // The arc is a circle of diameter 2 × the horizontal travel whatever
    // the vertical one; one move sets its start angle (50 pixels up).
    QTest::newRow("arc") << 7 << QPoint(200, 200) << QPoint(250, 150) << 0 << "cArc" << "τ1"
                         << Points{{150, 150}, {250, 150}, {250, 250}, {150, 250}, {232, 162}, {250, 200}};
}

void tst_CreateTools::dragCreates()
{
    QFETCH(int, tool);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, mods);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(Points, points);
    UseTool(*m_form, tool);
    CanvasDriver mouse(*m_form);
    // The modifier is held at the release only.
    mouse.Press(from.x(), from.y());
    // This move carries no modifier, so a square or circle in the result can come only from the
    // state at the release. The arc needs the move as well, since it takes its start angle from
    // it.
    mouse.Move(to.x(), to.y());
    mouse.Release(to.x(), to.y(), Qt::KeyboardModifiers(mods));
    // Checked before Last(), which needs a shape to return.
    QCOMPARE(m_form->G.Shapes.size(), size_t{1});
    const cShape& shape = Last(*m_form);
    QCOMPARE(shape.IsTypeOf(), type);
    QCOMPARE(shape.Name(), name);
    QCOMPARE(shape.GetPoints(), points);
    QVERIFY(shape.Selected());
    QVERIFY(m_form->G.Modified);
    QVERIFY(m_form->windowTitle().endsWith(" (modified)"));
    QCOMPARE(m_form->G.ShapeCounter, 1);
    // The preview bands must be hidden again once the shape itself exists, whichever tool was
    // used.
    QVERIFY(!m_form->shpLine[0].Visible && !m_form->shpEllipse.Visible);
    QVERIFY(!m_form->shpRectangle.Visible && !m_form->shpPoint.Visible);
    // The repaint drew it into the picture.
    QVERIFY(m_form->picCanvas->Image != QImage());
}

// The rectangle's preview band reads the modifier afresh at each move, so pressing or letting go
// of Shift in the middle of a drag changes it at once.
void tst_CreateTools::squareBandWithShift()
{
    UseTool(*m_form, 5);
    CanvasDriver mouse(*m_form);
    mouse.Press(100, 100);
    mouse.Move(40, 70, Qt::ShiftModifier);
    const ShapeBand& band = m_form->shpRectangle;
    QVERIFY(band.Visible);
    // The band keeps the corner at the press: 40 + 60 = 100 both across and down.
    QCOMPARE(QRectF(band.Left, band.Top, band.Width, band.Height), QRectF(40, 40, 60, 60));
    // The same position without Shift goes back to the plain rectangle, 100 - 70 = 30 high.
    mouse.Move(40, 70);
    QCOMPARE(QRectF(band.Left, band.Top, band.Width, band.Height), QRectF(40, 70, 60, 30));
    mouse.Release(40, 70);
    QVERIFY(!band.Visible);
}

// An arc is drawn in one drag with two kinds of move: a plain move sets the start radius, a move
// with Shift the end radius. Vertical pixels from the press count as degrees, and the horizontal
// travel gives the radius.
void tst_CreateTools::arcWithBothRadii()
{
    UseTool(*m_form, 7);
    CanvasDriver mouse(*m_form);
    mouse.Press(200, 200);
    // 90 pixels up are 90 degrees, so the start point is 50 above the centre, at 200,150.
    mouse.Move(250, 110);                      // start radius straight up
    // x stays at 250 so that the radius stays 50. 45 pixels down turn the end radius to 45 degrees
    // below, and 200 + 50 cos 45° ≈ 235 in both directions.
    mouse.Move(250, 245, Qt::ShiftModifier);   // end radius 45 degrees below
    mouse.Release(250, 245, Qt::ShiftModifier);
    QCOMPARE(m_form->G.Shapes.size(), size_t{1});
    const cShape& shape = Last(*m_form);
    QCOMPARE(shape.Name(), QString("τ1"));
    QCOMPARE(shape.GetPoints(),
             (Points{{150, 150}, {250, 150}, {250, 250}, {150, 250}, {200, 150}, {235, 235}}));
    QCOMPARE(m_form->shpLine.size(), size_t{1});
    QVERIFY(!m_form->shpLine[0].Visible && !m_form->shpEllipse.Visible);
}

// Both tools go through the same steps and must give the same vertices; only the class and the
// letters of the name differ.
void tst_CreateTools::vertexLists_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("polyline") << 4 << "cPolyline" << "πε1";
    QTest::newRow("polygon") << 8 << "cPolygon" << "π1";
}

// The press sets the first vertex, each tap of Ctrl adds one at the pointer's last position, and
// the release ends the shape.
void tst_CreateTools::vertexLists()
{
    QFETCH(int, tool);
    QFETCH(QString, type);
    QFETCH(QString, name);
    UseTool(*m_form, tool);
    CanvasDriver mouse(*m_form);
    mouse.Press(30, 30);
    // Moving with Ctrl held must not add a vertex by itself: 60,60 appears once in the final list,
    // from the tap that follows.
    mouse.Move(60, 60, Qt::ControlModifier);
    mouse.TapCtrl();
    mouse.Move(90, 30);
    // There is one preview line for each segment. The first is fixed by the tap at 60,60, and the
    // second runs from there to the pointer.
    QCOMPARE(m_form->shpLine.size(), size_t{2});
    QCOMPARE(QPoint(m_form->shpLine[1].X1, m_form->shpLine[1].Y1), QPoint(60, 60));
    QCOMPARE(QPoint(m_form->shpLine[1].X2, m_form->shpLine[1].Y2), QPoint(90, 30));
    QVERIFY(m_form->shpLine[0].Visible && m_form->shpLine[1].Visible);
    mouse.TapCtrl();
    mouse.Move(120, 90);
    mouse.Release(120, 90);
    QCOMPARE(m_form->G.Shapes.size(), size_t{1});
    const cShape& shape = Last(*m_form);
    QCOMPARE(shape.IsTypeOf(), type);
    QCOMPARE(shape.Name(), name);
    // The release point is no vertex.
    QCOMPARE(shape.GetPoints(), (Points{{30, 30}, {60, 60}, {90, 30}}));
    // The extra preview lines are dropped after the release and the one left is hidden, ready for
    // the next drawing.
    QCOMPARE(m_form->shpLine.size(), size_t{1});
    QVERIFY(!m_form->shpLine[0].Visible);

    // A single vertex makes nothing.
    mouse.Press(200, 200);
    mouse.Move(260, 260);
    mouse.Release(260, 260);
    QCOMPARE(m_form->G.Shapes.size(), size_t{1});
    // A drawing that is given up uses no number either.
    QCOMPARE(m_form->G.ShapeCounter, 1);
}

// The press at 200,200 is the centre and the length of the drag is the side, with r = side / (2
// sin(180° / n)). The direction of the drag does not turn the polygon: the triangle is dragged
// downwards, yet its first vertex lies to the right of the centre. The rest follow clockwise on
// the screen, such as 200 - 17.32 / 2 ≈ 191 and 200 + 15 = 215.
void tst_CreateTools::regularPolygon_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Points>("points");
    // A side of 40: the hexagon's circumradius is 40.
    QTest::newRow("hexagon") << 6 << QPoint(240, 200)
                             << Points{{240, 200}, {220, 235}, {180, 235}, {160, 200}, {180, 165}, {220, 165}};
    // A side of 30: r = 30 / (2 sin 60°) ≈ 17.32.
    QTest::newRow("triangle") << 3 << QPoint(200, 230) << Points{{217, 200}, {191, 215}, {191, 185}};
}

void tst_CreateTools::regularPolygon()
{
    QFETCH(int, sides);
    QFETCH(QPoint, to);
    QFETCH(Points, points);
    UseTool(*m_form, 9);
    CanvasDriver mouse(*m_form);
    mouse.Press(200, 200);
    mouse.Move(to.x(), to.y());
    QVERIFY(m_form->shpLine[0].Visible);
    // The answer is arranged before the release, because the side count is asked for while the
    // release is handled and the shape is checked straight after it.
    AnswerSideDialog(sides);
    mouse.Release(to.x(), to.y());
    QCOMPARE(m_form->G.Shapes.size(), size_t{1});
    const cShape& shape = Last(*m_form);
    // The result is an ordinary cPolygon, with the same letter in its name as one drawn vertex by
    // vertex.
    QCOMPARE(shape.IsTypeOf(), QString("cPolygon"));
    QCOMPARE(shape.Name(), QString("π1"));
    QCOMPARE(shape.GetPoints(), points);
    QVERIFY(!m_form->shpLine[0].Visible);
}

// 0 and -1 are no side counts: they tell AnswerSideDialog to cancel the dialog or to close it.
void tst_CreateTools::sideDialogWithoutAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("cancel") << 0;
    QTest::newRow("closed") << -1;
}

// The rectangle drawn first is there to hold a selection, which an abandoned polygon could
// otherwise clear without being noticed.
void tst_CreateTools::sideDialogWithoutAnswer()
{
    QFETCH(int, answer);
    UseTool(*m_form, 5);
    CanvasDriver mouse(*m_form);
    mouse.Drag(10, 10, 50, 50);
    QVERIFY(Last(*m_form).Selected());
    UseTool(*m_form, 9);
    AnswerSideDialog(answer);
    mouse.Drag(200, 200, 240, 200);
    QCOMPARE(m_form->G.Shapes.size(), size_t{1});
    // Still 1: the abandoned polygon took no number, so it leaves no gap in the names.
    QCOMPARE(m_form->G.ShapeCounter, 1);
    // The selection is as it was.
    QVERIFY(Last(*m_form).Selected());
}

// The letter of a name comes from the class, but the number from one counter shared by the whole
// drawing. The first point is therefore σ2 and not σ1 when a rectangle came before it.
void tst_CreateTools::oneCounterForEveryClass()
{
    CanvasDriver mouse(*m_form);
    UseTool(*m_form, 5);
    mouse.Drag(10, 10, 50, 50);
    UseTool(*m_form, 2);
    mouse.Drag(100, 100, 120, 120);
    UseTool(*m_form, 3);
    mouse.Drag(100, 100, 120, 150);
    QCOMPARE(m_form->G.Shapes.size(), size_t{3});
    QCOMPARE(m_form->G.Shapes[0]->Name(), QString("Σ1"));
    QCOMPARE(m_form->G.Shapes[1]->Name(), QString("σ2"));
    QCOMPARE(m_form->G.Shapes[2]->Name(), QString("ε3"));
    // Only the newest shape is selected.
    QVERIFY(!m_form->G.Shapes[0]->Selected());
    QVERIFY(!m_form->G.Shapes[1]->Selected());
    QVERIFY(m_form->G.Shapes[2]->Selected());
}

// A new shape takes the attributes current when it is drawn, so the toolbar and the palette are
// set before the drag. The test then looks at both the shape's values and the painted pixels.
void tst_CreateTools::newShapeTakesAttributesAndSelection()
{
    // Width 3 and a solid fill from the attributes toolbar; red outline
    // (cell 4, left button) and the fill of cell 5 (right button) from the
    // palette.
    ToolbarButton(m_form->tlbDrawing, 3)->trigger();
    ToolbarButton(m_form->tlbDrawing, 11)->trigger();
    QTest::mouseClick(m_form->picPallete, Qt::LeftButton, Qt::NoModifier, QPoint(9, 43));
    QTest::mouseClick(m_form->picPallete, Qt::RightButton, Qt::NoModifier, QPoint(26, 43));
    // Read from the palette rather than written out, so the check holds whatever colour cell 5
    // has.
    const COLORREF fill = m_form->Palette.GetPaletteColor(5);
    UseTool(*m_form, 5);
    CanvasDriver mouse(*m_form);
    mouse.Drag(100, 100, 200, 160);
    const cShape& shape = Last(*m_form);
    QCOMPARE(shape.GetDrawWidth(), 3);
    // A COLORREF keeps red in its lowest byte and a QRgb keeps blue there. That is why shape
    // colours are compared with RGB() and pixels with qRgb() or through ToQRgb().
    QCOMPARE(shape.GetDrawColor(), RGB(255, 0, 0));
    QCOMPARE(shape.GetFillStyle(), 1);
    QCOMPARE(shape.GetFillColor(), fill);
    // The picture shows it filled, its outline over the fill.
    QCOMPARE(m_form->picCanvas->Image.pixel(150, 130), ToQRgb(fill));
    // 150,100 is the middle of the top edge, and 150,130 above is the centre of the rectangle.
    QCOMPARE(m_form->picCanvas->Image.pixel(150, 100), qRgb(255, 0, 0));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(tst_CreateTools)
#include "tst_CreateTools.moc"
