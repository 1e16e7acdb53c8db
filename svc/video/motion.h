#pragma once
// Simulated motion of a channel: per local day a fixed set of intervals in
// which something moves through a region of the picture. The moving mark of
// the generated picture and the smart (motion) search both read them.

#include "svc/core/beans_core.h"

#include <QPointF>
#include <QRect>
#include <vector>

struct CMotionInterval
{
    N_TIME_T begin = 0;     // inclusive
    N_TIME_T end = 0;       // inclusive
    QRect cells;            // region in the 22 x 18 macro-block grid
};

class CMotion
{
public:
    enum { GridCols = 22, GridRows = 18 };

    // Local midnight of the day that holds t.
    static N_TIME_T DayStart(N_TIME_T t);
    // Local midnight of the day after the one that starts at dayStart (local
    // days last 23 to 25 hours where the clocks change).
    static N_TIME_T NextDay(N_TIME_T dayStart);

    // The intervals of the channel's day that starts at dayStart, in time order.
    static std::vector<CMotionInterval> Intervals(CHN_ID chnId, N_TIME_T dayStart);

    // Where the mark is at media time t (milliseconds since 1970), as
    // fractions 0..1 of the picture; moving tells whether t lies inside an
    // interval. Outside every interval the mark rests in the same place.
    static QPointF MarkAt(CHN_ID chnId, qint64 mediaMs, bool* moving = nullptr);

    // The intervals between begin and end whose region meets a selected
    // cell of grid (GridCols * GridRows entries, non-zero = selected; null
    // or nothing selected = the whole picture). Longer intervals pass lower
    // sensitivities: sensitivity 0..100, an interval passes when its length
    // in seconds is at least (100 - sensitivity) / 5.
    static std::vector<CMotionInterval> Hits(CHN_ID chnId, N_TIME_T begin, N_TIME_T end, const int* grid,
                                             int sensitivity);
};
