/*
 * Serves a three-column checkable table whose rows are read through the subclass's record
 * accessors on each call. Checks are keyed by record id, not row, so a mark stays with its record
 * when OnChangePos() has two rows swapped. setData() changes the set and emits dataChanged, upon
 * which a view asks data() for the new state.
 */
#include "name_remarks_model.h"

#include <QTableView>

NameRemarksModel::NameRemarksModel(QAbstractItemView* pView, QObject* parent) : ModelEx(pView, parent)
{
    m_lstHeader << QStringLiteral("√") << tr("Name") << tr("Remarks");
    connect(this, &ModelEx::changePos, this, &NameRemarksModel::OnChangePos);
}

int NameRemarksModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RecordCount();
}

int NameRemarksModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant NameRemarksModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::CheckStateRole)
        return ModelEx::data(index, role);
    // An index taken before the list shrank may lie past its end: with 5 records, row 5 is
    // refused.
    if (!index.isValid() || index.row() >= RecordCount())
        return QVariant();
    if (role == Qt::CheckStateRole)
        return index.column() == 0 ? QVariant(m_setCheck.contains(RecordId(index.row())) ? Qt::Checked : Qt::Unchecked)
                                   : QVariant();
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return RecordName(index.row());
    case 2:
        return RecordRemarks(index.row());
    default:
        return QVariant();
    }
}

bool NameRemarksModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= RecordCount())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 lId = RecordId(index.row());
    // Unchecked is 0; partially checked (1) and checked (2) both insert the id.
    if (value.toInt() == 0)
        m_setCheck.remove(lId);
    else
        m_setCheck.insert(lId);
    emit dataChanged(index, index);
    return true;
}

QSet<qint64> NameRemarksModel::ShownIds() const
{
    auto* pTable = qobject_cast<QTableView*>(m_pView.data());
    QSet<qint64> setShown;
    for (int i = 0; i < RecordCount(); ++i) {
        // Without a table view no row counts as hidden, so the ids of the whole list are returned.
        if (!pTable || !pTable->isRowHidden(i))
            setShown.insert(RecordId(i));
    }
    return setShown;
}

void NameRemarksModel::OnChangePos(int nFrom, int nTo)
{
    if (nFrom >= 0 && nTo >= 0 && nFrom < RecordCount() && nTo < RecordCount())
        SwapRecords(nFrom, nTo);
}
