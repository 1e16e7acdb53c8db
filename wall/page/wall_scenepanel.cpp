/*
 * Shows the scenes of one wall and turns clicks into signals for the holder. SetWallId picks the
 * wall and fills the list; after that, wall notices keep it up to date. They reach Update on the
 * library's thread, which filters them by wall id and passes copies through the queued
 * report_event to the GUI thread, where buttons and list are rebuilt. Starting, editing and
 * deleting take the scene id from the tree item's bean, so rows can be rebuilt or filtered freely.
 */
#include "wall_scenepanel.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "trees/tree_panel_form.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Ties the button put on each row to the click and hover handlers, which compare against the same
// number.
const int kSceneStartBtn = 0;
const int kWallTypeOperator = 3;
const int kSceneCtrlForbidden = 1;
const int kSceneCtrlStartOnly = 2;

} // namespace

WallScenePanel::WallScenePanel(QWidget* parent) : QWidget(parent)
{
    // 1. The form; the buttons are connected by their form names, then
    // renamed for the style sheet.
    setObjectName(QStringLiteral("WallScenePanel"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* pFrameLayout = new QVBoxLayout(frame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    oButtons = new QWidget(frame);
    oButtons->setObjectName(QStringLiteral("oButtons"));
    AddRightButtonRow(new QHBoxLayout(oButtons), oButtons, {&btnAdd, &btnEdit, &btnDel});
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnDel->setObjectName(QStringLiteral("btnDel"));
    pFrameLayout->addWidget(oButtons);
    pLayout->addWidget(frame);
    // The bottom keeps the style's margin.
    const SearchTreePanel body = AddSearchTreePanel(this, pLayout, 5, QMargins(7, 9, 7, -1));
    oSearchEdit = body.pSearch;
    treeView = body.pTree;
    QMetaObject::connectSlotsByName(this);

    NameSceneButtons(frame, btnAdd, btnEdit, btnDel);
    btnAdd->setToolTip(tr("Add"));
    btnEdit->setToolTip(tr("Edit"));
    btnDel->setToolTip(tr("Delete"));

    // 2. Connections.
    connect(treeView, &TreeViewEx::click_left_button, this, &WallScenePanel::On_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &WallScenePanel::OnMouseOverTreeButton);
    connect(treeView, &TreeViewEx::mouse_double_click, this, &WallScenePanel::onTreeItemDoubleClicked);
    // The connection has to be queued: Update emits from the library's thread, and the slot
    // changes widgets, which is allowed on the GUI thread only.
    connect(this, &WallScenePanel::report_event, this, &WallScenePanel::OnEventReport, Qt::QueuedConnection);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &WallScenePanel::OnFilter);

    // 3. Model, delegate and dragging.
    m_pModel = new TreeModel(treeView, false, nullptr);
    treeView->setModel(m_pModel);
    treeView->setItemDelegate(new TreeItemDelegate(false, false, treeView));
    treeView->SetDragEnabled(true, true, false, true);

    // 4., 5.
    m_lWallId = -1;
    UpdateButtons();
    // Attached last, because notices can come in on another thread as soon as this is done, and
    // Update relies on the wall id and on the queued connection made above.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_WALL);
}

WallScenePanel::~WallScenePanel()
{
    // Detaching comes first, so that no further notice is directed at a panel being taken down.
    // The view then lets go of the model before it is deleted; the model was created without a
    // parent, so the panel has to delete it.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_WALL);
    treeView->setModel(nullptr);
    delete m_pModel;
}

void WallScenePanel::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    if (pEvent->nType == EVENT_WALL_SCENES_CHANGED) {
        // The wall's current scene changed (a scene was started): the
        // markers follow. The list lives only during this call.
        const auto* pList = reinterpret_cast<const std::list<CEventRes>*>(pEvent->lParam1);
        if (!pList)
            return;
        for (const CEventRes& oRes : *pList) {
            // One match is enough, since the slot reloads the whole list; a notice that lists the
            // wall twice still causes one reload.
            if (oRes.lWallId == m_lWallId) {
                CEventBean oCopy(*pEvent);
                // The copy is handled after this call has returned, when the list pointer in
                // lParam1 is no longer valid. The wall id takes its place.
                oCopy.lParam1 = m_lWallId;
                emit report_event(oCopy);
                return;
            }
        }
        return;
    }
    if (pEvent->nType != EVENT_WALL_CHANGED && pEvent->nType != EVENT_WALL_CHANGED_2)
        return;
    // For these two event types lParam1 holds the wall id itself, not a list.
    if (pEvent->lParam1 != m_lWallId)
        return;
    emit report_event(*pEvent);
}

void WallScenePanel::SetWallId(WALL_ID lWallId)
{
    // The id is set before the two calls below, as both read it, and from here on Update lets
    // notices of the new wall through.
    m_lWallId = lWallId;
    UpdateButtons();
    LoadSceneList();
}

void WallScenePanel::SetButtonsVisible(bool bVisible)
{
    oButtons->setVisible(bVisible);
}

void WallScenePanel::SetPlanMode(bool bPlanMode)
{
    m_bPlanMode = bPlanMode;
}

void WallScenePanel::UpdateButtons()
{
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(m_lWallId, wall);
    bool bEnable = m_lWallId != -1;
    // Type 3 with scene control 1 disables all three buttons; on a wall of another type, control 1
    // has no effect here. Without a wall (-1) they are disabled in any case.
    if (wall.nType == kWallTypeOperator && wall.nSceneCtrl == kSceneCtrlForbidden)
        bEnable = false;
    btnAdd->setEnabled(bEnable);
    btnEdit->setEnabled(bEnable);
    btnDel->setEnabled(bEnable);
}

void WallScenePanel::LoadSceneList()
{
    m_pModel->BeginReload(false, true);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->VideoWallGetSceneList(m_lWallId, m_lstScene);
    CVideoWallInfo wall;
    pSvc->VideoWallGetWall(m_lWallId, wall);
    // Type 3 with scene control 0 or 1 gives false and with 2 gives true; walls of other types
    // give true whatever their control value.
    m_bStartAllowed = !(wall.nType == kWallTypeOperator && wall.nSceneCtrl != kSceneCtrlStartOnly);
    QList<QPair<int, QString>> lstButtons;
    QStringList lstHover;
    // Buttons and hover icons are filled together, so a row has either both or neither.
    if (m_bStartAllowed) {
        lstButtons << qMakePair(kSceneStartBtn, QStringLiteral(":/pic/button/play_normal.png"));
        lstHover << QStringLiteral(":/pic/button/play_active.png");
    }
    for (const CVideoWallSceneInfo& scene : m_lstScene) {
        const QString strName = QString::fromStdString(scene.m_strName);
        CTreeItemBean bean;
        bean.varId = QVariant(qint64(scene.m_lSceneId));
        // Scene 3 named "Lobby" reads "3 Lobby", and with number 0 just "Lobby". The name is
        // inserted last, so a "%1" inside it is not taken for a placeholder.
        bean.strText = scene.m_nNum != 0 ? QStringLiteral("%1 %2").arg(scene.m_nNum).arg(strName) : strName;
        bean.lNodeType = TREE_NODE_WALL_SCENE;
        TreeItem proto;
        proto.SetIcon(scene.m_nActive != 0 ? QStringLiteral(":pic/tree_node/screen_playing_sign.png")
                                           : QStringLiteral(":pic/tree_node/screen_stop_sign.png"));
        proto.SetBean(bean);
        proto.SetButtons(lstButtons);
        proto.SetHoverIcons(lstHover);
        m_pModel->AppendItem(&proto, nullptr);
    }
    m_pModel->EndReload(true, false);
    // The rows have just been rebuilt, so the stored keyword is applied again.
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

void WallScenePanel::StartScene(const QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem)
        return;
    // Double-click and start button follow the same right.
    if (!m_bStartAllowed)
        return;
    emit switch_scene(pItem->GetBean().varId.toLongLong());
    // Reads the list again, so the playing marker reflects what the service reports after the
    // request.
    LoadSceneList();
}

void WallScenePanel::On_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    if (nBtn == kSceneStartBtn)
        StartScene(index);
}

void WallScenePanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    StartScene(index);
}

void WallScenePanel::OnMouseOverTreeButton(int nBtn)
{
    if (nBtn == kSceneStartBtn)
        QToolTip::showText(QCursor::pos(), tr("Start"));
}

void WallScenePanel::on_btnAdd_clicked()
{
    // Every listed scene, also those the keyword hides.
    emit add_scene(m_pModel->GetRootItem()->Children().size());
}

bool WallScenePanel::SelectedScene(qint64& lSceneId)
{
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, m_bPlanMode ? tr("Please select a plan.") : tr("Please select a scene.")));
        return false;
    }
    lSceneId = pItem->GetBean().varId.toLongLong();
    return true;
}

void WallScenePanel::on_btnEdit_clicked()
{
    qint64 lSceneId = 0;
    if (SelectedScene(lSceneId))
        emit edit_scene(lSceneId);
}

void WallScenePanel::on_btnDel_clicked()
{
    qint64 lSceneId = 0;
    if (!SelectedScene(lSceneId))
        return;
    // The id was taken before the question, so a reload while the box is open cannot change which
    // scene is deleted.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) == 1)
        emit del_scene(lSceneId);
}

void WallScenePanel::OnFilter(QString strText)
{
    // Kept for LoadSceneList, which needs it after each reload.
    m_strFilter = strText;
    m_pModel->FilterItems(strText);
}

void WallScenePanel::OnEventReport(const CEventBean&)
{
    // The event's content is not needed: both calls read the current wall id, so a notice
    // delivered after a change of wall simply reloads the new one.
    UpdateButtons();
    LoadSceneList();
}
