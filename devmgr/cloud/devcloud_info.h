#pragma once
// "Device Info": adds a cloud device to the account by its name and register
// code (SetDevice(nullptr)) or renames a device of the account, here only or
// on the cloud as well ("Sync to Cloud").

#include "framework/dialogex.h"
#include "svc/device/beans_device.h"

class CustomCheck;
class CustomEdit;
class QLabel;
class QPushButton;

class DevCloudInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudInfo(QWidget* parent = nullptr);
    // nullptr: add mode; otherwise rename pDevice.
    void SetDevice(const CDeviceBean* pDevice);
    // The record the OK button filled.
    CDeviceBean Record() const { return m_oDevice; }
    bool IsAddMode() const { return m_bAdd; }

    CustomEdit* NameEdit() const { return m_pName; }
    CustomEdit* CodeEdit() const { return m_pCode; }
    CustomCheck* SyncCheck() const { return m_pSync; }

    // Names of up to kMaxName - 1 characters pass (the edit takes kMaxName).
    static constexpr int kMaxName = 64;

public slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

private:
    CustomEdit* m_pName;
    CustomEdit* m_pCode;
    QLabel* m_pCodeLabel;
    CustomCheck* m_pSync;
    QPushButton* m_pOk;
    CDeviceBean m_oDevice;
    bool m_bAdd = true;
};
