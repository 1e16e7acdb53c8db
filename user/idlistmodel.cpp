/*
 * Answers and changes the checks of column 0 by turning a row into an id through RecordId and
 * looking that up in m_lstCheckedId. Derived classes supply the records, and the view decides
 * through RowHidden which rows ToggleAllChecked takes in.
 */
#include "idlistmodel.h"

#include <QTableView>

IdListModel::IdListModel(QAbstractItemView* pView, QObject* parent) : ModelEx(pView, parent) {}

IdListModel::~IdListModel() = default;

int IdListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RecordCount();
}

QVariant IdListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RecordCount())
        return QVariant();
    if (role == Qt::CheckStateRole) {
        if (index.column() != 0)
            return QVariant();
        return m_lstCheckedId.contains(RecordId(index.row())) ? Qt::Checked : Qt::Unchecked;
    }
    return ModelEx::data(index, role);
}

bool IdListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= RecordCount())
        return false;
    // Other roles and columns report success although nothing is stored or signalled.
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 lId = RecordId(index.row());
    if (value.toInt() == Qt::Unchecked)
        m_lstCheckedId.removeOne(lId);
    else if (value.toInt() == Qt::Checked)
        m_lstCheckedId.append(lId);
    emit dataChanged(index, index);
    return true;
}

bool IdListModel::RowHidden(int nRow) const
{
    // A view that is not a QTableView has no hidden rows here, so each row counts as visible.
    auto* pTable = qobject_cast<QTableView*>(GetView());
    return pTable && pTable->isRowHidden(nRow);
}

void IdListModel::ToggleAllChecked()
{
    // Stays true when no row is visible, and the call then only empties the list.
    bool bAll = true;
    for (int r = 0; r < RecordCount() && bAll; ++r) {
        if (!RowHidden(r) && !m_lstCheckedId.contains(RecordId(r)))
            bAll = false;
    }
    // Checks of hidden rows are dropped in both cases.
    m_lstCheckedId.clear();
    if (!bAll) {
        for (int r = 0; r < RecordCount(); ++r) {
            if (!RowHidden(r))
                m_lstCheckedId.append(RecordId(r));
        }
    }
    Refresh();
}
