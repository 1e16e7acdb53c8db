#pragma once
// The model of a library member table: the page's own list of one page of
// members, column 0 the check box, a status column with the in-use icon,
// and the checked member ids.

#include "framework/modelex.h"

#include <QList>

class MemberTableModel : public ModelEx
{
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The header toggle of column 0: all members checked unchecks them;
    // otherwise every member whose row the view shows is checked.
    void CheckAll();
    QList<qint64>& CheckedIds() { return m_lstChecked; }

public slots:
    void OnChangePos(int i, int j);

protected:
    MemberTableModel(QAbstractItemView* pView, int nStatusCol, int nColCount, QObject* parent);

    // The page's list; the row is within it.
    virtual int MemberCount() const = 0;
    virtual qint64 MemberId(int nRow) const = 0;
    virtual bool MemberInUse(int nRow) const = 0;
    // The shown text of a column other than the check column.
    virtual QVariant MemberText(int nRow, int nCol) const = 0;
    virtual void SwapMembers(int i, int j) = 0;
    virtual bool HasMembers() const = 0;

    QList<qint64> m_lstChecked;

private:
    const int m_nStatusCol;
    const int m_nColCount;
};
