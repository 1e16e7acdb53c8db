#pragma once
// The recording download window on the demo site: a service of its own with
// a manual clock, the download folder in a temporary folder, channels
// checked in the window's channel tree, and a search that runs to its end.

#include "playback/multi_downloadchnpanel.h"
#include "playback/multi_downloadwindow.h"

#include "svc/download/downloadtasks.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"
#include "tests/demo_service.h"
#include "widgets/time/customdatetimeedit.h"

#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace download_test {

const QDate kToday(2026, 12, 10);

// The demo recorders' cameras: recorder dev (101..105), channel no.
inline CHN_ID Camera(int dev, int no)
{
    return MakeChnId(no, dev);
}

class Fixture
{
protected:
    // Starts the service; false when it does not run.
    bool StartService()
    {
        m_pDir.reset(new QTemporaryDir);
        if (!m_pDir->isValid())
            return false;
        svc_test::UseManualClock(QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch());
        if (demo_service::StartOnDemoSite(m_pDir->filePath(QStringLiteral("data"))) != 0)
            return false;
        CRecordCfgParam cfg;
        CServiceManager* pSvc = CServiceManager::GetInstance();
        if (pSvc->GetSysConfig(SYSCFG_RECORD, cfg) != 0)
            return false;
        cfg.strDownloadPath = Downloads();
        cfg.nDownloadSpeed = DOWNLOAD_SPEED_TOP;
        return pSvc->SetSysConfig(SYSCFG_RECORD, cfg) == 0;
    }

    void StopService()
    {
        m_pWindow.reset();
        CDownloadTasks::Instance().WaitIdle(10000);
        svc_test::ClearFailures();
        demo_service::Drop();
        svc_test::UseRealClock();
        m_pDir.reset();
    }

    QString Downloads() const { return m_pDir->filePath(QStringLiteral("clips")) + QLatin1Char('/'); }
    QStringList Files() const { return QDir(Downloads()).entryList(QDir::Files); }

    // Shows the window with the range [day 00:00, day + days 00:00).
    MultiDownloadWindow* Open(const QDate& day, int days = 1)
    {
        m_pWindow.reset(new MultiDownloadWindow);
        m_pWindow->StartEdit()->setDateTime(QDateTime(day, QTime(0, 0)));
        m_pWindow->EndEdit()->setDateTime(QDateTime(day.addDays(days), QTime(0, 0)));
        m_pWindow->show();
        return m_pWindow.get();
    }

    // Checks the channels in the channel tree (as the operator would).
    void Check(const QList<CHN_ID>& lstChn)
    {
        m_pWindow->GroupPanel()->SetCheckedIds(lstChn, 3);
        m_pWindow->OnChnSelChanged();
    }

    // Searches and waits for the result; false when it did not end.
    bool Search()
    {
        m_pWindow->SearchButton()->click();
        return QTest::qWaitFor([this] { return !m_pWindow->IsTaskRunning(); }, 20000);
    }

    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<MultiDownloadWindow> m_pWindow;
};

} // namespace download_test
