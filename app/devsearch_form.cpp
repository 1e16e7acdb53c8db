/*
 * Collects discovery answers and shows those of one sub type as tickable rows. An answer enters
 * through Update, crosses to the form's thread by a queued signal and is kept in m_lstFound
 * whatever its sub type. m_lstShown holds the filtered ones and must stay parallel to the table's
 * rows, because ReportTicked finds the device by row number. A change of sub type rebuilds the
 * rows from what was found, while a refresh starts from nothing.
 */
#include "devsearch_form.h"

#include "fullmode_types.h"

#include "svc/servicemanager.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Address and port together identify a device, so two ports at one IP make two entries.
bool SameAddress(const CDiscoveryBean& a, const CDiscoveryBean& b)
{
    return a.strIp == b.strIp && a.nPort == b.nPort;
}

} // namespace

DevSearchForm::DevSearchForm(QWidget* parent)
    : WaitTaskWidget(parent, false, true)
{
    RegisterFullModeTypes();
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(0, 2, this);
    m_pTable->setObjectName(QStringLiteral("tableSearch"));
    m_pTable->setHorizontalHeaderLabels({tr("Device Name"), tr("IP")});
    // The name takes what the address leaves; nothing scrolls sideways.
    m_pTable->horizontalHeader()->setStretchLastSection(false);
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setShowGrid(false);
    pLayout->addWidget(m_pTable);

    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setInterval(kRefreshMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &DevSearchForm::on_btnRefresh_clicked);
    // Queued, because Update runs on the library's thread and widgets may be touched only on the
    // form's; Qt needs the argument type registered for this.
    connect(this, &DevSearchForm::sigDiscovered, this, &DevSearchForm::OnDiscovered, Qt::QueuedConnection);
    connect(m_pTable, &QTableWidget::itemPressed, this, &DevSearchForm::OnTablePressed);
    connect(m_pTable, &QTableWidget::itemChanged, this, &DevSearchForm::OnItemChanged);

    // Attached after the connections, so that an early answer already finds its slot.
    CServiceManager::GetInstance()->DevOnvifAttachEvent(this);
    on_btnRefresh_clicked();
}

DevSearchForm::~DevSearchForm()
{
    CServiceManager::GetInstance()->DevOnvifDetachEvent(this);
}

void DevSearchForm::Update(CDiscoveryBean* pData)
{
    if (pData)
        emit sigDiscovered(*pData);
}

void DevSearchForm::SetDevSubType(int nDevSubType)
{
    m_nDevSubType = nDevSubType;
    RebuildRows();
}

void DevSearchForm::on_btnRefresh_clicked()
{
    m_lstFound.clear();
    RebuildRows();
    // Starting a running timer begins the 30000 ms anew: a refresh by hand after 20 s puts the
    // next automatic one at 50 s.
    m_pRefreshTimer->start();
    CServiceManager::GetInstance()->DevOnvifDiscovery();
}

void DevSearchForm::OnDiscovered(CDiscoveryBean oDevice)
{
    for (const CDiscoveryBean& found : m_lstFound) {
        if (SameAddress(found, oDevice))
            return;
    }
    // Kept before the filter, so that SetDevSubType can show it later without a new search.
    m_lstFound.append(oDevice);
    if (oDevice.nDevSubType == m_nDevSubType)
        AddRow(oDevice);
}

void DevSearchForm::AddRow(const CDiscoveryBean& oDevice)
{
    // Silences the table's own signals while cells are set, so that filling a row does not reach
    // OnItemChanged.
    const QSignalBlocker blocker(m_pTable);
    const int nRow = m_pTable->rowCount();
    m_pTable->insertRow(nRow);
    QTableWidgetItem* pName = new QTableWidgetItem(QString::fromStdString(oDevice.strName));
    pName->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    pName->setCheckState(Qt::Unchecked);
    m_pTable->setItem(nRow, 0, pName);
    QTableWidgetItem* pIp = new QTableWidgetItem(QString::fromStdString(oDevice.strIp));
    pIp->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_pTable->setItem(nRow, 1, pIp);
    m_lstShown.append(oDevice);
}

// Rows are made afresh and unticked, so a tick does not survive a change of sub type.
void DevSearchForm::RebuildRows()
{
    {
        const QSignalBlocker blocker(m_pTable);
        m_pTable->setRowCount(0);
    }
    m_lstShown.clear();
    for (const CDiscoveryBean& found : m_lstFound) {
        if (found.nDevSubType == m_nDevSubType)
            AddRow(found);
    }
}

void DevSearchForm::OnTablePressed()
{
    ReportTicked();
}

void DevSearchForm::OnItemChanged(QTableWidgetItem* pItem)
{
    if (pItem && pItem->column() == 0 && pItem->checkState() == Qt::Checked)
        ReportTicked();
}

void DevSearchForm::ReportTicked()
{
    for (int nRow = 0; nRow < m_pTable->rowCount() && nRow < m_lstShown.size(); ++nRow) {
        QTableWidgetItem* pItem = m_pTable->item(nRow, 0);
        if (!pItem || pItem->checkState() != Qt::Checked)
            continue;
        const CDiscoveryBean& found = m_lstShown.at(nRow);
        CDeviceBean dev;
        dev.strIp = found.strIp;
        dev.nPort = found.nPort;
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CDeviceBean stored = dev;
        // The lookup works on a copy; unless it returns 0, dev keeps nothing but the address and
        // port.
        if (pSvc->GetDevInfoByIpPort(stored) == 0)
            dev = stored;
        // What was discovered wins over the stored record, and the sub type comes from this form.
        dev.strName = found.strName;
        dev.strIp = found.strIp;
        dev.nPort = found.nPort;
        dev.nFullMode = 1;
        dev.nDevSubType = m_nDevSubType;
        // A fresh record, so that the check is given only address, port and sub type -1; bAdded is
        // true for the result 7 alone.
        CDeviceBean probe;
        probe.strIp = found.strIp;
        probe.nPort = found.nPort;
        probe.nDevSubType = -1;
        const bool bAdded = pSvc->LoginDevCheckExist(probe) == 7;
        QList<CDeviceBean> lst{dev};
        emit sigTableCurrentChange(lst, bAdded);
        return;
    }
}
