// What a new user meets on the first start, in a real X server with the
// program's style sheet: the first login form (login type choice, factory
// values that log in), a login without warnings in the log, About, a direct
// device session with its status line, device switcher, device dialog and
// lock, and the crash notice of the next start. With WC_SHOT_DIR set it saves
// login_*.png there.

#include "app/dialogs/aboutdlg.h"
#include "app/frame/frame.h"
#include "app/frame/framestatue.h"
#include "app/frame/frametitle.h"
#include "app/fullmode/fullmode_devinfo.h"
#include "devmgr/discovery/devsearch_form.h"
#include "devmgr/discovery/onlinedev_modelex.h"
#include "app/fullmode/fullmode_types.h"
#include "app/login/login_dlg.h"
#include "app/frame/title_devswitch.h"
#include "ui_login_dlg.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "app_test_env.h"
#include "tests/stays_still.h"

#include <QRegularExpression>
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The large tile of a module without a description logs this line by design.
bool TileWithoutDescription(const svc_test::LogLine& l)
{
    // Anchored at both ends, so a line passes only as a whole: "Invalid model btn [12]" from
    // module_btn is dropped, while "[16]", or the same text from another source, still counts as a
    // warning.
    static const QRegularExpression re(QStringLiteral("^Invalid model btn \\[(12|13|14|15|20|22|23)\\]$"));
    return l.source == QLatin1String("module_btn") && re.match(l.text).hasMatch();
}

// Log lines of level 3 (warning) and above.
QStringList Warnings()
{
    // Reads what the capture holds at the moment of the call, so the tests ask for it between
    // StartLogCapture and StopLogCapture. An entry reads "source:line text", which makes a failed
    // check name the offending lines.
    QStringList lst;
    for (const svc_test::LogLine& l : svc_test::CapturedLog()) {
        if (l.level >= 3 && !TileWithoutDescription(l))
            lst << QStringLiteral("%1:%2 %3").arg(l.source).arg(l.line).arg(l.text);
    }
    return lst;
}

} // namespace

// QtTest runs the slots in the order declared here, and they share one login dialog and its
// session. aboutDialog needs the frame that firstLoginForm's login opened, and directSession
// starts by ending that same session, so a slot can't be moved without checking what it inherits.
class tst_LoginFirstStartShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstLoginForm();
    void aboutDialog();
    void directSession();
    void crashNoticeOfNextStart();

private:
    // Returns true without touching the window when no picture folder is set, so
    // QVERIFY(Shot(...)) fails only where a picture was wanted and could not be saved.
    bool Shot(QWidget* pWnd, const QString& strName);

    // Handed to the demo service. As a member it outlives cleanupTestCase, and its destructor then
    // deletes the folder.
    QTemporaryDir m_oDir;
    QString m_strShots;
    // Stays null if initTestCase stops at an earlier check, which is why cleanupTestCase tests it
    // before logging out.
    LoginDlg* m_pDlg = nullptr;
    // Texts LoginDlg passed to the message handler. Nothing clears the list, so each comparison
    // with an empty list covers the whole run up to that point.
    QStringList m_lstMsg;
};

void tst_LoginFirstStartShots::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(app_test::UseProgramFolder());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    m_strShots = qEnvironmentVariable("WC_SHOT_DIR");
    if (!m_strShots.isEmpty())
        QVERIFY(QDir().mkpath(m_strShots));
    // The handler captures this, so cleanupTestCase has to take it out again before the test
    // object is gone.
    LoginDlg::SetMessageHandler([this](int, const QString& strText) {
        m_lstMsg << strText;
        return 1;
    });
    m_pDlg = LoginDlg::GetInstance();
}

void tst_LoginFirstStartShots::cleanupTestCase()
{
    // A failed check leaves its slot at once and skips that slot's own StopLogCapture, so a
    // capture may still be running here.
    svc_test::StopLogCapture();
    if (m_pDlg)
        QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    LoginDlg::SetMessageHandler(nullptr);
    app_test::EndProgramTest(m_pDlg);
}

bool tst_LoginFirstStartShots::Shot(QWidget* pWnd, const QString& strName)
{
    if (m_strShots.isEmpty())
        return true;
    return app_test::SaveWindowShot(pWnd, m_strShots, strName);
}

void tst_LoginFirstStartShots::firstLoginForm()
{
    m_pDlg->SetDlgMode(LoginDlg::ModeLogin);
    m_pDlg->move(40, 40);
    m_pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg, 5000));
    Ui::LoginDlg* ui = m_pDlg->Form();
    QVERIFY(ui->BtnIPLogin->isVisible());
    QVERIFY(ui->BtnCloudLogin->isVisible());
    QCOMPARE(ui->lineEdit_UserName->text(), QStringLiteral("admin"));
    QVERIFY(!ui->lineEdit_Pwd->text().isEmpty());
    QVERIFY(Shot(m_pDlg, QStringLiteral("login_first.png")));

    // Goes to the cloud form, types another account and comes back. The name must be "admin"
    // again, which shows that the cloud entry does not leak into the form used for the login
    // below.
    QTest::mouseClick(ui->BtnCloudLogin, Qt::LeftButton);
    QVERIFY(ui->cbxSerArea->isVisible());
    QCOMPARE(ui->cbxSerArea->currentText(), QStringLiteral("International"));
    ui->lineEdit_UserName->setText(QStringLiteral("demo@cloud.example"));
    ui->lineEdit_Pwd->setText(QStringLiteral("Cloud@123"));
    QVERIFY(Shot(m_pDlg, QStringLiteral("login_cloud.png")));
    QTest::mouseClick(ui->BtnIPLogin, Qt::LeftButton);
    QCOMPARE(ui->lineEdit_UserName->text(), QStringLiteral("admin"));

    // The factory values log in at the first click, and the login leaves
    // no warning in the log.
    svc_test::StartLogCapture();
    ui->btnLogin->click();
    // The login goes on after click() returns, hence the polling. GetFrame() is tested first
    // because there may be no frame yet when polling starts.
    QTRY_VERIFY_WITH_TIMEOUT(m_pDlg->GetFrame() && m_pDlg->GetFrame()->isVisible(), 15000);
    // A visible frame does not prove that the login's work has ended. The log is judged only once
    // no task runs, so lines written late in the login are included.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pDlg->IsTaskRunning(), 5000);
    test_wait::StaysStill(200);
    QCOMPARE(m_lstMsg, QStringList());
    QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join(QLatin1Char('\n'))));
    svc_test::StopLogCapture();
}

void tst_LoginFirstStartShots::aboutDialog()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    // Lives on the stack under the title bar as parent, so it is destroyed on return, before that
    // parent.
    AboutDlg oDlg(pFrame->GetTitle());
    auto* pVersion = oDlg.findChild<QLabel*>(QStringLiteral("lblOutVer"));
    QVERIFY(pVersion);
    QVERIFY(!pVersion->text().isEmpty());
    oDlg.move(60, 60);
    QVERIFY(Shot(&oDlg, QStringLiteral("login_about.png")));
}

void tst_LoginFirstStartShots::directSession()
{
    // The frame still belongs to the earlier login. That session must be over before the device
    // list is read and the direct login starts.
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    std::list<CDeviceBean> lstDec;
    Svc()->GetLoginDevList(DEV_SUBTYPE_DECODER, lstDec, false, true);
    QVERIFY(!lstDec.empty());
    const CDeviceBean oDec = lstDec.front();
    // Pins down which demo device comes first, because the model text in the status line and the
    // password that opens the lock further down belong to this one.
    QCOMPARE(oDec.strIp, std::string("192.168.10.21"));
    svc_test::StartLogCapture();
    m_pDlg->FullModeLogin(false, oDec);
    Frame* pFrame = m_pDlg->GetFrame();
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->isVisible(), 15000);
    QCOMPARE(m_lstMsg, QStringList());
    QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join(QLatin1Char('\n'))));
    svc_test::StopLogCapture();
    pFrame->move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(pFrame, 5000));
    // The status line must name the device that was logged in to, not just be filled with some
    // text.
    QVERIFY(pFrame->GetStatus()->UserText().contains(QStringLiteral("Device Model: DC-3016")));
    QVERIFY(Shot(pFrame, QStringLiteral("login_direct_main.png")));

    // The device switcher pops up under its button.
    QWidget* pSwitchBtn = pFrame->GetTitle()->SwitchDevButton();
    QVERIFY(pSwitchBtn->isVisible());
    QTest::mouseClick(pSwitchBtn, Qt::LeftButton);
    QWidget* pSwitcher = pFrame->GetTitle()->GetDeviceSwitcher();
    // The pop-up may only show on a later turn of the event loop, so this polls instead of testing
    // once.
    QTRY_VERIFY(pSwitcher->isVisible());
    // The bare class name as a title would be no text for a user. The device dialog below gets the
    // same check.
    QVERIFY(pSwitcher->windowTitle() != QLatin1String("FullModeSwitchDevList"));
    QVERIFY(Shot(pSwitcher, QStringLiteral("login_devswitch.png")));
    pSwitcher->hide();

    // The add-device dialog.
    {
        // The inner scope destroys the dialog before the notice and the lock form are shown.
        FullModeDevInfo oInfo;
        // Set before show(), since showing the dialog is what starts the probe for this kind of
        // device.
        oInfo.SetDevSubType(DEV_SUBTYPE_DECODER);
        QVERIFY(oInfo.windowTitle() != QLatin1String("FullModeDevInfo"));
        oInfo.move(60, 60);
        // The online decoders answer the list's probe once it shows.
        oInfo.show();
        QTRY_VERIFY_WITH_TIMEOUT(oInfo.SearchForm()->Model()->rowCount() == 2, 5000);
        QVERIFY(Shot(&oInfo, QStringLiteral("login_adddev.png")));
    }

    // A success notice.
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, QStringLiteral("Added successfully.")));
    QVERIFY(Shot(PopInfo::GetInstance(), QStringLiteral("login_notice.png")));
    // PopInfo is a shared instance, so it is hidden here and not deleted.
    PopInfo::GetInstance()->hide();

    // Locked; the device's own password opens it.
    QCOMPARE(m_pDlg->ShowForMode(LoginDlg::ModeLock, 0), 0);
    // ShowForMode has already returned while the lock form is still open, which lets the test type
    // into it from here.
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg, 5000));
    QVERIFY(Shot(m_pDlg, QStringLiteral("login_lock.png")));
    m_pDlg->Form()->lineEdit_Pwd->setText(QStringLiteral("Dec@1234"));
    m_pDlg->Form()->btnLogin->click();
    QCOMPARE(m_lstMsg, QStringList());
    // Tested without waiting: the unlock has to be complete by the time click() returns.
    QVERIFY(m_pDlg->isHidden());
    // Unlocking must leave the direct session logged in.
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
}

void tst_LoginFirstStartShots::crashNoticeOfNextStart()
{
    const QString strText = TxtRc::CrashMessage(QStringLiteral("/home/op/.local/share/wallclient/log/dump_20261217101010123.zip"));
    QVERIFY(strText.contains(QStringLiteral("continue")));
    bool bShot = false;
    // Armed before ShowMsg, because the box holds up this function until it is closed. The timer
    // fires inside the box's event loop after 300 ms, takes the picture and closes the box, which
    // lets ShowMsg return.
    QTimer::singleShot(300, this, [&]() {
        for (QWidget* pTop : QApplication::topLevelWidgets()) {
            if (qobject_cast<MyMessagBox*>(pTop) && pTop->isVisible()) {
                bShot = Shot(pTop, QStringLiteral("login_crash.png"));
                // Without a button of that name the box is closed directly, so the test does not
                // hang in ShowMsg.
                auto* pOk = pTop->findChild<QAbstractButton*>(QStringLiteral("btnOk"));
                if (pOk)
                    pOk->click();
                else
                    pTop->close();
            }
        }
    });
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
    // Without a picture folder Shot() returns true, so this still proves that a visible message
    // box was found.
    QVERIFY(bShot);
}

QTEST_MAIN(tst_LoginFirstStartShots)
#include "tst_login_firststart_shots.moc"
