// Alarm-to-wall tasks of the facade: the five task operations with their
// checks, and the run that puts a plan's tasks on their walls.

#include "alarmplanstore.h"
#include "alarmtaskrun.h"
#include "alarmtaskstore.h"

#include "svc/core/nametext.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/wall/wallstore.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Checks and stores the tasks that put windows on a video wall, and drives the step that ends
// their play time. Add and modify send a copy through checkTask, which snaps, checks, numbers and
// sorts the windows, before CAlarmTaskStore writes it. Deleting also loads the alarm plans and
// removes the wall actions that name a deleted task. Positions count kScreenUnits to a screen in
// both directions, and snapping has to come before checkWindow, which measures against whole
// screens.
constexpr double kScreenUnits = WALL_POS_UNITS;

int taskLogged(int rc, int line, const char* operation, const QString& subject = QString())
{
    return LogOperationResult(rc, "servicemanager_alarmtask", line, operation, subject);
}

// Compares in screens, not in units, and the tolerance absorbs floating-point error of the
// division. A value of one and a half screens is 0.5 away from the nearest whole number and fails.
bool wholeCells(double v)
{
    return std::fabs(v / kScreenUnits - std::round(v / kScreenUnits)) < 1e-9;
}

int checkWindow(CStore& store, const CVideoWallInfo& wall, const CRXCCapability& cap, const CVideoWallSceneWndBean& w)
{
    const QRectF area(0, 0, kScreenUnits * wall.nColumns, kScreenUnits * wall.nRows);
    const QRectF& r = w.m_rcWnd;
    // Zero and negative sizes are refused first, since QRectF::contains normalizes a negative
    // rectangle and could accept it. A window that touches the wall's edges is still inside, so
    // one covering the whole wall passes.
    if (r.width() <= 0 || r.height() <= 0 || !area.contains(r))
        return SVC_ERR_INVALID_PARAM;
    // Without roaming a window covers whole screens.
    if (!cap.bRoaming && !(wholeCells(r.x()) && wholeCells(r.y()) && wholeCells(r.width()) && wholeCells(r.height())))
        return SVC_ERR_INVALID_PARAM;
    const int subs = CWallStore::SubWindowCount(store, w.m_nLayout);
    if (subs <= 0)
        return SVC_ERR_INVALID_PARAM;
    for (const auto& e : w.m_mapSubWnd) {
        const CVideoWallSceneSubWndInfo& s = e.second;
        // The map key must repeat the id in its value, and ids count from 0: a layout of 4
        // sub-windows takes 0 to 3. Sub-windows missing from the map are accepted.
        if (e.first != s.nSubWndId || s.nSubWndId < 0 || s.nSubWndId >= subs)
            return SVC_ERR_INVALID_PARAM;
        // Channel 0 marks a sub-window without a picture, so its stream type is not checked.
        if (s.lChnId == 0)
            continue;
        CChannelBean chn;
        if (ChnNoOfChn(s.lChnId) == 0 || store.Channel(s.lChnId, chn) != SVC_OK || chn.nChnType != CHANNEL_TYPE_VIDEO)
            return SVC_ERR_NOT_FOUND;
        if (s.nStream != STREAM_TYPE_MAIN && s.nStream != STREAM_TYPE_SUB && s.nStream != STREAM_TYPE_THIRD
            && s.nStream != STREAM_TYPE_AUTO)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// An edge within one unit of a screen's edge goes onto it: the wall page
// opens the windows of an empty wall one unit larger than their screens, and
// a task taken from that scene keeps them on whole screens.
void snapToScreens(QRectF& r)
{
    auto snap = [](double v) {
        const double edge = std::round(v / kScreenUnits) * kScreenUnits;
        // One unit off is still moved, more is not: an edge at two screens plus 1 goes to two
        // screens, while two screens plus 1.5 stays.
        return std::fabs(v - edge) <= 1.0 ? edge : v;
    };
    // The corners are snapped rather than position and size, so the right and bottom edges land on
    // the grid too. A window from 0 to one screen plus 1 becomes exactly one screen wide.
    r = QRectF(QPointF(snap(r.left()), snap(r.top())), QPointF(snap(r.right()), snap(r.bottom())));
}

// The checks of a task to store; the name comes back trimmed, the windows
// ordered by number with the temporary negative ids mapped to free ones.
int checkTask(CStore& store, CVideoWallScene& task)
{
    // Has to precede the checks: a window reaching one unit past the last screen would otherwise
    // lie outside the wall and be refused.
    for (CVideoWallSceneWndBean& w : task.m_lstWnd)
        snapToScreens(w.m_rcWnd);
    if (const int rc = SvcNames::Check(task.m_strName, "m_strName"))
        return rc;
    const QString name = QString::fromStdString(task.m_strName).trimmed();
    if (name.isEmpty() || name.size() > 64 || QString::fromStdString(task.m_strDesc).size() > 128)
        return SVC_ERR_INVALID_PARAM;
    task.m_strName = name.toStdString();
    // A negative cost refuses the text as such; a cost equal to kTextBudget still fits.
    const int cost = CAlarmTaskStore::TextCost(task.m_strAlarmText);
    if (cost < 0 || cost > CAlarmTaskStore::kTextBudget)
        return SVC_ERR_INVALID_PARAM;
    // Font size 0 passes although it lies outside the range of 48 to 1024.
    if (task.m_nFontSize != 0 && (task.m_nFontSize < 48 || task.m_nFontSize > 1024))
        return SVC_ERR_INVALID_PARAM;
    if (task.m_nTextPos < 0 || task.m_nTextPos > 2 || !task.m_lstLed.empty())
        return SVC_ERR_INVALID_PARAM;
    CVideoWallInfo wall;
    if (const int rc = CWallStore::Wall(store, task.m_lWallId, wall))
        return rc;
    CRXCCapability cap;
    if (const int rc = CWallStore::Capability(store, task.m_lWallId, cap))
        return rc;
    // Tested before the windows, so such a wall gives this code even if a window is invalid too.
    if (!cap.bDecodes)
        return SVC_ERR_NOT_SUPPORTED;
    std::set<int> ids, nos;
    for (const CVideoWallSceneWndBean& w : task.m_lstWnd) {
        if (const int rc = checkWindow(store, wall, cap, w))
            return rc;
        // Negative ids pass here but must differ from each other like the others; 0 is neither a
        // stored id nor a temporary one. Window numbers must be unique as well, which gives the
        // sort below a definite order.
        if (w.m_nWndId == 0 || !ids.insert(w.m_nWndId).second || !nos.insert(w.m_nWndNo).second)
            return SVC_ERR_INVALID_PARAM;
    }
    // The set is ordered, so its last element is the largest id. Ids -2, -1 and 3 give 4, and the
    // negative ones become 4 and 5 in list order. With only -2 and -1 the sum is 0, and max raises
    // it to 1.
    int next = ids.empty() ? 1 : std::max(1, *ids.rbegin() + 1);
    for (CVideoWallSceneWndBean& w : task.m_lstWnd) {
        if (w.m_nWndId < 0)
            w.m_nWndId = next++;
        // Sequence values passed by the caller are not kept in a task.
        w.m_lSeqId = 0;
        w.m_bSeqPaused = 0;
    }
    task.m_lstWnd.sort([](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) {
        return a.m_nWndNo < b.m_nWndNo;
    });
    return SVC_OK;
}

// The plans' alarm-to-wall actions of deleted tasks leave their rules.
void dropFromPlans(CServiceManagerPrivate& d, const std::set<qint64>& deleted)
{
    std::list<CAlarmPlanInfo> plans;
    // The tasks are already deleted at this point, so a failure here or on a single plan is passed
    // over and does not change the result of AlarmDelTask.
    if (CAlarmPlanStore::AllPlans(*d.store, plans) != SVC_OK)
        return;
    for (const CAlarmPlanInfo& info : plans) {
        CAlarmPlanBean plan;
        if (CAlarmPlanStore::Plan(*d.store, info.m_lPlanId, plan) != SVC_OK)
            continue;
        bool changed = false;
        for (CAlarmLinkRule& rule : plan.m_lstLinkRule) {
            // The sizes are compared because std::list::remove_if returns no count before C++20.
            const size_t before = rule.m_lstLinkWall.size();
            rule.m_lstLinkWall.remove_if([&](const CLinkWallBean& a) { return deleted.count(a.m_nTaskId) != 0; });
            changed = changed || rule.m_lstLinkWall.size() != before;
        }
        qint64 id = info.m_lPlanId;
        // Plans without a match are neither written nor announced. A rule stays in its plan even
        // when its last wall action is gone.
        if (changed && CAlarmPlanStore::Store(*d.store, id, plan) == SVC_OK)
            d.Emit(EVENT_ALARM_PLAN_CHANGED, EVENT_GROUP_ALARM_PLAN, id);
    }
}

} // namespace

int CServiceManager::AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& lstTask)
{
    lstTask.clear();
    SVC_CALL("AlarmGetAllTasks");
    return CAlarmTaskStore::AllTasks(*d->store, lstTask);
}

int CServiceManager::AlarmGetTask(qint64 taskId, CVideoWallScene& task)
{
    task = CVideoWallScene();
    SVC_CALL("AlarmGetTask");
    return CAlarmTaskStore::Task(*d->store, taskId, task);
}

int CServiceManager::AlarmAddTask(CVideoWallScene& task)
{
    const QString name = QString::fromStdString(task.m_strName).trimmed();
    const int result = [&]() -> int {
        SVC_CALL("AlarmAddTask");
        // A new task must come with id -1; a task read from the store has to be reset before it
        // can be added as a copy.
        if (task.m_lSceneId != -1)
            return taskLogged(SVC_ERR_INVALID_PARAM, __LINE__, "AlarmAddTask", name);
        // The changes made by checkTask, such as new window ids and their order, stay in this
        // copy. The caller has to read the task again to see them.
        CVideoWallScene checked = task;
        if (const int rc = checkTask(*d->store, checked))
            return taskLogged(rc, __LINE__, "AlarmAddTask", name);
        qint64 id = -1;
        if (const int rc = CAlarmTaskStore::Store(*d->store, id, checked))
            return taskLogged(rc, __LINE__, "AlarmAddTask", name);
        d->Emit(EVENT_ALARM_TASKS_CHANGED, EVENT_GROUP_ALARM_PLAN, id);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "AlarmAddTask", result, name);
}

int CServiceManager::AlarmModifyTask(CVideoWallScene& task)
{
    const QString name = QString::fromStdString(task.m_strName).trimmed();
    const int result = [&]() -> int {
        SVC_CALL("AlarmModifyTask");
        CVideoWallScene stored;
        // Only proves that the task exists; the caller's task then replaces it completely.
        if (const int rc = CAlarmTaskStore::Task(*d->store, task.m_lSceneId, stored))
            return taskLogged(rc, __LINE__, "AlarmModifyTask", name);
        CVideoWallScene checked = task;
        if (const int rc = checkTask(*d->store, checked))
            return taskLogged(rc, __LINE__, "AlarmModifyTask", name);
        qint64 id = task.m_lSceneId;
        if (const int rc = CAlarmTaskStore::Store(*d->store, id, checked))
            return taskLogged(rc, __LINE__, "AlarmModifyTask", name);
        d->Emit(EVENT_ALARM_TASKS_CHANGED, EVENT_GROUP_ALARM_PLAN, id);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "AlarmModifyTask", result, name);
}

int CServiceManager::AlarmDelTask(std::list<CBatchTaskResult>& lstTask)
{
    SVC_CALL_ITEMS("AlarmDelTask", lstTask);
    if (lstTask.empty())
        return SVC_ERR_INVALID_PARAM;
    std::set<qint64> deleted;
    for (CBatchTaskResult& item : lstTask) {
        std::string name;
        item.nResult = CAlarmTaskStore::Delete(*d->store, item.lId, name);
        // Only tasks really deleted are collected, so plans keep their actions for items that
        // failed.
        if (item.nResult == SVC_OK)
            deleted.insert(item.lId);
        else
            taskLogged(item.nResult, __LINE__, "AlarmDelTask", QString::number(item.lId));
        SvcOps::Log(*d, "AlarmDelTask", item.nResult,
                    name.empty() ? QString::number(item.lId) : QString::fromStdString(name));
    }
    if (!deleted.empty()) {
        // The plans are cleaned before the event goes out, so a client that reloads on it does not
        // meet the removed actions.
        dropFromPlans(*d, deleted);
        d->Emit(EVENT_ALARM_TASKS_CHANGED, EVENT_GROUP_ALARM_PLAN);
    }
    return SVC_OK;
}

// Restores the walls whose task play time is over (servicemanager_sceneplan.cpp
// calls it each second).
void AlarmTaskStep(CServiceManagerPrivate& d)
{
    AlarmTaskRun::Step(d, CSvcConfig::Instance().Now());
}

namespace svc_test {

int StepAlarmTasks()
{
    // Takes the same step as the periodic call without waiting for it. The cast makes the lambda
    // return int.
    return WithRunning([](CServiceManagerPrivate& d) {
        AlarmTaskStep(d);
        return int(SVC_OK);
    });
}

qint64 AlarmTaskOnWall(WALL_ID wallId)
{
    return AlarmTaskRun::RunningTask(wallId);
}

} // namespace svc_test
