#include "recognition/common/vehicle_carlogodlg.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <list>

namespace {

TreeViewEx* newTree(QWidget* pParent, const char* pszName)
{
    auto* pTree = new TreeViewEx(pParent);
    pTree->setObjectName(QLatin1String(pszName));
    pTree->setMinimumWidth(220);
    pTree->setFrameShape(QFrame::NoFrame);
    pTree->setFrameShadow(QFrame::Raised);
    pTree->setHeaderHidden(true);
    return pTree;
}

QPushButton* newHeading(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pBtn = new QPushButton(strText, pParent);
    pBtn->setObjectName(QLatin1String(pszName));
    return pBtn;
}

} // namespace

VehicleCarLogoDlg::VehicleCarLogoDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleCarLogoDlg"));
    resize(734, 503);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout_4"));
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, kTitleHeight, 0, 0);

    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(10);
    pRow->setContentsMargins(10, 15, 10, 10);
    auto* pLeft = new QFrame(this);
    pLeft->setObjectName(QStringLiteral("TableViewframe"));
    auto* pLeftCol = new QVBoxLayout(pLeft);
    pLeftCol->setSpacing(0);
    pLeftCol->setContentsMargins(0, 0, 0, 0);
    auto* pBrandType = newHeading(pLeft, "btnBrandType", tr("Vehicle Make"));
    m_pSearch = new SearchEdit(pLeft);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pBrandTree = newTree(pLeft, "oVehiclebrandTree");
    pLeftCol->addWidget(pBrandType);
    pLeftCol->addWidget(m_pSearch);
    pLeftCol->addWidget(m_pBrandTree);
    pRow->addWidget(pLeft);

    auto* pMiddle = new QVBoxLayout;
    pMiddle->setSpacing(20);
    pMiddle->addStretch();
    auto* pDel = new QPushButton(this);
    pDel->setObjectName(QStringLiteral("btnDel"));
    pDel->setIcon(QIcon(QStringLiteral(":/pic/button/left_transfer_normal.png")));
    pDel->setIconSize(QSize(60, 24));
    pMiddle->addWidget(pDel);
    pMiddle->addStretch();
    pRow->addLayout(pMiddle);

    auto* pRight = new QFrame(this);
    pRight->setObjectName(QStringLiteral("TableViewframe"));
    auto* pRightCol = new QVBoxLayout(pRight);
    pRightCol->setSpacing(0);
    pRightCol->setContentsMargins(0, 0, 0, 0);
    auto* pSelected = newHeading(pRight, "btnSelected", tr("Selected Vehicle"));
    m_pSelectTree = newTree(pRight, "oVehiclebrandSelectTree");
    pRightCol->addWidget(pSelected);
    pRightCol->addWidget(m_pSelectTree);
    pRow->addWidget(pRight);
    pMain->addLayout(pRow, 1);

    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->setSpacing(10);
    pButtons->setContentsMargins(pButtons->contentsMargins().left(), 10, 20, 10);
    pButtons->addStretch();
    auto* pOk = new QPushButton(tr("OK"), pBottom);
    pOk->setObjectName(QStringLiteral("btnOK"));
    auto* pCancel = new QPushButton(tr("Cancel"), pBottom);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pMain->addWidget(pBottom);

    QMetaObject::connectSlotsByName(this);
    pBrandType->setObjectName(QStringLiteral("PanelCtrl"));
    pSelected->setObjectName(QStringLiteral("PanelCtrl"));
    pDel->setObjectName(QStringLiteral("btnSelect"));
    pOk->setObjectName(QStringLiteral("btnOk"));
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(tr("Select a Vehicle Make"));
    SetTitle(windowTitle());

    m_pBrandModel = new TreeModel(m_pBrandTree, true);
    m_pBrandTree->setModel(m_pBrandModel);
    m_pBrandTree->setItemDelegate(new TreeItemDelegate(false, false, m_pBrandTree));
    connect(m_pSearch, &SearchEdit::input_changed, this, &VehicleCarLogoDlg::on_Filter);
    m_pSelectModel = new TreeModel(m_pSelectTree, true);
    m_pSelectTree->setModel(m_pSelectModel);
    m_pSelectTree->setItemDelegate(new TreeItemDelegate(false, false, m_pSelectTree));

    LoadBrands();
    connect(pDel, &QPushButton::clicked, this, &VehicleCarLogoDlg::slotBtnDelClicked);
}

VehicleCarLogoDlg::~VehicleCarLogoDlg()
{
    // The views go before the models they show.
    delete m_pBrandTree;
    delete m_pSelectTree;
    delete m_pBrandModel;
    delete m_pSelectModel;
}

void VehicleCarLogoDlg::LoadBrands()
{
    std::list<QString> lstIds;
    CServiceManager::GetInstance()->VehicleGetCarLogoIdList(lstIds);
    connect(m_pBrandModel, &TreeModel::check_changed, this, &VehicleCarLogoDlg::OnChnCheckedChanged);
    m_pBrandModel->BeginReload(false, true);
    for (const QString& strId : lstIds) {
        QString strName;
        if (CServiceManager::GetInstance()->VehicleGetCarLogoName(strId, strName) != 0)
            continue;
        TreeItem oItem;
        CTreeItemBean oBean;
        oBean.varId = strId;
        oBean.strText = strName;
        oBean.lNodeType = TREE_NODE_VEHICLE_BRAND;
        oItem.SetBean(oBean);
        m_pBrandModel->AppendItem(&oItem, nullptr);
    }
    m_pBrandModel->EndReload(true, false);
}

void VehicleCarLogoDlg::Reset()
{
    if (!m_pBrandModel)
        return;
    m_listChecked.clear();
    m_listConfirmed.clear();
    m_pBrandModel->UncheckAll();
    // Nothing was checked: no notice came, the lists follow by hand.
    OnChnCheckedChanged();
}

void VehicleCarLogoDlg::showEvent(QShowEvent* event)
{
    m_pSearch->ClearText();
    m_pBrandModel->FilterItems(QString());
    m_pBrandModel->UncheckAll();
    m_pBrandModel->SetCheckedTexts(m_listConfirmed, TREE_NODE_VEHICLE_BRAND);
    OnChnCheckedChanged();
    DialogEx::showEvent(event);
}

void VehicleCarLogoDlg::OnChnCheckedChanged()
{
    m_strBrand.clear();
    QStringList lstIds;
    m_pBrandModel->GetCheckedTexts(lstIds, TREE_NODE_VEHICLE_BRAND, true);
    if (lstIds.size() <= kMaxBrands)
        m_listChecked = lstIds;
    else
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Info, tr("Up to %1 items are allowed.").arg(int(kMaxBrands)), QString(), -1, QString()));
    m_pBrandModel->SetCheckedTexts(m_listChecked, TREE_NODE_VEHICLE_BRAND);

    QList<TreeItem*> lstItems;
    m_pBrandModel->GetCheckedItems(lstItems, TREE_NODE_VEHICLE_BRAND);
    m_pSelectModel->BeginReload(false, true);
    QStringList lstBrand;
    for (TreeItem* pItem : lstItems) {
        lstBrand << pItem->Record().varId.toString();
        TreeItem oCopy;
        CTreeItemBean oBean;
        oBean.varId = pItem->Record().varId;
        oBean.strText = pItem->Record().strText;
        oBean.lNodeType = TREE_NODE_VEHICLE_BRAND;
        oCopy.SetBean(oBean);
        m_pSelectModel->AppendItem(&oCopy, nullptr);
    }
    m_pSelectModel->EndReload(true, false);
    m_strBrand = lstBrand.join(QLatin1Char(','));
}

void VehicleCarLogoDlg::slotBtnDelClicked()
{
    QList<TreeItem*> lstDrop;
    m_pSelectModel->GetCheckedItems(lstDrop, TREE_NODE_VEHICLE_BRAND);
    if (lstDrop.isEmpty())
        return;
    QSet<QString> setDrop;
    for (TreeItem* pItem : lstDrop)
        setDrop.insert(pItem->Record().varId.toString());
    QList<TreeItem*> lstAll;
    m_pSelectModel->GetAllItems(lstAll);
    QStringList lstKeep;
    for (TreeItem* pItem : lstAll) {
        const QString strId = pItem->Record().varId.toString();
        if (!setDrop.contains(strId))
            lstKeep << strId;
    }
    m_pBrandModel->UncheckAll();
    m_pBrandModel->SetCheckedTexts(lstKeep, TREE_NODE_VEHICLE_BRAND);
    OnChnCheckedChanged();
}

void VehicleCarLogoDlg::on_Filter(QString strText)
{
    m_pBrandModel->FilterItems(strText);
}

void VehicleCarLogoDlg::on_btnOK_clicked()
{
    m_listConfirmed = m_listChecked;
    emit sig_brand(m_strBrand);
    m_pSelectModel->UncheckAll();
    accept();
}

void VehicleCarLogoDlg::on_btnCancel_clicked()
{
    m_pSelectModel->UncheckAll();
    reject();
}
