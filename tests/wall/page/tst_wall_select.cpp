// The play-to-wall pickers: which walls are offered (only those that decode,
// in service order), what each picker loads (locked windows, nothing at the
// start for "Select Video Wall"), what "Play To Video Wall" plays where,
// the refusal without a sub-window, cancel and reopening; and the pickers'
// seam in the video panes: once installed, a live pane offers "Play To
// Video Wall" and its session goes on on the chosen sub-window.

#include "wall/page/wall_picker_hook.h"
#include "wall/page/wall_select.h"
#include "wall/page/wall_select_dlg.h"

#include "framework/txt_errcode.h"
#include "video/pane_dialogs.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "../wall_test_util.h"
#include "../../notices_capture.h"
#include "../../video/video_svc_fixture.h"
#include "tests/stays_still.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace wall_test;

namespace {

// Both pickers must refuse with this same text: selectDlgWithoutPaneStaysOpen and
// withoutPaneNothingPlays compare against it.
const QString kNoPane = QStringLiteral("Please select a window that is bound to a decoding channel.");

// Joins each entry's text and wall id, such as "Main Wall#1", so one list comparison checks names,
// ids and order together.
QStringList WallNames(const QComboBox* pCbx)
{
    QStringList lst;
    for (int i = 0; i < pCbx->count(); ++i)
        lst << pCbx->itemText(i) + QLatin1Char('#') + QString::number(pCbx->itemData(i).toLongLong());
    return lst;
}

// The canvas's sub-window of window nWnd; null when the canvas has none.
WallPane* PaneAt(WallScene* pScene, int nWnd, int nSub)
{
    WallScreen* pScreen = PaneOf(pScene, nWnd);
    if (!pScreen)
        return nullptr;
    // The match is on the sub-window's own index, not on its position in the list.
    for (WallPane* pPane : pScreen->GetPaneList())
        if (pPane->GetSubWndIndex() == nSub)
            return pPane;
    // The window exists but has no such sub-window. SelectPane dereferences what it is given, so a
    // test must name a sub-window that exists or check the result first.
    return nullptr;
}

// The operator's click on a sub-window.
void SelectPane(WallPane* pPane)
{
    // Emitting the pane's own signal stands in for a mouse event, so the choice depends neither on
    // layout nor on the canvas being shown.
    emit pPane->pane_selected(pPane, false);
}

// Takes consecutive demo cameras: Cams(3, 1) holds only camera 3, and a count of 0 gives the empty
// list that the "no channels" row needs.
QList<CHN_ID> Cams(int nFirst, int nCount)
{
    QList<CHN_ID> lst;
    for (int n = nFirst; n < nFirst + nCount; ++n)
        lst << DemoCamera(n);
    return lst;
}

QStringList MenuTexts(const QMenu& oMenu)
{
    QStringList lst;
    for (QAction* pAction : oMenu.actions())
        lst << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return lst;
}

} // namespace

// Each test function, and each data row of one, runs between its own init and cleanup. The rows
// rely on that: one turns decoding off for wall 2, and the next expects wall 2 to be offered
// again.
class tst_WallSelect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offersDecodingWalls_data();
    void offersDecodingWalls();
    void pickerLocksWindowsOnlyLocally();
    void refusedWallKeepsCanvas_data();
    void refusedWallKeepsCanvas();
    void selectDlgReturnsChosenPane();
    void selectDlgWithoutPaneStaysOpen();
    void selectDlgCancel();
    void plays_data();
    void plays();
    void playsAgainOnAnotherPane();
    void withoutPaneNothingPlays();
    void reopeningResets();
    void closeOnlyHides();
    void paneMenuOffersWallOnceInstalled();
    void paneSessionGoesToChosenWindow_data();
    void paneSessionGoesToChosenWindow();

private:
    video_test::SvcFixture m_oSvc;
};

void tst_WallSelect::initTestCase()
{
    // Runs once, ahead of every test, whereas the service is started anew for each row.
    RegisterCanvasMetaTypes();
}

void tst_WallSelect::init()
{
    // A failure here makes Qt Test skip the test function, so no test runs against a service that
    // did not start.
    QVERIFY(m_oSvc.Start());
}

void tst_WallSelect::cleanup()
{
    // An installed wall picker is shared state that outlives the pane using it. Without this
    // reset, a later test would start with the picker already in place.
    PaneDialogs::Reset();
    m_oSvc.Stop();
}

// The expected entries use the "name#id" form of WallNames. A wall keeps its id when others are
// left out: with wall 1 not decoding, the list starts at "Large Wall#2".
void tst_WallSelect::offersDecodingWalls_data()
{
    QTest::addColumn<QList<qint64>>("noDecode");
    QTest::addColumn<bool>("listFails");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("all decode") << QList<qint64>{} << false
                                << QStringList{"Main Wall#1", "Large Wall#2", "Operator Wall#3"};
    QTest::newRow("second cannot decode") << QList<qint64>{2} << false
                                          << QStringList{"Main Wall#1", "Operator Wall#3"};
    QTest::newRow("first cannot decode") << QList<qint64>{1} << false
                                         << QStringList{"Large Wall#2", "Operator Wall#3"};
    QTest::newRow("none decodes") << QList<qint64>{1, 2, 3} << false << QStringList{};
    QTest::newRow("list refused") << QList<qint64>{} << true << QStringList{};
}

void tst_WallSelect::offersDecodingWalls()
{
    QFETCH(QList<qint64>, noDecode);
    QFETCH(bool, listFails);
    QFETCH(QStringList, offered);
    // Decoding has to be switched off before the pickers are built, because their boxes are
    // compared right after construction.
    for (qint64 lWall : noDecode)
        QCOMPARE(svc_test::SetWallDecoding(lWall, false), 0);
    if (listFails)
        svc_test::FailOperation("VideoWallGetList", 5, 2);

    WallSelectDlg oDlg;
    QCOMPARE(WallNames(oDlg.GetWallBox()), offered);
    // Nothing is loaded until the operator picks a wall.
    QCOMPARE(oDlg.GetWallBox()->currentIndex(), -1);
    // Wall id 0 marks a canvas with no wall loaded.
    QCOMPARE(oDlg.GetScene()->GetWall().lWallId, 0);

    WallSelect oPlay(0);
    auto* pCbx = oPlay.findChild<QComboBox*>(QStringLiteral("cbxWall"));
    QCOMPARE(WallNames(pCbx), offered);
    // The first wall is shown at once.
    QCOMPARE(pCbx->currentIndex(), offered.isEmpty() ? -1 : 0);
    // The id is the part after '#'. For "first cannot decode" the first entry is "Large Wall#2",
    // so the canvas must hold wall 2; an empty offer gives 0, the canvas without a wall.
    const qint64 lFirst = offered.isEmpty() ? 0 : offered.first().section(QLatin1Char('#'), 1).toLongLong();
    QCOMPARE(oPlay.GetScene()->GetWall().lWallId, lFirst);
}

void tst_WallSelect::pickerLocksWindowsOnlyLocally()
{
    WallSelectDlg oDlg;
    QComboBox* pCbx = oDlg.GetWallBox();
    // The wall is looked up by id, as its position in the box depends on which walls are offered.
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    // Setting the index from code does not raise QComboBox::activated, which is kept for the
    // user's own choices, so the test calls the handler itself.
    oDlg.OnSelWall(pCbx->currentIndex());
    const QList<WallScreen*>& lstScreen = oDlg.GetScene()->GetScreenList();
    QCOMPARE(lstScreen.size(), int(ServiceWnds(kRoamingWall).size()));
    // With no windows the loop below would check nothing and still pass.
    QVERIFY(!lstScreen.isEmpty());
    for (WallScreen* pScreen : lstScreen)
        QCOMPARE(pScreen->GetWndBean().m_nLocked, 1);
    // The lock belongs to the picker's own copy of the windows; the service's windows must still
    // read as unlocked.
    for (const CVideoWallSceneWndBean& oWnd : ServiceWnds(kRoamingWall))
        QCOMPARE(oWnd.m_nLocked, 0);
    QVERIFY(oDlg.GetScene()->GetCurScene().m_lstLed.empty());
}

// Loading a wall makes both requests, and a refusal of either one must end the same way.
void tst_WallSelect::refusedWallKeepsCanvas_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("wall refused") << "VideoWallGetWall";
    QTest::newRow("scene refused") << "VideoWallGetCurScene";
}

void tst_WallSelect::refusedWallKeepsCanvas()
{
    QFETCH(QString, operation);
    WallSelect oPicker(0);
    // The picker has already loaded wall 1 while being built. The capture and the failure are set
    // up after that, so they touch only the switch to the second wall.
    QCOMPARE(oPicker.GetScene()->GetWall().lWallId, 1);
    test_notices::Notices oNotices;
    svc_test::FailOperation(operation.toLatin1().constData(), 5, 1);
    auto* pCbx = oPicker.findChild<QComboBox*>(QStringLiteral("cbxWall"));
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    oPicker.OnSelWall(pCbx->currentIndex());
    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    // The 5 handed to FailOperation comes back as the error code whose text the operator sees.
    // This notice has type 0, while the one for a missing window has type 1.
    QCOMPARE(lstMsg.first().strMsg, TxtErrCode::GetInstance()->GetErrText(5));
    QCOMPARE(int(lstMsg.first().lType), 0);
    // The box already points at the new wall, but the canvas must still hold wall 1 and show none
    // of the new wall's windows.
    QCOMPARE(oPicker.GetScene()->GetWall().lWallId, 1);
    QVERIFY(oPicker.GetScene()->GetScreenList().isEmpty());
}

void tst_WallSelect::selectDlgReturnsChosenPane()
{
    WallSelectDlg oDlg;
    QComboBox* pCbx = oDlg.GetWallBox();
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    oDlg.OnSelWall(pCbx->currentIndex());
    WallPane* pPane = PaneAt(oDlg.GetScene(), 1, 2);
    QVERIFY(pPane);
    SelectPane(pPane);
    // Using show() instead of exec() starts no nested event loop, so the click runs straight
    // through and the result can be read on the next line.
    oDlg.show();
    oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(oDlg.result(), int(QDialog::Accepted));
    // Accepting must leave the choice in place, since the caller reads it after the dialog has
    // closed.
    QCOMPARE(oDlg.GetSelPane(), pPane);
}

void tst_WallSelect::selectDlgWithoutPaneStaysOpen()
{
    test_notices::Notices oNotices;
    WallSelectDlg oDlg;
    // The dialog has to be visible first, or the check that it stays open after OK would mean
    // nothing.
    oDlg.show();
    oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(oDlg.isVisible());
    QVERIFY(!oDlg.GetSelPane());
    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.first().strMsg, kNoPane);
    QCOMPARE(int(lstMsg.first().lType), 1);
}

void tst_WallSelect::selectDlgCancel()
{
    WallSelectDlg oDlg;
    QComboBox* pCbx = oDlg.GetWallBox();
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    oDlg.OnSelWall(pCbx->currentIndex());
    // A sub-window is chosen before cancelling, so the null result at the end shows that cancel
    // drops the choice, not that none was made.
    SelectPane(PaneAt(oDlg.GetScene(), 1, 0));
    oDlg.show();
    oDlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(oDlg.result(), int(QDialog::Rejected));
    QVERIFY(!oDlg.GetSelPane());
}

// Entry i of "cameras" belongs to entry i of "places". A 3 at index 2 means that window 1,
// sub-window 2 ends up with camera 3, and a 0 means that it keeps what it had.
void tst_WallSelect::plays_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<int>("streamIndex");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("sub");
    // (window, sub-window) -> the camera number it shows afterwards, 0 as before.
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<QList<int>>("cameras");
    const QList<QPoint> lstPlaces{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}};
    // Two channels are handed over, but in single mode only the first one plays, on the chosen
    // window 2.
    QTest::newRow("one channel, main stream")
        << false << 2 << false << 1 << 2 << 0 << lstPlaces << QList<int>{0, 0, 0, 0, 1};
    // Window 1 takes cameras 1 to 4 in its four sub-windows. The fifth has no room there, and
    // window 2 must stay as it was.
    QTest::newRow("several on the window") << true << 5 << true << 0 << 1 << 0 << lstPlaces
                                           << QList<int>{1, 2, 3, 4, 0};
    // The same five cameras spread over the whole wall: once window 1 is full, camera 5 goes on to
    // window 2.
    QTest::newRow("several on the wall") << true << 5 << false << 0 << 1 << 0 << lstPlaces
                                         << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("no channels") << true << 0 << false << 0 << 1 << 0 << lstPlaces << QList<int>{0, 0, 0, 0, 0};
}

void tst_WallSelect::plays()
{
    QFETCH(bool, multi);
    QFETCH(int, channels);
    QFETCH(bool, onScreen);
    QFETCH(int, streamIndex);
    QFETCH(int, wnd);
    QFETCH(int, sub);
    QFETCH(QList<QPoint>, places);
    QFETCH(QList<int>, cameras);
    // Taken before the picker acts, as the zero entries are compared with this state.
    const std::list<CVideoWallSceneWndBean> lstBefore = ServiceWnds(kRoamingWall);

    WallSelect oPicker(1);
    // The mode comes before the channels: reopeningResets shows that SetMultiChannel can empty the
    // channel list.
    oPicker.SetMultiChannel(multi);
    QList<CHN_ID> lstChn = Cams(1, channels);
    oPicker.SetChnList(lstChn);
    oPicker.show();
    // A child widget counts as visible only when its window is shown, hence show() before this
    // check.
    QCOMPARE(oPicker.findChild<QRadioButton*>(QStringLiteral("rdo_toScreen"))->isVisible(), multi);
    auto* pCbx = oPicker.findChild<QComboBox*>(QStringLiteral("cbxWall"));
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    oPicker.OnSelWall(pCbx->currentIndex());
    oPicker.findChild<QComboBox*>(QStringLiteral("cbxStream"))->setCurrentIndex(streamIndex);
    oPicker.findChild<QRadioButton*>(onScreen ? QStringLiteral("rdo_toScreen") : QStringLiteral("rdo_toWall"))
        ->setChecked(true);
    WallPane* pPane = PaneAt(oPicker.GetScene(), wnd, sub);
    QVERIFY(pPane);
    SelectPane(pPane);
    oPicker.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(oPicker.GetSelPane(), pPane);
    // Unlike WallSelectDlg, this picker stays open after OK, ready for another play.
    QVERIFY(oPicker.isVisible());

    for (int i = 0; i < places.size(); ++i) {
        const QPoint oAt = places.at(i);
        // Stays 0 when the earlier state has no such sub-window.
        CHN_ID lWas = 0;
        for (const CVideoWallSceneWndBean& oWnd : lstBefore)
            if (oWnd.m_nWndId == oAt.x() && oWnd.m_mapSubWnd.count(oAt.y()))
                lWas = oWnd.m_mapSubWnd.at(oAt.y()).lChnId;
        const CHN_ID lWant = cameras.at(i) ? DemoCamera(cameras.at(i)) : lWas;
        // Plays reach the service after the click has returned, so each place is polled for up to
        // 10 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(ServiceSubWnd(kRoamingWall, oAt.x(), oAt.y()).lChnId, lWant, 10000);
    }
    // The row picks stream index 1, "Main", whose item data is 0. Expecting 0 here proves that the
    // entry's data is sent and not its index.
    if (!multi && channels > 0)
        QCOMPARE(ServiceSubWnd(kRoamingWall, wnd, sub).nStream, 0);
}

void tst_WallSelect::playsAgainOnAnotherPane()
{
    WallSelect oPicker(0);
    oPicker.SetMultiChannel(false);
    QList<CHN_ID> lstChn = Cams(3, 1);
    oPicker.SetChnList(lstChn);
    oPicker.show();
    auto* pCbx = oPicker.findChild<QComboBox*>(QStringLiteral("cbxWall"));
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    oPicker.OnSelWall(pCbx->currentIndex());
    auto* pOk = oPicker.findChild<QPushButton*>(QStringLiteral("btnOk"));
    // The channel list is set only once, so the second OK works only if the first play leaves the
    // list intact.
    SelectPane(PaneAt(oPicker.GetScene(), 2, 0));
    pOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSubWnd(kRoamingWall, 2, 0).lChnId, DemoCamera(3), 10000);
    QVERIFY(oPicker.isVisible());
    SelectPane(PaneAt(oPicker.GetScene(), 1, 3));
    pOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSubWnd(kRoamingWall, 1, 3).lChnId, DemoCamera(3), 10000);
    // The second play adds a window and must not take the camera away from the first.
    QCOMPARE(ServiceSubWnd(kRoamingWall, 2, 0).lChnId, DemoCamera(3));
}

void tst_WallSelect::withoutPaneNothingPlays()
{
    const std::list<CVideoWallSceneWndBean> lstBefore = ServiceWnds(kRoamingWall);
    test_notices::Notices oNotices;
    WallSelect oPicker(0);
    oPicker.SetMultiChannel(true);
    // Channels are ready and the mode is set, which leaves the missing sub-window as the reason
    // for the refusal.
    QList<CHN_ID> lstChn = Cams(1, 3);
    oPicker.SetChnList(lstChn);
    oPicker.show();
    oPicker.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(oPicker.isVisible());
    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.first().strMsg, kNoPane);
    QCOMPARE(int(lstMsg.first().lType), 1);
    // Plays land late, so comparing at once could miss a wrong one. The pause gives it time to
    // arrive.
    test_wait::StaysStill(50);
    QVERIFY(ServiceWnds(kRoamingWall) == lstBefore);
}

void tst_WallSelect::reopeningResets()
{
    WallSelect oPicker(0);
    oPicker.SetMultiChannel(true);
    QList<CHN_ID> lstChn = Cams(1, 2);
    oPicker.SetChnList(lstChn);
    auto* pStream = oPicker.findChild<QComboBox*>(QStringLiteral("cbxStream"));
    QStringList lstStreams;
    QList<int> lstData;
    for (int i = 0; i < pStream->count(); ++i) {
        lstStreams << pStream->itemText(i);
        lstData << pStream->itemData(i).toInt();
    }
    // Texts and data are checked side by side because they do not follow the index: index 0 is
    // "AutoStream" with value 10, index 1 is "Main" with value 0.
    QCOMPARE(lstStreams, (QStringList{"AutoStream", "Main", "Sub", "Third"}));
    QCOMPARE(lstData, (QList<int>{10, 0, 1, 2}));
    // Stream, target, wall and sub-window are all moved off their starting values, so that the
    // reset further down has something to undo.
    pStream->setCurrentIndex(1);
    oPicker.findChild<QRadioButton*>(QStringLiteral("rdo_toScreen"))->setChecked(true);
    auto* pCbx = oPicker.findChild<QComboBox*>(QStringLiteral("cbxWall"));
    // Index 1 has to be kRoamingWall, because the wait below reads that wall.
    pCbx->setCurrentIndex(1);
    oPicker.OnSelWall(1);
    SelectPane(PaneAt(oPicker.GetScene(), 1, 0));
    oPicker.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(oPicker.GetSelPane());
    // The plays run on; they land before the picker is reset.
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSubWnd(kRoamingWall, 1, 1).lChnId, DemoCamera(2), 10000);

    // Setting the mode is what resets the picker between uses; a caller has to supply the channels
    // again afterwards.
    oPicker.SetMultiChannel(false);
    QCOMPARE(pStream->currentIndex(), 0);
    QVERIFY(oPicker.findChild<QRadioButton*>(QStringLiteral("rdo_toWall"))->isChecked());
    QVERIFY(!oPicker.GetSelPane());
    QVERIFY(oPicker.GetChnList().isEmpty());
    QCOMPARE(oPicker.GetMode(), 0);
    QCOMPARE(pCbx->currentIndex(), 0);
    // This picker is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden.
    QVERIFY(oPicker.findChild<QLabel*>(QStringLiteral("lab_Model"))->isHidden());
    QVERIFY(oPicker.findChild<QRadioButton*>(QStringLiteral("rdo_toScreen"))->isHidden());
}

void tst_WallSelect::closeOnlyHides()
{
    const std::list<CVideoWallSceneWndBean> lstBefore = ServiceWnds(kRoamingWall);
    // QPointer turns null when its object is destroyed, which lets the test tell a hidden picker
    // from a deleted one. The picker has no parent, so the test deletes it at the end.
    QPointer<WallSelect> pPicker = new WallSelect(0);
    QList<CHN_ID> lstChn = Cams(1, 1);
    pPicker->SetChnList(lstChn);
    pPicker->show();
    auto* pCbx = pPicker->findChild<QComboBox*>(QStringLiteral("cbxWall"));
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    pPicker->OnSelWall(pCbx->currentIndex());
    SelectPane(PaneAt(pPicker->GetScene(), 2, 0));
    pPicker->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QVERIFY(pPicker);
    QVERIFY(!pPicker->isVisible());
    test_wait::StaysStill(50);
    QVERIFY(ServiceWnds(kRoamingWall) == lstBefore);
    delete pPicker.data();
}

void tst_WallSelect::paneMenuOffersWallOnceInstalled()
{
    VideoPlay oPane(true, 0, 0);
    {
        // With the picker installed but nothing playing, the pane must not offer the entry. The
        // reset at the end of this block restores the state without a picker for the live half.
        QMenu oIdle;
        WallPickerHook::Install();
        oPane.BuildContextMenu(&oIdle);
        QVERIFY(!MenuTexts(oIdle).contains("Play To Video Wall"));
        PaneDialogs::Reset();
    }
    oPane.resize(400, 300);
    oPane.show();
    oPane.PlayLive(video_test::DemoChannel(), 0);
    // Playing starts asynchronously, and the menu entry depends on the pane being live, so the
    // test waits for that state.
    QVERIFY(QTest::qWaitFor([&] { return oPane.GetStatusBean()->GetPlayType() == PLAYTYPE_LIVE; }, 10000));
    QMenu oBefore;
    oPane.BuildContextMenu(&oBefore);
    QVERIFY(!MenuTexts(oBefore).contains("Play To Video Wall"));

    // The pane and its session stay the same; the installed hook is all that changes between the
    // two menus.
    WallPickerHook::Install();
    QVERIFY(PaneDialogs::HasWallPicker());
    QMenu oAfter;
    oPane.BuildContextMenu(&oAfter);
    QCOMPARE(MenuTexts(oAfter).count("Play To Video Wall"), 1);
}

void tst_WallSelect::paneSessionGoesToChosenWindow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("pushed");
    QTest::addColumn<int>("notices");
    QTest::newRow("window chosen") << "choose" << true << 0;
    QTest::newRow("cancelled") << "cancel" << false << 0;
    // OK without a sub-window leaves the dialog open with one notice, so a cancel must follow for
    // the pane's call to return.
    QTest::newRow("OK without a window, then cancelled") << "ok-then-cancel" << false << 1;
}

void tst_WallSelect::paneSessionGoesToChosenWindow()
{
    QFETCH(QString, answer);
    QFETCH(bool, pushed);
    QFETCH(int, notices);
    WallPickerHook::Install();
    VideoPlay oPane(true, 0, 0);
    oPane.resize(400, 300);
    oPane.show();
    oPane.PlayLive(video_test::DemoChannel2(), 0);
    QVERIFY(QTest::qWaitFor([&] { return oPane.GetStatusBean()->GetPlayType() == PLAYTYPE_LIVE; }, 10000));
    const CHN_ID lBefore = ServiceSubWnd(kRoamingWall, 2, 0).lChnId;
    // If the window already showed this camera, a successful push could not be told from no push
    // at all.
    QVERIFY(lBefore != video_test::DemoChannel2());
    test_notices::Notices oNotices;

    bool bSeen = false;
    QTimer oAnswer;
    // OnPlayToVideoWall blocks while its modal dialog is open, so the answer has to come from a
    // timer running in the dialog's event loop. It repeats because the dialog may not be up at the
    // first tick.
    oAnswer.setInterval(20);
    connect(&oAnswer, &QTimer::timeout, this, [&] {
        auto* pDlg = qobject_cast<WallSelectDlg*>(QApplication::activeModalWidget());
        if (!pDlg || bSeen)
            return;
        // Set before any click, so that a further tick cannot answer the same dialog twice.
        bSeen = true;
        QCOMPARE(pDlg->windowTitle(), QStringLiteral("Select Video Wall"));
        if (answer == QLatin1String("choose")) {
            QComboBox* pCbx = pDlg->GetWallBox();
            pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
            pDlg->OnSelWall(pCbx->currentIndex());
            SelectPane(PaneAt(pDlg->GetScene(), 2, 0));
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            // OK has closed the dialog here; going on would also press Cancel.
            return;
        }
        if (answer == QLatin1String("ok-then-cancel"))
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        pDlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    oAnswer.start();
    oPane.OnPlayToVideoWall();
    oAnswer.stop();
    QVERIFY(bSeen);
    // Read without polling, unlike the WallSelect tests: by the time the call returns, the service
    // must already hold the new camera.
    QCOMPARE(ServiceSubWnd(kRoamingWall, 2, 0).lChnId, pushed ? video_test::DemoChannel2() : lBefore);
    QCOMPARE(oNotices.Count(), notices);
}

// Supplies main() and the QApplication that the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(tst_WallSelect)
#include "tst_wall_select.moc"
