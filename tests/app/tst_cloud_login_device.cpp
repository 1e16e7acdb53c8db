// The cloud device chooser: the list, the choice and when it is kept, the
// login to the chosen device, closing, the NAT type detection; and the
// cloud login of the login dialog from the account to the main window.
#include "app/login/cloud_dev_list_item.h"
#include "app/login/cloud_login_device.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/login/login_progress.h"
#include "app/login/login_secret.h"
#include "ui_cloud_login_device.h"
#include "ui_login_dlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/message_box_watcher.h"

#include "app_test_env.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The account, region and device ids must match the data of the demo service.
const char kAccount[] = "demo@cloud.example";
const char kAccountPwd[] = "Cloud@123";
const int kRegion = 1;
const char kHeadOffice[] = "VMS-7F3A-0001";  // online, user admin
// Its user differs from the admin of the other login paths, so finding operator in the session
// proves that this very device was logged in to.
const char kBranch[] = "VMS-7F3A-0003";      // online, user operator

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Builds a list record with the fields the choice rules look at. In these tests status 1 is
// online, 0 offline, and 2 a state that is not known; neither of the last two may be chosen.
CCloudDevBean dev(const char* id, const char* name, int status, const char* user = "admin")
{
    CCloudDevBean d;
    d.strDevId = id;
    d.strDevName = name;
    d.nStatus = status;
    d.strUser = user;
    return d;
}

// Runs a step whenever the given dialog is shown, until it returns true.
class WhenShown
{
public:
    // Polls every 20 ms. The timer also fires inside the event loop of a modal dialog, so the step
    // can operate a dialog that blocks the test function. The window must outlive this object.
    // Destroying the object stops the polling, as the timer is a member.
    WhenShown(QWidget* pWnd, std::function<bool()> fnStep)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, pWnd, fnStep] {
            // A visible window may still be covered by a message box. The step waits until the
            // window itself is the active modal one, so it does not press buttons behind a box.
            if (!pWnd->isVisible() || QApplication::activeModalWidget() != pWnd)
                return;
            ++runs;
            if (fnStep())
                m_timer.stop();
        });
        m_timer.start();
    }
    // Counts the calls of the step, not the timer ticks, so a test can tell how often the dialog
    // was operated.
    int runs = 0;

private:
    QTimer m_timer;
};

// Finds a row by its exact name and gives null when there is none. The tests look rows up again
// after a refill instead of keeping the pointer, as the list is then filled with new items.
QListWidgetItem* rowOf(LoginCloudDevice& dlg, const QString& name)
{
    const QList<QListWidgetItem*> found = dlg.Form()->CoudDevList->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// Each test starts from the state init() builds: default startup settings, a cloud account logged
// in, no device session and no recorded messages. Messages arrive in two places: m_pBoxes sees the
// message boxes of the chooser, m_lstLoginMsg the texts of the login dialog. A test that expects
// silence has to look at the right one.
class tst_CloudLoginDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void keptChoice_data();
    void keptChoice();
    void listShowsAccountAndDevices();
    void offlineRowCannotBeChosen();
    void okWithoutChoice();
    void choiceResetWhenDeviceGoesOffline();
    void choiceKeptAcrossShowings();
    void confirmLogsInAndKeepsServerUser();
    void failedDeviceLoginKeepsSettings();
    void closeAndEscapeAnswerMinusOne_data();
    void closeAndEscapeAnswerMinusOne();
    void listFailureShowsHeaderOnly();
    void natDetection_data();
    void natDetection();
    void newUserLogsInThroughCloud();
    void cloudAutoLogin();
    void versionCheckWithoutMismatch_data();
    void versionCheckWithoutMismatch();

private:
    QTemporaryDir m_oDir;
    // Created anew for each test, so texts of an earlier one cannot satisfy a comparison.
    std::unique_ptr<MessageBoxWatcher> m_pBoxes;
    // Filled by the handler set in initTestCase and emptied in init().
    QStringList m_lstLoginMsg;
};

void tst_CloudLoginDevice::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    // Takes the texts of the login dialog and answers each with 1, so no person is needed to go
    // on. The handler holds this object's pointer, so it must not be called after the object is
    // gone.
    LoginDlg::SetMessageHandler([this](int, const QString& strText) {
        m_lstLoginMsg << strText;
        return 1;
    });
    QVERIFY(LoginDlg::GetInstance());
}

// Qt Test runs this before each test function and before each row of a data-driven one.
void tst_CloudLoginDevice::init()
{
    // Removes the device and account an earlier test may have stored, which several tests compare
    // with empty fields.
    Svc()->ResetSysConfig(SYSCFG_STARTUP);
    svc_test::SetNatTypeAnswer(0, 6, 0);
    m_pBoxes.reset(new MessageBoxWatcher);
    m_lstLoginMsg.clear();
    // This logs in to the account and not yet to a device: SessionGetLoginStatus still answers 0
    // until a device is chosen and confirmed.
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
}

// Runs after a failed test as well. That is why failures and device states are put back here and
// not at the end of the tests that change them, where an early return would skip it.
void tst_CloudLoginDevice::cleanup()
{
    m_pBoxes.reset();
    svc_test::ClearFailures();
    svc_test::SetCloudDeviceStatus(kHeadOffice, 1);
    svc_test::SetCloudDeviceStatus(kBranch, 1);
    LoginDlg* pLogin = LoginDlg::GetInstance();
    QVERIFY(app_test::LogoutWhenIdle(pLogin));
    pLogin->hide();
}

void tst_CloudLoginDevice::cleanupTestCase()
{
    app_test::EndProgramTest(LoginDlg::GetInstance());
}

// The expected user tells which record was kept: "fresh" is the one in the new list, "stale" the
// one chosen earlier. An empty id means that the choice was dropped.
void tst_CloudLoginDevice::keptChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expectedId");
    QTest::addColumn<QString>("expectedUser");

    QTest::newRow("nothing chosen") << QString() << QString() << QString();
    QTest::newRow("listed and online: the fresh record") << "A" << "A" << "fresh";
    QTest::newRow("listed but offline") << "B" << QString() << QString();
    QTest::newRow("listed with an unknown state") << "C" << QString() << QString();
    QTest::newRow("no longer listed (another account)") << "Z" << QString() << QString();
}

void tst_CloudLoginDevice::keptChoice()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expectedId);
    QFETCH(QString, expectedUser);
    const std::list<CCloudDevBean> lst{dev("A", "Alpha", 1, "fresh"), dev("B", "Beta", 0), dev("C", "Gamma", 2)};
    // The earlier choice claims to be online in every row, so the decision must come from the new
    // list. For "B" the old record says 1 and the list says 0, and the choice is dropped. For "A"
    // both say 1, and the result is the list's record with the user "fresh".
    CCloudDevBean oChosen = dev("", "Old name", 1, "stale");
    oChosen.strDevId = chosen.toStdString();
    const CCloudDevBean oKept = LoginCloudDevice::KeptChoice(oChosen, lst);
    QCOMPARE(QString::fromStdString(oKept.strDevId), expectedId);
    QCOMPARE(QString::fromStdString(oKept.strUser), expectedUser);
}

void tst_CloudLoginDevice::listShowsAccountAndDevices()
{
    // SetAccount fills the list at once, so the dialog need not be shown to check it.
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    QListWidget* pList = dlg.Form()->CoudDevList;
    // The header row plus the four devices of the account.
    QCOMPARE(pList->count(), 5);
    QListWidgetItem* pHeader = pList->item(0);
    QCOMPARE(pHeader->text(), QStringLiteral("Cloud Account  demo@cloud.example"));
    QCOMPARE(pHeader->flags(), Qt::NoItemFlags);
    QCOMPARE(pHeader->sizeHint(), QSize(100, 30));
    QStringList lstRows;
    // Starts at 1 because row 0 is the header. The cast to CloudDevListItem is meant for device
    // rows only.
    for (int i = 1; i < pList->count(); ++i) {
        auto* pItem = static_cast<CloudDevListItem*>(pList->item(i));
        lstRows << QStringLiteral("%1 %2 %3")
                       .arg(pItem->text())
                       .arg(pItem->IsChoosable() ? "choosable" : "-")
                       .arg(pItem->flags() == (Qt::ItemIsSelectable | Qt::ItemIsEnabled) ? "enabled" : "disabled");
        QVERIFY(!pItem->icon().isNull());
    }
    QCOMPARE(lstRows, (QStringList{"Head Office VMS choosable enabled", "Warehouse VMS - disabled",
                                   "Branch Office VMS choosable enabled", "Test Lab VMS - disabled"}));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Device"));
    QVERIFY(dlg.Form()->label_mess->isHidden());
}

void tst_CloudLoginDevice::offlineRowCannotBeChosen()
{
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    // The slots are called directly, past the list widget, which would hold back clicks on
    // disabled rows. This shows that the slots themselves refuse such rows.
    dlg.onItemClicked(rowOf(dlg, QStringLiteral("Warehouse VMS")));
    dlg.onItemClicked(dlg.Form()->CoudDevList->item(0)); // the header row
    QVERIFY(dlg.ChosenDevice().strDevId.empty());
    // A double click on an online row chooses and confirms in one step. On this one it must do
    // neither, so there is no box and no session.
    dlg.onItemDoubleClicked(rowOf(dlg, QStringLiteral("Test Lab VMS")));
    QVERIFY(m_pBoxes->texts.isEmpty()); // no confirmation ran
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

void tst_CloudLoginDevice::okWithoutChoice()
{
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    dlg.show();
    // A marker value: closing the dialog through accept, reject or done would overwrite it, so
    // finding 123 afterwards shows that OK did not end the dialog.
    dlg.setResult(123);
    dlg.Form()->okBtn->click();
    QCOMPARE(m_pBoxes->texts, QStringList{QStringLiteral("Please select one device.")});
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), 123);
    dlg.hide();
}

void tst_CloudLoginDevice::choiceResetWhenDeviceGoesOffline()
{
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    dlg.onItemClicked(rowOf(dlg, QStringLiteral("Head Office VMS")));
    QCOMPARE(dlg.ChosenDevice().strDevId, std::string(kHeadOffice));
    QCOMPARE(svc_test::SetCloudDeviceStatus(kHeadOffice, 0), 0);
    // The refresh compares the choice with the new list. The device is now offline, so the choice
    // is emptied and not just hidden.
    dlg.Form()->refreshBtn->click();
    QVERIFY(dlg.ChosenDevice().strDevId.empty());
    // Back online: the old choice does not come back by itself.
    QCOMPARE(svc_test::SetCloudDeviceStatus(kHeadOffice, 1), 0);
    // Loads the list again with the device online. Only the stored choice could bring the
    // selection back, and that was emptied by the refresh.
    dlg.SetAccount(QString::fromLatin1(kAccount));
    QVERIFY(dlg.ChosenDevice().strDevId.empty());
    dlg.show();
    dlg.Form()->okBtn->click();
    QCOMPARE(m_pBoxes->texts, QStringList{QStringLiteral("Please select one device.")});
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    dlg.hide();
}

void tst_CloudLoginDevice::choiceKeptAcrossShowings()
{
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    dlg.onItemClicked(rowOf(dlg, QStringLiteral("Branch Office VMS")));
    // Closing hides the dialog but does not forget the choice, as long as the next list still has
    // the device online.
    dlg.OnCloseWindow();
    dlg.SetAccount(QString::fromLatin1(kAccount));
    QCOMPARE(dlg.ChosenDevice().strDevId, std::string(kBranch));
    QCOMPARE(dlg.Form()->CoudDevList->currentItem(), rowOf(dlg, QStringLiteral("Branch Office VMS")));
    // OK logs in to it without a new click.
    QTimer::singleShot(50, &dlg, [&dlg] { dlg.Form()->okBtn->click(); });
    // The result is a service code: 0 means logged in, although QDialog::Rejected has the same
    // value. Cancelling answers -1 instead, so callers must not compare with Accepted or Rejected.
    QCOMPARE(dlg.exec(), 0);
    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    QCOMPARE(user.strUserName, std::string("operator"));
}

void tst_CloudLoginDevice::confirmLogsInAndKeepsServerUser()
{
    // Fills the neighbouring fields beforehand, so the checks at the end can show that a device
    // login adds strCloudDevId and leaves the others as they were.
    CStartupParam param;
    param.strUser = "admin";
    param.strServerIp = "127.0.0.1";
    param.strCloudUser = kAccount;
    QCOMPARE(Svc()->SetSysConfig(SYSCFG_STARTUP, param), 0);
    // Another session is open: the chooser ends it first.
    QCOMPARE(app_test::LoginDemoAdmin(), 0);

    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    QTimer::singleShot(50, &dlg, [&dlg] {
        dlg.onItemDoubleClicked(rowOf(dlg, QStringLiteral("Branch Office VMS")));
    });
    QCOMPARE(dlg.exec(), 0);
    QVERIFY(!dlg.isVisible());
    // After a successful login no row stays selected.
    QCOMPARE(dlg.Form()->CoudDevList->currentRow(), -1);
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    // The session must be the device's one. The admin session opened above would still answer with
    // login status 1, so the status alone proves nothing.
    QCOMPARE(user.strUserName, std::string("operator"));
    QCOMPARE(user.strDevName, std::string("Branch Office VMS"));

    CStartupParam stored;
    QCOMPARE(Svc()->GetSysConfig(SYSCFG_STARTUP, stored), 0);
    QCOMPARE(stored.strCloudDevId, std::string(kBranch));
    QCOMPARE(stored.strUser, std::string("admin")); // not the device's user
    QCOMPARE(stored.strServerIp, std::string("127.0.0.1"));
    QCOMPARE(stored.strCloudUser, std::string(kAccount));
}

void tst_CloudLoginDevice::failedDeviceLoginKeepsSettings()
{
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    dlg.onItemClicked(rowOf(dlg, QStringLiteral("Head Office VMS")));
    // Goes offline after the list was shown.
    QCOMPARE(svc_test::SetCloudDeviceStatus(kHeadOffice, 0), 0);
    dlg.show();
    dlg.Form()->okBtn->click();
    // The failure code becomes the dialog's result, so the caller can choose the text. In
    // versionCheckWithoutMismatch the same 2035 leads to the network error message.
    QCOMPARE(dlg.result(), 2035);
    QVERIFY(!dlg.isVisible());
    QVERIFY(m_pBoxes->texts.isEmpty()); // the login dialog reports it
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0); // the previous session was ended first
    CStartupParam stored;
    Svc()->GetSysConfig(SYSCFG_STARTUP, stored);
    // init() reset the settings, so an empty id means that the failed device was not stored.
    QVERIFY(stored.strCloudDevId.empty());
}

void tst_CloudLoginDevice::closeAndEscapeAnswerMinusOne_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Escape") << 0;
    QTest::newRow("title bar close") << 1;
    QTest::newRow("reject") << 2;
}

// Three ways to leave the dialog must give the same answer. -1 keeps cancelling apart from 0 for
// success and from the positive error codes.
void tst_CloudLoginDevice::closeAndEscapeAnswerMinusOne()
{
    QFETCH(int, how);
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    dlg.onItemClicked(rowOf(dlg, QStringLiteral("Head Office VMS")));
    // Shown on purpose, so that the check after exec() proves that closing hides it again.
    dlg.Form()->label_mess->show();
    QTimer::singleShot(50, &dlg, [&dlg, how] {
        if (how == 0)
            QTest::keyClick(dlg.Form()->CoudDevList, Qt::Key_Escape);
        else if (how == 1)
            dlg.OnCloseWindow();
        else
            dlg.reject();
    });
    QCOMPARE(dlg.exec(), -1);
    QVERIFY(dlg.Form()->label_mess->isHidden());
    QCOMPARE(dlg.ChosenDevice().strDevId, std::string(kHeadOffice)); // the choice stays
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

void tst_CloudLoginDevice::listFailureShowsHeaderOnly()
{
    LoginCloudDevice dlg;
    dlg.SetAccount(QString::fromLatin1(kAccount));
    dlg.onItemClicked(rowOf(dlg, QStringLiteral("Head Office VMS")));
    // Armed after the first fill, so the list and the choice exist and it is the refresh that
    // fails.
    svc_test::FailOperation("SessiongGetCloudDeviceInfo", 1001, 1);
    dlg.Form()->refreshBtn->click();
    QCOMPARE(m_pBoxes->texts, QStringList{QStringLiteral("Failed to operate database.")});
    // The old rows must not stay after a failure: only the header is left, and with no device
    // listed the choice goes too.
    QCOMPARE(dlg.Form()->CoudDevList->count(), 1);
    QVERIFY(dlg.DeviceList().empty());
    QVERIFY(dlg.ChosenDevice().strDevId.empty());
}

// "answer" is the return code of the service and "type" the detected value. A code other than 0
// wins over the type: 9 with type 4 shows "Failed" and not the full cone text. Type 12 has no text
// of its own, so the label keeps what it showed during the detection.
void tst_CloudLoginDevice::natDetection_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    QTest::newRow("full cone") << 0 << 4 << "NAT Type: Full cone NAT";
    QTest::newRow("unidentified") << 0 << 0 << "NAT Type: Unidentified";
    QTest::newRow("symmetric firewall") << 0 << 8 << "NAT Type: No NAT, public IP, symmetric UDP firewall";
    QTest::newRow("service fails") << 9 << 4 << "Failed";
    QTest::newRow("value out of range") << 0 << 12 << "Detecting... Please wait.";
}

void tst_CloudLoginDevice::natDetection()
{
    QFETCH(int, answer);
    QFETCH(int, type);
    QFETCH(QString, text);
    svc_test::SetNatTypeAnswer(answer, type, 150);
    LoginCloudDevice dlg;
    dlg.SetRegion(0);
    dlg.Form()->delect->click();
    // The click returns while the worker is still busy, so the waiting text and the disabled
    // button can be seen here.
    QCOMPARE(dlg.Form()->label_mess->text(), QStringLiteral("Detecting... Please wait."));
    QVERIFY(!dlg.Form()->label_mess->isHidden());
    QVERIFY(!dlg.Form()->delect->isEnabled());
    QVERIFY(dlg.IsDetecting());
    dlg.Form()->delect->click(); // disabled: no second worker
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsDetecting(), 5000);
    QCOMPARE(dlg.Form()->label_mess->text(), text);
    QVERIFY(dlg.Form()->delect->isEnabled());
    // It can run again.
    dlg.Form()->delect->click();
    QVERIFY(dlg.IsDetecting());
    // Waits for the second run as well, so the dialog is not destroyed while its worker is still
    // going.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsDetecting(), 5000);
}

void tst_CloudLoginDevice::newUserLogsInThroughCloud()
{
    // init() has logged in to the account already; here the login dialog has to do it from the
    // start.
    Svc()->SessionLogout();
    LoginDlg* pLogin = LoginDlg::GetInstance();
    pLogin->SetDlgMode(LoginDlg::ModeLogin);
    pLogin->show();
    Ui::LoginDlg* ui = pLogin->Form();
    // The operator picks the cloud login in the dialog's own tab bar.
    QVERIFY(ui->BtnCloudLogin->isVisible());
    QTest::mouseClick(ui->BtnCloudLogin, Qt::LeftButton);
    QVERIFY(ui->cbxSerArea->isVisible());
    // The region is stored as the data of an entry and need not equal its position in the box, so
    // it is looked up.
    ui->cbxSerArea->setCurrentIndex(ui->cbxSerArea->findData(kRegion));
    ui->lineEdit_UserName->setText(QString::fromLatin1(kAccount));
    ui->lineEdit_Pwd->setText(QString::fromLatin1(kAccountPwd));
    ui->checkRemPsw->setChecked(false);

    // First the device goes offline between the list and OK: the failure is
    // reported and the chooser comes back; then the device is chosen again.
    LoginCloudDevice* pChooser = pLogin->CloudDevDlg();
    QVERIFY(pChooser);
    // Two runs are expected. In the first no message exists yet: the device is taken offline, OK
    // fails, and false keeps the polling going. The login dialog then reports the error and shows
    // the chooser again. In the second run the message is there, the device is online, OK succeeds
    // and true stops the timer.
    WhenShown chooser(pChooser, [this, pChooser] {
        QListWidgetItem* pItem = rowOf(*pChooser, QStringLiteral("Head Office VMS"));
        // The row may not be there yet; false lets the next tick try again.
        if (!pItem)
            return false;
        pChooser->onItemClicked(pItem);
        // Read before OK is pressed, so that a message caused by this click cannot change which
        // run it is taken for.
        const bool bFirst = m_lstLoginMsg.isEmpty();
        if (bFirst)
            svc_test::SetCloudDeviceStatus(kHeadOffice, 0);
        pChooser->Form()->okBtn->click();
        // The device goes back online before the chooser is shown again, otherwise the second list
        // would have it as a disabled row.
        if (bFirst)
            svc_test::SetCloudDeviceStatus(kHeadOffice, 1);
        return !bFirst;
    });
    // This blocks in the chooser, which the polling step above operates. The main window may
    // appear later, hence the wait behind it.
    ui->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(pLogin->GetFrame() && pLogin->GetFrame()->isVisible(), 15000);
    QCOMPARE(chooser.runs, 2);
    QCOMPARE(m_lstLoginMsg, QStringList{QStringLiteral("Network error, Cannot connect to the device.")});
    QVERIFY(pLogin->isHidden());
    QVERIFY(pLogin->IsCloudLogin());
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    QCOMPARE(user.strUserName, std::string("admin"));

    CStartupParam stored;
    QCOMPARE(Svc()->GetSysConfig(SYSCFG_STARTUP, stored), 0);
    QCOMPARE(stored.nLoginType, 1);
    QCOMPARE(stored.nCloudRegion, kRegion);
    QCOMPARE(stored.strCloudUser, std::string(kAccount));
    QCOMPARE(stored.strCloudDevId, std::string(kHeadOffice));
    // The device session runs as admin, but that name comes from the device and must not be stored
    // as the user of a direct login.
    QVERIFY(stored.strUser.empty());
    QVERIFY(stored.strCloudPwd.find(kAccountPwd) == std::string::npos); // never in the clear
}

void tst_CloudLoginDevice::cloudAutoLogin()
{
    Svc()->SessionLogout();
    CStartupParam param;
    // Automatic login needs the whole set: the two switches, the cloud login type, the region, the
    // account, the password in its protected form and the device id.
    param.nAutoLogin = 1;
    param.nSavePwd = 1;
    param.nLoginType = 1;
    param.nCloudRegion = kRegion;
    param.strCloudUser = kAccount;
    param.strCloudPwd = LoginSecret::Protect(QString::fromLatin1(kAccountPwd), true, true);
    param.strCloudDevId = kBranch;
    QCOMPARE(Svc()->SetSysConfig(SYSCFG_STARTUP, param), 0);
    LoginDlg* pLogin = LoginDlg::GetInstance();
    QVERIFY(pLogin->AutoLogin());
    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    // The session is open as soon as AutoLogin() returns true, while the main window is waited for
    // separately.
    QCOMPARE(user.strUserName, std::string("operator"));
    QTRY_VERIFY_WITH_TIMEOUT(pLogin->GetFrame() && pLogin->GetFrame()->isVisible(), 10000);

    // The remembered device gone offline: no automatic login.
    pLogin->Logout(true);
    QCOMPARE(svc_test::SetCloudDeviceStatus(kBranch, 0), 0);
    QVERIFY(!pLogin->AutoLogin());
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

// Each row gives the login result and the standby state, then what CheckLoginVersion must answer,
// whether it ends the session and which texts it shows. A text does not imply a refusal: result 0
// on the secondary server warns and still proceeds. Nor does a refusal imply a logout: 5013 and
// 2035 keep the session, 2126 ends it.
void tst_CloudLoginDevice::versionCheckWithoutMismatch_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("standby");
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<bool>("loggedOut");
    QTest::addColumn<QStringList>("messages");

    const QString standbyText = QStringLiteral("The primary server is down, and you are logging in to the secondary "
                                               "server. For service stability, please restore the primary server as "
                                               "soon as possible.");
    QTest::newRow("success") << 0 << 0 << true << false << QStringList();
    QTest::newRow("success on the secondary server") << 0 << 1 << true << false << QStringList{standbyText};
    QTest::newRow("secondary server refused") << 2126 << 1 << false << true
                                              << QStringList{QStringLiteral("Login failed. You cannot log in to a slave "
                                                                            "or secondary server.")};
    QTest::newRow("wrong password") << 5013 << 0 << false << false
                                    << QStringList{QStringLiteral("Incorrect username or password. Locked after 5 "
                                                                  "failed attempts.")};
    QTest::newRow("other code") << 2035 << 0 << false << false
                                << QStringList{QStringLiteral("Network error, Cannot connect to the device.")};
}

void tst_CloudLoginDevice::versionCheckWithoutMismatch()
{
    QFETCH(int, result);
    QFETCH(int, standby);
    QFETCH(bool, proceed);
    QFETCH(bool, loggedOut);
    QFETCH(QStringList, messages);
    // A session must be open beforehand, or the rows that expect a logout could not be told from
    // the others.
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
    svc_test::SetStandby(standby);
    // Starts as true, so the check below proves that the call itself sets it to false.
    bool bQuit = true;
    const bool bProceed = LoginDlg::GetInstance()->CheckLoginVersion(result, bQuit);
    // Put back before the first comparison. A failed QCOMPARE returns at once, and cleanup() does
    // not reset this state, so later it could leak into the next row.
    svc_test::SetStandby(0);
    QCOMPARE(bProceed, proceed);
    QVERIFY(!bQuit);
    QCOMPARE(m_lstLoginMsg, messages);
    QCOMPARE(Svc()->SessionGetLoginStatus(), loggedOut ? 0 : 1);
}

QTEST_MAIN(tst_CloudLoginDevice)
#include "tst_cloud_login_device.moc"
