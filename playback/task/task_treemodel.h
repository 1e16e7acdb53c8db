#pragma once
// The "Batch Configuration" page of the task window: one group row per
// configuration task (newest first) with one row per device, the group
// showing the average progress while a device waits and the tally of
// successes and failures afterwards.

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <QTreeView>

// One row of the tree.
struct CTaskItemInfo
{
    int nTaskType = 0;      // 2 recording schedule configuration; 0 also shows versions
    int nTaskId = 0;
    QString strTitle;
    QString strDevType;
    QString strAddress;
    int nProgress = 0;      // 0..100
    QString strStatus;
    int nStatus = 0;        // 1 waiting, 0 succeeded, 2 failed
    qint64 lDevId = 0;
    QString strCurVersion;
    QString strNewVersion;
};

class TaskTreeItem
{
public:
    explicit TaskTreeItem(TaskTreeItem* pParent = nullptr);
    ~TaskTreeItem();
    TaskTreeItem(const TaskTreeItem&) = delete;
    TaskTreeItem& operator=(const TaskTreeItem&) = delete;

    void AppendChild(TaskTreeItem* pChild);
    void PrependChild(TaskTreeItem* pChild);
    void InsertChild(int nRow, TaskTreeItem* pChild);
    // Takes the first occurrence out of the children and deletes it.
    void RemoveChild(TaskTreeItem* pChild);
    TaskTreeItem* Child(int nRow) const;
    int ChildCount() const { return m_listChild.size(); }
    int Row() const;
    TaskTreeItem* Parent() const { return m_pParent; }
    bool HasChildren() const { return !m_listChild.isEmpty(); }
    void SetExpanded(bool bExpanded) { m_bExpanded = bExpanded; }
    QVariant Data(int nColumn) const;
    int ColumnCount() const { return 5; }

    // Group totals: average progress, whether a device waits, successes.
    int AverageProgress() const;
    bool AnyWaiting() const;
    int SucceededCount() const;

    TaskTreeItem* m_pParent = nullptr;
    QList<TaskTreeItem*> m_listChild;
    CTaskItemInfo m_info;
    bool m_bExpanded = false;
    int m_nGroupType = 0;
};

class UpgradeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    UpgradeDelegate(QAbstractItemView* pView, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The group's title, or empty for a kind without one.
    static QString GroupTitle(const TaskTreeItem* pGroup);
    // The group's tally once no device waits.
    static QString GroupTally(const TaskTreeItem* pGroup);

private:
    void PaintDevice(QPainter* painter, const QStyleOptionViewItem& option, const TaskTreeItem* pItem) const;
    void PaintGroup(QPainter* painter, const QStyleOptionViewItem& option, const TaskTreeItem* pItem) const;

    QAbstractItemView* m_pView;
};

class TaskTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    TaskTreeModel(QAbstractItemView* pView, QObject* parent = nullptr);
    ~TaskTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Inserts count empty rows under parent at row.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // A new group above all others with one row per record. Announces
    // nothing: the caller refreshes.
    TaskTreeItem* AddTaskGroup(int nTaskId, const QList<CTaskItemInfo>& lstRows, int nKind);
    QModelIndex FindIndex(const TaskTreeItem* pItem, const QModelIndex& parent = QModelIndex()) const;
    void Refresh();
    void HideEmptyGroups();
    TaskTreeItem* Root() const { return m_pRootItem; }
    static TaskTreeItem* ItemOf(const QModelIndex& index);

private:
    TaskTreeItem* NodeOf(const QModelIndex& index) const;

    TaskTreeItem* m_pRootItem = nullptr;
    QTreeView* m_pView = nullptr;
    UpgradeDelegate* m_pDelegate = nullptr;
};

class TaskTreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TaskTreeViewEx(QWidget* parent = nullptr);
    TaskTreeItem* CurrentItem() const;

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
