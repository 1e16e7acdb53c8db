#pragma once
// Starts the service library on the demo site in a temporary data folder,
// with the video clock standing still at noon of the fixed test day.

#include "video_test_util.h"

#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"
#include "svc/video_testseam.h"

#include <QTemporaryDir>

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

class SvcFixture
{
public:
    bool Start()
    {
        m_pDir.reset(new QTemporaryDir);
        if (!m_pDir->isValid())
            return false;
        svc_test::SetDataPath(m_pDir->path() + QStringLiteral("/"));
        svc_test::SetSiteFile(QStringLiteral(WC_SOURCE_DIR "/svc/data/demo_site.json"));
        svc_test::ResetVideo();
        svc_test::UseManualClock(QDateTime(Day(), QTime(12, 0)).toSecsSinceEpoch());
        return CServiceManager::GetInstance()->StartupService() == 0;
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
        svc_test::SetDataPath(QString());
        svc_test::SetSiteFile(QString());
        m_pDir.reset();
    }

    // A past day on which the channel has recordings in the sources 1, 2 and 4.
    static QDate FullDay(CHN_ID lChnId)
    {
        for (int nBack = 1; nBack <= 60; ++nBack)
        {
            const QDate oDate = Day().addDays(-nBack);
            const N_TIME_T lBegin = QDateTime(oDate, QTime(0, 0)).toSecsSinceEpoch();
            bool bAll = true;
            for (int nSrc : {1, 2, 4})
            {
                RECORD_LIST lstRecord;
                CServiceManager::GetInstance()->AvSearchRecord(lChnId, static_cast<tagRecordSrc>(nSrc), RECTYPE_ALL,
                                                               lBegin, lBegin + 86399, lstRecord);
                bAll = bAll && !lstRecord.empty();
            }
            if (bAll)
                return oDate;
        }
        return QDate();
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

} // namespace video_test
