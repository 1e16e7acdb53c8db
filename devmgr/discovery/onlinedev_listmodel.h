#pragma once
// Base of the two found-device tables: rows are a list of COnLineDevItem
// that the owning form keeps (and refreshes after each change); the check
// of a row is its bCheck, set through column 0's check state; ModelEx's
// sort moves the rows through changePos.

#include "onlinedev_item.h"

#include "framework/modelex.h"

class OnLineDevListModel : public ModelEx
{
    Q_OBJECT
public:
    OnLineDevListModel(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void OnChangePos(int i, int j);

protected:
    // The row of a valid index within the list, or null.
    const COnLineDevItem* RowOf(const QModelIndex& index) const;

    QList<COnLineDevItem>* m_pList;
};
