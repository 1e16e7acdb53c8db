#pragma once
// The vehicle tests' service: the demo site in a fresh folder, logged in as
// its administrator, with the demo's plate cameras and pictures of chosen
// sizes.

#include "svc/servicemanager.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/recognition/recognition_test_site.h"

#include <QBuffer>
#include <QImage>

namespace vehicle_test {

using recognition_test::Settle;
using recognition_test::Site;
using recognition_test::Svc;

// The demo's plate cameras on "NVR Parking" (device 103).
const CHN_ID kGateIn = MakeChnId(1, 103);
const CHN_ID kGateOut = MakeChnId(2, 103);
// A face camera of the demo.
const CHN_ID kAEntrance = MakeChnId(1, 101);
// An id past 32 bits.
const qint64 kBigId = (qint64(1) << 32) + 1;

inline N_HWND Wnd(int n)
{
    return reinterpret_cast<N_HWND>(quintptr(0x2000 + n));
}

// A JPEG of the size, one colour.
inline QByteArray Jpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

inline CVehicleRecordLogInfo Record(qint64 id, int kind, CHN_ID chn = kGateIn, N_TIME_T time = 1000,
                                    bool snap = false)
{
    CVehicleRecordLogInfo r;
    r.lRecordId = id;
    r.nRecordType = kind;
    r.lChannelId = chn;
    r.nSnapTime = time;
    r.bSnapshot = snap;
    r.strPlateNo = "A" + std::to_string(id % 100000);
    r.strChnName = "Parking Gate In";
    return r;
}

} // namespace vehicle_test
