// Virtual LEDs of the walls: list, add, edit, delete, enable; the edition
// record that limits their fonts. Every stored change tells the observers
// with code 50 (group 7) listing the LEDs and their wall.

#include "svc/alarm/alarmplanstore.h"
#include "svc/alarm/alarmtaskrun.h"
#include "svc/servicemanager.h"

#include "svc/core/servicemanager_p.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"
#include "svc/settings/settingsrecords.h"
#include "wallledstore.h"
#include "wallstore.h"

#include <QCoreApplication>

namespace {

// Code 50 with one entry per LED (lId the LED, lWallId its wall).
void emitLedNotice(CServiceManagerPrivate& d, WALL_ID wallId, const std::list<qint64>& ledIds, int kind)
{
    // The notice takes a list, so deleting LEDs 4 and 6 of a wall sends one notice naming both.
    d.EmitItems(EVENT_WALL_LEDS_CHANGED, wallId, ledIds, kind);
}

// The text names both ids, for example "wall 3 LED 7", and the return value serves callers as
// their own result.
int ledLogged(int rc, const char* operation, WALL_ID wallId, qint64 ledId)
{
    return LogOperationResult(rc, "servicemanager_wallled", __LINE__, operation,
                              QStringLiteral("wall %1 LED %2").arg(wallId).arg(ledId));
}

} // namespace

int CServiceManager::VideoWallGetLEDList(qint64 wallId, std::list<CVideoWallLEDBean>& lstLed)
{
    lstLed.clear();
    SVC_CALL("VideoWallGetLEDList");
    SVC_NEED_WALL(wallId);
    const int rc = CWallLedStore::List(*d->store, wallId, lstLed);
    // A playing alarm task's text comes last, over the stored LEDs.
    CVideoWallLEDBean banner;
    // The banner comes from the alarm task and not from CWallLedStore, so it is added to the
    // answer only. After a failed read it is left out.
    if (rc == SVC_OK && AlarmTaskRun::Banner(wallId, banner))
        lstLed.push_back(banner);
    return rc;
}

// Add needs the capability of the wall, so a failure to read it ends the call before anything is
// stored. The copy keeps led untouched until Add has succeeded; led then receives the stored
// values, with the id that the notice needs.
int CServiceManager::VideoWallAddLED(qint64 wallId, CVideoWallLEDBean& led)
{
    SVC_CALL("VideoWallAddLED");
    SVC_NEED_WALL(wallId);
    CRXCCapability cap;
    int rc = CWallStore::Capability(*d->store, wallId, cap);
    CVideoWallLEDBean stored = led;
    if (rc == SVC_OK)
        rc = CWallLedStore::Add(*d->store, wallId, cap, stored);
    if (rc != SVC_OK)
        return ledLogged(rc, "VideoWallAddLED", wallId, led.lId);
    led = stored;
    emitLedNotice(*d, wallId, {led.lId}, WALL_EVENT_ADDED);
    return SVC_OK;
}

// Unlike adding, this hands the caller's own led to the store, and the notice names the id found
// in it.
int CServiceManager::VideoWallEditLED(qint64 wallId, CVideoWallLEDBean& led)
{
    SVC_CALL("VideoWallEditLED");
    SVC_NEED_WALL(wallId);
    CRXCCapability cap;
    int rc = CWallStore::Capability(*d->store, wallId, cap);
    if (rc == SVC_OK)
        rc = CWallLedStore::Edit(*d->store, wallId, cap, led);
    if (rc != SVC_OK)
        return ledLogged(rc, "VideoWallEditLED", wallId, led.lId);
    emitLedNotice(*d, wallId, {led.lId}, WALL_EVENT_CHANGED);
    return SVC_OK;
}

int CServiceManager::VideoWallDelLED(qint64 wallId, std::list<CBatchTaskResult>& lstLed)
{
    SVC_CALL_ITEMS("VideoWallDelLED", lstLed);
    SVC_NEED_WALL_ITEMS(wallId, lstLed);
    std::list<qint64> deleted;
    const int rc = CWallLedStore::Delete(*d->store, wallId, lstLed, deleted);
    // The log line has room for one id: the first of the list, or 0 for an empty list, on which
    // front() must not be called.
    if (rc != SVC_OK)
        return ledLogged(rc, "VideoWallDelLED", wallId, lstLed.empty() ? 0 : lstLed.front().lId);
    // The notice names the LEDs that the store reports as deleted, not the ones requested.
    emitLedNotice(*d, wallId, deleted, WALL_EVENT_DELETED);
    return SVC_OK;
}

int CServiceManager::VideoWallLEDSetEnable(qint64 wallId, qint64 ledId, int enable)
{
    SVC_CALL("VideoWallLEDSetEnable");
    SVC_NEED_WALL(wallId);
    const int rc = CWallLedStore::SetEnable(*d->store, wallId, ledId, enable);
    if (rc != SVC_OK)
        return ledLogged(rc, "VideoWallLEDSetEnable", wallId, ledId);
    emitLedNotice(*d, wallId, {ledId}, WALL_EVENT_CHANGED);
    return SVC_OK;
}

int CServiceManager::GetDevVersion(CDeviceVerInfo& info)
{
    info = CDeviceVerInfo();
    SVC_CALL("GetDevVersion");
    info.strVersion = QCoreApplication::applicationVersion().toStdString();
    // A flag only: any text in strIntlOnly gives 1, whatever it says, and no text gives 0.
    info.nInternational = CSettingsRecords::Customized().strIntlOnly.empty() ? 0 : 1;
    CAlarmPlanStore::Features(*d->store, info.m_lstFeature, info.m_nExtAlarm);
    return SVC_OK;
}
