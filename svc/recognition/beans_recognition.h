#pragma once
// Live recognition: face results, their pictures and the live subscriptions
// of the recognition pages.

#include <QString>
#include <QtGlobal>
#include <map>
#include <string>

#include "svc/core/beans_core.h"

// Which records a face record search reads.
enum tagFaceRecordType : int {
    FACE_RECORD_PASS = 0,       // pass-through snapshots
    FACE_RECORD_ALARM = 1,      // match and no-match alarms
};

// Whose scene picture FaceGetBigPicSingle fetches.
enum tagFaceImageType : int {
    FACE_IMAGE_PASS = 0,
    FACE_IMAGE_ALARM = 1,
};

// The kind of a live recognition subscription.
enum tagSmartSubscribeInfo : int {
    SMART_SUBSCRIBE_FACE = 0,
    SMART_SUBSCRIBE_VEHICLE = 1,
    SMART_SUBSCRIBE_STRUCT = 2,     // mixed traffic
    SMART_SUBSCRIBE_KIND_COUNT = 3,
};

// One face recognition result.
struct CFaceRecordLogInfo
{
    enum
    {
        kMatch = 0,         // matched a deployed member
        kNoMatch = 1,       // found in none of the deployed members
        kSnapOnly = 2,      // neither alarm: a plain snapshot
    };

    qint64 lId = -1;                // above 2^32; -1 no record
    N_TIME_T nTime = 0;
    int nRecordType = kSnapOnly;
    bool bSnapshot = false;         // also one of the newest snapshots
    std::string strAlarmSource;     // camera name
    CHN_ID lChannelId = 0;
    quint32 nSimilarity = 0;        // percent
    CPicFile oScenePic;             // empty in events; FaceGetBigPicSingle fills it
    CPicFile oFacePic;              // the cut-out face (may be empty)
    // The face in the scene, in ten-thousandths of its width and height.
    quint32 nFaceLeft = 0;
    quint32 nFaceTop = 0;
    quint32 nFaceRight = 0;
    quint32 nFaceBottom = 0;
    qint64 lMemberId = 0;           // the matched member (match records)
    // The matched member's data (match records only).
    std::string strName;
    int nGender = 0;                // 0 unidentified, 1 male, 2 female
    std::string strBirthday;        // "yyyyMMdd"
    std::string strCountry;
    std::string strProvince;
    std::string strCity;
    std::string strIdNo;
    CPicFile oLibPic;               // the member's library photo
    std::map<qint64, std::string> mapCustomProperty;   // attribute id 1..5 -> value

    // Records are the same record when their ids are.
    bool operator==(const CFaceRecordLogInfo& o) const { return lId == o.lId; }
    bool operator!=(const CFaceRecordLogInfo& o) const { return !(*this == o); }
};
