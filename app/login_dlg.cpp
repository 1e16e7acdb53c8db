/*
 * Drives the login dialog through login, lock, relogin and user switch, and opens the main frame
 * once a session exists. A login from the simplified form runs in a LoginThread: RunWorker starts
 * or parks it, and OnTaskResult judges its result by comparing its serial with m_nWantedSerial, so
 * that cancelled attempts are told apart. Success ends in EnterMainFrame, which builds the frame
 * and hands the data loading to the initialisation thread; OnLoadFinished then shows the frame.
 * Session-end events arrive in Update, which ends the session and queues OnRelogin to reconnect or
 * to show the form again.
 */
#include "login_dlg.h"

#include "ui_login_dlg.h"

#include "cloud_login_device.h"
#include "frame.h"
#include "language_list.h"
#include "login_cbx_delegate.h"
#include "login_defaults.h"
#include "login_lower_verdlg.h"
#include "login_progress.h"
#include "login_result.h"
#include "login_secret.h"
#include "login_thread.h"
#include "login_verdlg.h"
#include "server_history.h"
#include "startup.h"
#include "switch_user_backgroud.h"

#include "framework/mymessagbox.h"
#include "framework/reloginmessagebox.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "widgets/pasteguard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>

// The destructor resets this, so GetInstance builds a new dialog after a release.
LoginDlg* LoginDlg::s_pInstance = nullptr;

namespace {

// While set, ShowMsg calls this instead of opening MyMessagBox; the returned value is not used.
std::function<int(int, const QString&)> s_fnMessageHandler;
// RunWorker calls this with the new worker before that worker is started or parked.
std::function<void(LoginThread*)> s_fnWorkerHook;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "login_dlg",
                            nLine, strText);
}

// What the login form shows in mode 0: the start-up record, or the
// installation's defaults when the record holds no server, user or password.
struct FormValues
{
    QString strAddr;
    int nPort = 0;
    QString strUser;
    QString strPassword;
    QString strCloudUser;
    QString strCloudPwd;
    int nSavePwd = 0;
    int nAutoLogin = 0;
    // 1 means cloud login; any other value is treated as server login.
    int nLoginType = 0;
    int nCloudRegion = 0;
};

// param is filled too, because SetDlgMode needs the raw record next to the filtered values. The
// passwords in the result stay empty when nSavePwd is not 1, unless the installation's defaults
// are read below.
FormValues ReadFormValues(CStartupParam& param)
{
    Svc()->GetSysConfig(SYSCFG_STARTUP, param);
    FormValues v;
    v.strAddr = QString::fromStdString(param.strServerIp);
    v.nPort = param.nPort;
    v.strUser = QString::fromStdString(param.strUser);
    v.strCloudUser = QString::fromStdString(param.strCloudUser);
    v.nSavePwd = param.nSavePwd;
    v.nAutoLogin = param.nAutoLogin;
    v.nLoginType = param.nLoginType;
    v.nCloudRegion = param.nCloudRegion;
    // A password stored only for the automatic login is not shown.
    if (param.nSavePwd == 1) {
        v.strPassword = LoginSecret::Reveal(param.strPassword);
        v.strCloudPwd = LoginSecret::Reveal(param.strCloudPwd);
    }
    // All three fields must be empty before the defaults apply. A record with a user but no
    // address, for example, is shown as it is, with the address left blank.
    if (param.strServerIp.empty() && param.strUser.empty() && param.strPassword.empty()) {
        LoginDefaults(ServerHistory::DefaultIniPath()).Read(v.strAddr, v.strUser, v.strPassword);
        // The callers fill the password field when nSavePwd is 1, so without this the default
        // password would not appear.
        v.nSavePwd = 1;
        // Nothing stored yet: the region list keeps its edition's choice.
        v.nCloudRegion = -1;
    }
    return v;
}

} // namespace

LoginDlg* LoginDlg::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new LoginDlg(ModeLogin, nullptr);
    return s_pInstance;
}

// Deleting null does nothing, and the destructor clears s_pInstance, so calling this twice is
// harmless.
void LoginDlg::ReleaseInstance()
{
    delete s_pInstance;
}

void LoginDlg::SetMessageHandler(std::function<int(int, const QString&)> fnHandler)
{
    s_fnMessageHandler = std::move(fnHandler);
}

void LoginDlg::SetWorkerHook(std::function<void(LoginThread*)> fnHook)
{
    s_fnWorkerHook = std::move(fnHook);
}

// The order of the steps matters: widgets are prepared before their signals are connected, the
// lists are filled before SetDlgMode selects entries in them, and service events are attached
// last, when the dialog is ready to handle them.
LoginDlg::LoginDlg(int nMode, QWidget* parent)
    : WaitTaskDialog(parent)
    , m_pUi(new Ui::LoginDlg)
{
    m_pUi->setupUi(this);

    m_pUi->checkAutoLogin->setText(tr("Auto Login"));
    m_pUi->checkRemPsw->setText(tr("Save Password"));
    // Renaming has to follow setupUi. That call connects on_btnLogin_clicked,
    // on_btnLoginServe_clicked and on_btn_Close_clicked by object name, and btn_Close gets another
    // name here. Several widgets share one name, so a search by object name does not identify a
    // single widget.
    m_pUi->LoginFrm->setObjectName(QStringLiteral("LoginFrame"));
    m_pUi->LoginFrameTitle->setObjectName(QStringLiteral("LoginFrame"));
    m_pUi->cbxModeType->setObjectName(QStringLiteral("LangComboBox"));
    m_pUi->cbxLanguage->setObjectName(QStringLiteral("LangComboBox"));
    m_pUi->btn_Close->setObjectName(QStringLiteral("LoginCloseBtn"));
    m_pUi->MiniModeWidget->setObjectName(QStringLiteral("LoginWidget"));
    m_pUi->frame_TabBar->setObjectName(QStringLiteral("PanelFrame6"));
    m_pUi->BtnIPLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    m_pUi->BtnCloudLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    m_pUi->Box_1->setObjectName(QStringLiteral("LoginWidget"));
    m_pUi->frame->setObjectName(QStringLiteral("LoginFrame"));
    m_pUi->frame_2->setObjectName(QStringLiteral("LoginFrame"));
    m_pUi->Box->setObjectName(QStringLiteral("LoginWidget"));
    m_pUi->frame_User->setObjectName(QStringLiteral("frame_Pwd"));
    m_pUi->checkRemPsw->setObjectName(QStringLiteral("LoginCheck"));
    m_pUi->checkAutoLogin->setObjectName(QStringLiteral("LoginCheck"));
    m_pUi->BtnIPLogin->setCheckable(true);
    m_pUi->BtnCloudLogin->setCheckable(true);
    const QList<QPair<QPushButton*, const char*>> lstGlyph{
        {m_pUi->btnInputUser, ":/pic/login/user.png"}, {m_pUi->btnInputPwd, ":/pic/login/password.png"},
        {m_pUi->clearPassword, ":/pic/login/clear.png"}, {m_pUi->btnLoginServe, ":/pic/login/edit.png"},
        {m_pUi->btn_Close, ":/pic/login/close.png"}};
    for (const auto& glyph : lstGlyph) {
        glyph.first->setIcon(QIcon(QString::fromLatin1(glyph.second)));
        glyph.first->setIconSize(QSize(16, 16));
        glyph.first->setFlat(true);
    }

    setModal(true);
    SetInputLimits();
    m_pUi->cbxServer->setFixedWidth(136);
    for (QComboBox* pCombo : {m_pUi->cbxServer, m_pUi->cbxLanguage, m_pUi->cbxModeType, m_pUi->cbxSerArea})
        pCombo->setView(new QListView(pCombo));
    // The delegate is installed on the combo's current view, so this must come after setView
    // above.
    m_pServerDelegate = new LoginCbxDelegate;
    m_pUi->cbxServer->setItemDelegate(m_pServerDelegate);
    m_pUi->cbxServer->view()->setMouseTracking(true);
    // Being exclusive, the group unchecks one button when the other is checked, so a single switch
    // runs both toggled handlers, first with false for the old button and then with true for the
    // new one.
    m_pLoginTypeGroup = new QButtonGroup(this);
    m_pLoginTypeGroup->setExclusive(true);
    m_pLoginTypeGroup->addButton(m_pUi->BtnIPLogin);
    m_pLoginTypeGroup->addButton(m_pUi->BtnCloudLogin);
    m_pUi->clearPassword->hide();
    m_pUi->cbxSerArea->setEditable(false);
    m_pUi->btnLogin->setDefault(true);
    m_pUi->frame_2->hide();
    // The toggled handlers are not connected yet, so this sets the starting tab without loading
    // any user or password.
    m_pUi->BtnIPLogin->setChecked(true);
    m_pUi->frame_serarea->hide();

    m_pInitThread = new QThread;
    m_pCloudDevDlg = new LoginCloudDevice(nullptr);
    m_pProgress = new LoginProgress(this);
    m_pInitWorker = new CSwitchUserBackgroud;
    m_pUi->cbxModeType->addItem(tr("Simplified Mode"), 0);
    m_pUi->cbxModeType->addItem(tr("Full Mode"), 1);
    // Both connections are queued: the initialisation runs on m_pInitThread, and its end is
    // handled on the dialog's own thread, where widgets may be touched.
    connect(this, &LoginDlg::sig_initSvc, m_pInitWorker, &CSwitchUserBackgroud::OnSwitchInitSvc,
            Qt::QueuedConnection);
    connect(m_pInitWorker, &CSwitchUserBackgroud::init_finished, this, &LoginDlg::OnLoadFinished,
            Qt::QueuedConnection);
    // The worker is deleted through its own thread's last event processing, which is why the
    // destructor does not delete it.
    connect(m_pInitThread, &QThread::finished, m_pInitWorker, &QObject::deleteLater);
    // An object with a parent cannot be moved to another thread, so the worker was created without
    // one.
    m_pInitWorker->moveToThread(m_pInitThread);
    m_pInitThread->start(QThread::InheritPriority);

    // Runs before currentIndexChanged is connected, so restoring the stored mode does not write it
    // back to the settings.
    RestoreLoginFormMode();

    connect(m_pServerDelegate, &LoginCbxDelegate::deleteItem, this, &LoginDlg::OnDeleteItem);
    connect(m_pUi->EditIP, &QLineEdit::textChanged, this, &LoginDlg::onEditIPTextChanged);
    connect(m_pUi->cbxLanguage, &QComboBox::textActivated, this,
            &LoginDlg::OnLanguageChanged);
    connect(m_pUi->cbxModeType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LoginDlg::OnLoginFormModeChanged);
    connect(m_pUi->FullModeWidget, &FullModeLoginForm::sigFullModeLogin, this, &LoginDlg::FullModeLogin);
    connect(m_pUi->BtnIPLogin, &QPushButton::toggled, this, &LoginDlg::onBtnIPClicked);
    connect(m_pUi->BtnCloudLogin, &QPushButton::toggled, this, &LoginDlg::onBtnCloudClicked);
    connect(m_pUi->lineEdit_Pwd, &QLineEdit::textChanged, this, &LoginDlg::OnClearVisable);
    connect(m_pUi->clearPassword, &QPushButton::clicked, this, &LoginDlg::OnClearPwd);
    // Queued, so Update returns to the service before these handlers open message boxes or start a
    // reconnection.
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    connect(this, &LoginDlg::sigRoleUpdate_Logout, this, &LoginDlg::slotLogoutAlarm, Qt::QueuedConnection);

    // Fills the region list that SetDlgMode selects from; in the reverse order the stored region
    // would not be found.
    InitLanguageList();
    SetDlgMode(nMode);

    std::list<tagEventGroup> lstGroup{EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION};
    Svc()->AttachServiceEvent(this, lstGroup);
}

LoginDlg::~LoginDlg()
{
    // Detached first, so that no service event reaches a dialog that is being taken apart.
    std::list<tagEventGroup> lstGroup{EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION};
    Svc()->DetachServiceEvent(this, lstGroup);
    ReloginMessageBox::ReleaseInstance();
    // quit lets the event loop end and wait blocks until a running initialisation has returned. A
    // QThread must not be deleted while it is still running.
    m_pInitThread->quit();
    m_pInitThread->wait();
    delete m_pInitThread;
    delete m_pServerDelegate;
    delete m_pCloudDevDlg;
    // A parked login was not handed to StartTask, so it still belongs to this dialog.
    delete m_pPendingLogin;
    delete m_pFrame;
    delete m_pUi;
    // Other instances can exist beside the shared one, and destroying one of those must not clear
    // the pointer.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

// ---- form ---------------------------------------------------------------

void LoginDlg::SetInputLimits()
{
    // Also called from RetranslateTexts, so these settings have to stay repeatable.
    m_pUi->lineEdit_UserName->setMaxLength(32);
    m_pUi->lineEdit_UserName->SetInputLimit(1, 32, 1);
    m_pUi->lineEdit_Pwd->setMaxLength(32);
    m_pUi->lineEdit_Pwd->setEchoMode(QLineEdit::Password);
    m_pUi->lineEdit_Pwd->SetInputLimit(7, 32, 9);
    // Ports 1 to 65535; the upper bound is passed first.
    m_pUi->editPort->SetNumRange(65535, 1, nullptr);
    m_pUi->cbxServer->lineEdit()->setMaxLength(64);
    PasteGuard::Install(m_pUi->cbxServer->lineEdit());
}

// Texts set in code do not follow a new translator by themselves, so OnLanguageChanged calls this
// after loading one. The entries keep their data and selection, so no mode or region changes.
void LoginDlg::RetranslateTexts()
{
    m_pUi->lblCurSvr->setText(tr("Current device address:"));
    m_pUi->lblPort->setText(tr("Port"));
    m_pUi->lblSvr->setText(tr("IP"));
    m_pUi->btnLogin->setText(m_nDlgMode == ModeSwitchUser ? tr("Switch User") : tr("Login"));
    m_pUi->checkAutoLogin->setText(tr("Auto Login"));
    m_pUi->checkRemPsw->setText(tr("Save Password"));
    m_pUi->BtnIPLogin->setText(tr("IP/Domain"));
    m_pUi->BtnCloudLogin->setText(tr("Cloud"));
    m_pUi->cbxModeType->setItemText(0, tr("Simplified Mode"));
    m_pUi->cbxModeType->setItemText(1, tr("Full Mode"));
    // The region code stored as item data finds the name again, whatever language is displayed
    // now.
    for (int i = 0; i < m_pUi->cbxSerArea->count(); ++i)
        m_pUi->cbxSerArea->setItemText(i, LanguageList::RegionName(m_pUi->cbxSerArea->itemData(i).toInt()));
    m_pUi->FullModeWidget->RetranslateTexts();
    SetInputLimits();
}

// Builds the form for a mode from the start-up record, the running session and the last login. It
// changes fields and visibility but does not show a hidden dialog; the callers do that.
void LoginDlg::SetDlgMode(int nMode)
{
    const int nPrevMode = m_nDlgMode;
    // Set before any button is checked below: the toggled handlers read it to decide whether they
    // load the stored user and password or clear both fields.
    m_nDlgMode = nMode;
    // Unlocking checks the session's own password: no format rule to tell
    // while it is typed.
    m_pUi->lineEdit_Pwd->SetInputLimit(7, 32, nMode == ModeLock ? 1 : 9);
    m_pUi->lineEdit_Pwd->setEchoMode(QLineEdit::Password);
    LoadServerHistory();
    m_pUi->btnLogin->setText(tr("Login"));
    const Qt::WindowFlags flagsWanted = Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint;
    if ((windowFlags() & flagsWanted) != flagsWanted) {
        const bool bVisible = isVisible();
        // setWindowFlags hides the window, so a visible dialog has to be shown again. The test
        // above avoids that flicker when the flags are already set.
        setWindowFlags(windowFlags() | flagsWanted);
        if (bVisible)
            show();
    }

    CStartupParam param;
    const FormValues v = ReadFormValues(param);
    QLineEdit* pServerEdit = m_pUi->cbxServer->lineEdit();

    if (nMode == ModeLogin) {
        m_pUi->frame_TabBar->show();
        m_pUi->checkAutoLogin->show();
        m_pUi->checkRemPsw->show();
        m_pUi->frame->show();
        m_pUi->cbxLanguage->show();
        m_pUi->cbxModeType->show();
        m_pUi->btn_Close->show();
        m_pUi->frame_2->hide();
        m_pUi->cbxServer->setEnabled(true);
        m_pUi->editPort->setEnabled(true);
        m_pUi->btnLoginServe->show();

        pServerEdit->setText(v.strAddr);
        // Fires onEditIPTextChanged when the text differs, which copies the address into the
        // combo's edit. Both fields therefore hold the same address, whichever of them
        // LoadServerHistory left visible.
        m_pUi->EditIP->setText(v.strAddr);
        m_pUi->lblCurAddr->setText(v.strAddr);
        m_pUi->editPort->setText(v.nPort > 0 ? QString::number(v.nPort) : QString());
        if (v.strAddr.isEmpty()) {
            m_pUi->frame_IP->show();
            m_pUi->frame->hide();
            m_pUi->frame_2->show();
            // Set before the tab button is checked, because onBtnIPClicked chooses between frame
            // and frame_2 by this flag.
            m_bAddrEditMode = true;
        }
        // This fill is needed although the toggled handlers load the same values: setChecked emits
        // nothing when the button is checked already, and then these texts are the ones that stay.
        if (v.nLoginType == 1) {
            m_pUi->lineEdit_UserName->setText(v.strCloudUser);
            if (v.nSavePwd == 1)
                m_pUi->lineEdit_Pwd->setText(v.strCloudPwd);
        } else {
            m_pUi->lineEdit_UserName->setText(v.strUser);
            if (v.nSavePwd == 1)
                m_pUi->lineEdit_Pwd->setText(v.strPassword);
        }
        m_pUi->checkAutoLogin->setChecked(v.nAutoLogin == 1);
        m_pUi->checkRemPsw->setChecked(v.nSavePwd == 1);
        if (v.nLoginType == 1)
            m_pUi->BtnCloudLogin->setChecked(true);
        else
            m_pUi->BtnIPLogin->setChecked(true);
        // With nothing stored the region is -1, which is meant to match no entry, so the choice
        // made by InitLanguageList stands.
        SelectCloudRegion(v.nCloudRegion);
    } else {
        m_pUi->cbxLanguage->hide();
        m_pUi->cbxModeType->hide();
        m_pUi->FullModeWidget->hide();
        m_pUi->MiniModeWidget->show();

        // The session may be gone already (a session ended by the server):
        // then the last login, and after it the start-up record, give the
        // address and the user.
        CUserBean user;
        Svc()->SessionQueryUserInfo(user);
        QString strAddr = QString::fromStdString(user.strServerIp);
        int nPort = user.nPort;
        QString strUserName = QString::fromStdString(user.strUserName);
        if (strAddr.isEmpty()) {
            // Address and port follow the same test on strIp, so the address of one source is not
            // combined with the port of another. The last login comes first and the start-up
            // record second.
            strAddr = QString::fromStdString(m_oLoginInfo.strIp.empty() ? param.strServerIp : m_oLoginInfo.strIp);
            nPort = m_oLoginInfo.strIp.empty() ? param.nPort : m_oLoginInfo.nPort;
        }
        // Tested apart from the address, since a session may still report its server but no user
        // name.
        if (strUserName.isEmpty())
            strUserName = QString::fromStdString(m_oLoginInfo.strUser.empty() ? param.strUser : m_oLoginInfo.strUser);

        pServerEdit->setText(strAddr);
        m_pUi->EditIP->setText(strAddr);
        m_pUi->lblCurAddr->setText(strAddr);
        m_pUi->editPort->setText(nPort > 0 ? QString::number(nPort) : QString());
        m_pUi->checkAutoLogin->setChecked(param.nAutoLogin == 1);
        m_pUi->checkRemPsw->setChecked(param.nSavePwd == 1);

        if (param.nLoginType == 1) {
            m_pUi->frame->hide();
            m_pUi->frame_2->hide();
            m_pUi->frame_serarea->show();
        } else {
            m_pUi->frame_IP->show();
            m_pUi->frame->show();
            m_pUi->frame_2->hide();
            m_pUi->frame_serarea->hide();
        }
        // The address opens in its compact row again. This comes before the button is checked,
        // because onBtnIPClicked reads the flag.
        m_bAddrEditMode = false;
        // May run a toggled handler, which clears user and password outside ModeLogin. The
        // branches below therefore fill both fields after this step; filled earlier, they could be
        // emptied again.
        if (param.nLoginType == 1)
            m_pUi->BtnCloudLogin->setChecked(true);
        else
            m_pUi->BtnIPLogin->setChecked(true);
        SelectCloudRegion(param.nCloudRegion);
        m_pUi->frame_TabBar->show();
        m_pUi->lineEdit_UserName->setEnabled(true);
        m_pUi->cbxServer->setEnabled(true);
        m_pUi->editPort->setEnabled(true);
        m_pUi->cbxSerArea->setEnabled(true);
        m_pUi->btnLoginServe->show();
        m_pUi->checkAutoLogin->show();
        m_pUi->checkRemPsw->show();
        m_pUi->btn_Close->show();

        // A cloud login shows the stored cloud account, not the user name reported by the session.
        const QString strNameShown =
            param.nLoginType == 1 ? QString::fromStdString(param.strCloudUser) : strUserName;
        // Locked, the form accepts a password and nothing else: who and where are shown but cannot
        // be edited, and the ways to close it or change the login kind are hidden.
        if (nMode == ModeLock) {
            m_pUi->lineEdit_UserName->setText(strNameShown);
            m_pUi->lineEdit_Pwd->clear();
            m_pUi->lineEdit_Pwd->setFocus();
            m_pUi->frame_TabBar->hide();
            m_pUi->btnLoginServe->hide();
            m_pUi->checkAutoLogin->hide();
            m_pUi->checkRemPsw->hide();
            m_pUi->btn_Close->hide();
            m_pUi->lineEdit_UserName->setEnabled(false);
            m_pUi->cbxServer->setEnabled(false);
            m_pUi->editPort->setEnabled(false);
            m_pUi->cbxSerArea->setEnabled(false);
        } else if (nMode == ModeRelogin) {
            m_pUi->cbxLanguage->show();
            m_pUi->cbxModeType->show();
            m_pUi->cbxServer->setEnabled(true);
            m_pUi->editPort->setEnabled(true);
            m_pUi->btnLoginServe->show();
            // The form kind follows the selected entry, where 1 is the full form. The shared code
            // above showed the simplified one, so both are set again.
            const bool bFull = m_pUi->cbxModeType->currentData().toInt() == 1;
            m_pUi->MiniModeWidget->setVisible(!bFull);
            m_pUi->FullModeWidget->setVisible(bFull);
            m_pUi->lineEdit_UserName->setText(strNameShown);
            // Only a password the operator saved comes back; never the
            // session's own record.
            if (nPrevMode == ModeLock || param.nSavePwd != 1)
                m_pUi->lineEdit_Pwd->clear();
            else
                m_pUi->lineEdit_Pwd->setText(param.nLoginType == 1 ? v.strCloudPwd : v.strPassword);
            m_pUi->lineEdit_Pwd->setFocus();
        } else {
            m_pUi->cbxServer->setEnabled(true);
            m_pUi->editPort->setEnabled(true);
            m_pUi->btnLoginServe->show();
            m_pUi->lineEdit_UserName->clear();
            m_pUi->lineEdit_UserName->setFocus();
            m_pUi->lineEdit_Pwd->clear();
            // The address rows are hidden, but cbxServer still holds the session's address, and
            // on_btnLogin_clicked logs the new user in there.
            m_pUi->frame->hide();
            m_pUi->frame_2->hide();
            m_pUi->checkAutoLogin->hide();
            m_pUi->checkRemPsw->hide();
            m_pUi->btnLogin->setText(tr("Switch User"));
        }
    }
    // The choice between server and cloud login stays offered, except on
    // the lock screen (hidden above).
}

// Sets the visibility itself instead of leaving it to OnLoginFormModeChanged, because
// setCurrentIndex emits nothing when the index stays the same, and at construction the signal is
// not connected yet.
void LoginDlg::RestoreLoginFormMode()
{
    int nFormMode = 0;
    Svc()->GetSysConfig(SYSCFG_LOGIN_FORM_MODE, nFormMode);
    const int nIndex = m_pUi->cbxModeType->findData(nFormMode);
    // A stored mode that is not offered leaves the form as it is.
    if (nIndex < 0)
        return;
    m_pUi->cbxModeType->setCurrentIndex(nIndex);
    m_pUi->FullModeWidget->setVisible(nFormMode == 1);
    m_pUi->MiniModeWidget->setVisible(nFormMode != 1);
}

void LoginDlg::OnLoginFormModeChanged(int /*nIndex*/)
{
    const QVariant data = m_pUi->cbxModeType->currentData();
    // Without a current entry there is no data, and nothing is stored.
    if (!data.isValid())
        return;
    int nFormMode = data.toInt();
    m_pUi->FullModeWidget->setVisible(nFormMode == 1);
    m_pUi->MiniModeWidget->setVisible(nFormMode != 1);
    Svc()->SetSysConfig(SYSCFG_LOGIN_FORM_MODE, nFormMode);
}

// Runs for both directions of the toggle. With false it just shows frame_IP; when the cloud button
// was chosen, onBtnCloudClicked runs next and hides it again.
void LoginDlg::onBtnIPClicked(bool bChecked)
{
    m_pUi->frame_IP->show();
    if (!bChecked)
        return;
    m_bCloudLogin = false;
    // The address row returns as the user left it: the edit row if editing had been opened before,
    // the compact row otherwise.
    m_pUi->frame->setVisible(!m_bAddrEditMode);
    m_pUi->frame_2->setVisible(m_bAddrEditMode);
    m_pUi->frame_serarea->hide();
    // Before a login each tab shows its own stored user. In the other modes the fields are
    // emptied, so that credentials of one login kind are not carried over to the other.
    if (m_nDlgMode == ModeLogin) {
        CStartupParam param;
        const FormValues v = ReadFormValues(param);
        m_pUi->lineEdit_UserName->setText(v.strUser);
        if (v.nSavePwd == 1)
            m_pUi->lineEdit_Pwd->setText(v.strPassword);
        else
            m_pUi->lineEdit_Pwd->clear();
    } else {
        m_pUi->lineEdit_UserName->clear();
        m_pUi->lineEdit_Pwd->clear();
    }
}

void LoginDlg::onBtnCloudClicked(bool bChecked)
{
    if (!bChecked)
        return;
    // Decides how the next worker logs in, how its result is handled and which fields
    // SaveLoginParams writes.
    m_bCloudLogin = true;
    m_pUi->frame_IP->hide();
    m_pUi->frame->hide();
    m_pUi->frame_2->hide();
    m_pUi->frame_serarea->show();
    if (m_nDlgMode == ModeLogin) {
        CStartupParam param;
        const FormValues v = ReadFormValues(param);
        m_pUi->lineEdit_UserName->setText(v.strCloudUser);
        if (v.nSavePwd == 1)
            m_pUi->lineEdit_Pwd->setText(v.strCloudPwd);
        else
            m_pUi->lineEdit_Pwd->clear();
    } else {
        m_pUi->lineEdit_UserName->clear();
        m_pUi->lineEdit_Pwd->clear();
    }
}

// Connected by name in setupUi. The flag stays set, so going to the cloud tab and back opens the
// edit row again.
void LoginDlg::on_btnLoginServe_clicked()
{
    m_pUi->frame_IP->show();
    m_pUi->frame->hide();
    m_pUi->frame_2->show();
    m_bAddrEditMode = true;
}

// A one-way copy: login, saving and history read the address from the combo's edit, even while the
// combo is hidden.
void LoginDlg::onEditIPTextChanged(const QString& strText)
{
    m_pUi->cbxServer->lineEdit()->setText(strText);
}

void LoginDlg::OnClearVisable(const QString& strText)
{
    m_pUi->clearPassword->setVisible(!strText.isEmpty());
}

void LoginDlg::OnClearPwd()
{
    m_pUi->lineEdit_Pwd->clear();
}

// ---- server history, languages, regions ------------------------------------

void LoginDlg::LoadServerHistory()
{
    // Swaps the two address fields: the combo with its list when there is a history, the plain
    // EditIP when there is none.
    const QStringList lst = ServerHistory(ServerHistory::DefaultIniPath()).Load();
    QLineEdit* pEdit = m_pUi->cbxServer->lineEdit();
    // Kept because clear and addItems change the edit: filling an empty combo selects its first
    // entry and would replace the address the user sees.
    const QString strText = pEdit->text();
    if (lst.isEmpty()) {
        m_pUi->cbxServer->clear();
        pEdit->setText(strText);
        m_pUi->cbxServer->hide();
        m_pUi->EditIP->show();
        return;
    }
    m_pUi->cbxServer->clear();
    m_pUi->cbxServer->addItems(lst);
    pEdit->setText(strText);
    m_pUi->EditIP->hide();
    m_pUi->cbxServer->show();
}

void LoginDlg::SaveServerHistory()
{
    // An address that is listed already, is empty or contains the separator leaves the history
    // unchanged.
    ServerHistory(ServerHistory::DefaultIniPath()).Add(m_pUi->cbxServer->lineEdit()->text());
}

void LoginDlg::RemoveServerHistory(const QString& strAddr)
{
    ServerHistory(ServerHistory::DefaultIniPath()).Remove(strAddr);
}

void LoginDlg::OnDeleteItem(QModelIndex index)
{
    if (!index.isValid())
        return;
    // Read before removeItem, after which the index no longer refers to this row.
    const QString strText = index.data().toString();
    m_pUi->cbxServer->removeItem(index.row());
    RemoveServerHistory(strText);
    // With the last entry gone the form returns to the plain field, as LoadServerHistory would
    // arrange it for an empty history.
    if (m_pUi->cbxServer->count() == 0) {
        m_pUi->cbxServer->hidePopup();
        m_pUi->cbxServer->hide();
        m_pUi->EditIP->clear();
        m_pUi->EditIP->show();
        m_pUi->EditIP->setFocus();
    }
}

void LoginDlg::InitLanguageList()
{
    m_pUi->cbxLanguage->clear();
    CCustomizedInfo info;
    Svc()->GetSysConfig(SYSCFG_CUSTOMIZED, info);
    for (const LanguageEntry& entry : LanguageList::Build(info.mapLanguage, LanguageList::DefaultLangDir()))
        m_pUi->cbxLanguage->addItem(entry.strName, entry.strCode);

    std::string strLang;
    Svc()->GetSysConfig(SYSCFG_LANGUAGE, strLang);
    const QString strCode = QString::fromStdString(strLang);
    // A stored code that is not in the list gives index -1: no language is selected, and
    // SelectedLanguage returns an empty string.
    m_pUi->cbxLanguage->setCurrentIndex(m_pUi->cbxLanguage->findData(strCode));
    ApplyLogoStyle(strCode);

    int nSelected = 0;
    // Regions also picks the entry to preselect and returns it through nSelected. SetDlgMode
    // replaces that choice when the stored region is in the list.
    const QList<RegionEntry> lstRegion = LanguageList::Regions(!info.strIntlOnly.empty(),
                                                               QString::fromStdString(info.strLanguage), nSelected);
    m_pUi->cbxSerArea->clear();
    for (const RegionEntry& region : lstRegion)
        m_pUi->cbxSerArea->addItem(region.strText, region.nCode);
    m_pUi->cbxSerArea->setCurrentIndex(nSelected);
}

void LoginDlg::ApplyLogoStyle(const QString& strCode)
{
    const QString strStyle = LanguageList::LoginLogoStyle(strCode);
    // A language without its own style keeps the logos shown at the moment.
    if (strStyle.isEmpty())
        return;
    m_pUi->logo->setStyleSheet(strStyle);
    // There may be no frame before the first login; EnterMainFrame applies the style when it
    // builds one.
    if (m_pFrame)
        m_pFrame->SetLogoStyle(LanguageList::FrameLogoStyle(strCode));
}

void LoginDlg::SelectCloudRegion(int nRegion)
{
    const int nIndex = m_pUi->cbxSerArea->findData(nRegion);
    // A region that is not offered leaves the current choice untouched.
    if (nIndex >= 0)
        m_pUi->cbxSerArea->setCurrentIndex(nIndex);
}

// Changes the running program but not the settings. SaveLanguage stores the choice in
// EnterMainFrame, so a language tried out without logging in is not kept.
void LoginDlg::OnLanguageChanged(const QString& /*strText*/)
{
    const QString strCode = m_pUi->cbxLanguage->currentData().toString();
    if (!LanguageList::IsValidCode(strCode)) {
        Log(3, __LINE__, QStringLiteral("Invalid language code [%1]").arg(strCode));
        return;
    }
    // Must come before RetranslateTexts, since tr takes its texts from the translators installed
    // at that moment.
    LoadTranslator(strCode);
    ApplyLogoStyle(strCode);
    RetranslateTexts();
    // Both shared objects are dropped, so that the next use creates them with texts in the new
    // language.
    MyMessagBox::ReleaseInstance();
    TxtErrCode::ReleaseInstance();
}

QString LoginDlg::SelectedLanguage() const
{
    return m_pUi->cbxLanguage->currentData().toString();
}

int LoginDlg::SelectedRegion() const
{
    // Gives 0 when no region is selected, because an empty QVariant converts to 0.
    return m_pUi->cbxSerArea->currentData().toInt();
}

void LoginDlg::SaveLanguage()
{
    const QString strCode = SelectedLanguage();
    if (!LanguageList::IsValidCode(strCode))
        return;
    std::string strStored;
    Svc()->GetSysConfig(SYSCFG_LANGUAGE, strStored);
    // An unchanged language is not written again.
    if (strStored == strCode.toStdString())
        return;
    std::string strNew = strCode.toStdString();
    Svc()->SetSysConfig(SYSCFG_LANGUAGE, strNew);
}

// ---- login -------------------------------------------------------------------

void LoginDlg::ShowMsg(const QString& strText)
{
    if (s_fnMessageHandler)
        s_fnMessageHandler(MyMessagBox::KindOk, strText);
    else
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
}

// True for result 0; otherwise the failure is shown and false returned. bQuit is set to false on
// both paths, so the caller never reads an uninitialised value.
bool LoginDlg::CheckLoginResult(int nResult, bool& bQuit)
{
    bQuit = false;
    if (nResult == 0)
        return true;
    // Queried after the failure, because the text may name the remaining attempts and the lock
    // time from that answer.
    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    ShowMsg(LoginResult::FailureText(nResult, user.nRemainTimes, user.nLockMinutes));
    return false;
}

// Returns true when the session may be used. The refusals for server role or version end the
// session through Logout; bQuit becomes true when the upgrade dialog was accepted.
bool LoginDlg::CheckLoginVersion(int nResult, bool& bQuit)
{
    bQuit = false;
    // A reconnection asks nothing about versions or server roles; the plain result decides.
    if (m_bRelogin)
        return nResult == 0;
    if (nResult == 2126) {
        ShowMsg(tr("Login failed. You cannot log in to a slave or secondary server."));
        Logout(true);
        return false;
    }
    // A standby server is reported, but the login goes on.
    if (Svc()->IsStandby() != 0)
        ShowMsg(tr("The primary server is down, and you are logging in to the secondary server. For service "
                   "stability, please restore the primary server as soon as possible."));

    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    if (user.nVerMismatch != 0) {
        if (nResult == 2067) {
            ShowMsg(tr("Login failed. Please download a client version that matches the server version."));
            Logout(true);
            return false;
        }
        // The starting value counts when the notice is skipped: result 2066 goes to ActionFor as
        // ChoiceUpgrade without asking, while result 0 with differing versions lets the user
        // choose.
        int nChoice = LoginLowerVerDlg::ChoiceUpgrade;
        if (nResult != 2066) {
            LoginLowerVerDlg oNotice(this);
            nChoice = oNotice.exec();
        }
        switch (LoginLowerVerDlg::ActionFor(nChoice, nResult)) {
        case LoginLowerVerDlg::ActionProceed:
            return true;
        case LoginLowerVerDlg::ActionUpgrade: {
            const CCloudDevBean oDev = m_pCloudDevDlg ? m_pCloudDevDlg->ChosenDevice() : CCloudDevBean();
            LoginVerDlg oUpgrade(m_oLoginInfo, oDev, m_bCloudLogin, this);
            // Accepting closes the login dialog and asks the caller to quit. The session is ended
            // below whether or not the dialog was accepted.
            if (oUpgrade.exec() == QDialog::Accepted) {
                bQuit = true;
                reject();
            }
            Logout(true);
            return false;
        }
        case LoginLowerVerDlg::ActionRefuse:
            // Continue does not carry a failed login into the main window.
            if (nChoice == LoginLowerVerDlg::ChoiceContinue)
                ShowMsg(LoginResult::FailureText(nResult, user.nRemainTimes, user.nLockMinutes));
            Logout(true);
            return false;
        }
    }
    // Reached when the versions agree; a failure of another kind still has to be reported.
    if (nResult != 0) {
        ShowMsg(LoginResult::FailureText(nResult, user.nRemainTimes, user.nLockMinutes));
        return false;
    }
    return true;
}

// Also called by keyPressEvent for Return and Enter. The mode decides what the button does: unlock
// the session, check a device user first, or end the old session and start a worker.
void LoginDlg::on_btnLogin_clicked()
{
    if (!isVisible())
        return;
    // One login at a time; a worker that is no longer wanted does not count.
    if ((IsTaskRunning() && m_nWantedSerial != 0) || m_pPendingLogin)
        return;

    const QString strAddr = m_pUi->cbxServer->lineEdit()->text();
    if (!LoginResult::CheckUsername(strAddr.toStdString())) {
        ShowMsg(tr("Invalid IP address."));
        return;
    }
    const QString strUser = m_pUi->lineEdit_UserName->text();
    if (strUser.isEmpty()) {
        ShowMsg(tr("Please enter the username."));
        return;
    }
    const QString strPassword = m_pUi->lineEdit_Pwd->text();
    // An empty or non-numeric port field gives 0.
    const int nPort = m_pUi->editPort->text().toInt();

    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    switch (m_nDlgMode) {
    case ModeSwitchUser:
        // In this login mode the session is with a device, so the new user is checked against the
        // same address and port, and the login goes through FullModeLogin instead of a worker.
        if (user.nLoginMode == 1) {
            CDeviceBean device;
            device.strIp = user.strServerIp;
            device.nPort = user.nPort;
            device.strUser = strUser.toStdString();
            device.strPassword = strPassword.toStdString();
            device.strName = user.strDevName;
            // The device answers for the new user before the session ends:
            // refused, the current session stays.
            if (const int nCheck = Svc()->VerifyLoginDev(device)) {
                ShowMsg(LoginResult::FailureText(nCheck, user.nRemainTimes, user.nLockMinutes));
                return;
            }
            // The true argument ends the current session before the new login, which the check
            // above has made likely to succeed.
            FullModeLogin(true, device);
            return;
        }
        Logout(true);
        break;
    case ModeLock:
        // Unlocking checks the running session and starts no new login. On a wrong password the
        // dialog stays open.
        if (Svc()->SessionUnlock(strPassword.toStdString()) != 0) {
            ShowMsg(tr("Incorrect password."));
        } else {
            m_pUi->lineEdit_Pwd->clear();
            accept();
        }
        return;
    case ModeRelogin:
        // Hides the frame and ends what may be left of the old session before the worker starts a
        // new one.
        Logout(true);
        break;
    default:
        break;
    }

    // The last argument marks the worker as no retry, so OnTaskResult stores the settings on
    // success and returns to this form on failure.
    auto* pThread = new LoginThread(strAddr.toStdString(), nPort, strUser.toStdString(), strPassword.toStdString(),
                                    SelectedRegion(), m_bCloudLogin, false);
    m_bRelogin = false;
    RunWorker(pThread, true);
}

// Takes over pThread. The newest worker becomes the wanted one; an older one that is still running
// finishes, but its result no longer counts.
void LoginDlg::RunWorker(LoginThread* pThread, bool bShowWait)
{
    if (s_fnWorkerHook)
        s_fnWorkerHook(pThread);
    m_nWantedSerial = pThread->Serial();
    m_bHandleResult = true;
    if (IsTaskRunning()) {
        // A worker nobody waits for is still finishing its attempt: this one
        // starts when that has ended (OnTaskResult).
        delete m_pPendingLogin;
        // At most one login is parked: a newer one replaces it. The wait display starts at once,
        // because to the user the login is already under way.
        m_pPendingLogin = pThread;
        m_bPendingShowWait = bShowWait;
        if (bShowWait)
            ShowWait(true);
        return;
    }
    SetShowWait(bShowWait);
    StartTask(pThread);
}

// Receives the result of each finished worker. It settles the bookkeeping first, then arranges the
// start of a parked login, and after that acts on the result.
void LoginDlg::OnTaskResult(int nRet, TaskThread* pThread)
{
    auto* pLogin = qobject_cast<LoginThread*>(pThread);
    if (!pLogin)
        return;
    // Compared before m_nWantedSerial is reset below. If a reconnection with serial 4 was
    // cancelled and serial 5 is parked, the result of 4 is not current.
    const bool bCurrent = pLogin->Serial() == m_nWantedSerial;
    const bool bRetry = pLogin->IsRetry();
    if (pLogin == m_pReloginThread)
        m_pReloginThread = nullptr;
    if (bCurrent) {
        // 0 means that no result is awaited, which also lets on_btnLogin_clicked accept a new
        // login.
        m_nWantedSerial = 0;
        ReloginMessageBox::ReleaseInstance();
    }

    if (m_pPendingLogin) {
        // Started once this handler has returned and the finished worker is gone.
        QTimer::singleShot(0, this, [this] {
            LoginThread* pNext = m_pPendingLogin;
            // Cleared first, so that a second timer that was queued earlier finds nothing to
            // start.
            m_pPendingLogin = nullptr;
            if (!pNext)
                return;
            // The parked login may have been cancelled or replaced while the timer waited. It was
            // not started, so it can be deleted directly.
            if (pNext->Serial() != m_nWantedSerial) {
                delete pNext;
                return;
            }
            SetShowWait(m_bPendingShowWait);
            StartTask(pNext);
        });
    }

    switch (LoginResult::Decide(bCurrent, m_bHandleResult, bRetry, nRet)) {
    case LoginResult::Ignore:
        Log(2, __LINE__, QStringLiteral("Result %1 of a cancelled login ignored").arg(nRet));
        return;
    case LoginResult::LogoutLate:
        // Nobody waits for this session any more: end it before another starts.
        Log(2, __LINE__, QStringLiteral("A cancelled login succeeded late; its session is ended"));
        // Called directly, while the parked login waits for the timer. The logout therefore hits
        // the late session and not the new one.
        Svc()->SessionLogout();
        return;
    case LoginResult::EnterSession:
        break;
    case LoginResult::ShowFailure:
    case LoginResult::ShowFailureRelogin: {
        // Cloud account errors take their text from the error table; attempts left and lock time
        // are not looked up for them.
        if (m_bCloudLogin && !bRetry) {
            ShowMsg(TxtErrCode::GetInstance()->GetErrText(nRet));
            return;
        }
        bool bQuit = false;
        CheckLoginResult(nRet, bQuit);
        if (bQuit) {
            QCoreApplication::exit(0);
            return;
        }
        if (bRetry) {
            ReloginMessageBox::ReleaseInstance();
            // The failed reconnection falls back to the login form, with the reason that ended the
            // original session.
            ShowForMode(ModeRelogin, static_cast<unsigned int>(m_nReloginReason));
            // The session was already ended when the reconnection began, so just the frame is
            // hidden.
            Logout(false);
        } else if (m_nDlgMode == ModeSwitchUser && Svc()->SessionGetLoginStatus() != 1) {
            // The old session is gone: closing a switch-user dialog now would
            // end the program. Offer the full login form instead.
            const QString strUser = m_pUi->lineEdit_UserName->text();
            SetDlgMode(ModeRelogin);
            // SetDlgMode filled in the stored or last user, so the name just typed is put back,
            // and the password is emptied for another try.
            m_pUi->lineEdit_UserName->setText(strUser);
            m_pUi->lineEdit_Pwd->clear();
            m_pUi->lineEdit_Pwd->setFocus();
        }
        return;
    }
    }

    // For the cloud, success so far covers the account alone; the session still needs a device.
    // The picker opens again after a failed device login, until one succeeds or the user cancels
    // with -1.
    if (m_bCloudLogin && !bRetry) {
        for (;;) {
            const int nChosen = ChooseCloudDevice(false);
            if (nChosen == -1)
                return;
            bool bQuit = false;
            if (CheckLoginResult(nChosen, bQuit))
                break;
            if (bQuit) {
                QCoreApplication::exit(0);
                return;
            }
        }
    } else {
        // Kept for OnRelogin. Taken from the worker, which holds the data that really logged in,
        // whatever the form shows by now.
        m_oLoginInfo.strIp = pLogin->Address();
        m_oLoginInfo.nPort = pLogin->Port();
        m_oLoginInfo.strUser = pLogin->User();
        m_oLoginInfo.strPassword = pLogin->Password();
    }
    // A reconnection brings back the session the stored settings describe.
    if (!bRetry)
        SaveLoginParams();
    accept();
    EnterMainFrame();
}

// Reads the record, changes some fields and writes it back, so that values not touched here
// survive, such as the cloud device or the user and password of the other login kind.
void LoginDlg::SaveLoginParams()
{
    CStartupParam param;
    Svc()->GetSysConfig(SYSCFG_STARTUP, param);
    const bool bAuto = m_pUi->checkAutoLogin->isChecked();
    const bool bSave = m_pUi->checkRemPsw->isChecked();
    param.nAutoLogin = bAuto ? 1 : 0;
    param.nSavePwd = bSave ? 1 : 0;
    param.strServerIp = m_pUi->cbxServer->lineEdit()->text().toStdString();
    param.nPort = m_pUi->editPort->text().toInt();
    param.nLoginType = m_bCloudLogin ? 1 : 0;
    const QString strPassword = m_pUi->lineEdit_Pwd->text();
    if (m_bCloudLogin) {
        param.nCloudRegion = SelectedRegion();
        param.strCloudUser = m_pUi->lineEdit_UserName->text().toStdString();
        // Protect gets both choices, because either can require a stored password. With automatic
        // login on and saving off, AutoLogin can still use it, while ReadFormValues leaves the
        // field blank.
        param.strCloudPwd = LoginSecret::Protect(strPassword, bSave, bAuto);
    } else {
        param.strUser = m_pUi->lineEdit_UserName->text().toStdString();
        param.strPassword = LoginSecret::Protect(strPassword, bSave, bAuto);
    }
    // A failed write is logged and nothing more: the login continues, and the address still goes
    // into the history.
    if (Svc()->SetSysConfig(SYSCFG_STARTUP, param) != 0)
        Log(4, __LINE__, QStringLiteral("Cannot store the login settings"));
    SaveServerHistory();
}

// Common end of the successful logins. The frame is built hidden, and sig_initSvc starts the
// loading on the other thread; what follows belongs in OnLoadFinished, not after the emit.
void LoginDlg::EnterMainFrame()
{
    // Evaluated later in OnLoadFinished. OnRelogin shows the login form when the frame is visible,
    // so a failure reported now would find no frame and end in a log entry.
    m_nCallbackResult = Svc()->SessionSetCallBack();
    SaveLanguage();
    m_pProgress->ShowProgress();
    // Lets the progress window paint before building the frame occupies this thread.
    QCoreApplication::processEvents();
    if (m_pFrame && m_strFrameLanguage != SelectedLanguage()) {
        // Built in another language: built again, so that every page, tab
        // and tile speaks the one chosen now.
        delete m_pFrame;
        m_pFrame = nullptr;
    }
    if (!m_pFrame) {
        m_pFrame = new Frame(nullptr);
        m_strFrameLanguage = SelectedLanguage();
        m_pFrame->SetLogoStyle(LanguageList::FrameLogoStyle(m_strFrameLanguage));
    }
    // Called for a reused frame as well as for a new one, since each login may bring another
    // session.
    m_pFrame->CreatePages();
    emit sig_initSvc();
}

void LoginDlg::CheckCollectRoot()
{
    qint64 lRoot = -1;
    // A result of 0 counts as existing; the root value itself is not used.
    const bool bExists = Svc()->GetCollectRoot(lRoot) == 0;
    emit hide_collect(bExists);
    emit hide_chn_col_btn(bExists);
}

// Runs when the worker has prepared the new session's data, so the frame appears with its data
// ready.
void LoginDlg::OnLoadFinished()
{
    CheckCollectRoot();
    if (m_pFrame)
        m_pFrame->ShowFrame(true);
    m_pProgress->FinishProgress();
    // After a reconnection the standby notice uses ReloginMessageBox, whose OK button merely
    // closes it through slotRecover.
    if (m_bRelogin && Svc()->IsStandby() != 0) {
        ReloginMessageBox::ShowMsg(ReloginMessageBox::KindOk,
                                   tr("The primary server is down, and you have logged in to the secondary server. "
                                      "For service stability, please restore the primary server as soon as "
                                      "possible."));
        connect(ReloginMessageBox::GetInstance(), &ReloginMessageBox::sigOKClicked, this, &LoginDlg::slotRecover,
                Qt::UniqueConnection);
    }
    if (m_nCallbackResult != 0) {
        // A failed callback registration is treated like an ended session. Reason 7 is not 3, so
        // OnRelogin does not reconnect but asks for a login, and -1 raises no rights notice.
        // Update passes on plain numbers, so the event may live on the stack.
        CEventBean event(EVENT_SESSION_ENDED, 7, 0, -1);
        Update(&event);
    }
}

// Logs in on the calling thread, without a worker, and so blocks until the server answers. On
// false nothing is shown to the user and the caller can offer the form.
bool LoginDlg::AutoLogin()
{
    CStartupParam param;
    Svc()->GetSysConfig(SYSCFG_STARTUP, param);
    if (param.nAutoLogin != 1) {
        Log(2, __LINE__, QStringLiteral("Auto-login is false"));
        return false;
    }
    if (param.nLoginType == 1) {
        // The account, then the device last logged into through it.
        const std::string strCloudPwd = LoginSecret::Reveal(param.strCloudPwd).toStdString();
        int nCloudRet = Svc()->SessionLoginCloud(param.nCloudRegion, param.strCloudUser, strCloudPwd);
        std::list<CCloudDevBean> lstDev;
        if (nCloudRet == 0)
            nCloudRet = Svc()->SessiongGetCloudDeviceInfo(lstDev);
        // After an earlier failure the list is empty and the search finds nothing, but nCloudRet
        // then keeps its original error.
        const auto it = std::find_if(lstDev.begin(), lstDev.end(), [&param](const CCloudDevBean& oDev) {
            return oDev.strDevId == param.strCloudDevId;
        });
        // The account works but the stored device is no longer listed: reported as error 8, and no
        // other device is chosen instead.
        if (nCloudRet == 0 && it == lstDev.end())
            nCloudRet = 8;
        if (nCloudRet == 0) {
            CCloudDevBean oDev = *it;
            nCloudRet = Svc()->SessionLoginCloudDev(oDev);
        }
        if (nCloudRet != 0) {
            Log(2, __LINE__, QStringLiteral("Cloud auto-login failed (%1)").arg(nCloudRet));
            return false;
        }
        m_bCloudLogin = true;
        // Emptied, so that no server data from an earlier login can be used for a reconnection.
        m_oLoginInfo = CLoginServerInfo();
        m_pProgress->MoveToCenter();
        EnterMainFrame();
        return true;
    }
    const std::string strPassword = LoginSecret::Reveal(param.strPassword).toStdString();
    const int nRet =
        Svc()->SessionLogin(param.strServerIp, param.nPort, param.strUser, strPassword, LOGIN_FORM_SERVER, std::string());
    if (nRet != 0) {
        Log(2, __LINE__, QStringLiteral("Auto-login failed (%1)").arg(nRet));
        return false;
    }
    m_bCloudLogin = false;
    // Remembered for OnRelogin, with the password in the revealed form that a LoginThread expects.
    m_oLoginInfo.strIp = param.strServerIp;
    m_oLoginInfo.nPort = param.nPort;
    m_oLoginInfo.strUser = param.strUser;
    m_oLoginInfo.strPassword = strPassword;
    m_pProgress->MoveToCenter();
    EnterMainFrame();
    return true;
}

// Logs in to a single device directly, blocking until it answers. With bLogout the current session
// is ended first, so a failure cannot return to it.
void LoginDlg::FullModeLogin(bool bLogout, CDeviceBean device)
{
    // Two logins at once would compete for the one session that the service manages.
    if (IsTaskRunning()) {
        Log(3, __LINE__, QStringLiteral("A login is running; device login refused"));
        return;
    }
    if (bLogout)
        Logout(true);
    const int nRet = Svc()->SessionLogin(device.strIp, device.nPort, device.strUser, device.strPassword,
                                         LOGIN_FORM_FULL_DEVICE, device.strName);
    bool bQuit = false;
    if (CheckLoginResult(nRet, bQuit)) {
        // A device session is not reconnected as a server login.
        m_oLoginInfo = CLoginServerInfo();
        accept();
        m_pProgress->MoveToCenter();
        EnterMainFrame();
        return;
    }
    if (bQuit) {
        QCoreApplication::exit(0);
        return;
    }
    // The old session is gone and its frame hidden, so the full login form is offered. Without
    // bLogout the form from which the login came is still open.
    if (bLogout) {
        RestoreLoginFormMode();
        SetDlgMode(ModeLogin);
        show();
        raise();
    }
}

// Returns -1 when the user cancels or there is no picker; otherwise the picker's result, which the
// callers check with CheckLoginResult, where 0 is success.
int LoginDlg::ChooseCloudDevice(bool bFromParam)
{
    if (!m_pCloudDevDlg) {
        Log(4, __LINE__, QStringLiteral("Pointer of switch cloud dev dlg is null"));
        return -1;
    }
    QString strAccount;
    if (bFromParam) {
        MoveToMainScreen();
        CStartupParam param;
        Svc()->GetSysConfig(SYSCFG_STARTUP, param);
        // When switching devices SetDlgMode has emptied the name field, so the account comes from
        // the stored record.
        strAccount = QString::fromStdString(param.strCloudUser);
    } else {
        strAccount = m_pUi->lineEdit_UserName->text();
    }
    m_pCloudDevDlg->SetAccount(strAccount);
    m_pCloudDevDlg->SetRegion(SelectedRegion());
    return m_pCloudDevDlg->exec();
}

void LoginDlg::SetProgress(int nStep)
{
    if (m_pProgress)
        m_pProgress->OnEventReport(nStep);
}

// ---- session end, relogin, lock, user switch -----------------------------------

void LoginDlg::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    if (pEvent->nType == EVENT_SESSION_ENDED) {
        Svc()->SessionLogout();
        // Emitted before the rights signal below; both are queued, so OnRelogin runs first and the
        // notice follows.
        emit relogin_event(static_cast<int>(pEvent->lParam1));
        if (pEvent->lParam3 == 4 || pEvent->lParam3 == 0)
            emit sigRoleUpdate_Logout(static_cast<int>(pEvent->lParam3));
    } else if (pEvent->nType == EVENT_SESSION_PUSHED_END) {
        // A lost push subscription is renewed first. The session ends only if that fails.
        if (Svc()->SubscribePushInfo() != 0) {
            Svc()->SessionLogout();
            emit relogin_event(static_cast<int>(pEvent->lParam1));
        }
    }
}

void LoginDlg::OnRelogin(int nParam)
{
    // Reconnect a lost server session, when its login data is known.
    const bool bReconnect =
        !m_bCloudLogin && nParam == 3 && m_nDlgMode != ModeLock && !m_oLoginInfo.strIp.empty();
    if (!bReconnect) {
        CloseOtherWindows();
        // Without a visible frame there is no session on screen to replace, so the event is just
        // logged.
        if (m_pFrame && m_pFrame->isVisible()) {
            ShowForMode(ModeRelogin, static_cast<unsigned int>(nParam));
            Logout(false);
        } else {
            Log(4, __LINE__, QStringLiteral("NetWork Disconnect or system permission change, user has logout."));
        }
        return;
    }

    // Kept for the login form that appears if the reconnection fails or is cancelled.
    m_nReloginReason = nParam;
    CloseOtherWindows();
    ReloginMessageBox::ShowMsg(ReloginMessageBox::KindCancel,
                               tr("Reconnecting... Please click Cancel to return to the login page."));
    // The box is a shared instance, so a repeated connect could call the slot twice;
    // UniqueConnection prevents that.
    connect(ReloginMessageBox::GetInstance(), &ReloginMessageBox::sigCancelClicked, this,
            &LoginDlg::slotRejectRelogin, Qt::UniqueConnection);
    Logout(true);
    // The last argument marks a retry: on success OnTaskResult leaves the stored settings alone,
    // and on failure it opens the relogin form.
    auto* pThread = new LoginThread(m_oLoginInfo.strIp, m_oLoginInfo.nPort, m_oLoginInfo.strUser,
                                    m_oLoginInfo.strPassword, SelectedRegion(), false, true);
    m_pReloginThread = pThread;
    m_bRelogin = true;
    // No wait display, as the box with its Cancel button already covers the waiting time.
    RunWorker(pThread, false);
}

void LoginDlg::slotRejectRelogin()
{
    m_bHandleResult = false;
    if (m_pReloginThread) {
        // From now on the worker's result is no longer current: OnTaskResult ignores a failure and
        // ends a session that still comes up.
        if (m_pReloginThread->Serial() == m_nWantedSerial)
            m_nWantedSerial = 0;
        // Asks the worker to stop but does not wait for it or delete it. If it is still running
        // when the user logs in again, RunWorker parks the new login.
        m_pReloginThread->Stop();
        m_pReloginThread = nullptr;
    }
    ReloginMessageBox::ReleaseInstance();
    ShowForMode(ModeRelogin, static_cast<unsigned int>(m_nReloginReason));
    Logout(false);
}

void LoginDlg::slotRecover()
{
    ReloginMessageBox::ReleaseInstance();
}

void LoginDlg::slotLogoutAlarm(int nValue)
{
    const QString strText = LoginResult::RightsNoticeText(nValue);
    if (!strText.isEmpty())
        ShowMsg(strText);
}

void LoginDlg::CloseOtherWindows()
{
    const QWidgetList lstTop = QApplication::topLevelWidgets();
    for (QWidget* pWnd : lstTop) {
        if (!pWnd->isVisible() || pWnd == this || pWnd == m_pFrame || isAncestorOf(pWnd))
            continue;
        if (pWnd->inherits("WidgetForm")) {
            // Called by name, so this code needs no header of that class. These windows stop their
            // video and stay open.
            QMetaObject::invokeMethod(pWnd, "StopVideo");
            continue;
        }
        if (pWnd->inherits("AuxiliaryMonitorForm") || pWnd->inherits("Frame"))
            continue;
        pWnd->close();
    }
}

// Prepares and shows the dialog for a mode without waiting for a login. Returns 1 when a relogin
// reason has no text, otherwise 0.
int LoginDlg::ShowForMode(int nMode, unsigned int nReason)
{
    switch (nMode) {
    case ModeSwitchUser:
        SetDlgMode(ModeSwitchUser);
        show();
        raise();
        return 0;
    case ModeSwitchCloudDev:
        // The form is prepared but stays hidden while the picker is open. It appears when the user
        // cancels and no session is left, since otherwise no way to log in would remain.
        SetDlgMode(ModeSwitchUser);
        for (;;) {
            const int nChosen = ChooseCloudDevice(true);
            if (nChosen == -1) {
                if (Svc()->SessionGetLoginStatus() != 1) {
                    show();
                    raise();
                }
                return 0;
            }
            bool bQuit = false;
            if (CheckLoginResult(nChosen, bQuit)) {
                // No accept here, because the login form was not opened for this switch.
                EnterMainFrame();
                return 0;
            }
            if (bQuit) {
                QCoreApplication::exit(0);
                return 0;
            }
        }
    case ModeLock:
        SetDlgMode(ModeLock);
        show();
        raise();
        return 0;
    case ModeRelogin: {
        SetDlgMode(ModeRelogin);
        show();
        raise();
        const QString strText = LoginResult::ReloginReasonText(static_cast<int>(nReason));
        // nReason is unsigned, so a negative reason such as -1 becomes a huge number and is caught
        // by the upper limit of 8. The form stays on screen in that case too.
        if (strText.isEmpty() || nReason > 8) {
            Log(4, __LINE__, QStringLiteral("Invalid relogin reason %1").arg(nReason));
            return 1;
        }
        ShowMsg(strText);
        return 0;
    }
    default:
        return 0;
    }
}

void LoginDlg::ReturnLoginForm()
{
    Logout(true);
    RestoreLoginFormMode();
    SetDlgMode(ModeLogin);
    show();
    raise();
}

// Hides the frame in either case. false is for callers whose session has already been ended, true
// also ends it at the service.
void LoginDlg::Logout(bool bSessionLogout)
{
    if (m_pFrame)
        m_pFrame->ShowFrame(false);
    if (bSessionLogout)
        Svc()->SessionLogout();
}

// ---- window behaviour ----------------------------------------------------------

void LoginDlg::MoveToMainScreen()
{
    if (!m_pFrame)
        return;
    QScreen* pScreen = m_pFrame->screen();
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect rcAvail = pScreen->availableGeometry();
    const QRect rcFrame = m_pFrame->frameGeometry();
    // The frame is checked sideways only. On a screen from 0 to 1919, a frame from 200 to 1199 has
    // its centre at 699, so a dialog 400 wide goes to 499. A frame starting at -50 counts as
    // outside, and the dialog goes to 959 - 200 = 759.
    const bool bOutside = rcFrame.left() < rcAvail.left() || rcFrame.right() > rcAvail.right();
    const int nCenterX = bOutside ? rcAvail.center().x() : rcFrame.center().x();
    move(nCenterX - width() / 2, rcAvail.center().y() - height() / 2);
}

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    // A drag can begin in the strip as high as the title. The window is frameless, so the system
    // offers no title bar to move it by.
    if (event->pos().y() <= m_pUi->LoginFrameTitle->height()) {
        m_ptDragStart = event->globalPos();
        m_bDragging = true;
    }
    WaitTaskDialog::mousePressEvent(event);
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        // Moves by the distance since the last event and then makes this point the new start. From
        // 100 to 130 the window moves 30; without the update below, the next event would add those
        // 30 again.
        move(pos() + event->globalPos() - m_ptDragStart);
        m_ptDragStart = event->globalPos();
    }
    WaitTaskDialog::mouseMoveEvent(event);
}

void LoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    WaitTaskDialog::mouseReleaseEvent(event);
}

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Swallowed, because QDialog would reject on Escape and so close the lock screen or the login
    // form.
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        on_btnLogin_clicked();
        return;
    default:
        event->ignore();
        return;
    }
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    // Requests to close the window, such as from the system, are refused; the dialog ends through
    // accept, reject or the end of the program.
    event->ignore();
}

void LoginDlg::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    // The later modes belong to the frame's screen, while the first login keeps the position it
    // was given.
    if (m_nDlgMode != ModeLogin)
        MoveToMainScreen();
}

void LoginDlg::on_btn_Close_clicked()
{
    // With a live session, as in a user switch, closing returns to it. Without one there is
    // nothing to return to, and the program ends.
    if (Svc()->SessionGetLoginStatus() == 1)
        reject();
    else
        QCoreApplication::exit(0);
}
