#pragma once
// The name dialog of a cloud device: adds a device by its register code
// (SetDevice(nullptr)) or renames one, locally or on the cloud too.

#include "framework/dialogex.h"
#include "svc/beans.h"

class QCheckBox;
class QLineEdit;

class DevCloudInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudInfo(QWidget* parent = nullptr);
    // nullptr: add mode; otherwise rename pDev.
    void SetDevice(const CDeviceBean* pDev);
    // The record of add mode as the dialog hands it to the service.
    CDeviceBean Record() const { return m_oDev; }

    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* CodeEdit() const { return m_pCode; }
    QCheckBox* SyncCheck() const { return m_pSync; }

    static constexpr int kMaxName = 64;
    static constexpr int kMaxRegCode = 30;

private slots:
    void OnOk();

private:
    QLineEdit* m_pName;
    QLineEdit* m_pCode;
    QCheckBox* m_pSync;
    bool m_bAdd = true;
    CDeviceBean m_oDev;
};
