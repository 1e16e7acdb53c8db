/*
 * Answers searches for recordings, tags and locks from the store's tables and fills those tables
 * on demand with repeatable generated content. Search walks local days: a past day is generated,
 * cut to the camera's schedule and stored at its first request, then read back, while today is
 * generated anew up to the present moment. SmartSearch and MonthStatus build on Search; SearchTags
 * and SearchLocks first see to it that the demo marks exist. A day row inserted in the same
 * transaction as the day's content decides which thread makes it.
 */
#include "record_store.h"

#include "../resultcode.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "motion.h"
#include "svc/recplan/plan_rules.h"
#include "svc/recplan/recplanstore.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <random>

namespace {

// Atomic, as searches on several threads may read it while it is switched.
std::atomic<bool> g_generate{true};

// The order shows in results: the stable sort in Search leaves recordings that compare equal in
// this order of sources.
const int kSources[] = {RECSRC_CENTER, RECSRC_DEVICE, RECSRC_BACKUP, RECSRC_LOCAL};

// The same camera, source and day give the same seed. The shift and multiply rounds spread small
// differences, so neighbouring days or cameras get unrelated sequences. The unsigned arithmetic
// wraps by definition.
quint64 seedOf(CHN_ID chnId, int src, N_TIME_T dayStart)
{
    quint64 x = static_cast<quint64>(chnId) * 0x100000001b3ULL ^ (static_cast<quint64>(src) << 56)
                ^ static_cast<quint64>(dayStart);
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

bool typeMatches(int wanted, int actual)
{
    if (wanted == RECTYPE_ALL)
        return true;
    // This type stands for a whole group: a recording of type 10 or 12 matches it, type 5 does
    // not. Other types must be equal.
    if (wanted == RECTYPE_VCA)
        return actual >= 10 && actual <= 19;
    return wanted == actual;
}

// The column numbers follow the SELECT lists in daySegments and localSegments; a change to one of
// the three needs the others changed too.
CRecordBean segmentFrom(const QSqlQuery& q, CHN_ID chnId, int src)
{
    CRecordBean r;
    r.lChnId = chnId;
    r.nRecordSrc = src;
    r.nStartTime = q.value(0).toLongLong();
    r.nEndTime = q.value(1).toLongLong();
    r.nRecordType = q.value(2).toInt();
    r.nRunKey = q.value(3).toInt();
    r.strFileName = q.value(4).toString().toStdString();
    r.nFileSize = q.value(5).toLongLong();
    return r;
}

void prepareSegmentInsert(QSqlQuery& q)
{
    q.prepare(QStringLiteral("INSERT INTO rec_segments (chn_id, src, start_time, end_time, rec_type, run_key,"
                             " file_name, file_size) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
}

// Values are bound by position, in the column order of prepareSegmentInsert. The end time is a
// parameter of its own so that AddLocalRecording can pass a corrected one.
void bindSegment(QSqlQuery& q, CHN_ID chnId, int src, const CRecordBean& r, N_TIME_T endTime)
{
    q.addBindValue(chnId);
    q.addBindValue(src);
    q.addBindValue(r.nStartTime);
    q.addBindValue(endTime);
    q.addBindValue(r.nRecordType);
    q.addBindValue(r.nRunKey);
    q.addBindValue(QString::fromStdString(r.strFileName));
    q.addBindValue(r.nFileSize);
}

// Runs a statement meant to touch exactly one row; SVC_ERR_NOT_FOUND when it touched none.
int execOneRow(CStore& store, const QString& sql, const QVariantList& binds)
{
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, sql, binds))
        return rc;
    // SQLite counts a matched row as affected even if the new value equals the old, so renaming a
    // tag to its present name succeeds.
    return q.numRowsAffected() == 1 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

// One recording file of a run, 512 kbit/s.
CRecordBean fileOf(CHN_ID chnId, int src, int type, int runKey, N_TIME_T begin, N_TIME_T end)
{
    CRecordBean r;
    r.lChnId = chnId;
    r.nRecordSrc = src;
    r.nRecordType = type;
    r.nRunKey = runKey;
    r.nStartTime = begin;
    r.nEndTime = end;
    r.strFileName = QStringLiteral("%1_%2_%3.ts").arg(chnId).arg(src).arg(begin).toStdString();
    // Both ends are inclusive, hence the + 1: a full file of 1800 seconds has 1800 * 65536 =
    // 117964800 bytes.
    r.nFileSize = (end - begin + 1) * 512 * 1024 / 8;
    return r;
}

// The device's recording of the schedule's periods from since on, in files
// of up to 30 minutes, one run per period.
void appendScheduled(std::vector<CRecordBean>& day, CHN_ID chnId, N_TIME_T dayStart, N_TIME_T since,
                     const std::vector<std::pair<int, int>>& spans)
{
    const N_TIME_T dayEnd = CMotion::NextDay(dayStart) - 1;
    const QDate date = QDateTime::fromSecsSinceEpoch(dayStart).date();
    // Counted from the calendar date taken as UTC, as in GenerateDay, so both number a day alike
    // in every time zone.
    const int dayIndex = static_cast<int>((QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() / 86400) % 100000);
    int period = 0;
    for (const auto& span : spans) {
        // Span ends are exclusive, segment ends inclusive. A span of 28800 to 36000 gives four
        // files, the last ending at second 35999 of the day.
        N_TIME_T t = std::max(since, dayStart + span.first);
        const N_TIME_T end = std::min(dayEnd, dayStart + span.second - 1);
        // Counted even when the period ended before since and yields no file, so the run keys of
        // later periods do not shift.
        ++period;
        while (t <= end) {
            // Generated runs use offsets 1 to 4 within the day's block of 16; the first period
            // starts at 9, so the two kinds do not share a run key.
            day.push_back(fileOf(chnId, RECSRC_DEVICE, 0, dayIndex * 16 + 8 + period, t, std::min(end, t + 1799)));
            t = day.back().nEndTime + 1;
        }
    }
}

// The segments a day has: those generated, cut to the camera's recording
// schedule when it has one. From the moment a schedule took effect the
// device records its periods.
std::vector<CRecordBean> scheduledDay(QSqlDatabase& db, CHN_ID chnId, int src, N_TIME_T dayStart)
{
    std::vector<CRecordBean> day = CRecordStore::GenerateDay(chnId, src, dayStart);
    CPlanBean plan;
    N_TIME_T since = 0;
    // Without a schedule the generated day is used uncut.
    if (!CRecPlanStore::RecordingSchedule(db, chnId, plan, &since))
        return day;
    const QDate date = QDateTime::fromSecsSinceEpoch(dayStart).date();
    const std::vector<std::pair<int, int>> spans = PlanRules::DaySpans(plan, date);
    if (!day.empty())
        PlanRules::ClipToSpans(day, dayStart, spans);
    // For the other sources the schedule just cuts. The same holds for a device day that lies
    // wholly before the schedule took effect, or when that moment is not known.
    if (src != RECSRC_DEVICE || since <= 0 || since >= CMotion::NextDay(dayStart))
        return day;
    // What it made before the schedule took effect stays; then the periods.
    std::vector<CRecordBean> kept;
    for (CRecordBean r : day) {
        if (r.nStartTime >= since)
            continue;
        // A recording running at the moment of change ends one second before it, so it does not
        // overlap the first scheduled file.
        r.nEndTime = std::min(r.nEndTime, since - 1);
        kept.push_back(r);
    }
    appendScheduled(kept, chnId, dayStart, since, spans);
    std::stable_sort(kept.begin(), kept.end());
    return kept;
}

// The stored segments of one day, making and storing them first when the day
// is over and was never made. 0 or 1001.
int daySegments(QSqlDatabase& db, CHN_ID chnId, int src, N_TIME_T dayStart, N_TIME_T now,
                std::vector<CRecordBean>& out)
{
    out.clear();
    const N_TIME_T dayEnd = CMotion::NextDay(dayStart) - 1;
    // A day still to come has no recordings, which is not an error.
    if (dayStart > now)
        return SVC_OK;
    // A day that is not over must not be stored: its day row would freeze it in its present,
    // partial state.
    if (dayEnd >= now) {
        // Today: made up to now, not kept.
        if (g_generate.load()) {
            for (CRecordBean r : scheduledDay(db, chnId, src, dayStart)) {
                // Stopping at the first future start relies on the day being in time order.
                if (r.nStartTime > now)
                    break;
                // The recording in progress ends now.
                r.nEndTime = std::min(r.nEndTime, now);
                out.push_back(r);
            }
        }
        return SVC_OK;
    }

    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM rec_days WHERE chn_id = ? AND src = ? AND day_start = ?"));
    q.addBindValue(chnId);
    q.addBindValue(src);
    q.addBindValue(dayStart);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    const bool made = q.next();
    // Ends the read before the transaction starts and frees the query for the SELECT below.
    q.finish();
    if (!made && g_generate.load()) {
        if (!db.transaction())
            return SVC_ERR_DB_OPERATE;
        QSqlQuery ins(db);
        // Another thread may have made the day meanwhile: the day row decides.
        ins.prepare(QStringLiteral("INSERT OR IGNORE INTO rec_days (chn_id, src, day_start) VALUES (?, ?, ?)"));
        ins.addBindValue(chnId);
        ins.addBindValue(src);
        ins.addBindValue(dayStart);
        bool ok = ins.exec();
        // No affected row means the day exists already, so its segments are not inserted twice. A
        // day that turns out empty keeps its row too and is not generated again.
        if (ok && ins.numRowsAffected() == 1) {
            prepareSegmentInsert(ins);
            for (const CRecordBean& r : scheduledDay(db, chnId, src, dayStart)) {
                bindSegment(ins, chnId, src, r, r.nEndTime);
                if (!(ok = ins.exec()))
                    break;
            }
        }
        ins.finish();
        if (!ok || !db.commit()) {
            // The rollback also removes the day row, so a later search tries the day again.
            db.rollback();
            return SVC_ERR_DB_OPERATE;
        }
    }
    // Selecting by start time is enough here: generated files are cut at the day's end, so each
    // belongs to one day and none shows up twice in a search over several.
    q.prepare(QStringLiteral("SELECT start_time, end_time, rec_type, run_key, file_name, file_size FROM rec_segments"
                             " WHERE chn_id = ? AND src = ? AND start_time >= ? AND start_time <= ?"
                             " ORDER BY start_time, end_time"));
    q.addBindValue(chnId);
    q.addBindValue(src);
    q.addBindValue(dayStart);
    q.addBindValue(dayEnd);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        out.push_back(segmentFrom(q, chnId, src));
    return SVC_OK;
}

// Selects by overlap instead of by day, because a local recording may cross midnight; one that
// started before begin but reaches into the span is found too.
int localSegments(QSqlDatabase& db, CHN_ID chnId, N_TIME_T begin, N_TIME_T end, std::vector<CRecordBean>& out)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT start_time, end_time, rec_type, run_key, file_name, file_size FROM rec_segments"
                             " WHERE chn_id = ? AND src = ? AND end_time >= ? AND start_time <= ?"
                             " ORDER BY start_time, end_time"));
    q.addBindValue(chnId);
    q.addBindValue(int(RECSRC_LOCAL));
    q.addBindValue(begin);
    q.addBindValue(end);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        out.push_back(segmentFrom(q, chnId, RECSRC_LOCAL));
    return SVC_OK;
}

// The demo's tags and locks of a marked camera's day, made once from its
// centre recordings: a tag a quarter into every run, a lock of ten minutes
// in the first run. Runs in the caller's transaction.
bool makeDemoMarks(QSqlDatabase& db, CHN_ID chnId, N_TIME_T dayStart)
{
    static const char* const names[] = {"Delivery", "Visitor", "Door held open", "Patrol"};
    // Computed instead of read from rec_segments, since a tag or lock search may come before the
    // day's recordings were stored.
    const std::vector<CRecordBean> day = scheduledDay(db, chnId, RECSRC_CENTER, dayStart);
    QSqlQuery tag(db);
    QSqlQuery lock(db);
    if (!tag.prepare(QStringLiteral("INSERT INTO rec_tags (tag_id, chn_id, src, tag_time, name) VALUES (?, ?, ?, ?, ?)"))
        || !lock.prepare(QStringLiteral("INSERT INTO rec_locks (lock_id, chn_id, src, start_time, end_time, remarks)"
                                        " VALUES (?, ?, ?, ?, ?, ?)")))
        return false;
    int run = 0;
    for (size_t i = 0; i < day.size();) {
        // A run is a stretch of neighbouring files with the same run key; j stops at its last
        // file.
        size_t j = i;
        while (j + 1 < day.size() && day[j + 1].nRunKey == day[i].nRunKey)
            ++j;
        const N_TIME_T begin = day[i].nStartTime;
        const N_TIME_T end = day[j].nEndTime;
        tag.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
        tag.addBindValue(chnId);
        tag.addBindValue(int(RECSRC_CENTER));
        // For a run from 1000 to 8200 the tag lands at 1000 + 7200 / 4 = 2800.
        tag.addBindValue(begin + (end - begin) / 4);
        tag.addBindValue(QString::fromLatin1(names[run % 4]));
        if (!tag.exec())
            return false;
        if (run == 0) {
            // In the same run the lock covers 3880 to 4479, both inclusive, which is 600 seconds.
            // A short run cuts it at its end.
            const N_TIME_T from = begin + (end - begin) * 2 / 5;
            lock.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            lock.addBindValue(chnId);
            lock.addBindValue(int(RECSRC_CENTER));
            lock.addBindValue(from);
            lock.addBindValue(std::min(end, from + 599));
            lock.addBindValue(QStringLiteral("Incident kept for review"));
            if (!lock.exec())
                return false;
        }
        ++run;
        i = j + 1;
    }
    return true;
}

// Makes the demo marks of every day of begin..end (at most 62) that were
// never made, for a camera that carries them. 0 or 1001.
int demoMarks(CStore& store, CHN_ID chnId, N_TIME_T begin, N_TIME_T end)
{
    // With generation off nothing new is made, but marks already stored are still found by the
    // searches.
    if (!g_generate.load() || end < begin)
        return SVC_OK;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    // Checked before the loop, so that a camera without demo marks causes no writes.
    q.prepare(QStringLiteral("SELECT 1 FROM demo_mark_channels WHERE chn_id = ?"));
    q.addBindValue(chnId);
    if (!q.exec())
        return SVC_ERR_DB_OPERATE;
    const bool marked = q.next();
    q.finish();
    if (!marked)
        return SVC_OK;
    int days = 0;
    // Each day has its own transaction: when one fails, the days before it stay made and are
    // skipped next time.
    for (N_TIME_T d = CMotion::DayStart(begin); d <= end && days < 62; d = CMotion::NextDay(d), ++days) {
        if (!db.transaction())
            return SVC_ERR_DB_OPERATE;
        QSqlQuery ins(db);
        // The day row decides, also against another thread making it.
        ins.prepare(QStringLiteral("INSERT OR IGNORE INTO demo_mark_days (chn_id, day_start) VALUES (?, ?)"));
        ins.addBindValue(chnId);
        ins.addBindValue(d);
        bool ok = ins.exec();
        // Zero affected rows means the day's marks were made before, even if a tag or lock was
        // deleted since; deleted marks do not come back.
        if (ok && ins.numRowsAffected() == 1)
            ok = makeDemoMarks(db, chnId, d);
        ins.finish();
        if (!ok || !db.commit()) {
            db.rollback();
            return SVC_ERR_DB_OPERATE;
        }
    }
    return SVC_OK;
}

} // namespace

std::vector<CRecordBean> CRecordStore::GenerateDay(CHN_ID chnId, int src, N_TIME_T dayStart)
{
    std::vector<CRecordBean> out;
    // Takes exactly one of these sources; a combination of flags or the local source yields an
    // empty day.
    if (src != RECSRC_CENTER && src != RECSRC_DEVICE && src != RECSRC_BACKUP)
        return out;
    // Seeded by the calendar day, not by the instant of its local midnight,
    // so a day holds the same recordings in every time zone.
    const N_TIME_T dayKey =
        QDateTime(QDateTime::fromSecsSinceEpoch(dayStart).date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // The engine's sequence is fixed by the C++ standard, and the draws use plain remainders
    // because the library's distributions may differ between implementations. The order of draws
    // is part of the result: an added or moved draw changes the days, while those already stored
    // keep their old content.
    std::mt19937_64 rng(seedOf(chnId, src, dayKey));
    // Some days have nothing, so that calendars show gaps.
    const int emptyPercent = src == RECSRC_DEVICE ? 15 : src == RECSRC_CENTER ? 30 : 60;
    if (static_cast<int>(rng() % 100) < emptyPercent)
        return out;

    const N_TIME_T dayEnd = CMotion::NextDay(dayStart) - 1;
    const int dayIndex = static_cast<int>((dayKey / 86400) % 100000);
    // Six of the twelve entries are 0, so about half of the runs are of that type.
    static const int types[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 5, 10, 12};
    // The first run starts within two hours of local midnight.
    N_TIME_T t = dayStart + static_cast<N_TIME_T>(rng() % 7200);
    const int runs = 1 + static_cast<int>(rng() % 4);
    // Up to four runs; those that would start after the day's end are dropped.
    for (int run = 0; run < runs && t <= dayEnd; ++run) {
        // Each day has a block of 16 keys: day index 19000 gives 304001 for its first run. Files
        // of one run share the key.
        const int runKey = dayIndex * 16 + run + 1;
        const int type = types[rng() % (sizeof(types) / sizeof(types[0]))];
        // The run's last second lies 3600 to 21599 seconds after its start unless the day ends
        // sooner.
        const N_TIME_T runEnd = std::min(dayEnd, t + 3600 + static_cast<N_TIME_T>(rng() % (5 * 3600)));
        // Files of up to 30 minutes.
        while (t <= runEnd) {
            // A run ending at t + 4000 becomes files of 1800, 1800 and 401 seconds that follow
            // each other without a gap.
            out.push_back(fileOf(chnId, src, type, runKey, t, std::min(runEnd, t + 1799)));
            t = out.back().nEndTime + 1;
        }
        // At least ten minutes pass before the next run.
        t += 600 + static_cast<N_TIME_T>(rng() % 7200);
    }
    return out;
}

int CRecordStore::Search(CStore& store, CHN_ID chnId, int src, int type, N_TIME_T begin, N_TIME_T end, N_TIME_T now,
                         std::list<CRecordBean>& out)
{
    out.clear();
    // A source mask needs at least one known flag; unknown flags beside it are ignored.
    if (TimeSpan::Check(begin, end, TimeSpan::Order::EndNotBefore) != SVC_OK
        || (src & (RECSRC_CENTER | RECSRC_DEVICE | RECSRC_BACKUP | RECSRC_LOCAL)) == 0)
        return SVC_ERR_INVALID_PARAM;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    std::vector<CRecordBean> found;
    for (int s : kSources) {
        if (!(src & s))
            continue;
        std::vector<CRecordBean> day;
        if (s == RECSRC_LOCAL) {
            if (int rc = localSegments(db, chnId, begin, end, day))
                return rc;
            for (const CRecordBean& r : day) {
                if (typeMatches(type, r.nRecordType))
                    found.push_back(r);
            }
            // Local recordings were fetched for the whole span at once, so the walk over days is
            // skipped.
            continue;
        }
        int days = 0;
        // Starts at the midnight before begin and steps with NextDay, since adding 86400 seconds
        // would miss midnight where the clocks change. Days after the 62nd are not looked at.
        for (N_TIME_T d = CMotion::DayStart(begin); d <= end && days < 62; d = CMotion::NextDay(d), ++days) {
            if (int rc = daySegments(db, chnId, s, d, now, day))
                return rc;
            for (const CRecordBean& r : day) {
                // Overlap is enough, and files are returned whole: a search from 10:10 to 10:20
                // gives a file of 10:00 to 10:30 with its own times.
                if (r.nEndTime >= begin && r.nStartTime <= end && typeMatches(type, r.nRecordType))
                    found.push_back(r);
            }
        }
    }
    std::stable_sort(found.begin(), found.end());
    out.assign(found.begin(), found.end());
    return SVC_OK;
}

int CRecordStore::SmartSearch(CStore& store, CHN_ID chnId, int src, N_TIME_T begin, N_TIME_T end, const int* grid,
                              int sensitivity, N_TIME_T now, std::list<CRecordBean>& out)
{
    out.clear();
    std::list<CRecordBean> recordings;
    if (int rc = Search(store, chnId, src, RECTYPE_ALL, begin, end, now, recordings))
        return rc;
    // Motion only counts within the recordings found: the days after them
    // (a search looks at 62 at most) are not walked.
    N_TIME_T last = begin - 1;
    // Without recordings last stays at begin - 1, and the span passed to Hits ends before it
    // begins.
    for (const CRecordBean& r : recordings)
        last = std::max(last, r.nEndTime);
    std::vector<CRecordBean> hits;
    for (const CMotionInterval& m : CMotion::Hits(chnId, begin, std::min(end, last), grid, sensitivity)) {
        // Each pair of motion and recording gives its own hit: motion from 1790 to 1810 over files
        // 0..1799 and 1800..3599 becomes 1790..1799 and 1800..1810.
        for (const CRecordBean& r : recordings) {
            if (r.nEndTime < m.begin || r.nStartTime > m.end)
                continue;
            // The hit keeps the recording's file name, size and run key; its times are cut to
            // motion, recording and search span together.
            CRecordBean h = r;
            h.nStartTime = std::max(std::max(r.nStartTime, m.begin), begin);
            h.nEndTime = std::min(std::min(r.nEndTime, m.end), end);
            h.nRecordType = RECTYPE_SMART;
            hits.push_back(h);
        }
    }
    std::stable_sort(hits.begin(), hits.end());
    out.assign(hits.begin(), hits.end());
    return SVC_OK;
}

int CRecordStore::MonthStatus(CStore& store, const CRecMonthInfo& info, N_TIME_T now, CRecMonthResult& out)
{
    out = CRecMonthResult();
    const QDate first(info.nYear, info.nMonth, 1);
    // An impossible month makes the date invalid, so this also guards the count of days below.
    if (!first.isValid() || info.nYear < TimeSpan::kFirstYear || info.nYear > TimeSpan::kLastYear
        || info.lstChnId.empty())
        return SVC_ERR_INVALID_PARAM;
    // Filled aside and copied at the end, so that a failure midway leaves out empty.
    CRecMonthResult result;
    result.nRequester = info.nRequester;
    result.oMonthInfo = info;
    const int src = info.nRecordSrc ? info.nRecordSrc : RECSRC_DEVICE;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const N_TIME_T begin = QDateTime(QDate(info.nYear, info.nMonth, day), QTime(0, 0)).toSecsSinceEpoch();
        const N_TIME_T end = CMotion::NextDay(begin) - 1;
        int state = 0;
        for (qint64 chn : info.lstChnId) {
            std::list<CRecordBean> segs;
            // Goes through Search, so asking for a month also makes and stores its past days that
            // were not made yet.
            if (int rc = Search(store, chn, src, RECTYPE_ALL, begin, end, now, segs))
                return rc;
            for (const CRecordBean& r : segs) {
                // A day is 0 without recordings, 2 with normal ones alone and 1 as soon as one of
                // another type appears. That settles the day, so the remaining recordings and
                // cameras are skipped.
                if (r.nRecordType != RECTYPE_NORMAL) {
                    state = 1;
                    break;
                }
                state = 2;
            }
            if (state == 1)
                break;
        }
        result.arrDayStatus[day - 1] = state;
    }
    out = result;
    return SVC_OK;
}

int CRecordStore::AddLocalRecording(CStore& store, const CRecordBean& rec)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    prepareSegmentInsert(q);
    // Stored as local whatever source rec names. An end before the start is raised to the start,
    // as the overlap queries expect start <= end.
    bindSegment(q, rec.lChnId, RECSRC_LOCAL, rec, std::max(rec.nStartTime, rec.nEndTime));
    return q.exec() ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int CRecordStore::AddTag(CStore& store, CPlaybackTagInfo& tag, int src, std::string& tagId)
{
    tagId.clear();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("INSERT INTO rec_tags (tag_id, chn_id, src, tag_time, name)"
                                              " VALUES (?, ?, ?, ?, ?)"),
                               {id, tag.lChnId, src, tag.lTagTime, QString::fromStdString(tag.strTagName)}))
        return rc;
    // The caller's tag gets its id and source after the insert succeeded; on failure it is
    // unchanged and tagId is empty.
    tagId = id.toStdString();
    tag.strTagId = tagId;
    tag.nRecordSrc = src;
    return SVC_OK;
}

int CRecordStore::RenameTag(CStore& store, const CPlaybackTagInfo& tag)
{
    return execOneRow(store, QStringLiteral("UPDATE rec_tags SET name = ? WHERE tag_id = ?"),
                      {QString::fromStdString(tag.strTagName), QString::fromStdString(tag.strTagId)});
}

int CRecordStore::DeleteTag(CStore& store, const CPlaybackTagInfo& tag)
{
    return execOneRow(store, QStringLiteral("DELETE FROM rec_tags WHERE tag_id = ?"),
                      {QString::fromStdString(tag.strTagId)});
}

int CRecordStore::SearchTags(CStore& store, CHN_ID chnId, int src, N_TIME_T begin, N_TIME_T end,
                             const std::string& keyWords, std::list<CPlaybackTagInfo>& out)
{
    out.clear();
    // Has to come before the SELECT, or the first search of a day would miss its demo tags.
    if (int rc = demoMarks(store, chnId, begin, end))
        return rc;
    QSqlQuery q;
    // src is bound twice: 0 switches the source filter off, any other value must equal the stored
    // source. It is not treated as a set of flags as in Search.
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT tag_id, src, tag_time, name FROM rec_tags"
                                              " WHERE chn_id = ? AND tag_time >= ? AND tag_time <= ?"
                                              " AND (? = 0 OR src = ?) ORDER BY tag_time, tag_id"),
                               {chnId, begin, end, src, src}))
        return rc;
    const QString words = QString::fromStdString(keyWords).trimmed();
    std::list<CPlaybackTagInfo> found;
    while (q.next()) {
        CPlaybackTagInfo t;
        t.lChnId = chnId;
        t.strTagId = q.value(0).toString().toStdString();
        t.nRecordSrc = q.value(1).toInt();
        t.lTagTime = q.value(2).toLongLong();
        const QString name = q.value(3).toString();
        // Blank key words match all tags. The comparison is done here because SQLite's LIKE
        // ignores case for ASCII letters alone and reads % and _ as wildcards.
        if (!words.isEmpty() && !name.contains(words, Qt::CaseInsensitive))
            continue;
        t.strTagName = name.toStdString();
        found.push_back(t);
    }
    out.swap(found);
    return SVC_OK;
}

int CRecordStore::AddLock(CStore& store, CPlaybackLockInfo& lock)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("INSERT INTO rec_locks (lock_id, chn_id, src, start_time, end_time,"
                                              " remarks) VALUES (?, ?, ?, ?, ?, ?)"),
                               {id, lock.lChnId, lock.nRecordSrc ? lock.nRecordSrc : int(RECSRC_CENTER),
                                lock.nStartTime, lock.nEndTime, QString::fromStdString(lock.strRemarks)}))
        return rc;
    lock.strLockId = id.toStdString();
    // Brings the caller's lock in line with the stored row, where a missing source was replaced by
    // the centre.
    if (!lock.nRecordSrc)
        lock.nRecordSrc = RECSRC_CENTER;
    return SVC_OK;
}

int CRecordStore::DeleteLock(CStore& store, const CPlaybackLockInfo& lock)
{
    return execOneRow(store, QStringLiteral("DELETE FROM rec_locks WHERE lock_id = ?"),
                      {QString::fromStdString(lock.strLockId)});
}

int CRecordStore::SearchLocks(CStore& store, CHN_ID chnId, N_TIME_T begin, N_TIME_T end, int src,
                              std::list<CPlaybackLockInfo>& out)
{
    out.clear();
    if (int rc = demoMarks(store, chnId, begin, end))
        return rc;
    QSqlQuery q;
    // Locks match by overlap, so one that began before begin and is still in force there is found.
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT lock_id, src, start_time, end_time, remarks FROM rec_locks"
                                              " WHERE chn_id = ? AND end_time >= ? AND start_time <= ?"
                                              " AND (? = 0 OR src = ?)"
                                              " ORDER BY start_time, lock_id"),
                               {chnId, begin, end, src, src}))
        return rc;
    std::list<CPlaybackLockInfo> found;
    while (q.next()) {
        CPlaybackLockInfo l;
        l.lChnId = chnId;
        l.strLockId = q.value(0).toString().toStdString();
        l.nRecordSrc = q.value(1).toInt();
        l.nStartTime = q.value(2).toLongLong();
        l.nEndTime = q.value(3).toLongLong();
        l.strRemarks = q.value(4).toString().toStdString();
        found.push_back(l);
    }
    out.swap(found);
    return SVC_OK;
}

void CRecordStore::SetGeneration(bool on)
{
    // Days already stored remain readable when this is off. A past day first asked for meanwhile
    // gets no day row, so it can still be generated once this is on again.
    g_generate.store(on);
}

qint64 CRecordStore::StoredSegmentCount(CStore& store)
{
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    // -1 tells a failure from an empty table, which gives 0. Generated recordings of the current
    // day are not stored and so not counted.
    if (!db.isOpen() || !q.exec(QStringLiteral("SELECT COUNT(*) FROM rec_segments")) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}
