#pragma once
// The service on a generated wall site (CSiteGenerator::GenerateWallSite):
// a big roaming wall of rows x columns screens and a one-screen wall, every
// screen covered by a window whose sub-windows all play; each wall gets two
// saved scenes of its present windows. Shared by the wall page's tests and
// benchmarks.

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/svc_testseam.h"

#include <QString>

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

// Two scenes of the wall's present windows ("Scene A", "Scene B"); 0 when
// both were saved.
inline int AddTwoScenes(WALL_ID lWallId, COMMON_ID& lFirst, COMMON_ID& lSecond)
{
    const int nRet = SaveAsScene(lWallId, "Scene A", lFirst);
    return nRet != SVC_OK ? nRet : SaveAsScene(lWallId, "Scene B", lSecond);
}

} // namespace bigwall_site
