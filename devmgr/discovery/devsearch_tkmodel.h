#pragma once
// The result table of the device search: check box, "Added", address, port,
// type, model, serial number, version and the add button column. An added
// row has no check box. The rows are the dialog's list.

#include "onlinedev_listmodel.h"

class OnLineDevTKModel : public OnLineDevListModel
{
    Q_OBJECT
public:
    enum { kColumns = 9, kOperationColumn = 8, kVersionColumn = 7 };

    OnLineDevTKModel(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void SetAllChecked(bool bCheck);
    // The type column's text of a found device.
    static QString TypeText(const CDiscoveryBean& oBean);

private:
    void InitHeader();
};
