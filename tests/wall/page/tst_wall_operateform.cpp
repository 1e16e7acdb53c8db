// The wall operation page on the demo site: its structure, the walls it
// lists, the side bar by rights, notices collected into one refresh, wall
// notices, adding, editing and deleting walls, and channels sent to the
// selected window.

#include "tests/wall/page/modal_answer.h"
#include "wall/page/wall_operateform.h"

#include "sequence/patrol_panel.h"
#include "wall/canvas/alarm_ghwall_ini.h"
#include "wall/config/wall_configdlg.h"
#include "wall/page/sidebar.h"
#include "wall/page/sidebar_item.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_custommenu.h"
#include "wall/page/wall_localchn.h"
#include "wall/page/wall_tk_ptz.h"
#include "wall/page/wall_videowall.h"

#include "../wall_test_util.h"
#include "../wallcfg_test_util.h"
#include "../../message_box_watcher.h"
#include "../../notices_capture.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wall_scene.h"

#include <QPointer>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace wall_test;

namespace {

const qint64 kMainWall = 1;     // 2 x 2 decoder wall
const qint64 kLargeWall = 2;    // 3 x 3 RXC-unit wall
const qint64 kOperatorWall = 3; // never on this page

// Windows and sub-windows, in order.
typedef QList<QPair<int, int>> WndSubList;

// Relies on oTKGroup being a direct page of the stack: its parent is cast to QStackedWidget and
// the result is used at once.
QWidget* CurrentPanel(WallOperateForm& oPage)
{
    // The resource stack: the one that holds the channel panel.
    QWidget* pChannels = oPage.findChild<QWidget*>(QStringLiteral("oTKGroup"));
    return qobject_cast<QStackedWidget*>(pChannels->parentWidget())->currentWidget();
}

// Uses isHidden, which tells whether the entry itself was hidden; isVisible would also be false
// while a parent is not shown. A missing entry counts as not visible.
bool EntryVisible(WallOperateForm& oPage, SIDEBAR_BTN_E eBtn)
{
    SidebarItem* pItem = oPage.GetSidebar()->Item(eBtn);
    return pItem && !pItem->isHidden();
}


// Walls the editor refused; a refused editor is closed.
int g_nRefusedWalls = 0;

// Names a new 2 x 2 wall in the wall editor and presses OK.
void FillWallEditor(QDialog* pDlg)
{
    // Static, so that later calls in the same run get new names: "Test Wall 1", then "Test Wall
    // 2".
    static int s_nWall = 0;
    pDlg->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Test Wall %1").arg(++s_nWall));
    pDlg->findChild<QLineEdit*>(QStringLiteral("oRow"))->setText(QStringLiteral("2"));
    pDlg->findChild<QLineEdit*>(QStringLiteral("oColumn"))->setText(QStringLiteral("2"));
    // Binding has to follow the row and column entries and come before OK, as it works on the size
    // just typed in.
    if (auto* pEditor = qobject_cast<WallConfigDlg*>(pDlg))
        pEditor->AutoBind();
    pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    // A dialog still visible after OK has refused the input. It must be rejected here, or the
    // modal call that opened it would not return and the case would hang. The counter lets the
    // case report the refusal.
    if (pDlg->isVisible()) {
        ++g_nRefusedWalls;
        pDlg->reject();
    }
}

} // namespace

// A case usually builds a page with NewPage, drives it through its slots, through Notice or
// through events injected into the service, and then compares the page's widgets with the
// service's own records. Page and service live for one data row only, so nothing carries over from
// one row to the next.
class tst_WallOperateForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheDemoWalls();
    void treesBuiltOnAWorker();
    void initPageAgainKeepsOneButtonPerWall();
    void otherWallsMadeAfterShow_data();
    void otherWallsMadeAfterShow();
    void sidePanelsMadeLaterTakeThePageState();
    void sideBarByRights_data();
    void sideBarByRights();
    void favouritesEntryFollowsLogin();
    void wallWithoutNetworkDecoding();
    void noOperateRightCollapsesResources();
    void noticeBurstRefreshesOnce_data();
    void noticeBurstRefreshesOnce();
    void wallNoticeReloadsOrFollows_data();
    void wallNoticeReloadsOrFollows();
    void checkedCamerasToSelection_data();
    void checkedCamerasToSelection();
    void streamDialogCancelledKeepsChecks();
    void playWithoutSelection_data();
    void playWithoutSelection();
    void ptzPopupFollowsFlag();
    void addDecoderWallLimit_data();
    void addDecoderWallLimit();
    void addWallThroughEditor();
    void rxcWallLimitOfDevice();
    void refusedDeviceListIsAWarning();
    void unreadableWallNotice_data();
    void unreadableWallNotice();
    void editWallAsksFirst_data();
    void editWallAsksFirst();
    void deleteWallWithSelectedPane();
    void refusedDeleteIsAWarning();

private:
    // The reference points into m_pPage and is valid until the next reset, be it by another
    // NewPage call, by cleanup or by the case itself.
    WallOperateForm& NewPage();
    // Both channel trees are built and in.
    bool TreesIn() const;
    // The three accessors search by object name on each call and keep no pointer, so they stay
    // right when the page is replaced. They need a page in m_pPage.
    WallArea* Area() const { return m_pPage->findChild<WallArea*>(QStringLiteral("oWallArea")); }
    WallCtrlPanel* Ctrl() const { return m_pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel")); }
    WallChannelPanel* Tree() const
    {
        return m_pPage->findChild<WallChnPanel*>(QStringLiteral("oTKGroup"))->GetChannelPanel();
    }
    // Shows the wall and selects the window's first sub-window on its canvas.
    WallScreen* SelectWnd(qint64 lWallId, int nWndId);
    // For EVENT_WALL_CHANGED lParam1 is the wall id and lParam2 the kind of change. For list
    // notices the walls are in the entries.
    void Notice(int nCode, qint64 lParam1, qint64 lParam2, const std::list<CEventRes>& lstEntries = {});

    // Declared before m_pPage, so it is destroyed after it; the page may rely on the service to
    // its end.
    DemoService m_svc;
    std::unique_ptr<WallOperateForm> m_pPage;
};

void tst_WallOperateForm::initTestCase()
{
    RegisterCanvasMetaTypes();
}

void tst_WallOperateForm::cleanupTestCase()
{
    svc_test::SetDataPath(QString());
}

void tst_WallOperateForm::init()
{
    // The service must be running before the login. The admin role is the starting point; cases
    // that need fewer rights change the role's permissions afterwards.
    QCOMPARE(m_svc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_WallOperateForm::cleanup()
{
    // The page goes first, while the service it talks to still runs.
    m_pPage.reset();
    m_svc.Stop();
}

// Shows the page before InitPage. Cases that check what is put off until the show build the page
// by hand, with InitPage first. A timeout of the trees only warns, and the case goes on to fail at
// its own checks.
WallOperateForm& tst_WallOperateForm::NewPage()
{
    m_pPage.reset(new WallOperateForm);
    m_pPage->resize(1200, 800);
    m_pPage->show();
    m_pPage->InitPage();
    // The channel trees come from a worker: in before a case uses them.
    if (!QTest::qWaitFor([this]() { return TreesIn(); }, 10000))
        qWarning("The channel trees are not in");
    return *m_pPage;
}

bool tst_WallOperateForm::TreesIn() const
{
    // A tree is in when its build has ended, it has a model and the model has rows. An empty tree
    // counts as not in, so on a site without channels NewPage would wait its full ten seconds.
    for (const char* pName : {"oTKGroup", "oGroup"}) {
        WallChannelPanel* pTree = m_pPage->findChild<WallChnPanel*>(QLatin1String(pName))->GetChannelPanel();
        if (pTree->IsBuilding() || !pTree->GetModel() || pTree->GetModel()->rowCount() == 0)
            return false;
    }
    return true;
}

void tst_WallOperateForm::treesBuiltOnAWorker()
{
    // Constructing the page leaves the trees to their workers.
    m_pPage.reset(new WallOperateForm);
    // Asked right after construction: a page that built its trees inside the constructor would
    // already answer false here.
    for (const char* pName : {"oTKGroup", "oGroup"})
        QVERIFY(m_pPage->findChild<WallChnPanel*>(QLatin1String(pName))->GetChannelPanel()->IsBuilding());
    m_pPage->resize(1200, 800);
    m_pPage->show();
    m_pPage->InitPage();
    QTRY_VERIFY_WITH_TIMEOUT(TreesIn(), 10000);
    TreeModel* pModel = Tree()->GetModel();
    // Looks up one known camera, since a tree holding nothing but group rows would already satisfy
    // TreesIn.
    QVERIFY(pModel->FindItem(QVariant(qint64(MakeChnId(1, 102))), TREE_NODE_CAMERA));
}

void tst_WallOperateForm::showsTheDemoWalls()
{
    WallOperateForm& oPage = NewPage();
    // The operator wall stays off this page; the first wall is current.
    QCOMPARE(oPage.GetWallBtnCount(), 2);
    // The count alone would not tell which wall was left out, so the three ids are checked one by
    // one.
    QVERIFY(oPage.GetWallBtn(kMainWall));
    QVERIFY(oPage.GetWallBtn(kLargeWall));
    QVERIFY(!oPage.GetWallBtn(kOperatorWall));
    auto* pArea = oPage.findChild<WallArea*>(QStringLiteral("oWallArea"));
    QVERIFY(pArea);
    QCOMPARE(pArea->GetWallCount(), 2);
    QCOMPARE(oPage.GetCurWallId(), kMainWall);
    QCOMPARE(pArea->GetCurVideoWall()->GetWallId(), kMainWall);
    QVERIFY(oPage.CanOperate());
    QVERIFY(oPage.CanEditWalls());
    // The channel panel shows first, the wall area instead of the empty state.
    QCOMPARE(CurrentPanel(oPage)->objectName(), QStringLiteral("oTKGroup"));
    QVERIFY(pArea->isVisible());
    QVERIFY(oPage.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->isVisible());
    QVERIFY(!oPage.findChild<QWidget*>(QStringLiteral("btnAddWallRXC"))->isVisible());
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_CHANNEL));
    auto* pCtrl = oPage.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"));
    // Compares pointers: the control panel must work on the very scene object of the current
    // canvas, not on another one for the same wall.
    QCOMPARE(pCtrl->GetWallScene(), pArea->GetCurVideoWall()->GetWallScene());
}

// Returns null when the wall has no such window. The wall's canvas must exist already, as the
// result of FindVideoWall is used unchecked.
WallScreen* tst_WallOperateForm::SelectWnd(qint64 lWallId, int nWndId)
{
    if (m_pPage->GetCurWallId() != lWallId)
        m_pPage->OnSwitchWall(Area()->FindVideoWall(lWallId)->GetWallInfo());
    WallScene* pScene = Area()->FindVideoWall(lWallId)->GetWallScene();
    WallScreen* pScreen = pScene->FindScreen(nWndId);
    if (!pScreen)
        return nullptr;
    // Marks the window in the scene and on the item. The control panel is not told here; a case
    // that needs its current pane calls OnSelChanged as well.
    pScene->OnScreenSelected(pScreen, false);
    pScreen->SetSelected(true);
    return pScreen;
}

// Calls the page's slot directly, on the test's thread and without the service or the relay. What
// the page does inside the slot is done when this returns, so callers can check it without
// waiting.
void tst_WallOperateForm::Notice(int nCode, qint64 lParam1, qint64 lParam2, const std::list<CEventRes>& lstEntries)
{
    WallNotice oNotice;
    oNotice.oEvent.nType = nCode;
    oNotice.oEvent.lParam1 = lParam1;
    oNotice.oEvent.lParam2 = lParam2;
    oNotice.lstEntries = lstEntries;
    m_pPage->OnReportEvent(oNotice);
}

void tst_WallOperateForm::initPageAgainKeepsOneButtonPerWall()
{
    WallOperateForm& oPage = NewPage();
    // A QPointer turns null when its button is destroyed, which tells a rebuilt bar from one that
    // merely kept its count.
    QPointer<WallAddWallBtn> pOld = oPage.GetWallBtn(kMainWall);
    // After a new login the main window runs it again.
    oPage.InitPage();
    QCOMPARE(oPage.GetWallBtnCount(), 2);
    QCOMPARE(Area()->GetWallCount(), 2);
    QVERIFY(pOld.isNull());
    auto* pBar = oPage.findChild<WallCustomMenu*>(QStringLiteral("oMenuPanel"));
    // How many buttons fit depends on the width of the bar, so the shown and the overflowing ones
    // are added up. Two in all means that neither wall was doubled nor lost.
    QCOMPARE(pBar->ShownBtns().size() + pBar->OverflowBtns().size(), 2);
    QCOMPARE(oPage.GetCurWallId(), kMainWall);
}

void tst_WallOperateForm::sideBarByRights_data()
{
    // The numbers taken out of the full set 0 to 38 before the role is written.
    QTest::addColumn<QList<int>>("withheld");
    QTest::addColumn<bool>("scenePlan");
    QTest::addColumn<bool>("patrolEdit");
    QTest::newRow("all rights") << QList<int>{} << true << true;
    QTest::newRow("no scene plans") << QList<int>{12} << false << true;
    QTest::newRow("no sequence editing") << QList<int>{11} << true << false;
}

void tst_WallOperateForm::sideBarByRights()
{
    QFETCH(QList<int>, withheld);
    QFETCH(bool, scenePlan);
    QFETCH(bool, patrolEdit);
    // Writes the whole set for role 1 and not a difference: withholding 12 leaves 38 of the 39
    // numbers. It has to happen before NewPage, because the page works out its entries from the
    // rights while it initialises.
    std::list<int> lstRights;
    for (int n = 0; n <= 38; ++n) {
        if (!withheld.contains(n))
            lstRights.push_back(n);
    }
    QCOMPARE(svc_test::SetRolePermissions(1, lstRights), 0);
    WallOperateForm& oPage = NewPage();
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_CHANNEL));
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_PATROL));
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_SCENE));
    QCOMPARE(EntryVisible(oPage, SIDEBAR_BTN_SCENE_PLAN), scenePlan);
    // Favourites only when the login dialog asks; signal sources only
    // through a wall that does not decode channels.
    QVERIFY(!EntryVisible(oPage, SIDEBAR_BTN_FAVORITE));
    QVERIFY(!EntryVisible(oPage, SIDEBAR_BTN_SIGNAL_SOURCE));
    // The patrol panel comes in a step after the show.
    QTRY_VERIFY(oPage.findChild<PatrolPanel*>(QStringLiteral("oPatrol")));
    auto* pPatrol = oPage.findChild<PatrolPanel*>(QStringLiteral("oPatrol"));
    auto* pAdd = pPatrol->findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"));
    QVERIFY(pAdd);
    // The patrol panel is not the current page of the stack, so isVisible would be false in both
    // rows. isHidden shows whether the button itself was taken away.
    QCOMPARE(!pAdd->isHidden(), patrolEdit);
}

void tst_WallOperateForm::favouritesEntryFollowsLogin()
{
    WallOperateForm& oPage = NewPage();
    QObject oLogin;
    QObject::connect(&oLogin, &QObject::objectNameChanged, &oPage,
                     [&oPage](const QString& str) { oPage.OnHideShowCollectPanel(str == QLatin1String("show")); });
    oPage.OnHideShowCollectPanel(true);
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_FAVORITE));
    oPage.OnHideShowCollectPanel(false);
    QVERIFY(!EntryVisible(oPage, SIDEBAR_BTN_FAVORITE));
    // A press on an entry makes its panel current; unknown entries change nothing.
    oPage.slotSidebarClick(SIDEBAR_BTN_FAVORITE);
    QCOMPARE(CurrentPanel(oPage)->objectName(), QStringLiteral("oCollect"));
    oPage.slotSidebarClick(SIDEBAR_BTN_HISTORY);
    QCOMPARE(CurrentPanel(oPage)->objectName(), QStringLiteral("oCollect"));
    oPage.slotSidebarClick(SIDEBAR_BTN_SCENE_PLAN);
    QCOMPARE(CurrentPanel(oPage)->objectName(), QStringLiteral("oScenePlan"));
}

void tst_WallOperateForm::wallWithoutNetworkDecoding()
{
    // Set before the page is built, so the wall's record already says so when the page loads it.
    QCOMPARE(svc_test::SetWallDecoding(kLargeWall, false), 0);
    WallOperateForm& oPage = NewPage();
    oPage.OnSwitchWall(Area()->FindVideoWall(kLargeWall)->GetWallInfo());
    QVERIFY(!EntryVisible(oPage, SIDEBAR_BTN_CHANNEL));
    QVERIFY(!EntryVisible(oPage, SIDEBAR_BTN_PATROL));
    // The decoder's local inputs, reached only this way.
    QVERIFY(!EntryVisible(oPage, SIDEBAR_BTN_SIGNAL_SOURCE));
    // The channel panel was current before the switch. As its entry is gone, the page has to
    // choose another panel by itself.
    QCOMPARE(CurrentPanel(oPage)->objectName(), QStringLiteral("oLocalchn"));
    // The entry is checked although it is hidden, so the check mark follows the panel and says
    // nothing about whether the entry can be seen.
    QVERIFY(oPage.GetSidebar()->Item(SIDEBAR_BTN_SIGNAL_SOURCE)->IsChecked());

    // Going back must undo it all, entries and current panel, as the side bar belongs to the
    // current wall and not to the page as a whole.
    oPage.OnSwitchWall(Area()->FindVideoWall(kMainWall)->GetWallInfo());
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_CHANNEL));
    QVERIFY(EntryVisible(oPage, SIDEBAR_BTN_PATROL));
    QCOMPARE(CurrentPanel(oPage)->objectName(), QStringLiteral("oTKGroup"));
}

void tst_WallOperateForm::noOperateRightCollapsesResources()
{
    std::list<int> lstRights;
    // Leaves out number 8 alone, so what changes on the page is due to that one right.
    for (int n = 0; n <= 38; ++n) {
        if (n != 8)
            lstRights.push_back(n);
    }
    QCOMPARE(svc_test::SetRolePermissions(1, lstRights), 0);
    WallOperateForm& oPage = NewPage();
    QVERIFY(!oPage.CanOperate());
    QCOMPARE(oPage.GetWallBtnCount(), 2);
    auto* pSplitter = oPage.findChild<QSplitter*>(QStringLiteral("OperPanel"));
    // The first size of the splitter is the width of the resource area; 0 means collapsed. The
    // walls themselves stay listed and visible.
    QCOMPARE(pSplitter->sizes().value(0), 0);
    QVERIFY(oPage.findChild<QWidget*>(QStringLiteral("oTKGroup"))->isHidden()
            || !oPage.findChild<QWidget*>(QStringLiteral("oTKGroup"))->isVisible());
    QVERIFY(!Ctrl()->isVisible());
    QVERIFY(Area()->isVisible());

    // The right back and a new login: the area opens again.
    lstRights.push_back(8);
    QCOMPARE(svc_test::SetRolePermissions(1, lstRights), 0);
    // Changing the role does not reach a page that is already up; the page takes the rights over
    // when InitPage runs.
    oPage.InitPage();
    QVERIFY(oPage.CanOperate());
    QVERIFY(pSplitter->sizes().value(0) > 0);
    QVERIFY(Ctrl()->isVisible());
}

void tst_WallOperateForm::noticeBurstRefreshesOnce_data()
{
    // The second column is the exact text the page logs for a refresh. The case counts these
    // lines, so rewording the log message means changing it here too.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("channels") << int(EVENT_CHANNELS_CHANGED) << QStringLiteral("channels refreshed");
    QTest::newRow("decoder channels") << int(EVENT_DECODER_CHANNELS_CHANGED)
                                      << QStringLiteral("decoder channels refreshed");
}

void tst_WallOperateForm::noticeBurstRefreshesOnce()
{
    QFETCH(int, code);
    QFETCH(QString, line);
    NewPage();
    // Starts after the page is up, so that refreshes logged while it was being built are not
    // counted.
    svc_test::StartLogCapture();
    auto fnCount = [&line] {
        int n = 0;
        for (const svc_test::LogLine& oLine : LogOf("wall_operateform.cpp"))
            n += oLine.text == line ? 1 : 0;
        return n;
    };
    // Through the service, as the library delivers them.
    CEventBean oEvent;
    oEvent.nType = code;
    // A notice reaches only those who listen to its group, so each code has to go out with the
    // group that carries it.
    const tagEventGroup eGroup = code == EVENT_CHANNELS_CHANGED ? EVENT_GROUP_DEVICE : EVENT_GROUP_DECODER;
    svc_test::InjectEvent(oEvent, eGroup);
    svc_test::InjectEvent(oEvent, eGroup);
    QVERIFY(svc_test::WaitForEvents());
    // Two notices, one line. The wait ends as soon as the count is 1, so a late second refresh
    // would not show here but in the final count.
    QTRY_COMPARE_WITH_TIMEOUT(fnCount(), 1, 10000);
    // A notice after the refresh causes another one, and only one.
    svc_test::InjectEvent(oEvent, eGroup);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_VERIFY_WITH_TIMEOUT(fnCount() >= 2, 10000);
    // Three notices in all give two lines: one for the pair and one for the last. Had each notice
    // caused its own refresh, there would be three.
    QCOMPARE(fnCount(), 2);
    svc_test::StopLogCapture();
}

void tst_WallOperateForm::otherWallsMadeAfterShow_data()
{
    // Names what asks for the second wall's canvas first. The values are compared as text in the
    // case, and "show" is what its last branch handles.
    QTest::addColumn<QString>("need");
    QTest::newRow("page shown") << QStringLiteral("show");
    QTest::newRow("switched to before") << QStringLiteral("switch");
    QTest::newRow("notice before") << QStringLiteral("notice");
    QTest::newRow("notice of the first wall before") << QStringLiteral("first wall notice");
}

void tst_WallOperateForm::otherWallsMadeAfterShow()
{
    QFETCH(QString, need);
    // Initialised before it shows, as the main window does: every wall has
    // its button, the first its canvas; the others' come after the show.
    m_pPage.reset(new WallOperateForm);
    m_pPage->resize(1200, 800);
    m_pPage->InitPage();
    QCOMPARE(m_pPage->GetWallBtnCount(), 2);
    QCOMPARE(m_pPage->GetCurWallId(), kMainWall);
    QVERIFY(Area()->FindVideoWall(kMainWall));
    // The starting point for all four rows: the button is there and the canvas is not. If InitPage
    // made all canvases at once, the rows would prove nothing.
    QVERIFY(!Area()->FindVideoWall(kLargeWall));
    if (need == QLatin1String("switch")) {
        // Emits the button's own signal, as a press on it would. The checks follow without a wait,
        // so the canvas must be made within the switch and cannot be left to the later step.
        emit m_pPage->GetWallBtn(kLargeWall)->sig_SelWall(m_pPage->GetWallBtn(kLargeWall)->GetWallInfo());
        QCOMPARE(m_pPage->GetCurWallId(), kLargeWall);
        QCOMPARE(Area()->GetCurVideoWall()->GetWallId(), kLargeWall);
        QCOMPARE(Ctrl()->GetWallScene(), Area()->GetCurVideoWall()->GetWallScene());
    } else if (need == QLatin1String("notice")) {
        // A notice that names this wall needs its canvas, so the page makes it on the spot. It
        // must not make the wall current, however.
        Notice(EVENT_WALL_AUDIO_CHANGED, kLargeWall, 0);
        QVERIFY(Area()->FindVideoWall(kLargeWall));
        QCOMPARE(m_pPage->GetCurWallId(), kMainWall);
    } else if (need == QLatin1String("first wall notice")) {
        // Another wall's notice leaves the canvas to its step.
        CEventRes oRes;
        oRes.lWallId = kMainWall;
        oRes.lId = 1;
        // A window notice names its walls in the entries and not in the first value, which is 0
        // here. The page has to read the entries to see that only the first wall is meant.
        Notice(EVENT_WALL_WNDS_CHANGED, 0, WALL_EVENT_CHANGED, {oRes});
        QVERIFY(!Area()->FindVideoWall(kLargeWall));
        m_pPage->show();
        QTRY_VERIFY(Area()->FindVideoWall(kLargeWall));
        QCOMPARE(m_pPage->GetCurWallId(), kMainWall);
    } else {
        m_pPage->show();
        QTRY_VERIFY(Area()->FindVideoWall(kLargeWall));
        QCOMPARE(m_pPage->GetCurWallId(), kMainWall);
    }
    // Whichever way the canvas was asked for, the wall must not end up with two.
    QCOMPARE(Area()->GetWallCount(), 2);
    // The canvas made later shows the wall as the service has it.
    WallScene* pScene = Area()->FindVideoWall(kLargeWall)->GetWallScene();
    QVERIFY(pScene);
    pScene->LoadCurScene();
    const int nWnds = int(ServiceWnds(kLargeWall).size());
    // Without this check an empty wall would pass the comparison below as 0 equals 0.
    QVERIFY(nWnds > 0);
    QCOMPARE(pScene->GetScreenList().size(), nWnds);
}

void tst_WallOperateForm::sidePanelsMadeLaterTakeThePageState()
{
    m_pPage.reset(new WallOperateForm);
    m_pPage->resize(1200, 800);
    m_pPage->InitPage();
    // Not shown yet: the panels behind the side bar wait.
    for (const char* pName : {"oPatrol", "oScene", "oCollect", "oLocalchn", "oLocalchn1"})
        QVERIFY2(!m_pPage->findChild<QWidget*>(QLatin1String(pName)), pName);
    // Chosen before: made now, for the current wall.
    m_pPage->slotSidebarClick(SIDEBAR_BTN_SIGNAL_SOURCE);
    // The cast gives null for any other panel type, so this checks that the click made the right
    // kind of panel and not just that some page became current.
    auto* pInputs = qobject_cast<WallLocalChn*>(CurrentPanel(*m_pPage));
    QVERIFY(pInputs);
    QCOMPARE(pInputs->objectName(), QStringLiteral("oLocalchn"));
    QCOMPARE(pInputs->GetWall(), kMainWall);
    // The rest come after the show and follow the wall switched to.
    m_pPage->show();
    // Waits for oLocalchn1 alone and then expects the other panels without a further wait. This
    // holds as long as oLocalchn1 is not made before them.
    QTRY_VERIFY(m_pPage->findChild<QWidget*>(QStringLiteral("oLocalchn1")));
    for (const char* pName : {"oPatrol", "oScene", "oCollect"})
        QVERIFY2(m_pPage->findChild<QWidget*>(QLatin1String(pName)), pName);
    // The second wall's canvas comes in a step after the panels.
    QTRY_VERIFY(Area()->FindVideoWall(kLargeWall));
    // Both local input panels have to follow the switch, the one made early by the click and the
    // one made after the show.
    m_pPage->OnSwitchWall(Area()->FindVideoWall(kLargeWall)->GetWallInfo());
    for (const char* pName : {"oLocalchn", "oLocalchn1"})
        QCOMPARE(m_pPage->findChild<WallLocalChn*>(QLatin1String(pName))->GetWall(), kLargeWall);
    // The patrol panel offers playing to the selection, as it did when made
    // with the page.
    auto* pPatrol = m_pPage->findChild<PatrolPanel*>(QStringLiteral("oPatrol"));
    QVERIFY(!pPatrol->findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"))->isHidden());
}

void tst_WallOperateForm::wallNoticeReloadsOrFollows_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("reload");
    // Ids 0 and -1 name no particular wall, so the page loads its whole list again and replaces
    // the buttons. The other rows name one wall and must leave the existing buttons alone.
    QTest::newRow("id 0") << qint64(0) << int(WALL_EVENT_CHANGED) << true;
    QTest::newRow("id -1") << qint64(-1) << int(WALL_EVENT_ADDED) << true;
    QTest::newRow("edited wall") << kMainWall << int(WALL_EVENT_CHANGED) << false;
    QTest::newRow("known wall added again") << kLargeWall << int(WALL_EVENT_ADDED) << false;
    // A notice must not bring in a wall that the first load left out; the same filter applies on
    // both paths.
    QTest::newRow("operator wall") << kOperatorWall << int(WALL_EVENT_ADDED) << false;
}

void tst_WallOperateForm::wallNoticeReloadsOrFollows()
{
    QFETCH(qint64, wallId);
    QFETCH(int, kind);
    QFETCH(bool, reload);
    WallOperateForm& oPage = NewPage();
    QPointer<WallAddWallBtn> pOld = oPage.GetWallBtn(kMainWall);
    Notice(EVENT_WALL_CHANGED, wallId, kind);
    // No event loop runs between the notice and this check, so with a reload the old button must
    // be destroyed within the slot itself.
    QCOMPARE(pOld.isNull(), reload);
    QCOMPARE(oPage.GetWallBtnCount(), 2);
    QCOMPARE(Area()->GetWallCount(), 2);
    QVERIFY(!oPage.GetWallBtn(kOperatorWall));
}

void tst_WallOperateForm::checkedCamerasToSelection_data()
{
    QTest::addColumn<bool>("toWall");
    QTest::addColumn<WndSubList>("targets");
    // Window 1 of the large wall has four sub-windows, windows 2 and 3 one.
    QTest::newRow("selected window") << false << WndSubList{{1, 0}, {1, 1}, {1, 2}, {1, 3}};
    // All six sub-windows of the wall in order: four in window 1, then one each in windows 2 and
    // 3.
    QTest::newRow("across the wall")
        << true << WndSubList{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {3, 0}};
}

void tst_WallOperateForm::checkedCamerasToSelection()
{
    QFETCH(bool, toWall);
    QFETCH(WndSubList, targets);
    WallOperateForm& oPage = NewPage();
    QVERIFY(SelectWnd(kLargeWall, 1));
    QList<qint64> lstCams;
    // Six cameras for both rows. Across the wall each finds a place; in the selected window the
    // first four fill sub-windows 0 to 3 and the last two go nowhere, without spilling into window
    // 2.
    for (int n = 1; n <= 6; ++n)
        lstCams << MakeChnId(n, 102);
    Tree()->SetCheckedIds(lstCams, TREE_NODE_CAMERA);
    // Has to exist before the play call: the stream dialog is modal and blocks, so the answer must
    // be given from inside that call.
    ModalAnswer oAnswer("PlaySelectStream", [](QDialog* pDlg) { pDlg->accept(); });
    if (toWall)
        oPage.OnPlayToWall();
    else
        oPage.OnPlayToSelScreen();
    // One dialog serves the whole batch, not one for each camera.
    QCOMPARE(oAnswer.Shown(), 1);
    for (int i = 0; i < targets.size(); ++i) {
        const int nWnd = targets.at(i).first;
        const int nSub = targets.at(i).second;
        // Reads from the service and not from the canvas, and waits, because the send may end
        // after the slot returns. Target i must get camera i, so the order of the checks counts
        // too.
        QTRY_COMPARE_WITH_TIMEOUT(ServiceSubWnd(kLargeWall, nWnd, nSub).lChnId, lstCams.at(i), 10000);
    }
    // The send clears the checks.
    QList<qint64> lstLeft;
    // Returns false when nothing is checked, which is the proof here; the list is only needed to
    // make the call.
    QVERIFY(!Tree()->GetCheckedChnIds(lstLeft, false, true));
}

void tst_WallOperateForm::streamDialogCancelledKeepsChecks()
{
    WallOperateForm& oPage = NewPage();
    QVERIFY(SelectWnd(kLargeWall, 2));
    const QList<qint64> lstCams {MakeChnId(1, 102), MakeChnId(2, 102)};
    Tree()->SetCheckedIds(lstCams, TREE_NODE_CAMERA);
    // Taken before the dialog, so the check at the end does not depend on what the demo site shows
    // in this window.
    const CHN_ID lBefore = ServiceSubWnd(kLargeWall, 2, 0).lChnId;
    ModalAnswer oAnswer("PlaySelectStream", [](QDialog* pDlg) { pDlg->reject(); });
    oPage.OnPlayToSelScreen();
    QCOMPARE(oAnswer.Shown(), 1);
    QList<qint64> lstLeft;
    QVERIFY(Tree()->GetCheckedChnIds(lstLeft, false, true));
    // The checks must survive in number and order, so that the user can try again without picking
    // the cameras anew.
    QCOMPARE(lstLeft, lstCams);
    QCOMPARE(ServiceSubWnd(kLargeWall, 2, 0).lChnId, lBefore);
}

void tst_WallOperateForm::playWithoutSelection_data()
{
    // Picks the entry point: 0 hands the camera over as an argument, 1 and 2 take it from the
    // checked ones in the tree.
    QTest::addColumn<int>("way");
    QTest::newRow("double click") << 0;
    QTest::newRow("checked to window") << 1;
    QTest::newRow("checked to wall") << 2;
}

void tst_WallOperateForm::playWithoutSelection()
{
    QFETCH(int, way);
    WallOperateForm& oPage = NewPage();
    m_pPage->OnSwitchWall(Area()->FindVideoWall(kLargeWall)->GetWallInfo());
    // Confirms the precondition: switching to a wall selects no window on it.
    QVERIFY(!Area()->GetSelPane(false));
    const CHN_ID lCam = MakeChnId(3, 102);
    Tree()->SetCheckedIds({lCam}, TREE_NODE_CAMERA);
    const auto lstBefore = ServiceWnds(kLargeWall);
    test_notices::Notices oNotices;
    ModalAnswer oAnswer("PlaySelectStream", [](QDialog* pDlg) { pDlg->accept(); });
    if (way == 0)
        oPage.OnDoublePlayToSelScreenn(lCam);
    else if (way == 1)
        oPage.OnPlayToSelScreen();
    else
        oPage.OnPlayToWall();
    // Comparing the whole list also proves that the notice comes once.
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select a window.")});
    QCOMPARE(oNotices.All().value(0).lType, 0);
    // The missing selection is found before the stream is asked for, so the user does not answer a
    // dialog in vain.
    QCOMPARE(oAnswer.Shown(), 0);
    QCOMPARE(ServiceWnds(kLargeWall).size(), lstBefore.size());
    // An equal window count could still hide a changed channel, so the sub-windows are searched
    // for the camera as well.
    for (const CVideoWallSceneWndBean& oWnd : ServiceWnds(kLargeWall)) {
        for (const auto& oSub : oWnd.m_mapSubWnd)
            QVERIFY(oSub.second.lChnId != lCam);
    }
}

void tst_WallOperateForm::ptzPopupFollowsFlag()
{
    WallOperateForm& oPage = NewPage();
    // The popup keeps two states. IsShow is the user's wish to have it, isVisible whether it is on
    // screen now; the steps below pull the two apart.
    WallTkPtz* pPtz = oPage.GetTkPtz();
    // Window 1 shows the PTZ camera "A Entrance", window 3 a local input.
    WallScreen* pPtzWnd = SelectWnd(kLargeWall, 1);
    QVERIFY(pPtzWnd);
    oPage.OnShowPtz(pPtzWnd, true);
    QVERIFY(pPtz->isVisible());
    QVERIFY(pPtz->IsShow());

    WallScreen* pInputWnd = SelectWnd(kLargeWall, 3);
    QVERIFY(pInputWnd);
    oPage.OnSupportPtz(pInputWnd);
    QVERIFY(!pPtz->isVisible());
    // Only the visibility changed. The wish is kept, which lets the popup come back once a PTZ
    // camera is selected again.
    QVERIFY(pPtz->IsShow());
    // Asked for on a window without a PTZ camera, it stays hidden.
    oPage.OnShowPtz(pInputWnd, true);
    QVERIFY(!pPtz->isVisible());

    // Back on the PTZ camera it shows again without a new request.
    pPtzWnd = SelectWnd(kLargeWall, 1);
    oPage.OnSupportPtz(pPtzWnd);
    QVERIFY(pPtz->isVisible());

    // Its own close button forgets it: later selections leave it hidden.
    QMetaObject::invokeMethod(pPtz, "on_btnClose_clicked");
    // The slot is invoked by name and its result is not looked at, so this check is also what
    // notices a renamed slot.
    QVERIFY(!pPtz->IsShow());
    oPage.OnSupportPtz(pPtzWnd);
    QVERIFY(!pPtz->isVisible());

    // Hiding the page forgets it too.
    oPage.OnShowPtz(pPtzWnd, true);
    QVERIFY(pPtz->IsShow());
    // Hiding the page has to drop the wish too, or the popup could come back with the next
    // selection after the page is shown again.
    oPage.hide();
    QVERIFY(!pPtz->IsShow());
}

void tst_WallOperateForm::addDecoderWallLimit_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("dialog");
    // The two sides of the limit: with 19 walls there is room for a twentieth, with 20 the editor
    // must not open.
    QTest::newRow("19 walls") << 19 << true;
    QTest::newRow("20 walls") << 20 << false;
}

void tst_WallOperateForm::addDecoderWallLimit()
{
    QFETCH(int, tabs);
    QFETCH(bool, dialog);
    NewPage();
    CVideoWallInfo oWall = Area()->FindVideoWall(kMainWall)->GetWallInfo();
    // Fills the wall area with copies of the main wall until it holds the wanted number, 17 or 18
    // more. Neither the service nor the button bar hears of them, so the limit is judged by the
    // area's count and the buttons stay at two.
    while (Area()->GetWallCount() < tabs)
        Area()->AddWall(oWall, false, false);
    test_notices::Notices oNotices;
    ModalAnswer oAnswer("WallConfigDlg", [](QDialog* pDlg) { pDlg->reject(); });
    m_pPage->OnAddWallDC();
    QCOMPARE(oAnswer.Shown(), dialog ? 1 : 0);
    QCOMPARE(oNotices.Texts(),
             dialog ? QStringList() : QStringList{QStringLiteral("No more video walls allowed.")});
    QCOMPARE(m_pPage->GetWallBtnCount(), 2);
}

void tst_WallOperateForm::addWallThroughEditor()
{
    // A site with a decoder whose outputs drive no wall yet.
    m_svc.Stop();
    wallcfg_test::CardSiteService oCardSite;
    QCOMPARE(oCardSite.Start(), 0);
    // The login made in init belonged to the service just stopped, so the card site needs its own.
    QCOMPARE(demo_service::LoginAdmin(), 0);
    {
        WallOperateForm& oPage = NewPage();
        const int nBefore = oPage.GetWallBtnCount();
        ModalAnswer oAnswer("WallConfigDlg", FillWallEditor);
        test_notices::Notices oNotices;
        // The counter is global and keeps what earlier editor runs added, so it is cleared before
        // it is read.
        g_nRefusedWalls = 0;
        oPage.OnAddWallDC();
        QCOMPARE(oAnswer.Shown(), 1);
        // On a refusal the message prints the notices the editor gave, which name the reason.
        QVERIFY2(g_nRefusedWalls == 0, qPrintable(oNotices.Texts().join(QLatin1Char('|'))));
        QCOMPARE(oPage.GetWallBtnCount(), nBefore + 1);
        const qint64 lNewId = oPage.GetCurWallId();
        QVERIFY(lNewId > 0);
        // The page must have taken over the id the service gave the new wall, not one of a wall
        // already known.
        QVERIFY(!QList<qint64>({kMainWall, kLargeWall, wallcfg_test::kCardWall}).contains(lNewId));
        CVideoWallInfo oStored;
        QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWall(lNewId, oStored), 0);
        QCOMPARE(int(oStored.nType), int(VIDEOWALL_TYPE_DECODER));
        QCOMPARE(Area()->GetCurVideoWall()->GetWallId(), lNewId);
        // The service's own notice of the new wall adds nothing more.
        QVERIFY(svc_test::WaitForEvents());
        // The wall is reported twice, by the editor's result and by the service's notice. The
        // queued notice is handled here, so a second button or canvas would show in the counts
        // below.
        QCoreApplication::processEvents();
        QCOMPARE(oPage.GetWallBtnCount(), nBefore + 1);
        QCOMPARE(Area()->GetWallCount(), nBefore + 1);

        // A cancelled editor changes nothing.
        ModalAnswer oCancel("WallConfigDlg", [](QDialog* pDlg) { pDlg->reject(); });
        oPage.OnAddWallDC();
        QCOMPARE(oCancel.Shown(), 1);
        QCOMPARE(oPage.GetWallBtnCount(), nBefore + 1);
        QCOMPARE(oPage.GetCurWallId(), lNewId);
    }
    // cleanup would destroy the page too late, after this card site has stopped, so it is done
    // here in the same order.
    m_pPage.reset();
    oCardSite.Stop();
}

void tst_WallOperateForm::rxcWallLimitOfDevice()
{
    WallOperateForm& oPage = NewPage();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstDev;
    QCOMPARE(pSvc->DevGetDeviceList(static_cast<tagDeviceType>(1), lstDev), 0);
    QVERIFY(!lstDev.empty());
    const qint64 lUnit = lstDev.front();
    CRXCCapability oCap;
    QCOMPARE(pSvc->GhDevGetCap(lUnit, oCap), 0);
    // The precondition: if the unit were already full, the first half of the case could not open
    // the editor.
    QVERIFY(oCap.nMaxWall > pSvc->VideoWallGetDevWallNum(lUnit));

    // Below the unit's maximum the editor opens.
    {
        ModalAnswer oAnswer("WallConfigDlg", [](QDialog* pDlg) { pDlg->reject(); });
        oPage.OnAddWallGH();
        QCOMPARE(oAnswer.Shown(), 1);
    }
    // Fill the unit up to its maximum.
    int nName = 0;
    // Each wall added raises the device's count by one. The bound of ten keeps the loop from
    // running on should the count not grow.
    while (pSvc->VideoWallGetDevWallNum(lUnit) < oCap.nMaxWall && nName < 10) {
        CVideoWallInfo oWall = wallcfg_test::NewWall(VIDEOWALL_TYPE_RXC, 1, 1, 20);
        oWall.lDevId = lUnit;
        oWall.strName = QStringLiteral("Unit Wall %1").arg(++nName).toStdString();
        QCOMPARE(pSvc->VideoWallAddWall(oWall), 0);
    }
    QCOMPARE(pSvc->VideoWallGetDevWallNum(lUnit), oCap.nMaxWall);
    test_notices::Notices oNotices;
    ModalAnswer oAnswer("WallConfigDlg", [](QDialog* pDlg) { pDlg->reject(); });
    // The walls were added straight to the service, with no event loop pass since. The page's own
    // lists may lag behind, so the limit has to come from the service's count.
    oPage.OnAddWallGH();
    QCOMPARE(oAnswer.Shown(), 0);
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Up to %1 video walls are allowed.").arg(oCap.nMaxWall)});
    QCOMPARE(oNotices.All().value(0).lType, 0);
}

void tst_WallOperateForm::refusedDeviceListIsAWarning()
{
    WallOperateForm& oPage = NewPage();
    test_notices::Notices oNotices;
    svc_test::FailOperation("DevGetDeviceList", 5070);
    ModalAnswer oAnswer("WallConfigDlg", [](QDialog* pDlg) { pDlg->reject(); });
    oPage.OnAddWallGH();
    // Cleared before the checks, because a failing comparison leaves the function at once and the
    // forced error would otherwise stay on.
    svc_test::ClearFailures();
    QCOMPARE(oAnswer.Shown(), 0);
    const QList<PopMsg> lstMsg = oNotices.All();
    // One message, no more: a refused list must not also be reported as a full or missing unit.
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.at(0).lType, 0);
    QVERIFY(!lstMsg.at(0).strMsg.isEmpty());
}

void tst_WallOperateForm::unreadableWallNotice_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    // Wall 77 is unknown and cannot be read, so the page has nothing to show for it and stays at
    // two buttons.
    QTest::newRow("added") << qint64(77) << int(WALL_EVENT_ADDED) << 2;
    QTest::newRow("edited") << kLargeWall << int(WALL_EVENT_CHANGED) << 2;
    // Removing a wall needs only its id, so the failing read must not stop it: two buttons become
    // one.
    QTest::newRow("deleted") << kLargeWall << int(WALL_EVENT_DELETED) << 1;
}

void tst_WallOperateForm::unreadableWallNotice()
{
    QFETCH(qint64, wallId);
    QFETCH(int, kind);
    QFETCH(int, buttons);
    WallOperateForm& oPage = NewPage();
    // Taken before the notice as the record to compare with; a failed read must not overwrite it
    // with blanks.
    const QString strName = QString::fromStdString(oPage.GetWallBtn(kLargeWall)->GetWallInfo().strName);
    svc_test::FailOperation("VideoWallGetWall", 8);
    Notice(EVENT_WALL_CHANGED, wallId, kind);
    svc_test::ClearFailures();
    // No empty wall appears, an edited one keeps its record, a deleted one goes.
    QCOMPARE(oPage.GetWallBtnCount(), buttons);
    QCOMPARE(Area()->GetWallCount(), buttons);
    QVERIFY(!oPage.GetWallBtn(0));
    QVERIFY(!Area()->FindVideoWall(0));
    // In the row "deleted" the button is gone and there is no name left to compare.
    if (oPage.GetWallBtn(kLargeWall))
        QCOMPARE(QString::fromStdString(oPage.GetWallBtn(kLargeWall)->GetWallInfo().strName), strName);
}

void tst_WallOperateForm::editWallAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void tst_WallOperateForm::editWallAsksFirst()
{
    QFETCH(bool, confirm);
    WallOperateForm& oPage = NewPage();
    // Watcher and dialog answer have to be in place before the call, since both the question and
    // the editor block inside OnEditWall.
    MessageBoxWatcher oBox(confirm);
    ModalAnswer oAnswer("WallConfigDlg", [](QDialog* pDlg) { pDlg->reject(); });
    oPage.OnEditWall(kLargeWall);
    QCOMPARE(oBox.texts.size(), 1);
    QVERIFY(oBox.texts.at(0).startsWith(QStringLiteral("When the video wall is modified")));
    // The editor opens only after OK. With Cancel the question is the last thing the user sees.
    QCOMPARE(oAnswer.Shown(), confirm ? 1 : 0);
    // An unknown wall asks nothing.
    oPage.OnEditWall(99);
    QCOMPARE(oBox.texts.size(), 1);
}

void tst_WallOperateForm::deleteWallWithSelectedPane()
{
    WallOperateForm& oPage = NewPage();
    WallScreen* pScreen = SelectWnd(kLargeWall, 1);
    QVERIFY(pScreen);
    // Hands the selection to the control panel, which now points into the wall about to be
    // deleted. The popup shown next hangs on the same window.
    oPage.OnSelChanged();
    QVERIFY(Ctrl()->GetCurPane());
    oPage.OnShowPtz(pScreen, true);
    QVERIFY(oPage.GetTkPtz()->isVisible());

    // Returns before the wall has left the page; the removal follows with the notice, hence the
    // wait below.
    oPage.OnDelWall(kLargeWall);
    // The wall goes when the service's notice arrives.
    QTRY_VERIFY_WITH_TIMEOUT(!Area()->FindVideoWall(kLargeWall), 10000);
    QVERIFY(!oPage.GetWallBtn(kLargeWall));
    // Popup, current pane and scene all referred to the deleted canvas. Each must be let go or
    // moved to the remaining wall, or it would point to freed objects.
    QVERIFY(!oPage.GetTkPtz()->isVisible());
    QVERIFY(!Ctrl()->GetCurPane());
    QCOMPARE(oPage.GetCurWallId(), kMainWall);
    QCOMPARE(Ctrl()->GetWallScene(), Area()->FindVideoWall(kMainWall)->GetWallScene());
    // The panel's tools still work on what is left.
    QMetaObject::invokeMethod(Ctrl(), "OnSetLock");
    // Runs what the tool may have queued, so that a leftover pointer would be used here and not go
    // unnoticed.
    QCoreApplication::processEvents();

    // The last wall too: the empty state, nothing attached.
    WallScreen* pMain = SelectWnd(kMainWall, 1);
    // SelectWnd gives null when the main wall has no window 1. The deletion is tested either way,
    // just without a selected pane.
    if (pMain)
        oPage.OnSelChanged();
    oPage.OnDelWall(kMainWall);
    QTRY_COMPARE_WITH_TIMEOUT(Area()->GetWallCount(), 0, 10000);
    QVERIFY(!Ctrl()->GetCurPane());
    QVERIFY(!Ctrl()->GetWallScene());
    QVERIFY(oPage.findChild<QWidget*>(QStringLiteral("btnAddWallRXC"))->isVisible());
    // With no wall left there is no current one, and the page says so with -1 instead of keeping
    // the id of the last wall.
    QCOMPARE(oPage.GetCurWallId(), qint64(-1));
}

void tst_WallOperateForm::refusedDeleteIsAWarning()
{
    WallOperateForm& oPage = NewPage();
    test_notices::Notices oNotices;
    // The service refuses a user without the right to change walls.
    svc_test::FailOperation("VideoWallDelWall", 5070);
    oPage.OnDelWall(kLargeWall);
    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.at(0).lType, 0);
    QVERIFY(!lstMsg.at(0).strMsg.isEmpty());
    // Makes sure that the error was not turned into the text for success.
    QVERIFY(lstMsg.at(0).strMsg != QStringLiteral("Operation succeeded."));
    svc_test::ClearFailures();
    // Gives a removal notice the time to arrive. Without this wait the wall would still be there
    // simply because nothing had been handled yet.
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
    QVERIFY(Area()->FindVideoWall(kLargeWall));
    QVERIFY(oPage.GetWallBtn(kLargeWall));
}

QTEST_MAIN(tst_WallOperateForm)
#include "tst_wall_operateform.moc"
