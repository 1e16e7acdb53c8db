// Behaviour searches of the facade: the analysing devices and the searches
// of intrusion and line-crossing alarms with their snapshots.

#include "behaviourseed.h"
#include "behaviourstore.h"

#include "svc/alarm/alarmsnapshot.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/core_testseam.h"
#include "svc/behaviour/behaviour_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/resultcode.h"
#include "svc/behaviour/beans_behaviour.h"

#include <QSet>

namespace {

// Tag under which LogOperationResult files the results of this code; __LINE__ beside it tells the
// call sites apart.
const char* const kSource = "servicemanager_behaviour";

// Every search call tests the type here before it touches a search, so any other alarm type ends
// in SVC_ERR_INVALID_PARAM.
bool isBehaviourType(int type)
{
    return type == ALARM_TYPE_INTRUSION || type == ALARM_TYPE_CROSS_LINE;
}

// One search: the filter and, once it has run, the number it found.
class CBehaviourJob : public CAsyncSearches::Job
{
public:
    CBehaviourJob(CServiceManagerPrivate* pd, const CBehaviourFilter& filter) : m_pd(pd), m_filter(filter) {}

    // The job only counts. The hits are read later, page by page, by BehaviorGetSearchData with
    // the same filter.
    int Run(const std::atomic<bool>& cancelled) override
    {
        // A refused call ends the job with its code before the store is touched.
        CServiceManagerPrivate::Call call(*m_pd, "BehaviorSearchRun");
        if (call.rc)
            return call.rc;
        // The flag is read once, ahead of the count, and Count is not given it, so a count that
        // has begun runs to its end.
        if (cancelled.load())
            return SVC_ERR_FAILED;
        return LogOperationResult(BehaviourStore::Count(*m_pd->store, m_filter, m_total), kSource, __LINE__,
                                  "BehaviorSearchStart");
    }

    const CBehaviourFilter& Filter() const { return m_filter; }
    int Total() const { return m_total; }

private:
    // Not owned: the facade's private object must outlive the job.
    CServiceManagerPrivate* m_pd;
    // A const copy, so each page is read with exactly the filter the total was counted with.
    const CBehaviourFilter m_filter;
    int m_total = 0;
};

// "<source>_<yyyyMMddhhmmss>" of the alarm.
QString pictureName(const CAlarmBean& alarm)
{
    // Dropping the separators turns a time part such as 03:04:05 into 030405.
    QString stamp = QString::fromStdString(alarm.strAlarmTime);
    stamp.remove(QLatin1Char('-')).remove(QLatin1Char(':')).remove(QLatin1Char(' '));
    // The two-argument form of arg fills both places in one pass, so a source name that itself
    // contains "%2" stays as it is.
    return QStringLiteral("%1_%2").arg(QString::fromStdString(alarm.strSource), stamp);
}

} // namespace

int CServiceManager::DevQueryListByType(const QSet<tagDeviceType>& types, const QSet<tagDevSubType>& subTypes,
                                        QList<CDeviceBean>& lstDev)
{
    // Cleared ahead of the call check, so a refused call leaves an empty list and not the caller's
    // old one.
    lstDev.clear();
    SVC_CALL("DevQueryListByType");
    QSet<int> classes;
    for (tagDeviceType t : types)
        classes.insert(static_cast<int>(t));
    QSet<int> kinds;
    for (tagDevSubType k : subTypes)
        kinds.insert(static_cast<int>(k));
    // Keyed by id: a device met under several classes is returned once, and the list comes out in
    // ascending id order.
    std::map<qint64, CDeviceBean> found;
    for (int devClass : classes) {
        std::list<qint64> ids;
        if (int rc = d->store->DeviceIdsOfClass(devClass, ids))
            return rc;
        for (qint64 id : ids) {
            CDeviceBean dev;
            // A device whose record cannot be read is left out and does not fail the query. An
            // empty subTypes set matches nothing.
            if (d->store->Device(id, dev) == SVC_OK && kinds.contains(dev.nDevType))
                found[id] = dev;
        }
    }
    for (auto& it : found)
        lstDev.append(it.second);
    return SVC_OK;
}

int CServiceManager::BehaviorSearchStart(tagAlarmType type, const CBehaviorStartCond& cond, unsigned& handle)
{
    handle = 0;
    // The work sits in a function of its own so that each of its early returns still passes
    // through Logged, with the number of channels asked for.
    const int rc = BehaviorSearchStartRun(type, cond, handle);
    return SvcOps::Logged(*d, "BehaviorSearchStart", rc, QString::number(cond.lstChnId.size()));
}

int CServiceManager::BehaviorSearchStartRun(tagAlarmType type, const CBehaviorStartCond& cond, unsigned& handle)
{
    SVC_CALL("BehaviorSearchStart");
    // 512 channels are accepted and 513 refused; an empty list is an error and does not mean all
    // channels.
    if (!isBehaviourType(type) || cond.lstChnId.isEmpty() || cond.lstChnId.size() > BehaviourStore::kMaxChannels
        || TimeSpan::Check(cond.nStartTime, cond.nEndTime, TimeSpan::Order::EndNotBefore) != SVC_OK)
        return LogOperationResult(SVC_ERR_INVALID_PARAM, kSource, __LINE__, "BehaviorSearchStart");
    CBehaviourFilter filter;
    filter.nType = type;
    filter.lstChnId = cond.lstChnId;
    // The rights check works on the filter's copy of the list, so cond keeps the channels as they
    // were asked for.
    if (int rc = SvcRights::SessionScope(*d).KeepChannelIds(filter.lstChnId))
        return rc;
    filter.nFrom = cond.nStartTime;
    filter.nTo = cond.nEndTime;
    // The search is filed under this session generation. Progress, Finished and Stop are asked
    // with the generation current at their own time.
    const quint64 owner = d->session.Generation();
    d->searches.KeepOnly(owner);
    return LogOperationResult(d->searches.Start(owner, std::make_shared<CBehaviourJob>(d.get(), filter), handle),
                              kSource, __LINE__, "BehaviorSearchStart");
}

int CServiceManager::BehaviorGetSearchPro(tagAlarmType type, unsigned handle, unsigned& progress)
{
    progress = 0;
    SVC_CALL("BehaviorGetSearchPro");
    if (!isBehaviourType(type))
        return SVC_ERR_INVALID_PARAM;
    return d->searches.Progress(d->session.Generation(), handle, progress);
}

int CServiceManager::BehaviorGetSearchData(tagAlarmType type, const CBehaviorSearchInfo& info,
                                           CBehaviorSearchResult& result)
{
    result = CBehaviorSearchResult();
    SVC_CALL("BehaviorGetSearchData");
    if (!isBehaviourType(type))
        return SVC_ERR_INVALID_PARAM;
    std::shared_ptr<CAsyncSearches::Job> job;
    if (int rc = d->searches.Finished(d->session.Generation(), info.ulHandle, job))
        return rc;
    auto* pJob = static_cast<CBehaviourJob*>(job.get());
    // A handle from an intrusion search cannot be read as a line-crossing search, or the reverse.
    if (pJob->Filter().nType != type)
        return SVC_ERR_INVALID_PARAM;
    std::list<CBehaviourHit> hits;
    // With a total of 40, start 39 reads the last hit and start 40 skips the store; the total is
    // still returned with an empty list. The cast keeps the comparison signed.
    if (info.ulCount > 0 && static_cast<qint64>(info.ulStart) < pJob->Total()) {
        if (int rc = BehaviourStore::Page(*d->store, pJob->Filter(), info.ulStart, info.ulCount, hits))
            return LogOperationResult(rc, kSource, __LINE__, "BehaviorGetSearchData");
    }
    // Filled apart and moved over at the end, so a failed page read leaves result empty.
    CBehaviorSearchResult out;
    out.nTotal = pJob->Total();
    for (const CBehaviourHit& hit : hits) {
        CBehaviorPicData pic;
        pic.lChnId = hit.alarm.lSourceId;
        pic.nAlarmTime = hit.time;
        pic.strPicName = pictureName(hit.alarm);
        // Hits without a picture stay in the list with their channel, time and name, but no image
        // data.
        if (hit.alarm.bHasPicture)
            pic.baPicData = AlarmSnapshot::Jpeg(hit.alarm, 0);
        out.lstPicData.push_back(pic);
    }
    result = std::move(out);
    return SVC_OK;
}

int CServiceManager::BehaviorSearchStop(tagAlarmType type, unsigned handle)
{
    SVC_CALL("BehaviorSearchStop");
    if (!isBehaviourType(type))
        return SVC_ERR_INVALID_PARAM;
    return d->searches.Stop(d->session.Generation(), handle);
}

namespace svc_test {

void SeedVcaHistory(bool on)
{
    BehaviourSeed::SetInTests(on);
}

} // namespace svc_test
