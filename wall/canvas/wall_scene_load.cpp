// Scenes on the wall canvas: creating the window panes of a scene in layer
// order, fetching the wall's current scene, handing it back with the
// operator's changes, the selection, the show type and the service's wall
// notices.

#include "wall_scene.h"
#include "wall_readscope.h"
#include "wall_scene_p.h"

#include "wall_pane.h"
#include "wall_screen.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <list>
#include <set>

using namespace wall_scene_p;

namespace {

// Pane updates (a new pane counts as four, WallScreen::PendingWork) that one
// turn of the event loop builds of a newly set scene: a wall of a few dozen
// panes is built at once, a bigger one over several turns, so that control
// returns to the operator between them.
const int kPaneWorkPerTurn = 120;

// Windows of the old scene one window of the new one tries to take over.
const int kReuseTries = 8;

// Windows a shown canvas paints in one turn: a canvas of more hides the
// rest when it is hidden, and shows them this many per turn when shown.
const int kWindowsPerTurn = 64;

// Runs fn on the canvas's next turn of the event loop, through a zero-time
// single shot made on first use.
void StartNextTurn(WallScene* pScene, QTimer*& pTimer, void (WallScene::*fn)())
{
    if (!pTimer) {
        pTimer = new QTimer(pScene);
        pTimer->setSingleShot(true);
        pTimer->setInterval(0);
        QObject::connect(pTimer, &QTimer::timeout, pScene, fn);
    }
    pTimer->start();
}

bool g_bReusePanes = true;
bool g_bKeepShownScene = true;

} // namespace

void WallScene::SetReusePanes(bool bReuse)
{
    g_bReusePanes = bReuse;
}

bool WallScene::IsReusingPanes()
{
    return g_bReusePanes;
}

void WallScene::SetKeepShownScene(bool bKeep)
{
    g_bKeepShownScene = bKeep;
}

bool WallScene::ShowsScene(const CVideoWallScene& oScene)
{
    // LEDs, pictures and bindings have no comparison: only their absence
    // on both sides counts as the same.
    if (!oScene.m_lstLed.empty() || !m_oScene.m_lstLed.empty() || !oScene.m_lstBaseMap.isEmpty()
        || !m_oScene.m_lstBaseMap.isEmpty() || !oScene.m_lstPatrol.empty() || !m_oScene.m_lstPatrol.empty()
        || oScene.m_nSeqType != m_oScene.m_nSeqType || oScene.m_lSeqId != m_oScene.m_lSeqId
        || oScene.m_lGroupId != m_oScene.m_lGroupId)
        return false;
    if (oScene.m_lstWnd.size() != size_t(m_lstScreen.size()))
        return false;
    std::map<int, WallScreen*> mapShown;
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        if (!mapShown.emplace(pScreen->GetWndId(), pScreen).second)
            return false;
    }
    for (const CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd) {
        auto it = mapShown.find(oWnd.m_nWndId);
        if (it == mapShown.end())
            return false;
        if (oScene.m_nSeqType == 1 && oWnd.m_lSeqId != oScene.m_lSeqId) {
            CVideoWallSceneWndBean oBound = oWnd;
            oBound.m_lSeqId = oScene.m_lSeqId;
            if (*it->second->CollectWndBean() != oBound)
                return false;
        } else if (*it->second->CollectWndBean() != oWnd) {
            return false;
        }
    }
    return true;
}

// ---- scenes -----------------------------------------------------------------

void WallScene::SetScene(CVideoWallScene& oScene)
{
    FinishReveal();
    {
        // The new panes share their channel and audio output reads; the
        // panes built on later turns their audio output and capability reads.
        m_oBuildReads.Clear();
        const WallReadScope oReads(&m_oBuildReads);
        ClearSelScreen();
        m_oScene = oScene;
        BuildScenePanes();
        BuildLedPanes();
        LoadAudioChannels();
        RefreshPatrolBinds();
    }
    if (m_lstPendingPanes.isEmpty())
        m_oBuildReads.Clear();
    // The panes repaint what changed; the canvas's own picture is the same
    // but for the window boxes it draws while LEDs are edited.
    if (m_nShowType == 1)
        DrawBackground();
    SetShowType(3);
}

void WallScene::BuildScenePanes()
{
    // Every window record of the scene gets its pane (in any wall type); LED
    // banners and the background picture get none here. A window the canvas
    // shows already keeps its screen and panes: switching between scenes of
    // the same windows creates no widgets. A window the new scene does not
    // keep is taken over by one of the new scene's other windows, with its
    // panes.
    std::map<int, WallScreen*> mapShown;
    QList<WallScreen*> lstGoing;
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        if (pScreen->GetWndId() <= 0 || !mapShown.emplace(pScreen->GetWndId(), pScreen).second)
            lstGoing.append(pScreen);
    }
    std::list<WallScreen*> lstFree;
    if (g_bReusePanes) {
        std::set<int> setKept;
        for (const CVideoWallSceneWndBean& oWnd : m_oScene.m_lstWnd)
            setKept.insert(oWnd.m_nWndId);
        for (auto it = mapShown.begin(); it != mapShown.end();) {
            if (setKept.count(it->first) == 0) {
                lstFree.push_back(it->second);
                it = mapShown.erase(it);
            } else {
                ++it;
            }
        }
    }
    m_pSelScreen = nullptr;
    m_lstScreen.clear();
    // What an earlier scene left to build is the new scene's to decide.
    m_lstPendingPanes.clear();

    // Every window takes its record at once; its panes are built now while
    // this turn's share lasts, the rest on the following turns.
    int nShare = kPaneWorkPerTurn;
    m_nNextLayer = LAYER_LOWEST;
    for (CVideoWallSceneWndBean& oWnd : m_oScene.m_lstWnd) {
        if (m_oScene.m_nSeqType == 1)
            oWnd.m_lSeqId = m_oScene.m_lSeqId;
        auto it = mapShown.find(oWnd.m_nWndId);
        WallScreen* pKept = nullptr;
        if (it != mapShown.end()) {
            if (it->second->TakeSceneWnd(oWnd, m_nSceneMode, true))
                pKept = it->second;
            else
                lstGoing.append(it->second);
            mapShown.erase(it);
        } else {
            int nTries = 0;
            for (auto itFree = lstFree.begin(); itFree != lstFree.end() && nTries < kReuseTries; ++itFree, ++nTries) {
                if ((*itFree)->TakeSceneWnd(oWnd, m_nSceneMode, true, true)) {
                    pKept = *itFree;
                    lstFree.erase(itFree);
                    break;
                }
            }
        }
        WallScreen* pScreen = pKept;
        if (pKept) {
            m_lstScreen.append(pKept);
            PlaceScreen(pKept);
            pKept->SetShowWndCode(m_bShowWndCode);
            pKept->SetKvmMode(m_bKvmMode);
            pKept->UpdateCoord();
            pKept->SetDrawing(m_bRightDown);
        } else {
            pScreen = CreateScreen(oWnd, true);
        }
        if (pScreen->ArePanesPending()) {
            if (nShare > 0) {
                nShare -= pScreen->PendingWork();
                pScreen->BuildPanes();
            } else {
                m_lstPendingPanes.append(pScreen);
            }
        }
        if (oWnd.m_nLayer > m_nNextLayer)
            m_nNextLayer = oWnd.m_nLayer;
    }
    m_nNextLayer += 1;
    // Out of the list before they go: nothing reaches a pane that is going.
    for (const auto& oEntry : mapShown)
        lstGoing.append(oEntry.second);
    for (WallScreen* pScreen : lstFree)
        lstGoing.append(pScreen);
    for (int i = lstGoing.size() - 1; i >= 0; --i)
        delete lstGoing.at(i);
    SortByLayer();
    ShowEnabledBaseMap();
    if (!m_lstPendingPanes.isEmpty())
        StartNextTurn(this, m_pBuildTimer, &WallScene::BuildPendingPanes);
}

void WallScene::BuildPendingPanes()
{
    {
        // The turn's panes share their channel reads, and the build's
        // capability and audio reads.
        const WallReadScope oReads(&m_oBuildReads);
        int nShare = kPaneWorkPerTurn;
        while (nShare > 0 && !m_lstPendingPanes.isEmpty()) {
            // Gone, or built meanwhile by something that needed its panes.
            WallScreen* pScreen = m_lstPendingPanes.takeFirst();
            if (!pScreen || !pScreen->ArePanesPending())
                continue;
            nShare -= pScreen->PendingWork();
            pScreen->BuildPanes();
        }
    }
    if (m_lstPendingPanes.isEmpty())
        m_oBuildReads.Clear();
    else if (m_pBuildTimer)
        m_pBuildTimer->start();
}

void WallScene::FinishBuild()
{
    FinishReveal();
    if (m_pBuildTimer)
        m_pBuildTimer->stop();
    QList<QPointer<WallScreen>> lstPending;
    lstPending.swap(m_lstPendingPanes);
    {
        const WallReadScope oReads(&m_oBuildReads);
        for (WallScreen* pScreen : qAsConst(lstPending)) {
            if (pScreen)
                pScreen->BuildPanes();
        }
    }
    m_oBuildReads.Clear();
}

void WallScene::hideEvent(QHideEvent* event)
{
    WaitTaskWidget::hideEvent(event);
    // Hidden with its page: no paint is saved by hiding windows of a
    // canvas minimised with its window.
    if (event->spontaneous() || m_nShowType != 0 || m_lstScreen.size() <= kWindowsPerTurn)
        return;
    for (int i = kWindowsPerTurn; i < m_lstScreen.size(); ++i) {
        WallScreen* pScreen = m_lstScreen.at(i);
        if (pScreen->isHidden())
            continue;
        pScreen->hide();
        m_lstUnrevealed.append(pScreen);
    }
}

void WallScene::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    if (!m_lstUnrevealed.isEmpty())
        StartNextTurn(this, m_pRevealTimer, &WallScene::RevealNext);
}

void WallScene::RevealNext()
{
    if (!isVisible())
        return;
    int nShown = 0;
    while (nShown < kWindowsPerTurn && !m_lstUnrevealed.isEmpty()) {
        // Gone meanwhile: nothing to show.
        if (WallScreen* pScreen = m_lstUnrevealed.takeFirst()) {
            pScreen->show();
            ++nShown;
        }
    }
    if (!m_lstUnrevealed.isEmpty())
        m_pRevealTimer->start();
}

void WallScene::FinishReveal(bool bShow)
{
    if (m_pRevealTimer)
        m_pRevealTimer->stop();
    QList<QPointer<WallScreen>> lstHidden;
    lstHidden.swap(m_lstUnrevealed);
    if (!bShow)
        return;
    for (WallScreen* pScreen : qAsConst(lstHidden)) {
        if (pScreen)
            pScreen->show();
    }
}

void WallScene::LoadCurScene(bool bKeepShown)
{
    if (!m_bLoadScene || m_nSceneMode == 2)
        return;

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallScene oScene;
    const int nRet = pSvc->VideoWallGetCurScene(m_oWallInfo.lWallId, m_oWallInfo.GetType(), oScene);
    LoadLedList(oScene);
    if (!oScene.m_lstWnd.empty() || m_oCapability.IsRoaming()) {
        if (bKeepShown && nRet == 0 && g_bKeepShownScene && ShowsScene(oScene)) {
            // Shown already, selection and panes as they are.
            m_oScene = oScene;
            if (m_oScene.m_nSeqType == 1) {
                for (CVideoWallSceneWndBean& oWnd : m_oScene.m_lstWnd)
                    oWnd.m_lSeqId = m_oScene.m_lSeqId;
            }
            LoadAudioChannels();
            return;
        }
        SetScene(oScene);
        return;
    }
    if (nRet != 0) {
        // Windows the wall may have must not be doubled by automatic ones.
        Log(4, __LINE__, QStringLiteral("Failed to get the current scene of wall %1 (%2)")
                             .arg(m_oWallInfo.lWallId)
                             .arg(nRet));
        ShowErrNotice(nRet);
        CVideoWallScene oEmpty;
        SetScene(oEmpty);
        return;
    }

    // An empty scene on a decoder whose windows cannot move: one window per
    // bound screen, one unit larger than the screen.
    std::list<CVideoWallSceneWndInfo> lstWnd;
    int nWndNo = 1;
    for (int i = 0; i < m_oWallInfo.nRows; ++i) {
        for (int j = 0; j < m_oWallInfo.nColumns; ++j) {
            const int nCell = i * m_oWallInfo.nColumns + j;
            if (nCell >= m_lstCell.size() || m_lstCell.at(nCell).lBindChnId <= 0)
                continue;
            QRectF oArea(double(j * WALL_POS_UNITS), double(i * WALL_POS_UNITS), WALL_POS_UNITS + 1,
                         WALL_POS_UNITS + 1);
            CVideoWallSceneWndInfo oWnd;
            oWnd.m_rcWnd = oArea;
            oWnd.m_nWndNo = nWndNo++;
            lstWnd.push_back(oWnd);
        }
    }
    if (!lstWnd.empty()) {
        pSvc->VideoWallAddSceneWnds(m_oWallInfo.lWallId, lstWnd);
        oScene = CVideoWallScene();
        pSvc->VideoWallGetCurScene(m_oWallInfo.lWallId, m_oWallInfo.GetType(), oScene);
        LoadLedList(oScene);
    }
    SetScene(oScene);
}

CVideoWallScene& WallScene::GetCurScene()
{
    CollectScene();
    return m_oScene;
}

void WallScene::CollectScene()
{
    m_oScene.m_lstWnd.clear();
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        m_oScene.m_lstWnd.push_back(*pScreen->CollectWndBean());
}

bool WallScene::IsSceneEmpty()
{
    return m_oScene.m_lstWnd.empty();
}

void WallScene::ClearAllPanes()
{
    ClearWndPanes();
    ClearLedPanes();
}

void WallScene::ClearWndPanes()
{
    m_pSelScreen = nullptr;
    m_lstPendingPanes.clear();
    FinishReveal(false);
    // Taken out of the list first: nothing reaches a pane that is going.
    QList<WallScreen*> lstScreen;
    lstScreen.swap(m_lstScreen);
    for (int i = lstScreen.size() - 1; i >= 0; --i)
        delete lstScreen.at(i);
    m_nNextLayer = LAYER_FIRST;
}

void WallScene::ClearSelScreen()
{
    if (m_pSelScreen)
        m_pSelScreen->SetSelected(false);
    m_pSelScreen = nullptr;
    emit select_changed();
}

// ---- show type, selection, preview -------------------------------------------

void WallScene::SetShowType(int nType)
{
    const int nOldType = m_nShowType;
    if (nType != 3)
        m_nShowType = nType;

    const bool bValid = m_nShowType >= 0 && m_nShowType <= 2;
    if (!bValid)
        Log(3, __LINE__, QStringLiteral("Invalid show type [%1]").arg(m_nShowType));
    const bool bWindows = m_nShowType == 0;
    FinishReveal(false);
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->setVisible(bWindows);
    ApplyBaseMapShowType();
    ShowLedPanes(m_nShowType == 1);

    SetDrawing(m_bRightDown);
    // The picture holds the tab's own hint (and, for LEDs, the window
    // boxes): drawn again for the new tab.
    if (m_nShowType != nOldType)
        DrawBackground();
}

void WallScene::RefreshBackground()
{
    DrawBackground();
    update();
}

WallScreen* WallScene::GetSelScreen()
{
    return m_pSelScreen;
}

WallPane* WallScene::GetSelPane()
{
    return m_pSelScreen ? m_pSelScreen->GetSelPane() : nullptr;
}

void WallScene::StartPreviewAll()
{
    emit sig_preview_all(true);
}

void WallScene::StopPreviewAll()
{
    emit sig_preview_all(false);
}

bool WallScene::LessByWndNo(WallScreen* a, WallScreen* b)
{
    return a->GetWndNo() < b->GetWndNo();
}

bool WallScene::LessByPos(WallScreen* a, WallScreen* b)
{
    const QRectF& rcA = a->GetWndBean().m_rcWnd;
    const QRectF& rcB = b->GetWndBean().m_rcWnd;
    return rcA.top() < rcB.top() || (rcA.top() == rcB.top() && rcA.left() < rcB.left());
}

void WallScene::OnScreenSelected(WallScreen* pScreen, bool bMulti)
{
    Q_UNUSED(bMulti)
    WallScreen* pPrev = m_pSelScreen;
    if (pScreen != pPrev) {
        if (pPrev)
            pPrev->SetSelected(false);
        m_pSelScreen = pScreen;
    }
    if (m_pSelScreen && m_pSelScreen->IsInPatrol())
        emit sel_patrol(m_pSelScreen->GetPatrolId());
    emit sig_SelectScreen(pPrev, pScreen);
    emit select_changed();
}

// ---- service notices --------------------------------------------------------

void WallScene::Update(CEventBean* pData)
{
    // Library thread: only signals, queued to the GUI thread.
    if (!pData)
        return;
    if (pData->nType == EVENT_SEQUENCES_CHANGED) {
        emit sig_UpdateBindInfo(*pData);
        return;
    }
    if (pData->nType == EVENT_WALL_LEDS_CHANGED) {
        // The LED list lives only during this call: copied.
        WallLedNotice oNotice;
        oNotice.nKind = static_cast<qint32>(pData->lParam2 & 0xffffffff);
        if (const auto* pList = reinterpret_cast<const std::list<CEventRes>*>(pData->lParam1)) {
            for (const CEventRes& oRes : *pList)
                oNotice.mapLedToWall[oRes.lId] = oRes.lWallId;
        }
        emit sig_LedNotice(oNotice);
        return;
    }
    if (pData->nType == EVENT_WALL_CHANGED) {
        const int nKind = static_cast<qint32>(pData->lParam2 & 0xffffffff);
        if (nKind == WALL_EVENT_KVM_ON || nKind == WALL_EVENT_KVM_OFF)
            emit sig_WallUpdate();
    }
}

void WallScene::OnUpdateWall()
{
    m_oBuildReads.Clear();
    // A failed read keeps the wall the canvas has.
    CVideoWallInfo oWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWall(m_oWallInfo.lWallId, oWall);
    if (nRet == 0)
        m_oWallInfo = oWall;
    else
        Log(4, __LINE__, QStringLiteral("Failed to get wall %1 (%2)").arg(m_oWallInfo.lWallId).arg(nRet));
    DrawBackground();
    update();
}
