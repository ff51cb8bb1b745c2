// The turned ellipse's coverage, built row by row, against the curve
// sampled every eighth of a pixel or less and thinned along it, and the
// inside row by row less that outline, the way they used to be built: the
// same outline, path order, inside and arcs for boxes of many sizes, turns
// and shears, whole or clipped.
#include "platform/gdi/Coverage.h"
#include "platform/gdi/AngleOrder.h"
#include "platform/text/Rounding.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

bool Near(const QRect& clip, QPointF p, double dMargin)
{
    return p.x() >= clip.left() - dMargin && p.x() <= clip.right() + dMargin && p.y() >= clip.top() - dMargin
        && p.y() <= clip.bottom() + dMargin;
}

// The sampled outline, in angle order round the centre.
std::vector<QPoint> SampledPath(const QRect& clip, QPointF centre, QPointF u, QPointF v)
{
    const double speed = std::hypot(u.x(), u.y()) + std::hypot(v.x(), v.y());
    const double leaf = speed > 0 ? 0.125 / speed : 2 * std::numbers::pi;
    std::vector<QPoint> walk;
    std::vector<std::pair<double, double>> pending;
    const int coarse = 64;
    for (int i = coarse - 1; i >= 0; --i)
        pending.emplace_back(2 * std::numbers::pi * i / coarse, 2 * std::numbers::pi * (i + 1) / coarse);
    auto at = [&](double t) { return centre + u * std::cos(t) + v * std::sin(t); };
    while (!pending.empty()) {
        const auto [t0, t1] = pending.back();
        pending.pop_back();
        const QPointF p = at(t0);
        if (!Near(clip, p, speed * (t1 - t0) + 2))
            continue;
        if (t1 - t0 <= leaf) {
            const QPoint q(RoundHalfEven(p.x()), RoundHalfEven(p.y()));
            if (walk.empty() || walk.back() != q)
                walk.push_back(q);
            continue;
        }
        const double tm = (t0 + t1) / 2;
        pending.emplace_back(tm, t1);
        pending.emplace_back(t0, tm);
    }
    while (walk.size() > 1 && walk.back() == walk.front())
        walk.pop_back();
    std::vector<QPoint> thin;
    const size_t n = walk.size();
    auto adjacent = [](QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; };
    for (size_t i = 0; i < n; ++i) {
        const QPoint prev = thin.empty() ? walk[(i + n - 1) % n] : thin.back();
        const QPoint next = walk[(i + 1) % n];
        const bool bCorner = n > 4 && adjacent(prev, next) && prev != walk[i] && next != walk[i];
        if (!bCorner && clip.contains(walk[i]))
            thin.push_back(walk[i]);
    }
    auto less = [&](const QPoint& p, const QPoint& q) {
        const QPointF a = QPointF(p) - centre, b = QPointF(q) - centre;
        if (AngleLess<double, double>(a.x(), a.y(), b.x(), b.y()))
            return true;
        if (AngleLess<double, double>(b.x(), b.y(), a.x(), a.y()))
            return false;
        return p.y() < q.y() || (p.y() == q.y() && p.x() < q.x());
    };
    std::sort(thin.begin(), thin.end(), less);
    thin.erase(std::unique(thin.begin(), thin.end()), thin.end());
    return thin;
}

// Pixels whose centre lies strictly inside the curve, less the outline.
SpanSet SampledInside(const QRect& clip, QPointF centre, QPointF u, QPointF v, const SpanSet& outline)
{
    SpanSet inside;
    const double det = u.x() * v.y() - u.y() * v.x();
    if (std::abs(det) < 1e-9)
        return inside;
    const double a = v.y() * v.y() + u.y() * u.y();
    const double k = v.x() * v.y() + u.x() * u.y();
    const double c = v.x() * v.x() + u.x() * u.x();
    const double reachY = std::sqrt(u.y() * u.y() + v.y() * v.y());
    const int y0 = static_cast<int>(std::max(std::ceil(centre.y() - reachY), static_cast<double>(clip.top())));
    const int y1 = static_cast<int>(std::min(std::floor(centre.y() + reachY), static_cast<double>(clip.bottom())));
    for (int y = y0; y <= y1; ++y) {
        const double dy = y - centre.y();
        const double b = -k * dy;
        const double disc = b * b - a * (c * dy * dy - det * det);
        if (disc <= 0 || a <= 0)
            continue;
        const double lo = (-b - std::sqrt(disc)) / a, hi = (-b + std::sqrt(disc)) / a;
        const double x0 = std::max(std::floor(centre.x() + lo) + 1, static_cast<double>(clip.left()));
        const double x1 = std::min(std::ceil(centre.x() + hi), static_cast<double>(clip.right() + 1));
        if (x0 < x1)
            inside.Add(y, static_cast<int>(x0), static_cast<int>(x1));
    }
    inside.Subtract(outline);
    return inside;
}

// A w x h box about (cx, cy) turned by the angle and its corners rounded, as
// a shape's turned corners are, and its centre and axes as the device
// context takes them.
struct TurnedBox {
    std::array<QPoint, 4> Corners;
    QPointF Centre, U, V;
};

TurnedBox Turned(double cx, double cy, int w, int h, double degrees, int nShear = 0)
{
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    TurnedBox box;
    const QPointF corner[4] = {{-w / 2.0, -h / 2.0}, {w / 2.0, -h / 2.0}, {w / 2.0, h / 2.0}, {-w / 2.0, h / 2.0}};
    for (int i = 0; i < 4; ++i)
        box.Corners[i] = QPoint(RoundHalfEven(cx + corner[i].x() * c + corner[i].y() * s),
                                RoundHalfEven(cy - corner[i].x() * s + corner[i].y() * c));
    // A shear moves one side along itself, as separately rounded corners
    // or a scaled turned box give.
    box.Corners[2] += QPoint(nShear, 0);
    box.Corners[3] += QPoint(nShear, 0);
    const auto& k = box.Corners;
    box.Centre = (QPointF(k[0]) + QPointF(k[1]) + QPointF(k[2]) + QPointF(k[3])) / 4.0 - QPointF(0.5, 0.5);
    box.U = ((QPointF(k[1]) - QPointF(k[0])) + (QPointF(k[2]) - QPointF(k[3]))) / 4.0;
    box.V = ((QPointF(k[3]) - QPointF(k[0])) + (QPointF(k[2]) - QPointF(k[1]))) / 4.0;
    return box;
}

// The pixels of a path or a set that lie inside the rectangle, in order.
std::vector<QPoint> Within(const std::vector<QPoint>& path, const QRect& r)
{
    std::vector<QPoint> out;
    std::copy_if(path.begin(), path.end(), std::back_inserter(out), [&](QPoint p) { return r.contains(p); });
    return out;
}
std::vector<QPoint> Within(const SpanSet& set, const QRect& r)
{
    std::vector<QPoint> out;
    for (const SpanSet::Span& s : set.Spans())
        for (int x = s.X0; x < s.X1; ++x)
            if (r.contains(x, s.Y))
                out.emplace_back(x, s.Y);
    return out;
}

QString Describe(const std::vector<QPoint>& a, const std::vector<QPoint>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    auto at = [&](const std::vector<QPoint>& p) {
        return i < p.size() ? QStringLiteral("%1,%2").arg(p[i].x()).arg(p[i].y()) : QStringLiteral("end");
    };
    return QStringLiteral("%1 vs %2 pixels, first difference at %3: %4 vs %5")
        .arg(a.size())
        .arg(b.size())
        .arg(i)
        .arg(at(a), at(b));
}

} // namespace

class tst_TurnedCoverage : public QObject {
    Q_OBJECT
private slots:
    void sameAsSampled_data();
    void sameAsSampled();
    void setsAloneAsWithPath();
};

void tst_TurnedCoverage::sameAsSampled_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("shear");
    const QRect room(-20, -20, 480, 480);
    QTest::newRow("tiny") << 3 << 2 << room << 0;
    QTest::newRow("zero high") << 60 << 0 << room << 0;
    QTest::newRow("small") << 9 << 5 << room << 0;
    QTest::newRow("small, even") << 12 << 8 << room << 0;
    QTest::newRow("medium") << 41 << 27 << room << 0;
    QTest::newRow("medium, even") << 100 << 66 << room << 0;
    QTest::newRow("flat") << 120 << 3 << room << 0;
    QTest::newRow("one pixel high") << 60 << 1 << room << 0;
    QTest::newRow("nearly round") << 51 << 50 << room << 0;
    QTest::newRow("large") << 400 << 266 << room << 0;
    QTest::newRow("sheared") << 70 << 40 << room << 7;
    QTest::newRow("sheared far") << 30 << 50 << room << -40;
    QTest::newRow("clipped") << 300 << 200 << QRect(180, 160, 90, 70) << 0;
    QTest::newRow("clipped, sheared") << 260 << 90 << QRect(100, 200, 120, 30) << 11;
    QTest::newRow("far larger than the clip") << 5000 << 3000 << QRect(-50, -50, 600, 600) << 3;
    // Where u and v have opposite x parts (equal y parts), the samples at an
    // odd eighth of a turn fall on a pixel's edge.
    QTest::newRow("a sample on an edge") << 146 << 73 << room << 3;
    QTest::newRow("a sample on an edge, clipped") << 270 << 53 << QRect(87, 175, 140, 110) << -23;
    // Sizes, shears and clips at random (a fixed seed), where the rules'
    // rare ties and short stays fall where no row above put them.
    std::mt19937 random(1);
    for (int i = 0; i < 8; ++i) {
        const int width = std::uniform_int_distribution(2, 320)(random);
        const int height = std::uniform_int_distribution(0, 220)(random);
        const int shear = std::uniform_int_distribution(-30, 30)(random);
        const bool bClipped = i % 2 == 1;
        const int x = std::uniform_int_distribution(60, 220)(random), y = std::uniform_int_distribution(60, 220)(random);
        const QRect clip = bClipped ? QRect(x, y, 140, 110) : room;
        QTest::addRow("random %d: %dx%d, shear %d%s", i, width, height, shear, bClipped ? ", clipped" : "")
            << width << height << clip << shear;
    }
    // Small figures within the clip at random, whose sets are laid from
    // each row's interval of either half of the curve: where the walk's
    // first pixels and its last ones meet in a row, where the first two
    // pixels are both thinned away, and flat ones that fold on themselves.
    for (int i = 0; i < 8; ++i) {
        const int width = std::uniform_int_distribution(2, 60)(random);
        const int height = std::uniform_int_distribution(0, 40)(random);
        const int shear = std::uniform_int_distribution(-10, 10)(random);
        QTest::addRow("small at random %d: %dx%d, shear %d", i, width, height, shear) << width << height << room
                                                                                  << shear;
    }
}

void tst_TurnedCoverage::sameAsSampled()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, clip);
    QFETCH(int, shear);
    const Coverage cover(clip);
    // Pixels on the clip's own edge may see neighbours outside it that the
    // two walks reach differently; a wide pen's margin keeps them off the
    // picture.
    const QRect inner = clip.adjusted(1, 1, -1, -1);
    std::vector<double> turns{0, 45, 90};
    for (double degrees = 1; degrees < 360; degrees += 7.3)
        turns.push_back(degrees);
    for (const double degrees : turns) {
        for (const QPointF offset : {QPointF(0, 0), QPointF(0.5, 0), QPointF(0.25, 0.75)}) {
            const TurnedBox box = Turned(220 + offset.x(), 215 + offset.y(), width, height, degrees, shear);
            const QString where
                = QStringLiteral("%1 degrees, offset %2,%3").arg(degrees).arg(offset.x()).arg(offset.y());
            const std::vector<QPoint> sampled = SampledPath(clip, box.Centre, box.U, box.V);
            const Coverage::Ellipse rows = cover.TurnedEllipse(box.Centre, box.U, box.V);
            const std::vector<QPoint> a = Within(rows.Path, inner), b = Within(sampled, inner);
            QVERIFY2(a == b, qPrintable(where + ": path " + Describe(a, b)));
            const Coverage::Ellipse sets = cover.TurnedEllipse(box.Centre, box.U, box.V, Coverage::Sets);
            const SpanSet outline = Coverage::FromPixels(sampled);
            QVERIFY2(Within(sets.Outline, inner) == Within(outline, inner), qPrintable(where + ": outline"));
            QVERIFY2(Within(sets.Inside, inner)
                         == Within(SampledInside(clip, box.Centre, box.U, box.V, outline), inner),
                     qPrintable(where + ": inside"));
            // Asked for alone, the same outline and no inside.
            const Coverage::Ellipse alone = cover.TurnedEllipse(box.Centre, box.U, box.V, Coverage::Outline);
            QVERIFY2(Within(alone.Outline, clip) == Within(sets.Outline, clip) && alone.Inside.IsEmpty(),
                     qPrintable(where + ": outline alone"));
            // Arcs between rays through the box's corners and side middles.
            const QPointF rays[3] = {QPointF(box.Corners[1]), QPointF(box.Corners[3]),
                                     (QPointF(box.Corners[0]) + QPointF(box.Corners[1])) / 2};
            for (const QPointF& start : rays)
                for (const QPointF& end : rays) {
                    const QPointF onCurve = box.Centre;
                    const std::vector<QPoint> arcRows
                        = cover.ArcOfTurnedOutline(rows.Path, box.Centre, start, end, onCurve, true);
                    const std::vector<QPoint> arcSampled
                        = cover.ArcOfTurnedOutline(sampled, box.Centre, start, end, onCurve, true);
                    QVERIFY2(Within(arcRows, inner) == Within(arcSampled, inner), qPrintable(where + ": arc"));
                }
        }
    }
}

// The sets asked for alone are laid from each row's thinned pixels
// without the path; with the path, from the thinned walk itself. Both are
// held to the sampled walk above for a few figures; here to each other
// for many small and middling ones at random (a fixed seed), turned,
// sheared and placed on quarter pixels, as the corner walk takes them,
// some reaching past the clip.
void tst_TurnedCoverage::setsAloneAsWithPath()
{
    std::mt19937 random(30);
    const QRect clip(0, 0, 400, 400);
    const Coverage cover(clip);
    for (int i = 0; i < 3000; ++i) {
        const int width = std::uniform_int_distribution(2, 130)(random);
        const int height = std::uniform_int_distribution(0, 130)(random);
        const int shear = std::uniform_int_distribution(-12, 12)(random);
        // A quarter of them at whole eighths of a turn, where the walk goes
        // through corners exactly.
        const double degrees = i % 4 == 0 ? 45 * std::uniform_int_distribution(0, 7)(random)
                                          : std::uniform_real_distribution(0.0, 360.0)(random);
        const double cx = std::uniform_int_distribution(0, 4 * 400)(random) / 4.0;
        const double cy = std::uniform_int_distribution(0, 4 * 400)(random) / 4.0;
        const TurnedBox box = Turned(cx, cy, width, height, degrees, shear);
        const QString where = QStringLiteral("%1x%2 at %3,%4, %5 degrees, shear %6")
                                  .arg(width)
                                  .arg(height)
                                  .arg(cx)
                                  .arg(cy)
                                  .arg(degrees)
                                  .arg(shear);
        const Coverage::Ellipse both = cover.TurnedEllipse(box.Centre, box.U, box.V, Coverage::Sets | Coverage::Path);
        const Coverage::Ellipse alone = cover.TurnedEllipse(box.Centre, box.U, box.V, Coverage::Sets);
        QVERIFY2(Within(alone.Outline, clip) == Within(both.Outline, clip), qPrintable(where + ": outline"));
        QVERIFY2(Within(alone.Inside, clip) == Within(both.Inside, clip), qPrintable(where + ": inside"));
    }
}

QTEST_APPLESS_MAIN(tst_TurnedCoverage)
#include "tst_TurnedCoverage.moc"
