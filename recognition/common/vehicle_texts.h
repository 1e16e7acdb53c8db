#pragma once
// The one vocabulary of vehicle attribute codes, translated in the context
// "VehicleForm". The vehicle page class derives from VehicleTexts, so the
// helpers read VehicleForm::PlateColorText and so on.

#include <QString>

class CsvNames;

class VehicleTexts
{
public:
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
    // The names an import reads the codes by (English, the current language,
    // Chinese, the code); an empty cell reads as "Other".
    static CsvNames ColorNames();
    static CsvNames PlateTypeNames();
    static CsvNames VehicleTypeNames();
};
