#include "wall_area.h"

#include "wall_patrolprogress.h"
#include "wall_videowall.h"

#include "framework/polish_watch.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "wall/canvas/alarm_ghwall_ini.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/wall_log.h"

#include <QTabBar>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>


WallArea::WallArea(QWidget* parent)
    : QWidget(parent)
{
    // The wall id travels in signals (queued by the pages).
    qRegisterMetaType<WALL_ID>("WALL_ID");
    setObjectName(QStringLiteral("WallArea"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    pLayout->addWidget(m_pTabWidget);
    // The wall list bar switches walls; the tab bar stays hidden.
    if (QTabBar* pBar = m_pTabWidget->findChild<QTabBar*>())
        pBar->hide();
    // The current wall changed: its selection is the one that counts now.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &WallArea::select_changed);
    // The area's own sequence overlay; the page shows it while a run goes.
    SetPatrolProgress(new WallPatrolProgress(this));
}

WallArea::~WallArea()
{
    // The canvases go before the tab widget so that no relay reaches a
    // half-destroyed area; nobody hears of it.
    blockSignals(true);
    ClearWalls();
}

void WallArea::SetWallMode(int nMode)
{
    m_nWallMode = nMode;
}

QString WallArea::TabText(const CVideoWallInfo& oWall)
{
    const QString strName = QString::fromStdString(oWall.strName);
    if (oWall.nResId != 0)
        return QStringLiteral("NO.%1 %2").arg(oWall.nResId).arg(strName);
    return strName;
}

WallVideoWall* WallArea::WallAt(int nIndex) const
{
    return qobject_cast<WallVideoWall*>(m_pTabWidget->widget(nIndex));
}

int WallArea::TabCountOf(WALL_ID lWallId) const
{
    int nCount = 0;
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        WallVideoWall* pWall = WallAt(i);
        if (pWall && pWall->GetWallId() == lWallId)
            ++nCount;
    }
    return nCount;
}

int WallArea::IndexOf(WALL_ID lWallId) const
{
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        WallVideoWall* pWall = WallAt(i);
        if (pWall && pWall->GetWallId() == lWallId)
            return i;
    }
    return -1;
}

void WallArea::AddWall(CVideoWallInfo& oWall, bool bLoadScene, bool bOperatorWall)
{
    // Built in the tabs' own stack: not moved (and styled again) by addTab.
    auto* pWall = new WallVideoWall(m_nWallMode, &oWall, bLoadScene, bOperatorWall, TabPageParent(m_pTabWidget));
    WallScene* pScene = pWall->GetCanvas();
    connect(pScene, &WallScene::select_changed, this, &WallArea::select_changed);
    connect(pScene, &WallScene::sel_patrol, this, &WallArea::sel_patrol);
    connect(pScene, &WallScene::sel_chn, this, &WallArea::sel_chn);
    connect(pScene, &WallScene::support_ptz, this, &WallArea::support_ptz);
    connect(pScene, &WallScene::show_ptz, this, &WallArea::show_ptz);
    connect(pScene, &WallScene::finish_playback, this, &WallArea::finish_playback);
    connect(pScene, &WallScene::refresh_play_time, this, &WallArea::refresh_play_time);
    connect(pScene, &WallScene::alarm_screen_changed, this, &WallArea::OnAlarmScreenChanged);
    m_pTabWidget->addTab(pWall, TabText(oWall));
    // Walls added to a shown area load at once; those of a page still being
    // built load when they are first shown or used.
    if (isVisible())
        pWall->LoadPendingScene();
}

bool WallArea::ReadWall(WALL_ID lWallId, CVideoWallInfo& oWall)
{
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
    if (nRet == 0)
        return true;
    WallLog("wall_area", 4, __LINE__, QStringLiteral("VideoWallGetWall %1 failed (%2)").arg(lWallId).arg(nRet));
    return false;
}

bool WallArea::AddWallById(WALL_ID lWallId, bool bLoadScene, bool bOperatorWall)
{
    CVideoWallInfo oWall;
    if (!ReadWall(lWallId, oWall))
        return false;
    AddWall(oWall, bLoadScene, bOperatorWall);
    return true;
}

bool WallArea::UpdateWallById(WALL_ID lWallId)
{
    CVideoWallInfo oWall;
    if (IndexOf(lWallId) < 0 || !ReadWall(lWallId, oWall))
        return false;
    UpdateWall(oWall);
    return true;
}

void WallArea::RemoveWall(WALL_ID lWallId)
{
    for (int i = m_pTabWidget->count() - 1; i >= 0; --i) {
        WallVideoWall* pWall = WallAt(i);
        if (!pWall || pWall->GetWallId() != lWallId)
            continue;
        const bool bCurrent = i == m_pTabWidget->currentIndex();
        const QSignalBlocker oBlock(m_pTabWidget);
        m_pTabWidget->removeTab(i);
        delete pWall;
        if (TabCountOf(lWallId) == 0)
            m_mapQueuedWnds.erase(lWallId);
        // Whatever was selected on that wall is gone.
        if (bCurrent)
            emit select_changed();
        return;
    }
}

void WallArea::UpdateWall(CVideoWallInfo& oWall)
{
    const int nIndex = IndexOf(oWall.lWallId);
    if (nIndex < 0)
        return;
    // The canvas rebuilds its windows: its selection starts afresh.
    WallAt(nIndex)->SetWallInfo(oWall);
    m_pTabWidget->setTabText(nIndex, TabText(oWall));
    if (nIndex == m_pTabWidget->currentIndex())
        emit select_changed();
}

void WallArea::ClearWalls()
{
    m_mapQueuedWnds.clear();
    const bool bHadWalls = m_pTabWidget->count() > 0;
    {
        const QSignalBlocker oBlock(m_pTabWidget);
        for (int i = m_pTabWidget->count() - 1; i >= 0; --i) {
            QWidget* pPage = m_pTabWidget->widget(i);
            m_pTabWidget->removeTab(i);
            delete pPage;
        }
        m_pTabWidget->clear();
    }
    if (bHadWalls)
        emit select_changed();
}

int WallArea::GetWallCount() const
{
    return m_pTabWidget->count();
}

WallVideoWall* WallArea::GetCurVideoWall() const
{
    return WallAt(m_pTabWidget->currentIndex());
}

WallVideoWall* WallArea::FindVideoWall(WALL_ID lWallId) const
{
    const int nIndex = IndexOf(lWallId);
    return nIndex < 0 ? nullptr : WallAt(nIndex);
}

int WallArea::SetCurWall(CVideoWallInfo& oWall)
{
    const int nIndex = IndexOf(oWall.lWallId);
    if (nIndex < 0)
        return m_pTabWidget->count();
    m_pTabWidget->setCurrentIndex(nIndex);
    return nIndex;
}

WallScreen* WallArea::GetSelScreen() const
{
    WallVideoWall* pWall = GetCurVideoWall();
    return pWall ? pWall->GetWallScene()->GetSelScreen() : nullptr;
}

WallPane* WallArea::GetSelPane(bool bTip) const
{
    WallScreen* pScreen = GetSelScreen();
    if (!pScreen) {
        if (bTip)
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a window.")));
        return nullptr;
    }
    return pScreen->GetSelPane();
}

void WallArea::UpdateSceneWnds(std::list<CEventRes>* pChanges, int nAction)
{
    if (!pChanges)
        return;
    // Older queued changes go first, held or not.
    ApplyQueuedSceneWnds();
    // Every canvas takes the entries of its own wall (and those naming no
    // wall); each one that changed gets its control panel refreshed.
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        WallVideoWall* pWall = WallAt(i);
        if (!pWall)
            continue;
        const WALL_ID lWallId = pWall->GetWallId();
        std::map<COMMON_ID, COMMON_ID> mapWnd;
        for (const CEventRes& oRes : *pChanges) {
            if (oRes.lWallId == 0 || oRes.lWallId == -1 || oRes.lWallId == lWallId)
                mapWnd[oRes.lId] = oRes.lWallId;
        }
        // A canvas loaded for the changes shows them, as one changed.
        const bool bLoads = pWall->IsScenePending();
        if (!mapWnd.empty() && (pWall->GetWallScene()->UpdateWnds(mapWnd, nAction) || bLoads))
            emit refreshctrlpanel(lWallId);
    }
}

namespace {

enum {
    AREA_WND_ADDED = 0,
    AREA_WND_DELETED = 1,
    AREA_WND_CHANGED = 2
};

} // namespace

int WallArea::FoldWndChange(int nQueued, int nNext)
{
    if (nNext == AREA_WND_DELETED)
        return AREA_WND_DELETED;
    if (nQueued == AREA_WND_DELETED)
        // Deleted, then added again: whatever the service now has. A change
        // of a deleted window changes nothing.
        return nNext == AREA_WND_ADDED ? int(WallScene::WND_CHANGE_SYNC) : AREA_WND_DELETED;
    if (nQueued == nNext)
        return nQueued;
    // Added and changed in either order, or already in step.
    return WallScene::WND_CHANGE_SYNC;
}

void WallArea::QueueSceneWnds(const std::list<CEventRes>& lstChanges, int nAction)
{
    if (nAction != AREA_WND_ADDED && nAction != AREA_WND_DELETED && nAction != AREA_WND_CHANGED) {
        std::list<CEventRes> lstCopy = lstChanges;
        UpdateSceneWnds(&lstCopy, nAction);
        return;
    }
    // Each entry goes to the walls it names (0 and -1: every wall); walls
    // without a tab load their windows when they are added.
    bool bQueued = false;
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        WallVideoWall* pWall = WallAt(i);
        if (!pWall)
            continue;
        const WALL_ID lWallId = pWall->GetWallId();
        for (const CEventRes& oRes : lstChanges) {
            if (oRes.lWallId != 0 && oRes.lWallId != -1 && oRes.lWallId != lWallId)
                continue;
            std::map<COMMON_ID, int>& mapWnd = m_mapQueuedWnds[lWallId];
            auto it = mapWnd.find(oRes.lId);
            if (it == mapWnd.end())
                mapWnd.emplace(oRes.lId, nAction);
            else
                it->second = FoldWndChange(it->second, nAction);
            bQueued = true;
        }
    }
    if (bQueued)
        PostFlush();
}

void WallArea::PostFlush()
{
    if (m_bFlushPosted || m_nHoldSceneWnds > 0)
        return;
    m_bFlushPosted = true;
    QTimer::singleShot(0, this, &WallArea::FlushSceneWnds);
}

void WallArea::HoldSceneWnds(bool bHold)
{
    m_nHoldSceneWnds = std::max(0, m_nHoldSceneWnds + (bHold ? 1 : -1));
    if (m_nHoldSceneWnds == 0 && !m_mapQueuedWnds.empty())
        PostFlush();
}

void WallArea::DropQueuedSceneWnds(WALL_ID lWallId)
{
    WallVideoWall* pWall = FindVideoWall(lWallId);
    // A second tab of the wall keeps them.
    if (pWall && pWall->GetWallScene()->LoadsScene() && TabCountOf(lWallId) == 1)
        m_mapQueuedWnds.erase(lWallId);
}

void WallArea::FlushSceneWnds()
{
    m_bFlushPosted = false;
    if (m_nHoldSceneWnds == 0)
        ApplyQueuedSceneWnds();
}

void WallArea::ApplyQueuedSceneWnds()
{
    if (m_mapQueuedWnds.empty())
        return;
    std::map<WALL_ID, std::map<COMMON_ID, int>> mapQueued;
    mapQueued.swap(m_mapQueuedWnds);
    // Tabs are looked up afresh: a handler of an earlier wall's signals may
    // have removed a later one.
    for (const auto& oWall : mapQueued) {
        for (int i = 0; i < m_pTabWidget->count(); ++i) {
            WallVideoWall* pWall = WallAt(i);
            if (!pWall || pWall->GetWallId() != oWall.first)
                continue;
            const bool bLoads = pWall->IsScenePending();
            if (pWall->GetWallScene()->ApplyWndChanges(oWall.second) || bLoads)
                emit refreshctrlpanel(oWall.first);
        }
    }
}

void WallArea::ReloadCurScene(WALL_ID lWallId)
{
    WallVideoWall* pWall = FindVideoWall(lWallId);
    if (!pWall)
        return;
    // The reload reads every window as the service has it now: what was
    // queued for the wall is in it already.
    DropQueuedSceneWnds(lWallId);
    // The notice of a scene the canvas shows already changes nothing; a
    // canvas not loaded yet loads it once.
    const bool bLoads = pWall->IsScenePending();
    WallScene* pScene = pWall->GetWallScene();
    if (!bLoads)
        pScene->LoadCurScene(true);
    emit refreshctrlpanel(lWallId);
}

void WallArea::UpdateAudioOut(WALL_ID lWallId)
{
    if (WallVideoWall* pWall = FindVideoWall(lWallId))
        pWall->GetWallScene()->UpdateAudioOut();
}

void WallArea::RefreshPanes()
{
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        if (WallVideoWall* pWall = WallAt(i))
            pWall->RefreshPanes();
    }
}

void WallArea::RepaintWalls()
{
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        if (WallVideoWall* pWall = WallAt(i))
            pWall->GetWallScene()->RefreshBackground();
    }
}

void WallArea::PlayAlarmChn(CHN_ID lChnId)
{
    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    pIni->ReadCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    WallVideoWall* pWall = FindVideoWall(pIni->m_oWndInfo.lTVWallId);
    if (!pWall)
        return;
    const qint64 lWndId = pIni->m_oWndInfo.lWndId;
    if (lWndId <= 0 || lWndId > 0x7fffffff)
        return;
    WallScreen* pScreen = pWall->GetWallScene()->FindScreen(static_cast<int>(lWndId));
    if (!pScreen) {
        WallLog("wall_area", 4, __LINE__, QStringLiteral("No alarm wnd %1 on wall %2").arg(lWndId).arg(pWall->GetWallId()));
        return;
    }
    pScreen->TakeOverForAlarm(lChnId);
}

void WallArea::OnAlarmScreenChanged()
{
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        if (WallVideoWall* pWall = WallAt(i))
            pWall->GetWallScene()->ClearAlarmScreens();
    }
    if (WallScreen* pScreen = GetSelScreen())
        pScreen->SetAlarmScreen(true);
}

void WallArea::SetPatrolProgress(QWidget* pBar)
{
    if (!pBar || pBar == m_pPatrolProgress)
        return;
    // The area owns one overlay at a time.
    delete m_pPatrolProgress;
    m_pPatrolProgress = pBar;
    pBar->setParent(this);
    connect(pBar, SIGNAL(stop_progress()), this, SIGNAL(stop_patrol()));
    connect(pBar, SIGNAL(pause_progress(bool)), this, SIGNAL(pause_patrol(bool)));
    pBar->hide();
}
