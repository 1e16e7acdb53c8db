/*
 * Shows the video walls of type RXC, one button per wall, with the chosen wall's grid and power
 * panel in two page stacks. Walls enter by ReloadWalls or by a queued service notice, which
 * OnReportEvent passes to OnWallChanged and on to AddWall, UpdateWall or RemoveWall. A wall's
 * button, grid and panel are tied together only by its wall id, so the three must be added and
 * removed together. The current page of the grid stack decides which wall is chosen; RefreshView
 * carries that choice to the menu, the panel and the button styles.
 */
#include "wall_configform.h"

#include "wall_contral.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "wall/config/wall_wnd.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_custommenu.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

void ConfigFormLog(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "wall_configform", nLine, strText);
}

// A tab widget used as a plain page stack: with the tab bar hidden, the user changes pages through
// the wall buttons.
QTabWidget* Stack(QWidget* parent, const char* name)
{
    auto* pTabs = new QTabWidget(parent);
    pTabs->setObjectName(QLatin1String(name));
    pTabs->tabBar()->hide();
    return pTabs;
}

} // namespace

WallConfigForm::WallConfigForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("WallConfigForm"));
    resize(400, 300);
    auto* pTop = new QHBoxLayout(this);
    pTop->setObjectName(QStringLiteral("horizontalLayout"));
    pTop->setSpacing(10);
    pTop->setContentsMargins(0, 0, 0, 0);
    auto* pLeft = new QVBoxLayout;
    pLeft->setObjectName(QStringLiteral("verticalLayout"));
    pLeft->setSpacing(0);
    m_pMenuPanel = new WallCustomMenu(this);
    m_pMenuPanel->setObjectName(QStringLiteral("oMenuPanel"));
    m_pWallTabWidget = Stack(this, "oWallTabWidget");
    m_pCfgTabWidget = Stack(this, "oCfgTabWidget");
    m_pNoWallLabel = new QLabel(tr("No video wall to control."), this);
    m_pNoWallLabel->setObjectName(QStringLiteral("labelNoWall"));
    m_pNoWallLabel->setAlignment(Qt::AlignCenter);
    pLeft->addWidget(m_pMenuPanel);
    pLeft->addWidget(m_pWallTabWidget, 1);
    pLeft->addWidget(m_pNoWallLabel, 1);
    pTop->addLayout(pLeft, 1);
    pTop->addWidget(m_pCfgTabWidget);

    m_pMenuPanel->HideAddBtn();
    m_pWallTabWidget->setObjectName(QStringLiteral("WalltabWidget"));
    ShowByWallCount();

    m_pRelay = new WallNoticeRelay({EVENT_GROUP_WALL}, this);
    // Queued: the handler deletes and builds widgets, so it runs from the event loop and not
    // inside the relay's emit.
    connect(m_pRelay, &WallNoticeRelay::report_event, this, &WallConfigForm::OnReportEvent, Qt::QueuedConnection);
}

// The relay is deleted by hand because Qt would delete this child only in the base destructor,
// after this class's own members are gone.
WallConfigForm::~WallConfigForm()
{
    // No notice reaches a page half gone.
    delete m_pRelay;
    m_pRelay = nullptr;
}

void WallConfigForm::InitPage()
{
    ReloadWalls();
}

QString WallConfigForm::SelectedStyle()
{
    return QStringLiteral("QPushButton{background-color: #62A8F6; color:#FFFFFF;}") + QString(38, QLatin1Char(' '))
           + QStringLiteral("QFrame{background-color: #62A8F6;}");
}

QString WallConfigForm::NormalStyle()
{
    return QStringLiteral("QPushButton{background-color: #333333; color:#999999;}") + QString(38, QLatin1Char(' '))
           + QStringLiteral("QFrame{background-color: #333333;}");
}

WallAddWallBtn* WallConfigForm::GetWallBtn(qint64 lWallId) const
{
    const auto it = m_mapWallBtn.find(lWallId);
    return it == m_mapWallBtn.end() ? nullptr : it->second;
}

WallContral* WallConfigForm::GetPowerPanel(qint64 lWallId) const
{
    for (int i = m_pCfgTabWidget->count() - 1; i >= 0; --i) {
        auto* pPanel = qobject_cast<WallContral*>(m_pCfgTabWidget->widget(i));
        if (pPanel && pPanel->GetWallId() == lWallId)
            return pPanel;
    }
    return nullptr;
}

WallWnd* WallConfigForm::GetGrid(qint64 lWallId) const
{
    for (int i = m_pWallTabWidget->count() - 1; i >= 0; --i) {
        auto* pGrid = qobject_cast<WallWnd*>(m_pWallTabWidget->widget(i));
        if (pGrid && pGrid->GetWallInfo().lWallId == lWallId)
            return pGrid;
    }
    return nullptr;
}

void WallConfigForm::SetStacksVisible(bool bVisible)
{
    m_pMenuPanel->setVisible(bVisible);
    m_pWallTabWidget->setVisible(bVisible);
    m_pCfgTabWidget->setVisible(bVisible);
    m_pNoWallLabel->setVisible(!bVisible);
}

void WallConfigForm::ShowByWallCount()
{
    SetStacksVisible(!m_mapWallBtn.empty());
}

// Takes each button out of the menu before deleting it, so that the menu is not left with a
// pointer to a dead button. Leaves the page in its empty state with the label shown.
void WallConfigForm::ClearWalls()
{
    for (auto& entry : m_mapWallBtn) {
        m_pMenuPanel->RemoveBtnWidget(entry.second);
        delete entry.second;
    }
    m_mapWallBtn.clear();
    m_pMenuPanel->ClearBtns();
    for (QTabWidget* pStack : {m_pWallTabWidget, m_pCfgTabWidget}) {
        // Counts down because removeTab shifts the later pages forward. removeTab only detaches a
        // page, so it is deleted here.
        for (int i = pStack->count() - 1; i >= 0; --i) {
            QWidget* pPage = pStack->widget(i);
            pStack->removeTab(i);
            delete pPage;
        }
        pStack->clear();
    }
    SetStacksVisible(false);
}

void WallConfigForm::ReloadWalls()
{
    // Cleared before asking the service: when the list cannot be read, the page stays empty under
    // the notice.
    ClearWalls();
    std::list<CVideoWallInfo> lstWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetList(lstWall);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    for (const CVideoWallInfo& oWall : lstWall) {
        if (oWall.nType == VIDEOWALL_TYPE_RXC)
            AddWall(oWall);
    }
    RefreshView();
}

void WallConfigForm::AddWall(const CVideoWallInfo& oWall)
{
    // A notice may report a wall that a reload has already listed; a second button would overwrite
    // the first one's entry in the map.
    if (m_mapWallBtn.count(oWall.lWallId))
        return;
    const QString strName = QString::fromStdString(oWall.strName);
    auto* pGrid = new WallWnd(nullptr);
    // Styled as the wall editor's grid.
    pGrid->setObjectName(QStringLiteral("wallwnd_background"));
    pGrid->SetWallInfo(oWall);
    pGrid->SetBindEditable(false);
    pGrid->LoadSceneWindows();
    m_pWallTabWidget->addTab(pGrid, strName);
    m_pCfgTabWidget->addTab(new WallContral(oWall.lWallId, nullptr), strName);

    auto* pBtn = new WallAddWallBtn(oWall, false, this, false);
    connect(pBtn, &WallAddWallBtn::sig_SelWall, this, &WallConfigForm::OnSwitchWall);
    m_mapWallBtn[oWall.lWallId] = pBtn;
    m_pMenuPanel->AddWallBtn(pBtn);
    // The first page added becomes current by itself, later ones do not. Adding walls 5 and 9 to
    // an empty page keeps 5 chosen, and this call gives 9's button the normal style.
    RefreshView();
}

// Changes whichever of the wall's button, grid and panel exist; for a wall not listed here nothing
// happens.
void WallConfigForm::UpdateWall(const CVideoWallInfo& oWall)
{
    if (WallAddWallBtn* pBtn = GetWallBtn(oWall.lWallId)) {
        pBtn->OnEditWallInfo(oWall);
        m_pMenuPanel->RefreshBtns();
    }
    if (WallWnd* pGrid = GetGrid(oWall.lWallId)) {
        pGrid->SetWallInfo(oWall);
        pGrid->SetBindEditable(false);
        m_pWallTabWidget->setTabText(m_pWallTabWidget->indexOf(pGrid), QString::fromStdString(oWall.strName));
    }
    // A wall now driven by another decoder offers that decoder's ports.
    if (WallContral* pPanel = GetPowerPanel(oWall.lWallId))
        pPanel->OnDecoderChanged(oWall.lDevId);
}

// Menu and stacks let go of each widget before it is deleted. If the removed wall was chosen, the
// tab widget moves to a remaining page and RefreshView makes that wall the chosen one.
void WallConfigForm::RemoveWall(qint64 lWallId)
{
    if (WallAddWallBtn* pBtn = GetWallBtn(lWallId)) {
        m_pMenuPanel->RemoveWallBtn(pBtn);
        pBtn->hide();
        delete pBtn;
        m_mapWallBtn.erase(lWallId);
    }
    if (WallWnd* pGrid = GetGrid(lWallId)) {
        m_pWallTabWidget->removeTab(m_pWallTabWidget->indexOf(pGrid));
        delete pGrid;
    }
    if (WallContral* pPanel = GetPowerPanel(lWallId)) {
        m_pCfgTabWidget->removeTab(m_pCfgTabWidget->indexOf(pPanel));
        delete pPanel;
    }
    RefreshView();
}

void WallConfigForm::RefreshView()
{
    auto* pGrid = qobject_cast<WallWnd*>(m_pWallTabWidget->currentWidget());
    if (m_pWallTabWidget->currentIndex() < 0 || !pGrid) {
        SetStacksVisible(false);
        return;
    }
    SetStacksVisible(true);
    OnSwitchWall(pGrid->GetWallInfo());
}

// Uses only the wall id of the record, so an outdated copy held by a button still picks the right
// wall. The style is set on each button, which also clears the former choice.
void WallConfigForm::OnSwitchWall(CVideoWallInfo oWall)
{
    m_pMenuPanel->SetCurWall(oWall.lWallId);
    if (WallWnd* pGrid = GetGrid(oWall.lWallId))
        m_pWallTabWidget->setCurrentWidget(pGrid);
    if (WallContral* pPanel = GetPowerPanel(oWall.lWallId))
        m_pCfgTabWidget->setCurrentWidget(pPanel);
    for (const auto& entry : m_mapWallBtn)
        entry.second->setStyleSheet(entry.first == oWall.lWallId ? SelectedStyle() : NormalStyle());
}

void WallConfigForm::OnReportEvent(WallNotice oNotice)
{
    if (oNotice.Code() != EVENT_WALL_CHANGED)
        return;
    // lParam1 names the wall; zero or less names no single wall, so the whole list is read anew.
    const qint64 lWallId = oNotice.oEvent.lParam1;
    if (lWallId <= 0)
        ReloadWalls();
    else
        OnWallChanged(lWallId, oNotice.Kind());
}

void WallConfigForm::OnWallChanged(qint64 lWallId, int nKind)
{
    CVideoWallInfo oWall;
    switch (nKind) {
    case WALL_EVENT_ADDED:
    case WALL_EVENT_CHANGED: {
        // Only the id and the kind come in from the notice, so the record is read from the
        // service. If that fails, the page stays as it was.
        if (CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall) != 0) {
            ConfigFormLog(4, __LINE__, QStringLiteral("Failed to get added wall %1 info").arg(lWallId));
            return;
        }
        // A change is not filtered by type, as UpdateWall touches only walls already listed. A new
        // wall must be of type RXC, as in ReloadWalls.
        if (nKind == WALL_EVENT_CHANGED)
            UpdateWall(oWall);
        else if (oWall.nType == VIDEOWALL_TYPE_RXC)
            AddWall(oWall);
        break;
    }
    case WALL_EVENT_DELETED:
        RemoveWall(lWallId);
        break;
    default:
        break;
    }
    SetStacksVisible(m_pWallTabWidget->count() > 0);
}
