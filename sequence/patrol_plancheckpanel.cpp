#include "patrol_plancheckpanel.h"
#include "trees/tree_panel_form.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "svc/wall/beans_wall.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

PatrolPlanCheckPanel::PatrolPlanCheckPanel(QWidget* parent, int nPlanType) : QWidget(parent), m_nPlanType(nPlanType)
{
    setObjectName(QStringLiteral("PatrolPlanCheckPanel"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pEmpty = new QHBoxLayout(pFrame);
    pEmpty->setSpacing(0);
    pEmpty->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pFrame);
    const SearchTreePanel body = AddSearchTreePanel(this, pLayout, 2, QMargins(0, 0, 0, 0));
    body.pFrame->setFrameShape(QFrame::NoFrame);
    oSearchEdit = body.pSearch;
    oSearchEdit->setMinimumHeight(25);
    treeView = body.pTree;

    pFrame->setObjectName(QStringLiteral("ScenePanelFrame"));
    connect(oSearchEdit, &SearchEdit::input_changed, this, &PatrolPlanCheckPanel::on_Filter);
    connect(treeView, &TreeViewEx::item_double_click, this, &PatrolPlanCheckPanel::on_DbClickTreeItemButton);
    m_pModel = new TreeModel(treeView, true, nullptr);
    m_pModel->SetCheckable(true);
    treeView->setItemDelegate(new TreeItemDelegate(false, false, treeView));
    treeView->setModel(m_pModel);
}

PatrolPlanCheckPanel::~PatrolPlanCheckPanel()
{
    treeView->setModel(nullptr);
    delete m_pModel;
}

void PatrolPlanCheckPanel::SetWallId(qint64 lWallId)
{
    m_lWallId = lWallId;
    ReloadTree();
}

void PatrolPlanCheckPanel::SetPlanType(int nPlanType)
{
    m_nPlanType = nPlanType;
}

void PatrolPlanCheckPanel::ReloadTree()
{
    if (!m_pModel) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, QStringLiteral("pModel is null")));
        return;
    }
    m_pModel->BeginReload(false, true);
    auto append = [this](qint64 lId, const std::string& strName, const char* pszIcon) {
        CTreeItemBean bean;
        bean.varId = int(lId);
        bean.lNodeType = TREE_NODE_WALL_SCENE;
        bean.strText = QString::fromStdString(strName);
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(QLatin1String(pszIcon));
        m_pModel->AppendItem(&proto, nullptr);
    };
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_nPlanType != 0) {
        std::list<CViewBean> lst;
        if (pSvc->ViewQueryElement(lst, 1) == 0) {
            for (const CViewBean& v : lst)
                append(v.lViewId, v.strName, ":pic/tree_node/view_res.png");
        }
    } else {
        std::list<CVideoWallSceneInfo> lst;
        if (pSvc->VideoWallGetSceneList(m_lWallId, lst) == 0) {
            for (const CVideoWallSceneInfo& s : lst)
                append(s.m_lSceneId, s.m_strName, ":pic/tree_node/scene_res.png");
        }
    }
    m_pModel->EndReload(true, false);
    treeView->expandAll();
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

void PatrolPlanCheckPanel::GetCheckedItems(std::list<CPlanCheckItem>& lstOut)
{
    QList<TreeItem*> lstChecked;
    m_pModel->CollectCheckedItems(lstChecked, TREE_NODE_WALL_SCENE, nullptr);
    for (TreeItem* pItem : lstChecked) {
        CPlanCheckItem item;
        item.nId = pItem->Record().varId.toInt();
        item.strName = pItem->GetText();
        lstOut.push_back(item);
    }
}

void PatrolPlanCheckPanel::on_Filter(QString str)
{
    m_strFilter = str;
    m_pModel->FilterItems(str);
}

void PatrolPlanCheckPanel::on_DbClickTreeItemButton(QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem)
        return;
    QString strName = pItem->GetText();
    emit dbclick_item(pItem->Record().varId.toInt(), strName);
}
