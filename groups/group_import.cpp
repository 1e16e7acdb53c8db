/*
 * Fills two trees from the service and moves cameras from the left one to a group in the right
 * one. Both import buttons turn tree rows into camera records with CamerasOf and hand them to
 * ImportCameras, which finds the target group and calls the service. Successful changes are not
 * patched into the group tree: LoadGroupTree reads it again from the service. Ids carry meaning
 * through their type and content: an empty id marks a row that cannot be imported, and in the
 * group tree a signed number is a group and an unsigned one a camera.
 */
#include "group_import.h"

#include "group_org_ops.h"
#include "group_side_panel.h"

#include "framework/mymessagbox.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/panels/groupinfo.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// LoadGroupTree gives these ids to the buttons on camera rows, and they come back as nBtn in the
// click and hover slots.
enum
{
    kBtnRename = 100,
    kBtnRemove = 101
};

// Adds one row and returns it, so that the caller can use it as the parent of further rows. A null
// pParent is passed for the top level.
TreeItem* Append(TreeModel* pModel, TreeItem* pParent, const QVariant& varId, const QString& strText, int nType,
                 const QString& strIcon, const QStringList& lstOverlay,
                 const QList<QPair<int, QString>>& lstButtons = {})
{
    CTreeItemBean bean;
    bean.varId = varId;
    bean.strText = strText;
    bean.lNodeType = nType;
    return pModel->AppendNode(pParent, std::move(bean), strIcon, lstOverlay, lstButtons);
}

} // namespace

GroupImport::GroupImport(QWidget* parent)
    : DialogEx(parent)
{
    resize(756, 459);
    setWindowTitle(tr("Import Camera"));
    SetTitle(tr("Import Camera"));
    QHBoxLayout* pRow = MakeGroupDialogRow(this, QStringLiteral("verticalLayout_4"));
    const GroupSidePanel oEnc = MakeGroupSidePanel(this, QStringLiteral("oDevLabel"), tr("Encoding Device"),
                                                   QStringLiteral("oEncFilter"), QStringLiteral("oEncTree"), 0);
    oEnc.pHeader->addStretch(1);
    m_pEncFilter = oEnc.pFilter;
    m_pEncTree = oEnc.pTree;
    pRow->addWidget(oEnc.pFrame, 1);
    auto* pMiddle = new QVBoxLayout;
    pMiddle->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pBtnSel = new QPushButton(tr("Import Selected"), this);
    auto* pBtnAll = new QPushButton(tr("Import All"), this);
    for (QPushButton* pBtn : {pBtnSel, pBtnAll}) {
        pBtn->setObjectName(QStringLiteral("btnStep1"));
        pMiddle->addWidget(pBtn);
    }
    pMiddle->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pRow->addLayout(pMiddle);
    const GroupSidePanel oGroup = MakeGroupSidePanel(this, QStringLiteral("oGroupLabel"), tr("Group"),
                                                     QStringLiteral("oGroupFilter"), QStringLiteral("oGroupTree"), 0);
    // The stretch goes in before the add button, which pushes that button to the right end of the
    // header.
    oGroup.pHeader->addStretch(1);
    m_pGroupFilter = oGroup.pFilter;
    m_pGroupTree = oGroup.pTree;
    pRow->addWidget(oGroup.pFrame, 1);
    auto* pAdd = new QPushButton(this);
    pAdd->setObjectName(QStringLiteral("addBtn"));
    pAdd->setFlat(true);
    pAdd->setIcon(QIcon(QStringLiteral(":/pic/button/add_normal.png")));
    oGroup.pHeader->addWidget(pAdd);
    connect(pBtnSel, &QPushButton::clicked, this, &GroupImport::on_btnImportSel_clicked);
    connect(pBtnAll, &QPushButton::clicked, this, &GroupImport::on_btnImportAll_clicked);
    connect(pAdd, &QPushButton::clicked, this, &GroupImport::on_addBtn_clicked);
    // Takes the "?" help button out of the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pGroupTree, &TreeViewEx::click_left_button, this, &GroupImport::on_pushTreeItemButton);
    connect(m_pGroupTree, &TreeViewEx::mouse_over_button, this, &GroupImport::OnMouseOverTreeButton);
    connect(m_pEncFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterEnc);
    connect(m_pGroupFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterGroup);

    // The filter and tree slots connected above use the models, so both must exist before the
    // dialog handles input. Each tree is loaded once its model has been set.
    m_pEncModel = new TreeModel(m_pEncTree, true, this);
    m_pEncTree->setModel(m_pEncModel);
    m_pEncTree->setItemDelegate(new TreeItemDelegate(false, false, m_pEncTree));
    LoadCameraTree();
    m_pGroupModel = new TreeModel(m_pGroupTree, false, this);
    m_pGroupTree->setModel(m_pGroupModel);
    m_pGroupTree->setItemDelegate(new TreeItemDelegate(false, false, m_pGroupTree));
    LoadGroupTree();
}

GroupImport::~GroupImport() = default;

QString GroupImport::ChannelIconPath(bool bOnline)
{
    return bOnline ? QStringLiteral(":/pic/tree_node/chn_video.png") : QStringLiteral(":/pic/tree_node/chn_video_offline.png");
}

// Builds the left tree with text ids. IPC devices are gathered under one folder as camera rows;
// any other device becomes a top-level node with its cameras below, so an encoder with four
// cameras gives one plain node and four camera rows.
void GroupImport::LoadCameraTree()
{
    m_pEncModel->ClearItems(false);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::map<qint64, std::list<CCameraInfo>> mapCamera;
    if (pSvc->DevGetAllDevAndCameraMap(mapCamera) != 0)
        return;
    // The folder has an empty id, so CamerasOf passes over it when everything is imported.
    TreeItem* pIpc = Append(m_pEncModel, nullptr, QString(), tr("IPC"), TREE_NODE_NONE,
                            QStringLiteral(":/pic/widget/folder_expand.png"), QStringList());
    for (const auto& entry : mapCamera) {
        CDeviceBean oDev;
        // Devices the service cannot describe, and those not online, are left out together with
        // their cameras.
        if (pSvc->DevGetElement(entry.first, oDev) != 0 || oDev.nStatus != 1)
            continue;
        const QStringList lstOverlay = GroupDevOverlay(oDev.nDevType);
        TreeItem* pDevNode = nullptr;
        if (IsGroupIpcKind(oDev.nDevType)) {
            // The device's own id is what an import would send, so without one the row would be of
            // no use.
            if (oDev.strDevId.empty())
                continue;
            // The online icon is fixed here because devices that are not online were skipped
            // above. The cameras below have a state of their own.
            pDevNode = Append(m_pEncModel, pIpc, QString::fromStdString(oDev.strDevId),
                              QString::fromStdString(oDev.strName), TREE_NODE_CAMERA, ChannelIconPath(true), lstOverlay);
        } else {
            // An empty id and the type TREE_NODE_NONE keep this node out of both kinds of import;
            // it only groups its cameras.
            pDevNode = Append(m_pEncModel, nullptr, QString(), QString::fromStdString(oDev.strName), TREE_NODE_NONE,
                              QStringLiteral(":/pic/tree_node/encode_device.png"), QStringList());
        }
        for (const CCameraInfo& oCam : entry.second)
            Append(m_pEncModel, pDevNode, QString::fromStdString(oCam.strId), QString::fromStdString(oCam.strName),
                   TREE_NODE_CAMERA, ChannelIconPath(oCam.nStatus == 1), lstOverlay);
    }
    m_pEncModel->ResetAndExpand();
    m_pEncModel->SetExpandAll(true);
}

void GroupImport::LoadGroupTree()
{
    // Read before ClearItems, since the selected row is removed with the rest; it is used again
    // after the reload.
    const QVariant varCurrent = m_pGroupModel->GetCurrentId();
    m_pGroupModel->ClearItems(false);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CGroupBean> lstGroup;
    if (pSvc->GroupQueryElement(lstGroup, 1) != 0)
        return;
    const QList<QPair<int, QString>> lstButtons{{kBtnRename, QStringLiteral(":/pic/button/edit_normal.png")},
                                                {kBtnRemove, QStringLiteral(":/pic/button/del_normal.png")}};
    for (const CGroupBean& oGroup : lstGroup) {
        // The id is stored as a signed 64-bit number, unlike the camera ids below. Group 1 shows a
        // translated name in place of the one the service holds.
        TreeItem* pGroup = Append(m_pGroupModel, nullptr, qint64(oGroup.lGroupId),
                                  oGroup.lGroupId == 1 ? tr("Default Group") : QString::fromStdString(oGroup.strName),
                                  TREE_NODE_NONE, QStringLiteral(":/pic/widget/folder_expand.png"), QStringList());
        for (const CCameraBean& oCam : oGroup.lstCamera) {
            // A camera is a channel: its state, and its device's kind for
            // the cloud sign.
            CChannelBean oChn;
            // The group entry has no online state, so the channel is looked up by the same id; a
            // camera without channel data is not listed.
            if (pSvc->GetChnInfo(oCam.lId, oChn) != 0)
                continue;
            CDeviceBean oDev;
            pSvc->DevGetElement(oChn.nDevId, oDev);
            // The quint64 cast matters: on_pushTreeItemButton recognises a camera row by this
            // type. As a qint64 the id would look like a group's, and the rename and remove
            // buttons would do nothing.
            Append(m_pGroupModel, pGroup, quint64(oCam.lId), QString::fromStdString(oCam.strName), TREE_NODE_CAMERA,
                   ChannelIconPath(oChn.nStatus == 1), GroupDevOverlay(oDev.nDevType), lstButtons);
        }
    }
    m_pGroupModel->ResetAndExpand();
    // Selects the earlier row again, asking for TREE_NODE_NONE, the type given to group rows.
    // Without this each import would lose the chosen target group.
    m_pGroupModel->SetCurrentItem(varCurrent, TREE_NODE_NONE);
    m_pGroupTree->viewport()->update();
}

// Sends the cameras to the selected group. An empty list ends it without a message, while a
// missing selection is reported.
void GroupImport::ImportCameras(std::list<CCameraInfo>& cameras)
{
    if (cameras.empty())
        return;
    TreeItem* pItem = m_pGroupTree->GetCurrentItem();
    if (!pItem) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Info, tr("Please select a group."));
        return;
    }
    // Group rows sit directly below the root. If a camera row is selected, its parent is the
    // group, so selecting a camera in a group imports into that same group.
    if (!m_pGroupModel->IsRootItem(pItem->Parent()))
        pItem = pItem->Parent();
    // The group id must be read from pItem before the reload, because LoadGroupTree clears the
    // items and the pointer is not valid after that.
    const int nRet = CServiceManager::GetInstance()->GroupImportCamera(pItem->Record().varId.toLongLong(), cameras);
    // Reloaded after a failure too, so the tree shows what the service holds whatever the outcome,
    // and before the notice is put up.
    LoadGroupTree();
    GroupOrgOps::ShowNotice(PopMsg::Kind::Info, nRet == 0 ? tr("Imported successfully.") : tr("Import failed."));
}

namespace {

// The camera records of tree rows that carry an id.
std::list<CCameraInfo> CamerasOf(const QList<TreeItem*>& lstItems)
{
    std::list<CCameraInfo> lstCam;
    for (TreeItem* pItem : lstItems) {
        // Folder and plain device rows have an empty id and drop out here, so callers may pass a
        // mixed list.
        const QString strId = pItem->Record().varId.toString();
        if (strId.isEmpty())
            continue;
        CCameraInfo oCam;
        oCam.strId = strId.toStdString();
        oCam.strName = pItem->GetText().toStdString();
        lstCam.push_back(oCam);
    }
    return lstCam;
}

} // namespace

void GroupImport::on_btnImportAll_clicked()
{
    QList<TreeItem*> lstItems;
    // This list also holds the IPC folder and the device nodes; CamerasOf sorts them out by their
    // empty ids.
    m_pEncModel->GetAllItems(lstItems);
    std::list<CCameraInfo> lstCam = CamerasOf(lstItems);
    ImportCameras(lstCam);
}

void GroupImport::on_btnImportSel_clicked()
{
    QList<TreeItem*> lstItems;
    m_pEncModel->GetCheckedItems(lstItems, TREE_NODE_CAMERA);
    // The records are copies of id and text, so they do not depend on the rows or their check
    // marks, which are cleared next.
    std::list<CCameraInfo> lstCam = CamerasOf(lstItems);
    m_pEncModel->UncheckAll();
    ImportCameras(lstCam);
}

void GroupImport::on_addBtn_clicked()
{
    GroupInfo oDlg(this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    // Trimmed before the comparison, so that blanks around the name do not get it past the test.
    const QString strName = oDlg.GetName().trimmed();
    // The tree shows this name for group 1 whatever the service calls it, so the clash is found
    // here, regardless of case, and reported with the code for an existing name.
    if (strName.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(SVC_ERR_NAME_EXISTS));
        return;
    }
    CGroupBean oGroup;
    oGroup.strName = strName.toStdString();
    const int nRet = CServiceManager::GetInstance()->GroupAddElement(oGroup);
    if (nRet != 0) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
        return;
    }
    // Reached only after success; on the error paths nothing has changed and the tree stays.
    LoadGroupTree();
}

void GroupImport::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    Q_UNUSED(index);
    // The row comes from the tree's current item, not from the index passed in. It may be null, or
    // a group row.
    TreeItem* pItem = m_pGroupTree->GetCurrentItem();
    // Camera rows only: they hold their id as an unsigned number.
    if (!pItem || pItem->Record().varId.userType() != QMetaType::ULongLong)
        return;
    // Taken before any dialog runs.
    const qint64 lCameraId = qint64(pItem->Record().varId.toULongLong());
    // A dialog runs its own event loop, in which tree items need not survive, so pItem is not used
    // from here on.
    const QString strText = pItem->GetText();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (nBtn == kBtnRename) {
        GroupInfo oDlg(this);
        oDlg.SetName(strText);
        if (oDlg.exec() != QDialog::Accepted)
            return;
        // Only the name goes to the service.
        CDeviceBean oCamera;
        oCamera.strName = oDlg.GetName().trimmed().toStdString();
        const int nRet = pSvc->GroupSetCamera(lCameraId, oCamera);
        // After a failed rename the tree still shows the old name, so it needs no reload.
        if (nRet != 0) {
            GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
            return;
        }
        LoadGroupTree();
    } else if (nBtn == kBtnRemove) {
        // Any answer but 1, including closing the box, leaves the camera in its group.
        if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
            return;
        // The service takes a list of ids, so the single camera is wrapped in one.
        std::list<qint64> lstIds{lCameraId};
        const int nRet = pSvc->GroupDeleteCamera(lstIds);
        if (nRet != 0)
            GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
        // Unlike after a failed rename, the tree is read again even if the delete failed.
        LoadGroupTree();
    }
}

void GroupImport::OnMouseOverTreeButton(int nBtn)
{
    // Button ids other than these two get no tooltip.
    if (nBtn == kBtnRename)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
    else if (nBtn == kBtnRemove)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}

void GroupImport::onFilterEnc(QString str)
{
    // Filtering works on the rows already loaded and asks the service for nothing.
    m_pEncModel->FilterItems(str);
}

void GroupImport::onFilterGroup(QString str)
{
    m_pGroupModel->FilterItems(str);
}
