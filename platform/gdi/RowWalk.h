#pragma once
// What the straight figures' coverage (Coverage.cpp, CoverageThin.cpp)
// shares to walk a figure down the rows: working arrays kept by the thread,
// a few elements put in order by insertion, and a polygon's edges in the
// order of their upper rows, each stepped exactly a row at a time.

#include "platform/gdi/ExactSteps.h"

#include <QPoint>

#include <span>
#include <utility>
#include <vector>

namespace RowWalk {

// Working arrays kept from one call to the next on this thread (none of
// the figures that use an Arrays type runs inside another that uses it),
// which spares a small figure's allocations; a large figure's are freed
// after it.
template <typename Arrays>
class Scratch {
public:
    Scratch()
        : m_arrays(Kept())
    {
    }
    ~Scratch()
    {
        if (m_arrays.IsLarge())
            m_arrays = Arrays();
        m_arrays.Clear();
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    Arrays& operator*() { return m_arrays; }

private:
    static Arrays& Kept()
    {
        thread_local Arrays arrays;
        return arrays;
    }
    Arrays& m_arrays;
};

// A few elements put in order by insertion.
template <typename T, typename Less>
void InsertionSort(std::vector<T>& v, Less less)
{
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t k = i; k > 0 && less(v[k], v[k - 1]); --k)
            std::swap(v[k], v[k - 1]);
}

// One polygon edge for the row-by-row fill, from its upper end down to
// (not including) the row of its lower end. Pixel x of a row lies right of
// the edge's crossing when x >= X0 + Step.Value().
struct Edge {
    long long YTop, YEnd; // rows YTop .. YEnd - 1
    long long X0;         // x at YTop
    CeilStepper Step;     // ceil of the crossing's offset from X0
};

struct FillArrays {
    std::vector<Edge> Edges, Sorted, Active;
    std::vector<long long> Xs;
    std::vector<unsigned> Start;
    bool IsLarge() const { return Edges.capacity() > 1024 || Start.capacity() > 4096; }
    void Clear()
    {
        Edges.clear();
        Active.clear();
    }
};

// The edges of the closed polygon through points that cross the rows
// nTop .. nBottom (horizontal edges cross none), clipped to them, in order
// of their upper rows: a few sorted in place, many counted into the rows
// (no more work than rows plus edges). Held in arrays.
const std::vector<Edge>& EdgesByTop(std::span<const QPoint> points, long long nTop, long long nBottom,
                                    FillArrays& arrays);

} // namespace RowWalk
