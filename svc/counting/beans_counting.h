#pragma once
// Records of people counting: the condition of a counting search, one
// channel's counts per unit, a real-time sample and a report table row.

#include "svc/core/beans_core.h"

#include <QtGlobal>
#include <list>
#include <string>

// How a counting report groups its counts.
namespace ReportType {
enum : int
{
    kByMinute = 0,
    kByHour = 1,
    kByDay = 2,
    kByMonth = 3,
    kNone = 4       // none chosen yet
};
} // namespace ReportType

// What a counting search sums: channels, unit kind and period (local
// calendar units from nStartTime; nEndTime excluded).
struct CTrafficStatisticsCond
{
    std::list<qint64> lstChnId;
    qint32 nStatMode = 0;
    qint32 nReportType = ReportType::kByMinute;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
};

// One channel's counts, unit by unit.
struct CTrafficStatisticsData
{
    enum
    {
        kMaxUnits = 60
    };
    qint64 lChnId = 0;
    std::string strChnName;
    quint32 nCount = 0;   // units in the arrays, at most kMaxUnits
    qint32 nResult = 0;   // 1 when the channel was counted
    quint32 nEnterNum[kMaxUnits] = {};
    quint32 nLeftNum[kMaxUnits] = {};
};

// One real-time sample of the counted channels.
struct CPassengerRealData
{
    quint32 nEnterCount = 0;
    quint32 nLeftCount = 0;
    quint32 nRemainCount = 0;
    std::string strTime;
};

// One row of the report table, as texts.
struct CPassengerInfo
{
    std::string strChnName;
    std::string strStatTime;
    std::string strEnterNum;
    std::string strLeftNum;
    std::string strResult;
};
