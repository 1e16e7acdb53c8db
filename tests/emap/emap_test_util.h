#pragma once
// For the e-map tests: the service on the demo site as its administrator,
// with pictures and maps of the test's own made through the service, and
// counters on the map views' changing calls.

#include "emap/map_calls.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/emap/emap_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/demo_service.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <list>

namespace emap_test {

// Demo channels: cameras of "NVR Building A" (8 is offline), the alarm
// inputs 9 and 10 of "NVR Building B", the alarm host's zones.
inline CHN_ID Camera(int n) { return MakeChnId(n, 101); }
inline CHN_ID CameraB(int n) { return MakeChnId(n, 102); }
const CHN_ID kOfflineCamera = MakeChnId(8, 101);
const CHN_ID kAlarmInput = MakeChnId(9, 102);
const CHN_ID kAlarmZone = MakeChnId(3, 480);

class Site
{
public:
    explicit Site(bool bGis = false)
    {
        m_bOk = demo_service::StartOnDemoSite(m_oDir.path()) == 0 && demo_service::LoginAdmin() == 0;
        // picture maps only, unless a case enables the geographic map
        if (m_bOk && !bGis)
            m_bOk = svc_test::SetEmapConfig(CEmapConfigBean()) == 0;
    }
    ~Site()
    {
        MapCalls::Reset();
        svc_test::ClearFailures();
        demo_service::Drop();
    }
    bool IsOk() const { return m_bOk; }
    QString Path() const { return m_oDir.path(); }

    // A picture of w x h pixels stored as a map picture; its id or -1.
    qint64 AddPicture(int w, int h, int nKind = PIC_TYPE_MAP)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(0xe8, 0xe4, 0xd8));
        QPainter p(&img);
        p.setPen(QPen(Qt::darkGray, 8));
        p.drawRect(20, 20, w - 40, h - 40);
        p.end();
        const QString strFile = m_oDir.filePath(QStringLiteral("pic_%1.jpg").arg(++m_nPics));
        img.save(strFile, "JPG");
        CEmapPic oPic;
        oPic.strName = QStringLiteral("Test picture %1").arg(m_nPics);
        oPic.strPath = strFile;
        oPic.nType = nKind;
        if (CServiceManager::GetInstance()->PicAddElement(oPic) != 0)
            return -1;
        return oPic.lId;
    }
    // A map (top level with parent 0) or hot zone; its id or -1.
    qint64 AddMap(qint64 lParent, const std::string& strName, qint64 lPicId, double x = 0, double y = 0)
    {
        CEmapPointBean oPoint;
        oPoint.lParentId = lParent;
        oPoint.strName = strName;
        oPoint.bMap = 1;
        oPoint.lLinkId = lPicId;
        oPoint.dPosX = x;
        oPoint.dPosY = y;
        if (CServiceManager::GetInstance()->EmapAddElement(oPoint) != 0)
            return -1;
        return oPoint.lId;
    }
    // A hot spot of a channel; its id or -1.
    qint64 AddSpot(qint64 lMap, CHN_ID lChn, double x, double y, const std::string& strName = "spot")
    {
        CEmapPointBean oPoint;
        oPoint.lParentId = lMap;
        oPoint.strName = strName;
        oPoint.bMap = 0;
        oPoint.lLinkId = lChn;
        oPoint.dPosX = x;
        oPoint.dPosY = y;
        if (CServiceManager::GetInstance()->EmapAddElement(oPoint) != 0)
            return -1;
        return oPoint.lId;
    }
    // An alarm of a channel; 0 when raised.
    int FireAlarm(CHN_ID lChn, int nType = ALARM_TYPE_MOTION_START, qint64* pAlarmId = nullptr)
    {
        svc_test::AlarmSpec oSpec;
        oSpec.nAlarmType = nType;
        oSpec.lSourceId = lChn;
        oSpec.bLinkLive = false;
        oSpec.bLinkSound = false;
        return svc_test::FireAlarm(oSpec, pAlarmId);
    }

private:
    QTemporaryDir m_oDir;
    bool m_bOk = false;
    int m_nPics = 0;
};

// Counts the map views' changing calls and hands them on to the service
// (or answers nFail instead, when set).
struct CallCounter
{
    int nModify = 0;
    int nMapPos = 0;
    QList<int> lstZoneCalls;  // items per EmapDelHotZones call
    QList<int> lstPointCalls; // items per EmapDelHotPoints call
    int nFailModify = 0;
    std::function<int(std::list<CBatchTaskResult>&)> fnPoints; // replaces the service when set

    CallCounter()
    {
        MapCalls::SetModifyElement([this](CEmapPointBean& o) {
            ++nModify;
            return nFailModify ? nFailModify : CServiceManager::GetInstance()->EmapModifyElement(o);
        });
        MapCalls::SetModifyMapPos([this](qint64 lId, int x, int y, int z) {
            ++nMapPos;
            return CServiceManager::GetInstance()->EmapModifyMapPos(lId, x, y, z);
        });
        MapCalls::SetDelHotZones([this](std::list<CBatchTaskResult>& lst) {
            lstZoneCalls << int(lst.size());
            return CServiceManager::GetInstance()->EmapDelHotZones(lst);
        });
        MapCalls::SetDelHotPoints([this](std::list<CBatchTaskResult>& lst) {
            lstPointCalls << int(lst.size());
            return fnPoints ? fnPoints(lst) : CServiceManager::GetInstance()->EmapDelHotPoints(lst);
        });
    }
    ~CallCounter() { MapCalls::Reset(); }
};

} // namespace emap_test
