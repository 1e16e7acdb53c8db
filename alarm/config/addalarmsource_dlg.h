#pragma once
// "Select Camera/Device to Link": cameras and devices to add trigger-action
// rows for, checked in two trees. Offline devices, devices without live
// video (kinds 2 and 36868) and what the table lists already are left out:
// a camera by its own id, a device by its id.

#include "framework/dialogex.h"
#include "svc/device/beans_device.h"

#include <QList>

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class QTabWidget;
struct CChannelBean;
struct CDeviceBean;

class AddAlarmSourceDlg : public DialogEx
{
    Q_OBJECT
public:
    AddAlarmSourceDlg(const QList<qint64>& lstExistId, QWidget* parent = nullptr);
    ~AddAlarmSourceDlg() override;

    // The checked cameras, then the checked devices, each once.
    void GetSelected(QList<qint64>& lstId);

    // Whether the device may be offered (kind, online, not listed).
    bool IsDevSelectable(const CDeviceBean& oDev) const;

    QTabWidget* Tabs() const { return m_pTabWidget; }
    AlarmCfgDevicePanel* DevicePanel() const { return m_pDevicePanel; }
    AlarmCfgCameraPanel* CameraPanel() const { return m_pGroupPanel; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    bool IsDevKindSelectable(const CDeviceBean& oDev) const;

    QTabWidget* m_pTabWidget = nullptr;
    AlarmCfgDevicePanel* m_pDevicePanel = nullptr;
    AlarmCfgCameraPanel* m_pGroupPanel = nullptr;
    QList<qint64> m_lstExistId;
};
