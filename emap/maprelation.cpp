/*
 * Builds a tree of maps and their elements from the service's records and turns clicks on it into
 * signals for the map view. A rebuild runs from InitModel through AddElement, which adds a node
 * and then calls AddChildren, which calls AddElement again for what the map holds. In review mode
 * the tree depends on the shown map, so OnSetCurrentMap rebuilds it; in edit mode it just moves
 * the selection. InitModel is also where the delay of RefreshLater and the hold of HoldRebuilds
 * come together.
 */
#include "maprelation.h"

#include "mapzoneedit.h"

#include "map_types.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The order of spots under a map. A channel of a kind not listed here gets no node under a map,
// since AddChildren adds spots by running through this list.
const int kSpotKinds[] = {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT, CHN_TYPE_DOOR};

} // namespace

MapRelation::MapRelation(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapRelation"));
    // -1 stands for no shown map.
    m_oCurMap.lId = -1;
    resize(285, 408);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    pLayout->addWidget(frame);
    auto* pFrameLayout = new QVBoxLayout(frame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    oTitle = new QFrame(frame);
    auto* pTitleLayout = new QHBoxLayout(oTitle);
    pTitleLayout->setSpacing(0);
    pTitleLayout->setContentsMargins(10, 0, 5, 0);
    label = new QLabel(tr("Map Resources"), oTitle);
    pTitleLayout->addWidget(label);
    pTitleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnEdit = new QPushButton(oTitle);
    btnEdit->setToolTip(tr("Edit"));
    pTitleLayout->addWidget(btnEdit);
    btnDel = new QPushButton(oTitle);
    btnDel->setToolTip(tr("Delete"));
    pTitleLayout->addWidget(btnDel);
    pFrameLayout->addWidget(oTitle);
    treeView = new TreeViewEx(frame);
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setFrameShadow(QFrame::Raised);
    pFrameLayout->addWidget(treeView);

    connect(treeView, &TreeViewEx::click_left_button, this, &MapRelation::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &MapRelation::OnMouseOverTreeButton);
    connect(btnEdit, &QPushButton::clicked, this, &MapRelation::on_btnEdit_clicked);
    connect(btnDel, &QPushButton::clicked, this, &MapRelation::on_btnDel_clicked);
    m_pModel = new TreeModel(treeView, false, nullptr);
    treeView->setModel(m_pModel);
    treeView->setItemDelegate(new TreeItemDelegate(true, false, treeView));
    treeView->SetExpandAll(true);

    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    oTitle->setObjectName(QStringLiteral("PanelCtrl"));
    btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    treeView->setObjectName(QStringLiteral("TreeShowLine"));
}

MapRelation::~MapRelation()
{
    // The view is a child widget and outlives this body, so it lets go of the model before the
    // model is deleted.
    treeView->setModel(nullptr);
    delete m_pModel;
}

void MapRelation::InitModel()
{
    // Cleared even when the rebuild is held, so that a later RefreshLater can start its timer
    // again.
    m_bRefreshPending = false;
    if (m_bHeld) {
        m_bHeldRebuild = true;
        return;
    }
    ++m_nRebuilds;
    m_pModel->BeginReload(false, true);
    // Parent id 0 asks for the top-level maps; the null parent below puts them at the root.
    std::list<CEmapPointBean> lstTop;
    CServiceManager::GetInstance()->EmapGetHotZone(0, lstTop);
    for (const CEmapPointBean& oElement : lstTop)
        AddElement(oElement, nullptr, nullptr);
    m_pModel->EndReload(true, false);
}

// The node enters the model before its children, which need it as their parent. In review mode the
// shown map's children come from the record kept by OnSetCurrentMap; other maps are read from the
// service.
TreeItem* MapRelation::AddElement(const CEmapPointBean& oElement, TreeItem* pParent, const SpotInfo* pSpot)
{
    TreeItem* pNode = AddElementNode(oElement, pParent, pSpot);
    if (!pNode || oElement.bMap == 0)
        return pNode; // a spot holds nothing
    std::list<CEmapPointBean> lstChildren;
    if (m_bReviewMode && oElement.lId == m_oCurMap.lId)
        lstChildren = m_oCurMap.lstPoints;
    else
        CServiceManager::GetInstance()->EmapGetHotZone(oElement.lId, lstChildren);
    AddChildren(lstChildren, pNode);
    return pNode;
}

void MapRelation::AddChildren(const std::list<CEmapPointBean>& lstChildren, TreeItem* pNode)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Each spot's link and channel are read once; the spots then go in
    // kind by kind: cameras, alarm inputs, alarm points, doors.
    std::vector<std::pair<const CEmapPointBean*, SpotInfo>> vecSpots;
    for (const CEmapPointBean& oChild : lstChildren) {
        if (oChild.bMap != 0)
            continue;
        SpotInfo oInfo;
        CEmapPointBean oCheck = oChild;
        // The channel is read only when the link check answers 1; a spot that fails either call is
        // left out of the tree.
        oInfo.bShown = pSvc->EmapCheckLinkChannel(oCheck) == 1 && pSvc->GetChnInfo(oChild.lLinkId, oInfo.oChn) == 0;
        // The pointers stay good because the list is const here and outlives the vector.
        vecSpots.emplace_back(&oChild, oInfo);
    }
    // Spots listed as door, camera, alarm input, camera come out as camera, camera, alarm input,
    // door; within a kind the list's order is kept.
    for (int nKind : kSpotKinds) {
        for (const auto& spot : vecSpots) {
            if (spot.second.bShown && spot.second.oChn.nChnType == nKind)
                AddElement(*spot.first, pNode, &spot.second);
        }
    }
    for (const CEmapPointBean& oChild : lstChildren) {
        if (oChild.bMap != 0)
            AddElement(oChild, pNode, nullptr);
    }
}

// The directory and the name are joined without a separator. An empty result means that no icon
// file is there to load.
QString MapRelation::FindIconFile(const CEmapPic& oPic)
{
    const QString strFile = CCommonUtil::GetIconTempDir(static_cast<tagPicType>(oPic.nType)) + oPic.strLitPicName;
    if (oPic.strLitPicName.isEmpty() || !QFileInfo(strFile).isFile())
        return QString();
    return strFile;
}

// Collects a node's data, buttons and icons, then hands the node to the model. It returns null
// when a spot's channel cannot be read; the node is deleted here then, as no model holds it yet.
// Without pSpot, as for an element at the root, the channel is read here.
TreeItem* MapRelation::AddElementNode(const CEmapPointBean& oElement, TreeItem* pParent, const SpotInfo* pSpot)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CTreeItemBean oBean;
    oBean.varId = QVariant::fromValue<qint64>(oElement.lId);
    oBean.strText = QString::fromStdString(oElement.strName);
    oBean.lNodeType = oElement.bMap != 0 ? TREE_NODE_EMAP_HOTZONE : TREE_NODE_EMAP_ELEMENT;
    auto* pNode = new TreeItem(nullptr);
    // The two lists run in parallel: each button added needs its hover icon added at the same
    // time, or the later icons would slip to the wrong button. A camera on the shown map in review
    // mode has Locate first and the wall button second.
    QList<QPair<int, QString>> lstButtons;
    QStringList lstHover;
    if (m_bReviewMode && oElement.lParentId == m_oCurMap.lId) {
        lstButtons << qMakePair(int(kBtnLocate), QStringLiteral(":/pic/tree/location_normal.png"));
        lstHover << QStringLiteral(":/pic/tree/location_active.png");
    }
    if (oElement.bMap != 0) {
        CEmapPic oPic;
        if (pSvc->PicGetElement(oElement.nIconId, oPic) != 0)
            pNode->SetIcon(QStringLiteral(":/pic/minibtn/hot_area.png"));
        else
            pNode->SetIcon(CCommonUtil::GetIconTempDir(PIC_TYPE_HOTZONE) + oPic.strLitPicName);
    } else {
        CChannelBean oChn;
        if (pSpot) {
            oChn = pSpot->oChn;
        } else if (pSvc->GetChnInfo(oElement.lLinkId, oChn) != 0) {
            delete pNode;
            return nullptr;
        }
        if (oChn.nChnType == CHN_TYPE_VIDEO) {
            lstButtons << qMakePair(int(kBtnWall), QStringLiteral(":/pic/tree/wall_inactive.png"));
            lstHover << QStringLiteral(":/pic/tree/wall_active.png");
        }
        oBean.nState = oChn.nStatus;
        CEmapPic oPic;
        // An icon id of -1 skips the picture read. That, a failed read and a record with id -1 all
        // lead to the channel's standard icon.
        const int nPicRet = oElement.nIconId == -1 ? -1 : pSvc->PicGetElement(oElement.nIconId, oPic);
        if (oElement.nIconId == -1 || nPicRet != 0 || oPic.lId == -1)
            pNode->SetIcon(TxtRc::ResourceIconPath(oChn));
        else
            pNode->SetIcon(FindIconFile(oPic));
        QStringList lstStatus;
        if (oElement.bCloud != 0)
            lstStatus << QStringLiteral(":/pic/status/cloud_sign.png");
        if (oChn.nStatus != 1)
            lstStatus << QStringLiteral(":/pic/status/map_offline.png");
        pNode->SetOverlayIcons(lstStatus);
    }
    pNode->SetButtons(lstButtons);
    pNode->SetHoverIcons(lstHover);
    pNode->SetBean(std::move(oBean));
    return m_pModel->AdoptItem(pNode, pParent);
}

// Works on the view's current item and leaves the index aside. A number that is neither button
// counts as a click on the row itself, which opens a map and does nothing on a spot.
void MapRelation::on_pushTreeItemButton(long n, QModelIndex&)
{
    TreeItem* pNode = treeView->GetCurrentItem();
    if (!pNode)
        return;
    const qint64 lId = pNode->Record().varId.toLongLong();
    if (n == kBtnLocate) {
        emit find_point(lId);
    } else if (n == kBtnWall) {
        // The node keeps the point's id, while the wall needs the channel's, so the point is read
        // again for its lLinkId.
        CEmapPointBean oPoint;
        if (CServiceManager::GetInstance()->EmapGetElement(lId, oPoint) == 0)
            emit sig_livetowall(oPoint.lLinkId);
    } else if (pNode->Record().lNodeType == TREE_NODE_EMAP_HOTZONE) {
        emit sel_map(lId);
    }
}

void MapRelation::OnMouseOverTreeButton(int n)
{
    if (n == kBtnLocate)
        QToolTip::showText(QCursor::pos(), tr("Locate"));
    else if (n == kBtnWall)
        QToolTip::showText(QCursor::pos(), tr("Play To Video Wall"));
}

void MapRelation::on_btnEdit_clicked()
{
    TreeItem* pNode = treeView->GetCurrentItem();
    if (!pNode || pNode->Record().lNodeType != TREE_NODE_EMAP_HOTZONE) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select a map first."));
        return;
    }
    const qint64 lId = pNode->Record().varId.toLongLong();
    // Without a geographic map m_lGisMapId is -1, and this test stops no map that has a real id.
    if (lId == m_lGisMapId) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("GIS map cannot be edited."));
        return;
    }
    CEmapPointBean oPoint;
    if (CServiceManager::GetInstance()->EmapGetElement(lId, oPoint) != 0)
        return;
    MapZoneEdit oDlg(oPoint, this);
    oDlg.exec();
}

// Refuses a missing selection, a spot and the geographic map before it asks the operator, and
// sends its signals after the service has confirmed the deletion.
void MapRelation::on_btnDel_clicked()
{
    TreeItem* pNode = treeView->GetCurrentItem();
    if (!pNode || pNode->Record().lNodeType != TREE_NODE_EMAP_HOTZONE) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select a map first."));
        return;
    }
    const qint64 lId = pNode->Record().varId.toLongLong();
    if (lId == m_lGisMapId) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("GIS map cannot be deleted."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Deleting the map will remove all items on it. Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> lst;
    CBatchTaskResult oItem;
    oItem.lId = lId;
    lst.push_back(oItem);
    const int nRet = CServiceManager::GetInstance()->EmapDelHotZones(lst);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    // The batch call can succeed as a whole while its single entry failed, so the entry's own
    // result is checked as well.
    if (lst.front().nResult != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(lst.front().nResult));
        return;
    }
    // If the deleted map is the one shown, its parent is opened first. lId is a local copy, so the
    // signal after it still names the deleted map even if a receiver changes m_oCurMap.
    if (lId == m_oCurMap.lId)
        emit sel_map(m_oCurMap.lParentId);
    emit sigDeleteMap(lId);
}

void MapRelation::OnSetCurrentMap(CEmapBean& oMap)
{
    m_oCurMap = oMap;
    // The Locate buttons belong to the shown map's children, so another map means another tree in
    // review mode.
    if (m_bReviewMode) {
        InitModel();
        return;
    }
    TreeItem* pNode = treeView->GetCurrentItem();
    if (!pNode || pNode->Record().varId.toLongLong() == oMap.lId)
        return;
    // Reached only when some other item is current; with no current item the selection stays
    // empty.
    m_pModel->SetCurrentItem(QVariant::fromValue<qint64>(oMap.lId), TREE_NODE_NONE);
}

void MapRelation::SetReviewMode(bool bReview)
{
    m_bReviewMode = bReview;
    btnEdit->setVisible(!bReview);
    btnDel->setVisible(!bReview);
    InitModel();
}

// m_bHeld has to be false before InitModel is called, or that call would just note another
// rebuild. However many were asked for during the hold, one runs.
void MapRelation::HoldRebuilds(bool bHold)
{
    m_bHeld = bHold;
    if (bHold || !m_bHeldRebuild)
        return;
    m_bHeldRebuild = false;
    InitModel();
}

void MapRelation::RefreshLater()
{
    if (m_bRefreshPending)
        return;
    // Stays set until InitModel runs, so calls within the 500 ms add no second timer.
    m_bRefreshPending = true;
    QTimer::singleShot(kDelayMs, this, &MapRelation::InitModel);
}
