/*
 * Shows one wall's canvas in a scroll area and runs the scene dialogs for that wall. SetWallInfo
 * stores the wall and its capability and hands both to the canvas; the scene follows at once if
 * the widget is visible, otherwise at the next showEvent. Saving, adding, renaming and deleting
 * scenes go to the service with the stored wall id, and refusals become notices.
 */
#include "wall_videowall.h"

#include "viewsavedlg.h"
#include "wall_sceneedit.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"
#include "wall/wall_log.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

WallVideoWall::WallVideoWall(int nSceneMode, CVideoWallInfo* pWallInfo, bool bLoadScene, bool bOperatorWall,
                             QWidget* parent)
    : QWidget(parent)
    , m_bOperatorWall(bOperatorWall)
{
    setObjectName(QStringLiteral("WallVideoWall"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_pScrollArea->setWidgetResizable(true);
    pLayout->addWidget(m_pScrollArea);

    // The canvas knows an operator wall by the wall's type.
    m_pWallScene = new WallScene(bLoadScene, nullptr);
    m_pWallScene->SetSceneMode(nSceneMode);
    // Needs the canvas, to which SetWallInfo passes the wall. The widget is not visible yet, so
    // the scene waits for the first showEvent.
    if (pWallInfo)
        SetWallInfo(*pWallInfo);
    m_pScrollArea->setWidget(m_pWallScene);
    // The scroll area would use the wheel to scroll; the filter sees the event first and takes it
    // when Ctrl is held.
    m_pScrollArea->viewport()->installEventFilter(this);
}

// Deleting a child removes it from its parent, so the scroll area does not delete the canvas a
// second time.
WallVideoWall::~WallVideoWall()
{
    // The canvas goes before the scroll area that holds it.
    delete m_pWallScene;
}

void WallVideoWall::SetWallInfo(CVideoWallInfo& oWallInfo)
{
    CRXCCapability oCap;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetCap(oWallInfo, oCap);
    if (nRet != 0)
        WallLog("wall_videowall", 4, __LINE__,
                QStringLiteral("VideoWallGetCap of wall %1 failed (%2)").arg(oWallInfo.lWallId).arg(nRet));
    m_oWallInfo = oWallInfo;
    m_oCapability = oCap;
    m_pWallScene->SetWallInfo(m_oWallInfo, m_oCapability);
    // A wall the page does not show is loaded when it is.
    m_bScenePending = true;
    if (isVisible())
        LoadPendingScene();
}

void WallVideoWall::LoadPendingScene() const
{
    if (!m_bScenePending)
        return;
    // Cleared before the load, so a call that comes back here meanwhile does not load twice; later
    // show events find nothing pending.
    m_bScenePending = false;
    m_pWallScene->LoadCurScene();
}

void WallVideoWall::showEvent(QShowEvent* event)
{
    LoadPendingScene();
    QWidget::showEvent(event);
}

void WallVideoWall::RefreshPanes()
{
    m_pWallScene->RefreshAllPanes();
}

int WallVideoWall::RunDialog(QDialog* pDlg)
{
    // m_fnRunDialog, when set, replaces exec(), and callers compare its result with
    // QDialog::Accepted in the same way.
    return m_fnRunDialog ? m_fnRunDialog(pDlg) : pDlg->exec();
}

void WallVideoWall::ShowError(int nRet)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

// lstNames leaves out lExceptId, while pScenes receives the complete list. If the service refuses,
// both stay as the caller passed them and false tells the caller to stop.
bool WallVideoWall::SceneNames(COMMON_ID lExceptId, QStringList& lstNames, std::list<CVideoWallSceneInfo>* pScenes)
{
    std::list<CVideoWallSceneInfo> lstScene;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetSceneList(m_oWallInfo.lWallId, lstScene);
    if (nRet != 0) {
        ShowError(nRet);
        return false;
    }
    lstNames.clear();
    for (const CVideoWallSceneInfo& oScene : lstScene) {
        if (oScene.m_lSceneId != lExceptId)
            lstNames << QString::fromStdString(oScene.m_strName);
    }
    if (pScenes)
        pScenes->swap(lstScene);
    return true;
}

void WallVideoWall::SaveScene()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const WALL_ID lWallId = m_oWallInfo.lWallId;
    ViewSaveDlg oDlg(this);
    oDlg.SetTitle(tr("Save Scene"));
    // Without a readable current scene only a new name can be given.
    CVideoWallSceneInfo oCur;
    if (pSvc->VideoWallGetCurSceneInfo(lWallId, oCur) != 0)
        oCur = CVideoWallSceneInfo();
    oDlg.SetCurView(oCur.m_lSceneId, QString::fromStdString(oCur.m_strName));
    if (RunDialog(&oDlg) != QDialog::Accepted)
        return;

    // Without a new name the current scene is the one saved over.
    COMMON_ID lTarget = oCur.m_lSceneId;
    QString strName;
    if (oDlg.GetNewViewName(strName)) {
        QStringList lstNames;
        std::list<CVideoWallSceneInfo> lstScene;
        if (!SceneNames(0, lstNames, &lstScene))
            return;
        // 0 stands for no scene of that name. If the typed name belongs to scene 5 and the
        // operator agrees, 5 becomes the target; without a match it stays 0 and a scene is added
        // first.
        lTarget = 0;
        for (const CVideoWallSceneInfo& oScene : lstScene) {
            if (oScene.m_strName != strName.toStdString())
                continue;
            if (WallScene::AskYesNo(tr("This scene name is already in use. Overwrite the scene?")) != 1)
                return;
            lTarget = oScene.m_lSceneId;
            break;
        }
        if (lTarget == 0) {
            CVideoWallSceneInfo oNew;
            oNew.m_lWallId = lWallId;
            oNew.m_strName = strName.toStdString();
            const int nRet = pSvc->VideoWallAddScene(lWallId, oNew);
            if (nRet != 0) {
                ShowError(nRet);
                return;
            }
            // Relies on VideoWallAddScene having written the new id into oNew.
            lTarget = oNew.m_lSceneId;
        }
    }
    const int nRet = pSvc->VideoWallSaveScene(lWallId, lTarget);
    if (nRet != 0) {
        ShowError(nRet);
        return;
    }
    m_pWallScene->LoadCurScene();
}

void WallVideoWall::AddScene(int nCount, bool bPlan)
{
    // nCount is the number of scenes the caller reports: with nMaxScene at 8, a count of 7 passes
    // and 8 is refused before a dialog opens.
    if (nCount >= m_oCapability.nMaxScene) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("No more scenes allowed.")));
        return;
    }
    QStringList lstNames;
    if (!SceneNames(0, lstNames))
        return;
    WallSceneEdit oDlg(this, bPlan);
    oDlg.SetTakenNames(lstNames);
    if (RunDialog(&oDlg) != QDialog::Accepted)
        return;
    CVideoWallSceneInfo oInfo;
    oInfo.m_lWallId = m_oWallInfo.lWallId;
    oInfo.m_strName = oDlg.GetName().toStdString();
    const int nRet = CServiceManager::GetInstance()->VideoWallAddScene(m_oWallInfo.lWallId, oInfo);
    if (nRet != 0)
        ShowError(nRet);
}

void WallVideoWall::EditSceneName(COMMON_ID lSceneId, bool bPlan)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // A scene that cannot be read is not renamed (its record would name no scene).
    CVideoWallSceneInfo oInfo;
    int nRet = pSvc->VideoWallGetSceneInfo(m_oWallInfo.lWallId, lSceneId, oInfo);
    if (nRet != 0) {
        ShowError(nRet);
        return;
    }
    QStringList lstNames;
    // The scene's own name is left out, so the dialog does not get it as taken when the operator
    // keeps it.
    if (!SceneNames(lSceneId, lstNames))
        return;
    WallSceneEdit oDlg(this, bPlan);
    oDlg.SetName(QString::fromStdString(oInfo.m_strName));
    oDlg.SetTakenNames(lstNames);
    if (RunDialog(&oDlg) != QDialog::Accepted)
        return;
    oInfo.m_strName = oDlg.GetName().toStdString();
    nRet = pSvc->VideoWallEditSceneName(m_oWallInfo.lWallId, oInfo);
    if (nRet != 0)
        ShowError(nRet);
}

void WallVideoWall::DelScene(COMMON_ID lSceneId)
{
    // The delete call takes a batch, so the single id travels as a list of one, which also brings
    // back its result.
    std::list<CBatchTaskResult> lstItem(1);
    lstItem.front().lId = lSceneId;
    int nRet = CServiceManager::GetInstance()->VideoWallDelScene(m_oWallInfo.lWallId, lstItem);
    // The scene may have gone meanwhile: its own result counts too.
    if (nRet == 0)
        nRet = lstItem.front().nResult;
    if (nRet != 0)
        ShowError(nRet);
}

bool WallVideoWall::ZoomByWheel(QWheelEvent* event)
{
    // Ctrl must be the only modifier; Ctrl with Shift is left to normal handling. A Ctrl wheel
    // without vertical movement zooms nothing but is still reported as handled.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    const int nDelta = event->angleDelta().y();
    if (nDelta > 0)
        m_pWallScene->on_enLargeBtn_clicked();
    else if (nDelta < 0)
        m_pWallScene->on_narrowBtn_clicked();
    return true;
}

bool WallVideoWall::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && ZoomByWheel(static_cast<QWheelEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void WallVideoWall::wheelEvent(QWheelEvent* event)
{
    ZoomByWheel(event);
}

void WallVideoWall::resizeEvent(QResizeEvent* event)
{
    // A container of 400 by 300 gives a canvas of 398 by 298. The fixed size set below keeps the
    // resizable scroll area from stretching it.
    const int nWidth = event->size().width() - 2;
    const int nHeight = event->size().height() - 2;
    m_pWallScene->SetBaseSize(nWidth, nHeight);
    m_pWallScene->setFixedSize(nWidth, nHeight);
    QWidget::resizeEvent(event);
}
