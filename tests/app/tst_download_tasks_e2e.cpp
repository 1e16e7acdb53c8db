// Downloads from the playback page followed in the task window, after a
// real login to the demo installation in a real X server (xvfb-run): a
// download by time and one by tag start from the download dialog, run with
// progress in the task window that the status bar opens, one is paused and
// resumed, both finish with their files, and the folder button opens the
// download folder (the desktop's file handler is replaced here). With
// WC_SHOT_DIR set the steps are saved as download_*.png.
#include "app/frame/frame.h"
#include "platform/file_programs.h"
#include "app/frame/framestatue.h"
#include "app/login/login_dlg.h"

#include "alarm/host/alarmout_ctrldlg.h"

#include "playback/page/playback_form.h"
#include "playback/page/playback_videomanager.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"
#include "playback/playback_videochnpanel.h"
#include "playback/record_download.h"
#include "playback/task/task_window.h"
#include "svc/recplan/beans_recplan.h"
#include "svc/download/downloadtasks.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"
#include "trees/device_panel.h"
#include "video/pane_dialogs.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"
#include "widgets/tables/customtablewdt.h"

#include "app_test_env.h"
#include "dialog_login.h"
#include "tests/url_sink.h"
#include "tests/video_probe.h"

#include <algorithm>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class tst_DownloadTasksE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void downloadsFollowedInTaskWindow();

private:
    // Presses the play bar's download button and lets fnDialog work the
    // download dialog that it opens.
    void RunDownloadDialog(PlayBackForm* pPage, std::function<void(RecordDownload*)> fnDialog)
    {
        bool bSeen = false;
        QTimer::singleShot(0, [&] {
            auto* pDlg = qobject_cast<RecordDownload*>(QApplication::activeModalWidget());
            if (!pDlg)
                return;
            bSeen = true;
            fnDialog(pDlg);
            if (pDlg->isVisible())
                pDlg->reject();
        });
        pPage->PlayCtrl()->ui->btnDownload->click();
        QVERIFY(bSeen);
    }
    static void PressCell(TaskWindow* pWnd, int nRow, int nColumn)
    {
        RecDownloadTableView* pView = pWnd->DownloadTable();
        const QRect rc = pView->visualRect(pView->model()->index(nRow, nColumn));
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    }
    static int RowOf(TaskWindow* pWnd, qint64 nTaskId)
    {
        for (int i = 0; i < pWnd->Tasks().size(); ++i) {
            if (pWnd->Tasks().at(i).nTaskId == nTaskId)
                return i;
        }
        return -1;
    }

    QDateTime m_oNow;
};

void tst_DownloadTasksE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    m_oNow = app_test::StandClocksAtAfternoon();
}

void tst_DownloadTasksE2e::cleanupTestCase()
{
    CDownloadTasks::SetStepDelay(-1);
    if (m_pDlg)
        m_pDlg->Logout(true);
    app_test::RunClocksFree();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_DownloadTasksE2e::downloadsFollowedInTaskWindow()
{
    Frame* pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(1600, 900);
    CServiceManager* pSvc = CServiceManager::GetInstance();

    // Downloads go to a folder of the test, slowly enough to pause one.
    const QString strDownloads = m_oDir.filePath(QStringLiteral("downloads")) + QLatin1Char('/');
    CRecordCfgParam oCfg;
    QCOMPARE(pSvc->GetSysConfig(SYSCFG_RECORD, oCfg), 0);
    oCfg.strDownloadPath = strDownloads;
    oCfg.nDownloadSpeed = DOWNLOAD_SPEED_HIGH;
    QCOMPARE(pSvc->SetSysConfig(SYSCFG_RECORD, oCfg), 0);
    CDownloadTasks::SetStepDelay(700);

    // A camera that recorded on the device today, and a tag in its recording.
    const CHN_ID lChn = MakeChnId(1, 101);
    const N_TIME_T lDayStart = QDateTime(m_oNow.date(), QTime(0, 0)).toSecsSinceEpoch();
    RECORD_LIST lstRec;
    QCOMPARE(pSvc->AvSearchRecord(lChn, RECSRC_DEVICE, RECTYPE_ALL, lDayStart, m_oNow.toSecsSinceEpoch(), lstRec), 0);
    N_TIME_T lFrom = 0;
    for (const CRecordBean& r : lstRec) {
        if (r.nRecordType != 5 && r.nEndTime - r.nStartTime >= 600 && r.nStartTime > lDayStart + 3600) {
            lFrom = r.nStartTime + 120;
            break;
        }
    }
    QVERIFY2(lFrom > 0, "no recording of ten minutes today");
    // The tag goes on the sources that recorded around it (the demo's
    // recordings differ by source and by the local day's time zone).
    for (tagRecordSrc eSrc : {RECSRC_CENTER, RECSRC_DEVICE}) {
        RECORD_LIST lstSrc;
        pSvc->AvSearchRecord(lChn, eSrc, RECTYPE_ALL, lFrom + 200 - 30, lFrom + 200 + 30, lstSrc);
        const bool bCovered = std::any_of(lstSrc.begin(), lstSrc.end(), [lFrom](const CRecordBean& r) {
            return r.nStartTime <= lFrom + 200 - 30 && r.nEndTime >= lFrom + 200 + 30;
        });
        if (!bCovered)
            continue;
        CPlaybackTagInfo oTag;
        oTag.lChnId = lChn;
        oTag.lTagTime = lFrom + 200;
        oTag.strTagName = "Gate";
        std::string strId;
        pSvc->AvAddChnTag(oTag, eSrc, strId);
    }

    // The home page's tile opens the playback page; the camera is searched.
    auto* pPage = app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPage);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            pPage->SelectChannels({lChn});
            QList<qint64> lstChecked;
            pPage->ChannelPanel()->GetCheckedChnIds(lstChecked, false, true);
            return lstChecked.size() == 1;
        }(),
        10000);
    pPage->QueryButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(pPage->Pane(0)->GetStatusBean()->GetPlayStatus().nPlayType, int(PLAYTYPE_RECORD), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!pPage->RightPanel()->m_pTagView->GetTagMap().empty(), 10000);
    // The download button shows now that the dialog exists.
    QPushButton* pDownload = pPage->PlayCtrl()->ui->btnDownload;
    QTRY_VERIFY(pDownload->isVisible());
    Shot(pFrame, "download_playback_page.png");

    TaskWindow* pTasks = pFrame->GetStatus()->GetTaskWindow();
    QVERIFY(pTasks);
    QVERIFY(pFrame->GetStatus()->TaskButton()->isVisible());
    QVERIFY(pTasks->isHidden());

    // By time: two minutes of the pane's day.
    RunDownloadDialog(pPage, [&](RecordDownload* pDlg) {
        QVERIFY(!pDlg->TabButton(RecordDownload::TYPE_TIME)->isHidden());
        QVERIFY(pDlg->TabButton(RecordDownload::TYPE_TAG)->isHidden());
        pDlg->TabButton(RecordDownload::TYPE_TIME)->click();
        CustomTableWdt* pTable = pDlg->Table(RecordDownload::TYPE_TIME);
        QCOMPARE(pTable->rowCount(), 1);
        qobject_cast<QDateTimeEdit*>(pTable->cellWidget(0, 1))->setDateTime(QDateTime::fromSecsSinceEpoch(lFrom));
        qobject_cast<QDateTimeEdit*>(pTable->cellWidget(0, 2))
            ->setDateTime(QDateTime::fromSecsSinceEpoch(lFrom + 120));
        qobject_cast<QCheckBox*>(pTable->cellWidget(0, 0))->setChecked(true);
        Shot(pDlg, "download_dialog_by_time.png");
        pDlg->DownloadButton()->click();
        QCOMPARE(pDlg->result(), int(QDialog::Accepted));
    });
    QTRY_COMPARE_WITH_TIMEOUT(pTasks->Tasks().size(), 1, 5000);
    const qint64 nTimeTask = pTasks->Tasks().first().nTaskId;

    // By tag: the tag list is open, so the dialog offers the tags.
    pPage->RightPanel()->ui->btnRecTag->click();
    QVERIFY(pPage->RightPanel()->ui->btnRecTag->isChecked());
    RunDownloadDialog(pPage, [&](RecordDownload* pDlg) {
        QVERIFY(!pDlg->TabButton(RecordDownload::TYPE_TAG)->isHidden());
        QVERIFY(pDlg->TabButton(RecordDownload::TYPE_TAG)->isChecked());
        CustomTableWdt* pTable = pDlg->Table(RecordDownload::TYPE_TAG);
        QVERIFY(pTable->rowCount() >= 1);
        QCOMPARE(pTable->item(0, 2)->text(), QStringLiteral("Gate"));
        qobject_cast<QCheckBox*>(pTable->cellWidget(0, 0))->setChecked(true);
        Shot(pDlg, "download_dialog_by_tag.png");
        pDlg->DownloadButton()->click();
        QCOMPARE(pDlg->result(), int(QDialog::Accepted));
    });
    QTRY_COMPARE_WITH_TIMEOUT(pTasks->Tasks().size(), 2, 5000);
    const qint64 nTagTask = pTasks->Tasks().first().nTaskId;
    QVERIFY(nTagTask != nTimeTask);
    const CDownloadTaskItem oTagRow = pTasks->Tasks().first();
    QCOMPARE(oTagRow.nStartTime, lFrom + 200 - 30);
    QCOMPARE(oTagRow.nEndTime, lFrom + 200 + 30);

    // The status bar's task button opens the window; both run with progress.
    pFrame->GetStatus()->TaskButton()->click();
    QTRY_VERIFY(pTasks->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const int nRow = RowOf(pTasks, nTagTask);
            return nRow >= 0 && pTasks->Tasks().at(nRow).nState == DOWNLOAD_STATE_RUNNING
                   && pTasks->Tasks().at(nRow).nProgress > 0;
        }(),
        10000);
    QVERIFY(pTasks->IsDownloading());
    QTRY_VERIFY(pFrame->GetStatus()->DownloadingLabel()->isVisible());
    Shot(pTasks, "download_tasks_running.png");

    // Pause the tag download with its stop button, then resume it.
    PressCell(pTasks, RowOf(pTasks, nTagTask), DL_COL_ACTION);
    QTRY_COMPARE_WITH_TIMEOUT(pTasks->Tasks().at(RowOf(pTasks, nTagTask)).nState, int(DOWNLOAD_STATE_STOPPED), 10000);
    pTasks->DownloadTable()->viewport()->repaint();
    Shot(pTasks, "download_tasks_paused.png");
    PressCell(pTasks, RowOf(pTasks, nTagTask), DL_COL_ACTION);
    QTRY_VERIFY_WITH_TIMEOUT(pTasks->Tasks().at(RowOf(pTasks, nTagTask)).nState != DOWNLOAD_STATE_STOPPED, 10000);
    QCOMPARE(pTasks->Tasks().size(), 2);

    // Both finish with their files.
    for (qint64 nId : {nTimeTask, nTagTask})
        QTRY_COMPARE_WITH_TIMEOUT(pTasks->Tasks().at(RowOf(pTasks, nId)).nState, int(DOWNLOAD_STATE_FINISHED), 20000);
    QVERIFY(!pTasks->IsDownloading());
    QTRY_VERIFY(pFrame->GetStatus()->TaskButton()->isVisible());
    for (const CDownloadTaskItem& oTask : pTasks->Tasks()) {
        QCOMPARE(oTask.nProgress, 100);
        const QString strFile = QDir(strDownloads).filePath(QString::fromStdString(oTask.strFileName));
        QVERIFY(QFileInfo(strFile).size() > 0);
        // A video that libavformat reads, as long as the span asked, within a frame or two.
        const ProbedVideo oVideo = ProbeVideo(strFile);
        QVERIFY2(oVideo.bOpened, qPrintable(strFile));
        QVERIFY(oVideo.dFps > 0);
        QVERIFY2(qAbs(oVideo.nDurationMs - (oTask.nEndTime - oTask.nStartTime) * 1000) <= 2 * 1000 / oVideo.dFps,
                 qPrintable(QString::number(oVideo.nDurationMs)));
    }
    pTasks->DownloadTable()->viewport()->repaint();
    Shot(pTasks, "download_tasks_finished.png");

    // The folder button shows the finished file in the download folder.
    UrlSink oSink;
    PressCell(pTasks, 0, DL_COL_FOLDER);
    QCOMPARE(oSink.m_lstUrls.size(), 1);
    QCOMPARE(QDir::cleanPath(oSink.m_lstUrls.first().toLocalFile()), QDir::cleanPath(strDownloads));
    // Without a program for the file, the window says so and offers its
    // folder; with one, Play opens the file itself.
    FilePrograms::SetCheck([](const QString&) { return false; });
    PressCell(pTasks, 0, DL_COL_ACTION);
    QCOMPARE(oSink.m_lstUrls.size(), 1);
    QTRY_VERIFY(pTasks->NoProgramBar()->isVisible());
    Shot(pTasks, "download_tasks_no_program.png");
    FilePrograms::SetCheck([](const QString&) { return true; });
    PressCell(pTasks, 0, DL_COL_ACTION);
    FilePrograms::SetCheck(nullptr);
    QCOMPARE(oSink.m_lstUrls.size(), 2);
    QVERIFY(QFileInfo(oSink.m_lstUrls.last().toLocalFile()).isFile());
    QVERIFY(pTasks->NoProgramBar()->isHidden());

    // A copy of recording schedules shows as a configuration group.
    std::list<qint64> lstCopy = {MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(1, 102)};
    CLocalRecordPlanBean oPlan;
    QCOMPARE(pSvc->CameraGetLocalRecordPlan(MakeChnId(1, 101), oPlan), 0);
    QCOMPARE(pSvc->CopyRecplan(lstCopy, oPlan, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(pTasks->TreeModel()->rowCount(), 1, 5000);
    TaskTreeItem* pGroup = pTasks->TreeModel()->Root()->Child(0);
    QTRY_VERIFY_WITH_TIMEOUT(!pGroup->AnyWaiting(), 5000);
    QCOMPARE(UpgradeDelegate::GroupTally(pGroup), QStringLiteral("3 succeeded, 0 failed."));
    pTasks->ConfigTabButton()->click();
    Shot(pTasks, "download_tasks_batch_config.png");
    pTasks->DownloadTabButton()->click();

    // The video pane's alarm output dialog, through the panes' hook.
    AlarmOutCtrlDlg::InstallPaneHook();
    bool bAlarmOut = false;
    QTimer::singleShot(0, [&] {
        auto* pDlg = qobject_cast<AlarmOutCtrlDlg*>(QApplication::activeModalWidget());
        if (!pDlg)
            return;
        bAlarmOut = true;
        pDlg->resize(600, 360);
        QWidget* pCell = pDlg->Table()->cellWidget(0, 2);
        QVERIFY(pCell);
        pCell->findChild<QPushButton*>(QStringLiteral("Action_Trigger"))->click();
        QCOMPARE(pDlg->Table()->item(0, 1)->text(), QStringLiteral("Triggered"));
        Shot(pDlg, "alarm_output_dialog.png");
        pDlg->CloseButton()->click();
    });
    PaneDialogs::AlarmOut()(pPage->Pane(0), MakeChnId(1, 102));
    QVERIFY(bAlarmOut);

    // Clearing the finished tasks empties the list; the window hides on "Close".
    pTasks->ClearFinishedButton()->click();
    QVERIFY(pTasks->Tasks().isEmpty());
    pTasks->hide();
}

QTEST_MAIN(tst_DownloadTasksE2e)
#include "tst_download_tasks_e2e.moc"
