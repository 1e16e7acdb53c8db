#pragma once
// The live vehicle page's match and no-match tables: models over the page's
// shown lists (row 0 the newest), views that report the selected row, and
// delegates that draw the plate picture in column 0.

#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"
#include "recognition/live/recognition_livetableview.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QList>
#include <QPixmap>

class VehicleLiveRecordModel : public ModelEx
{
    Q_OBJECT
public:
    VehicleLiveRecordModel(QAbstractItemView* view, QList<CVehicleRecordLogInfo>* records, bool bWithCause,
                           QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Role 256 the record id (64-bit) in every column, role 7 centred,
    // column 0 the plate picture's bytes, then the texts.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<CVehicleRecordLogInfo>* m_pRecords;
    const bool m_bWithCause;
};

class VehicleMatchRecordModel : public VehicleLiveRecordModel
{
    Q_OBJECT
public:
    VehicleMatchRecordModel(QAbstractItemView* view, QList<CVehicleRecordLogInfo>* records, QObject* parent = nullptr);
};

class VehicleNoMatchRecordModel : public VehicleLiveRecordModel
{
    Q_OBJECT
public:
    VehicleNoMatchRecordModel(QAbstractItemView* view, QList<CVehicleRecordLogInfo>* records,
                              QObject* parent = nullptr);
};

class VehicleMatchRecordEX : public RecognitionLiveTableView
{
    Q_OBJECT
public:
    explicit VehicleMatchRecordEX(QWidget* parent = nullptr) : RecognitionLiveTableView(parent) {}
};

class VehicleNoMatchRecordEX : public RecognitionLiveTableView
{
    Q_OBJECT
public:
    explicit VehicleNoMatchRecordEX(QWidget* parent = nullptr) : RecognitionLiveTableView(parent) {}
};

class VehicleLiveRecordDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit VehicleLiveRecordDelegate(QObject* parent = nullptr) : NoFocusDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The plate picture of a cell rect: its bytes (or the placeholder)
    // scaled to the cell's height less 4, and where it is drawn.
    static QPixmap PlateFit(const QByteArray& baData, const QRect& cell, QPoint* pAt = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class VehicleMatchRecordDelegate : public VehicleLiveRecordDelegate
{
    Q_OBJECT
public:
    explicit VehicleMatchRecordDelegate(QObject* parent = nullptr) : VehicleLiveRecordDelegate(parent) {}
};

class VehicleNoMatchRecordDelegate : public VehicleLiveRecordDelegate
{
    Q_OBJECT
public:
    explicit VehicleNoMatchRecordDelegate(QObject* parent = nullptr) : VehicleLiveRecordDelegate(parent) {}
};
