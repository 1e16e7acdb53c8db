#include "devdecoder_info.h"

#include "discovery/devselect_groupdlg.h"

#include "dev_task.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include <QPushButton>
#include <QSettings>

namespace {
const char kGroup[] = "DecoderUserInfo";
} // namespace

DevDecoderInfo::DevDecoderInfo(QWidget* parent, bool /*bAdd*/)
    : DevFormDialog(parent)
{
    setObjectName(QStringLiteral("DevDecoderInfo"));
    setWindowTitle(tr("Device Info"));
    m_oFields.pName = AddRow(tr("Device Name"), new CustomEdit(this));
    m_oFields.pIp = AddRow(tr("IP/Domain"), new IpAddress(this));
    m_oFields.pPort = AddRow(tr("Port"), new CustomEdit(this));
    m_oFields.pUser = AddRow(tr("Username"), new CustomEdit(this));
    m_oFields.pPassword = AddRow(tr("Password"), new CustomEdit(this));
    DevFields::SetLimits(m_oFields.pName, m_oFields.pPort, m_oFields.pUser, m_oFields.pPassword);
    OkButton()->setText(tr("Add"));
    resize(350, 300);
    ReadDefaults();
}

QString DevDecoderInfo::SettingsFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

void DevDecoderInfo::ReadDefaults()
{
    QSettings oIni(SettingsFile(), QSettings::IniFormat);
    oIni.beginGroup(QLatin1String(kGroup));
    m_oFields.pUser->setText(oIni.value(QStringLiteral("User")).toString());
    std::string strClear;
    const std::string strSealed = oIni.value(QStringLiteral("Password")).toString().toStdString();
    if (!strSealed.empty() && CCommonUtil::ClearTextDecrypt(strSealed, strClear) == 0)
        m_oFields.pPassword->setText(QString::fromStdString(strClear));
}

void DevDecoderInfo::SaveDefaults() const
{
    std::string strSealed;
    if (CCommonUtil::ClearTextEncrypt(m_oFields.pPassword->text().toStdString(), strSealed) != 0)
        strSealed.clear();
    QSettings oIni(SettingsFile(), QSettings::IniFormat);
    oIni.beginGroup(QLatin1String(kGroup));
    oIni.setValue(QStringLiteral("User"), m_oFields.pUser->text());
    oIni.setValue(QStringLiteral("Password"), QString::fromStdString(strSealed));
}

void DevDecoderInfo::SetDevInfo(CDeviceBean* pDevice)
{
    m_nMode = 0;
    m_lstFound.clear();
    if (pDevice) {
        m_bAdd = false;
        m_oEdited = *pDevice;
        m_oFields.Show(*pDevice);
        OkButton()->setText(tr("OK"));
    } else {
        m_bAdd = true;
        m_oFields.pPort->clear();
        m_oFields.pUser->clear();
        m_oFields.pPassword->clear();
        OkButton()->setText(tr("Add"));
    }
}

void DevDecoderInfo::SetAddDev(QList<CDeviceBean> devices)
{
    m_nMode = 1;
    m_bAdd = true;
    m_lstFound.assign(devices.begin(), devices.end());
    if (!m_lstFound.empty())
        m_oFields.Show(m_lstFound.front());
}

void DevDecoderInfo::SetBatchAddDevs(QList<CDeviceBean> devices)
{
    m_nMode = 2;
    m_bAdd = true;
    m_lstFound.assign(devices.begin(), devices.end());
    for (QWidget* pField : {static_cast<QWidget*>(m_oFields.pName), static_cast<QWidget*>(m_oFields.pIp),
                            static_cast<QWidget*>(m_oFields.pPort)})
        SetRowVisible(pField, false);
    if (!m_lstFound.empty()) {
        m_oFields.pUser->setText(QString::fromStdString(m_lstFound.front().strUser));
        m_oFields.pPassword->setText(QString::fromStdString(m_lstFound.front().strPassword));
    }
}

void DevDecoderInfo::Mark(CDeviceBean& dev) const
{
    dev.nProtocol = 1;
    dev.nDevType = 4;
    dev.bDecoder = 1;
}

std::list<CDeviceBean> DevDecoderInfo::Build() const
{
    std::list<CDeviceBean> lst;
    if (m_nMode == 0) {
        CDeviceBean dev = m_bAdd ? CDeviceBean() : m_oEdited;
        if (m_bAdd)
            dev.lDevId = -1;
        m_oFields.Apply(dev);
        Mark(dev);
        lst.push_back(dev);
        return lst;
    }
    lst = m_lstFound;
    bool bFirst = true;
    for (CDeviceBean& dev : lst) {
        if (m_nMode == 1 && bFirst)
            m_oFields.Apply(dev);
        else
            m_oFields.ApplyCredentials(dev);
        Mark(dev);
        bFirst = false;
    }
    return lst;
}

bool DevDecoderInfo::CheckAddresses(const std::list<CDeviceBean>& lstDev) const
{
    QStringList lstSeen;
    for (const CDeviceBean& dev : lstDev) {
        std::string strIp = dev.strIp;
        const QString strAddr = QString::fromStdString(strIp);
        const bool bOwn = !m_bAdd && strIp == m_oEdited.strIp;
        if (lstSeen.contains(strAddr) || (!bOwn && CServiceManager::GetInstance()->IsDevIpAddressExists(strIp))) {
            Notice(PopMsg::Kind::Info, tr("The device ip address already exists."));
            return false;
        }
        lstSeen << strAddr;
    }
    return true;
}

bool DevDecoderInfo::AddChecked(bool bPickGroup)
{
    if (!m_oFields.Check(m_nMode != 2))
        return false;
    std::list<CDeviceBean> lst = Build();
    if (!CheckAddresses(lst))
        return false;
    qint64 lGroupId = 0;
    if (bPickGroup) {
        DevSelectGroupDlg oPick(this);
        if (oPick.exec() != QDialog::Accepted)
            return false;
        lGroupId = oPick.GetSelGroupId();
    }
    m_lstSent = lst;
    const int nRet = DevRunTask(
        [&lst, lGroupId] {
            CServiceManager* pSvc = CServiceManager::GetInstance();
            const int rc = pSvc->DevAddElement(lst);
            if (rc != 0 || lGroupId <= 0)
                return rc;
            std::list<DEV_ID> lstId;
            for (const CDeviceBean& dev : lst)
                lstId.push_back(dev.lDevId);
            return pSvc->GroupAddDevices(lGroupId, lstId);
        },
        this);
    if (KeepsDefaults())
        SaveDefaults();
    if (nRet != 0) {
        NoticeCode(nRet);
        return false;
    }
    return true;
}

void DevDecoderInfo::Confirm()
{
    if (m_bAdd) {
        if (AddChecked(false))
            accept();
        return;
    }
    if (!m_oFields.Check(m_nMode != 2))
        return;
    std::list<CDeviceBean> lst = Build();
    if (!CheckAddresses(lst))
        return;
    m_lstSent = lst;
    CDeviceBean dev = lst.front();
    const int nRet = DevRunTask([&dev] { return CServiceManager::GetInstance()->DevModifyElement(dev); }, this);
    if (nRet != 0) {
        NoticeCode(nRet);
        return;
    }
    accept();
}
