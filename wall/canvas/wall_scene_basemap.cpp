// Background pictures of the wall canvas: the one picture pane (the first
// enabled picture of the wall, fetched into a local file and drawn behind
// the windows), the picture editor for adding and renaming, and deleting,
// enabling and disabling pictures through the service. The pane follows the
// service: a picture is hidden only after the service agreed.

#include "wall_scene.h"
#include "wall_scene_p.h"

#include "wall_basemappane.h"
#include "wall_mapinfo.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <memory>

using namespace wall_scene_p;

// The pane receives the addresses of the wall extent members, not their values, so both must stay
// valid as long as the pane uses them. The pane leaves coordinate conversion to this class, whose
// slots answer its four signals.
void WallScene::CreateBaseMapPane()
{
    m_pBaseMapPane = new WallBaseMapPane(&m_lMaxXPos, &m_lMaxYPos, this);
    connect(m_pBaseMapPane, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(m_pBaseMapPane, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(m_pBaseMapPane, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(m_pBaseMapPane, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
}

QString WallScene::BaseMapCacheFile(qint64 lMapId) const
{
    // Wall 3 and picture 12 give basemap/3_12.jpg under the data path. The wall ID is taken from
    // the scene, so m_oScene.m_lWallId must be set before a picture is fetched.
    return CCommonUtil::GetDefaultDataPath()
           + QStringLiteral("basemap/%1_%2.jpg").arg(m_oScene.m_lWallId).arg(lMapId);
}

int WallScene::GetAllBaseMapCount()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    pSvc->VideoWallGetList(lstWall);
    int nCount = 0;
    for (const CVideoWallInfo& oWall : lstWall) {
        // A fresh scene for each wall keeps the pictures of one wall from being counted again with
        // the next.
        CVideoWallScene oScene;
        pSvc->VideoWallGetCurScene(oWall.lWallId, oWall.GetType(), oScene);
        nCount += oScene.m_lstBaseMap.size();
    }
    return nCount;
}

void WallScene::OnAddBaseMap(QRectF& oArea)
{
    // The limit is compared with the pictures of all walls together, and reaching it is enough to
    // refuse: with a maximum of 4, a fifth picture does not get as far as the dialog.
    if (GetAllBaseMapCount() >= m_oCapability.nBaseMapMaxNum) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_PICTURE_COUNT)));
        return;
    }
    // An all-zero rectangle means that no area was chosen and stands for the whole wall. The copy
    // leaves the caller's rectangle unchanged.
    QRectF oUse = oArea;
    if (oUse.left() == 0 && oUse.right() == 0 && oUse.top() == 0 && oUse.bottom() == 0)
        oUse = QRectF(QPointF(0, 0), QPointF(m_lMaxXPos, m_lMaxYPos));
    CVideoWallBaseMapStatus oBaseMap;
    oBaseMap.rcArea = oUse;
    std::unique_ptr<WallMapInfo> pDlg(new WallMapInfo(oBaseMap, 0, this));
    pDlg->InitDialog(m_oWallInfo.lWallId);
    RunDialog(pDlg.get());
}

void WallScene::OpenBaseMapByDrag(QPointF& p1, QPointF& p2)
{
    QRectF oArea(ScreenToPosPt(p1), ScreenToPosPt(p2));
    // A drag may run up or to the left; normalizing first gives the clamp and the editor a
    // rectangle with left <= right and top <= bottom.
    oArea = oArea.normalized();
    ClampToWall(oArea);
    OnAddBaseMap(oArea);
}

void WallScene::OnEditBaseMap(CVideoWallBaseMapStatus& oBaseMap)
{
    // The second argument is 1 for editing an existing picture, where OnAddBaseMap() passes 0.
    std::unique_ptr<WallMapInfo> pDlg(new WallMapInfo(oBaseMap, 1, this));
    pDlg->SetWallForEdit(m_oWallInfo.lWallId);
    RunDialog(pDlg.get());
}

void WallScene::OnDeleteBaseMap(COMMON_ID lMapId)
{
    // The service deletes in batches, so a single picture goes as a list of one. The scene's own
    // list is not touched here; UpdateBaseMaps() replaces it.
    std::list<CBatchTaskResult> lstItem(1);
    lstItem.front().lId = lMapId;
    const int nRet = CServiceManager::GetInstance()->VideoWallDelBaseMap(m_oWallInfo.lWallId, lstItem);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }
    m_pBaseMapPane->CloseBaseMap(lMapId);
}

void WallScene::OnEnableBaseMap(COMMON_ID lMapId, bool bEnable)
{
    const int nRet = CServiceManager::GetInstance()->VideoWallBaseMapSetEnable(m_oWallInfo.lWallId, lMapId,
                                                                               bEnable ? 1 : 0);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }
    // Hidden once the service agreed; shown when its notice comes.
    if (!bEnable)
        OnCloseBaseMap(lMapId);
}

void WallScene::OnCloseBaseMap(COMMON_ID lMapId)
{
    m_pBaseMapPane->CloseBaseMap(lMapId);
}

void WallScene::OnGetBaseMap(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_oScene.m_lstBaseMap.size())
        return;
    // A reference, so the file name and area set below are stored in the scene's record as well as
    // shown.
    CVideoWallBaseMapStatus& oBaseMap = m_oScene.m_lstBaseMap[nIndex];
    QString strFile = BaseMapCacheFile(oBaseMap.lId);
    const int nRet = CServiceManager::GetInstance()->VideoWallGetBaseMap(m_oScene.m_lWallId, oBaseMap.lId, strFile);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }
    oBaseMap.strLocalFile = strFile;
    // The picture is spread over the whole wall, whatever area the record carried.
    oBaseMap.rcArea = QRectF(QPointF(0, 0), QPointF(m_lMaxXPos, m_lMaxYPos));
    ShowBaseMap(oBaseMap);
}

void WallScene::ShowBaseMap(CVideoWallBaseMapStatus& oBaseMap)
{
    if (!m_pBaseMapPane)
        return;
    m_pBaseMapPane->SetBaseMap(oBaseMap);
    m_pBaseMapPane->SetArea(oBaseMap.rcArea);
    m_pBaseMapPane->SetBaseMapId(oBaseMap.lId);
    // Comes last because visibility depends on the image the pane holds by then.
    ApplyBaseMapShowType();
}

void WallScene::ShowEnabledBaseMap()
{
    // One pane shows one picture: the search ends at the first enabled entry, and further enabled
    // ones are ignored.
    for (int i = 0; i < m_oScene.m_lstBaseMap.size(); ++i) {
        if (m_oScene.m_lstBaseMap.at(i).nEnable != 0) {
            OnGetBaseMap(i);
            return;
        }
    }
    // None is shown any more (disabled or deleted elsewhere).
    m_pBaseMapPane->CloseBaseMap(m_pBaseMapPane->GetBaseMapId());
}

void WallScene::ApplyBaseMapShowType()
{
    // Behind the windows while they are edited, alone while pictures are.
    const bool bShow = (m_nShowType == 0 || m_nShowType == 2) && !m_pBaseMapPane->GetImage().isNull();
    m_pBaseMapPane->setVisible(bShow);
    if (bShow)
        m_pBaseMapPane->lower();
}

// Returns true if the notice led to a new picture list for this wall. The kind of change does not
// matter because the whole list is read again, which covers added, changed and deleted pictures
// alike.
bool WallScene::UpdateBaseMaps(std::map<COMMON_ID, COMMON_ID>& mapToWall, int nChangeType)
{
    Q_UNUSED(nChangeType);
    bool bTaken = false;
    for (const auto& oEntry : mapToWall) {
        // A wall ID of 0 names no particular wall and is treated as possibly concerning this one.
        if (oEntry.second != 0 && oEntry.second != m_oWallInfo.lWallId)
            continue;
        QList<CVideoWallBaseMapStatus> lstBaseMap;
        if (CServiceManager::GetInstance()->VideoWallGetBaseMapList(m_oWallInfo.lWallId, lstBaseMap) != 0)
            continue;
        m_oScene.m_lstBaseMap = lstBaseMap;
        // Must precede ShowEnabledBaseMap(), which uses this ID both for the service call and for
        // the cache file name.
        m_oScene.m_lWallId = m_oWallInfo.lWallId;
        ShowEnabledBaseMap();
        SetShowType(3);
        bTaken = true;
        // One successful read covers every entry of the notice; after a failed read the next
        // matching entry tries again.
        break;
    }
    return bTaken;
}
