#pragma once
// "Select Group": the operator picks one of the channel groups (the group
// with id 1 shown as "Default Group"), after creating a new one if needed,
// before devices are added to it.

#include "framework/dialogex.h"

class QPushButton;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class DevSelectGroupDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSelectGroupDlg(QWidget* parent = nullptr);
    ~DevSelectGroupDlg() override;

    qint64 GetSelGroupId() const { return m_lSelGroupId; }

    TreeViewEx* Tree() const { return m_pTree; }
    TreeModel* Model() const { return m_pModel; }
    SearchEdit* Filter() const { return m_pFilter; }
    QPushButton* AddButton() const { return m_pBtnAdd; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();
    void on_addBtn_clicked();
    void onFilterGroup(QString str);

protected:
    // The name a new group gets, or empty when the operator cancels.
    virtual QString AskGroupName();

private:
    void LoadGroups();

    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    TreeViewEx* m_pTree = nullptr;
    SearchEdit* m_pFilter = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    qint64 m_lSelGroupId = 1;
};
