// The whole program in a real X server: a user whose role holds four
// cameras and no wall reads the device alarm history of those cameras alone,
// and Screen Control shows it no wall; the administrator sees every alarm
// and the large wall (WC_SHOT_DIR: role_scope_*.png).

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "alarm/alarmrecord_form.h"
#include "alarm/history/alarmrecord_history.h"
#include "alarm/history/alarmrecord_historyrecordinfo.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/core/core_testseam.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "wall/screen/wall_configform.h"
#include "wall/page/wall_addwallbtn.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

const N_TIME_T kNoon = 1797076800;
const char kUser[] = "fourcams";
const char kPwd[] = "Four_Cams1";

// Parking Barrier, 朝阳前门, Lobby PTZ, Roof Overview.
const QList<CHN_ID> kHeld{MakeChnId(1, 202), MakeChnId(1, 203), MakeChnId(1, 201), MakeChnId(1, 204)};

// A held camera, or its own single-camera device.
bool RoleSees(qint64 source)
{
    return kHeld.contains(source) || source == 201 || source == 202 || source == 203 || source == 204;
}

} // namespace

class tst_RoleScopeE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminReadsEveryAlarm();
    void adminSeesTheLargeWall();
    void roleReadsItsCamerasAlarms();
    void roleSeesNoWall();

private:
    AlarmRecordHistoryRecordInfo* SearchToday();
    QSet<qint64> ShownWalls();

    N_TIME_T m_now = kNoon;
    unsigned m_adminTotal = 0;
};

void tst_RoleScopeE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    svc_test::SetClock([this] { return m_now; });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    // The installation's own set-up, before any login.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRoleBean role;
    role.strRoleName = QStringLiteral("Four Cameras");
    for (CHN_ID chn : kHeld)
        role.mapChnPermission[chn] = 3;
    for (int right = 0; right <= 38; ++right)
        role.lstRights.push_back(right);
    role.nRightsSet = 1;
    QCOMPARE(pSvc->addRoleElement(role), 0);
    CUserBean user;
    user.strUserName = kUser;
    user.nUserLevel = 2;
    user.nRoleId = role.nRoleId;
    user.strPassword = kPwd;
    QCOMPARE(pSvc->UserAddElement(user), 0);
    // The morning's alarms over every camera, and some of the role's.
    QCOMPARE(svc_test::StoreAlarms(400, kNoon - 4 * 3600, kNoon - 3600, 5), 0);
    for (CHN_ID chn : kHeld) {
        svc_test::AlarmSpec spec;
        spec.lSourceId = chn;
        spec.bLinkLive = false;
        spec.bLinkSound = false;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
    }
}

void tst_RoleScopeE2e::cleanupTestCase()
{
    EndProgram();
    svc_test::SetAlarmRate(-1);
    svc_test::SetClock(nullptr);
}

AlarmRecordHistoryRecordInfo* tst_RoleScopeE2e::SearchToday()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<AlarmRecordForm>(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD);
    if (!pPage)
        return nullptr;
    pPage->SetCurrentTab(1);
    AlarmRecordHistory* pForm = pPage->GetHistoryForm();
    if (!QTest::qWaitFor([pForm] { return pForm->isVisible(); }, 5000))
        return nullptr;
    pForm->TodayButton()->click();
    pForm->QueryButton()->click();
    AlarmRecordHistoryRecordInfo* pInfo = pForm->Results();
    if (!QTest::qWaitFor([pInfo] { return !pInfo->IsQuerying() && !pInfo->Alarms().isEmpty(); }, 20000))
        return nullptr;
    return pInfo;
}

QSet<qint64> tst_RoleScopeE2e::ShownWalls()
{
    QSet<qint64> walls;
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<WallConfigForm>(pFrame, PAGE_BTN_SCREEN_CTRL, TAB_PAGE_WALL_CONFIG);
    if (!pPage) {
        walls.insert(-1);
        return walls;
    }
    for (WallAddWallBtn* pBtn : pPage->findChildren<WallAddWallBtn*>())
        walls.insert(pBtn->GetWallId());
    return walls;
}

void tst_RoleScopeE2e::adminReadsEveryAlarm()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    AlarmRecordHistoryRecordInfo* pInfo = SearchToday();
    QVERIFY(pInfo);
    m_adminTotal = pInfo->Total();
    QVERIFY(m_adminTotal >= 404);
    QVERIFY(std::any_of(pInfo->Alarms().begin(), pInfo->Alarms().end(),
                        [](const CAlarmBean& a) { return !RoleSees(a.lSourceId); }));
}

void tst_RoleScopeE2e::adminSeesTheLargeWall()
{
    QTRY_VERIFY(ShownWalls().contains(2));
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pNoWall = pFrame->GetPage(TAB_PAGE_WALL_CONFIG)->findChild<QLabel*>(QStringLiteral("labelNoWall"));
    QVERIFY(pNoWall && !pNoWall->isVisible());
    Shot(QStringLiteral("role_scope_admin_screen_control.png"), 300);
}

void tst_RoleScopeE2e::roleReadsItsCamerasAlarms()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QLatin1String(kUser), QLatin1String(kPwd)));
    AlarmRecordHistoryRecordInfo* pInfo = SearchToday();
    QVERIFY(pInfo);
    QVERIFY(pInfo->Total() >= 4u);
    QVERIFY(pInfo->Total() < m_adminTotal);
    QCOMPARE(pInfo->TotalLabel()->text().isEmpty(), false);
    for (const CAlarmBean& a : pInfo->Alarms())
        QVERIFY2(RoleSees(a.lSourceId), a.strSource.c_str());
    Shot(QStringLiteral("role_scope_alarm_history.png"), 300);
}

void tst_RoleScopeE2e::roleSeesNoWall()
{
    // The page is built: its wall buttons are made when it loads.
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<WallConfigForm>(pFrame, PAGE_BTN_SCREEN_CTRL, TAB_PAGE_WALL_CONFIG);
    QVERIFY(pPage);
    QVERIFY(ShownWalls().isEmpty());
    // It says why the page is empty.
    auto* pNoWall = pPage->findChild<QLabel*>(QStringLiteral("labelNoWall"));
    QVERIFY(pNoWall);
    QTRY_VERIFY(pNoWall->isVisible());
    QCOMPARE(pNoWall->text(), QStringLiteral("No video wall to control."));
    Shot(QStringLiteral("role_scope_screen_control.png"), 300);
}

QTEST_MAIN(tst_RoleScopeE2e)
#include "tst_role_scope_e2e.moc"
