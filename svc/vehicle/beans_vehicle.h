#pragma once
// Vehicle libraries, their members and the plate recognition records.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <string>

#include "svc/core/beans_core.h"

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
