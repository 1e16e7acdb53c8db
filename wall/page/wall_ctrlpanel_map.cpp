// The wall control panel's "Background Image" page: its list comes from the
// attached canvas, and its actions go to that canvas.

#include "wall/page/wall_ctrlpanel.h"
#include "ui_wall_ctrlpanel.h"

#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_ctrlmap.h"

#include <QStackedWidget>

void WallCtrlPanel::SetUpMapPage()
{
    // The window page stays the stack's first.
    WndPage();
    // m_pMapPage is set before the list is loaded at the end; until then RefreshMapPage only
    // switches the page button.
    m_pMapPage = new WallCtrlMap(ui->stackedWidget);
    m_pMapPage->setObjectName(QStringLiteral("oBaseMap"));
    ui->stackedWidget->addWidget(m_pMapPage);
    connect(m_pMapPage, &WallCtrlMap::sig_AddBaseMap, this, [this] {
        if (WallScene* pScene = NeedScene("pCurScene is null")) {
            QRectF oNoArea;
            pScene->OnAddBaseMap(oNoArea);
        }
    });
    // Serves two signals: a rename carries the whole picture status, just as an edit does, so both
    // reach the canvas as OnEditBaseMap.
    auto edit = [this](CVideoWallBaseMapStatus oBaseMap) {
        if (WallScene* pScene = NeedScene("pCurScene is null"))
            pScene->OnEditBaseMap(oBaseMap);
    };
    connect(m_pMapPage, &WallCtrlMap::sig_EditBaseMap, this, edit);
    connect(m_pMapPage, &WallCtrlMap::sig_ChangBaseMapName, this, edit);
    connect(m_pMapPage, &WallCtrlMap::sig_DeleteBaseMap, this, [this](COMMON_ID lId) {
        if (WallScene* pScene = NeedScene("pCurScene is null"))
            pScene->OnDeleteBaseMap(lId);
    });
    connect(m_pMapPage, &WallCtrlMap::sig_EnableBaseMap, this, [this](COMMON_ID lId, bool bEnable) {
        if (WallScene* pScene = NeedScene("pCurScene is null"))
            pScene->OnEnableBaseMap(lId, bEnable);
    });
    m_pMapPage->SetBaseMapList(MapList());
}

QList<CVideoWallBaseMapStatus> WallCtrlPanel::MapList() const
{
    // All three conditions must hold. An RXC wall with nBaseMapMaxNum 4 lists its pictures in
    // scene mode 1, but in mode 2 the result is empty even with a canvas attached. A null canvas
    // also gives an empty list.
    const bool bPictures = m_oWallInfo.GetType() == VIDEOWALL_TYPE_RXC && m_oCapability.nBaseMapMaxNum > 0
                           && m_nSceneMode == 1;
    return bPictures && m_pCurScene ? m_pCurScene->GetBaseMapList() : QList<CVideoWallBaseMapStatus>();
}

void WallCtrlPanel::RefreshMapPage()
{
    // The same test as in MapList; change both together, or the button could open a page whose
    // list stays empty.
    const bool bPictures = m_oWallInfo.GetType() == VIDEOWALL_TYPE_RXC && m_oCapability.nBaseMapMaxNum > 0
                           && m_nSceneMode == 1;
    ui->btnMap->setVisible(bPictures);
    if (m_pMapPage)
        m_pMapPage->SetBaseMapList(MapList());
}
