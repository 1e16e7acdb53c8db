#pragma once
// The dialog that edits a device's network address: address, mask and
// gateway, with the device's user name and password. It closes with
// Accepted only after its checks passed.

#include "dev_formdlg.h"

class CustomEdit;
class IpAddress;

class DevModifyIpAddressDlg : public DevFormDialog
{
    Q_OBJECT
public:
    explicit DevModifyIpAddressDlg(QWidget* parent = nullptr);

    void SetAddress(QString ip, QString mask, QString gateway);
    QString GetIp() const;
    QString GetMask() const;
    QString GetGateway() const;
    QString GetUserName() const;
    QString GetPassword() const;

    IpAddress* IpEdit() const { return m_pIp; }
    IpAddress* MaskEdit() const { return m_pMask; }
    IpAddress* GatewayEdit() const { return m_pGateway; }
    CustomEdit* UserEdit() const { return m_pUser; }
    CustomEdit* PasswordEdit() const { return m_pPassword; }

protected slots:
    void Confirm() override;

private:
    IpAddress* m_pIp;
    IpAddress* m_pMask;
    IpAddress* m_pGateway;
    CustomEdit* m_pUser;
    CustomEdit* m_pPassword;
};
