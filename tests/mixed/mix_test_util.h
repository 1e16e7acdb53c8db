#pragma once
// Records and pictures the mixed-traffic UI tests build their batches from.

#include "svc/mixed/beans_mixed.h"
#include "tests/picture_inputs.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace mix_test {

// A PNG of the size, one colour.
inline QByteArray Picture(int width, int height, const QColor& color = QColor(90, 140, 200))
{
    return picture_inputs::Png(width, height, color);
}

inline CStructPersonInfo Person(qint64 id, int gender = 1)
{
    CStructPersonInfo p;
    p.id = id;
    p.cameraName = QStringLiteral("Roof Overview");
    p.snapTime = 1700000000;
    p.gender = gender;
    p.ageGroup = 3;
    p.upperColor = 4;
    p.sleeve = 2;
    p.lowerColor = 5;
    p.trousers = 2;
    p.shoes = 1;
    p.hair = 2;
    p.bag = 0;
    p.personPicture = Picture(100, 220);
    p.scenePicture.strUrl = "mix:scene:" + std::to_string(id);
    return p;
}

inline CStructFaceInfo Face(qint64 id)
{
    CStructFaceInfo f;
    f.id = id;
    f.cameraName = QStringLiteral("朝阳前门");
    f.snapTime = 1700000100;
    f.ageGroup = 4;
    f.gender = 2;
    f.nation = 2;
    f.glasses = 1;
    f.facePicture = Picture(120, 150);
    f.personPicture = Picture(100, 220);
    return f;
}

inline CStructNonMotorVehicleInfo NonMotor(qint64 id, int riders = 1)
{
    CStructNonMotorVehicleInfo n;
    n.id = id;
    n.cameraName = QStringLiteral("Parking Ramp");
    n.snapTime = 1700000200;
    n.speedLevel = 3;
    n.direction = 5;
    n.nonMotorType = 4;
    for (int i = 0; i < riders; ++i) {
        PersonAttr rider;
        rider.gender = i == 0 ? 2 : 1;
        rider.ageGroup = i == 0 ? 1 : 5;
        rider.upperColor = i == 0 ? 9 : 1;
        rider.sleeve = 1;
        n.riders << rider;
    }
    n.nonMotorPicture = Picture(220, 160);
    return n;
}

inline CStructVehicleInfo Vehicle(qint64 id)
{
    CStructVehicleInfo v;
    v.id = id;
    v.cameraName = QStringLiteral("B Loading Bay");
    v.snapTime = 1700000300;
    v.vehicleType = 10;
    v.vehicleColor = 3;
    v.speedLevel = 4;
    v.direction = 2;
    v.logoCode = QStringLiteral("no-such-make");
    v.plateNo = QStringLiteral("京A12345");
    v.plateType = 1;
    v.plateColor = 4;
    v.vehiclePicture = Picture(260, 180);
    v.platePicture = Picture(140, 40);
    return v;
}

} // namespace mix_test
