#include "vehicle/lib/vehicle_libmembermodel.h"

#include "vehicle/vehicle_form.h"

VehicleLibMemeberModel::VehicleLibMemeberModel(QAbstractItemView* pView, QList<CVehicleInfo>* pMembers,
                                               QObject* parent)
    : MemberTableModel(pView, COL_STATUS, COL_COUNT, parent)
    , m_pMembers(pMembers)
{
    m_lstHeader = QStringList{QStringLiteral("√"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"),
                              tr("Vehicle Color"), tr("Status"), tr("Operation")};
}

QVariant VehicleLibMemeberModel::MemberText(int nRow, int nCol) const
{
    const CVehicleInfo& info = m_pMembers->at(nRow);
    switch (nCol) {
    case COL_PLATE:
        return QString::fromStdString(info.strPlateNo);
    case COL_PLATE_COLOR:
        return VehicleForm::PlateColorText(info.nPlateColor);
    case COL_PLATE_TYPE:
        return VehicleForm::PlateTypeText(info.nPlateType);
    case COL_VEHICLE_COLOR:
        return VehicleForm::VehicleColorText(info.nVehicleColor);
    case COL_STATUS:
        return MemberInUse(nRow) ? tr("In Use") : tr("Not In Use");
    default:
        return QVariant();
    }
}
