/*
 * Offers the devices in a combo box and the channels of the selected one in a tree with check
 * marks. A service event passes through refresh_list and a short delay to ReloadDevices, which
 * refills the device map, then the combo box, then the tree; a choice by the user rebuilds just
 * the tree. The map is the cache the other methods read, so names and login states are as old as
 * the last reload. The selection is remembered by id and by name, which lets it survive a reload.
 */
#include "behaviorpanel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QComboBox>
#include <QFrame>
#include <QListView>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int kNodeDevice = 2;
const int kNodeChannel = 4;
// Returned by GetSelDevState in place of a login state when no known device is selected. It shares
// the int with the real states, of which 1 is the one BuildChannelTree loads channels for.
const int kNoDevice = 2004;

} // namespace

BehaviorPanel::BehaviorPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BehaviorPanel"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(0, 6, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pOuter->addWidget(pFrame);
    auto* pLayout = new QVBoxLayout(pFrame);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(0, 2, 0, 0);
    m_pCbxDevice = new QComboBox(pFrame);
    m_pCbxDevice->setObjectName(QStringLiteral("cbxDevice"));
    m_pCbxDevice->setView(new QListView(m_pCbxDevice));
    pLayout->addWidget(m_pCbxDevice);
    m_pTree = new TreeViewEx(pFrame);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pTree, 1);
    // Created without a parent, so the destructor has to delete it.
    m_pModel = new TreeModel(m_pTree, true, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, m_pTree));
    // The signal activated comes from a choice by the user and not from setCurrentIndex.
    // FillDeviceCombo can therefore set the selection without building the tree a second time.
    connect(m_pCbxDevice, qOverload<int>(&QComboBox::activated), this, &BehaviorPanel::OnVCAChanged);
    connect(this, &BehaviorPanel::refresh_list, this, &BehaviorPanel::OnRefreshDevList);
    // Attached last, when the widgets and connections an event leads to are in place.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

BehaviorPanel::~BehaviorPanel()
{
    // Detached first, so no new event is sent to a panel that is being taken down. The view then
    // lets go of the model before the model is deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void BehaviorPanel::Update(CEventBean* pEvent)
{
    // Only emits a signal and touches no widget. If the call comes from another thread, Qt queues
    // the signal and the slot runs in the panel's own thread.
    if (pEvent && (pEvent->nType == EVENT_DEVICES_CHANGED || pEvent->nType == EVENT_CHANNELS_CHANGED))
        emit refresh_list();
}

int BehaviorPanel::QueryDevices(QList<CDeviceBean>& lstDev)
{
    const QSet<tagDeviceType> types{static_cast<tagDeviceType>(0)};
    const QSet<tagDevSubType> kinds{static_cast<tagDevSubType>(1), static_cast<tagDevSubType>(36869)};
    return CServiceManager::GetInstance()->DevQueryListByType(types, kinds, lstDev);
}

int BehaviorPanel::QueryChannels(qint64 lDevId, std::list<CChannelBean>& lstChn)
{
    return CServiceManager::GetInstance()->DevGetChannelList(lDevId, static_cast<tagChannelType>(0), 3, lstChn);
}

void BehaviorPanel::ReloadDevices()
{
    ++m_nReloads;
    LoadDevices();
    FillDeviceCombo();
}

void BehaviorPanel::LoadDevices()
{
    // Cleared before the query, so a failed query leaves no devices, and FillDeviceCombo then
    // empties the combo box and the tree.
    m_mapDevice.clear();
    QList<CDeviceBean> lstDev;
    const int rc = QueryDevices(lstDev);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    for (const CDeviceBean& dev : lstDev) {
        // A device skipped here is missing from the map, so the combo box, the tree and
        // GetSelDevState do not know it either.
        if (dev.nAccessKind == 1 || dev.nAccessKind == 2 || dev.nProtocol == 2)
            continue;
        m_mapDevice.emplace(dev.lDevId, dev);
    }
}

void BehaviorPanel::FillDeviceCombo()
{
    m_pCbxDevice->clear();
    // The device selected before, by id; by name when that id is gone.
    qint64 lSelId = m_mapDevice.count(m_lDevId) ? m_lDevId : 0;
    for (const auto& it : m_mapDevice) {
        m_pCbxDevice->addItem(QString::fromStdString(it.second.strName), it.first);
        // If device 5 was removed and added again as 9 under the same name, id 5 is gone and the
        // name selects 9. The first match wins, because lSelId is no longer 0 after it.
        if (lSelId == 0 && !m_strDevName.empty() && it.second.strName == m_strDevName)
            lSelId = it.first;
    }
    // Zero means that nothing was found, so the map's first device is taken.
    if (lSelId == 0 && !m_mapDevice.empty())
        lSelId = m_mapDevice.begin()->first;
    if (lSelId != 0) {
        m_pCbxDevice->setCurrentIndex(m_pCbxDevice->findData(lSelId));
        m_strDevName = m_mapDevice[lSelId].strName;
    }
    // Becomes 0 when there are no devices, while m_strDevName keeps the last name. The next
    // successful reload can thus find the device by its name.
    m_lDevId = lSelId;
    BuildChannelTree(lSelId, true);
}

void BehaviorPanel::OnVCAChanged(int)
{
    // No device has this id, so with nothing selected the tree below is left empty.
    qint64 lId = -1;
    if (m_pCbxDevice->currentIndex() >= 0) {
        lId = m_pCbxDevice->currentData().toLongLong();
        auto it = m_mapDevice.find(lId);
        if (it != m_mapDevice.end())
            m_strDevName = it->second.strName;
        m_lDevId = lId;
    }
    BuildChannelTree(lId, true);
}

void BehaviorPanel::BuildChannelTree(qint64 lDevId, bool bKeepState)
{
    // BeginReload and EndReload belong together, so a return between them would leave the reload
    // open. With bKeepState set, both are asked to keep the tree's state.
    m_pModel->BeginReload(bKeepState, true);
    auto it = m_mapDevice.find(lDevId);
    if (it != m_mapDevice.end()) {
        TreeItem* pDevNode = AppendDeviceNode(it->second, nullptr);
        // A device that is not logged in gets its node but no channels. A failed channel query
        // looks the same and shows no message.
        if (it->second.nLoginState == 1) {
            m_lstChannel.clear();
            if (QueryChannels(lDevId, m_lstChannel) == 0) {
                for (const CChannelBean& chn : m_lstChannel) {
                    // One ability of the two is enough; a channel with neither cannot be picked
                    // for a search.
                    if (chn.nVcaAbilityA != 0 || chn.nVcaAbilityB != 0)
                        AppendChannelNode(chn, pDevNode);
                }
            }
        }
    }
    m_pModel->EndReload(true, bKeepState);
    m_pTree->expandAll();
}

TreeItem* BehaviorPanel::AppendDeviceNode(const CDeviceBean& dev, TreeItem* pParent)
{
    TreeItem proto;
    CTreeItemBean bean;
    bean.varId = dev.lDevId;
    bean.lNodeType = kNodeDevice;
    bean.strText = QString::fromStdString(dev.strName);
    bean.nState = dev.nLoginState;
    proto.SetBean(bean);
    // The prototype ends with this method, so the returned item is the one to use as the parent of
    // the channel nodes.
    return m_pModel->AppendItem(&proto, pParent);
}

TreeItem* BehaviorPanel::AppendChannelNode(const CChannelBean& chn, TreeItem* pParent)
{
    TreeItem proto;
    CTreeItemBean bean;
    bean.varId = chn.lChnId;
    bean.lNodeType = kNodeChannel;
    bean.strText = QString::fromStdString(chn.strName);
    bean.nState = 0;
    bean.nState2 = chn.nExtState;
    proto.SetBean(bean);
    const bool online = chn.nStatus == 1;
    if (chn.bPtz)
        proto.SetIcon(online ? QStringLiteral(":/pic/tree_node/chn_video_ptz.png")
                             : QStringLiteral(":/pic/tree_node/chn_video_ptz_offline.png"));
    else
        proto.SetIcon(online ? QStringLiteral(":/pic/tree_node/dev_ipc.png")
                             : QStringLiteral(":/pic/tree_node/dev_ipc_offline.png"));
    return m_pModel->AppendItem(&proto, pParent);
}

bool BehaviorPanel::GetCheckedChannels(QList<qint64>& lstChn)
{
    lstChn.clear();
    // The list order sets the order of the ids in the result: those of type 10 come before 8 and
    // 9. The channel nodes built in this class have type 4.
    for (int type : {3, 4, 5, 6, 10, 8, 9}) {
        QList<qint64> ids;
        m_pModel->GetCheckedIds(ids, type, true, true);
        lstChn += ids;
    }
    return !lstChn.isEmpty();
}

bool BehaviorPanel::GetSelDevName(std::string& strName)
{
    strName = m_strDevName;
    return !m_strDevName.empty();
}

int BehaviorPanel::GetSelDevState()
{
    if (m_pCbxDevice->currentIndex() < 0)
        return kNoDevice;
    // Looks in the map and does not ask the service, so a login change shows up after the next
    // reload.
    auto it = m_mapDevice.find(m_pCbxDevice->currentData().toLongLong());
    return it == m_mapDevice.end() ? kNoDevice : it->second.nLoginState;
}

void BehaviorPanel::OnRefreshDevList()
{
    // Joins a burst of events into one reload. Events at 0, 100 and 450 ms give one reload at
    // about 500 ms, since later ones do not restart the timer. The timer is bound to this panel,
    // so it does not fire into a destroyed one.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(500, this, &BehaviorPanel::OnRefreshTree);
}

void BehaviorPanel::OnRefreshTree()
{
    // Cleared first: a notice during the reload schedules the next one.
    m_bRefreshPending = false;
    ReloadDevices();
}
