/*
 * Builds a tree of decoder devices and their outputs from service records, and rebuilds it when
 * the wall kind, the resolution, the bindings or the service's data change. LoadDevices caches the
 * devices in m_mapDevice; the rebuild paths meet in ReloadTree, which reads the outputs afresh and
 * hands each admitted device to AddDeviceNode. Bindings are not stored here but asked for through
 * get_decchn_status while output nodes are made. Service notices enter at Update and cross to the
 * GUI thread by a queued signal. Notices and binding changes that come during the tree's own drag
 * are set aside in m_nPendingWork until the drag object is gone.
 */
#include "decoder_panel.h"
#include "decoder_panel_testseam.h"

#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "ui_decoder_panel.h"
#include "wall/wall_log.h"

#include <QComboBox>
#include <QDrag>
#include <QListView>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Log filters look for this line of "decoder_panel".
constexpr int kLineWallLimit = 86;

// Node type of the group nodes: a container, so that a group is never
// counted, bound or dropped as an output.
constexpr int kGroupNodeType = TREE_NODE_CHN_CONTAINER;

const char* const kIconBound = ":/pic/status/res_bind.png";
const char* const kIconBoundOffline = ":/pic/tree_node/chn_dc_rele_offline.png";

// The function-local static is constructed on first use and shared by all panels. An empty
// function converts to false, so callers test it before calling.
std::function<void(CDeviceBean&)>& DeviceHook()
{
    static std::function<void(CDeviceBean&)> hook;
    return hook;
}

std::function<void(CChannelBean&)>& ChannelHook()
{
    static std::function<void(CChannelBean&)> hook;
    return hook;
}

// Operator nodes and splicing nodes divide the devices whose bNodeDev is set. A device with
// bNodeDev 0 is neither, and FillDeviceCombo offers it as a unit instead.
bool IsOperatorNode(const CDeviceBean& oDev)
{
    return oDev.bNodeDev != 0 && oDev.bOperatorNode != 0;
}

bool IsSplicingNode(const CDeviceBean& oDev)
{
    return oDev.bNodeDev != 0 && oDev.bOperatorNode == 0;
}

QString Utf8(const std::string& str)
{
    return QString::fromStdString(str);
}

// Prefix (before the first "_") and short name (after it) of an output name;
// both the whole name when it has no "_".
void SplitName(const QString& strName, QString& strPrefix, QString& strShort)
{
    const int nPos = strName.indexOf(QLatin1Char('_'));
    if (nPos < 0) {
        strPrefix = strName;
        strShort = strName;
        return;
    }
    // Only the first "_" splits: "HDMI_1_2" gives the prefix "HDMI" and the short name "1_2".
    strPrefix = strName.left(nPos);
    strShort = strName.mid(nPos + 1);
}

// The outputs of a device as the tree takes them.
int ReadOutputs(DEV_ID lDevId, std::list<CChannelBean>& lstChn)
{
    const int nResult =
        CServiceManager::GetInstance()->DevGetChannelList(lDevId, CHANNEL_TYPE_DECODER_OUTPUT, 0, lstChn);
    // The hook sees records only after a successful read. On failure the code goes back to
    // ReloadTree, which then adds no node for the device.
    if (nResult == 0 && ChannelHook()) {
        for (CChannelBean& oChn : lstChn)
            ChannelHook()(oChn);
    }
    return nResult;
}

} // namespace

void wallcfg_test::SetDecoderPanelHooks(std::function<void(CDeviceBean&)> device,
                                        std::function<void(CChannelBean&)> channel)
{
    DeviceHook() = std::move(device);
    ChannelHook() = std::move(channel);
}

DecoderPanel::DecoderPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DecoderPanel)
{
    // The signals carry these names; queued receivers need them registered.
    qRegisterMetaType<DEV_ID>("DEV_ID");
    qRegisterMetaType<CHN_ID>("CHN_ID");
    ui->setupUi(this);
    ui->cbxDevType->setView(new QListView(ui->cbxDevType));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DecoderPanel::on_Filter);
    // activated fires for the user's own choice only, so the setCurrentIndex calls in
    // FillDeviceCombo and SetDevice do not run OnRxcChanged.
    connect(ui->cbxDevType, QOverload<int>::of(&QComboBox::activated), this, &DecoderPanel::OnRxcChanged);

    m_pModel = new TreeModel(ui->treeView, false, this);
    ui->treeView->SetHorizontalScroll();
    ui->treeView->setModel(m_pModel);
    ui->treeView->setItemDelegate(new TreeItemDelegate(false, false, this));
    ui->treeView->SetDragEnabled(true, false, false, false);

    // Connected before AttachServiceEvent, because a notice can arrive on the library thread as
    // soon as the panel is attached. The queued connection carries the work to the GUI thread.
    connect(this, &DecoderPanel::update_signal, this, &DecoderPanel::OnUpdate, Qt::QueuedConnection);
    LoadDevices();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DECODER);
    CServiceManager::GetInstance()->GetChnOutputCap(m_lstOutCap);
}

DecoderPanel::~DecoderPanel()
{
    // Waits for a callback in flight; none arrives afterwards.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DECODER);
    // Closing the shown panel moves the focus: the keyword box then reports
    // its hint, which must not reach the model any more.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    // The view is still alive at this point: deleting ui frees the form's struct, while the
    // widgets go later with the QWidget base. The view therefore lets go of the model before the
    // model is deleted.
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    delete ui;
}

TreeViewEx* DecoderPanel::GetTreeView() const
{
    return ui->treeView;
}

QComboBox* DecoderPanel::GetDeviceCombo() const
{
    return ui->cbxDevType;
}

void DecoderPanel::Update(CEventBean* pData)
{
    if (!pData)
        return;
    if (pData->nType != EVENT_DECODER_CHANNELS_CHANGED && pData->nType != EVENT_DECODER_CHANNELS_CHANGED_2)
        return;
    // A burst of notices asks for one reload: the next one is asked for only
    // once OnUpdate has begun.
    if (!m_bUpdatePending.exchange(true))
        emit update_signal();
}

void DecoderPanel::SetOsdCapability(tagOsdCapabilities cap)
{
    // A capability without this kind leaves the grouping setting as it was; it does not switch
    // grouping off.
    if (cap.HasKind(OSD_KIND_OUTPUT_LOCATING))
        m_bGroupOutputs = cap.nOsdSupport != 0;
}

void DecoderPanel::SetResolution(int nFormat)
{
    m_nFormat = nFormat;
    // A listed format and a custom size exclude each other; the last setter called decides which
    // test AddDeviceNode applies.
    m_bCustom = false;
    Refresh(true);
}

void DecoderPanel::SetCustomResolution(unsigned nWidth, unsigned nHeight, int nFrameRate)
{
    m_nCustomWidth = nWidth;
    m_nCustomHeight = nHeight;
    m_nCustomRate = nFrameRate;
    // All custom fields are set before Refresh, because the rebuild reads them at once. Width and
    // height decide which outputs fit; the rate takes no part in that test.
    m_bCustom = true;
    Refresh(true);
}

void DecoderPanel::SetCustomResolution(const tagVideoModeInfo& mode)
{
    SetCustomResolution(mode.nWidth, mode.nHeight, mode.nFrameRate);
}

void DecoderPanel::SetWallType(int nWallType, bool bCheckWallNum)
{
    m_nWallType = nWallType;
    m_bCheckWallNum = bCheckWallNum;
    // The devices must be loaded first, since both the unit combo and the tree are filled from
    // m_mapDevice. In the RXC case FillDeviceCombo also rebuilds the tree.
    LoadDevices();
    if (m_nWallType == VIDEOWALL_TYPE_RXC) {
        ui->cbxDevType->show();
        ui->oSearchEdit->hide();
        FillDeviceCombo(bCheckWallNum);
    } else {
        ui->cbxDevType->hide();
        ui->oSearchEdit->show();
        BuildTree(false);
    }
}

void DecoderPanel::SetDevice(DEV_ID lDevId)
{
    m_bDeviceFixed = true;
    m_lShownDev = lDevId;
    // Set before RefreshTree, because AddDeviceNode asks the combo through SplicingNodesChosen
    // whether to group. A unit missing from the combo gives index -1, which counts as not splicing
    // nodes.
    ui->cbxDevType->setCurrentIndex(ui->cbxDevType->findData(QVariant::fromValue<qint64>(lDevId)));
    RefreshTree(lDevId, false);
    ui->cbxDevType->setEnabled(false);
}

void DecoderPanel::GetShownChannelIds(std::list<CHN_ID>& lstChnId) const
{
    QList<qint64> lstShown;
    m_pModel->GetShownIds(QModelIndex(), TREE_NODE_DECODER_OUTPUT, lstShown);
    lstChnId.insert(lstChnId.end(), lstShown.begin(), lstShown.end());
}

int DecoderPanel::GetFreeChannelCount()
{
    std::list<CHN_ID> lstChnId;
    GetShownChannelIds(lstChnId);
    int nFree = 0;
    for (CHN_ID lChnId : lstChnId) {
        // The receiver writes through the reference before emit returns, which is why the
        // connection has to be direct. An output that nobody answers for stays 0 and counts as
        // free.
        qint32 nStatus = 0;
        emit get_decchn_status(lChnId, nStatus);
        if (nStatus == 0)
            ++nFree;
    }
    return nFree;
}

void DecoderPanel::on_Filter(QString str)
{
    m_strFilter = str;
    m_pModel->FilterItems(str);
}

void DecoderPanel::OnChnStatusChanged()
{
    if (DeferWhileDragging(kPendingRefresh))
        return;
    Refresh(true);
}

void DecoderPanel::OnRxcChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    const int nCurrent = ui->cbxDevType->currentIndex();
    // Without a current entry the choice falls back to -1, the splicing nodes.
    const DEV_ID lDevId = nCurrent < 0 ? -1 : ui->cbxDevType->itemData(nCurrent).toLongLong();
    m_lShownDev = lDevId;
    RefreshTree(lDevId, false);
    emit rxc_changed(lDevId);
}

void DecoderPanel::OnUpdate()
{
    // Notices from now on ask for another reload.
    m_bUpdatePending = false;
    if (DeferWhileDragging(kPendingReload))
        return;
    // The unit shown is kept by FillDeviceCombo (m_lShownDev).
    SetWallType(m_nWallType, m_bCheckWallNum);
}

void DecoderPanel::OnDragFinished()
{
    // Passing the pending bits back in changes nothing in the mask, but ties the waiting work to
    // the end of the new drag.
    if (DeferWhileDragging(PendingWork(m_nPendingWork)))
        return; // another drag has begun meanwhile
    const int nWork = m_nPendingWork;
    // Cleared before the work starts, so that anything deferred while it runs is not wiped out
    // afterwards. A reload covers a refresh: with both bits set (1 | 2 = 3) only the reload runs.
    m_nPendingWork = kPendingNone;
    if (nWork & kPendingReload)
        SetWallType(m_nWallType, m_bCheckWallNum);
    else if (nWork & kPendingRefresh)
        Refresh(true);
}

bool DecoderPanel::DeferWhileDragging(PendingWork eWork)
{
    // The view parents the drag it starts; the drag object lives until the
    // drag has ended.
    QDrag* pDrag = ui->treeView->findChild<QDrag*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pDrag)
        return false;
    m_nPendingWork |= eWork;
    // Queued, so the tree is rebuilt after the drag's destructor has finished and not from inside
    // it. Unique, so several deferrals during one drag still give a single OnDragFinished call.
    connect(pDrag, &QObject::destroyed, this, &DecoderPanel::OnDragFinished,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    return true;
}

void DecoderPanel::LoadDevices()
{
    // The map is emptied before the service is asked, so a failed list query leaves no devices and
    // the next build gives an empty tree. A device whose record cannot be read is skipped and the
    // rest are kept.
    m_mapDevice.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstDevId;
    if (pSvc->DevGetDeviceList(DEVICE_TYPE_DECODER, lstDevId) != 0)
        return;
    for (qint64 lDevId : lstDevId) {
        CDeviceBean oDev;
        if (pSvc->DevGetElement(lDevId, oDev) != 0)
            continue;
        if (DeviceHook())
            DeviceHook()(oDev);
        m_mapDevice[lDevId] = oDev;
    }
}

// Rebuilds from the devices of the last LoadDevices without asking for them again; only the
// outputs are read anew. RXC walls go by the shown unit, the other kinds by AdmitForWall.
void DecoderPanel::Refresh(bool bKeepState)
{
    if (m_nWallType == VIDEOWALL_TYPE_RXC)
        RefreshTree(m_lShownDev, bKeepState);
    else
        BuildTree(bKeepState);
}

// Decides by wall kind which cached devices get a node. Devices of type 512 are shared between two
// kinds: a card wall takes one only while no decoder wall exists on it, and the default case
// refuses one once a card wall exists on it. Devices of other types pass the default case without
// a service query.
bool DecoderPanel::AdmitForWall(const CDeviceBean& oDev) const
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    switch (m_nWallType) {
    case VIDEOWALL_TYPE_CARD:
        return oDev.nDevType == 512 && pSvc->CheckDecDevWallExist(oDev.lDevId, VIDEOWALL_TYPE_DECODER) == 0;
    case VIDEOWALL_TYPE_KVM:
        return IsOperatorNode(oDev);
    default:
        return !(oDev.nDevType == 512 && pSvc->CheckDecDevWallExist(oDev.lDevId, VIDEOWALL_TYPE_CARD) != 0);
    }
}

void DecoderPanel::BuildTree(bool bKeepState)
{
    ReloadTree([this](const CDeviceBean& oDev) { return AdmitForWall(oDev); }, bKeepState);
}

// Admits the single device with this id, or, for -1, all splicing nodes. Any other id missing from
// the map, such as 0 before a unit is chosen, gives an empty tree.
void DecoderPanel::RefreshTree(DEV_ID lDevId, bool bKeepState)
{
    m_lstGroupName.clear();
    ReloadTree(
        [lDevId](const CDeviceBean& oDev) {
            return oDev.lDevId == lDevId || (lDevId == -1 && IsSplicingNode(oDev));
        },
        bKeepState);
}

void DecoderPanel::ReloadTree(const std::function<bool(const CDeviceBean&)>& admit, bool bKeepState)
{
    m_pModel->BeginReload(bKeepState, true);
    for (const auto& entry : m_mapDevice) {
        if (!admit(entry.second))
            continue;
        std::list<CChannelBean> lstChn;
        // A device whose outputs cannot be read gets no node at all, unlike an offline device,
        // which AddDeviceNode still shows without children.
        if (ReadOutputs(entry.first, lstChn) == 0)
            AddDeviceNode(entry.second, lstChn);
    }
    m_pModel->EndReload(false, bKeepState);
    m_pModel->SetExpandAll(true);
    // The reload showed every row again.
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

// Adds the device node and below it the outputs that pass the resolution test. With grouping on,
// the loop runs once per group name and lstChn is replaced by that group's outputs each time;
// otherwise it runs once over the whole list. The first name is the device's own, so outputs whose
// prefix equals the device name hang directly on the device node.
void DecoderPanel::AddDeviceNode(CDeviceBean oDev, std::list<CChannelBean>& lstChn)
{
    TreeItem* pDevItem = AddDevItem(oDev, nullptr, TREE_NODE_DEVICE);
    if (oDev.nOnline != 1)
        return; // an offline device shows no outputs

    const QString strDevName = Utf8(oDev.strName);
    m_lstGroupName = QStringList{strDevName};
    GroupChannels(strDevName, lstChn);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (int i = 0; i < m_lstGroupName.size(); ++i) {
        QString strGroup;
        if (m_bGroupOutputs && !SplicingNodesChosen()) {
            // Overwrites lstChn, which held the full list until now. That is possible because
            // GroupChannels has put its own copies into m_lstGroup; they carry the short names, so
            // a grouped node shows "1" where an ungrouped one shows "A_1".
            strGroup = m_lstGroupName.at(i);
            GetGroupChannels(strGroup, lstChn);
        } else {
            m_lstGroupName.clear(); // one pass over all outputs
            strGroup = strDevName;
        }

        TreeItem* pParent = pDevItem;
        if (strGroup != strDevName) {
            CDeviceBean oGroup = oDev;
            oGroup.strName = strGroup.toStdString();
            // A group has no state of its own, so its node takes the status of its last output.
            oGroup.nOnline = lstChn.empty() ? 0 : lstChn.back().nChnStatus;
            oGroup.lDevId = m_lGroupId;
            pParent = AddDevItem(oGroup, pDevItem, kGroupNodeType);
        }

        if (!m_bCustom) {
            size_t nCount = 0;
            for (const CChannelBean& oChn : lstChn) {
                ++nCount;
                // VIDEO_FMT_NONE admits each output that lists at least one format. An output with
                // an empty format list is not shown under any format.
                const bool bAdmit =
                    std::find(oChn.lstOutFmt.begin(), oChn.lstOutFmt.end(), m_nFormat) != oChn.lstOutFmt.end()
                    || (m_nFormat == VIDEO_FMT_NONE && !oChn.lstOutFmt.empty());
                if (nCount == lstChn.size())
                    m_lGroupId = oChn.lChnId + 1;
                if (bAdmit)
                    AddChnItem(oChn, pParent);
            }
        } else {
            pSvc->GetChnOutputCap(m_lstOutCap);
            for (const CChnOutCapInfo& oCap : m_lstOutCap) {
                // Both limits are inclusive: limits of 1024 to 3840 by 768 to 2160 admit 1920 by
                // 1080 and also exactly 3840 by 2160, but not 3841 by 2160.
                const bool bFits = quint32(oCap.nMinWidth) <= m_nCustomWidth
                                   && m_nCustomWidth <= quint32(oCap.nMaxWidth)
                                   && quint32(oCap.nMinHeight) <= m_nCustomHeight
                                   && m_nCustomHeight <= quint32(oCap.nMaxHeight);
                if (!bFits)
                    continue;
                // The capability list covers outputs beyond this device, so an entry counts only
                // when its id is found in lstChn. Nodes here follow the order of the capability
                // list.
                const auto it = std::find_if(lstChn.begin(), lstChn.end(),
                                             [&oCap](const CChannelBean& c) { return c.lChnId == oCap.nChnId; });
                if (it != lstChn.end())
                    AddChnItem(*it, pDevItem);
            }
        }
    }
}

// Makes device nodes and group nodes alike. The wall kind is tested before the device type when
// the icon is chosen, and only the KVM icon ignores the online state.
TreeItem* DecoderPanel::AddDevItem(const CDeviceBean& oDev, TreeItem* pParent, int nNodeType)
{
    const bool bOnline = oDev.nOnline == 1;
    QString strIcon;
    if (m_nWallType == VIDEOWALL_TYPE_CARD) {
        strIcon = bOnline ? QStringLiteral(":/pic/tree_node/dev_decard.png")
                          : QStringLiteral(":/pic/tree_node/dev_decard_offline.png");
    } else if (m_nWallType == VIDEOWALL_TYPE_KVM) {
        strIcon = QStringLiteral(":/pic/tree_node/decoder.png");
    } else if (oDev.nDevType == 4 || oDev.nDevType == 8) {
        strIcon = bOnline ? QStringLiteral(":/pic/tree_node/dev_dc.png")
                          : QStringLiteral(":/pic/tree_node/dev_dc_offline.png");
    } else {
        strIcon = bOnline ? QStringLiteral(":/pic/tree_node/dev_RXC.png")
                          : QStringLiteral(":/pic/tree_node/dev_RXC_offline.png");
    }

    CTreeItemBean bean;
    bean.varId = QVariant::fromValue<qint64>(oDev.lDevId);
    bean.strText = Utf8(oDev.strName);
    bean.nState = oDev.nOnline;
    bean.nState2 = 0;
    bean.lNodeType = nNodeType;
    TreeItem oProto;
    oProto.SetBean(std::move(bean));
    oProto.SetIcon(strIcon);
    return m_pModel->AppendItem(&oProto, pParent);
}

void DecoderPanel::AddChnItem(const CChannelBean& oChn, TreeItem* pParent)
{
    const bool bConnected = oChn.nOutputOnline == 1;
    // Asked anew for each node at build time, so a changed binding shows only after a rebuild;
    // OnChnStatusChanged triggers one. Without an answer the output counts as not bound.
    qint32 nStatus = 0;
    emit get_decchn_status(oChn.lChnId, nStatus);

    CTreeItemBean bean;
    bean.varId = QVariant::fromValue<qint64>(oChn.lChnId);
    bean.strText = Utf8(oChn.strName);
    bean.nState = 1;
    bean.nState2 = oChn.nChnExtra;
    bean.lNodeType = TREE_NODE_DECODER_OUTPUT;
    TreeItem oProto;
    oProto.SetBean(std::move(bean));
    oProto.SetIcon(bConnected ? QStringLiteral(":/pic/tree_node/chn_dc.png")
                              : QStringLiteral(":/pic/tree_node/chn_dc_offline.png"));
    if (nStatus == 1)
        oProto.SetOverlayIcons(QStringList{QLatin1String(bConnected ? kIconBound : kIconBoundOffline)});
    m_pModel->AppendItem(&oProto, pParent);
}

void DecoderPanel::GroupChannels(const QString& strDevName, std::list<CChannelBean> lstChn)
{
    // Runs of outputs with the same name prefix. A prefix that comes back
    // after another one joins its earlier group, so that every output is
    // listed once and every group name once.
    std::list<CChannelBeanInfo> lstGroup;
    // The device's own group comes first and may stay empty. For device "DEC" with outputs "A_1",
    // "B_1", "A_2" and "DEC_3" the groups become DEC {3}, A {1, 2}, B {1}, and m_lstGroupName
    // becomes DEC, A, B.
    lstGroup.push_back(CChannelBeanInfo{{}, strDevName});
    for (const CChannelBean& oChn : lstChn) {
        QString strPrefix;
        QString strShort;
        SplitName(Utf8(oChn.strName), strPrefix, strShort);
        auto it = std::find_if(lstGroup.begin(), lstGroup.end(),
                               [&strPrefix](const CChannelBeanInfo& g) { return g.strName == strPrefix; });
        if (it == lstGroup.end()) {
            lstGroup.push_back(CChannelBeanInfo{{}, strPrefix});
            it = std::prev(lstGroup.end());
            m_lstGroupName.append(strPrefix);
        }
        CChannelBean oCopy = oChn;
        oCopy.strName = strShort.toStdString();
        it->lstChannel.push_back(std::move(oCopy));
    }
    m_oGroup = lstGroup.back();
    m_lstGroup = std::move(lstGroup);
}

// Looks the group up in the result of the last GroupChannels call, so it is valid only for the
// device being added. An unknown name leaves lstChn empty.
void DecoderPanel::GetGroupChannels(const QString& strName, std::list<CChannelBean>& lstChn) const
{
    lstChn.clear();
    for (const CChannelBeanInfo& oGroup : m_lstGroup) {
        if (oGroup.strName == strName) {
            lstChn = oGroup.lstChannel;
            return;
        }
    }
}

bool DecoderPanel::SplicingNodesChosen() const
{
    const int nCurrent = ui->cbxDevType->currentIndex();
    return nCurrent >= 0 && ui->cbxDevType->itemData(nCurrent).toLongLong() == -1;
}

// Refills the unit combo from m_mapDevice, settles which unit to show and rebuilds its tree. The
// earlier choice is kept where possible, and rxc_changed goes out only when the result differs
// from it.
void DecoderPanel::FillDeviceCombo(bool bCheckWallNum)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QComboBox* pCombo = ui->cbxDevType;
    const DEV_ID lChosen = m_lShownDev; // 0: nothing chosen yet
    DEV_ID lWanted = lChosen;

    pCombo->clear();
    pCombo->addItem(tr("Splicing Node"), QVariant::fromValue<qint64>(-1));
    for (const auto& entry : m_mapDevice) {
        const CDeviceBean& oDev = entry.second;
        if (oDev.bNodeDev != 0)
            continue;
        if (bCheckWallNum) {
            CRXCCapability cap;
            pSvc->GhDevGetCap(oDev.lDevId, cap);
            const int nWalls = pSvc->VideoWallGetDevWallNum(oDev.lDevId);
            // A unit with 4 walls and a limit of 4 is already full and is left out.
            if (nWalls >= cap.nMaxWall) {
                WallLog("decoder_panel", 1, kLineWallLimit,
                        QStringLiteral("Rxc %1 reach max wall %2").arg(oDev.lDevId).arg(cap.nMaxWall));
                // Only a full unit that was the choice sends the tree back
                // to the splicing nodes; other full units are left out.
                if (oDev.lDevId == lWanted && !m_bDeviceFixed)
                    lWanted = -1;
                continue;
            }
        }
        pCombo->addItem(Utf8(oDev.strName), QVariant::fromValue<qint64>(oDev.lDevId));
        // Each added unit becomes current, so with nothing chosen before, the last one added wins.
        // With units 5 and 9, unit 9 is picked, or unit 5 if 9 is full; with no unit left,
        // "Splicing Node" stays current.
        pCombo->setCurrentIndex(pCombo->count() - 1);
    }

    DEV_ID lDevId = 0;
    if (lWanted == -1) {
        pCombo->setCurrentIndex(0);
        lDevId = -1;
    } else if (lWanted > 0) {
        const int nIndex = pCombo->findData(QVariant::fromValue<qint64>(lWanted));
        if (nIndex >= 0) {
            pCombo->setCurrentIndex(nIndex);
            lDevId = lWanted;
        } else if (m_bDeviceFixed || !pCombo->isEnabled()) {
            // The edited wall keeps its unit.
            pCombo->setCurrentIndex(-1);
            // The unit is not in the list, so the combo shows no entry while the tree still shows
            // the unit's outputs.
            lDevId = lWanted;
        } else {
            pCombo->setCurrentIndex(0);
            lDevId = pCombo->itemData(0).toLongLong();
        }
    } else {
        lDevId = pCombo->currentData().toLongLong();
    }

    // Stored before rxc_changed is emitted, so a receiver that calls GetShownDevice gets the new
    // unit.
    m_lShownDev = lDevId;
    RefreshTree(lDevId, false);
    if (lDevId != lChosen)
        emit rxc_changed(lDevId);
}
