// The task window: download rows made, changed and announced by the
// service's task notices, the row checks and the row buttons (left button
// only), stopping, resuming, deleting and clearing real downloads, opening
// files and folders (a folder made when missing), and the configuration
// task groups with their progress and tally.

#include "playback/task/task_window.h"
#include "platform/file_programs.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/url_sink.h"

#include "svc/download/downloadtasks.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"

#include <QDesktopServices>
#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using test_notices::Notices;

namespace {

// Takes the device first, while MakeChnId() takes the channel number first; the arguments are
// swapped on purpose.
CHN_ID Camera(int nDev, int nNo)
{
    return MakeChnId(nNo, nDev);
}

// A moment of a day before the test day from which the camera recorded
// ten minutes on the device; 0 when there is none. The demo's recordings
// depend on the local day, so some days of some time zones are empty: the
// search goes back day by day.
N_TIME_T RecordedFrom(CHN_ID lChn)
{
    for (int nBack = 0; nBack < 30; ++nBack) {
        // Starts on the day before the manual clock's 10 December and goes back at most 30 days.
        // Midnight is local time, and adding 86399 reaches the last second of that day.
        const N_TIME_T lDay = QDateTime(QDate(2026, 12, 9).addDays(-nBack), QTime(0, 0)).toSecsSinceEpoch();
        RECORD_LIST lst;
        CServiceManager::GetInstance()->AvSearchRecord(lChn, RECSRC_DEVICE, RECTYPE_ALL, lDay, lDay + 86399, lst);
        for (const CRecordBean& r : lst) {
            // 660 seconds, less the 30 skipped at the start, leave at least 630, which covers the
            // ten minutes promised. The latest piece a test downloads ends at 360 seconds.
            if (r.nEndTime - r.nStartTime >= 660)
                return r.nStartTime + 30;
        }
    }
    // Callers must check for 0 before they start a download from the result.
    return 0;
}

} // namespace

class tst_TaskWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rowsFollowNotices_data();
    void rowsFollowNotices();
    void newestFirst();
    void checkAllToggles();
    void checksPrunedOnRemoval();
    void onlyLeftButtonActs_data();
    void onlyLeftButtonActs();
    void stopNeedsChecked();
    void stopResumeAndFinishReal();
    void stopAllAndClearFinished();
    void folderMadeAndOpened();
    void finishedFileShown();
    void playWithoutProgram_data();
    void playWithoutProgram();
    void configGroups();
    void treeRows();
    void showTab();

private:
    void Report(qint64 nId, int nState, int nProgress = 0, CHN_ID lChn = 0);
    CDownloadTaskBean Task(qint64 nId, int nState, int nProgress, CHN_ID lChn) const;
    void PressCell(int nRow, int nColumn, Qt::MouseButton eButton);
    // Waits until the row's task is in the state.
    bool WaitState(int nRow, int nState);

    // Holds the demo's data, the download folder and the save path of made-up tasks. It is shared
    // by all tests, so a folder one test makes is still there for the next.
    QTemporaryDir m_oDir;
    std::unique_ptr<TaskWindow> m_pWnd;
};

void tst_TaskWindow::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    // Set before the service starts, so the demo begins with the fixed noon and the days searched
    // by RecordedFrom() lie in the past.
    svc_test::UseManualClock(QDateTime(QDate(2026, 12, 10), QTime(12, 0)).toSecsSinceEpoch());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.filePath(QStringLiteral("data"))), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CRecordCfgParam cfg;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, cfg), 0);
    // The configuration is read first and only this field is changed, so the other record settings
    // go back as they were. The nested folder doesn't exist yet.
    cfg.strDownloadPath = m_oDir.filePath(QStringLiteral("downloads/a/b")) + QLatin1Char('/');
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, cfg), 0);
}

void tst_TaskWindow::cleanupTestCase()
{
    // Waits for running downloads to end before the service they work with is dropped.
    CDownloadTasks::Instance().WaitIdle(10000);
    demo_service::Drop();
}

void tst_TaskWindow::init()
{
    // Puts the step delay back to the value cleanup() also uses, since some tests slow the
    // downloads down.
    CDownloadTasks::SetStepDelay(-1);
    m_pWnd.reset(new TaskWindow);
    m_pWnd->resize(1176, 713);
    m_pWnd->show();
}

void tst_TaskWindow::cleanup()
{
    // The order matters: ask the downloads to stop, wait until they are idle, let the notices
    // still queued be delivered, and only then destroy the window that receives them.
    m_pWnd->StopAllDownloads();
    CDownloadTasks::Instance().WaitIdle(10000);
    svc_test::WaitForEvents();
    m_pWnd.reset();
    CDownloadTasks::SetStepDelay(-1);
}

// Builds a record without a channel name, so the name checked in the rows has to come from the
// window. A channel of 0 stands for camera 1 of device 101.
CDownloadTaskBean tst_TaskWindow::Task(qint64 nId, int nState, int nProgress, CHN_ID lChn) const
{
    CDownloadTaskBean oTask;
    oTask.nTaskId = nId;
    oTask.nState = nState;
    oTask.nProgress = nProgress;
    oTask.lChnId = lChn ? lChn : Camera(101, 1);
    // This folder is only named here, not made; tests that need it missing or present arrange that
    // themselves.
    oTask.strSavePath = m_oDir.filePath(QStringLiteral("none")).toStdString();
    oTask.strFileName = "clip.ts";
    return oTask;
}

void tst_TaskWindow::Report(qint64 nId, int nState, int nProgress, CHN_ID lChn)
{
    // As the service thread hands it over: the record lives only during the call.
    CDownloadTaskBean oTask = Task(nId, nState, nProgress, lChn);
    // The last argument tells what the pointer in the third is: 1 a download record, and in
    // configGroups() 2 a list of ids and 3 a single result.
    CEventBean oEvent(EVENT_TASK_PROGRESS, nId, reinterpret_cast<qint64>(&oTask), 1);
    m_pWnd->Update(&oEvent);
    // Spoils the record after Update() has returned but before queued work runs. If the window
    // kept the pointer instead of a copy, the row would show -7 and the progress check in
    // rowsFollowNotices() would fail.
    oTask.nProgress = -7;
    QCoreApplication::processEvents();
}

// Sends real mouse events to the viewport, because visualRect() gives viewport coordinates. The
// button is thus found from the position, as it is for a user.
void tst_TaskWindow::PressCell(int nRow, int nColumn, Qt::MouseButton eButton)
{
    RecDownloadTableView* pView = m_pWnd->DownloadTable();
    const QRect rc = pView->visualRect(pView->model()->index(nRow, nColumn));
    QTest::mousePress(pView->viewport(), eButton, Qt::NoModifier, rc.center());
    QTest::mouseRelease(pView->viewport(), eButton, Qt::NoModifier, rc.center());
}

bool tst_TaskWindow::WaitState(int nRow, int nState)
{
    // The size is tested first, so at() isn't reached while the row doesn't exist yet. Events are
    // handled during the wait, and after ten seconds without a match the result is false.
    return QTest::qWaitFor([&] { return m_pWnd->Tasks().size() > nRow && m_pWnd->Tasks().at(nRow).nState == nState; },
                           10000);
}

void tst_TaskWindow::rowsFollowNotices_data()
{
    QTest::addColumn<QList<int>>("states");     // reported one after the other for one task
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastState");
    QTest::addColumn<QStringList>("notices");
    const QString strCreated = QStringLiteral("A recording download task is created(A Entrance).");
    const QString strDone = QStringLiteral("Recording download(A Entrance) completed.");
    const QString strStopped = QStringLiteral("Recording download(A Entrance) stopped.");
    // Only state 3, waiting, makes a row. Other states reported for an id the window doesn't know
    // leave no row and no notice; the -1 is not compared, as there is no task.
    for (int nState : {0, 1, 2, 4})
        QTest::newRow(qPrintable(QStringLiteral("unknown task in state %1").arg(nState)))
            << QList<int>{nState} << 0 << -1 << QStringList();
    QTest::newRow("waiting, running, finished") << QList<int>{3, 0, 1} << 1 << 1 << QStringList{strCreated, strDone};
    // A repeated completion is announced again; notices are not merged by task.
    QTest::newRow("two completions") << QList<int>{3, 1, 1} << 1 << 1
                                     << QStringList{strCreated, strDone, strDone};
    QTest::newRow("stopped") << QList<int>{3, 0, 2} << 1 << 2 << QStringList{strCreated, strStopped};
    // Waiting for a known id reuses its row, so there is no second "created" notice.
    QTest::newRow("waiting again keeps one row") << QList<int>{3, 2, 3} << 1 << 3
                                                 << QStringList{strCreated, strStopped};
}

void tst_TaskWindow::rowsFollowNotices()
{
    QFETCH(QList<int>, states);
    QFETCH(int, rows);
    QFETCH(int, lastState);
    QFETCH(QStringList, notices);
    Notices oNotices;
    QSignalSpy oStatus(m_pWnd.get(), &TaskWindow::update_status);
    // The progress grows by 30 with each report. For the states 3, 0, 1 it is 0, 30 and 60, and
    // the row must end with the last one even though the task is finished.
    for (int i = 0; i < states.size(); ++i)
        Report(9001, states.at(i), i * 30);
    QCOMPARE(m_pWnd->Tasks().size(), rows);
    // The status signal comes once for each report, also for those that made no row.
    QCOMPARE(oStatus.count(), states.size());
    if (rows) {
        QCOMPARE(m_pWnd->Tasks().first().nState, lastState);
        QCOMPARE(m_pWnd->Tasks().first().strChnName, std::string("A Entrance"));
        QCOMPARE(m_pWnd->Tasks().first().nProgress, (states.size() - 1) * 30);
        // Both a running and a waiting task count as downloading.
        QCOMPARE(m_pWnd->IsDownloading(), lastState == 0 || lastState == 3);
    }
    QCOMPARE(oNotices.Texts(), notices);
    for (const PopMsg& oMsg : oNotices.All()) {
        QCOMPARE(oMsg.lType, 3);
        QCOMPARE(oMsg.lTaskType, 1);
    }
}

void tst_TaskWindow::newestFirst()
{
    Report(1, 3, 0, Camera(101, 1));
    Report(2, 3, 0, Camera(102, 2));
    QCOMPARE(m_pWnd->Tasks().size(), 2);
    // The second report went on top, so row numbers run against the order of arrival. The tests
    // below rely on this: after ids 1, 2, 3, row 0 is id 3.
    QCOMPARE(m_pWnd->Tasks().at(0).nTaskId, qint64(2));
    QCOMPARE(m_pWnd->Tasks().at(0).strChnName, std::string("B Reception"));
    QCOMPARE(m_pWnd->DownloadModel()->rowCount(), 2);
}

void tst_TaskWindow::checkAllToggles()
{
    DownloadInfoModel* pModel = m_pWnd->DownloadModel();
    // With no rows, "every row is checked" must not lead to anything odd: the click leaves the set
    // empty.
    m_pWnd->CheckAllButton()->click();
    QVERIFY(pModel->CheckedIds().isEmpty());
    for (qint64 n = 1; n <= 3; ++n)
        Report(n, 3);
    m_pWnd->CheckAllButton()->click();
    QCOMPARE(pModel->CheckedIds().size(), 3);
    for (int nRow = 0; nRow < 3; ++nRow)
        QCOMPARE(pModel->index(nRow, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m_pWnd->CheckAllButton()->click();
    QVERIFY(pModel->CheckedIds().isEmpty());
    // One row by its own check box.
    QVERIFY(pModel->setData(pModel->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    // Setting the same check twice keeps it: the value is stored, not toggled. Row 1 of three is
    // id 2.
    QVERIFY(pModel->setData(pModel->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(pModel->CheckedIds(), QSet<qint64>{2});
    QVERIFY(pModel->setData(pModel->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(pModel->CheckedIds().isEmpty());
}

void tst_TaskWindow::checksPrunedOnRemoval()
{
    DownloadInfoModel* pModel = m_pWnd->DownloadModel();
    for (qint64 n = 1; n <= 3; ++n)
        Report(n, 3);
    // Makes the oldest task, in the bottom row, the only one that the clear button may remove.
    Report(1, 1);
    m_pWnd->CheckAllButton()->click();
    QCOMPARE(pModel->CheckedIds().size(), 3);
    // Clearing the finished task takes its check along.
    m_pWnd->ClearFinishedButton()->click();
    QCOMPARE(m_pWnd->Tasks().size(), 2);
    QCOMPARE(pModel->CheckedIds(), (QSet<qint64>{2, 3}));
    // Every remaining row is checked: "√" now clears them.
    m_pWnd->CheckAllButton()->click();
    QVERIFY(pModel->CheckedIds().isEmpty());
    m_pWnd->CheckAllButton()->click();
    QCOMPARE(pModel->CheckedIds().size(), 2);
    // Called directly because a mouse press on a button cell clears all checks first, which would
    // hide whether the deletion removes only its own. Row 0 is id 3, so id 2 stays checked.
    m_pWnd->OnBtnOpenFolderAndDel(0, DL_COL_DELETE);
    QCOMPARE(pModel->CheckedIds(), QSet<qint64>{2});
}

void tst_TaskWindow::onlyLeftButtonActs_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("acts");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
}

void tst_TaskWindow::onlyLeftButtonActs()
{
    QFETCH(int, button);
    QFETCH(bool, acts);
    for (qint64 n = 1; n <= 2; ++n) {
        // The waiting report makes the row, and the finished one then ends the task; a finished
        // report alone would make none.
        Report(n, 3);
        Report(n, 1);
    }
    PressCell(0, DL_COL_DELETE, static_cast<Qt::MouseButton>(button));
    QCOMPARE(m_pWnd->Tasks().size(), acts ? 1 : 2);
}

void tst_TaskWindow::stopNeedsChecked()
{
    Notices oNotices;
    Report(1, 3);
    m_pWnd->StopButton()->click();
    // mid(1) skips the notice about the created task, which comes first.
    QCOMPARE(oNotices.Texts().mid(1), QStringList{"Please select at least one record."});
    // A click on a button cell clears the checks first.
    m_pWnd->CheckAllButton()->click();
    PressCell(0, DL_COL_FOLDER, Qt::LeftButton);
    QVERIFY(m_pWnd->DownloadModel()->CheckedIds().isEmpty());
}

void tst_TaskWindow::stopResumeAndFinishReal()
{
    // A large delay keeps the download going long enough to be stopped; it is lowered before the
    // resume so that the rest fits into the wait of WaitState().
    CDownloadTasks::SetStepDelay(400);
    const N_TIME_T lBegin = RecordedFrom(Camera(101, 1));
    QVERIFY(lBegin > 0);
    QCOMPARE(CServiceManager::GetInstance()->AvRecordStartDownload(Camera(101, 1), RECSRC_DEVICE, RECTYPE_ALL, lBegin,
                                                                    lBegin + 120, DOWNLOAD_SPEED_HIGH),
             0);
    // The row comes from the service's own notice and not from the call above, so the test has to
    // let events run until it appears.
    QTRY_COMPARE(m_pWnd->Tasks().size(), 1);
    QVERIFY(WaitState(0, DOWNLOAD_STATE_RUNNING));
    // Stop through the row's button.
    PressCell(0, DL_COL_ACTION, Qt::LeftButton);
    // The action column does what the state calls for: it stops a running task, resumes a stopped
    // one and, in finishedFileShown(), plays a finished one. Each press therefore waits for the
    // state before it.
    QVERIFY(WaitState(0, DOWNLOAD_STATE_STOPPED));
    QVERIFY(!m_pWnd->IsDownloading());
    // Resume: the same row runs again and ends with its file.
    CDownloadTasks::SetStepDelay(5);
    PressCell(0, DL_COL_ACTION, Qt::LeftButton);
    QVERIFY(WaitState(0, DOWNLOAD_STATE_FINISHED));
    // Resuming keeps the task's row instead of adding another.
    QCOMPARE(m_pWnd->Tasks().size(), 1);
    const CDownloadTaskItem& oTask = m_pWnd->Tasks().first();
    QCOMPARE(oTask.nProgress, 100);
    QVERIFY(QFileInfo::exists(QDir(QString::fromStdString(oTask.strSavePath)).filePath(
        QString::fromStdString(oTask.strFileName))));
}

void tst_TaskWindow::stopAllAndClearFinished()
{
    CDownloadTasks::SetStepDelay(400);
    const N_TIME_T lBegin = RecordedFrom(Camera(101, 1));
    QVERIFY(lBegin > 0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Two pieces of 60 seconds, starting 300 seconds apart, so both lie within the ten minutes
    // that RecordedFrom() promises.
    for (int n = 0; n < 2; ++n)
        QCOMPARE(pSvc->AvRecordStartDownload(Camera(101, 1), RECSRC_DEVICE, RECTYPE_ALL, lBegin + n * 300,
                                             lBegin + n * 300 + 60, DOWNLOAD_SPEED_HIGH),
                 0);
    // A third task exists only in the window. It needs the waiting report to get a row, and its
    // state 4 then makes it one the clear button removes.
    Report(77, 3);
    Report(77, 4);
    QTRY_COMPARE(m_pWnd->Tasks().size(), 3);
    QVERIFY(m_pWnd->IsDownloading());
    // Clearing keeps the running ones.
    m_pWnd->ClearFinishedButton()->click();
    QCOMPARE(m_pWnd->Tasks().size(), 2);
    QCOMPARE(m_pWnd->StopAllDownloads(), 2);
    QVERIFY(WaitState(0, DOWNLOAD_STATE_STOPPED));
    QVERIFY(WaitState(1, DOWNLOAD_STATE_STOPPED));
    QVERIFY(!m_pWnd->IsDownloading());
    // The answer is still 2 with both tasks already stopped, so it must not be read as the number
    // of running downloads.
    QCOMPARE(m_pWnd->StopAllDownloads(), 2);
    // Stopped tasks are cleared as well, not only finished ones.
    m_pWnd->ClearFinishedButton()->click();
    QVERIFY(m_pWnd->Tasks().isEmpty());
    // A second click with nothing left must do no harm.
    m_pWnd->ClearFinishedButton()->click();
    QVERIFY(m_pWnd->Tasks().isEmpty());
}

void tst_TaskWindow::folderMadeAndOpened()
{
    UrlSink oSink;
    const QString strNested = m_oDir.filePath(QStringLiteral("made/x/y/z"));
    // Makes each missing level of the path and returns the path it was given.
    QCOMPARE(TaskWindow::CreateFolderPath(strNested), strNested);
    QVERIFY(QFileInfo(strNested).isDir());
    // A missing folder of a task: made, then opened as a local URL.
    QDir(m_oDir.filePath(QStringLiteral("none"))).removeRecursively();
    // The folder was removed just above, since another test may have left it. The task is only
    // waiting and has no file, so the button opens the folder itself.
    Report(5, 3);
    QVERIFY(!QFileInfo::exists(m_oDir.filePath(QStringLiteral("none"))));
    PressCell(0, DL_COL_FOLDER, Qt::LeftButton);
    QVERIFY(QFileInfo(m_oDir.filePath(QStringLiteral("none"))).isDir());
    QCOMPARE(oSink.m_lstUrls, QList<QUrl>{QUrl::fromLocalFile(m_oDir.filePath(QStringLiteral("none")))});
}

void tst_TaskWindow::finishedFileShown()
{
    UrlSink oSink;
    Notices oNotices;
    // The check is replaced so that the result doesn't depend on the programs set up on the
    // machine running the test.
    FilePrograms::SetCheck([](const QString&) { return true; });
    QDir().mkpath(m_oDir.filePath(QStringLiteral("none")));
    // An empty file under the very folder and name that Task() gives is enough, since opening is
    // only recorded.
    QFile oFile(m_oDir.filePath(QStringLiteral("none/clip.ts")));
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.close();
    Report(6, 3);
    Report(6, 1);
    // Play opens the file itself, the folder button shows it in its folder.
    PressCell(0, DL_COL_ACTION, Qt::LeftButton);
    PressCell(0, DL_COL_FOLDER, Qt::LeftButton);
    QCOMPARE(oSink.m_lstUrls, (QList<QUrl>{QUrl::fromLocalFile(oFile.fileName()),
                                           QUrl::fromLocalFile(m_oDir.filePath(QStringLiteral("none")))}));
    // The play button of column 4 acts for a stopped task only.
    PressCell(0, DL_COL_PLAY, Qt::LeftButton);
    // Still two: the play column added nothing for a finished task, whose play button is in the
    // action column.
    QCOMPARE(oSink.m_lstUrls.size(), 2);
    QVERIFY(!oNotices.Texts().contains(QStringLiteral("Failed to open.")));
    QVERIFY(m_pWnd->NoProgramBar()->isHidden());
    // Takes the replaced check out again, so that later tests don't run with it.
    FilePrograms::SetCheck(nullptr);
}

// The two ways to play a file: the action column for a finished task, and the play column for a
// stopped one.
void tst_TaskWindow::playWithoutProgram_data()
{
    QTest::addColumn<int>("nState");
    QTest::addColumn<int>("nColumn");
    QTest::newRow("finished, action column") << 1 << int(DL_COL_ACTION);
    QTest::newRow("stopped, play column") << 2 << int(DL_COL_PLAY);
}

// Without a program for the file the window says so and offers its folder.
void tst_TaskWindow::playWithoutProgram()
{
    QFETCH(int, nState);
    QFETCH(int, nColumn);
    UrlSink oSink;
    QStringList lstAsked;
    FilePrograms::SetCheck([&lstAsked](const QString& strPath) {
        lstAsked << strPath;
        return false;
    });
    QDir().mkpath(m_oDir.filePath(QStringLiteral("none")));
    QFile oFile(m_oDir.filePath(QStringLiteral("none/clip.ts")));
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.close();
    Report(6, 3);
    Report(6, nState);
    QVERIFY(m_pWnd->NoProgramBar()->isHidden());
    PressCell(0, nColumn, Qt::LeftButton);
    // Reset right after the press and before any check: the function holds a reference to the
    // local list, and a failing QCOMPARE returns at once, which would leave that reference
    // dangling.
    FilePrograms::SetCheck(nullptr);
    // Asked exactly once and with the full path of the file, not just its name.
    QCOMPARE(lstAsked, QStringList{oFile.fileName()});
    QVERIFY(oSink.m_lstUrls.isEmpty());
    QVERIFY(!m_pWnd->NoProgramBar()->isHidden());
    QVERIFY(m_pWnd->NoProgramBar()->findChild<QLabel*>()->text()
            == QStringLiteral("No program is set to open this file."));
    // Opening the folder is also what takes the bar away again.
    m_pWnd->NoProgramFolderButton()->click();
    QCOMPARE(oSink.m_lstUrls, QList<QUrl>{QUrl::fromLocalFile(m_oDir.filePath(QStringLiteral("none")))});
    QVERIFY(m_pWnd->NoProgramBar()->isHidden());
}

void tst_TaskWindow::configGroups()
{
    Notices oNotices;
    m_pWnd->ShowTab(2);
    // Device ids and a channel id may stand in one list; each becomes one row of the group.
    const std::list<qint64> lstIds = {101, 102, Camera(103, 1)};
    CEventBean oStart(EVENT_TASK_PROGRESS, 7, reinterpret_cast<qint64>(&lstIds), 2);
    m_pWnd->Update(&oStart);
    QCoreApplication::processEvents();
    TaskTreeModel* pModel = m_pWnd->TreeModel();
    QCOMPARE(pModel->rowCount(), 1);
    TaskTreeItem* pGroup = pModel->Root()->Child(0);
    QCOMPARE(pGroup->ChildCount(), 3);
    QCOMPARE(UpgradeDelegate::GroupTitle(pGroup), QStringLiteral("Recording Schedule Configuration(3 Items)"));
    QVERIFY(pGroup->AnyWaiting());
    QVERIFY(m_pWnd->TreeView()->isExpanded(pModel->index(0, 0)));
    QCOMPARE(pGroup->Child(0)->m_info.strStatus, QStringLiteral("Waiting"));
    QVERIFY(pGroup->Child(0)->m_info.strTitle.endsWith(QLatin1String("192.0.2.11")));
    QCOMPARE(oNotices.Texts(), QStringList{"Started to configure recording schedules."});

    // Reports one item of task 7 as done. Task id and item id together pick the row, and the item
    // id may be a channel's even though the field is called lDevId.
    const auto result = [this](qint64 lId, int nResult) {
        CNewSubRecplanBean oDone;
        oDone.nTaskId = 7;
        oDone.lDevId = lId;
        oDone.nResult = nResult;
        CEventBean oEvent(EVENT_TASK_PROGRESS, 7, reinterpret_cast<qint64>(&oDone), 3);
        m_pWnd->Update(&oEvent);
        QCoreApplication::processEvents();
    };
    result(101, 0);
    result(102, 8);
    QVERIFY(pGroup->AnyWaiting());
    // A failed item counts as done. Two items at 100 and one at 0 make 200 / 3, cut to 66.
    QCOMPARE(pGroup->AverageProgress(), 66);
    result(Camera(103, 1), 0);
    QVERIFY(!pGroup->AnyWaiting());
    QCOMPARE(UpgradeDelegate::GroupTally(pGroup), QStringLiteral("2 succeeded, 1 failed."));
    QCOMPARE(pGroup->Child(0)->m_info.strStatus, QStringLiteral("Succeeded."));
    // The tally and this status come from the result code: 0 is a success, and the 8 reported for
    // item 102 a failure.
    QCOMPARE(pGroup->Child(1)->m_info.nStatus, 2);
    QVERIFY(m_pWnd->TreeView()->isExpanded(pModel->index(0, 0)));
    // A newer task goes on top.
    const std::list<qint64> lstOne = {104};
    CEventBean oNext(EVENT_TASK_PROGRESS, 8, reinterpret_cast<qint64>(&lstOne), 2);
    m_pWnd->Update(&oNext);
    QCoreApplication::processEvents();
    QCOMPARE(pModel->Root()->Child(0)->m_info.nTaskId, 8);
    // The older group is the same object, now one row lower, so a pointer to it stays good when a
    // newer task arrives.
    QCOMPARE(pModel->Root()->Child(1), pGroup);
}

void tst_TaskWindow::treeRows()
{
    TaskTreeModel* pModel = m_pWnd->TreeModel();
    QVERIFY(!pModel->removeRows(0, 0));
    // With no rows, position 1 lies past the end, so the call is refused; position 0 is accepted.
    QVERIFY(!pModel->insertRows(1, 1));
    QVERIFY(pModel->insertRows(0, 2));
    QCOMPARE(pModel->rowCount(), 2);
    QVERIFY(pModel->index(1, 0).isValid());
    // Groups without rows are hidden.
    pModel->Refresh();
    QVERIFY(m_pWnd->TreeView()->isRowHidden(0, QModelIndex()));
    // One child under the first group is enough for the next Refresh() to show it; without that
    // call the hidden state isn't checked again here.
    QVERIFY(pModel->insertRows(0, 1, pModel->index(0, 0)));
    pModel->Refresh();
    QVERIFY(!m_pWnd->TreeView()->isRowHidden(0, QModelIndex()));
    // Only two rows exist, so five from row 1 run past the end. The call is refused as a whole
    // instead of removing the one row it could.
    QVERIFY(!pModel->removeRows(1, 5));
    QVERIFY(pModel->removeRows(0, 2));
    QCOMPARE(pModel->rowCount(), 0);
    // FindIndex meets the first group of a task id.
    TaskTreeItem* pOld = pModel->AddTaskGroup(3, {CTaskItemInfo()}, 2);
    pModel->AddTaskGroup(3, {CTaskItemInfo()}, 2);
    pModel->Refresh();
    QCOMPARE(pModel->FindIndex(pOld).row(), 0);
    // A null item gives an invalid index, so callers can pass one on without checking it first.
    QVERIFY(!pModel->FindIndex(nullptr).isValid());
}

void tst_TaskWindow::showTab()
{
    QVERIFY(m_pWnd->IsDownloadPageShown());
    m_pWnd->ShowTab(2);
    QVERIFY(!m_pWnd->IsDownloadPageShown());
    QVERIFY(m_pWnd->ConfigTabButton()->isChecked());
    m_pWnd->ShowTab(0);
    // Both 2 and 3 lead away from the download page.
    m_pWnd->ShowTab(3);
    QVERIFY(!m_pWnd->IsDownloadPageShown());
    // The buttons must switch the page too, so the test first makes sure the other tab is the
    // current one.
    m_pWnd->ConfigTabButton()->click();
    m_pWnd->DownloadTabButton()->click();
    QVERIFY(m_pWnd->IsDownloadPageShown());
}

QTEST_MAIN(tst_TaskWindow)
#include "tst_task_window.moc"
