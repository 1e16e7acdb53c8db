// Sub-window operations against the demo site's roaming wall: close and
// pause, the local live preview and its place in the grid, the preview kept
// or closed by the style refresh, presets, handing a screen's live session
// to the wall, the audio output, the context menu, the mouse and the
// preview's event filter.

#include "wall/config/wall_grid.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"
#include "tests/stays_still.h"

#include "framework/txt_errcode.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "video/video_play.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Window 1: layout 3, sub-window 0 plays "A Entrance" (PTZ) live; window 2:
// one empty sub-window.
const qint64 kWall = wall_test::kRoamingWall;
const int kBusyWnd = 1;
const int kFreeWnd = 2;
const qint64 kPortA = 3;        // an audio port of the wall's decoder

CHN_ID CameraA()
{
    return wall_test::DemoCamera(1);
}

CHN_ID CameraB()
{
    return wall_test::DemoCamera(2);
}

// Separators are skipped, so the expected lists in the menu tests name the entries alone and stay
// valid when entries are regrouped.
QStringList TextsOf(const QMenu& oMenu)
{
    QStringList lst;
    for (QAction* pAction : oMenu.actions()) {
        if (!pAction->isSeparator())
            lst << pAction->text();
    }
    return lst;
}

// The service's session on a native window: play type and channel.
QPair<int, qint64> SessionOf(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    if (CServiceManager::GetInstance()->AvPlayGetStatus(hWnd, oStatus) != 0)
        return qMakePair(0, qint64(0));
    return qMakePair(oStatus.nPlayType, qint64(oStatus.lChnId));
}

// The volume of the wall's output lChn as the service lists it, -1 if none.
int ServiceVolume(qint64 lChn)
{
    // The lookup mapOut[kWall] adds an empty list when the service returned nothing for this wall,
    // so the loop then simply does not run and -1 comes back.
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(mapOut);
    for (const CVideoWallAudioOut& oOut : mapOut[kWall]) {
        if (oOut.oAudioOut.lChnId == lChn)
            return oOut.oAudioOut.nVolume;
    }
    return -1;
}

// Without a matching entry the result is a default CAudioOutInfo. The tests read channel 0 in it
// as "this sub-window has no output", so that value must stay the default of lChnId.
CAudioOutInfo ServiceOut(int nWnd, int nSub)
{
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(mapOut);
    for (const CVideoWallAudioOut& oOut : mapOut[kWall]) {
        if (oOut.nWndId == nWnd && oOut.nSubWndId == nSub)
            return oOut.oAudioOut;
    }
    return CAudioOutInfo();
}

// Closes the menu that a handler runs as soon as it shows.
void CloseMenuWhenShown()
{
    // The zero timer fires when the event loop runs next. A handler calls this before its menu is
    // run, so the shot lands in the menu's own nested loop and ends it; without it the blocking
    // menu would hang the test. If no popup is open by then, nothing happens.
    QTimer::singleShot(0, [] {
        if (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
    });
}

// Counts the events of one type that reach the watched object.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type enType)
        : m_enType(enType)
    {
    }
    // Returning false lets the event go on to the watched object, so counting does not change what
    // the object does with it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_enType)
            ++m_nCount;
        return false;
    }
    int m_nCount = 0;

private:
    QEvent::Type m_enType;
};

} // namespace

// Tests come in two kinds. Those about one pane build it with the fixture's MakePane; those that
// need the canvas around it (audio channel choice, preview all, menus) use Canvas and PaneAt. In
// both, scene mode 1 is operating the wall and 2 is the task editor, which in these tests changes
// the pane's record but not the service. The checks therefore often compare the pane's record with
// the service's.
class tst_WallPaneOps : public QObject
{
    Q_OBJECT

private:
    // Started in init and stopped in cleanup, so each data row begins with a freshly started
    // service and changes made by one row do not leak into the next.
    wall_test::PaneFixture m_oFixture;
    // Raised by the dialog runner that Canvas installs, and set back to 0 in init. A test that
    // installs its own runner no longer counts here.
    int m_nDialogs = 0;

    // A canvas on the roaming wall with its scene loaded; its dialogs answer
    // 0 (cancel) and are counted.
    std::unique_ptr<WallScene> Canvas(int nSceneMode)
    {
        std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(kWall, true, nSceneMode);
        if (nSceneMode == 2) {
            // The task editor's canvas takes the wall's scene from its page.
            CVideoWallScene oScene;
            CServiceManager::GetInstance()->VideoWallGetCurScene(kWall, VIDEOWALL_TYPE_RXC, oScene);
            pCanvas->SetScene(oScene);
        } else {
            pCanvas->LoadCurScene();
        }
        // The runner stands in for running the dialog, so no modal window waits for input during a
        // test. The lambda holds this, which outlives the canvas because canvases are locals of
        // the test functions. A later SetDialogRunner call replaces it.
        pCanvas->SetDialogRunner([this](QDialog*) {
            ++m_nDialogs;
            return 0;
        });
        return pCanvas;
    }

    // The pane of a window (by its number: the task editor gives windows
    // ids of its own) and sub-window.
    static WallPane* PaneAt(WallScene* pCanvas, int nWndNo, int nSub)
    {
        for (WallScreen* pScreen : pCanvas->GetScreenList()) {
            if (pScreen->GetWndNo() != nWndNo)
                continue;
            for (WallPane* pPane : pScreen->GetPaneList()) {
                if (pPane->GetSubWndIndex() == nSub)
                    return pPane;
            }
        }
        return nullptr;
    }

    // A shown pane of the busy window's live sub-window with its preview
    // playing.
    std::unique_ptr<WallPane> PreviewingPane(int nSceneMode)
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, nSceneMode);
        if (!pPane)
            return pPane;
        pPane->resize(320, 240);
        pPane->show();
        pPane->OnPreview();
        return pPane;
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant, and types such as CHN_ID can be read
        // back from it only if the meta-type system knows them. One registration before the first
        // test is enough.
        wall_test::RegisterCanvasMetaTypes();
    }

    // Runs before every data row, not just once per test function. The second check pins the
    // starting state that many tests build on: sub-window 0 of the busy window is live. The log
    // capture starts last, so a log check does not see lines from starting the fixture.
    void init()
    {
        m_nDialogs = 0;
        QCOMPARE(m_oFixture.Start(), 0);
        QCOMPARE(wall_test::ServiceSubWnd(kWall, kBusyWnd, 0).nPlayType, int(WALL_PLAY_LIVE));
        svc_test::StartLogCapture();
    }

    // Qt Test calls this after a failed row too. The panes and canvases are locals of the test
    // function, so they are already destroyed when the fixture stops.
    void cleanup()
    {
        m_oFixture.Stop();
    }

    // ---- local preview --------------------------------------------------------------

    void previewPlaysTheBoundChannel_data()
    {
        QTest::addColumn<bool>("bAll");     // the window's "preview all"
        QTest::addColumn<int>("nStream");
        QTest::newRow("Preview") << false << 0;
        QTest::newRow("preview all: sub stream") << true << 1;
    }

    // Follows one preview through its whole life: started from the pane or by "preview all",
    // playing on its own native window, stopped, and started again in the same widget. The two
    // ways of starting differ in the stream: OnPreview takes stream 0, OnPreviewAll(true) takes
    // stream 1.
    void previewPlaysTheBoundChannel()
    {
        QFETCH(bool, bAll);
        QFETCH(int, nStream);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        pPane->show();
        QSignalSpy oStarted(pPane.get(), &WallPane::start_preview);
        // No preview has been started yet, so there is no native window to report. The same null
        // is expected again after the preview is closed.
        QCOMPARE(pPane->GetPreviewHwnd(), N_HWND(nullptr));
        if (bAll)
            pPane->OnPreviewAll(true);
        else
            pPane->OnPreview();

        VideoPlay* pPreview = pPane->GetPreview();
        QVERIFY(pPreview);
        QVERIFY(pPane->IsPreviewVisible());
        QCOMPARE(oStarted.count(), 1);
        QCOMPARE(pPreview->GetScreen(), 13);
        QVERIFY(pPreview->IsLive());
        QVERIFY(pPreview->IsWallPreview());
        QCOMPARE(pPreview->GetPaneMode(), pPane->GetWallType());
        // In the video area's place: inside the pane's border.
        QCOMPARE(pPreview->parentWidget(), pPane.get());
        // The preview leaves a one-pixel frame free on each side, where the pane's border is. A
        // pane of 100 by 80, for example, holds a preview of 98 by 78 at (1, 1).
        QCOMPARE(pPreview->geometry(), pPane->rect().adjusted(1, 1, -1, -1));
        QCOMPARE(pPane->GetPreviewHwnd(), pPreview->GetHwnd());
        // The session may appear in the service some time after the start call has returned, so
        // the check polls while events are processed. Reading the stream comes after it because
        // the status is meaningful only once the session is there.
        QTRY_COMPARE_WITH_TIMEOUT(SessionOf(pPreview->GetHwnd()), qMakePair(2, qint64(CameraA())), 5000);
        CPlayStatusBean oStatus;
        CServiceManager::GetInstance()->AvPlayGetStatus(pPreview->GetHwnd(), oStatus);
        QCOMPARE(oStatus.nStream, nStream);

        // Off: the preview is closed and hidden.
        QSignalSpy oPtz(pPane.get(), &WallPane::show_ptz);
        // Switching "preview all" off also closes a preview that was started singly with
        // OnPreview, as the first row shows.
        pPane->OnPreviewAll(false);
        QVERIFY(!pPane->IsPreviewVisible());
        QVERIFY(pPreview->isHidden());
        QCOMPARE(oPtz.count(), 1);
        QCOMPARE(oPtz.first().first().toBool(), false);
        QCOMPARE(pPane->GetPreviewHwnd(), N_HWND(nullptr));
        // The pane no longer hands out a native window, but the widget still exists, so its own
        // GetHwnd() is used to see that the session has ended.
        QTRY_COMPARE_WITH_TIMEOUT(SessionOf(pPreview->GetHwnd()).first, 0, 5000);
        // The preview is kept for the next time.
        pPane->OnPreview();
        // The pointer comparison proves reuse: closing hides the VideoPlay and does not delete it,
        // so pointers to it taken earlier stay valid across a stop and a restart.
        QCOMPARE(pPane->GetPreview(), pPreview);
        QVERIFY(pPane->IsPreviewVisible());
    }

    void previewAllFromTheCanvas()
    {
        std::unique_ptr<WallScene> pCanvas = Canvas(1);
        WallPane* pLive = PaneAt(pCanvas.get(), kBusyWnd, 0);
        WallPane* pEmpty = PaneAt(pCanvas.get(), kFreeWnd, 0);
        QVERIFY(pLive && pEmpty);
        pCanvas->StartPreviewAll();
        QVERIFY(pLive->IsPreviewVisible());
        // StartPreviewAll passes over a sub-window that plays nothing; it does not open an empty
        // preview there.
        QVERIFY(!pEmpty->IsPreviewVisible());
        QTRY_COMPARE_WITH_TIMEOUT(SessionOf(pLive->GetPreviewHwnd()), qMakePair(2, qint64(CameraA())), 5000);
        CPlayStatusBean oStatus;
        CServiceManager::GetInstance()->AvPlayGetStatus(pLive->GetPreviewHwnd(), oStatus);
        // Stream 1 again, the same as OnPreviewAll(true) gives on a single pane, although here the
        // call goes through the canvas.
        QCOMPARE(oStatus.nStream, 1);
        pCanvas->StopPreviewAll();
        QVERIFY(!pLive->IsPreviewVisible());
    }

    void previewOnlyForLive_data()
    {
        QTest::addColumn<int>("nPlayType");
        QTest::addColumn<bool>("bPreview");
        QTest::newRow("nothing") << int(WALL_PLAY_NONE) << false;
        QTest::newRow("live") << int(WALL_PLAY_LIVE) << true;
        QTest::newRow("playback") << int(WALL_PLAY_PLAYBACK) << false;
        QTest::newRow("alarm-linked live") << int(WALL_PLAY_ALARM_LIVE) << true;
        QTest::newRow("local input") << int(WALL_PLAY_LOCAL_INPUT) << true;
    }

    void previewOnlyForLive()
    {
        QFETCH(int, nPlayType);
        QFETCH(bool, bPreview);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        // GetSubWndInfo returns the pane's own record by reference, so this changes what the pane
        // believes it plays while the service still has the sub-window live. That isolates the
        // decision that OnPreview takes from the record.
        pPane->GetSubWndInfo().nPlayType = nPlayType;
        pPane->OnPreview();
        // The pane is never shown in this test and the preview must still count as visible, so
        // IsPreviewVisible cannot depend on the pane being on screen.
        QCOMPARE(pPane->IsPreviewVisible(), bPreview);
        // For a refused play type the VideoPlay is not even created; the pointer stays null rather
        // than pointing to a hidden widget.
        QCOMPARE(pPane->GetPreview() != nullptr, bPreview);
        // PTZ through the preview only for a camera's ordinary live ("A
        // Entrance" has PTZ).
        if (nPlayType == WALL_PLAY_LIVE)
            QTRY_VERIFY_WITH_TIMEOUT(pPane->IsPreviewSupportPtz(), 5000);
        else
            QVERIFY(!pPane->IsPreviewSupportPtz());
    }

    // The style refresh closes the preview of a sub-window that no longer
    // plays live video; an alarm-linked live is live video and keeps it.
    void styleRefreshKeepsLivePreview_data()
    {
        QTest::addColumn<int>("nPlayType");
        QTest::addColumn<bool>("bKept");
        QTest::newRow("live") << int(WALL_PLAY_LIVE) << true;
        QTest::newRow("local input") << int(WALL_PLAY_LOCAL_INPUT) << true;
        // Playback is a special case: previewOnlyForLive shows that no new preview starts for it,
        // yet a preview that already runs survives the refresh. Of these rows only the stopped one
        // closes it, so the conditions for starting and for keeping a preview must not be merged.
        QTest::newRow("playback") << int(WALL_PLAY_PLAYBACK) << true;
        QTest::newRow("alarm-linked live") << int(WALL_PLAY_ALARM_LIVE) << true;
        QTest::newRow("stopped") << int(WALL_PLAY_NONE) << false;
    }

    void styleRefreshKeepsLivePreview()
    {
        QFETCH(int, nPlayType);
        QFETCH(bool, bKept);
        std::unique_ptr<WallPane> pPane = PreviewingPane(1);
        QVERIFY(pPane && pPane->IsPreviewVisible());
        // Taken before the refresh, because GetPreviewHwnd gives null once the preview is closed
        // and the ended session could no longer be looked up.
        const N_HWND hPreview = pPane->GetPreviewHwnd();
        // The session has to be running first. Otherwise the "stopped" row could find play type 0
        // simply because the preview had not begun yet.
        QTRY_COMPARE_WITH_TIMEOUT(SessionOf(hPreview).first, 2, 5000);

        pPane->GetSubWndInfo().nPlayType = nPlayType;
        pPane->RefreshStyle(false);
        QCOMPARE(pPane->IsPreviewVisible(), bKept);
        if (bKept) {
            // The end of a session may reach the service late, which is why the other branch polls
            // for it. Asking at once could miss a close that is already on its way, so some time
            // passes before the session is checked.
            test_wait::StaysStill(50);
            QCOMPARE(SessionOf(hPreview).first, 2);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(SessionOf(hPreview).first, 0, 5000);
        }
    }

    void alarmLivePreviewSurvivesTheTakeover()
    {
        // The alarm-linked live of the pane refreshes the style at its end.
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        pPane->show();
        // The free window starts empty, so the alarm-linked live is what gives the pane a channel.
        // The record takes the alarm type as soon as the call returns, without waiting for a wall
        // notice.
        QCOMPARE(pPane->StartLinkLive(CameraA()), 0);
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_ALARM_LIVE));
        pPane->OnPreview();
        QVERIFY(pPane->IsPreviewVisible());
        // Status refresh, style refresh and selection follow each other as they may in use, and
        // the preview has to survive all three. The session check at the end shows that it still
        // plays the linked channel, not just that the widget is there.
        pPane->RefreshStatus();
        pPane->RefreshStyle(false);
        pPane->SetSelected(true);
        QVERIFY(pPane->IsPreviewVisible());
        QTRY_COMPARE_WITH_TIMEOUT(SessionOf(pPane->GetPreviewHwnd()), qMakePair(2, qint64(CameraA())), 5000);
    }

    void newRecordClosesPreview()
    {
        std::unique_ptr<WallPane> pPane = PreviewingPane(1);
        QVERIFY(pPane && pPane->IsPreviewVisible());
        // A copy, so that the pane is handed a record of its own content at another address. An
        // equal record has to leave the preview alone: a refresh that brings nothing new must not
        // interrupt the picture.
        CVideoWallSceneSubWndInfo oSame = pPane->GetSubWndInfo();
        pPane->SetSubWndInfo(&oSame);
        QVERIFY(pPane->IsPreviewVisible());
        CVideoWallSceneSubWndInfo oOther = oSame;
        // The channel alone differs. A preview left open would go on showing camera A while the
        // sub-window is bound to camera B.
        oOther.lChnId = CameraB();
        pPane->SetSubWndInfo(&oOther);
        QVERIFY(!pPane->IsPreviewVisible());
    }

    // ---- close --------------------------------------------------------------------------

    void closeWithPreviewClosesOnlyThePreview()
    {
        std::unique_ptr<WallPane> pPane = PreviewingPane(1);
        QVERIFY(pPane && pPane->IsPreviewVisible());
        const N_HWND hPreview = pPane->GetPreviewHwnd();
        QTRY_COMPARE_WITH_TIMEOUT(SessionOf(hPreview).first, 2, 5000);
        QSignalSpy oSel(pPane.get(), &WallPane::pane_selected);

        pPane->OnClose();
        QVERIFY(!pPane->IsPreviewVisible());
        QCOMPARE(oSel.count(), 1);
        // Argument 1 of pane_selected is the flag that mousePress expects to be true for a left
        // press with Ctrl, so a close selects this pane without multi-selection.
        QCOMPARE(oSel.first().at(1).toBool(), false);
        QTRY_COMPARE_WITH_TIMEOUT(SessionOf(hPreview).first, 0, 5000);
        // The wall goes on.
        const CVideoWallSceneSubWndInfo oSvc = wall_test::ServiceSubWnd(kWall, kBusyWnd, 0);
        QCOMPARE(oSvc.nPlayType, int(WALL_PLAY_LIVE));
        QCOMPARE(oSvc.lChnId, CameraA());
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));

        // The next close closes the sub-window.
        pPane->OnClose();
        QCOMPARE(oSel.count(), 2);
        // By now no preview is left to take the close, so it reaches the service. The play type
        // and the channel are both cleared, and the pane's record follows without a wall notice.
        QCOMPARE(wall_test::ServiceSubWnd(kWall, kBusyWnd, 0).nPlayType, int(WALL_PLAY_NONE));
        QCOMPARE(wall_test::ServiceSubWnd(kWall, kBusyWnd, 0).lChnId, CHN_ID(0));
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CHN_ID(0));
    }

    // ---- pause and resume ---------------------------------------------------------------

    void pauseWithoutPreviewOrSequence_data()
    {
        QTest::addColumn<bool>("bPause");
        QTest::newRow("pause") << true;
        QTest::newRow("resume") << false;
    }

    void pauseWithoutPreviewOrSequence()
    {
        QFETCH(bool, bPause);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        // Having nothing to pause is not an error: both calls return 0, and the log line checked
        // next is the trace they leave.
        QCOMPARE(bPause ? pPane->OnPause() : pPane->OnResume(), 0);
        QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_pane", 4, QStringLiteral("pVideoPlay is null")));
    }

    void pauseSequence_data()
    {
        QTest::addColumn<bool>("bPause");
        QTest::newRow("pause") << true;
        QTest::newRow("resume") << false;
    }

    // For a sub-window bound to a sequence, pause and resume act on the window's m_bSeqPaused
    // flag. The last argument of MakePane is the sequence id; viewResOfSequence reads the same 1
    // back as nPatrolId.
    void pauseSequence()
    {
        QFETCH(bool, bPause);
        // In the task editor the window keeps the state without the service.
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 2, qint64(1));
        QVERIFY(pPane);
        // The flag starts in the opposite state, so the value found afterwards must come from the
        // call: pause takes it from 0 to 1, resume from 1 to 0.
        m_oFixture.Screen()->GetWndBean().m_bSeqPaused = bPause ? 0 : 1;
        QCOMPARE(bPause ? pPane->OnPause() : pPane->OnResume(), 0);
        QCOMPARE(m_oFixture.Screen()->GetWndBean().m_bSeqPaused, bPause ? 1 : 0);
        // The missing log line shows that the sequence is handled before the pane looks for a
        // preview.
        QVERIFY(!wall_test::HasLine(svc_test::CapturedLog(), "wall_pane", 4, QStringLiteral("pVideoPlay is null")));
    }

    // ---- presets, view resource, sessions ------------------------------------------------

    void gotoPreset_data()
    {
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<qint64>("lChn");
        QTest::addColumn<int>("nPreset");
        QTest::addColumn<int>("nNotices");
        QTest::newRow("PTZ camera") << 1 << qint64(CameraA()) << 3 << 0;
        // Refusal shows as one notice, yet the test still expects the preset number in the pane's
        // record. The task editor row uses the same camera without PTZ and gets no notice, since
        // that mode does not ask the camera to move.
        QTest::newRow("camera without PTZ: refused") << 1 << qint64(CameraB()) << 3 << 1;
        QTest::newRow("task editor: nothing sent") << 2 << qint64(CameraB()) << 2 << 0;
    }

    void gotoPreset()
    {
        QFETCH(int, nSceneMode);
        QFETCH(qint64, lChn);
        QFETCH(int, nPreset);
        QFETCH(int, nNotices);
        test_notices::Notices oNotices;
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, nSceneMode);
        QVERIFY(pPane);
        pPane->GotoPreset(lChn, nPreset);
        QCOMPARE(pPane->GetSubWndInfo().nPreset, nPreset);
        QCOMPARE(oNotices.Count(), nNotices);

        CViewRes oRes;
        pPane->GetViewRes(oRes);
        QCOMPARE(oRes.nResType, int(VIEWRES_CHANNEL));
        // The channel stays camera A even in the rows that call GotoPreset for camera B: the
        // preset goes into the record without rebinding the sub-window.
        QCOMPARE(oRes.oChnRes.lChnId, CameraA());
        QCOMPARE(oRes.oChnRes.nStream, pPane->GetSubWndInfo().nStream);
        QCOMPARE(oRes.oChnRes.nPreset, nPreset);
    }

    void viewResOfSequence()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 2, qint64(1));
        QVERIFY(pPane);
        CViewRes oRes;
        pPane->GetViewRes(oRes);
        // With a sequence bound, the view resource is of the sequence type and carries the
        // sequence id instead of a channel, so readers of a CViewRes have to look at nResType
        // first.
        QCOMPARE(oRes.nResType, int(VIEWRES_SEQUENCE));
        QCOMPARE(oRes.nPatrolId, qint64(1));
    }

    void playTransByWnd_data()
    {
        QTest::addColumn<bool>("bLive");        // a live session runs on the window
        QTest::addColumn<int>("nCode");
        QTest::newRow("live session") << true << 0;
        QTest::newRow("no session") << false << 8;
    }

    // Hands the wall a live session that runs on another native window. The pane takes over the
    // session id at once, the service then lists the session's channel and stream for the
    // sub-window, and the pane's play type stays as it was. Without a session on that window the
    // call ends with a notice for code 8.
    void playTransByWnd()
    {
        QFETCH(bool, bLive);
        QFETCH(int, nCode);
        test_notices::Notices oNotices;
        // An X11 window id as a live view pane would hand it.
        const N_HWND hWnd = reinterpret_cast<N_HWND>(quintptr(0x3e0000a));
        CServiceManager* pSvc = CServiceManager::GetInstance();
        unsigned nSession = 0;
        if (bLive) {
            // Stream 1 is chosen on purpose: the service's sub-window has to report this same
            // stream afterwards, which shows that it was taken from the session.
            QCOMPARE(pSvc->AvPlayLive(CameraB(), hWnd, 1), 0);
            QCOMPARE(pSvc->AvGetPlaySessioID(hWnd, nSession), 0);
        }
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        const CVideoWallSceneSubWndInfo oBefore = pPane->GetSubWndInfo();

        pPane->PlayTransByWnd(hWnd);
        const CVideoWallSceneSubWndInfo oSvc = wall_test::ServiceSubWnd(kWall, kFreeWnd, 0);
        // The pane's play type waits for the wall's notice.
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, oBefore.nPlayType);
        if (nCode == 0) {
            QCOMPARE(oNotices.Count(), 0);
            QCOMPARE(pPane->GetSubWndInfo().nSessionId, int(nSession));
            QCOMPARE(oSvc.lChnId, CameraB());
            QCOMPARE(oSvc.nStream, 1);
            QCOMPARE(oSvc.nPlayType, int(WALL_PLAY_LIVE));
        } else {
            QCOMPARE(oNotices.Texts(), QStringList(TxtErrCode::GetInstance()->GetErrText(nCode)));
            // The whole record is compared, so a failed handover may not leave a half-written
            // session id or channel behind.
            QVERIFY(pPane->GetSubWndInfo() == oBefore);
            QCOMPARE(oSvc.nPlayType, int(WALL_PLAY_NONE));
        }
        // The session belongs to this test and not to the pane, so the test ends it. In the row
        // without a session there is nothing to stop, and the result is not looked at.
        pSvc->AvStopPlay(hWnd);
    }

    // ---- audio output ----------------------------------------------------------------------

    void audioVolumeOfOutput_data()
    {
        QTest::addColumn<qint64>("lChn");
        QTest::addColumn<int>("nVolume");
        QTest::newRow("listed output") << kPortA << 70;
        QTest::newRow("output not listed") << qint64(1) << 50;
        QTest::newRow("no output") << qint64(0) << 50;
    }

    void audioVolumeOfOutput()
    {
        QFETCH(qint64, lChn);
        QFETCH(int, nVolume);
        CAudioOutInfo oOut;
        oOut.lChnId = kPortA;
        oOut.nVolume = 70;
        // The output is set on sub-window 1 while the pane below is sub-window 0. GetAudioVolume
        // still finds 70, so it searches the wall's outputs by channel and not by the pane's own
        // entry. A channel that is not listed, 0 included, gives 50.
        QCOMPARE(CServiceManager::GetInstance()->VideoWallSetSubWndAudioOut(kWall, kBusyWnd, 1, oOut), 0);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QCOMPARE(pPane->GetAudioVolume(lChn), nVolume);
    }

    void audioOnWithoutChannelAsks_data()
    {
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<int>("nDialogs");
        QTest::newRow("wall operation: asks, cancelled") << 1 << 1;
        QTest::newRow("task editor: nothing") << 2 << 0;
    }

    void audioOnWithoutChannelAsks()
    {
        QFETCH(int, nSceneMode);
        QFETCH(int, nDialogs);
        std::unique_ptr<WallScene> pCanvas = Canvas(nSceneMode);
        WallPane* pPane = PaneAt(pCanvas.get(), kFreeWnd, 0);
        QVERIFY(pPane);
        // This is what makes OnAudio ask: the wall has no chosen audio channel yet. audioOnAndOff
        // chooses one beforehand, and there the output is switched on directly.
        QVERIFY(!pPane->GetScreen()->HasAudioChn());
        QSignalSpy oSel(pPane, &WallPane::pane_selected);
        QSignalSpy oRefresh(pPane, &WallPane::refresh_audioInfo);

        pPane->OnAudio();
        QCOMPARE(m_nDialogs, nDialogs);
        QVERIFY(!pPane->HasAudioOut());
        QCOMPARE(ServiceOut(kFreeWnd, 0).lChnId, qint64(0));
        // Cancelling leaves no trace: no output in the service, no selection and no refresh
        // signal. The task editor row ends the same way without ever opening the dialog.
        QCOMPARE(oSel.count(), 0);
        QCOMPARE(oRefresh.count(), 0);
    }

    void audioWindowClosedWhileChoosing()
    {
        // A wall notice closes the window while the operator picks the
        // channel: nothing is set for the gone sub-window.
        std::unique_ptr<WallScene> pCanvas = Canvas(1);
        // QPointer turns null when the pane is destroyed, which a raw pointer could not tell. The
        // window's id is saved as well, since it can no longer be asked for once the pane is gone.
        QPointer<WallPane> pPane = PaneAt(pCanvas.get(), kFreeWnd, 0);
        QVERIFY(pPane);
        QVERIFY(!pPane->GetScreen()->HasAudioChn());
        const COMMON_ID lWndId = pPane->GetScreen()->GetWndId();
        WallScene* pScene = pCanvas.get();
        // Runs inside the pane's own OnAudio call: the window is removed first and the dialog is
        // accepted afterwards. When the runner returns, OnAudio goes on for a pane that no longer
        // exists, so it must not touch members from there on without checking.
        pCanvas->SetDialogRunner([pScene, lWndId](QDialog* pDlg) {
            std::map<COMMON_ID, COMMON_ID> mapGone{{lWndId, kWall}};
            pScene->UpdateWnds(mapGone, 1);
            QComboBox* pBox = pDlg->findChild<QComboBox*>(QStringLiteral("audioComBox"));
            if (!pBox)
                return 0;
            // The entry is found by its data, the channel id, so the test does not depend on the
            // order of the outputs in the box. Returning 1 accepts the choice; a missing box
            // returns 0 and counts as cancelled.
            pBox->setCurrentIndex(pBox->findData(QVariant::fromValue<qint64>(kPortA)));
            return 1;
        });
        pPane->OnAudio();
        QVERIFY(pPane.isNull());
        // The chosen channel is stored by a task that may still run when OnAudio returns. The
        // checks wait for its end so that a late write for the lost sub-window would be noticed
        // too.
        QTRY_VERIFY_WITH_TIMEOUT(!pCanvas->IsTaskRunning(), 5000);
        // The choice belongs to the wall and not to the window, so it is kept even though the
        // window that asked for it has gone.
        QCOMPARE(pCanvas->GetAudioChn(), kPortA);
        QCOMPARE(ServiceOut(kFreeWnd, 0).lChnId, qint64(0));
    }

    void audioOnAndOff()
    {
        std::unique_ptr<WallScene> pCanvas = Canvas(1);
        WallPane* pPane = PaneAt(pCanvas.get(), kFreeWnd, 0);
        QVERIFY(pPane);
        // The wall's chosen channel, already serving another sub-window at 65.
        pCanvas->SetDialogRunner([](QDialog* pDlg) {
            QComboBox* pBox = pDlg->findChild<QComboBox*>(QStringLiteral("audioComBox"));
            if (!pBox)
                return 0;
            pBox->setCurrentIndex(pBox->findData(QVariant::fromValue<qint64>(kPortA)));
            return 1;
        });
        qint64 lChn = 0;
        // Choosing the channel in advance gives the wall its audio channel, so OnAudio below works
        // without asking.
        QVERIFY(pCanvas->ChooseAudioChannel(lChn));
        QTRY_VERIFY_WITH_TIMEOUT(!pCanvas->IsTaskRunning(), 5000);
        CAudioOutInfo oOther;
        oOther.lChnId = kPortA;
        oOther.nVolume = 65;
        // A different sub-window already uses the port at 65. The new output has to take over that
        // volume: 65 is expected for the free window below, not the 50 that GetAudioVolume gives
        // for an unlisted channel.
        QCOMPARE(CServiceManager::GetInstance()->VideoWallSetSubWndAudioOut(kWall, kBusyWnd, 2, oOther), 0);
        QCOMPARE(ServiceVolume(kPortA), 65);

        QSignalSpy oSel(pPane, &WallPane::pane_selected);
        QSignalSpy oRefresh(pPane, &WallPane::refresh_audioInfo);
        pPane->OnAudio();
        QCOMPARE(oRefresh.count(), 1);
        QCOMPARE(ServiceOut(kFreeWnd, 0).lChnId, kPortA);
        QCOMPARE(ServiceOut(kFreeWnd, 0).nVolume, 65);
        QVERIFY(!oSel.isEmpty());
        QCOMPARE(oSel.last().at(1).toBool(), true);
        // The canvas has handed the pane its entry.
        QVERIFY(pPane->HasAudioOut());

        // The same call acts as a switch: with an output present it removes the output, both from
        // the pane's record and from the service.
        pPane->OnAudio();
        QVERIFY(!pPane->HasAudioOut());
        QCOMPARE(ServiceOut(kFreeWnd, 0).lChnId, qint64(0));
        QCOMPARE(oSel.last().at(1).toBool(), true);
    }

    void audioMuteAndVolume_data()
    {
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<bool>("bSent");
        QTest::newRow("wall operation") << 1 << true;
        QTest::newRow("task editor: record only") << 2 << false;
    }

    void audioMuteAndVolume()
    {
        QFETCH(int, nSceneMode);
        QFETCH(bool, bSent);
        CAudioOutInfo oOut;
        oOut.lChnId = kPortA;
        oOut.nVolume = 40;
        // The service and the pane's record start with the same output, unmuted at volume 40, so
        // any later difference comes from the two calls under test.
        QCOMPARE(CServiceManager::GetInstance()->VideoWallSetSubWndAudioOut(kWall, kBusyWnd, 0, oOut), 0);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, nSceneMode);
        QVERIFY(pPane);
        pPane->GetSubWndInfo().oAudioOut = oOut;
        QSignalSpy oSel(pPane.get(), &WallPane::pane_selected);

        QCOMPARE(pPane->SetAudioEnabled(false), 0);
        QCOMPARE(ServiceOut(kBusyWnd, 0).nMute, bSent ? 1 : 0);
        // Mute and volume differ in the task editor: the mute flag is not even written to the
        // pane's record there, while the volume is. After both calls that record holds mute 0 and
        // volume 80, and the service still holds 40.
        QCOMPARE(pPane->GetSubWndInfo().oAudioOut.nMute, bSent ? 1 : 0);
        pPane->SetAudioVolume(80);
        QCOMPARE(pPane->GetSubWndInfo().oAudioOut.nVolume, 80);
        QCOMPARE(ServiceOut(kBusyWnd, 0).nVolume, bSent ? 80 : 40);
        QCOMPARE(oSel.count(), 2);
        QCOMPARE(oSel.at(0).at(1).toBool(), true);
        QCOMPARE(oSel.at(1).at(1).toBool(), true);
    }

    void audioFailureKeepsRecord()
    {
        test_notices::Notices oNotices;
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        pPane->GetSubWndInfo().oAudioOut.lChnId = kPortA;
        pPane->GetSubWndInfo().oAudioOut.nVolume = 40;
        // The failure is set up after the pane is built and hits the next attempt to change the
        // output.
        svc_test::FailOperation("VideoWallSetSubWndAudioOut", 2007, 1);
        QSignalSpy oSel(pPane.get(), &WallPane::pane_selected);
        pPane->SetAudioVolume(90);
        // The record keeps 40, so in wall operation the new volume may be written only after the
        // service has accepted it. A failure shows as the notice for its code and does not select
        // the pane.
        QCOMPARE(pPane->GetSubWndInfo().oAudioOut.nVolume, 40);
        QCOMPARE(oSel.count(), 0);
        QCOMPARE(oNotices.Texts(), QStringList(TxtErrCode::GetInstance()->GetErrText(2007)));
    }

    void updateAudioOut_data()
    {
        QTest::addColumn<int>("nEntryWnd");
        QTest::addColumn<int>("nEntrySub");
        QTest::addColumn<bool>("bTaken");
        QTest::newRow("this sub-window") << kBusyWnd << 0 << true;
        QTest::newRow("another sub-window") << kBusyWnd << 1 << false;
        QTest::newRow("another window") << kFreeWnd << 0 << false;
    }

    void updateAudioOut()
    {
        QFETCH(int, nEntryWnd);
        QFETCH(int, nEntrySub);
        QFETCH(bool, bTaken);
        // A preview is needed because its sound has to follow the output: it is on when the entry
        // is taken and off otherwise.
        std::unique_ptr<WallPane> pPane = PreviewingPane(1);
        QVERIFY(pPane);
        // Channel 1 is an output the pane had before. It makes clearing visible: an entry for
        // another sub-window resets the channel to 0 instead of leaving 1 in place.
        pPane->GetSubWndInfo().oAudioOut.lChnId = 1;
        CVideoWallAudioOut oEntry;
        oEntry.lWallId = kWall;
        oEntry.nWndId = nEntryWnd;
        oEntry.nSubWndId = nEntrySub;
        oEntry.oAudioOut.lChnId = kPortA;
        oEntry.oAudioOut.nVolume = 33;
        pPane->UpdateAudioOut(kBusyWnd, oEntry);
        QCOMPARE(pPane->GetSubWndInfo().oAudioOut.lChnId, bTaken ? kPortA : qint64(0));
        QCOMPARE(pPane->HasAudioOut(), bTaken);
        QCOMPARE(pPane->GetPreview()->GetSoundState(), bTaken);
    }

    // ---- context menu ------------------------------------------------------------------------

    void contextMenu_data()
    {
        QTest::addColumn<int>("nWnd");
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<bool>("bPreview");     // a preview shows
        QTest::addColumn<QStringList>("lstTexts");
        // "A Entrance" has PTZ; the roaming wall is of type 1 with a preview
        // capability and audio outputs.
        QTest::newRow("live")
            << kBusyWnd << 1 << false << QStringList{"Preview", "PTZ Control", "Audio", "Window Info"};
        QTest::newRow("empty sub-window") << kFreeWnd << 1 << false << QStringList{"Audio", "Window Info"};
        QTest::newRow("task editor") << kBusyWnd << 2 << false << QStringList{"Preview", "PTZ Control"};
        QTest::newRow("empty sub-window in the task editor") << kFreeWnd << 2 << false << QStringList{};
    }

    void contextMenu()
    {
        QFETCH(int, nWnd);
        QFETCH(int, nSceneMode);
        QFETCH(QStringList, lstTexts);
        std::unique_ptr<WallScene> pCanvas = Canvas(nSceneMode);
        WallPane* pPane = PaneAt(pCanvas.get(), nWnd, 0);
        QVERIFY(pPane);
        // Both capabilities are present in every row, so an entry missing from the menu is due to
        // the scene mode or the empty sub-window and not to the wall.
        QVERIFY(pPane->HasPreviewCap());
        QVERIFY(pPane->GetScreen()->HasAudioOut());
        // Only the pane's entries: the window's are left out here.
        disconnect(pPane, &WallPane::screen_contextmenuevent, nullptr, nullptr);
        QMenu oMenu;
        pPane->BuildContextMenu(oMenu);
        QCOMPARE(TextsOf(oMenu), lstTexts);
    }

    // The KVM page has no PTZ panel: its windows offer no "PTZ Control".
    void contextMenuOnKvmWindow()
    {
        std::unique_ptr<WallScene> pCanvas = Canvas(1);
        WallPane* pPane = PaneAt(pCanvas.get(), kBusyWnd, 0);
        QVERIFY(pPane);
        disconnect(pPane, &WallPane::screen_contextmenuevent, nullptr, nullptr);
        // Window and scene mode are those of the "live" row of contextMenu, where "PTZ Control" is
        // offered. The KVM flag is the one difference, so it alone accounts for the missing entry.
        pPane->GetScreen()->SetKvmMode(true);
        QMenu oMenu;
        pPane->BuildContextMenu(oMenu);
        QVERIFY(TextsOf(oMenu).contains(QStringLiteral("Preview")));
        QVERIFY(!TextsOf(oMenu).contains(QStringLiteral("PTZ Control")));
    }

    void contextMenuWithPreview()
    {
        std::unique_ptr<WallPane> pPane = PreviewingPane(1);
        QVERIFY(pPane && pPane->IsPreviewVisible());
        QMenu oMenu;
        pPane->BuildContextMenu(oMenu);
        // "Preview" is gone; PTZ follows what the preview reports.
        QVERIFY(!TextsOf(oMenu).contains(QStringLiteral("Preview")));
        // What the preview reports about PTZ may change while it starts. The menu is therefore
        // compared with the present answer and not with a fixed value, and no waiting is needed.
        QCOMPARE(TextsOf(oMenu).contains(QStringLiteral("PTZ Control")), pPane->GetPreview()->IsSupportPtz());
    }

    void actionsConnected()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QSignalSpy oPtz(pPane.get(), &WallPane::show_ptz);
        QSignalSpy oRecover(pPane.get(), &WallPane::recover_play);
        QSignalSpy oStarted(pPane.get(), &WallPane::start_preview);
        // The actions are triggered without a menu, so they must be connected as soon as the pane
        // exists. The counts are read after all three, which also shows that no action sets off
        // another one's signal.
        pPane->GetPtzAction()->trigger();
        pPane->GetRecoverAction()->trigger();
        pPane->GetPreviewAction()->trigger();
        QCOMPARE(oPtz.count(), 1);
        QCOMPARE(oPtz.first().first().toBool(), true);
        QCOMPARE(oRecover.count(), 1);
        QCOMPARE(oStarted.count(), 1);
        QVERIFY(pPane->GetAudioAction()->isCheckable());
        QCOMPARE(pPane->GetSetAlarmAction()->text(), QStringLiteral("Set Alarming Window"));
        QCOMPARE(pPane->GetCancelAlarmAction()->text(), QStringLiteral("Cancel Alarming Window"));
        QCOMPARE(pPane->GetWndInfoAction()->text(), QStringLiteral("Window Info"));
    }

    // ---- mouse and event filter ------------------------------------------------------------

    void mousePress_data()
    {
        QTest::addColumn<int>("nButton");
        QTest::addColumn<int>("nModifiers");
        QTest::addColumn<bool>("bMulti");
        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier) << false;
        QTest::newRow("left with Ctrl") << int(Qt::LeftButton) << int(Qt::ControlModifier) << true;
        // Multi-selection wants Ctrl and no other modifier: with Shift added the flag is false
        // again. Testing just the Ctrl bit would let this row through. The right button never sets
        // the flag but still selects the pane.
        QTest::newRow("left with Ctrl and Shift") << int(Qt::LeftButton)
                                                  << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("right with Ctrl") << int(Qt::RightButton) << int(Qt::ControlModifier) << false;
    }

    void mousePress()
    {
        QFETCH(int, nButton);
        QFETCH(int, nModifiers);
        QFETCH(bool, bMulti);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QSignalSpy oSel(pPane.get(), &WallPane::pane_selected);
        QSignalSpy oChn(pPane.get(), &WallPane::sel_chn);
        QSignalSpy oPtz(pPane.get(), &WallPane::support_ptz);
        EventCounter oWindowPresses(QEvent::MouseButtonPress);
        // The filter sits on the window and counts the presses that arrive there. It is declared
        // after the pane and so destroyed first, and Qt drops a destroyed filter by itself.
        m_oFixture.Screen()->installEventFilter(&oWindowPresses);
        const Qt::MouseButton enButton = static_cast<Qt::MouseButton>(nButton);
        QMouseEvent oEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), enButton, enButton,
                           static_cast<Qt::KeyboardModifiers>(nModifiers));
        // sendEvent delivers the event before it returns, so the signal counts below can be read
        // without waiting.
        QCoreApplication::sendEvent(pPane.get(), &oEvent);
        // The window receives the press as well (it moves itself).
        QCOMPARE(oWindowPresses.m_nCount, 1);
        QCOMPARE(oSel.count(), 1);
        QCOMPARE(oSel.first().at(1).toBool(), bMulti);
        QCOMPARE(oChn.count(), 1);
        QCOMPARE(oChn.first().first().value<CHN_ID>(), CameraA());
        QCOMPARE(oPtz.count(), 1);
    }

    // A press reads the bound channel's rights again: a right taken away
    // since the bind is gone from the pane too.
    void pressRefreshesRights_data()
    {
        // The expected rights equal the privilege value in each row. Bit 1 stands for live, as the
        // rows and the check before the change show, so 3 still contains live and 0 contains
        // nothing.
        QTest::addColumn<int>("nPrivilege");
        QTest::addColumn<int>("nRights");
        QTest::newRow("live and playback") << 3 << 3;
        QTest::newRow("live only") << 1 << 1;
        QTest::newRow("all taken away") << 0 << 0;
    }

    void pressRefreshesRights()
    {
        QFETCH(int, nPrivilege);
        QFETCH(int, nRights);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QVERIFY(pPane->GetChnRights() & 1);
        // Changed after the pane was built, so the pane still holds the earlier rights. Only the
        // press can bring in the new ones.
        QCOMPARE(svc_test::SetChannelPrivilege(CameraA(), nPrivilege), 0);
        QTest::mousePress(pPane.get(), Qt::LeftButton);
        QCOMPARE(pPane->GetChnRights(), nRights);
    }

    void refreshRightsOfAnUnboundOrUnknownChannel()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QVERIFY(pPane->GetChnRights() != 0);
        // A channel the service does not know has no rights.
        pPane->GetSubWndInfo().lChnId = MakeChnId(1, 999999);
        pPane->RefreshRights();
        QCOMPARE(pPane->GetChnRights(), 0);
        // Going back to the known camera brings the live right back: having lost all rights is not
        // a lasting state, and each refresh works from the channel bound at that moment.
        pPane->GetSubWndInfo().lChnId = CameraA();
        pPane->RefreshRights();
        QVERIFY(pPane->GetChnRights() & 1);
        pPane->GetSubWndInfo().lChnId = 0;
        pPane->RefreshRights();
        QCOMPARE(pPane->GetChnRights(), 0);
    }

    void doubleClick()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QSignalSpy oDouble(pPane.get(), &WallPane::pane_double_click);
        QTest::mouseDClick(pPane.get(), Qt::LeftButton);
        QCOMPARE(oDouble.count(), 1);
    }

    // A right click on the preview: the pane's menu, or with the window
    // fixed the preview's own.
    void previewRightClick_data()
    {
        QTest::addColumn<bool>("bFixed");
        QTest::newRow("free window: the pane's menu") << false;
        QTest::newRow("fixed window: the preview's menu") << true;
    }

    void previewRightClick()
    {
        QFETCH(bool, bFixed);
        std::unique_ptr<WallPane> pPane = PreviewingPane(1);
        QVERIFY(pPane && pPane->IsPreviewVisible());
        VideoPlay* pPreview = pPane->GetPreview();
        m_oFixture.Screen()->SetFixed(bFixed);
        int nPaneMenus = 0;
        int nPreviewMenus = 0;
        QStringList lstPreviewTexts;
        // The handler runs before the menu opens, which is the moment to queue the closing. It
        // must be queued for each menu that is expected, or sendEvent below would not return.
        connect(pPane.get(), &WallPane::screen_contextmenuevent, this, [&nPaneMenus](QMenu&) {
            ++nPaneMenus;
            CloseMenuWhenShown();
        });
        // The preview's menu goes to the window after the pane's connection.
        connect(pPreview, &VideoPlay::screen_contextmenuevent, this, [&](QMenu& oMenu) {
            ++nPreviewMenus;
            lstPreviewTexts = TextsOf(oMenu);
            CloseMenuWhenShown();
        });
        QContextMenuEvent oEvent(QContextMenuEvent::Mouse, QPoint(10, 10), pPreview->mapToGlobal(QPoint(10, 10)));
        // The call returns after the menu has been opened and closed again, so both counters are
        // final by then.
        QCoreApplication::sendEvent(pPreview, &oEvent);
        QCOMPARE(nPaneMenus, bFixed ? 0 : 1);
        QCOMPARE(nPreviewMenus, bFixed ? 1 : 0);
        if (bFixed)
            QVERIFY(lstPreviewTexts.contains(QStringLiteral("Window Info")));
    }

    void previewEventsReachThePane_data()
    {
        QTest::addColumn<bool>("bFixed");
        QTest::addColumn<bool>("bDrawing");
        QTest::addColumn<int>("nPaneSelections");   // a press on the preview selects the pane
        QTest::addColumn<int>("nPreviewClicks");    // the preview saw the press itself
        QTest::addColumn<int>("nDoubleClicks");
        // In a free window the pane's filter keeps the press from the preview and selects the pane
        // itself. With the window fixed the preview gets the press and its click does the
        // selecting. While drawing, neither happens and the double click is dropped too.
        QTest::newRow("free window") << false << false << 1 << 0 << 1;
        QTest::newRow("fixed window") << true << false << 1 << 1 << 1;
        QTest::newRow("while drawing") << false << true << 0 << 0 << 0;
    }

    void previewEventsReachThePane()
    {
        QFETCH(bool, bFixed);
        QFETCH(bool, bDrawing);
        QFETCH(int, nPaneSelections);
        QFETCH(int, nPreviewClicks);
        QFETCH(int, nDoubleClicks);
        std::unique_ptr<WallPane> pPane = PreviewingPane(1);
        QVERIFY(pPane && pPane->IsPreviewVisible());
        VideoPlay* pPreview = pPane->GetPreview();
        m_oFixture.Screen()->SetFixed(bFixed);
        // Set after the preview has started, so drawing does not prevent the preview; it changes
        // what happens to the mouse events that follow.
        pPane->SetDrawing(bDrawing);
        QSignalSpy oSel(pPane.get(), &WallPane::pane_selected);
        QSignalSpy oDouble(pPane.get(), &WallPane::pane_double_click);
        QSignalSpy oClick(pPreview, &VideoPlay::click_pane);

        QMouseEvent oPress(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(pPreview, &oPress);
        QMouseEvent oRelease(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pPreview, &oRelease);
        QMouseEvent oDbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(pPreview, &oDbl);

        // With the window fixed the preview's own click selects the pane
        // through OnClickPreview.
        QCOMPARE(oClick.count(), nPreviewClicks);
        // Exactly one selection from press, release and double click together. In the fixed window
        // two routes could select the pane, the filter and the preview's click, and a count of 2
        // would mean that both did.
        QCOMPARE(oSel.count(), nPaneSelections);
        QCOMPARE(oDouble.count(), nDoubleClicks);
    }

    // ---- alarm window ---------------------------------------------------------------------

    void cancelAlarmWindowClearsAlarmLive()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        QCOMPARE(pPane->StartLinkLive(CameraA()), 0);
        QVERIFY(pPane->IsAlarmLive());
        // Cancelling has to clear two states: the alarm-linked live of the pane and the alarm mark
        // of its window.
        pPane->GetCancelAlarmAction()->trigger();
        QVERIFY(!pPane->IsAlarmLive());
        QVERIFY(!m_oFixture.Screen()->IsAlarmScreen());
    }
};

// Provides a main with a QApplication, which the widgets and menus here need. The .moc file has to
// be included below it because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(tst_WallPaneOps)
#include "tst_wall_pane_ops.moc"
