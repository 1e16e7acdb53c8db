// The pane grid in a real X server: 1, 4, 9, 16 and 64 panes play demo
// channels into their native windows; in 16 panes a maximise, a swap, a
// stream change and a snapshot of all panes; a pane whose video window is
// re-created plays on in the new one. With WC_SHOT_DIR set it saves
// video_grid16.png, the 16-pane grid playing.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x800x24" tst_video_manager_xvfb

#include "tst_video_manager_fixture.h"
#include "tests/shot_util.h"

#include "video/layout_manager.h"
#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"

#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>

using namespace video_test;
using shot_test::DistinctColours;
using shot_test::ScreenOf;

class tst_VideoManagerXvfb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (shot_test::Offscreen())
            QSKIP("needs a real X server (xvfb-run)");
        RegisterVideoMetaTypes();
        QVERIFY(m_oSvc.Start());
        svc_test::UseRealClock();
        m_lstChn = OnlineChannels();
        QVERIFY(!m_lstChn.isEmpty());
        const QSize oScreen = QGuiApplication::primaryScreen()->availableSize();
        m_oSize = QSize(qMin(1024, oScreen.width() - 20), qMin(640, oScreen.height() - 20));
    }

    void cleanupTestCase() { m_oSvc.Stop(); }

    void cleanup()
    {
        m_oHost.Reset();
        svc_test::ResetVideo();
    }

    void gridPlays_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("panes");
        QTest::newRow("1") << 0 << 1;
        QTest::newRow("4") << 3 << 4;
        QTest::newRow("9") << 11 << 9;
        QTest::newRow("16") << 15 << 16;
        QTest::newRow("64") << 20 << 64;
    }

    void gridPlays()
    {
        QFETCH(int, layout);
        QFETCH(int, panes);
        VideoManager* pGrid = Start(layout, panes);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), panes);
        for (int i = 0; i < panes; ++i)
        {
            VideoPlay* pPane = pGrid->GetPane(i);
            QVERIFY(pPane->isVisible());
            // The handle the service keeps is the pane's window.
            QCOMPARE(pGrid->GetPaneWnd(i), pPane->GetHwnd());
            QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(pPane->GetHwnd()), 10000);
        }
        // Pictures arrive in the panes' windows.
        const qint64 lFrames = svc_test::FramesDrawn();
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::FramesDrawn() > lFrames + 2 * panes, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(DistinctColours(ScreenOf(pGrid->GetPane(0))) > 8, 5000);
    }

    void sixteenPanes()
    {
        VideoManager* pGrid = Start(15, 16);
        CServiceManager* pSvc = CServiceManager::GetInstance();

        // Maximise pane 5: it alone fills the grid, its session untouched.
        VideoPlay* pFive = pGrid->GetPane(5);
        pGrid->OnDoubleClickPane(5);
        QTRY_COMPARE(pFive->geometry(), pGrid->rect());
        QVERIFY(!pGrid->GetPane(0)->isVisible());
        QVERIFY(svc_test::HasSurface(pFive->GetHwnd()));
        QTRY_VERIFY_WITH_TIMEOUT(DistinctColours(ScreenOf(pFive)) > 8, 5000);
        pGrid->OnDoubleClickPane(5);
        QTRY_VERIFY(pFive->width() < pGrid->width() / 2);
        QVERIFY(pGrid->GetPane(0)->isVisible());

        // Swap panes 0 and 1: the windows change places, sessions stay.
        VideoPlay* pZero = pGrid->GetPane(0);
        VideoPlay* pOne = pGrid->GetPane(1);
        const QRect oZero = pZero->geometry();
        const QRect oOne = pOne->geometry();
        pGrid->OnSwapWnd(0, 1);
        QTRY_COMPARE(pZero->geometry(), oOne);
        QTRY_COMPARE(pOne->geometry(), oZero);
        CPlayStatusBean oStatus;
        QVERIFY(svc_test::SessionState(pZero->GetHwnd(), oStatus));
        QCOMPARE(oStatus.lChnId, m_lstChn.at(0));

        // Stream change of one pane.
        VideoPlay* pSeven = pGrid->GetPane(7);
        pSeven->ChangeStream(0, false);
        QTRY_COMPARE_WITH_TIMEOUT(pSeven->GetPlayStatus().nStream, 0, 5000);

        // A snapshot of every playing pane.
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        svc_test::SetSnapshotDir(oDir.path() + QLatin1Char('/'));
        pGrid->SnapAll();
        QCOMPARE(QDir(oDir.path()).entryList(QDir::Files).size(), 16);
        svc_test::SetSnapshotDir(QString());
        Q_UNUSED(pSvc)

        const QString strDir = qEnvironmentVariable("WC_SHOT_DIR");
        if (strDir.isEmpty())
            return;
        // The look of the running client.
        QVERIFY(shot_test::LoadAppStyleSheet());
        pGrid->SetSelPane(5);
        QTest::qWait(1000); // the picture reaches the screen; no signal says so
        const QImage oShot = ScreenOf(m_oHost.Page());
        QVERIFY(DistinctColours(oShot) > 16);
        QVERIFY(QDir().mkpath(strDir));
        QVERIFY(oShot.save(QDir(strDir).filePath(QStringLiteral("video_grid16.png"))));
    }

    // A pane's video window re-created: the grid hands the service the new
    // window, and the pane's live session plays on in it.
    void recreatedPaneWindow()
    {
        VideoManager* pGrid = Start(3, 4);
        VideoPlay* pPane = pGrid->GetPane(2);
        const N_HWND hOld = pPane->GetHwnd();
        const CHN_ID lChnId = pPane->GetPlayStatus().lChnId;
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hOld), 10000);
        QWidget* pArea = pPane->GetVideoArea();
        pArea->windowHandle()->destroy();
        pArea->windowHandle()->create();
        pArea->hide();
        pArea->show();
        const N_HWND hNew = reinterpret_cast<N_HWND>(pArea->internalWinId());
        QVERIFY(hNew && hNew != hOld);
        QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPaneWnd(2), hNew, 5000);
        const QVector<void*> vecWnds = svc_test::LastScreenWnds(pGrid->GetScreen());
        QVERIFY(vecWnds.size() > 2);
        QCOMPARE(vecWnds.at(2), static_cast<void*>(hNew));
        CPlayStatusBean oStatus;
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::SessionState(hNew, oStatus) && oStatus.nPlayType == PLAYTYPE_LIVE, 10000);
        QCOMPARE(oStatus.lChnId, lChnId);
        QVERIFY(!svc_test::SessionState(hOld, oStatus));
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hNew), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(DistinctColours(ScreenOf(pPane)) > 8, 5000);
        // The other panes keep their windows and sessions.
        for (int i : {0, 1, 3})
            QCOMPARE(pGrid->GetPaneWnd(i), pGrid->GetPane(i)->GetHwnd());
    }

private:
    // A grid in the given layout with channels playing in its first panes.
    VideoManager* Start(int nLayout, int nPanes)
    {
        VideoManager* pGrid = m_oHost.Make(0, true, 0, m_oSize);
        m_oHost.Page()->move(10, 10);
        if (!QTest::qWaitForWindowExposed(m_oHost.Page()))
            return pGrid;
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(nLayout));
        for (int i = 0; i < nPanes; ++i)
            pGrid->GetPane(i)->PlayLive(m_lstChn.at(i % m_lstChn.size()), 1);
        for (int i = 0; i < nPanes; ++i)
        {
            VideoPlay* pPane = pGrid->GetPane(i);
            if (!QTest::qWaitFor([pPane]() { return pPane->GetPlayStatus().nPlayType == PLAYTYPE_LIVE; }, 15000))
                qWarning("pane %d does not play", i);
        }
        for (int i = 0; i < nPanes; ++i)
            QTest::qVerify(pGrid->GetPane(i)->GetPlayStatus().nPlayType == PLAYTYPE_LIVE, "play type 2", "", __FILE__,
                           __LINE__);
        return pGrid;
    }

    SvcFixture m_oSvc;
    GridHost m_oHost;
    QList<CHN_ID> m_lstChn;
    QSize m_oSize;
};

QTEST_MAIN(tst_VideoManagerXvfb)
#include "tst_video_manager_xvfb.moc"
