// The window control bar in a real X server with the program's style sheet:
// live mode (layout, decoding, order and lock buttons, the channel in the
// step list) and playback mode with its timeline. With WC_SHOT_DIR set it
// saves wall_ctrlwindow_live.png and wall_ctrlwindow_playback.png there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a tst_wall_ctrlwindow_xvfb

#include "wall/page/wall_ctrlwindow.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_queryrecord.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "playback/playbacktimelineform.h"
#include "sequence/patrol_list.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "tests/shot_util.h"
#include "tests/wall/wall_query_util.h"
#include "tests/wall/wall_test_util.h"

#include <QDateTime>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using wall_test::ChooseStartAndAccept;
using wall_test::DemoCamera;
using wall_test::kRoamingWall;

namespace {

const int kSplitWnd = 1;    // layout 3: camera 1 live in sub-window 0, sub-window 1 empty

} // namespace

class tst_WallCtrlWindowXvfb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void liveMode();
    void playbackMode();

private:
    WallPane* Pane(int nSub) const
    {
        return wall_test::PaneOf(m_pCanvas.get(), kSplitWnd)->GetPaneList().at(nSub);
    }
    // Shows the bar for pPane as the control panel would, and grabs it.
    QImage Show(WallCtrlWindow& oBar, WallPane* pPane);

    wall_test::DemoService m_oDemo;
    std::unique_ptr<WallScene> m_pCanvas;
};

void tst_WallCtrlWindowXvfb::initTestCase()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    wall_test::RegisterCanvasMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
}

void tst_WallCtrlWindowXvfb::init()
{
    QCOMPARE(m_oDemo.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_pCanvas = wall_test::MakeCanvas(kRoamingWall);
    m_pCanvas->LoadCurScene();
    QCOMPARE(m_pCanvas->GetScreenList().size(), 3);
}

void tst_WallCtrlWindowXvfb::cleanup()
{
    m_pCanvas.reset();
    m_oDemo.Stop();
}

QImage tst_WallCtrlWindowXvfb::Show(WallCtrlWindow& oBar, WallPane* pPane)
{
    oBar.SetWndCtrl(true, true, true, 1);
    oBar.SetCurPane(pPane);
    oBar.resize(816, 161);
    oBar.move(40, 40);
    oBar.show();
    if (!QTest::qWaitForWindowExposed(&oBar))
        return QImage();
    QTest::qWait(300); // the picture reaches the screen; no signal says so
    return shot_test::ScreenOf(&oBar);
}

void tst_WallCtrlWindowXvfb::liveMode()
{
    WallCtrlWindow oBar;
    const QImage oShot = Show(oBar, Pane(0));
    QVERIFY(!oShot.isNull());
    QVERIFY(oBar.GetTimeline()->isHidden());
    QCOMPARE(oBar.GetStepList()->Items().size(), 1);
    // The style sheet draws the button pictures: more than a flat frame.
    QVERIFY(shot_test::DistinctColours(oShot) > 8);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_ctrlwindow_live.png")));
}

void tst_WallCtrlWindowXvfb::playbackMode()
{
    WallPane* pPane = Pane(1);
    WallQueryRecord oDlg;
    oDlg.SetChannel(DemoCamera(1));
    QVERIFY(ChooseStartAndAccept(oDlg));
    QCOMPARE(pPane->PlaybackByTime(&oDlg), 0);
    QVERIFY(pPane->IsPreviewVisible());

    WallCtrlWindow oBar;
    oBar.SetSpeed(PBSPEED_F_1);
    const QImage oShot = Show(oBar, pPane);
    QVERIFY(!oShot.isNull());
    QVERIFY(oBar.GetTimeline()->isVisible());
    QCOMPARE(oBar.GetTimeline()->GetChnId(), DemoCamera(1));
    QVERIFY(!oBar.GetTimeline()->GetRecordMap().value(RECORD_SRC_DEVICE).empty());
    QVERIFY(shot_test::DistinctColours(oShot) > 8);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_ctrlwindow_playback.png")));
}

QTEST_MAIN(tst_WallCtrlWindowXvfb)
#include "tst_wall_ctrlwindow_xvfb.moc"
