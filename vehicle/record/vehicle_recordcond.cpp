#include "vehicle/record/vehicle_recordcond.h"

#include "svc/core/picturegate.h"
#include "vehicle/vehicle_form.h"
#include "svc/commonutil.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include <algorithm>

namespace {

void append(CAlarmQueryCond& cond, int nKey, int nOperator, const std::string& strValue)
{
    CAlarmQueryCondItem item;
    item.nKey = nKey;
    item.nOperator = nOperator;
    item.strValue = strValue;
    cond.lstItem.push_back(item);
}

std::string num(qint64 n)
{
    return std::to_string(n);
}

std::string cut(const QString& text)
{
    return text.left(VehicleRecordCond::kMaxText).toStdString();
}

} // namespace

namespace VehicleRecordCond {

CAlarmQueryCond Build(const VehicleRecordFilter& filter, int nPageSize)
{
    CAlarmQueryCond cond;
    append(cond, VehicleKey::kAnyPicture, CondOp::kContains, "0");
    if (filter.nAlarmKind == 0)
        append(cond, VehicleKey::kAlarmKind, CondOp::kEqual, "918");
    else if (filter.nAlarmKind == 1)
        append(cond, VehicleKey::kAlarmKind, CondOp::kEqual, "923");
    append(cond, VehicleKey::kTime, CondOp::kFrom, num(filter.start.toSecsSinceEpoch()));
    append(cond, VehicleKey::kTime, CondOp::kTo, num(filter.end.toSecsSinceEpoch()));
    if (!filter.strCamera.isEmpty())
        append(cond, VehicleKey::kCamera, CondOp::kContains, cut(filter.strCamera));
    if (!filter.strPlate.empty())
        append(cond, VehicleKey::kPlate, CondOp::kContains, cut(QString::fromStdString(filter.strPlate)));
    if (filter.nVehicleType != -1)
        append(cond, VehicleKey::kVehicleType, CondOp::kEqual, num(filter.nVehicleType));
    if (filter.nPlateColor != -1)
        append(cond, VehicleKey::kPlateColor, CondOp::kEqual, num(filter.nPlateColor));
    if (filter.nVehicleColor != -1)
        append(cond, VehicleKey::kVehicleColor, CondOp::kEqual, num(filter.nVehicleColor));
    if (filter.nAlarmKind == 0 && filter.nReason > 0)
        append(cond, VehicleKey::kReason, CondOp::kEqual, num(filter.nReason));
    append(cond, VehicleKey::kTime, CondOp::kClosing, std::string());
    cond.nStart = 0;
    cond.nCount = std::clamp(nPageSize, 1, kMaxPageSize);
    return cond;
}

int PageCount(quint32 ulTotal, int nPageSize)
{
    if (nPageSize <= 0)
        return 1;
    const quint64 n = (quint64(ulTotal) + quint64(nPageSize) - 1) / quint64(nPageSize);
    return n == 0 ? 1 : int(std::min<quint64>(n, quint64(INT_MAX)));
}

int ClampPage(int nPage, int nPageCount)
{
    return std::clamp(nPage, 1, std::max(1, nPageCount));
}

QString TotalText(int nStart, int nShown, quint32 ulTotal)
{
    if (nShown <= 0)
        return QCoreApplication::translate("VehicleRecordPage", "Total 0");
    return QCoreApplication::translate("VehicleRecordPage", "%1 - %2 Total %3").arg(nStart + 1).arg(nStart + nShown).arg(ulTotal);
}

QString SpeedText(float fSpeed, int nSpeedUnit)
{
    return QString::number(double(fSpeed), 'g', 6) + VehicleForm::SpeedUnitText(nSpeedUnit);
}

QString TimeText(N_TIME_T tTime)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(tTime));
}

QPixmap ListPicture(const QByteArray& baData)
{
    QImage image = CPictureGate::Decode(baData, QSize(100, 100 * 16));
    if (image.isNull() || image.width() <= 0)
        image.load(QStringLiteral(":/pic/status/vehicle_unidentified_list.png"));
    if (image.isNull() || image.width() <= 0)
        return QPixmap();
    return QPixmap::fromImage(image.scaled(100, image.height() * 100 / image.width(), Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation));
}

QStringList RecordTexts(const CVehicleRecordLogInfo& r, bool bWithCause)
{
    QStringList texts{QString::fromStdString(r.strPlateNo),       VehicleForm::PlateColorText(r.nPlateColor),
                      VehicleForm::PlateTypeText(r.nPlateType),     VehicleForm::VehicleTypeText(r.nVehicleType),
                      VehicleForm::VehicleColorText(r.nVehicleColor), QString::fromStdString(r.strChnName),
                      TimeText(r.nSnapTime)};
    if (bWithCause)
        texts << VehicleForm::MonitorReasonText(r.nMonitorReason);
    texts << SpeedText(r.fSpeed, r.nSpeedUnit);
    return texts;
}

QStringList Headers(bool bWithCause)
{
    QStringList texts{QCoreApplication::translate("VehicleRecordPage", "Plate No."),     QCoreApplication::translate("VehicleRecordPage", "Plate Color"), QCoreApplication::translate("VehicleRecordPage", "Plate Type"),   QCoreApplication::translate("VehicleRecordPage", "Vehicle Type"),
                      QCoreApplication::translate("VehicleRecordPage", "Vehicle Color"), QCoreApplication::translate("VehicleRecordPage", "Camera Name"), QCoreApplication::translate("VehicleRecordPage", "Snapshot Time")};
    if (bWithCause)
        texts << QCoreApplication::translate("VehicleRecordPage", "Cause");
    texts << QCoreApplication::translate("VehicleRecordPage", "Speed");
    return texts;
}

} // namespace VehicleRecordCond
