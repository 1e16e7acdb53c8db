#include "decoder_devmodelex.h"

#include <QColor>

DecoderDevModelEx::DecoderDevModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pDevices, QObject* parent)
    : DevCheckModel(pView, pDevices, parent)
{
    m_lstHeader << QStringLiteral("√") << tr("Device Name") << tr("IP Address") << tr("Model") << tr("Type")
                << tr("Status") << tr("Operation");
    SetIpColumn(2);
}

int DecoderDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 7;
}

Qt::ItemFlags DecoderDevModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant DecoderDevModelEx::data(const QModelIndex& index, int role) const
{
    const CDeviceBean* pDev = index.isValid() ? Row(index.row()) : nullptr;
    if (!pDev)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 1:
            return QString::fromStdString(pDev->strName);
        case 2:
            return AddressText(*pDev);
        case 3:
            return QString::fromStdString(pDev->strModel);
        case 4:
            if (!pDev->bKvmCapable)
                return tr("Decoder");
            return pDev->bKvmEnabled ? tr("Operator Node") : tr("Splicing Node");
        case 5:
            return StateText(pDev->nLoginState);
        default:
            return QString();
        }
    case Qt::ForegroundRole:
        return StateColor(pDev->nLoginState);
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(IsChecked(index.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    default:
        return ModelEx::data(index, role);
    }
}
