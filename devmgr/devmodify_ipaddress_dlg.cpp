#include "devmodify_ipaddress_dlg.h"

#include "dev_fields.h"

#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"


DevModifyIpAddressDlg::DevModifyIpAddressDlg(QWidget* parent)
    : DevFormDialog(parent)
{
    setObjectName(QStringLiteral("DevModifyIpAddressDlg"));
    setWindowTitle(tr("Modify IP Address"));
    m_pIp = AddRow(tr("IP Address"), new IpAddress(this));
    m_pMask = AddRow(tr("Subnet Mask"), new IpAddress(this));
    m_pGateway = AddRow(tr("Gateway"), new IpAddress(this));
    m_pUser = AddRow(tr("Username"), new CustomEdit(this));
    m_pPassword = AddRow(tr("Password"), new CustomEdit(this));
    DevFields::SetLimits(nullptr, nullptr, m_pUser, m_pPassword);
    resize(380, 300);
}

void DevModifyIpAddressDlg::SetAddress(QString ip, QString mask, QString gateway)
{
    m_pIp->setText(ip);
    m_pMask->setText(mask);
    m_pGateway->setText(gateway);
}

QString DevModifyIpAddressDlg::GetIp() const
{
    return m_pIp->text();
}

QString DevModifyIpAddressDlg::GetMask() const
{
    return m_pMask->text();
}

QString DevModifyIpAddressDlg::GetGateway() const
{
    return m_pGateway->text();
}

QString DevModifyIpAddressDlg::GetUserName() const
{
    return m_pUser->text();
}

QString DevModifyIpAddressDlg::GetPassword() const
{
    return m_pPassword->text();
}

void DevModifyIpAddressDlg::Confirm()
{
    if (!m_pIp->IsValidHostIp()) {
        Notice(PopMsg::Kind::Info, tr("The IP is invalid."));
        return;
    }
    if (!m_pMask->IsValidMask() || m_pMask->GetIpValue() == 0) {
        Notice(PopMsg::Kind::Info, tr("The subnet mask is invalid."));
        return;
    }
    if (!m_pGateway->IsValidHostIp()) {
        Notice(PopMsg::Kind::Info, tr("The gateway is invalid."));
        return;
    }
    const quint32 nMask = m_pMask->GetIpValue();
    if ((m_pIp->GetIpValue() & nMask) != (m_pGateway->GetIpValue() & nMask)) {
        Notice(PopMsg::Kind::Info, tr("The gateway must be in the address's subnet."));
        return;
    }
    if (m_pUser->text().isEmpty()) {
        Notice(PopMsg::Kind::Failure, tr("The username cannot be empty."));
        return;
    }
    accept();
}
