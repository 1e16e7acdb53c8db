#pragma once
// The department tree of the attendance tab: checkable, rebuilt from the
// service on every show and on the organisation notice, checks kept
// across rebuilds.

#include "svc/device/beans_device.h"

#include <QWidget>

#include <functional>
#include <list>
#include <vector>

class TreeModel;
class TreeItem;
class TreeViewEx;

class CAccessctrlAttendanceDep : public QWidget
{
    Q_OBJECT
public:
    explicit CAccessctrlAttendanceDep(QWidget* parent = nullptr);
    ~CAccessctrlAttendanceDep() override;

    void ReloadTree();
    // The checked departments' names joined by ",", read from the tree at
    // the call; "" with none. A name holding "," is left out (logged): it
    // would split into two names.
    QString GetCheckedDeptNames() const;

    // The departments of the tree under root, each after its parent and
    // with the index of that parent in the answer (-1 for root). A department met a
    // second time (a cycle in the data) is left out and not descended into.
    struct DeptNode
    {
        COrgBean dept;
        int parent = -1;
    };
    static std::vector<DeptNode> WalkDepts(const COrgBean& root,
                                           const std::function<std::list<COrgBean>(qint64)>& fnSubs);

    TreeModel* Model() const { return m_pTreeModel; }
    TreeViewEx* View() const { return m_pView; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TreeItem* AddDeptNode(const COrgBean& dept, TreeItem* pParent);

    TreeViewEx* m_pView = nullptr;
    TreeModel* m_pTreeModel = nullptr;
    bool m_bExpanded = false;
};
