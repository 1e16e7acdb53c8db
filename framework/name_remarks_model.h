#pragma once
// Table model of a page's list of named records: check mark, name and
// remarks. The rows are the page's own list, reached through the record
// accessors; checks are a set of whole 64-bit record ids.

#include "framework/modelex.h"

#include <QSet>
#include <QString>

class NameRemarksModel : public ModelEx
{
    Q_OBJECT

public:
    explicit NameRemarksModel(QAbstractItemView* pView, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QSet<qint64> m_setCheck;

protected:
    // The ids of the rows the keyword shows, in row order.
    QSet<qint64> ShownIds() const;

    virtual int RecordCount() const = 0;
    virtual qint64 RecordId(int nRow) const = 0;
    virtual QString RecordName(int nRow) const = 0;
    virtual QString RecordRemarks(int nRow) const = 0;
    // Rows dragged to another place: both indexes are in range.
    virtual void SwapRecords(int nFrom, int nTo) = 0;

private:
    void OnChangePos(int nFrom, int nTo);
};
