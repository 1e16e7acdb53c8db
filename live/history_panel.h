#pragma once
// The live view page's list of recently played channels: a "History" folder
// with one node per channel of the service's history, a keyword box and a
// button that clears the history. A double click on an online channel asks
// for it to be played; channels can be dragged onto the pane grid.

#include "svc/core/beans_core.h"

#include <QModelIndex>
#include <QWidget>

#include <list>

class QFrame;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class HistoryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget* parent = nullptr);
    ~HistoryPanel() override;

    // Rebuilds the tree from the service (the keyword stays applied).
    void Reload();

    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return treeView; }
    SearchEdit* GetSearchEdit() const { return oSearchEdit; }
    QPushButton* GetClearButton() const { return delAll; }

signals:
    void play_live(CHN_ID lChnId);

public slots:
    void AddHistoryItems(std::list<CHN_ID>& oQueue);
    void DelAllRecords();
    void OnTreeItemDoubleClicked(QModelIndex& index);
    void OnFilter(QString strKey);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* framePanel = nullptr;
    QFrame* frame11 = nullptr;
    QPushButton* delAll = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
    QString m_strKey;
};
