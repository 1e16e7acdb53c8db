#pragma once
// Starts the service library on the demo site in a temporary data folder:
// SvcFixture with the video clock standing still at noon of the fixed test
// day, DemoSite with the clock running.

#include "video_test_util.h"

#include "video/record_search.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"

#include "../demo_service.h"

#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace video_test {

// Channel 1 of the demo recorder 101.
inline CHN_ID DemoChannel()
{
    return MakeChnId(1, 101);
}

inline CHN_ID DemoChannel2()
{
    return MakeChnId(2, 101);
}

// The library's state of the session in the window; an empty state when there
// is none.
inline CPlayStatusBean SessionStatus(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    if (!svc_test::SessionState(hWnd, oStatus))
        oStatus = CPlayStatusBean();
    return oStatus;
}

// A new temporary folder for the library's data (and module files, with
// bModules), and the demo site; null when the folder cannot be made.
inline std::unique_ptr<QTemporaryDir> UseDemoSite(bool bModules)
{
    std::unique_ptr<QTemporaryDir> pDir(new QTemporaryDir);
    if (!pDir->isValid())
        return nullptr;
    if (bModules)
        svc_test::SetModulePath(pDir->path() + QLatin1Char('/'));
    demo_service::UseDemoSite(pDir->path());
    return pDir;
}

// A day and its search span.
struct DaySpan
{
    QDate oDate;
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
};

class SvcFixture
{
public:
    bool Start()
    {
        m_pDir = UseDemoSite(false);
        if (!m_pDir)
            return false;
        ResetVideo();
        return CServiceManager::GetInstance()->StartupService() == 0;
    }

    // Ends every session and restores the video defaults, but keeps the
    // video clock standing at noon of the fixed day, never the wall clock.
    static void ResetVideo()
    {
        svc_test::ResetVideo();
        svc_test::UseManualClock(QDateTime(Day(), QTime(12, 0)).toSecsSinceEpoch());
    }

    void Stop()
    {
        svc_test::ResetVideo();
        svc_test::ClearFailures();
        svc_test::FailSource(1, 0);
        svc_test::FailSource(2, 0);
        svc_test::FailSource(4, 0);
        CServiceManager::DelInstance();
        svc_test::UseRealClock();
        svc_test::SetClock(nullptr);
        svc_test::SetDataPath(QString());
        svc_test::SetSiteFile(QString());
        m_pDir.reset();
    }

    // A past day on which the channel has playable (not smart-only) recordings
    // in the sources 1, 2 and 4.
    static QDate FullDay(CHN_ID lChnId)
    {
        for (int nBack = 1; nBack <= 60; ++nBack)
        {
            const QDate oDate = Day().addDays(-nBack);
            N_TIME_T lBegin = 0;
            N_TIME_T lEnd = 0;
            RecordSearch::DayRange(oDate, lBegin, lEnd);
            bool bAll = true;
            for (int nSrc : {1, 2, 4})
            {
                RECORD_LIST lstRecord;
                CServiceManager::GetInstance()->AvSearchRecord(lChnId, static_cast<tagRecordSrc>(nSrc), RECTYPE_ALL,
                                                               lBegin, lEnd, lstRecord);
                // Smart-only segments are never played as a day's recording.
                bAll = bAll && std::any_of(lstRecord.begin(), lstRecord.end(), [](const CRecordBean& oRecord) {
                           return oRecord.nRecordType != RECORD_TYPE_SMART;
                       });
            }
            if (bAll)
                return oDate;
        }
        return QDate();
    }

    // FullDay() with its search span; an invalid date when there is none.
    static DaySpan FullDaySpan(CHN_ID lChnId)
    {
        DaySpan oDay;
        oDay.oDate = FullDay(lChnId);
        RecordSearch::DayRange(oDay.oDate, oDay.lBegin, oDay.lEnd);
        return oDay;
    }

    // Both clocks, the library's (what the client asks as now) and the
    // video side's (up to when recordings were made), stand at lNow.
    static void SetNow(N_TIME_T lNow)
    {
        svc_test::SetClock([lNow] { return lNow; });
        svc_test::UseManualClock(lNow);
    }

    // An instant 5 minutes into a recording of the channel (source 1 of
    // FullDay(), or its end when shorter): its last minutes were recorded.
    // 0 when there is none.
    static N_TIME_T RecordedInstant(CHN_ID lChnId)
    {
        const DaySpan oDay = FullDaySpan(lChnId);
        if (!oDay.oDate.isValid())
            return 0;
        const RECORD_LIST lstRecord = Search(lChnId, 1, oDay.lBegin, oDay.lEnd);
        if (lstRecord.empty())
            return 0;
        const CRecordBean& oFirst = lstRecord.front();
        return qMin(oFirst.nStartTime + 300, oFirst.nEndTime);
    }

    static RECORD_LIST Search(CHN_ID lChnId, int nSrc, N_TIME_T lBegin, N_TIME_T lEnd)
    {
        RECORD_LIST lstRecord;
        CServiceManager::GetInstance()->AvSearchRecord(lChnId, static_cast<tagRecordSrc>(nSrc), RECTYPE_ALL, lBegin,
                                                       lEnd, lstRecord);
        return lstRecord;
    }

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

// The service library on the demo site with its data and module files in a
// temporary folder; the clock runs.
class DemoSite
{
public:
    bool Start()
    {
        m_pDir = UseDemoSite(true);
        return m_pDir && CServiceManager::GetInstance()->StartupService() == 0;
    }

    void Stop()
    {
        demo_service::Drop();
        svc_test::SetModulePath(QString());
        m_pDir.reset();
    }

    // The first camera of the demo recorder 101; lChnId stays -1 when there
    // is none.
    static CChannelBean FirstCamera()
    {
        CChannelBean oCamera;
        oCamera.lChnId = -1;
        std::list<CChannelBean> lst;
        CServiceManager::GetInstance()->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, lst);
        if (!lst.empty())
            oCamera = lst.front();
        return oCamera;
    }

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

} // namespace video_test
