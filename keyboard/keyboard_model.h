#pragma once
// Base of the keyboard's two table models: rows are entries of a list the
// table owns; column 0 is checked by keyboard number (the checked numbers
// survive sorting, filtering and reloads), column 1 shows the number and
// sorts as one. Names come from a cache the derived model fills once per
// load (LoadNames), so data(), the keyword filter and the sort never ask the
// service.

#include "framework/modelex.h"

#include <QList>

class KeyboardModelEx : public ModelEx
{
    Q_OBJECT
public:
    explicit KeyboardModelEx(QAbstractItemView* pView, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The check-all toggle: clears the checks and, unless every entry was
    // checked, checks the rows the keyword shows.
    void ToggleCheckAll();
    const QList<int>& CheckedNumbers() const { return m_lstChecked; }
    void ClearChecks() { m_lstChecked.clear(); }
    // Drops the checked numbers that no entry carries any longer.
    void DropStaleChecks();
    // The row of the entry with the number, -1 for none.
    int RowOfNumber(int nNumber) const;

    // The entries.
    virtual int EntryCount() const = 0;
    virtual int NumberAt(int nRow) const = 0;
    // Reads the names of the entries from the service (once per load).
    virtual void LoadNames() = 0;

public slots:
    void OnChangePos(int i, int j);

protected:
    // Display text of the columns from 2 on.
    virtual QVariant TextAt(int nRow, int nColumn) const = 0;
    virtual void SwapEntries(int i, int j) = 0;

    QList<int> m_lstChecked;
};
