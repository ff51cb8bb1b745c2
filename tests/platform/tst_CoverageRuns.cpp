// Span sets, thin paths and polygon fills against plain per-pixel answers:
// a set's runs put in order however they arrive, the lines of a path built
// row by row against each line's steps, a polygon's inside (whole, and less
// its outline) against the count of its edges' crossings, and a thin-pen
// polygon's outline and inside laid together against both, for many random
// figures and clips.
#include "platform/gdi/Coverage.h"
#include "platform/gdi/ExactSteps.h"
#include "platform/text/Rounding.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>; // (y, x)
using Runs = std::vector<std::array<int, 3>>; // y, x0, x1

Runs RunsOf(const SpanSet& set)
{
    Runs runs;
    for (const SpanSet::Span& s : set.Spans())
        runs.push_back({s.Y, s.X0, s.X1});
    return runs;
}

// The pixels as the runs an ordered set must hold: by row, then column,
// touching pixels joined.
Runs RunsOf(const Pixels& pixels)
{
    Runs runs;
    for (const auto& [y, x] : pixels) {
        if (!runs.empty() && runs.back()[0] == y && runs.back()[2] == x)
            ++runs.back()[2];
        else
            runs.push_back({y, x, x + 1});
    }
    return runs;
}

// The pixels of step 0 to n - 1 of a one-pixel line, each step's minor
// coordinate the nearest to dMinor·i/n, halves going down; only the steps
// whose major coordinate lies within the clip are walked.
void AddLineSteps(QPoint a, QPoint b, const QRect& clip, Pixels& out)
{
    const long long dx = static_cast<long long>(b.x()) - a.x(), dy = static_cast<long long>(b.y()) - a.y();
    const bool bXMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    const long long major0 = bXMajor ? a.x() : a.y(), minor0 = bXMajor ? a.y() : a.x();
    const long long dMinor = bXMajor ? dy : dx;
    const int step = (bXMajor ? dx : dy) > 0 ? 1 : -1;
    const long long lo = bXMajor ? clip.left() : clip.top(), hi = bXMajor ? clip.right() : clip.bottom();
    const long long iFirst = std::max(0LL, step > 0 ? lo - major0 : major0 - hi);
    const long long iLast = std::min(n - 1, step > 0 ? hi - major0 : major0 - lo);
    for (long long i = iFirst; i <= iLast; ++i) {
        const long long major = major0 + step * i;
        const long long minor = minor0 + CeilDiv(2 * static_cast<Wide>(dMinor) * i - n, 2 * static_cast<Wide>(n));
        const long long x = bXMajor ? major : minor, y = bXMajor ? minor : major;
        if (x >= clip.left() && x <= clip.right() && y >= clip.top() && y <= clip.bottom())
            out.insert({static_cast<int>(y), static_cast<int>(x)});
    }
}

// Pixel (x, y) lies inside when an odd number of edges crossing row y (upper
// end included, lower end not) cross it at or left of x, each crossing
// rounded up.
Pixels FillByCrossings(const std::vector<QPoint>& points, const QRect& clip)
{
    Pixels out;
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        std::vector<long long> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            QPoint p = points[i], q = points[(i + 1) % points.size()];
            if (p.y() > q.y())
                std::swap(p, q);
            if (y < p.y() || y >= q.y())
                continue;
            const long long dx = static_cast<long long>(q.x()) - p.x(), dy = static_cast<long long>(q.y()) - p.y();
            xs.push_back(p.x() + CeilDiv(static_cast<Wide>(y - p.y()) * dx, dy));
        }
        for (int x = clip.left(); x <= clip.right(); ++x)
            if (std::count_if(xs.begin(), xs.end(), [&](long long c) { return c <= x; }) % 2)
                out.insert({y, x});
    }
    return out;
}

// A random point: mostly about the clip, now and then far off it.
QPoint RandomPoint(QRandomGenerator& random, const QRect& clip, int nFarPercent)
{
    if (static_cast<int>(random.bounded(100)) < nFarPercent) {
        const int far = random.bounded(2) ? (1 << 30) - 1 : 100000;
        return {random.bounded(-far, far), random.bounded(-far, far)};
    }
    return {random.bounded(clip.left() - 40, clip.right() + 40), random.bounded(clip.top() - 40, clip.bottom() + 40)};
}

QRect RandomClip(QRandomGenerator& random)
{
    return QRect(random.bounded(-50, 50), random.bounded(-50, 50), random.bounded(1, 90), random.bounded(1, 90));
}

} // namespace

class tst_CoverageRuns : public QObject {
    Q_OBJECT
private slots:
    void spanSetOrder_data();
    void spanSetOrder();
    void spanSetCopiesAndMoves();
    void thinPathMatchesSteps_data();
    void thinPathMatchesSteps();
    void thinPathOverManyRows();
    void polygonFillMatchesCrossings_data();
    void polygonFillMatchesCrossings();
    void thinPolygonMatchesPathAndFill_data();
    void thinPolygonMatchesPathAndFill();
};

void tst_CoverageRuns::spanSetOrder_data()
{
    // How the rows of the runs arrive: in stretches each going down (1) or
    // up (-1) the rows, or scattered.
    QTest::addColumn<int>("nStretches");
    QTest::addColumn<bool>("bScattered");
    QTest::addColumn<int>("nRowSpread");
    QTest::newRow("one stretch down") << 1 << false << 1;
    QTest::newRow("down then up") << 2 << false << 1;
    QTest::newRow("many stretches") << 40 << false << 1;
    QTest::newRow("scattered") << 1 << true << 1;
    QTest::newRow("scattered, sparse rows") << 1 << true << 1000;
}

void tst_CoverageRuns::spanSetOrder()
{
    QFETCH(int, nStretches);
    QFETCH(bool, bScattered);
    QFETCH(int, nRowSpread);
    QRandomGenerator random(7 + nStretches);
    for (int round = 0; round < 300; ++round) {
        SpanSet set, cut;
        Pixels pixels, cutPixels;
        int y = random.bounded(-20, 20);
        for (int s = 0; s < nStretches; ++s) {
            const int way = s % 2 ? -1 : 1;
            const int count = random.bounded(1, 12);
            for (int i = 0; i < count; ++i) {
                // Rows repeat within a stretch, columns in any order.
                y += random.bounded(3) == 0 ? 0 : way;
                const int row = bScattered ? random.bounded(-30, 30) * nRowSpread : y;
                const int x0 = random.bounded(-10, 40), x1 = x0 + random.bounded(-1, 9);
                set.Add(row, x0, x1);
                for (int x = x0; x < x1; ++x)
                    pixels.insert({row, x});
                if (random.bounded(2)) {
                    const int c0 = random.bounded(-10, 40), c1 = c0 + random.bounded(1, 6);
                    cut.Add(row, c0, c1);
                    for (int x = c0; x < c1; ++x)
                        cutPixels.insert({row, x});
                }
            }
        }
        QCOMPARE(RunsOf(set), RunsOf(pixels));
        set.Subtract(cut);
        for (const auto& p : cutPixels)
            pixels.erase(p);
        QCOMPARE(RunsOf(set), RunsOf(pixels));
    }
}

void tst_CoverageRuns::spanSetCopiesAndMoves()
{
    SpanSet a;
    a.Add(5, 0, 3);
    a.Add(2, 1, 2);
    SpanSet copy(a);
    SpanSet moved(std::move(a));
    QVERIFY(a.IsEmpty());
    a.Add(1, 4, 6);
    QCOMPARE(RunsOf(a), Runs({{1, 4, 6}}));
    QCOMPARE(RunsOf(copy), Runs({{2, 1, 2}, {5, 0, 3}}));
    QCOMPARE(RunsOf(moved), RunsOf(copy));
    moved = std::move(a);
    QVERIFY(a.IsEmpty());
    QCOMPARE(RunsOf(moved), Runs({{1, 4, 6}}));
    copy = moved;
    copy.Add(moved);
    QCOMPARE(RunsOf(copy), Runs({{1, 4, 6}}));
}

void tst_CoverageRuns::thinPathMatchesSteps_data()
{
    QTest::addColumn<int>("nPoints");
    QTest::addColumn<bool>("bClosed");
    QTest::addColumn<int>("nFarPercent");
    QTest::newRow("segment") << 2 << false << 0;
    QTest::newRow("polyline") << 5 << false << 0;
    QTest::newRow("closed") << 6 << true << 0;
    QTest::newRow("ends far off") << 4 << true << 30;
    QTest::newRow("many lines") << 40 << true << 5;
}

void tst_CoverageRuns::thinPathMatchesSteps()
{
    QFETCH(int, nPoints);
    QFETCH(bool, bClosed);
    QFETCH(int, nFarPercent);
    QRandomGenerator random(11 + nPoints);
    for (int round = 0; round < 400; ++round) {
        const QRect clip = RandomClip(random);
        std::vector<QPoint> points;
        for (int i = 0; i < nPoints; ++i) {
            // Now and then a repeated point, a level or an upright line.
            const int kind = random.bounded(8);
            if (kind == 0 && !points.empty())
                points.push_back(points.back());
            else if (kind == 1 && !points.empty())
                points.push_back({random.bounded(-60, 160), points.back().y()});
            else if (kind == 2 && !points.empty())
                points.push_back({points.back().x(), random.bounded(-60, 160)});
            else
                points.push_back(RandomPoint(random, clip, nFarPercent));
        }
        Pixels expected;
        const size_t segments = bClosed ? points.size() : points.size() - 1;
        for (size_t i = 0; i < segments; ++i)
            AddLineSteps(points[i], points[(i + 1) % points.size()], clip, expected);
        const SpanSet path = Coverage(clip).ThinPath(points, bClosed);
        QCOMPARE(RunsOf(path), RunsOf(expected));
    }
}

void tst_CoverageRuns::thinPathOverManyRows()
{
    // Flat and steep lines, and thin triangles on them, of 120 to 140 rows,
    // whose last rows come on every row of a stretch's walk, the line's end
    // left out or cut by the clip at either side.
    const QRect clips[] = {QRect(-500, -10, 1000, 200), QRect(20, -10, 300, 200), QRect(-300, -10, 330, 200)};
    for (const QRect& clip : clips) {
        for (int dy = 120; dy <= 140; ++dy) {
            for (const int dx : {-3 * dy - 1, -2 * dy + 1, -dy / 2, dy / 3, 2 * dy - 1, 3 * dy + 1}) {
                for (const bool bUp : {false, true}) {
                    const QPoint a(0, 0), b(dx, dy);
                    const QPoint from = bUp ? b : a, to = bUp ? a : b;
                    Pixels expected;
                    AddLineSteps(from, to, clip, expected);
                    const Coverage cover(clip);
                    const QPoint line[2] = {from, to};
                    QCOMPARE(RunsOf(cover.ThinPath(line, false)), RunsOf(expected));
                    const QPoint triangle[3] = {from, to, QPoint(from.x() + 40, from.y())};
                    Pixels outline;
                    for (int i = 0; i < 3; ++i)
                        AddLineSteps(triangle[i], triangle[(i + 1) % 3], clip, outline);
                    const Coverage::ThinFigure figure = cover.ThinPolygon(triangle, true);
                    QCOMPARE(RunsOf(figure.Outline), RunsOf(outline));
                    QCOMPARE(RunsOf(figure.Inside), RunsOf(cover.PolygonFill(triangle, &figure.Outline)));
                }
            }
        }
    }
}

void tst_CoverageRuns::polygonFillMatchesCrossings_data()
{
    QTest::addColumn<int>("nPoints");
    QTest::addColumn<int>("nFarPercent");
    QTest::newRow("triangle") << 3 << 0;
    QTest::newRow("quadrilateral") << 4 << 0;
    QTest::newRow("twelve vertices") << 12 << 0;
    QTest::newRow("vertices far off") << 5 << 30;
    QTest::newRow("forty vertices") << 40 << 5;
}

void tst_CoverageRuns::polygonFillMatchesCrossings()
{
    QFETCH(int, nPoints);
    QFETCH(int, nFarPercent);
    QRandomGenerator random(13 + nPoints);
    for (int round = 0; round < 300; ++round) {
        const QRect clip = RandomClip(random);
        std::vector<QPoint> points;
        for (int i = 0; i < nPoints; ++i) {
            if (random.bounded(6) == 0 && !points.empty())
                points.push_back({random.bounded(-60, 160), points.back().y()});
            else
                points.push_back(RandomPoint(random, clip, nFarPercent));
        }
        const Coverage cover(clip);
        Pixels inside = FillByCrossings(points, clip);
        QCOMPARE(RunsOf(cover.PolygonFill(points)), RunsOf(inside));
        // Less the outline a thin pen paints over it, as the rows are filled.
        const SpanSet outline = cover.ThinPath(points, true);
        for (const SpanSet::Span& s : outline.Spans())
            for (int x = s.X0; x < s.X1; ++x)
                inside.erase({s.Y, x});
        QCOMPARE(RunsOf(cover.PolygonFill(points, &outline)), RunsOf(inside));
    }
}

void tst_CoverageRuns::thinPolygonMatchesPathAndFill_data()
{
    // Convex figures (vertices round an ellipse in angle order, turned
    // boxes) lay most rows between two sides; the others cross rows with
    // more, and vertices far off or outside the clip clip their sides.
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<int>("nPoints");
    QTest::addColumn<int>("nFarPercent");
    QTest::newRow("turned box") << "box" << 4 << 0;
    QTest::newRow("convex") << "convex" << 7 << 0;
    QTest::newRow("convex, large") << "large" << 5 << 0;
    QTest::newRow("triangle") << "random" << 3 << 0;
    QTest::newRow("not convex") << "random" << 6 << 0;
    QTest::newRow("vertices far off") << "random" << 5 << 30;
    QTest::newRow("forty vertices") << "random" << 40 << 5;
    QTest::newRow("two points") << "random" << 2 << 0;
}

void tst_CoverageRuns::thinPolygonMatchesPathAndFill()
{
    QFETCH(QString, sKind);
    QFETCH(int, nPoints);
    QFETCH(int, nFarPercent);
    QRandomGenerator random(17 + nPoints + static_cast<int>(sKind.size()));
    for (int round = 0; round < 400; ++round) {
        const QRect clip = RandomClip(random);
        std::vector<QPoint> points;
        const double cx = random.bounded(clip.left() - 30, clip.right() + 30);
        const double cy = random.bounded(clip.top() - 30, clip.bottom() + 30);
        const double turn = random.bounded(6.283);
        if (sKind == "box") {
            // A box w x h turned about its centre, corners rounded.
            const double w = random.bounded(1, 80), h = random.bounded(1, 80);
            const double c = std::cos(turn), s = std::sin(turn);
            for (const auto& [u, v] : {std::pair(-w, -h), {w, -h}, {w, h}, {-w, h}})
                points.push_back({RoundHalfEven(cx + (u * c + v * s) / 2),
                                  RoundHalfEven(cy + (v * c - u * s) / 2)});
        } else if (sKind == "convex" || sKind == "large") {
            const double scale = sKind == "large" ? 1e6 : 1;
            const double rx = random.bounded(1, 70) * scale, ry = random.bounded(1, 70) * scale;
            std::vector<double> angles;
            for (int i = 0; i < nPoints; ++i)
                angles.push_back(random.bounded(6.283));
            std::sort(angles.begin(), angles.end());
            for (const double a : angles)
                points.push_back({RoundHalfEven(cx + rx * std::cos(a + turn)),
                                  RoundHalfEven(cy + ry * std::sin(a))});
        } else {
            for (int i = 0; i < nPoints; ++i) {
                if (random.bounded(6) == 0 && !points.empty())
                    points.push_back({random.bounded(-60, 160), points.back().y()});
                else
                    points.push_back(RandomPoint(random, clip, nFarPercent));
            }
        }
        Pixels outline;
        for (size_t i = 0; i < points.size(); ++i)
            AddLineSteps(points[i], points[(i + 1) % points.size()], clip, outline);
        const Coverage cover(clip);
        const Coverage::ThinFigure figure = cover.ThinPolygon(points, true);
        QCOMPARE(RunsOf(figure.Outline), RunsOf(outline));
        QCOMPARE(RunsOf(figure.Inside), RunsOf(cover.PolygonFill(points, &figure.Outline)));
        const Coverage::ThinFigure hollow = cover.ThinPolygon(points, false);
        QCOMPARE(RunsOf(hollow.Outline), RunsOf(outline));
        QVERIFY(hollow.Inside.IsEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_CoverageRuns)
#include "tst_CoverageRuns.moc"
