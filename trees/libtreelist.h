#pragma once
// A tree of libraries beside a member page: the root library on top with
// every other library below it, each with its member count and the node
// buttons that add, rename, delete and clear libraries. Tells the page
// which library to show and which to delete; the library notices arrive
// from the service thread and are handled on the GUI thread.

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class LibTreeList : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Node button ids.
    enum { BTN_EDIT = 0, BTN_ADD = 1, BTN_CLEAR = 2, BTN_DELETE = 3 };

    ~LibTreeList() override;

    COMMON_ID CurrentLibId() const { return m_lCurLibId; }

    void Update(CEventBean* pEvent) override;

    TreeModel* Model() const { return m_pModel; }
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

protected:
    // One library as the tree shows it.
    struct LibNode {
        COMMON_ID lLibId = -1;
        QString strName;
        int nCount = 0;
        bool bMonitor = false;
    };

    // The notices of the codes are handled; the first code with value 2 of
    // 1 says library value 1 is gone.
    LibTreeList(const QString& strObjectName, COMMON_ID lRootLibId, std::initializer_list<int> codes,
                QWidget* parent);

    // Rebuilds the tree from the libraries of LoadLibs.
    void RefreshTree(bool bKeepState);
    // Rebuilds from scratch; no library is current afterwards.
    void ResetTree();
    // Rebuilds keeping the expansion; with no library current no node
    // looks current either.
    void RefreshAfterNotice();

    // The libraries, root first; called while the tree is rebuilt.
    virtual std::vector<LibNode> LoadLibs() const = 0;
    // Whether nodes carry buttons and presses on them act.
    virtual bool ButtonsShown() const { return true; }
    virtual QString ButtonTip(int nBtn) const = 0;
    // After a handled notice.
    virtual void OnLibNotice() = 0;
    virtual void AddLib(const TreeItem* pRoot) = 0;
    virtual void EditLib() = 0;
    virtual void ClearLib() = 0;
    virtual void DelLib() = 0;

    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    COMMON_ID m_lCurLibId = -1;

private:
    const COMMON_ID m_lRootLibId;
    const std::vector<int> m_vecCodes;
};
