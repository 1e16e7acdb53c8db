/*
 * Builds a two-level tree of walls and tasks and keeps the picks apart from it, in a map from wall
 * id to task id. A press changes the map and then rebuilds the whole tree, so the marks are drawn
 * from the map and not edited in place. Service notices arrive in Update and reach RefreshTree
 * through a queued signal. SetSelTasks changes only the picks, so a RefreshTree must follow for
 * them to show.
 */
#include "alarmtask_panel.h"

#include "alarmconfig_walldlg.h"

#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"

#include <QCollator>
#include <QHeaderView>
#include <QIcon>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wall and task ids share this role; kRoleType tells which of the two an item holds.
const int kRoleId = Qt::UserRole;
const int kRoleType = Qt::UserRole + 1;

} // namespace

AlarmTaskPanel::AlarmTaskPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmTaskPanel"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("oTaskTree"));
    m_pTree->setColumnCount(2);
    m_pTree->setHeaderHidden(true);
    m_pTree->header()->setStretchLastSection(false);
    m_pTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pTree->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_pTree->header()->resizeSection(1, 28);
    pLayout->addWidget(m_pTree);
    // The -1 marks a press on the row itself, as opposed to button 0 or 1.
    connect(m_pTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* pItem, int) { PressNode(pItem, -1); });
    // Queued, so the rebuild runs later from the panel's event loop and not inside the service's
    // call to Update.
    connect(this, &AlarmTaskPanel::update_signal, this, &AlarmTaskPanel::OnUpdate, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_PLAN);
}

// Pairs with the attach in the constructor, so the service holds no observer that is gone.
AlarmTaskPanel::~AlarmTaskPanel()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_PLAN);
}

void AlarmTaskPanel::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == EVENT_ALARM_TASKS_CHANGED)
        emit update_signal();
}

void AlarmTaskPanel::OnUpdate()
{
    RefreshTree();
}

void AlarmTaskPanel::SetSelTasks(const QList<qint64>& lstTaskId)
{
    m_mapSelTask.clear();
    m_lstUnread.clear();
    std::list<CVideoWallSceneInfo> lstTask;
    if (CServiceManager::GetInstance()->AlarmGetAllTasks(lstTask) != 0) {
        // The map stays empty here, as the wall of each id is unknown without the task list.
        m_lstUnread = lstTaskId;
        return;
    }
    for (qint64 lId : lstTaskId) {
        const auto it = std::find_if(lstTask.begin(), lstTask.end(),
                                     [&](const CVideoWallSceneInfo& t) { return t.m_lSceneId == lId; });
        // emplace leaves an existing key alone, which is what makes the first id win: with tasks 7
        // and 9 both on wall 1, the ids 7, 9 keep 7.
        if (it != lstTask.end())
            m_mapSelTask.emplace(it->m_lWallId, lId);
    }
}

QList<qint64> AlarmTaskPanel::GetSelTasks() const
{
    QList<qint64> lstId;
    for (const auto& e : m_mapSelTask)
        lstId << e.second;
    // Ids that were kept unread follow the picks, without duplicates.
    for (qint64 lId : m_lstUnread) {
        if (!lstId.contains(lId))
            lstId << lId;
    }
    return lstId;
}

void AlarmTaskPanel::RefreshTree()
{
    ++m_nRebuilds;
    // Deletes all items, so an item pointer taken before a refresh must not be used after it.
    m_pTree->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    std::list<CVideoWallSceneInfo> lstTask;
    // A failed read leaves the tree empty but the picks untouched, so a later refresh can mark
    // them again.
    if (pSvc->VideoWallGetList(lstWall) != 0 || pSvc->AlarmGetAllTasks(lstTask) != 0)
        return;
    // Compares names by the rules of the locale instead of by byte values.
    QCollator oCollator;
    auto byName = [&](const std::string& a, const std::string& b) {
        return oCollator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    };
    lstWall.sort([&](const CVideoWallInfo& a, const CVideoWallInfo& b) { return byName(a.strName, b.strName); });
    lstTask.sort([&](const CVideoWallSceneInfo& a, const CVideoWallSceneInfo& b) {
        return byName(a.m_strName, b.m_strName);
    });
    const QIcon oPicked(QStringLiteral(":/pic/widget/radiobox_checked.png"));
    const QIcon oFree(QStringLiteral(":/pic/widget/radiobox.png"));
    for (CVideoWallInfo& oWall : lstWall) {
        CRXCCapability oCap;
        pSvc->VideoWallGetCap(oWall, oCap);
        // A wall skipped here has no row, but a pick stored for it stays in the map and is still
        // returned by GetSelTasks.
        if (!oCap.bDecodes)
            continue;
        auto* pWall = new QTreeWidgetItem(m_pTree, {QString::fromStdString(oWall.strName)});
        pWall->setData(0, kRoleId, qint64(oWall.lWallId));
        pWall->setData(0, kRoleType, int(kNodeWall));
        auto* pAdd = new QToolButton(m_pTree);
        pAdd->setObjectName(QStringLiteral("btnAddTask"));
        pAdd->setIcon(QIcon(QStringLiteral(":/pic/button/add_normal.png")));
        pAdd->setToolTip(tr("Add"));
        pAdd->setAutoRaise(true);
        m_pTree->setItemWidget(pWall, 1, pAdd);
        // The lambda may hold the bare item pointer because the button is the item's own widget
        // and goes with it when the tree is cleared.
        connect(pAdd, &QToolButton::clicked, this, [this, pWall] { PressNode(pWall, 1); });
        const auto pick = m_mapSelTask.find(oWall.lWallId);
        for (const CVideoWallSceneInfo& oTask : lstTask) {
            if (oTask.m_lWallId != oWall.lWallId)
                continue;
            auto* pTask = new QTreeWidgetItem(pWall, {QString::fromStdString(oTask.m_strName)});
            pTask->setData(0, kRoleId, qint64(oTask.m_lSceneId));
            pTask->setData(0, kRoleType, int(kNodeTask));
            const bool bPicked = pick != m_mapSelTask.end() && pick->second == oTask.m_lSceneId;
            pTask->setIcon(0, bPicked ? oPicked : oFree);
            // The mark is drawn as an icon; this separate role holds the same state as data
            // without making Qt draw a check box.
            pTask->setData(0, Qt::CheckStateRole + 100, bPicked);
            auto* pEdit = new QToolButton(m_pTree);
            pEdit->setObjectName(QStringLiteral("btnEditTask"));
            pEdit->setIcon(QIcon(QStringLiteral(":/pic/button/edit_normal.png")));
            pEdit->setToolTip(tr("Edit"));
            pEdit->setAutoRaise(true);
            m_pTree->setItemWidget(pTask, 1, pEdit);
            connect(pEdit, &QToolButton::clicked, this, [this, pTask] { PressNode(pTask, 0); });
        }
    }
    m_pTree->expandAll();
}

void AlarmTaskPanel::PressNode(QTreeWidgetItem* pItem, int nButton)
{
    if (!pItem)
        return;
    // Both values are copied first because the dialog below runs its own event loop, in which a
    // queued notice can rebuild the tree and delete pItem.
    const qint64 lId = pItem->data(0, kRoleId).toLongLong();
    const int nType = pItem->data(0, kRoleType).toInt();
    if (nButton == 0 || nButton == 1) {
        // The editor takes a task id or a wall id, with -1 for the other: on id 7, button 0 passes
        // 7, -1 and button 1 passes -1, 7.
        AlarmConfigWallDlg oDlg(nButton == 0 ? lId : -1, nButton == 1 ? lId : -1, this);
        if (oDlg.LoadResult() != 0)
            return;
        if (oDlg.exec() == QDialog::Accepted)
            RefreshTree();
        return;
    }
    if (nType == kNodeTask) {
        QTreeWidgetItem* pWall = pItem->parent();
        if (!pWall) {
            CServiceManager::SysLog(0, nullptr, 4, "alarmtask_panel", __LINE__, QStringLiteral("pWallItem is null"));
            return;
        }
        const qint64 lWallId = pWall->data(0, kRoleId).toLongLong();
        const auto it = m_mapSelTask.find(lWallId);
        // Pressing the picked task removes the wall's pick. Pressing another one overwrites it, so
        // a wall never holds two.
        if (it != m_mapSelTask.end() && it->second == lId)
            m_mapSelTask.erase(it);
        else
            m_mapSelTask[lWallId] = lId;
        // Once the user presses a task, the ids kept from a failed read are dropped and only the
        // map counts.
        m_lstUnread.clear();
    }
    RefreshTree();
}
