#include "devcloud_records.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

DevCloudRecords::DevCloudRecords(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudRecords"));
    SetTitle(tr("Sharing Records"));
    resize(720, 360);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(14, 44, 14, 14);
    m_pTable = new QTableWidget(0, 6, this);
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setHorizontalHeaderLabels({tr("Device Name"), tr("Share To"), tr("User Permissions"), tr("Valid Until"),
                                         tr("Remarks"), tr("Operation")});
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pMain->addWidget(m_pTable);
    Refresh();
}

void DevCloudRecords::Refresh()
{
    m_pTable->setRowCount(0);
    const int nRet = CServiceManager::GetInstance()->MyCloudGetShareList(m_lstShare);
    if (nRet != 0) {
        // A failed read is not an empty list.
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    int r = 0;
    for (const CShareDevInfo& s : m_lstShare) {
        m_pTable->insertRow(r);
        m_pTable->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(s.strDevName)));
        m_pTable->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(s.strShareTo)));
        m_pTable->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(s.strRights)));
        m_pTable->setItem(r, 3, new QTableWidgetItem(
                                    QDateTime::fromSecsSinceEpoch(s.nValidUntil).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        m_pTable->setItem(r, 4, new QTableWidgetItem(QString::fromStdString(s.strRemarks)));
        auto* pBtn = new QPushButton(tr("Cancel Sharing"), m_pTable);
        pBtn->setObjectName(QStringLiteral("btnCancelShare"));
        pBtn->setProperty("row", r);
        connect(pBtn, &QPushButton::clicked, this, &DevCloudRecords::OnCancelShare);
        m_pTable->setCellWidget(r, 5, pBtn);
        ++r;
    }
}

void DevCloudRecords::OnCancelShare()
{
    const int r = sender() ? sender()->property("row").toInt() : -1;
    if (r < 0 || r >= int(m_lstShare.size()))
        return;
    if (MyMessagBox::ShowMsg(1, tr("Cancel sharing the device?")) != 1)
        return;
    const CShareDevInfo share = *std::next(m_lstShare.begin(), r);
    const int nRet = CServiceManager::GetInstance()->MyCloudUnShareDevice(share);
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nRet)));
    Refresh();
}
