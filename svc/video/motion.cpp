/*
 * Makes up motion from a channel id and a day, with nothing stored: the same pair gives the same
 * intervals again. MarkAt places the mark and Hits answers a search, both from Intervals, so a hit
 * and the moving mark agree. Days run from local midnight to local midnight.
 */
#include "motion.h"

#include <QDateTime>

#include <random>

namespace {

quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

N_TIME_T CMotion::DayStart(N_TIME_T t)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(t).date();
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

N_TIME_T CMotion::NextDay(N_TIME_T dayStart)
{
    // 27 hours on lies in the next day whether this one has 23, 24 or 25 hours; DayStart then goes
    // back to its midnight.
    return DayStart(dayStart + 86400 + 3 * 3600);
}

std::vector<CMotionInterval> CMotion::Intervals(CHN_ID chnId, N_TIME_T dayStart)
{
    std::mt19937_64 rng(mix(static_cast<quint64>(chnId) * 31 + static_cast<quint64>(dayStart) + 0x6d6f74ULL));
    const int count = 8 + static_cast<int>(rng() % 9);
    // One interval per slot: 8 to 16 slots, of at least 5400 s in a 24-hour day. Lengths are 20 to
    // 300 s, so the divisor slot - length stays positive, and the intervals come in order of time
    // without overlapping.
    const int slot = static_cast<int>(NextDay(dayStart) - dayStart) / count;
    std::vector<CMotionInterval> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int length = 20 + static_cast<int>(rng() % 281);
        const int offset = static_cast<int>(rng() % (slot - length));
        CMotionInterval m;
        m.begin = dayStart + i * slot + offset;
        m.end = m.begin + length - 1;
        const int w = 3 + static_cast<int>(rng() % 4);
        const int h = 3 + static_cast<int>(rng() % 3);
        m.cells = QRect(static_cast<int>(rng() % (GridCols - w + 1)), static_cast<int>(rng() % (GridRows - h + 1)), w, h);
        out.push_back(m);
    }
    return out;
}

QPointF CMotion::MarkAt(CHN_ID chnId, qint64 mediaMs, bool* moving)
{
    const N_TIME_T t = mediaMs / 1000;
    const std::vector<CMotionInterval> intervals = Intervals(chnId, DayStart(t));
    for (const CMotionInterval& m : intervals) {
        if (t < m.begin || t > m.end)
            continue;
        if (moving)
            *moving = true;
        // Back and forth along the region's diagonal, one pass per 8 s.
        const qint64 sinceMs = mediaMs - m.begin * 1000;
        // 2 s in, phase is 0.25 and f 0.5, halfway; at 4 s f is 1, the far end; at 6 s it is 0.5
        // again on the way back.
        const double phase = (sinceMs % 8000) / 8000.0;
        const double f = phase < 0.5 ? phase * 2 : (1 - phase) * 2;
        // Between the centres of the region's first and last cells.
        const double x = (m.cells.left() + 0.5 + f * (m.cells.width() - 1)) / double(GridCols);
        const double y = (m.cells.top() + 0.5 + f * (m.cells.height() - 1)) / double(GridRows);
        return QPointF(qBound(0.0, x, 1.0), qBound(0.0, y, 1.0));
    }
    if (moving)
        *moving = false;
    return QPointF(0.08, 0.85);
}

std::vector<CMotionInterval> CMotion::Hits(CHN_ID chnId, N_TIME_T begin, N_TIME_T end, const int* grid,
                                           int sensitivity)
{
    std::vector<CMotionInterval> out;
    if (end < begin)
        return out;
    bool any = false;
    if (grid) {
        for (int i = 0; i < GridCols * GridRows && !any; ++i)
            any = grid[i] != 0;
    }
    const int minLength = (100 - qBound(0, sensitivity, 100)) / 5;
    // No interval crosses midnight, so starting with begin's day misses none. Those that overlap
    // the span are returned whole, not cut to it.
    for (N_TIME_T day = DayStart(begin); day <= end; day = NextDay(day)) {
        for (const CMotionInterval& m : Intervals(chnId, day)) {
            if (m.end < begin || m.begin > end)
                continue;
            if (m.end - m.begin + 1 < minLength)
                continue;
            // A null or all-zero grid selects every region: hit is then true at once, and the
            // loops never read grid.
            bool hit = !any;
            for (int r = m.cells.top(); r <= m.cells.bottom() && !hit; ++r) {
                for (int c = m.cells.left(); c <= m.cells.right() && !hit; ++c)
                    hit = grid[r * GridCols + c] != 0;
            }
            if (hit)
                out.push_back(m);
        }
    }
    return out;
}
