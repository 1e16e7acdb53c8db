#pragma once
// Alarms, alarm types and alarm linkage.

#include "svc/core/beans_core.h"

// The keys of the alarm record search.
namespace AlarmKey {
enum : int
{
    kServer = 0,        // "1" server alarms, "0" device alarms
    kTime = kRecordTimeKey,
    kType = 6,
    kSourceName = 7,
    kLevel = 8,
    kConfirmed = 9,
    kConfirmUser = 10,
    kSubType = 14
};
} // namespace AlarmKey

#include <QMetaType>
#include <QtGlobal>
#include <list>
#include <string>

// One alarm as the alarm center hands it on.
struct CAlarmBean
{
    qint64 lAlarmId = 0;
    int nAlarmType = 0;
    int nSubType = 0;
    int nLevel = 0;                 // 0..4, shown as "Level 1".."Level 5"
    qint64 lSourceId = 0;           // device or channel
    CHN_ID lChnId = -1;             // the alarm's channel, -1 for none
    std::string strAlarmTime;       // "yyyy-MM-dd HH:mm:ss" local
    std::string strSource;
    bool bConfirmed = false;
    std::string strConfirmUser;
    std::string strConfirmTime;
    std::string strConfirmDesc;
    bool bHasPicture = false;
    int nAlarmCount = 0;            // alarms in the latest list (0..300)
};

// ---- alarms -----------------------------------------------------------------

// Alarm type groups (GetAlarmType).
enum tagAlarmGroupType {
    ALARM_GROUP_DEVICE = 5000,
    ALARM_GROUP_SYSTEM = 5001,
    ALARM_GROUP_CHANNEL = 5002,
    ALARM_GROUP_VCA = 5003,
    ALARM_GROUP_ALARM_INPUT = 5004,
    ALARM_GROUP_ALARM_PANEL = 5005,
    ALARM_GROUP_DOOR = 5006,
    ALARM_GROUP_EXTERNAL = 5007,
    ALARM_GROUP_EVENT = 5008
};

// Alarm type codes the generator raises (the alarm center knows more).
enum tagAlarmType : int {
    ALARM_TYPE_DEVICE_ONLINE = 18,
    ALARM_TYPE_DEVICE_OFFLINE = 19,
    ALARM_TYPE_MOTION_START = 501,
    ALARM_TYPE_MOTION_END = 502,
    ALARM_TYPE_TAMPER_START = 503,
    ALARM_TYPE_VIDEO_LOST_START = 505,
    ALARM_TYPE_VIDEO_LOST_END = 506,
    ALARM_TYPE_ALARM_INPUT_START = 601,
    ALARM_TYPE_ALARM_INPUT_END = 602,
    ALARM_TYPE_ALARM_PANEL = 701,
    ALARM_TYPE_DOOR_ACCESS = 801,
    ALARM_TYPE_FACE_DETECTION = 903,
    ALARM_TYPE_INTRUSION = 904,
    ALARM_TYPE_CROSS_LINE = 905,
    ALARM_TYPE_LOITERING = 917,
    ALARM_TYPE_MANUAL = 1200
};

// Event codes of groups 4 and 5. 42: lParam1 -> CAlarmBean, lParam2 ->
// std::list<CLinkLiveBean>; 43: lParam1 -> CAlarmBean, lParam2 ->
// std::list<std::string> voice texts; both valid during the call. 121
// (group 4): alarm lParam1 was acknowledged.
enum {
    EVENT_ALARM_LINK_LIVE = 42,
    EVENT_ALARM_LINK_SOUND = 43,
    EVENT_ALARM_SETTINGS_CHANGED = 44,
    EVENT_ALARM_CHECKED = 121
};

inline bool operator==(const CAlarmBean& a, const CAlarmBean& b)
{
    return a.lAlarmId == b.lAlarmId && a.nAlarmType == b.nAlarmType && a.nSubType == b.nSubType
           && a.lSourceId == b.lSourceId && a.strAlarmTime == b.strAlarmTime;
}

// Settings record 9: the alarm settings.
struct CAlarmParam
{
    int bEnableSound = 1;
    int nReserved1 = 0;
    int nReserved2 = 0;
    int nPlaybackBeforeSec = 30;    // 0..86400
    int nPlaybackAfterSec = 30;     // 0..86400
    std::string strSoundFile;       // UTF-8 path of the sound to play
    int nSoundMode = 0;             // 0 sound file, 1 speak the alarm texts
    int nRepeatTimes = 1;           // 1, 3, 5 or 10
    std::string strMotionDetectSound;
    std::string strDeviceOfflineSound;
    std::string strTamperingSound;
    std::string strAlarmInputSound;
    std::string strOtherAlarmSound;
};
inline bool operator==(const CAlarmParam& a, const CAlarmParam& b)
{
    return a.bEnableSound == b.bEnableSound && a.nReserved1 == b.nReserved1 && a.nReserved2 == b.nReserved2
           && a.nPlaybackBeforeSec == b.nPlaybackBeforeSec && a.nPlaybackAfterSec == b.nPlaybackAfterSec
           && a.strSoundFile == b.strSoundFile && a.nSoundMode == b.nSoundMode && a.nRepeatTimes == b.nRepeatTimes
           && a.strMotionDetectSound == b.strMotionDetectSound && a.strDeviceOfflineSound == b.strDeviceOfflineSound
           && a.strTamperingSound == b.strTamperingSound && a.strAlarmInputSound == b.strAlarmInputSound
           && a.strOtherAlarmSound == b.strOtherAlarmSound;
}
inline bool operator!=(const CAlarmParam& a, const CAlarmParam& b) { return !(a == b); }

// Base of the action records of alarm plans.
class CLinkActBean
{
public:
    virtual ~CLinkActBean() = default;
    qint64 m_lKey1 = -1;
    qint64 m_lKey2 = -1;
    qint64 m_lKey3 = -1;
    int m_nValue = 0;
    std::string m_strText;
};

// One channel played live when an alarm fires, for m_nPlayTime seconds
// (-1: none given).
class CLinkLiveBean : public CLinkActBean
{
public:
    qint64 m_lChnId = 0;
    int m_nPlayTime = 30;
};

// One PTZ camera turned to preset m_nPresetNo (0: none chosen).
class CLinkPresetBean : public CLinkActBean
{
public:
    qint64 m_lChnId = 0;
    int m_nPresetNo = 0;
    std::string m_strPresetText;
};

// One alarm output switched when an alarm fires.
class CLinkSwitchBean : public CLinkActBean
{
public:
    qint64 m_lChnId = 0;
    int m_nSwitchValue = -1;
    std::string m_strSwitchText;
};

// One alarm-to-wall task started when an alarm fires.
class CLinkWallBean
{
public:
    qint64 m_nTaskId = 0;
    int m_nPlayTime = 30;
};

// An alarm source of a plan: type, sub-type (alarm control panel and door
// access only, else 0) and a device or channel id (IsDeviceAlarm).
class CAlarmSrcBean
{
public:
    int nAlarmType = 0;
    int nSubType = 0;
    qint64 lSrcId = 0;

    bool operator==(const CAlarmSrcBean& o) const
    {
        return nAlarmType == o.nAlarmType && nSubType == o.nSubType && lSrcId == o.lSrcId;
    }
    bool operator!=(const CAlarmSrcBean& o) const { return !(*this == o); }
};

// The actions an alarm of one source triggers within a plan.
class CAlarmLinkRule
{
public:
    qint64 m_lRuleId = -1;
    CAlarmSrcBean m_oAlarmSrc;
    std::list<CLinkWallBean> m_lstLinkWall;
    std::list<CLinkPresetBean> m_lstLinkPreset;
    std::list<CLinkLiveBean> m_lstLinkLive;
    std::list<CLinkSwitchBean> m_lstLinkSwitch;
    bool m_bLinkAlarmSrc = false;   // live view plays the source's own channel
};

// A plan's own fields (AlarmGetAllPlans, CheckAlarmNameExit).
class CAlarmPlanInfo
{
public:
    qint64 m_lPlanId = -1;
    qint64 m_lTemplateId = 1;
    int m_lEnable = 1;
    int m_lSoundEnable = 0;
    std::string m_strSoundText;     // "${0}".."${4}" for the expressions
    std::string m_strName;
    std::string m_strRemark;
};

// An alarm plan with one rule per source.
class CAlarmPlanBean : public CAlarmPlanInfo
{
public:
    std::list<CAlarmLinkRule> m_lstLinkRule;
};

// A time template of alarm plans: the recording schedules' templates.
class CPlanTemplateInfo
{
public:
    qint64 m_lId = 0;
    std::string m_strName;
    std::string m_strDesc;          // a readable summary of the week
};

// Bell kinds of external alarm channels (type 9, m_nExtAlarmType).
enum tagExtAlarmType {
    EXT_ALARM_SEHO = 0,
    EXT_ALARM_HITEC = 1
};

// Group 12: the plans changed (75 add and delete, 76 modify and enable),
// the alarm-to-wall tasks changed (77).
enum {
    EVENT_ALARM_PLAN_ADDED = 75,
    EVENT_ALARM_PLAN_CHANGED = 76,
    EVENT_ALARM_TASKS_CHANGED = 77
};

// A linked snapshot of an alarm.
struct CAlarmSnapshotPic
{
    std::string strUrl;
};

// Queued signals carry alarms by value.
Q_DECLARE_METATYPE(CAlarmBean)
