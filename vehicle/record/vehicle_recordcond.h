#pragma once
// What both vehicle record searches share without a widget: the condition
// a search sends, the paging arithmetic and the texts of one record.

#include "svc/vehicle/beans_vehicle.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <string>

class QPixmap;

// The inputs of one search as the condition window holds them.
struct VehicleRecordFilter
{
    QDateTime start;
    QDateTime end;
    QString strCamera;         // empty: any camera
    std::string strPlate;      // empty: any plate
    int nVehicleType = -1;     // -1: all
    int nPlateColor = -1;
    int nVehicleColor = -1;
    int nAlarmKind = -1;       // -1 pass-through search; 0 match, 1 no-match alarms
    int nReason = 0;           // match alarms: 0 all, else the monitoring reason
};

namespace VehicleRecordCond {

constexpr int kMaxText = 64;        // longest camera or plate text sent
constexpr int kMaxPageSize = 200;   // largest window one call asks for

// The condition of a search, window 0 .. nPageSize (capped).
CAlarmQueryCond Build(const VehicleRecordFilter& filter, int nPageSize);

// Pages of nPageSize for total records: at least 1.
int PageCount(quint32 ulTotal, int nPageSize);
// A typed page number brought into 1 .. nPageCount.
int ClampPage(int nPage, int nPageCount);
// "%1 - %2 Total %3", or "Total 0" for an empty page.
QString TotalText(int nStart, int nShown, quint32 ulTotal);

// "60km/h": the speed as %g, then the unit's text.
QString SpeedText(float fSpeed, int nSpeedUnit);
// The snapshot time as the record lists show it.
QString TimeText(N_TIME_T tTime);
// The plate picture for a table cell, 100 pixels wide; the placeholder when
// the bytes do not decode.
QPixmap ListPicture(const QByteArray& baData);

// The texts of one record in table order: plate, plate colour, plate type,
// vehicle type, vehicle colour, camera, time, [cause,] speed.
QStringList RecordTexts(const CVehicleRecordLogInfo& record, bool bWithCause);
// The table's headers after "Plate Image", matching RecordTexts.
QStringList Headers(bool bWithCause);

} // namespace VehicleRecordCond
