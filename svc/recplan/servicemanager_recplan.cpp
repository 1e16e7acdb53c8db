// Recording schedules of cameras and the schedule templates.

#include "plan_rules.h"
#include "recplancopy.h"
#include "recplanstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"
#include "svc/download/beans_download.h"

#include <atomic>
#include <memory>

namespace {

const char kRecPlanOpSource[] = "servicemanager_recplan";
constexpr quint32 kAbilityRecordPlan = 0x1000;
constexpr int kLogRecordPlan = 79;
constexpr int kLogModifyTemplate = 82;

// 0 for a camera with a recording schedule that the session's user sees;
// 2019 no camera, 4 a channel without schedules.
int recPlanCamera(CServiceManagerPrivate& d, CHN_ID chnId, CChannelBean& chn)
{
    if (d.store->Channel(chnId, chn) != SVC_OK || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NO_CAMERA;
    if (!SvcRights::SessionScope(d).ListsChannel(chn))
        return SVC_ERR_NO_PERMISSION;
    return (chn.ulAbility & kAbilityRecordPlan) ? int(SVC_OK) : int(SVC_ERR_NOT_SUPPORTED);
}

QString recPlanDeviceName(CServiceManagerPrivate& d, const CChannelBean& chn)
{
    CDeviceBean dev;
    return d.store->Device(chn.nDevId, dev) == SVC_OK ? QString::fromStdString(dev.strName) : QString();
}

// user: the user the record is written for (empty: the session's).
int recPlanSet(CServiceManagerPrivate& d, CHN_ID chnId, const CLocalRecordPlanBean& plan,
               const QString& user = QString())
{
    CChannelBean chn;
    int rc = recPlanCamera(d, chnId, chn);
    if (rc == SVC_OK)
        rc = CRecPlanStore::SetPlan(*d.store, chnId, plan);
    const QString name = chn.strName.empty() ? QString::number(chnId) : QString::fromStdString(chn.strName);
    return OpLog::Write(d, rc, kLogRecordPlan,
                         plan.nEnable ? QStringLiteral("enabled") : QStringLiteral("disabled"), name,
                         recPlanDeviceName(d, chn), user);
}

} // namespace

int CServiceManager::CameraGetLocalRecordPlan(qint64 chnId, CLocalRecordPlanBean& plan) const
{
    plan = CLocalRecordPlanBean();
    SVC_CALL("CameraGetLocalRecordPlan");
    CChannelBean chn;
    if (const int rc = recPlanCamera(*d, chnId, chn))
        return rc;
    bool found = false;
    if (const int rc = CRecPlanStore::Plan(*d->store, chnId, plan, found))
        return LogOperationResult(rc, kRecPlanOpSource, __LINE__, "CameraGetLocalRecordPlan");
    return SVC_OK;
}

int CServiceManager::CameraGetDefaultLocalRecordPlan(qint64 chnId, CLocalRecordPlanBean& plan) const
{
    plan = CLocalRecordPlanBean();
    SVC_CALL("CameraGetDefaultLocalRecordPlan");
    CChannelBean chn;
    if (const int rc = recPlanCamera(*d, chnId, chn))
        return rc;
    CPlanTemplateBean allDay;
    if (const int rc = CRecPlanStore::Template(*d->store, 1, allDay))
        return LogOperationResult(rc, kRecPlanOpSource, __LINE__, "CameraGetDefaultLocalRecordPlan");
    plan.nEnable = 1;
    plan.nSupportHoliday = 1;
    plan.oPlan = allDay.oPlan;
    return SVC_OK;
}

int CServiceManager::CameraSetLocalRecordPlan(qint64 chnId, CLocalRecordPlanBean& plan) const
{
    SVC_CALL("CameraSetLocalRecordPlan");
    return LogOperationResult(recPlanSet(*d, chnId, plan), kRecPlanOpSource, __LINE__, "CameraSetLocalRecordPlan");
}

int CServiceManager::CopyRecplan(std::list<qint64>& lstChnId, CLocalRecordPlanBean& plan, int nKind, int* pTaskId)
{
    if (pTaskId)
        *pTaskId = 0;
    SVC_CALL("CopyRecplan");
    if (nKind != 0 || lstChnId.empty())
        return LogOperationResult(SVC_ERR_INVALID_PARAM, kRecPlanOpSource, __LINE__, "CopyRecplan");
    if (PlanRules::Check(plan.oPlan) != SVC_OK)
        return LogOperationResult(SVC_ERR_INVALID_PARAM, kRecPlanOpSource, __LINE__, "CopyRecplan");
    // The copy runs for the session that asked for it: it ends when that
    // session ends, and its log records name that session's user.
    CUserBean user;
    const QString userName =
        d->session.QueryUserInfo(user) == SVC_OK && d->session.LoggedIn() ? QString::fromStdString(user.strUserName)
                                                                          : QString();
    const quint64 session = d->session.Generation();
    CRecPlanCopyTasks& tasks = CRecPlanCopyTasks::Instance();
    const int taskId = tasks.NextTaskId();
    if (pTaskId)
        *pTaskId = taskId;
    auto targets = std::make_shared<std::list<qint64>>(lstChnId);
    d->bus.Publish(CEventBean(EVENT_TASK_PROGRESS, taskId, reinterpret_cast<qint64>(targets.get()), 2),
                   {EVENT_GROUP_TASK}, targets);
    // The worker ends before the service stops (CleanupService), so d
    // outlives it.
    CServiceManagerPrivate* pd = d.get();
    const CLocalRecordPlanBean copied = plan;
    const int count = static_cast<int>(lstChnId.size());
    tasks.Queue(
        lstChnId,
        [pd, copied, userName, session](qint64 chnId, bool& ended) {
            CServiceManagerPrivate::Call call(*pd, "CameraSetLocalRecordPlan");
            if (call.rc == SVC_OK && pd->session.Generation() != session)
                call.rc = SVC_ERR_USER_OFFLINE;
            if (call.rc) {
                // A forced failure ends only this camera.
                ended = !pd->started.load() || pd->session.Generation() != session;
                return call.rc;
            }
            return LogOperationResult(recPlanSet(*pd, chnId, copied, userName), kRecPlanOpSource, __LINE__,
                                      "CopyRecplan", QString::number(chnId));
        },
        [pd, taskId, count](int index, qint64 chnId, int result) {
            auto done = std::make_shared<CNewSubRecplanBean>();
            done->nTaskId = taskId;
            done->nIndex = index;
            done->lDevId = chnId;
            done->nResult = result;
            done->nCount = count;
            pd->bus.Publish(CEventBean(EVENT_TASK_PROGRESS, taskId, reinterpret_cast<qint64>(done.get()), 3),
                            {EVENT_GROUP_TASK}, done);
        });
    return SVC_OK;
}

int CServiceManager::TempQueryElement(std::list<qint64>& lstId) const
{
    lstId.clear();
    SVC_CALL("TempQueryElement");
    return CRecPlanStore::TemplateIds(*d->store, lstId);
}

int CServiceManager::TempGetElement(qint64 templateId, CPlanTemplateBean& tpl) const
{
    tpl = CPlanTemplateBean();
    SVC_CALL("TempGetElement");
    return CRecPlanStore::Template(*d->store, templateId, tpl);
}

int CServiceManager::TempModifyElement(CPlanTemplateBean& tpl)
{
    SVC_CALL("TempModifyElement");
    const int rc = CRecPlanStore::ModifyTemplate(*d->store, tpl);
    OpLog::Write(*d, rc, kLogModifyTemplate, QString::fromStdString(tpl.strTemplateName));
    return LogOperationResult(rc, kRecPlanOpSource, __LINE__, "TempModifyElement");
}
