// The direct-login device dialog: field checks, the connection test in its
// worker, saving (add and edit), picks from the search list, the kept port
// and the refused close while a test runs.

#include "devmgr/dev_fields.h"
#include "devmgr/discovery/devsearch_form.h"
#include "devmgr/discovery/onlinedev_modelex.h"
#include "framework/tableviewex.h"
#include "app/fullmode/fullmode_devinfo.h"
#include "app/fullmode/fullmode_notice.h"
#include "app/fullmode/fullmode_verifythread.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include "app_test_env.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const char kDecA[] = "192.168.10.21";  // online decoder, port 80, admin / Dec@1234
const char kDecB[] = "192.168.10.22";  // decoder at port 8080, offline at start
const char kLobby[] = "192.168.10.23"; // online decoder, not yet a login device

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A copy: the list is often a temporary.
std::optional<CDeviceBean> Find(const std::list<CDeviceBean>& lst, const std::string& ip)
{
    for (const CDeviceBean& d : lst) {
        if (d.strIp == ip)
            return d;
    }
    return std::nullopt;
}

std::list<CDeviceBean> Decoders()
{
    std::list<CDeviceBean> lst;
    Svc()->GetLoginDevList(DEV_SUBTYPE_DECODER, lst, false, false);
    return lst;
}

} // namespace

class tst_FullModeDevInfo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowTitleNamesTheKind();
    void fieldChecks_data();
    void fieldChecks();
    void testResults_data();
    void testResults();
    void fieldChangeWithdrawsSave();
    void addSavesAndRefusesDuplicate();
    void addFailureShowsCodeText();
    void editKeepsStoredPort();
    void editPassword_data();
    void editPassword();
    void editFailureShowsCodeText();
    void closeRefusedWhileTesting();
    void testLastsUntilItsEndIsHeard();
    void titleBySubType_data();
    void titleBySubType();
    void pickFromSearchList();
    void newDeviceButtonClears();

private:
    void Fill(const QString& name, const QString& ip, const QString& user, const QString& password);
    // Runs "Test" and waits for its end.
    bool RunTest();

    QTemporaryDir* m_pDir = nullptr;
    std::unique_ptr<FullModeDevInfo> m_pDlg;
    QList<QPair<int, QString>> m_lstNotice;
};

void tst_FullModeDevInfo::init()
{
    m_pDir = new QTemporaryDir;
    QVERIFY(m_pDir->isValid());
    QCOMPARE(app_test::StartDemoService(m_pDir->path()), 0);
    m_lstNotice.clear();
    FullModeNotice::SetNoticeHandler([this](int nKind, const QString& strText) { m_lstNotice.append({nKind, strText}); });
    FullModeNotice::SetAskHandler([](int, const QString&) { return 1; });
    m_pDlg.reset(new FullModeDevInfo);
    m_pDlg->SetDevSubType(DEV_SUBTYPE_DECODER);
}

void tst_FullModeDevInfo::windowTitleNamesTheKind()
{
    // The window system shows the dialog's own title, never a class name.
    QCOMPARE(m_pDlg->windowTitle(), QStringLiteral("Decoder"));
    m_pDlg->SetDevSubType(DEV_SUBTYPE_DISTRIBUTED);
    QCOMPARE(m_pDlg->windowTitle(), QStringLiteral("Distributed"));
    FullModeDevInfo oFresh;
    QCOMPARE(oFresh.windowTitle(), QStringLiteral("Login Device"));
}

void tst_FullModeDevInfo::cleanup()
{
    m_pDlg.reset();
    FullModeNotice::SetNoticeHandler(nullptr);
    FullModeNotice::SetAskHandler(nullptr);
    svc_test::ClearFailures();
    svc_test::SetLoginDevDelay(0);
    app_test::DropDemoService();
    delete m_pDir;
    m_pDir = nullptr;
}

void tst_FullModeDevInfo::Fill(const QString& name, const QString& ip, const QString& user, const QString& password)
{
    m_pDlg->NameEdit()->setText(name);
    m_pDlg->AddressEdit()->Clear();
    const QStringList parts = ip.split(QLatin1Char('.'));
    for (int i = 0; i < parts.size() && i < 4; ++i)
        m_pDlg->AddressEdit()->SetPartText(parts.at(i), i);
    m_pDlg->UserEdit()->setText(user);
    m_pDlg->PasswordEdit()->setText(password);
}

bool tst_FullModeDevInfo::RunTest()
{
    // The dialog hears the end first: it was connected before the spy.
    QSignalSpy ended(m_pDlg->Worker(), &TaskThread::sig_Ended);
    m_pDlg->TestButton()->click();
    if (!m_pDlg->IsTesting() && ended.isEmpty())
        return false;
    return ended.wait(5000) || !ended.isEmpty();
}

void tst_FullModeDevInfo::fieldChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("notice"); // empty: the test starts

    QTest::newRow("no name") << "" << kDecA << "admin" << "The device name cannot be empty.";
    QTest::newRow("blank name") << "   " << kDecA << "admin" << "The device name cannot be empty.";
    QTest::newRow("no address") << "D" << "" << "admin" << "The IP cannot be empty.";
    QTest::newRow("half an address") << "D" << "192.168" << "admin" << "Invalid IP address.";
    QTest::newRow("missing last part") << "D" << "192.168.10" << "admin" << "Invalid IP address.";
    QTest::newRow("network address") << "D" << "192.168.10.0" << "admin" << "Invalid IP address.";
    QTest::newRow("loopback") << "D" << "127.0.0.1" << "admin" << "Invalid IP address.";
    QTest::newRow("no user") << "D" << kDecA << "" << "The user name cannot be empty.";
    QTest::newRow("all there, empty password") << "D" << kDecA << "admin" << "";
}

void tst_FullModeDevInfo::fieldChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, user);
    QFETCH(QString, notice);
    Fill(name, ip, user, QString());
    QSignalSpy started(m_pDlg->Worker(), &QThread::started);
    m_pDlg->TestButton()->click();
    if (notice.isEmpty()) {
        QTRY_VERIFY(!m_pDlg->IsTesting() && started.count() == 1);
        // The device refuses an empty password: a failure notice, from the
        // queued end of the test (one pass of the loop may not reach it).
        QTRY_COMPARE(m_lstNotice.size(), 1);
        QCOMPARE(m_lstNotice.first().first, 0);
        return;
    }
    QCOMPARE(started.count(), 0);
    QCOMPARE(m_lstNotice.size(), 1);
    QCOMPARE(m_lstNotice.first(), qMakePair(1, notice));
    // Saving checks the same way and stores nothing.
    const int nBefore = int(Decoders().size());
    QMetaObject::invokeMethod(m_pDlg.get(), "on_btnAddDev_clicked");
    QCOMPARE(m_lstNotice.size(), 2);
    QCOMPARE(m_lstNotice.last(), qMakePair(1, notice));
    QCOMPARE(int(Decoders().size()), nBefore);
}

void tst_FullModeDevInfo::testResults_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("injected"); // forced result of VerifyLoginDev, 0: none
    QTest::addColumn<int>("expected");

    QTest::newRow("passes") << kDecA << "admin" << "Dec@1234" << 0 << 0;
    QTest::newRow("wrong password") << kDecA << "admin" << "bad" << 0 << int(SVC_ERR_WRONG_LOGIN);
    QTest::newRow("nobody there") << "192.168.77.7" << "admin" << "Dec@1234" << 0 << int(SVC_ERR_NETWORK);
    QTest::newRow("not yet listed") << kLobby << "admin" << "Dec@5678" << 0 << 0;
    QTest::newRow("service time-out") << kDecA << "admin" << "Dec@1234" << int(SVC_ERR_TIMEOUT)
                                      << int(SVC_ERR_TIMEOUT);
}

void tst_FullModeDevInfo::testResults()
{
    QFETCH(QString, ip);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, injected);
    QFETCH(int, expected);
    if (injected)
        svc_test::FailOperation("VerifyLoginDev", injected, 1);
    Fill(QStringLiteral("Dev"), ip, user, password);
    QVERIFY(RunTest());
    QCOMPARE(m_pDlg->Worker()->GetResult(), expected);
    QCOMPARE(m_pDlg->IsTestPassed(), expected == 0);
    QCOMPARE(m_pDlg->SaveButton()->isVisibleTo(m_pDlg.get()), expected == 0);
    QCOMPARE(m_pDlg->TestButton()->isEnabled(), expected != 0);
    if (expected == 0) {
        QVERIFY(m_lstNotice.isEmpty());
    } else {
        QCOMPARE(m_lstNotice.size(), 1);
        QCOMPARE(m_lstNotice.first(), qMakePair(0, TxtErrCode::GetInstance()->GetErrText(expected)));
    }
}

void tst_FullModeDevInfo::fieldChangeWithdrawsSave()
{
    Fill(QStringLiteral("Dev"), kDecA, QStringLiteral("admin"), QStringLiteral("Dec@1234"));
    QVERIFY(RunTest());
    QVERIFY(m_pDlg->IsTestPassed());
    m_pDlg->PasswordEdit()->setText(QStringLiteral("Dec@12345"));
    QVERIFY(!m_pDlg->IsTestPassed());
    QVERIFY(!m_pDlg->SaveButton()->isVisibleTo(m_pDlg.get()));
    QVERIFY(m_pDlg->TestButton()->isEnabled());
    // The address edit counts as a field too.
    m_pDlg->PasswordEdit()->setText(QStringLiteral("Dec@1234"));
    QVERIFY(RunTest());
    QVERIFY(m_pDlg->IsTestPassed());
    m_pDlg->AddressEdit()->SetPartText(QStringLiteral("22"), 3);
    QVERIFY(!m_pDlg->IsTestPassed());
}

void tst_FullModeDevInfo::addSavesAndRefusesDuplicate()
{
    Fill(QStringLiteral("Lobby"), kLobby, QStringLiteral("admin"), QStringLiteral("Dec@5678"));
    QVERIFY(RunTest());
    m_pDlg->SaveButton()->click();
    QCOMPARE(m_lstNotice.last(), qMakePair(1, QStringLiteral("Added successfully.")));
    const std::optional<CDeviceBean> pAdded = Find(Decoders(), kLobby);
    QVERIFY(pAdded);
    QCOMPARE(pAdded->nPort, 80);
    QCOMPARE(pAdded->strName, std::string("Lobby"));
    QCOMPARE(pAdded->strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
    QCOMPARE(svc_test::StoredLoginDevPassword(kLobby, 80), std::string("Dec@5678"));
    QCOMPARE(pAdded->nDevSubType, int(DEV_SUBTYPE_DECODER));
    // The form stays as it is; a second save is the duplicate.
    QVERIFY(m_pDlg->IsAddMode());
    m_pDlg->SaveButton()->click();
    QCOMPARE(m_lstNotice.last(), qMakePair(0, QStringLiteral("The device already exists.")));
}

void tst_FullModeDevInfo::addFailureShowsCodeText()
{
    Fill(QStringLiteral("Lobby"), kLobby, QStringLiteral("admin"), QStringLiteral("Dec@5678"));
    QVERIFY(RunTest());
    svc_test::FailOperation("AddLoginDev", SVC_ERR_DB_OPERATE, 1);
    m_pDlg->SaveButton()->click();
    QCOMPARE(m_lstNotice.last(), qMakePair(0, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)));
    QVERIFY(m_lstNotice.last().second != QStringLiteral("The device already exists."));
    QVERIFY(!Find(Decoders(), kLobby));
}

void tst_FullModeDevInfo::editKeepsStoredPort()
{
    QCOMPARE(svc_test::SetLoginDevStatus(kDecB, 8080, 1), 0);
    const std::optional<CDeviceBean> pB = Find(Decoders(), kDecB);
    QVERIFY(pB);
    const CDeviceBean oB = *pB;
    QCOMPARE(oB.nPort, 8080);
    m_pDlg->SetDevice(oB);
    QVERIFY(!m_pDlg->IsAddMode());
    QCOMPARE(m_pDlg->SaveButton()->text(), QStringLiteral("Edit"));
    QCOMPARE(m_pDlg->AddressEdit()->text(), QString::fromLatin1(kDecB));
    // The stored password is not shown; the box holds the mask, which
    // left as it is keeps it.
    QCOMPARE(m_pDlg->PasswordEdit()->text(), QString::fromLatin1(kDevPasswordPlaceholder));
    QCOMPARE(m_pDlg->PasswordEdit()->echoMode(), QLineEdit::Password);
    m_pDlg->NameEdit()->setText(QStringLiteral("Hall B (east)"));
    // The device answers at its own port only: the test passes with 8080.
    QVERIFY(RunTest());
    QCOMPARE(m_pDlg->Worker()->GetResult(), 0);
    m_pDlg->SaveButton()->click();
    QCOMPARE(m_lstNotice.last(), qMakePair(1, QStringLiteral("Edited successfully.")));
    const std::optional<CDeviceBean> pAfter = Find(Decoders(), kDecB);
    QVERIFY(pAfter);
    QCOMPARE(pAfter->nPort, 8080);
    QCOMPARE(pAfter->lDevId, oB.lDevId);
    QCOMPARE(pAfter->strName, std::string("Hall B (east)"));
    QCOMPARE(svc_test::StoredLoginDevPassword(kDecB, 8080), std::string("Dec@1234"));
}

void tst_FullModeDevInfo::editPassword_data()
{
    QTest::addColumn<QString>("typed"); // keys typed over the box; "-": none
    QTest::addColumn<int>("testResult");
    QTest::addColumn<QString>("stored");
    // The device answers to its own password only, so the test tells
    // which password was sent.
    QTest::newRow("untouched keeps the stored one") << "-" << 0 << "Dec@1234";
    QTest::newRow("cleared by the operator") << "" << int(SVC_ERR_WRONG_LOGIN) << "";
    QTest::newRow("new one typed") << "Dec@9999" << int(SVC_ERR_WRONG_LOGIN) << "Dec@9999";
}

void tst_FullModeDevInfo::editPassword()
{
    QFETCH(QString, typed);
    QFETCH(int, testResult);
    QFETCH(QString, stored);
    m_pDlg->SetDevice(*Find(Decoders(), kDecA));
    CustomEdit* pBox = m_pDlg->PasswordEdit();
    QVERIFY(pBox->text() != QStringLiteral("Dec@1234"));
    if (typed != QStringLiteral("-")) {
        // As entering the box does: its text selected, then replaced.
        pBox->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(pBox, Qt::Key_Backspace);
        else
            QTest::keyClicks(pBox, typed);
        QCOMPARE(pBox->text(), typed);
    }
    QVERIFY(RunTest());
    QCOMPARE(m_pDlg->Worker()->GetResult(), testResult);
    // Saved whatever the test said (the save button shows after a passed
    // test only).
    QMetaObject::invokeMethod(m_pDlg.get(), "on_btnAddDev_clicked");
    QCOMPARE(m_lstNotice.last(), qMakePair(1, QStringLiteral("Edited successfully.")));
    QCOMPARE(svc_test::StoredLoginDevPassword(kDecA, 80), stored.toStdString());
    // The list's record never carries the password itself.
    const std::string strListed = Find(Decoders(), kDecA)->strPassword;
    QCOMPARE(strListed, stored.isEmpty() ? std::string() : std::string(USER_PASSWORD_PLACEHOLDER));
}

void tst_FullModeDevInfo::editFailureShowsCodeText()
{
    CDeviceBean oA = *Find(Decoders(), kDecA);
    m_pDlg->SetDevice(oA);
    QVERIFY(RunTest());
    QVERIFY(m_pDlg->IsTestPassed());
    QVERIFY(Svc()->DelLoginDev(oA.lDevId) == 0); // deleted elsewhere meanwhile
    m_pDlg->SaveButton()->click();
    QCOMPARE(m_lstNotice.last(), qMakePair(0, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND)));
}

void tst_FullModeDevInfo::closeRefusedWhileTesting()
{
    svc_test::SetLoginDevDelay(400);
    Fill(QStringLiteral("Dev"), kDecA, QStringLiteral("admin"), QStringLiteral("Dec@1234"));
    m_pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg.get()));
    QSignalSpy ended(m_pDlg->Worker(), &TaskThread::sig_Ended);
    m_pDlg->TestButton()->click();
    QVERIFY(m_pDlg->IsTesting());
    QTest::keyClick(m_pDlg.get(), Qt::Key_Escape);
    QVERIFY(m_pDlg->isVisible());
    m_pDlg->reject();
    QVERIFY(m_pDlg->isVisible());
    QVERIFY(!m_pDlg->close());
    QVERIFY(m_pDlg->isVisible());
    m_pDlg->OnCloseWindow();
    QVERIFY(m_pDlg->isVisible());
    QVERIFY(ended.wait(5000));
    QTRY_VERIFY(m_pDlg->IsTestPassed());
    // Once the test has ended the dialog closes as usual.
    QTest::keyClick(m_pDlg.get(), Qt::Key_Escape);
    QVERIFY(!m_pDlg->isVisible());
}

// The worker has ended but the dialog has not heard it yet: the test is
// still under way, and "Test" starts no second one, whose run the first
// one's late end would be taken for.
void tst_FullModeDevInfo::testLastsUntilItsEndIsHeard()
{
    Fill(QStringLiteral("Dev"), kDecA, QStringLiteral("admin"), QStringLiteral("Dec@1234"));
    QSignalSpy ended(m_pDlg->Worker(), &TaskThread::sig_Ended);
    m_pDlg->TestButton()->click();
    QVERIFY(m_pDlg->Worker()->wait(5000));
    QVERIFY(ended.isEmpty());
    QVERIFY(m_pDlg->IsTesting());
    m_pDlg->TestButton()->click();
    QVERIFY(!m_pDlg->Worker()->isRunning());
    QVERIFY(ended.wait(5000));
    QVERIFY(!m_pDlg->IsTesting());
    QVERIFY(m_pDlg->IsTestPassed());
    QVERIFY(m_lstNotice.isEmpty());
}

void tst_FullModeDevInfo::titleBySubType_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("title");
    QTest::newRow("decoder") << 128 << "Decoder";
    QTest::newRow("wall controller") << 132 << "Video Wall Controller";
    QTest::newRow("distributed") << 136 << "Distributed";
    // Never the class name.
    QTest::newRow("other") << 7 << "Login Device";
}

void tst_FullModeDevInfo::titleBySubType()
{
    QFETCH(int, subType);
    QFETCH(QString, title);
    m_pDlg->SetDevSubType(subType);
    QCOMPARE(m_pDlg->GetDevSubType(), subType);
    QCOMPARE(m_pDlg->SearchForm()->GetDevSubType(), subType);
    QLabel* pTitle = nullptr;
    for (QLabel* pLabel : m_pDlg->findChildren<QLabel*>()) {
        if (pLabel->text() == title)
            pTitle = pLabel;
    }
    QVERIFY2(pTitle, qPrintable(title));
}

void tst_FullModeDevInfo::pickFromSearchList()
{
    // The list probes while it is shown.
    m_pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg.get()));
    DevSearchForm* pSearch = m_pDlg->SearchForm();
    QTRY_COMPARE_WITH_TIMEOUT(pSearch->Model()->rowCount(), 2, 3000); // the online decoders on the network
    for (const CDiscoveryBean& found : pSearch->ShownDevices())
        QCOMPARE(found.nDevSubType, int(DEV_SUBTYPE_DECODER));
    auto rowOf = [pSearch](const char* ip) {
        const QList<CDiscoveryBean> lst = pSearch->ShownDevices();
        for (int i = 0; i < lst.size(); ++i) {
            if (lst.at(i).strIp == ip)
                return i;
        }
        return -1;
    };
    auto click = [pSearch](int nRow) {
        TableViewEx* pTable = pSearch->Table();
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pTable->visualRect(pSearch->Model()->index(nRow, 1)).center());
    };
    QVERIFY(rowOf(kLobby) >= 0 && rowOf(kDecA) >= 0);

    // A device already listed: edit mode with its credentials.
    click(rowOf(kDecA));
    QVERIFY(!m_pDlg->IsAddMode());
    QCOMPARE(m_pDlg->SaveButton()->text(), QStringLiteral("Edit"));
    QCOMPARE(m_pDlg->AddressEdit()->text(), QString::fromLatin1(kDecA));
    QCOMPARE(m_pDlg->UserEdit()->text(), QStringLiteral("admin"));
    // Its password stays in the store; the box shows the mask only.
    QCOMPARE(m_pDlg->PasswordEdit()->text(), QString::fromLatin1(kDevPasswordPlaceholder));
    QCOMPARE(m_pDlg->Device().strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
    QVERIFY(m_pDlg->Device().lDevId > 0);

    // A new device: add mode, no credentials.
    click(rowOf(kLobby));
    QVERIFY(m_pDlg->IsAddMode());
    QCOMPARE(m_pDlg->SaveButton()->text(), QStringLiteral("Add"));
    QCOMPARE(m_pDlg->NameEdit()->text(), QStringLiteral("Decoder Lobby"));
    QCOMPARE(m_pDlg->AddressEdit()->text(), QString::fromLatin1(kLobby));
    QVERIFY(m_pDlg->UserEdit()->text().isEmpty());
    QVERIFY(m_pDlg->PasswordEdit()->text().isEmpty());

    // The search list follows the sub type.
    m_pDlg->SetDevSubType(DEV_SUBTYPE_WALL_CONTROLLER);
    QTRY_COMPARE_WITH_TIMEOUT(pSearch->Model()->rowCount(), 2, 3000);
    for (const CDiscoveryBean& found : pSearch->ShownDevices())
        QCOMPARE(found.nDevSubType, int(DEV_SUBTYPE_WALL_CONTROLLER));
}

void tst_FullModeDevInfo::newDeviceButtonClears()
{
    m_pDlg->SetDevice(*Find(Decoders(), kDecA));
    QVERIFY(RunTest());
    QVERIFY(m_pDlg->SaveButton()->isVisibleTo(m_pDlg.get()));
    m_pDlg->NewButton()->click();
    QVERIFY(m_pDlg->IsAddMode());
    QCOMPARE(m_pDlg->SaveButton()->text(), QStringLiteral("Add"));
    QVERIFY(!m_pDlg->SaveButton()->isVisibleTo(m_pDlg.get()));
    QVERIFY(m_pDlg->TestButton()->isEnabled());
    QVERIFY(m_pDlg->NameEdit()->text().isEmpty());
    QVERIFY(m_pDlg->AddressEdit()->IsEmpty());
    QVERIFY(m_pDlg->UserEdit()->text().isEmpty());
    QVERIFY(m_pDlg->PasswordEdit()->text().isEmpty());
}

QTEST_MAIN(tst_FullModeDevInfo)
#include "tst_fullmode_devinfo.moc"
