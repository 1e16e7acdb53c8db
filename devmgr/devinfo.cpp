#include "devinfo.h"

#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One record with the channels' PTZ switches, by channel number.
int cameraCount(int nDevType)
{
    return nDevType == 2 ? 1 : 4;
}
} // namespace

DevInFo::DevInFo(const CDeviceBean& device, QWidget* parent)
    : DevFormDialog(parent)
{
    setObjectName(QStringLiteral("DevInFo"));
    setWindowTitle(tr("Add Device"));
    m_pType = AddRow(tr("Device Type"), new QComboBox(this));
    m_pType->addItem(tr("IPC"), 2);
    m_pType->addItem(tr("NVR"), 1);
    m_oFields.AddRows(this);
    m_pRange = AddRow(tr("Address Range"), new QCheckBox(this));
    m_pIpEnd = AddRow(tr("End Address"), new IpAddress(this));
    m_pChannels = DevPtzTable::Create(this);
    Body()->addWidget(m_pChannels);
    OkButton()->setText(tr("Add"));

    m_oFields.Show(device);
    m_pType->setCurrentIndex(device.nDevType == 1 ? 1 : 0);
    SetRowVisible(m_pIpEnd, false);
    connect(m_pRange, &QCheckBox::toggled, this, [this](bool bOn) { SetRowVisible(m_pIpEnd, bOn); });
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { OnTypeChanged(); });
    OnTypeChanged();
    resize(420, 560);
}

void DevInFo::OnTypeChanged()
{
    DevPtzTable::FillNumbers(m_pChannels, cameraCount(m_pType->currentData().toInt()));
}

QStringList DevInFo::Addresses() const
{
    const QString strStart = m_oFields.pIp->text();
    if (!m_pRange->isChecked())
        return {strStart};
    const QStringList lstA = strStart.split(QLatin1Char('.'));
    const QStringList lstB = m_pIpEnd->text().split(QLatin1Char('.'));
    if (lstA.size() != 4 || lstB.size() != 4 || lstA.mid(0, 3) != lstB.mid(0, 3))
        return {};
    const int nFrom = lstA.at(3).toInt(), nTo = lstB.at(3).toInt();
    if (nTo < nFrom || nTo > 254 || nTo - nFrom + 1 > kMaxRange)
        return {};
    QStringList lstOut;
    const QString strPrefix = lstA.mid(0, 3).join(QLatin1Char('.')) + QLatin1Char('.');
    for (int n = nFrom; n <= nTo; ++n)
        lstOut << strPrefix + QString::number(n);
    return lstOut;
}

void DevInFo::GetDevList(std::list<CDeviceBean>& out) const
{
    const QStringList lstIp = Addresses();
    CDeviceBean base;
    base.lDevId = -1;
    m_oFields.Apply(base);
    base.nDevType = m_pType->currentData().toInt();
    base.lstPtzChannels.clear();
    for (const CDeviceChannel& c : DevPtzTable::Channels(m_pChannels)) {
        if (c.bPtz)
            base.lstPtzChannels.push_back(c);
    }
    int n = 0;
    for (const QString& strIp : lstIp) {
        CDeviceBean dev = base;
        dev.strIp = strIp.toStdString();
        if (lstIp.size() > 1)
            dev.strName = QStringLiteral("%1-%2").arg(QString::fromStdString(base.strName)).arg(++n).toStdString();
        out.push_back(dev);
    }
}

void DevInFo::Confirm()
{
    if (!m_oFields.Check(true))
        return;
    const QStringList lstIp = Addresses();
    if (lstIp.isEmpty()) {
        Notice(PopMsg::Kind::Info, tr("The end address must be in the start address's segment, at most %1 addresses after it.")
                      .arg(kMaxRange - 1));
        return;
    }
    if (m_oFields.pName->text().trimmed().size() + (lstIp.size() > 1 ? 4 : 0) > 64) {
        Notice(PopMsg::Kind::Failure, tr("The device name is too long for a range."));
        return;
    }
    for (const QString& strIp : lstIp) {
        std::string ip = strIp.toStdString();
        if (CServiceManager::GetInstance()->IsDevIpAddressExists(ip)) {
            Notice(PopMsg::Kind::Info, tr("The device ip address already exists.") + QStringLiteral(" (%1)").arg(strIp));
            return;
        }
    }
    accept();
}
