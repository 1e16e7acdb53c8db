// The whole program in a real X server, logged in as the demo site's
// "supervisor": a user of level 1 in the role "Lobby Watch", without user
// management. The operation log shows it its own lines and the operators',
// never the administrator's; it acknowledges an alarm of a camera of its
// role (an alarm of another camera never reaches it) and is named as the
// one who acknowledged it; the alarm history offers it the operators and
// itself as acknowledgers.

#include "alarm/alarmrecord_confirmdlg.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/alarmrecord_model.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "oplog/log_form.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/demo_service.h"
#include "tests/wall/page/modal_answer.h"

#include "acknowledgers_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <set>

namespace {

const char kUser[] = "supervisor";
const char kPwd[] = "Supervisor@123";
const CHN_ID kHeld = MakeChnId(1, 101);    // A Entrance, held by "Lobby Watch"
const CHN_ID kNotHeld = MakeChnId(1, 102); // B Entrance

} // namespace

class tst_DemoSupervisorE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void level1OperationLog();
    void acknowledgesAlarmOfItsRole();
    void acknowledgersOffered();

private:
    AlarmRecordForm* AlarmPage();
};

void tst_DemoSupervisorE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // No alarms but the test's own.
    svc_test::SetAlarmRate(0);
    // Lines of the administrator and of the operator.
    QCOMPARE(demo_service::LoginAdmin(), 0);
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    CServiceManager::GetInstance()->SessionLogout();
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QLatin1String(kUser), QLatin1String(kPwd)));
}

void tst_DemoSupervisorE2e::cleanupTestCase()
{
    EndProgram();
    svc_test::SetAlarmRate(-1);
}

AlarmRecordForm* tst_DemoSupervisorE2e::AlarmPage()
{
    return app_test::OpenFromHome<AlarmRecordForm>(m_pDlg->GetFrame(), PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD);
}

void tst_DemoSupervisorE2e::level1OperationLog()
{
    Frame* pFrame = m_pDlg->GetFrame();
    CUserBean self;
    QCOMPARE(CServiceManager::GetInstance()->SessionQueryUserInfo(self), 0);
    QCOMPARE(self.nUserLevel, 1);
    QCOMPARE(CServiceManager::GetInstance()->SessionQueryUserPermission(SvcOps::kUserManage), 0);
    auto* pLog = app_test::OpenFromHome<LogForm>(pFrame, PAGE_BTN_LOG, TAB_PAGE_LOG);
    QVERIFY(pLog);
    auto* pPageBox = pLog->findChild<QComboBox*>(QStringLiteral("cbxPage"));
    QVERIFY(pPageBox && pPageBox->count() > 0);
    pPageBox->setCurrentIndex(pPageBox->count() - 1);
    pLog->on_queryBtn_clicked();
    std::set<std::string> users;
    for (const CLogBean& rec : pLog->Records())
        users.insert(rec.strUserName);
    Shot(pFrame, QStringLiteral("supervisor_oplog.png"));
    QCOMPARE(users, (std::set<std::string>{"operator", kUser}));
}

void tst_DemoSupervisorE2e::acknowledgesAlarmOfItsRole()
{
    AlarmRecordForm* pPage = AlarmPage();
    QVERIFY(pPage);
    pPage->SetCurrentTab(0);
    AlarmRecordLatest* pList = pPage->GetLatestForm();
    // The camera it does not hold first: its alarm would be listed first.
    qint64 lIds[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        svc_test::AlarmSpec spec;
        spec.nAlarmType = ALARM_TYPE_INTRUSION;
        spec.nLevel = 1;
        spec.lSourceId = i == 0 ? kNotHeld : kHeld;
        QCOMPARE(svc_test::FireAlarm(spec, &lIds[i]), 0);
    }
    QTRY_VERIFY(pList->Model()->rowCount() > 0
                && pList->Model()->index(0, 2).data().toString() == QStringLiteral("A Entrance"));
    QCOMPARE(pList->Model()->rowCount(), 1);
    QVERIFY(pList->Model()->setData(pList->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QString strShownUser;
    ModalAnswer answer("AlarmRecordConfirmDlg", [&strShownUser, this](QDialog* pDlg) {
        auto* pConfirm = static_cast<AlarmRecordConfirmDlg*>(pDlg);
        strShownUser = pConfirm->UserEdit()->text();
        Shot(pConfirm, QStringLiteral("supervisor_acknowledge.png"));
        pConfirm->OkButton()->click();
    });
    pList->ConfirmButton()->click();
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(strShownUser, QLatin1String(kUser));
    QTRY_COMPARE(pList->Model()->rowCount(), 0);
    // As stored: acknowledged by the supervisor. The other alarm is not its
    // to read.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CAlarmBean alarm;
    QCOMPARE(pSvc->AlarmGetElement(lIds[1], alarm), 0);
    QVERIFY(alarm.bConfirmed);
    QCOMPARE(alarm.strConfirmUser, std::string(kUser));
    QVERIFY(pSvc->AlarmGetElement(lIds[0], alarm) != 0);
}

void tst_DemoSupervisorE2e::acknowledgersOffered()
{
    AlarmRecordForm* pPage = AlarmPage();
    QVERIFY(pPage);
    const QStringList lstItems = user_test::AcknowledgersOffered(
        pPage, [this] { Shot(m_pDlg->GetFrame(), QStringLiteral("supervisor_acknowledgers.png")); });
    QCOMPARE(lstItems, (QStringList{QStringLiteral("All"), QStringLiteral("operator"), QLatin1String(kUser)}));
}

QTEST_MAIN(tst_DemoSupervisorE2e)
#include "tst_demo_supervisor_e2e_xvfb.moc"
