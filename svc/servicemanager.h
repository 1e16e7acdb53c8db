#pragma once
// The service library's facade: one process-wide instance through which the
// client reaches devices, channels, organisations and the library's notices.
// Every operation returns 0 on success or a result code; on failure the
// out-records are left value-initialised.

#include "alarmlink.h"
#include "svc/core/beans_core.h"
#include "svc/beans_fwd.h"
#include "observer.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

class CServiceManagerPrivate;

// Users: what a user record read back carries in strPassword (no typed
// password can equal it).
extern const char* const USER_PASSWORD_PLACEHOLDER;
// The user permission ids the server offers, in their order.
extern const int PERMISSION_CAPABILITY_SET[];
extern const int PERMISSION_CAPABILITY_COUNT;

class CServiceManager
{
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    // Diagnostics: level 1 (normal) .. 5 (start-up failure). The source name is
    // written verbatim. Safe from any thread, also before GetInstance.
    static void SysLog(qint64 processId, void* threadId, int level, const char* sourceFile, int line,
                       const QString& text);

    int StartupService();
    void CleanupService();
    // Why the last StartupService failed, as its log line says; empty after
    // a start that succeeded.
    QString StartupFailure() const;

    // Notices.
    int AttachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup group);
    int AttachServiceEvent(IObserver<CEventBean>* pObserver, std::list<tagEventGroup>& groups);
    int DetachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup group);
    int DetachServiceEvent(IObserver<CEventBean>* pObserver, std::list<tagEventGroup>& groups);
    static void ReportEventW(const CEventBean& event, tagEventGroup group);

    // The operations of each domain.
#include "svc/device/servicemanager_device.inc"
#include "svc/wall/servicemanager_wall.inc"
#include "svc/encode/servicemanager_encode.inc"
#include "svc/session/servicemanager_session.inc"
#include "svc/cloud/servicemanager_cloud.inc"
#include "svc/settings/servicemanager_settings.inc"
#include "svc/ptz/servicemanager_ptz.inc"
#include "svc/video/servicemanager_video.inc"
#include "svc/audio/servicemanager_audio.inc"
#include "svc/download/servicemanager_download.inc"
#include "svc/view/servicemanager_view.inc"
#include "svc/sequence/servicemanager_sequence.inc"
#include "svc/resnum/servicemanager_resnum.inc"
#include "svc/netkb/servicemanager_netkb.inc"
#include "svc/access/servicemanager_access.inc"
#include "svc/favourite/servicemanager_favourite.inc"
#include "svc/alarm/servicemanager_alarm.inc"
#include "svc/recplan/servicemanager_recplan.inc"
#include "svc/emap/servicemanager_emap.inc"
#include "svc/oplog/servicemanager_oplog.inc"
#include "svc/behaviour/servicemanager_behaviour.inc"
#include "svc/face/servicemanager_face.inc"
#include "svc/recognition/servicemanager_recognition.inc"
#include "svc/vehicle/servicemanager_vehicle.inc"
#include "svc/mixed/servicemanager_mixed.inc"
#include "svc/counting/servicemanager_counting.inc"

private:
    // The operations whose results go into the operation log
    // (OpLog::Logged), by the public operation of the same name.
    int UserAddElementRun(CUserBean& user);
    int UserModifyElementRun(CUserBean& user);
    int UserDelElementsRun(std::list<qint64>& lstUserId);
    int UserModifyPasswordRun(CUserBean& user);
    int addRoleElementRun(CRoleBean& role);
    int modifyRoleElementRun(CRoleBean& role);
    int delRoleElementRun(std::list<qint64>& lstRoleId);
    int DevAddElementRun(std::list<CDeviceBean>& lstDev);
    int DevModifyElementRun(CDeviceBean& dev);
    int DevDelElementsRun(std::list<qint64>& lstDevId);
    bool MyCloudOwnsAll(const std::list<qint64>& lstDevId);
    int MyCloudDelDevices(std::list<qint64>& lstDevId);
    int MyCloudJoin(const QString& account, qint64 devId);
    int MyCloudLeave(const QString& account, qint64 devId, qint64 installId = 0);
    int AlarmCheckRun(std::list<qint64>& ids, const char* remarks);
    int BehaviorSearchStartRun(tagAlarmType type, const CBehaviorStartCond& cond, unsigned& handle);
    int AvSearchPassengerFlowRun(const CTrafficStatisticsCond& cond, qint64& lSearchId);
    int VideoWallAddWallRun(CVideoWallInfo& wall);
    int VideoWallEditWallRun(CVideoWallInfo& wall);
    int VideoWallDelWallRun(std::list<CBatchTaskResult>& lstWall);
    int SessionLogoutRun();
    int SessionUnlockRun(const std::string& password, bool& locked);
    // Ends the searches and subscriptions of a session that has ended.
    void EndSessionWork();
    int LoginServerSession(const std::string& address, int port, const std::string& user,
                           const std::string& password, tagLoginFormMode mode, const std::string& text);
    int SessionLoginRun(const std::string& address, int port, const std::string& user, const std::string& password,
                        tagLoginFormMode mode, const std::string& text);
    // 0 for an online PTZ channel; 8 unknown, 4 without PTZ, 2035 offline.
    int PtzChannel(CHN_ID chnId);
    // SessionLogin in mode 1: a session to a login device of the full mode.
    int LoginDevSession(const std::string& address, int port, const std::string& user, const std::string& password,
                        const std::string& text);

    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    friend class CServiceManagerPrivate;
    std::unique_ptr<CServiceManagerPrivate> d;
};
