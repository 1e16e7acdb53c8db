#pragma once
// The people counts of the counting channels: a day curve per channel
// (peaks at opening, lunch and evening, little at night and on Sundays;
// left never above entered over a day), written per minute and per hour
// into the store, and summed by units of the local calendar.

#include "beans_counting.h"

#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <vector>

class CStore;

namespace CountingData {

enum
{
    kDefaultHistoryDays = 90,
    kMaxChannels = 512 // channels of one search
};

// People entered and left in each minute of the local day that starts at
// dayStart and has minutes minutes (1380, 1440 or 1500).
void DayCurve(qint64 chnId, N_TIME_T dayStart, int minutes, int dayOfWeek, std::vector<quint32>& entered,
              std::vector<quint32>& left);

// Writes the counts of the minutes from..to (whole minutes, to excluded)
// of the channels into both tables; the hours add up. False with the
// driver's error.
bool Write(QSqlDatabase& db, const std::vector<qint64>& chnIds, N_TIME_T from, N_TIME_T to, QString& error);

// Marks the channels as counting and writes their last days of history up
// to now (whole minutes).
// deferred: only marks them and the store as pending (kHistoryPending), for
// FillHistory after the start.
bool Seed(QSqlDatabase& db, const std::vector<qint64>& chnIds, int days, N_TIME_T now, QString& error,
          bool deferred = false);

// Writes the history of a store marked pending, a few days of one channel
// per transaction so that other writers wait little; a search in between
// tops its channels up itself. Returns early, the mark kept, once stop
// holds: 0 or a store code.
int FillHistory(CStore& store, int days, N_TIME_T startedAt, const std::atomic<bool>& stop);

// The settings key of a store whose counting history is still to be written
// (Seed with deferred = true): FillHistory writes it and removes the key.
extern const char* const kHistoryPending;

// Adds the minutes that ended since the last write of each counting channel
// in chnIds (at most days back): 0 or a store code. Both write what the
// cameras saw (CameraSight): an offline camera counted nobody from
// startedAt on.
int TopUp(CStore& store, const std::vector<qint64>& chnIds, int days, N_TIME_T now, N_TIME_T startedAt);

// The unit bounds of a report (n + 1 times, the last one clipped to end): 0,
// or 2 for a bad type, an empty or reversed range, a bound outside
// 1970..9999 (TimeSpan) or more than 60 units.
int UnitBounds(int reportType, N_TIME_T start, N_TIME_T end, std::vector<N_TIME_T>& bounds);

// Sums the stored counts of each channel per unit (one query); out gets one
// record per id in order, nResult 1 for a counting channel of an online
// device, else 0 and no counts.
int Sum(CStore& store, const CTrafficStatisticsCond& cond, std::vector<CTrafficStatisticsData>& out);

// Days of history a counting channel keeps and the seeding writes.
int HistoryDays();
void SetHistoryDays(int days);
// Whether a site seeds its history: always in the program, in tests only
// after SetSeedInTests(true).
bool SeedWanted();
void SetSeedInTests(bool on);

} // namespace CountingData
