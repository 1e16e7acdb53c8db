// The recording download window: the 16-channel cap, the one-week range,
// the search (failures told, stopped between channels), downloads by file
// and by time with their report, the window staying open when none started,
// the channel filter by id, the speed setting and the disk space.

#include "download_window_fixture.h"

#include "favourites/collect_panel.h"
#include "svc/servicemanager.h"
#include "svc/ptz/ptz_testseam.h"
#include "playback/search_record_thread.h"
#include "svc/resultcode.h"
#include "trees/treemodel.h"
#include "tests/notices_capture.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/tables/customtablewdt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>

using namespace download_test;

// Drives the real download window against a service that is started before and stopped after every
// test. Tests that use the window open it for a start day, tick cameras, search, and then press
// its buttons, comparing the captured notices with the exact texts a user would see. Failures are
// injected by operation name, and the downloaded files are counted on disk. Two tests go below the
// window: one runs the search thread directly, the other builds the channel panel alone.
class tst_MultiDownloadWindow : public QObject, protected Fixture
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(StartService()); }
    void cleanup() { StopService(); }

    void searchRange_data();
    void searchRange();
    void sixteenChannelCap();
    void searchFailureShown();
    void searchStopsBetweenChannels();
    void downloadByTime();
    void downloadByFile();
    void noneStartedStaysOpen();
    void byTimeNeedsSearch();
    void channelFilterById();
    void diskSpaceShown();
    void channelTreeReadOnce();

private:
    // Searches two cameras of recorder 101 over the week before kToday; both have recordings.
    bool SearchTwo();
};

// False when the search did not finish or either camera came back without recordings. Callers wrap
// it in QVERIFY, because their expected counts rest on both channels being present.
bool tst_MultiDownloadWindow::SearchTwo()
{
    Open(kToday.addDays(-7), 7);
    Check({Camera(101, 1), Camera(101, 2)});
    return Search() && m_pWindow->FoundRecords().size() == 2;
}

void tst_MultiDownloadWindow::searchRange_data()
{
    QTest::addColumn<qint64>("span");
    QTest::addColumn<QString>("notice");    // empty: searched
    // Seven days are 7 * 86400 = 604800 seconds. The limit itself is allowed and one second more
    // is refused.
    QTest::newRow("a week") << qint64(604800) << QString();
    QTest::newRow("a week and a second") << qint64(604801)
                                          << QStringLiteral("The search time should not exceed one week.");
    QTest::newRow("empty") << qint64(0) << QStringLiteral("The start time should be earlier than the end time.");
    QTest::newRow("backwards") << qint64(-60) << QStringLiteral("The start time should be earlier than the end time.");
}

void tst_MultiDownloadWindow::searchRange()
{
    QFETCH(qint64, span);
    QFETCH(QString, notice);
    Open(kToday.addDays(-8));
    const QDateTime start(kToday.addDays(-8), QTime(0, 0));
    // The end is derived from the start, so the span of the row is what the window sees, whatever
    // end it was opened with.
    m_pWindow->EndEdit()->setDateTime(start.addSecs(span));
    Check({Camera(101, 1)});
    test_notices::Notices oNotices;
    // Search() is expected to succeed even for a refused range. The refusal shows in the notice
    // and in the empty result.
    QVERIFY(Search());
    const QStringList texts = oNotices.Texts();
    if (notice.isEmpty()) {
        QVERIFY(!m_pWindow->FoundRecords().empty());
        // isHidden() looks at the label's own flag. isVisible() would also be false if a parent,
        // such as a tab page, were not showing.
        QVERIFY(!m_pWindow->RangeStart()->isHidden());
        QCOMPARE(m_pWindow->RangeStart()->text(), start.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
        QVERIFY(texts.isEmpty());
    } else {
        QCOMPARE(texts, QStringList(notice));
        QVERIFY(m_pWindow->FoundRecords().empty());
    }
}

void tst_MultiDownloadWindow::sixteenChannelCap()
{
    Open(kToday.addDays(-1));
    QList<CHN_ID> lst;
    // Four recorders with five cameras give 20 channels. The first 16 are all of 101 to 103 and
    // the first camera of 104.
    for (int dev = 101; dev <= 104; ++dev)
        for (int no = 1; no <= 5; ++no)
            lst << Camera(dev, no);
    test_notices::Notices oNotices;
    Check(lst.mid(0, 16));
    QCOMPARE(m_pWindow->SelectedChannels().size(), 16);
    QCOMPARE(oNotices.Count(), 0);
    // Two channels too many must raise one notice, not two, and leave the earlier 16 selected.
    Check(lst.mid(0, 18));
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Up to 16 video channels are allowed at a time.")});
    QCOMPARE(m_pWindow->SelectedChannels(), lst.mid(0, 16));
    // The tree's ticks are compared as well as the window's own list, so the two cannot drift
    // apart when ticks are refused.
    QList<CHN_ID> checked;
    m_pWindow->GroupPanel()->GetCheckedChnIds(checked, false, true);
    QCOMPARE(checked.size(), 16);
    // The search takes those 16 and clears the ticks.
    QVERIFY(Search());
    QVERIFY(!m_pWindow->FoundRecords().empty());
    // Requires that nothing outside the 16 was searched, but not that all 16 have recordings.
    for (const auto& entry : m_pWindow->FoundRecords())
        QVERIFY(lst.mid(0, 16).contains(entry.first));
    m_pWindow->GroupPanel()->GetCheckedChnIds(checked, false, true);
    QVERIFY(checked.isEmpty());
}

void tst_MultiDownloadWindow::searchFailureShown()
{
    Open(kToday.addDays(-1));
    Check({Camera(101, 1)});
    test_notices::Notices oNotices;
    // No count is given, so the operation keeps failing until ClearFailures(). Without that call
    // the next search would report the device again instead of "No recording.".
    svc_test::FailOperation("AvSearchRecord", SVC_ERR_DECODER_OFFLINE);
    QVERIFY(Search());
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Decoding device offline.")});
    svc_test::ClearFailures();
    // Nothing found and nothing failed: "No recording.", and By Time has no range.
    Open(kToday.addDays(2));
    Check({Camera(101, 1)});
    QVERIFY(Search());
    // The capture object lives through the whole test and gathers notices, so the later steps look
    // at the last one.
    QCOMPARE(oNotices.Texts().last(), QStringLiteral("No recording."));
    m_pWindow->Tabs()->setCurrentIndex(0);
    m_pWindow->DownloadButton()->click();
    QCOMPARE(oNotices.Texts().last(), QStringLiteral("Please search first."));
    QVERIFY(m_pWindow->isVisible());
}

void tst_MultiDownloadWindow::searchStopsBetweenChannels()
{
    QList<CRecordBean> lstReq;
    for (int no = 1; no <= 3; ++no) {
        CRecordBean req;
        req.lChnId = Camera(101, no);
        req.nStartTime = QDateTime(kToday.addDays(-7), QTime(0, 0)).toSecsSinceEpoch();
        req.nEndTime = QDateTime(kToday, QTime(0, 0)).toSecsSinceEpoch();
        req.nRecordSrc = RECSRC_DEVICE;
        lstReq << req;
    }
    SearchRecordThread stopped(lstReq);
    // The stop is set before start(), so the thread must honour a flag that is already there.
    // Resetting it at the beginning of the run would let the search go through.
    stopped.OnSetStop(true);
    stopped.start();
    // The members are read only after wait() has returned, when the thread no longer writes them.
    QVERIFY(stopped.wait(10000));
    QVERIFY(stopped.m_bStopped);
    QVERIFY(stopped.m_mapRecord.empty());
    SearchRecordThread whole(lstReq);
    whole.start();
    QVERIFY(whole.wait(10000));
    QVERIFY(!whole.m_bStopped);
    // The same requests without a stop yield one map entry per channel, which proves that the
    // empty map above came from the stop.
    QCOMPARE(int(whole.m_mapRecord.size()), 3);
}

void tst_MultiDownloadWindow::downloadByTime()
{
    QVERIFY(SearchTwo());
    const int nChannels = int(m_pWindow->FoundRecords().size());
    test_notices::Notices oNotices;
    m_pWindow->SpeedButton(DOWNLOAD_SPEED_NORMAL)->setChecked(true);
    m_pWindow->Tabs()->setCurrentIndex(0);
    m_pWindow->DownloadButton()->click();
    // By time, one download is started per channel, so two channels give "Result: 2 succeeded, 0
    // failed.".
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Result: %1 succeeded, 0 failed.").arg(nChannels)});
    QVERIFY(!m_pWindow->isVisible());
    // The window closes once the downloads are started, not when they are done. The files can be
    // counted only after the tasks are idle.
    QVERIFY(CDownloadTasks::Instance().WaitIdle(20000));
    QCOMPARE(Files().size(), nChannels);
    CRecordCfgParam cfg;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, cfg), 0);
    // The chosen speed must have been written to the system settings, not just used for this
    // download.
    QCOMPARE(cfg.nDownloadSpeed, int(DOWNLOAD_SPEED_NORMAL));
    // Shown again: the same rows, unchecked.
    m_pWindow->show();
    // Guards the loop below, which would pass without checking anything on an empty table.
    QVERIFY(m_pWindow->FileTable()->rowCount() > 0);
    for (int row = 0; row < m_pWindow->FileTable()->rowCount(); ++row)
        QVERIFY(!m_pWindow->FileTable()->IsRowChecked(row));
}

void tst_MultiDownloadWindow::downloadByFile()
{
    QVERIFY(SearchTwo());
    CustomTableWdt* pTable = m_pWindow->FileTable();
    QVERIFY(pTable->rowCount() >= 2);
    test_notices::Notices oNotices;
    // Nothing is ticked yet, so the click must only warn and leave the window open for another
    // try.
    m_pWindow->DownloadButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select at least one item.")});
    QVERIFY(m_pWindow->isVisible());
    pTable->SetRowChecked(0, true);
    pTable->SetRowChecked(1, true);
    // A hidden row is not downloaded.
    pTable->setRowHidden(1, true);
    // Rows 0 and 1 are both ticked but row 1 is hidden, so one download is expected, in the report
    // and on disk.
    m_pWindow->DownloadButton()->click();
    QCOMPARE(oNotices.Texts().last(), QStringLiteral("Result: 1 succeeded, 0 failed."));
    QVERIFY(!m_pWindow->isVisible());
    QVERIFY(CDownloadTasks::Instance().WaitIdle(20000));
    QCOMPARE(Files().size(), 1);
    // Column 1 holds a ByFileItem that carries the channel id. The cast is valid for items of that
    // column.
    const qint64 lChn = static_cast<ByFileItem*>(pTable->item(0, 1))->m_lValue;
    // The file carries the channel's name, not its id.
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(lChn, oChn), 0);
    QVERIFY2(Files().first().startsWith(QString::fromStdString(oChn.strName) + QLatin1Char('_')),
             qPrintable(Files().first()));
}

void tst_MultiDownloadWindow::noneStartedStaysOpen()
{
    QVERIFY(SearchTwo());
    const int nChannels = int(m_pWindow->FoundRecords().size());
    test_notices::Notices oNotices;
    // Every start fails, so both channels are counted as failed and the notice adds the reason.
    svc_test::FailOperation("AvRecordStartDownload", SVC_ERR_NO_CAMERA);
    m_pWindow->Tabs()->setCurrentIndex(0);
    m_pWindow->DownloadButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Result: 0 succeeded, %1 failed. The camera does not exist.")
                                               .arg(nChannels)});
    QVERIFY(m_pWindow->isVisible());
    // One of two failing: the window reports both and closes.
    svc_test::ClearFailures();
    // The count of 1 limits the failure to a single start: of two channels one succeeds and one
    // fails. The click reuses the records already found, without a new search.
    svc_test::FailOperation("AvRecordStartDownload", SVC_ERR_NO_CAMERA, 1);
    m_pWindow->DownloadButton()->click();
    QCOMPARE(oNotices.Texts().last(),
             QStringLiteral("Result: %1 succeeded, 1 failed. The camera does not exist.").arg(nChannels - 1));
    QVERIFY(!m_pWindow->isVisible());
}

void tst_MultiDownloadWindow::byTimeNeedsSearch()
{
    Open(kToday.addDays(-1));
    test_notices::Notices oNotices;
    // The button is pressed directly with no camera ticked, so the window must refuse before any
    // search begins.
    m_pWindow->SearchButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select video channels.")});
    m_pWindow->Tabs()->setCurrentIndex(0);
    m_pWindow->DownloadButton()->click();
    QCOMPARE(oNotices.Texts().last(), QStringLiteral("Please search first."));
    QVERIFY(m_pWindow->isVisible());
}

void tst_MultiDownloadWindow::channelFilterById()
{
    // Two channels of one name stay apart in the filter.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean chn;
    QCOMPARE(pSvc->GetChnInfo(Camera(101, 1), chn), 0);
    const std::string strName = chn.strName;
    QCOMPARE(pSvc->GetChnInfo(Camera(101, 2), chn), 0);
    // The second camera gets the first one's name before the search, so the filter is filled with
    // two equal texts that differ only in their data.
    chn.strName = strName;
    QCOMPARE(pSvc->ModifyChnInfo(chn), 0);
    QVERIFY(SearchTwo());
    QComboBox* pCbx = m_pWindow->ChannelFilter();
    // The filter has one entry more than there are channels. That entry comes first, which is why
    // a channel's index must be above 0; findData() gives -1 when the id is missing.
    QCOMPARE(pCbx->count(), 1 + int(m_pWindow->FoundRecords().size()));
    QVERIFY(pCbx->count() >= 3);
    CustomTableWdt* pTable = m_pWindow->FileTable();
    const int nIndex = pCbx->findData(qint64(Camera(101, 2)));
    QVERIFY(nIndex > 0);
    pCbx->setCurrentIndex(nIndex);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the slot is also called directly.
    m_pWindow->OnNameAndTypeFilter(nIndex);
    int nShown = 0;
    for (int row = 0; row < pTable->rowCount(); ++row) {
        if (pTable->isRowHidden(row))
            continue;
        ++nShown;
        QCOMPARE(static_cast<ByFileItem*>(pTable->item(row, 1))->m_lValue, qint64(Camera(101, 2)));
    }
    // The visible rows must be all the records of that channel, not merely some of them.
    QCOMPARE(nShown, int(m_pWindow->FoundRecords().at(Camera(101, 2)).size()));
}

void tst_MultiDownloadWindow::diskSpaceShown()
{
    Open(kToday.addDays(-1));
    const QString text = m_pWindow->DiskSpaceLabel()->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\dGB$")).match(text).hasMatch(), qPrintable(text));
    QVERIFY(text != QStringLiteral("0.0GB"));
    // Read again on showing: a download folder on a disk without space.
    CRecordCfgParam cfg;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, cfg), 0);
    cfg.strDownloadPath = QStringLiteral("/proc/no-such-folder/");
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, cfg), 0);
    // show() does nothing on a window that is already visible, so it is hidden first to make the
    // new folder count.
    m_pWindow->hide();
    m_pWindow->show();
    QCOMPARE(m_pWindow->DiskSpaceLabel()->text(), QStringLiteral("0.0GB"));
}

void tst_MultiDownloadWindow::channelTreeReadOnce()
{
    // The tree is built once, through the window's own queries: a failing
    // first read of the organisations leaves it empty, no second read fills it.
    MultiDownloadChnPanel oFull;
    // The panel built without a failure shows that the site has organisations, so the empty tree
    // below can come only from the failed read.
    QVERIFY(oFull.GetModel()->rowCount() > 0);
    // Just the first read fails. A second attempt would succeed and fill the tree, and the row
    // count would reveal it.
    svc_test::FailOperation("OrgGetRootOrgList", SVC_ERR_TIMEOUT, 1);
    MultiDownloadChnPanel oPanel;
    QCOMPARE(oPanel.GetModel()->rowCount(), 0);
}

QTEST_MAIN(tst_MultiDownloadWindow)
#include "tst_multi_downloadwindow.moc"
