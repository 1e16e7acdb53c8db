// Recorded video on a sub-window pane: the wall playback from the record
// query with its local preview, seeking, stopping a playback, a stop that
// fails, refusals for missing rights and refusals of the service.

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_queryrecord.h"

#include "framework/txt_errcode.h"
#include "video/timeline/playbacktimelineform.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_query_util.h"
#include "tests/wall/wall_test_util.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using wall_test::ChooseStartAndAccept;
using wall_test::DemoCamera;
using wall_test::kRoamingWall;
using wall_test::ServiceSubWnd;

namespace {

const int kSplitWnd = 1;    // layout 3: camera 1 live in sub-window 0, sub-window 1 empty
const QString kNoRecording = QStringLiteral("No recording for the specified time.");

// Answers the next modal record query: chooses a start and presses OK.
void AnswerNextQuery(bool* pAccepted)
{
    QTimer::singleShot(50, [pAccepted] {
        auto* pDlg = qobject_cast<WallQueryRecord*>(QApplication::activeModalWidget());
        if (!pDlg) {
            AnswerNextQuery(pAccepted);
            return;
        }
        *pAccepted = ChooseStartAndAccept(*pDlg);
        if (!*pAccepted)
            pDlg->reject();
    });
}

QString Describe(const CVideoWallSceneSubWndInfo& s)
{
    return QStringLiteral("chn %1 play %2").arg(s.lChnId).arg(s.nPlayType);
}

} // namespace

class tst_WallPanePlayback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startPlaysBackWithThePreview();
    void seek();
    void stopEndsThePlayback();
    void failedStopStartsNothing();
    void serviceRefusalKeepsTheRecord();
    void searchRecordPlaysTheChannelAskedFor();
    void windowClosedDuringQuery();
    void rightsRefusal_data();
    void rightsRefusal();
    void withoutDialog();
    void pauseAndSpeedReachTheWall();
    void refusedPauseKeepsTheState();

private:
    // A dialog accepted for camera 1 and a pane of sub-window 1 (empty).
    bool StartOnEmptyPane();

    wall_test::PaneFixture m_oFixture;
    std::unique_ptr<WallPane> m_pPane;
    std::unique_ptr<WallQueryRecord> m_pDlg;
};

void tst_WallPanePlayback::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallPanePlayback::init()
{
    QCOMPARE(m_oFixture.Start(), 0);
    svc_test::StartLogCapture();
}

void tst_WallPanePlayback::cleanup()
{
    svc_test::StopLogCapture();
    m_pDlg.reset();
    m_pPane.reset();
    m_oFixture.Stop();
}

bool tst_WallPanePlayback::StartOnEmptyPane()
{
    m_pPane = m_oFixture.MakePane(kSplitWnd, 1, 1);
    if (!m_pPane)
        return false;
    m_pDlg.reset(new WallQueryRecord);
    m_pDlg->SetChannel(DemoCamera(1));
    return ChooseStartAndAccept(*m_pDlg);
}

void tst_WallPanePlayback::startPlaysBackWithThePreview()
{
    QVERIFY(StartOnEmptyPane());
    QSignalSpy oStarted(m_pPane.get(), &WallPane::start_preview);
    test_notices::Notices oNotices;

    QCOMPARE(m_pPane->PlaybackByTime(m_pDlg.get()), 0);
    const CVideoWallSceneSubWndInfo oSub = ServiceSubWnd(kRoamingWall, kSplitWnd, 1);
    QCOMPARE(Describe(oSub), QStringLiteral("chn %1 play 4").arg(DemoCamera(1)));
    QVERIFY(oSub.nSessionId > 0);
    // The pane's record follows the service's.
    QCOMPARE(Describe(m_pPane->GetSubWndInfo()), Describe(oSub));
    QCOMPARE(m_pPane->GetSubWndInfo().nSessionId, oSub.nSessionId);
    // The playback state: date, recordings, source and start from the dialog.
    QCOMPARE(*m_pPane->GetPlaybackDate(), m_pDlg->GetDate());
    RECORD_SRC_E enSrc = RECORD_SRC_NONE;
    QVERIFY(*m_pPane->GetRecordList(enSrc) == m_pDlg->GetTimeline()->GetRecordMap());
    QCOMPARE(enSrc, RECORD_SRC_DEVICE);
    QCOMPARE(m_pPane->GetPlaybackStart(), m_pDlg->GetStartTime());
    // The local preview shows the playback.
    VideoPlay* pPreview = m_pPane->GetPreview();
    QVERIFY(pPreview);
    QVERIFY(!pPreview->isHidden());
    QVERIFY(!pPreview->IsLive());
    QCOMPARE(pPreview->GetScreen(), 14);
    QVERIFY(pPreview->GetPlaybackMgr()->GetRecordCache().contains(m_pDlg->GetDate()));
    QCOMPARE(oStarted.count(), 1);
    QCOMPARE(oNotices.Count(), 0);
    // The wall's notice of the change hands the pane the service's record:
    // it is the pane's own, so the preview goes on.
    QVERIFY(m_pPane->GetSubWndInfo() == oSub);
    CVideoWallSceneSubWndInfo oNotice = oSub;
    m_pPane->SetSubWndInfo(&oNotice);
    QVERIFY(m_pPane->IsPreviewVisible());
}

void tst_WallPanePlayback::seek()
{
    QVERIFY(StartOnEmptyPane());
    QCOMPARE(m_pPane->PlaybackByTime(m_pDlg.get()), 0);
    const RECORD_LIST lstDevice = m_pDlg->GetTimeline()->GetRecordMap().value(RECORD_SRC_DEVICE);
    test_notices::Notices oNotices;

    // Into a recording: accepted silently.
    m_pPane->PlayPreviewAt(lstDevice.front().nStartTime + 120);
    QCOMPARE(m_pPane->GetSeekTime(), lstDevice.front().nStartTime + 120);
    m_pPane->SeekWallPlayback();
    QCOMPARE(oNotices.Count(), 0);
    QVERIFY(wall_test::LogOf("wall_pane").isEmpty());
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 1).nPlayType, int(WALL_PLAY_PLAYBACK));

    // After the last recording of the day: the service refuses.
    m_pPane->PlayPreviewAt(lstDevice.back().nEndTime + 1);
    m_pPane->SeekWallPlayback();
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2057)});

    // A time still to come is refused by the pane itself.
    m_pPane->PlayPreviewAt(QDateTime::currentSecsSinceEpoch() + 3600);
    m_pPane->SeekWallPlayback();
    QCOMPARE(oNotices.Texts().size(), 2);
    QCOMPARE(oNotices.Texts().last(), kNoRecording);
}

void tst_WallPanePlayback::stopEndsThePlayback()
{
    QVERIFY(StartOnEmptyPane());
    QCOMPARE(m_pPane->PlaybackByTime(m_pDlg.get()), 0);
    QCOMPARE(m_pPane->OnStop(), 0);
    // The channel stays bound.
    QCOMPARE(Describe(ServiceSubWnd(kRoamingWall, kSplitWnd, 1)), QStringLiteral("chn %1 play 0").arg(DemoCamera(1)));
    QCOMPARE(Describe(m_pPane->GetSubWndInfo()), QStringLiteral("chn %1 play 0").arg(DemoCamera(1)));
    QCOMPARE(m_pPane->GetSubWndInfo().nSessionId, 0);
}

void tst_WallPanePlayback::failedStopStartsNothing()
{
    m_pPane = m_oFixture.MakePane(kSplitWnd, 0, 1);
    QVERIFY(m_pPane);
    m_pDlg.reset(new WallQueryRecord);
    m_pDlg->SetChannel(DemoCamera(1));
    QVERIFY(ChooseStartAndAccept(*m_pDlg));
    const QString strLive = QStringLiteral("chn %1 play 2").arg(DemoCamera(1));
    QCOMPARE(Describe(m_pPane->GetSubWndInfo()), strLive);

    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallStopPlay", 13, 1);
    QCOMPARE(m_pPane->PlaybackByTime(m_pDlg.get()), 13);
    // One notice, of the stop; the live goes on and no playback was asked for.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(13)});
    QCOMPARE(Describe(ServiceSubWnd(kRoamingWall, kSplitWnd, 0)), strLive);
    QCOMPARE(Describe(m_pPane->GetSubWndInfo()), strLive);
    QVERIFY(!m_pPane->GetPreview());
}

void tst_WallPanePlayback::serviceRefusalKeepsTheRecord()
{
    QVERIFY(StartOnEmptyPane());
    const CVideoWallSceneSubWndInfo oBefore = m_pPane->GetSubWndInfo();
    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallPlaybackByTime", 2059, 1);
    QCOMPARE(m_pPane->PlaybackByTime(m_pDlg.get()), 2059);
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2059)});
    QVERIFY(m_pPane->GetSubWndInfo() == oBefore);
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 1).nPlayType, int(WALL_PLAY_NONE));
    QVERIFY(!m_pPane->GetPreview());
}

void tst_WallPanePlayback::searchRecordPlaysTheChannelAskedFor()
{
    // The pane shows camera 1 live; the wall page asks for camera 2.
    m_pPane = m_oFixture.MakePane(kSplitWnd, 0, 1);
    QVERIFY(m_pPane);
    bool bAccepted = false;
    AnswerNextQuery(&bAccepted);
    QCOMPARE(m_pPane->SearchRecord(DemoCamera(2)), 0);
    QVERIFY(bAccepted);
    QCOMPARE(m_pPane->GetQueryDialog()->GetChannel(), DemoCamera(2));
    QCOMPARE(Describe(ServiceSubWnd(kRoamingWall, kSplitWnd, 0)), QStringLiteral("chn %1 play 4").arg(DemoCamera(2)));
    QCOMPARE(Describe(m_pPane->GetSubWndInfo()), QStringLiteral("chn %1 play 4").arg(DemoCamera(2)));
    QVERIFY(m_pPane->GetSubWndInfo() == ServiceSubWnd(kRoamingWall, kSplitWnd, 0));
}

void tst_WallPanePlayback::windowClosedDuringQuery()
{
    // A wall notice closes the window while the operator is in the query:
    // the window, its panes and the dialog go; nothing is asked of the
    // service afterwards.
    QVERIFY(m_oFixture.MakeScreen(kSplitWnd, 1));
    WallPane* pPane = m_oFixture.Screen()->GetPaneList().value(0);
    QVERIFY(pPane);
    QPointer<WallPane> pGuard(pPane);
    QPointer<WallQueryRecord> pDlgGone;
    bool bClosed = false;
    QTimer::singleShot(50, [&] {
        std::function<void()> close;
        close = [&] {
            auto* pDlg = qobject_cast<WallQueryRecord*>(QApplication::activeModalWidget());
            if (!pDlg)
                return QTimer::singleShot(20, close);
            pDlgGone = pDlg;
            m_oFixture.DeleteScreen();
            bClosed = true;
        };
        close();
    });
    QCOMPARE(pPane->SearchRecord(DemoCamera(2)), 0);
    QVERIFY(bClosed);
    QVERIFY(pGuard.isNull());
    QVERIFY(pDlgGone.isNull());
    QCOMPARE(Describe(ServiceSubWnd(kRoamingWall, kSplitWnd, 0)), QStringLiteral("chn %1 play 2").arg(DemoCamera(1)));
}

void tst_WallPanePlayback::rightsRefusal_data()
{
    QTest::addColumn<bool>("paneOwnSearch");   // OnSearchRecord, else SearchRecord(channel)
    QTest::addColumn<CHN_ID>("chn");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("log");
    QTest::addColumn<CHN_ID>("liveOnly");      // the channel whose rights are cut to live

    QTest::newRow("own search without playback right") << true << DemoCamera(1) << 2
                                                       << QStringLiteral("Chn [%1] no playback privilege").arg(DemoCamera(1))
                                                       << DemoCamera(1);
    QTest::newRow("wall page's search without playback right")
        << false << DemoCamera(1) << 2 << QStringLiteral("Chn [%1] no playback privilege").arg(DemoCamera(1))
        << DemoCamera(1);
    // The bound channel may be played back; the one asked for may not.
    QTest::newRow("wall page's search of another channel without playback right")
        << false << DemoCamera(2) << 2 << QStringLiteral("Chn [%1] no playback privilege").arg(DemoCamera(2))
        << DemoCamera(2);
    QTest::newRow("wall page's search of no channel") << false << CHN_ID(-1) << 4 << QStringLiteral("Invalid chn [-1]")
                                                      << DemoCamera(1);
}

void tst_WallPanePlayback::rightsRefusal()
{
    QFETCH(bool, paneOwnSearch);
    QFETCH(CHN_ID, chn);
    QFETCH(int, level);
    QFETCH(QString, log);
    QFETCH(CHN_ID, liveOnly);

    QCOMPARE(svc_test::SetChannelPrivilege(liveOnly, 1), 0);
    m_pPane = m_oFixture.MakePane(kSplitWnd, 0, 1);
    QVERIFY(m_pPane);
    QCOMPARE(bool(m_pPane->GetChnRights() & 2), liveOnly != DemoCamera(1));
    if (paneOwnSearch)
        m_pPane->OnSearchRecord();
    else
        QCOMPARE(m_pPane->SearchRecord(chn), 0);
    // Refused before any dialog or service call.
    QVERIFY(!m_pPane->GetQueryDialog());
    QVERIFY(wall_test::HasLine(wall_test::LogOf("wall_pane"), "wall_pane", level, log));
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 0).nPlayType, int(WALL_PLAY_LIVE));
}

void tst_WallPanePlayback::withoutDialog()
{
    m_pPane = m_oFixture.MakePane(kSplitWnd, 1, 1);
    QVERIFY(m_pPane);
    QCOMPARE(m_pPane->PlaybackByTime(nullptr), 1);
    m_pPane->SeekWallPlayback();
    m_pPane->PlayPreviewAt(1000);
    m_pPane->SetPreviewSpeed(4);
    const QList<svc_test::LogLine> lstLog = wall_test::LogOf("wall_pane");
    QVERIFY(wall_test::HasLine(lstLog, "wall_pane", 4, QStringLiteral("Dlg is null")));
    QVERIFY(wall_test::HasLine(lstLog, "wall_pane", 4, QStringLiteral("pVideoPlay is null")));
    QCOMPARE(m_pPane->GetSeekTime(), N_TIME_T(1000));
}

// Pause, resume and speed of the sub-window reach the wall's playback; the
// pane keeps whether it paused it until the playback ends.
void tst_WallPanePlayback::pauseAndSpeedReachTheWall()
{
    QVERIFY(StartOnEmptyPane());
    QCOMPARE(m_pPane->PlaybackByTime(m_pDlg.get()), 0);
    const int nSession = m_pPane->GetSubWndInfo().nSessionId;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    bool bPaused = false;
    int nSpeed = 0;
    N_TIME_T lPos = 0;
    QVERIFY(!m_pPane->IsPlaybackPaused());

    QCOMPARE(m_pPane->OnPause(), 0);
    QVERIFY(m_pPane->IsPlaybackPaused());
    QCOMPARE(pSvc->VideoWallGetPlaybackState(kRoamingWall, kSplitWnd, 1, nSession, bPaused, nSpeed, lPos), 0);
    QVERIFY(bPaused);

    m_pPane->SetPreviewSpeed(PBSPEED_FF_4);
    QCOMPARE(pSvc->VideoWallGetPlaybackState(kRoamingWall, kSplitWnd, 1, nSession, bPaused, nSpeed, lPos), 0);
    QCOMPARE(nSpeed, int(PBSPEED_FF_4));

    QCOMPARE(m_pPane->OnResume(), 0);
    QVERIFY(!m_pPane->IsPlaybackPaused());
    QCOMPARE(pSvc->VideoWallGetPlaybackState(kRoamingWall, kSplitWnd, 1, nSession, bPaused, nSpeed, lPos), 0);
    QVERIFY(!bPaused);

    // A new record of the same playback keeps the state; a stop ends it.
    QCOMPARE(m_pPane->OnPause(), 0);
    CVideoWallSceneSubWndInfo oSame = m_pPane->GetSubWndInfo();
    oSame.nPreset = 3;
    m_pPane->SetSubWndInfo(&oSame);
    QVERIFY(m_pPane->IsPlaybackPaused());
    QCOMPARE(m_pPane->OnStop(), 0);
    QVERIFY(!m_pPane->IsPlaybackPaused());
}

void tst_WallPanePlayback::refusedPauseKeepsTheState()
{
    QVERIFY(StartOnEmptyPane());
    QCOMPARE(m_pPane->PlaybackByTime(m_pDlg.get()), 0);
    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallPausePlayback", 2059, 1);
    QCOMPARE(m_pPane->OnPause(), 2059);
    QVERIFY(!m_pPane->IsPlaybackPaused());
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2059)});
    // The preview was not paused either: the next pause goes through.
    QCOMPARE(m_pPane->OnPause(), 0);
    QVERIFY(m_pPane->IsPlaybackPaused());
}

QTEST_MAIN(tst_WallPanePlayback)
#include "tst_wall_pane_playback.moc"
