#pragma once
// Side panel of the enabled sequences: keyword box, flat tree and the add,
// edit, delete and play buttons. Owners choose the buttons and receive the
// sequence to play through signals; the tree follows the service notices.

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class QFrame;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class PatrolPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit PatrolPanel(QWidget* parent = nullptr);
    ~PatrolPanel() override;

    void Update(CEventBean* pEvent) override;

    bool SelectPatrol(int nId);
    void ResetModelLater();
    bool GetSelPatrolId(qint64* pId, bool bWarn);
    void AddPatrolId(int nId);
    void RemovePatrolId(int nId);
    void SetPlayBtnVisible(bool bVisible);
    void SetEditVisible(bool bVisible);
    void SetButtonsEnabled(bool bEnabled);

    // For tests.
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return treeView; }

signals:
    void play_Patrol(COMMON_ID lId);
    void delete_Patrol(COMMON_ID lId);
    void report_event(const CEventBean& oEvent);
    void PatrolToSel();
    void PatrolToAll();

public slots:
    void on_Filter(QString str);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnEventReport();
    void ResetModel();
    void OnDoubleClickItem(QModelIndex& index);
    void OnSetSelectPatrol(int nId);
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtn);

private:
    QFrame* frame = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnPatrolToSel = nullptr;
    QPushButton* btnPatrolToAll = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;

    QList<int> m_listBindId;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    bool m_bPlayBtnVisible = false;
};
