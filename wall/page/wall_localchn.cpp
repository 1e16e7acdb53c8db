/*
 * Fills a tree with decoders and their local inputs in two stages: SetWall collects the devices
 * behind the wall's bindings into m_mapDev, and BuildTree turns that map into nodes. Service
 * notices enter through Update on a library thread, which touches no widget and only emits
 * update_signal. The queued connection carries that to OnUpdate, which runs SetWall again with the
 * stored wall id. The wall id is atomic because both threads read it. The filter text is kept
 * outside the tree, so a rebuild can apply it again.
 */
#include "wall/page/wall_localchn.h"

#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

constexpr int kRxcDevType = 128;

} // namespace

WallLocalChn::WallLocalChn(QWidget* parent)
    : QWidget(parent)
    , ui(new Form)
{
    // Creates the child widgets, so it has to run before the first use of ui->treeView or
    // ui->oSearchEdit.
    SetupForm();
    // The style sheet draws the tree by this name.
    ui->treeView->setObjectName(QStringLiteral("TreeShowLine"));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &WallLocalChn::on_Filter);
    // Queued because Update emits on a library thread while OnUpdate rebuilds the tree, which
    // belongs to the GUI thread.
    connect(this, &WallLocalChn::update_signal, this, &WallLocalChn::OnUpdate, Qt::QueuedConnection);
    m_pModel = new TreeModel(ui->treeView, false);
    ui->treeView->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false);
    ui->treeView->setItemDelegate(m_pDelegate);
    // Online leaf nodes only: the local inputs that can play.
    ui->treeView->SetDragEnabled(true, false, false, true);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Attached last: a notice that came before the connection above existed would be emitted to
    // nobody and lost.
    pSvc->AttachServiceEvent(this, EVENT_GROUP_DECODER);
    pSvc->AttachServiceEvent(this, EVENT_GROUP_WALL);
}

WallLocalChn::~WallLocalChn()
{
    // Returns only when no callback runs.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->DetachServiceEvent(this, EVENT_GROUP_DECODER);
    pSvc->DetachServiceEvent(this, EVENT_GROUP_WALL);
    // The search edit is a child widget and lives on until the QWidget base is destroyed; its
    // signal must not reach on_Filter once m_pModel is gone.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    // The view lets go of the model and the delegate before they go.
    ui->treeView->setModel(nullptr);
    ui->treeView->setItemDelegate(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    delete m_pDelegate;
    m_pDelegate = nullptr;
    // Frees the struct of pointers only; the widgets it names belong to the Qt parent tree and go
    // with this widget.
    delete ui;
    ui = nullptr;
}

void WallLocalChn::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallLocalChn"));
    resize(400, 300);
    setWindowTitle(QString());
    ui->verticalLayout_2 = new QVBoxLayout(this);
    ui->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui->verticalLayout_2->setSpacing(0);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->frame->setFrameShape(QFrame::NoFrame);
    ui->frame->setFrameShadow(QFrame::Raised);
    ui->verticalLayout = new QVBoxLayout(ui->frame);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(7, 7, 7, 9);
    ui->oSearchEdit = new SearchEdit(ui->frame);
    ui->oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    ui->verticalLayout->addWidget(ui->oSearchEdit);
    ui->treeView = new TreeViewEx(ui->frame);
    ui->treeView->setObjectName(QStringLiteral("treeView"));
    ui->treeView->setFrameShape(QFrame::NoFrame);
    ui->treeView->setLineWidth(0);
    ui->treeView->setAutoScroll(true);
    ui->treeView->setProperty("showDropIndicator", QVariant(true));
    ui->treeView->setDragEnabled(false);
    ui->verticalLayout->addWidget(ui->treeView);
    ui->verticalLayout_2->addWidget(ui->frame);
}

TreeViewEx* WallLocalChn::GetTreeView() const
{
    return ui->treeView;
}

SearchEdit* WallLocalChn::GetSearchEdit() const
{
    return ui->oSearchEdit;
}

// The interface kind is an index into the name table. Kind 2 with status 1 gives
// ":/pic/tree_node/HDMI.png", and with any other status ":/pic/tree_node/HDMI_offline.png"; kinds
// -1 and 7 lie outside the table and give an empty string.
QString WallLocalChn::InputIcon(int nInterfaceType, int nStatus)
{
    static const char* const s_arrName[] = {"BNC", "VGA", "HDMI", "DVI_D", "DVI_I", "DP", "SDI"};
    if (nInterfaceType < 0 || nInterfaceType >= int(sizeof(s_arrName) / sizeof(s_arrName[0])))
        return QString();
    return QStringLiteral(":/pic/tree_node/%1%2.png")
        .arg(QLatin1String(s_arrName[nInterfaceType]), nStatus == 1 ? QString() : QStringLiteral("_offline"));
}

void WallLocalChn::SetWall(qint64 lWallId)
{
    // Stored before the reads, so a change notice for the new wall that arrives during them
    // already passes the comparison in Update and leads to another rebuild.
    m_lWallId.store(lWallId);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // A failed read leaves an empty wall: an empty tree.
    CVideoWallInfo oWall;
    pSvc->VideoWallGetWall(lWallId, oWall);
    m_mapDev.clear();
    for (const auto& bind : oWall.mapBind) {
        // An output's id carries its device's: the outputs of a device
        // listed already need no read.
        if (m_mapDev.count(DevIdOfChn(bind.second.lChnId)) != 0)
            continue;
        CChannelBean oOutput;
        if (pSvc->GetChnInfo(bind.second.lChnId, oOutput) != 0)
            continue;
        // Checks again with the device id the service returned, which need not have been the one
        // taken from the channel id; a device already listed is not read twice.
        if (m_mapDev.count(oOutput.nDevId) != 0)
            continue;
        CDeviceBean oDev;
        pSvc->DevGetElement(oOutput.nDevId, oDev);
        m_mapDev.emplace(oOutput.nDevId, oDev);
    }
    BuildTree();
}

void WallLocalChn::BuildTree()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Pairs with EndReload below. The skipped devices leave through continue, not return, so the
    // reload is closed on each path.
    m_pModel->BeginReload(true, true);
    for (const auto& entry : m_mapDev) {
        const CDeviceBean& oDev = entry.second;
        if (oDev.nStatus != 1)
            continue;
        m_lstChn.clear();
        // A failed read and an empty list end alike: the device gets no node. The list is a member
        // used for one device after another, hence the clear before each read.
        if (pSvc->DevGetChannelList(entry.first, CHANNEL_TYPE_LOCAL_INPUT, 0, m_lstChn) != 0 || m_lstChn.empty())
            continue;
        const QString strDevName = QString::fromStdString(oDev.strName);
        CTreeItemBean oDevBean;
        oDevBean.varId = qint64(entry.first);
        oDevBean.lNodeType = TREE_NODE_DEVICE;
        oDevBean.strText = strDevName;
        oDevBean.nState = oDev.nStatus;
        TreeItem oDevProto;
        oDevProto.SetIcon(oDev.nDevType == kRxcDevType ? QStringLiteral(":/pic/tree_node/dev_RXC.png")
                                                       : QStringLiteral(":/pic/tree_node/dev_dc.png"));
        oDevProto.SetBean(oDevBean);
        // The inputs need the item returned here as their parent, not the local prototype.
        TreeItem* pDevItem = m_pModel->AppendItem(&oDevProto, nullptr);
        for (const CChannelBean& oChn : m_lstChn) {
            CTreeItemBean oBean;
            oBean.varId = qint64(oChn.lChnId);
            oBean.lNodeType = TREE_NODE_LOCAL_INPUT;
            oBean.strText = QString::fromStdString(oChn.strName);
            oBean.nState = oChn.nStatus;
            // The tool tip's second line names the decoder.
            oBean.varExtra = strDevName;
            TreeItem oProto;
            const QString strIcon = InputIcon(oChn.nInterfaceType, oChn.nStatus);
            if (!strIcon.isEmpty())
                oProto.SetIcon(strIcon);
            oProto.SetBean(oBean);
            m_pModel->AppendItem(&oProto, pDevItem);
        }
    }
    m_lstChn.clear();
    m_pModel->EndReload(true, true);
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

void WallLocalChn::Update(CEventBean* pData)
{
    if (!pData)
        return;
    // Decoder notices are not tied to a wall here, so each one asks for a rebuild; a wall notice
    // does so only when lParam1 is the wall shown.
    switch (pData->nType) {
    case EVENT_DECODER_CHANNELS_CHANGED:
    case EVENT_DECODER_CHANNELS_CHANGED_2:
        emit update_signal();
        break;
    case EVENT_WALL_CHANGED:
        if (pData->lParam1 == m_lWallId.load())
            emit update_signal();
        break;
    default:
        break;
    }
}

void WallLocalChn::OnUpdate()
{
    // The id is read now and not when the notice came: after a switch from wall 3 to wall 5 in
    // between, wall 5 is reloaded. The value -1 means SetWall has not run yet, and nothing is
    // built.
    const qint64 lWallId = m_lWallId.load();
    if (lWallId != -1)
        SetWall(lWallId);
}

void WallLocalChn::on_Filter(QString str)
{
    m_pModel->FilterItems(str);
    m_strFilter = str;
}
