#pragma once
// The side-panel list of the operator's views: play, rename and delete a
// view from its row; add, edit and delete with the buttons above. The list
// reloads from the service at construction, when the page reports the view
// it shows and on every views notice (group 10, code 63). Rows carry the
// whole 64-bit view id. Add and Edit open the view editor that a higher
// folder installs with SetEditor (the live view's, from app/); without one
// they are hidden.

#include "svc/view/beans_view.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QFrame;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class ViewPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit ViewPanel(QWidget* parent = nullptr);
    ~ViewPanel() override;

    // Opens the editor over pParent: pView null adds a view, otherwise it
    // changes a copy of *pView.
    using Editor = std::function<void(CViewBean* pView, QWidget* pParent)>;
    static void SetEditor(Editor fn);
    static bool HasEditor() { return static_cast<bool>(CurrentEditor()); }

    void Update(CEventBean* pEvent) override;

    void ResetPanel();
    void SetEditVisible(bool bVisible);
    void PlayViewById(qint64 lViewId);
    // The current row's view id, -1 without one.
    qint64 GetSelViewId() const;
    void RefreshViews();

    // For tests.
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return treeView; }
    SearchEdit* Search() const { return oSearchEdit; }
    QFrame* ButtonFrame() const { return frame; }
    QAction* RenameAction() const { return m_pRename; }
    QAction* DeleteAction() const { return m_pDelete; }
    QPushButton* AddButton() const { return btnAdd; }
    QPushButton* EditButton() const { return btnEdit; }

signals:
    void play_view(CViewBean& oView);
    void delete_view(qint64 lViewId);
    void selview_changed();
    void report_event(CEventBean oEvent);
    // Declared for the live page's grid; this panel never emits them.
    void seq_display_default_view(CViewBean& oView, int nIndex);
    void seq_display_custom_views(QList<COMMON_ID>& lstView, int nIndex);

public slots:
    void setCurView(CViewBean oView);
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void on_Filter(QString str);
    void OnEdit();
    void OnDelete();
    void OnPlayView(QModelIndex& index);
    void OnEventReport(const CEventBean& oEvent);
    void OnMouseOverTreeButton(int nBtn);
    void on_treeView_clicked(QModelIndex index);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    static Editor& CurrentEditor();
    void LoadViewList();

    QFrame* frame = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    QAction* m_pRename = nullptr;
    QAction* m_pDelete = nullptr;
    QString m_strFilter;
};
