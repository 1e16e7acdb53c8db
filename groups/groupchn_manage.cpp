#include "groupchn_manage.h"

#include "devmanage_group.h"
#include "groupshow_dev.h"

#include <QSplitter>
#include <QVBoxLayout>

GroupChnManage::GroupChnManage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupChnManage"));
    resize(400, 300);
    setWindowTitle(tr("GroupChnManage"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("GroupSplitter"));
    m_pSplitter->setHandleWidth(1);
    m_pTree = new DevManageGroup(m_pSplitter);
    m_pTree->setObjectName(QStringLiteral("oGroupWidget"));
    m_pTree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pTable = new GroupShowDev(m_pSplitter);
    m_pTable->setObjectName(QStringLiteral("oGroupWidgetView"));
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pSplitter->addWidget(m_pTree);
    m_pSplitter->addWidget(m_pTable);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    pLayout->addWidget(m_pSplitter);
    connect(m_pTree, &DevManageGroup::sendGroupId, m_pTable, &GroupShowDev::showCamera, Qt::DirectConnection);
}

void GroupChnManage::ResetPage()
{
    m_pTree->UpdatePermission();
}
