/*
 * Builds the login form, fills it from the stored settings or the running session, and reshapes it
 * for each mode. The constructor prepares the widgets and a worker on its own thread, then lets
 * SetDlgMode decide what is shown, enabled and prefilled. The two tab buttons act through their
 * toggled signals, so code that checks a tab also runs the handler that swaps the address rows and
 * refills the user and password. m_bCloudLogin and m_bAddrEditMode carry the chosen tab and the
 * state of the address row between these handlers.
 */
#include "login_dlg.h"

#include "ui_login_dlg.h"

#include "cloud_login_device.h"
#include "app/frame/frame.h"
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
#include "app/startup/startup.h"
#include "switch_user_backgroud.h"

#include "framework/mymessagbox.h"
#include "framework/reloginmessagebox.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/pasteguard.h"
#include "widgets/pictures/picture_decode.h"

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
#include "login_dlg_p.h"

using namespace login_dlg_p;

// Set only by GetInstance and cleared by the destructor of that same object; a dialog constructed
// directly never becomes the shared one.
LoginDlg* LoginDlg::s_pInstance = nullptr;

LoginDlg* LoginDlg::GetInstance()
{
    // Builds a widget on the first call, so that call belongs on the GUI thread.
    if (!s_pInstance)
        s_pInstance = new LoginDlg(ModeLogin, nullptr);
    return s_pInstance;
}

void LoginDlg::ReleaseInstance()
{
    // The destructor resets the pointer, so a later GetInstance builds a new dialog. Without a
    // dialog this deletes null, which does nothing.
    delete s_pInstance;
}

void LoginDlg::SetMessageHandler(std::function<int(int, const QString&)> fnHandler)
{
    // An empty function brings the normal message box back, because ShowMsg tests the handler
    // before using it.
    s_fnMessageHandler = std::move(fnHandler);
}

void LoginDlg::SetWorkerHook(std::function<void(LoginThread*)> fnHook)
{
    // RunWorker tests the hook before calling it, so an empty function switches it off again.
    s_fnWorkerHook = std::move(fnHook);
}

LoginDlg::LoginDlg(int nMode, QWidget* parent)
    : WaitTaskDialog(parent)
    , m_pUi(new Ui::LoginDlg)
{
    m_pUi->setupUi(this);

    m_pUi->checkAutoLogin->setText(tr("Auto Login"));
    m_pUi->checkRemPsw->setText(tr("Save Password"));
    // The renaming has to follow setupUi, which connects slots such as on_btn_Close_clicked by
    // object name. Done earlier, the close button would no longer match its slot. Several widgets
    // share one name on purpose of a common style rule, so finding a child by these names is
    // ambiguous.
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
        glyph.first->setIcon(FileIcon(QString::fromLatin1(glyph.second)));
        glyph.first->setIconSize(QSize(16, 16));
        glyph.first->setFlat(true);
    }

    setModal(true);
    SetInputLimits();
    m_pUi->cbxServer->setFixedWidth(136);
    for (QComboBox* pCombo : {m_pUi->cbxServer, m_pUi->cbxLanguage, m_pUi->cbxModeType, m_pUi->cbxSerArea})
        pCombo->setView(new QListView(pCombo));
    // The combo box does not take ownership of a delegate, so the destructor deletes it. It is set
    // after the views are replaced, because the delegate belongs to the view in use.
    m_pServerDelegate = new LoginCbxDelegate;
    m_pUi->cbxServer->setItemDelegate(m_pServerDelegate);
    // Without tracking, the list would get mouse moves only while a button is held down.
    m_pUi->cbxServer->view()->setMouseTracking(true);
    // In the exclusive group, checking one tab unchecks the other, so a change of tab emits
    // toggled twice: once with true and once with false.
    m_pLoginTypeGroup = new QButtonGroup(this);
    m_pLoginTypeGroup->setExclusive(true);
    m_pLoginTypeGroup->addButton(m_pUi->BtnIPLogin);
    m_pLoginTypeGroup->addButton(m_pUi->BtnCloudLogin);
    m_pUi->clearPassword->hide();
    m_pUi->cbxSerArea->setEditable(false);
    m_pUi->btnLogin->setDefault(true);
    m_pUi->frame_2->hide();
    // Checked before the toggled signals are connected, so no handler runs yet; m_bCloudLogin
    // starts as false and agrees with this tab.
    m_pUi->BtnIPLogin->setChecked(true);
    m_pUi->frame_serarea->hide();

    m_pInitThread = new QThread;
    m_pCloudDevDlg = new LoginCloudDevice(nullptr);
    m_pProgress = new LoginProgress(this);
    m_pInitWorker = new CSwitchUserBackgroud;
    m_pUi->cbxModeType->addItem(tr("Simplified Mode"), 0);
    m_pUi->cbxModeType->addItem(tr("Full Mode"), 1);
    // Queued both ways: the initialisation runs on the worker's thread, and OnLoadFinished runs
    // back on the GUI thread, where it may touch widgets.
    connect(this, &LoginDlg::sig_initSvc, m_pInitWorker, &CSwitchUserBackgroud::OnSwitchInitSvc,
            Qt::QueuedConnection);
    connect(m_pInitWorker, &CSwitchUserBackgroud::init_finished, this, &LoginDlg::OnLoadFinished,
            Qt::QueuedConnection);
    // The worker is deleted through its thread's finished signal, which is why the destructor has
    // no delete for it.
    connect(m_pInitThread, &QThread::finished, m_pInitWorker, &QObject::deleteLater);
    // The worker is created without a parent because Qt refuses to move an object that has one to
    // another thread.
    m_pInitWorker->moveToThread(m_pInitThread);
    m_pInitThread->start(QThread::InheritPriority);

    // Runs before cbxModeType is connected, so restoring the stored choice does not write it
    // straight back to the settings.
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
    // Queued, so that an emit from another thread still runs the slot on the dialog's thread, and
    // never in the middle of the emitting call.
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    connect(this, &LoginDlg::sigRoleUpdate_Logout, this, &LoginDlg::slotLogoutAlarm, Qt::QueuedConnection);

    InitLanguageList();
    // Comes after the connections: if the stored login type is cloud, checking that tab must reach
    // onBtnCloudClicked.
    SetDlgMode(nMode);

    // Attached last, so that no service event can arrive while the form is still being built.
    std::list<tagEventGroup> lstGroup{EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION};
    Svc()->AttachServiceEvent(this, lstGroup);
}

LoginDlg::~LoginDlg()
{
    // Detached first, so that no event reaches a dialog whose members are already being deleted.
    std::list<tagEventGroup> lstGroup{EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION};
    Svc()->DetachServiceEvent(this, lstGroup);
    ReloginMessageBox::ReleaseInstance();
    // Deleting a QThread that still runs aborts the program, so its loop is told to stop and
    // waited for before the delete.
    m_pInitThread->quit();
    m_pInitThread->wait();
    delete m_pInitThread;
    delete m_pServerDelegate;
    delete m_pCloudDevDlg;
    // A pending worker has not been started yet and belongs to nobody but this dialog.
    delete m_pPendingLogin;
    delete m_pFrame;
    delete m_pUi;
    // Only the shared dialog clears the pointer; destroying a directly built one leaves the shared
    // one reachable.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

// ---- form ---------------------------------------------------------------

void LoginDlg::SetInputLimits()
{
    m_pUi->lineEdit_UserName->setMaxLength(32);
    m_pUi->lineEdit_UserName->SetInputLimit(1, 32, 1);
    m_pUi->lineEdit_Pwd->setMaxLength(32);
    m_pUi->lineEdit_Pwd->setEchoMode(QLineEdit::Password);
    m_pUi->lineEdit_Pwd->SetInputLimit(7, 32, 9);
    m_pUi->editPort->SetNumRange(65535, 1, nullptr);
    // cbxServer has to be editable, since lineEdit() returns null for a combo box that is not.
    m_pUi->cbxServer->lineEdit()->setMaxLength(64);
    PasteGuard::Install(m_pUi->cbxServer->lineEdit());
}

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
    // Items 0 and 1 are in the order the constructor added them. Only the text changes; the item
    // data that the mode handling reads stays the same.
    m_pUi->cbxModeType->setItemText(0, tr("Simplified Mode"));
    m_pUi->cbxModeType->setItemText(1, tr("Full Mode"));
    for (int i = 0; i < m_pUi->cbxSerArea->count(); ++i)
        m_pUi->cbxSerArea->setItemText(i, LanguageList::RegionName(m_pUi->cbxSerArea->itemData(i).toInt()));
    m_pUi->FullModeWidget->RetranslateTexts();
    SetInputLimits();
}

// Can be called again and again on the living dialog. Each branch therefore shows and enables what
// an earlier mode may have hidden, not only what differs from a fresh form. A mode that is not
// login, lock or relogin gets the switch-user layout.
void LoginDlg::SetDlgMode(int nMode)
{
    // Kept because a relogin that follows the lock screen must start with an empty password, even
    // when one is saved.
    const int nPrevMode = m_nDlgMode;
    m_nDlgMode = nMode;
    // Unlocking checks the session's own password: no format rule to tell
    // while it is typed.
    m_pUi->lineEdit_Pwd->SetInputLimit(7, 32, nMode == ModeLock ? 1 : 9);
    m_pUi->lineEdit_Pwd->setEchoMode(QLineEdit::Password);
    LoadServerHistory();
    m_pUi->btnLogin->setText(tr("Login"));
    const Qt::WindowFlags flagsWanted = Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint;
    // Changing the window flags hides a visible window, so it is shown again, and the change is
    // skipped when the flags are already there.
    if ((windowFlags() & flagsWanted) != flagsWanted) {
        const bool bVisible = isVisible();
        setWindowFlags(windowFlags() | flagsWanted);
        if (bVisible)
            show();
    }

    // param is filled by ReadFormValues as well; the branches other than login read the stored
    // record from it.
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
        // Also after the lock screen, which disables them.
        m_pUi->lineEdit_UserName->setEnabled(true);
        m_pUi->cbxServer->setEnabled(true);
        m_pUi->editPort->setEnabled(true);
        m_pUi->cbxSerArea->setEnabled(true);
        m_pUi->btnLoginServe->show();

        // The combo box is set directly, although EditIP copies its text there, because EditIP
        // emits textChanged only when its text really changes.
        pServerEdit->setText(v.strAddr);
        m_pUi->EditIP->setText(v.strAddr);
        m_pUi->lblCurAddr->setText(v.strAddr);
        m_pUi->editPort->setText(v.nPort > 0 ? QString::number(v.nPort) : QString());
        // Without a stored address there is nothing to display, so the form opens with the address
        // fields ready for typing. The flag keeps them open when the user goes to the cloud tab
        // and back.
        if (v.strAddr.isEmpty()) {
            m_pUi->frame_IP->show();
            m_pUi->frame->hide();
            m_pUi->frame_2->show();
            m_bAddrEditMode = true;
        }
        // Filled here as well as in the tab handlers: a tab that is already checked emits nothing
        // when it is checked again.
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
        SelectCloudRegion(v.nCloudRegion);
    } else {
        m_pUi->cbxLanguage->hide();
        m_pUi->cbxModeType->hide();
        m_pUi->FullModeWidget->hide();
        // Lock and switch user work in the small form, even when Full Mode is stored; only the
        // relogin branch below brings the full form back.
        m_pUi->MiniModeWidget->show();

        // The session may be gone already (a session ended by the server):
        // then the last login, and after it the start-up record, give the
        // address and the user.
        CUserBean user;
        Svc()->SessionQueryUserInfo(user);
        QString strAddr = QString::fromStdString(user.strServerIp);
        int nPort = user.nPort;
        QString strUserName = QString::fromStdString(user.strUserName);
        // Address and port are replaced together and from the same source, so the port of one
        // server is never combined with the address of another.
        if (strAddr.isEmpty()) {
            strAddr = QString::fromStdString(m_oLoginInfo.strIp.empty() ? param.strServerIp : m_oLoginInfo.strIp);
            nPort = m_oLoginInfo.strIp.empty() ? param.nPort : m_oLoginInfo.nPort;
        }
        if (strUserName.isEmpty())
            strUserName = QString::fromStdString(m_oLoginInfo.strUser.empty() ? param.strUser : m_oLoginInfo.strUser);

        pServerEdit->setText(strAddr);
        m_pUi->EditIP->setText(strAddr);
        m_pUi->lblCurAddr->setText(strAddr);
        m_pUi->editPort->setText(nPort > 0 ? QString::number(nPort) : QString());
        m_pUi->checkAutoLogin->setChecked(param.nAutoLogin == 1);
        m_pUi->checkRemPsw->setChecked(param.nSavePwd == 1);

        // The frames are set by hand because the tab handler does not run when the right tab is
        // checked already.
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
        // Has to precede the tab change below, since onBtnIPClicked picks between frame and
        // frame_2 by this flag.
        m_bAddrEditMode = false;
        // m_nDlgMode already holds the new mode, so a change of tab here takes the handler's other
        // branch and empties user and password. Both fields are therefore filled only after this
        // point.
        if (param.nLoginType == 1)
            m_pUi->BtnCloudLogin->setChecked(true);
        else
            m_pUi->BtnIPLogin->setChecked(true);
        SelectCloudRegion(param.nCloudRegion);
        // Undoes everything the lock screen hides or disables; the lock branch below then takes it
        // away again for itself.
        m_pUi->frame_TabBar->show();
        m_pUi->lineEdit_UserName->setEnabled(true);
        m_pUi->cbxServer->setEnabled(true);
        m_pUi->editPort->setEnabled(true);
        m_pUi->cbxSerArea->setEnabled(true);
        m_pUi->btnLoginServe->show();
        m_pUi->checkAutoLogin->show();
        m_pUi->checkRemPsw->show();
        m_pUi->btn_Close->show();

        // For a cloud login the name shown is the stored account, not the user name of the
        // session.
        const QString strNameShown =
            param.nLoginType == 1 ? QString::fromStdString(param.strCloudUser) : strUserName;
        // Only the password can be typed here. User and address stay fixed, and the close button
        // and the tabs are hidden, so the form offers just the unlock.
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
            // Item data 1 is Full Mode, as added in the constructor. Exactly one of the two forms
            // ends up visible.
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
            // The new user's name is to be typed, so nothing is prefilled, and the address rows
            // are hidden because the server stays the same.
            m_pUi->lineEdit_UserName->clear();
            m_pUi->lineEdit_UserName->setFocus();
            m_pUi->lineEdit_Pwd->clear();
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

// Shows the form kind kept in the settings. A stored value without a matching item leaves the form
// as it is.
void LoginDlg::RestoreLoginFormMode()
{
    int nFormMode = 0;
    Svc()->GetSysConfig(SYSCFG_LOGIN_FORM_MODE, nFormMode);
    const int nIndex = m_pUi->cbxModeType->findData(nFormMode);
    if (nIndex < 0)
        return;
    m_pUi->cbxModeType->setCurrentIndex(nIndex);
    // Set explicitly, because currentIndexChanged does not fire when the index stays the same, and
    // is not connected yet during construction.
    m_pUi->FullModeWidget->setVisible(nFormMode == 1);
    m_pUi->MiniModeWidget->setVisible(nFormMode != 1);
}

void LoginDlg::OnLoginFormModeChanged(int /*nIndex*/)
{
    // With no current item the data is invalid; returning here keeps a meaningless 0 out of the
    // settings.
    const QVariant data = m_pUi->cbxModeType->currentData();
    if (!data.isValid())
        return;
    int nFormMode = data.toInt();
    m_pUi->FullModeWidget->setVisible(nFormMode == 1);
    m_pUi->MiniModeWidget->setVisible(nFormMode != 1);
    // Stored as soon as it is chosen, so the choice lasts even if no login follows.
    Svc()->SetSysConfig(SYSCFG_LOGIN_FORM_MODE, nFormMode);
}

void LoginDlg::onBtnIPClicked(bool bChecked)
{
    // Runs for both toggles; when the cloud tab becomes the checked one, its own handler hides
    // this row.
    m_pUi->frame_IP->show();
    if (!bChecked)
        return;
    m_bCloudLogin = false;
    // Returns to the half of the address row that was open before: the address display, or the
    // fields for editing it.
    m_pUi->frame->setVisible(!m_bAddrEditMode);
    m_pUi->frame_2->setVisible(m_bAddrEditMode);
    m_pUi->frame_serarea->hide();
    // Only the login mode refills from the settings. The other modes get empty fields, and
    // SetDlgMode writes its own values after the toggle.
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
    // Decides which kind of login the next worker makes and which stored account SaveLoginParams
    // replaces.
    m_bCloudLogin = true;
    m_pUi->frame_IP->hide();
    m_pUi->frame->hide();
    m_pUi->frame_2->hide();
    m_pUi->frame_serarea->show();
    // The cloud account has its own stored name and password, separate from those of the server
    // login. m_bAddrEditMode is left alone, so the IP tab comes back as it was.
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

void LoginDlg::on_btnLoginServe_clicked()
{
    m_pUi->frame_IP->show();
    m_pUi->frame->hide();
    m_pUi->frame_2->show();
    // Remembered so that switching tabs does not close the address fields again.
    m_bAddrEditMode = true;
}

void LoginDlg::onEditIPTextChanged(const QString& strText)
{
    // on_btnLogin_clicked and SaveLoginParams read the address from the combo box, so what is
    // typed in EditIP has to be copied there.
    m_pUi->cbxServer->lineEdit()->setText(strText);
}

void LoginDlg::OnClearVisable(const QString& strText)
{
    // The constructor hides the button itself, because an initially empty field emits no
    // textChanged.
    m_pUi->clearPassword->setVisible(!strText.isEmpty());
}

void LoginDlg::OnClearPwd()
{
    // Clearing emits textChanged, which hides the clear button through OnClearVisable.
    m_pUi->lineEdit_Pwd->clear();
}
