/*
 * Handles the check column and leaves the rest of each row to the subclass through RowCount,
 * RowId, SwapRows and DisplayText. Checks are matched by id, so ids must be unique among the rows
 * and stay the same when rows move.
 */
#include "checkedlist_model.h"

#include <QTableView>

int CheckedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

QVariant CheckedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RowCount())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_lstChecked.contains(RowId(index.row())) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    return index.column() == 0 ? QVariant(QString()) : DisplayText(index.row(), index.column());
}

bool CheckedListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= RowCount())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 lId = RowId(index.row());
    if (value.toInt() == 0)
        m_lstChecked.removeOne(lId);
    else
        m_lstChecked.append(lId);
    emit dataChanged(index, index);
    return true;
}

// With 4 rows and 4 checks the list is emptied; with fewer checks it is rebuilt in row order,
// leaving out rows hidden in the table view. Without a table view, no row counts as hidden.
void CheckedListModel::CheckAll()
{
    const bool bAll = m_lstChecked.size() == RowCount();
    m_lstChecked.clear();
    if (!bAll) {
        auto* pTable = qobject_cast<QTableView*>(GetView());
        for (int row = 0; row < RowCount(); ++row) {
            if (!pTable || !pTable->isRowHidden(row))
                m_lstChecked.append(RowId(row));
        }
    }
    Refresh();
}

void CheckedListModel::FollowMoves()
{
    connect(this, &ModelEx::changePos, this, [this](int nFrom, int nTo) {
        // Positions outside the list are dropped here, so SwapRows can index its records directly.
        if (nFrom >= 0 && nTo >= 0 && nFrom < RowCount() && nTo < RowCount())
            SwapRows(nFrom, nTo);
    });
}
