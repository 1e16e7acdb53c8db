#pragma once
// The card of one stored vehicle record: the vehicle picture, the time, the
// plate, the camera, the vehicle type, colour and direction.

#include "svc/mixed/beans_mixed.h"

#include <QWidget>

class QLabel;

class MixDetectionVehicleWig : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionVehicleWig(QWidget* parent = nullptr);
    ~MixDetectionVehicleWig() override;

    void SetRecord(const CStructVehicleRecordLogInfo& record);

    // Every vehicle picture is shown at this size.
    static QSize PictureSize() { return QSize(100, 160); }

    QLabel* Picture() const { return m_pPic; }
    QLabel* Value(const char* pszName) const;

private:
    QLabel* m_pPic = nullptr;
};
