#include "devcloud_list.h"

#include "decode_manager_viewex.h"
#include "devcloud_info.h"
#include "devmgr/dev_opdelegate.h"
#include "devcloud_records.h"
#include "devcloud_sharedlg.h"
#include "devmgr/encode/devencodecfg.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kStatusRole = Qt::UserRole + 2;
constexpr int kMaxManaged = 64;

// Keeps the rows of one status: 0 all, 1 online, 2 offline.
class StatusProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetStatus(int n)
    {
        m_nStatus = n;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (m_nStatus == 0)
            return true;
        const bool bOnline = DevCloudList::IsOnline(sourceModel()->index(row, 0, parent).data(kStatusRole).toInt());
        return m_nStatus == 1 ? bOnline : !bOnline;
    }

private:
    int m_nStatus = 0;
};

} // namespace

DevCloudList::DevCloudList(Kind eKind, QWidget* parent)
    : QWidget(parent)
    , m_eKind(eKind)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);
    if (eKind == kShare) {
        // The title of the shared list toggles its table.
        m_pTitle = new QFrame(this);
        m_pTitle->setObjectName(QStringLiteral("oTitle"));
        auto* pRow = new QHBoxLayout(m_pTitle);
        pRow->setContentsMargins(9, 4, 9, 4);
        auto* pLabel = new QLabel(tr("Shared Devices"), m_pTitle);
        pLabel->setObjectName(QStringLiteral("lblTitle"));
        pRow->addWidget(pLabel);
        pRow->addStretch();
        m_pTitle->installEventFilter(this);
        pMain->addWidget(m_pTitle);
    }
    m_pTools = new QFrame(this);
    m_pTools->setObjectName(QStringLiteral("ToolPanel"));
    auto* pTools = new QHBoxLayout(m_pTools);
    pTools->setContentsMargins(9, 6, 9, 6);
    pTools->setSpacing(6);
    pMain->addWidget(m_pTools);
    switch (eKind) {
    case kMine:
        connect(AddButton(QStringLiteral("btnAdd"), tr("Add"), nullptr), &QPushButton::clicked, this,
                &DevCloudList::click_AddBtn);
        AddButton(QStringLiteral("btnEdit"), tr("Edit"), SLOT(OnEdit()));
        AddButton(QStringLiteral("btnRelease"), tr("Cancel Manage"), SLOT(OnRelease()));
        AddButton(QStringLiteral("btnTimeSync"), tr("Time Sync"), SLOT(OnTimeSync()));
        break;
    case kShare:
        AddButton(QStringLiteral("btnEdit"), tr("Edit"), SLOT(OnEdit()));
        AddButton(QStringLiteral("btnRelease"), tr("Cancel Manage"), SLOT(OnRelease()));
        AddButton(QStringLiteral("btnCancelShare"), tr("Cancel Sharing"), SLOT(OnCancelShare()));
        AddButton(QStringLiteral("btnTimeSync"), tr("Time Sync"), SLOT(OnTimeSync()));
        break;
    case kAllOwn:
        AddButton(QStringLiteral("btnManage"), tr("Add Manage"), SLOT(OnManage()));
        AddButton(QStringLiteral("btnRelease"), tr("Cancel Manage"), SLOT(OnRelease()));
        connect(AddButton(QStringLiteral("btnAdd"), tr("Add"), nullptr), &QPushButton::clicked, this,
                &DevCloudList::click_AddBtn);
        AddButton(QStringLiteral("btnEdit"), tr("Edit"), SLOT(OnEdit()));
        AddButton(QStringLiteral("btnDelete"), tr("Delete"), SLOT(OnDelete()));
        AddButton(QStringLiteral("btnShare"), tr("Share"), SLOT(OnShare()));
        AddButton(QStringLiteral("btnRecords"), tr("Sharing Records"), SLOT(OnRecords()));
        break;
    case kAllShared:
        AddButton(QStringLiteral("btnManage"), tr("Add Manage"), SLOT(OnManage()));
        AddButton(QStringLiteral("btnRelease"), tr("Cancel Manage"), SLOT(OnRelease()));
        AddButton(QStringLiteral("btnCancelShare"), tr("Cancel Sharing"), SLOT(OnCancelShare()));
        break;
    }
    pTools->addStretch();
    if (eKind == kAllOwn || eKind == kAllShared) {
        auto* pFilter = new QComboBox(m_pTools);
        pFilter->setObjectName(QStringLiteral("oStatusCbx"));
        pFilter->addItem(tr("All"));
        pFilter->addItem(tr("Online"));
        pFilter->addItem(tr("Offline"));
        connect(pFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevCloudList::SetStatusFilter);
        pTools->addWidget(new QLabel(tr("Status"), m_pTools));
        pTools->addWidget(pFilter);
    }

    m_pModel = new QStandardItemModel(this);
    QStringList headers{tr("No."), tr("Device Name"), tr("Local Name"), tr("IP Address"), tr("Model"), tr("Status"),
                        tr("Configuration")};
    if (Shared())
        headers << tr("Owner") << tr("Valid Until");
    if (eKind == kAllOwn || eKind == kAllShared)
        headers << tr("Managed");
    headers << tr("Operation");
    m_nOpColumn = headers.size() - 1;
    m_pModel->setHorizontalHeaderLabels(headers);
    m_pProxy = new StatusProxy(this);
    m_pProxy->setSourceModel(m_pModel);
    auto* pView = new DecodeManagerViewEx(this);
    m_pTable = pView;
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setModel(m_pProxy);
    m_pTable->setSortingEnabled(true);
    m_pTable->sortByColumn(0, Qt::AscendingOrder);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTable, &QWidget::customContextMenuRequested, this, &DevCloudList::OnContextMenu);
    m_pTable->setItemDelegateForColumn(m_nOpColumn, new DevOpDelegate(pView, m_nOpColumn, this));
    // The row's painted buttons: the press has made it the one checked row.
    connect(pView, &DevOpTableView::sigDevEdit, this, &DevCloudList::OnEdit);
    connect(pView, &DevOpTableView::sigDelDlg, this, &DevCloudList::OnRelease);
    connect(pView, &DevOpTableView::sigRemote, this, &DevCloudList::OnRemote);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &DevCloudList::OnItemChanged);
    // Section 0 of the header toggles the checks and keeps the sort.
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    connect(pHeader, &QHeaderView::sectionPressed, this, [this, pHeader](int nSection) {
        m_bCheckPress = nSection == 0;
        m_nSortColumn = pHeader->sortIndicatorSection();
        m_eSortOrder = pHeader->sortIndicatorOrder();
    });
    connect(pHeader, &QHeaderView::sortIndicatorChanged, this, [this](int nSection, Qt::SortOrder eOrder) {
        if (!m_bCheckPress || nSection != 0)
            return;
        m_bCheckPress = false;
        if (nSection != m_nSortColumn || eOrder != m_eSortOrder)
            m_pTable->sortByColumn(m_nSortColumn, m_eSortOrder);
    });
    connect(pHeader, &QHeaderView::sectionClicked, this, [this](int nSection) {
        m_bCheckPress = false;
        if (nSection == 0)
            ToggleAllChecks();
    });
    pMain->addWidget(m_pTable, 1);
}

QPushButton* DevCloudList::AddButton(const QString& strName, const QString& strText, const char* slot)
{
    auto* pBtn = new QPushButton(strText, m_pTools);
    pBtn->setObjectName(strName);
    pBtn->setMinimumHeight(30);
    const QString strIcon = ButtonIcon(strName);
    if (!strIcon.isEmpty()) {
        pBtn->setIcon(QIcon(strIcon));
        pBtn->setIconSize(QSize(24, 24));
    }
    m_pTools->layout()->addWidget(pBtn);
    if (slot)
        connect(pBtn, SIGNAL(clicked()), this, slot);
    return pBtn;
}

QString DevCloudList::ButtonIcon(const QString& strName)
{
    static const QHash<QString, QString> kIcons{
        {QStringLiteral("btnAdd"), QStringLiteral(":/pic/button/add_normal.png")},
        {QStringLiteral("btnEdit"), QStringLiteral(":/pic/button/edit_normal.png")},
        {QStringLiteral("btnDelete"), QStringLiteral(":/pic/button/del_normal.png")},
        {QStringLiteral("btnManage"), QStringLiteral(":/pic/button/config.png")},
        {QStringLiteral("btnRelease"), QStringLiteral(":/pic/button/relieve_manage.png")},
        {QStringLiteral("btnShare"), QStringLiteral(":/pic/button/share_normal.png")},
        {QStringLiteral("btnRecords"), QStringLiteral(":/pic/button/share_records_normal.png")},
        {QStringLiteral("btnCancelShare"), QStringLiteral(":/pic/button/share_cancel_normal.png")},
        {QStringLiteral("btnTimeSync"), QStringLiteral(":/pic/button/time_sync_normal.png")},
    };
    return kIcons.value(strName);
}

QPushButton* DevCloudList::Button(const QString& strName) const
{
    return m_pTools->findChild<QPushButton*>(strName);
}

bool DevCloudList::IsOnline(int nStatus)
{
    // 2014 and 5095 are online states with a remark.
    return nStatus == 1 || nStatus == 2014 || nStatus == 5095;
}

QString DevCloudList::StatusText(const CDeviceBean& dev)
{
    switch (dev.nStatus) {
    case 1:
        return tr("Online");
    case 2014:
        return tr("Online(server mode)");
    case 5095:
        return tr("Online(bind alarm fail)");
    default:
        return tr("Offline");
    }
}

void DevCloudList::SetDevList(const std::list<CDeviceBean>& lstDev, bool bClearChecks)
{
    m_lstDev = lstDev;
    if (bClearChecks) {
        m_lstChecked.clear();
    } else {
        QSet<DEV_ID> listed;
        for (const CDeviceBean& dev : m_lstDev)
            listed.insert(dev.lDevId);
        for (int i = m_lstChecked.size() - 1; i >= 0; --i) {
            if (!listed.contains(m_lstChecked[i]))
                m_lstChecked.removeAt(i);
        }
    }
    Fill();
}

void DevCloudList::Refresh()
{
    static const tagDevCloudType kSets[] = {DEV_CLOUD_MANAGED, DEV_CLOUD_SHARED_MANAGED, DEV_CLOUD_ALL,
                                            DEV_CLOUD_SHARED};
    std::list<CDeviceBean> lst;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(kSets[m_eKind], lst);
    SetDevList(lst, true);
}

void DevCloudList::Fill()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_bFilling = true;
    m_pModel->removeRows(0, m_pModel->rowCount());
    int nNo = 0;
    for (const CDeviceBean& dev : m_lstDev) {
        QList<QStandardItem*> row;
        auto* pFirst = new QStandardItem;
        pFirst->setData(++nNo, Qt::DisplayRole);
        pFirst->setCheckable(true);
        pFirst->setCheckState(m_lstChecked.contains(dev.lDevId) ? Qt::Checked : Qt::Unchecked);
        pFirst->setData(QVariant::fromValue<qint64>(dev.lDevId), kIdRole);
        pFirst->setData(dev.nStatus, kStatusRole);
        row << pFirst;
        row << new QStandardItem(QString::fromStdString(dev.strName));
        // The local name, once per reload.
        row << new QStandardItem(QString::fromStdString(pSvc->MyCloudGetAlias(dev.lDevId)));
        row << new QStandardItem(QString::fromStdString(dev.strIp));
        row << new QStandardItem(QString::fromStdString(dev.strModel));
        row << new QStandardItem(StatusText(dev));
        row << new QStandardItem(QString::fromStdString(dev.strDevConfig));
        if (Shared()) {
            row << new QStandardItem(QString::fromStdString(dev.strOwner));
            row << new QStandardItem(QDateTime::fromSecsSinceEpoch(dev.nValidUntil).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        if (m_eKind == kAllOwn || m_eKind == kAllShared)
            row << new QStandardItem(dev.nManaged ? tr("Yes") : tr("No"));
        row << new QStandardItem;
        m_pModel->appendRow(row);
    }
    m_bFilling = false;
}

std::list<DEV_ID> DevCloudList::CheckedWhere(const std::function<bool(const CDeviceBean&)>& fnKeep) const
{
    std::list<DEV_ID> lstId;
    for (DEV_ID id : m_lstChecked) {
        const CDeviceBean* pDev = Find(id);
        if (pDev && fnKeep(*pDev))
            lstId.push_back(id);
    }
    return lstId;
}

const CDeviceBean* DevCloudList::Find(DEV_ID id) const
{
    for (const CDeviceBean& dev : m_lstDev) {
        if (dev.lDevId == id)
            return &dev;
    }
    return nullptr;
}

void DevCloudList::SetChecked(DEV_ID id, bool bChecked)
{
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        QStandardItem* pItem = m_pModel->item(r, 0);
        if (pItem->data(kIdRole).toLongLong() == id)
            pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }
}

void DevCloudList::OnItemChanged()
{
    if (m_bFilling)
        return;
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        QStandardItem* pItem = m_pModel->item(r, 0);
        const DEV_ID id = pItem->data(kIdRole).toLongLong();
        const bool bChecked = pItem->checkState() == Qt::Checked;
        if (bChecked && !m_lstChecked.contains(id))
            m_lstChecked.append(id);
        else if (!bChecked)
            m_lstChecked.removeAll(id);
    }
}

void DevCloudList::upateCheckedList(CHN_ID id)
{
    m_lstChecked.removeAll(id);
    SetChecked(id, false);
}

void DevCloudList::ToggleAllChecks()
{
    QSet<DEV_ID> setShown;
    for (int r = 0; r < m_pProxy->rowCount(); ++r)
        setShown.insert(m_pProxy->index(r, 0).data(kIdRole).toLongLong());
    bool bAllShown = !setShown.isEmpty();
    for (DEV_ID id : setShown)
        bAllShown = bAllShown && m_lstChecked.contains(id);
    const QList<DEV_ID> lstOld = m_lstChecked;
    for (DEV_ID id : lstOld)
        SetChecked(id, false);
    m_lstChecked.clear();
    if (bAllShown)
        return;
    for (const CDeviceBean& dev : m_lstDev) {
        if (setShown.contains(dev.lDevId))
            SetChecked(dev.lDevId, true);
    }
}

void DevCloudList::SetStatusFilter(int n)
{
    static_cast<StatusProxy*>(m_pProxy)->SetStatus(n);
}

void DevCloudList::SetTableVisible(bool bShow)
{
    m_pTable->setVisible(bShow);
    m_pTools->setVisible(bShow);
}

bool DevCloudList::IsTableVisible() const
{
    return !m_pTable->isHidden();
}

bool DevCloudList::eventFilter(QObject* pObj, QEvent* pEvent)
{
    if (pObj == m_pTitle && pEvent->type() == QEvent::MouseButtonPress)
        emit click_title();
    return QWidget::eventFilter(pObj, pEvent);
}

void DevCloudList::Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, strText));
}

void DevCloudList::OnManage()
{
    if (m_lstChecked.isEmpty()) {
        Warn(tr("Please select at least one device."));
        return;
    }
    // Only rows not managed yet count toward the limit.
    const std::list<DEV_ID> lstId = CheckedWhere([](const CDeviceBean& dev) { return !dev.nManaged; });
    if (lstId.empty()) {
        Warn(tr("The selected devices are already managed."));
        return;
    }
    if (m_nManaged + int(lstId.size()) > kMaxManaged) {
        Warn(tr("Up to %1 devices can be managed.").arg(kMaxManaged));
        return;
    }
    emit devManage_sig(lstId, true);
}

void DevCloudList::OnRelease()
{
    const std::list<DEV_ID> lstId = CheckedWhere([](const CDeviceBean& dev) { return dev.nManaged != 0; });
    if (m_lstChecked.isEmpty()) {
        Warn(tr("Please select at least one device."));
        return;
    }
    if (lstId.empty()) {
        Warn(tr("The selected devices are not managed."));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Cancel managing the selected device(s)?")) != 1)
        return;
    emit devManage_sig(lstId, false);
}

bool DevCloudList::SupportsTimeSync(const CDeviceBean& dev)
{
    if (!IsOnline(dev.nStatus) || dev.lRelateId <= 0)
        return false;
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(CHN_ID(dev.lRelateId), chn) != 0)
        return false;
    return (chn.nCapability & CLOUD_CAP_TIME_SYNC) != 0;
}

void DevCloudList::OnTimeSync()
{
    if (m_lstChecked.isEmpty()) {
        Warn(tr("Please select at least one device."));
        return;
    }
    const std::list<DEV_ID> lstId = CheckedWhere(&DevCloudList::SupportsTimeSync);
    const QList<DEV_ID> lstOld = m_lstChecked;
    for (DEV_ID id : lstOld)
        SetChecked(id, false);
    if (lstId.empty())
        return;
    if (MyMessagBox::ShowMsg(1, tr("Synchronize the time of the selected device(s) with this PC?")) != 1)
        return;
    emit timeSync_sig(lstId);
}

void DevCloudList::OnEdit()
{
    if (m_lstChecked.size() != 1) {
        Warn(m_lstChecked.isEmpty() ? tr("Please select at least one device.") : tr("Please select only one device."));
        return;
    }
    const CDeviceBean* pDev = Find(m_lstChecked.front());
    if (!pDev)
        return;
    DevCloudInfo oDlg(this);
    oDlg.SetDevice(pDev);
    if (oDlg.exec() == QDialog::Accepted)
        emit devChanged();
}

void DevCloudList::OnDelete()
{
    if (m_lstChecked.isEmpty()) {
        Warn(tr("Please select at least one device."));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Delete the selected device(s)?")) != 1)
        return;
    std::list<qint64> lstId(m_lstChecked.begin(), m_lstChecked.end());
    const int nRet = CServiceManager::GetInstance()->DevDelElements(lstId);
    if (nRet != 0)
        Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
}

void DevCloudList::OnShare()
{
    if (m_lstChecked.size() != 1) {
        Warn(m_lstChecked.isEmpty() ? tr("Please select at least one device.") : tr("Please select only one device."));
        return;
    }
    const CDeviceBean* pDev = Find(m_lstChecked.front());
    if (!pDev)
        return;
    DevCloudShareDlg oDlg(*pDev, this);
    oDlg.exec();
}

void DevCloudList::OnRecords()
{
    DevCloudRecords oDlg(this);
    oDlg.exec();
}

void DevCloudList::OnCancelShare()
{
    if (m_lstChecked.isEmpty()) {
        Warn(tr("Please select at least one device."));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Cancel sharing the device?")) != 1)
        return;
    int nOk = 0, nFailed = 0, nLast = 0;
    const QList<DEV_ID> lstId = m_lstChecked;
    for (DEV_ID id : lstId) {
        const int nRet = CServiceManager::GetInstance()->MyCloudUnShareDevice(id);
        nRet == 0 ? ++nOk : ++nFailed;
        if (nRet != 0)
            nLast = nRet;
    }
    if (nFailed == 1 && nOk == 0)
        Warn(TxtErrCode::GetInstance()->GetErrText(nLast));
    else if (nFailed > 0)
        Warn(tr("Result: %1 succeeded, %2 failed.").arg(nOk).arg(nFailed));
}

void DevCloudList::OnRemote()
{
    if (m_lstChecked.size() != 1)
        return;
    const CDeviceBean* pDev = Find(m_lstChecked.front());
    if (!pDev)
        return;
    const int nRet = pDev->lRelateId > 0 ? CServiceManager::GetInstance()->DevGotoRemoteConfig(pDev->lRelateId, 0)
                                         : int(2035);
    if (nRet != 0)
        Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
}

void DevCloudList::OnContextMenu(const QPoint& pos)
{
    const QModelIndex index = m_pTable->indexAt(pos);
    if (!index.isValid())
        return;
    const QModelIndex first = m_pProxy->mapToSource(index.sibling(index.row(), 0));
    const CDeviceBean* pDev = Find(m_pModel->item(first.row(), 0)->data(kIdRole).toLongLong());
    if (!pDev || pDev->nStatus != 1 || !pDev->nManaged)
        return;
    const CDeviceBean dev = *pDev;
    QMenu oMenu(this);
    QAction* pConfig = oMenu.addAction(tr("Configuration"));
    QAction* pRestart = oMenu.addAction(tr("Restart"));
    // The page's lists also open the encoder configuration of the device.
    QAction* pChannel = m_eKind == kMine || m_eKind == kShare ? oMenu.addAction(tr("Channel Configuration")) : nullptr;
    QAction* pChosen = oMenu.exec(m_pTable->viewport()->mapToGlobal(pos));
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    if (pChosen == pConfig) {
        nRet = pSvc->DevGotoRemoteConfig(dev.lRelateId, 0);
    } else if (pChosen == pRestart) {
        if (MyMessagBox::ShowMsg(1, tr("Restart the device now?")) != 1)
            return;
        nRet = pSvc->DevRebootSystem(dev.lDevId);
    } else if (pChosen && pChosen == pChannel) {
        CDeviceBean inst;
        nRet = pSvc->DevGetElement(dev.lRelateId, inst);
        if (nRet == 0) {
            CDevEncodeCfg oDlg(this);
            oDlg.SetDevice(inst);
            oDlg.exec();
        }
    }
    if (nRet != 0)
        Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
}
