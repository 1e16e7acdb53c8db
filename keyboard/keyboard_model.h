#pragma once
// Base of the keyboard's two table models: rows are entries of a list the
// table owns; column 0 is checked by keyboard number (the checked numbers
// survive sorting, filtering and reloads), column 1 shows the number and
// sorts as one. Names come from a cache the derived model fills once per
// load (LoadNames), so data(), the keyword filter and the sort never ask the
// service.
//
// The keyword filter works inside the model: the rows it leaves out are not
// rows of the model, so a keystroke costs one pass over the entries and one
// reset, not a hidden row per entry. The sort orders the entry list itself
// (stable: equal keys keep their order), so the list stays in display order.

#include "framework/modelex.h"

#include <QList>
#include <QVector>

class KeyboardModelEx : public ModelEx
{
    Q_OBJECT
public:
    explicit KeyboardModelEx(QAbstractItemView* pView, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Orders the entries by the column (numbers in column 1, names by the
    // shared name order elsewhere) and keeps it for Refresh.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Shows the entries in which some column's text contains the keyword
    // (case ignored); an empty keyword shows every entry.
    void Filter(QString strKey) override;

    // The check-all toggle: clears the checks and, unless every entry was
    // checked, checks the rows the keyword shows.
    void ToggleCheckAll();
    const QList<int>& CheckedNumbers() const { return m_lstChecked; }
    void ClearChecks() { m_lstChecked.clear(); }
    // Drops the checked numbers that no entry carries any longer.
    void DropStaleChecks();
    // The position in the entry list of the entry with the number, -1 for none.
    int EntryOfNumber(int nNumber) const;
    // The row showing the entry with the number, -1 when none shows it.
    int RowOfNumber(int nNumber) const;
    // The entry a row shows.
    int EntryAt(int nRow) const { return m_vecShown.value(nRow, -1); }

    // The entries.
    virtual int EntryCount() const = 0;
    virtual int NumberAt(int nEntry) const = 0;
    // Reads the names of the entries from the service (once per load).
    virtual void LoadNames() = 0;

protected:
    // Display text of the columns from 2 on.
    virtual QVariant TextAt(int nEntry, int nColumn) const = 0;
    // Puts the entries in the order given (old positions, new order).
    virtual void ReorderEntries(const QVector<int>& vecOrder) = 0;

private:
    QVariant EntryText(int nEntry, int nColumn) const;
    bool Matches(int nEntry, const QString& strKey) const;

    QList<int> m_lstChecked;
    QVector<int> m_vecShown;    // entry positions, in row order
};
