/*
 * Computes people counts per channel and minute from a fixed formula, stores them per minute and
 * summed per hour, and adds them up for reports. A channel's filled_until mark says how far its
 * counts are written: Seed sets it, and TopUp and FillHistory carry it on to the current minute.
 * Both write the counts and the new mark in the same write transaction, because the hour table
 * adds and would count a repeated range twice. History that Seed defers is noted in the settings
 * table, and FillHistory works it off in short steps. Sum only reads, from whichever of the two
 * tables fits the units asked for.
 */
#include "countingdata.h"

#include "svc/core/camerasight.h"
#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/core/timespan.h"
#include "svc/resultcode.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

namespace CountingData {

namespace {

const char* const kSource = "countingdata";
constexpr int kLeaveDelay = 20; // minutes a visitor stays
constexpr N_TIME_T kFillStep = 7 * 86400; // history written per transaction
// The least pause between two steps of FillHistory; a step that took longer is followed by a pause
// as long as itself.
constexpr qint64 kFillPauseMs = 5;
// Four values a row make 400 bound values a statement, well below SQLite's long-standing default
// limit of 999.
constexpr int kBatch = 100;     // rows per insert statement

std::atomic<int> g_days{kDefaultHistoryDays};
std::atomic<bool> g_inTests{false};

// Scrambles a number into 32 evenly spread bits; the multiplications are meant to wrap. The same
// input gives the same result, so a minute's count comes out the same whenever it is computed.
quint32 mix(quint64 x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<quint32>(x);
}

// A bell curve over the hour of the day: 1 at centre, about 0.61 one width away from it.
double bump(double h, double centre, double width)
{
    const double z = (h - centre) / width;
    return std::exp(-0.5 * z * z);
}

QDateTime localAt(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
}

// Days are found through their dates, not by adding 86400: a local day with a clock change has 23
// or 25 hours.
N_TIME_T midnightOf(const QDate& d)
{
    return QDateTime(d, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

// Rows of one table, in batches of multi-row inserts; the hour table adds.
class Writer
{
public:
    // db and table are only referred to and must outlive the writer. Rows still buffered when it
    // is destroyed are lost, so the last step has to be a Flush.
    Writer(QSqlDatabase& db, const char* table, bool add) : m_db(db), m_table(table), m_add(add) {}

    bool Put(qint64 chnId, N_TIME_T t, quint32 entered, quint32 left, QString& error)
    {
        m_values << chnId << t << entered << left;
        return m_values.size() < kBatch * 4 || Flush(error);
    }

    bool Flush(QString& error)
    {
        const int rows = m_values.size() / 4;
        if (rows == 0)
            return true;
        // Two statements are kept, one for full batches and one for the remainder, and each is
        // prepared again only when its row count changes. For 1440 rows the full one is prepared
        // once and run 14 times, and the other is prepared for the last 40.
        QSqlQuery& q = rows == kBatch ? m_full : m_part;
        if (rows != m_prepared[rows == kBatch ? 0 : 1]) {
            q = QSqlQuery(m_db);
            QStringList marks;
            for (int i = 0; i < rows; ++i)
                marks << QStringLiteral("(?, ?, ?, ?)");
            QString sql = QStringLiteral("INSERT INTO %1 (chn_id, t, entered, left_num) VALUES %2")
                              .arg(QLatin1String(m_table), marks.join(QLatin1Char(',')));
            // An hour may be written in pieces, when a range ends within it, so the hour table
            // adds the new part to what it has. A minute is written whole, and a row already there
            // stays.
            sql += m_add ? QStringLiteral(" ON CONFLICT (chn_id, t) DO UPDATE SET entered = entered + excluded.entered,"
                                          " left_num = left_num + excluded.left_num")
                         : QStringLiteral(" ON CONFLICT (chn_id, t) DO NOTHING");
            if (!q.prepare(sql)) {
                error = q.lastError().text();
                return false;
            }
            m_prepared[rows == kBatch ? 0 : 1] = rows;
        }
        const bool ok = RunWithValues(q, m_values, error);
        // The buffer is emptied after a failed insert too; the batch is not tried again.
        m_values.clear();
        return ok;
    }

private:
    QSqlDatabase& m_db;
    const char* m_table;
    bool m_add;
    QVariantList m_values;
    QSqlQuery m_full, m_part;
    int m_prepared[2] = {0, 0};
};

} // namespace

// Fills both vectors with one value per minute of a local day, which has minutes entries (1440, or
// fewer or more when the clocks change). The whole day is computed even for a short range, because
// left is taken from the minutes before.
void DayCurve(qint64 chnId, N_TIME_T dayStart, int minutes, int dayOfWeek, std::vector<quint32>& entered,
              std::vector<quint32>& left)
{
    entered.assign(static_cast<size_t>(minutes), 0);
    left.assign(static_cast<size_t>(minutes), 0);
    // A factor of the channel's own, from 0.6 to 1.39, so that channels differ but each keeps its
    // level.
    const double scale = 0.6 + (mix(static_cast<quint64>(chnId)) % 80) / 100.0;
    const double day = dayOfWeek == 7 ? 0.25 : dayOfWeek == 6 ? 0.7 : 1.0;
    for (int k = 0; k < minutes; ++k) {
        const double h = k / 60.0;
        const bool open = h >= 7.0 && h < 22.0;
        double shape = open ? 0.4 : 0.03;
        shape += 3.0 * bump(h, 9.0, 0.6) + 2.2 * bump(h, 12.5, 0.8) + 2.8 * bump(h, 18.0, 0.9);
        // On a weekday at 9:00 with scale 1, shape is 0.4 + 3.0 and expected about 10.2; the noise
        // below 1 then makes the count 10 or 11.
        const double expected = shape * scale * day * 3.0;
        // Adding a fraction before the cut to a whole number rounds up at random in proportion: an
        // expected 0.2 gives 1 in about a fifth of the minutes and 0 in the others, where plain
        // cutting would give 0 throughout.
        const double noise = (mix(static_cast<quint64>(chnId) * 1000003ULL + static_cast<quint64>(dayStart + k * 60)) % 1000)
                             / 1000.0;
        entered[static_cast<size_t>(k)] = static_cast<quint32>(expected + noise);
        // Whoever entered at 9:00 leaves at 9:20. The first 20 minutes of the day have nobody
        // leaving, which also keeps the index from going below zero.
        if (k >= kLeaveDelay)
            left[static_cast<size_t>(k)] = entered[static_cast<size_t>(k - kLeaveDelay)];
    }
}

// Writes the minutes from..to (to excluded) and adds them to their hours, in the caller's
// transaction. A range must not be written twice: the minute rows would stay as they are, but the
// hours would count double.
bool Write(QSqlDatabase& db, const std::vector<qint64>& chnIds, N_TIME_T from, N_TIME_T to, QString& error)
{
    // Rounds down to the minute, before 1970 as well: 61 becomes 60, and -30 becomes -60, where a
    // plain % would give 0.
    from -= ((from % 60) + 60) % 60;
    to -= ((to % 60) + 60) % 60;
    if (to <= from)
        return true;
    Writer minutes(db, "people_counts", false);
    Writer hours(db, "people_counts_hour", true);
    std::vector<quint32> entered, left;
    for (qint64 chnId : chnIds) {
        std::map<N_TIME_T, std::pair<quint32, quint32>> perHour;
        for (QDate day = localAt(from).date(); midnightOf(day) < to; day = day.addDays(1)) {
            const N_TIME_T dayStart = midnightOf(day);
            // Taken from the next midnight, so a day with a clock change gets 1380 or 1500 minutes
            // where others have 1440.
            const int count = static_cast<int>((midnightOf(day.addDays(1)) - dayStart) / 60);
            DayCurve(chnId, dayStart, count, day.dayOfWeek(), entered, left);
            for (int k = 0; k < count; ++k) {
                const N_TIME_T t = dayStart + static_cast<N_TIME_T>(k) * 60;
                if (t < from || t >= to)
                    continue;
                const quint32 e = entered[static_cast<size_t>(k)], l = left[static_cast<size_t>(k)];
                if (!minutes.Put(chnId, t, e, l, error))
                    return false;
                // Hours are multiples of 3600 seconds since the epoch, not local hours; Sum tests
                // its bounds the same way before it uses this table.
                auto& hour = perHour[t - ((t % 3600) + 3600) % 3600];
                hour.first += e;
                hour.second += l;
            }
        }
        for (const auto& it : perHour)
            if (!hours.Put(chnId, it.first, it.second.first, it.second.second, error))
                return false;
    }
    // Both writers still hold their last, partly filled batch.
    return minutes.Flush(error) && hours.Flush(error);
}

// Key of the settings row that says history is still owed. It outlives a restart, so a fill that
// was cut short is taken up again by the next FillHistory.
const char* const kHistoryPending = "counting_history_pending";

// Registers the channels as counting. With history wanted and not deferred, all of it is written
// here, in the caller's transaction, and the marks stand at the current minute. Deferred, only the
// pending row and marks of 0 are written, and FillHistory does the rest.
bool Seed(QSqlDatabase& db, const std::vector<qint64>& chnIds, int days, N_TIME_T now, QString& error, bool deferred)
{
    if (deferred && days > 0) {
        QSqlQuery pending(db);
        if (!pending.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"))
            || !RunWithValues(pending, {QLatin1String(kHistoryPending)}, error))
            return false;
        // From here on as if no history were asked for: the marks become 0 and Write is not
        // called.
        days = 0;
    }
    const N_TIME_T until = now - ((now % 60) + 60) % 60;
    const N_TIME_T from = midnightOf(localAt(now).date().addDays(-std::max(0, days)));
    QSqlQuery mark(db);
    if (!mark.prepare(QStringLiteral("INSERT INTO channel_counting (chn_id, filled_until) VALUES (?, ?)"
                                     " ON CONFLICT (chn_id) DO UPDATE SET filled_until = excluded.filled_until"))) {
        error = mark.lastError().text();
        return false;
    }
    for (qint64 chnId : chnIds)
        if (!RunWithValues(mark, {chnId, days > 0 ? until : 0}, error))
            return false;
    return days <= 0 || Write(db, chnIds, from, until, error);
}

namespace {

// A counting channel's mark and whether it is online (false: not one).
bool readMark(QSqlQuery& read, qint64 chnId, N_TIME_T& filled, bool& online, QString& error)
{
    // False has two meanings, which callers tell apart by error: empty when the channel has no
    // row, set when the query failed.
    if (!RunWithValues(read, {chnId}, error) || !read.next())
        return false;
    filled = read.value(0).toLongLong();
    online = read.value(1).toInt() == 1;
    // Ends the select, so that no open cursor is left on the table while the same transaction
    // updates it.
    read.finish();
    return true;
}

// The outer joins keep a counting channel whose channel or device row is missing: it reads as
// offline, not as one that does not count.
bool prepareMarks(QSqlQuery& read, QSqlQuery& mark)
{
    return read.prepare(QStringLiteral("SELECT k.filled_until, COALESCE(%1, 0) FROM channel_counting k"
                                       " LEFT JOIN channels c ON c.id = k.chn_id"
                                       " LEFT JOIN devices d ON d.id = c.device_id WHERE k.chn_id = ?")
                            .arg(QLatin1String(CameraSight::kOnlineSql)))
           && mark.prepare(QStringLiteral("UPDATE channel_counting SET filled_until = ? WHERE chn_id = ?"));
}

// The minutes from..to of a channel as its camera saw them (CameraSight),
// the mark moved to to.
bool writeSeen(QSqlDatabase& db, QSqlQuery& mark, qint64 chnId, bool online, N_TIME_T from, N_TIME_T to,
               N_TIME_T startedAt, QString& error)
{
    // The mark moves to to even when the counts stop earlier or there are none. The minutes not
    // seen thus remain without rows and are not filled in by a later call.
    const N_TIME_T seen = CameraSight::SeenUntil(online, to, startedAt);
    return (seen <= from || Write(db, {chnId}, from, seen, error)) && RunWithValues(mark, {to, chnId}, error);
}

} // namespace

// Brings the channels' counts up to the current minute, all in one transaction. A channel goes on
// from its mark but at most from the midnight days days ago, so a mark of 0 does not start in
// 1970.
int TopUp(CStore& store, const std::vector<qint64>& chnIds, int days, N_TIME_T now, N_TIME_T startedAt)
{
    const N_TIME_T until = now - ((now % 60) + 60) % 60;
    const N_TIME_T oldest = midnightOf(localAt(now).date().addDays(-std::max(0, days)));
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery read(db), mark(db);
        if (!prepareMarks(read, mark))
            return int(SVC_ERR_DB_OPERATE);
        QString error;
        for (qint64 chnId : chnIds) {
            N_TIME_T filled = 0;
            bool online = false;
            if (!readMark(read, chnId, filled, online, error)) {
                if (!error.isEmpty())
                    return int(SVC_ERR_DB_OPERATE);
                continue; // not a counting channel
            }
            // Called again within the same minute, or after the clock was set back, there is
            // nothing to write.
            if (filled >= until)
                continue;
            if (!writeSeen(db, mark, chnId, online, std::max(filled, oldest), until, startedAt, error))
                return LogOperationResult(SVC_ERR_DB_OPERATE, kSource, __LINE__, "people count top-up", error);
        }
        return int(SVC_OK);
    });
}

namespace {

// One step of FillHistory: up to kFillStep more of one channel's history.
int fillStep(CStore& store, qint64 chnId, int days, N_TIME_T now, N_TIME_T startedAt, bool& done)
{
    // Set first so that every early return ends the caller's loop for this channel; it becomes
    // false only when a step was written and more is left.
    done = true;
    const N_TIME_T until = now - ((now % 60) + 60) % 60;
    const N_TIME_T oldest = midnightOf(localAt(now).date().addDays(-std::max(0, days)));
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery read(db), mark(db);
        QString error;
        N_TIME_T filled = 0;
        bool online = false;
        if (!prepareMarks(read, mark))
            return int(SVC_ERR_DB_OPERATE);
        if (!readMark(read, chnId, filled, online, error))
            return error.isEmpty() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
        const N_TIME_T from = std::max(filled, oldest);
        if (from >= until)
            return int(SVC_OK);
        // With 90 days of history at 14:30 this takes 13 steps, the last one shorter. until is
        // worked out anew in each step, so minutes that pass during the fill are included.
        const N_TIME_T to = std::min(until, from + kFillStep);
        if (!writeSeen(db, mark, chnId, online, from, to, startedAt, error))
            return LogOperationResult(SVC_ERR_DB_OPERATE, kSource, __LINE__, "people count history", error);
        done = to >= until;
        return int(SVC_OK);
    });
}

} // namespace

// Fills the owed history channel by channel. The marks are stored with each step, so after a stop
// or a failure the next call goes on where this one ended.
int FillHistory(CStore& store, int days, N_TIME_T startedAt, const std::atomic<bool>& stop)
{
    // The ids are collected and the query closed in a block of its own, so that no read stays open
    // while the steps write.
    std::vector<qint64> ids;
    {
        QSqlDatabase db = store.Connection();
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("SELECT chn_id FROM channel_counting WHERE EXISTS"
                                      " (SELECT 1 FROM settings WHERE key = ?) ORDER BY chn_id")))
            return SVC_ERR_DB_OPERATE;
        q.addBindValue(QLatin1String(kHistoryPending));
        if (!q.exec())
            return SVC_ERR_DB_OPERATE;
        while (q.next())
            ids.push_back(q.value(0).toLongLong());
    }
    if (ids.empty())
        return SVC_OK;
    for (qint64 chnId : ids) {
        for (bool done = false; !done;) {
            // Stopping is no failure: the pending row stays, and only the step under way is waited
            // for.
            if (stop.load())
                return SVC_OK;
            QElapsedTimer step;
            step.start();
            if (const int rc = fillStep(store, chnId, days, CSvcConfig::Instance().Now(), startedAt, done))
                return rc;
            // As long again without the write lock: a writer waiting for it
            // (a login, a setting) gets it at its next try.
            QThread::msleep(static_cast<unsigned long>(std::max<qint64>(kFillPauseMs, step.elapsed())));
        }
    }
    // Reached only when every channel is filled; removing the row earlier would leave an
    // interrupted history incomplete for good.
    return RunInWriteTx(store, [](QSqlDatabase& db) {
        QSqlQuery q(db);
        QString error;
        return q.prepare(QStringLiteral("DELETE FROM settings WHERE key = ?"))
                       && RunWithValues(q, {QLatin1String(kHistoryPending)}, error)
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
}

// Splits start..end into units and gives their starts followed by end, one more bound than units.
// By hour, 10:00 to 12:30 gives 10:00, 11:00, 12:00 and 12:30: three units, the last of half an
// hour. More than kMaxUnits units are refused and bounds is left empty.
int UnitBounds(int reportType, N_TIME_T start, N_TIME_T end, std::vector<N_TIME_T>& bounds)
{
    bounds.clear();
    if (reportType < ReportType::kByMinute || reportType > ReportType::kByMonth
        || TimeSpan::Check(start, end, TimeSpan::Order::EndAfter) != SVC_OK)
        return SVC_ERR_INVALID_PARAM;
    const QDateTime first = localAt(start);
    for (int i = 0;; ++i) {
        N_TIME_T t = 0;
        switch (reportType) {
        case ReportType::kByMinute: t = start + static_cast<N_TIME_T>(i) * 60; break;
        case ReportType::kByHour: t = start + static_cast<N_TIME_T>(i) * 3600; break;
        // Days and months are counted from the first moment, not from the unit before: from 31
        // January the third month starts on 31 March, though the second had to start at the end of
        // February. Local clock time is kept across clock changes.
        case ReportType::kByDay: t = first.addDays(i).toSecsSinceEpoch(); break;
        default: t = first.addMonths(i).toSecsSinceEpoch(); break;
        }
        if (t >= end) {
            bounds.push_back(end);
            break;
        }
        bounds.push_back(t);
        if (bounds.size() > CTrafficStatisticsData::kMaxUnits) {
            bounds.clear();
            return SVC_ERR_INVALID_PARAM;
        }
    }
    return SVC_OK;
}

// Gives one record per requested channel, in the order asked. Unknown, offline and non-counting
// channels keep nResult 0 and zero counts, and so does a repeated id after its first record, as
// slotOf holds one slot per channel.
int Sum(CStore& store, const CTrafficStatisticsCond& cond, std::vector<CTrafficStatisticsData>& out)
{
    out.clear();
    std::vector<N_TIME_T> bounds;
    if (const int rc = UnitBounds(cond.nReportType, cond.nStartTime, cond.nEndTime, bounds))
        return rc;
    const quint32 units = static_cast<quint32>(bounds.size() - 1);
    std::map<qint64, size_t> slotOf;
    QVariantList values;
    QStringList marks;
    for (qint64 chnId : cond.lstChnId) {
        CTrafficStatisticsData rec;
        rec.lChnId = chnId;
        rec.nCount = units;
        CChannelBean chn;
        if (store.Channel(chnId, chn) == SVC_OK) {
            rec.strChnName = chn.strName;
            // Counted: a counting camera whose device is reachable.
            if (chn.nCountAbility != 0 && chn.nStatus == 1 && !slotOf.count(chnId)) {
                rec.nResult = 1;
                slotOf[chnId] = out.size();
                marks << QStringLiteral("?");
                values << chnId;
            }
        }
        out.push_back(rec);
    }
    if (slotOf.empty())
        return SVC_OK;
    // Whole hours in the hour table, anything finer in the minute table.
    bool byHour = cond.nReportType != ReportType::kByMinute;
    // The hour table fits only if every bound, the end included, lies on a whole hour, as an
    // hour's row cannot be split. Daily units starting at 10:30, or at midnight in a zone half an
    // hour off, are summed from the minutes.
    for (N_TIME_T b : bounds)
        byHour = byHour && b % 3600 == 0;
    // Bound after the channel ids, in the order of the question marks in the statement.
    values << bounds.front() << bounds.back();
    const QString sql = QStringLiteral("SELECT chn_id, t, entered, left_num FROM %1 WHERE chn_id IN (%2)"
                                       " AND t >= ? AND t < ?")
                            .arg(byHour ? QStringLiteral("people_counts_hour") : QStringLiteral("people_counts"),
                                 marks.join(QLatin1Char(',')));
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, sql, values))
        return rc;
    while (q.next()) {
        const auto it = slotOf.find(q.value(0).toLongLong());
        if (it == slotOf.end())
            continue;
        const N_TIME_T t = q.value(1).toLongLong();
        // The last bound not after t starts its unit: with bounds 0, 60 and 120, t = 60 finds
        // index 2, less 1 is unit 1. A t before the first bound would wrap to a huge number, which
        // the next test drops as well.
        const size_t unit = static_cast<size_t>(std::upper_bound(bounds.begin(), bounds.end(), t) - bounds.begin()) - 1;
        if (unit >= units)
            continue;
        CTrafficStatisticsData& rec = out[it->second];
        rec.nEnterNum[unit] += static_cast<quint32>(q.value(2).toLongLong());
        rec.nLeftNum[unit] += static_cast<quint32>(q.value(3).toLongLong());
    }
    return SVC_OK;
}

int HistoryDays()
{
    return g_days.load();
}

void SetHistoryDays(int days)
{
    // Zero or a negative number puts back the default.
    g_days.store(days > 0 ? days : int(kDefaultHistoryDays));
}

bool SeedWanted()
{
    // With a site file set in place of the usual one, history is seeded only if a test has asked
    // for it.
    return g_inTests.load() || CSvcConfig::Instance().SiteOverride().isEmpty();
}

void SetSeedInTests(bool on)
{
    g_inTests.store(on);
}

} // namespace CountingData
