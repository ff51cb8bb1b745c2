// Replays every case of the reference drawing set through the device context
// and compares each pixel with the platform's own picture of it.
#include "platform/gdi/DeviceContext.h"
#include "tests/support/PictureArt.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextStream>

#include <optional>

namespace {

// Turns a text script into pictures and checks them against stored ones. The script is parsed into
// cases whose commands stay as text until they are drawn, so a misspelt command fails its own case
// and not the reading. Each test row carries just an index; the test parses the script again and
// picks its case by that position, then looks for a .bmp with the case's name in the same
// directory.
const QString kReferenceDir = QStringLiteral(TEST_DATA_DIR "/gdi-reference/");

struct ReplayCase {
    QString Name;
    int Width = 0;
    int Height = 0;
    COLORREF Background = 0;
    QStringList Commands;
};

// Takes hex digits in the order rrggbb, while a COLORREF keeps red in its lowest byte: "ff8000"
// becomes 0x0080ff. Text that is not hex reads as 0, black.
COLORREF ParseColour(const QString& s)
{
    const uint v = s.toUInt(nullptr, 16);
    return RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

QList<ReplayCase> ReadCases()
{
    QList<ReplayCase> cases;
    QFile file(kReferenceDir + "cases.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    QTextStream in(&file);
    // Empty between cases, so commands outside a case are dropped. A case is kept only once its
    // "end" is met; a new "case" before that replaces the unfinished one.
    std::optional<ReplayCase> current;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        if (f[0] == "case") {
            // Needs five fields, split at spaces, so a name cannot contain one: "case name width
            // height rrggbb".
            current = ReplayCase{f[1], f[2].toInt(), f[3].toInt(), ParseColour(f[4]), {}};
        } else if (f[0] == "end") {
            if (current)
                cases.append(*current);
            current.reset();
        } else if (current) {
            current->Commands.append(line);
        }
    }
    return cases;
}

// Field 1 is the count and x y pairs follow it: "polyline 2 5 6 7 8" gives (5, 6) and (7, 8). The
// line must hold at least 2 + 2n fields.
std::vector<QPoint> Points(const QStringList& f)
{
    std::vector<QPoint> pts;
    const int n = f[1].toInt();
    for (int i = 0; i < n; ++i)
        pts.emplace_back(f[2 + 2 * i].toInt(), f[3 + 2 * i].toInt());
    return pts;
}

// Returns an empty string on success, else the command it could not read.
QString Replay(const ReplayCase& c, QImage& image)
{
    image = QImage(c.Width, c.Height, QImage::Format_RGB32);
    image.fill(ToQColor(c.Background));
    DeviceContext dc(image);
    // Every case starts from this state, so no case depends on the one before it.
    dc.SelectPen(BlackPen());
    dc.SelectBrush(WhiteBrush());
    dc.SetBkMode(TRANSPARENT);
    for (const QString& line : c.Commands) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        auto n = [&](int i) { return f[i].toInt(); };
        const QString& cmd = f[0];
        if (cmd == "pen") {
            dc.SelectPen(CreatePen(n(1), ParseColour(f[2])));
        } else if (cmd == "brush") {
            // The colour's place depends on the kind: field 2 for solid, field 3 for a hatch,
            // whose style number comes first.
            if (f[1] == "null")
                dc.SelectBrush(NullBrush());
            else if (f[1] == "solid")
                dc.SelectBrush(CreateSolidBrush(ParseColour(f[2])));
            else
                dc.SelectBrush(CreateHatchBrush(n(2), ParseColour(f[3])));
        } else if (cmd == "bkmode") {
            dc.SetBkMode(f[1] == "opaque" ? OPAQUE : TRANSPARENT);
            if (f.size() > 2)
                dc.SetBkColor(ParseColour(f[2]));
        } else if (cmd == "rop") {
            dc.SetROP2(n(1));
        } else if (cmd == "moveto") {
            dc.MoveToEx(n(1), n(2));
        } else if (cmd == "lineto") {
            dc.LineTo(n(1), n(2));
        } else if (cmd == "rect") {
            dc.Rectangle(n(1), n(2), n(3), n(4));
        } else if (cmd == "ellipse") {
            dc.Ellipse(n(1), n(2), n(3), n(4));
        } else if (cmd == "arc") {
            dc.Arc(n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8));
        } else if (cmd == "polygon") {
            dc.Polygon(Points(f));
        } else if (cmd == "polyline") {
            dc.Polyline(Points(f));
        } else if (cmd == "fillrect") {
            dc.FillRect({n(1), n(2), n(3), n(4)}, CreateSolidBrush(ParseColour(f[5])));
        } else if (cmd == "floodfill") {
            // The fill paints with the selected brush, so the case's own brush is put back for the
            // shapes that follow.
            const Brush old = dc.SelectBrush(CreateSolidBrush(ParseColour(f[3])));
            dc.ExtFloodFill(n(1), n(2), dc.GetPixel(n(1), n(2)), FLOODFILLSURFACE);
            dc.SelectBrush(old);
        } else if (cmd == "stretch") {
            dc.StretchBlt(n(1), n(2), n(3), n(4), dc, n(5), n(6), n(7), n(8), SRCCOPY);
        } else {
            return line;
        }
    }
    return {};
}

} // namespace

class tst_DeviceContextReplay : public QObject {
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

void tst_DeviceContextReplay::replay_data()
{
    QTest::addColumn<int>("index");
    const QList<ReplayCase> cases = ReadCases();
    QVERIFY2(!cases.isEmpty(), qPrintable("no cases in " + kReferenceDir));
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].Name)) << i;
}

void tst_DeviceContextReplay::replay()
{
    QFETCH(int, index);
    const ReplayCase c = ReadCases().at(index);
    QImage got;
    const QString sUnknown = Replay(c, got);
    QVERIFY2(sUnknown.isEmpty(), qPrintable("cannot replay: " + sUnknown));
    QImage want(kReferenceDir + c.Name + ".bmp");
    QVERIFY2(!want.isNull(), qPrintable("missing reference " + c.Name));
    // Both pictures need the same 32-bit layout before their pixels are compared, whatever depth
    // the file was stored in.
    want = want.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(got.size(), want.size());
    int nCount = 0;
    const QString sDiff = PictureArt::SideBySide(got, want, nCount);
    if (nCount != 0)
        qInfo().noquote() << "got | want; + painted, - left out:\n" << sDiff;
    QVERIFY2(nCount == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(nCount)));
}

QTEST_MAIN(tst_DeviceContextReplay)
#include "tst_DeviceContextReplay.moc"
