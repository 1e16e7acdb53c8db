// People counting of the facade: searches that sum the stored counts of
// channels by minutes, hours, days or months of the local calendar.

#include "countingdata.h"

#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/core_testseam.h"
#include "svc/counting/counting_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/resultcode.h"

#include <QSqlQuery>

namespace {

const char* const kSource = "servicemanager_counting";

// One search: its condition and, once it has run, one record per channel.
class CCountingJob : public CAsyncSearches::Job
{
public:
    // The condition is copied, so the job does not depend on the caller's object after the search
    // has started; pd is kept as a bare pointer and must outlive the job.
    CCountingJob(CServiceManagerPrivate* pd, const CTrafficStatisticsCond& cond) : m_pd(pd), m_cond(cond) {}

    int Run(const std::atomic<bool>& cancelled) override
    {
        CServiceManagerPrivate::Call call(*m_pd, "AvSearchPassengerFlowRun");
        if (call.rc)
            return call.rc;
        const std::vector<qint64> ids(m_cond.lstChnId.begin(), m_cond.lstChnId.end());
        // Brings the stored counts up to now before Sum, which reads only what is stored; in the
        // other order the newest minutes would be missing from the report.
        if (int rc = CountingData::TopUp(*m_pd->store, ids, CountingData::HistoryDays(), CSvcConfig::Instance().Now(),
                                         m_pd->startedAt.load()))
            return LogOperationResult(rc, kSource, __LINE__, "AvSearchPassengerFlow");
        // Cancellation is looked at only here, between the two steps. A job cancelled by this
        // point ends with a failure code and no records.
        if (cancelled.load())
            return SVC_ERR_FAILED;
        return LogOperationResult(CountingData::Sum(*m_pd->store, m_cond, m_records), kSource, __LINE__,
                                  "AvSearchPassengerFlow");
    }

    // The reference is valid only while the job lives; AvGetTrafficData holds a shared pointer to
    // the job while it copies the records.
    const std::vector<CTrafficStatisticsData>& Records() const { return m_records; }

private:
    CServiceManagerPrivate* m_pd;
    const CTrafficStatisticsCond m_cond;
    std::vector<CTrafficStatisticsData> m_records;
};

// Handles are unsigned but travel as qint64. Without the upper bound the casts below would cut off
// the high bits, so 4294967297 would pass for handle 1. 0 stands for no search.
bool validHandle(qint64 id)
{
    return id > 0 && id <= 0xffffffffLL;
}

} // namespace

// The logged number is the count of channels asked for, since the rights filter works on a copy
// inside AvSearchPassengerFlowRun.
int CServiceManager::AvSearchPassengerFlow(CTrafficStatisticsCond& cond, qint64& lSearchId)
{
    lSearchId = 0;
    const int rc = AvSearchPassengerFlowRun(cond, lSearchId);
    return SvcOps::Logged(*d, "AvSearchPassengerFlow", rc, QString::number(cond.lstChnId.size()));
}

int CServiceManager::AvSearchPassengerFlowRun(const CTrafficStatisticsCond& cond, qint64& lSearchId)
{
    SVC_CALL("AvSearchPassengerFlow");
    std::vector<N_TIME_T> bounds;
    // The bounds are computed only to reject a bad type or range before a job is started; the
    // result is not handed on. 512 channels are accepted, 513 are not.
    if (cond.lstChnId.empty() || cond.lstChnId.size() > static_cast<size_t>(CountingData::kMaxChannels)
        || CountingData::UnitBounds(cond.nReportType, cond.nStartTime, cond.nEndTime, bounds) != SVC_OK)
        return LogOperationResult(SVC_ERR_INVALID_PARAM, kSource, __LINE__, "AvSearchPassengerFlow");
    CTrafficStatisticsCond seen = cond;
    if (int rc = SvcRights::SessionScope(*d).KeepChannelIds(seen.lstChnId))
        return rc;
    // The session generation is stored with the search, and progress, result and stop requests
    // pass the generation current at their time along with the handle.
    const quint64 owner = d->session.Generation();
    d->searches.KeepOnly(owner);
    unsigned handle = 0;
    const int rc = d->searches.Start(owner, std::make_shared<CCountingJob>(d.get(), seen), handle);
    if (rc == SVC_OK)
        lSearchId = handle;
    return LogOperationResult(rc, kSource, __LINE__, "AvSearchPassengerFlow");
}

int CServiceManager::AvGetTreafficSearchPro(qint64 lSearchId, unsigned& progress)
{
    progress = 0;
    SVC_CALL("AvGetTreafficSearchPro");
    if (!validHandle(lSearchId))
        return SVC_ERR_NOT_FOUND;
    return d->searches.Progress(d->session.Generation(), static_cast<unsigned>(lSearchId), progress);
}

int CServiceManager::AvGetTrafficData(qint64 lSearchId, std::list<CTrafficStatisticsData>& lstData)
{
    lstData.clear();
    SVC_CALL("AvGetTrafficData");
    if (!validHandle(lSearchId))
        return SVC_ERR_NOT_FOUND;
    std::shared_ptr<CAsyncSearches::Job> job;
    if (int rc = d->searches.Finished(d->session.Generation(), static_cast<unsigned>(lSearchId), job))
        return rc;
    // The registry returns the base type, so a handle that belongs to another kind of search gives
    // null here and is answered as not found.
    const auto* pJob = dynamic_cast<const CCountingJob*>(job.get());
    if (!pJob)
        return SVC_ERR_NOT_FOUND;
    // The records are copied rather than moved, so the job still has them afterwards.
    lstData.assign(pJob->Records().begin(), pJob->Records().end());
    return SVC_OK;
}

int CServiceManager::AvStopTrafficSearch(qint64 lSearchId)
{
    SVC_CALL("AvStopTrafficSearch");
    if (!validHandle(lSearchId))
        return SVC_ERR_NOT_FOUND;
    return d->searches.Stop(d->session.Generation(), static_cast<unsigned>(lSearchId));
}

namespace svc_test {

void SeedCountingHistory(bool on, int days)
{
    CountingData::SetSeedInTests(on);
    CountingData::SetHistoryDays(days);
}

bool CountingHistoryFilling()
{
    CServiceManagerPrivate* pd = CServiceManagerPrivate::Current();
    // Without a current service object the answer is false.
    return pd && pd->countingFilling.load();
}

int StoreCounts(const std::list<qint64>& chnIds, N_TIME_T from, N_TIME_T to)
{
    if (to < from)
        return SVC_ERR_INVALID_PARAM;
    return WithRunning([&](CServiceManagerPrivate& d) {
        const std::vector<qint64> ids(chnIds.begin(), chnIds.end());
        // The marks and the counts are written in the same transaction. With from equal to to the
        // range is empty, but the channels are still marked.
        return RunInWriteTx(*d.store, [&](QSqlDatabase& db) {
            QString error;
            QSqlQuery mark(db);
            // An existing mark only moves forward: with 1200 stored, a call that ends at 600
            // leaves 1200.
            if (!mark.prepare(QStringLiteral("INSERT INTO channel_counting (chn_id, filled_until) VALUES (?, ?)"
                                             " ON CONFLICT (chn_id) DO UPDATE SET filled_until ="
                                             " MAX(filled_until, excluded.filled_until)")))
                return int(SVC_ERR_DB_OPERATE);
            // Rounds the end down to a whole minute, 125 to 120. The added 60 keeps the remainder
            // non-negative for times before 1970: -5 gives remainder 55 and so -60, where a plain
            // % would give 0.
            for (qint64 id : ids)
                if (!RunWithValues(mark, {id, to - ((to % 60) + 60) % 60}, error))
                    return int(SVC_ERR_DB_OPERATE);
            return CountingData::Write(db, ids, from, to, error) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
        });
    });
}

} // namespace svc_test
