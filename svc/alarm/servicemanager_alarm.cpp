// Alarms of the facade: observers, acknowledgement, type tables and the
// linked snapshots.

#include "svc/oplog/oplog.h"
#include "alarmcenter.h"
#include "alarmquery.h"
#include "alarmsnapshot.h"
#include "alarmstore.h"
#include "svc/emap/emapalarms.h"
#include "alarmtypes.h"

#include "svc/commonutil.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/svcconfig.h"
#include "svc/resultcode.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <random>
#include <vector>

namespace {

const int kSnapshotsPerAlarm = 3;
const int kMaxRemarks = 128;

QString snapshotUrl(qint64 alarmId, int pos)
{
    return QStringLiteral("alarmsnap://%1/%2").arg(alarmId).arg(pos);
}

// The search limited to the sources the session's role sees.
void limitToScope(CServiceManagerPrivate& d, CAlarmFilter& filter)
{
    const QString term = SvcRights::SessionScope(d).SourceTerm(QStringLiteral("source_id"), filter.lstValues);
    if (term.isEmpty())
        return;
    filter.strWhere = (filter.strWhere.isEmpty() ? QStringLiteral(" WHERE 1") : filter.strWhere) + term;
}

// An alarm of a source the session's role does not see is not found.
int visibleAlarm(CServiceManagerPrivate& d, int rc, CAlarmBean& alarm)
{
    if (rc == SVC_OK && !SvcRights::SessionScope(d).SeesSource(alarm.lSourceId)) {
        alarm = CAlarmBean();
        return SVC_ERR_NOT_FOUND;
    }
    return rc;
}

} // namespace

void CServiceManager::AlarmAttachEvent(IObserver<CAlarmBean>* pObserver)
{
    CAlarmCenter::Instance().AttachAlarm(pObserver);
}

void CServiceManager::AlarmDetachEvent(IObserver<CAlarmBean>* pObserver)
{
    CAlarmCenter::Instance().DetachAlarm(pObserver);
}

void CServiceManager::AlarmSoundAttachEvent(IObserver<int>* pObserver)
{
    CAlarmCenter::Instance().AttachSound(pObserver);
}

void CServiceManager::AlarmSoundDetachEvent(IObserver<int>* pObserver)
{
    CAlarmCenter::Instance().DetachSound(pObserver);
}

int CServiceManager::AlarmGetElement(qint64 alarmId, CAlarmBean& alarm)
{
    alarm = CAlarmBean();
    SVC_CALL("AlarmGetElement");
    return visibleAlarm(*d, CAlarmStore::Get(*d->store, alarmId, alarm), alarm);
}

int CServiceManager::AlarmCheck(std::list<qint64>& ids, const char* remarks)
{
    return SvcOps::Logged(*d, "AlarmCheck", AlarmCheckRun(ids, remarks));
}

int CServiceManager::AlarmCheckRun(std::list<qint64>& ids, const char* remarks)
{
    SVC_CALL("AlarmCheck");
    const std::string strRemarks = remarks ? remarks : "";
    if (ids.empty() || QString::fromStdString(strRemarks).size() > kMaxRemarks)
        return LogOperationResult(SVC_ERR_INVALID_PARAM, "servicemanager_alarm", __LINE__, "AlarmCheck");
    // The acknowledging user is the session's.
    CUserBean user;
    if (int rc = d->session.QueryUserInfo(user))
        return LogOperationResult(rc, "servicemanager_alarm", __LINE__, "AlarmCheck");
    // Only alarms of sources the role sees: a hidden one refuses the whole list.
    const SvcRights::Scope scope = SvcRights::SessionScope(*d);
    if (scope.Limited()) {
        for (qint64 id : ids) {
            CAlarmBean alarm;
            if (CAlarmStore::Get(*d->store, id, alarm) == SVC_OK && !scope.SeesSource(alarm.lSourceId))
                return LogOperationResult(SVC_ERR_NO_PERMISSION, "servicemanager_alarm", __LINE__, "AlarmCheck",
                                          QStringLiteral("[alarm %1]").arg(id));
        }
    }
    const int rc = CAlarmStore::Check(*d->store, ids, user.strUserName, CSvcConfig::Instance().Now(), strRemarks);
    if (rc != SVC_OK)
        return LogOperationResult(rc, "servicemanager_alarm", __LINE__, "AlarmCheck",
                                  QStringLiteral("[%1 alarms]").arg(ids.size()));
    for (qint64 id : ids)
        d->Emit(EVENT_ALARM_CHECKED, EVENT_GROUP_ALARM_POPUP, id);
    EmapAlarms::Checked(*d, ids);
    return SVC_OK;
}

int CServiceManager::IsDeviceAlarm(int type, qint64 sourceId)
{
    return AlarmTypes::IsDeviceAlarm(type, sourceId);
}

int CServiceManager::IsRecoverAlarm(int type)
{
    return AlarmTypes::IsRecoverAlarm(type);
}

int CServiceManager::AlarmGetSubTypeList(std::list<qint64>& lstSubType)
{
    lstSubType = AlarmTypes::SubTypes();
    return SVC_OK;
}

int CServiceManager::AlarmGetSubTypeName(qint64 code, std::string& name)
{
    return AlarmTypes::SubTypeName(code, name);
}

int CServiceManager::AlarmFindAlarmSnapShotURL(qint64 sourceId, N_TIME_T time, int type, int subType,
                                               std::list<CAlarmSnapshotPic>& lstPic)
{
    Q_UNUSED(subType);
    lstPic.clear();
    SVC_CALL("AlarmFindAlarmSnapShotURL");
    CAlarmBean alarm;
    const int rc = visibleAlarm(*d, CAlarmStore::Find(*d->store, sourceId, time, type, alarm), alarm);
    if (rc == SVC_ERR_NOT_FOUND || (rc == SVC_OK && !alarm.bHasPicture))
        return SVC_ERR_NO_PICTURE;
    if (rc != SVC_OK)
        return rc;
    for (int pos = 0; pos < kSnapshotsPerAlarm; ++pos) {
        CAlarmSnapshotPic pic;
        pic.strUrl = snapshotUrl(alarm.lAlarmId, pos).toStdString();
        lstPic.push_back(pic);
    }
    return SVC_OK;
}

int CServiceManager::AlarmSaveSnapshotFile(const std::string& url, const QString& path)
{
    SVC_CALL("AlarmSaveSnapshotFile");
    static const QRegularExpression re(QStringLiteral("^alarmsnap://(\\d+)/(\\d+)$"));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(url));
    if (!m.hasMatch() || path.isEmpty())
        return SVC_ERR_INVALID_PARAM;
    CAlarmBean alarm;
    if (int rc = visibleAlarm(*d, CAlarmStore::Get(*d->store, m.captured(1).toLongLong(), alarm), alarm))
        return rc;
    if (!alarm.bHasPicture)
        return SVC_ERR_NO_PICTURE;
    const QImage img = AlarmSnapshot::Draw(alarm, m.captured(2).toInt());
    const QString file = path + QStringLiteral(".jpg");
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString temp = file + QStringLiteral(".part");
    if (!img.save(temp, "JPG", 85))
        return SVC_ERR_IO;
    QFile::remove(file);
    return QFile::rename(temp, file) ? int(SVC_OK) : int(SVC_ERR_IO);
}

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, unsigned int& total)
{
    total = 0;
    SVC_CALL("AlarmQueryElement");
    CAlarmFilter filter;
    if (int rc = AlarmQuery::Parse(cond, filter))
        return LogOperationResult(rc, "servicemanager_alarm", __LINE__, "AlarmQueryElement");
    limitToScope(*d, filter);
    return CAlarmStore::Count(*d->store, filter, total);
}

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& lstAlarm)
{
    lstAlarm.clear();
    SVC_CALL("AlarmQueryElement");
    CAlarmFilter filter;
    int rc = AlarmQuery::Parse(cond, filter);
    if (rc == SVC_OK && cond.nCount > AlarmQuery::kMaxPageSize)
        rc = SVC_ERR_INVALID_PARAM;
    if (rc != SVC_OK)
        return LogOperationResult(rc, "servicemanager_alarm", __LINE__, "AlarmQueryElement");
    limitToScope(*d, filter);
    return CAlarmStore::Page(*d->store, filter, cond.nStart, cond.nCount, lstAlarm);
}

namespace svc_test {

int StoreAlarms(int count, N_TIME_T from, N_TIME_T to, unsigned int seed, double behaviourShare)
{
    if (count < 0 || to < from)
        return SVC_ERR_INVALID_PARAM;
    return WithRunning([&](CServiceManagerPrivate& d) {
        CStore& store = *d.store;
        std::list<qint64> devIds;
        if (int rc = store.DeviceIdsOfClass(DEVICE_TYPE_ENCODER, devIds))
            return rc;
        std::vector<CChannelBean> cameras;
        for (qint64 devId : devIds) {
            std::list<CChannelBean> chns;
            store.Channels(devId, CHANNEL_TYPE_VIDEO, 0, chns);
            cameras.insert(cameras.end(), chns.begin(), chns.end());
        }
        if (cameras.empty())
            return int(SVC_ERR_NOT_FOUND);
        static const int kTypes[] = {ALARM_TYPE_MOTION_START, ALARM_TYPE_VIDEO_LOST_START, ALARM_TYPE_TAMPER_START,
                                     ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE};
        std::mt19937 random(seed);
        std::vector<CAlarmBean> alarms(static_cast<size_t>(count));
        std::vector<N_TIME_T> times(static_cast<size_t>(count));
        const double step = count > 1 ? double(to - from) / (count - 1) : 0;
        std::vector<const CChannelBean*> analysing;
        for (const CChannelBean& chn : cameras)
            if (chn.nVcaAbilityA != 0 || chn.nVcaAbilityB != 0)
                analysing.push_back(&chn);
        std::uniform_real_distribution<double> share(0.0, 1.0);
        for (int i = 0; i < count; ++i) {
            const CChannelBean* pChn = &cameras[random() % cameras.size()];
            CAlarmBean& a = alarms[static_cast<size_t>(i)];
            if (behaviourShare < 0) {
                a.nAlarmType = kTypes[random() % 5];
            } else if (!analysing.empty() && share(random) < behaviourShare) {
                pChn = analysing[random() % analysing.size()];
                a.nAlarmType = kTypes[3 + random() % 2];
            } else {
                a.nAlarmType = kTypes[random() % 3];
            }
            const CChannelBean& chn = *pChn;
            a.nLevel = static_cast<int>(random() % 5);
            a.lSourceId = chn.lChnId;
            a.lChnId = chn.lChnId;
            a.strSource = chn.strName;
            a.bHasPicture = a.nAlarmType == ALARM_TYPE_MOTION_START || a.nAlarmType >= 903;
            times[static_cast<size_t>(i)] = from + static_cast<N_TIME_T>(step * i);
        }
        return CAlarmStore::AddMany(store, alarms, times);
    });
}

void SetAlarmRetention(qint64 maxAlarms)
{
    CAlarmStore::SetRetention(maxAlarms);
}


int FireAlarm(const AlarmSpec& spec, qint64* pAlarmId)
{
    return WithRunning([&](CServiceManagerPrivate& d) { return CAlarmCenter::Instance().Raise(d, spec, pAlarmId); });
}

int FireRandomAlarm(qint64* pAlarmId)
{
    return WithRunning([&](CServiceManagerPrivate& d) { return CAlarmCenter::Instance().RaiseRandom(d, pAlarmId); });
}

void SetAlarmRate(double perMinute)
{
    CAlarmCenter::Instance().SetRate(perMinute);
}

double AlarmRate()
{
    return CAlarmCenter::Instance().Rate();
}

} // namespace svc_test
