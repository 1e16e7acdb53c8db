#include "accessctrl_visitorpermission.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/time/commondatetimeedit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AccessCtrlVisitorPermissionInfo::AccessCtrlVisitorPermissionInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorPermissionInfo"));
    resize(774, 527);
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(20);
    pMain->setContentsMargins(30, 10, 30, 10);

    auto* pTopRow = new QHBoxLayout;
    m_pTop = new QFrame(this);
    m_pTop->setObjectName(QStringLiteral("frameTop"));
    auto* pGrid = new QGridLayout(m_pTop);
    pGrid->setSpacing(10);
    pGrid->setContentsMargins(0, 0, 0, 0);
    auto* pNameLabel = new QLabel(tr("Visitor's Name"), m_pTop);
    pNameLabel->setObjectName(QStringLiteral("label"));
    m_pName = new QLineEdit(m_pTop);
    m_pName->setObjectName(QStringLiteral("lineEdit_name"));
    m_pName->setReadOnly(true);
    auto* pTimeLabel = new QLabel(tr("Valid Time"), m_pTop);
    pTimeLabel->setObjectName(QStringLiteral("label_2"));
    auto* pTimeRow = new QHBoxLayout;
    pTimeRow->setSpacing(4);
    m_pBegin = new CommonDateTimeEdit(m_pTop);
    m_pBegin->setObjectName(QStringLiteral("dateTimeEdit_Begin"));
    auto* pTilde = new QLabel(QStringLiteral("~"), m_pTop);
    pTilde->setObjectName(QStringLiteral("label_4"));
    pTilde->setAlignment(Qt::AlignCenter);
    m_pEnd = new CommonDateTimeEdit(m_pTop);
    m_pEnd->setObjectName(QStringLiteral("dateTimeEdit_End"));
    pTimeRow->addWidget(m_pBegin);
    pTimeRow->addWidget(pTilde);
    pTimeRow->addWidget(m_pEnd);
    pGrid->addWidget(pNameLabel, 0, 0);
    pGrid->addWidget(m_pName, 0, 1);
    pGrid->addWidget(pTimeLabel, 1, 0);
    pGrid->addLayout(pTimeRow, 1, 1);
    pTopRow->addWidget(m_pTop);
    pTopRow->addStretch();
    pMain->addLayout(pTopRow);

    auto* pCaptionRow = new QHBoxLayout;
    auto* pCaption = new QPushButton(tr("Permission Group"), this);
    pCaption->setObjectName(QStringLiteral("BtnDoorPermission"));
    pCaptionRow->addWidget(pCaption);
    pCaptionRow->addStretch();
    pMain->addLayout(pCaptionRow);

    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelFrame5"));
    auto* pListLayout = new QVBoxLayout(pFrame);
    m_pSearch = new SearchEdit(pFrame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pTree = new TreeViewEx(pFrame);
    m_pTree->setObjectName(QStringLiteral("tree_GroupPermission"));
    m_pTree->setMinimumWidth(220);
    m_pTree->setFrameShape(QFrame::NoFrame);
    pListLayout->addWidget(m_pSearch);
    pListLayout->addWidget(m_pTree);
    pMain->addWidget(pFrame, 1);

    m_pModel = new TreeModel(m_pTree, true);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    m_pTree->setItemDelegate(m_pDelegate);
    // A flat list: nothing to drag anywhere.
    m_pTree->SetDragEnabled(false, false, false, true);
    m_pTree->SetExpandAll(true);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AccessCtrlVisitorPermissionInfo::on_Filter);
    SetDefaultValidity();
    ReloadGroups();
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &AccessCtrlVisitorPermissionInfo::report_event, this, &AccessCtrlVisitorPermissionInfo::OnReportEvent,
            Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ACCESS);
}

AccessCtrlVisitorPermissionInfo::~AccessCtrlVisitorPermissionInfo()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ACCESS);
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void AccessCtrlVisitorPermissionInfo::ReloadGroups()
{
    QList<qint64> checked;
    m_pModel->GetCheckedIds(checked, kGroupNode, false, true);
    QList<CAcsPermissionGroupInfo> groups;
    CServiceManager::GetInstance()->AcsGetPermissionGroupList(groups);
    m_pModel->BeginReload(true, true);
    for (const CAcsPermissionGroupInfo& g : groups) {
        TreeItem proto;
        CTreeItemBean bean;
        bean.varId = qlonglong(g.lGroupId);
        bean.strText = g.strGroupName;
        bean.lNodeType = kGroupNode;
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/widget/folder_expand.png"));
        m_pModel->AppendItem(&proto, nullptr);
    }
    m_pModel->EndReload(false, true);
    m_pModel->SetCheckedIds(checked, kGroupNode);
}

void AccessCtrlVisitorPermissionInfo::Update(CEventBean* pEvent)
{
    if (pEvent)
        emit report_event(*pEvent);
}

void AccessCtrlVisitorPermissionInfo::OnReportEvent(const CEventBean& oEvent)
{
    if (oEvent.nType == ACS_EVENT_GROUPS_CHANGED)
        ReloadGroups();
}

void AccessCtrlVisitorPermissionInfo::SetDefaultValidity()
{
    m_pBegin->SetTodayStart();
    m_pEnd->SetTodayEnd();
}

void AccessCtrlVisitorPermissionInfo::SetName(const QString& strName)
{
    m_pName->setText(strName);
}

void AccessCtrlVisitorPermissionInfo::SetPermission(const CAcsPersonPermissionInfo& permission)
{
    m_pBegin->setDateTime(QDateTime::fromSecsSinceEpoch(permission.uStartTime));
    m_pEnd->setDateTime(QDateTime::fromSecsSinceEpoch(permission.uEndTime));
    QList<qint64> ids;
    for (const CAcsPermissionGroup& g : permission.listGroups)
        ids << g.lGroupId;
    m_pModel->SetCheckedIds(ids, kGroupNode);
}

void AccessCtrlVisitorPermissionInfo::GetPermission(CAcsPersonPermissionInfo& permission) const
{
    permission.uStartTime = m_pBegin->dateTime().toSecsSinceEpoch();
    permission.uEndTime = m_pEnd->dateTime().toSecsSinceEpoch();
    QList<TreeItem*> items;
    m_pModel->GetCheckedItems(items, kGroupNode);
    for (const TreeItem* pItem : items) {
        CAcsPermissionGroup g;
        g.lGroupId = pItem->Record().varId.toLongLong();
        g.strGroupName = pItem->GetText();
        permission.listGroups.append(g);
    }
}

bool AccessCtrlVisitorPermissionInfo::CheckValid()
{
    if (m_pBegin->dateTime() >= m_pEnd->dateTime()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The start time should be earlier than the end time.")));
        m_pEnd->setFocus();
        return false;
    }
    QList<qint64> ids;
    m_pModel->GetCheckedIds(ids, kGroupNode, false, true);
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select a permission group.")));
        return false;
    }
    return true;
}

void AccessCtrlVisitorPermissionInfo::ResetData()
{
    m_pName->clear();
    SetDefaultValidity();
    m_pModel->UncheckAll();
}

void AccessCtrlVisitorPermissionInfo::SetReadOnly()
{
    m_pTop->setEnabled(false);
}

void AccessCtrlVisitorPermissionInfo::on_Filter(QString str)
{
    m_pModel->FilterItems(str);
}

AccessCtrlVisitorPermissionDisplay::AccessCtrlVisitorPermissionDisplay(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorPermissionDisplay"));
    resize(686, 550);
    setMinimumHeight(550);
    SetTitle(tr("Visitor Permissions"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 10);
    pMain->addItem(new QSpacerItem(665, kTitleHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pInfo = new AccessCtrlVisitorPermissionInfo(this);
    m_pInfo->setObjectName(QStringLiteral("wdt_permissionInfo"));
    m_pInfo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pMain->addWidget(m_pInfo);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->addItem(new QSpacerItem(564, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("Close"), pFrame);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    pRow->addWidget(m_pBtnOk);
    pMain->addWidget(pFrame);
    TxtRc::SetDefaultButton(m_pBtnOk);
    connect(m_pBtnOk, &QPushButton::clicked, this, &AccessCtrlVisitorPermissionDisplay::OnBtnOkClicked);
}

void AccessCtrlVisitorPermissionDisplay::SetName(const QString& strName)
{
    m_pInfo->SetName(strName);
}

void AccessCtrlVisitorPermissionDisplay::SetPermission(const CAcsPersonPermissionInfo& permission)
{
    m_pInfo->SetPermission(permission);
    m_pInfo->SetReadOnly();
}

void AccessCtrlVisitorPermissionDisplay::OnBtnOkClicked()
{
    close();
}
