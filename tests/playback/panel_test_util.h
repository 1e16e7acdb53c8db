#pragma once
// Shared pieces of the tests of the playback bar, lists and panel: the
// service on the demo site, a local day, the demo cameras and the log lines
// a test captured.

#include "tests/demo_service.h"
#include "tests/video/video_svc_fixture.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QMetaType>
#include <QStringList>

// The lists' signals carry record addresses; spies need them registered.
Q_DECLARE_METATYPE(CRecordBean*)
Q_DECLARE_METATYPE(CPlaybackLockInfo*)
Q_DECLARE_METATYPE(CPlaybackTagInfo*)

namespace panel_test {

inline void RegisterRecordPointers()
{
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<CRecordBean*>("CRecordBean*");
    qRegisterMetaType<CPlaybackLockInfo*>("CPlaybackLockInfo*");
    qRegisterMetaType<CPlaybackTagInfo*>("CPlaybackTagInfo*");
}

// A fixed day far from daylight-saving changes.
inline QDate Day()
{
    return QDate(2026, 3, 10);
}

// UTC seconds of a local time of a day.
inline N_TIME_T At(const QDate& oDate, int h, int m = 0, int s = 0)
{
    return QDateTime(oDate, QTime(h, m, s)).toSecsSinceEpoch();
}

inline CHN_ID Camera1()
{
    return video_test::DemoChannel();
}

inline CHN_ID Camera2()
{
    return video_test::DemoChannel2();
}

// Starts the service on the demo site and logs in as its administrator: 0
// when both succeeded.
inline int StartDemo(demo_service::Fixture& oSvc)
{
    RegisterRecordPointers();
    const int nRc = oSvc.Start();
    return nRc ? nRc : demo_service::LoginAdmin();
}

// The index of a top-level row, or of a child row under it.
inline QModelIndex IndexOf(const QAbstractItemModel* pModel, int nRow, int nChild = -1)
{
    const QModelIndex index = pModel->index(nRow, 0);
    return nChild >= 0 ? pModel->index(nChild, 0, index) : index;
}

inline std::string NameOf(CHN_ID lChnId)
{
    CChannelBean oChn;
    CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn);
    return oChn.strName;
}

// The texts of the captured log lines of a source file.
inline QStringList LogTexts(const char* szSource)
{
    QStringList lstTexts;
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog()) {
        if (oLine.source == QLatin1String(szSource))
            lstTexts << oLine.text;
    }
    return lstTexts;
}

inline CRecordBean Record(CHN_ID lChnId, N_TIME_T tBegin, N_TIME_T tEnd, int nSrc)
{
    CRecordBean oRec;
    oRec.lChnId = lChnId;
    oRec.nStartTime = tBegin;
    oRec.nEndTime = tEnd;
    oRec.nRecordSrc = nSrc;
    return oRec;
}

inline CPlaybackLockInfo Lock(CHN_ID lChnId, const char* szId, N_TIME_T tBegin, N_TIME_T tEnd)
{
    CPlaybackLockInfo oLock;
    oLock.lChnId = lChnId;
    oLock.strLockId = szId;
    oLock.nStartTime = tBegin;
    oLock.nEndTime = tEnd;
    return oLock;
}

inline CPlaybackTagInfo Tag(CHN_ID lChnId, const char* szId, N_TIME_T tTime, const char* szName)
{
    CPlaybackTagInfo oTag;
    oTag.lChnId = lChnId;
    oTag.strTagId = szId;
    oTag.lTagTime = tTime;
    oTag.strTagName = szName;
    return oTag;
}

} // namespace panel_test
