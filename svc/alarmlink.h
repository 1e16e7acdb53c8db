#pragma once
// Device-side alarm configuration: the settings of a device's alarm inputs,
// the linkage of an alarm source to trigger actions, and the commands of
// alarm control panels.

#include <QtGlobal>

#include <map>
#include <string>

// The settings of one alarm input (DevGetAlarmInputConfig, DevSetAlarmInputConfig).
struct tagAlarmInputParam
{
    int nEnable = 0;            // 1 enabled
    int nReserved = 0;          // passed back unchanged
    int nContactMode = 0;       // 1 normally open, 2 normally closed
    std::string strName;        // UTF-8
    std::string strAlarmId;     // UTF-8, free text
    qint64 lInputId = 0;        // the input's number (lId of its CResourceBean)
};

// What an alarm triggers on one linked element (a camera or a device).
class CAlarmLinkActBean
{
public:
    CAlarmLinkActBean() = default;
    CAlarmLinkActBean(const CAlarmLinkActBean&) = default;
    CAlarmLinkActBean& operator=(const CAlarmLinkActBean&) = default;
    virtual ~CAlarmLinkActBean() = default;

    bool operator==(const CAlarmLinkActBean& o) const
    {
        return lChnId == o.lChnId && nToWall == o.nToWall && nPresetNo == o.nPresetNo && nLiveTime == o.nLiveTime
               && nAlarmOut == o.nAlarmOut && strPresetName == o.strPresetName && strAlarmOutName == o.strAlarmOutName;
    }
    bool operator!=(const CAlarmLinkActBean& o) const { return !(*this == o); }

    qint64 lChnId = 0;          // the linked element (the map key)
    int nToWall = 0;            // 1 shown on the video wall
    int nPresetNo = -1;         // -1 none
    int nLiveTime = -1;         // seconds of live view, -1 none
    int nAlarmOut = -1;         // alarm output number, -1 none
    std::string strPresetName;
    std::string strAlarmOutName;
};

// The linkage of one source and alarm type (and alarm input).
class CAlarmLinkActCfg
{
public:
    void Clear()
    {
        nSendMail = 0;
        mapLinkAct.clear();
    }
    bool operator==(const CAlarmLinkActCfg& o) const { return nSendMail == o.nSendMail && mapLinkAct == o.mapLinkAct; }
    bool operator!=(const CAlarmLinkActCfg& o) const { return !(*this == o); }

    int nSendMail = 0;          // 1 send an e-mail
    std::map<qint64, CAlarmLinkActBean> mapLinkAct;
};

// Commands of alarm control panels (AlarmPointSetCommand); the point states
// (CChannelBean::nPointState) use the same numbers.
enum tagAlarmPointAction {
    ALARM_POINT_ARM = 0,
    ALARM_POINT_DISARM = 1,
    ALARM_POINT_BYPASS = 2,
    ALARM_POINT_UNBYPASS = 3
};

// Commands of alarm outputs (AlarmOutTrigger); CChannelBean::nAlarmOutState
// uses the same numbers for the state the last command left.
enum tagAlarmOutAction {
    ALARM_OUT_TRIGGER = 0,
    ALARM_OUT_CLEAR = 1
};

// Group 0: an alarm output changed its state; lParam1 the output channel,
// lParam2 the state (0 triggered, 1 cleared).
enum { EVENT_ALARM_OUTPUT_STATE = 39 };

// The alarm types whose linkage the installation supports.
extern const int* const ALARM_CAPABILITY_SET;
extern const int ALARM_CAPABILITY_COUNT;
