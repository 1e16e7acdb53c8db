// The pane grid: panes per screen and layout, the layout sent to the
// service, shrinking, maximise and restore with the main-stream setting,
// stepping, swapping, closing all, snapshots of all panes and teardown.

#include "tst_video_manager_fixture.h"

#include "video/layout_manager.h"
#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"
#include "svc/settings/beans_settings.h"
#include "video/video_backthread.h"
#include "video/video_camerainfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTemporaryDir>

#include <utility>

using namespace video_test;

// Drives the pane grid with real demo sessions and checks results on two sides: in the widgets,
// and in what the service holds, read through its call journal, window arrays, screen state and
// session state. One service runs for the whole class, while init and cleanup give each test a
// fresh log capture, a known main-stream setting and no left-over grid. Pane commands run on
// worker threads, so tests go through PlayAndWait, FlushWorker or a QTRY macro before they trust a
// session's state. Layouts are passed as plain numbers: 3 shows 4 panes, 11 shows 9, 15 shows 16
// and 20 shows 64.
class tst_VideoManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        QVERIFY(m_oSvc.Start());
        m_lstChn = OnlineChannels();
        // The snapshot tests play channel index 7, so eight channels are the least that will do.
        QVERIFY(m_lstChn.size() >= 8);
    }

    void cleanupTestCase() { m_oSvc.Stop(); }

    void init()
    {
        svc_test::StartLogCapture();
        CVideoParam oParam;
        // The setting lives in the service and outlasts a test, so it is switched off here.
        // Reading the whole bean first keeps its other fields as they were.
        CServiceManager::GetInstance()->GetSysConfig(0, &oParam);
        oParam.bMaxWndMainStream = 0;
        CServiceManager::GetInstance()->SetSysConfig(0, &oParam);
    }

    void cleanup()
    {
        // The grid goes first, while the service still runs, so the video reset does not pull
        // sessions from under living panes.
        m_oHost.Reset();
        svc_test::StopLogCapture();
        svc_test::ResetVideo();
    }

    void initCreatesPanesPerScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("live");
        // The pane count handed to Init; 0 leaves the number to the screen, as the rows for
        // screens 9 and 10 show with one and two panes.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("handleCalls");
        // The handle array goes out once by the layout change, once by Init.
        QTest::newRow("alarm view") << 5 << true << 0 << 4 << 3 << 4 << 2;
        QTest::newRow("live page") << 0 << true << 0 << 4 << 3 << 4 << 2;
        QTest::newRow("face monitoring") << 9 << true << 0 << 1 << 0 << 1 << 2;
        QTest::newRow("mixed traffic") << 10 << true << 0 << 2 << 1 << 2 << 2;
        // Panes created and panes shown are separate numbers: this page makes 16 at once, but its
        // layout 3 shows only the first four.
        QTest::newRow("playback page") << 1 << false << 16 << 16 << 3 << 4 << 2;
    }

    void initCreatesPanesPerScreen()
    {
        QFETCH(int, screen);
        QFETCH(bool, live);
        QFETCH(int, count);
        QFETCH(int, panes);
        QFETCH(int, layout);
        QFETCH(int, shown);
        QFETCH(int, handleCalls);
        VideoManager* pGrid = m_oHost.Make(screen, live, count);
        QCOMPARE(pGrid->objectName(), QStringLiteral("VideoManager"));
        QCOMPARE(pGrid->GetScreen(), screen);
        QCOMPARE(pGrid->IsLive(), live);
        QCOMPARE(pGrid->GetPaneCount(), panes);
        QCOMPARE(pGrid->GetLayout(), layout);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), shown);
        // Runs over the full range, beyond the panes that exist, because GetPane and GetPaneWnd
        // must answer null there.
        for (int i = 0; i < VideoManager::MAX_PANES; ++i)
        {
            QCOMPARE(pGrid->GetPane(i) != nullptr, i < panes);
            QCOMPARE(pGrid->GetPaneWnd(i), i < panes ? pGrid->GetPane(i)->GetHwnd() : N_HWND(nullptr));
            if (i < panes)
            {
                QCOMPARE(pGrid->GetPane(i)->GetPaneIndex(), i);
                QCOMPARE(pGrid->GetPane(i)->GetScreen(), screen);
                QCOMPARE(pGrid->GetPane(i)->IsLive(), live);
                QCOMPARE(pGrid->GetPane(i)->isVisible(), i < shown);
            }
        }
        // The service holds every pane's window in its place, the rest empty.
        QCOMPARE(svc_test::ScreenWndCalls(screen), handleCalls);
        const QVector<void*> vecWnds = svc_test::LastScreenWnds(screen);
        QCOMPARE(vecWnds.size(), int(VideoManager::MAX_PANES));
        for (int i = 0; i < VideoManager::MAX_PANES; ++i)
        {
            QCOMPARE(vecWnds.at(i), static_cast<void*>(pGrid->GetPaneWnd(i)));
            QCOMPARE(vecWnds.at(i) != nullptr, i < panes);
        }
        tagVideoLayout eLayout = VLAYOUT_1;
        // Starts at 0 so that the -1 expected below can only have come from the service.
        qint64 lViewId = 0;
        QCOMPARE(CServiceManager::GetInstance()->GetLastScreenState(screen, eLayout, lViewId), 0);
        QCOMPARE(int(eLayout), layout);
        QCOMPARE(lViewId, qint64(-1));
        // Helpers exist and are hidden.
        QVERIFY(pGrid->GetFisheyePanel() && pGrid->GetFisheyePanel()->isHidden());
        QCOMPARE(pGrid->GetFisheyePanel()->parentWidget(), m_oHost.Page());
        QVERIFY(pGrid->GetCameraInfo() && pGrid->GetCameraInfo()->isHidden());
        QVERIFY(pGrid->GetPrevButton()->isHidden());
        QCOMPARE(pGrid->GetNextButton()->size(), QSize(64, 64));
        QCOMPARE(pGrid->GetPerLabel()->objectName(), QStringLiteral("PerLabel"));
    }

    void invalidLayoutChangesNothing_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("30") << 30;
        QTest::newRow("-1") << -1;
    }

    void invalidLayoutChangesNothing()
    {
        QFETCH(int, layout);
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        // Starts from 15 rather than the initial 3, so that a fall back to the default layout
        // would show up as a change.
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(15));
        // Cleared after the valid change, whose own AvSetLayout entry would otherwise fail the
        // journal check.
        svc_test::ClearCallJournal();
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        QCOMPARE(pGrid->GetLayout(), 15);
        QCOMPARE(pGrid->GetPaneCount(), 16);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), 16);
        QVERIFY(!svc_test::CallJournal().join(QLatin1Char('\n')).contains(QStringLiteral("AvSetLayout")));
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        QVERIFY(!lstLog.isEmpty());
        QCOMPARE(lstLog.last().text, QStringLiteral("Invalid layout [%1]").arg(layout));
        QCOMPARE(lstLog.last().level, 3);
    }

    void layoutCreatesAndShowsPanes_data()
    {
        QTest::addColumn<int>("layout");
        for (int nLayout : {0, 7, 11, 14, 15, 16, 18, 19, 20})
            QTest::addRow("%d", nLayout) << nLayout;
    }

    void layoutCreatesAndShowsPanes()
    {
        QFETCH(int, layout);
        VideoManager* pGrid = m_oHost.Make(2, true, 0);
        svc_test::ClearCallJournal();
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        // The expected count comes from the service's layout table, so the test follows that table
        // instead of repeating it.
        const int nCount = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout));
        QCOMPARE(pGrid->GetLayout(), layout);
        // The grid starts with four panes and does not drop any. Layout 0 needs one, so four
        // remain and one is visible; layout 20 needs 64, so sixty are added.
        QCOMPARE(pGrid->GetPaneCount(), qMax(4, nCount));
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), nCount);
        int nVisible = 0;
        for (int i = 0; i < VideoManager::MAX_PANES; ++i)
            nVisible += pGrid->GetPane(i) && pGrid->GetPane(i)->isVisible() ? 1 : 0;
        QCOMPARE(nVisible, nCount);
        QVERIFY(svc_test::CallJournal().join(QLatin1Char('\n')).contains(QStringLiteral("AvSetLayout")));
        tagVideoLayout eLayout = VLAYOUT_1;
        qint64 lViewId = 0;
        QCOMPARE(CServiceManager::GetInstance()->GetLastScreenState(2, eLayout, lViewId), 0);
        QCOMPARE(int(eLayout), layout);
    }

    // The service keys the panes' windows by the grid's screen: an adaptive
    // stream follows the screen's layout only for windows it was handed.
    void serviceKnowsPaneWindows_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pane");
        QTest::addColumn<int>("stream");
        // An adaptive stream gets coarser as the windows get more: stream 0 with 4 windows, 1 with
        // 16 and 2 with 64. Pane 63 is the very last window, so this row also covers the end of
        // the handle array.
        QTest::newRow("4 windows") << 3 << 2 << 0;
        QTest::newRow("16 windows") << 15 << 9 << 1;
        QTest::newRow("64 windows") << 20 << 63 << 2;
    }

    void serviceKnowsPaneWindows()
    {
        QFETCH(int, layout);
        QFETCH(int, pane);
        QFETCH(int, stream);
        VideoManager* pGrid = m_oHost.Make(4, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        VideoPlay* pPane = pGrid->GetPane(pane);
        // The pane asks for the adaptive stream; the service replaces it with a concrete number
        // and keeps bAutoStream set, and both are checked below.
        QVERIFY(PlayAndWait(pPane, m_lstChn.at(0), VIDEO_STREAM_ADAPT));
        FlushWorker(pPane);
        CPlayStatusBean oStatus;
        QVERIFY(svc_test::SessionState(pPane->GetHwnd(), oStatus));
        QCOMPARE(oStatus.nStream, stream);
        QCOMPARE(oStatus.bAutoStream, 1);
    }

    void customLayoutWithoutCountTakesNine()
    {
        int nFree = -1;
        // Custom layouts have the numbers 22 to 29, and a window count of 0 marks one that is not
        // defined. The loop ends at the first such number.
        for (int n = 22; n <= 29 && nFree < 0; ++n)
        {
            if (CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(n)) == 0)
                nFree = n;
        }
        if (nFree < 0)
            QSKIP("every custom layout of the demo site is defined");
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(nFree));
        QCOMPARE(pGrid->GetPaneCount(), 9);
        // The grid keeps the number that was asked for, while the layout engine reports the one it
        // really built, so the two differ here.
        QCOMPARE(pGrid->GetLayout(), nFree);
        QCOMPARE(VideoManager::WndCountOf(nFree), 9);
        // The engine could not build it and shows the 3 x 3 layout.
        QCOMPARE(pGrid->GetLayoutManager()->GetLayout(), 11);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), 9);
    }

    void definedCustomLayoutShowsItsCount()
    {
        int nDefined = -1;
        for (int n = 22; n <= 29 && nDefined < 0; ++n)
        {
            if (CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(n)) > 0)
                nDefined = n;
        }
        if (nDefined < 0)
            QSKIP("the demo site has no custom layout");
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(nDefined));
        const int nCount = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(nDefined));
        QCOMPARE(pGrid->GetLayoutManager()->GetLayout(), nDefined);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), nCount);
        // Not an equality: a custom layout with fewer than four windows still leaves the four
        // initial panes in place.
        QVERIFY(pGrid->GetPaneCount() >= nCount);
    }

    void shrinkingKeepsPanesPlaying()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(15));
        // Pane 9 exists only from ten windows up, so it falls outside the four-window layout
        // chosen later.
        VideoPlay* pPane = pGrid->GetPane(9);
        QVERIFY(PlayAndWait(pPane, m_lstChn.at(0), 1));
        pGrid->SetSelPane(9);
        QCOMPARE(pGrid->GetSelPaneIndex(), 9);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
        // Shrinking hides panes and does not destroy them, which is why the session on pane 9 can
        // go on.
        QCOMPARE(pGrid->GetPaneCount(), 16);
        // A hidden pane cannot stay selected, so the selection moves to the first one.
        QCOMPARE(pGrid->GetSelPaneIndex(), 0);
        QVERIFY(!pPane->isVisible());
        // Lets the worker finish whatever the layout change queued; a stop sent by mistake would
        // have taken effect before the session is read.
        FlushWorker(pPane);
        CPlayStatusBean oStatus;
        QVERIFY(svc_test::SessionState(pPane->GetHwnd(), oStatus));
        QCOMPARE(oStatus.nPlayType, int(PLAYTYPE_LIVE));
        QCOMPARE(oStatus.lChnId, m_lstChn.at(0));
    }

    void closeAllBeforeInitLogs()
    {
        // Built without the host and without Init, so it has no panes and its screen is still -1.
        VideoManager oGrid;
        oGrid.CloseAllPanes();
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        QVERIFY(!lstLog.isEmpty());
        QCOMPARE(lstLog.last().text, QStringLiteral("Invalid screen [-1]"));
        QCOMPARE(oGrid.GetPaneCount(), 0);
    }

    void maximizeAndRestoreStream_data()
    {
        QTest::addColumn<bool>("mainInMax");
        QTest::addColumn<bool>("localRecord");
        QTest::addColumn<int>("maxStream");
        QTest::newRow("setting on") << true << false << 0;
        QTest::newRow("setting off") << false << false << 1;
        // A running local recording outweighs the setting: the pane stays on stream 1 even though
        // the main stream is allowed.
        QTest::newRow("recording locally") << true << true << 1;
    }

    void maximizeAndRestoreStream()
    {
        QFETCH(bool, mainInMax);
        QFETCH(bool, localRecord);
        QFETCH(int, maxStream);
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CVideoParam oParam;
        pSvc->GetSysConfig(0, &oParam);
        oParam.bMaxWndMainStream = mainInMax ? 1 : 0;
        QCOMPARE(pSvc->SetSysConfig(0, &oParam), 0);

        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        VideoPlay* pPane = pGrid->GetPane(2);
        QVERIFY(PlayAndWait(pPane, m_lstChn.at(1), 1));
        if (localRecord)
        {
            // The recording is started behind the pane's back, directly in the service, so the
            // pane learns of it only through the refresh below.
            QCOMPARE(pSvc->AvStartRecord(pPane->GetHwnd()), 0);
            pPane->RefreshPlayStatus();
            QTRY_COMPARE(pPane->GetPlayStatus().bLocalRecord, 1);
        }
        QCOMPARE(pPane->GetPlayStatus().nStream, 1);

        svc_test::ClearCallJournal();
        pGrid->OnDoubleClickPane(2);
        QVERIFY(pGrid->IsMaxPane());
        QCOMPARE(pGrid->GetSelPaneIndex(), 2);
        // Maximising does not change the grid's own layout number. It stays 3 while the engine
        // shows one window, and that is what the second double click returns to.
        QCOMPARE(pGrid->GetLayout(), 3);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), 1);
        QVERIFY(pPane->isVisible());
        QVERIFY(!pGrid->GetPane(0)->isVisible());
        // The stream in use before maximising is remembered here, so that restoring can go back to
        // it.
        QCOMPARE(pGrid->GetLastStream(), 1);
        // The label counts from one: pane index 2 of four reads "3/4".
        QCOMPARE(pGrid->GetPerLabel()->text(), QStringLiteral("3/4"));
        // Maximising alone does not bring up the stepping buttons; they wait for the pointer to
        // move near an edge.
        QVERIFY(pGrid->GetPrevButton()->isHidden());
        QVERIFY(svc_test::CallJournal().join(QLatin1Char('\n')).contains(QStringLiteral("AvSetLayout")));
        FlushWorker(pPane);
        QTRY_COMPARE(pPane->GetPlayStatus().nStream, maxStream);
        // With an expected stream of 1 the check above passes at once, because the pane was on 1
        // already. A late switch is ruled out only after the worker and its events have run dry.
        if (maxStream == 1)
        {
            // Wait until nothing more can arrive, then check again.
            FlushWorker(pPane);
            QVERIFY(svc_test::WaitForPlayEvents());
            QCoreApplication::processEvents();
            QCOMPARE(pPane->GetPlayStatus().nStream, 1);
        }

        // The same call toggles: on a maximised grid it restores the layout and the former stream.
        pGrid->OnDoubleClickPane(2);
        QVERIFY(!pGrid->IsMaxPane());
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), 4);
        QVERIFY(pGrid->GetPane(0)->isVisible());
        QTRY_COMPARE(pPane->GetPlayStatus().nStream, 1);
        FlushWorker(pPane);
        // The pane's status is a copy kept by the widget, so the service's session is read as well
        // to confirm the stream really went back.
        CPlayStatusBean oStatus;
        QVERIFY(svc_test::SessionState(pPane->GetHwnd(), oStatus));
        QCOMPARE(oStatus.nStream, 1);
        if (localRecord)
            pSvc->AvStopRecord(pPane->GetHwnd());
    }

    void maximizeTellsServiceSinglePane()
    {
        VideoManager* pGrid = m_oHost.Make(3, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        QSignalSpy oSel(pGrid, &VideoManager::sel_pane_refresh);
        pGrid->OnDoubleClickPane(4);
        // Counted before the second double click, so exactly one refresh belongs to maximising.
        QCOMPARE(oSel.count(), 1);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), 1);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(pGrid->GetPane(i)->isVisible(), i == 4);
        pGrid->OnDoubleClickPane(4);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), 9);
        QCOMPARE(pGrid->GetLayout(), 11);
    }

    void stepping_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("label");
        QTest::newRow("next wraps") << 3 << true << 0 << "1/4";
        QTest::newRow("previous wraps") << 0 << false << 3 << "4/4";
        QTest::newRow("next") << 1 << true << 2 << "3/4";
    }

    void stepping()
    {
        QFETCH(int, from);
        QFETCH(bool, next);
        QFETCH(int, to);
        QFETCH(QString, label);
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        // Stepping works on a maximised grid, so the starting pane is maximised first.
        pGrid->OnDoubleClickPane(from);
        QVERIFY(pGrid->IsMaxPane());
        if (next)
            pGrid->OnNext();
        else
            pGrid->OnPre();
        QVERIFY(pGrid->IsMaxPane());
        QCOMPARE(pGrid->GetSelPaneIndex(), to);
        QCOMPARE(pGrid->GetPerLabel()->text(), label);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(pGrid->GetPane(i)->isVisible(), i == to);
        // The buttons step as the slots do.
        QTest::mouseClick(pGrid->GetNextButton(), Qt::LeftButton);
        // One more step from the pane reached: after "previous wraps" the selection is 3, and (3 +
        // 1) % 4 leads to 0, so the button wraps too.
        QCOMPARE(pGrid->GetSelPaneIndex(), (to + 1) % 4);
    }

    void steppingControlsFollowPointer_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("shown");
        QTest::newRow("left quarter") << 3 << true << 0.1 << true;
        QTest::newRow("right quarter") << 3 << true << 0.9 << true;
        // The controls belong to the outer quarters of the width, so a pointer in the centre hides
        // them.
        QTest::newRow("middle") << 3 << true << 0.5 << false;
        QTest::newRow("not maximised") << 3 << false << 0.1 << false;
        // A layout with a single pane has nothing to step to, so the controls stay hidden even
        // when it is maximised.
        QTest::newRow("one-pane layout") << 0 << true << 0.1 << false;
    }

    void steppingControlsFollowPointer()
    {
        QFETCH(int, layout);
        QFETCH(bool, maximized);
        QFETCH(double, x);
        QFETCH(bool, shown);
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        if (maximized)
            pGrid->OnDoubleClickPane(0);
        // The pointer position is a fraction of the width, so it means nothing until the grid has
        // been laid out.
        QTRY_VERIFY(pGrid->width() > 100);
        pGrid->OnMouseMoveInPane(QPoint(int(pGrid->width() * x), pGrid->height() / 2));
        QCOMPARE(pGrid->GetPrevButton()->isVisible(), shown);
        QCOMPARE(pGrid->GetNextButton()->isVisible(), shown);
        QCOMPARE(pGrid->GetPerLabel()->isVisible(), shown);
        if (shown)
        {
            QCOMPARE(pGrid->GetPrevButton()->x(), 1);
            // QRect::right() is x + width - 1, so width - 2 leaves one pixel free at the right
            // edge, matching x = 1 on the left. The label's bottom edge follows the same rule.
            QCOMPARE(pGrid->GetNextButton()->geometry().right(), pGrid->width() - 2);
            QCOMPARE(pGrid->GetPerLabel()->geometry().bottom(), pGrid->height() - 2);
            QEvent oLeave(QEvent::Leave);
            QApplication::sendEvent(pGrid, &oLeave);
            QVERIFY(pGrid->GetPrevButton()->isHidden());
        }
    }

    void swapKeepsSessions()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        VideoPlay* pTwo = pGrid->GetPane(2);
        VideoPlay* pFive = pGrid->GetPane(5);
        // Taken before the swap, because a window belongs to its pane and moves along with it;
        // only the index changes.
        const N_HWND hTwo = pTwo->GetHwnd();
        const N_HWND hFive = pFive->GetHwnd();
        QVERIFY(PlayAndWait(pTwo, m_lstChn.at(2), 1));
        QVERIFY(PlayAndWait(pFive, m_lstChn.at(3), 1));
        QGridLayout* pLayout = pGrid->GetGridLayout();
        // Gives the cell as (column, row), the reverse of getItemPosition's order. In the 3 x 3
        // layout index 5 is (2, 1) and index 2 is (2, 0).
        const auto cellOf = [pLayout](QWidget* w) {
            int r = 0, c = 0, rs = 0, cs = 0;
            pLayout->getItemPosition(pLayout->indexOf(w), &r, &c, &rs, &cs);
            return QPoint(c, r);
        };
        // Cleared after both panes play, since starting them writes the very AvPlayLive entries
        // that must be absent later.
        svc_test::ClearCallJournal();
        const QVector<void*> vecBefore = svc_test::LastScreenWnds(0);
        const int nCallsBefore = svc_test::ScreenWndCalls(0);
        pGrid->OnSwapWnd(2, 5);
        // One new handle array with the two windows exchanged, the rest as before.
        QCOMPARE(svc_test::ScreenWndCalls(0), nCallsBefore + 1);
        QVector<void*> vecExpected = vecBefore;
        // Confirms that the two windows really stood in these places before the exchange, so the
        // swapped array is a valid expectation.
        QCOMPARE(vecExpected.at(2), static_cast<void*>(hTwo));
        QCOMPARE(vecExpected.at(5), static_cast<void*>(hFive));
        std::swap(vecExpected[2], vecExpected[5]);
        QCOMPARE(svc_test::LastScreenWnds(0), vecExpected);
        QCOMPARE(pGrid->GetPane(5), pTwo);
        QCOMPARE(pGrid->GetPane(2), pFive);
        QCOMPARE(pTwo->GetPaneIndex(), 5);
        QCOMPARE(pFive->GetPaneIndex(), 2);
        QCOMPARE(pGrid->GetPaneWnd(5), hTwo);
        QCOMPARE(pGrid->GetPaneWnd(2), hFive);
        QCOMPARE(cellOf(pTwo), QPoint(2, 1));
        QCOMPARE(cellOf(pFive), QPoint(2, 0));
        // The selection follows the first pane of the call to its new place, index 5.
        QCOMPARE(pGrid->GetSelPaneIndex(), 5);
        // No session was stopped or started: the service learns only the
        // new places of the windows.
        const QString strJournal = svc_test::CallJournal().join(QLatin1Char('\n'));
        QVERIFY2(!strJournal.contains(QStringLiteral("AvStopPlay")), qPrintable(strJournal));
        QVERIFY2(!strJournal.contains(QStringLiteral("AvPlayLive")), qPrintable(strJournal));
        CPlayStatusBean oStatus;
        QVERIFY(svc_test::SessionState(hTwo, oStatus));
        QCOMPARE(oStatus.lChnId, m_lstChn.at(2));
        QVERIFY(svc_test::SessionState(hFive, oStatus));
        QCOMPARE(oStatus.lChnId, m_lstChn.at(3));
        // A later layout rebuild keeps the exchange.
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(15));
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        // Rebuilding through 16 panes and back places every pane anew from the engine's order, so
        // a swap made only in the grid cells would be lost here.
        QCOMPARE(cellOf(pTwo), QPoint(2, 1));
    }

    void swapWithHiddenPaneKeepsOrder()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        // Growing to 16 and shrinking to 4 leaves pane 9 created but hidden, which is the state
        // this test needs.
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(15));
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
        VideoPlay* pOne = pGrid->GetPane(1);
        VideoPlay* pNine = pGrid->GetPane(9);
        pGrid->OnSwapWnd(1, 9);
        QCOMPARE(pGrid->GetPane(1), pNine);
        // Visibility belongs to the place, not to the pane: the one that moves to index 1 appears
        // and the one that moves to index 9 disappears.
        QVERIFY(pNine->isVisible());
        QVERIFY(!pOne->isVisible());
        QGridLayout* pLayout = pGrid->GetGridLayout();
        int r = 0, c = 0, rs = 0, cs = 0;
        pLayout->getItemPosition(pLayout->indexOf(pNine), &r, &c, &rs, &cs);
        QCOMPARE(QPoint(c, r), QPoint(1, 0));
        // The engine's order follows the grid's.
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(15));
        pLayout->getItemPosition(pLayout->indexOf(pOne), &r, &c, &rs, &cs);
        // Index 9 in a 4 x 4 layout is row 9 / 4 = 2 and column 9 % 4 = 1.
        QCOMPARE(QPoint(c, r), QPoint(1, 2));
    }

    void swapRefusesInvalidPanes()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        VideoPlay* pOne = pGrid->GetPane(1);
        // Only one index is wrong, yet the valid pane must not move either: the call is refused as
        // a whole.
        pGrid->OnSwapWnd(1, 40);
        QCOMPARE(pGrid->GetPane(1), pOne);
        QCOMPARE(pOne->GetPaneIndex(), 1);
        QCOMPARE(svc_test::CapturedLog().last().text, QStringLiteral("Invalid pane [40]"));
    }

    void closeAllOnPlaybackGridStopsNothing()
    {
        VideoManager* pGrid = m_oHost.Make(1, false, 16);
        const N_HWND hWnd = pGrid->GetPane(0)->GetHwnd();
        // The session is started directly in the service on the pane's window, so there is
        // something a wrong stop would end.
        QCOMPARE(CServiceManager::GetInstance()->AvPlayLive(m_lstChn.at(0), hWnd, 1), 0);
        QSignalSpy oClosed(pGrid, &VideoManager::close_all_panel);
        svc_test::ClearCallJournal();
        pGrid->OnCloseAllInThread();
        QCOMPARE(oClosed.count(), 1);
        // Any stop would run on the pane's worker, so the worker is drained before the session is
        // declared untouched.
        FlushWorker(pGrid->GetPane(0));
        CPlayStatusBean oStatus;
        QVERIFY(svc_test::SessionState(hWnd, oStatus));
        QCOMPARE(oStatus.nPlayType, int(PLAYTYPE_LIVE));
        QVERIFY(!svc_test::CallJournal().join(QLatin1Char('\n')).contains(QStringLiteral("AvStopPlay")));
    }

    void closeAllOnLiveGridStopsAndResets()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        for (int i = 0; i < 3; ++i)
            QVERIFY(PlayAndWait(pGrid->GetPane(i), m_lstChn.at(i), 1));
        // A maximised pane and an open fisheye panel give the reset something to undo; on a plain
        // grid those checks would prove nothing.
        pGrid->OnDoubleClickPane(1);
        pGrid->GetFisheyePanel()->SetOpen(true);
        QSignalSpy oClosed(pGrid, &VideoManager::close_all_panel);
        pGrid->CloseAllPanes();
        // CloseAllPanes works silently; the close_all_panel signal comes from OnCloseAllInThread,
        // as the playback test above shows.
        QCOMPARE(oClosed.count(), 0);
        QVERIFY(!pGrid->IsMaxPane());
        QVERIFY(!pGrid->GetFisheyePanel()->IsOpen());
        // Closing also drops the 9-window layout and goes back to layout 3.
        QCOMPARE(pGrid->GetLayout(), 3);
        for (int i = 0; i < 3; ++i)
        {
            FlushWorker(pGrid->GetPane(i));
            CPlayStatusBean oStatus;
            // Either outcome counts as stopped: the service no longer has a session for the
            // window, or it has one that plays nothing.
            QVERIFY(!svc_test::SessionState(pGrid->GetPane(i)->GetHwnd(), oStatus)
                    || oStatus.nPlayType == PLAYTYPE_NONE);
        }
    }

    void snapshotOfAllWritesOneFilePerPlayingPane()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        svc_test::SetSnapshotDir(oDir.path() + QLatin1Char('/'));
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        for (int i : {0, 4, 7})
            QVERIFY(PlayAndWait(pGrid->GetPane(i), m_lstChn.at(i), 1));
        // Capabilities arrive with the status refresh.
        QTRY_VERIFY(pGrid->GetPane(7)->GetPlayStatus().bPlaying);
        pGrid->OnClickSnapAll();
        // The folder is read straight after the call, so every file has to be written before
        // OnClickSnapAll returns.
        const QStringList lstFiles = QDir(oDir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(lstFiles.size(), 3);
        for (const QString& strFile : lstFiles)
            QVERIFY(QFileInfo(oDir.filePath(strFile)).size() > 0);
        // The folder is a service-wide setting and the temporary one is deleted on return, so the
        // setting is cleared for later tests.
        svc_test::SetSnapshotDir(QString());
    }

    // Panes the layout hides are not photographed, though they still play;
    // each file carries its channel's name.
    void snapshotOfAllTakesShownPanesOnly()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        svc_test::SetSnapshotDir(oDir.path() + QLatin1Char('/'));
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        for (int i : {0, 4, 7})
            QVERIFY(PlayAndWait(pGrid->GetPane(i), m_lstChn.at(i), 1));
        QTRY_VERIFY(pGrid->GetPane(7)->GetPlayStatus().bPlaying);
        // Of the playing panes 0, 4 and 7 only pane 0 stays visible with four windows, so one file
        // is expected.
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
        QVERIFY(pGrid->GetPane(7)->isHidden());
        QVERIFY(pGrid->GetPane(7)->GetPlayStatus().bPlaying);
        pGrid->OnClickSnapAll();
        const QStringList lstFiles = QDir(oDir.path()).entryList(QDir::Files, QDir::Name);
        QStringList lstShown;
        // Counts the playing panes among the four shown, so the expected number follows from the
        // same state the snapshot sees.
        for (int i = 0; i < 4; ++i) {
            if (pGrid->GetPane(i)->GetPlayStatus().bPlaying)
                lstShown << QString::number(i);
        }
        QCOMPARE(lstFiles.size(), lstShown.size());
        QVERIFY(!lstFiles.isEmpty());
        CChannelBean oChn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(pGrid->GetPane(0)->GetPlayStatus().lChnId, oChn), 0);
        // The file name starts with the channel's name and an underscore; only pane 0 is shown and
        // playing, so the first file has to be its own.
        QVERIFY2(lstFiles.first().startsWith(QString::fromStdString(oChn.strName) + QLatin1Char('_')),
                 qPrintable(lstFiles.first()));
        svc_test::SetSnapshotDir(QString());
    }

    void currentViewListsPaneResources()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        QVERIFY(PlayAndWait(pGrid->GetPane(1), m_lstChn.at(4), 1));
        CViewBean oView;
        // A left-over entry outside the 64 places: the size check fails if GetCurrentView only
        // adds to the map instead of replacing it.
        oView.mapRes[70] = CViewRes();
        pGrid->GetCurrentView(oView);
        QCOMPARE(oView.nLayout, 3);
        // The view lists all 64 places, although this grid has just four panes.
        QCOMPARE(int(oView.mapRes.size()), 64);
        QCOMPARE(oView.mapRes.at(1).oChnRes.lChnId, m_lstChn.at(4));
        // A pane without video has the same channel id as a default-built resource, so a reader
        // can tell it is empty.
        QCOMPARE(oView.mapRes.at(0).oChnRes.lChnId, CViewRes().oChnRes.lChnId);
    }

    // The selected pane has the 2 px orange frame, the others the 1 px grey
    // one: chosen before the grid shows and changed after.
    void selectedPaneFrame()
    {
        // Built by hand instead of through the host, because the selection has to be made before
        // the page is first shown.
        QWidget oPage;
        oPage.resize(800, 600);
        QVBoxLayout* pLayout = new QVBoxLayout(&oPage);
        VideoManager* pGrid = new VideoManager(&oPage);
        pLayout->addWidget(pGrid);
        pGrid->Init(0, true, 0);
        pGrid->SetSelPane(1);
        oPage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oPage));
        QCOMPARE(pGrid->GetSelPaneIndex(), 1);
        // Looks at direct children only, so a frame of the same name deeper in the pane is not
        // mistaken for the selection frame.
        const auto frameOf = [pGrid](int nPane) {
            return pGrid->GetPane(nPane)->findChild<QFrame*>(QStringLiteral("VideoFrame"), Qt::FindDirectChildrenOnly);
        };
        // Returns an empty string when the frame is right and otherwise a description of what was
        // found, so that a failure names the pane and its colours.
        const auto check = [&frameOf](int nPane, bool bSelected) {
            QFrame* pFrame = frameOf(nPane);
            if (!pFrame)
                return QStringLiteral("pane %1 has no frame").arg(nPane);
            const QImage oImage = pFrame->grab().toImage();
            const QColor oEdge = oImage.pixelColor(0, 0);
            // The second pixel from the corner tells the widths apart: a 2 px frame still covers
            // it, a 1 px frame does not. The orange test there catches a frame that is drawn too
            // thick.
            const QColor oInner = oImage.pixelColor(1, 1);
            const QColor oOrange(0xFF, 0x99, 0x33);
            const bool bOk = bSelected ? pFrame->frameWidth() == 2 && oEdge == oOrange && oInner == oOrange
                                       : pFrame->frameWidth() == 1 && oEdge == QColor(0x66, 0x66, 0x66)
                                             && oInner != oOrange;
            return bOk ? QString()
                       : QStringLiteral("pane %1: width %2, edge %3, inner %4")
                             .arg(nPane)
                             .arg(pFrame->frameWidth())
                             .arg(oEdge.name(), oInner.name());
        };
        for (int i = 0; i < 4; ++i)
            QVERIFY2(check(i, i == 1).isEmpty(), qPrintable(check(i, i == 1)));
        // All four panes are checked again after each change, since the pane that loses the
        // selection has to go back to grey.
        pGrid->SetSelPane(2);
        QCOMPARE(pGrid->GetSelPaneIndex(), 2);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(check(i, i == 2).isEmpty(), qPrintable(check(i, i == 2)));
        pGrid->SetSelPane(3);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(check(i, i == 3).isEmpty(), qPrintable(check(i, i == 3)));
    }

    // 64 panes whose workers hang in a call that outlasts the bound: the grid
    // still goes away (no unbounded wait on them), and every worker is
    // cleaned up once it returns. How long closing takes is measured by
    // bench_video_close.
    void teardownIsBounded()
    {
        // Twice the bound below, so waiting for even one worker to return by itself would already
        // break the limit.
        const int nHangMs = 60000;
        const qint64 lBoundMs = 30000;
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(20));
        QCOMPARE(pGrid->GetPaneCount(), 64);
        // The workers hold a reference to this local semaphore, so they have to be finished before
        // the test returns; the loop at the end waits for that.
        QSemaphore oRelease;
        // Closing the grid may delete the thread objects; a QPointer then turns null instead of
        // dangling.
        QList<QPointer<QThread>> lstThreads;
        for (int i = 0; i < 64; ++i)
        {
            VideoPlay* pPane = pGrid->GetPane(i);
            pPane->PlayLive(m_lstChn.at(i % m_lstChn.size()), 1);
            lstThreads << QPointer<QThread>(pPane->GetBackThread());
            // Queued to the worker's own object, so it is the worker thread that blocks, behind
            // the play request, and not the test.
            QMetaObject::invokeMethod(
                pPane->GetBackground(), [&oRelease, nHangMs]() { oRelease.tryAcquire(1, nHangMs); },
                Qt::QueuedConnection);
        }
        QElapsedTimer oTimer;
        oTimer.start();
        // The step being timed: all 64 workers are still blocked while the grid is destroyed.
        m_oHost.Reset();
        const qint64 lElapsed = oTimer.elapsed();
        QVERIFY2(lElapsed < lBoundMs, qPrintable(QString::number(lElapsed)));
        // One permit for each worker, so all of them return now instead of after the full minute.
        oRelease.release(64);
        for (const QPointer<QThread>& pThread : lstThreads)
            QTRY_VERIFY_WITH_TIMEOUT(pThread.isNull() || pThread->isFinished(), 10000);
        // Lets late play events run out here, so they do not reach the next test's grid.
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::WaitForPlayEvents(100), 5000);
    }

private:
    // Declared before the host on purpose: members are destroyed in reverse order, so a grid still
    // held by the host goes before the service.
    SvcFixture m_oSvc;
    GridHost m_oHost;
    QList<CHN_ID> m_lstChn;
};

QTEST_MAIN(tst_VideoManager)
#include "tst_video_manager.moc"
