#include "devchannel_edit.h"

#include "svc/servicemanager.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

DevChannelEdit::DevChannelEdit(const CDeviceBean& device, QWidget* parent)
    : DevFormDialog(parent)
{
    setObjectName(QStringLiteral("DevChannelEdit"));
    setWindowTitle(tr("Channel Edit"));
    AddRow(tr("Device Name"), new QLabel(QString::fromStdString(device.strName), this));
    AddRow(tr("IP Address"), new QLabel(QString::fromStdString(device.strIp), this));
    m_pTable = new QTableWidget(0, 2, this);
    m_pTable->setObjectName(QStringLiteral("oChannelTable"));
    m_pTable->setHorizontalHeaderLabels({tr("No."), tr("Channel Name")});
    m_pTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_pTable->verticalHeader()->hide();
    Body()->addWidget(m_pTable);

    std::list<CChannelBean> lstChn;
    CServiceManager::GetInstance()->DevGetChannelList(device.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
    for (const CChannelBean& c : lstChn) {
        const int nRow = m_pTable->rowCount();
        m_pTable->insertRow(nRow);
        auto* pNo = new QTableWidgetItem(QString::number(ChnNoOfChn(c.lChnId)));
        pNo->setFlags(Qt::ItemIsEnabled);
        pNo->setData(Qt::UserRole, c.lChnId);
        m_pTable->setItem(nRow, 0, pNo);
        const QString strName = QString::fromStdString(c.strName);
        m_pTable->setItem(nRow, 1, new QTableWidgetItem(strName));
        m_lstOldNames << strName;
    }
    resize(460, 420);
}

int DevChannelEdit::GetChannels(std::list<CDeviceResource>& out) const
{
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        CDeviceResource r;
        r.nId = m_pTable->item(i, 0)->data(Qt::UserRole).toLongLong();
        const QString strName = m_pTable->item(i, 1)->text().trimmed();
        r.strName = strName.toStdString();
        r.bModified = strName != m_lstOldNames.value(i);
        out.push_back(r);
    }
    return m_pTable->rowCount();
}

void DevChannelEdit::Confirm()
{
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        const QString strName = m_pTable->item(i, 1)->text().trimmed();
        if (strName.isEmpty() || strName.size() > 64) {
            Notice(PopMsg::Kind::Failure, tr("A channel name must have 1 to 64 characters."));
            m_pTable->setCurrentCell(i, 1);
            return;
        }
    }
    accept();
}
