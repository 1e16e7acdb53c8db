#pragma once
// "Copy To": the targets for a linkage, devices for a device source and
// cameras for a camera source, checked in a tree.

#include "framework/dialogex.h"

#include <QList>

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class QPushButton;

class CopyAlarmCfgDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CopyAlarmCfgDlg(QWidget* parent = nullptr);
    ~CopyAlarmCfgDlg() override;

    void SetMode(bool bDevice);
    // The checked ids of the tree shown, in tree order, each once.
    void GetSelected(QList<qint64>& lstId);

    AlarmCfgDevicePanel* DevicePanel() const { return m_pDevicePanel; }
    AlarmCfgCameraPanel* CameraPanel() const { return m_pGroupPanel; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    AlarmCfgDevicePanel* m_pDevicePanel = nullptr;
    AlarmCfgCameraPanel* m_pGroupPanel = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    bool m_bDevice = false;
};
