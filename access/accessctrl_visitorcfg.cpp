#include "accessctrl_visitorcfg.h"

#include "accessctrl_blacklist.h"
#include "accessctrl_permissiongroup.h"

#include "svc/servicemanager.h"

#include <QTabWidget>
#include <QVBoxLayout>

AccessctrlVisitorCfg::AccessctrlVisitorCfg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessctrlVisitorCfg"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setContentsMargins(10, 10, 10, 10);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabs);
    m_pGroups = new AccessctrlPermissionGroupInfo(m_pTabs);
    m_pTabs->addTab(m_pGroups, tr("Permission Group"));
    m_pBlackList = new AccessctrlBlackListInfo(m_pTabs);
    m_pTabs->addTab(m_pBlackList, tr("Blacklist"));
    m_pTabs->setCurrentIndex(0);
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &AccessctrlVisitorCfg::report_event, this, &AccessctrlVisitorCfg::OnReportEvent,
            Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ACCESS);
}

AccessctrlVisitorCfg::~AccessctrlVisitorCfg()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ACCESS);
}

void AccessctrlVisitorCfg::Update(CEventBean* pEvent)
{
    if (pEvent)
        emit report_event(*pEvent); // by value: freed with the queue if the page goes first
}

void AccessctrlVisitorCfg::ResetData()
{
    m_pGroups->ResetList();
    m_pBlackList->ResetList();
    m_pTabs->setCurrentIndex(0);
}

void AccessctrlVisitorCfg::OnReportEvent(const CEventBean& oEvent)
{
    if (oEvent.nType == ACS_EVENT_GROUPS_CHANGED)
        m_pGroups->RefreshList();
    else if (oEvent.nType == ACS_EVENT_BLACKLIST_CHANGED)
        m_pBlackList->RefreshList();
}
