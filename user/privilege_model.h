#pragma once
// The rows of the user editor's rights table: (permission id, text) pairs of
// the editor, a check per row, the hovered row.

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QStringList>

class QTableView;

class PrivilegeModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Row = QPair<int, QString>;

    PrivilegeModel(QTableView* pView, QList<Row>* pList, QObject* parent = nullptr);
    ~PrivilegeModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void SetHoverRow(int nRow) { m_nHoverRow = nRow; }
    void ToggleAllChecked();
    void Reset();
    // Checks the row's id (when absent).
    void Mark(int nId);
    QList<int>& Checked() { return m_lstChecked; }
    bool AllChecked() const { return m_bAllChecked; }

private:
    QList<Row>* m_pList;
    QTableView* m_pView;
    QList<int> m_lstChecked;
    bool m_bAllChecked = false;
    int m_nHoverRow = -1;
    QStringList m_lstHeader;
};
