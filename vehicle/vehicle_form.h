#pragma once
// The vehicle module (page 18, "LPR"): a tab widget holding the vehicle
// tabs this build has, each at its place in the fixed order and shown only
// to a user with its permission. Each tab's page is built when first
// selected or asked for. The attribute code texts are VehicleTexts.

#include "recognition/common/vehicle_texts.h"
#include "recognition/page/recognition_tabpage.h"

#include <QString>

class VehicleConfigForm;
class VehicleLiveForm;
class VehicleLibForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

class VehicleForm : public RecognitionTabPage, public VehicleTexts
{
    Q_OBJECT

public:
    explicit VehicleForm(QWidget* parent = nullptr);

    VehicleRecordAlarm* AlarmPage();
    VehicleRecordPassing* PassingPage();
    VehicleLiveForm* LivePage();
    VehicleConfigForm* TaskPage();
    VehicleLibForm* LibPage();
};
