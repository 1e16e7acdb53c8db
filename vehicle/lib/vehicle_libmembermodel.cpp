#include "vehicle/lib/vehicle_libmembermodel.h"

#include "vehicle/vehicle_form.h"

#include <QPixmap>
#include <QTableView>

VehicleLibMemeberModel::VehicleLibMemeberModel(QAbstractItemView* pView, QList<CVehicleInfo>* pMembers,
                                               QObject* parent)
    : ModelEx(pView, parent)
    , m_pMembers(pMembers)
{
    m_lstHeader = QStringList{QStringLiteral("√"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"),
                              tr("Vehicle Color"), tr("Status"), tr("Operation")};
    connect(this, &ModelEx::changePos, this, &VehicleLibMemeberModel::OnChangePos);
}

int VehicleLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pMembers)
        return 0;
    return m_pMembers->size();
}

int VehicleLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

QVariant VehicleLibMemeberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pMembers || index.row() < 0 || index.row() >= m_pMembers->size())
        return QVariant();
    const CVehicleInfo& info = m_pMembers->at(index.row());
    const bool bInUse = info.nMonitor != 0;
    if (role == Qt::UserRole)
        return QVariant::fromValue<qlonglong>(info.lMemberId);
    if (role == Qt::TextAlignmentRole && !(index.column() == COL_STATUS && bInUse))
        return static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK)
        return m_lCheckedIds.contains(info.lMemberId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DecorationRole && index.column() == COL_STATUS && bInUse) {
        static const QPixmap s_arm(QStringLiteral(":/pic/button/arm_normal.png"));
        return s_arm;
    }
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case COL_CHECK:
        return QString();
    case COL_PLATE:
        return QString::fromStdString(info.strPlateNo);
    case COL_PLATE_COLOR:
        return VehicleForm::PlateColorText(info.nPlateColor);
    case COL_PLATE_TYPE:
        return VehicleForm::PlateTypeText(info.nPlateType);
    case COL_VEHICLE_COLOR:
        return VehicleForm::VehicleColorText(info.nVehicleColor);
    case COL_STATUS:
        return bInUse ? tr("In Use") : tr("Not In Use");
    default:
        return QVariant();
    }
}

bool VehicleLibMemeberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK && m_pMembers && index.row() < m_pMembers->size()) {
        const COMMON_ID lId = m_pMembers->at(index.row()).lMemberId;
        if (value.toInt() == Qt::Unchecked)
            m_lCheckedIds.removeOne(lId);
        else if (!m_lCheckedIds.contains(lId))
            m_lCheckedIds.append(lId);
        emit dataChanged(index, index);
    }
    return true;
}

void VehicleLibMemeberModel::CheckAll()
{
    const int nMembers = m_pMembers ? m_pMembers->size() : 0;
    const bool bAllChecked = m_lCheckedIds.size() == nMembers;
    m_lCheckedIds.clear();
    if (!bAllChecked) {
        auto* pTable = qobject_cast<QTableView*>(m_pView.data());
        for (int i = 0; i < nMembers; ++i) {
            if (!pTable || !pTable->isRowHidden(i))
                m_lCheckedIds.append(m_pMembers->at(i).lMemberId);
        }
    }
    Refresh();
}

void VehicleLibMemeberModel::OnChangePos(int i, int j)
{
    if (m_pMembers && i >= 0 && j >= 0 && i < m_pMembers->size() && j < m_pMembers->size())
        m_pMembers->swapItemsAt(i, j);
}
