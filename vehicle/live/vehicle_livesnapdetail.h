#pragma once
// The snapshot dialog of the live vehicle page: a no-match alarm of the
// table or a pass-through snapshot of the strip; stepping moves through the
// list the record came from.

#include "vehicle_livedetail.h"

class VehicleLiveSnapDetail : public VehicleLiveDetail
{
    Q_OBJECT
public:
    explicit VehicleLiveSnapDetail(QWidget* parent = nullptr);

    // bPassSnap: the record is a strip item's.
    void SetSnapInfo(const CVehicleRecordLogInfo* pRecord, bool bPassSnap);
    bool IsPassSnap() const { return m_bPassSnap; }

protected:
    bool FromStrip() const override { return m_bPassSnap; }

private:
    bool m_bPassSnap = false;
};
