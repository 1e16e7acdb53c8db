#include "cloud_login_device.h"

#include "ui_cloud_login_device.h"

#include "cloud_dev_list_item.h"
#include "cloud_nat_type_thread.h"
#include "login_dlg.h"

#include "framework/mymessagbox.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/pictures/picture_decode.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidget>
#include <QShowEvent>
#include <QThread>

namespace {

const char kIconOnline[] = ":/pic/tree_node/vms_online.png";
const char kIconOffline[] = ":/pic/tree_node/vms_offline.png";
const char kIconProbeEnabled[] = ":/pic/button/probe_enable.png";
const char kIconProbeDisabled[] = ":/pic/button/probe_disable.png";
const char kIconRefresh[] = ":/picwhite/button/refresh_normal.png";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "cloud_login_device", nLine, strText);
}

} // namespace

LoginCloudDevice::LoginCloudDevice(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::LoginCloudDevice)
{
    m_pUi->setupUi(this);
    m_pUi->delect->setIcon(FileIcon(QString::fromLatin1(kIconProbeEnabled)));
    m_pUi->label_mess->hide();
    m_pUi->refreshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    m_pUi->refreshBtn->setIcon(FileIcon(QString::fromLatin1(kIconRefresh)));
    m_pUi->refreshBtn->setFlat(true);
    m_pUi->refreshBtn->setToolTip(tr("Refresh"));
    m_pUi->CoudDevList->setObjectName(QStringLiteral("cloudDevList"));
    m_pUi->okBtn->setObjectName(QStringLiteral("btnOk"));
    setModal(true);
    TxtRc::SetDefaultButton(m_pUi->okBtn);
    m_pUi->CoudDevList->setMovement(QListView::Static);
    m_pUi->CoudDevList->setViewMode(QListView::ListMode);
    m_pUi->CoudDevList->setIconSize(QSize(30, 19));

    connect(m_pUi->CoudDevList, &QListWidget::itemClicked, this, &LoginCloudDevice::onItemClicked);
    connect(m_pUi->CoudDevList, &QListWidget::itemDoubleClicked, this, &LoginCloudDevice::onItemDoubleClicked);
    connect(m_pUi->okBtn, &QPushButton::clicked, this, &LoginCloudDevice::onBtnOkClicked);
    connect(m_pUi->refreshBtn, &QPushButton::clicked, this, &LoginCloudDevice::onRefreshDevList);
    connect(m_pUi->delect, &QPushButton::clicked, this, &LoginCloudDevice::OnGetNatType);
}

LoginCloudDevice::~LoginCloudDevice()
{
    if (m_pNatThread) {
        // Its result has nowhere to go any more; the probe itself is short.
        m_pNatThread->disconnect(this);
        m_pNatThread->wait();
        delete m_pNatThread;
        m_pNatThread = nullptr;
    }
    delete m_pUi;
}

void LoginCloudDevice::SetAccount(const QString& strAccount)
{
    m_strAccount = strAccount;
    LoadDeviceList();
    FillDeviceList();
}

void LoginCloudDevice::SetRegion(int nRegion)
{
    m_nRegion = nRegion;
}

CCloudDevBean LoginCloudDevice::KeptChoice(const CCloudDevBean& oChosen, const std::list<CCloudDevBean>& lstDev)
{
    if (oChosen.strDevId.empty())
        return CCloudDevBean();
    for (const CCloudDevBean& oDev : lstDev) {
        if (oDev.strDevId == oChosen.strDevId)
            return oDev.nStatus == 1 ? oDev : CCloudDevBean();
    }
    return CCloudDevBean();
}

void LoginCloudDevice::LoadDeviceList()
{
    m_lstDev.clear();
    const int nRet = Svc()->SessiongGetCloudDeviceInfo(m_lstDev);
    if (nRet != 0) {
        Log(3, __LINE__, QStringLiteral("Cannot list the cloud devices (%1)").arg(nRet));
        m_lstDev.clear();
        ShowMsg(TxtErrCode::GetInstance()->GetErrText(nRet));
    }
    // A device no longer listed, or gone offline, is no longer the choice.
    m_oChosenDev = KeptChoice(m_oChosenDev, m_lstDev);
}

void LoginCloudDevice::FillDeviceList()
{
    QListWidget* pList = m_pUi->CoudDevList;
    pList->clear();
    SetTitle(tr("Select Device"));
    m_pUi->label->setText(tr("Please select one VMS device."));
    m_pUi->delect->setText(tr("Network Detect"));
    m_pUi->okBtn->setText(tr("OK"));

    auto* pHeader = new CloudDevListItem(CCloudDevBean(), false, pList);
    pHeader->setText(tr("Cloud Account") + QStringLiteral("  ") + m_strAccount);
    pHeader->setFlags(Qt::NoItemFlags);
    pHeader->setSizeHint(QSize(100, 30));

    for (const CCloudDevBean& oDev : m_lstDev) {
        auto* pItem = new CloudDevListItem(oDev, oDev.nStatus != 0, pList);
        if (oDev.nStatus == 1) {
            pItem->setIcon(FileIcon(QString::fromLatin1(kIconOnline)));
            pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        } else {
            pItem->setIcon(FileIcon(QString::fromLatin1(kIconOffline)));
            pItem->setFlags(Qt::NoItemFlags);
        }
        pItem->setText(QString::fromStdString(oDev.strDevName));
        pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The kept choice is shown as the current row.
        if (!m_oChosenDev.strDevId.empty() && oDev.strDevId == m_oChosenDev.strDevId)
            pList->setCurrentItem(pItem);
    }
}

bool LoginCloudDevice::Choose(QListWidgetItem* item)
{
    auto* pItem = item && item->type() == CloudDevListItem::ItemType ? static_cast<CloudDevListItem*>(item) : nullptr;
    if (!pItem || !pItem->IsChoosable())
        return false;
    m_oChosenDev = pItem->Device();
    return true;
}

void LoginCloudDevice::onItemClicked(QListWidgetItem* item)
{
    Choose(item);
}

void LoginCloudDevice::onItemDoubleClicked(QListWidgetItem* item)
{
    if (Choose(item))
        onBtnOkClicked();
}

void LoginCloudDevice::onBtnOkClicked()
{
    if (m_oChosenDev.strDevId.empty()) {
        ShowMsg(tr("Please select one device."));
        return;
    }
    LoginDlg::GetInstance()->Logout(true);
    CCloudDevBean oDev = m_oChosenDev;
    const int nRet = Svc()->SessionLoginCloudDev(oDev);
    if (nRet == 0) {
        // Only the device is remembered: the saved server user stays the
        // operator's own, not the device's account.
        CStartupParam param;
        Svc()->GetSysConfig(SYSCFG_STARTUP, param);
        param.strCloudDevId = m_oChosenDev.strDevId;
        if (Svc()->SetSysConfig(SYSCFG_STARTUP, param) != 0)
            Log(4, __LINE__, QStringLiteral("Cannot store the cloud device of the next login"));
    } else {
        Log(3, __LINE__, QStringLiteral("Cloud device login failed (%1)").arg(nRet));
    }
    m_pUi->CoudDevList->setCurrentRow(-1);
    setResult(nRet);
    hide();
}

void LoginCloudDevice::onRefreshDevList()
{
    LoadDeviceList();
    FillDeviceList();
}

void LoginCloudDevice::OnCloseWindow()
{
    m_pUi->label_mess->hide();
    setResult(-1);
    hide();
}

void LoginCloudDevice::reject()
{
    OnCloseWindow();
}

QString LoginCloudDevice::NatTypeText(int nType)
{
    switch (nType) {
    case 0:
        return tr("NAT Type: Unidentified");
    case 1:
        return tr("Failed");
    case 2:
        return tr("NAT Type: No NAT, public IP, no firewall");
    case 3:
        return tr("NAT Type: UDP blocked");
    case 4:
        return tr("NAT Type: Full cone NAT");
    case 5:
        return tr("NAT Type: Restricted cone NAT");
    case 6:
        return tr("NAT Type: Port restricted cone NAT");
    case 7:
        return tr("NAT Type: Symmetric NAT");
    case 8:
        return tr("NAT Type: No NAT, public IP, symmetric UDP firewall");
    default:
        return QString();
    }
}

void LoginCloudDevice::OnGetNatType()
{
    if (m_pNatThread)
        return;
    m_pUi->label_mess->setText(tr("Detecting... Please wait."));
    m_pUi->label_mess->show();
    m_pUi->delect->setEnabled(false);
    m_pUi->delect->setIcon(FileIcon(QString::fromLatin1(kIconProbeDisabled)));
    m_pNatThread = new GetNatTypeThread(m_nRegion);
    connect(m_pNatThread, &GetNatTypeThread::nat_type, this, &LoginCloudDevice::OnSetNatType, Qt::QueuedConnection);
    m_pNatThread->start(QThread::InheritPriority);
}

void LoginCloudDevice::OnSetNatType(int nType)
{
    const QString strText = NatTypeText(nType);
    if (!strText.isEmpty())
        m_pUi->label_mess->setText(strText);
    else
        Log(3, __LINE__, QStringLiteral("Unknown NAT type %1").arg(nType));
    m_pUi->delect->setEnabled(true);
    m_pUi->delect->setIcon(FileIcon(QString::fromLatin1(kIconProbeEnabled)));
    if (m_pNatThread) {
        // The signal was its last step: the thread ends at once.
        m_pNatThread->wait();
        delete m_pNatThread;
        m_pNatThread = nullptr;
    }
}

void LoginCloudDevice::showEvent(QShowEvent* event)
{
    LoginDlg* pLogin = LoginDlg::GetInstance();
    if (pLogin)
        move(pLogin->pos().x() + 100, pLogin->pos().y());
    QDialog::showEvent(event);
}

void LoginCloudDevice::ShowMsg(const QString& strText)
{
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
}
