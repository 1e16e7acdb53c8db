#include "devaddinfo.h"

#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include <QComboBox>
#include <QTableWidget>
#include <QVBoxLayout>

DevAddInFo::DevAddInFo(int nEdit, int /*nFromSearch*/, const CDeviceBean& device, QWidget* parent)
    : DevFormDialog(parent)
    , m_oDevice(device)
{
    setObjectName(QStringLiteral("DevAddInFo"));
    setWindowTitle(nEdit == 1 ? tr("Edit Device") : tr("Add Device"));
    m_oFields.AddRows(this);
    m_pChannels = DevPtzTable::Create(this);
    Body()->addWidget(m_pChannels);
    m_oFields.Show(device);

    std::list<CChannelBean> lstChn;
    if (device.lDevId > 0
        && CServiceManager::GetInstance()->DevGetChannelList(device.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn) == 0)
        DevPtzTable::Fill(m_pChannels, lstChn);
    m_pChannels->setVisible(m_pChannels->rowCount() > 0);
    resize(420, m_pChannels->isVisible() ? 520 : 360);
}

void DevAddInFo::GetDeviceInfo(CDeviceBean& device) const
{
    const qint64 lId = device.lDevId;
    m_oFields.Apply(device);
    device.lDevId = lId;
    device.lstPtzChannels = DevPtzTable::Channels(m_pChannels);
}

void DevAddInFo::GetDeviceList(std::list<CDeviceBean>& lst) const
{
    for (CDeviceBean& dev : lst) {
        const std::string strIp = dev.strIp;
        const int nPort = dev.nPort;
        m_oFields.Apply(dev);
        // Found devices keep their own address when the form leaves it.
        if (!m_oFields.pIp->IsValidHostIp()) {
            dev.strIp = strIp;
            dev.nPort = nPort;
        }
    }
}

void DevAddInFo::Confirm()
{
    if (!m_oFields.Check(true))
        return;
    std::string strIp = m_oFields.pIp->text().toStdString();
    if (strIp != m_oDevice.strIp && CServiceManager::GetInstance()->IsDevIpAddressExists(strIp)) {
        Notice(PopMsg::Kind::Info, tr("The device ip address already exists."));
        return;
    }
    accept();
}
