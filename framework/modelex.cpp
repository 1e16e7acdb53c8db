/*
 * Gives table models their row colours, header texts, keyword filter and sorting. A sort first
 * works out the wanted row order from the cells' data, then reaches it by emitting pairwise
 * exchanges that the derived model carries out, and finally filters the view again. Refresh
 * repeats this with the remembered column, order and keyword after the rows were replaced. Hover
 * and current row affect only the colours, so changing the hover row just repaints the viewport.
 */
#include "modelex.h"

#include "color_define.h"
#include "tableviewex.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QTableView>
#include <QThread>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Shared brushes: a QVariant holds a QBrush without allocating.
struct RowBrushes
{
    QBrush brSelected{CLR_ROW_SELECTED};
    QBrush brHover{CLR_ROW_HOVER};
    QBrush brNormal{CLR_ROW_NORMAL};
    QBrush brText{CLR_ROW_TEXT};
};

const RowBrushes& Brushes()
{
    static const RowBrushes s_brushes;
    return s_brushes;
}

// Code order of the lower-cased characters; the shorter of two texts that
// agree up to its end sorts first.
int CompareCaseless(const QString& a, const QString& b)
{
    // "Ab" and "abc" agree over the 2 characters compared, so the length decides and "Ab" comes
    // first.
    const int nLen = qMin(a.size(), b.size());
    for (int i = 0; i < nLen; ++i) {
        const ushort x = a.at(i).toLower().unicode();
        const ushort y = b.at(i).toLower().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// One comparison for all models in the process; setting it does not sort again what is already
// shown.
ModelEx::TextCompareFn s_pfnCompare = nullptr;

} // namespace

ModelEx::ModelEx(QAbstractItemView* pView, QObject* parent)
    : QAbstractTableModel(parent)
    , m_pView(pView)
{
    SetCheckable(true);
    if (TableViewEx* pTable = qobject_cast<TableViewEx*>(pView))
        connect(pTable, &TableViewEx::mouse_over_reset, this, &ModelEx::OnMouseLeaveView);
}

ModelEx::~ModelEx() = default;

QAbstractItemView* ModelEx::GetView() const
{
    return m_pView.data();
}

void ModelEx::SetTextCompare(TextCompareFn pfnCompare)
{
    s_pfnCompare = pfnCompare;
}

int ModelEx::CompareText(const QString& a, const QString& b)
{
    return s_pfnCompare ? s_pfnCompare(a, b) : CompareCaseless(a, b);
}

QVariant ModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::ForegroundRole:
        return Brushes().brText;
    case Qt::BackgroundRole: {
        const RowBrushes& brushes = Brushes();
        // The current row's colour wins over the hover colour. The pointer turns null when the
        // view is destroyed, and then no row counts as current.
        if (m_pView) {
            const QModelIndex current = m_pView->currentIndex();
            if (current.isValid() && current.row() == index.row())
                return brushes.brSelected;
        }
        return index.row() == m_lHoverRow ? brushes.brHover : brushes.brNormal;
    }
    default:
        return QVariant();
    }
}

QVariant ModelEx::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section >= 0 && section < m_lstHeader.size())
            return m_lstHeader.at(section);
        // An empty answer leaves the header blank; the base class would show the section number
        // instead.
        return QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0 && m_bCheckable)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ModelEx::sort(int column, Qt::SortOrder order)
{
    // Remembered even if nothing is sorted now, so a sort set on an empty list takes effect at the
    // next Refresh. A column of -1 ends the sorting.
    m_lSortColumn = column;
    m_eSortOrder = order;

    const int nRows = rowCount();
    if (nRows > 1 && column >= 0 && column < columnCount()) {
        // With no slot connected the rows would stay where they are while ApplyOrder moved the
        // persistent indexes, and selections would point at the wrong rows.
        if (isSignalConnected(QMetaMethod::fromSignal(&ModelEx::changePos))) {
            ApplyOrder(SortedRows(column, order, nRows));
        } else {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "modelex",
                                    __LINE__,
                                    QStringLiteral("Sort of column [%1] skipped: changePos is not connected")
                                        .arg(column));
        }
    }

    if (m_pView) {
        // The rows may have moved, so visibility is worked out again from the text now at each
        // position.
        Filter(m_strFilter);
        UpdateView();
    }
}

QVector<int> ModelEx::SortedRows(int lColumn, Qt::SortOrder eOrder, int nRows) const
{
    // Entry k of the result is the present row that belongs at position k. Each branch reads its
    // keys once up front, so comparing does not go through data() again.
    QVector<int> vecRows(nRows);
    std::iota(vecRows.begin(), vecRows.end(), 0);
    const bool bAscending = eOrder == Qt::AscendingOrder;

    if (lColumn == m_lIpColumn) {
        QVector<quint32> vecKey(nRows);
        for (int r = 0; r < nRows; ++r) {
            const QByteArray ip = data(index(r, lColumn), Qt::DisplayRole).toString().toLocal8Bit();
            vecKey[r] = CCommonUtil::ToULongIp(ip.constData());
        }
        std::stable_sort(vecRows.begin(), vecRows.end(), [&](int a, int b) {
            return bAscending ? vecKey[a] < vecKey[b] : vecKey[a] > vecKey[b];
        });
        return vecRows;
    }

    if (lColumn == m_lNumColumn || lColumn == m_lUserRoleNumColumn) {
        // The number column puts the smallest value first in ascending
        // order, the user-role column the largest. Equal values keep their
        // order in ascending order; in descending order they count as out
        // of order and change places with each neighbour they meet, as an
        // adjacent-swap (bubble) sort leaves them.
        const bool bUserRole = lColumn != m_lNumColumn;
        const int nRole = bUserRole ? int(Qt::UserRole) : int(Qt::DisplayRole);
        const bool bLargestFirst = bUserRole ? bAscending : !bAscending;

        QVector<std::pair<qint64, int>> vecKey(nRows);
        // Text that is not a number converts to 0 and is sorted as such.
        for (int r = 0; r < nRows; ++r)
            vecKey[r] = {data(index(r, lColumn), nRole).toLongLong(), r};

        if (bAscending) {
            std::stable_sort(vecKey.begin(), vecKey.end(), [bLargestFirst](const auto& a, const auto& b) {
                return bLargestFirst ? a.first > b.first : a.first < b.first;
            });
        } else {
            // Written out because std::stable_sort needs a strict comparison and this one also
            // swaps equal values. In the number column, 5, 5 change places once; in 5, 5, 3 the
            // two fives are swapped in both passes and end as they began. The cost is quadratic:
            // 1000 rows take 499500 comparisons.
            for (int i = 0; i < nRows - 1; ++i) {
                for (int j = 0; j < nRows - i - 1; ++j) {
                    const qint64 x = vecKey[j].first;
                    const qint64 y = vecKey[j + 1].first;
                    if (bLargestFirst ? x <= y : x >= y)
                        std::swap(vecKey[j], vecKey[j + 1]);
                }
            }
        }
        for (int r = 0; r < nRows; ++r)
            vecRows[r] = vecKey[r].second;
        return vecRows;
    }

    QVector<QString> vecKey(nRows);
    for (int r = 0; r < nRows; ++r)
        vecKey[r] = data(index(r, lColumn), Qt::DisplayRole).toString();
    std::stable_sort(vecRows.begin(), vecRows.end(), [&](int a, int b) {
        const int c = CompareText(vecKey[a], vecKey[b]);
        return bAscending ? c < 0 : c > 0;
    });
    return vecRows;
}

void ModelEx::ApplyOrder(const QVector<int>& vecOrder)
{
    const int nRows = vecOrder.size();
    bool bMoves = false;
    // Rows already in order cause no signals at all, so the views have nothing to lay out again.
    for (int k = 0; k < nRows && !bMoves; ++k)
        bMoves = vecOrder[k] != k;
    if (!bMoves)
        return;

    // Must come before the first exchange: views answer it by saving their positions as persistent
    // indexes, which are moved along further down.
    emit layoutAboutToBeChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);

    // vecAt[pos]: the original row now at pos; vecPos[row]: where it is now.
    QVector<int> vecAt(nRows);
    QVector<int> vecPos(nRows);
    std::iota(vecAt.begin(), vecAt.end(), 0);
    std::iota(vecPos.begin(), vecPos.end(), 0);
    // Positions before k are settled, so lFrom is never below k and each exchange names the
    // smaller row first. For the order 2, 0, 1 it emits (0, 2), leaving 2, 1, 0, then (1, 2),
    // leaving 2, 0, 1; the last row is already in place. At most nRows - 1 exchanges are needed.
    for (int k = 0; k < nRows; ++k) {
        const int lWanted = vecOrder[k];
        const int lFrom = vecPos[lWanted];
        if (lFrom == k)
            continue;
        emit changePos(k, lFrom);
        const int lOther = vecAt[k];
        vecAt[k] = lWanted;
        vecAt[lFrom] = lOther;
        vecPos[lWanted] = k;
        vecPos[lOther] = lFrom;
    }

    // Read only now, so that indexes the views created on layoutAboutToBeChanged are included. An
    // index outside the sorted rows maps to itself.
    const QModelIndexList lstFrom = persistentIndexList();
    QModelIndexList lstTo;
    lstTo.reserve(lstFrom.size());
    for (const QModelIndex& idx : lstFrom) {
        const int r = idx.row();
        lstTo.append(r >= 0 && r < nRows ? index(vecPos[r], idx.column()) : idx);
    }
    changePersistentIndexList(lstFrom, lstTo);

    emit layoutChanged(QList<QPersistentModelIndex>(), QAbstractItemModel::VerticalSortHint);
}

void ModelEx::Filter(QString strKey)
{
    // Without a table view this returns before the key is stored, so GetFilter() keeps the earlier
    // one.
    QTableView* pTable = qobject_cast<QTableView*>(m_pView.data());
    if (!pTable)
        return;

    const int nRows = rowCount();
    const int nCols = columnCount();
    for (int r = 0; r < nRows; ++r) {
        bool bShow = strKey.isEmpty();
        for (int c = 0; c < nCols && !bShow; ++c)
            bShow = data(index(r, c), Qt::DisplayRole).toString().contains(strKey, Qt::CaseInsensitive);
        // Hidden equal to wanted-visible means the state is wrong; only those rows are touched,
        // which spares the view needless layout work.
        if (pTable->isRowHidden(r) == bShow)
            pTable->setRowHidden(r, !bShow);
    }
    m_strFilter = strKey;
}

void ModelEx::Refresh()
{
    // The rows were replaced before this call, so the pair encloses nothing: it only makes the
    // views drop their old indexes and read everything again.
    beginResetModel();
    endResetModel();
    // The sort applies the filter again itself.
    if (m_lSortColumn >= 0)
        sort(m_lSortColumn, m_eSortOrder);
    else
        Filter(m_strFilter);
}

void ModelEx::SetHoverRow(int lRow)
{
    // Repeated calls for the same row cause no repaint.
    if (m_lHoverRow == lRow)
        return;
    m_lHoverRow = lRow;
    UpdateView();
}

void ModelEx::OnMouseLeaveView()
{
    // No valid index has row -1, so no row is drawn as hovered.
    SetHoverRow(-1);
}

void ModelEx::SetCheckable(bool bCheckable)
{
    // flags() reads this member, while a TableViewEx is told separately; setting the member alone
    // would leave the two out of step.
    m_bCheckable = bCheckable;
    if (TableViewEx* pTable = qobject_cast<TableViewEx*>(m_pView.data()))
        pTable->SetCheckable(bCheckable);
}

void ModelEx::SetIpColumn(int lColumn)
{
    // Used from the next sort on; rows already sorted stay as they are. This column is tested
    // before the number columns, so it wins if both name the same one.
    m_lIpColumn = lColumn;
}

void ModelEx::SetNumberColumn(int lColumn)
{
    m_lNumColumn = lColumn;
}

void ModelEx::SetUserRoleNumberColumn(int lColumn)
{
    m_lUserRoleNumColumn = lColumn;
}

void ModelEx::UpdateView()
{
    // Cells are painted on the viewport, not on the view itself. update() only schedules the
    // repaint, so several calls in one turn of the event loop are merged.
    if (m_pView)
        m_pView->viewport()->update();
}
