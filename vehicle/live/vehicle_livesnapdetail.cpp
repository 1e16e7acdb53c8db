#include "vehicle_livesnapdetail.h"

#include <QVBoxLayout>

VehicleLiveSnapDetail::VehicleLiveSnapDetail(QWidget* parent) : VehicleLiveDetail(false, parent)
{
    m_bPassSnap = false;
}

void VehicleLiveSnapDetail::SetSnapInfo(const CVehicleRecordLogInfo* pRecord, bool bPassSnap)
{
    if (!pRecord)
        return;
    m_bPassSnap = bPassSnap;
    ShowRecord(*pRecord);
}
