// A playback grid (16 panes) given a layout of more windows, as a view's
// layout may be, shows 16 windows and creates no further panes; a live grid
// takes the layout as it is.

#include "tst_video_manager_fixture.h"

#include "video/layout_manager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"

using namespace video_test;

// Each row builds a grid, gives it a layout and compares the layout it reports, its number of
// windows and its number of panes.
class tst_VideoManagerPlaybackLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        QVERIFY(m_oSvc.Start());
    }
    void cleanupTestCase() { m_oSvc.Stop(); }
    // Runs after each row, so every row starts with a new grid and none is left when the service
    // stops.
    void cleanup() { m_oHost.Reset(); }

    void layoutCappedAt16_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("shownLayout");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("panes");
        QTest::newRow("playback 9") << false << 11 << 11 << 9 << 16;
        QTest::newRow("playback 16") << false << 15 << 15 << 16 << 16;
        // Layout 17 has 25 windows, as the live row shows. The playback grid reports layout 15
        // with 16 windows instead.
        QTest::newRow("playback 25") << false << 17 << 15 << 16 << 16;
        QTest::newRow("playback 64") << false << 20 << 15 << 16 << 16;
        QTest::newRow("live 25") << true << 17 << 17 << 25 << 25;
    }
    void layoutCappedAt16()
    {
        QFETCH(bool, live);
        QFETCH(int, layout);
        QFETCH(int, shownLayout);
        QFETCH(int, windows);
        QFETCH(int, panes);
        // Playback asks for its 16 panes at once, so they are there even with nine windows shown.
        // Live passes 0 and has 25 panes once layout 17 is set.
        VideoManager* pGrid = m_oHost.Make(live ? 0 : 1, live, live ? 0 : 16);
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        QCOMPARE(pGrid->GetLayout(), shownLayout);
        QCOMPARE(pGrid->GetLayoutManager()->GetWndNum(), windows);
        QCOMPARE(pGrid->GetPaneCount(), panes);
    }

private:
    SvcFixture m_oSvc;
    GridHost m_oHost;
};

QTEST_MAIN(tst_VideoManagerPlaybackLayout)
#include "tst_video_manager_playbacklayout.moc"
