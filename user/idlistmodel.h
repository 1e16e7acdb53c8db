#pragma once
// Base of the user and role table models: rows are records of a list the
// form owns, column 0 checks a row by the record's id (the checks follow
// the records when the rows are sorted), and the header's check column
// checks or clears every visible row.

#include "framework/modelex.h"

#include <QList>

class IdListModel : public ModelEx
{
    Q_OBJECT
public:
    explicit IdListModel(QAbstractItemView* pView, QObject* parent = nullptr);
    ~IdListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Column 0's check state, then ModelEx's colours; derived models answer
    // the rest and call this for what they do not answer.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Clears every check when all visible rows are checked, else checks
    // exactly the visible rows.
    void ToggleAllChecked();
    QList<qint64>& CheckedIds() { return m_lstCheckedId; }
    const QList<qint64>& CheckedIds() const { return m_lstCheckedId; }

protected:
    virtual int RecordCount() const = 0;
    virtual qint64 RecordId(int nRow) const = 0;
    bool RowHidden(int nRow) const;

    QList<qint64> m_lstCheckedId;
};
