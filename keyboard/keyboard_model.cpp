#include "keyboard/keyboard_model.h"

#include <algorithm>

KeyboardModelEx::KeyboardModelEx(QAbstractItemView* pView, QObject* parent) : ModelEx(pView, parent)
{
    SetNumberColumn(1);
}

int KeyboardModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_vecShown.size();
}

QVariant KeyboardModelEx::EntryText(int nEntry, int nColumn) const
{
    if (nColumn == 0)
        return QString();
    if (nColumn == 1)
        return NumberAt(nEntry);
    return TextAt(nEntry, nColumn);
}

QVariant KeyboardModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_vecShown.size())
        return QVariant();
    const int nEntry = m_vecShown.at(index.row());
    if (nEntry >= EntryCount())
        return QVariant();
    switch (role) {
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return int(m_lstChecked.contains(NumberAt(nEntry)) ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    case Qt::DisplayRole:
        return EntryText(nEntry, index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return ModelEx::data(index, role);
    }
}

bool KeyboardModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_vecShown.size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int nNumber = NumberAt(m_vecShown.at(index.row()));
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

void KeyboardModelEx::sort(int column, Qt::SortOrder order)
{
    m_lSortColumn = column;
    m_eSortOrder = order;
    const int nEntries = EntryCount();
    QVector<int> vecOrder(nEntries);
    for (int i = 0; i < nEntries; ++i)
        vecOrder[i] = i;
    if (column == 1) {
        std::stable_sort(vecOrder.begin(), vecOrder.end(), [this, order](int a, int b) {
            return order == Qt::AscendingOrder ? NumberAt(a) < NumberAt(b) : NumberAt(a) > NumberAt(b);
        });
    } else if (column >= 2) {
        QVector<QString> vecKey(nEntries);
        for (int i = 0; i < nEntries; ++i)
            vecKey[i] = TextAt(i, column).toString();
        std::stable_sort(vecOrder.begin(), vecOrder.end(), [&vecKey, order](int a, int b) {
            const int nCmp = CompareText(vecKey.at(a), vecKey.at(b));
            return order == Qt::AscendingOrder ? nCmp < 0 : nCmp > 0;
        });
    }
    ReorderEntries(vecOrder);
    Filter(m_strFilter);
}

bool KeyboardModelEx::Matches(int nEntry, const QString& strKey) const
{
    for (int c = 1; c < columnCount(); ++c) {
        if (EntryText(nEntry, c).toString().contains(strKey, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void KeyboardModelEx::Filter(QString strKey)
{
    m_strFilter = strKey;
    beginResetModel();
    m_vecShown.clear();
    const int nEntries = EntryCount();
    m_vecShown.reserve(nEntries);
    for (int i = 0; i < nEntries; ++i) {
        if (strKey.isEmpty() || Matches(i, strKey))
            m_vecShown.append(i);
    }
    endResetModel();
}

void KeyboardModelEx::ToggleCheckAll()
{
    const bool bAllChecked = m_lstChecked.size() == EntryCount();
    m_lstChecked.clear();
    if (!bAllChecked) {
        for (int nEntry : qAsConst(m_vecShown))
            m_lstChecked.append(NumberAt(nEntry));
    }
    Refresh();
}

void KeyboardModelEx::DropStaleChecks()
{
    for (int i = m_lstChecked.size() - 1; i >= 0; --i) {
        if (EntryOfNumber(m_lstChecked.at(i)) < 0)
            m_lstChecked.removeAt(i);
    }
}

int KeyboardModelEx::EntryOfNumber(int nNumber) const
{
    const int nEntries = EntryCount();
    for (int i = 0; i < nEntries; ++i) {
        if (NumberAt(i) == nNumber)
            return i;
    }
    return -1;
}

int KeyboardModelEx::RowOfNumber(int nNumber) const
{
    for (int nRow = 0; nRow < m_vecShown.size(); ++nRow) {
        if (NumberAt(m_vecShown.at(nRow)) == nNumber)
            return nRow;
    }
    return -1;
}
