#pragma once
// The tree of face libraries beside the member page: the root library on
// top with every other library below it, each with its number of faces
// and, in management mode, the node buttons that add, rename, delete and
// clear libraries. Tells the member page which library to show and which
// to delete, and rebuilds itself on the service's library notices.

#include "svc/beans.h"
#include "svc/observer.h"

#include <QModelIndex>
#include <QWidget>

class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class FaceLibList : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Node button ids.
    enum { BTN_EDIT = 0, BTN_ADD = 1, BTN_CLEAR = 2, BTN_DELETE = 3 };

    explicit FaceLibList(QWidget* parent = nullptr);
    ~FaceLibList() override;

    // Rebuilds the tree from scratch; no library is current afterwards.
    void InitLibList();
    // false (selection mode): no node buttons, and presses on them only
    // pick the library.
    void SetManageMode(bool bManage);
    bool IsManageMode() const { return m_bManage; }
    COMMON_ID CurrentLibId() const { return m_lCurLibId; }

    // The name of a new library under the node: "New Library" and the
    // smallest number no child takes.
    static QString GetNewLibName(const TreeItem* pNode);

    void Update(CEventBean* pEvent) override;

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return m_pTree; }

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
    void RefreshLibList(bool bKeepState);
    void AddLib(const TreeItem* pNode);
    void EditLib();
    void ClearLib();
    void DelLib();

    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    COMMON_ID m_lCurLibId = -1;
    bool m_bManage = true;
};
