/*
 * Shows the service's play history as one folder of channels and asks for a channel to be played
 * on a double click. The service holds the history; the tree is a copy that Reload rebuilds
 * whenever the panel is shown, items are added or the history is cleared. The constructor leaves
 * the tree empty. The state and type stored in each node by Reload are what the double click tests
 * later, without asking the service again.
 */
#include "history_panel.h"

#include "framework/txt_rc.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QVBoxLayout>

namespace {

void HistoryLog(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "history_panel",
                            nLine, strText);
}

} // namespace

HistoryPanel::HistoryPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HistoryPanel"));
    resize(435, 413);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    framePanel = new QFrame(this);
    framePanel->setObjectName(QStringLiteral("framePanel"));
    pOuter->addWidget(framePanel);
    auto* pPanelLayout = new QVBoxLayout(framePanel);
    pPanelLayout->setSpacing(0);
    pPanelLayout->setContentsMargins(0, 0, 0, 0);

    frame11 = new QFrame(framePanel);
    frame11->setObjectName(QStringLiteral("ScenePanelFrame"));
    auto* pBar = new QHBoxLayout(frame11);
    pBar->setSpacing(0);
    pBar->setContentsMargins(0, 0, 0, 0);
    pBar->addStretch(1);
    delAll = new QPushButton(frame11);
    delAll->setObjectName(QStringLiteral("ScenebtnDel"));
    delAll->setToolTip(tr("Clear History"));
    pBar->addWidget(delAll);
    pPanelLayout->addWidget(frame11);

    auto* pFrame = new QFrame(framePanel);
    pFrame->setObjectName(QStringLiteral("frame"));
    auto* pTreeLayout = new QVBoxLayout(pFrame);
    pTreeLayout->setSpacing(5);
    // Only the bottom margin keeps the value the layout already had; it is read back because the
    // call sets all four.
    pTreeLayout->setContentsMargins(7, 7, 7, pTreeLayout->contentsMargins().bottom());
    oSearchEdit = new SearchEdit(pFrame);
    pTreeLayout->addWidget(oSearchEdit);
    treeView = new TreeViewEx(pFrame);
    treeView->setObjectName(QStringLiteral("TreeShowLine"));
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setHeaderHidden(true);
    treeView->setUniformRowHeights(true);
    pTreeLayout->addWidget(treeView);
    pPanelLayout->addWidget(pFrame);

    m_pModel = new TreeModel(treeView, false, this);
    treeView->setModel(m_pModel);
    treeView->SetHorizontalScroll();
    treeView->setItemDelegate(new TreeItemDelegate(true, false, treeView));
    treeView->SetDragEnabled(true, false, false, true);
    treeView->SetExpandAll(true);

    connect(delAll, &QPushButton::clicked, this, &HistoryPanel::DelAllRecords);
    connect(treeView, &TreeViewEx::mouse_double_click, this, &HistoryPanel::OnTreeItemDoubleClicked);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &HistoryPanel::OnFilter);
}

HistoryPanel::~HistoryPanel()
{
    // The view lets go of the model before it is deleted. The null pointer afterwards is what
    // Reload and OnFilter test for.
    treeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

void HistoryPanel::Reload()
{
    if (!m_pModel)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_pModel->BeginReload(false, true);
    CTreeItemBean oFolderBean;
    oFolderBean.varId = qint64(1);
    oFolderBean.strText = tr("History");
    oFolderBean.lNodeType = TREE_NODE_FOLDER;
    TreeItem oFolderProto;
    oFolderProto.SetBean(oFolderBean);
    oFolderProto.SetIcon(QStringLiteral(":/pic/widget/folder_expand.png"));
    TreeItem* pFolder = m_pModel->AppendItem(&oFolderProto, nullptr);

    std::list<qint64> lstChnId;
    pSvc->HisGetHistoryList(lstChnId);
    // Channels to drop are collected and removed in one call after the loop. With history 5, 6, 7,
    // where 6 is not found and 7 fails in another way, the tree shows 5, the service forgets 6,
    // and 7 stays in the history.
    QSet<qint64> setGone;
    for (qint64 lChnId : lstChnId) {
        CChannelBean oChn;
        const int nRet = pSvc->GetChnInfo(lChnId, oChn);
        if (nRet != 0) {
            // Only a channel the service no longer has leaves the history;
            // a failed read keeps it for the next reload.
            if (nRet == SVC_ERR_NOT_FOUND)
                setGone.insert(lChnId);
            continue;
        }
        CTreeItemBean oBean;
        oBean.varId = oChn.lChnId;
        oBean.strText = QString::fromStdString(oChn.strName);
        // Status 1 is what lets a double click play the channel. It is as old as the last reload.
        oBean.nState = oChn.nStatus;
        oBean.lNodeType = TREE_NODE_CAMERA;
        TreeItem oProto;
        oProto.SetBean(oBean);
        oProto.SetIcon(TxtRc::ResourceIconPath(oChn));
        m_pModel->AppendItem(&oProto, pFolder);
    }
    if (!setGone.isEmpty())
        pSvc->HisDelHistoryItem(setGone);
    m_pModel->EndReload(false, false);
    // The keyword still in the box keeps filtering.
    if (!m_strKey.isEmpty())
        m_pModel->FilterItems(m_strKey);
    m_pModel->SetExpandAll(true);
}

void HistoryPanel::AddHistoryItems(std::list<CHN_ID>& oQueue)
{
    // When the service refuses the items, the tree already matches the history and is not rebuilt.
    if (CServiceManager::GetInstance()->HisAddHistoryItems(oQueue) == 0)
        Reload();
}

void HistoryPanel::DelAllRecords()
{
    CServiceManager::GetInstance()->HisDelHistoryAllItems();
    // Reloads whatever the result was, so the tree shows what the service still holds.
    Reload();
}

void HistoryPanel::OnTreeItemDoubleClicked(QModelIndex& index)
{
    if (!index.isValid()) {
        HistoryLog(3, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        HistoryLog(4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    const CTreeItemBean& oBean = pItem->GetBean();
    // The state is tested before the type, so any node whose state is not 1 ends here with a log
    // line, whatever its type.
    if (oBean.nState != 1) {
        HistoryLog(2, __LINE__, QStringLiteral("Node [%1] status is offline ").arg(oBean.strText));
        return;
    }
    // Keeps the folder from being played: its id 1 is not a channel id.
    if (oBean.lNodeType == TREE_NODE_CAMERA)
        emit play_live(oBean.varId.toLongLong());
}

void HistoryPanel::OnFilter(QString strKey)
{
    // Kept so that Reload can filter the rebuilt tree again.
    m_strKey = strKey;
    if (m_pModel)
        m_pModel->FilterItems(strKey);
}

void HistoryPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Picks up what changed in the history or in the channels' names and states while the panel
    // was hidden.
    Reload();
}
