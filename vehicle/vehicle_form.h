#pragma once
// The vehicle module: the one vocabulary of vehicle attribute codes.

#include <QString>
#include <QWidget>

class VehicleForm : public QWidget
{
    Q_OBJECT

public:
    explicit VehicleForm(QWidget* parent = nullptr);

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
};
