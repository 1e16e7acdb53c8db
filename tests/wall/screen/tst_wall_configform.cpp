// The screen control page: the RXC walls with their grids and power panels,
// the wall buttons, and the wall notices (added, changed, deleted, others).

#include "wall/screen/wall_configform.h"
#include "wall/screen/wall_contral.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "wall/config/wall_cfgpane.h"
#include "wall/config/wall_wnd.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_custommenu.h"

#include "tests/notices_capture.h"
#include "../wall_test_util.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace wall_test;

namespace {

// Wall ids that the started demo service is expected to hold. Of the three, the page gives just
// wall 2 a button and tabs.
const qint64 kMainWall = 1;     // a decoder wall: not on this page
const qint64 kLargeWall = 2;    // the RXC wall
const qint64 kOperatorWall = 3;

// Puts a wall notice straight into the event system without changing the wall in the service, then
// waits until it has been delivered. A failed check in here ends this helper but not the calling
// test.
void Notice(qint64 lWallId, int nKind)
{
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, lWallId, nKind, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    // Runs what the delivery left queued in the Qt event loop, so the checks after the call see
    // the page in its final state.
    QCoreApplication::processEvents();
}

} // namespace

// QtTest calls init() and cleanup() around each test and each data row, so no test sees walls,
// panels or countdowns left by another.
class tst_WallConfigForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsRxcWalls();
    void listUnreadable();
    void noticesOfOtherWallsAndKinds_data();
    void noticesOfOtherWallsAndKinds();
    void deletedAndAddedAgain();
    void changedKeepsPowerPanel();
    void decoderChangedRebuildsPorts();
    void switchedOffScreensAreDark();

private:
    // Declared before the page, so the page is destroyed first if both are still there when the
    // object goes.
    DemoService m_svc;
    std::unique_ptr<WallConfigForm> m_pPage;
};

// Shows the page but does not load it. The tests call InitPage() themselves and can set the
// service up beforehand. show() is needed because isVisible() is false for every child of a hidden
// window.
void tst_WallConfigForm::init()
{
    QCOMPARE(m_svc.Start(), 0);
    m_pPage.reset(new WallConfigForm(nullptr));
    m_pPage->resize(1200, 700);
    m_pPage->show();
}

void tst_WallConfigForm::cleanup()
{
    // The page must go before the service stops, so that no widget is left working against a
    // stopped service.
    m_pPage.reset();
    m_svc.Stop();
}

void tst_WallConfigForm::showsRxcWalls()
{
    QVERIFY(!m_pPage->GetMenu()->isVisible());
    m_pPage->InitPage();
    QVERIFY(m_pPage->GetMenu()->isVisible());
    QVERIFY(m_pPage->GetWallBtn(kLargeWall));
    QVERIFY(!m_pPage->GetWallBtn(kMainWall));
    QVERIFY(!m_pPage->GetWallBtn(kOperatorWall));
    QCOMPARE(m_pPage->GetWallTabs()->count(), 1);
    QCOMPARE(m_pPage->GetCfgTabs()->count(), 1);
    QCOMPARE(m_pPage->GetWallTabs()->objectName(), QStringLiteral("WalltabWidget"));
    QVERIFY(!m_pPage->GetGrid(kLargeWall)->IsBindEditable());
    // With one wall loaded, the current tab, the highlighted button and the menu's wall must all
    // agree on it.
    QCOMPARE(m_pPage->GetCfgTabs()->currentWidget(), m_pPage->GetPowerPanel(kLargeWall));
    QCOMPARE(m_pPage->GetWallBtn(kLargeWall)->styleSheet(), WallConfigForm::SelectedStyle());
    QCOMPARE(m_pPage->GetMenu()->CurWall(), kLargeWall);
}

void tst_WallConfigForm::listUnreadable()
{
    test_notices::Notices notices;
    m_pPage->InitPage();
    // Armed after a good load, so the page has a wall to lose when the second InitPage() meets the
    // error. The old tabs must go instead of showing a stale list, and the user is told once.
    svc_test::FailOperation("VideoWallGetList", SVC_ERR_NOT_SUPPORTED, 1);
    m_pPage->InitPage();
    QCOMPARE(notices.All().size(), 1);
    QCOMPARE(notices.All().front().lType, 0);
    QCOMPARE(m_pPage->GetWallTabs()->count(), 0);
    QVERIFY(!m_pPage->GetMenu()->isVisible());
    QVERIFY(!m_pPage->GetCfgTabs()->isVisible());
}

// Each row is a notice that must leave the page as it was. The casts matter: a data column takes
// exactly its declared type, and the event kinds would not match int without them.
void tst_WallConfigForm::noticesOfOtherWallsAndKinds_data()
{
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<int>("kind");
    QTest::newRow("decoder wall added") << qint64(kMainWall) << int(WALL_EVENT_ADDED);
    QTest::newRow("operator wall added") << qint64(kOperatorWall) << int(WALL_EVENT_ADDED);
    // A repeated "added" for a wall on the page must not give it a second pair of tabs.
    QTest::newRow("shown wall added again") << qint64(kLargeWall) << int(WALL_EVENT_ADDED);
    QTest::newRow("wall not here deleted") << qint64(kMainWall) << int(WALL_EVENT_DELETED);
    QTest::newRow("KVM control") << qint64(kLargeWall) << int(WALL_EVENT_KVM_OFF);
    QTest::newRow("unknown wall changed") << qint64(99) << int(WALL_EVENT_CHANGED);
}

void tst_WallConfigForm::noticesOfOtherWallsAndKinds()
{
    QFETCH(qint64, wall);
    QFETCH(int, kind);
    m_pPage->InitPage();
    // The address is kept because the tab counts alone would not reveal a panel that was thrown
    // away and built again.
    WallContral* pPanel = m_pPage->GetPowerPanel(kLargeWall);
    Notice(wall, kind);
    QCOMPARE(m_pPage->GetWallTabs()->count(), 1);
    QCOMPARE(m_pPage->GetCfgTabs()->count(), 1);
    QCOMPARE(m_pPage->GetPowerPanel(kLargeWall), pPanel);
    QVERIFY(m_pPage->GetMenu()->isVisible());
}

void tst_WallConfigForm::deletedAndAddedAgain()
{
    m_pPage->InitPage();
    Notice(kLargeWall, WALL_EVENT_DELETED);
    QVERIFY(!m_pPage->GetWallBtn(kLargeWall));
    QCOMPARE(m_pPage->GetWallTabs()->count(), 0);
    QCOMPARE(m_pPage->GetCfgTabs()->count(), 0);
    // With its last wall gone the page hides the menu too.
    QVERIFY(!m_pPage->GetMenu()->isVisible());
    // The wall is still in the service: an "added" notice brings it back.
    Notice(kLargeWall, WALL_EVENT_ADDED);
    QVERIFY(m_pPage->GetWallBtn(kLargeWall));
    QVERIFY(m_pPage->GetPowerPanel(kLargeWall));
    QVERIFY(m_pPage->GetMenu()->isVisible());
    // A notice for every wall rebuilds the page.
    WallContral* pPanel = m_pPage->GetPowerPanel(kLargeWall);
    Notice(0, WALL_EVENT_CHANGED);
    QVERIFY(m_pPage->GetPowerPanel(kLargeWall));
    // A new address shows that the panel was built anew. A notice for wall 2 alone keeps it, see
    // changedKeepsPowerPanel().
    QVERIFY(m_pPage->GetPowerPanel(kLargeWall) != pPanel);
}

// The running countdown lives in the panel, so a change notice that rebuilt the panel would lose
// it. The test starts one and checks that the panel, the minutes and the timer all survive.
void tst_WallConfigForm::changedKeepsPowerPanel()
{
    CVideoWallScreenCtrlInfo info;
    info.nComPort = 1;
    info.strProtocol = "ZE";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSetScreenCtrlInfo(kLargeWall, info), 0);
    m_pPage->InitPage();
    WallContral* pPanel = m_pPage->GetPowerPanel(kLargeWall);
    QAbstractButton* pDelay = nullptr;
    for (QAbstractButton* pBtn : pPanel->findChildren<QAbstractButton*>()) {
        // The text must match exactly: "Turn on" starts the countdown, while "Turn On Screen"
        // switches at once.
        if (pBtn->text() == QLatin1String("Turn on"))
            pDelay = pBtn;
    }
    QVERIFY(pDelay);
    pDelay->click();
    // Nothing was typed, so this is the 10 minutes that the panel offers by default.
    QCOMPARE(pPanel->GetDelayMin(), 10);
    Notice(kLargeWall, WALL_EVENT_CHANGED);
    QCOMPARE(m_pPage->GetPowerPanel(kLargeWall), pPanel);
    QCOMPARE(pPanel->GetDelayMin(), 10);
    QVERIFY(pPanel->GetDelayTimer()->isActive());
}

// Hands edited copies of the wall to UpdateWall() without storing them in the service. The panel
// and its port box are fetched once and used throughout, so the refresh has to happen in place:
// two ports for device 302, none for 101, two again for 301.
void tst_WallConfigForm::decoderChangedRebuildsPorts()
{
    m_pPage->InitPage();
    WallContral* pPanel = m_pPage->GetPowerPanel(kLargeWall);
    auto* pCom = pPanel->findChild<QComboBox*>(QStringLiteral("oCOM"));
    QCOMPARE(pPanel->GetDevId(), DEV_ID(302));
    QCOMPARE(pCom->count(), 2);
    CVideoWallInfo oWall;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWall(kLargeWall, oWall), 0);
    // Now driven by something that is no decoder: no port left to offer.
    oWall.lDevId = 101;
    m_pPage->UpdateWall(oWall);
    QCOMPARE(pPanel->GetDevId(), DEV_ID(101));
    QCOMPARE(pCom->count(), 0);
    oWall.lDevId = 301;
    m_pPage->UpdateWall(oWall);
    QCOMPARE(pPanel->GetDevId(), DEV_ID(301));
    QCOMPARE(pCom->count(), 2);
}

// Whether the wall's grid has cells and each is drawn dark (bDark) or not.
bool AllCells(WallWnd* pGrid, bool bDark)
{
    if (!pGrid)
        return false;
    const QList<WallCfgPane*> lstPanes = pGrid->findChildren<WallCfgPane*>();
    // Without this an empty grid would pass for dark and for light alike, as the loop would find
    // nothing to object to.
    if (lstPanes.isEmpty())
        return false;
    for (WallCfgPane* pPane : lstPanes) {
        if (pPane->IsScreenOff() != bDark)
            return false;
    }
    return true;
}

void tst_WallConfigForm::switchedOffScreensAreDark()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallScreenCtrlInfo info;
    info.nComPort = 1;
    info.strProtocol = "ZE";
    QCOMPARE(pSvc->VideoWallSetScreenCtrlInfo(kLargeWall, info), 0);
    m_pPage->InitPage();
    // The starting state: without it, cells that are dark from the outset would pass the next
    // check.
    QVERIFY(AllCells(m_pPage->GetGrid(kLargeWall), false));

    // The service's change notice redraws the grid: every cell dark, and
    // light again once the displays are back on.
    QCOMPARE(pSvc->VideoWallManualSwitchPower(kLargeWall, SCREEN_SWITCH_OFF), 0);
    QVERIFY(svc_test::WaitForEvents());
    // Retries while the event loop runs, since the redraw may come after the event itself.
    // GetGrid() is called again on each try, so a grid replaced meanwhile is the one examined.
    QTRY_VERIFY(AllCells(m_pPage->GetGrid(kLargeWall), true));
    QCOMPARE(pSvc->VideoWallManualSwitchPower(kLargeWall, SCREEN_SWITCH_ON), 0);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_VERIFY(AllCells(m_pPage->GetGrid(kLargeWall), false));
}

// Supplies main() with an application object. The moc include below it is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(tst_WallConfigForm)
#include "tst_wall_configform.moc"
