#pragma once
// Face libraries, their members, custom attributes and monitoring tasks.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <list>
#include <map>
#include <string>

#include "svc/core/beans_core.h"

// The keys of the face searches (members, libraries, records).
namespace FaceKey {
enum : int
{
    kName = 1,
    kTime = kRecordTimeKey,
    kRecordKind = 6,    // "911" match, "909" no match
    kCamera = 7,
    kIdNumber = 15,
    kGender = 16,       // 0 male, 1 female, 2 unidentified
    kLibrary = 24
};
} // namespace FaceKey

// One face library. Library 1 is the root: it holds every member.
struct CFaceLibInfo
{
    qint64 m_lLibId = 0;
    QString m_strLibName;
    int m_nFaceCount = 0;
    bool m_bMonitor = false;    // a monitoring task in use names it
};

// One member: a person with one face picture.
struct CFaceInfo
{
    qint64 m_lIndex = 0;            // key of the member within one BatchAddFace
    qint64 m_lFaceId = 0;
    std::string m_strName;
    int m_nGender = 0;              // 0 unidentified, 1 male, 2 female
    std::string m_strBirthday;      // "yyyyMMdd", "yyyy/M/d", ... (CCommonUtil::GetDateByStr)
    std::string m_strNationality;
    std::string m_strProvince;
    std::string m_strCity;
    int m_nIdType = 0;              // 0 ID card, 2 passport, 3 driver's license, 99 other
    std::string m_strIdNo;
    QString m_strPicName;
    QByteArray m_byPicData;         // null: no picture
    int m_nMonitor = 0;             // 1 while a task in use names the member
    std::list<qint64> m_listLibId;  // the libraries it belongs to (the root too)
    std::map<qint64, std::string> m_mapCustomValue;  // attribute id 1..5 -> value

    bool operator==(const CFaceInfo& o) const
    {
        return m_lIndex == o.m_lIndex && m_lFaceId == o.m_lFaceId && m_strName == o.m_strName
               && m_nGender == o.m_nGender && m_strBirthday == o.m_strBirthday
               && m_strNationality == o.m_strNationality && m_strProvince == o.m_strProvince
               && m_strCity == o.m_strCity && m_nIdType == o.m_nIdType && m_strIdNo == o.m_strIdNo
               && m_strPicName == o.m_strPicName && m_byPicData == o.m_byPicData && m_nMonitor == o.m_nMonitor
               && m_listLibId == o.m_listLibId && m_mapCustomValue == o.m_mapCustomValue;
    }
    bool operator!=(const CFaceInfo& o) const { return !(*this == o); }
};

// One of the five custom member attributes.
struct CCustomProperty
{
    qint64 m_lPropertyId = 0;   // 1..5
    int m_nEnable = 0;          // 1 on, 0 off
    std::string m_strName;      // UTF-8
};

// One face monitoring task.
struct CFaceTaskInfo
{
    qint64 m_lTaskId = -1;          // -1 for a new task
    int m_nStatus = 0;              // 1 in use, 0 not in use
    int m_nAlarmType = 0;           // 0 match alarm, 1 no-match alarm
    std::string m_strTaskName;
    std::string m_strRemarks;
    int m_nStartTime = 0;           // seconds since 1970 UTC
    int m_nEndTime = 0;
    qint64 m_lLibId = 0;            // the monitored library, 0 for chosen faces
    std::map<qint64, std::string> m_mapFace;    // chosen face id -> name
    std::list<qint64> m_listDevId;  // at most 5 devices
};

// One device of a member's deployment.
struct CFaceTaskConfigDevInfo
{
    qint64 m_lDevId = 0;
    std::string m_strDevName;
    int m_nStatus = 0;              // 0 inactive, else active
};

// One monitored member of a task with the devices it is deployed to.
struct CFaceTaskConfigMemberInfo
{
    qint64 m_lMemberId = 0;
    std::string m_strMemberName;
    std::list<CFaceTaskConfigDevInfo> m_listDevInfo;
    int m_nStatus = 0;              // 0 inactive, else active
};

// A display row of the member and device tables (built by the client).
struct CFaceTaskConfigShowInfo
{
    qint64 m_lMemberId = 0;
    std::string m_strMemberName;
    qint64 m_lDevId = 0;
    std::string m_strDevName;
    int m_nStatus = 0;
    int m_bExpand = 0;
    int m_bMemberRow = 0;
    int m_nResult = 0;
    std::string m_strErrInfo;
};

// The outcome of the last deployment on one device.
struct CFaceTaskDevResultInfo
{
    qint64 m_lDevId = 0;
    int m_nResult = 0;              // the device's own result
    std::list<CBatchTaskResult> m_listResult;   // one per member: lId, nResult, strName
};

// Face monitoring capacity of one device.
struct CDevMonitorCapacityInfo
{
    qint64 m_lDevId = 0;
    int m_nMaxNum = 0;
    int m_nUsedNum = 0;
};

enum tagMonitorType : int {
    MONITOR_TYPE_FACE = 0,
};
