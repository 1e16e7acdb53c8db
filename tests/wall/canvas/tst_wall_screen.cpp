// The wall window: its record (flags it keeps, split index, sub-window
// records), title bar presentations, lock and full states, selection, moves
// and the drag handle.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wall_screenstatus.h"

#include "tests/wall/wall_test_util.h"

// Drives single wall windows through their public calls, synthetic mouse events and pane signals,
// then checks the record, child widgets and outgoing signals. Each test takes a record from Bean,
// adjusts it, and lets NewScreen build the window on the canvas that init has just made. The demo
// service runs for the whole class, while canvas, decoder capability and log capture start afresh
// for every data row. Capability values must be set before NewScreen is called. Signals carrying a
// window pointer are counted with QSignalSpy, which needs this pointer type known to the meta-type
// system.
Q_DECLARE_METATYPE(WallScreen*)

namespace {

// Demo walls: 1 a decoder wall (type 0), 2 an RXC wall (type 1).
const qint64 kDecoderWall = 1;
const qint64 kRxcWall = 2;

// Builds a sub-window record whose fields vary with the index, so that records landing in the
// wrong pane compare unequal. For example, index 1 gives stream 1, session 41 and muted audio on a
// channel, while index 2 gives stream 0, session 42 and no audio channel. Index 3 alone gets
// channel type 10.
CVideoWallSceneSubWndInfo SubWnd(int nIndex, CHN_ID lChn, int nPlayType)
{
    CVideoWallSceneSubWndInfo oSub;
    oSub.nSubWndId = nIndex;
    oSub.lChnId = lChn;
    oSub.nChnType = nIndex == 3 ? 10 : 0;
    oSub.nStream = nIndex % 2;
    oSub.nPlayType = nPlayType;
    oSub.nSessionId = 40 + nIndex;
    oSub.nPreset = nIndex;
    oSub.nSignalState = 1;
    oSub.nInputState = nIndex;
    // The value needs more than 32 bits: cut to 32 bits it would become 4, so a narrowed copy no
    // longer compares equal. The channel ids used throughout the tests have the same property;
    // 4294967397 would become 101.
    oSub.oAudioOut.lChnId = nIndex == 1 ? 4294967300LL : 0;
    oSub.oAudioOut.nVolume = 60;
    oSub.oAudioOut.nMute = nIndex == 1 ? 1 : 0;
    return oSub;
}

}  // namespace

class tst_WallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest runs init and cleanup around every data row, not just once per test function, so no
    // window, capability or setting made in one row reaches the next.
    void init();
    void cleanup();

    void construction_data();
    void construction();
    void windowNumberLabel();
    void setWndBeanKeepsFlags_data();
    void setWndBeanKeepsFlags();
    void setWndBeanSplitIndex_data();
    void setWndBeanSplitIndex();
    void setWndBeanEqualRecord();
    void collectRoundTrip();
    void updateSubWnd_data();
    void updateSubWnd();
    void titleCoordinates_data();
    void titleCoordinates();
    void titleNormal_data();
    void titleNormal();
    void fixedFlag_data();
    void fixedFlag();
    void fullState_data();
    void fullState();
    void selection_data();
    void selection();
    void paneSelected_data();
    void paneSelected();
    void screenMoved_data();
    void screenMoved();
    void titleIsDragHandle_data();
    void titleIsDragHandle();
    void drawingPassesEvents_data();
    void drawingPassesEvents();
    void closeAndEdit();
    void checkBox_data();
    void checkBox();
    void paneSignalsPassedOn();

private:
    // The defaults describe a window in ordinary wall operation on the RXC wall; tests override
    // only the argument they are about. The wall type and the wall id are separate arguments and
    // need not agree, which fullState makes use of.
    WallScreen* NewScreen(const CVideoWallSceneWndBean& oBean, tagVideoWallType enType = VIDEOWALL_TYPE_RXC,
                          int nSceneMode = 1, qint64 lWallId = kRxcWall);
    static CVideoWallSceneWndBean Bean(int nLayout);
    static WallScreenStatus* Title(WallScreen* pScreen);
    static QLabel* NumberLabel(WallScreen* pScreen);

    // One service serves all the tests, because it is started in initTestCase and stopped in
    // cleanupTestCase.
    wall_test::DemoService m_oSvc;
    std::unique_ptr<wall_test::TestCanvas> m_pCanvas;
    // Windows are given the address of this member, so it is a member rather than a local of
    // NewScreen, where it would be gone on return.
    CRXCCapability m_oCap;
};

void tst_WallScreen::initTestCase()
{
    // Registers the pointer type at run time as well, so that a QSignalSpy can store it and
    // value<WallScreen*>() can read it back.
    qRegisterMetaType<WallScreen*>();
    // When a check fails in initTestCase, QtTest skips all test functions, so none of them runs
    // without the service.
    QCOMPARE(m_oSvc.Start(), 0);
}

void tst_WallScreen::cleanupTestCase()
{
    // The canvas goes before the service stops, so no window is left alive without the service
    // behind it.
    m_pCanvas.reset();
    m_oSvc.Stop();
}

void tst_WallScreen::init()
{
    // a 4 x 3 wall drawn on 400 x 300 pixels
    m_pCanvas.reset(new wall_test::TestCanvas(400, 300, 4, 3, 10080.0 / 100.0));
    // Away from the desktop origin, global and canvas coordinates differ. A drag computed from the
    // wrong one would put the window off by the canvas position.
    m_pCanvas->move(30, 40);
    m_pCanvas->show();
    // Starts from a default capability with roaming on, so a window is free to move unless a test
    // locks it, turns roaming off or sets KVM mode.
    m_oCap = CRXCCapability();
    m_oCap.bRoaming = 1;
    // paneSelected switches this setting on for some rows; resetting it here keeps later tests
    // from getting unexpected wnd_to_top signals.
    QCOMPARE(wall_test::SetSelWndOnTop(0), 0);
    svc_test::StartLogCapture();
}

void tst_WallScreen::cleanup()
{
    svc_test::StopLogCapture();
    m_pCanvas.reset();
}

// Id 7 and number 3 differ on purpose of the label tests, which must tell which of the two is
// shown. Layout 0 gives a single pane and layout 3 gives four.
CVideoWallSceneWndBean tst_WallScreen::Bean(int nLayout)
{
    CVideoWallSceneWndBean oBean;
    oBean.m_nWndId = 7;
    oBean.m_nWndNo = 3;
    oBean.m_nLayout = nLayout;
    oBean.m_nLayer = 1025;
    // One whole screen, second column of the top row. A screen is 10080 units and 100 pixels wide,
    // so one pixel is 100.8 units and the window lies at pixel (100, 0), 100 pixels wide and high.
    oBean.m_rcWnd = QRectF(10080, 0, 10080, 10080);
    oBean.m_lDevId = 302;
    return oBean;
}

// Creates a window and wires it to the canvas before giving it an area, then shows it. Tests do
// not delete the result, as the canvas is handed over as its parent and is replaced for each row.
WallScreen* tst_WallScreen::NewScreen(const CVideoWallSceneWndBean& oBean, tagVideoWallType enType, int nSceneMode,
                                      qint64 lWallId)
{
    // The caller's record is const and stays as it was; the window works from this copy. Later
    // checks can therefore compare against the record the test wrote.
    CVideoWallSceneWndBean oCopy = oBean;
    auto* pScreen = new WallScreen(&m_pCanvas->m_lMaxX, &m_pCanvas->m_lMaxY, lWallId, oCopy, &m_oCap, enType,
                                   nSceneMode, m_pCanvas.get());
    m_pCanvas->Connect(pScreen);
    m_pCanvas->ConnectPixel(pScreen);
    // The window gets its place on the canvas here, from the same area as its record.
    // titleCoordinates later makes the two differ.
    pScreen->SetWndArea(oBean.m_rcWnd, false);
    pScreen->show();
    return pScreen;
}

WallScreenStatus* tst_WallScreen::Title(WallScreen* pScreen)
{
    // Looks the bar up by object name, so renaming the widget makes this return null; only
    // construction checks for that, and the other tests use the pointer directly.
    return pScreen->findChild<WallScreenStatus*>(QStringLiteral("oTitle"));
}

QLabel* tst_WallScreen::NumberLabel(WallScreen* pScreen)
{
    // The title bar's label carries the same object name; the window's own is
    // its direct child.
    return pScreen->findChild<QLabel*>(QStringLiteral("labelWndNo"), Qt::FindDirectChildrenOnly);
}

// ---- construction and record -----------------------------------------------------------

void tst_WallScreen::construction_data()
{
    QTest::addColumn<int>("wallType");
    QTest::newRow("decoder wall") << int(VIDEOWALL_TYPE_DECODER);
    QTest::newRow("RXC wall") << int(VIDEOWALL_TYPE_RXC);
    QTest::newRow("operator wall") << int(VIDEOWALL_TYPE_KVM);
}

// Checks which child widgets exist for each wall type. The title bar, frame and panes are there
// for all three, while number label, check box and alarm icon are left out on a decoder wall.
void tst_WallScreen::construction()
{
    QFETCH(int, wallType);
    WallScreen* pScreen = NewScreen(Bean(3), static_cast<tagVideoWallType>(wallType));
    WallScreenStatus* pTitle = Title(pScreen);
    QVERIFY(pTitle);
    // isHidden tells whether the widget itself is hidden, whatever the state of its parents, so
    // the checks do not depend on the canvas being visible on the desktop.
    QVERIFY(pTitle->isHidden());
    QCOMPARE(pTitle->GetLockButton()->toolTip(), QStringLiteral("Locked"));
    QCOMPARE(pTitle->GetCloseButton()->toolTip(), QStringLiteral("Close"));
    QCOMPARE(pTitle->GetEditButton()->toolTip(), QStringLiteral("Edit"));
    QVERIFY(pScreen->findChild<QFrame*>(QStringLiteral("WallScreenFrame"), Qt::FindDirectChildrenOnly));
    // Without mouse tracking Qt delivers move events only while a button is down. Every widget the
    // pointer can rest on needs it, or hovering there would go unnoticed by the window.
    QVERIFY(pScreen->hasMouseTracking());
    QVERIFY(pScreen->findChild<QFrame*>(QStringLiteral("WallScreenFrame"))->hasMouseTracking());
    QVERIFY(pTitle->hasMouseTracking());
    QVERIFY(pTitle->GetFrame()->hasMouseTracking());
    QCOMPARE(pScreen->GetPaneList().size(), 4);
    QVERIFY(!pScreen->GetSelPane());

    const bool bDecorated = wallType != VIDEOWALL_TYPE_DECODER;
    QLabel* pLabel = NumberLabel(pScreen);
    QCOMPARE(pLabel != nullptr, bDecorated);
    auto* pCheck = pScreen->findChild<QCheckBox*>(QStringLiteral("ScreenCheckBox"));
    // The window's own alarm icon; the panes' status strips carry buttons
    // of the same name.
    auto* pAlarm = pScreen->findChild<QPushButton*>(QStringLiteral("AlarmChannel"), Qt::FindDirectChildrenOnly);
    QCOMPARE(pCheck != nullptr, bDecorated);
    QCOMPARE(pAlarm != nullptr, bDecorated);
    if (bDecorated)
    {
        QCOMPARE(pLabel->text(), QStringLiteral("3"));
        QVERIFY(pLabel->hasMouseTracking());
        QVERIFY(pCheck->isHidden());
        QVERIFY(pAlarm->isHidden());
    }
}

// The label shows either the window number or the window id, and the choice outlives a change of
// record: with ids on, the text goes from 7 to 12, and switching back gives the new number 5, not
// the old 3.
void tst_WallScreen::windowNumberLabel()
{
    WallScreen* pScreen = NewScreen(Bean(0));
    QLabel* pLabel = NumberLabel(pScreen);
    pScreen->SetShowWndCode(true);
    QCOMPARE(pLabel->text(), QStringLiteral("7"));
    // A new record keeps the label showing the id.
    CVideoWallSceneWndBean oNew = Bean(0);
    oNew.m_nWndId = 12;
    oNew.m_nWndNo = 5;
    pScreen->SetWndBean(oNew);
    QCOMPARE(pLabel->text(), QStringLiteral("12"));
    pScreen->SetShowWndCode(false);
    QCOMPARE(pLabel->text(), QStringLiteral("5"));

    // Without a label nothing happens.
    WallScreen* pPlain = NewScreen(Bean(0), VIDEOWALL_TYPE_DECODER);
    pPlain->SetShowWndCode(true);
    QVERIFY(!NumberLabel(pPlain));
}

void tst_WallScreen::setWndBeanKeepsFlags_data()
{
    QTest::addColumn<int>("storedLock");
    QTest::addColumn<int>("storedFull");
    QTest::addColumn<int>("newLock");
    QTest::addColumn<int>("newFull");
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("full");

    QTest::newRow("locked window, service says unlocked") << 1 << 0 << 0 << 0 << 1 << 0;
    QTest::newRow("unlocked window, service says locked") << 0 << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("full window, service says not full") << 0 << 1 << 0 << 0 << 0 << 1;
    QTest::newRow("not full, service says full") << 0 << 0 << 0 << 1 << 0 << 0;
    // Any non-zero stored value counts as set and comes back as 1, so a lock of 2 and a full flag
    // of 5 both end as 1.
    QTest::newRow("stored flags kept as 0 or 1") << 2 << 5 << 0 << 0 << 1 << 1;
}

// Lock and full flags belong to the window: SetWndBean takes the layout from the incoming record
// but keeps the two flags it already had, whichever way they differ.
void tst_WallScreen::setWndBeanKeepsFlags()
{
    QFETCH(int, storedLock);
    QFETCH(int, storedFull);
    QFETCH(int, newLock);
    QFETCH(int, newFull);
    QFETCH(int, lock);
    QFETCH(int, full);

    CVideoWallSceneWndBean oBean = Bean(0);
    oBean.m_nLocked = storedLock;
    oBean.m_nFull = storedFull;
    WallScreen* pScreen = NewScreen(oBean);

    // Layout 3 differs from the stored layout 0, so the record cannot count as equal and be
    // skipped, and the pane count shows that it was taken.
    CVideoWallSceneWndBean oNew = Bean(3);
    oNew.m_nLocked = newLock;
    oNew.m_nFull = newFull;
    pScreen->SetWndBean(oNew);

    QCOMPARE(pScreen->GetWndBean().m_nLayout, 3);
    QCOMPARE(pScreen->GetPaneList().size(), 4);
    QCOMPARE(pScreen->GetWndBean().m_nLocked, lock);
    QCOMPARE(pScreen->GetWndBean().m_nFull, full);
    // A locked window stays undraggable on a decoder that can roam.
    QCOMPARE(pScreen->IsFixed(), lock != 0);
    bool bChecked = false, bEnabled = false;
    pScreen->GetLockState(bChecked, bEnabled);
    QCOMPARE(bChecked, lock != 0);
    // A full window cannot have its lock changed, so the lock state is reported as disabled even
    // though the checked value is still given.
    QCOMPARE(bEnabled, full == 0);
}

void tst_WallScreen::setWndBeanSplitIndex_data()
{
    QTest::addColumn<int>("maxState");
    QTest::addColumn<int>("split");  // split index the record ends with (stored 2, incoming 3)
    QTest::newRow("none") << int(WALL_MAX_NONE) << 2;
    QTest::newRow("sub-window maximised") << int(WALL_MAX_SUB_WND) << 3;
    QTest::newRow("over the touched screens") << int(WALL_MAX_SCREENS) << 2;
    QTest::newRow("over the whole wall") << int(WALL_MAX_WALL) << 2;
}

// The incoming split index wins only when a sub-window is maximised. In the other three states the
// window keeps its own, so stored 2 and incoming 3 end as 2.
void tst_WallScreen::setWndBeanSplitIndex()
{
    QFETCH(int, maxState);
    QFETCH(int, split);
    CVideoWallSceneWndBean oBean = Bean(3);
    oBean.m_nSplitIndex = 2;
    WallScreen* pScreen = NewScreen(oBean);

    CVideoWallSceneWndBean oNew = Bean(3);
    oNew.m_nMaxState = maxState;
    oNew.m_nSplitIndex = 3;
    // The stored layer is 1025, so the records differ in every row, and GetLayer proves the rest
    // of the record was taken even where the split index was kept.
    oNew.m_nLayer = 1030;
    pScreen->SetWndBean(oNew);
    QCOMPARE(oNew.m_nSplitIndex, split);  // the caller's record changes too
    QCOMPARE(pScreen->GetWndBean().m_nSplitIndex, split);
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, maxState);
    QCOMPARE(pScreen->GetLayer(), 1030);
}

void tst_WallScreen::setWndBeanEqualRecord()
{
    CVideoWallSceneWndBean oBean = Bean(15);
    oBean.m_mapSubWnd[0] = SubWnd(0, 4294967397LL, WALL_PLAY_LIVE);
    WallScreen* pScreen = NewScreen(oBean);
    const QList<WallPane*> lstPanes = pScreen->GetPaneList();
    // Done before the spy exists, so that the signal from this selection is not counted below.
    pScreen->onPaneSelected(lstPanes.at(9), false);
    QSignalSpy oSpy(pScreen, &WallScreen::ScreenSelected);

    // Equal record: nothing at all.
    CVideoWallSceneWndBean oSame = pScreen->GetWndBean();
    pScreen->SetWndBean(oSame);
    QCOMPARE(oSpy.count(), 0);
    QCOMPARE(pScreen->GetSelPane(), lstPanes.at(9));

    // A different one: re-arranged and reported once.
    CVideoWallSceneWndBean oOther = oSame;
    oOther.m_nLayout = 3;
    pScreen->SetWndBean(oOther);
    QCOMPARE(pScreen->GetPaneList().size(), 4);
    // Going from layout 15 to layout 3 removes the selected pane, number 9, so the selection must
    // be dropped rather than keep a pointer to a pane that is gone.
    QVERIFY(!pScreen->GetSelPane());
    QCOMPARE(oSpy.count(), 2);  // the selected pane went, then the record was taken
    for (const QList<QVariant>& args : qAsConst(oSpy))
    {
        QCOMPARE(args.at(0).value<WallScreen*>(), pScreen);
        QCOMPARE(args.at(1).toBool(), false);
    }
}

// Follows sub-window data from the record to the panes and back. SetWndBean hands it to the panes,
// UpdateSubWnd changes a pane only, and CollectWndBean writes what the panes hold into the record.
void tst_WallScreen::collectRoundTrip()
{
    CVideoWallSceneWndBean oBean = Bean(3);
    oBean.m_nLocked = 1;
    oBean.m_lSeqId = -1;
    oBean.m_mapSubWnd[0] = SubWnd(0, 4294967397LL, WALL_PLAY_LIVE);
    oBean.m_mapSubWnd[1] = SubWnd(1, 8589934693LL, WALL_PLAY_PLAYBACK);
    oBean.m_mapSubWnd[2] = SubWnd(2, 0, WALL_PLAY_NONE);
    oBean.m_mapSubWnd[3] = SubWnd(3, 12884902000LL, WALL_PLAY_LOCAL_INPUT);
    WallScreen* pScreen = NewScreen(oBean);

    CVideoWallSceneWndBean* pCollected = pScreen->CollectWndBean();
    // The result points at the window's own record, not at a copy, so the next SetWndBean or
    // collect changes what a caller still holds.
    QCOMPARE(pCollected, &pScreen->GetWndBean());
    QVERIFY(*pCollected == oBean);

    // A sub-window the record knew nothing of comes back as an empty record.
    CVideoWallSceneWndBean oSparse = Bean(3);
    oSparse.m_nWndId = 8;
    oSparse.m_mapSubWnd[2] = SubWnd(2, 4294967397LL, WALL_PLAY_LIVE);
    pScreen->SetWndBean(oSparse);
    pCollected = pScreen->CollectWndBean();
    // Only index 2 was supplied, yet all four panes report, so the collected map has an entry for
    // each.
    QCOMPARE(int(pCollected->m_mapSubWnd.size()), 4);
    QVERIFY(pCollected->m_mapSubWnd.at(2) == oSparse.m_mapSubWnd.at(2));
    CVideoWallSceneSubWndInfo oEmpty;
    // An empty record still carries its own index; a default record without it would not match the
    // one collected from pane 1.
    oEmpty.nSubWndId = 1;
    QVERIFY(pCollected->m_mapSubWnd.at(1) == oEmpty);

    // The panes are the truth: a batch result shows up in the next collect.
    CVideoWallSceneSubWndInfo oResult = SubWnd(3, 4294967398LL, WALL_PLAY_LIVE);
    pScreen->UpdateSubWnd(&oResult, 0);
    // The entry can be read with at() because the previous collect filled all four. It still holds
    // channel 0 even though the pane already has the result.
    QCOMPARE(pScreen->GetWndBean().m_mapSubWnd.at(3).lChnId, CHN_ID(0));  // not yet collected
    pCollected = pScreen->CollectWndBean();
    QVERIFY(pCollected->m_mapSubWnd.at(3) == oResult);
}

void tst_WallScreen::updateSubWnd_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("valid");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 3 << true;
    // The two invalid rows sit just outside the range 0 to 3, one on each side, so an off-by-one
    // in either bound is caught.
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("pane count") << 4 << false;
}

// A valid index changes one pane's record and error code; an invalid one changes nothing and logs
// one line. All four panes are checked in each row, so an update that also reaches a neighbour
// fails.
void tst_WallScreen::updateSubWnd()
{
    QFETCH(int, index);
    QFETCH(bool, valid);
    WallScreen* pScreen = NewScreen(Bean(3));
    QList<CVideoWallSceneSubWndInfo> lstBefore;
    for (WallPane* pPane : pScreen->GetPaneList())
        lstBefore.append(pPane->GetSubWndInfo());
    // Restarting the capture drops whatever was logged while the window was built, so the count
    // below covers UpdateSubWnd alone.
    svc_test::StopLogCapture();
    svc_test::StartLogCapture();

    CVideoWallSceneSubWndInfo oInfo = SubWnd(index, 4294967397LL, WALL_PLAY_LIVE);
    pScreen->UpdateSubWnd(&oInfo, 17);

    const QList<svc_test::LogLine> lstLog = wall_test::LogOf("wall_screen");
    for (int i = 0; i < 4; ++i)
    {
        WallPane* pPane = pScreen->GetPaneList().at(i);
        if (valid && i == index)
        {
            QVERIFY(pPane->GetSubWndInfo() == oInfo);
            QCOMPARE(pPane->GetErrCode(), 17);
        }
        else
        {
            QVERIFY(pPane->GetSubWndInfo() == lstBefore.at(i));
            QCOMPARE(pPane->GetErrCode(), 0);
        }
    }
    if (valid)
    {
        QVERIFY(lstLog.isEmpty());
    }
    else
    {
        QCOMPARE(lstLog.size(), 1);
        QCOMPARE(lstLog.at(0).level, 3);
        QCOMPARE(lstLog.at(0).text, QStringLiteral("Invalid sub wnd [%1]").arg(index));
    }
    // The record itself waits for the next collect.
    QVERIFY(pScreen->GetWndBean().m_mapSubWnd.empty());
}

// ---- title bar -----------------------------------------------------------------------------

void tst_WallScreen::titleCoordinates_data()
{
    QTest::addColumn<QRectF>("pixel");
    QTest::addColumn<QString>("text");
    QTest::newRow("one screen") << QRectF(0, 0, 1920, 1080) << "(X1:0,Y1:0),(X2:1920,Y2:1080)";
    // The right edge is 10.4 + 100.4 = 110.8 and shows as 111; rounding position and width
    // separately would give 10 + 100 = 110.
    QTest::newRow("right and bottom rounded after adding")
        << QRectF(10.4, 20.6, 100.4, 50.4) << "(X1:10,Y1:21),(X2:111,Y2:71)";
    QTest::newRow("second column") << QRectF(1920, 1080, 3840, 1080) << "(X1:1920,Y1:1080),(X2:5760,Y2:2160)";
}

// The coordinate presentation shows the text and hides all three buttons, even on a locked window.
// The window asks the canvas to turn its area into pixels; the test canvas notes the area asked
// for and answers with the row's rectangle.
void tst_WallScreen::titleCoordinates()
{
    QFETCH(QRectF, pixel);
    QFETCH(QString, text);
    CVideoWallSceneWndBean oBean = Bean(0);
    oBean.m_nLocked = 1;
    WallScreen* pScreen = NewScreen(oBean);
    // Shown over a larger rectangle than its record's area: the record counts.
    pScreen->SetWndArea(QRectF(0, 0, 40320, 30240), false);
    m_pCanvas->m_oPixel = pixel;
    // Forgets requests made while the window was built and placed, so that exactly one is expected
    // from OnShowCoord.
    m_pCanvas->m_lstAsked.clear();

    pScreen->OnShowCoord(true);
    WallScreenStatus* pTitle = Title(pScreen);
    QCOMPARE(m_pCanvas->m_lstAsked, QList<QRectF>({oBean.m_rcWnd}));
    QCOMPARE(pTitle->GetLabel()->text(), text);
    QVERIFY(!pTitle->isHidden());
    QVERIFY(!pTitle->GetLabel()->isHidden());
    QVERIFY(pTitle->GetCloseButton()->isHidden());
    QVERIFY(pTitle->GetEditButton()->isHidden());
    QVERIFY(pTitle->GetLockButton()->isHidden());

    // Back to the normal presentation; nothing selected hides the bar.
    pScreen->OnShowCoord(false);
    QVERIFY(pTitle->isHidden());
    QVERIFY(pTitle->GetLabel()->isHidden());
    QVERIFY(!pTitle->GetCloseButton()->isHidden());
    QVERIFY(!pTitle->GetEditButton()->isHidden());
    QVERIFY(!pTitle->GetLockButton()->isHidden());
}

void tst_WallScreen::titleNormal_data()
{
    QTest::addColumn<int>("locked");
    QTest::addColumn<int>("full");
    QTest::newRow("plain") << 0 << 0;
    QTest::newRow("locked") << 1 << 0;
    QTest::newRow("full") << 0 << 1;
    QTest::newRow("locked and full") << 1 << 1;
}

// With a pane selected, the bar stays up without its coordinate text. The lock button appears only
// for a locked window, as roaming is on here, and the edit button goes away when the window is
// full; the close button stays in all four rows.
void tst_WallScreen::titleNormal()
{
    QFETCH(int, locked);
    QFETCH(int, full);
    CVideoWallSceneWndBean oBean = Bean(0);
    oBean.m_nLocked = locked;
    oBean.m_nFull = full;
    WallScreen* pScreen = NewScreen(oBean);
    pScreen->SetSelected(true);
    pScreen->UpdateCoord();

    WallScreenStatus* pTitle = Title(pScreen);
    QVERIFY(!pTitle->isHidden());  // a selected pane keeps the bar
    QVERIFY(pTitle->GetLabel()->isHidden());
    QVERIFY(!pTitle->GetCloseButton()->isHidden());
    QCOMPARE(pTitle->GetLockButton()->isHidden(), locked == 0);
    QCOMPARE(pTitle->GetEditButton()->isHidden(), full != 0);
}

void tst_WallScreen::fixedFlag_data()
{
    QTest::addColumn<int>("locked");
    QTest::addColumn<bool>("roaming");
    QTest::addColumn<bool>("kvm");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("free") << 0 << true << false << false;
    QTest::newRow("locked") << 1 << true << false << true;
    QTest::newRow("decoder cannot roam") << 0 << false << false << true;
    QTest::newRow("KVM page") << 0 << true << true << true;
    QTest::newRow("everything") << 1 << false << true << true;
}

// A window is fixed when it is locked, when the decoder cannot roam or when it is in KVM mode; any
// one of them is enough. The lock icon and the reported lock state follow this combined flag and
// not just the record's lock.
void tst_WallScreen::fixedFlag()
{
    QFETCH(int, locked);
    QFETCH(bool, roaming);
    QFETCH(bool, kvm);
    QFETCH(bool, fixed);
    m_oCap.bRoaming = roaming ? 1 : 0;
    CVideoWallSceneWndBean oBean = Bean(0);
    oBean.m_nLocked = locked;
    WallScreen* pScreen = NewScreen(oBean);
    // As the canvas does right after construction: the flag holds at once.
    pScreen->SetKvmMode(kvm);
    QCOMPARE(pScreen->IsFixed(), fixed);

    bool bChecked = false, bEnabled = false;
    pScreen->GetLockState(bChecked, bEnabled);
    QCOMPARE(bChecked, fixed);
    QVERIFY(bEnabled);

    pScreen->UpdateCoord();
    QCOMPARE(pScreen->IsFixed(), fixed);
    QCOMPARE(Title(pScreen)->GetLockButton()->isHidden(), !fixed);
    pScreen->SetLockIcon(false);
    // Taking the lock off removes only that reason. The "locked" row becomes free, while the
    // "everything" row stays fixed through the other two.
    QCOMPARE(pScreen->IsFixed(), !roaming || kvm);
}

void tst_WallScreen::fullState_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("locked");
    QTest::addColumn<int>("full");
    QTest::addColumn<bool>("roaming");
    QTest::addColumn<bool>("kvm");
    QTest::addColumn<qint64>("seqId");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("single, free") << kRxcWall << 0 << 0 << 0 << true << false << qint64(-1) << false << true;
    QTest::newRow("single, locked") << kRxcWall << 0 << 1 << 0 << true << false << qint64(-1) << false << false;
    QTest::newRow("single, cannot roam") << kRxcWall << 0 << 0 << 0 << false << false << qint64(-1) << false
                                         << false;
    QTest::newRow("single, KVM") << kRxcWall << 0 << 0 << 0 << true << true << qint64(-1) << false << false;
    QTest::newRow("single, full") << kRxcWall << 0 << 0 << 1 << true << false << qint64(-1) << true << true;
    // Unlike a single-pane window, a split one on this wall stays enabled although it is locked
    // and the decoder cannot roam.
    QTest::newRow("split on an RXC wall") << kRxcWall << 3 << 1 << 0 << false << false << qint64(-1) << false
                                          << true;
    QTest::newRow("split on a decoder wall") << kDecoderWall << 3 << 0 << 0 << true << false << qint64(-1)
                                             << false << false;
    QTest::newRow("split in a sequence") << kRxcWall << 3 << 0 << 1 << true << false << qint64(4) << true << false;
}

// Checks whether the full state is set and whether it may be changed. For a single pane, the lock,
// missing roaming and KVM mode each disable it; for a split window the wall and the sequence
// decide.
void tst_WallScreen::fullState()
{
    QFETCH(qint64, wallId);
    QFETCH(int, layout);
    QFETCH(int, locked);
    QFETCH(int, full);
    QFETCH(bool, roaming);
    QFETCH(bool, kvm);
    QFETCH(qint64, seqId);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    m_oCap.bRoaming = roaming ? 1 : 0;
    CVideoWallSceneWndBean oBean = Bean(layout);
    oBean.m_nLocked = locked;
    oBean.m_nFull = full;
    oBean.m_lSeqId = seqId;
    // The wall type stays RXC in every row and only the id changes, so the decoder wall row shows
    // that the answer depends on the wall id.
    WallScreen* pScreen = NewScreen(oBean, VIDEOWALL_TYPE_RXC, 1, wallId);
    pScreen->SetKvmMode(kvm);

    // Both start as the opposite of what is expected, so a call that leaves one of them unwritten
    // fails the comparison.
    bool bChecked = !checked, bEnabled = !enabled;
    pScreen->GetFullState(bChecked, bEnabled);
    QCOMPARE(bChecked, checked);
    QCOMPARE(bEnabled, enabled);
}

// ---- selection -----------------------------------------------------------------------------

void tst_WallScreen::selection_data()
{
    QTest::addColumn<bool>("roaming");
    QTest::addColumn<bool>("kvm");
    QTest::addColumn<bool>("title");
    QTest::newRow("roaming") << true << false << true;
    QTest::newRow("cannot roam") << false << false << false;
    QTest::newRow("KVM") << true << true << false;
}

// Selecting a window with no pane selected picks the first pane, and an existing choice is kept.
// The title bar comes up only if the window can roam and is not in KVM mode, although the pane is
// selected in all rows.
void tst_WallScreen::selection()
{
    QFETCH(bool, roaming);
    QFETCH(bool, kvm);
    QFETCH(bool, title);
    m_oCap.bRoaming = roaming ? 1 : 0;
    WallScreen* pScreen = NewScreen(Bean(3));
    pScreen->SetKvmMode(kvm);
    WallPane* pFirst = pScreen->GetPaneList().at(0);

    pScreen->SetSelected(true);
    QCOMPARE(pScreen->GetSelPane(), pFirst);
    QVERIFY(pFirst->IsSelected());
    QCOMPARE(Title(pScreen)->isHidden(), !title);

    // An already selected pane stays selected.
    WallPane* pThird = pScreen->GetPaneList().at(2);
    pScreen->onPaneSelected(pThird, false);
    pScreen->SetSelected(true);
    QCOMPARE(pScreen->GetSelPane(), pThird);
    QVERIFY(!pFirst->IsSelected());

    pScreen->SetSelected(false);
    QVERIFY(!pScreen->GetSelPane());
    QVERIFY(!pThird->IsSelected());
    QVERIFY(Title(pScreen)->isHidden());
}

void tst_WallScreen::paneSelected_data()
{
    QTest::addColumn<int>("sceneMode");
    QTest::addColumn<int>("onTop");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("title");
    QTest::newRow("wall operation") << 1 << 0 << false << true;
    QTest::newRow("selected window on top") << 1 << 1 << true << true;
    QTest::newRow("picker dialog") << 0 << 0 << false << false;
    QTest::newRow("task editor") << 2 << 1 << false << true;
}

// Each pane click moves the selection within the window, stores the pane's position as split
// index, reports the window and toggles the check box. The scene mode decides about the title bar,
// the stored setting about wnd_to_top.
void tst_WallScreen::paneSelected()
{
    QFETCH(int, sceneMode);
    QFETCH(int, onTop);
    QFETCH(bool, multi);
    QFETCH(bool, title);
    // Must be set before the clicks below, as it decides whether they send wnd_to_top.
    QCOMPARE(wall_test::SetSelWndOnTop(onTop), 0);
    WallScreen* pScreen = NewScreen(Bean(11), VIDEOWALL_TYPE_RXC, sceneMode);
    pScreen->ShowCheckBox();
    QSignalSpy oSelected(pScreen, &WallScreen::ScreenSelected);
    QSignalSpy oTop(pScreen, &WallScreen::wnd_to_top);
    WallPane* pFirst = pScreen->GetPaneList().at(0);
    WallPane* pPane = pScreen->GetPaneList().at(5);

    pScreen->onPaneSelected(pFirst, false);
    pScreen->onPaneSelected(pPane, multi);
    QCOMPARE(pScreen->GetSelPane(), pPane);
    QVERIFY(pPane->IsSelected());
    QVERIFY(!pFirst->IsSelected());
    // Pane 5 was clicked last, so its position replaces the 0 left by the first click.
    QCOMPARE(pScreen->GetWndBean().m_nSplitIndex, 5);
    QCOMPARE(oSelected.count(), 2);
    QCOMPARE(oSelected.at(1).at(0).value<WallScreen*>(), pScreen);
    QCOMPARE(oSelected.at(1).at(1).toBool(), multi);
    QCOMPARE(oTop.count(), onTop ? 2 : 0);
    QCOMPARE(Title(pScreen)->isHidden(), !title);
    // Two clicks toggled the check box twice.
    QVERIFY(!pScreen->IsChecked());
    pScreen->onPaneSelected(pPane, false);
    QVERIFY(pScreen->IsChecked());
}

// ---- moves --------------------------------------------------------------------------------

void tst_WallScreen::screenMoved_data()
{
    // the record's area is (10080, 0, 10080, 10080); right 20160, bottom 10080
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("sent");
    QTest::newRow("same area") << QRect(10080, 0, 10080, 10080) << false;
    // All four edges shift by 99 units, which is less than one pixel of 100.8 units on this
    // canvas, and the move is dropped.
    QTest::newRow("every edge within 99") << QRect(10179, 99, 10080, 10080) << false;
    // A QRect made from two points includes both, so the width is 20159 - 10180 + 1 = 9980: only
    // the left edge moves, by 100, and that is enough to send.
    QTest::newRow("left by 100") << QRect(QPoint(10180, 0), QPoint(20159, 10079)) << true;
    // Left and top stay put here, so the check must look at the far edges too and not just at the
    // position.
    QTest::newRow("bottom only by 150") << QRect(QPoint(10080, 0), QPoint(20160, 10230)) << true;
    QTest::newRow("moved a screen") << QRect(20160, 10080, 10080, 10080) << true;
}

// A move is taken only if an edge is at least 100 units off. Then the record gets the new area and
// one signal goes out; otherwise the record stays as it was and nothing is sent.
void tst_WallScreen::screenMoved()
{
    QFETCH(QRect, area);
    QFETCH(bool, sent);
    WallScreen* pScreen = NewScreen(Bean(0));
    QList<QRectF> lstSent;
    // The signal passes the record by reference, so the area is copied out while the signal is
    // being handled.
    connect(pScreen, &WallScreen::screen_moved, this,
            [&lstSent](CVideoWallSceneWndInfo& oWnd) { lstSent.append(oWnd.m_rcWnd); });
    // A copy of the area, since the window's record may be changed by the call that follows.
    const QRectF oOld = pScreen->GetWndBean().m_rcWnd;

    QRect oProposed = area;
    pScreen->OnScreenMoved(oProposed);
    QCOMPARE(lstSent.size(), sent ? 1 : 0);
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, sent ? QRectF(area) : oOld);
    if (sent)
        QCOMPARE(lstSent.first(), QRectF(area));
}

void tst_WallScreen::titleIsDragHandle_data()
{
    QTest::addColumn<int>("locked");
    QTest::addColumn<bool>("label");  // drag the number label instead of the bar
    QTest::addColumn<bool>("hover");  // the pointer rests on the handle before the press
    QTest::newRow("bar") << 0 << false << false;
    QTest::newRow("number label") << 0 << true << false;
    QTest::newRow("locked") << 1 << false << false;
    // the bar lies inside the top edge band: it still moves the window
    QTest::newRow("bar after hover") << 0 << false << true;
    QTest::newRow("number label after hover") << 0 << true << true;
}

// Presses on the bar or the number label, drags in two steps and releases. An unlocked window
// follows the pointer and sends a single screen_moved for the whole drag; a locked one neither
// moves nor sends.
void tst_WallScreen::titleIsDragHandle()
{
    QFETCH(int, locked);
    QFETCH(bool, label);
    QFETCH(bool, hover);
    CVideoWallSceneWndBean oBean = Bean(0);
    oBean.m_nLocked = locked;
    WallScreen* pScreen = NewScreen(oBean);
    QCOMPARE(pScreen->pos(), QPoint(100, 0));
    pScreen->SetSelected(true);
    QList<QRectF> lstSent;
    // the canvas takes the area and places the window on it
    connect(pScreen, &WallScreen::screen_moved, this, [&lstSent, pScreen](CVideoWallSceneWndInfo& oWnd) {
        lstSent.append(oWnd.m_rcWnd);
        pScreen->SetWndArea(oWnd.m_rcWnd, true);
    });

    QWidget* pHandle = label ? static_cast<QWidget*>(NumberLabel(pScreen)) : Title(pScreen)->GetFrame();
    QVERIFY(pHandle);
    // Taken once in global coordinates before the drag. The handle travels with the window, so
    // mapping again after the first step would add the distance already moved.
    const QPoint ptStart = pHandle->mapToGlobal(QPoint(4, 4));
    if (hover) {
        wall_test::Hover(pHandle, ptStart);
        // No grip may be left after hovering; an edge grip would turn the following press into a
        // resize instead of a move.
        QCOMPARE(pScreen->GetGrip(), int(WallPaneBase::GRIP_NONE));
    }
    wall_test::Press(pHandle, ptStart);
    wall_test::Drag(pHandle, ptStart + QPoint(10, 5));
    wall_test::Drag(pHandle, ptStart + QPoint(30, 50));
    wall_test::Release(pHandle, ptStart + QPoint(30, 50));

    if (locked)
    {
        QCOMPARE(pScreen->pos(), QPoint(100, 0));
        QVERIFY(lstSent.isEmpty());
        return;
    }
    // Start (100, 0) plus the last offset (30, 50); the steps are measured from the press and not
    // added up, which would give (140, 55).
    QCOMPARE(pScreen->pos(), QPoint(130, 50));
    QCOMPARE(lstSent.size(), 1);
    // 130 x 100.8 = 13104 and 50 x 100.8 = 5040. The far corner is inclusive, 13104 + 10080 - 1 =
    // 23183, so the size is still one full screen.
    QCOMPARE(lstSent.first(), QRectF(QRect(QPoint(13104, 5040), QPoint(23183, 15119))));
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, lstSent.first());
}

void tst_WallScreen::drawingPassesEvents_data()
{
    QTest::addColumn<bool>("drawing");
    QTest::newRow("drawing") << true;
    QTest::newRow("not drawing") << false;
}

// While drawing, the window and its panes let mouse events through so that the canvas can handle
// them; otherwise the window accepts the press itself.
void tst_WallScreen::drawingPassesEvents()
{
    QFETCH(bool, drawing);
    WallScreen* pScreen = NewScreen(Bean(3));
    pScreen->SetDrawing(drawing);
    QCOMPARE(pScreen->IsDrawing(), drawing);
    for (WallPane* pPane : pScreen->GetPaneList())
        QCOMPARE(pPane->IsDrawing(), drawing);

    const QPoint ptGlobal = pScreen->mapToGlobal(QPoint(50, 50));
    QMouseEvent oPress(QEvent::MouseButtonPress, QPoint(50, 50), ptGlobal, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    // Sent straight to the window, so the pane lying under that point does not get the press
    // first.
    QCoreApplication::sendEvent(pScreen, &oPress);
    QCOMPARE(oPress.isAccepted(), !drawing);  // passed on to the canvas, which ignores it

    // Deleting the window later still works while drawing.
    QPointer<WallScreen> pGuard(pScreen);
    pScreen->deleteLater();
    // deleteLater works through an event sent to the window itself. If drawing mode passed that
    // one on as well, the window would never go and this wait would run out.
    QTRY_VERIFY_WITH_TIMEOUT(pGuard.isNull(), 2000);
}

void tst_WallScreen::closeAndEdit()
{
    WallScreen* pScreen = NewScreen(Bean(0));
    QSignalSpy oClose(pScreen, &WallScreen::close_screen);
    QList<int> lstEdited;
    connect(pScreen, &WallScreen::edit_screen, this,
            [&lstEdited](CVideoWallSceneWndInfo& oWnd) { lstEdited.append(oWnd.m_nWndId); });

    // click() works on a button that is not visible, so the bar need not be brought up by a
    // selection first. The click only reports the window, which is used again below.
    Title(pScreen)->GetCloseButton()->click();
    QCOMPARE(oClose.count(), 1);
    QCOMPARE(oClose.at(0).at(0).value<WallScreen*>(), pScreen);
    Title(pScreen)->GetEditButton()->click();
    QCOMPARE(lstEdited, QList<int>({7}));
}

void tst_WallScreen::checkBox_data()
{
    QTest::addColumn<int>("wallType");
    QTest::newRow("RXC wall") << int(VIDEOWALL_TYPE_RXC);
    QTest::newRow("decoder wall") << int(VIDEOWALL_TYPE_DECODER);
}

// Without a box the check calls do nothing and the window always reads as unchecked. With one,
// ShowCheckBox clears an earlier check, which is why it is set once before and once after.
void tst_WallScreen::checkBox()
{
    QFETCH(int, wallType);
    const bool bHasBox = wallType != VIDEOWALL_TYPE_DECODER;
    WallScreen* pScreen = NewScreen(Bean(0), static_cast<tagVideoWallType>(wallType));
    auto* pBox = pScreen->findChild<QCheckBox*>(QStringLiteral("ScreenCheckBox"));
    QCOMPARE(pBox != nullptr, bHasBox);

    pScreen->SetChecked(true);
    QCOMPARE(pScreen->IsChecked(), bHasBox);
    pScreen->ShowCheckBox();  // shown unchecked, right of the number label
    QVERIFY(!pScreen->IsChecked());
    if (bHasBox)
    {
        QVERIFY(!pBox->isHidden());
        QCOMPARE(pBox->pos(), QPoint(NumberLabel(pScreen)->width(), 0));
    }
    pScreen->SetChecked(true);
    QCOMPARE(pScreen->IsChecked(), bHasBox);
    pScreen->ClearCheck();
    QVERIFY(!pScreen->IsChecked());
    pScreen->HideCheckBox();
    if (bHasBox)
        QVERIFY(pBox->isHidden());
}

// Signals from a pane come out of the window with the window itself put in front, so a receiver
// connected to many windows knows which one sent them.
void tst_WallScreen::paneSignalsPassedOn()
{
    WallScreen* pScreen = NewScreen(Bean(3));
    WallPane* pPane = pScreen->GetPaneList().at(2);
    QSignalSpy oPtz(pScreen, &WallScreen::show_ptz);
    QSignalSpy oSupport(pScreen, &WallScreen::support_ptz);
    QList<QPair<qint64, int>> lstBatch;
    connect(pScreen, &WallScreen::batch_play, this,
            [&lstBatch, pScreen](WallScreen* pFrom, COMMON_ID lSub, QList<CHN_ID>& lstChn, int nStream, bool) {
                // A failed QCOMPARE returns from the lambda only, not from the test. The batch is
                // then not recorded, and the final comparison fails as well.
                QCOMPARE(pFrom, pScreen);
                // Packs channel count and stream into one number: three channels and stream 10
                // give 3 x 100 + 10 = 310.
                lstBatch.append(qMakePair(lSub, lstChn.size() * 100 + nStream));
            });

    emit pPane->show_ptz(true);
    emit pPane->support_ptz();
    // A named list is needed because the signal takes it by non-const reference, which a temporary
    // cannot bind to.
    QList<CHN_ID> lstChn = {4294967397LL, 4294967398LL, 8589934693LL};
    emit pPane->batch_play(2, lstChn, 10, true);

    QCOMPARE(oPtz.count(), 1);
    QCOMPARE(oPtz.at(0).at(0).value<WallScreen*>(), pScreen);
    QCOMPARE(oPtz.at(0).at(1).toBool(), true);
    QCOMPARE(oSupport.count(), 1);
    QCOMPARE(lstBatch, (QList<QPair<qint64, int>>({qMakePair(qint64(2), 310)})));
}

QTEST_MAIN(tst_WallScreen)
#include "tst_wall_screen.moc"
