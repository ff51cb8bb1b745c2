/*
 * Holds pixels as runs that are appended as they come, then sorted and merged only when something
 * reads them. Reads go through Spans() and so Normalize(); Subtract and Contains depend on the
 * order this gives, while Add and copying put the work off. m_bNormal says whether the runs are in
 * order, and it is false only while the set has at least one run. New and copied sets draw their
 * arrays from a per-thread store, and destruction offers them back.
 */
#include "platform/gdi/SpanSet.h"

#include <algorithm>
#include <utility>

namespace {

using Runs = std::vector<SpanSet::Span>;

// Arrays given back by sets that are gone, for the next sets to reuse: at
// most a few, and none so large that keeping it would hold much memory.
constexpr size_t kKeptArrays = 16;
constexpr size_t kLargestKept = size_t(1) << 16;

struct Store {
    // Room for every kept array is made here, so the push_back in GiveBack never allocates; it
    // runs inside a destructor and a noexcept move, where a throw would end the program.
    Store() { Free.reserve(kKeptArrays); }
    ~Store();
    std::vector<Runs> Free;
};

// Sets that outlive the store at the thread's end free their own arrays.
thread_local bool t_bStoreGone = false;
Store::~Store() { t_bStoreGone = true; }

Store* TheStore()
{
    // Tested before the store is touched: the plain bool can still be read after the store's
    // destructor has run.
    if (t_bStoreGone)
        return nullptr;
    thread_local Store store;
    return &store;
}

Runs Take()
{
    Store* store = TheStore();
    if (!store || store->Free.empty())
        return {};
    Runs runs = std::move(store->Free.back());
    store->Free.pop_back();
    return runs;
}

// On an early return nothing has been moved out, so the array stays with the caller, which frees
// or overwrites it.
void GiveBack(Runs&& runs)
{
    if (runs.capacity() == 0 || runs.capacity() > kLargestKept)
        return;
    Store* store = TheStore();
    if (!store || store->Free.size() >= kKeptArrays)
        return;
    runs.clear();
    store->Free.push_back(std::move(runs));
}

} // namespace

SpanSet::SpanSet()
    : m_spans(Take())
{
}

SpanSet::SpanSet(const SpanSet& other)
    : m_spans(Take())
    , m_bNormal(other.m_bNormal)
{
    m_spans.assign(other.m_spans.begin(), other.m_spans.end());
}

SpanSet::SpanSet(SpanSet&& other) noexcept
    : m_spans(std::move(other.m_spans))
    , m_bNormal(std::exchange(other.m_bNormal, true))
{
    // The source ends up empty and marked normal; the two go together, since Normalize reads the
    // first run of a set that is not normal.
    other.m_spans.clear();
}

SpanSet& SpanSet::operator=(const SpanSet& other)
{
    if (this != &other) {
        m_spans.assign(other.m_spans.begin(), other.m_spans.end());
        m_bNormal = other.m_bNormal;
    }
    return *this;
}

SpanSet& SpanSet::operator=(SpanSet&& other) noexcept
{
    if (this != &other) {
        GiveBack(std::move(m_spans));
        m_spans = std::move(other.m_spans);
        other.m_spans.clear();
        m_bNormal = std::exchange(other.m_bNormal, true);
    }
    return *this;
}

SpanSet::~SpanSet() { GiveBack(std::move(m_spans)); }

void SpanSet::Add(const SpanSet& other)
{
    if (other.IsEmpty())
        return;
    // Copying into an empty set also takes over the other's order flag, so runs already in order
    // need no sort.
    if (IsEmpty()) {
        *this = other;
        return;
    }
    m_spans.insert(m_spans.end(), other.m_spans.begin(), other.m_spans.end());
    m_bNormal = false;
}

// Walks both ordered lists once, keeping what is left of each run between the cuts. Run 0..10 less
// 2..4 and 6..12 (ends exclusive) keeps 0..2, then 4..6, and the start moves to 12, past the end,
// so nothing more is kept. The pieces come out in order, so the flag stays true.
void SpanSet::Subtract(const SpanSet& other)
{
    if (IsEmpty() || other.IsEmpty())
        return;
    Normalize();
    const std::span<const Span> cut = other.Spans();
    Runs kept = Take();
    // A cut adds at most one piece by splitting a run, so this bound is enough.
    kept.reserve(m_spans.size() + cut.size());
    size_t j = 0;
    for (Span s : m_spans) {
        // Cuts wholly before this run are done with: later runs lie further on.
        while (j < cut.size() && (cut[j].Y < s.Y || (cut[j].Y == s.Y && cut[j].X1 <= s.X0)))
            ++j;
        // k runs ahead while j stays, because a wide cut may also reach the row's next run.
        for (size_t k = j; k < cut.size() && cut[k].Y == s.Y && cut[k].X0 < s.X1; ++k) {
            if (cut[k].X0 > s.X0)
                kept.push_back({s.Y, s.X0, cut[k].X0});
            s.X0 = std::max(s.X0, cut[k].X1);
            if (s.X0 >= s.X1)
                break;
        }
        if (s.X0 < s.X1)
            kept.push_back(s);
    }
    m_spans.swap(kept);
    GiveBack(std::move(kept));
}

bool SpanSet::Contains(int nX, int nY) const
{
    // The search finds the first run starting beyond the pixel; as runs are disjoint, only the one
    // before it can hold the pixel.
    const std::span<const Span> spans = Spans();
    auto it = std::upper_bound(spans.begin(), spans.end(), Span{nY, nX, nX}, [](const Span& a, const Span& b) {
        return a.Y < b.Y || (a.Y == b.Y && a.X0 < b.X0);
    });
    if (it == spans.begin())
        return false;
    --it;
    return it->Y == nY && nX >= it->X0 && nX < it->X1;
}

// The view points into the set's own array, so it must not be used after the set is changed or
// destroyed.
std::span<const SpanSet::Span> SpanSet::Spans() const
{
    Normalize();
    return m_spans;
}

void SpanSet::Normalize() const
{
    if (m_bNormal)
        return;
    auto byColumn = [](const Span& a, const Span& b) { return a.X0 < b.X0; };
    int yMin = m_spans.front().Y, yMax = yMin;
    for (const Span& s : m_spans) {
        yMin = std::min(yMin, s.Y);
        yMax = std::max(yMax, s.Y);
    }
    // Widened before subtracting, so rows far apart cannot overflow an int.
    const size_t rows = static_cast<size_t>(static_cast<long long>(yMax) - yMin) + 1;
    // Counting costs time per row, so it is used only when rows are not far more than runs: 10
    // runs may spread over up to 104 rows.
    if (rows <= 4 * m_spans.size() + 64) {
        // A figure's runs lie on a few rows each: counted into rows, then
        // each row's few runs put in order. A small figure's counts and
        // runs fit on the stack, which spares the allocations.
        constexpr size_t kRows = 512, kSpans = 1024;
        unsigned startHere[kRows + 1], fillHere[kRows];
        Span sortedHere[kSpans];
        std::vector<unsigned> startHeap, fillHeap;
        std::vector<Span> sortedHeap;
        const bool bFewRows = rows <= kRows, bFewSpans = m_spans.size() <= kSpans;
        if (!bFewRows) {
            startHeap.resize(rows + 1);
            fillHeap.resize(rows);
        }
        if (!bFewSpans)
            sortedHeap.resize(m_spans.size());
        unsigned* start = bFewRows ? startHere : startHeap.data();
        unsigned* fill = bFewRows ? fillHere : fillHeap.data();
        Span* sorted = bFewSpans ? sortedHere : sortedHeap.data();
        std::fill(start, start + rows + 1, 0u);
        for (const Span& s : m_spans)
            ++start[static_cast<size_t>(s.Y - yMin) + 1];
        // Running totals turn counts into offsets: rows of 2, 0 and 3 runs give 0, 2, 2, 5, so row
        // r occupies start[r] to start[r + 1].
        for (size_t r = 0; r < rows; ++r)
            start[r + 1] += start[r];
        // Placing runs advances fill, while start must keep the row bounds for the merge.
        std::copy(start, start + rows, fill);
        for (const Span& s : m_spans)
            sorted[fill[static_cast<size_t>(s.Y - yMin)]++] = s;
        // Each row's few runs put in order (by insertion, as they are few),
        // then merged back into place as they are copied.
        size_t n = 0;
        for (size_t r = 0; r < rows; ++r) {
            Span* first = sorted + start[r];
            Span* last = sorted + start[r + 1];
            if (last - first > 16) {
                std::sort(first, last, byColumn);
            } else {
                for (Span* i = first + 1; i < last; ++i)
                    for (Span* k = i; k > first && k->X0 < (k - 1)->X0; --k)
                        std::swap(*k, *(k - 1));
            }
            for (const Span* i = first; i < last; ++i) {
                // The i > first test keeps a row's first run from merging with the row above.
                if (i > first && i->X0 <= m_spans[n - 1].X1)
                    m_spans[n - 1].X1 = std::max(m_spans[n - 1].X1, i->X1);
                else
                    m_spans[n++] = *i;
            }
        }
        m_spans.resize(n);
        m_bNormal = true;
        return;
    }
    std::sort(m_spans.begin(), m_spans.end(),
              [](const Span& a, const Span& b) { return a.Y < b.Y || (a.Y == b.Y && a.X0 < b.X0); });
    // Merges in place: n never passes the run being read, so no unread run is overwritten.
    size_t n = 0;
    for (const Span& s : m_spans) {
        if (n > 0 && m_spans[n - 1].Y == s.Y && s.X0 <= m_spans[n - 1].X1)
            m_spans[n - 1].X1 = std::max(m_spans[n - 1].X1, s.X1);
        else
            m_spans[n++] = s;
    }
    m_spans.resize(n);
    m_bNormal = true;
}
