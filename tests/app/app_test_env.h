#pragma once
// For tests of the program's windows: the service started on a fresh data
// folder with the demo site, the program folder for pictures, and saved
// screen grabs of windows.

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/fullmode/fullmode_devlist.h"
#include "app/login/login_devtable_model.h"
#include "app/fullmode/fullmode_notice.h"
#include "app/login/login_dlg.h"
#include "app/login/login_progress.h"
#include "app/startup/startup.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"

#include "../demo_service.h"
#include "home_tile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <list>
#include <string>

namespace app_test {

// Clicks the home page's tile of a module (PAGE_BTN_*) and waits up to five
// seconds for its page (TAB_PAGE_*) to show; the page, or null without the
// tile, without that page or when it does not show.
template <class Page>
Page* OpenFromHome(Frame* pFrame, int nBtn, int nPage)
{
    QAbstractButton* pTile = HomeTile(pFrame, nBtn);
    if (!pTile)
        return nullptr;
    pTile->click();
    auto* pPage = qobject_cast<Page*>(pFrame->GetPage(nPage));
    if (!pPage || !QTest::qWaitFor([pPage] { return pPage->isVisible(); }, 5000))
        return nullptr;
    return pPage;
}

// Marks the device row of that address alone in a direct-login list, as the
// list's view does when the operator ticks it.
inline void MarkRow(FullModeDevListForm* pList, const std::string& ip)
{
    LoginDevModelEx* pModel = pList->Model();
    for (int i = 0; i < pList->Devices().size(); ++i)
        pModel->setData(pModel->index(i, 0), Qt::Unchecked, Qt::CheckStateRole);
    for (int i = 0; i < pList->Devices().size(); ++i) {
        if (pList->Devices().at(i).strIp == ip)
            pModel->setData(pModel->index(i, 0), Qt::Checked, Qt::CheckStateRole);
    }
    pList->UpdateLoginButtonText();
}

// Records the text of every notice and question of the direct-login forms
// in the list and answers each question yes, until ReleaseFullModeTexts.
inline void CaptureFullModeTexts(QStringList& lstTexts)
{
    QStringList* pList = &lstTexts;
    FullModeNotice::SetNoticeHandler([pList](int, const QString& strText) { *pList << strText; });
    FullModeNotice::SetAskHandler([pList](int, const QString& strText) {
        *pList << strText;
        return 1;
    });
}

inline void ReleaseFullModeTexts()
{
    FullModeNotice::SetNoticeHandler(nullptr);
    FullModeNotice::SetAskHandler(nullptr);
}

#ifdef WC_DEMO_SITE
// Points the service at the folder strDataDir and the demo site and starts
// it; returns the service's answer (0 when it runs).
inline int StartDemoService(const QString& strDataDir)
{
    return demo_service::StartOnDemoSite(strDataDir);
}
#endif

// Drops the service and forgets its data folder and site file.
inline void DropDemoService()
{
    demo_service::Drop();
}

// Logs in to the demo site's server as its administrator; returns the
// service's answer (0 on success).
inline int LoginDemoAdmin()
{
    return demo_service::LoginAdmin();
}

// Gives the administrator's role every permission again.
inline void GrantAllPermissions()
{
    std::list<int> all;
    for (int n = 0; n <= 38; ++n)
        all.push_back(n);
    svc_test::SetRolePermissions(1, all);
}

// Offers every user interface capability again.
inline void OfferAllCapabilities()
{
    for (int nCap = 0; nCap <= 27; ++nCap)
        svc_test::SetUiCapability(nCap, true);
}

// Waits up to ten seconds for the login dialog's worker to end, then logs
// out and closes the progress window. False when the worker does not end.
inline bool LogoutWhenIdle(LoginDlg* pDlg)
{
    if (!QTest::qWaitFor([pDlg] { return !pDlg->IsTaskRunning(); }, 10000))
        return false;
    pDlg->Logout(true);
    if (pDlg->GetProgress())
        pDlg->GetProgress()->FinishProgress();
    return true;
}

// Logs out once the login dialog's worker has ended, deletes the main
// window and ends the service, as the program's own end does. The pages,
// web views and the web engine's warm-up page among them, go while the
// application still runs: left to the application's end, the engine's
// teardown crashes on them now and then.
inline void EndProgramTest(LoginDlg* pDlg)
{
    if (pDlg) {
        LogoutWhenIdle(pDlg);
        delete pDlg->GetFrame();
    }
    CServiceManager::GetInstance()->CleanupService();
}

#ifdef WC_BIN_DIR
// Makes the build's program folder the module and working folder (the
// program's pictures are named relative to it) and applies the style sheet
// from there. False when the working folder cannot be changed.
inline bool UseProgramFolder()
{
    const QString strBin = QStringLiteral(WC_BIN_DIR "/");
    svc_test::SetModulePath(strBin);
    const bool bOk = QDir::setCurrent(strBin);
    ApplyStyleSheet();
    return bOk;
}
#endif

// Shows the window on top, lets it settle and saves a grab of it from the
// screen as strName in strDir. False when it is not shown or not saved.
inline bool SaveWindowShot(QWidget* pWnd, const QString& strDir, const QString& strName)
{
    pWnd->show();
    pWnd->raise();
    if (!QTest::qWaitForWindowExposed(pWnd, 5000))
        return false;
    QTest::qWait(300); // the picture reaches the screen; no signal says so
    QScreen* pScreen = pWnd->windowHandle() ? pWnd->windowHandle()->screen() : QGuiApplication::primaryScreen();
    const QPixmap pix = pScreen->grabWindow(pWnd->winId());
    return !pix.isNull() && pix.save(QDir(strDir).filePath(strName));
}

#ifdef WC_BIN_DIR
// Sets up a test of the whole program: the program folder, the modules'
// hooks as the program installs them, the demo service in strDataDir, login
// messages written to the test log and the login dialog;
// with pShots, the folder of WC_SHOT_DIR (empty: no shots) is made. False when
// a step failed.
inline bool StartProgramTest(const QString& strDataDir, LoginDlg*& pDlg, QString* pShots = nullptr)
{
    if (!UseProgramFolder() || StartDemoService(strDataDir) != 0)
        return false;
    InstallModuleHooks();
    LoginDlg::SetMessageHandler([](int, const QString& strText) {
        qWarning("message: %s", qPrintable(strText));
        return 1;
    });
    pDlg = LoginDlg::GetInstance();
    if (pShots) {
        *pShots = qEnvironmentVariable("WC_SHOT_DIR");
        if (!pShots->isEmpty() && !QDir().mkpath(*pShots))
            return false;
    }
    return true;
}

// The state of a test class of the whole program, as a base next to
// QObject: a fresh data folder, the login dialog and the folder of
// WC_SHOT_DIR (empty: no shots).
class ProgramTest
{
protected:
    // Sets the program up on the data folder strDataDir (the test's own
    // folder when empty), see StartProgramTest. False when a step failed.
    bool StartProgram(const QString& strDataDir = QString())
    {
        return StartProgramTest(strDataDir.isEmpty() ? m_oDir.path() : strDataDir, m_pDlg, &m_strShots);
    }

    // Logs out once the login dialog's worker has ended and ends the service.
    void EndProgram() { EndProgramTest(m_pDlg); }

    // With WC_SHOT_DIR set, lets the window settle for nSettleMs (pictures
    // that arrive, animations) and saves a grab of it (of the main window
    // without one) as strName there. Without WC_SHOT_DIR it does nothing and
    // takes no time: a test that needs the events processed waits for its
    // condition itself.
    void Shot(QWidget* pWnd, const QString& strName, int nSettleMs = 0)
    {
        if (m_strShots.isEmpty())
            return;
        if (nSettleMs > 0)
            QTest::qWait(nSettleMs); // the caller's time for the picture to settle
        QVERIFY(SaveWindowShot(pWnd, m_strShots, strName));
    }
    void Shot(const QString& strName, int nSettleMs = 0) { Shot(m_pDlg->GetFrame(), strName, nSettleMs); }

    QTemporaryDir m_oDir;
    LoginDlg* m_pDlg = nullptr;
    QString m_strShots;
};
#endif

// Stands both library clocks at a fixed afternoon, far from daylight-saving
// changes, and returns it.
inline QDateTime StandClocksAtAfternoon()
{
    const QDateTime oNow(QDate(2026, 3, 10), QTime(15, 0));
    const N_TIME_T lNow = oNow.toSecsSinceEpoch();
    svc_test::SetClock([lNow] { return lNow; });
    svc_test::UseManualClock(lNow);
    return oNow;
}

// Gives both library clocks the real time again.
inline void RunClocksFree()
{
    svc_test::UseRealClock();
    svc_test::SetClock(nullptr);
}

} // namespace app_test
