/*
 * Shows a list of id and text pairs as three columns: a check box, a blank and the text. Checks
 * are kept by id in m_lstChecked, which data reads and setData, Mark and ToggleAllChecked change.
 * The rows are read through m_pList on each request, so after changing that list its user must
 * call Reset for the view to notice.
 */
#include "privilege_model.h"

#include <QBrush>
#include <QColor>
#include <QTableView>

PrivilegeModel::PrivilegeModel(QTableView* pView, QList<Row>* pList, QObject* parent)
    : QAbstractTableModel(parent), m_pList(pList), m_pView(pView)
{
    m_lstHeader << QStringLiteral("\u221A") << QStringLiteral(" ") << tr("User Permissions");
}

PrivilegeModel::~PrivilegeModel() = default;

int PrivilegeModel::rowCount(const QModelIndex& parent) const
{
    // A null list counts as no rows, which also keeps data and setData from dereferencing it,
    // since both test the row first.
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

int PrivilegeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant PrivilegeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Row& row = m_pList->at(index.row());
    switch (role) {
    // The current row's colour wins over the hover colour. Only rows are compared, so all three
    // cells are tinted alike.
    case Qt::BackgroundRole:
        if (m_pView && m_pView->currentIndex().row() == index.row())
            return QBrush(QColor(0x5A, 0x70, 0x91));
        return QBrush(index.row() == m_nHoverRow ? QColor(0x36, 0x3A, 0x40) : QColor(0x22, 0x27, 0x30));
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return m_lstChecked.contains(row.first) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::DisplayRole:
        return index.column() == 2 ? QVariant(row.second) : QVariant();
    default:
        return QVariant();
    }
}

bool PrivilegeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int nId = m_pList->at(index.row()).first;
        // Any value other than Unchecked marks the id, a partial check included.
        if (value.toInt() == Qt::Unchecked)
            m_lstChecked.removeAll(nId);
        else
            Mark(nId);
        emit dataChanged(index, index);
    }
    return true;
}

Qt::ItemFlags PrivilegeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant PrivilegeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_lstHeader.size())
        return m_lstHeader.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Keeps each id in the list once. It sends no signal, so a caller other than setData has to
// refresh the view itself.
void PrivilegeModel::Mark(int nId)
{
    if (!m_lstChecked.contains(nId))
        m_lstChecked.append(nId);
}

void PrivilegeModel::ToggleAllChecked()
{
    // An empty table compares 0 with 0 and counts as all checked, so m_bAllChecked ends up false.
    const bool bAll = m_lstChecked.size() == rowCount();
    m_lstChecked.clear();
    m_bAllChecked = !bAll;
    if (m_bAllChecked) {
        for (int r = 0; r < rowCount(); ++r) {
            // Without a view no row can be hidden, and all of them are checked.
            if (!m_pView || !m_pView->isRowHidden(r))
                m_lstChecked.append(m_pList->at(r).first);
        }
    }
    Reset();
}

// A full reset makes the view read everything again, but it also drops the view's current row and
// selection.
void PrivilegeModel::Reset()
{
    beginResetModel();
    endResetModel();
}
