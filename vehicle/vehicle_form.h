#pragma once
// The vehicle module (page 18, "LPR"): a tab widget holding the vehicle
// tabs this build has, each at its place in the fixed order and shown only
// to a user with its permission; and the one vocabulary of vehicle
// attribute codes. Each tab's page is built when first selected or asked for.

#include "recognition/page/recognition_tabpage.h"

#include <QString>

class VehicleConfigForm;
class VehicleLiveForm;
class VehicleLibForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

class VehicleForm : public RecognitionTabPage
{
    Q_OBJECT

public:
    explicit VehicleForm(QWidget* parent = nullptr);

    VehicleRecordAlarm* AlarmPage();
    VehicleRecordPassing* PassingPage();
    VehicleLiveForm* LivePage();
    VehicleConfigForm* TaskPage();
    VehicleLibForm* LibPage();

    // Code to text; codes outside a table read as its fallback ("Other", or
    // empty for the alarm type and the speed unit).
    static QString PlateColorText(int code);
    static QString VehicleColorText(int code);
    static QString PlateTypeText(int code);
    static QString VehicleTypeText(int code);
    static QString MonitorReasonText(int code);
    static QString AlarmTypeText(int code);
    static QString SpeedUnitText(int code);     // never translated

    // Text to code, against the texts of the current language; an unknown
    // text gives the code of "Other".
    static int PlateColorCode(const QString& text);
    static int PlateTypeCode(const QString& text);
    static int VehicleColorCode(const QString& text);
    // Whether text is one of the colour or plate type names (translated or
    // English); the codes above read any other text as "Other".
    static bool IsColorName(const QString& text);
    static bool IsPlateTypeName(const QString& text);
};
