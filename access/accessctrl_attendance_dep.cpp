/*
 * Shows the department tree with check boxes and hands the names of the checked departments to the
 * search. A reload asks the service for the root, flattens the hierarchy with WalkDepts and
 * appends one tree item for each entry, between BeginReload and EndReload of the model. The list
 * puts parents before children, and the appending relies on that order.
 */
#include "accessctrl_attendance_dep.h"

#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QVBoxLayout>


namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "accessctrl_attendance", nLine, strText);
}

} // namespace

CAccessctrlAttendanceDep::CAccessctrlAttendanceDep(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CAccessctrlAttendanceDep"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new TreeViewEx(this);
    m_pView->setObjectName(QStringLiteral("treeView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pView);
    m_pTreeModel = new TreeModel(m_pView, true);
    m_pTreeModel->SetCheckable(true);
    m_pView->setItemDelegate(new TreeItemDelegate(true, false, m_pView));
    m_pView->setModel(m_pTreeModel);
}

// The view is a child widget and outlives this body, so it lets go of the model before the model
// is deleted.
CAccessctrlAttendanceDep::~CAccessctrlAttendanceDep()
{
    m_pView->setModel(nullptr);
    delete m_pTreeModel;
}

void CAccessctrlAttendanceDep::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ReloadTree();
}

// proto is only a template on the stack; callers go on with the returned item, which serves as
// parent for the next level. pParent is null for the root.
TreeItem* CAccessctrlAttendanceDep::AddDeptNode(const COrgBean& dept, TreeItem* pParent)
{
    CTreeItemBean bean;
    bean.varId = QVariant::fromValue<qlonglong>(dept.lOrgId);
    bean.strText = QString::fromStdString(dept.strName);
    bean.lNodeType = TREE_NODE_ORG;
    TreeItem proto;
    proto.SetBean(bean);
    proto.SetIcon(QStringLiteral(":/pic/tree_node/group_new_normal.png"));
    return m_pTreeModel->AppendItem(&proto, pParent);
}

// Walks depth first with a stack of indexes; pointers would break when out grows. If 1 has the
// children 2 and 3, and 2 has 4, the result is 1, 2, 3, 4 with the parents -1, 0, 0, 1.
std::vector<CAccessctrlAttendanceDep::DeptNode>
CAccessctrlAttendanceDep::WalkDepts(const COrgBean& root, const std::function<std::list<COrgBean>(qint64)>& fnSubs)
{
    std::vector<DeptNode> out{{root, -1}};
    QSet<qint64> visited{root.lOrgId};
    // Without recursion: deep data cannot overflow the stack.
    std::vector<int> pending{0};
    while (!pending.empty()) {
        const int nNode = pending.back();
        pending.pop_back();
        const qint64 id = out[size_t(nNode)].dept.lOrgId;
        std::vector<int> children;
        for (const COrgBean& sub : fnSubs(id)) {
            if (visited.contains(sub.lOrgId)) {
                Log(3, __LINE__, QStringLiteral("department [%1] met again under [%2], not descended").arg(sub.lOrgId).arg(id));
                continue;
            }
            // Marked when found, not when descended into, so a repeat within the same child list
            // is caught as well.
            visited.insert(sub.lOrgId);
            children.push_back(int(out.size()));
            out.push_back({sub, nNode});
        }
        // The first child is descended first.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return out;
}

void CAccessctrlAttendanceDep::ReloadTree()
{
    if (!m_pTreeModel)
        return;
    m_pTreeModel->BeginReload(true, true);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    COrgBean root;
    if (pSvc->GetDeptRoot(root) == 0) {
        const std::vector<DeptNode> nodes = WalkDepts(root, [pSvc](qint64 id) {
            std::list<COrgBean> lst;
            pSvc->GetSubDeptOrgList(id, ORG_TYPE_DEPARTMENT, lst);
            return lst;
        });
        std::vector<TreeItem*> items;
        items.reserve(nodes.size());
        // items runs parallel to nodes, so a parent index is also the position of the parent's
        // item, which is already there.
        for (const DeptNode& n : nodes)
            items.push_back(AddDeptNode(n.dept, n.parent < 0 ? nullptr : items[size_t(n.parent)]));
    }
    m_pTreeModel->EndReload(true, true);
    // A handful of departments: all in sight at first; later reloads keep
    // what the operator folded.
    if (!m_bExpanded && m_pTreeModel->rowCount() > 0) {
        // Set only once there are rows, so an empty first load does not use up the one expansion.
        m_bExpanded = true;
        m_pTreeModel->SetExpandAll(true);
    }
}

QString CAccessctrlAttendanceDep::GetCheckedDeptNames() const
{
    QList<TreeItem*> lstChecked;
    m_pTreeModel->GetCheckedItems(lstChecked, TREE_NODE_ORG);
    QStringList lstNames;
    for (const TreeItem* pItem : lstChecked) {
        const QString& strName = pItem->GetText();
        if (strName.contains(QLatin1Char(','))) {
            Log(3, __LINE__, QStringLiteral("department [%1] holds a comma, left out of the search").arg(strName));
            continue;
        }
        lstNames << strName;
    }
    // With "Sales", "R,D" and "IT" checked, the result holds just "Sales" and "IT".
    return lstNames.join(QLatin1Char(','));
}
