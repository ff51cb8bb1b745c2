// The main window's overlay painter: the rubber bands and the selection
// frame are painted over picCanvas's picture, in their order above the
// program's own overlay, and never into the picture.

#include "TestMain.h"

#include "tests/support/PictureArt.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {
// A window whose own overlay is a yellow row across the canvas at y = 1,
// as Mosaic's grid lines lie under the bands.
class OverlayWindow : public TestMain {
public:
    explicit OverlayWindow(ProgramKind kind)
        : TestMain(kind)
    {
    }
    void PaintOverlayBelow(QPainter& painter) override
    {
        if (YellowRow)
            painter.fillRect(0, 1, picCanvas->width(), 1, QColor(255, 255, 0));
    }
    bool YellowRow = false;
};

std::unique_ptr<OverlayWindow> Window(ProgramKind kind)
{
    auto win = std::make_unique<OverlayWindow>(kind);
    win->G.CanvasSizeX = 14;
    win->G.CanvasSizeY = 9;
    win->show();
    win->CalculateSize();
    QPalette palette = win->picCanvas->palette();
    palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
    win->picCanvas->setPalette(palette);
    win->picCanvas->Image = QImage(14, 9, QImage::Format_RGB32);
    win->picCanvas->Image.fill(Qt::white);
    win->picCanvas->AutoRedraw = true;
    QApplication::processEvents();
    return win;
}

QStringList Screen(const OverlayWindow& win)
{
    return PictureArt::ToArt(win.picCanvas->grab().toImage().copy(0, 0, 14, 9));
}
}

class tst_Overlay : public QObject {
    Q_OBJECT
private slots:
    void bandsAndFrameOverThePicture_data()
    {
        QTest::addColumn<ProgramKind>("kind");
        QTest::newRow("Mosaic") << ProgramKind::Mosaic;
        QTest::newRow("Motif") << ProgramKind::Motif;
    }

    void bandsAndFrameOverThePicture()
    {
        QFETCH(ProgramKind, kind);
        auto win = Window(kind);
        const QImage picture = win->picCanvas->Image;
        win->YellowRow = true;
        win->shpRectangle.Move(1, 1, 5, 4);
        win->shpRectangle.Visible = true;
        win->shpSelect.Move(7, 2, 6, 6);
        win->shpSelect.Visible = true;
        // The band strokes one pixel beyond its right and bottom edges; the
        // frame lies on the selection's own outermost pixels.
        COMPARE_ART(Screen(*win), (QStringList{
                                      "..............",
                                      "yy#yy#yyyyyyyy",
                                      "........r..r..",
                                      ".#....#r......",
                                      "............r.",
                                      "..#..#........",
                                      ".......r......",
                                      ".........r..r.",
                                      "..............",
                                  }));
        // A frame turned inside out (a motif narrower than its margins)
        // paints nothing.
        win->YellowRow = false;
        win->shpRectangle.Visible = false;
        win->shpSelect.Move(7, 2, -3, 6);
        COMPARE_ART(Screen(*win), PictureArt::ToArt(picture));
        QCOMPARE(win->picCanvas->Image, picture);
    }
};

QTEST_MAIN(tst_Overlay)
#include "tst_Overlay.moc"
