/*
 * Lists the tabs of the vehicle module and hands out their pages by type. The constructor gives
 * the base class the tab list, each entry tying a page type to a permission and a title; the
 * getters then ask the base for a page by tab constant. The page type a getter names has to agree
 * with the one listed for that tab.
 */
#include "vehicle_form.h"

#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/task/vehicle_configform.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/record/vehicle_recordpage.h"

#include <QVBoxLayout>

VehicleForm::VehicleForm(QWidget* parent)
    : RecognitionTabPage(parent)
{
    setObjectName(QStringLiteral("VehicleForm"));
    PageLayout()->setContentsMargins(5, 5, 5, 5);
    // A refused tab keeps nothing of the previous user.
    SetTabs({
        TabOf<VehicleLibForm>(SvcOps::kVehicleLib, QT_TR_NOOP("Vehicle Library Management"), true),
        TabOf<VehicleConfigForm>(SvcOps::kVehicleTask, QT_TR_NOOP("Monitoring Task"), true),
        LiveTabOf<VehicleLiveForm>(SvcOps::kVehicleLive, QT_TR_NOOP("Realtime Monitoring")),
        TabOf<VehicleRecordAlarm>(SvcOps::kVehicleAlarmRecord, QT_TR_NOOP("Alarm Records"), true),
        TabOf<VehicleRecordPassing>(SvcOps::kVehiclePassRecord, QT_TR_NOOP("Pass-Thru Records"), true),
    });
}

VehicleRecordAlarm* VehicleForm::AlarmPage()
{
    return PageAs<VehicleRecordAlarm>(kAlarmTab);
}

VehicleRecordPassing* VehicleForm::PassingPage()
{
    return PageAs<VehicleRecordPassing>(kPassTab);
}

VehicleLiveForm* VehicleForm::LivePage()
{
    return PageAs<VehicleLiveForm>(kLiveTab);
}

// The task page is the VehicleConfigForm, listed above under the title "Monitoring Task".
VehicleConfigForm* VehicleForm::TaskPage()
{
    return PageAs<VehicleConfigForm>(kTaskTab);
}

VehicleLibForm* VehicleForm::LibPage()
{
    return PageAs<VehicleLibForm>(kLibTab);
}
