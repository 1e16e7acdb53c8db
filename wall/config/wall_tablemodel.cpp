/*
 * Sorts a table cell into a kind by its position and answers reads, edits and flags from that
 * kind. Two lists set the table's extent and, through their first entry, the largest size; two
 * others hold the actual sizes, indexed by table row or column. The extent has to be set before
 * sizes are given or edited, because the bounds and the change signals come from it. A size
 * missing from its list reads as the largest.
 */
#include "wall_tablemodel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QColor>
#include <limits>

WallTableModel::WallTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void WallTableModel::SetRowList(const QList<int>& lstRow)
{
    beginResetModel();
    m_lstRow = lstRow;
    endResetModel();
}

void WallTableModel::SetColList(const QList<int>& lstCol)
{
    // The column count changes with it: views must hear of it.
    beginResetModel();
    m_lstCol = lstCol;
    endResetModel();
}

void WallTableModel::SetSizeList(const QList<int>& lstWidth, const QList<int>& lstHeight)
{
    // The leading 0 makes the table column the index: widths 960 and 1920 are stored as 0, 960,
    // 1920, and column 2 reads 1920. The extent does not depend on these lists, so dataChanged is
    // enough and no reset is needed.
    m_lstWidth = QList<int>() << 0 << lstWidth;
    m_lstHeight = QList<int>() << 0 << lstHeight;
    const int nRows = rowCount(), nCols = columnCount();
    if (nRows > 0 && nCols > 0)
        emit dataChanged(index(0, 0), index(nRows - 1, nCols - 1));
}

int WallTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_lstRow.size() + 1;
}

int WallTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_lstCol.size() + 1;
}

WallTableModel::CellKind WallTableModel::KindOf(int nRow, int nCol) const
{
    // With 3 rows and 4 columns, row 4 and column 5 close the frame: (4, 5) is a corner, (4, 2) a
    // width and (2, 5) a height.
    const int R = Rows(), C = Cols();
    if (nRow < 0 || nCol < 0 || nRow > R + 1 || nCol > C + 1)
        return kOutside;
    const bool bBorderRow = nRow == 0 || nRow == R + 1;
    const bool bBorderCol = nCol == 0 || nCol == C + 1;
    // Corners come first, as they pass both border tests and would otherwise count as widths.
    if (bBorderRow && bBorderCol)
        return kCorner;
    if (bBorderRow)
        return kWidthCell;
    if (bBorderCol)
        return kHeightCell;
    return kScreenCell;
}

int WallTableModel::WidthOf(int nCol) const
{
    return m_lstWidth.value(nCol, m_lstCol.value(0));
}

int WallTableModel::HeightOf(int nRow) const
{
    return m_lstHeight.value(nRow, m_lstRow.value(0));
}

QVariant WallTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return QVariant();
    const int nRow = index.row(), nCol = index.column();
    switch (KindOf(nRow, nCol)) {
    case kHeightCell:
        return HeightOf(nRow);
    case kWidthCell:
        return QString::number(WidthOf(nCol));
    case kCorner:
        return role == Qt::BackgroundRole ? QVariant(QColor(247, 238, 214)) : QVariant();
    case kScreenCell:
        if (role == Qt::BackgroundRole)
            return QColor(255, 246, 143);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        // arg() fills the lowest numbered marker left, so the values go in as height, width, row
        // and column although the text begins with the row. A translation may move the markers but
        // has to keep their numbers.
        return tr(" %3 Row \n %4 Column \n  RowHeight:%1 \n ColumnWidth:%2 \n")
            .arg(HeightOf(nRow))
            .arg(WidthOf(nCol))
            .arg(nRow)
            .arg(nCol);
    case kOutside:
        break;
    }
    return QVariant();
}

bool WallTableModel::ReadSize(const QVariant& value, qint64& lValue)
{
    bool bOk = false;
    if (value.type() == QVariant::String || value.type() == QVariant::ByteArray) {
        const QString strText = value.toString().trimmed();
        // An empty text is a valid 0, which setData stores as 1.
        if (strText.isEmpty()) {
            lValue = 0;
            return true;
        }
        lValue = strText.toLongLong(&bOk);
        if (bOk)
            return true;
        // toLongLong also fails on overflow, so digits alone, with an optional minus, are a number
        // too large and take the nearest limit: twenty nines become the largest qint64. "12a" is
        // refused.
        const QStringRef strDigits = strText.startsWith(QLatin1Char('-')) ? strText.midRef(1) : strText.midRef(0);
        bool bAllDigits = !strDigits.isEmpty();
        for (const QChar ch : strDigits)
            bAllDigits = bAllDigits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!bAllDigits)
            return false;
        lValue = strText.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                                      : std::numeric_limits<qint64>::max();
        return true;
    }
    if (value.type() == QVariant::Double) {
        const double dValue = value.toDouble();
        // NaN is the one value that differs from itself.
        if (dValue != dValue)
            return false;
        // The limit lies just short of 2^63, about 9.223e18, because converting a double outside
        // the range of qint64 is undefined.
        if (dValue >= 9.2e18)
            lValue = std::numeric_limits<qint64>::max();
        else if (dValue <= -9.2e18)
            lValue = std::numeric_limits<qint64>::min();
        else
            lValue = qint64(dValue);
        return true;
    }
    lValue = value.toLongLong(&bOk);
    return bOk;
}

bool WallTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    if (role == Qt::EditRole) {
        const int nRow = index.row(), nCol = index.column();
        const CellKind kind = KindOf(nRow, nCol);
        if (kind == kWidthCell || kind == kHeightCell) {
            qint64 v = 0;
            if (!ReadSize(value, v))
                return false;
            const bool bWidth = kind == kWidthCell;
            int nSize = 1;
            // With a largest size of 1920, 30 becomes 64 and 5000 becomes 1920. The minimum is
            // applied last and wins over a largest size below 64.
            if (v >= 1) {
                const qint64 lMax = bWidth ? m_lstCol.value(0) : m_lstRow.value(0);
                nSize = int(qMax<qint64>(qMin(v, lMax), kMinSize));
            }
            // Tested after bounding, so 31 passes as 64 while 961 is refused before anything is
            // stored. The 1 stored for an entry below 1 is exempt.
            if (bWidth && v >= 1 && nSize % 2 != 0) {
                PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please enter an even number.")));
                return false;
            }
            QList<int>& lstSize = bWidth ? m_lstWidth : m_lstHeight;
            const int nAt = bWidth ? nCol : nRow;
            // An edit may come before SetSizeList has run. The placeholder is then made first and
            // the gap filled with the largest size, so that index nAt exists.
            if (lstSize.isEmpty())
                lstSize << 0;
            while (lstSize.size() <= nAt)
                lstSize << (bWidth ? m_lstCol.value(0) : m_lstRow.value(0));
            lstSize[nAt] = nSize;
            // The size also stands in the opposite border cell and in the
            // screens of that column or row.
            if (bWidth)
                emit dataChanged(this->index(0, nCol), this->index(Rows() + 1, nCol), {Qt::DisplayRole, Qt::EditRole});
            else
                emit dataChanged(this->index(nRow, 0), this->index(nRow, Cols() + 1), {Qt::DisplayRole, Qt::EditRole});
            return true;
        }
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags WallTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const CellKind kind = KindOf(index.row(), index.column());
    if (kind == kWidthCell || kind == kHeightCell)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}
