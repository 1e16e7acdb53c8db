// Alarm plans of the facade: the plans with their checks, the time
// templates they use and the sub-types their groups offer.

#include "alarmplanrun.h"
#include "alarmplanstore.h"
#include "alarmtaskstore.h"
#include "alarmtypes.h"

#include "svc/core/nametext.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/ptz/ptzstore.h"
#include "svc/recplan/plan_rules.h"
#include "svc/recplan/recplanstore.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"

#include <algorithm>
#include <set>

namespace {

// Checks, stores and reports alarm plans, and serves the time templates and alarm sub-types that
// go with them. Adding or modifying works on a copy of the plan: checkPlan runs first, with
// checkRule and checkSource for the rules, then the store writes the copy, and an event follows on
// success. These operations run in a lambda so that its early returns still reach SvcOps::Logged.
// The batch operations instead keep a result in each item and send at most one event for the whole
// list.
const int kLogDisablePlan = 224;

// What LogOperationResult returns becomes the caller's result, so logging and returning fit in one
// statement. The caller passes its own __LINE__, since the macro would give the same line for all
// of them if it stood here.
int planLogged(int rc, int line, const char* operation, const QString& subject = QString())
{
    return LogOperationResult(rc, "servicemanager_alarmplan", line, operation, subject);
}

// Gives false alike for channel number 0, a failed lookup and a type other than video. Callers
// choose the error code themselves. The number is tested first, so a device id never reaches the
// channel lookup.
bool isVideoChannel(CStore& store, qint64 chnId)
{
    CChannelBean chn;
    return ChnNoOfChn(chnId) != 0 && store.Channel(chnId, chn) == SVC_OK && chn.nChnType == CHANNEL_TYPE_VIDEO;
}

int checkSource(CStore& store, const CAlarmSrcBean& src)
{
    // Sub-type 0 is accepted, while alarm type 0 is not.
    if (src.nAlarmType <= 0 || src.nSubType < 0)
        return SVC_ERR_INVALID_PARAM;
    // A device id has channel number 0. A device alarm on such an id is looked up as a device; any
    // other source, including a device alarm whose id has a channel number, must exist as a
    // channel.
    if (AlarmTypes::IsDeviceAlarm(src.nAlarmType, src.lSrcId) && ChnNoOfChn(src.lSrcId) == 0) {
        CDeviceBean dev;
        return store.Device(src.lSrcId, dev);
    }
    CChannelBean chn;
    return store.Channel(src.lSrcId, chn);
}

int checkRule(CStore& store, const CAlarmLinkRule& rule)
{
    if (const int rc = checkSource(store, rule.m_oAlarmSrc))
        return rc;
    // The limit holds for each kind of action separately, and exactly kMaxActsPerRule entries
    // still pass.
    if (int(rule.m_lstLinkLive.size()) > AlarmPlanRun::kMaxActsPerRule
        || int(rule.m_lstLinkPreset.size()) > AlarmPlanRun::kMaxActsPerRule
        || int(rule.m_lstLinkSwitch.size()) > AlarmPlanRun::kMaxActsPerRule)
        return SVC_ERR_RANGE;
    // A rule linked to its own source must hold exactly one live action, on the source channel
    // itself, and that channel must be video. The size is tested first because front() on an empty
    // list is undefined.
    if (rule.m_bLinkAlarmSrc
        && (rule.m_lstLinkLive.size() != 1 || rule.m_lstLinkLive.front().m_lChnId != rule.m_oAlarmSrc.lSrcId
            || !isVideoChannel(store, rule.m_oAlarmSrc.lSrcId)))
        return SVC_ERR_INVALID_PARAM;
    for (const CLinkLiveBean& a : rule.m_lstLinkLive) {
        if (!isVideoChannel(store, a.m_lChnId))
            return SVC_ERR_NOT_FOUND;
        // A play time of -1 passes as a special value. Otherwise 5 to 3600 is accepted with both
        // ends included, so 0 and 4 fail.
        if (a.m_nPlayTime != -1 && (a.m_nPlayTime < 5 || a.m_nPlayTime > 3600))
            return SVC_ERR_INVALID_PARAM;
    }
    for (const CLinkPresetBean& a : rule.m_lstLinkPreset) {
        if (!isVideoChannel(store, a.m_lChnId))
            return SVC_ERR_NOT_FOUND;
        if (a.m_nPresetNo < 0 || a.m_nPresetNo > 255)
            return SVC_ERR_INVALID_PARAM;
        // Preset 0 needs no stored preset and ends the checks of this action. Numbers 1 to 255
        // must be found among the channel's own presets.
        if (a.m_nPresetNo == 0)
            continue;
        std::list<CResourceBean> presets;
        if (store.PtzPresets(a.m_lChnId, presets) != SVC_OK
            || std::none_of(presets.begin(), presets.end(),
                            [&](const CResourceBean& p) { return p.lId == a.m_nPresetNo; }))
            return SVC_ERR_NOT_FOUND;
    }
    if (int(rule.m_lstLinkWall.size()) > AlarmPlanRun::kMaxActsPerRule)
        return SVC_ERR_RANGE;
    // The set holds walls, not tasks: two different tasks on wall 7 are refused within one rule.
    // It starts empty for each rule, so another rule of the plan may use wall 7 again.
    std::set<qint64> walls;
    for (const CLinkWallBean& a : rule.m_lstLinkWall) {
        CVideoWallScene task;
        // The task is loaded for its wall as well as to prove that it exists; the uniqueness test
        // below needs m_lWallId.
        if (const int rc = CAlarmTaskStore::Task(store, a.m_nTaskId, task))
            return rc;
        // One task per wall and rule.
        if (a.m_nPlayTime < 5 || a.m_nPlayTime > 3600 || !walls.insert(task.m_lWallId).second)
            return SVC_ERR_INVALID_PARAM;
    }
    // The status of the output is not looked at, so a rule can be stored for an output that
    // AlarmOutTrigger would refuse at the moment because of its nStatus.
    for (const CLinkSwitchBean& a : rule.m_lstLinkSwitch) {
        CChannelBean chn;
        if (ChnNoOfChn(a.m_lChnId) == 0 || store.Channel(a.m_lChnId, chn) != SVC_OK
            || chn.nChnType != CHANNEL_TYPE_ALARM_OUT)
            return SVC_ERR_NOT_FOUND;
    }
    return SVC_OK;
}

// The checks of a plan to store; the plan's name comes back trimmed.
int checkPlan(CStore& store, qint64 planId, CAlarmPlanBean& plan)
{
    if (const int rc = SvcNames::Check(plan.m_strName, "m_strName"))
        return rc;
    // Lengths are counted in QString's UTF-16 units after trimming, not in bytes. A name of 64
    // Chinese characters takes 192 bytes in m_strName and still passes.
    const QString name = QString::fromStdString(plan.m_strName).trimmed();
    if (name.isEmpty() || name.size() > 64 || QString::fromStdString(plan.m_strRemark).size() > 128
        || QString::fromStdString(plan.m_strSoundText).size() > 128)
        return SVC_ERR_INVALID_PARAM;
    plan.m_strName = name.toStdString();
    if (const int rc = CAlarmPlanStore::NameFree(store, planId, name))
        return rc;
    // The template is loaded just to prove that it exists; its contents play no part in the
    // checks.
    CPlanTemplateBean tpl;
    if (const int rc = CRecPlanStore::Template(store, plan.m_lTemplateId, tpl))
        return rc;
    if (int(plan.m_lstLinkRule.size()) > AlarmPlanRun::kMaxRules)
        return SVC_ERR_RANGE;
    size_t live = 0, preset = 0, output = 0;
    // Two rules clash only if type, sub-type and source id all match. Sub-types 1 and 2 of one
    // alarm type on the same channel may therefore have a rule each.
    std::set<std::tuple<int, int, qint64>> sources;
    for (const CAlarmLinkRule& rule : plan.m_lstLinkRule) {
        const CAlarmSrcBean& s = rule.m_oAlarmSrc;
        if (!sources.insert(std::make_tuple(s.nAlarmType, s.nSubType, s.lSrcId)).second)
            return SVC_ERR_INVALID_PARAM;
        if (const int rc = checkRule(store, rule))
            return rc;
        live += rule.m_lstLinkLive.size();
        preset += rule.m_lstLinkPreset.size();
        output += rule.m_lstLinkSwitch.size();
    }
    const size_t kMax = AlarmPlanRun::kMaxActsPerPlan;
    // The three sums are held to the limit one by one, so a plan may reach kMax in live, preset
    // and output actions at once. Wall actions are not summed here and have the limit per rule.
    return live > kMax || preset > kMax || output > kMax ? int(SVC_ERR_RANGE) : int(SVC_OK);
}

} // namespace

int CServiceManager::AlarmGetAllPlans(std::list<CAlarmPlanInfo>& lstPlan)
{
    // Emptied before anything can fail, so no way out of the call leaves the caller's old entries
    // in the list.
    lstPlan.clear();
    SVC_CALL("AlarmGetAllPlans");
    return CAlarmPlanStore::AllPlans(*d->store, lstPlan);
}

int CServiceManager::AlarmGetPlan(qint64 planId, CAlarmPlanBean& plan)
{
    plan = CAlarmPlanBean();
    SVC_CALL("AlarmGetPlan");
    return CAlarmPlanStore::Plan(*d->store, planId, plan);
}

int CServiceManager::AlarmAddPlan(CAlarmPlanBean& plan)
{
    // Taken outside the lambda because the log entry needs the name whether or not the checks
    // pass.
    const QString name = QString::fromStdString(plan.m_strName).trimmed();
    const int result = [&]() -> int {
        SVC_CALL("AlarmAddPlan");
        // checkPlan writes the trimmed name into this copy, so the caller's plan stays as it was
        // passed, even on success. The new id is not written back to it either.
        CAlarmPlanBean checked = plan;
        if (const int rc = checkPlan(*d->store, -1, checked))
            return planLogged(rc, __LINE__, "AlarmAddPlan", name);
        // An id of -1 stands for a plan not stored yet. Store sets the variable, and the event
        // below announces the plan by it.
        qint64 id = -1;
        if (const int rc = CAlarmPlanStore::Store(*d->store, id, checked))
            return planLogged(rc, __LINE__, "AlarmAddPlan", name);
        d->Emit(EVENT_ALARM_PLAN_ADDED, EVENT_GROUP_ALARM_PLAN, id);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "AlarmAddPlan", result, name);
}

int CServiceManager::AlarmModifyPlan(qint64 planId, CAlarmPlanBean& plan)
{
    const QString name = QString::fromStdString(plan.m_strName).trimmed();
    const int result = [&]() -> int {
        SVC_CALL("AlarmModifyPlan");
        CAlarmPlanBean stored;
        // Proves that the plan exists before the longer checks run. The loaded values are not
        // merged: the caller's plan replaces the stored one as a whole.
        if (const int rc = CAlarmPlanStore::Plan(*d->store, planId, stored))
            return planLogged(rc, __LINE__, "AlarmModifyPlan", name);
        CAlarmPlanBean checked = plan;
        if (const int rc = checkPlan(*d->store, planId, checked))
            return planLogged(rc, __LINE__, "AlarmModifyPlan", name);
        qint64 id = planId;
        if (const int rc = CAlarmPlanStore::Store(*d->store, id, checked))
            return planLogged(rc, __LINE__, "AlarmModifyPlan", name);
        d->Emit(EVENT_ALARM_PLAN_CHANGED, EVENT_GROUP_ALARM_PLAN, planId);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "AlarmModifyPlan", result, name);
}

int CServiceManager::AlarmDelPlan(std::list<CBatchTaskResult>& lstPlan)
{
    SVC_CALL_ITEMS("AlarmDelPlan", lstPlan);
    if (lstPlan.empty())
        return SVC_ERR_INVALID_PARAM;
    bool any = false;
    // A failed item does not stop the batch. Its code stays in nResult, and the SVC_OK at the end
    // says nothing about single items.
    for (CBatchTaskResult& item : lstPlan) {
        std::string name;
        item.nResult = CAlarmPlanStore::Delete(*d->store, item.lId, name);
        any = any || item.nResult == SVC_OK;
        if (item.nResult != SVC_OK)
            planLogged(item.nResult, __LINE__, "AlarmDelPlan", QString::number(item.lId));
        // When Delete leaves the name empty, the id takes its place in the log.
        SvcOps::Log(*d, "AlarmDelPlan", item.nResult,
                    name.empty() ? QString::number(item.lId) : QString::fromStdString(name));
    }
    if (any)
        d->Emit(EVENT_ALARM_PLAN_ADDED, EVENT_GROUP_ALARM_PLAN);
    return SVC_OK;
}

int CServiceManager::AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& lstPlan)
{
    SVC_CALL_ITEMS("AlarmEnablePlan", lstPlan);
    // The flag is an int, and values other than 0 and 1 are refused rather than read as true.
    if (lstPlan.empty() || (enable != 0 && enable != 1))
        return SVC_ERR_INVALID_PARAM;
    bool any = false;
    for (CBatchTaskResult& item : lstPlan) {
        std::string name;
        item.nResult = CAlarmPlanStore::SetEnable(*d->store, item.lId, enable, name);
        any = any || item.nResult == SVC_OK;
        if (item.nResult != SVC_OK)
            planLogged(item.nResult, __LINE__, "AlarmEnablePlan", QString::number(item.lId));
        // Enabling and disabling share one operation name, so disabling passes kLogDisablePlan to
        // be told apart, while enabling passes -1.
        SvcOps::Log(*d, "AlarmEnablePlan", item.nResult,
                    name.empty() ? QString::number(item.lId) : QString::fromStdString(name), QString(), QString(),
                    enable ? -1 : kLogDisablePlan);
    }
    // One event without a plan id covers the batch, and none is sent when no item succeeded.
    if (any)
        d->Emit(EVENT_ALARM_PLAN_CHANGED, EVENT_GROUP_ALARM_PLAN);
    return SVC_OK;
}

int CServiceManager::CheckAlarmNameExit(const CAlarmPlanInfo& plan)
{
    SVC_CALL("CheckAlarmNameExit");
    const QString name = QString::fromStdString(plan.m_strName).trimmed();
    if (name.isEmpty() || name.size() > 64)
        return SVC_ERR_INVALID_PARAM;
    // The plan's own id goes along with the name, as in checkPlan, where a new plan has -1.
    return CAlarmPlanStore::NameFree(*d->store, plan.m_lPlanId, name);
}

int CServiceManager::TemplateGetAll(std::list<CPlanTemplateInfo>& lstTemplate)
{
    lstTemplate.clear();
    SVC_CALL("TemplateGetAll");
    std::list<qint64> ids;
    if (const int rc = CRecPlanStore::TemplateIds(*d->store, ids))
        return rc;
    std::list<CPlanTemplateInfo> out;
    for (qint64 id : ids) {
        CPlanTemplateBean tpl;
        // A template that cannot be loaded is left out, and the rest of the list is still
        // returned.
        if (CRecPlanStore::Template(*d->store, id, tpl) != SVC_OK)
            continue;
        CPlanTemplateInfo info;
        info.m_lId = id;
        info.m_strName = tpl.strTemplateName;
        info.m_strDesc = AlarmPlanRun::WeekSummary(tpl.oPlan).toStdString();
        out.push_back(info);
    }
    lstTemplate.swap(out);
    return SVC_OK;
}

int CServiceManager::TempGetInfo(qint64 templateId, CPlanTemplateInfo& tpl)
{
    tpl = CPlanTemplateInfo();
    SVC_CALL("TempGetInfo");
    CPlanTemplateBean bean;
    if (const int rc = CRecPlanStore::Template(*d->store, templateId, bean))
        return rc;
    tpl.m_lId = templateId;
    tpl.m_strName = bean.strTemplateName;
    tpl.m_strDesc = AlarmPlanRun::WeekSummary(bean.oPlan).toStdString();
    return SVC_OK;
}

void CServiceManager::GetAlarmType(int group, std::list<qint64>& lstType)
{
    lstType.clear();
    // These two groups have their sub-types in the store and need a call; the other groups are
    // answered from AlarmTypes without one.
    if (group != ALARM_GROUP_ALARM_PANEL && group != ALARM_GROUP_DOOR) {
        lstType = AlarmTypes::GroupTypes(group);
        return;
    }
    CServiceManagerPrivate::Call call(*d, "GetAlarmType");
    // The method returns no code, so a refused call shows only as an empty list.
    if (call.rc == SVC_OK)
        CAlarmPlanStore::SubTypes(*d->store, group, lstType);
}

int CServiceManager::InitAlarmSubType(std::list<qint64>& lstAlarmHost, std::list<qint64>& lstDoorAccess)
{
    const int result = [&]() -> int {
        SVC_CALL("InitAlarmSubType");
        std::list<qint64> host, door;
        // Codes in the wrong list are dropped, not moved: a door code in lstAlarmHost is lost
        // unless lstDoorAccess holds it too.
        for (qint64 code : lstAlarmHost) {
            if (!AlarmTypes::IsDoorSubType(code))
                host.push_back(code);
        }
        for (qint64 code : lstDoorAccess) {
            if (AlarmTypes::IsDoorSubType(code))
                door.push_back(code);
        }
        if (const int rc = CAlarmPlanStore::SetSubTypes(*d->store, ALARM_GROUP_ALARM_PANEL, host))
            return planLogged(rc, __LINE__, "InitAlarmSubType");
        if (const int rc = CAlarmPlanStore::SetSubTypes(*d->store, ALARM_GROUP_DOOR, door))
            return planLogged(rc, __LINE__, "InitAlarmSubType");
        return SVC_OK;
    }();
    // The logged counts are those passed in, before the filtering. Three panel codes and two door
    // codes give "3/2" even if some were dropped.
    return SvcOps::Logged(*d, "InitAlarmSubType", result,
                   QStringLiteral("%1/%2").arg(lstAlarmHost.size()).arg(lstDoorAccess.size()));
}

int CServiceManager::CheckAlarmSubType(qint64 subType)
{
    // Lives outside the lambda to decide about the log: a code that is already known returns
    // without an entry, while an attempt to add one or a missing permission is logged.
    bool added = false;
    const int result = [&]() -> int {
        SVC_CALL("CheckAlarmSubType");
        if (subType <= 0)
            return SVC_ERR_INVALID_PARAM;
        // The code itself decides its group, so callers never name one, and RemoveAlarmSubType
        // finds the code in the same list.
        const int group = AlarmTypes::IsDoorSubType(subType) ? ALARM_GROUP_DOOR : ALARM_GROUP_ALARM_PANEL;
        std::list<qint64> codes;
        if (const int rc = CAlarmPlanStore::SubTypes(*d->store, group, codes))
            return rc;
        if (std::find(codes.begin(), codes.end(), subType) != codes.end())
            return SVC_OK;
        codes.push_back(subType);
        added = true;
        return CAlarmPlanStore::SetSubTypes(*d->store, group, codes);
    }();
    if (added || result == SVC_ERR_NO_PERMISSION)
        return SvcOps::Logged(*d, "CheckAlarmSubType", result, QString::number(subType));
    return result;
}

int CServiceManager::RemoveAlarmSubType(qint64 subType)
{
    const int result = [&]() -> int {
        SVC_CALL("RemoveAlarmSubType");
        const int group = AlarmTypes::IsDoorSubType(subType) ? ALARM_GROUP_DOOR : ALARM_GROUP_ALARM_PANEL;
        std::list<qint64> codes;
        if (const int rc = CAlarmPlanStore::SubTypes(*d->store, group, codes))
            return rc;
        // list::remove takes out all matches and accepts none, so removing an unknown code writes
        // the same list back and is no error of its own.
        codes.remove(subType);
        return CAlarmPlanStore::SetSubTypes(*d->store, group, codes);
    }();
    return SvcOps::Logged(*d, "RemoveAlarmSubType", result, QString::number(subType));
}
