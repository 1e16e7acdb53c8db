#include "vehicle_liverecordmodel.h"

#include "svc/core/picturegate.h"
#include "vehicle/record/vehicle_recordcond.h"
#include "vehicle/vehicle_form.h"

#include <QImage>
#include <QPainter>

VehicleLiveRecordModel::VehicleLiveRecordModel(QAbstractItemView* view, QList<CVehicleRecordLogInfo>* records,
                                               bool bWithCause, QObject* parent)
    : ModelEx(view, parent), m_pRecords(records), m_bWithCause(bWithCause)
{
    SetCheckable(false);
}

int VehicleLiveRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRecords ? 0 : m_pRecords->size();
}

int VehicleLiveRecordModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_bWithCause ? 10 : 9;
}

QVariant VehicleLiveRecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRecords || index.row() >= m_pRecords->size())
        return QVariant();
    const CVehicleRecordLogInfo& r = m_pRecords->at(index.row());
    if (role == Qt::UserRole)
        return QVariant::fromValue<qint64>(r.lRecordId);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    int col = index.column();
    // The no-match table has no cause: its column 8 is the speed.
    if (!m_bWithCause && col >= 8)
        ++col;
    switch (col) {
    case 0: return r.baSmallPicData;
    case 1: return QString::fromStdString(r.strPlateNo);
    case 2: return VehicleForm::PlateColorText(r.nPlateColor);
    case 3: return VehicleForm::PlateTypeText(r.nPlateType);
    case 4: return VehicleForm::VehicleTypeText(r.nVehicleType);
    case 5: return VehicleForm::VehicleColorText(r.nVehicleColor);
    case 6: return QString::fromStdString(r.strChnName);
    case 7: return VehicleRecordCond::TimeText(r.nSnapTime);
    case 8: return VehicleForm::MonitorReasonText(r.nMonitorReason);
    case 9: return VehicleRecordCond::SpeedText(r.fSpeed, r.nSpeedUnit);
    default: return QVariant();
    }
}

VehicleMatchRecordModel::VehicleMatchRecordModel(QAbstractItemView* view, QList<CVehicleRecordLogInfo>* records,
                                                 QObject* parent)
    : VehicleLiveRecordModel(view, records, true, parent)
{
    m_lstHeader << tr("Plate Image") << tr("Plate No.") << tr("Plate Color") << tr("Plate Type")
                << tr("Vehicle Type") << tr("Vehicle Color") << tr("Camera Name") << tr("Snapshot Time")
                << tr("Cause") << tr("Speed");
}

VehicleNoMatchRecordModel::VehicleNoMatchRecordModel(QAbstractItemView* view, QList<CVehicleRecordLogInfo>* records,
                                                     QObject* parent)
    : VehicleLiveRecordModel(view, records, false, parent)
{
    m_lstHeader << tr("Plate Image") << tr("Plate No.") << tr("Plate Color") << tr("Plate Type")
                << tr("Vehicle Type") << tr("Vehicle Color") << tr("Camera Name") << tr("Snapshot Time")
                << tr("Speed");
}

QPixmap VehicleLiveRecordDelegate::PlateFit(const QByteArray& baData, const QRect& cell, QPoint* pAt)
{
    const int h = cell.height() - 4;
    QImage image = CPictureGate::Decode(baData, QSize(qMax(1, h) * 16, qMax(1, h)));
    if (image.isNull() || image.width() <= 0)
        image.load(QStringLiteral(":/pic/status/vehicle_unidentified_list.png"));
    if (image.isNull() || image.height() <= 0 || h <= 0)
        return QPixmap();
    const int w = h * image.width() / image.height();
    const QPixmap pix = QPixmap::fromImage(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    if (pAt)
        *pAt = QPoint(cell.x() + (cell.width() - w) / 2, cell.y() + 2);
    return pix;
}

void VehicleLiveRecordDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    NoFocusDelegate::initStyleOption(option, index);
    // Column 0 carries the picture's bytes, never drawn as text.
    if (index.column() == 0) {
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
    }
}

void VehicleLiveRecordDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (index.column() != 0) {
        NoFocusDelegate::paint(painter, option, index);
        return;
    }
    NoFocusDelegate::paint(painter, option, index);
    QPoint at;
    const QPixmap pix = PlateFit(index.data(Qt::DisplayRole).toByteArray(), option.rect, &at);
    if (!pix.isNull())
        painter->drawPixmap(at, pix);
}
