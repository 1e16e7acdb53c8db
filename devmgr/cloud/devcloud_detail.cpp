#include "devcloud_detail.h"

#include "devcloud_info.h"
#include "devcloud_list.h"
#include "devcloud_threads.h"
#include "framework/dialog_look.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

DevCloudDetail::DevCloudDetail(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setObjectName(QStringLiteral("DevCloudDetail"));
    setWindowTitle(tr("Device Details"));
    // The look of the program's other dialogs.
    DialogLook::Apply(this);
    resize(1000, 640);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(10, 10, 10, 10);
    pMain->setSpacing(4);
    auto* pOwnTitle = new QLabel(tr("My Cloud Devices"), this);
    pOwnTitle->setObjectName(QStringLiteral("lblOwn"));
    pMain->addWidget(pOwnTitle);
    m_pOwn = new DevCloudList(DevCloudList::kAllOwn, this);
    m_pOwn->setObjectName(QStringLiteral("oOwnList"));
    pMain->addWidget(m_pOwn, 3);
    auto* pDivider = new QFrame(this);
    pDivider->setObjectName(QStringLiteral("SearchDivider"));
    auto* pRow = new QHBoxLayout(pDivider);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pDivider = new QPushButton(pDivider);
    m_pDivider->setObjectName(QStringLiteral("pushButton"));
    m_pDivider->setFixedSize(80, 10);
    pRow->addStretch();
    pRow->addWidget(m_pDivider);
    pRow->addStretch();
    pMain->addWidget(pDivider);
    auto* pSharedTitle = new QLabel(tr("Shared Devices"), this);
    pSharedTitle->setObjectName(QStringLiteral("lblShared"));
    pMain->addWidget(pSharedTitle);
    m_pShared = new DevCloudList(DevCloudList::kAllShared, this);
    m_pShared->setObjectName(QStringLiteral("oSharedList"));
    pMain->addWidget(m_pShared, 2);
    connect(m_pOwn, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pShared, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pOwn, &DevCloudList::click_AddBtn, this, &DevCloudDetail::OnAdd);
    connect(m_pDivider, &QPushButton::clicked, this, &DevCloudDetail::OnDivider);
}

void DevCloudDetail::Refresh()
{
    std::list<CDeviceBean> l1, l2, l3, l4;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(l1, l2, l3, l4);
    m_pOwn->SetDevList(l1, true);
    m_pShared->SetDevList(l2, true);
    m_pOwn->SetManagedCount(int(l3.size() + l4.size()));
    m_pShared->SetManagedCount(int(l3.size() + l4.size()));
}

void DevCloudDetail::SetDevLists(const std::list<CDeviceBean>& lstOwn, const std::list<CDeviceBean>& lstShared,
                                 int nManaged)
{
    m_pOwn->SetDevList(lstOwn, false);
    m_pShared->SetDevList(lstShared, false);
    m_pOwn->SetManagedCount(nManaged);
    m_pShared->SetManagedCount(nManaged);
}

void DevCloudDetail::OnDevManage(std::list<DEV_ID> lstId, bool bManage)
{
    StartTask(new DevCloudManageThread(std::move(lstId), bManage));
}

void DevCloudDetail::OnAdd()
{
    DevCloudInfo oDlg(this);
    oDlg.SetDevice(nullptr);
    oDlg.exec();
}

void DevCloudDetail::OnDivider()
{
    m_pShared->SetTableVisible(!m_pShared->IsTableVisible());
}

void DevCloudDetail::OnTaskResult(int nRet, TaskThread* /*pThread*/)
{
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nRet)));
}
