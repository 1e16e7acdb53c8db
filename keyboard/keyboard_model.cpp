#include "keyboard/keyboard_model.h"

#include <QTableView>

KeyboardModelEx::KeyboardModelEx(QAbstractItemView* pView, QObject* parent) : ModelEx(pView, parent)
{
    SetNumberColumn(1);
    connect(this, &ModelEx::changePos, this, &KeyboardModelEx::OnChangePos);
}

int KeyboardModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : EntryCount();
}

QVariant KeyboardModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= EntryCount())
        return QVariant();
    switch (role) {
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return int(m_lstChecked.contains(NumberAt(index.row())) ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    case Qt::DisplayRole:
        if (index.column() == 0)
            return QString();
        if (index.column() == 1)
            return NumberAt(index.row());
        return TextAt(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return ModelEx::data(index, role);
    }
}

bool KeyboardModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= EntryCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int nNumber = NumberAt(index.row());
        if (value.toInt() == Qt::Unchecked) {
            m_lstChecked.removeOne(nNumber);
            emit dataChanged(index, index);
        } else if (value.toInt() == Qt::Checked) {
            if (!m_lstChecked.contains(nNumber))
                m_lstChecked.append(nNumber);
            emit dataChanged(index, index);
        }
    }
    return true;
}

void KeyboardModelEx::ToggleCheckAll()
{
    const int nEntries = EntryCount();
    const bool bAllChecked = m_lstChecked.size() == nEntries;
    m_lstChecked.clear();
    if (!bAllChecked) {
        const auto* pTable = qobject_cast<const QTableView*>(GetView());
        for (int nRow = 0; nRow < nEntries; ++nRow) {
            if (!pTable || !pTable->isRowHidden(nRow))
                m_lstChecked.append(NumberAt(nRow));
        }
    }
    Refresh();
}

void KeyboardModelEx::DropStaleChecks()
{
    for (int i = m_lstChecked.size() - 1; i >= 0; --i) {
        if (RowOfNumber(m_lstChecked.at(i)) < 0)
            m_lstChecked.removeAt(i);
    }
}

int KeyboardModelEx::RowOfNumber(int nNumber) const
{
    const int nEntries = EntryCount();
    for (int nRow = 0; nRow < nEntries; ++nRow) {
        if (NumberAt(nRow) == nNumber)
            return nRow;
    }
    return -1;
}

void KeyboardModelEx::OnChangePos(int i, int j)
{
    const int nEntries = EntryCount();
    if (i >= 0 && j >= 0 && i < nEntries && j < nEntries)
        SwapEntries(i, j);
}
