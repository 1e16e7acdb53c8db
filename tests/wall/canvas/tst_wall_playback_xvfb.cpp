// A wall window plays back from an instant clicked on the record query's
// timeline, in a real X server with the program's style sheet: the pane of
// window 1 that shows camera 1 live opens "Search Recording", a day with
// playable device recordings is chosen, a click on the device row plays the preview
// from that instant, OK starts the playback on the wall sub-window from it
// with the preview's session, and the pane shows the playback preview.
// With WC_SHOT_DIR set it saves wall_queryrecord.png (the dialog).
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x1024x24" tst_wall_playback_xvfb

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_queryrecord.h"
#include "wall/canvas/wall_screen.h"

#include "video/timeline/playbacktimelineform.h"
#include "video/timeline/timelineview.h"
#include "video/timeline/timelineviewheader.h"
#include "widgets/time/custom_calendar.h"
#include "svc/servicemanager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using wall_test::DemoCamera;
using wall_test::kRoamingWall;

class tst_WallPlaybackXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsBackFromClickedInstant();

private:
    // Inside the modal dialog: picks a day with device recordings, clicks
    // the middle of its first recording on the device row, waits for the
    // preview to play, takes the screenshot and presses OK.
    void DriveDialog(WallQueryRecord* pDlg);

    wall_test::PaneFixture m_oFix;
    bool m_bDriven = false;
    N_TIME_T m_lClicked = 0;
    RECORD_SRC_E m_enClickedSrc = RECORD_SRC_NONE;
    unsigned int m_nPreviewSession = 0;
    QImage m_oShot;
    QString m_strFailure;
};

void tst_WallPlaybackXvfb::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(m_oFix.Start(), 0);
}

void tst_WallPlaybackXvfb::cleanupTestCase()
{
    m_oFix.Stop();
}

void tst_WallPlaybackXvfb::DriveDialog(WallQueryRecord* pDlg)
{
    auto fail = [&](const QString& strWhy) {
        m_strFailure = strWhy;
        pDlg->reject();
    };
    if (!QTest::qWaitForWindowExposed(pDlg))
        return fail(QStringLiteral("dialog not exposed"));

    // A day with device recordings, searched through the dialog's preview.
    PlayBackTimelineForm* pTimeline = pDlg->GetTimeline();
    auto* pCalendar = pDlg->GetCalendar()->findChild<QCalendarWidget*>();
    if (!pCalendar)
        return fail(QStringLiteral("no calendar"));
    RECORD_LIST lstDevice;
    QDate oAsked;
    bool bAnswered = false;
    const QMetaObject::Connection oConnection = connect(
        pDlg->GetPreview()->GetPlaybackMgr(),
        QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), pDlg,
        [&](QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>*, int) { bAnswered = bAnswered || oDate == oAsked; });
    for (int nBack = 1; nBack <= 10 && lstDevice.empty(); ++nBack) {
        oAsked = QDate::currentDate().addDays(-nBack);
        bAnswered = false;
        // Picked on the calendar as the operator does: the calendar and
        // the dialog keep the same day.
        pCalendar->setSelectedDate(oAsked);
        if (pDlg->GetDate() != oAsked || pDlg->GetCalendar()->GetSelectedDate() != oAsked) {
            disconnect(oConnection);
            return fail(QStringLiteral("the calendar's day and the dialog's differ"));
        }
        // Smart-search segments never start a run: only the others play.
        if (QTest::qWaitFor([&] { return bAnswered; }, 5000))
            for (const CRecordBean& oRec : pTimeline->GetRecordMap().value(RECORD_SRC_DEVICE))
                if (oRec.nRecordType != RECORD_TYPE_SMART)
                    lstDevice.push_back(oRec);
    }
    disconnect(oConnection);
    QTest::qWait(300);      // the timeline settles on the day
    if (lstDevice.empty())
        return fail(QStringLiteral("no day with device recordings"));

    // The middle of the first playable recording, on the device row.
    const CRecordBean& oRec = lstDevice.front();
    const N_TIME_T lTarget = (oRec.nStartTime + oRec.nEndTime) / 2;
    TimelineView* pView = pTimeline->GetTimelineView();
    TimeLineViewHeader* pHeader = pView->GetHeader();
    const QRect rcRow = pView->visualRect(pView->model()->index(1, 0));
    if (!rcRow.isValid() || TimelineView::RowToSrc(1) != RECORD_SRC_DEVICE)
        return fail(QStringLiteral("no device row"));
    const double dX = rcRow.left() + double(lTarget - pHeader->GetVisibleStart()) * rcRow.width() / pHeader->GetShowTime();
    const QPoint ptClick(int(dX), rcRow.center().y());
    if (!pView->viewport()->rect().contains(ptClick))
        return fail(QStringLiteral("recording outside the visible window"));

    QSignalSpy oPlay(pTimeline, &PlayBackTimelineForm::playRecord);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, ptClick);
    if (oPlay.count() != 1)
        return fail(QStringLiteral("the click asked for no play"));
    m_lClicked = oPlay.first().at(0).value<N_TIME_T>();
    m_enClickedSrc = oPlay.first().at(1).value<RECORD_SRC_E>();

    // The preview plays from the instant.
    VideoPlay* pPreview = pDlg->GetPreview();
    const N_HWND hWnd = pPreview->GetPlaybackMgr()->GetHwnd();
    if (!QTest::qWaitFor([&] {
            unsigned int nSession = 0;
            return CServiceManager::GetInstance()->AvGetPlaySessioID(hWnd, nSession) == 0 && nSession != 0;
        }, 5000))
        return fail(QStringLiteral("the preview does not play"));
    CServiceManager::GetInstance()->AvGetPlaySessioID(hWnd, m_nPreviewSession);
    QTest::qWait(1500);     // a few pictures and the play marker

    m_oShot = pDlg->screen()->grabWindow(pDlg->winId()).toImage();
    const QByteArray shotDir = qgetenv("WC_SHOT_DIR");
    if (!shotDir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(shotDir));
        m_oShot.save(QDir(QString::fromLocal8Bit(shotDir)).filePath(QStringLiteral("wall_queryrecord.png")));
    }

    QWidget* pBar = pDlg->findChild<QWidget*>(QStringLiteral("PanelBackgroud8"));
    QTest::mouseClick(pBar->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    m_bDriven = pDlg->result() == 1;
    if (!m_bDriven)
        fail(QStringLiteral("OK did not pass"));
}

void tst_WallPlaybackXvfb::playsBackFromClickedInstant()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    WallPane* pPane = m_oFix.ShowScreen(1, 1);
    QVERIFY(pPane);
    QCOMPARE(pPane->GetSubWndInfo().lChnId, DemoCamera(1));
    QVERIFY(pPane->GetChnRights() & 2);

    test_notices::Notices oNotices;
    QTimer::singleShot(0, this, [this] {
        std::function<void()> find;
        find = [this, &find] {
            if (auto* pDlg = qobject_cast<WallQueryRecord*>(QApplication::activeModalWidget()))
                DriveDialog(pDlg);
            else
                QTimer::singleShot(20, this, find);
        };
        find();
    });
    pPane->OnSearchRecord();
    QVERIFY2(m_strFailure.isEmpty(), qPrintable(m_strFailure));
    QVERIFY(m_bDriven);

    // The sub-window plays back from the clicked instant with the session
    // the preview had.
    QCOMPARE(m_enClickedSrc, RECORD_SRC_DEVICE);
    const CVideoWallSceneSubWndInfo oSub = wall_test::ServiceSubWnd(kRoamingWall, 1, 0);
    QCOMPARE(oSub.nPlayType, int(WALL_PLAY_PLAYBACK));
    QCOMPARE(oSub.lChnId, DemoCamera(1));
    QVERIFY(m_nPreviewSession != 0);
    QCOMPARE(oSub.nSessionId, int(m_nPreviewSession));
    QCOMPARE(pPane->GetPlaybackStart(), m_lClicked);
    QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_PLAYBACK));
    QCOMPARE(oNotices.Count(), 0);

    // The pane shows the preview of the playback in its native window.
    QVERIFY(pPane->IsPreviewVisible());
    VideoPlay* pPreview = pPane->GetPreview();
    QCOMPARE(pPreview->GetScreen(), 14);
    QTRY_VERIFY_WITH_TIMEOUT(pPreview->GetPlayStatus().bPlaying != 0, 5000);

    // The dialog screenshot shows the day: more than a few colours.
    QVERIFY(!m_oShot.isNull());
    QVERIFY(shot_test::DistinctColours(m_oShot) > 20);
}

QTEST_MAIN(tst_WallPlaybackXvfb)
#include "tst_wall_playback_xvfb.moc"
