#pragma once
// Sequences (channel patrols) and sequence plans.

#include "svc/view/beans_view.h"

#include <QtGlobal>
#include <list>
#include <string>
#include <vector>

// A sequence (channel patrol): steps shown one after another for the stay time.
struct CPatrolBean
{
    qint64 lId = -1;
    int bEnable = 1;            // a new sequence is enabled
    int nInterval = 0;          // stay time per step, 5..300 s
    std::string strName;        // UTF-8
    std::string strDesc;
    int nResId = 0;             // resource number, 0 none
    std::vector<CPatrolRes> vecRes;
};

// ---- sequence plans --------------------------------------------------------------

// Plan kinds (the scene or view plan operations) and sequence modes.
enum {
    PLAN_TYPE_SCENE = 0,
    PLAN_TYPE_VIEW = 1
};
enum {
    PLAN_MODE_INTERVAL = 0,
    PLAN_MODE_24H = 1
};

// The interval mode: the items in turn, nInterval seconds each (30..86400).
struct CPatrolIntervalInfo
{
    int nInterval = 30;
    std::list<qint64> lstResId;         // scene or view ids in order
};

// One row of a 24-hour plan: the item and its start time "hh:mm:ss".
struct CPatrolTimeTableInfo
{
    qint64 lResId = 0;
    std::string strStartTime;
};

struct CPatrolPlanTimeTableInfo
{
    std::list<CPatrolTimeTableInfo> lstTimeTable;
};

// A scene sequence plan (the scenes of one wall) or a view sequence plan.
struct CPatrolPlanInfo
{
    qint64 lPlanId = -1;
    std::string strPlanName;            // UTF-8, 1..64 characters
    std::string strRemark;              // UTF-8, up to 128 characters
    int nPlayState = 1;                 // 0 running, 1 stopped, 2 paused
    int nPlanMode = PLAN_MODE_INTERVAL;
    CPatrolIntervalInfo intervalInfo;
    CPatrolPlanTimeTableInfo timeTableInfo;
    int nPlanNo = 0;                    // number shown before the name, 0 none

    // Empties the record; the plan id stays.
    void Clear()
    {
        const qint64 id = lPlanId;
        *this = CPatrolPlanInfo();
        lPlanId = id;
    }
};

// Control of a running sequence plan (ScenePlanCtrled).
enum {
    SEQ_PLAN_CTRL_STOP = 0,
    SEQ_PLAN_CTRL_START = 1,
    SEQ_PLAN_CTRL_PAUSE = 2,
    SEQ_PLAN_CTRL_RESUME = 3
};

struct CSeqPlanPlayCtrlInfo
{
    qint64 lPlanId = -1;
    int nCtrl = SEQ_PLAN_CTRL_STOP;
};
