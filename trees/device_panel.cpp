/*
 * Builds a tree of organisations, devices and channels from service queries and keeps it current.
 * A reload gathers the new tree in a BuildCache, detached from the view, on the GUI thread or on a
 * worker; ApplyBuild() then swaps it into the model and puts the keyword and the expand state
 * back. The filter and button hooks run inside the build, so on an asynchronous panel they run on
 * the worker and must not touch widgets. While a worker runs, the cache is left to it apart from
 * the cancel flag. Service notices reach a reload through a queued signal and two delays, or wait
 * in a flag while the panel is hidden.
 */
#include "trees/device_panel.h"

#include "framework/demo_names.h"
#include "framework/mymessagbox.h"
#include "framework/notice_failure.h"
#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/cleanup_hooks.h"
#include "svc/servicemanager.h"
#include "svc/cloud/beans_cloud.h"
#include "trees/refresh_device_thread.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "ui_device_panel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHash>
#include <QPointer>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QToolTip>

#include <tuple>
#include <vector>

namespace {

// Log filters look for these lines of "device_panel".
constexpr int kLineNoModel = 163;
constexpr int kLineNoParent = 371;

// The two 500 ms delays follow each other: a single notice restarts the event timer, its timeout
// starts the refresh delay, and the reload begins about one second after the notice.
constexpr int kEventDelayMs = 500;
constexpr int kRefreshDelayMs = 500;
constexpr int kShowDelayMs = 10;

// AddFavouriteButton() stores these numbers beside the icons, and the click and hover slots switch
// on them, so a changed value has to suit both sides.
enum {
    kBtnAddFavorite = 0,
    kBtnDelFavorite = 1,
    kBtnRefresh = 2,
    kBtnRefreshing = 3,
    kBtnMore = 5
};

// The thread id is logged because builds may run on a worker as well as on the GUI thread.
void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "device_panel",
                            nLine, strText);
}

QString Utf8(const std::string& str)
{
    return QString::fromStdString(str);
}

QString OrgIcon(int nOrgType)
{
    switch (nOrgType) {
    case 1: return QStringLiteral(":/pic/tree_node/group_new_cloud.png");
    case 4: return QStringLiteral(":/pic/tree_node/group_new_domain.png");
    default: return QStringLiteral(":/pic/tree_node/group_new_normal.png");
    }
}

// Picks an online and an offline picture by device type, then chooses between them by status,
// where anything but 1 counts as offline. Type 8 with status 0 gives dev_dc_offline.png. bUpdate
// changes the online picture only, so a device that is offline never shows the update mark.
QString DevIcon(const CDeviceBean& oDev)
{
    const bool bOnline = oDev.nStatus == 1;
    // These names stay in force for types the switch does not list, so an unknown type still gets
    // an icon.
    const char* pszOnline = "dev_unknown.png";
    const char* pszOffline = "dev_unknown_offline.png";
    switch (oDev.nDevType) {
    case 1:
        pszOnline = oDev.bUpdate ? "refresh_dev_notify.png" : "dev_nvr.png";
        pszOffline = "dev_nvr_offline.png";
        break;
    case 2:
    case 256:
    case 1024:
    case 2048:
    case 36868:
        pszOnline = "dev_ipc.png";
        pszOffline = "dev_ipc_offline.png";
        break;
    case 4:
    case 8:
        pszOnline = "dev_dc.png";
        pszOffline = "dev_dc_offline.png";
        break;
    case 16:
        pszOnline = "dev_ec.png";
        pszOffline = "dev_ec_offline.png";
        break;
    case 32:
        pszOnline = "dev_vms.png";
        pszOffline = "dev_vms_offline.png";
        break;
    case 64:
        pszOnline = "dev_da.png";
        pszOffline = "dev_da_offline.png";
        break;
    case 128:
    case 512:
        pszOnline = "dev_RXC.png";
        pszOffline = "dev_RXC_offline.png";
        break;
    case 4096:
        pszOnline = "dev_alarmhost.png";
        pszOffline = "dev_alarmhost_offline.png";
        break;
    case 8192:
        pszOnline = "dev_acs.png";
        pszOffline = "dev_acs_offline.png";
        break;
    case 36867:
    case 36869:
    case 36870:
    case 36871:
        pszOnline = oDev.bUpdate ? "cloud_dev_update.png" : "cloud_dev.png";
        pszOffline = "cloud_dev_off.png";
        break;
    default:
        break;
    }
    return QStringLiteral(":/pic/tree_node/") + QLatin1String(bOnline ? pszOnline : pszOffline);
}

// An unlisted number gives an empty string, which OnMouseOverTreeButton() takes as no tip at all.
// The texts are translated on each call, not stored.
QString ButtonTip(int nBtn)
{
    switch (nBtn) {
    case kBtnAddFavorite: return DevicePanel::tr("Add Favorite");
    case kBtnDelFavorite: return DevicePanel::tr("Delete Favorite");
    case kBtnRefresh: return DevicePanel::tr("Refresh");
    case kBtnRefreshing: return DevicePanel::tr("Refreshing");
    case kBtnMore: return DevicePanel::tr("More");
    default: return QString();
    }
}

// What a channel's icon depends on: its own kind and states and, for a plain
// video channel, the kind of its device. Channels that agree on all of it
// share one icon, so a large tree asks for few icons.
struct IconKey
{
    int nDevType;
    int bDecoder;
    int nChnType;
    int nStatus;
    int nSignalState;
    int nInterfaceType;
    // A bit mask put together in ChannelDeviceInfo(), one bit for each yes-or-no property of the
    // channel.
    int nFlags;

    bool operator==(const IconKey& o) const
    {
        // Compares the same seven fields that qHash() mixes. A new field has to go into both: left
        // out here, channels with different icons would share one; hashed but not compared, equal
        // keys could miss each other.
        return std::tie(nDevType, bDecoder, nChnType, nStatus, nSignalState, nInterfaceType, nFlags)
            == std::tie(o.nDevType, o.bDecoder, o.nChnType, o.nStatus, o.nSignalState, o.nInterfaceType, o.nFlags);
    }
};

uint qHash(const IconKey& k, uint seed = 0) noexcept
{
    QtPrivate::QHashCombine hash;
    seed = hash(seed, k.nDevType);
    seed = hash(seed, k.bDecoder);
    seed = hash(seed, k.nChnType);
    seed = hash(seed, k.nStatus);
    seed = hash(seed, k.nSignalState);
    seed = hash(seed, k.nInterfaceType);
    return hash(seed, k.nFlags);
}

// The asynchronous panels, whose builds stop when the service is cleaned up
// or the program ends (GUI thread).
QList<QPointer<DevicePanel>>& asyncPanels()
{
    // The destructor does not take a panel off this list. QPointer turns null when its panel is
    // deleted, so a leftover entry is harmless until SetAsyncBuild() sweeps it out.
    static QList<QPointer<DevicePanel>> s_lst;
    return s_lst;
}

} // namespace

// Per-rebuild state: the tree being built, the panel's settings it is built
// for, the devices seen, the icons worked out and the failing queries.
struct DevicePanel::BuildCache
{
    struct Device
    {
        QString strAddr;
        QString strName;
        int nDevType = -1;
        int bDecoder = 0;
    };

    // True from PrepareBuild() until ApplyBuild() takes the cache. While it is true, query
    // failures are counted instead of shown and device lookups are remembered.
    bool bBuilding = false;
    bool bReset = false;
    // Built on a worker thread (its failures are counted there only).
    bool bOnWorker = false;
    // Set by the GUI thread while the worker reads it, hence atomic. The build looks at it between
    // organisations and between devices, so a service query already under way is still waited for.
    std::atomic<bool> bCancel{false};
    // Owns every node of the build until ApplyBuild() hands it to the model. Dropping the cache
    // therefore frees a half-built tree as well.
    std::unique_ptr<TreeItem> pRoot;
    // Copies of the panel's settings, so that SetChnTypes() can change the originals while a
    // worker is reading these.
    QSet<tagChannelType> setChnType;
    uint ulAbility = 0;
    QHash<qint64, Device> mapDevice;
    QHash<IconKey, QString> mapIcon;
    int nFailed = 0;
    int nFirstFailure = 0;
    // The device and icon of the channel before.
    const Device* pLastDevice = nullptr;
    // Means something only while pLastDevice is set, since 0 is also a device id that channels can
    // carry.
    qint64 lLastDevId = 0;
    IconKey oLastIconKey{};
    QString strLastIcon;
    bool bHasLastIcon = false;

    // The record as the device lDevId (a failed lookup leaves it empty).
    void Remember(qint64 lDevId, const CDeviceBean& oDev)
    {
        // An existing entry is overwritten. The record of a failed lookup is entered too, so the
        // service is not asked again for each further channel of that device.
        Device& dev = mapDevice[lDevId];
        dev.strAddr = Utf8(oDev.strIp);
        dev.strName = Utf8(oDev.strName);
        dev.nDevType = oDev.nDevType;
        dev.bDecoder = oDev.bDecoder;
    }

    void Clear()
    {
        mapDevice.clear();
        mapIcon.clear();
        pLastDevice = nullptr;
        bHasLastIcon = false;
        strLastIcon.clear();
    }
};

DevicePanel::DevicePanel(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevicePanel)
    , m_pCache(new BuildCache)
{
    // These aliases let Qt find the types by their typedef names when it has to copy signal
    // arguments, as queued connections do.
    qRegisterMetaType<qint64>("CHN_ID");
    qRegisterMetaType<qint64>("DEV_ID");
    qRegisterMetaType<qint64>("ORG_ID");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DevicePanel"));
    ui->setupUi(this);
    // Style-sheet names, given after the form connected its slots by name.
    ui->treeView->setObjectName(QStringLiteral("TreeShowLine"));
    ui->btnRefresh->setObjectName(QStringLiteral("btnStep"));
    ui->btnRefresh->hide();

    // Rows of these trees all have one height; the view then lays out large
    // trees without measuring every row.
    ui->treeView->setUniformRowHeights(true);
    m_pModel = new TreeModel(ui->treeView, false, this);
    ui->treeView->setModel(m_pModel);
    ui->treeView->setItemDelegate(new TreeItemDelegate(true, false, ui->treeView));

    ui->ExpandBtn->setCheckable(true);
    // Checked before toggled is connected below, so this first change does not call
    // onExpandNode().
    ui->ExpandBtn->setChecked(true);
    m_pEventTimer = new QTimer(this);
    m_pEventTimer->setSingleShot(true);

    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DevicePanel::on_Filter);
    connect(ui->treeView, &TreeViewEx::check_expanded, this, &DevicePanel::onRefreshBtn);
    connect(ui->ExpandBtn, &QPushButton::toggled, this, &DevicePanel::onExpandNode);
    // Queued because Update() may be called on another thread; the slot starts a QTimer, which has
    // to happen on the thread that owns the timer.
    connect(this, &DevicePanel::report_event, this, &DevicePanel::onEventReport, Qt::QueuedConnection);
    connect(m_pModel, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &DevicePanel::onTreeItemLeftClicked);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &DevicePanel::onTreeItemDoubleClicked);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &DevicePanel::OnMouseOverTreeButton);
    connect(ui->treeView, &TreeViewEx::sigMouseLeaveBtn, this, &DevicePanel::sigHideChnPreview);
    connect(ui->treeView, &TreeViewEx::sigPreviewChange, this, &DevicePanel::sigPreviewChange);
    connect(ui->treeView, &TreeViewEx::click_right_button, this, &DevicePanel::onTreeItemRightClicked);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &DevicePanel::slotClickRefresh);
    connect(m_pEventTimer, &QTimer::timeout, this, &DevicePanel::RefreshTree, Qt::QueuedConnection);

    // Attached last, so a notice that arrives at once finds the timer, the model and the
    // connections in place.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

// The threads are joined first, because destroying a std::thread that is still joinable ends the
// program. A notice that comes in between StopBuild() and the detach can at most queue a signal or
// set a flag, so it starts no new build.
DevicePanel::~DevicePanel()
{
    // No worker may outlive the panel (its queued report dies with it).
    StopBuild();
    // No notice may reach a half-destroyed panel: detach returns only when no
    // callback runs.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    // The children go after this destructor; what they report meanwhile (the
    // keyword box shows its hint when the focus leaves it) must not reach the
    // panel any more.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    // Frees only the form's struct of pointers. The widgets are children of the panel and are
    // deleted later by the base class.
    delete ui;
    ui = nullptr;
    delete m_pModel;
    m_pModel = nullptr;
}

// ------------------------------------------------------------- public calls

void DevicePanel::InitTree(bool bCheckable, bool bDrag, bool bDragOpt1, bool bDragOpt2)
{
    if (m_pModel)
        m_pModel->SetCheckable(bCheckable);
    ui->treeView->SetDragEnabled(bDrag, bDragOpt1, bDragOpt2, true);
    ResetTree();
}

void DevicePanel::ResetTree()
{
    ui->oSearchEdit->ClearText();
    ReloadTree(true);
}

// Returns whether any device is checked. The list is emptied first, so on false the caller gets an
// empty list and not its old contents.
bool DevicePanel::GetCheckedDevIds(QList<qint64>& lstId, bool bWarn)
{
    lstId.clear();
    if (m_pModel)
        m_pModel->GetCheckedIds(lstId, TREE_NODE_DEVICE, true, true);
    if (!lstId.isEmpty())
        return true;
    if (bWarn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select at least one device.")));
    return false;
}

// Collects the ids one node type after another, in the order of s_arrTypes. bUnique is applied
// within each of these calls, not across the joined list.
bool DevicePanel::GetCheckedChnIds(QList<qint64>& lstId, bool bWarn, bool bUnique)
{
    static const int s_arrTypes[] = {TREE_NODE_CAMERA, TREE_NODE_DECODER_OUTPUT, TREE_NODE_ALARM_IN,
                                     TREE_NODE_ALARM_OUT, TREE_NODE_AUDIO, TREE_NODE_ACCESS_POINT,
                                     TREE_NODE_DOOR, TREE_NODE_LOCAL_INPUT};
    lstId.clear();
    if (m_pModel) {
        QList<qint64> lstOfType;
        for (int nType : s_arrTypes) {
            m_pModel->GetCheckedIds(lstOfType, nType, true, bUnique);
            lstId += lstOfType;
        }
    }
    if (!lstId.isEmpty())
        return true;
    if (bWarn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select at least one channel.")));
    return false;
}

void DevicePanel::SetCheckedIds(const QList<qint64>& lstId, int nNodeType)
{
    if (m_pModel)
        m_pModel->SetCheckedIds(lstId, nNodeType);
}

void DevicePanel::UncheckAll()
{
    if (m_pModel)
        m_pModel->UncheckAll();
}

void DevicePanel::SetModel(TreeModel* pModel)
{
    // Passing the current model again must do nothing, since the code below would otherwise delete
    // the model it has just installed.
    if (!pModel || pModel == m_pModel)
        return;
    TreeModel* pOld = m_pModel;
    if (pOld)
        disconnect(pOld, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    // The panel takes the model over: it is deleted when another one replaces it or in the
    // destructor.
    m_pModel = pModel;
    pModel->SetView(ui->treeView);
    ui->treeView->setModel(pModel);
    connect(pModel, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    // The view lets go of the old model before it goes.
    delete pOld;
}

// Gives -1 both when nothing is current and when the current node is of another type, so callers
// cannot tell the two apart.
qint64 DevicePanel::GetCurrentId(int nNodeType)
{
    const TreeItem* pItem = ui->treeView->GetCurrentItem();
    if (!pItem || pItem->GetBean().lNodeType != nNodeType)
        return -1;
    return pItem->GetBean().varId.toLongLong();
}

void DevicePanel::OnSetSelectChn(CHN_ID lChnId)
{
    if (lChnId < 0 || !m_pModel)
        return;
    m_pModel->SetCurrentItem(QVariant(qint64(lChnId)), TREE_NODE_CAMERA);
}

// ------------------------------------------------------------------- hooks

bool DevicePanel::FilterDevice(const CDeviceBean& /*oDev*/, bool& bShowDevNode)
{
    // Keeps every device but asks for no node of its own; AddDevNode() then decides by device type
    // and number of channels.
    bShowDevNode = false;
    return true;
}

bool DevicePanel::FilterChannel(const CChannelBean& /*oChn*/, QStringList& /*lstStatusIcon*/)
{
    return true;
}

bool DevicePanel::GetChnButtons(const CChannelBean& /*oChn*/, QList<QPair<int, QString>>& /*lstBtn*/,
                                QStringList& /*lstBtnIcon*/)
{
    // AddChnNode() ignores this result and goes by the two lists, so an override has to fill them
    // to show buttons.
    return false;
}

bool DevicePanel::GetDevButtons(const CDeviceBean& /*oDev*/, QList<QPair<int, QString>>& /*lstBtn*/,
                                QStringList& /*lstBtnIcon*/)
{
    return false;
}

void DevicePanel::AddFavouriteButton(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn,
                                     QStringList& lstBtnIcon)
{
    const bool bFavourite = oChn.bCollect == 1;
    const QString strIcon = bFavourite ? QStringLiteral(":/pic/button/star_orange.png")
                                       : QStringLiteral(":/pic/button/star_white.png");
    // Both lists grow by one entry, which keeps button and hover icon at the same position. A
    // channel with bCollect 1 gets the orange star and the delete number, any other the white star
    // and the add number.
    lstBtn.append(qMakePair(bFavourite ? int(kBtnDelFavorite) : int(kBtnAddFavorite), strIcon));
    lstBtnIcon.append(strIcon);
}

void DevicePanel::GetOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The kinds the build was started for (the panel's may change meanwhile).
    const BuildCache& build = *m_pCache;
    // qAsConst() keeps the loop from detaching the set, whose data is shared with the panel's
    // copy. A kind whose query fails adds nothing, and the channels of the other kinds stay.
    for (tagChannelType eType : qAsConst(build.setChnType)) {
        std::list<CChannelBean> lstOfType;
        if (pSvc->OrgGetExtChnList(lOrgId, eType, build.ulAbility, lstOfType) == 0)
            lstChn.splice(lstChn.end(), lstOfType);
    }
}

void DevicePanel::GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn)
{
    mapChn.clear();
    if (setDevId.isEmpty())
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const BuildCache& build = *m_pCache;
    for (tagChannelType eType : qAsConst(build.setChnType)) {
        std::map<qint64, std::list<CChannelBean>> mapOfType;
        if (pSvc->DevGetChannelList(setDevId, eType, build.ulAbility, mapOfType) != 0)
            continue;
        // The first answer is taken over whole by a swap. Later ones are spliced in device by
        // device, which moves the list nodes instead of copying the channel records.
        if (mapChn.empty()) {
            mapChn.swap(mapOfType);
            continue;
        }
        for (auto& entry : mapOfType) {
            std::list<CChannelBean>& lstDev = mapChn[entry.first];
            lstDev.splice(lstDev.end(), entry.second);
        }
    }
}

void DevicePanel::SetChnTypes(const QSet<tagChannelType>& setType, uint ulAbility)
{
    // Stored before the reset, because PrepareBuild() copies these members into the new build.
    m_setChnType = setType;
    m_ulAbility = ulAbility;
    ResetTree();
}

void DevicePanel::SetChnType(tagChannelType eType, uint ulAbility)
{
    SetChnTypes(QSet<tagChannelType>{eType}, ulAbility);
}

// ------------------------------------------------------------------ clicks

void DevicePanel::onTreeItemLeftClicked(long nBtn, QModelIndex& index)
{
    // The item may be taken from the index only if a TreeModel made it. An invalid index has no
    // model and ends here too.
    const TreeItem* pItem = qobject_cast<const TreeModel*>(index.model()) ? TreeModel::ItemOf(index) : nullptr;
    if (!pItem)
        return;
    // The id is copied because a slot connected to the signals below may reload the tree and free
    // pItem. Nothing after the switch uses the item.
    const qint64 lId = pItem->GetBean().varId.toLongLong();
    switch (nBtn) {
    case kBtnAddFavorite:
        emit open_collect_dialog(lId);
        break;
    case kBtnDelFavorite:
        emit del_collect_chn(lId);
        break;
    case kBtnRefresh:
        emit refresh_device_chn(lId);
        break;
    case kBtnMore:
        emit sigEditMoreChange(lId, pItem->GetBean().strText);
        break;
    default:
        break;
    }
    // Sent for every click on an item, including one whose number matches no button.
    emit sel_changed();
    emit sigSelChanged(lId);
}

void DevicePanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    const TreeItem* pItem = qobject_cast<const TreeModel*>(index.model()) ? TreeModel::ItemOf(index) : nullptr;
    if (pItem && pItem->GetBean().lNodeType == TREE_NODE_CAMERA)
        emit sigDoublePlayToSelScreen(pItem->GetBean().varId.toLongLong());
    emit sel_changed();
}

void DevicePanel::onTreeItemRightClicked(QVariant /*id*/, TREE_NODE_TYPE_E /*eType*/, QPoint /*pos*/)
{
}

void DevicePanel::OnMouseOverTreeButton(int nBtn)
{
    const QString strTip = ButtonTip(nBtn);
    if (!strTip.isEmpty())
        QToolTip::showText(QCursor::pos(), strTip);
}

// ---------------------------------------------------------------- building

void DevicePanel::ReloadTree(bool bReset)
{
    if (!m_pModel) {
        Log(3, kLineNoModel, QStringLiteral("pModel is null"));
        return;
    }
    // Here the three steps run one after another, and the new tree is in place when the call
    // returns.
    if (!m_bAsyncBuild) {
        PrepareBuild(bReset);
        BuildTree();
        ApplyBuild();
        return;
    }
    // A fresh tree (other kinds, another user's rights) replaces the old
    // one: nothing of the old one stays shown meanwhile.
    if (bReset)
        DisposeTree(m_pModel->ReplaceItems(nullptr, false));
    if (m_buildThread.joinable()) {
        // The running build stops early and is dropped; one build for every
        // request made meanwhile follows it.
        m_pCache->bCancel.store(true);
        m_bBuildPending = true;
        // One request for a reset is enough: if a plain refresh follows it while the worker is
        // still stopping, the next build remains a reset.
        m_bPendingReset = m_bPendingReset || bReset;
        return;
    }
    StartBuild(bReset);
}

void DevicePanel::PrepareBuild(bool bReset)
{
    // Each build gets a new cache, so no cancel flag, failure count or device pointer of an
    // earlier build carries over. No worker may be running here, since this destroys the cache it
    // would be using.
    m_pCache.reset(new BuildCache);
    m_pCache->bBuilding = true;
    m_pCache->bReset = bReset;
    m_pCache->pRoot.reset(new TreeItem);
    m_pCache->setChnType = m_setChnType;
    m_pCache->ulAbility = m_ulAbility;
}

void DevicePanel::StartBuild(bool bReset)
{
    PrepareBuild(bReset);
    m_pCache->bOnWorker = true;
    // Numbers the build so that its report can be told from a later one's.
    const quint64 nGen = ++m_nBuildGen;
    // The worker uses m_pCache alone until the GUI thread has joined it.
    m_buildThread = std::thread([this, nGen] {
        BuildTree();
        // Queued with the panel as context, so the report runs on the GUI thread and is dropped if
        // the panel has been deleted by then.
        QMetaObject::invokeMethod(this, [this, nGen] { OnBuildDone(nGen); }, Qt::QueuedConnection);
    });
}

void DevicePanel::OnBuildDone(quint64 nGen)
{
    // The report of a build stopped meanwhile.
    if (nGen != m_nBuildGen || !m_buildThread.joinable())
        return;
    // The worker has posted its report already, so this waits only for its last few instructions.
    // After the join the cache belongs to the GUI thread again.
    m_buildThread.join();
    if (m_bBuildPending) {
        // The dropped build's own reset counts as well, because it was never applied. If that
        // build was a reset and the waiting request a plain refresh, the next one is still a
        // reset.
        const bool bReset = m_bPendingReset || m_pCache->bReset;
        m_bBuildPending = false;
        m_bPendingReset = false;
        StartBuild(bReset);
        return;
    }
    ApplyBuild();
}

void DevicePanel::StopBuild()
{
    if (m_disposeThread.joinable())
        m_disposeThread.join();
    if (!m_buildThread.joinable())
        return;
    m_pCache->bCancel.store(true);
    m_buildThread.join();
    m_bBuildPending = false;
    m_bPendingReset = false;
    // The half-built tree goes with the old cache. A report still queued from that build is
    // ignored: the thread is no longer joinable, and once a newer build runs, the numbers differ,
    // say 4 against 5.
    m_pCache.reset(new BuildCache);
}

bool DevicePanel::BuildCancelled() const
{
    // Relaxed order is enough because the flag announces no other data; the results are handed
    // over by the join.
    return m_pCache->bCancel.load(std::memory_order_relaxed);
}

void DevicePanel::SetAsyncBuild(bool bAsync)
{
    if (bAsync == m_bAsyncBuild)
        return;
    if (!bAsync)
        StopBuild();
    m_bAsyncBuild = bAsync;
    QList<QPointer<DevicePanel>>& lst = asyncPanels();
    // Removes the entries of deleted panels, then this panel itself, so the append below leaves it
    // in the list once.
    lst.removeAll(QPointer<DevicePanel>());
    lst.removeAll(QPointer<DevicePanel>(this));
    if (!bAsync)
        return;
    lst.append(this);
    // One hook serves the whole process, since StopAllBuilds() walks the list as it is at that
    // moment.
    static bool s_bHooked = false;
    if (!s_bHooked) {
        s_bHooked = true;
        // No worker outlives the service's run (the program cleans it up
        // as it ends) nor the application.
        svc_hooks::AddCleanupHook(&DevicePanel::StopAllBuilds);
        if (QCoreApplication::instance())
            qAddPostRoutine(&DevicePanel::StopAllBuilds);
    }
}

void DevicePanel::DisposeTree(std::unique_ptr<TreeItem> pOld)
{
    // On these early returns the tree is freed right here, as pOld goes out of scope.
    if (!m_bAsyncBuild || !pOld || !pOld->HasChildren())
        return;
    // Freed on a worker too (the one before is long done).
    if (m_disposeThread.joinable())
        m_disposeThread.join();
    // The tree is no longer reachable from the model, so it can be freed away from the GUI thread,
    // where deleting many nodes would hold up painting. The thread owns it through the moved
    // pointer.
    m_disposeThread = std::thread([p = std::move(pOld)]() mutable { p.reset(); });
}

void DevicePanel::StopAllBuilds()
{
    // The panels live on the GUI thread.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    // StopBuild() does not change this list, so walking it while stopping panels is fine.
    for (const QPointer<DevicePanel>& pPanel : asyncPanels()) {
        if (pPanel)
            pPanel->StopBuild();
    }
}

void DevicePanel::ApplyBuild()
{
    std::unique_ptr<BuildCache> pBuild;
    // The finished build is taken out and an idle cache put in its place before any signal goes
    // out. A slot that queries or reloads from here on does not disturb the build being applied.
    pBuild.swap(m_pCache);
    m_pCache.reset(new BuildCache);
    const bool bReset = pBuild->bReset;
    pBuild->bBuilding = false;
    DisposeTree(m_pModel->ReplaceItems(std::move(pBuild->pRoot), !bReset));

    if (bReset) {
        // Needed although ResetTree() has cleared the box already: the user may have typed while
        // an asynchronous build was running.
        ui->oSearchEdit->ClearText();
        m_strFilter.clear();
    } else if (!m_strFilter.isEmpty()) {
        // The keyword as it is now (typed while an asynchronous build ran too).
        m_pModel->FilterItems(m_strFilter);
    }
    if (!bReset && m_nExpandState != 2) {
        // An all-expanded or all-collapsed tree stays so.
        const bool bExpand = m_nExpandState == 1;
        {
            // Blocked so that the button does not call onExpandNode() itself. The call below is
            // made directly, because toggled would not fire if the button already had that state,
            // and the new nodes would stay as they were.
            const QSignalBlocker blocker(ui->ExpandBtn);
            ui->ExpandBtn->setChecked(bExpand);
        }
        onExpandNode(bExpand);
    }

    // One notice for the whole rebuild, however many queries failed.
    if (pBuild->nFailed > 0) {
        const QString strErr = TxtErrCode::GetInstance()->GetErrText(pBuild->nFirstFailure);
        // A single failure shows its own text. Three failures show the count 3 and the text of the
        // first.
        const QString strMsg = pBuild->nFailed == 1 ? strErr : tr("%1 queries failed: %2").arg(pBuild->nFailed).arg(strErr);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strMsg));
    }
    // Sent last, so that listeners find the new tree with filter and expand state already applied.
    emit tree_refresh();
}

void DevicePanel::ReportQueryFailure(int nCode)
{
    // An organisation or device deleted while the tree was read is left out.
    if (NoticeFailure::ObjectGone(nCode))
        return;
    const bool bOnGui = QThread::currentThread() == thread();
    // Shown at once when no build is running, or when the GUI thread asks something while a worker
    // builds. The second case also keeps the counters to the worker's thread.
    if (!m_pCache->bBuilding || (m_pCache->bOnWorker && bOnGui)) {
        NoticeFailure::Show(nCode, "device_panel.cpp", __LINE__);
        return;
    }
    if (m_pCache->nFailed++ == 0)
        m_pCache->nFirstFailure = nCode;
}

void DevicePanel::BuildTree()
{
    std::list<COrgBean> lstOrg;
    // Parent id 0 asks for the organisations at the top.
    const int nRet = CServiceManager::GetInstance()->OrgGetOrgList(0, lstOrg);
    if (nRet != 0) {
        ReportQueryFailure(nRet);
        return;
    }
    for (const COrgBean& oOrg : lstOrg) {
        // The counts of a top organisation are not passed further, as there is no node above it to
        // add them to.
        int nOnline = 0;
        int nTotal = 0;
        AddOrgNode(oOrg, nullptr, nOnline, nTotal);
    }
}

bool DevicePanel::GetOrgContent(const COrgBean& oOrg, std::list<COrgBean>& lstOrg, std::list<CDeviceBean>& lstDev,
                                std::list<CChannelBean>& lstChn)
{
    lstOrg.clear();
    lstDev.clear();
    lstChn.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = pSvc->OrgGetOrgList(oOrg.lOrgId, lstOrg);
    if (nRet != 0) {
        ReportQueryFailure(nRet);
        return false;
    }
    // An organisation of this type holds its channels directly, so no devices are read and lstDev
    // stays empty.
    if (oOrg.nOrgType == ORG_TYPE_DOMAIN) {
        GetOrgChannels(oOrg.lOrgId, lstChn);
        return true;
    }
    nRet = pSvc->OrgGetDevList(oOrg.lOrgId, lstDev);
    if (nRet != 0) {
        ReportQueryFailure(nRet);
        return false;
    }
    return true;
}

void DevicePanel::AppendCounts(TreeItem* pItem, int nOnline, int nTotal)
{
    // The counts are added to the text already there, so this may run only once per node: "Gate"
    // with 3 of 5 online becomes "Gate(3/5)".
    if (m_bShowCount && pItem)
        pItem->SetText(pItem->GetText() + QStringLiteral("(%1/%2)").arg(nOnline).arg(nTotal));
}

TreeItem* DevicePanel::BuildOrgSubtree(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal,
                                       const std::function<bool(OrgFrame&)>& fnOpen,
                                       const std::function<void(OrgFrame&)>& fnLeaves)
{
    // Walks depth first with a path of its own instead of recursion, so deep nesting does not use
    // up the worker's stack. fnOpen reads an organisation and makes its node, and fnLeaves adds
    // the devices or channels once all sub-organisations are done, which places them below those
    // in the tree.
    nOnline = 0;
    nTotal = 0;
    // The path from oOrg down to the organisation being built.
    std::vector<std::unique_ptr<OrgFrame>> vecPath;
    auto open = [&](const COrgBean& oNext, TreeItem* pOwner) {
        std::unique_ptr<OrgFrame> pFrame(new OrgFrame);
        pFrame->oOrg = oNext;
        pFrame->pParent = pOwner;
        // A refused organisation never enters the path, so it adds neither a node nor counts.
        if (!fnOpen(*pFrame))
            return;
        // Set only after fnOpen has filled lstSub. The frame lives on the heap, so this iterator,
        // and the references held by the loop, stay valid when the vector grows and moves its
        // pointers.
        pFrame->itNext = pFrame->lstSub.cbegin();
        vecPath.push_back(std::move(pFrame));
    };
    open(oOrg, pParent);
    TreeItem* pTop = nullptr;
    while (!vecPath.empty()) {
        OrgFrame& oFrame = *vecPath.back();
        // After a cancel no further sub-organisation is opened, but the frames on the path are
        // still closed one by one, so the loop ends in the normal way.
        if (oFrame.itNext != oFrame.lstSub.cend() && !BuildCancelled()) {
            const COrgBean& oSub = *oFrame.itNext++;
            open(oSub, oFrame.pItem);
            continue;
        }
        fnLeaves(oFrame);
        TreeItem* pKept = oFrame.pItem;
        // Checked from the bottom up: once an empty organisation is removed, its parent may prove
        // empty too and go the same way.
        if (!pKept->HasChildren()) {
            RemoveNode(pKept, oFrame.pParent);
            pKept = nullptr;
        } else {
            AppendCounts(pKept, oFrame.nOnline, oFrame.nTotal);
        }
        // Copied first, because pop_back() destroys the frame that oFrame refers to.
        const int nSubOnline = oFrame.nOnline;
        const int nSubTotal = oFrame.nTotal;
        vecPath.pop_back();
        if (vecPath.empty()) {
            pTop = pKept;
            nOnline = nSubOnline;
            nTotal = nSubTotal;
        } else {
            // Two sub-organisations with 2/3 and 1/4 give their parent 3/7, to which its own
            // devices were or will be added by fnLeaves.
            vecPath.back()->nOnline += nSubOnline;
            vecPath.back()->nTotal += nSubTotal;
        }
    }
    return pTop;
}

TreeItem* DevicePanel::AddOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal)
{
    auto fnOpen = [this](OrgFrame& oFrame) {
        if (!GetOrgContent(oFrame.oOrg, oFrame.lstSub, oFrame.lstDev, oFrame.lstChn))
            return false;
        const bool bDomain = oFrame.oOrg.nOrgType == ORG_TYPE_DOMAIN;
        // With neither sub-organisations nor content of its own kind, no node is made at all. One
        // that only turns out empty later is removed when its frame is closed.
        if (oFrame.lstSub.empty() && (bDomain ? oFrame.lstChn.empty() : oFrame.lstDev.empty()))
            return false;
        CTreeItemBean bean;
        bean.varId = qint64(oFrame.oOrg.lOrgId);
        bean.strText = oFrame.oOrg.lOrgId == 1 ? tr("root") : DemoNames::Shown(oFrame.oOrg.strName);
        bean.nKind = oFrame.oOrg.nOrgType;
        auto* pItem = new TreeItem;
        pItem->SetIcon(OrgIcon(oFrame.oOrg.nOrgType));
        pItem->SetBean(std::move(bean));
        // Attached before its content is built, so that sub-organisations and devices find their
        // parent node ready.
        AppendNode(pItem, oFrame.pParent);
        oFrame.pItem = pItem;
        return true;
    };
    auto fnLeaves = [this](OrgFrame& oFrame) {
        TreeItem* pItem = oFrame.pItem;
        if (oFrame.oOrg.nOrgType == ORG_TYPE_DOMAIN) {
            // Every channel of the list counts, shown or not.
            for (const CChannelBean& oChn : oFrame.lstChn) {
                AddChnNode(oChn, pItem);
                ++oFrame.nTotal;
                if (oChn.nStatus == 1)
                    ++oFrame.nOnline;
            }
            return;
        }
        QSet<qint64> setDevId;
        setDevId.reserve(int(oFrame.lstDev.size()));
        for (const CDeviceBean& oDev : oFrame.lstDev) {
            // All ids are collected first, so that the channels of the organisation are asked for
            // per kind and not per device. Remembering the devices here spares ChannelDeviceInfo()
            // a lookup for each.
            setDevId.insert(oDev.lDevId);
            if (m_pCache->bBuilding)
                m_pCache->Remember(oDev.lDevId, oDev);
        }
        std::map<qint64, std::list<CChannelBean>> mapChn;
        GetDevChannels(setDevId, mapChn);
        // Stands in for devices without channels. Being a named object of the same type, it lets
        // the conditional below pass a reference instead of copying the list.
        static const std::list<CChannelBean> s_lstNone;
        for (const CDeviceBean& oDev : oFrame.lstDev) {
            if (BuildCancelled())
                break;
            const auto it = mapChn.find(oDev.lDevId);
            int nDevOnline = 0;
            int nDevTotal = 0;
            AddDevNode(oDev, pItem, it != mapChn.end() ? it->second : s_lstNone, nDevOnline, nDevTotal);
            oFrame.nOnline += nDevOnline;
            oFrame.nTotal += nDevTotal;
        }
    };
    return BuildOrgSubtree(oOrg, pParent, nOnline, nTotal, fnOpen, fnLeaves);
}

TreeItem* DevicePanel::AppendNode(TreeItem* pItem, TreeItem* pParent)
{
    // Without a parent the node goes to the top of the tree being built. That root exists only
    // during a build; outside one the result is null and nothing is attached.
    TreeItem* pOwner = pParent ? pParent : m_pCache->pRoot.get();
    if (!pItem || !pOwner)
        return nullptr;
    pOwner->AppendChild(pItem);
    return pItem;
}

void DevicePanel::RemoveNode(TreeItem* pItem, TreeItem* pParent)
{
    // The parent the item really has comes before the one passed in, so the right owner gives it
    // up even if the two differ.
    TreeItem* pOwner = pItem && pItem->Parent() ? pItem->Parent() : (pParent ? pParent : m_pCache->pRoot.get());
    if (pOwner)
        pOwner->RemoveChild(pItem);
}

void DevicePanel::AddDevNode(const CDeviceBean& oDev, TreeItem* pParent, const std::list<CChannelBean>& lstChn,
                             int& nOnline, int& nTotal)
{
    nOnline = 0;
    nTotal = 0;
    if (!pParent) {
        Log(3, kLineNoParent, QStringLiteral("pParentItem is null"));
        return;
    }
    bool bShowDevNode = false;
    if (!FilterDevice(oDev, bShowDevNode))
        return;

    const size_t nChannels = lstChn.size();
    const bool bKeepsNode = (oDev.nDevType == 1 || oDev.nDevType == 36869) && nChannels == 1;
    TreeItem* pDevItem = nullptr;
    // A type 2 device with one channel gets no node, and the camera hangs directly under the
    // organisation; with four channels it gets one. Types 1 and 36869 keep their node even for one
    // channel. A device without channels appears only if FilterDevice() asks for it.
    if (bShowDevNode || nChannels > 1 || bKeepsNode) {
        CTreeItemBean bean;
        bean.varId = qint64(oDev.lDevId);
        bean.strText = Utf8(oDev.strName);
        bean.lNodeType = TREE_NODE_DEVICE;
        bean.nState = oDev.nStatus;
        QList<QPair<int, QString>> lstBtn;
        QStringList lstBtnIcon;
        GetDevButtons(oDev, lstBtn, lstBtnIcon);
        pDevItem = new TreeItem;
        pDevItem->SetButtons(lstBtn);
        pDevItem->SetHoverIcons(lstBtnIcon);
        pDevItem->SetIcon(DevIcon(oDev));
        if (IsCloudDevType(oDev.nDevType))
            pDevItem->SetOverlayIcons(QStringList{QStringLiteral(":/pic/status/cloud_sign.png")});
        pDevItem->SetBean(std::move(bean));
        AppendNode(pDevItem, pParent);
    }

    TreeItem* pUnder = pDevItem ? pDevItem : pParent;
    for (const CChannelBean& oChn : lstChn) {
        // Only channels that became nodes are counted here, unlike those of a domain organisation.
        if (!AddChnNode(oChn, pUnder))
            continue;
        ++nTotal;
        if (oChn.nStatus == 1)
            ++nOnline;
    }
    if (!pDevItem)
        return;
    // All channels may have been filtered out after the node was made. It then goes again, unless
    // FilterDevice() wanted it shown in any case.
    if (!bShowDevNode && !pDevItem->HasChildren()) {
        RemoveNode(pDevItem, pParent);
        return;
    }
    AppendCounts(pDevItem, nOnline, nTotal);
}

void DevicePanel::ChannelDeviceInfo(const CChannelBean& oChn, QString& strExtra, QString& strIcon, bool& bCloud)
{
    BuildCache& cache = *m_pCache;
    const qint64 lDevId = oChn.nDevId;
    // The channels of one device come one after the other.
    const BuildCache::Device* pDev = cache.pLastDevice;
    // Comparing with the previous channel's device saves a hash lookup for each channel that
    // follows another of the same device.
    if (!pDev || cache.lLastDevId != lDevId) {
        auto it = cache.mapDevice.constFind(lDevId);
        if (it == cache.mapDevice.constEnd()) {
            CDeviceBean oDev;
            CServiceManager::GetInstance()->DevGetElement(lDevId, oDev);
            // Outside a build the answer is used once and not kept, so it cannot grow stale in the
            // idle cache.
            if (!cache.bBuilding) {
                bCloud = IsCloudDevType(oDev.nDevType);
                strExtra = lDevId == 0 ? Utf8(oDev.strName) : Utf8(oDev.strIp);
                strIcon = TxtRc::ResourceIconPath(oChn);
                return;
            }
            cache.Remember(lDevId, oDev);
            it = cache.mapDevice.constFind(lDevId);
        }
        // QHash keeps its values in place until they are erased.
        pDev = &it.value();
        cache.pLastDevice = pDev;
        cache.lLastDevId = lDevId;
    }
    strExtra = lDevId == 0 ? pDev->strName : pDev->strAddr;
    bCloud = IsCloudDevType(pDev->nDevType);

    const bool bVideo = oChn.nChnType == 0;
    // A channel with PTZ and camera audio gives 1 + 8 = 9.
    const int nFlags = (oChn.bPtz ? 1 : 0) | (oChn.bFishEye ? 2 : 0) | (oChn.bMultiLens ? 4 : 0)
        | (oChn.bCameraAudio ? 8 : 0);
    // For kinds other than video the device fields are set to 0, so equal channels of different
    // devices share one key and one icon.
    const IconKey key{bVideo ? pDev->nDevType : 0, bVideo ? pDev->bDecoder : 0, oChn.nChnType, oChn.nStatus,
                      oChn.nSignalState, oChn.nInterfaceType, nFlags};
    // Neighbouring channels often look alike, and this comparison then saves hashing the key.
    if (cache.bHasLastIcon && cache.oLastIconKey == key) {
        strIcon = cache.strLastIcon;
        return;
    }
    auto icon = cache.mapIcon.constFind(key);
    if (icon == cache.mapIcon.constEnd())
        icon = cache.mapIcon.insert(key, TxtRc::ResourceIconPath(oChn));
    strIcon = icon.value();
    cache.oLastIconKey = key;
    cache.strLastIcon = strIcon;
    cache.bHasLastIcon = true;
}

TreeItem* DevicePanel::AddChnNode(const CChannelBean& oChn, TreeItem* pParent)
{
    const int nNodeType = TreeNodeTypeOfChannel(oChn.nChnType);
    // The node is filled in place and handed to the tree (no copy).
    std::unique_ptr<TreeItem> pNode(new TreeItem);
    QString strExtra;
    QString strIcon;
    bool bCloud = false;
    ChannelDeviceInfo(oChn, strExtra, strIcon, bCloud);
    CTreeItemBean bean;
    bean.varId = qint64(oChn.lChnId);
    bean.strText = Utf8(oChn.strName);
    bean.nState = oChn.nStatus;
    bean.nState2 = oChn.nExtState;
    bean.varExtra = strExtra;

    QStringList lstStatusIcon;
    // On this and the later early returns pNode frees the unfinished item.
    if (!FilterChannel(oChn, lstStatusIcon))
        return nullptr;
    // The cameras of a cloud device carry the cloud sign.
    const QString strCloudSign = QStringLiteral(":/pic/status/cloud_sign.png");
    // An override of FilterChannel() may have added the sign already; the check keeps it from
    // appearing twice.
    if (bCloud && !lstStatusIcon.contains(strCloudSign))
        lstStatusIcon << strCloudSign;
    QList<QPair<int, QString>> lstBtn;
    QStringList lstBtnIcon;
    GetChnButtons(oChn, lstBtn, lstBtnIcon);

    if (nNodeType == TREE_NODE_NONE)
        return nullptr;
    // An offline local input without a signal state is no input at all.
    if (oChn.nChnType == 10 && oChn.nStatus == 0 && oChn.nSignalState == 0)
        return nullptr;
    bean.lNodeType = nNodeType;

    pNode->SetIcon(strIcon);
    pNode->SetBean(std::move(bean));
    if (!lstStatusIcon.isEmpty())
        pNode->SetOverlayIcons(lstStatusIcon);
    if (!lstBtn.isEmpty())
        pNode->SetButtons(lstBtn);
    if (!lstBtnIcon.isEmpty())
        pNode->SetHoverIcons(lstBtnIcon);
    // Released only here, when nothing can reject the channel any more and the tree takes the node
    // over.
    return AppendNode(pNode.release(), pParent);
}

// --------------------------------------------------------------- refreshes

void DevicePanel::Update(CEventBean* pData)
{
    if (!pData || (pData->nType != EVENT_DEVICES_CHANGED && pData->nType != EVENT_CHANNELS_CHANGED))
        return;
    // May run on a service thread, so it touches only atomic flags and a queued signal. A hidden
    // panel just remembers the change, and showEvent() catches up.
    if (m_bShown.load())
        emit report_event();
    else
        m_bNeedRefresh.store(true);
}

void DevicePanel::onEventReport()
{
    // Starting a running timer begins its wait anew, so a burst of notices leads to one timeout
    // after the last of them.
    m_pEventTimer->start(kEventDelayMs);
}

void DevicePanel::RefreshTree()
{
    // exchange() returns the old value: if a refresh was already marked, no second delay is
    // started for it.
    if (m_bNeedRefresh.exchange(true))
        return;
    QTimer::singleShot(kRefreshDelayMs, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::OnRefreshTree()
{
    // Both the refresh delay and showEvent() lead here. Whichever comes first clears the mark, and
    // the other then does nothing.
    if (!m_bNeedRefresh.load())
        return;
    // Cleared first: a report that comes in during the rebuild marks again.
    m_bNeedRefresh.store(false);
    ReloadTree(false);
}

void DevicePanel::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    m_bShown.store(true);
    ui->treeView->SetHoverWholeRow(false);
    // The reload starts after the show event has returned, and only if a change was marked.
    QTimer::singleShot(kShowDelayMs, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::hideEvent(QHideEvent* event)
{
    m_bShown.store(false);
    WaitTaskWidget::hideEvent(event);
}

// ------------------------------------------------------- keyword and expand

void DevicePanel::on_Filter(QString str)
{
    if (m_pModel)
        m_pModel->FilterItems(str);
    // Kept so that ApplyBuild() can filter the next tree by the same keyword.
    m_strFilter = str;
}

void DevicePanel::onExpandNode(bool bExpand)
{
    if (m_pModel)
        m_pModel->SetExpandAll(bExpand);
    m_nExpandState = bExpand ? 1 : 0;
}

void DevicePanel::onRefreshBtn()
{
    if (!m_pModel)
        return;
    int nExpanded = 0;
    const QList<TreeItem*>& lstTop = m_pModel->GetRootItem()->Children();
    for (const TreeItem* pTop : lstTop) {
        if (pTop->IsExpanded())
            ++nExpanded;
    }
    // The button follows the user's expanding without expanding or
    // collapsing anything itself.
    const QSignalBlocker blocker(ui->ExpandBtn);
    // With three top nodes, three expanded give state 1, none gives 0, and one or two give 2,
    // which leaves the button as it is. An empty tree satisfies this first test with 0 equal to 0
    // and counts as expanded.
    if (nExpanded == lstTop.size()) {
        ui->ExpandBtn->setChecked(true);
        m_nExpandState = 1;
    } else if (nExpanded == 0) {
        ui->ExpandBtn->setChecked(false);
        m_nExpandState = 0;
    } else {
        m_nExpandState = 2;
    }
}

// --------------------------------------------------- refresh of all devices

void DevicePanel::slotClickRefresh()
{
    // Any answer other than 1, including a closed box, leaves everything as it was.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Refresh the status of all device(s) and channel(s)?")) != 1)
        return;
    StartTask(new RefreshDeviceThread);
}

// The cast limits the notice to the refresh started by slotClickRefresh(); results of other tasks
// and successful ones pass silently.
void DevicePanel::OnTaskResult(int nRet, TaskThread* pThread)
{
    // The tree itself follows the service's reports 33 and 34.
    if (nRet != 0 && qobject_cast<RefreshDeviceThread*>(pThread))
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}
