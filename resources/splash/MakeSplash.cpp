// Draws the splash pictures of the three programs at build time, from
// shapes and text alone: makesplash unit|mosaic|motif OUT.jpg
//
// Each picture leaves a dark band along the top, where the splash window
// writes its white version text.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QtMath>

#include <cstdio>

namespace {
const QColor kInk(24, 28, 48);

// Where the program's name and the line below it stand, in which fonts.
struct TitleLayout {
    QFont Big{"DejaVu Sans"};
    QFont Small{"DejaVu Sans"};
    QRect TitleBox, LineBox;

    explicit TitleLayout(const QImage& image)
    {
        Big.setPixelSize(64);
        Big.setBold(true);
        Small.setPixelSize(18);
        TitleBox = QRect(0, image.height() - 150, image.width(), 90);
        LineBox = QRect(0, image.height() - 64, image.width(), 30);
    }

    // The extent of both texts with a margin, which a background pattern
    // keeps clear: a grid dot beside a word reads as a stray middle dot.
    QRegion TextArea(const QString& title, const QString& line) const
    {
        const int margin = 12;
        const int shadow = 3;  // the name's shadow lies 3 pixels down and right
        const QRect name = QFontMetrics(Big).boundingRect(TitleBox, Qt::AlignCenter, title);
        const QRect below = QFontMetrics(Small).boundingRect(LineBox, Qt::AlignCenter, line);
        return QRegion(name.adjusted(-margin, -margin, margin + shadow, margin + shadow))
            + QRegion(below.adjusted(-margin, -margin, margin, margin));
    }
};

void Title(QPainter& p, const QImage& image, const QString& title, const QString& line)
{
    const TitleLayout layout(image);
    p.setFont(layout.Big);
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(layout.TitleBox.translated(3, 3), Qt::AlignCenter, title);
    p.setPen(Qt::white);
    p.drawText(layout.TitleBox, Qt::AlignCenter, title);
    p.setFont(layout.Small);
    p.drawText(layout.LineBox, Qt::AlignCenter, line);
}

void TopBand(QPainter& p, const QImage& image)
{
    p.fillRect(0, 0, image.width(), 30, kInk);
}

// Geometry: a dotted grid with outlined figures.
void DrawUnit(QImage& image)
{
    const QString title = "Kardela";
    const QString line = "σχήματα · μετασχηματισμοί · μετρήσεις";
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    image.fill(QColor(32, 52, 96));
    p.setPen(QPen(QColor(140, 170, 220), 2));
    const QRegion text = TitleLayout(image).TextArea(title, line);
    for (int y = 40; y < image.height(); y += 20)
        for (int x = 10; x < image.width(); x += 20)
            if (!text.contains(QPoint(x, y)))
                p.drawPoint(x, y);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 210, 90), 4));
    p.drawEllipse(QPointF(140, 150), 80, 80);
    p.setPen(QPen(QColor(120, 230, 160), 4));
    p.drawPolygon(QPolygonF({QPointF(250, 230), QPointF(330, 70), QPointF(410, 230)}));
    p.setPen(QPen(QColor(240, 120, 120), 4));
    p.drawRect(QRectF(420, 90, 100, 100));
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i)
        hexagon << QPointF(300 + 45 * qCos(M_PI / 3 * i), 150 + 45 * qSin(M_PI / 3 * i));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawPolygon(hexagon);
    TopBand(p, image);
    Title(p, image, title, line);
}

// Squares of a grid painted in bands of colour.
void DrawMosaic(QImage& image)
{
    QPainter p(&image);
    image.fill(kInk);
    const int cell = 23;
    for (int row = 0; row * cell < image.height(); ++row)
        for (int col = 0; col * cell < image.width(); ++col) {
            const int hue = (col * 11 + row * 17 + (col * row) % 7 * 9) % 360;
            const int value = 120 + ((col + 2 * row) % 5) * 25;
            p.fillRect(col * cell + 1, row * cell + 31, cell - 2, cell - 2, QColor::fromHsv(hue, 170, value));
        }
    p.fillRect(0, image.height() - 160, image.width(), 140, QColor(24, 28, 48, 200));
    TopBand(p, image);
    Title(p, image, "Pelvion", "ψηφιδωτά σε πλέγμα");
}

// One motif, mirrored and turned into a repeated pattern.
void DrawMotif(QImage& image)
{
    QImage tile(46, 46, QImage::Format_RGB32);
    tile.fill(QColor(250, 240, 220));
    {
        QPainter t(&tile);
        t.setRenderHint(QPainter::Antialiasing);
        t.setPen(Qt::NoPen);
        t.setBrush(QColor(170, 40, 60));
        t.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(46, 0), QPointF(0, 46)}));
        t.setBrush(QColor(30, 90, 140));
        t.drawEllipse(QPointF(32, 32), 10, 10);
    }
    const QImage block[2][2] = {{tile, tile.mirrored(true, false)},
                                {tile.mirrored(false, true), tile.mirrored(true, true)}};
    QPainter p(&image);
    image.fill(kInk);
    for (int y = 30, row = 0; y < image.height(); y += 46, ++row)
        for (int x = 0, col = 0; x < image.width(); x += 46, ++col)
            p.drawImage(x, y, block[row % 2][col % 2]);
    p.fillRect(0, image.height() - 160, image.width(), 140, QColor(24, 28, 48, 210));
    TopBand(p, image);
    Title(p, image, "Tramelo", "κατοπτρισμοί · περιστροφές · επανάληψη");
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makesplash unit|mosaic|motif OUT.jpg\n");
        return 2;
    }
    const QString which = QString::fromLocal8Bit(argv[1]);
    QImage image;
    if (which == "unit") {
        image = QImage(553, 410, QImage::Format_RGB32);
        DrawUnit(image);
    } else if (which == "mosaic") {
        image = QImage(552, 411, QImage::Format_RGB32);
        DrawMosaic(image);
    } else if (which == "motif") {
        image = QImage(553, 409, QImage::Format_RGB32);
        DrawMotif(image);
    } else {
        std::fprintf(stderr, "makesplash: unknown program %s\n", argv[1]);
        return 2;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "JPG", 90)) {
        std::fprintf(stderr, "makesplash: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
