// Display power of the walls: serial port and protocol, timed switching,
// switching now and after a delay, and the KVM control of operator walls.
// Every change needs the screen control right.

#include "svc/servicemanager.h"

#include "screenpowerstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/svcconfig.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/wall/wall_testseam.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

const int kPowerMaxDelayMin = 720;

// What the simulated decoders received, for the tests.
QMutex g_commandMutex;
QList<CScreenPowerStore::Command> g_commands;

int powerLogged(int rc, const char* operation, qint64 id)
{
    return LogOperationResult(rc, "servicemanager_screenpower", __LINE__, operation, QStringLiteral("[%1]").arg(id));
}

// Sends the command to the decoder and lets the wall's displays follow.
int powerSwitch(CServiceManagerPrivate& d, WALL_ID wallId, int switchType)
{
    CScreenPowerStore::Command cmd;
    int rc = CScreenPowerStore::PrepareSwitch(*d.store, wallId, switchType, cmd);
    if (rc == SVC_OK)
        rc = CScreenPowerStore::ApplySwitch(*d.store, cmd);
    if (rc != SVC_OK)
        return rc;
    {
        QMutexLocker lock(&g_commandMutex);
        g_commands.push_back(cmd);
    }
    d.Emit(EVENT_WALL_CHANGED, EVENT_GROUP_WALL, wallId, WALL_EVENT_CHANGED);
    return SVC_OK;
}

void powerWallChanged(CServiceManagerPrivate& d, WALL_ID wallId)
{
    d.Emit(EVENT_WALL_CHANGED, EVENT_GROUP_WALL, wallId, WALL_EVENT_CHANGED);
}

// One timed-switching step at a time: the ticker and a test's step.
QMutex g_planMutex;

// Carries out the timed switchings of the walls' plans that fell due since
// the last step. The first step after start-up only starts the count, and
// a clock set back starts it again: nothing is switched for times passed.
void powerPlanStep(CServiceManagerPrivate& d, N_TIME_T now)
{
    QMutexLocker lock(&g_planMutex);
    const N_TIME_T from = d.powerPlanChecked;
    d.powerPlanChecked = now;
    if (from == 0 || now <= from)
        return;
    std::list<std::pair<WALL_ID, int>> due;
    const int rc = CScreenPowerStore::DuePlanSwitches(*d.store, from, now, due);
    if (rc != SVC_OK) {
        powerLogged(rc, "ScreenPowerPlan", -1);
        return;
    }
    for (const auto& sw : due) {
        if (const int switchRc = powerSwitch(d, sw.first, sw.second))
            powerLogged(switchRc, "ScreenPowerPlan", sw.first);
    }
}

} // namespace

// Carries out the timed and the ordered switchings that are due (the
// service's ticker).
void ScreenPowerStep(CServiceManagerPrivate& d)
{
    const N_TIME_T now = CSvcConfig::Instance().Now();
    powerPlanStep(d, now);
    std::list<std::pair<WALL_ID, int>> due;
    if (CScreenPowerStore::DueOrders(*d.store, now, due) != SVC_OK)
        return;
    for (const auto& order : due) {
        const int rc = powerSwitch(d, order.first, order.second);
        if (rc != SVC_OK) {
            // The order ends even when the decoder did not take it.
            CScreenPowerStore::SetOrder(*d.store, order.first, order.second, 0);
            powerLogged(rc, "ScreenPowerStep", order.first);
        }
    }
}

int CServiceManager::VideoWallGetComInfoList(qint64 devId, std::list<CVideoWallComCfgInfo>& lstCom)
{
    lstCom.clear();
    SVC_CALL("VideoWallGetComInfoList");
    return CScreenPowerStore::ComPorts(*d->store, devId, lstCom);
}

int CServiceManager::VideoWallGetScreenCtrlInfo(qint64 wallId, CVideoWallScreenCtrlInfo& info)
{
    info = CVideoWallScreenCtrlInfo();
    SVC_CALL("VideoWallGetScreenCtrlInfo");
    SVC_NEED_WALL(wallId);
    return CScreenPowerStore::CtrlInfo(*d->store, wallId, info);
}

int CServiceManager::VideoWallSetScreenCtrlInfo(qint64 wallId, CVideoWallScreenCtrlInfo& info)
{
    SVC_CALL("VideoWallSetScreenCtrlInfo");
    SVC_NEED_WALL(wallId);
    const int rc = CScreenPowerStore::SetCtrlInfo(*d->store, wallId, info);
    if (rc != SVC_OK)
        return powerLogged(rc, "VideoWallSetScreenCtrlInfo", wallId);
    powerWallChanged(*d, wallId);
    return SVC_OK;
}

int CServiceManager::VideoWallGetTimingSwitchInfo(qint64 wallId, CVideoWallTimingSwitchPlanInfo& plan)
{
    const bool week = plan.bWeekPlan;
    plan = CVideoWallTimingSwitchPlanInfo();
    plan.bWeekPlan = week;
    SVC_CALL("VideoWallGetTimingSwitchInfo");
    SVC_NEED_WALL(wallId);
    return CScreenPowerStore::Plan(*d->store, wallId, plan);
}

int CServiceManager::VideoWallSetTimingSwitchInfo(qint64 wallId, CVideoWallTimingSwitchPlanInfo& plan)
{
    SVC_CALL("VideoWallSetTimingSwitchInfo");
    SVC_NEED_WALL(wallId);
    const int rc = CScreenPowerStore::SetPlan(*d->store, wallId, plan);
    if (rc != SVC_OK)
        return powerLogged(rc, "VideoWallSetTimingSwitchInfo", wallId);
    return SVC_OK;
}

int CServiceManager::VideoWallManualSwitchPower(qint64 wallId, tagScreenSwitchType type)
{
    SVC_CALL("VideoWallManualSwitchPower");
    SVC_NEED_WALL(wallId);
    const int rc = powerSwitch(*d, wallId, int(type));
    return rc == SVC_OK ? rc : powerLogged(rc, "VideoWallManualSwitchPower", wallId);
}

int CServiceManager::VideoWallDelaySwitchPower(qint64 wallId, CVideoWallDelaySwitchInfo& info)
{
    SVC_CALL("VideoWallDelaySwitchPower");
    SVC_NEED_WALL(wallId);
    if (info.nDelayMin < 1 || info.nDelayMin > kPowerMaxDelayMin)
        return powerLogged(SVC_ERR_INVALID_PARAM, "VideoWallDelaySwitchPower", wallId);
    // The order is checked as a switching now would be.
    CScreenPowerStore::Command cmd;
    int rc = CScreenPowerStore::PrepareSwitch(*d->store, wallId, info.nSwitchType, cmd);
    if (rc == SVC_OK) {
        const N_TIME_T due = CSvcConfig::Instance().Now() + N_TIME_T(info.nDelayMin) * 60;
        rc = CScreenPowerStore::SetOrder(*d->store, wallId, info.nSwitchType, due);
    }
    return rc == SVC_OK ? rc : powerLogged(rc, "VideoWallDelaySwitchPower", wallId);
}

int CServiceManager::VideoWallDelDelaySwitchPower(qint64 wallId)
{
    SVC_CALL("VideoWallDelDelaySwitchPower");
    SVC_NEED_WALL(wallId);
    const int rc = CScreenPowerStore::SetOrder(*d->store, wallId, SCREEN_SWITCH_OFF, 0);
    return rc == SVC_OK ? rc : powerLogged(rc, "VideoWallDelDelaySwitchPower", wallId);
}

namespace svc_test {

int StepScreenPower()
{
    return WithRunning([](CServiceManagerPrivate& d) {
        ScreenPowerStep(d);
        return int(SVC_OK);
    });
}

QList<ScreenCommand> ScreenCommands()
{
    QMutexLocker lock(&g_commandMutex);
    QList<ScreenCommand> out;
    for (const CScreenPowerStore::Command& cmd : qAsConst(g_commands))
        out.push_back({cmd.lWallId, cmd.lDevId, cmd.nComPort, QString::fromStdString(cmd.strProtocol),
                       cmd.nSwitchType, cmd.frame});
    return out;
}

void ClearScreenCommands()
{
    QMutexLocker lock(&g_commandMutex);
    g_commands.clear();
}

int SetWallWeekPlan(bool week)
{
    return WithRunning([&](CServiceManagerPrivate& d) { return CScreenPowerStore::SetWeekPlanKind(*d.store, week); });
}

int SetWallKvmControl(WALL_ID wallId, bool on)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        const int rc = CScreenPowerStore::SetKvmControl(*d.store, wallId, on);
        if (rc == SVC_OK)
            d.Emit(EVENT_WALL_CHANGED, EVENT_GROUP_WALL, wallId, on ? WALL_EVENT_KVM_ON : WALL_EVENT_KVM_OFF);
        return rc;
    });
}

} // namespace svc_test
