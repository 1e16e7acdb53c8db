#include "devmanage_tk_model.h"

#include <QColor>
#include <QFont>

DevManageTKModel::DevManageTKModel(QAbstractItemView* pView, QList<CDeviceBean>* pDevices, QObject* parent)
    : DevCheckModel(pView, pDevices, parent)
{
    m_lstHeader << QStringLiteral("√") << tr("IP Address") << tr("Device Name") << tr("Device Type") << tr("Protocol")
                << tr("Device Model") << tr("Device Status") << tr("Operation");
    SetIpColumn(1);
}

int DevManageTKModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 8;
}

QString DevManageTKModel::TypeText(const CDeviceBean& dev)
{
    if (dev.bDecoder != 0)
        return QString();
    switch (dev.nDevType) {
    case 1:
        return tr("NVR");
    case 2:
        return tr("IPC");
    default:
        return tr("Other");
    }
}

QString DevManageTKModel::ProtocolText(int nProtocol)
{
    switch (nProtocol) {
    case 0:
        return QStringLiteral("ONVIF");
    case 2:
        return QStringLiteral("GB28181");
    case 3:
        return QStringLiteral("RTSP");
    case 4:
        return QStringLiteral("NORVA");
    default:
        return QString();
    }
}

QVariant DevManageTKModel::data(const QModelIndex& index, int role) const
{
    const CDeviceBean* pDev = index.isValid() ? Row(index.row()) : nullptr;
    if (!pDev)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 1:
            return AddressText(*pDev);
        case 2:
            return QString::fromStdString(pDev->strName);
        case 3:
            return TypeText(*pDev);
        case 4:
            return ProtocolText(pDev->nProtocol);
        case 5:
            return QString::fromStdString(pDev->strModel);
        case 6:
            return StateText(pDev->nStatus);
        default:
            return QString();
        }
    case Qt::FontRole:
        return QFont(QStringLiteral("Microsoft YaHei"), 9);
    case Qt::ForegroundRole:
        return StateColor(pDev->nStatus);
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(IsChecked(index.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    default:
        return ModelEx::data(index, role);
    }
}
