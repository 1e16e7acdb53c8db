/*
 * Presents the panel's wall list as table rows without copying it, and keeps the check marks apart
 * as a list of wall ids. Cells are read from the shared list by row, so its order is the order of
 * the rows. A changePos signal swaps two entries in that list, and the marks need no update
 * because they hold ids, not rows. The filter lives in the view, which CheckAll asks through
 * IsRowShown.
 */
#include "wall_resmodelex.h"

#include <QTableView>

WallResModelEx::WallResModelEx(QAbstractItemView* pView, QList<CVideoWallInfo>* pLstWall, QObject* parent)
    : ModelEx(pView, parent), m_pLstWall(pLstWall)
{
    m_lstHeader << tr("√") << tr("ID") << tr("Video Wall") << tr("Operation");
    // 9 before 10.
    SetNumberColumn(kColId);
    connect(this, &ModelEx::changePos, this, &WallResModelEx::OnChangePos);
}

int WallResModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pLstWall->size();
}

int WallResModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColCount;
}

QVariant WallResModelEx::data(const QModelIndex& index, int role) const
{
    // The list belongs to the panel, so the row is checked against its present size; at() must not
    // be called past the end.
    if (!index.isValid() || index.row() >= m_pLstWall->size())
        return QVariant();
    const CVideoWallInfo& oWall = m_pLstWall->at(index.row());
    switch (role) {
    case Qt::CheckStateRole:
        if (index.column() == kColCheck)
            return m_lstChecked.contains(oWall.lWallId) ? Qt::Checked : Qt::Unchecked;
        // An invalid value leaves the other columns without a check box.
        return QVariant();
    case Qt::UserRole:
        if (index.column() == kColOperation)
            return true;
        return QVariant();
    case Qt::DisplayRole:
        switch (index.column()) {
        case kColId: return QString::number(oWall.nResId);
        case kColName: return QString::fromStdString(oWall.strName);
        default: return QString();
        }
    default:
        return ModelEx::data(index, role);
    }
}

bool WallResModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pLstWall->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == kColCheck) {
        const WALL_ID lId = m_pLstWall->at(index.row()).lWallId;
        const int nState = value.toInt();
        if (nState == Qt::Unchecked) {
            m_lstChecked.removeAll(lId);
            emit dataChanged(index, index);
        } else if (nState == Qt::Checked) {
            // Keeps an id from being listed twice.
            if (!m_lstChecked.contains(lId))
                m_lstChecked.append(lId);
            emit dataChanged(index, index);
        }
    }
    return true;
}

void WallResModelEx::sort(int column, Qt::SortOrder order)
{
    if (column == kColCheck)
        return;
    ModelEx::sort(column, order);
}

bool WallResModelEx::IsRowShown(int nRow) const
{
    auto* pTable = qobject_cast<QTableView*>(GetView());
    return !pTable || !pTable->isRowHidden(nRow);
}

void WallResModelEx::CheckAll()
{
    // With walls 3 and 5 shown and only 3 marked, the marks become 3 and 5. Once both are marked,
    // the next call clears everything, including a mark on a filtered-out wall 7. With no row
    // shown, nothing stays marked.
    QList<WALL_ID> lstShown;
    for (int i = 0; i < m_pLstWall->size(); ++i) {
        if (IsRowShown(i))
            lstShown.append(m_pLstWall->at(i).lWallId);
    }
    bool bAllShownChecked = !lstShown.isEmpty();
    for (WALL_ID lId : lstShown)
        bAllShownChecked = bAllShownChecked && m_lstChecked.contains(lId);
    m_lstChecked.clear();
    if (!bAllShownChecked)
        m_lstChecked = lstShown;
    Refresh();
}

void WallResModelEx::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_pLstWall->size() && b < m_pLstWall->size())
        m_pLstWall->swapItemsAt(a, b);
}
