#pragma once
// Shared by the tests of the wall configuration grid: the demo site with a
// third decoder (303, eight outputs, no output locating) and a 2 x 2
// decoding-card wall on it, whose screens 1..4 are bound to outputs 1..4 and
// which splices without roaming; the service started on it in a temporary
// folder; walls and channels by name.

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "wall/config/wall_cfgpane.h"

#include "../demo_service.h"
#include "wall_test_util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace wallcfg_test {

const DEV_ID kSpareDecoder = 303;   // outputs 5..8 drive no wall
const WALL_ID kCardWall = 9;        // 2 x 2, decoding card, splices
const WALL_ID kDecoderWall = 1;     // 2 x 2 on decoder 301, no splicing (CardSite)
const WALL_ID kRxcWall = 2;         // 3 x 3 on decoder 302, roams
const WALL_ID kOperatorWall = 3;    // 1 x 2

inline CHN_ID Output(DEV_ID lDev, int nNo)
{
    return MakeChnId(nNo, lDev);
}

inline CHN_ID SpareOutput(int nNo)
{
    return Output(kSpareDecoder, nNo);
}

// The demo site with the spare decoder and the card wall added.
inline QJsonObject CardSite()
{
    QJsonObject oSite = demo_service::SiteJson();
    QJsonArray lstDev = oSite.value(QStringLiteral("devices")).toArray();
    QJsonObject oDec;
    for (int i = 0; i < lstDev.size(); ++i)
    {
        QJsonObject oDev = lstDev.at(i).toObject();
        if (oDev.value(QStringLiteral("id")).toInt() != 301)
            continue;
        // Decoder 1 joins no screens here: its wall is the one that cannot splice.
        oDev[QStringLiteral("wallCap")] = QJsonObject{{QStringLiteral("splice"), 0}};
        lstDev.replace(i, oDev);
        oDec = oDev;
    }
    oDec.remove(QStringLiteral("wallCap"));
    oDec[QStringLiteral("id")] = int(kSpareDecoder);
    oDec[QStringLiteral("name")] = QStringLiteral("Decoder 3");
    oDec[QStringLiteral("ip")] = QStringLiteral("192.0.2.33");
    oDec[QStringLiteral("serial")] = QStringLiteral("DEC00000303");
    // Window codes only, no output locating (the site reader needs a kind).
    oDec[QStringLiteral("osd")] = QJsonObject{{QStringLiteral("support"), 1}, {QStringLiteral("kinds"), QJsonArray{30}}};
    QJsonArray lstChn;
    for (int i = 1; i <= 8; ++i)
    {
        lstChn.append(QJsonObject{{QStringLiteral("no"), i},
                                  {QStringLiteral("type"), 1},
                                  {QStringLiteral("name"), QStringLiteral("Decoder 3 Output %1").arg(i)}});
    }
    oDec[QStringLiteral("channels")] = lstChn;
    lstDev.append(oDec);
    oSite[QStringLiteral("devices")] = lstDev;

    QJsonArray lstWall = oSite.value(QStringLiteral("walls")).toArray();
    QJsonArray lstScreen;
    for (int i = 1; i <= 4; ++i)
        lstScreen.append(QJsonObject{{QStringLiteral("screen"), i}, {QStringLiteral("output"), i}});
    lstWall.append(QJsonObject{{QStringLiteral("id"), int(kCardWall)},
                               {QStringLiteral("name"), QStringLiteral("Card Wall")},
                               {QStringLiteral("type"), 2},
                               {QStringLiteral("device"), int(kSpareDecoder)},
                               {QStringLiteral("rows"), 2},
                               {QStringLiteral("columns"), 2},
                               {QStringLiteral("format"), 20},
                               {QStringLiteral("screens"), lstScreen}});
    oSite[QStringLiteral("walls")] = lstWall;
    return oSite;
}

// The service on the card site, data in a temporary folder.
class CardSiteService : public wall_test::DemoService
{
public:
    // The service's answer (0 when it runs), -1 when the files cannot be made.
    // Also registers the cell type that the grid's signals carry.
    int Start()
    {
        qRegisterMetaType<WallCfgPane*>();
        if (!NewDir())
            return -1;
        const QString strSite = m_pDir->filePath(QStringLiteral("card_site.json"));
        QFile oFile(strSite);
        if (!oFile.open(QIODevice::WriteOnly)
            || oFile.write(QJsonDocument(CardSite()).toJson()) <= 0)
            return -1;
        oFile.close();
        svc_test::SetDataPath(m_pDir->path() + QLatin1Char('/'));
        svc_test::SetSiteFile(strSite);
        return CServiceManager::GetInstance()->StartupService();
    }
};

// The texts text(row, column, pane) of the grid's panes, row by row; a pane
// whose text is empty is left out.
template <typename Grid, typename Text>
QStringList PaneTexts(const Grid& oGrid, Text text)
{
    QStringList lst;
    const CVideoWallInfo oWall = oGrid.GetWallInfo();
    for (int r = 0; r < oWall.nRows; ++r)
    {
        for (int c = 0; c < oWall.nColumns; ++c)
        {
            WallCfgPane* pPane = oGrid.GetPane(r, c);
            const QString strText = pPane ? text(r, c, pPane) : QString();
            if (!strText.isEmpty())
                lst << strText;
        }
    }
    return lst;
}

// Deletes every window of the wall on the service.
inline void ClearWindows(WALL_ID lWallId)
{
    std::list<CBatchTaskResult> lstDel;
    for (const CVideoWallSceneWndBean& oWnd : wall_test::ServiceWnds(lWallId))
    {
        lstDel.emplace_back();
        lstDel.back().lId = oWnd.m_nWndId;
    }
    if (!lstDel.empty())
        CServiceManager::GetInstance()->VideoWallDelSceneWnd(lWallId, lstDel);
}

// The service's record of a wall; a default record when it answers non-zero.
inline CVideoWallInfo WallOf(WALL_ID lWallId)
{
    CVideoWallInfo oWall;
    if (CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall) != 0)
        return CVideoWallInfo();
    return oWall;
}

// A wall record that names no stored wall: type, size, format and bindings
// (screen number -> output).
inline CVideoWallInfo NewWall(int nType, int nRows, int nCols, int nFmt, const std::map<qint64, CHN_ID>& mapBind = {})
{
    CVideoWallInfo oWall;
    oWall.nType = nType;
    oWall.nRows = nRows;
    oWall.nColumns = nCols;
    oWall.nVideoFmt = nFmt;
    for (const auto& entry : mapBind)
        oWall.mapBind[entry.first].lChnId = entry.second;
    return oWall;
}

} // namespace wallcfg_test
