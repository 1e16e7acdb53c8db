#pragma once
// The model of the camera and recorder list: check, address, name, type,
// protocol, model, status and the operation column.

#include "dev_checkmodel.h"

class DevManageTKModel : public DevCheckModel
{
    Q_OBJECT
public:
    DevManageTKModel(QAbstractItemView* pView, QList<CDeviceBean>* pDevices, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    static QString TypeText(const CDeviceBean& dev);
    static QString ProtocolText(int nProtocol);
};
