#pragma once
// Mixed-traffic (structured) snapshots: the live reports of the structured
// cameras and the face, non-motor vehicle and vehicle records kept of them.
// Codes are small integers; -1 nowhere means "none". Ids are 64-bit and
// never 0. Pictures are encoded images; an empty array means none.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <string>

#include "svc/alarm/beans_alarm.h"
#include "svc/core/beans_core.h"

// The keys of the mixed-traffic record search; the vehicle keys
// (VehicleKey) and the face gender (FaceKey::kGender) as theirs.
namespace MixedKey {
enum : int
{
    kCamera = 4,
    kTime = kRecordTimeKey,
    kGender = 16,
    kDirection = 33,
    kAgeGroup = 34,
    kGlasses = 35,
    kSleeve = 36,
    kUpperColor = 37,
    kTrousers = 38,
    kLowerColor = 39,
    kShoes = 41,
    kHair = 42,
    kBag = 43,
    kSpeedLevel = 44,
    kNonMotorType = 45
};
} // namespace MixedKey

// What a stored mixed-traffic record is (the kinds of the live snapshot
// items: 1 face, 2 non-motor vehicle, 3 vehicle).
enum tagMixedRecordKind : int {
    MIXED_RECORD_FACE = 1,
    MIXED_RECORD_NONMOTOR = 2,
    MIXED_RECORD_VEHICLE = 3,
};

// Group 26: a structured report (lParam2 -> CStructDataInfo, valid during
// the callback).
enum {
    EVENT_MIXED_REPORT = 104
};

// The attributes of one person.
struct PersonAttr
{
    int gender = 0;
    int ageGroup = 0;
    int sleeve = 0;
    int upperColor = 0;
    int trousers = 0;
    int lowerColor = 0;
    int hat = 0;                // headwear; not shown
    int shoes = 0;
    int hair = 0;
    int bag = 0;
};

// One face seen live.
struct CStructFaceInfo
{
    QString cameraName;
    N_TIME_T snapTime = 0;
    qint64 id = 0;
    int ageGroup = 0;
    int gender = 0;
    int nation = 0;
    int glasses = 0;
    QByteArray facePicture;
    QByteArray personPicture;
    CAlarmSnapshotPic scenePicture;
    CHN_ID channelId = 0;
};

// One person seen live.
struct CStructPersonInfo
{
    QString cameraName;
    N_TIME_T snapTime = 0;
    qint64 id = 0;
    int gender = 0;
    int ageGroup = 0;
    int sleeve = 0;
    int upperColor = 0;
    int trousers = 0;
    int lowerColor = 0;
    int hat = 0;
    int shoes = 0;
    int hair = 0;
    int bag = 0;
    QByteArray facePicture;
    QByteArray personPicture;
    CAlarmSnapshotPic scenePicture;
    CHN_ID channelId = 0;
};

// One non-motor vehicle seen live, with its riders.
struct CStructNonMotorVehicleInfo
{
    QString cameraName;
    N_TIME_T snapTime = 0;
    qint64 id = 0;
    int speedLevel = 0;
    int direction = 0;
    int nonMotorType = 0;
    QList<PersonAttr> riders;
    QByteArray nonMotorPicture;
    CAlarmSnapshotPic scenePicture;
    CHN_ID channelId = 0;
};

// One motor vehicle seen live.
struct CStructVehicleInfo
{
    QString cameraName;
    N_TIME_T snapTime = 0;
    qint64 id = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
    int speedLevel = 0;
    int direction = 0;
    QString logoCode;           // make id (VehicleGetCarLogoName)
    QString plateNo;
    int plateType = 0;
    int plateColor = 0;
    QByteArray vehiclePicture;
    QByteArray platePicture;
    CAlarmSnapshotPic scenePicture;
    CHN_ID channelId = 0;
};

// One live report: what one structured camera saw in one batch.
struct CStructDataInfo
{
    CHN_ID channelId = 0;       // the reporting camera
    N_TIME_T reportTime = 0;
    QList<CStructFaceInfo> faces;
    QList<CStructPersonInfo> persons;
    QList<CStructNonMotorVehicleInfo> nonMotorVehicles;
    QList<CStructVehicleInfo> vehicles;
};

// A stored face, with the clothing of the person who carries it.
struct CStructFaceRecordLogInfo
{
    N_TIME_T snapTime = 0;
    QString cameraName;
    int ageGroup = 0;
    int gender = 0;
    int nation = 0;
    int glasses = 0;
    int sleeve = 0;
    int upperColor = 0;
    int trousers = 0;
    int lowerColor = 0;
    int shoes = 0;
    int hair = 0;
    int bag = 0;
    QByteArray facePicture;
    QByteArray personPicture;
    CAlarmSnapshotPic scenePicture;
    qint64 id = 0;
    CHN_ID channelId = 0;
};

// A stored non-motor vehicle with its riders (the class name is spelled so).
struct CStructNoMotorVheicleRecordLogInfo
{
    N_TIME_T snapTime = 0;
    QString cameraName;
    int speedLevel = 0;
    int direction = 0;
    int nonMotorType = 0;
    QList<PersonAttr> riders;
    QByteArray nonMotorPicture;
    CAlarmSnapshotPic scenePicture;
    qint64 id = 0;
    CHN_ID channelId = 0;
};

// A stored motor vehicle.
struct CStructVehicleRecordLogInfo
{
    N_TIME_T snapTime = 0;
    QString cameraName;
    std::string plateNo;        // UTF-8
    int plateColor = 0;
    int plateType = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
    float speed = 0.f;
    int speedUnit = 0;          // 0 km/h, 1 mph
    int speedLevel = 0;
    int direction = 0;
    QString logoCode;
    QByteArray vehiclePicture;
    QByteArray platePicture;
    CAlarmSnapshotPic scenePicture;
    qint64 id = 0;
    CHN_ID channelId = 0;
};
