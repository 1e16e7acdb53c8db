#include "devcloud_sharelist.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString utf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), int(s.size()));
}
} // namespace

DevCloudShareList::DevCloudShareList(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareList"));
    setWindowTitle(tr("My Sharing Records"));
    SetTitle(tr("My Sharing Records"));
    resize(713, 318);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(22, 22, 22, 22);
    pMain->addSpacing(30);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    pMain->addWidget(m_pTable);
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->addStretch();
    auto* pClose = new QPushButton(tr("Close"), this);
    pRow->addWidget(pClose);
    pMain->addLayout(pRow);
    connect(pClose, &QPushButton::clicked, this, &DevCloudShareList::on_btnClose_clicked);
    connect(m_pTable, &QTableWidget::cellClicked, this, &DevCloudShareList::on_tableWidget_cellClicked);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTable->setColumnCount(6);
    m_pTable->setHorizontalHeaderLabels({tr("Device Name"), tr("Share To"), tr("User Permissions"), tr("Valid Until"),
                                         tr("Remarks"), tr("Operation")});
    const int kWidths[] = {100, 80, 110, 125, 120};
    for (int c = 0; c < 5; ++c)
        m_pTable->setColumnWidth(c, kWidths[c]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->verticalHeader()->hide();
    pClose->setObjectName(QStringLiteral("btnPublic"));
    TxtRc::SetDefaultButton(pClose);
    Refresh();
}

void DevCloudShareList::Refresh()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_vecShareInfo.clear();
    // What the service filled in is shown, also after a failed read.
    std::list<CShareDevInfo> lstShare;
    CServiceManager::GetInstance()->MyCloudGetShareList(lstShare);
    for (const CShareDevInfo& s : lstShare) {
        const int n = m_pTable->rowCount();
        m_pTable->setRowCount(n + 1);
        m_pTable->setItem(n, 0, new QTableWidgetItem(utf8(s.strDevName)));
        m_pTable->setItem(n, 1, new QTableWidgetItem(utf8(s.strShareTo)));
        m_pTable->setItem(n, 2, new QTableWidgetItem(utf8(s.strRights)));
        m_pTable->setItem(n, 3, new QTableWidgetItem(utf8(CCommonUtil::GetLocalTimeString(s.nValidUntil))));
        m_pTable->setItem(n, 4, new QTableWidgetItem(utf8(s.strRemarks)));
        auto* pCancel = new QTableWidgetItem(tr("Cancel Sharing"));
        pCancel->setForeground(QColor(0x33, 0x66, 0xCC));
        m_pTable->setItem(n, 5, pCancel);
        m_vecShareInfo.push_back(s);
    }
}

void DevCloudShareList::on_btnClose_clicked()
{
    reject();
}

void DevCloudShareList::on_tableWidget_cellClicked(int row, int column)
{
    if (column != 5 || row < 0 || row >= int(m_vecShareInfo.size()))
        return;
    const int nRet = CServiceManager::GetInstance()->MyCloudUnShareDevice(m_vecShareInfo[size_t(row)]);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    Refresh();
}
