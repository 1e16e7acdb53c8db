#include "vehicle_monitorlist.h"

VehicleMonitorList::VehicleMonitorList(QWidget* parent) : SelectedListPanel(parent)
{
}

void VehicleMonitorList::SetList(const QList<CVehicleInfo>& lstVehicle)
{
    m_listVehicle = lstVehicle;
    Rebuild();
}

void VehicleMonitorList::GetList(QList<CVehicleInfo>& lstOut) const
{
    lstOut = m_listVehicle;
}

void VehicleMonitorList::Rebuild()
{
    QList<Row> lstRows;
    for (const CVehicleInfo& vehicle : qAsConst(m_listVehicle))
        lstRows.append({vehicle.lMemberId, QString::fromStdString(vehicle.strPlateNo)});
    ShowRows(lstRows, QStringLiteral(":/pic/tree_node/vehicle.png"), true);
}

bool VehicleMonitorList::RemoveId(qint64 lId)
{
    for (int i = 0; i < m_listVehicle.size(); ++i) {
        if (m_listVehicle.at(i).lMemberId == lId) {
            m_listVehicle.removeAt(i);
            return true;
        }
    }
    return false;
}
