#pragma once
// The demo installation's vehicle libraries and small helpers of the
// vehicle library tests.

#include "svc/servicemanager.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <list>
#include <string>

namespace vehiclelib_test {

constexpr qint64 kRoot = 1;
constexpr qint64 kStolen = 2;
constexpr qint64 kSuspects = 3;
constexpr qint64 kStaff = 4;
constexpr qint64 kVisitors = 5;
constexpr qint64 kEmpty = 6;
constexpr int kDemoMembers = 200;

// Demo member n (0..199) is in the root and in library 2 + n % 4.
constexpr qint64 Member(int n)
{
    return (qint64(1) << 32) + 100 + n;
}

// A JPEG of the given size in pixels.
inline QByteArray Jpeg(int width = 64, int height = 48, QColor colour = QColor(40, 90, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

// A decodable JPEG padded after its end marker to exactly size bytes.
inline QByteArray JpegOfSize(int size)
{
    QByteArray bytes = Jpeg();
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

inline CVehicleInfo Vehicle(const std::string& plate, int plateColor = 4, int vehicleColor = 1, int index = 0,
                            const QByteArray& photo = QByteArray(), int plateType = 0, int vehicleType = 9)
{
    CVehicleInfo v;
    v.nIndex = index;
    v.strPlateNo = plate;
    v.nPlateColor = plateColor;
    v.nPlateType = plateType;
    v.nVehicleType = vehicleType;
    v.nVehicleColor = vehicleColor;
    v.baPicData = photo;
    if (!photo.isEmpty())
        v.strPicName = QStringLiteral("car.jpg");
    return v;
}

inline CAlarmQueryCond Cond(quint32 start, quint32 count, std::list<CAlarmQueryCondItem> items = {})
{
    CAlarmQueryCond c;
    c.nStart = start;
    c.nCount = count;
    c.lstItem = std::move(items);
    return c;
}

inline QList<qint64> IdsOf(const std::list<CVehicleInfo>& vehicles)
{
    QList<qint64> out;
    for (const CVehicleInfo& v : vehicles)
        out << v.lMemberId;
    return out;
}

inline QList<qint64> IdsOf(const std::list<CBatchTaskResult>& results)
{
    QList<qint64> out;
    for (const CBatchTaskResult& r : results)
        out << r.lId;
    return out;
}

inline QList<int> CodesOf(const std::list<CBatchTaskResult>& results)
{
    QList<int> out;
    for (const CBatchTaskResult& r : results)
        out << r.nResult;
    return out;
}

// The library's member count as the service lists it, -1 when not listed.
inline int CountOf(CServiceManager* svc, qint64 libId)
{
    std::list<CVehicleLibInfo> libs;
    svc->VehicleGetAllLib(libs);
    for (const CVehicleLibInfo& lib : libs)
        if (lib.lLibId == libId)
            return lib.nVehicleCount;
    return -1;
}

// Adds the vehicles to libId and answers the new ids (0 for a failed item).
inline QList<qint64> Add(CServiceManager* svc, qint64 libId, std::list<CVehicleInfo> vehicles)
{
    int index = 0;
    for (CVehicleInfo& v : vehicles)
        v.nIndex = index++;
    std::list<CBatchTaskResult> results;
    svc->BatchAddVehicle(libId, vehicles, results);
    return IdsOf(results);
}

// A new library of that name; its id, 0 on a failure.
inline qint64 NewLib(CServiceManager* svc, const std::string& name)
{
    CVehicleLibInfo lib;
    lib.strLibName = name;
    return svc->VehicleAddLib(lib) == 0 ? lib.lLibId : 0;
}

} // namespace vehiclelib_test
