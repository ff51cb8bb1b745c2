#pragma once
// Exact integer helpers of the coverage code: division rounded up, a
// searcher for the first step where a monotone test turns true, and a
// stepper that follows ceil(num / den) as num grows by a fixed amount, so
// a line or edge is walked a row or column at a time with one addition and
// no division. Wide enough for products of two coordinate differences of
// the full int range.

#include <cstdint>

using Wide = __int128;

// ceil(a / b) for b > 0.
inline long long CeilDiv(Wide a, Wide b)
{
    // Most operands fit 64 bits, whose division is many times quicker.
    constexpr Wide lo = INT64_MIN, hi = INT64_MAX;
    if (a >= lo && a <= hi && b <= hi) {
        const long long a64 = static_cast<long long>(a), b64 = static_cast<long long>(b);
        const long long q64 = a64 / b64;
        return q64 + (a64 % b64 != 0 && a64 > 0);
    }
    Wide q = a / b;
    if (a % b != 0 && a > 0)
        ++q;
    return static_cast<long long>(q);
}

// The first i in [lo, hi] for which pred (false ... true) holds, else hi + 1.
template <typename Pred>
long long FirstTrue(long long lo, long long hi, Pred pred)
{
    long long first = hi + 1;
    while (lo <= hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (pred(mid)) {
            first = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return first;
}

// ceil(num / den) for num = num0, num0 + step, num0 + 2·step, ... (den > 0).
class CeilStepper {
public:
    CeilStepper() = default;
    CeilStepper(Wide num0, long long step, long long den)
        : m_den(den)
    {
        // num = q·den - r with 0 <= r < den, so ceil(num / den) = q. A
        // line or edge from its end starts within one den of 0, and a steep
        // one's step is within one den: both then need no division, which
        // costs more than all the rest.
        if (num0 <= 0 && num0 > -static_cast<Wide>(den)) {
            m_q = 0;
            m_r = static_cast<long long>(-num0);
        } else {
            m_q = CeilDiv(num0, den);
            m_r = static_cast<long long>(static_cast<Wide>(m_q) * den - num0);
        }
        // step = sq·den + sr with 0 <= sr < den.
        if (step >= -den && step < den) {
            m_sq = step < 0 ? -1 : 0;
            m_sr = step < 0 ? step + den : step;
        } else {
            m_sq = step / den;
            m_sr = step % den;
            if (m_sr < 0) {
                m_sr += den;
                --m_sq;
            }
        }
    }
    long long Value() const { return m_q; }
    void Next()
    {
        // q·den - r + sq·den + sr = (q + sq)·den - (r - sr).
        // Without a branch: the carry falls as often one way as the other.
        m_q += m_sq;
        m_r -= m_sr;
        const long long borrow = m_r >> 63; // -1 when negative
        m_r += m_den & borrow;
        m_q -= borrow;
    }

private:
    long long m_den = 1, m_q = 0, m_r = 0, m_sq = 0, m_sr = 0;
};
