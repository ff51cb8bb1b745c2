#include "platform/gdi/SpanSet.h"

#include <algorithm>

void SpanSet::Add(int nY, int nX0, int nX1)
{
    if (nX1 <= nX0)
        return;
    m_rows[nY].push_back({nX0, nX1});
    m_bNormal = false;
}

void SpanSet::Add(const SpanSet& other)
{
    for (const auto& [y, runs] : other.Rows())
        for (const Run& r : runs)
            Add(y, r.X0, r.X1);
}

void SpanSet::Subtract(const SpanSet& other)
{
    Normalize();
    for (const auto& [y, cut] : other.Rows()) {
        auto it = m_rows.find(y);
        if (it == m_rows.end())
            continue;
        std::vector<Run> kept;
        for (Run r : it->second) {
            for (const Run& c : cut) {
                if (c.X1 <= r.X0 || c.X0 >= r.X1)
                    continue;
                if (c.X0 > r.X0)
                    kept.push_back({r.X0, c.X0});
                r.X0 = std::max(r.X0, c.X1);
                if (r.X0 >= r.X1)
                    break;
            }
            if (r.X0 < r.X1)
                kept.push_back(r);
        }
        if (kept.empty())
            m_rows.erase(it);
        else
            it->second = std::move(kept);
    }
}

bool SpanSet::IsEmpty() const
{
    Normalize();
    return m_rows.empty();
}

bool SpanSet::Contains(int nX, int nY) const
{
    Normalize();
    auto it = m_rows.find(nY);
    if (it == m_rows.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [nX](const Run& r) { return nX >= r.X0 && nX < r.X1; });
}

const std::map<int, std::vector<SpanSet::Run>>& SpanSet::Rows() const
{
    Normalize();
    return m_rows;
}

void SpanSet::Normalize() const
{
    if (m_bNormal)
        return;
    for (auto& [y, runs] : m_rows) {
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.X0 < b.X0; });
        std::vector<Run> merged;
        for (const Run& r : runs) {
            if (!merged.empty() && r.X0 <= merged.back().X1)
                merged.back().X1 = std::max(merged.back().X1, r.X1);
            else
                merged.push_back(r);
        }
        runs = std::move(merged);
    }
    m_bNormal = true;
}
