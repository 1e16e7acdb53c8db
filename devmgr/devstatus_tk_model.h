#pragma once
// Rows of the device status window: device rows and, under an expanded
// device, its camera rows; and the model over the shown rows.

#include "framework/modelex.h"

#include "svc/device/beans_device.h"
#include "svc/view/beans_view.h"

#include <QList>

class CDevStatusBeanTK
{
public:
    CDevStatusBeanTK() = default;
    CDevStatusBeanTK(const CDevStatusBeanTK&) = default;
    CDevStatusBeanTK& operator=(const CDevStatusBeanTK&) = default;
    virtual ~CDevStatusBeanTK() = default;

    qint32 bDevice = 1;
    bool bHasChild = false;
    bool bExpanded = false;
    qint64 lParentDevId = -1;
    CCameraInfo oCamera;
    CDeviceBean oDevice;
};

class DevStatusTKModel : public ModelEx
{
    Q_OBJECT
public:
    enum
    {
        ExpandRole = Qt::UserRole,  // 0 no children, 1 collapsed, 2 expanded
        DeviceRowRole = 255
    };

    DevStatusTKModel(QAbstractItemView* pView, QList<CDevStatusBeanTK>* pRows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Online for the status column: a device's status 1, a camera's 1.
    bool IsOnline(int nRow) const;

private:
    void InitHeader();

    QList<CDevStatusBeanTK>* m_pRows;
};
