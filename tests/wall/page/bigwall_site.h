#pragma once
// The service on a generated wall site (CSiteGenerator::GenerateWallSite):
// a big roaming wall of rows x columns screens and a one-screen wall, every
// screen covered by a window whose sub-windows all play; each wall gets two
// saved scenes of its present windows, with other cameras in the second. Shared by the wall page's tests and
// benchmarks.

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/video/beans_video.h"
#include "svc/wall/beans_wall.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QString>

#include <list>
#include <vector>

#include <string>

namespace bigwall_site {

const WALL_ID kBigWall = CSiteGenerator::kBigWallId;
const WALL_ID kSmallWall = CSiteGenerator::kSmallWallId;

// Writes the site into strDir, points the service at it (data in the same
// folder) and starts it; 0 when it runs, else the failing code (-1: the
// site file could not be written).
inline int Start(const QString& strDir, int nRows, int nColumns, int nLayout = 3)
{
    const QString strSite = strDir + QStringLiteral("/wall_site.json");
    QString strError;
    if (!CSiteFile::Save(CSiteGenerator::GenerateWallSite(nRows, nColumns, nLayout), strSite, strError, false))
        return -1;
    svc_test::SetDataPath(strDir + QLatin1Char('/'));
    svc_test::SetSiteFile(strSite);
    return CServiceManager::GetInstance()->StartupService();
}

// Logs in as the site's administrator; the service's answer.
inline int LoginAdmin()
{
    return CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER,
                                                        std::string());
}

// Drops the service and forgets its paths.
inline void Stop()
{
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
}

// Saves the wall's present windows as a new scene; 0 and its id, or the
// service's code.
inline int SaveAsScene(WALL_ID lWallId, const char* pName, COMMON_ID& lSceneId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneInfo oInfo;
    oInfo.m_lWallId = lWallId;
    oInfo.m_strName = pName;
    int nRet = pSvc->VideoWallAddScene(lWallId, oInfo);
    if (nRet != SVC_OK)
        return nRet;
    lSceneId = oInfo.m_lSceneId;
    return pSvc->VideoWallSaveScene(lWallId, lSceneId);
}

// Moves every sub-window's channel to the next window's sub-window of the
// same index (the last window's go to the first): the same windows showing
// other cameras. 0, or the first failing code.
inline int RotateChannels(WALL_ID lWallId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneWndBean> lstWnd;
    int nRet = pSvc->VideoWallGetSceneWndList(lWallId, lstWnd);
    if (nRet != SVC_OK || lstWnd.size() < 2)
        return nRet;
    std::vector<CVideoWallSceneWndBean> vecWnd(lstWnd.begin(), lstWnd.end());
    for (size_t i = 0; i < vecWnd.size(); ++i) {
        const CVideoWallSceneWndBean& oFrom = vecWnd[(i + 1) % vecWnd.size()];
        for (const auto& oSub : vecWnd[i].m_mapSubWnd) {
            auto it = oFrom.m_mapSubWnd.find(oSub.first);
            if (it == oFrom.m_mapSubWnd.end() || it->second.lChnId <= 0)
                continue;
            CVideoWallLiveParam oParam;
            oParam.lWallId = lWallId;
            oParam.nWndId = vecWnd[i].m_nWndId;
            oParam.nSubWndId = oSub.first;
            oParam.lChnId = it->second.lChnId;
            oParam.nStream = it->second.nStream;
            nRet = pSvc->VideoWallRealPlay(oParam);
            if (nRet != SVC_OK)
                return nRet;
        }
    }
    return SVC_OK;
}

// Two scenes of the wall's present windows: "Scene A" as they are, "Scene B"
// with every window showing other cameras (RotateChannels), which the wall
// then shows; 0 when both were saved.
inline int AddTwoScenes(WALL_ID lWallId, COMMON_ID& lFirst, COMMON_ID& lSecond)
{
    int nRet = SaveAsScene(lWallId, "Scene A", lFirst);
    if (nRet == SVC_OK)
        nRet = RotateChannels(lWallId);
    return nRet != SVC_OK ? nRet : SaveAsScene(lWallId, "Scene B", lSecond);
}

// A third scene, "Scene C", of other windows over the same areas: new
// records split nine ways (the service may give them the ids that were
// freed), the same cameras in their first sub-windows; the wall then shows
// lShown again. 0, or the first failing code.
inline int AddOtherWindowsScene(WALL_ID lWallId, COMMON_ID lShown, COMMON_ID& lSceneId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneWndBean> lstOld;
    int nRet = pSvc->VideoWallGetSceneWndList(lWallId, lstOld);
    if (nRet != SVC_OK)
        return nRet;
    std::list<CBatchTaskResult> lstDel;
    std::list<CVideoWallSceneWndInfo> lstNew;
    for (const CVideoWallSceneWndBean& oWnd : lstOld) {
        CBatchTaskResult oItem;
        oItem.lId = oWnd.m_nWndId;
        lstDel.push_back(oItem);
        CVideoWallSceneWndInfo oInfo = oWnd;
        oInfo.m_nWndId = 0;
        oInfo.m_nLayout = VLAYOUT_9;
        lstNew.push_back(oInfo);
    }
    nRet = pSvc->VideoWallDelSceneWnd(lWallId, lstDel);
    if (nRet == SVC_OK)
        nRet = pSvc->VideoWallAddSceneWnds(lWallId, lstNew);
    if (nRet != SVC_OK)
        return nRet;
    auto itOld = lstOld.begin();
    for (auto itNew = lstNew.begin(); itNew != lstNew.end() && itOld != lstOld.end(); ++itNew, ++itOld) {
        for (const auto& oSub : itOld->m_mapSubWnd) {
            if (oSub.second.lChnId <= 0)
                continue;
            CVideoWallLiveParam oParam;
            oParam.lWallId = lWallId;
            oParam.nWndId = itNew->m_nWndId;
            oParam.nSubWndId = oSub.first;
            oParam.lChnId = oSub.second.lChnId;
            oParam.nStream = oSub.second.nStream;
            nRet = pSvc->VideoWallRealPlay(oParam);
            if (nRet != SVC_OK)
                return nRet;
        }
    }
    nRet = SaveAsScene(lWallId, "Scene C", lSceneId);
    return nRet != SVC_OK ? nRet : pSvc->VideoWallEnableScene(lWallId, lShown);
}

} // namespace bigwall_site
