#pragma once
// Base of the table models of every list. It answers the row colours
// (current, hovered and normal rows, white text), the header texts and the
// flags (column 0 user-checkable), filters the rows of its view by a keyword
// over all columns and sorts by a header column: IPv4 addresses and 64-bit
// numbers numerically, everything else as names (pinyin order once the
// program has installed it with SetTextCompare).
//
// A derived model keeps its rows, answers rowCount, columnCount and the
// display data, fills m_lstHeader and connects changePos to a slot that
// exchanges two of its rows at once (same thread). After replacing its rows
// it calls Refresh(), which keeps the operator's filter and sort.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

class QAbstractItemView;

class ModelEx : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Three-way comparison of two names: negative, zero or positive.
    using TextCompareFn = int (*)(const QString& a, const QString& b);

    // pView: the view the model is shown in (a TableViewEx), or null; not
    // owned. The model is checkable from the start.
    explicit ModelEx(QAbstractItemView* pView, QObject* parent = nullptr);
    ~ModelEx() override;

    // Background and foreground roles of every valid cell; every other role
    // is the derived model's. O(1), no allocation.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Sorts the rows by the column (see SetIpColumn and friends); the rows
    // move through changePos. Remembered for Refresh().
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Hides the view's rows in which no column's display text contains
    // strKey (case ignored); an empty key shows every row. The model's rows
    // stay as they are. Without a view nothing happens.
    virtual void Filter(QString strKey);

    // After the derived model has replaced its rows: resets the model and
    // applies the last filter and the last sort again.
    void Refresh();

    void SetHoverRow(int lRow);
    void SetCheckable(bool bCheckable);
    // Columns with their own order; -1 for none. The user-role column sorts
    // by the qint64 under Qt::UserRole, largest first in ascending order.
    void SetIpColumn(int lColumn);
    void SetNumberColumn(int lColumn);
    void SetUserRoleNumberColumn(int lColumn);

    bool IsCheckable() const { return m_bCheckable; }
    int GetHoverRow() const { return m_lHoverRow; }
    QString GetFilter() const { return m_strFilter; }
    int GetSortColumn() const { return m_lSortColumn; }
    Qt::SortOrder GetSortOrder() const { return m_eSortOrder; }
    QAbstractItemView* GetView() const;

    // The name order of every ModelEx (GUI thread). Null restores the
    // default: code order with case ignored.
    static void SetTextCompare(TextCompareFn pfnCompare);
    static int CompareText(const QString& a, const QString& b);

signals:
    // Exchange rows lRow1 and lRow2 (lRow1 < lRow2, not necessarily
    // neighbours) before returning.
    void changePos(int lRow1, int lRow2);

public slots:
    void OnMouseLeaveView();

protected:
    QPointer<QAbstractItemView> m_pView;
    bool m_bCheckable = true;
    int m_lHoverRow = -1;
    QStringList m_lstHeader;
    QString m_strFilter;
    int m_lSortColumn = -1;
    Qt::SortOrder m_eSortOrder = Qt::AscendingOrder;
    int m_lIpColumn = -1;
    int m_lNumColumn = -1;
    int m_lUserRoleNumColumn = -1;

private:
    // The row that goes to each position, for the column and order.
    QVector<int> SortedRows(int lColumn, Qt::SortOrder eOrder, int nRows) const;
    // Moves the rows into that order through changePos; selections and
    // other persistent indexes follow their rows.
    void ApplyOrder(const QVector<int>& vecOrder);
    void UpdateView();
};
