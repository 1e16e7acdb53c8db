#pragma once
// The "Sequence Resource" tab of the resource-number page: every sequence
// with its number; the edit icon of a row opens the number editor. Follows
// the sequence notices (64) and the number notices (83).

#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/observer.h"

#include <QList>
#include <QStyledItemDelegate>
#include <QWidget>

#include <list>

class SearchEdit;

class PatrolResModelEx : public ModelEx
{
    Q_OBJECT
public:
    PatrolResModelEx(QAbstractItemView* pView, QList<CPatrolBean>* pList, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // All shown rows checked: uncheck all; otherwise check every shown row.
    void ToggleCheckAll();

    QList<int> m_listCheckedId;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CPatrolBean>* m_pListPatrol;
};

class PatrolResViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit PatrolResViewEx(QWidget* parent = nullptr);

    // Whether pos lies on the edit icon of a row's operation cell; the row
    // is written to pRow.
    bool HitEditIcon(const QPoint& pos, int* pRow) const;

signals:
    void editPatrolInfo(int nRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class PatrolResDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    PatrolResDelegate(PatrolResViewEx* pView, QList<CPatrolBean>* pList, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class PatrolResInfo : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PatrolResInfo(QWidget* parent = nullptr);
    ~PatrolResInfo() override;

    void Update(CEventBean* pEvent) override;
    void InitData() {}
    void RefreshList();

    // For tests.
    PatrolResModelEx* Model() const { return m_pModel; }
    PatrolResViewEx* View() const { return latestTableView; }
    SearchEdit* Search() const { return oSearchEdit; }
    const QList<CPatrolBean>& Patrols() const { return m_listPatrol; }

    // Runs the number editor for a sequence (tests replace it).
    using EditRunner = int (*)(const CPatrolBean& oPatrol, const QList<CPatrolBean>& lstAll, QWidget* parent);
    static void SetEditRunner(EditRunner pfnRun);

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void OnEditPatrolInfo(int nRow);
    void on_Filter(QString str);
    void onViewHeaderClicked(int nColumn);
    void mouseEnterTableView(QModelIndex index);
    void OnEventReport(const CEventBean& oEvent);

private:
    SearchEdit* oSearchEdit = nullptr;
    PatrolResViewEx* latestTableView = nullptr;
    PatrolResModelEx* m_pModel = nullptr;
    QList<CPatrolBean> m_listPatrol;
    std::list<tagEventGroup> m_listEventGroup;
};
