#include "alarm_subtype.h"

#include "alarm/alarm_notice.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* column(const QString& strCaption, SearchEdit*& pSearch, TreeViewEx*& pTree, QWidget* parent)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QStringLiteral("TableViewframe"));
    pFrame->setMinimumSize(300, 477);
    auto* pLayout = new QVBoxLayout(pFrame);
    auto* pCaption = new QPushButton(strCaption, pFrame);
    pCaption->setObjectName(QStringLiteral("PanelCtrl"));
    pLayout->addWidget(pCaption);
    pSearch = new SearchEdit(pFrame);
    pLayout->addWidget(pSearch);
    pTree = new TreeViewEx(pFrame);
    pTree->setMinimumWidth(220);
    pTree->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(pTree, 1);
    return pFrame;
}

} // namespace

AlarmSubType::AlarmSubType(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmSubType"));
    resize(725, 636);
    SetTitle(tr("Alarm Sub Type"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(10, 50, 10, 10);
    auto* pColumns = new QHBoxLayout;
    pColumns->setSpacing(10);
    QFrame* pLeft = column(tr("Alarm Control Panel"), m_pPanelSearch, m_pPanelTree, this);
    pLeft->setProperty("name", QStringLiteral("frameCenter_Left"));
    QFrame* pRight = column(tr("Door Access Control"), m_pDoorSearch, m_pDoorTree, this);
    pColumns->addWidget(pLeft);
    pColumns->addWidget(pRight);
    pLayout->addLayout(pColumns, 1);
    pLayout->addSpacing(20);
    auto* pNote = new QLabel(tr("Note: Up to %1 alarm sub types are allowed.").arg(int(kMaxSelected)), this);
    pNote->setObjectName(QStringLiteral("label_illustration"));
    pLayout->addWidget(pNote);
    auto* pBottom = new QHBoxLayout;
    pBottom->addStretch(1);
    auto* pReset = new QPushButton(tr("Reset"), this);
    pReset->setObjectName(QStringLiteral("btnReset"));
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("btnOK"));
    pBottom->addWidget(pReset);
    pBottom->addWidget(pOk);
    pLayout->addLayout(pBottom);
    QMetaObject::connectSlotsByName(this);
    pReset->setObjectName(QStringLiteral("btnFour"));
    pOk->setObjectName(QStringLiteral("btnFirst"));
    TxtRc::SetDefaultButton(pOk);

    m_pPanelModel = new TreeModel(m_pPanelTree, true);
    m_pDoorModel = new TreeModel(m_pDoorTree, true);
    m_pPanelTree->setModel(m_pPanelModel);
    m_pDoorTree->setModel(m_pDoorModel);
    m_pPanelTree->setItemDelegate(new TreeItemDelegate(false, false, m_pPanelTree));
    m_pDoorTree->setItemDelegate(new TreeItemDelegate(false, false, m_pDoorTree));
    LoadSubTypes(m_pPanelModel, false);
    LoadSubTypes(m_pDoorModel, true);
    connect(pReset, &QPushButton::clicked, this, &AlarmSubType::OnBtnResetClicked);
    connect(m_pPanelModel, &TreeModel::check_changed, this, &AlarmSubType::OnAlarmPanelCheckChange);
    connect(m_pDoorModel, &TreeModel::check_changed, this, &AlarmSubType::OnAlarmDoorCheckChange);
    connect(m_pPanelSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterAlarm);
    connect(m_pDoorSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterDoor);
}

AlarmSubType::~AlarmSubType()
{
    m_pPanelTree->setModel(nullptr);
    m_pDoorTree->setModel(nullptr);
    delete m_pPanelModel;
    delete m_pDoorModel;
}

void AlarmSubType::LoadSubTypes(TreeModel* pModel, bool bDoor)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pModel->BeginReload(false, true);
    std::list<qint64> lstCode;
    pSvc->AlarmGetSubTypeList(lstCode);
    for (qint64 code : lstCode) {
        if (IsDoorSubType(code) != bDoor)
            continue;
        std::string strName;
        if (pSvc->AlarmGetSubTypeName(code, strName) != 0)
            continue;
        TreeItem proto;
        CTreeItemBean bean;
        bean.varId = static_cast<int>(code);
        bean.strText = QString::fromStdString(strName);
        bean.lNodeType = TREE_NODE_ALARM_TYPE;
        proto.SetBean(bean);
        pModel->AppendItem(&proto, nullptr);
    }
    pModel->EndReload(true, false);
}

void AlarmSubType::GetSelectedSubTypes(QString& strOut) const
{
    QStringList parts;
    for (qint64 code : m_listPanelIds + m_listDoorIds)
        parts << QString::number(code);
    strOut += parts.join(QLatin1Char(','));
}

void AlarmSubType::Reset()
{
    m_bUndoing = true;
    m_pDoorModel->UncheckAll();
    m_pPanelModel->UncheckAll();
    m_bUndoing = false;
    m_listDoorIds.clear();
    m_listPanelIds.clear();
}

void AlarmSubType::UpdateSelection(TreeModel* pModel, QList<qint64>& lstOwn, const QList<qint64>& lstOther)
{
    if (m_bUndoing)
        return;
    QList<qint64> lstChecked;
    pModel->GetCheckedIds(lstChecked, TREE_NODE_ALARM_TYPE, true, false);
    if (lstChecked.size() + lstOther.size() <= kMaxSelected) {
        lstOwn = lstChecked;
        return;
    }
    AlarmNotice::ShowInfo(tr("The number of selected alarm sub types reached the upper limit."));
    m_bUndoing = true;
    pModel->SetCheckedIds(lstOwn, TREE_NODE_ALARM_TYPE);
    m_bUndoing = false;
}

void AlarmSubType::OnAlarmPanelCheckChange()
{
    UpdateSelection(m_pPanelModel, m_listPanelIds, m_listDoorIds);
}

void AlarmSubType::OnAlarmDoorCheckChange()
{
    UpdateSelection(m_pDoorModel, m_listDoorIds, m_listPanelIds);
}

void AlarmSubType::on_FilterAlarm(QString str)
{
    m_pPanelModel->FilterItems(str);
}

void AlarmSubType::on_FilterDoor(QString str)
{
    m_pDoorModel->FilterItems(str);
}

void AlarmSubType::on_btnOK_clicked()
{
    accept();
}

void AlarmSubType::OnBtnResetClicked()
{
    Reset();
}
