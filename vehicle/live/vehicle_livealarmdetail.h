#pragma once
// The match alarm dialog of the live vehicle page: the scene, the plate
// close-up, the matched library vehicle's photo (or its plate number when
// it has none), and the alarm's texts with its cause.

#include "vehicle_livedetail.h"

class VehicleLiveAlarmDetail : public VehicleLiveDetail
{
    Q_OBJECT
public:
    explicit VehicleLiveAlarmDetail(QWidget* parent = nullptr);

    void SetAlarmInfo(const CVehicleRecordLogInfo* pRecord);

    QLabel* MemberHeading() const { return label_6; }
    QLabel* MemberLabel() const { return label_lConPic; }

private:
    QLabel* label_6 = nullptr;
    QLabel* label_lConPic = nullptr;
};
