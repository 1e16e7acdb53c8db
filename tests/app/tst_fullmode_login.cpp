// The full-mode login form: its three lists, tab changes, the corner
// buttons, and a direct login to a demo decoder through the login dialog.
// With WC_SHOT_DIR set (under xvfb-run) it also saves fullmode_login.png.

#include "app/fullmode/fullmode_devinfo.h"
#include "app/fullmode/fullmode_devlist.h"
#include "app/fullmode/fullmode_loginform.h"
#include "app/fullmode/fullmode_refreshthread.h"
#include "app/fullmode/fullmode_notice.h"
#include "app/fullmode/fullmode_types.h"
#include "app/login/login_devtable_model.h"
#include "app/login/login_dlg.h"
#include "app/login/login_progress.h"
#include "app/startup/startup.h"
#include "ui_login_dlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "app_test_env.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Marked, logged in to and switched off by the decoder tests; newUserLogsInToDecoder() compares it
// with the server address of the opened session.
const char kDecA[] = "192.168.10.21";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

using app_test::MarkRow;

} // namespace

// The standalone form in m_pForm is built anew for each test function, but the demo service and
// the LoginDlg singleton live through the whole run. A test that logs in or changes a device's
// status therefore puts that back itself. Tests of the real login path use the form inside
// LoginDlg, reached through ShowFullMode(), and not m_pForm.
class tst_FullModeLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void threeListsFilledAtOnce();
    void tabChangeReloadsInWorker();
    void refreshButtonFoldsBursts();
    void addButtonOpensDialogForCurrentTab_data();
    void addButtonOpensDialogForCurrentTab();
    void retranslateKeepsChosenDevice();
    void listsPassLoginOn();
    void newUserLogsInToDecoder();
    void offlineDecoderRefused();
    void screenshot();

private:
    LoginDlg* ShowFullMode();

    // Working folder of the demo service. It is deleted with the test object, which is after
    // cleanupTestCase() has shut the service down.
    QTemporaryDir m_oDir;
    std::unique_ptr<FullModeLoginForm> m_pForm;
    // Texts LoginDlg hands to the message handler, oldest first; an empty list proves that no
    // message came up.
    QStringList m_lstDlgMsg;
    QStringList m_lstNotice;
};

void tst_FullModeLogin::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    // The handler stores the text in this object and returns at once, so the test reads a refusal
    // from the list after the click.
    LoginDlg::SetMessageHandler([this](int, const QString& strText) {
        m_lstDlgMsg << strText;
        return 1;
    });
    app_test::CaptureFullModeTexts(m_lstNotice);
}

void tst_FullModeLogin::cleanupTestCase()
{
    app_test::ReleaseFullModeTexts();
    Svc()->CleanupService();
}

// The text lists are emptied before the form is built, so a text reported while it is being built
// counts for the coming test.
void tst_FullModeLogin::init()
{
    m_lstDlgMsg.clear();
    m_lstNotice.clear();
    m_pForm.reset(new FullModeLoginForm);
}

// Qt Test calls this after a failed test function too, so neither the form nor a failure set
// through the seam reaches the next one.
void tst_FullModeLogin::cleanup()
{
    m_pForm.reset();
    svc_test::ClearFailures();
}

// Nothing here waits or runs the event loop: the lists have to be full when the form's constructor
// returns, with no refresh timer left running.
void tst_FullModeLogin::threeListsFilledAtOnce()
{
    QTabWidget* pTabs = m_pForm->Tabs();
    QCOMPARE(pTabs->count(), 3);
    QCOMPARE(pTabs->currentIndex(), 0);
    QCOMPARE(m_pForm->GetDevSubType(), int(DEV_SUBTYPE_DECODER));
    const QStringList texts{"Decoder", "Video Wall Controller", "Distributed"};
    const QStringList names{"tabDecoder", "tabSplicer", "tabKVM"};
    // Written as numbers and not as DEV_SUBTYPE_ names, so a changed enum value fails here. The
    // arrays share one index: tab 1 is "Video Wall Controller", object name "tabSplicer", sub type
    // 132, with one device.
    const int subTypes[3] = {128, 132, 136};
    const int counts[3] = {2, 1, 1};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pTabs->tabText(i), texts.at(i));
        FullModeDevListForm* pList = m_pForm->List(subTypes[i]);
        QVERIFY(pList);
        QCOMPARE(pTabs->widget(i), static_cast<QWidget*>(pList));
        QCOMPARE(pList->objectName(), names.at(i));
        QCOMPARE(pList->GetDevSubType(), subTypes[i]);
        QCOMPARE(pList->Devices().size(), counts[i]);
        QVERIFY(!pList->RefreshTimer()->isActive());
    }
    QCOMPARE(m_pForm->AddButton()->objectName(), QStringLiteral("btnAddFullModeDev"));
    QCOMPARE(m_pForm->RefreshButton()->objectName(), QStringLiteral("btnRefreshFullModeDev"));
    // The button may sit at any depth inside the corner widget, so ancestry is checked and not
    // identity.
    QVERIFY(pTabs->cornerWidget(Qt::TopRightCorner)->isAncestorOf(m_pForm->AddButton()));
}

void tst_FullModeLogin::tabChangeReloadsInWorker()
{
    FullModeDevListForm* pWall = m_pForm->List(DEV_SUBTYPE_WALL_CONTROLLER);
    // Both spies are attached before the tab changes; a run of the worker that came early would
    // otherwise go uncounted.
    QSignalSpy started(pWall->Worker(), &QThread::started);
    QSignalSpy finished(pWall->Worker(), &QThread::finished);
    m_pForm->Tabs()->setCurrentIndex(1);
    QCOMPARE(m_pForm->GetDevSubType(), int(DEV_SUBTYPE_WALL_CONTROLLER));
    // Changing the tab only arms the list's delay timer. The worker has not started when
    // setCurrentIndex() returns, and starts once the event loop has run the timer out.
    QVERIFY(pWall->RefreshTimer()->isActive());
    QCOMPARE(started.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
    QCOMPARE(pWall->Devices().size(), 1);
    // Only the list of the newly chosen tab reloads; the decoder list just left stays idle.
    QVERIFY(!m_pForm->List(DEV_SUBTYPE_DECODER)->RefreshTimer()->isActive());
}

// Four clicks about 40 ms apart must end in a single run of the worker, and only for the list of
// the current tab.
void tst_FullModeLogin::refreshButtonFoldsBursts()
{
    FullModeDevListForm* pDec = m_pForm->List(DEV_SUBTYPE_DECODER);
    QSignalSpy started(pDec->Worker(), &QThread::started);
    for (int i = 0; i < 4; ++i) {
        m_pForm->RefreshButton()->click();
        QTest::qWait(40); // the clicks come apart in time: the delay is what is tested
    }
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 3000);
    // Waits for longer than one more refresh delay after the first start, so a second run caused
    // by a later click would have begun before the count is read again.
    test_wait::StaysStill(FullModeDevListForm::kRefreshDelayMs + 100);
    QCOMPARE(started.count(), 1);
    QVERIFY(!m_pForm->List(DEV_SUBTYPE_DISTRIBUTED)->RefreshTimer()->isActive());
}

// Each row pairs a tab index with the sub type the add dialog must carry when opened from that
// tab.
void tst_FullModeLogin::addButtonOpensDialogForCurrentTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("subType");
    QTest::newRow("decoders") << 0 << 128;
    QTest::newRow("wall controllers") << 1 << 132;
    QTest::newRow("distributed") << 2 << 136;
}

void tst_FullModeLogin::addButtonOpensDialogForCurrentTab()
{
    QFETCH(int, tab);
    QFETCH(int, subType);
    m_pForm->Tabs()->setCurrentIndex(tab);
    int nSeen = -1;
    bool bAddMode = false;
    // The click below does not return while the modal dialog is open, so the check is queued first
    // and runs in the dialog's own event loop. reject() then closes the dialog and lets click()
    // return. With no such dialog nSeen stays -1 and the comparison fails.
    QTimer::singleShot(0, [&] {
        FullModeDevInfo* pDlg = qobject_cast<FullModeDevInfo*>(QApplication::activeModalWidget());
        if (!pDlg)
            return;
        nSeen = pDlg->GetDevSubType();
        bAddMode = pDlg->IsAddMode();
        pDlg->reject();
    });
    m_pForm->AddButton()->click();
    QCOMPARE(nSeen, subType);
    QVERIFY(bAddMode);
}

// The "stale" texts prove that RetranslateTexts() writes both texts afresh. The button's text is
// built from the marked device, so its address has to survive the rewrite.
void tst_FullModeLogin::retranslateKeepsChosenDevice()
{
    FullModeDevListForm* pDec = m_pForm->List(DEV_SUBTYPE_DECODER);
    MarkRow(pDec, kDecA);
    QPushButton* pButton = pDec->LoginButton();
    pButton->setText(QStringLiteral("stale"));
    m_pForm->Tabs()->setTabText(0, QStringLiteral("stale"));
    m_pForm->RetranslateTexts();
    QCOMPARE(pButton->text(), QStringLiteral("Enter system (selected: 192.168.10.21)"));
    QCOMPARE(m_pForm->Tabs()->tabText(0), QStringLiteral("Decoder"));
}

// A click on a list's own login button must come out as one sigFullModeLogin of the whole form,
// carrying the marked device as second argument. The count is read straight after the click, so
// the signal has to pass synchronously.
void tst_FullModeLogin::listsPassLoginOn()
{
    QSignalSpy login(m_pForm.get(), &FullModeLoginForm::sigFullModeLogin);
    FullModeDevListForm* pKvm = m_pForm->List(DEV_SUBTYPE_DISTRIBUTED);
    MarkRow(pKvm, "192.168.10.41");
    pKvm->LoginButton()->click();
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.first().at(0).toBool(), false);
    QCOMPARE(qvariant_cast<CDeviceBean>(login.first().at(1)).strIp, std::string("192.168.10.41"));
}

// Puts the dialog in login mode, switches it to full mode and shows it. Returns null when no combo
// box offers that mode, which callers check before using the dialog; they also log out or hide it
// when done.
LoginDlg* tst_FullModeLogin::ShowFullMode()
{
    LoginDlg* pDlg = LoginDlg::GetInstance();
    pDlg->SetDlgMode(LoginDlg::ModeLogin);
    // The login-form mode combo (its object name is the style sheet's).
    QComboBox* pMode = nullptr;
    int nFull = -1;
    for (QComboBox* pCombo : pDlg->findChildren<QComboBox*>()) {
        const int nIndex = pCombo->findText(QStringLiteral("Full Mode"));
        // The box is recognised by its content: an item "Full Mode" whose data is 1. Text alone
        // would also match a box that lists the same words for another purpose.
        if (nIndex >= 0 && pCombo->itemData(nIndex).toInt() == 1) {
            pMode = pCombo;
            nFull = nIndex;
        }
    }
    if (!pMode)
        return nullptr;
    pMode->setCurrentIndex(nFull);
    pDlg->show();
    return pDlg;
}

void tst_FullModeLogin::newUserLogsInToDecoder()
{
    LoginDlg* pDlg = ShowFullMode();
    QVERIFY(pDlg);
    FullModeLoginForm* pForm = pDlg->findChild<FullModeLoginForm*>(QStringLiteral("FullModeWidget"));
    QVERIFY(pForm);
    QVERIFY(pForm->isVisibleTo(pDlg));
    // Choosing the mode in the combo box also stores it: the setting now holds 1, the data of the
    // chosen item.
    int nFormMode = -1;
    QCOMPARE(Svc()->GetSysConfig(SYSCFG_LOGIN_FORM_MODE, nFormMode), 0);
    QCOMPARE(nFormMode, 1);
    // Without this check a session left open by an earlier test would make the status of 1 after
    // the click meaningless.
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);

    FullModeDevListForm* pDec = pForm->List(DEV_SUBTYPE_DECODER);
    MarkRow(pDec, kDecA);
    pDec->LoginButton()->click();
    // Compared before the status, so a refused login shows its message text in the test output.
    QCOMPARE(m_lstDlgMsg, QStringList());
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    CUserBean user;
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.nLoginMode, 1);
    QCOMPARE(user.strServerIp, std::string(kDecA));
    QCOMPARE(user.strDevName, std::string("Decoder Hall A"));
    QVERIFY(!pDlg->isVisible());

    // Locked, the device session opens with the device's own password only.
    QCOMPARE(pDlg->ShowForMode(LoginDlg::ModeLock, 0), 0);
    Ui::LoginDlg* ui = pDlg->Form();
    QVERIFY(pDlg->isVisible());
    QCOMPARE(ui->lineEdit_UserName->text(), QStringLiteral("admin"));
    // The second wrong password is the right one with a digit added, so a comparison of the
    // beginning alone would be caught.
    for (const char* pWrong : {"123456", "Dec@12345"}) {
        ui->lineEdit_Pwd->setText(QString::fromLatin1(pWrong));
        ui->btnLogin->click();
        // takeLast() also removes the message, which leaves the list empty for the check after the
        // right password.
        QCOMPARE(m_lstDlgMsg.takeLast(), QStringLiteral("Incorrect password."));
        QVERIFY(pDlg->isVisible());
    }
    ui->lineEdit_Pwd->setText(QStringLiteral("Dec@1234"));
    ui->btnLogin->click();
    QCOMPARE(m_lstDlgMsg, QStringList());
    QVERIFY(!pDlg->isVisible());
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    // Unlocking must resume the same session: the user is read again and still belongs to the
    // decoder.
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.strServerIp, std::string(kDecA));

    // The session belongs to the shared service, and offlineDecoderRefused() expects a status of
    // 0.
    QVERIFY(app_test::LogoutWhenIdle(pDlg));
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

void tst_FullModeLogin::offlineDecoderRefused()
{
    LoginDlg* pDlg = ShowFullMode();
    QVERIFY(pDlg);
    FullModeLoginForm* pForm = pDlg->findChild<FullModeLoginForm*>(QStringLiteral("FullModeWidget"));
    QVERIFY(pForm);
    FullModeDevListForm* pDec = pForm->List(DEV_SUBTYPE_DECODER);
    // The device went off after the list was read.
    QCOMPARE(svc_test::SetLoginDevStatus(kDecA, 80, 0), 0);
    // Waits until the list itself has picked up the new status; the click would otherwise work on
    // the old row. The decoder is expected as the first of the two devices.
    QTRY_VERIFY_WITH_TIMEOUT(pDec->Devices().size() == 2 && pDec->Devices().first().nStatus == 0, 3000);
    MarkRow(pDec, kDecA);
    pDec->LoginButton()->click();
    QCOMPARE(m_lstNotice.last(), QStringLiteral("The selected device is offline."));
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    QVERIFY(pDlg->isVisible());
    // Back online, because the service and its devices are shared with the tests that follow.
    QCOMPARE(svc_test::SetLoginDevStatus(kDecA, 80, 1), 0);
    pDlg->hide();
}

void tst_FullModeLogin::screenshot()
{
    const QString strShotDir = qEnvironmentVariable("WC_SHOT_DIR");
    if (strShotDir.isEmpty())
        QSKIP("WC_SHOT_DIR is not set");
    QVERIFY(QDir().mkpath(strShotDir));
    QVERIFY(app_test::UseProgramFolder());
    LoginDlg* pDlg = ShowFullMode();
    QVERIFY(pDlg);
    FullModeLoginForm* pForm = pDlg->findChild<FullModeLoginForm*>(QStringLiteral("FullModeWidget"));
    QVERIFY(pForm);
    // With a row marked, the login button in the picture carries the device's address.
    MarkRow(pForm->List(DEV_SUBTYPE_DECODER), kDecA);
    pDlg->move(40, 40);
    QVERIFY(app_test::SaveWindowShot(pDlg, strShotDir, QStringLiteral("fullmode_login.png")));
    pDlg->hide();
}

QTEST_MAIN(tst_FullModeLogin)
#include "tst_fullmode_login.moc"
