#pragma once
// A table model over a list of records whose first column is a check box:
// the checked rows are kept by their 64-bit ids, in checking order, so they
// survive sorting and refreshes. Subclasses give the rows' count, ids and
// display texts.

#include "framework/modelex.h"

#include <QList>

class CheckedListModel : public ModelEx
{
    Q_OBJECT
public:
    using ModelEx::ModelEx;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Checks every shown row, or clears the checks when all rows are checked.
    void CheckAll();
    QList<qint64>& Checked() { return m_lstChecked; }

protected:
    virtual int RowCount() const = 0;
    virtual qint64 RowId(int nRow) const = 0;
    virtual void SwapRows(int nFrom, int nTo) = 0;
    // The display text of a column after the check column.
    virtual QVariant DisplayText(int nRow, int nColumn) const = 0;
    // Connects the base's row moves; called by the subclass's constructor.
    void FollowMoves();

private:
    QList<qint64> m_lstChecked;
};
