#include "face/task/face_configdevice.h"

#include "face/lib/face_notice.h"
#include "face/task/devmonitorcapacitythread.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString deviceIcon(const CDeviceBean& dev)
{
    const bool online = dev.nStatus == 1;
    const char* kind = dev.nDevType == 1 ? "nvr" : dev.nDevType == 2 ? "ipc" : "unknown";
    return QStringLiteral(":/pic/tree_node/dev_%1%2.png").arg(QLatin1String(kind), online ? QString() : QStringLiteral("_offline"));
}

} // namespace

FaceConfigDevice::FaceConfigDevice(bool bEdit, QWidget* parent) : QWidget(parent), m_bEdit(bEdit)
{
    setObjectName(QStringLiteral("FaceConfigDevice"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(20, 10, 20, 10);
    auto* pTop = new QHBoxLayout;
    auto* pCaption = new QLabel(tr("Face(s) selected:"), this);
    m_pFaceNum = new QLabel(QStringLiteral("0"), this);
    m_pFaceNum->setObjectName(QStringLiteral("LabelFaceNum"));
    pTop->addWidget(pCaption);
    pTop->addWidget(m_pFaceNum);
    pTop->addStretch();
    pLayout->addLayout(pTop);
    if (m_bEdit) {
        pCaption->hide();
        m_pFaceNum->hide();
    }
    auto* pHeader = new QPushButton(tr("Select Monitoring Device"), this);
    pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    pLayout->addWidget(pHeader);
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("olistPanel"));
    m_pTree->header()->hide();
    pLayout->addWidget(m_pTree, 1);
    auto* pTip = new QLabel(tr("(Please ensure sufficient remaining capacity on device)"), this);
    pTip->setObjectName(QStringLiteral("lblTip"));
    pLayout->addWidget(pTip);
    if (m_bEdit)
        pTip->hide();
    connect(m_pTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int) { emit devices_changed(); });
    ReloadTree();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
    if (!m_bEdit)
        StartCapacityQuery();
}

FaceConfigDevice::~FaceConfigDevice()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    if (m_pCapThread)
        m_pCapThread->Abandon();
}

void FaceConfigDevice::Update(CEventBean* pEvent)
{
    if (pEvent && (pEvent->nType == 33 || pEvent->nType == 34))
        QMetaObject::invokeMethod(this, "ReloadTree", Qt::QueuedConnection);
}

void FaceConfigDevice::StartCapacityQuery()
{
    auto* pThread = new DevMonitorCapacityThread(std::list<qint64>(m_lstTreeDevId.begin(), m_lstTreeDevId.end()));
    m_pCapThread = pThread;
    connect(pThread, &QThread::finished, this, [this, pThread]() {
        m_pCapThread = nullptr;
        for (const CDevMonitorCapacityInfo& c : pThread->Result())
            m_mapCapacity.insert(c.m_lDevId, c);
        pThread->deleteLater();
        QTimer::singleShot(500, this, &FaceConfigDevice::ReloadTree);
    });
    pThread->start();
}

void FaceConfigDevice::SetFaceCount(int nCount)
{
    m_pFaceNum->setText(QString::number(nCount));
}

QTreeWidgetItem* FaceConfigDevice::DeviceItem(qint64 devId) const
{
    for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole + 1).toInt() == 2 && (*it)->data(0, Qt::UserRole).toLongLong() == devId)
            return *it;
    }
    return nullptr;
}

void FaceConfigDevice::SetChecked(qint64 devId, bool bChecked)
{
    if (QTreeWidgetItem* it = DeviceItem(devId))
        it->setCheckState(0, bChecked ? Qt::Checked : Qt::Unchecked);
}

void FaceConfigDevice::AddOrg(const COrgBean& org, QTreeWidgetItem* parent, const QList<qint64>& checked)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    auto* pOrg = new QTreeWidgetItem;
    pOrg->setText(0, QString::fromStdString(org.strName));
    pOrg->setIcon(0, QIcon(QStringLiteral(":/pic/tree_node/group_new_normal.png")));
    pOrg->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(org.lOrgId));
    pOrg->setData(0, Qt::UserRole + 1, 0);
    std::list<COrgBean> children;
    const int rcOrg = svc->OrgGetOrgList(org.lOrgId, children);
    std::list<CDeviceBean> devices;
    const int rcDev = svc->OrgGetDevList(org.lOrgId, devices);
    if (rcOrg != 0 || rcDev != 0) {
        FaceNotice::Error(rcOrg != 0 ? rcOrg : rcDev);
        delete pOrg;
        return;
    }
    for (const COrgBean& child : children)
        AddOrg(child, pOrg, checked);
    for (const CDeviceBean& dev : devices) {
        if (!(dev.ulAbility & kAbilityFaceMonitor))
            continue;
        auto* pDev = new QTreeWidgetItem(pOrg);
        QString text = QString::fromStdString(dev.strName);
        const auto cap = m_mapCapacity.constFind(dev.lDevId);
        if (cap != m_mapCapacity.constEnd())
            text += tr("(Remaining capacity for face monitoring: %1)").arg(cap->m_nMaxNum - cap->m_nUsedNum);
        pDev->setText(0, text);
        pDev->setIcon(0, QIcon(deviceIcon(dev)));
        pDev->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(dev.lDevId));
        pDev->setData(0, Qt::UserRole + 1, 2);
        pDev->setFlags(pDev->flags() | Qt::ItemIsUserCheckable);
        pDev->setCheckState(0, checked.contains(dev.lDevId) ? Qt::Checked : Qt::Unchecked);
        m_lstTreeDevId << dev.lDevId;
    }
    if (pOrg->childCount() == 0) {
        delete pOrg;
        return;
    }
    if (parent)
        parent->addChild(pOrg);
    else
        m_pTree->addTopLevelItem(pOrg);
}

void FaceConfigDevice::ReloadTree()
{
    QList<qint64> checked;
    if (!m_bFixed) {
        for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole + 1).toInt() == 2 && (*it)->checkState(0) == Qt::Checked)
                checked << (*it)->data(0, Qt::UserRole).toLongLong();
        }
    }
    const QSignalBlocker block(m_pTree);
    m_pTree->clear();
    m_lstTreeDevId.clear();
    if (m_bFixed) {
        auto* pHead = new QTreeWidgetItem(m_pTree);
        pHead->setText(0, tr("Selected Device"));
        for (qint64 id : m_lstFixed) {
            CDeviceBean dev;
            CServiceManager::GetInstance()->DevGetElement(id, dev);
            auto* pDev = new QTreeWidgetItem(pHead);
            pDev->setText(0, QString::fromStdString(dev.strName));
            pDev->setIcon(0, QIcon(deviceIcon(dev)));
            pDev->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(id));
            pDev->setData(0, Qt::UserRole + 1, 2);
        }
        m_pTree->expandAll();
        return;
    }
    std::list<COrgBean> tops;
    const int rc = CServiceManager::GetInstance()->OrgGetOrgList(0, tops);
    if (rc != 0) {
        FaceNotice::Error(rc);
        return;
    }
    for (const COrgBean& org : tops)
        AddOrg(org, nullptr, checked);
    m_pTree->expandAll();
}

void FaceConfigDevice::SetTaskInfo(const CFaceTaskInfo& task)
{
    const QList<qint64> devs(task.m_listDevId.begin(), task.m_listDevId.end());
    m_bFixed = !devs.isEmpty() && (task.m_mapFace.empty() || task.m_nStatus == 0);
    m_lstFixed = devs;
    ReloadTree();
    if (!m_bFixed) {
        for (qint64 id : devs)
            SetChecked(id, true);
    }
}

bool FaceConfigDevice::GetTaskInfo(CFaceTaskInfo& task) const
{
    QList<qint64> ids;
    if (m_bFixed) {
        ids = m_lstFixed;
    } else {
        for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole + 1).toInt() == 2 && (*it)->checkState(0) == Qt::Checked)
                ids << (*it)->data(0, Qt::UserRole).toLongLong();
        }
    }
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one device."), QString(), -1, QString()));
        return false;
    }
    if (ids.size() > kMaxDevices) {
        FaceNotice::Warn(tr("Up to %1 devices allowed.").arg(int(kMaxDevices)));
        return false;
    }
    for (qint64 id : ids)
        task.m_listDevId.push_back(id);
    return true;
}
