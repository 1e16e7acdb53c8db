/*
 * Builds the title bar's buttons, menus and tab bar and turns clicks into signals or modal
 * dialogs. The constructor creates the actions once; InitTitle then reads a session snapshot and
 * rebuilds the menus from those actions, so it can run again after each login. Session data, link
 * opening and the password dialog go through replaceable functions shared by all title bars. The
 * window state takes a round trip: a click or double click emits showMax, and SetMaxState sets the
 * flag and the button together.
 */
#include "frametitle.h"

#include "app/dialogs/aboutdlg.h"
#include "app/dialogs/customerservicedlg.h"
#include "customform.h"
#include "customtabwidget.h"
#include "menuwdt.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "svc/wall/beans_wall.h"
#include "sysconfig/sysconfigdlg.h"
#include "ui_frametitle.h"
#include "user/usermanage_info.h"
#include "widgets/dialogs/helpvideodlg.h"
#include "widgets/buttons/module_btn.h"

#include <QAction>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {

// Collects all that InitTitle needs in one snapshot, so the menus and buttons of one run are based
// on the same answers.
FrameTitleSession ReadSessionFromService()
{
    FrameTitleSession s;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CStartupParam oParam;
    pSvc->GetSysConfig(SYSCFG_STARTUP, oParam);
    // Folds every login type other than 1 into 0; InitTitle compares with 1.
    s.nCloudLogin = oParam.nLoginType == 1 ? 1 : 0;
    CUserBean oUser;
    pSvc->SessionQueryUserInfo(oUser);
    s.strUserName = QString::fromStdString(oUser.strUserName);
    s.nLoginMode = oUser.nLoginMode;
    s.strLoginIp = QString::fromStdString(oUser.strServerIp);
    s.nLoginPort = oUser.nPort;
    s.strDevName = QString::fromStdString(oUser.strDevName);
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    // The call fills two records, but just the capability is used here: it decides whether "Change
    // Password" may appear.
    pSvc->VideoWallGetCap(oWall, oCap);
    s.nOwnPassword = oCap.bOwnPassword != 0 ? 1 : 0;
    // The service reports no version record: the manuals and the About
    // dialog lie beside the client, so the help button stays; customer
    // service has no contact data of its own and stays hidden.
    s.nHelpFlag = 1;
    s.nServiceFlag = 0;
    return s;
}

std::function<FrameTitleSession()>& SessionReader()
{
    // Starts out with the service reader, so a title bar works without any setup. The static is
    // built on first use, whichever of reading or replacing comes first.
    static std::function<FrameTitleSession()> s_fn = &ReadSessionFromService;
    return s_fn;
}

std::function<bool(const QUrl&)>& UrlOpener()
{
    static std::function<bool(const QUrl&)> s_fn = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return s_fn;
}

// The logged-in user's own password in the user information dialog.
void runOwnPasswordDialog(QWidget* pParent)
{
    // The dialog gets a pointer to this local record. That holds because exec() blocks until the
    // dialog is closed.
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    CUserManageInfo dlg(&oUser, CUserManageInfo::ModeOwn, pParent);
    dlg.exec();
}

std::function<void(QWidget*)>& PasswordDialog()
{
    // Unlike the other two hooks this one may be empty: SetPasswordDialog with an empty function
    // removes "Change Password" from the next user menu.
    static std::function<void(QWidget*)> s_fn = &runOwnPasswordDialog;
    return s_fn;
}

// With a null parent the caller has to delete the menu; this is the case for the settings and help
// menus.
QMenu* NewPopupMenu(QWidget* pParent)
{
    auto* pMenu = new QMenu(pParent);
    pMenu->setWindowFlags(pMenu->windowFlags() | Qt::NoDropShadowWindowHint);
    return pMenu;
}

} // namespace

FrameTitle::FrameTitle(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::FrameTitle)
{
    // 1. The form; it connects on_btnWeb_clicked, on_lockBtn_clicked and
    // on_btnSwitchDev_clicked by object name.
    m_pUi->setupUi(this);

    // 2. Object names for the style sheet.
    m_pUi->titleFrame->setObjectName(QStringLiteral("FrameTitle"));
    // Two frames get the same name, so one style rule covers both. The renaming comes after
    // setupUi because its connections by name need the form's names, such as lockBtn for
    // on_lockBtn_clicked.
    m_pUi->frame->setObjectName(QStringLiteral("FrameTitle"));
    m_pUi->lockBtn->setObjectName(QStringLiteral("FrameLock"));
    m_pUi->changeBtn->setObjectName(QStringLiteral("FrameUser"));
    m_pUi->sosBtn->setObjectName(QStringLiteral("FrameManual"));
    m_pUi->serviceBtn->setObjectName(QStringLiteral("FrameService"));
    m_pUi->minBtn->setObjectName(QStringLiteral("FrameMin"));
    m_pUi->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    m_pUi->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    m_pUi->menuBtn->setObjectName(QStringLiteral("FrameMenuBtn"));
    m_pUi->configBtn->setObjectName(QStringLiteral("FrameConfig"));
    m_pUi->frame_2->setObjectName(QStringLiteral("FrameLine"));
    m_pUi->btnWeb->setObjectName(QStringLiteral("FrameWeb"));
    // A checkable button passes its new state with clicked(bool), and OnSetMaxMized takes its
    // argument from there.
    m_pUi->maxBtn->setCheckable(true);
    m_pUi->menuBtn->SetStyleIds(460, 467, 658);
    m_pUi->lblAppName->hide();
    m_pUi->changeBtn->hide();

    // 4. The user button: name left of the arrow.
    m_pUi->btnWeb->setLayoutDirection(Qt::RightToLeft);
    m_pUi->btnWeb->setIcon(QIcon(QStringLiteral(":/picwhite/button/pull_up.png")));

    // 5. The page tab bar under the button row.
    m_pTabWidget = new CCustomTabWidget(nullptr);
    m_pTabWidget->setFixedHeight(37); // one row of tabs
    // The button row gets what the 60-pixel title frame leaves above the tabs;
    // the style sheet's general button height must not push the tabs out.
    const int nRowHeight = 60 - 37;
    for (int i = 0; i < m_pUi->btnLayout->count(); ++i) {
        // Spacers and nested layouts have no widget and are skipped; the buttons get 60 - 37 = 23
        // pixels.
        if (QWidget* pItem = m_pUi->btnLayout->itemAt(i)->widget())
            pItem->setFixedHeight(nRowHeight);
    }
    // The tab bar was made without a parent; adding it here gives it one and puts it inside the
    // title frame.
    m_pUi->rightLayout->addWidget(m_pTabWidget);
    // A widget's own style sheet takes precedence over the application's, so these tab buttons
    // keep their 24 pixels.
    m_pTabWidget->setStyleSheet(QStringLiteral("QPushButton{min-height:24px; max-height:24px; border-radius:2px; "
                                               "padding-right:5px; background-color:#1B1C24;}"));

    // 6. Product name and language.
    CCustomizedInfo oInfo;
    // Has to come before the actions are made: the About action puts the product name in its text.
    // The language is used later to pick the manual.
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_CUSTOMIZED, oInfo);
    m_strProductName = QString::fromStdString(oInfo.strSoftwareName);
    std::string strLang;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_LANGUAGE, strLang);
    m_strLanguage = QString::fromStdString(strLang);

    // 7, 8.
    m_bMax = false;
    connect(m_pUi->changeBtn, &QPushButton::clicked, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);

    // 9. The actions.
    m_pSwitchDevAction = new QAction(tr("Switch Device"), this);
    // Queued, so the menu that triggered the action has finished its own handling before anyone
    // reacts. InitTitle deletes the user and cloud menus, which must not happen while one of them
    // is still on the call stack.
    connect(m_pSwitchDevAction, &QAction::triggered, this, &FrameTitle::OnSwitchDeviceAction, Qt::QueuedConnection);
    m_pPasswordAction = new QAction(tr("Change Password"), this);
    connect(m_pPasswordAction, &QAction::triggered, this, &FrameTitle::OnModifyPasswordAction, Qt::QueuedConnection);
    m_pSwitchUserAction = new QAction(tr("Switch User"), this);
    connect(m_pSwitchUserAction, &QAction::triggered, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);
    m_pReturnAction = new QAction(tr("Back to Login"), this);
    connect(m_pReturnAction, &QAction::triggered, this, &FrameTitle::OnReturnLogin, Qt::QueuedConnection);
    m_pLockAction = new QAction(tr("Lock"), this);
    connect(m_pLockAction, &QAction::triggered, this, &FrameTitle::OnLockUIAction);
    // A twin of the action above with the same slot: this one goes into the cloud menu, the other
    // into the user menu.
    m_pSwitchUser2Action = new QAction(tr("Switch User"), this);
    connect(m_pSwitchUser2Action, &QAction::triggered, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);
    m_pExitAction = new QAction(tr("Exit"), this);
    connect(m_pExitAction, &QAction::triggered, this, &FrameTitle::exit_signal);
    // The array index is the PAGE_BTN_E value. OnActionClick and ModuleAction depend on that, so
    // the order must not be changed on its own.
    for (int i = 0; i < kModuleActionCount; ++i) {
        m_arrModuleAction[i] = new QAction(ModuleBtn::GetBtnText(static_cast<PAGE_BTN_E>(i)), this);
        connect(m_arrModuleAction[i], &QAction::triggered, this, &FrameTitle::OnActionClick);
    }
    m_pManualAction = new QAction(tr("User Manual"), this);
    connect(m_pManualAction, &QAction::triggered, this, &FrameTitle::userManual_slots);
    m_pLicenceAction = new QAction(tr("Open Source Notices"), this);
    connect(m_pLicenceAction, &QAction::triggered, this, &FrameTitle::licenceDlg_slots);
    m_pHelpVideoAction = new QAction(tr("Help The Video"), this);
    connect(m_pHelpVideoAction, &QAction::triggered, this, &FrameTitle::helpVideoDlg_slots);
    m_pAboutAction = new QAction(tr("About %1").arg(m_strProductName), this);
    connect(m_pAboutAction, &QAction::triggered, this, &FrameTitle::aboutDlg_slots);

    // 10. The module menu, a pop-up under the menu button.
    m_pMenuWdt = new MenuWdt(m_pUi->menuBtn);
    // The button is the parent for ownership; Qt::Popup makes the menu a window of its own that
    // closes on a press outside it.
    m_pMenuWdt->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pMenuWdt->setFixedSize(376, 398);

    // 11. The settings menu and Import Project.
    m_pSettingsMenu = NewPopupMenu(nullptr);
    m_pImportAction = new QAction(tr("Import Project"), this);
    connect(m_pImportAction, &QAction::triggered, this, &FrameTitle::slotImport);
    // The full client configuration, below "Client Configuration".
    m_pAllSettingsAction = new QAction(tr("All Settings"), this);
    // The dialog's parent is the whole window, not the title bar, so it is modal to the window the
    // user works in.
    connect(m_pAllSettingsAction, &QAction::triggered, this, [this] {
        SysConfigDlg oDlg(SysConfigDlg::PageVideo, window());
        oDlg.exec();
    });

    // 12, 13.
    InitTitle();
    // The module menu: every module the user may use, one click away from
    // any page. A chosen module closes it.
    connect(m_pMenuWdt->GetButtonGroup(), &QButtonGroup::idClicked, m_pMenuWdt, &QWidget::hide);

    // 14. on_btnSwitchDev_clicked is already connected by name (once).
    connect(m_pUi->closeBtn, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    // maxBtn toggles itself before the signal arrives: a click on the unchecked button calls
    // OnSetMaxMized(true).
    connect(m_pUi->maxBtn, &QPushButton::clicked, this, &FrameTitle::OnSetMaxMized);
    connect(m_pUi->minBtn, &QPushButton::clicked, this, &FrameTitle::showMin);
    connect(m_pUi->serviceBtn, &QPushButton::clicked, this, &FrameTitle::custService_slots);
    connect(m_pUi->menuBtn, &QPushButton::clicked, this, &FrameTitle::slotMenu);
}

FrameTitle::~FrameTitle()
{
    // A deleted child takes itself off its parent's list, so the base destructor does not free the
    // switcher or tab bar a second time. The settings and help menus have no parent and would leak
    // without their lines here.
    delete m_pDevSwitcher;
    delete m_pTabWidget;
    delete m_pUi;
    delete m_pSettingsMenu;
    delete m_pHelpMenu;
}

void FrameTitle::SetSessionReader(std::function<FrameTitleSession()> fnReader)
{
    // An empty function brings back the service reader, so ReadSession has something to call even
    // after a reset.
    SessionReader() = fnReader ? std::move(fnReader) : std::function<FrameTitleSession()>(&ReadSessionFromService);
}

FrameTitleSession FrameTitle::ReadSession()
{
    return SessionReader()();
}

void FrameTitle::SetUrlOpener(std::function<bool(const QUrl&)> fnOpener)
{
    // As with the session reader, an empty function restores the default; OpenUrl therefore calls
    // without checking.
    if (fnOpener)
        UrlOpener() = std::move(fnOpener);
    else
        UrlOpener() = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool FrameTitle::OpenUrl(const QUrl& url)
{
    return UrlOpener()(url);
}

void FrameTitle::SetPasswordDialog(std::function<void(QWidget*)> fnDialog)
{
    PasswordDialog() = std::move(fnDialog);
}

QButtonGroup* FrameTitle::GetMenuButtonGroup() const
{
    return m_pMenuWdt->GetButtonGroup();
}

QMenu* FrameTitle::UserMenu() const
{
    return m_pUi->btnWeb->menu();
}

QMenu* FrameTitle::HelpMenu() const
{
    return m_pHelpMenu;
}

QMenu* FrameTitle::CloudMenu() const
{
    return m_pUi->changeBtn->menu();
}

QAction* FrameTitle::ModuleAction(int nBtn) const
{
    // An index out of range gives null, so callers have to check the result.
    return (nBtn >= 0 && nBtn < kModuleActionCount) ? m_arrModuleAction[nBtn] : nullptr;
}

QPushButton* FrameTitle::Button(const char* pszFormName) const
{
    // Looks up by the form's name, not by objectName(), which the constructor changed: "lockBtn"
    // finds the lock button, "FrameLock" gives null.
    const QByteArray name(pszFormName);
    if (name == "btnWeb")
        return m_pUi->btnWeb;
    if (name == "lockBtn")
        return m_pUi->lockBtn;
    if (name == "configBtn")
        return m_pUi->configBtn;
    if (name == "sosBtn")
        return m_pUi->sosBtn;
    if (name == "serviceBtn")
        return m_pUi->serviceBtn;
    if (name == "changeBtn")
        return m_pUi->changeBtn;
    if (name == "minBtn")
        return m_pUi->minBtn;
    if (name == "maxBtn")
        return m_pUi->maxBtn;
    if (name == "closeBtn")
        return m_pUi->closeBtn;
    if (name == "menuBtn")
        return m_pUi->menuBtn;
    if (name == "mainBtn_3")
        return m_pUi->mainBtn_3;
    return nullptr;
}

QWidget* FrameTitle::SwitchDevButton() const
{
    return m_pUi->btnSwitchDev;
}

QString FrameTitle::DevIconOf(int nDevType)
{
    // A type without an icon of its own gets the last one, so the result is usable for any number.
    switch (nDevType) {
    case 132:
        return QStringLiteral(":/pic/tree_node/dev_gh.png");
    case 136:
        return QStringLiteral(":/pic/tree_node/dev_KVM.png");
    default:
        return QStringLiteral(":/pic/tree_node/fulllogindev_dc.png");
    }
}

// The constructor calls this last, as it needs the actions, the module menu and the settings menu.
// It may be repeated: each run replaces or refills the menus and leaves no trace of the previous
// session.
void FrameTitle::InitTitle()
{
    // 1.
    m_pMenuWdt->Reload();

    // 2.
    const FrameTitleSession s = ReadSession();
    m_pUi->serviceBtn->setVisible(s.nServiceFlag != 0);
    m_pUi->sosBtn->setVisible(s.nHelpFlag != 0);

    // 3. Cloud menu.
    QMenu* pOld = m_pUi->changeBtn->menu();
    if (s.nCloudLogin == 1) {
        QMenu* pMenu = NewPopupMenu(this);
        pMenu->addAction(m_pSwitchUser2Action);
        pMenu->addAction(m_pSwitchDevAction);
        m_pUi->changeBtn->setMenu(pMenu);
    } else {
        m_pUi->changeBtn->setMenu(nullptr);
    }
    // setMenu does not take ownership, so the replaced menu is deleted by hand, and after the
    // button has let go of it. Its actions belong to the title bar and survive; deleting null on
    // the first run does nothing.
    delete pOld;

    // 4. User menu.
    pOld = m_pUi->btnWeb->menu();
    QMenu* pUserMenu = NewPopupMenu(this);
    // Needs both the right and a dialog to open; otherwise the menu starts with "Switch User".
    if (s.nOwnPassword != 0 && PasswordDialog())
        pUserMenu->addAction(m_pPasswordAction);
    pUserMenu->addAction(m_pSwitchUserAction);
    pUserMenu->addAction(m_pReturnAction);
    m_pUi->btnWeb->setMenu(pUserMenu);
    delete pOld;

    // 5. Help menu.
    QMenu* pHelp = NewPopupMenu(nullptr);
    pHelp->addAction(m_pHelpVideoAction);
    pHelp->addAction(m_pLicenceAction);
    pHelp->addAction(m_pManualAction);
    pHelp->addAction(m_pAboutAction);
    // The button gets the new menu before the old one is deleted, so it is not left with a
    // dangling pointer in between.
    m_pUi->sosBtn->setMenu(pHelp);
    delete m_pHelpMenu;
    m_pHelpMenu = pHelp;

    // 6.
    m_pUi->btnWeb->setText(s.strUserName);

    // 7. Device button for a direct device login.
    if (s.nLoginMode == 1) {
        m_pUi->btnSwitchDev->SetLeftImage(DevIconOf(s.nDevType));
        m_pUi->btnSwitchDev->setText(s.strDevName);
        m_pUi->btnSwitchDev->SetRightImage(QStringLiteral(":/picwhite/button/pull_up.png"));
        m_pUi->btnSwitchDev->show();
    } else {
        m_pUi->btnSwitchDev->hide();
    }

    // 8. Settings menu: Client Configuration only for those who may use it.
    m_pSettingsMenu->clear();
    if (s.nLoginMode == 1)
        m_pSettingsMenu->addAction(m_pImportAction);
    // A direct device login without this module, for example, ends up with "Import Project" and
    // "Exit" alone.
    if (CustomForm::IsModuleOffered(PAGE_BTN_CLIENT_CONFIG)) {
        m_pSettingsMenu->addAction(m_arrModuleAction[PAGE_BTN_CLIENT_CONFIG]);
        m_pSettingsMenu->addAction(m_pAllSettingsAction);
    }
    m_pSettingsMenu->addAction(m_pExitAction);
    m_pUi->configBtn->setMenu(m_pSettingsMenu);
}

void FrameTitle::SetMaxState(bool bMax)
{
    m_bMax = bMax;
    // setChecked emits toggled but not clicked, so OnSetMaxMized is not called and no second
    // showMax goes out.
    m_pUi->maxBtn->setChecked(bMax);
}

void FrameTitle::SetLogoStyle(QString strStyle)
{
    m_pUi->mainBtn_3->setStyleSheet(strStyle);
}

void FrameTitle::SetDeviceSwitcher(QWidget* pSwitcher)
{
    // Handing in the current switcher again must end here, since the next step deletes the stored
    // one. Otherwise the title bar takes ownership, and null just removes the old switcher.
    if (pSwitcher == m_pDevSwitcher)
        return;
    delete m_pDevSwitcher;
    m_pDevSwitcher = pSwitcher;
    if (!pSwitcher)
        return;
    // Passing the flags along with the parent makes the switcher a pop-up window; setParent
    // without flags would turn it into a child inside the title bar.
    pSwitcher->setParent(this, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    pSwitcher->hide();
    // The signal is looked up by name, so any widget will do as a switcher and one without it is
    // not connected. The string needs Qt's normalized form, with no space after the comma.
    if (pSwitcher->metaObject()->indexOfSignal("sigFullModeLogin(bool,CDeviceBean)") >= 0)
        connect(pSwitcher, SIGNAL(sigFullModeLogin(bool, CDeviceBean)), this,
                SIGNAL(sigFullModeLogin(bool, CDeviceBean)));
}

void FrameTitle::ShowPopupUnder(QWidget* pPopup, QWidget* pAnchor)
{
    // Lines up the right edges, 6 pixels below the anchor. An anchor at (500, 10) sized 100 x 30
    // puts a pop-up 300 wide at x = 500 + 100 - 300 = 300, y = 10 + 30 + 6 = 46. The width must be
    // settled before this call.
    const QPoint pt = pAnchor->mapToGlobal(QPoint(0, 0));
    pPopup->move(pt.x() + pAnchor->width() - pPopup->width(), pt.y() + pAnchor->height() + 6);
    pPopup->show();
    pPopup->raise();
}

void FrameTitle::on_btnSwitchDev_clicked()
{
    if (!m_pDevSwitcher)
        return;
    // Refreshing is optional for a switcher. The direct call finishes before the pop-up shows, so
    // it does not open with the old lists.
    if (m_pDevSwitcher->metaObject()->indexOfMethod("RefreshDevLists()") >= 0)
        QMetaObject::invokeMethod(m_pDevSwitcher, "RefreshDevLists", Qt::DirectConnection);
    ShowPopupUnder(m_pDevSwitcher, m_pUi->btnSwitchDev);
}

void FrameTitle::slotMenu()
{
    // Anchored to the close button rather than the menu button, so the menu's right edge meets
    // that button's.
    ShowPopupUnder(m_pMenuWdt, m_pUi->closeBtn);
}

// InitTitle gives this button a menu, which Qt opens on a press; the slot has nothing left to do.
void FrameTitle::on_btnWeb_clicked()
{
}

void FrameTitle::on_lockBtn_clicked()
{
    emit lock_user();
}

void FrameTitle::OnSwitchUserSlot()
{
    emit switch_user();
}

void FrameTitle::OnLockUIAction()
{
    // The signal goes out 100 ms later, from the event loop and not from inside the action's
    // handler. With this as context, the call is dropped if the title bar is gone by then.
    QTimer::singleShot(100, this, &FrameTitle::on_lockBtn_clicked);
}

void FrameTitle::OnReturnLogin()
{
    emit retun_login();
}

void FrameTitle::OnSwitchDeviceAction()
{
    emit switch_device();
}

void FrameTitle::slotImport()
{
    emit sigReimport();
}

void FrameTitle::OnActionClick()
{
    QObject* pSender = sender();
    // Finds the action by its address; its index is the module number that homeBtn_clicked
    // carries. Called without a signal, sender() is null and nothing matches.
    for (int i = 0; i < kModuleActionCount; ++i) {
        if (m_arrModuleAction[i] != pSender)
            continue;
        // Only a module the user may open leaves the title bar.
        if (CustomForm::IsModuleOffered(static_cast<PAGE_BTN_E>(i)))
            emit homeBtn_clicked(i);
        return;
    }
}

void FrameTitle::OnSetMaxMized(bool bMax)
{
    // Reached from the button and from a double click. The latter does not toggle maxBtn, so its
    // checked state depends on the window answering with SetMaxState.
    m_bMax = bMax;
    emit showMax(bMax);
}

void FrameTitle::OnModifyPasswordAction()
{
    // Checked again at the click: the dialog may have been taken away after the menu was built.
    if (PasswordDialog())
        PasswordDialog()(this);
}

void FrameTitle::userManual_slots()
{
    // File names are appended without a separator, so the path has to end with one. A language
    // "Fra" looks for User_Manual_Fra.pdf and falls back to User_Manual_Eng.pdf if that does not
    // exist.
    const QString strDir = CCommonUtil::GetModulePath();
    QString strPath = strDir + QStringLiteral("User_Manual_%1.pdf").arg(m_strLanguage);
    if (m_strLanguage.isEmpty() || !QFileInfo::exists(strPath))
        strPath = strDir + QStringLiteral("User_Manual_Eng.pdf");
    if (!QFileInfo::exists(strPath) || !OpenUrl(QUrl::fromLocalFile(strPath)))
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, tr("Failed to open user manual. Please check PDF tools."), QString(), -1, QString()));
}

void FrameTitle::licenceDlg_slots()
{
    const QString strPath = CCommonUtil::GetModulePath() + QStringLiteral("User_Manual_Source_Notices.pdf");
    // The existence test comes first, so a missing file is not handed to the opener; both failures
    // lead to the same message.
    if (!QFileInfo::exists(strPath) || !OpenUrl(QUrl::fromLocalFile(strPath)))
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Failed to open the file."), QString(), -1, QString()));
}

void FrameTitle::custService_slots()
{
    CustomerServiceDlg oDlg(nullptr);
    oDlg.exec();
}

void FrameTitle::aboutDlg_slots()
{
    AboutDlg oDlg(this);
    oDlg.exec();
}

void FrameTitle::helpVideoDlg_slots()
{
    HelpVideoDlg oDlg(this);
    oDlg.exec();
}

void FrameTitle::mousePressEvent(QMouseEvent* event)
{
    // Starts the drag that mouseMoveEvent continues and mouseReleaseEvent ends; m_oDrag keeps the
    // state between the three events.
    m_oDrag.Press(event);
    QWidget::mousePressEvent(event);
}

void FrameTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_oDrag.Release();
    QWidget::mouseReleaseEvent(event);
}

void FrameTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Toggles from m_bMax, so the flag has to match the real window state. The base handler below
    // calls mousePressEvent, so the second press begins a drag as well, with the new flag already
    // set.
    OnSetMaxMized(!m_bMax);
    QWidget::mouseDoubleClickEvent(event);
}

void FrameTitle::mouseMoveEvent(QMouseEvent* event)
{
    // Moves the top-level window, not this widget, and passes m_bMax so the helper knows whether
    // the window counts as maximized.
    m_oDrag.Move(window(), event, m_bMax);
    QWidget::mouseMoveEvent(event);
}
