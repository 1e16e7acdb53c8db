#pragma once
// Column widths and row heights of an LED wall as a table framed by border
// cells: rows 0 and R + 1 carry the width of every column, columns 0 and
// C + 1 the height of every row, the four corners are empty and the inner
// cells describe one screen each. Sizes apply per column and per row.

#include <QAbstractTableModel>
#include <QList>

class WallTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit WallTableModel(QObject* parent = nullptr);

    // rows + 1 copies of the largest height: R + 2 table rows.
    void SetRowList(const QList<int>& lstRow);
    // columns + 1 copies of the largest width: C + 2 table columns.
    void SetColList(const QList<int>& lstCol);
    // The width of each column and the height of each row, in order.
    void SetSizeList(const QList<int>& lstWidth, const QList<int>& lstHeight);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Edit role on a border cell: the size, brought into 64..the largest
    // size (below 1 stores 1). An odd width is refused with a notice (false).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A size as the table reads it: a number, or decimal text where digits
    // too many for 64 bits count as the largest value. false for anything
    // else.
    static bool ReadSize(const QVariant& value, qint64& lValue);

    enum
    {
        kMinSize = 64
    };

private:
    enum CellKind
    {
        kOutside,
        kCorner,
        kWidthCell,
        kHeightCell,
        kScreenCell
    };
    CellKind KindOf(int nRow, int nCol) const;
    int Rows() const { return m_lstRow.size() - 1; }
    int Cols() const { return m_lstCol.size() - 1; }
    int WidthOf(int nCol) const;
    int HeightOf(int nRow) const;

    QList<int> m_lstWidth;  // [0] stands for no column
    QList<int> m_lstHeight; // [0] stands for no row
    QList<int> m_lstCol;
    QList<int> m_lstRow;
};
