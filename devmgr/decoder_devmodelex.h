#pragma once
// The model of the decoder list: check, name, address, model, node type,
// status and the operation column.

#include "dev_checkmodel.h"

class DecoderDevModelEx : public DevCheckModel
{
    Q_OBJECT
public:
    DecoderDevModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pDevices, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
