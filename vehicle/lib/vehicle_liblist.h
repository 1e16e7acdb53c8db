#pragma once
// The tree of vehicle libraries beside the member page: the root library on
// top with every other library below it, each with its number of vehicles,
// and the node buttons that add, rename, delete and clear libraries. Tells
// the page which library to show and which to delete, and rebuilds itself
// on the service's library notices (group 19).

#include "svc/beans.h"
#include "svc/observer.h"

#include <QModelIndex>
#include <QWidget>

class QTimer;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class VehicleLibList : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Node button ids.
    enum { BTN_EDIT = 0, BTN_ADD = 1, BTN_CLEAR = 2, BTN_DELETE = 3 };
    static constexpr COMMON_ID kRootLibId = 1;

    explicit VehicleLibList(QWidget* parent = nullptr);
    ~VehicleLibList() override;

    // Rebuilds the tree from scratch; no library is current afterwards.
    void Reload();
    // A rebuild waits for the end of a notice burst; ms.
    static constexpr int kRebuildDelay = 100;
    bool IsRebuildPending() const;
    COMMON_ID CurrentLibId() const { return m_lCurLibId; }

    // The name of a new library under the node: "New Library" and the
    // smallest number from 1 that no child's name takes.
    static QString MakeNewLibName(const TreeItem* pParent);

    void Update(CEventBean* pEvent) override;

    TreeModel* Model() const { return m_pTreeModel; }
    TreeViewEx* View() const { return m_pTree; }
    SearchEdit* Search() const { return m_pSearch; }

signals:
    void query_lib(COMMON_ID lLibId);
    void sig_del_lib(COMMON_ID lLibId);
    void report_event(const CEventBean& oEvent);

public slots:
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtn);
    void onFilter(QString strText);
    void OnReportEvent(const CEventBean& oEvent);

private:
    void BuildTree(bool bKeepState);
    void AddLib(const TreeItem* pRoot);
    void EditLib();
    void ClearLib();
    void DelLib();

    // Notices come in bursts (an import sends one per vehicle): the tree is
    // rebuilt once after the burst.
    QTimer* m_pRebuild = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pTreeModel = nullptr;
    COMMON_ID m_lCurLibId = -1;
};
