#include "dev_fields.h"

#include "dev_formdlg.h"

#include "widgets/inputs/customedit.h"
#include "widgets/inputs/ipaddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

const char* const kDevPasswordPlaceholder = "__*_*\"";

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("DevFields", text);
}
} // namespace

void DevFields::AddRows(DevFormDialog* pDlg)
{
    pName = pDlg->AddRow(tr("Device Name"), new CustomEdit(pDlg));
    pIp = pDlg->AddRow(tr("IP Address"), new IpAddress(pDlg));
    pPort = pDlg->AddRow(tr("Port"), new CustomEdit(pDlg));
    pProtocol = pDlg->AddRow(tr("Protocol"), new QComboBox(pDlg));
    FillProtocols(pProtocol);
    pUser = pDlg->AddRow(tr("Username"), new CustomEdit(pDlg));
    pPassword = pDlg->AddRow(tr("Password"), new CustomEdit(pDlg));
    SetLimits(pName, pPort, pUser, pPassword);
}

void DevFields::FillProtocols(QComboBox* pCombo, bool bNoGb28181)
{
    pCombo->addItem(QStringLiteral("ONVIF"), 0);
    if (!bNoGb28181)
        pCombo->addItem(QStringLiteral("GB28181"), 2);
    pCombo->addItem(QStringLiteral("RTSP"), 3);
    pCombo->addItem(QStringLiteral("NORVA"), 4);
}

void DevFields::SetLimits(CustomEdit* pName, CustomEdit* pPort, CustomEdit* pUser, CustomEdit* pPassword)
{
    if (pName)
        pName->SetInputLimit(1, 64, 1);
    if (pPort)
        pPort->SetNumRange(65535, 1, nullptr);
    if (pUser)
        pUser->SetInputLimit(3, 32, 1);
    if (pPassword)
        pPassword->SetInputLimit(4, 32, 0);
}

bool DevFields::Check(bool bAddress) const
{
    if (bAddress && pName && pName->text().trimmed().isEmpty()) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("The device name cannot be empty."));
        return false;
    }
    if (bAddress && pIp && !pIp->IsValidHostIp()) {
        DevFormDialog::Notice(PopMsg::Kind::Info, tr("The IP is invalid."));
        return false;
    }
    if (bAddress && pPort && !DevIsValidPort(pPort->text())) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("Please enter a port from 1 to 65535."));
        return false;
    }
    if (pUser && pUser->text().isEmpty()) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("The username cannot be empty."));
        return false;
    }
    if (pPassword && pPassword->text().isEmpty()) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("Please enter your password."));
        return false;
    }
    return true;
}

void DevFields::Show(const CDeviceBean& dev) const
{
    if (pName)
        pName->setText(QString::fromStdString(dev.strName));
    if (pIp)
        pIp->setText(QString::fromStdString(dev.strIp));
    if (pPort)
        pPort->setText(dev.nPort > 0 ? QString::number(dev.nPort) : QString());
    if (pProtocol) {
        const int nIndex = pProtocol->findData(dev.nProtocol);
        if (nIndex >= 0)
            pProtocol->setCurrentIndex(nIndex);
    }
    if (pUser)
        pUser->setText(QString::fromStdString(dev.strUser));
    if (pPassword)
        pPassword->setText(dev.strPassword.empty() ? QString() : QString::fromLatin1(kDevPasswordPlaceholder));
}

void DevFields::ApplyCredentials(CDeviceBean& dev) const
{
    if (pProtocol && pProtocol->currentIndex() >= 0)
        dev.nProtocol = pProtocol->currentData().toInt();
    if (pUser)
        dev.strUser = pUser->text().toStdString();
    if (pPassword) {
        const QString strPassword = pPassword->text();
        dev.strPassword =
            strPassword == QLatin1String(kDevPasswordPlaceholder) ? std::string() : strPassword.toStdString();
    }
}

void DevFields::Apply(CDeviceBean& dev) const
{
    if (pName)
        dev.strName = pName->text().trimmed().toStdString();
    if (pIp)
        dev.strIp = pIp->text().toStdString();
    if (pPort)
        dev.nPort = pPort->text().trimmed().toInt();
    ApplyCredentials(dev);
}

namespace DevPtzTable {

QTableWidget* Create(QWidget* parent)
{
    auto* pTable = new QTableWidget(0, 2, parent);
    pTable->setObjectName(QStringLiteral("oChannelTable"));
    pTable->setHorizontalHeaderLabels(
        {QCoreApplication::translate("DevFields", "Channel"), QCoreApplication::translate("DevFields", "PTZ")});
    pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    pTable->verticalHeader()->hide();
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setMinimumHeight(120);
    return pTable;
}

namespace {
void addRow(QTableWidget* pTable, CHN_ID lChnId, const QString& strName, bool bPtz)
{
    const int nRow = pTable->rowCount();
    pTable->insertRow(nRow);
    auto* pItem = new QTableWidgetItem(strName);
    pItem->setData(Qt::UserRole, lChnId);
    pTable->setItem(nRow, 0, pItem);
    auto* pCheck = new QCheckBox(pTable);
    pCheck->setChecked(bPtz);
    pTable->setCellWidget(nRow, 1, pCheck);
}
} // namespace

void Fill(QTableWidget* pTable, const std::list<CChannelBean>& lstChn)
{
    pTable->setRowCount(0);
    for (const CChannelBean& c : lstChn)
        addRow(pTable, c.lChnId, QString::fromStdString(c.strName), c.bPtz != 0);
}

void FillNumbers(QTableWidget* pTable, int nCount)
{
    pTable->setRowCount(0);
    for (int n = 1; n <= nCount; ++n)
        addRow(pTable, MakeChnId(n, 0), QCoreApplication::translate("DevFields", "Channel %1").arg(n), false);
}

std::list<CDeviceChannel> Channels(const QTableWidget* pTable)
{
    std::list<CDeviceChannel> lst;
    for (int i = 0; i < pTable->rowCount(); ++i) {
        CDeviceChannel c;
        c.lChnId = pTable->item(i, 0)->data(Qt::UserRole).toLongLong();
        auto* pCheck = qobject_cast<QCheckBox*>(pTable->cellWidget(i, 1));
        c.bPtz = pCheck && pCheck->isChecked() ? 1 : 0;
        lst.push_back(c);
    }
    return lst;
}

} // namespace DevPtzTable
