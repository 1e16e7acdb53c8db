#pragma once
// The narrow table of the online device list: a device icon, the model
// above the address, and the "Added" mark; rows already added first. The
// rows are the form's list, changed only by the form.

#include "onlinedev_listmodel.h"

class OnLineDevModelEx : public OnLineDevListModel
{
    Q_OBJECT
public:
    OnLineDevModelEx(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // No check box: the checks follow the view's selection.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // All shown rows checked already (or none shown): every row unchecked;
    // otherwise the shown rows checked and the hidden ones unchecked.
    void ToggleCheckAll();

private:
    void InitHeader();
};
