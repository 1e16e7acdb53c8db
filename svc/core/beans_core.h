#pragma once
// Ids, event groups and the records every domain shares: events,
// search conditions, batch results.

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <list>
#include <string>

typedef qint64 CHN_ID;
typedef qint64 DEV_ID;
typedef qint64 ORG_ID;
typedef qint64 WALL_ID;
typedef qint64 COMMON_ID;
typedef qint64 N_TIME_T;
typedef void* N_HWND;
typedef qint32 N_BOOL;

// Event groups observers register for.
enum tagEventGroup : int {
    EVENT_GROUP_DEVICE = 0,          // devices, channels, organisations
    EVENT_GROUP_BROADCAST = 1,
    EVENT_GROUP_DECODER = 2,
    EVENT_GROUP_ALARM_POPUP = 4,
    EVENT_GROUP_ALARM_SOUND = 5,
    EVENT_GROUP_WALL = 7,
    EVENT_GROUP_LOGIN = 8,
    EVENT_GROUP_EMAP = 9,
    EVENT_GROUP_VIEW = 10,
    EVENT_GROUP_SEQUENCE = 11,
    EVENT_GROUP_ALARM_PLAN = 12,
    EVENT_GROUP_LIVE = 13,
    EVENT_GROUP_TASK = 14,
    EVENT_GROUP_PTZ_PATROL = 15,
    EVENT_GROUP_ACCESS = 16,
    EVENT_GROUP_FACE_LIB = 18,
    EVENT_GROUP_VEHICLE_LIB = 19,
    EVENT_GROUP_FACE_LIVE = 20,
    EVENT_GROUP_FACE_TASK = 21,
    EVENT_GROUP_MAIN_WINDOW = 22,
    EVENT_GROUP_SESSION = 23,
    EVENT_GROUP_VEHICLE_LIVE = 24,
    EVENT_GROUP_VEHICLE_TASK = 25,
    EVENT_GROUP_MIXED_LIVE = 26,
    EVENT_GROUP_OPERATION_LOG = 27,
    EVENT_GROUP_VIEW_PLAN = 28,
    EVENT_GROUP_LIVE_2 = 30,
    EVENT_GROUP_SCENE_PLAN = 31,
    EVENT_GROUP_RES_NUMBER = 32,
    EVENT_GROUP_USER = 33,
    EVENT_GROUP_NETKB = 34,          // network keyboard entries (NetKBAttachDeviceUpdateEvent)
    EVENT_GROUP_COUNT = 35
};

// A channel id carries its device id in the low 32 bits.
inline CHN_ID MakeChnId(qint64 chnNo, DEV_ID devId)
{
    return static_cast<CHN_ID>((static_cast<quint64>(chnNo) << 32) | static_cast<quint32>(devId));
}
inline DEV_ID DevIdOfChn(CHN_ID chnId)
{
    return static_cast<qint32>(static_cast<quint32>(chnId & 0xffffffff));
}
inline qint64 ChnNoOfChn(CHN_ID chnId)
{
    return static_cast<qint64>(static_cast<quint64>(chnId) >> 32);
}

class CEventBean
{
public:
    CEventBean() = default;
    CEventBean(int type, qint64 p1, qint64 p2, qint64 p3)
        : nType(type), lParam1(p1), lParam2(p2), lParam3(p3) {}

    int nType = 0;
    qint64 lParam1 = 0;
    qint64 lParam2 = 0;
    qint64 lParam3 = 0;
};

struct CEventRes
{
    qint64 lId = 0;
    qint64 lWallId = 0;
};

// The operators of a search criterion.
namespace CondOp {
enum : int
{
    kEqual = 0,
    kFrom = 3,          // time at or after
    kTo = 4,            // time at or before
    kContains = 5,
    kClosing = 7,       // the closing time item
    kInList = 9         // one of a comma list
};
} // namespace CondOp

// The time key, the same in every record search.
constexpr int kRecordTimeKey = 5;

// One criterion of a record search: the key codes are those of the search
// operation it is handed to (each domain names its own).
struct CAlarmQueryCondItem
{
    int nKey = 0;
    int nOperator = 0;      // CondOp
    std::string strValue;   // UTF-8 text or decimal
};

// A record search: the criteria and the window of the ordered result.
struct CAlarmQueryCond
{
    quint32 nStart = 0;     // first record wanted, from 0
    quint32 nCount = 0;     // records wanted
    std::list<CAlarmQueryCondItem> lstItem;
};

struct CBatchTaskResult
{
    qint64 lIndex = 0;      // position echoed by the library
    qint64 lId = 0;         // item id; after an add, the new id
    int nResult = 0;        // 0 = ok
    qint64 lResultId = 0;   // the new id after an add
    std::string strName;
};

// One picture file: a face snapshot, a member or person photo, a captured
// passage photo.
struct CPicFile
{
    QString strFileName;
    QByteArray baData;
};

// Queued signals carry events by value.
Q_DECLARE_METATYPE(CEventBean)
