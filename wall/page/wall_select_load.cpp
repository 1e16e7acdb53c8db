/*
 * Builds and feeds the form shared by the wall pickers. A picker adds the canvas and buttons,
 * connects its slots by name and then calls FinishPickerForm. FillDecodingWalls stores the wall
 * ids in the box, and LoadCurrentWall uses the current one to read wall and scene from the
 * service.
 */
#include "wall_select_load.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QListView>
#include <QPushButton>

#include <list>

namespace wall_select {

namespace {

void ShowPickerError(int nRet)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

} // namespace

PickerParts AddCanvasAndButtons(QWidget* pOwner, QBoxLayout* pLayout, const QString& strOk,
                                const QString& strCancel)
{
    PickerParts oParts;
    oParts.pScene = new WallScene(true, pOwner);
    oParts.pScene->setObjectName(QStringLiteral("oWallArea"));
    pLayout->addWidget(oParts.pScene, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    oParts.pOk = new QPushButton(strOk, pOwner);
    oParts.pOk->setObjectName(QStringLiteral("btnOK"));
    oParts.pCancel = new QPushButton(strCancel, pOwner);
    oParts.pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(oParts.pOk);
    pButtons->addWidget(oParts.pCancel);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    return oParts;
}

void FinishPickerForm(const PickerParts& oParts, QComboBox* pCbxWall)
{
    // The connection belongs to the button, not to its name, so a rename after connecting keeps
    // the slot bound.
    oParts.pOk->setObjectName(QStringLiteral("btnOk"));
    pCbxWall->setView(new QListView(pCbxWall));
    oParts.pScene->SetSceneMode(0);
}

void FillDecodingWalls(QComboBox* pCbxWall)
{
    pCbxWall->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    pSvc->VideoWallGetList(lstWall);
    for (CVideoWallInfo& oWall : lstWall) {
        CRXCCapability oCap;
        pSvc->VideoWallGetCap(oWall, oCap);
        // Skipped walls shift the rows: if the first of three cannot decode, row 0 is the second
        // wall. The id is therefore kept as item data.
        if (!oCap.bDecodeSupport)
            continue;
        pCbxWall->addItem(QString::fromStdString(oWall.strName), QVariant::fromValue<qint64>(oWall.lWallId));
    }
}

int LoadCurrentWall(QComboBox* pCbxWall, WallScene* pScene)
{
    // No current entry counts as success: 0 is returned without a notice.
    if (pCbxWall->currentIndex() < 0)
        return 0;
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
    // The canvas is touched only after both reads succeeded, so a refused scene cannot leave the
    // new wall with the old windows.
    pScene->SetWallInfo(oWall, oCap);
    pScene->SetScene(oScene);
    return 0;
}

} // namespace wall_select
