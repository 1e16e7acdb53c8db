#pragma once
// The "Selected" panel of the monitoring-task editors and member pickers: a
// header bar over a flat tree, one row per chosen item with its icon and
// name and, where the choice may still change, a delete button ("Delete" as
// its tool tip). The subclass keeps the items; a press on a row's delete
// button hands the row's id to RemoveId, after which the rows are rebuilt
// once the view's own press has ended.

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class TreeModel;
class TreeViewEx;

class SelectedListPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SelectedListPanel(QWidget* parent = nullptr);
    ~SelectedListPanel() override;

    TreeViewEx* View() const { return treeView; }
    TreeModel* Model() const { return m_pModel; }

public slots:
    void on_pushTreeItemButton(long nButton, QModelIndex& index);
    void OnMouseOverTreeButton(qint32 nButton);

protected:
    struct Row
    {
        qint64 lId;
        QString strText;
    };
    // Replaces the rows, with a delete button on each when bEditable.
    void ShowRows(const QList<Row>& lstRows, const QString& strIcon, bool bEditable);
    // The subclass drops the item(s) of the id; true when it changed.
    virtual bool RemoveId(qint64 lId) = 0;
    // Shows the subclass's items again.
    virtual void Rebuild() = 0;

private:
    TreeViewEx* treeView = nullptr;
    TreeModel* m_pModel = nullptr;
};
