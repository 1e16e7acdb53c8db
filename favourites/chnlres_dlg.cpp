/*
 * Lets the user gather channels from a tree of devices on the left into an ordered list of picks
 * on the right. The picks live in m_lstSelected, which keeps their order, and m_setSelected, which
 * answers whether one is there; both must change together. The right tree is just a picture of
 * that list, rebuilt after a change. The left tree is rebuilt from the service when another stream
 * is chosen, which leaves the picks alone. After the dialog closes, the caller reads the result
 * with GetSelected.
 */
#include "favourites/chnlres_dlg.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/device/beans_device.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <map>

namespace {

const char kResDlgChnOnline[] = ":/pic/tree_node/chn_video.png";
const char kResDlgChnOffline[] = ":/pic/tree_node/chn_video_offline.png";
const char kResDlgCloudSign[] = ":/pic/status/cloud_sign.png";
const char kResDlgRemoveIcon[] = ":/pic/button/del_normal.png";

bool resDlgIsIpcKind(int nDevType)
{
    return nDevType == 2 || nDevType == 36868;
}

// The range overlaps resDlgIsIpcKind: kind 36868 satisfies both, so its channels go under the IPC
// root with the cloud sign, while kind 2 goes there without it. The other kinds in the range get a
// device node of their own, and their cameras carry the sign.
bool resDlgIsCloudKind(int nDevType)
{
    return nDevType >= 36867 && nDevType <= 36871;
}

bool resDlgIsChannelNode(int nNodeType)
{
    return nNodeType == TREE_NODE_CAMERA || nNodeType == TREE_NODE_LOCAL_INPUT;
}

// One side of the dialog: a frame with its header strip, keyword box and
// tree. The frame and the strip carry the names the style sheet knows.
QFrame* resDlgSide(QWidget* parent, const char* labelName, const QString& strLabel, const char* filterName,
                   const char* treeName, SearchEdit*& pFilter, TreeViewEx*& pTree)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pLayout = new QVBoxLayout(pFrame);
    pLayout->setSpacing(2);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTop = new QFrame(pFrame);
    pTop->setObjectName(QStringLiteral("PanelCtrl"));
    pTop->setFixedHeight(25);
    auto* pTopLayout = new QHBoxLayout(pTop);
    pTopLayout->setSpacing(5);
    pTopLayout->setContentsMargins(6, 0, 8, 0);
    auto* pLabel = new QLabel(strLabel, pTop);
    pLabel->setObjectName(QLatin1String(labelName));
    pTopLayout->addWidget(pLabel);
    pLayout->addWidget(pTop);
    // pFilter and pTree are references to the dialog's own pointers, which are set here; nothing
    // may use them before BuildForm has run.
    pFilter = new SearchEdit(pFrame);
    pFilter->setObjectName(QLatin1String(filterName));
    pFilter->setMinimumHeight(25);
    pLayout->addWidget(pFilter);
    pTree = new TreeViewEx(pFrame);
    pTree->setObjectName(QLatin1String(treeName));
    pTree->setFrameShape(QFrame::NoFrame);
    pTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pLayout->addWidget(pTree);
    return pFrame;
}

} // namespace

ChnlResDlg::ChnlResDlg(QWidget* parent) : DialogEx(parent)
{
    BuildForm();
    // Must come before the connections below: the first item added to an empty combo box makes it
    // current and emits currentIndexChanged, which would call OnFreshTree before the left tree has
    // its model.
    InitStreamCombo();

    connect(m_pBtnOk, &QPushButton::clicked, this, &ChnlResDlg::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &ChnlResDlg::on_btnCancel_clicked);
    connect(m_pBtnImportSel, &QPushButton::clicked, this, &ChnlResDlg::on_btnImportSel_clicked);
    connect(m_pBtnImportAll, &QPushButton::clicked, this, &ChnlResDlg::on_btnImportAll_clicked);
    connect(m_pGroupTree, &TreeViewEx::click_left_button, this, &ChnlResDlg::on_pushTreeItemButton);
    connect(m_pEncFilter, &SearchEdit::input_changed, this, &ChnlResDlg::onFilterEnc);
    connect(m_pGroupFilter, &SearchEdit::input_changed, this, &ChnlResDlg::onFilterGroup);
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ChnlResDlg::OnFreshTree);

    m_pEncModel = new TreeModel(m_pEncTree, true, this);
    m_pEncTree->setModel(m_pEncModel);
    m_pEncTree->setItemDelegate(new TreeItemDelegate(false, false, this));
    // The tree opened shows every channel, whatever stream the box shows.
    BuildEncTree(-1);
    m_pEncModel->SetExpandAll(false);

    m_pGroupModel = new TreeModel(m_pGroupTree, false, this);
    m_pGroupTree->setModel(m_pGroupModel);
    m_pGroupTree->setItemDelegate(new TreeItemDelegate(false, false, this));
    m_pCombo->setView(new QListView(m_pCombo));
    BuildGroupTree();
    m_pGroupModel->SetExpandAll(false);
}

ChnlResDlg::~ChnlResDlg()
{
    // The views go before their models.
    m_pEncTree->setModel(nullptr);
    m_pGroupTree->setModel(nullptr);
}

void ChnlResDlg::BuildForm()
{
    setObjectName(QStringLiteral("ChnlResDlg"));
    resize(806, 577);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    SetTitle(tr("Add"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    // Keeps the strip under the title bar free.
    pLayout->addItem(new QSpacerItem(859, 27, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* pStreamRow = new QHBoxLayout();
    auto* pStreamLabel = new QLabel(tr("Stream Type"), this);
    pStreamLabel->setObjectName(QStringLiteral("label_2"));
    pStreamRow->addWidget(pStreamLabel);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("comboBox"));
    m_pCombo->setMinimumWidth(200);
    pStreamRow->addWidget(m_pCombo);
    pStreamRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pLayout->addLayout(pStreamRow);

    auto* pSides = new QHBoxLayout();
    pSides->addWidget(resDlgSide(this, "oDevLabel", tr("Select Channel"),
                                 "oEncFilter", "oEncTree", m_pEncFilter, m_pEncTree));
    auto* pMiddle = new QVBoxLayout();
    pMiddle->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pBtnImportSel = new QPushButton(tr("Import Selected"), this);
    m_pBtnImportAll = new QPushButton(tr("Import All"), this);
    for (QPushButton* pBtn : {m_pBtnImportSel, m_pBtnImportAll}) {
        pBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        pBtn->setMinimumHeight(24);
        pMiddle->addWidget(pBtn);
    }
    pMiddle->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pSides->addLayout(pMiddle);
    pSides->addWidget(resDlgSide(this, "oGroupLabel", tr("Selected Channel"),
                                 "oGroupFilter", "oGroupTree", m_pGroupFilter, m_pGroupTree));
    // The stretch gives the two trees the extra height when the dialog grows.
    pLayout->addLayout(pSides, 1);

    auto* pButtons = new QHBoxLayout();
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pLayout->addLayout(pButtons);

    // Style hooks.
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    // Both import buttons carry the same name, so a lookup by object name cannot tell them apart;
    // use the member pointers.
    m_pBtnImportSel->setObjectName(QStringLiteral("btnTKImport"));
    m_pBtnImportAll->setObjectName(QStringLiteral("btnTKImport"));
}

void ChnlResDlg::InitStreamCombo()
{
    // The index of each item equals its stream kind.
    m_pCombo->addItem(tr("Main Stream"), STREAM_TYPE_MAIN);
    m_pCombo->addItem(tr("Sub Stream"), STREAM_TYPE_SUB);
    m_pCombo->addItem(tr("Third Stream"), STREAM_TYPE_THIRD);
}

bool ChnlResDlg::ChnHasStream(const CChannelBean& oChn, int nStream)
{
    for (const CVideoStreamDetailInfo& oStream : oChn.lstStream) {
        if (oStream.nStreamType == nStream)
            return true;
    }
    return false;
}

// One channel with the stream is enough; an empty channel list gives false.
bool ChnlResDlg::DevHasStream(const std::list<CChannelBean>& lstChn, int nStream)
{
    for (const CChannelBean& oChn : lstChn) {
        if (ChnHasStream(oChn, nStream))
            return true;
    }
    return false;
}

// Looks up a device's address once and remembers it, so many channels of one device cost one call.
// A failed lookup is remembered too, as an empty text, and is not tried again until BuildEncTree
// clears the map. Id 0 gives an empty text without asking the service.
QString ChnlResDlg::DeviceAddress(DEV_ID lDevId)
{
    if (lDevId == 0)
        return QString();
    const auto it = m_mapAddress.constFind(lDevId);
    if (it != m_mapAddress.constEnd())
        return it.value();
    CDeviceBean oDev;
    const QString strIp = CServiceManager::GetInstance()->DevGetElement(lDevId, oDev) == 0
                              ? QString::fromStdString(oDev.strIp)
                              : QString();
    m_mapAddress.insert(lDevId, strIp);
    return strIp;
}

// Used for both trees. Status 1 gives the online picture and other values the offline one. The id
// goes into varId, from which the import and remove slots read it back, and the new item is
// returned so that the caller can add buttons to it.
TreeItem* ChnlResDlg::AppendChannel(TreeModel* pModel, TreeItem* pParent, qint64 lId, const std::string& strName,
                                    int nStatus, bool bCloud, const QString& strAddress)
{
    CTreeItemBean bean;
    bean.varId = lId;
    bean.strText = QString::fromStdString(strName);
    bean.lNodeType = TREE_NODE_CAMERA;
    bean.nState = nStatus;
    bean.varExtra = strAddress;
    TreeItem proto;
    proto.SetBean(bean);
    proto.SetIcon(QLatin1String(nStatus == 1 ? kResDlgChnOnline : kResDlgChnOffline));
    if (bCloud)
        proto.SetOverlayIcons({QLatin1String(kResDlgCloudSign)});
    return pModel->AppendItem(&proto, pParent);
}

// Rebuilds the left tree: the signal sources, then the IPC root with its channels, then a node for
// each other device that can be read. A negative nStream means no stream filter. The device map is
// fetched before anything is cleared, so if that fails the old tree and the remembered addresses
// stay.
void ChnlResDlg::BuildEncTree(int nStream)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::map<qint64, std::list<CCameraInfo>> mapCamera;
    if (pSvc->DevGetAllDevAndCameraMap(mapCamera) != 0)
        return;
    m_mapAddress.clear();
    // From here to EndReload there is no early return, only continue; a return in between would
    // leave the reload open.
    m_pEncModel->BeginReload(true, true);

    auto appendRoot = [this](qint64 lId, const QString& strText, const char* icon) {
        CTreeItemBean bean;
        bean.varId = lId;
        bean.strText = strText;
        bean.lNodeType = TREE_NODE_NONE;
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(QLatin1String(icon));
        return m_pEncModel->AppendItem(&proto, nullptr);
    };

    // Local inputs, whatever the stream.
    TreeItem* pSignal = appendRoot(kSignalSourceRoot, tr("Signal Source"), ":/pic/tree_node/dev_dc.png");
    std::list<CChannelBean> lstInput;
    pSvc->OrgGetExtChnList(1, CHANNEL_TYPE_SIGNAL_SOURCE, 0, lstInput);
    for (const CChannelBean& oInput : lstInput) {
        CTreeItemBean bean;
        bean.varId = qint64(oInput.lChnId);
        bean.strText = QString::fromStdString(oInput.strName);
        bean.lNodeType = TREE_NODE_LOCAL_INPUT;
        bean.nState = oInput.nStatus;
        bean.varExtra = DeviceAddress(oInput.nDevId);
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(TxtRc::ResourceIconPath(oInput));
        m_pEncModel->AppendItem(&proto, pSignal);
    }

    TreeItem* pIpc = appendRoot(kIpcRoot, tr("IPC"), ":/pic/widget/folder_expand.png");
    // std::map is sorted by key, so devices appear in ascending order of their ids and not by
    // name.
    for (const auto& entry : mapCamera) {
        CDeviceBean oDev;
        if (pSvc->DevGetElement(entry.first, oDev) != 0)
            continue;
        std::list<CChannelBean> lstChn;
        pSvc->DevGetChannelList(oDev.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
        const bool bCloud = resDlgIsCloudKind(oDev.nDevType);
        if (resDlgIsIpcKind(oDev.nDevType)) {
            // Here the stream filter works channel by channel, and the channels hang directly
            // under the IPC root with no node for their device.
            for (const CChannelBean& oChn : lstChn) {
                if (nStream >= 0 && !ChnHasStream(oChn, nStream))
                    continue;
                AppendChannel(m_pEncModel, pIpc, oChn.lChnId, oChn.strName, oChn.nStatus, bCloud,
                              DeviceAddress(oChn.nDevId));
            }
            continue;
        }
        CTreeItemBean bean;
        bean.varId = qint64(oDev.lDevId);
        bean.strText = QString::fromStdString(oDev.strName);
        bean.lNodeType = TREE_NODE_NONE;
        bean.nState = oDev.nOnline != 0 ? 1 : 0;
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(oDev.nOnline != 0 ? QStringLiteral(":/pic/tree_node/dev_nvr.png")
                                        : QStringLiteral(":/pic/tree_node/dev_nvr_offline.png"));
        TreeItem* pDevNode = m_pEncModel->AppendItem(&proto, nullptr);
        // For these devices the filter works on the device as a whole. If one of four channels has
        // the stream, all the cameras in the device's map entry are listed; if none has it, the
        // device node stays but is empty.
        if (nStream >= 0 && !DevHasStream(lstChn, nStream))
            continue;
        const QString strIp = QString::fromStdString(oDev.strIp);
        for (const CCameraInfo& oCamera : entry.second) {
            bool bNumber = false;
            // Camera ids arrive as text, while the tree needs positive numbers: "17" is taken; an
            // empty text, "17a" and "0" are skipped.
            const qint64 lChnId = QString::fromStdString(oCamera.strId).toLongLong(&bNumber);
            if (!bNumber || lChnId <= 0)
                continue;
            AppendChannel(m_pEncModel, pDevNode, lChnId, oCamera.strName, oCamera.nStatus, bCloud, strIp);
        }
    }
    m_pEncModel->EndReload(false, true);
}

// Draws the right tree anew from m_lstSelected, in the order of the picks. A channel that cannot
// be read at this moment gets no row but stays in the list, so a later rebuild can show it again.
void ChnlResDlg::BuildGroupTree()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_pGroupModel->BeginReload(true, true);
    for (CHN_ID lChnId : qAsConst(m_lstSelected)) {
        CChannelBean oChn;
        if (pSvc->GetChnInfo(lChnId, oChn) != 0)
            continue;
        TreeItem* pNode =
            AppendChannel(m_pGroupModel, nullptr, oChn.lChnId, oChn.strName, oChn.nStatus, false, DeviceAddress(oChn.nDevId));
        // The number given here comes back as nBtn in on_pushTreeItemButton, which ignores other
        // buttons.
        pNode->SetButtons({{kRemoveButton, QLatin1String(kResDlgRemoveIcon)}});
        pNode->SetHoverIcons({QLatin1String(kResDlgRemoveIcon)});
    }
    m_pGroupModel->EndReload(false, true);
}

// Appends new ids in the order given and drops those already there, repeats within lstChn
// included: with 5, 7 picked, adding 7, 9, 9 gives 5, 7, 9.
void ChnlResDlg::MergeSelected(const QList<CHN_ID>& lstChn)
{
    for (CHN_ID lChnId : lstChn) {
        if (m_setSelected.contains(lChnId))
            continue;
        m_setSelected.insert(lChnId);
        m_lstSelected << lChnId;
    }
}

// The common end of both imports. An empty list brings a message and changes nothing; otherwise
// the picks are merged and the right tree is redrawn.
void ChnlResDlg::AddToSelected(const QList<CHN_ID>& lstChn)
{
    if (lstChn.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a channel.")));
        return;
    }
    MergeSelected(lstChn);
    BuildGroupTree();
}

// Adds to the existing picks, unlike Import All, which replaces them.
void ChnlResDlg::on_btnImportSel_clicked()
{
    // The checked channel nodes in tree order; a checked device brings the
    // cameras checked with it.
    QList<TreeItem*> lstChecked;
    m_pEncModel->CollectCheckedItems(lstChecked, TREE_NODE_NONE, nullptr);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QList<CHN_ID> lstFound;
    for (const TreeItem* pItem : qAsConst(lstChecked)) {
        // Roots and device nodes have the type TREE_NODE_NONE and drop out here, which leaves
        // cameras and local inputs.
        if (!resDlgIsChannelNode(pItem->Record().lNodeType))
            continue;
        const qint64 lId = pItem->Record().varId.toLongLong();
        CChannelBean oChn;
        // A channel that the service cannot read now is left out of the import without a message.
        if (lId <= 0 || pSvc->GetChnInfo(lId, oChn) != 0)
            continue;
        lstFound << oChn.lChnId;
    }
    // The ids are already copied, so the ticks can go; they are cleared even when nothing was
    // found.
    m_pEncModel->UncheckAll();
    AddToSelected(lstFound);
}

// Takes the channels of the left tree as it was last built, so a chosen stream limits what "all"
// means. They replace the picks: with 5, 7 picked and 1, 2, 7 in the tree, the result is 1, 2, 7.
void ChnlResDlg::on_btnImportAll_clicked()
{
    QList<TreeItem*> lstAll;
    m_pEncModel->GetAllItems(lstAll);
    QList<CHN_ID> lstFound;
    for (const TreeItem* pItem : qAsConst(lstAll)) {
        if (resDlgIsChannelNode(pItem->Record().lNodeType))
            lstFound << pItem->Record().varId.toLongLong();
    }
    m_pEncModel->UncheckAll();
    if (lstFound.isEmpty()) {
        // Nothing to import: what was picked stays picked and shown.
        AddToSelected(lstFound);
        return;
    }
    // List and set are emptied together; an id left in the set would make MergeSelected skip that
    // channel.
    m_lstSelected.clear();
    m_setSelected.clear();
    AddToSelected(lstFound);
}

void ChnlResDlg::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    // The row whose button was pressed, not whichever row was current.
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem || nBtn != kRemoveButton)
        return;
    // Copied out now, because BuildGroupTree rebuilds the tree and pItem must not be used after
    // that.
    const CHN_ID lChnId = pItem->Record().varId.toLongLong();
    // An answer other than 1 leaves the picks as they are.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    m_setSelected.remove(lChnId);
    // Removing one entry is enough, since MergeSelected lets no id into the list twice.
    m_lstSelected.removeOne(lChnId);
    BuildGroupTree();
}

void ChnlResDlg::onFilterEnc(QString strKey)
{
    m_pEncModel->FilterItems(strKey);
}

void ChnlResDlg::onFilterGroup(QString strKey)
{
    // Filters what the tree shows and not m_lstSelected, so picks that are filtered out still
    // reach GetSelected.
    m_pGroupModel->FilterItems(strKey);
}

void ChnlResDlg::OnFreshTree(int nIndex)
{
    // The index serves directly as the stream kind, which works while the items stand in the order
    // of their kinds. With no current item the index is -1, and the tree is built unfiltered.
    BuildEncTree(nIndex);
}

void ChnlResDlg::on_btnOK_clicked()
{
    // Closes without a check, so the caller may find no picks at all.
    accept();
}

void ChnlResDlg::on_btnCancel_clicked()
{
    reject();
}

// Appends to lstOut without clearing it, and numbers the entries from 0 whatever it already holds.
// All entries get the stream that the box shows at the time of the call, not the one shown when a
// channel was imported: picks 5, 9 with item 1 current give index 0 for channel 5 and index 1 for
// channel 9, both with stream 1. With no current item the stream is 0.
void ChnlResDlg::GetSelected(QList<CChnlOrderInfo>& lstOut) const
{
    const int nStream = m_pCombo->currentIndex() >= 0 ? m_pCombo->currentData().toInt() : 0;
    int nIndex = 0;
    for (CHN_ID lChnId : m_lstSelected) {
        CChnlOrderInfo oEntry;
        oEntry.nIndex = nIndex++;
        oEntry.nChnId = lChnId;
        oEntry.nStream = nStream;
        lstOut << oEntry;
    }
}
