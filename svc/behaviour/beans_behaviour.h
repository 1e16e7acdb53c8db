#pragma once
// Records of the behaviour searches: intrusion (904) and line-crossing (905)
// alarms of analysing channels, found with their pictures.

#include "svc/core/beans_core.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <list>
#include <string>

// What a behaviour search looks for: the channels and the time range
// (seconds since 1970, both ends included).
struct CBehaviorStartCond
{
    int nChnCount = 0;
    QList<qint64> lstChnId;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
};

// One page request of a search: count records from index nStart (0-based).
struct CBehaviorSearchInfo
{
    unsigned ulHandle = 0;
    unsigned ulCount = 0;
    unsigned ulStart = 0;

    CBehaviorSearchInfo() = default;
    CBehaviorSearchInfo(unsigned handle, unsigned count, unsigned start)
        : ulHandle(handle), ulCount(count), ulStart(start)
    {
    }
};

// One found alarm with its snapshot (JPEG bytes).
struct CBehaviorPicData
{
    CHN_ID lChnId = 0;
    N_TIME_T nAlarmTime = 0;
    QString strPicName;
    QByteArray baPicData;
};

// One page answer: the search's total and the page's records.
struct CBehaviorSearchResult
{
    int nTotal = 0;
    int nReserved = 0;
    std::list<CBehaviorPicData> lstPicData;
};
