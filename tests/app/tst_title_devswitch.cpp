// The title-bar device switcher on its own: sections, reloads on pop-up,
// the current device first with its tick, switching and offline refusal.

#include "app/fullmode/fullmode_devlist.h"
#include "app/fullmode/fullmode_notice.h"
#include "app/fullmode/fullmode_refreshthread.h"
#include "app/fullmode/fullmode_types.h"
#include "app/login/login_devtable_model.h"
#include "app/login/login_devtable_view.h"
#include "app/frame/title_devswitch.h"

#include "framework/waitwidget.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/buttons/customcomboxbtn.h"

#include "app_test_env.h"
#include "tests/stays_still.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Each test function gets a fresh FullModeSwitchDevList on top of one demo service that runs for
// the whole program. The tests press section buttons, call RefreshDevLists() or emit the list
// view's sigClick, then read the lists, the button images and signal spies. The service's device
// table is shared between them, so a test that adds a device deletes it at its end; otherwise the
// section counts would shift. A list reloads either at once on the GUI thread or after
// kRefreshDelayMs on its worker thread, and several of the waits keep these two apart.
const char kDecA[] = "192.168.10.21";
const char kDecB[] = "192.168.10.22";
const QString kDown = QStringLiteral(":/picwhite/button/pull_down.png");
const QString kUp = QStringLiteral(":/picwhite/button/pull_up.png");

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

using app_test::MarkRow;

// A device for direct login at port 80 as admin.
CDeviceBean LoginDevice(const char* name, const char* ip, const char* password, int nSubType)
{
    // The id is left as constructed. The tests read lDevId from the same bean after AddLoginDev()
    // in order to delete the device again.
    CDeviceBean d;
    d.strName = name;
    d.strIp = ip;
    d.nPort = 80;
    d.strUser = "admin";
    d.strPassword = password;
    d.nDevSubType = nSubType;
    return d;
}

} // namespace

class tst_TitleDevSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // QtTest runs these slots in the order declared, each between init() and cleanup(). A slot
    // ending in _data supplies the rows for the slot of the same name, and every row gets its own
    // init() and cleanup().
    void buildsThreeSwitcherSections();
    void titlesAndNamesShowWhole();
    void sectionButtons_data();
    void sectionButtons();
    void pressOnExpandedSectionChangesNothing();
    void popUpReloadsAndExpandsDecoders_data();
    void popUpReloadsAndExpandsDecoders();
    void currentDeviceFirstWithTick();
    void switchingPassesDeviceOn();
    void offlineDeviceRefused();

private:
    // The service works in this directory, so it has to outlast cleanupTestCase(); QTemporaryDir
    // removes it when the test object is destroyed.
    QTemporaryDir m_oDir;
    std::unique_ptr<FullModeSwitchDevList> m_pSwitch;
    // Filled by the text capture set up in initTestCase(). init() empties it, so a test can
    // compare the whole list with just its own texts.
    QStringList m_lstAsk;
};

void tst_TitleDevSwitch::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    app_test::CaptureFullModeTexts(m_lstAsk);
}

void tst_TitleDevSwitch::cleanupTestCase()
{
    app_test::ReleaseFullModeTexts();
    Svc()->CleanupService();
}

void tst_TitleDevSwitch::init()
{
    m_lstAsk.clear();
    m_pSwitch.reset(new FullModeSwitchDevList);
}

void tst_TitleDevSwitch::cleanup()
{
    // The switcher goes before the session does. The logout then keeps a login made by one test
    // from giving the next one a current device.
    m_pSwitch.reset();
    Svc()->SessionLogout();
}

void tst_TitleDevSwitch::buildsThreeSwitcherSections()
{
    QCOMPARE(m_pSwitch->objectName(), QStringLiteral("FullSwitchDevWidget"));
    QVERIFY(m_pSwitch->findChild<QFrame*>(QStringLiteral("FullSwitchDevFrame")));
    // At least the design width; wider where the names need it.
    QCOMPARE(m_pSwitch->height(), 282);
    QVERIFY(m_pSwitch->width() >= 161);
    QCOMPARE(m_pSwitch->GetDevSubType(), int(DEV_SUBTYPE_DECODER));
    const int subTypes[3] = {128, 132, 136};
    // The demo service's devices per section. Other tests build on these numbers: one more decoder
    // makes 3, one more wall controller makes 2.
    const int counts[3] = {2, 1, 1};
    for (int i = 0; i < 3; ++i) {
        FullModeDevListForm* pList = m_pSwitch->List(subTypes[i]);
        QVERIFY(pList);
        QCOMPARE(pList->GetMode(), 1);
        QCOMPARE(pList->GetDevSubType(), subTypes[i]);
        QCOMPARE(pList->Devices().size(), counts[i]);
        // The switcher is never shown here, so isVisible() would be false for all three lists.
        // isVisibleTo() tells which one would appear if the switcher were shown.
        QCOMPARE(pList->isVisibleTo(m_pSwitch.get()), i == 0);
        QCOMPARE(m_pSwitch->SectionImage(subTypes[i]), i == 0 ? kDown : kUp);
    }
}

void tst_TitleDevSwitch::titlesAndNamesShowWhole()
{
    QCOMPARE(m_pSwitch->windowTitle(), QStringLiteral("Switch Device"));
    for (int nSubType : {128, 132, 136}) {
        CustomComboxBtn* pButton = m_pSwitch->SectionButton(nSubType);
        QVERIFY(pButton->sizeHint().width() <= m_pSwitch->width());
        FullModeDevListForm* pList = m_pSwitch->List(nSubType);
        const int nNameWidth = pList->View()->columnWidth(LoginDevModelEx::ColName);
        const QFontMetrics fm = pList->fontMetrics();
        for (const CDeviceBean& oDev : pList->Devices()) {
            // Strictly less: a text exactly as wide as the column already fails.
            QVERIFY(fm.horizontalAdvance(QString::fromStdString(oDev.strName)) < nNameWidth);
            QVERIFY(fm.horizontalAdvance(QString::fromStdString(oDev.strIp)) < nNameWidth);
        }
        // Name, icon and tick fit the panel: nothing scrolls sideways.
        QVERIFY(nNameWidth + 48 <= m_pSwitch->width());
    }
    // A name longer than a panel can hold is elided rather than widening it.
    CDeviceBean oLong;
    // 200 wide letters exceed any width the switcher may take, so the refresh below has to stop at
    // the limit of 360.
    oLong.strName = std::string(200, 'W');
    oLong.strIp = "192.168.10.99";
    oLong.nPort = 80;
    oLong.strUser = "admin";
    oLong.strPassword = "Dec@9999";
    oLong.nDevSubType = DEV_SUBTYPE_DECODER;
    QCOMPARE(Svc()->AddLoginDev(oLong), 0);
    m_pSwitch->RefreshDevLists();
    QVERIFY(m_pSwitch->width() <= 360);
    // The other tests count two decoders, so this one must not stay in the table.
    QCOMPARE(Svc()->DelLoginDev(oLong.lDevId), 0);
}

void tst_TitleDevSwitch::sectionButtons_data()
{
    QTest::addColumn<int>("subType");
    // The decoders have no row because their section is expanded from the start; pressing it is a
    // case of its own, tested below.
    QTest::newRow("wall controllers") << 132;
    QTest::newRow("distributed") << 136;
}

void tst_TitleDevSwitch::sectionButtons()
{
    QFETCH(int, subType);
    FullModeDevListForm* pList = m_pSwitch->List(subType);
    // The spy has to exist before the press, or an early start of the worker would be missed.
    QSignalSpy started(pList->Worker(), &QThread::started);
    // A press without a release is enough to change the section. The change is checked at once,
    // while the worker's start comes later and is waited for.
    QTest::mousePress(m_pSwitch->SectionButton(subType), Qt::LeftButton);
    QCOMPARE(m_pSwitch->GetDevSubType(), subType);
    QVERIFY(pList->isVisibleTo(m_pSwitch.get()));
    QVERIFY(!m_pSwitch->List(DEV_SUBTYPE_DECODER)->isVisibleTo(m_pSwitch.get()));
    QCOMPARE(m_pSwitch->SectionImage(subType), kDown);
    QCOMPARE(m_pSwitch->SectionImage(DEV_SUBTYPE_DECODER), kUp);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 3000);
}

void tst_TitleDevSwitch::pressOnExpandedSectionChangesNothing()
{
    FullModeDevListForm* pDec = m_pSwitch->List(DEV_SUBTYPE_DECODER);
    QTest::qWait(FullModeDevListForm::kRefreshDelayMs + 100); // the construction's reload
    // The reload begun by the construction must be over before the spy is attached, or it would be
    // counted as the press's own.
    QTRY_VERIFY(!pDec->Worker()->isRunning());
    QSignalSpy started(pDec->Worker(), &QThread::started);
    QTest::mousePress(m_pSwitch->SectionButton(DEV_SUBTYPE_DECODER), Qt::LeftButton);
    // An idle timer shows that the press queued no reload. The wait after it outlasts the delay,
    // so a worker started in another way would be counted too.
    QVERIFY(!pDec->RefreshTimer()->isActive());
    test_wait::StaysStill(FullModeDevListForm::kRefreshDelayMs + 50);
    QCOMPARE(started.count(), 0);
}

void tst_TitleDevSwitch::popUpReloadsAndExpandsDecoders_data()
{
    QTest::addColumn<int>("expanded");
    QTest::addColumn<int>("workerReloads");
    // Pressing the expanded section does nothing, and the refresh then finds the decoders in
    // place: no worker start. After 136 was pressed, the refresh has to change back to the
    // decoders, which starts their worker once.
    QTest::newRow("decoders already expanded") << 128 << 0;
    QTest::newRow("another section expanded") << 136 << 1;
}

void tst_TitleDevSwitch::popUpReloadsAndExpandsDecoders()
{
    QFETCH(int, expanded);
    QFETCH(int, workerReloads);
    QTest::qWait(FullModeDevListForm::kRefreshDelayMs + 100); // the construction's reload passes
    QTest::mousePress(m_pSwitch->SectionButton(expanded), Qt::LeftButton);
    QTest::qWait(FullModeDevListForm::kRefreshDelayMs + 100); // the press's reload delay passes
    FullModeDevListForm* pDec = m_pSwitch->List(DEV_SUBTYPE_DECODER);
    QTRY_VERIFY(!pDec->Worker()->isRunning());
    // The two spies tell the reloads apart: modelReset counts the immediate one made by
    // RefreshDevLists(), started counts those of the worker thread.
    QSignalSpy reset(pDec->Model(), &QAbstractItemModel::modelReset);
    QSignalSpy started(pDec->Worker(), &QThread::started);
    // A device added meanwhile shows at once: the lists reload on the GUI thread.
    CDeviceBean d = LoginDevice("Lobby", "192.168.10.23", "Dec@5678", DEV_SUBTYPE_DECODER);
    QCOMPARE(Svc()->AddLoginDev(d), 0);
    m_pSwitch->RefreshDevLists();
    // No event loop runs between the add and this check, so the single reset can come only from
    // the direct call.
    QCOMPARE(reset.count(), 1); // before the add's notice arrives
    QCOMPARE(pDec->Devices().size(), 3);
    QCOMPARE(m_pSwitch->GetDevSubType(), int(DEV_SUBTYPE_DECODER));
    QVERIFY(pDec->isVisibleTo(m_pSwitch.get()));
    QCOMPARE(pDec->GetMode(), 1);
    // For the row that expects 0, the comparison below passes at its first look. This wait is what
    // gives an unwanted worker start the time to happen.
    QTest::qWait(FullModeDevListForm::kRefreshDelayMs + 100); // the refresh delay passes
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), workerReloads, 3000);
    QCOMPARE(Svc()->DelLoginDev(d.lDevId), 0);
}

void tst_TitleDevSwitch::currentDeviceFirstWithTick()
{
    // Hall A is listed first anyway: log in to the wall controller instead
    // after adding a second one, so that the current device has to move.
    CDeviceBean d = LoginDevice("Wall Controller 2", "192.168.10.32", "Wall@5678", DEV_SUBTYPE_WALL_CONTROLLER);
    QCOMPARE(Svc()->AddLoginDev(d), 0);
    QCOMPARE(Svc()->SessionLogin(d.strIp, 80, "admin", "Wall@5678", LOGIN_FORM_FULL_DEVICE, d.strName), 0);
    m_pSwitch->RefreshDevLists();
    FullModeDevListForm* pWall = m_pSwitch->List(DEV_SUBTYPE_WALL_CONTROLLER);
    QCOMPARE(pWall->Devices().size(), 2);
    QCOMPARE(pWall->Devices().first().strIp, d.strIp);
    // The tick is read as a bool under Qt::UserRole in the ColCurrent column; exactly the first of
    // the two rows may have it.
    QVERIFY(pWall->Model()->index(0, LoginDevModelEx::ColCurrent).data(Qt::UserRole).toBool());
    QVERIFY(!pWall->Model()->index(1, LoginDevModelEx::ColCurrent).data(Qt::UserRole).toBool());
    // A click on the current device switches nothing.
    QSignalSpy login(m_pSwitch.get(), &FullModeSwitchDevList::sigFullModeLogin);
    // Attached before the press, since the press is what starts the reload whose end is awaited
    // below.
    QSignalSpy reloaded(pWall->Worker(), &QThread::finished);
    QTest::mousePress(m_pSwitch->SectionButton(DEV_SUBTYPE_WALL_CONTROLLER), Qt::LeftButton);
    // The view must be on screen and laid out before visualRect() can give a position to click.
    m_pSwitch->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pSwitch.get()));
    // The section's worker reload empties the marks: click after it.
    QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 3000);
    QTRY_VERIFY(pWall->Overlay()->isHidden());
    LoginDevViewEx* pView = pWall->View();
    const QRect rc = pView->visualRect(pWall->Model()->index(0, LoginDevModelEx::ColName));
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    // The mark proves that the click reached the row. Without this check, a click that missed
    // would also produce no login and the test would pass for nothing.
    QTRY_COMPARE_WITH_TIMEOUT(pWall->Model()->CheckedCount(), 1, 2000);
    // The view acts on a click only after kClickDelayMs, so the absence of a login means something
    // only once that time has passed.
    test_wait::StaysStill(LoginDevViewEx::kClickDelayMs + 50);
    // The condition keeps first() from being called on an empty list while the message is built.
    QVERIFY2(login.isEmpty(), login.isEmpty() ? "" : qvariant_cast<CDeviceBean>(login.first().at(1)).strIp.c_str());
    QCOMPARE(Svc()->DelLoginDev(d.lDevId), 0);
}

void tst_TitleDevSwitch::switchingPassesDeviceOn()
{
    QSignalSpy login(m_pSwitch.get(), &FullModeSwitchDevList::sigFullModeLogin);
    FullModeDevListForm* pDec = m_pSwitch->List(DEV_SUBTYPE_DECODER);
    MarkRow(pDec, kDecA);
    // Emitting the view's signal directly skips the mouse and the click delay. The marked row
    // decides which device is meant, and the login signal is expected before emit returns.
    emit pDec->View()->sigClick();
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.first().at(0).toBool(), true);
    QCOMPARE(qvariant_cast<CDeviceBean>(login.first().at(1)).strIp, std::string(kDecA));
}

void tst_TitleDevSwitch::offlineDeviceRefused()
{
    QSignalSpy login(m_pSwitch.get(), &FullModeSwitchDevList::sigFullModeLogin);
    FullModeDevListForm* pDec = m_pSwitch->List(DEV_SUBTYPE_DECODER);
    MarkRow(pDec, kDecB);
    emit pDec->View()->sigClick();
    QCOMPARE(login.count(), 0);
    // Comparing the whole list also demands that the text appears once and that no other text
    // comes with it.
    QCOMPARE(m_lstAsk, QStringList{QStringLiteral("The selected device is offline.")});
    QCOMPARE(m_pSwitch->GetDevSubType(), int(DEV_SUBTYPE_DECODER));
}

// The Q_OBJECT class is defined in this source file, so its moc output is included right below;
// without that the program would not link.
QTEST_MAIN(tst_TitleDevSwitch)
#include "tst_title_devswitch.moc"
