// The whole program in a real X server: a user of level 1 whose role holds
// no right (so no user management) sees the operators' lines on the
// operation log page besides its own, and no line of another administrator;
// the alarm history's "Acknowledged By" box offers it the operators and
// itself.

#include "alarm/alarmrecord_form.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "oplog/log_form.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/demo_service.h"

#include "acknowledgers_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QtTest>

#include <set>

namespace {

const char kRole[] = "Shift Leads";
const char kUser[] = "lead1";
const char kPwd[] = "Lead#Shift1";

} // namespace

class tst_Level1NamesE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void operatorsLinesShown();
    void operatorsOfferedAsAcknowledgers();
};

void tst_Level1NamesE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The installation's own set-up, without a session: a role without
    // rights and a user of level 1 in it.
    CRoleBean role;
    role.strRoleName = QLatin1String(kRole);
    role.nRightsSet = 1;
    QCOMPARE(pSvc->addRoleElement(role), 0);
    QVERIFY(role.nRoleId > 0);
    CUserBean lead;
    lead.strUserName = kUser;
    lead.strPassword = kPwd;
    lead.nUserLevel = 1;
    lead.nRoleId = role.nRoleId;
    QCOMPARE(pSvc->UserAddElement(lead), 0);
    // A line of the other administrator and one of the operator.
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CRoleBean other;
    other.strRoleName = QStringLiteral("Night Watch");
    other.nRightsSet = 1;
    QCOMPARE(pSvc->addRoleElement(other), 0);
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    CUserBean refused;
    refused.strUserName = "intruder";
    refused.strPassword = "Intruder#1";
    refused.nUserLevel = 2;
    refused.nRoleId = role.nRoleId;
    QCOMPARE(pSvc->UserAddElement(refused), int(SVC_ERR_NO_PERMISSION));
    pSvc->SessionLogout();
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QLatin1String(kUser), QLatin1String(kPwd)));
}

void tst_Level1NamesE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_Level1NamesE2e::operatorsLinesShown()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pLog = app_test::OpenFromHome<LogForm>(pFrame, PAGE_BTN_LOG, TAB_PAGE_LOG);
    QVERIFY(pLog);
    // The largest page: every line of the set-up on one.
    auto* pPageBox = pLog->findChild<QComboBox*>(QStringLiteral("cbxPage"));
    QVERIFY(pPageBox && pPageBox->count() > 0);
    int nLargest = 0;
    for (int i = 0; i < pPageBox->count(); ++i) {
        if (pPageBox->itemData(i).toInt() > pPageBox->itemData(nLargest).toInt())
            nLargest = i;
    }
    pPageBox->setCurrentIndex(nLargest);
    pLog->on_queryBtn_clicked();
    std::set<std::string> users;
    bool bRefusedLine = false;
    for (const CLogBean& rec : pLog->Records()) {
        users.insert(rec.strUserName);
        bRefusedLine = bRefusedLine || (rec.strUserName == "operator" && rec.nResult == SVC_ERR_NO_PERMISSION);
    }
    Shot(pFrame, QStringLiteral("level1_oplog.png"));
    QVERIFY(bRefusedLine);
    QVERIFY(users.count(kUser));
    QVERIFY(!users.count("admin"));
}

void tst_Level1NamesE2e::operatorsOfferedAsAcknowledgers()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<AlarmRecordForm>(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD);
    QVERIFY(pPage);
    QStringList lstItems =
        user_test::AcknowledgersOffered(pPage, [&] { Shot(pFrame, QStringLiteral("level1_acknowledgers.png")); });
    QCOMPARE(lstItems.value(0), QStringLiteral("All"));
    lstItems.removeFirst();
    lstItems.sort();
    QCOMPARE(lstItems, (QStringList{QStringLiteral("lead1"), QStringLiteral("operator")}));
}

QTEST_MAIN(tst_Level1NamesE2e)
#include "tst_level1_names_e2e_xvfb.moc"
