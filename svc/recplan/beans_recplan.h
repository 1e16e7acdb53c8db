#pragma once
// Recording schedules, schedule templates and local recording plans of
// cameras.

#include <QtGlobal>

#include <array>
#include <list>
#include <string>

// One recording period of a day: [start, end) as "hh:mm:ss", "24:00:00" the
// end of the day; both 0 seconds (or empty) is an empty slot.
struct CTimeSectBean
{
    std::string strStartTime;
    std::string strEndTime;
    int nRecordType = 0;
    int nResourceId = -1;

    bool operator==(const CTimeSectBean& o) const
    {
        return strStartTime == o.strStartTime && strEndTime == o.strEndTime && nRecordType == o.nRecordType
               && nResourceId == o.nResourceId;
    }
    bool operator!=(const CTimeSectBean& o) const { return !(*this == o); }
};

struct CDayPlanBean
{
    int nDay = 0;
    std::array<CTimeSectBean, 8> arrTimeSect;

    bool operator==(const CDayPlanBean& o) const { return arrTimeSect == o.arrTimeSect; }
};

// One holiday date with its own periods.
struct CExPlanBean
{
    int nIndex = 0;
    std::string strDate;
    std::array<CTimeSectBean, 8> arrTimeSect;

    bool operator==(const CExPlanBean& o) const { return strDate == o.strDate && arrTimeSect == o.arrTimeSect; }
};

// A week (day 0 the general holiday schedule, 1..7 Monday..Sunday) and up
// to 16 holiday dates.
struct CPlanBean
{
    qint64 lPlanId = 0;
    std::array<CDayPlanBean, 8> arrDayPlan;
    std::list<CExPlanBean> lstExPlan;

    CPlanBean()
    {
        for (int i = 0; i < 8; ++i)
            arrDayPlan[i].nDay = i;
    }
    bool operator==(const CPlanBean& o) const { return arrDayPlan == o.arrDayPlan && lstExPlan == o.lstExPlan; }
    bool operator!=(const CPlanBean& o) const { return !(*this == o); }
};

struct CPlanTemplateBean
{
    qint64 lTemplateId = 0;
    std::string strTemplateName;
    CPlanBean oPlan;

    bool operator!=(const CPlanTemplateBean& o) const
    {
        return strTemplateName != o.strTemplateName || oPlan != o.oPlan;
    }
};

struct CStoreSrcBean
{
    int nSrcType = 0;
    qint64 lSrcId = 0;

    bool operator!=(const CStoreSrcBean& o) const { return nSrcType != o.nSrcType || lSrcId != o.lSrcId; }
};

struct CLocalRecordPlanBean
{
    int nEnable = 0;
    int nSupportStorage = 0;
    int nSupportHoliday = 0;
    CStoreSrcBean oStoreSrc;
    CPlanBean oPlan;
};

// One target of a schedule copy done (group 14 code 74, kind 3): lDevId
// the target as the copy was given it (a camera id).
struct CNewSubRecplanBean
{
    int nTaskId = 0;
    int nIndex = 0;         // 1-based place of the target in the copy's list
    qint64 lDevId = 0;
    int nResult = 0;
    int nCount = 0;         // targets of the copy
};
