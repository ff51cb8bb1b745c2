// Mosaic's painting tools through the real window: each drag paints the
// pixels the same calls on the drawing layer paint, writes its one undo
// copy before it draws (the pencil at its press, the eraser never), and
// paints nothing without a move, with Esc held, or when the side count is
// not given.

#include "MosaicFixture.h"

#include "common/ToolSelection.h"
#include "common/UndoPicture.h"
#include "common/core/FillBrush.h"
#include "platform/gdi/DeviceContext.h"
#include "tests/common/DialogDriver.h"

#include <QAction>
#include <QFile>

#include <functional>

namespace {
using Calls = std::function<void(DeviceContext&)>;

void UseTool(frmMain& form, int nTool)
{
    ToolbarButton(form.tlbTools, nTool)->trigger();
    QCOMPARE(form.G.CurrentTool, nTool);
}

// Attributes that show a wrong pen or brush: a 3-pixel red pen and a blue
// diagonal-cross hatch over a yellow picture.
void PaintingAttributes(frmMain& form)
{
    form.G.LineWidth = 3;
    form.G.OutlineColor = RGB(255, 0, 0);
    form.G.FillStyle = 7;
    form.G.FillColor = RGB(0, 0, 255);
    form.picCanvas->Image.fill(qRgb(255, 255, 0));
}

// The picture the window started from, with calls made on the drawing
// layer with the window's pen and fill brush.
QImage Expected(frmMain& form, const QImage& before, const Calls& calls, bool bBrush = true)
{
    QImage picture = before.copy();
    DeviceContext hdc(picture);
    hdc.SelectPen(CreatePen(form.G.LineWidth, form.G.OutlineColor));
    hdc.SelectBrush(bBrush ? CreateFillBrush(form.G.FillStyle, form.G.FillColor) : NullBrush());
    calls(hdc);
    return picture;
}

QPoint P(int x, int y)
{
    return QPoint(x, y);
}
}

class tst_PaintTools : public QObject {
    Q_OBJECT
private slots:
    void shapesPaintAsTheDrawingLayer_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QList<QPoint>>("drag");  // press, moves; released at the last
        QTest::addColumn<int>("modifiers");       // held at the last move and the release
        QTest::addColumn<bool>("brush");
        QTest::addColumn<Calls>("calls");
        QTest::newRow("line") << 3 << QList{P(10, 10), P(40, 70), P(50, 30)} << 0 << false
                              << Calls([](DeviceContext& hdc) {
                                     hdc.MoveToEx(10, 10);
                                     hdc.LineTo(50, 30);
                                 });
        QTest::newRow("rectangle") << 5 << QList{P(100, 100), P(60, 130)} << 0 << true
                                   << Calls([](DeviceContext& hdc) { hdc.Rectangle(60, 100, 100, 130); });
        QTest::newRow("square with Shift") << 5 << QList{P(100, 100), P(60, 130)} << int(Qt::ShiftModifier) << true
                                           << Calls([](DeviceContext& hdc) { hdc.Rectangle(60, 100, 100, 140); });
        QTest::newRow("ellipse") << 6 << QList{P(100, 100), P(130, 90)} << 0 << true
                                 << Calls([](DeviceContext& hdc) { hdc.Ellipse(70, 90, 130, 110); });
        QTest::newRow("circle with Shift") << 6 << QList{P(100, 100), P(130, 90)} << int(Qt::ShiftModifier) << true
                                           << Calls([](DeviceContext& hdc) { hdc.Ellipse(70, 70, 130, 130); });
        QTest::newRow("circle with Ctrl") << 6 << QList{P(100, 100), P(130, 90)} << int(Qt::ControlModifier) << true
                                          << Calls([](DeviceContext& hdc) { hdc.Ellipse(70, 70, 130, 130); });
        // No vertical travel: both angles stay 0 and the whole circle is drawn.
        QTest::newRow("arc, whole circle") << 7 << QList{P(100, 100), P(140, 100)} << 0 << false
                                           << Calls([](DeviceContext& hdc) {
                                                  hdc.Arc(60, 60, 140, 140, 140, 100, 140, 100);
                                              });
        // 45 up sets the start angle, then 30 below with Shift the end angle.
        QTest::newRow("arc, two angles") << 7 << QList{P(100, 100), P(140, 55), P(140, 130)}
                                         << int(Qt::ShiftModifier) << false << Calls([](DeviceContext& hdc) {
                                                hdc.Arc(60, 60, 140, 140, 128, 72, 135, 120);
                                            });
        // Left of the press point: the radius ends lie on the other side.
        QTest::newRow("arc, leftwards") << 7 << QList{P(100, 100), P(60, 55)} << 0 << false
                                        << Calls([](DeviceContext& hdc) {
                                               hdc.Arc(60, 60, 140, 140, 72, 128, 60, 100);
                                           });
    }
    void shapesPaintAsTheDrawingLayer()
    {
        QFETCH(int, tool);
        QFETCH(QList<QPoint>, drag);
        QFETCH(int, modifiers);
        QFETCH(bool, brush);
        QFETCH(Calls, calls);
        auto form = StartMosaic();
        PaintingAttributes(*form);
        UseTool(*form, tool);
        const QImage before = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        canvas.Press(drag[0].x(), drag[0].y());
        for (qsizetype i = 1; i < drag.size(); ++i)
            canvas.Move(drag[i].x(), drag[i].y(), i + 1 == drag.size() ? mods : Qt::NoModifier);
        canvas.Release(drag.back().x(), drag.back().y(), mods);

        QCOMPARE(form->picCanvas->Image, Expected(*form, before, calls, brush));
        QVERIFY(form->picCanvas->Image != before);
        // The undo copy holds the picture from before the shape.
        QVERIFY(form->mnuEditUndo->isEnabled());
        QCOMPARE(UndoPicture(*form), before);
        QVERIFY(form->G.Modified);
        QVERIFY(form->windowTitle().endsWith(" (modified)"));
        // Bands are never part of the picture and are gone after the release.
        QVERIFY(!form->shpRectangle.Visible && !form->shpEllipse.Visible && !form->shpLine[0].Visible);
        QCOMPARE(form->shpLine.size(), size_t(1));
    }

    void hatchGapsKeepThePicture()
    {
        auto form = StartMosaic();
        PaintingAttributes(*form);
        UseTool(*form, 5);
        CanvasDriver(*form).Drag(10, 10, 50, 50);
        // Inside the outline a diagonal-cross hatch leaves most pixels alone.
        int yellow = 0;
        for (int y = 15; y < 45; ++y)
            for (int x = 15; x < 45; ++x)
                yellow += form->picCanvas->Image.pixel(x, y) == qRgb(255, 255, 0);
        QVERIFY(yellow > 30 * 30 / 2);
    }

    void verticesFromThePressAndTheCtrlReleases_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("polygon");
        QTest::newRow("polyline") << 4 << false;
        QTest::newRow("polygon") << 8 << true;
    }
    void verticesFromThePressAndTheCtrlReleases()
    {
        QFETCH(int, tool);
        QFETCH(bool, polygon);
        auto form = StartMosaic();
        PaintingAttributes(*form);
        UseTool(*form, tool);
        const QImage before = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Press(20, 20);
        canvas.Move(80, 20);
        canvas.TapCtrl();
        canvas.Move(80, 70);
        canvas.TapCtrl();
        // The release point is no vertex: this last segment is not drawn.
        canvas.Move(30, 90);
        canvas.Release(30, 90);
        const std::vector<QPoint> vertices{P(20, 20), P(80, 20), P(80, 70)};
        QCOMPARE(form->G.Vertices, vertices);
        const Calls calls = [&](DeviceContext& hdc) {
            if (polygon)
                hdc.Polygon(vertices);
            else
                hdc.Polyline(vertices);
        };
        QCOMPARE(form->picCanvas->Image, Expected(*form, before, calls, polygon));
        QCOMPARE(UndoPicture(*form), before);
        QCOMPARE(form->shpLine.size(), size_t(1));
    }

    void regularPolygon()
    {
        auto form = StartMosaic();
        PaintingAttributes(*form);
        UseTool(*form, 9);
        const QImage before = form->picCanvas->Image.copy();
        AnswerSideDialog(4);
        CanvasDriver(*form).Drag(200, 200, 300, 200);
        const std::vector<QPoint> vertices{P(271, 200), P(200, 271), P(129, 200), P(200, 129)};
        QCOMPARE(form->G.Vertices, vertices);
        QCOMPARE(form->picCanvas->Image,
                 Expected(*form, before, [&](DeviceContext& hdc) { hdc.Polygon(vertices); }));
        QCOMPARE(UndoPicture(*form), before);
    }

    // Nothing is painted, no undo copy written, Modified left alone.
    void paintsNothing_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("sides");  // the side dialog's answer: 0 Cancel, -1 closed
        for (int tool = 2; tool <= 10; ++tool)
            QTest::addRow("tool %d, no move", tool) << tool << false << false << 0;
        for (int tool : {3, 4, 5, 6, 7, 8, 9})
            QTest::addRow("tool %d, Esc held", tool) << tool << true << true << 0;
        QTest::newRow("polyline without a vertex") << 4 << true << false << 0;
        QTest::newRow("polygon without a vertex") << 8 << true << false << 0;
        QTest::newRow("side count cancelled") << 9 << true << false << 0;
        QTest::newRow("side dialog closed") << 9 << true << false << -1;
    }
    void paintsNothing()
    {
        QFETCH(int, tool);
        QFETCH(bool, moved);
        QFETCH(bool, escape);
        QFETCH(int, sides);
        auto form = StartMosaic();
        PaintingAttributes(*form);
        form->G.EraserColor = RGB(0, 255, 0);
        UseTool(*form, tool);
        const QImage before = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Press(50, 50);
        if (moved)
            canvas.Move(90, 80);
        if (escape)
            canvas.KeyDown(Qt::Key_Escape);
        else if (tool == 9 && moved)
            AnswerSideDialog(sides);
        canvas.Release(90, 80);
        QCOMPARE(form->picCanvas->Image, before);
        QVERIFY(!form->G.Modified);
        // The pencil's copy belongs to its press, moved or not.
        QCOMPARE(form->mnuEditUndo->isEnabled(), tool == 2);
        QCOMPARE(QFile::exists(UndoFilePath(*form)), tool == 2);
        // The next drag works as usual.
        canvas.KeyUp(Qt::Key_Escape);
        QCOMPARE(form->shpLine.size(), size_t(1));
    }

    void pencilStrokesAndItsOneUndoCopy()
    {
        auto form = StartMosaic();
        PaintingAttributes(*form);
        const QImage blank = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Press(10, 10);
        canvas.Move(30, 10);
        canvas.Move(30, 40);
        canvas.Release(30, 40);
        const QImage stroke = Expected(*form, blank, [](DeviceContext& hdc) {
            hdc.MoveToEx(10, 10);
            hdc.LineTo(30, 10);
            hdc.MoveToEx(30, 10);
            hdc.LineTo(30, 40);
        });
        QCOMPARE(form->picCanvas->Image, stroke);
        QCOMPARE(UndoPicture(*form), blank);
        QVERIFY(form->G.Modified);

        // The second stroke's copy is taken at its press: the first stroke.
        canvas.Press(100, 100);
        canvas.Move(150, 120);
        canvas.Release(150, 120);
        QCOMPARE(UndoPicture(*form), stroke);
    }

    void eraserWritesNoUndoCopy_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("2") << 2;
        QTest::newRow("16") << 16;
    }
    void eraserWritesNoUndoCopy()
    {
        QFETCH(int, width);
        auto form = StartMosaic();
        PaintingAttributes(*form);
        const QImage blank = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Drag(10, 10, 200, 10);
        const QImage stroke = form->picCanvas->Image.copy();

        UseTool(*form, 10);
        form->G.EraserWidth = width;
        canvas.Press(20, 5);
        canvas.Move(180, 15);
        canvas.Release(180, 15);
        QImage erased = stroke.copy();
        DeviceContext hdc(erased);
        hdc.SelectPen(CreatePen(width, RGB(255, 255, 255)));
        hdc.MoveToEx(20, 5);
        hdc.LineTo(180, 15);
        QCOMPARE(form->picCanvas->Image, erased);
        // Undo would go back before the pencil stroke.
        QCOMPARE(UndoPicture(*form), blank);
    }

    void rightPressWithThePencilDrawsNothing()
    {
        auto form = StartMosaic();
        const QImage before = form->picCanvas->Image.copy();
        CanvasDriver canvas(*form);
        canvas.Press(10, 10, Qt::NoModifier, Qt::RightButton);
        canvas.Move(60, 60);
        canvas.Release(60, 60, Qt::NoModifier, Qt::RightButton);
        QCOMPARE(form->picCanvas->Image, before);
        QVERIFY(!form->mnuEditUndo->isEnabled());
        QVERIFY(!form->G.Modified);
    }
};

QTEST_MAIN(tst_PaintTools)
#include "tst_PaintTools.moc"
