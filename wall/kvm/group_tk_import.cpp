/*
 * Fills a combo box with the organisation groups and a list with tickable resources, both once in
 * the constructor, then sends the chosen group and the ticked ids to the service on OK. The
 * organisation type picks the groups, the label and the kind of resource. Each entry carries its
 * id as item data, so OnOk works from ids and never from the shown names. After a service error
 * the dialog stays open with its ticks, so the operator can try again.
 */
#include "group_tk_import.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

const int kOrgTypeKvm = 8;
// Groups nest no deeper than the organisation tree allows.
const int kMaxDepth = 10;

} // namespace

GroupTkImport::GroupTkImport(QWidget* parent, int orgType)
    : DialogEx(parent)
    , m_nOrgType(orgType)
{
    setObjectName(QStringLiteral("GroupTkImport"));
    resize(420, 480);
    SetTitle(tr("Group Management"));
    auto* pTop = new QVBoxLayout(this);
    pTop->setContentsMargins(16, kTitleHeight + 8, 16, 16);
    auto* pGroupRow = new QHBoxLayout;
    pGroupRow->addWidget(new QLabel(orgType == kOrgTypeKvm ? tr("Operator Group") : tr("Signal Source"), this));
    m_pGroups = new QComboBox(this);
    m_pGroups->setObjectName(QStringLiteral("cbxGroup"));
    pGroupRow->addWidget(m_pGroups, 1);
    pTop->addLayout(pGroupRow);
    m_pSources = new QListWidget(this);
    m_pSources->setObjectName(QStringLiteral("listSource"));
    pTop->addWidget(m_pSources, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    auto* pBtnCancel = new QPushButton(tr("Cancel"), this);
    pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(pBtnCancel);
    pTop->addLayout(pButtons);
    connect(m_pBtnOk, &QPushButton::clicked, this, &GroupTkImport::OnOk);
    connect(pBtnCancel, &QPushButton::clicked, this, &GroupTkImport::reject);

    LoadGroups(0, 0);
    LoadSources();
}

GroupTkImport::~GroupTkImport() = default;

// Walks the tree depth first and adds a group before its subgroups, so the flat box reads as a
// tree: a group at depth 2 gets four leading spaces. A failed read ends only this branch, without
// a message.
void GroupTkImport::LoadGroups(qint64 lParentId, int nDepth)
{
    std::list<COrgBean> lstOrg;
    if (nDepth > kMaxDepth
        || CServiceManager::GetInstance()->OrgGetSubOrgList(lParentId, lstOrg, unsigned(m_nOrgType)) != 0)
        return;
    for (const COrgBean& oOrg : lstOrg) {
        // Id 0 is what asks for the top level; descending into it would list the same groups
        // again.
        if (oOrg.lOrgId == 0)
            continue;
        m_pGroups->addItem(QString(nDepth * 2, QLatin1Char(' ')) + QString::fromStdString(oOrg.strName), oOrg.lOrgId);
        LoadGroups(oOrg.lOrgId, nDepth + 1);
    }
}

void GroupTkImport::LoadSources()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The item joins the list through its parent argument. Setting a check state is what makes the
    // box appear.
    auto addSource = [this](const std::string& strName, qint64 lId) {
        auto* pItem = new QListWidgetItem(QString::fromStdString(strName), m_pSources);
        pItem->setData(Qt::UserRole, lId);
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(Qt::Unchecked);
    };
    if (m_nOrgType == kOrgTypeKvm) {
        std::list<CVideoWallInfo> lstWall;
        pSvc->VideoWallGetList(lstWall);
        for (const CVideoWallInfo& oWall : lstWall) {
            if (oWall.nType == VIDEOWALL_TYPE_KVM)
                addSource(oWall.strName, oWall.lWallId);
        }
        return;
    }
    std::list<qint64> lstDev;
    pSvc->DevGetDeviceList(DEVICE_TYPE_DECODER, lstDev);
    for (qint64 lDevId : lstDev) {
        // Local inputs come under two channel types, so each decoder is asked twice.
        for (tagChannelType eType : {CHANNEL_TYPE_LOCAL_INPUT, CHANNEL_TYPE_LOCAL_INPUT_2}) {
            std::list<CChannelBean> lstChn;
            pSvc->DevGetChannelList(lDevId, eType, 0, lstChn);
            for (const CChannelBean& oChn : lstChn)
                addSource(oChn.strName, oChn.lChnId);
        }
    }
}

void GroupTkImport::OnOk()
{
    if (m_pGroups->currentIndex() < 0)
        return;
    // A set, so an id listed twice is filed once.
    QSet<qint64> setIds;
    for (int i = 0; i < m_pSources->count(); ++i) {
        if (m_pSources->item(i)->checkState() == Qt::Checked)
            setIds.insert(m_pSources->item(i)->data(Qt::UserRole).toLongLong());
    }
    // Nothing ticked counts as cancel: no service call and no success message.
    if (setIds.isEmpty()) {
        reject();
        return;
    }
    const int nRet = CServiceManager::GetInstance()->AvAddChnsByOrg(m_pGroups->currentData().toLongLong(), setIds);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Operation succeeded.")));
    accept();
}
