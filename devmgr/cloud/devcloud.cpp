/*
 * Builds the cloud page and switches it between a login panel and an account panel with two device
 * lists. Work with the service runs in task threads, and OnTaskResult() picks the reaction by the
 * class of the thread that ended. Service events take another path: Update() emits queued signals,
 * OnUpdate() starts a one-shot timer, and OnRefreshDevStatus() then fetches all lists in one call
 * and hands them out. No separate login flag is kept, as the visible panel is the state that
 * IsRegistered() reads.
 */
#include "devcloud.h"

#include "devcloud_detail.h"
#include "devcloud_info.h"
#include "devcloud_list.h"
#include "devcloud_login.h"
#include "devcloud_threads.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void warnCode(int nRet)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

QPushButton* linkButton(const QString& strName, const QString& strText, QWidget* parent)
{
    auto* pBtn = new QPushButton(strText, parent);
    pBtn->setObjectName(strName);
    return pBtn;
}

} // namespace

DevCloud::DevCloud(QWidget* parent)
    : WaitTaskWidget(parent, false, false)
{
    setObjectName(QStringLiteral("DevCloud"));
    resize(693, 402);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);

    // The login panel and the account panel share one layout; ShowRegPanel() shows one and hides
    // the other.
    m_pUnregPanel = new QWidget(this);
    m_pUnregPanel->setObjectName(QStringLiteral("oUnregPanel"));
    auto* pUnreg = new QVBoxLayout(m_pUnregPanel);
    auto* pFrame = new QFrame(m_pUnregPanel);
    pFrame->setObjectName(QStringLiteral("horizontalFrame_2"));
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setSpacing(10);
    QPushButton* pLogin = linkButton(QStringLiteral("oLoginBtn"), tr("Login"), pFrame);
    QPushButton* pReg = linkButton(QStringLiteral("oRegBtn"), tr("Register"), pFrame);
    pRow->addWidget(pLogin);
    pRow->addWidget(pReg);
    pRow->addStretch();
    pUnreg->addWidget(pFrame);
    pUnreg->addStretch();
    pMain->addWidget(m_pUnregPanel);

    m_pRegPanel = new QWidget(this);
    m_pRegPanel->setObjectName(QStringLiteral("oRegPanel"));
    auto* pReg2 = new QVBoxLayout(m_pRegPanel);
    pReg2->setContentsMargins(0, 0, 0, 0);
    pReg2->setSpacing(0);
    auto* pAccount = new QFrame(m_pRegPanel);
    pAccount->setObjectName(QStringLiteral("oAccount"));
    pAccount->setMinimumHeight(27);
    auto* pBar = new QHBoxLayout(pAccount);
    pBar->setContentsMargins(9, 0, 9, 0);
    pBar->setSpacing(10);
    pBar->addWidget(new QLabel(tr("Cloud Account:"), pAccount));
    m_pAccount = new QLabel(pAccount);
    m_pAccount->setObjectName(QStringLiteral("lblAccount"));
    pBar->addWidget(m_pAccount);
    QPushButton* pRefresh = linkButton(QStringLiteral("btnRefresh"), tr("Refresh"), pAccount);
    QPushButton* pDetails = linkButton(QStringLiteral("btnDevDetails"), tr("Device Details"), pAccount);
    QPushButton* pSwitch = linkButton(QStringLiteral("btnSwitchUser"), tr("Switch Account"), pAccount);
    QPushButton* pLogout = linkButton(QStringLiteral("btnLogout"), tr("Exit"), pAccount);
    for (QPushButton* p : {pRefresh, pDetails, pSwitch, pLogout})
        pBar->addWidget(p);
    pBar->addStretch();
    pReg2->addWidget(pAccount);
    m_pMine = new DevCloudMine(m_pRegPanel);
    m_pMine->setObjectName(QStringLiteral("oMine"));
    // The own list and the shared list below it split the spare height 3 to 2.
    pReg2->addWidget(m_pMine, 3);
    auto* pDivider = new QFrame(m_pRegPanel);
    pDivider->setObjectName(QStringLiteral("Divider"));
    pDivider->setFixedHeight(12);
    auto* pDivRow = new QHBoxLayout(pDivider);
    pDivRow->setContentsMargins(0, 1, 0, 1);
    m_pDividerBtn = new QPushButton(pDivider);
    m_pDividerBtn->setObjectName(QStringLiteral("pushButton"));
    m_pDividerBtn->setFixedSize(80, 10);
    pDivRow->addStretch();
    pDivRow->addWidget(m_pDividerBtn);
    pDivRow->addStretch();
    pReg2->addWidget(pDivider);
    m_pShare = new DevCloudShare(m_pRegPanel);
    m_pShare->setObjectName(QStringLiteral("oShare"));
    pReg2->addWidget(m_pShare, 2);
    pMain->addWidget(m_pRegPanel);

    connect(pLogin, &QPushButton::clicked, this, &DevCloud::on_oLoginBtn_clicked);
    connect(pReg, &QPushButton::clicked, this, &DevCloud::on_oRegBtn_clicked);
    connect(pRefresh, &QPushButton::clicked, this, &DevCloud::on_btnRefresh_clicked);
    connect(pDetails, &QPushButton::clicked, this, &DevCloud::on_btnDevDetails_clicked);
    connect(pSwitch, &QPushButton::clicked, this, &DevCloud::on_btnSwitchUser_clicked);
    connect(pLogout, &QPushButton::clicked, this, &DevCloud::on_btnLogout_clicked);
    connect(m_pDividerBtn, &QPushButton::clicked, this, &DevCloud::on_pushButton_clicked);
    // Style names of the application style sheet.
    for (QPushButton* p : {pRefresh, pDetails, pSwitch, pLogout})
        p->setObjectName(QStringLiteral("CommandLinkBtn"));
    // A widget has one object name, so the style name replaces the one given when it was built.
    pDivider->setObjectName(QStringLiteral("SearchDivider"));
    pAccount->setObjectName(QStringLiteral("ToolPanel3"));
    pLogin->setObjectName(QStringLiteral("btnPublic"));
    pReg->setObjectName(QStringLiteral("btnFour"));

    // The dialog has no parent and must be deleted in the destructor. It has to exist before the
    // first ShowRegPanel(true), which refreshes it.
    m_pDetailDlg = new DevCloudDetail(nullptr);
    ShowRegPanel(false);
    ShowShareList(true);

    connect(m_pShare, &DevCloudList::click_title, this, &DevCloud::on_pushButton_clicked);
    // Update() runs on the service thread; the queued connection moves the work to the page's own
    // thread, where widgets and the timer may be touched.
    connect(this, &DevCloud::update_sig, this, &DevCloud::OnUpdate, Qt::QueuedConnection);
    connect(m_pMine, &DevCloudList::click_AddBtn, this, &DevCloud::OnAddElement);
    connect(m_pMine, &DevCloudList::devManage_sig, this, &DevCloud::OnDevManage);
    connect(m_pShare, &DevCloudList::devManage_sig, this, &DevCloud::OnDevManage);
    // Queued for the same reason, as Update() emits this signal too.
    connect(this, &DevCloud::devDelete_sig, m_pMine, &DevCloudList::upateCheckedList, Qt::QueuedConnection);
    connect(this, &DevCloud::devDelete_sig, m_pShare, &DevCloudList::upateCheckedList, Qt::QueuedConnection);
    // Events may come from here on, before the refresh timer below exists. They wait in the queue
    // until the event loop runs, so OnUpdate() does not meet a missing timer.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);

    // Automatic login with the remembered account.
    TaskThread* pAutoLogin = nullptr;
    {
        // The inner block ends the life of the settings object, and so writes its changes, before
        // the login task starts.
        QSettings oSet(DevCloudLogin::SettingsFile(), QSettings::IniFormat);
        oSet.beginGroup(QStringLiteral("DevCloudUser"));
        if (oSet.value(QStringLiteral("RememberPassword"), false).toBool()) {
            std::string strPlain;
            if (CCommonUtil::ClearTextDecrypt(oSet.value(QStringLiteral("Password")).toString().toStdString(), strPlain) != 0)
                strPlain.clear();
            // The thread is just created here; StartTask() follows once the timer is in place.
            pAutoLogin = new DevCloudLoginThread(oSet.value(QStringLiteral("User")).toString(),
                                                 QString::fromUtf8(strPlain.c_str()));
            std::string strStored;
            if (CCommonUtil::ClearTextEncrypt(strPlain, strStored) == 0)
                oSet.setValue(QStringLiteral("Password"), QString::fromStdString(strStored));
        }
        oSet.endGroup();
    }
    m_pRefreshTimer = new QTimer(this);
    // Single shot: one start gives one refresh, and OnUpdate() starts it anew.
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &DevCloud::OnRefreshDevStatus);
    if (pAutoLogin) {
        StartTask(pAutoLogin);
    } else {
        // A page made again while the account is still logged in shows it.
        std::string strUser;
        // Without a logged-in account the page stays on the login panel chosen above.
        if (CServiceManager::GetInstance()->MyCloudGetLoginUser(strUser) == 0) {
            ShowRegPanel(true);
            m_pAccount->setText(QString::fromUtf8(strUser.c_str()));
        }
    }
}

DevCloud::~DevCloud()
{
    // Detaches from the service before the dialog and the child widgets go, since Update() is
    // called from outside this thread.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    // Qt deletes the page's children by itself, but this dialog has no parent.
    delete m_pDetailDlg;
}

bool DevCloud::IsRegistered() const
{
    // isHidden() tells what ShowRegPanel() set. isVisible() would also be false while the page
    // itself is not on the screen, and a logged-in account would then look logged out.
    return !m_pRegPanel->isHidden();
}

void DevCloud::Update(CEventBean* pData)
{
    // Service thread: no widget here.
    if (!pData || (pData->nType != 0 && pData->nType != 2 && pData->nType != 33))
        return;
    // For type 33 with lParam2 equal to 1, lParam1 goes to both lists so that they can bring their
    // checked ids up to date. It is emitted before update_sig and so queued ahead of it.
    if (pData->nType == 33 && pData->lParam2 == 1)
        emit devDelete_sig(pData->lParam1);
    emit update_sig();
}

// Showing the account panel also refreshes the details dialog and both lists, so callers need no
// refresh of their own; going back to the login panel refreshes nothing.
void DevCloud::ShowRegPanel(bool bReg)
{
    m_pUnregPanel->setVisible(!bReg);
    m_pRegPanel->setVisible(bReg);
    if (bReg) {
        m_pDetailDlg->Refresh();
        m_pMine->Refresh();
        m_pShare->Refresh();
    }
}

void DevCloud::ShowShareList(bool bShow)
{
    m_pShare->SetTableVisible(bShow);
    m_pDividerBtn->setProperty("state", bShow ? QStringLiteral("down") : QStringLiteral("up"));
    // A changed property does not restyle a Qt widget by itself, so the sheet is set after it.
    m_pDividerBtn->setStyleSheet(CloudDividerSheet(bShow));
}

void DevCloud::ShowAccount()
{
    std::string strUser;
    CServiceManager::GetInstance()->MyCloudGetLoginUser(strUser);
    m_pAccount->setText(QString::fromUtf8(strUser.c_str()));
}

void DevCloud::on_oLoginBtn_clicked()
{
    DevCloudLogin oDlg(this);
    // Results the dialog reports go through OnTaskResult() as well, so a login made there is
    // handled like the automatic one.
    connect(&oDlg, &DevCloudLogin::sig_Finish, this, &DevCloud::OnTaskFinished);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    // The name shown comes from the service and not from what was typed. If the service names no
    // account, the error is shown and the panel stays as it is.
    std::string strUser;
    const int nRet = CServiceManager::GetInstance()->MyCloudGetLoginUser(strUser);
    if (nRet != 0) {
        warnCode(nRet);
        return;
    }
    ShowRegPanel(true);
    m_pAccount->setText(QString::fromUtf8(strUser.c_str()));
}

void DevCloud::on_oRegBtn_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(0);
}

void DevCloud::on_btnLogout_clicked()
{
    // The panel does not change yet; OnTaskResult() changes it when the logout has returned 0, so
    // a failed one leaves the account in view.
    StartTask(new DevCloudLogoutThread);
}

void DevCloud::on_btnSwitchUser_clicked()
{
    // The old account is not logged out first, so cancelling the dialog leaves the page as it was.
    on_oLoginBtn_clicked();
}

void DevCloud::on_btnDevDetails_clicked()
{
    m_pDetailDlg->exec();
}

void DevCloud::on_btnRefresh_clicked()
{
    StartTask(new DevCloudRefreshThread);
}

void DevCloud::on_pushButton_clicked()
{
    // Serves both the divider button and a click on the shared list's title, so it asks the list
    // for its state instead of keeping one.
    ShowShareList(!m_pShare->IsTableVisible());
}

void DevCloud::OnUpdate()
{
    // Events during the delay are dropped and do not restart the timer: twenty in a row give one
    // refresh, and a steady stream cannot put it off for ever.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    m_pRefreshTimer->start(kRefreshDelay);
}

void DevCloud::OnTaskFinished(int nRet, TaskThread* pThread)
{
    OnTaskResult(nRet, pThread);
}

void DevCloud::OnRefreshDevStatus()
{
    // Cleared before the fetch, so an update handled later starts a new delay.
    m_bRefreshPending = false;
    std::list<CDeviceBean> l1, l2, l3, l4;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(l1, l2, l3, l4);
    // The first two lists go to the dialog, together with the number of devices on the page: 3 own
    // and 2 shared ones give 5.
    m_pDetailDlg->SetDevLists(l1, l2, int(l3.size() + l4.size()));
    m_pMine->SetDevList(l3, false);
    m_pShare->SetDevList(l4, false);
}

void DevCloud::OnDevManage(std::list<DEV_ID> oDevIdlist, bool bIsMange)
{
    // On success OnTaskResult() does nothing for this thread; a failure is shown as a message.
    StartTask(new DevCloudManageThread(std::move(oDevIdlist), bIsMange));
}

void DevCloud::OnAddElement()
{
    DevCloudInfo oDlg(this);
    // A null device opens the dialog without an existing record.
    oDlg.SetDevice(nullptr);
    if (oDlg.exec() == QDialog::Accepted)
        m_pMine->Refresh();
}

void DevCloud::OnTaskResult(int nRet, TaskThread* pThread)
{
    // Login results come first because they are handled without the general error message below,
    // even when they failed.
    if (qobject_cast<DevCloudLoginThread*>(pThread)) {
        if (nRet == 0) {
            ShowRegPanel(true);
            ShowAccount();
            return;
        }
        // A failed switch may leave the old account logged in.
        std::string strUser;
        const bool bStill = CServiceManager::GetInstance()->MyCloudGetLoginUser(strUser) == 0;
        // Skips the call just when the account is still logged in and its panel already shown,
        // which saves a needless refresh of the lists. With the account gone, the login panel is
        // shown in any case.
        if (bStill != IsRegistered() || !bStill)
            ShowRegPanel(bStill);
        if (bStill)
            m_pAccount->setText(QString::fromUtf8(strUser.c_str()));
        return;
    }
    // From here on a failure is reported and changes nothing on the page, so the branches below
    // deal with success alone.
    if (nRet != 0) {
        warnCode(nRet);
        return;
    }
    if (qobject_cast<DevCloudLogoutThread*>(pThread)) {
        ShowRegPanel(false);
    } else if (qobject_cast<DevCloudRefreshThread*>(pThread)) {
        m_pMine->Refresh();
        m_pShare->Refresh();
    }
}
