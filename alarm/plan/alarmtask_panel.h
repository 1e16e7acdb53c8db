#pragma once
// The tree of alarm-to-wall tasks in the "Alarm to Video Wall" tab: the
// walls that decode, their tasks under them, at most one picked task per
// wall (a radio mark). A wall's add button and a task's edit button open
// the task editor. Rebuilt once per task notice (group 12, code 77).

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QList>
#include <QWidget>

#include <map>

class QTreeWidget;
class QTreeWidgetItem;

class AlarmTaskPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kNodeWall = 1,
        kNodeTask = 16
    };
    explicit AlarmTaskPanel(QWidget* parent = nullptr);
    ~AlarmTaskPanel() override;

    // The picks from task ids: the first id of a wall wins, ids of unknown
    // tasks fall away. When the tasks cannot be read the ids are kept as
    // they are, so that a later collect loses none.
    void SetSelTasks(const QList<qint64>& lstTaskId);
    // The picked task ids, ordered by their wall's id.
    QList<qint64> GetSelTasks() const;
    void RefreshTree();

    // A press on a node's row (task: toggles its wall's pick), or on its
    // button (0 edit a task, 1 add a task on a wall).
    void PressNode(QTreeWidgetItem* pItem, int nButton);
    QTreeWidget* Tree() const { return m_pTree; }
    int RebuildCount() const { return m_nRebuilds; }

    void Update(CEventBean* pEvent) override;

signals:
    void link_wall_changed(qint32& lOtherActionCount);
    void update_signal();

private slots:
    void OnUpdate();

private:
    QTreeWidget* m_pTree = nullptr;
    std::map<qint64, qint64> m_mapSelTask;  // wall id -> task id
    QList<qint64> m_lstUnread;              // ids kept while the tasks could not be read
    int m_nRebuilds = 0;
};
