#include "devstatus_tk_model.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFont>

DevStatusTKModel::DevStatusTKModel(QAbstractItemView* pView, QList<CDevStatusBeanTK>* pRows, QObject* parent)
    : ModelEx(pView, parent)
    , m_pRows(pRows)
{
    InitHeader();
}

void DevStatusTKModel::InitHeader()
{
    m_lstHeader << tr("Device Name") << tr("Device Type") << tr("IP Address") << tr("Status");
}

int DevStatusTKModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int DevStatusTKModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

bool DevStatusTKModel::setData(const QModelIndex& index, const QVariant& /*value*/, int /*role*/)
{
    return index.isValid();
}

bool DevStatusTKModel::IsOnline(int nRow) const
{
    if (!m_pRows || nRow < 0 || nRow >= m_pRows->size())
        return false;
    const CDevStatusBeanTK& r = m_pRows->at(nRow);
    return r.bDevice ? r.oDevice.nStatus == 1 : r.oCamera.nStatus == 1;
}

QVariant DevStatusTKModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const CDevStatusBeanTK& r = m_pRows->at(index.row());
    const bool bCurrent = GetView() && GetView()->currentIndex().isValid()
                          && GetView()->currentIndex().row() == index.row();
    switch (role) {
    case ExpandRole:
        if (index.column() != 0)
            return ModelEx::data(index, role);
        return !r.bDevice || !r.bHasChild ? 0 : (r.bExpanded ? 2 : 1);
    case DeviceRowRole:
        return r.bDevice != 0;
    case Qt::ForegroundRole: {
        const bool bOnline = r.bDevice ? r.oDevice.nStatus == 1 : r.oCamera.nStatus != 0;
        return QColor(bCurrent || bOnline ? QStringLiteral("#ffffff") : QStringLiteral("#666666"));
    }
    case Qt::FontRole:
        return QFont(QStringLiteral("Microsoft YaHei"), 9);
    case Qt::BackgroundRole:
        if (bCurrent)
            return QColor(QStringLiteral("#5a7091"));
        return QColor(GetHoverRow() == index.row() ? QStringLiteral("#363a40") : QStringLiteral("#222730"));
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return QString::fromStdString(r.bDevice ? r.oDevice.strName : r.oCamera.strName);
        case 1:
            if (!r.bDevice)
                return tr("Camera");
            return r.oDevice.nDevType == 1 ? tr("NVR") : tr("IPC");
        case 2:
            if (!r.bDevice)
                return QString();
            return QString::fromStdString(r.oDevice.strAltAddr.empty() ? r.oDevice.strIp : r.oDevice.strAltAddr);
        case 3:
            return IsOnline(index.row());
        default:
            return QVariant();
        }
    default:
        return ModelEx::data(index, role);
    }
}
