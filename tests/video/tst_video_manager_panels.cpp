// The panels that follow the grid's selected pane: the PTZ panel through
// its seam (a test double stands in for the PTZ module's panel), the fisheye
// panel, the camera information; snapshots through the gallery hook and the
// configuration hook.

#include "tst_video_manager_fixture.h"

#include "video/layout_manager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"
#include "svc/settings/beans_settings.h"
#include "video/grid_panels.h"
#include "video/pane_dialogs.h"
#include "video/video_camerainfo.h"
#include "video/video_playstatusbean.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace video_test;

namespace {

// Stands in for the PTZ module's panel: accepts or refuses channels as told.
class FakePtzPanel : public QWidget, public GridPtzPanel
{
public:
    // The answer SetChannel gives. It is static so that a test can choose it before the grid has
    // built its panel; init() sets it back to true before each test and each data row.
    static bool s_bAccept;
    // The newest living panel. The factory hands the panel straight to the grid, so this pointer
    // is how a test reaches it once Make() has returned.
    static FakePtzPanel* s_pLast;

    FakePtzPanel()
    {
        resize(200, 150);
        s_pLast = this;
    }
    ~FakePtzPanel() override
    {
        // A panel destroyed after a newer one was built must not clear the pointer to the newer
        // one.
        if (s_pLast == this)
            s_pLast = nullptr;
    }

    QWidget* Widget() override { return this; }
    bool IsOpen() const override { return m_bOpen; }
    // Stores the flag and leaves the widget alone, so the visibility the tests see is the grid's
    // doing. "Open" and "visible" are therefore two separate facts here.
    void SetOpen(bool bOpen) override { m_bOpen = bOpen; }
    // Records each call as title|channel|pane|window, the last part being 1 when a window handle
    // was given. The answer tells the grid whether the panel may be shown for this channel.
    bool SetChannel(const QString& strTitle, CHN_ID lChnId, int nPane, N_HWND hWnd) override
    {
        m_lstCalls << QStringLiteral("%1|%2|%3|%4").arg(strTitle).arg(lChnId).arg(nPane).arg(hWnd != nullptr);
        return s_bAccept;
    }
    // Keeps the grid's callbacks so that a test can call them itself, in place of the panel's
    // close button or a change of size.
    void SetNotify(const Notify& oNotify) override { m_oNotify = oNotify; }

    bool m_bOpen = false;
    QStringList m_lstCalls;
    Notify m_oNotify;
};

bool FakePtzPanel::s_bAccept = true;
FakePtzPanel* FakePtzPanel::s_pLast = nullptr;

// Stands in for the snapshot gallery: takes one round of snapshots.
class FakeGallery : public IManualSnapGallery
{
public:
    // Returns at once instead of running a dialog. The order matters: fnOnExec looks at the panes
    // while the gallery counts as open, before fnStartSnap starts the snapshots.
    int Exec() override
    {
        // Both functions are optional, and calling an empty std::function would throw.
        if (fnOnExec)
            fnOnExec();
        if (fnStartSnap)
            fnStartSnap();
        return 0;
    }
    void OnGetSnapItem(QString& strFile) override { lstFiles << strFile; }

    // The start function handed to the factory; calling it starts the round of snapshots.
    std::function<void()> fnStartSnap;
    std::function<void()> fnOnExec;
    QStringList lstFiles;
};

// Sends the snapshots into a folder of the test's own; the stored snapshot
// settings it found come back at its end: left stored, the folder would
// outlive the test and the next snapshot would make it again.
class SnapshotFolder
{
public:
    explicit SnapshotFolder(const QString& strDir)
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // Read before anything is changed, since the destructor writes exactly this back.
        pSvc->GetSysConfig(2, &m_oFound);
        svc_test::SetSnapshotDir(strDir + QLatin1Char('/'));
        // Starts from the settings found, so that the save path is the one value that changes
        // here.
        CSnapshotParam oParam = m_oFound;
        oParam.strSavePath = strDir + QLatin1Char('/');
        pSvc->SetSysConfig(2, &oParam);
    }
    ~SnapshotFolder()
    {
        // In the tests this object is declared after the QTemporaryDir and so is destroyed before
        // it: the stored path is put back while the folder still exists.
        CServiceManager::GetInstance()->SetSysConfig(2, &m_oFound);
        svc_test::SetSnapshotDir(QString());
    }

private:
    // The whole bean, not just the path: the snapshot mode and picture format a test stores later
    // are undone with it.
    CSnapshotParam m_oFound;
};

} // namespace

// Tests of what follows the selected pane. The service runs once for all of them, while each test
// builds its own grid through m_oHost. A test calls the grid's slots directly, as a pane's buttons
// would, then reads the outcome from the widgets, the fakes or the service. Hooks have to be set
// before the action that uses them; the PTZ factory has to be set before Make().
class tst_VideoManagerPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        QVERIFY(m_oSvc.Start());
        // Sorts the online channels by PTZ support, which OnlineChannels() does not tell apart.
        // Offline ones are left out because the tests wait for a channel to play.
        for (qint64 lDev : {101, 102})
        {
            std::list<CChannelBean> lst;
            CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lst);
            for (const CChannelBean& oChn : lst)
            {
                if (oChn.nStatus == 0)
                    continue;
                (oChn.bPtz ? m_lstPtz : m_lstPlain) << oChn.lChnId;
            }
        }
        // The tests index up to m_lstPtz.at(1) and m_lstPlain.at(2), and QList::at() needs a valid
        // index. A failure here keeps the test functions from running at all.
        QVERIFY(m_lstPtz.size() >= 2);
        QVERIFY(m_lstPlain.size() >= 3);
    }

    void cleanupTestCase() { m_oSvc.Stop(); }

    void init()
    {
        svc_test::StartLogCapture();
        FakePtzPanel::s_bAccept = true;
        // Make() already uses the factory, so it has to be in place before a test builds its grid.
        GridPanels::SetPtzPanelFactory([]() { return new FakePtzPanel; });
    }

    // Runs after a failed test too. The grid goes first, while the hooks are still set; the hooks
    // go next, because some of them hold references to local variables of the test that has just
    // ended.
    void cleanup()
    {
        m_oHost.Reset();
        GridPanels::Reset();
        PaneDialogs::Reset();
        svc_test::StopLogCapture();
        svc_test::ResetVideo();
    }

    void withoutModulesNothingOpens()
    {
        // Takes away the factory that init() has set, before the grid can use it.
        GridPanels::Reset();
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        QVERIFY(pGrid->GetPtzPanel() == nullptr);
        // A PTZ channel is played on purpose: nothing opens because the panel is missing, not
        // because the channel has no PTZ.
        QVERIFY(PlayAndWait(pGrid->GetPane(0), m_lstPtz.at(0), 1));
        pGrid->OnShowPtz(0);
        pGrid->OnSysCfg();
        // With no panel, OnShowPtz() does not even select the pane; with one it does, as the next
        // test shows.
        QCOMPARE(pGrid->GetSelPaneIndex(), -1);
        // No floating panel yet; the fisheye panel, once asked for, is hidden.
        QCOMPARE(m_oHost.Page()->findChildren<CFisheyeEx*>().size(), 0);
        // The getter builds the panel at its first call, so the count of 0 has to be taken before
        // it.
        QVERIFY(pGrid->GetFisheyePanel()->isHidden());
        QCOMPARE(m_oHost.Page()->findChildren<CFisheyeEx*>().size(), 1);
    }

    void ptzPanelShowsOnlyAcceptedChannels_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused (no PTZ right)") << false;
    }

    void ptzPanelShowsOnlyAcceptedChannels()
    {
        QFETCH(bool, accept);
        FakePtzPanel::s_bAccept = accept;
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        FakePtzPanel* pPtz = FakePtzPanel::s_pLast;
        QVERIFY(pPtz && pGrid->GetPtzPanel() == pPtz);
        QCOMPARE(pPtz->parentWidget(), m_oHost.Page());
        QVERIFY(pPtz->isHidden());
        VideoPlay* pPane = pGrid->GetPane(1);
        QVERIFY(PlayAndWait(pPane, m_lstPtz.at(0), 1));
        // PlayAndWait() returns on the play status alone. PTZ support may become known later, so
        // it is waited for separately.
        QTRY_VERIFY(pPane->IsSupportPtz());
        QSignalSpy oOpened(pGrid, &VideoManager::ptzOpened);
        pGrid->OnShowPtz(1);
        QCOMPARE(pGrid->GetSelPaneIndex(), 1);
        // The flag is set in both rows: it records that the panel was asked for, and a refusal
        // affects only whether it is shown.
        QVERIFY(pPtz->IsOpen());
        // OnShowPtz() also selects the pane, yet the channel is handed over just once.
        QCOMPARE(pPtz->m_lstCalls.size(), 1);
        // The title counts from 1 and the index from 0, so pane 1 gives "Window2|channel|1|1"; the
        // last 1 says that a window handle came along.
        QCOMPARE(pPtz->m_lstCalls.first(), QStringLiteral("Window2|%1|1|1").arg(m_lstPtz.at(0)));
        QCOMPARE(pPtz->isVisible(), accept);
        QCOMPARE(oOpened.count() > 0, accept);
    }

    void ptzButtonToggles()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        FakePtzPanel* pPtz = FakePtzPanel::s_pLast;
        QVERIFY(PlayAndWait(pGrid->GetPane(0), m_lstPtz.at(0), 1));
        QTRY_VERIFY(pGrid->GetPane(0)->IsSupportPtz());
        pGrid->OnShowPtz(0);
        QVERIFY(pPtz->isVisible());
        // The same call on the same pane closes the panel and clears the flag, unlike a change of
        // selection, which only hides it.
        pGrid->OnShowPtz(0);
        QVERIFY(pPtz->isHidden());
        QVERIFY(!pPtz->IsOpen());
        // An invalid pane closes it as well.
        pGrid->OnShowPtz(0);
        // Opened again first, so that the hiding below is the work of the invalid index.
        QVERIFY(pPtz->isVisible());
        pGrid->OnShowPtz(70);
        QVERIFY(pPtz->isHidden());
        QVERIFY(!pPtz->IsOpen());
    }

    // One run of steps, each building on the state the last one left. Pane 0 and pane 3 play PTZ
    // channels, pane 2 a plain one, and pane 1 stays empty.
    void ptzPanelFollowsSelection()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        FakePtzPanel* pPtz = FakePtzPanel::s_pLast;
        QVERIFY(PlayAndWait(pGrid->GetPane(0), m_lstPtz.at(0), 1));
        QVERIFY(PlayAndWait(pGrid->GetPane(2), m_lstPlain.at(0), 1));
        QVERIFY(PlayAndWait(pGrid->GetPane(3), m_lstPtz.at(1), 1));
        QTRY_VERIFY(pGrid->GetPane(0)->IsSupportPtz() && pGrid->GetPane(3)->IsSupportPtz());
        pGrid->OnShowPtz(0);
        QVERIFY(pPtz->isVisible());
        // A pane that plays nothing, and one without PTZ: hidden, flag kept.
        pGrid->SetSelPane(1);
        QVERIFY(pPtz->isHidden());
        QVERIFY(pPtz->IsOpen());
        pGrid->SetSelPane(2);
        QVERIFY(pPtz->isHidden());
        QVERIFY(pPtz->IsOpen());
        // Back on a PTZ pane it shows again, for that pane.
        pGrid->SetSelPane(3);
        QVERIFY(pPtz->isVisible());
        // The last entry is the one to read, since a change of selection may add a call. "Window4"
        // is pane index 3.
        QVERIFY(pPtz->m_lstCalls.last().startsWith(QStringLiteral("Window4|")));
        // Closing another pane leaves it; closing its pane hides it.
        pGrid->OnCloseWnd(1);
        QVERIFY(pPtz->isVisible());
        pGrid->OnCloseWnd(3);
        QVERIFY(pPtz->isHidden());
        QVERIFY(pPtz->IsOpen());
        // A swap hides it and keeps the flag; a reset clears the flag.
        pGrid->SetSelPane(0);
        QVERIFY(pPtz->isVisible());
        pGrid->OnSwapWnd(0, 1);
        QVERIFY(pPtz->isHidden());
        QVERIFY(pPtz->IsOpen());
        // The flag is still set at this point, so its clearing is the work of this call.
        pGrid->OnCloseAllInThread();
        QVERIFY(!pPtz->IsOpen());
    }

    void stateChangeOfSelectedPaneReevaluates()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        FakePtzPanel* pPtz = FakePtzPanel::s_pLast;
        VideoPlay* pPane = pGrid->GetPane(0);
        QVERIFY(PlayAndWait(pPane, m_lstPtz.at(0), 1));
        QTRY_VERIFY(pPane->IsSupportPtz());
        pGrid->OnShowPtz(0);
        QVERIFY(pPtz->isVisible());
        // Created after the panel was opened, so that signals from opening it are not counted.
        QSignalSpy oRefresh(pGrid, &VideoManager::sel_pane_refresh);
        // Another pane's change is not the selection's business.
        pGrid->OnRefreshPlayStatus(1);
        QCOMPARE(oRefresh.count(), 0);
        QVERIFY(pPtz->isVisible());
        pPane->StopPlay();
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE), 5000);
        // The grid may or may not have handled the stop during the wait above. Either the panel is
        // still up, or a refresh has been announced.
        QVERIFY(pPtz->isVisible() || oRefresh.count() > 0);
        // Called directly, so that the checks below do not depend on when the pane's own notice
        // arrives. That notice may have come already, hence "at least one" refresh.
        pGrid->OnRefreshPlayStatus(0);
        QVERIFY(oRefresh.count() >= 1);
        QVERIFY(pPtz->isHidden());
        QVERIFY(pPtz->IsOpen());
    }

    void ptzClosedReachesPanes()
    {
        // Without a mouse PTZ module the panes have no manager: the notice
        // from the panel's close button is taken without effect.
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        FakePtzPanel* pPtz = FakePtzPanel::s_pLast;
        QVERIFY(pPtz->m_oNotify.fnClosed);
        QVERIFY(pPtz->m_oNotify.fnSizeChanged);
        // Called while no pane has been played or selected, so the grid has to cope without a
        // current pane.
        pPtz->m_oNotify.fnClosed();
        QVERIFY(PlayAndWait(pGrid->GetPane(0), m_lstPtz.at(0), 1));
        QTRY_VERIFY(pGrid->GetPane(0)->IsSupportPtz());
        pGrid->OnShowPtz(0);
        const QPoint oBefore = pPtz->pos();
        pPtz->resize(200, 400);
        // QWidget::resize() keeps the top left corner. A changed position therefore means that the
        // grid has placed the panel anew.
        pPtz->m_oNotify.fnSizeChanged();
        QVERIFY(pPtz->pos() != oBefore);
    }

    // The panel stands inside its own pane where it fits, else beside the
    // grid where its window has room: it covers no other pane; with no room
    // anywhere it covers its own pane whole.
    void popupPosition_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pane");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QString>("place");
        QTest::newRow("one pane: inside") << int(VLAYOUT_1) << 0 << 800 << "inside";
        QTest::newRow("four, top left: inside") << int(VLAYOUT_4) << 0 << 800 << "inside";
        QTest::newRow("four, top right: inside") << int(VLAYOUT_4) << 1 << 800 << "inside";
        QTest::newRow("four, bottom right: inside") << int(VLAYOUT_4) << 3 << 800 << "inside";
        // The grid takes 500 of the page's 800 pixels and leaves 300, the width the panel is given
        // below. A pane is at most about 167 by 200, too small for a panel of 300 by 250.
        QTest::newRow("nine, room on the right: beside") << int(VLAYOUT_9) << 4 << 500 << "beside";
        // The grid fills the page, so a pane is about 267 by 200 and nothing is free beside it.
        // Pane 8 starts near (533, 400); a panel put there would end at 833, so it has to move
        // back to about (500, 350), where it covers the pane whole.
        QTest::newRow("nine, no room: over its pane") << int(VLAYOUT_9) << 8 << 800 << "over";
    }

    void popupPosition()
    {
        QFETCH(int, layout);
        QFETCH(int, pane);
        QFETCH(int, gridWidth);
        QFETCH(QString, place);
        VideoManager* pGrid = m_oHost.Make(0, true, 0, QSize(800, 600));
        pGrid->setMaximumWidth(gridWidth);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        FakePtzPanel* pPtz = FakePtzPanel::s_pLast;
        // Sized before it is shown, as the place depends on it: 300 by 250 fits a quarter of the
        // grid (about 400 by 300) but not a ninth.
        pPtz->resize(300, 250);
        VideoPlay* pPane = pGrid->GetPane(pane);
        // The new layout and width reach the widgets through later events. Opening the panel
        // earlier would place it by the old geometry.
        QTRY_VERIFY(pPane->height() > 100 && pGrid->width() == gridWidth);
        QVERIFY(PlayAndWait(pPane, m_lstPtz.at(0), 1));
        QTRY_VERIFY(pPane->IsSupportPtz());
        pGrid->OnShowPtz(pane);
        QVERIFY(pPtz->isVisible());
        QPoint oPos;
        pGrid->GetPopupPos(pane, pPtz->frameGeometry(), oPos);
        // The panel has to stand where GetPopupPos() says, in global coordinates.
        QCOMPARE(pPtz->mapToGlobal(QPoint(0, 0)), oPos);
        const QRect rcPanel(oPos, pPtz->size());
        // Global rectangles, since the page, the grid, the panes and the panel do not share one
        // parent.
        auto global = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        QVERIFY(global(m_oHost.Page()).contains(rcPanel));
        QStringList lstCovered;
        for (int i = 0; i < VideoManager::WndCountOf(layout); ++i)
        {
            if (i != pane && global(pGrid->GetPane(i)).intersects(rcPanel))
                lstCovered << QString::number(i + 1);
        }
        if (place == QLatin1String("inside"))
        {
            QVERIFY(global(pPane).contains(rcPanel));
            QCOMPARE(rcPanel.bottomLeft(), global(pPane).bottomLeft());
        }
        else if (place == QLatin1String("beside"))
        {
            QVERIFY(!global(pGrid).intersects(rcPanel));
        }
        else
        {
            // Smaller than the panel, with no room beside the grid: it
            // covers its own pane whole, from the pane's top left.
            QVERIFY(rcPanel.contains(global(pPane)) || rcPanel.topLeft() == global(pPane).topLeft());
            QVERIFY(global(pGrid).contains(rcPanel));
            // Leaves before the check for covered panes: a panel larger than its pane, kept within
            // the grid, cannot help covering neighbours.
            return;
        }
        QVERIFY2(lstCovered.isEmpty(), qPrintable(QStringLiteral("covers pane ") + lstCovered.join(QLatin1Char(','))));
    }

    // Open on a single pane, then four panes: the panel moves into its pane.
    void layoutChangeKeepsPanelInItsPane()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0, QSize(800, 600));
        // The single pane is about 800 by 600, so the panel opens near (0, 450). With four panes
        // that spot belongs to the lower left pane, and the panel has to move up into pane 0.
        pGrid->SetPaneLayout(VLAYOUT_1);
        FakePtzPanel* pPtz = FakePtzPanel::s_pLast;
        pPtz->resize(200, 150);
        VideoPlay* pPane = pGrid->GetPane(0);
        QVERIFY(PlayAndWait(pPane, m_lstPtz.at(0), 1));
        QTRY_VERIFY(pPane->IsSupportPtz());
        pGrid->OnShowPtz(0);
        QVERIFY(pPtz->isVisible());
        pGrid->SetPaneLayout(VLAYOUT_4);
        auto global = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        QTRY_VERIFY(pPane->width() < 500);
        QTRY_VERIFY(global(pPane).contains(global(pPtz)));
        for (int i = 1; i < 4; ++i)
            QVERIFY2(!global(pGrid->GetPane(i)).intersects(global(pPtz)), qPrintable(QString::number(i + 1)));
    }

    void fisheyePanelForFisheyePanes()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        CFisheyeEx* pFish = pGrid->GetFisheyePanel();
        VideoPlay* pPane = pGrid->GetPane(1);
        QVERIFY(PlayAndWait(pPane, m_lstPlain.at(1), 1));
        // Empties the worker, the play events and this thread's event queue in turn, so that
        // nothing left over from starting the channel arrives after the modes and the flag are set
        // by hand.
        FlushWorker(pPane);
        QVERIFY(svc_test::WaitForPlayEvents());
        QCoreApplication::processEvents();
        // Not a fisheye channel: the panel stays hidden, the flag set.
        pGrid->onShowFisheye(1);
        QVERIFY(pFish->isHidden());
        QVERIFY(pFish->IsOpen());
        // The same pane as a fisheye channel.
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // Given to the session, not to the panel: the panel has to read 9 and 2 from there when it
        // is shown.
        QCOMPARE(pSvc->AvSetFishEyePtzFixMode(pPane->GetHwnd(), static_cast<tagFisheyePlayerPtzMode>(9),
                                              static_cast<tagFisheyePlayerfFixMode>(2)),
                 0);
        (*pPane->GetCapFlags())[PaneCapFlags::FISHEYE] = true;
        // Pane 1 is selected already. Selecting it again still has to look at its flags anew, or
        // the panel would stay hidden.
        pGrid->SetSelPane(1);
        QVERIFY(pFish->isVisible());
        QCOMPARE(pFish->GetPane(), 1);
        CChannelBean oChn;
        QCOMPARE(pSvc->GetChnInfo(m_lstPlain.at(1), oChn), 0);
        // The title is the channel's name here, not the "Window2" form the PTZ panel gets.
        QCOMPARE(pFish->GetTitle(), QString::fromStdString(oChn.strName));
        QCOMPARE(pFish->GetFixMode(), 2);
        QCOMPARE(pFish->GetPtzMode(), 9);
        // A choice on the panel reaches the pane's session.
        QTest::mouseClick(pFish->findChild<QPushButton*>(QStringLiteral("btnPr_4PTZ")), Qt::LeftButton);
        tagFisheyePlayerPtzMode ePtz = FISHEYE_PTZ_ORIGINAL;
        tagFisheyePlayerfFixMode eFix = FISHEYE_FIX_CEILING;
        QCOMPARE(pSvc->AvGetFishEyePtzFixMode(pPane->GetHwnd(), ePtz, eFix), 0);
        // The click changes the PTZ mode from 9 to 11 and leaves the fix mode at 2.
        QCOMPARE(int(ePtz), 11);
        QCOMPARE(int(eFix), 2);
        // The fisheye button toggles it off.
        pGrid->onShowFisheye(1);
        QVERIFY(pFish->isHidden());
        QVERIFY(!pFish->IsOpen());
        // Hiding the grid hides it.
        pGrid->onShowFisheye(1);
        QVERIFY(pFish->isVisible());
        pGrid->hide();
        QVERIFY(pFish->isHidden());
        QVERIFY(pFish->IsOpen());
    }

    // The page opens without the fisheye panel and the camera information;
    // the pane's buttons build them, wired as before.
    void panelsBuiltOnFirstUse()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        // Looked up with findChild(), because the grid's getters would build the panels they are
        // asked for.
        QVERIFY(!m_oHost.Page()->findChild<CFisheyeEx*>());
        QVERIFY(!m_oHost.Page()->findChild<VideoCameraInfo*>());

        pGrid->onShowFisheye(1);
        CFisheyeEx* pFish = m_oHost.Page()->findChild<CFisheyeEx*>();
        QVERIFY(pFish);
        QCOMPARE(pGrid->GetFisheyePanel(), pFish);
        QCOMPARE(pFish->parentWidget(), m_oHost.Page());
        QVERIFY(pFish->IsOpen());
        QCOMPARE(pGrid->GetSelPaneIndex(), 1);
        QSignalSpy oStyle(pGrid->GetPane(1), SIGNAL(set_panestyle(int)));
        // Emitted as the panel would do it, with pane index 1. Exactly one signal from that pane
        // shows that the late connection exists and was made once.
        emit pFish->fisheye_fixptzmode(1, static_cast<FISHEYE_FIX_MODE_E>(2), static_cast<FISHEYE_PTZ_MODE_E>(9), true);
        QCOMPARE(oStyle.count(), 1);

        QVERIFY(PlayAndWait(pGrid->GetPane(2), m_lstPlain.at(0), 1));
        pGrid->OnViewCameraInfo(2);
        VideoCameraInfo* pInfo = m_oHost.Page()->findChild<VideoCameraInfo*>();
        QVERIFY(pInfo);
        QCOMPARE(pGrid->GetCameraInfo(), pInfo);
        QVERIFY(pInfo->isVisible());
        QCOMPARE(pInfo->GetPaneIndex(), 2);
        QCOMPARE(pInfo->GetChnId(), m_lstPlain.at(0));
    }

    void cameraInfoFollowsSelection()
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        // Layout 11 has nine windows, so pane 5 is among them.
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        QVERIFY(PlayAndWait(pGrid->GetPane(2), m_lstPlain.at(0), 1));
        QVERIFY(PlayAndWait(pGrid->GetPane(5), m_lstPlain.at(2), 1));
        VideoCameraInfo* pInfo = pGrid->GetCameraInfo();
        pGrid->SetSelPane(2);
        // Selecting a pane does not open the information; once it is open, it follows the
        // selection.
        QVERIFY(pInfo->isHidden());
        pGrid->OnViewCameraInfo(2);
        QVERIFY(pInfo->isVisible());
        QCOMPARE(pInfo->GetPaneIndex(), 2);
        QCOMPARE(pInfo->GetChnId(), m_lstPlain.at(0));
        pGrid->SetSelPane(5);
        QCOMPARE(pInfo->GetPaneIndex(), 5);
        QCOMPARE(pInfo->GetChnId(), m_lstPlain.at(2));
        QCOMPARE(pInfo->GetHwnd(), pGrid->GetPane(5)->GetHwnd());
        pGrid->hide();
        QVERIFY(pInfo->isHidden());
    }

    void manualSnapshotsGoToGallery()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const SnapshotFolder oFolder(oDir.path());
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CSnapshotParam oParam;
        // Read back first, so that the save path SnapshotFolder has just stored survives the write
        // below.
        pSvc->GetSysConfig(2, &oParam);
        oParam.nSnapMode = 1;
        oParam.nPicFormat = 1;
        QCOMPARE(pSvc->SetSysConfig(2, &oParam), 0);

        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        QVERIFY(PlayAndWait(pGrid->GetPane(0), m_lstPlain.at(0), 1));
        QVERIFY(PlayAndWait(pGrid->GetPane(3), m_lstPlain.at(1), 1));

        // Good for the comparison with null alone: the gallery belongs to the caller of the
        // factory and may be gone when OnClickSnapAll() returns.
        FakeGallery* pGallery = nullptr;
        int nMode = -1;
        // A marker that is never dereferenced. Starting from a value other than null, the check
        // below proves that the factory was called and was given null.
        QWidget* pParent = reinterpret_cast<QWidget*>(1);
        QStringList lstSeen;
        PaneDialogs::SetManualSnapFactory([&](QWidget* parent, int nFormat, std::function<void()> fnStart) {
            pParent = parent;
            nMode = nFormat;
            auto p = std::make_unique<FakeGallery>();
            p->fnStartSnap = fnStart;
            p->fnOnExec = [&, pGrid]() {
                CSnapshotParam oNow;
                pSvc->GetSysConfig(2, &oNow);
                lstSeen << QStringLiteral("format %1").arg(oNow.nPicFormat);
                // Looks at all four panes: 1 and 2 play nothing and are still in manual mode.
                for (int i = 0; i < 4; ++i)
                    lstSeen << QStringLiteral("manual %1").arg(pGrid->GetPane(i)->IsManualSnapMode());
            };
            // Taken before the return moves the gallery out of p.
            pGallery = p.get();
            return std::unique_ptr<IManualSnapGallery>(std::move(p));
        });
        pGrid->OnClickSnapAll();
        QVERIFY(pGallery != nullptr);
        QCOMPARE(nMode, 1);
        QVERIFY(pParent == nullptr);
        // While the gallery was open every pane was in manual mode and the
        // stored settings were untouched.
        QCOMPARE(lstSeen, (QStringList{"format 1", "manual 1", "manual 1", "manual 1", "manual 1"}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!pGrid->GetPane(i)->IsManualSnapMode());
        CSnapshotParam oAfter;
        pSvc->GetSysConfig(2, &oAfter);
        QCOMPARE(oAfter.nPicFormat, 1);
        QCOMPARE(oAfter.nSnapMode, 1);
        // One snapshot per playing pane, each written.
        const QStringList lstWritten = QDir(oDir.path()).entryList(QDir::Files);
        QCOMPARE(lstWritten.size(), 2);
    }

    void galleryReceivesThePanesFiles()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const SnapshotFolder oFolder(oDir.path());
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CSnapshotParam oParam;
        pSvc->GetSysConfig(2, &oParam);
        oParam.nSnapMode = 1;
        QCOMPARE(pSvc->SetSysConfig(2, &oParam), 0);
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        QVERIFY(PlayAndWait(pGrid->GetPane(1), m_lstPlain.at(0), 1));
        QStringList lstGot;
        PaneDialogs::SetManualSnapFactory([&](QWidget*, int, std::function<void()> fnStart) {
            // Writes into the test's own list, as the gallery's lstFiles would be lost with the
            // gallery.
            struct Recorder : FakeGallery
            {
                QStringList* pOut = nullptr;
                void OnGetSnapItem(QString& strFile) override { *pOut << strFile; }
            };
            auto pRec = std::make_unique<Recorder>();
            pRec->fnStartSnap = fnStart;
            pRec->pOut = &lstGot;
            return std::unique_ptr<IManualSnapGallery>(std::move(pRec));
        });
        pGrid->OnClickSnapAll();
        QCOMPARE(lstGot.size(), 1);
        // The path handed over is that of a file already written.
        QVERIFY(QFileInfo::exists(lstGot.first()));
        // After the gallery the panes no longer report to it.
        pGrid->SnapAll();
        QCOMPARE(lstGot.size(), 1);
    }

    void configurationDialogHook()
    {
        QWidget* pParent = nullptr;
        int nCalls = 0;
        GridPanels::SetSysConfigDialog([&](QWidget* parent) {
            pParent = parent;
            ++nCalls;
        });
        VideoManager* pGrid = m_oHost.Make(0, true, 0);
        // Sent from a pane, not the grid, to test the way from the pane's signal through the grid
        // to the hook. The dialog's parent is then the grid, not the pane.
        emit pGrid->GetPane(2)->sys_config();
        QCOMPARE(nCalls, 1);
        QCOMPARE(pParent, static_cast<QWidget*>(pGrid));
    }

private:
    SvcFixture m_oSvc;
    GridHost m_oHost;
    // Filled once in initTestCase() and only read afterwards, so the tests do not depend on each
    // other's order.
    QList<CHN_ID> m_lstPtz;
    QList<CHN_ID> m_lstPlain;
};

QTEST_MAIN(tst_VideoManagerPanels)
#include "tst_video_manager_panels.moc"
