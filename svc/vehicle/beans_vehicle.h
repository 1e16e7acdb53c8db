#pragma once
// Vehicle libraries, their members and the plate recognition records.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <map>
#include <string>

#include "svc/core/beans_core.h"

// The keys of the vehicle searches (records, library members).
namespace VehicleKey {
enum : int
{
    kCamera = 4,
    kTime = kRecordTimeKey,
    kAlarmKind = 6,
    kPlate = 18,
    kVehicleType = 19,
    kPlateColor = 20,
    kPlateType = 21,
    kVehicleColor = 22,
    kReason = 23,
    kMake = 46,         // a comma list of makes
    kAnyPicture = 47    // always "0": accepted, sets nothing
};
} // namespace VehicleKey

// Which records a vehicle record search reads.
enum tagVehicleRecordType : int {
    VEHICLE_RECORD_PASS = 0,    // pass-through snapshots
    VEHICLE_RECORD_ALARM = 1,   // match and no-match alarms
};

struct CVehicleLibInfo
{
    qint64 lLibId = 0;          // 1 = the root library, holding every vehicle
    std::string strLibName;
    int nMonitor = 0;           // non-zero while a task uses the library
    int nVehicleCount = 0;
};

// One member of a vehicle library.
struct CVehicleInfo
{
    int nIndex = 0;             // position in an add request
    qint64 lMemberId = 0;
    std::string strPlateNo;
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    QString strPicName;         // photo file name
    QByteArray baPicData;       // JPEG photo; null: none
    int nMonitor = 0;
};

// One pass-through or alarm record of a plate camera.
struct CVehicleRecordLogInfo
{
    enum
    {
        kMatch = 0,             // the plate is in a monitored library
        kNoMatch = 1,
    };

    qint64 lRecordId = 0;
    qint64 lMemberId = 0;       // the matched library vehicle (match alarms)
    N_TIME_T nSnapTime = 0;
    std::string strChnName;     // camera
    int nMonitorReason = 0;
    std::string strPlateNo;
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    float fSpeed = 0.f;
    int nSpeedUnit = 0;         // 0 km/h, 1 mph, else none
    QString strSmallPicName;
    QByteArray baSmallPicData;  // the plate close-up, with every record list
    QByteArray baBigPicData;    // the scene; VehicleGetRecordPicSingle fills it
    int nRecordType = kMatch;   // alarms: kMatch or kNoMatch
    bool bSnapshot = false;
    qint64 lChannelId = 0;
};

// One vehicle monitoring task: a library or single vehicles watched for
// match (0) or not-match (1) alarms.
struct CVehicleTaskInfo
{
    qint64 lTaskId = -1;        // -1 while being added
    int nEnable = 1;            // 1 in use, 0 not
    std::string strTaskName;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    int nAlarmType = 0;         // 0 match, 1 not-match
    int nMonitorReason = 65535; // 1..5, 65535 none
    std::string strRemarks;
    qint64 lLibId = -1;         // 0 or less: none
    int nVehicleCount = 0;
    std::map<qint64, std::string> mapVehicles;  // vehicle id to plate text
};
