#include "wall_select_load.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"

#include <QComboBox>

#include <list>

namespace wall_select {

namespace {

void ShowPickerError(int nRet)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

} // namespace

void FillDecodingWalls(QComboBox* pCbxWall)
{
    pCbxWall->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    pSvc->VideoWallGetList(lstWall);
    for (CVideoWallInfo& oWall : lstWall) {
        CRXCCapability oCap;
        pSvc->VideoWallGetCap(oWall, oCap);
        if (!oCap.bDecodeSupport)
            continue;
        pCbxWall->addItem(QString::fromStdString(oWall.strName), QVariant::fromValue<qint64>(oWall.lWallId));
    }
}

int LoadCurrentWall(QComboBox* pCbxWall, WallScene* pScene)
{
    const qint64 lWallId = pCbxWall->currentData().toLongLong();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    int nRet = pSvc->VideoWallGetWall(lWallId, oWall);
    if (nRet != 0) {
        ShowPickerError(nRet);
        return nRet;
    }
    CRXCCapability oCap;
    pSvc->VideoWallGetCap(oWall, oCap);
    CVideoWallScene oScene;
    nRet = pSvc->VideoWallGetCurScene(lWallId, oWall.GetType(), oScene);
    if (nRet != 0) {
        ShowPickerError(nRet);
        return nRet;
    }
    // Nothing moves or resizes in a picker, and no banner covers the windows.
    for (CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd)
        oWnd.m_nLocked = 1;
    oScene.m_lstLed.clear();
    pScene->SetWallInfo(oWall, oCap);
    pScene->SetScene(oScene);
    return 0;
}

} // namespace wall_select
