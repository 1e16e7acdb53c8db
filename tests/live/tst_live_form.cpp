// The live view page: its service events, the view sequence title and name,
// saving the panes as a view, full screen entered and left within the delay,
// and pause/resume acting on the sequence's actual state.

#include "live/live_form.h"
#include "live/live_playctrl.h"
#include "live/live_videochn_panel.h"

#include "framework/popmsg.h"
#include "framework/session_events.h"
#include "widgets/buttons/panelctrl_btn.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_seqdisplay.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>


namespace {

const CHN_ID kA1 = MakeChnId(1, 101);

} // namespace

class tst_LiveForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");
        QCOMPARE(m_oService.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanupTestCase() { m_oService.Stop(); }

    // A finished recording is reported once, by the main screen's page, in
    // a file notice with a blank before each "_S" of its name.
    void recordingReportedByMainPageOnly()
    {
        test_notices::Notices oNotices;
        LiveForm oMain(0);
        LiveForm oSecond(2);
        const QString strPath = QStringLiteral("/data/rec/Cam_S1_20261218_S2.mp4");
        CEventBean oEvent(72, 0, reinterpret_cast<qint64>(&strPath), 0);
        oMain.Update(&oEvent);
        oSecond.Update(&oEvent);
        QTRY_COMPARE(oNotices.Count(), 1);
        const QList<PopMsg> lst = oNotices.All();
        QCOMPARE(lst.first().strMsg, QStringLiteral("Recording succeeded (Cam _S1_20261218 _S2.mp4)."));
        QCOMPARE(lst.first().lType, 2);
        QCOMPARE(lst.first().strPath, QStringLiteral("/data/rec"));
        QCOMPARE(lst.first().strSelectPath, strPath);
    }

    void centralRecordingStopReportedByEveryPage()
    {
        test_notices::Notices oNotices;
        LiveForm oMain(0);
        LiveForm oSecond(3);
        CEventBean oEvent(73, 0, 0, 0);
        oMain.Update(&oEvent);
        oSecond.Update(&oEvent);
        QTRY_COMPARE(oNotices.Count(), 2);
        QCOMPARE(oNotices.Texts(), (QStringList{QStringLiteral("Central recording stopped."),
                                                QStringLiteral("Central recording stopped.")}));
    }

    // A plan switching this screen's view plays it and titles the page; a
    // stop hides the title and forgets the plan, so a later tab close stops
    // nothing.
    void viewSequenceTitleAndName()
    {
        CViewBean oView = StoredView(QStringLiteral("Lobby view"));
        LiveForm oPage(3);
        oPage.show();
        CPatrolPlanInfo oPlan;
        oPlan.strPlanName = "Night plan";
        oPage.OnViewPlanStart(2, oPlan);
        QVERIFY(oPage.GetViewSeqName().isEmpty());
        oPage.OnViewPlanStart(3, oPlan);
        QCOMPARE(oPage.GetViewSeqName(), QStringLiteral("Night plan"));
        QVERIFY(oPage.GetTitleBar()->isVisible());
        // For another screen: nothing.
        oPage.OnReportEvent(CEventBean(113, oView.lViewId, 2, 0));
        QCOMPARE(oPage.GetCurViewId(), qint64(-1));
        oPage.OnReportEvent(CEventBean(113, oView.lViewId, 3, 0));
        QCOMPARE(oPage.GetCurViewId(), oView.lViewId);
        QCOMPARE(oPage.GetTitleLabel()->text(),
                 QStringLiteral("Current view sequence: Night plan    Current view: Lobby view"));
        oPage.OnViewPlanStop(3, oPlan.lPlanId);
        QVERIFY(!oPage.GetTitleBar()->isVisible());
        QVERIFY(oPage.GetViewSeqName().isEmpty());
        oPage.OnPageClose();
        QVERIFY(!oPage.GetTitleBar()->isVisible());
        QCOMPARE(oPage.GetCurViewId(), qint64(-1));
    }

    // Saving with no view current offers only a new name; the new view is
    // current then, and the next save offers its name.
    void saveViewNewThenExisting()
    {
        LiveForm oPage(0);
        QString strSaveText;
        ModalAnswer oFirst("ViewSaveDlg", [&strSaveText](QDialog* pDlg) {
            auto* pSave = pDlg->findChild<QRadioButton*>(QStringLiteral("btnSave"));
            strSaveText = pSave->isEnabled() ? pSave->text() : QString();
            pDlg->findChild<QLineEdit*>()->setText(QStringLiteral("Saved here"));
            pDlg->accept();
        });
        oPage.onSaveAsView();
        QCOMPARE(oFirst.Shown(), 1);
        QVERIFY(strSaveText.isEmpty());
        const qint64 lNew = oPage.GetCurViewId();
        QVERIFY(lNew > 0);
        CViewBean oStored;
        QCOMPARE(CServiceManager::GetInstance()->ViewGetElement(lNew, oStored), 0);
        QCOMPARE(oStored.nKind, int(VIEW_KIND_CUSTOM));
        QCOMPARE(oStored.strName, std::string("Saved here"));
        ModalAnswer oSecond("ViewSaveDlg", [&strSaveText](QDialog* pDlg) {
            auto* pSave = pDlg->findChild<QRadioButton*>(QStringLiteral("btnSave"));
            strSaveText = pSave->isEnabled() ? pSave->text() : QString();
            pDlg->reject();
        });
        oPage.onSaveAsView();
        QVERIFY(strSaveText.contains(QStringLiteral("Saved here")));
        oPage.OnDeleteView(static_cast<int>(lNew));
        QCOMPARE(oPage.GetCurViewId(), qint64(-1));
    }

    // The login's favourites answer reaches a page that follows the session
    // events, and stops with the page.
    void followsSessionEvents()
    {
        QWidget oHost;
        auto* pPage = new LiveForm(0, 0, &oHost);
        oHost.show();
        pPage->ConnectSessionEvents();
        SessionEvents* pEvents = SessionEvents::GetInstance();
        emit pEvents->hide_collect(false);
        emit pEvents->hide_chn_col_btn(false);
        QVERIFY(!pPage->GetButton("btnCollect")->isVisibleTo(pPage));
        QVERIFY(!pPage->GetChannelPanel()->IsColFlagShown());
        emit pEvents->hide_collect(true);
        emit pEvents->hide_chn_col_btn(true);
        QVERIFY(pPage->GetButton("btnCollect")->isVisibleTo(pPage));
        QVERIFY(pPage->GetChannelPanel()->IsColFlagShown());
        // Connecting again replaces the connections; a page gone receives
        // nothing.
        pPage->ConnectSessionEvents();
        emit pEvents->hide_collect(false);
        QVERIFY(!pPage->GetButton("btnCollect")->isVisibleTo(pPage));
        delete pPage;
        emit pEvents->hide_collect(true);
        emit pEvents->hide_chn_col_btn(true);
    }

    // Leaving full screen before the delay ran out: the delay no longer
    // completes the entering.
    void fullScreenLeftWithinDelay()
    {
        QWidget oHost;
        auto* pPage = new LiveForm(0, 0, &oHost);
        pPage->SetPageType(TAB_PAGE_LIVE1);
        oHost.resize(900, 600);
        oHost.show();
        QSignalSpy oFull(pPage, &PageForm::sig_full_screen);
        pPage->OnFullScreen();
        QVERIFY(pPage->IsFullScreen());
        QVERIFY(pPage->GetBlankFrame()->isVisibleTo(pPage));
        QVERIFY(pPage->GetPlayCtrl()->btnFull->isChecked());
        pPage->OnFullScreen();
        QVERIFY(!pPage->IsFullScreen());
        QVERIFY(!pPage->GetPlayCtrl()->btnFull->isChecked());
        // Whatever the timer does now, full screen stays left.
        pPage->OnFullScreenTimeout();
        test_wait::StaysStill(2 * LiveForm::kFullScreenDelayMs);
        QVERIFY(!pPage->isFullScreen());
        QVERIFY(!pPage->IsFullScreen());
        QCOMPARE(oFull.count(), 1);
        QCOMPARE(oFull.at(0).at(1).toBool(), false);
        QVERIFY(!(pPage->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(pPage->GetLeftPanel()->isVisibleTo(pPage));
    }

    void fullScreenEnteredAfterDelayAndLeftByEscape()
    {
        QWidget oHost;
        auto* pPage = new LiveForm(0, 0, &oHost);
        pPage->SetPageType(TAB_PAGE_LIVE1);
        oHost.show();
        QSignalSpy oFull(pPage, &PageForm::sig_full_screen);
        pPage->OnFullScreen();
        QTRY_COMPARE(oFull.count(), 1);
        QCOMPARE(oFull.at(0).at(1).toBool(), true);
        QVERIFY(!pPage->GetLeftPanel()->isVisibleTo(pPage));
        QTest::keyRelease(pPage, Qt::Key_Escape);
        QVERIFY(!pPage->IsFullScreen());
        QCOMPARE(oFull.count(), 2);
        QCOMPARE(oFull.at(1).at(1).toBool(), false);
    }

    // "Resume" never pauses and "Pause" never resumes, whatever the bar
    // shows; without a sequence they do nothing.
    void pauseAndResumeFollowTheSequence()
    {
        LiveForm oPage(0);
        oPage.resize(900, 600);
        oPage.show();
        LiveVideoManager* pGrid = oPage.GetVideoManager();
        pGrid->SetSelPane(0);
        oPage.OnResume();
        oPage.OnPause();
        QVERIFY(!oPage.GetPlayCtrl()->btnNext->isEnabled());
        pGrid->OnPlayPatrol(1);
        VideoSeqDisplay* pSeq = pGrid->GetPane(0)->GetSeqDisplay();
        QTRY_VERIFY(pSeq->IsRunning());
        QVERIFY(!pSeq->IsPaused());
        // A stale bar shows "Resume" while the sequence runs.
        oPage.GetPlayCtrl()->SetPauseState(true);
        oPage.OnResume();
        QVERIFY(!pSeq->IsPaused());
        QVERIFY(!oPage.GetPlayCtrl()->IsPaused());
        oPage.OnPause();
        QVERIFY(pSeq->IsPaused());
        QVERIFY(oPage.GetPlayCtrl()->IsPaused());
        oPage.OnPause();
        QVERIFY(pSeq->IsPaused());
        oPage.OnResume();
        QVERIFY(!pSeq->IsPaused());
        QVERIFY(oPage.GetPlayCtrl()->btnNext->isEnabled());
        pGrid->CloseAllPanes();
    }

private:
    static CViewBean StoredView(const QString& strName)
    {
        CViewBean oView;
        oView.strName = strName.toStdString();
        oView.nKind = VIEW_KIND_CUSTOM;
        oView.nLayout = 3;
        CViewRes oRes;
        oRes.oChnRes.lChnId = kA1;
        oView.mapRes[0] = oRes;
        CServiceManager::GetInstance()->ViewAddElement(oView);
        return oView;
    }

    demo_service::Fixture m_oService;
};

QTEST_MAIN(tst_LiveForm)
#include "tst_live_form.moc"
