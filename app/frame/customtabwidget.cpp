/*
 * Shows the tabs of a window's open pages and keeps them in step with the QStackedLayout that
 * holds the pages. m_lstOrder has all open tabs in order; UpdateTabs splits it by width into
 * m_lstVisible for the strip and m_lstOverflow for the menu. Pages come in through OpenPage,
 * AddPage and ShowPage and leave through RemovePage or ReleaseAllPages, which give them back to
 * the main window. A page not built yet is held by a PageStub until BuildPage swaps in the real
 * one. SetStackedLayout and Init must run before pages can open. The main window, page builder and
 * drag runner are shared by all bars.
 */
#include "customtabwidget.h"

#include "maintabbutton.h"
#include "tabctrlwidget.h"
#include "framework/pageform.h"
#include "widgets/buttons/module_btn.h"

#include <QAction>
#include <QActionGroup>
#include <QDrag>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyleOption>
#include <QTimer>

#include <memory>

namespace {

// Clears itself when the window is destroyed, so MainWindow returns null then instead of a
// dangling pointer.
QPointer<QWidget> g_pMainWindow;

struct LazyPages
{
    std::function<bool(int)> fnAvailable;
    CCustomTabWidget::PageBuilder fnBuild;
};

LazyPages& Lazy()
{
    static LazyPages s_lazy;
    return s_lazy;
}

// Holds the place of a page that is not built yet in a page stack; the bar
// builds the page when it is first shown.
class PageStub : public PageForm
{
public:
    PageStub(TAB_PAGE_E ePage, CCustomTabWidget* pBar)
        : m_pBar(pBar)
    {
        // With the page's own type set, FindInStack finds the stub wherever it would find the
        // page.
        SetPageType(ePage);
    }
    void InitPage() override {}

protected:
    void showEvent(QShowEvent* event) override
    {
        PageForm::showEvent(event);
        // Shown by a path that did not build the page: built right after.
        QPointer<CCustomTabWidget> pBar = m_pBar;
        // Building deletes this stub, which must not happen inside its own showEvent, so it waits
        // for the event loop. The bar is the timer's context: if it goes first, the call is
        // dropped.
        QTimer::singleShot(0, pBar, [pBar] {
            if (pBar)
                pBar->BuildCurrentPage();
        });
    }

private:
    QPointer<CCustomTabWidget> m_pBar;
};

bool IsStub(QWidget* pWidget)
{
    // PageStub has no Q_OBJECT of its own, so qobject_cast could not tell it from another
    // PageForm.
    return dynamic_cast<PageStub*>(pWidget) != nullptr;
}

void RunDragDefault(CCustomTabWidget* pSource, QMimeData* pData, const QPixmap& oPixmap)
{
    auto* pDrag = new QDrag(pSource);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(oPixmap);
    pDrag->exec(Qt::MoveAction);
    delete pDrag;
}

CCustomTabWidget::DragRunner& Runner()
{
    static CCustomTabWidget::DragRunner s_fn = &RunDragDefault;
    return s_fn;
}

bool IsValidPage(int nPage)
{
    return nPage >= 0 && nPage < TAB_PAGE_COUNT;
}

} // namespace

CCustomTabWidget::CCustomTabWidget(QWidget* parent)
    : QWidget(parent)
{
    m_pMenu = new QMenu(this);

    m_pTabBar = new TabCtrlWidget(this);
    m_pTabBar->setObjectName(QStringLiteral("CustomTabBar"));
    m_pStripLayout = new QHBoxLayout(m_pTabBar);
    m_pStripLayout->setSpacing(0);
    m_pStripLayout->setContentsMargins(0, 0, 0, 0);
    m_pStripLayout->addStretch();
    // The strip never asks for the room of its tabs: tabs that don't fit go
    // to the overflow menu instead of widening the window.
    m_pStripLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_pTabBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(m_pTabBar, &TabCtrlWidget::drop_enter, this, &CCustomTabWidget::OnDropEvent);

    m_pAddBtn = new QPushButton(this);
    m_pAddBtn->setObjectName(QStringLiteral("MainCustomTabAdd"));
    m_pAddBtn->setToolTip(tr("More"));
    m_pAddBtn->hide();

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pTabBar, 1);
    pLayout->addWidget(m_pAddBtn);

    m_nCurPage = 0;
    m_bHomeFirst = true;
    m_nWidth = width();
}

CCustomTabWidget::~CCustomTabWidget()
{
    // Pages are the main window's: never deleted here. Tabs, strip and menu
    // go with the bar as its children.
    for (QMetaObject::Connection& c : m_arrPageConn)
        disconnect(c);
}

void CCustomTabWidget::SetMainWindow(QWidget* pMainWindow)
{
    g_pMainWindow = pMainWindow;
}

QWidget* CCustomTabWidget::MainWindow()
{
    return g_pMainWindow.data();
}

void CCustomTabWidget::SetPageBuilder(std::function<bool(int)> fnAvailable, PageBuilder fnBuild)
{
    Lazy().fnAvailable = std::move(fnAvailable);
    Lazy().fnBuild = std::move(fnBuild);
}

bool CCustomTabWidget::IsPageBuilt(int nPage) const
{
    PageForm* pPage = FindInStack(nPage);
    return pPage && !IsStub(pPage);
}

// Puts the real page in the stub's place and deletes the stub, so after a non-null result the
// caller's pStub is dangling. Without a builder, a built page or a stack it returns null and the
// stub stays where it is.
PageForm* CCustomTabWidget::BuildPage(PageForm* pStub)
{
    const int nPage = pStub->GetPageType();
    auto* pPage = Lazy().fnBuild ? qobject_cast<PageForm*>(Lazy().fnBuild(nPage)) : nullptr;
    if (!pPage || !m_pStack)
        return nullptr;
    const bool bCurrent = m_pStack->currentWidget() == pStub;
    // Until now this slot watches the stub. Left connected, the delete below would run
    // OnPageDestroyed and take away the tab of the page being built.
    disconnect(m_arrPageConn[nPage]);
    m_pStack->insertWidget(m_pStack->indexOf(pStub), pPage);
    pPage->SetOpened(true);
    m_arrPageConn[nPage] = connect(pPage, &QObject::destroyed, this, [this, nPage]() { OnPageDestroyed(nPage); });
    // The page becomes current before the stub leaves; otherwise the stack would choose another
    // current page on the removal.
    if (bCurrent)
        m_pStack->setCurrentWidget(pPage);
    m_pStack->removeWidget(pStub);
    delete pStub;
    // It opens in this bar now.
    pPage->OnPageOpen();
    return pPage;
}

void CCustomTabWidget::BuildCurrentPage()
{
    if (!m_pStack)
        return;
    auto* pPage = qobject_cast<PageForm*>(m_pStack->currentWidget());
    if (pPage && IsStub(pPage))
        BuildPage(pPage);
}

void CCustomTabWidget::BuildOpenPage(int nPage)
{
    PageForm* pPage = FindInStack(nPage);
    if (pPage && IsStub(pPage))
        BuildPage(pPage);
}

void CCustomTabWidget::SetDragRunner(DragRunner fnRunner)
{
    // An empty runner brings back the default drag, so the stored function can always be called.
    Runner() = fnRunner ? std::move(fnRunner) : DragRunner(&RunDragDefault);
}

void CCustomTabWidget::SetStackedLayout(QStackedLayout* pStack)
{
    m_pStack = pStack;
}

void CCustomTabWidget::Init(QWidget** ppPages, bool bHomeFirst)
{
    // The table is not copied but read at every call, so a page entered later is found. It must
    // therefore outlive its use by this bar.
    m_fnPage = [ppPages](int nPage) -> QWidget* { return ppPages ? ppPages[nPage] : nullptr; };
    InitTabs(bHomeFirst);
}

// A separate overload because PageForm** does not convert to QWidget**.
void CCustomTabWidget::Init(PageForm** ppPages, bool bHomeFirst)
{
    m_fnPage = [ppPages](int nPage) -> QWidget* { return ppPages ? ppPages[nPage] : nullptr; };
    InitTabs(bHomeFirst);
}

// Makes a hidden tab and an action for every page up front; they are reused each time a page
// opens. A second call keeps the existing ones and changes only the home flag.
void CCustomTabWidget::InitTabs(bool bHomeFirst)
{
    m_bHomeFirst = bHomeFirst;
    for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
        const auto ePage = static_cast<TAB_PAGE_E>(i);
        if (!m_arrAction[i])
            m_arrAction[i] = new QAction(MainTabButton::TitleOf(ePage), this);
        if (m_arrTab[i])
            continue;
        auto* pTab = new MainTabButton(ePage, this);
        pTab->hide();
        connect(pTab, &MainTabButton::clicked, this, &CCustomTabWidget::on_tabbar_clicked);
        connect(pTab, &MainTabButton::closeClicked, this, &CCustomTabWidget::on_tabbar_closeClicked);
        connect(pTab, &MainTabButton::drag_completed, this, &CCustomTabWidget::OnMoveHorizonal);
        connect(pTab, &MainTabButton::drag_start, this, &CCustomTabWidget::OnDragStart);
        m_arrTab[i] = pTab;
    }
}

void CCustomTabWidget::InitActionGroup()
{
    // Only the first call has an effect, and it collects the actions that exist by then, so
    // InitTabs has to come first.
    if (m_pActionGroup)
        return;
    m_pActionGroup = new QActionGroup(this);
    for (QAction* pAction : m_arrAction) {
        if (pAction)
            m_pActionGroup->addAction(pAction);
    }
    connect(m_pActionGroup, &QActionGroup::triggered, this, &CCustomTabWidget::OnTriggeredAction);
}

MainTabButton* CCustomTabWidget::GetTab(int nPage) const
{
    return IsValidPage(nPage) ? m_arrTab[nPage] : nullptr;
}

QAction* CCustomTabWidget::GetAction(int nPage) const
{
    return IsValidPage(nPage) ? m_arrAction[nPage] : nullptr;
}

// The type and id are dynamic properties of the object and not MIME formats, so a receiver can
// read them only from this very object, within the process.
QMimeData* CCustomTabWidget::CreatePageMimeData(TAB_PAGE_E ePage)
{
    auto* pData = new QMimeData;
    pData->setProperty("type", static_cast<int>(TabCtrlWidget::kPageDragType));
    pData->setProperty("id", static_cast<int>(ePage));
    return pData;
}

// Searches by page type in this window's stack. That finds stubs as well, and does not find a page
// that another window holds.
PageForm* CCustomTabWidget::FindInStack(int nPage) const
{
    if (!m_pStack)
        return nullptr;
    for (int i = 0; i < m_pStack->count(); ++i) {
        auto* pPage = qobject_cast<PageForm*>(m_pStack->widget(i));
        if (pPage && pPage->GetPageType() == nPage)
            return pPage;
    }
    return nullptr;
}

int CCustomTabWidget::FrontPos(int nPage) const
{
    return (m_bHomeFirst && nPage != TAB_PAGE_HOME) ? 1 : 0;
}

void CCustomTabWidget::InsertTab(MainTabButton* pTab, int nPos)
{
    if (!pTab || m_lstOrder.contains(pTab))
        return;
    m_lstOrder.insert(qBound(0, nPos, m_lstOrder.size()), pTab);
}

// Takes the tab out of all three lists and hides it, but keeps the object for the next time its
// page opens.
void CCustomTabWidget::TakeTab(MainTabButton* pTab)
{
    if (!pTab)
        return;
    m_lstOrder.removeOne(pTab);
    m_lstOverflow.removeOne(pTab);
    if (m_lstVisible.removeOne(pTab))
        m_pStripLayout->removeWidget(pTab);
    pTab->hide();
    pTab->SetContainer(nullptr);
}

// Puts the page into the stack and marks it opened; the tab follows in ShowPage. A page that
// already has a tab here is only shown.
void CCustomTabWidget::AddPage(TAB_PAGE_E ePage, QWidget* pWidget)
{
    MainTabButton* pTab = GetTab(ePage);
    if (pTab && m_lstOrder.contains(pTab)) {
        ShowPage(ePage, false, true);
        return;
    }
    if (!pWidget || !m_pStack)
        return;
    auto* pPage = qobject_cast<PageForm*>(pWidget);
    // A page lives in one stack only: one that another window holds stays
    // there.
    if (pPage && pPage->IsOpened() && m_pStack->indexOf(pPage) < 0)
        return;
    if (m_pStack->indexOf(pWidget) < 0)
        m_pStack->addWidget(pWidget);
    if (pPage) {
        pPage->SetOpened(true);
        disconnect(m_arrPageConn[ePage]);
        // A page deleted while it sits here takes its tab with it.
        m_arrPageConn[ePage] = connect(pPage, &QObject::destroyed, this, [this, ePage]() { OnPageDestroyed(ePage); });
    }
}

// Works from the page number alone, because QObject emits destroyed when the PageForm part of the
// page is already gone.
void CCustomTabWidget::OnPageDestroyed(int nPage)
{
    m_arrPageConn[nPage] = QMetaObject::Connection();
    MainTabButton* pTab = GetTab(nPage);
    if (!pTab)
        return;
    const bool bHad = m_lstOrder.contains(pTab);
    TakeTab(pTab);
    if (m_nCurPage == nPage)
        m_nCurPage = m_lstOrder.isEmpty() ? 0 : m_lstOrder.first()->GetPage();
    if (bHad)
        UpdateTabs();
}

bool CCustomTabWidget::OpenPage(TAB_PAGE_E ePage, bool bAppend, bool bRestore)
{
    // m_fnPage indexes the page table without a check, so the range is tested first.
    if (!IsValidPage(ePage))
        return false;
    QWidget* pWidget = m_fnPage ? m_fnPage(ePage) : nullptr;
    // Owns the stub until the stack has taken it. If AddPage leaves it out, for instance because
    // there is no stack, it is deleted on return.
    std::unique_ptr<PageStub> pStub;
    // A page not built yet gets its tab now and is built when first shown.
    if (!pWidget && !m_lstOrder.contains(GetTab(ePage)) && Lazy().fnAvailable && Lazy().fnAvailable(ePage)) {
        pStub.reset(new PageStub(ePage, this));
        pWidget = pStub.get();
    }
    // pWidget is still null for a page that cannot be had and for an open one that is still a
    // stub. AddPage finds the latter by its tab and shows it; for the former ShowPage returns
    // false.
    AddPage(ePage, pWidget);
    if (pStub && m_pStack && m_pStack->indexOf(pStub.get()) >= 0)
        pStub.release(); // the stack holds it
    return ShowPage(ePage, bAppend, bRestore);
}

bool CCustomTabWidget::ShowPage(TAB_PAGE_E ePage, bool bAppend, bool bRestore)
{
    PageForm* pPage = IsValidPage(ePage) ? FindInStack(ePage) : nullptr;
    if (!pPage)
        return false;
    // On screen: built now. A hidden window builds its current page when it
    // is about to show (BuildCurrentPage).
    if (IsStub(pPage) && isVisible()) {
        if (PageForm* pBuilt = BuildPage(pPage))
            pPage = pBuilt;
    }
    m_pStack->setCurrentWidget(pPage);
    // Set before UpdateTabs runs, which reads it to keep the current tab in the strip.
    m_nCurPage = ePage;

    MainTabButton* pTab = m_arrTab[ePage];
    if (!pTab)
        return true;
    // A tab keeps its place once it has one; a new one comes last (the home
    // page first). The current tab is always in the strip.
    Q_UNUSED(bAppend)
    Q_UNUSED(bRestore)
    if (!m_lstOrder.contains(pTab)) {
        if (!IsStub(pPage))
            pPage->OnPageOpen();
        InsertTab(pTab, (m_bHomeFirst && ePage == TAB_PAGE_HOME) ? 0 : m_lstOrder.size());
    }
    UpdateTabs();
    emit sigLayoutChanged();
    return true;
}

void CCustomTabWidget::SelectPage(int nPage)
{
    if (!IsValidPage(nPage))
        return;
    ShowPage(static_cast<TAB_PAGE_E>(nPage), true, false);
}

// Closes the page or, with bClose false, takes it out for a drag, which skips OnPageClose. Either
// way the page goes to the main window hidden and no longer marked opened, and only then will
// another bar's AddPage accept it. A page without a tab here is left alone.
void CCustomTabWidget::RemovePage(TAB_PAGE_E ePage, bool bClose)
{
    MainTabButton* pTab = GetTab(ePage);
    if (!pTab || !m_lstOrder.contains(pTab))
        return;
    TakeTab(pTab);

    // Take the page out before choosing the next current page, so that
    // removing the home page cannot bring its own tab back.
    PageForm* pPage = FindInStack(ePage);
    if (pPage && IsStub(pPage)) {
        // Never built: nothing to hand back.
        disconnect(m_arrPageConn[ePage]);
        m_arrPageConn[ePage] = QMetaObject::Connection();
        m_pStack->removeWidget(pPage);
        delete pPage;
        pPage = nullptr;
    }
    if (pPage) {
        // The page lives on outside this bar, so its later destruction must not touch the tab.
        disconnect(m_arrPageConn[ePage]);
        m_arrPageConn[ePage] = QMetaObject::Connection();
        m_pStack->removeWidget(pPage);
        pPage->setParent(MainWindow());
        pPage->hide();
        pPage->SetOpened(false);
    }
    // If this stack has the home page, it becomes current whichever page was removed. Otherwise
    // the current page changes only when it was the one removed.
    if (!ShowPage(TAB_PAGE_HOME, false, true) && m_nCurPage == ePage) {
        // No home page here: the first remaining tab becomes current.
        if (!m_lstOrder.isEmpty())
            ShowPage(m_lstOrder.first()->GetPage(), false, true);
        else
            m_nCurPage = 0;
    }
    if (pPage && bClose)
        pPage->OnPageClose();
    UpdateTabs();
    ReFreshMenu();
    emit sigLayoutChanged();
}

void CCustomTabWidget::ReleaseAllPages()
{
    if (m_pStack) {
        // Runs backwards because each removal moves the later widgets down by one index.
        for (int i = m_pStack->count() - 1; i >= 0; --i) {
            auto* pPage = qobject_cast<PageForm*>(m_pStack->widget(i));
            if (!pPage)
                continue;
            const int nPage = pPage->GetPageType();
            if (IsValidPage(nPage)) {
                disconnect(m_arrPageConn[nPage]);
                m_arrPageConn[nPage] = QMetaObject::Connection();
            }
            m_pStack->removeWidget(pPage);
            if (IsStub(pPage)) {
                delete pPage;
                continue;
            }
            pPage->SetOpened(false);
            pPage->OnPageClose();
            pPage->setParent(MainWindow());
            pPage->hide();
        }
    }
    // No page is left, so no tab either.
    const QList<MainTabButton*> lstTabs = m_lstOrder;
    for (MainTabButton* pTab : lstTabs)
        TakeTab(pTab);
    ReFreshMenu();
    m_pAddBtn->hide();
    emit sigLayoutChanged();
}

QList<int> CCustomTabWidget::GetOpenPages() const
{
    QList<int> lst;
    for (MainTabButton* pTab : m_lstOrder)
        lst.append(pTab->GetPage());
    return lst;
}

void CCustomTabWidget::UpdateTabs()
{
    // The strip shows the longest run of tabs from the first that fits; a
    // current tab beyond it takes the place of as many tabs at the run's end
    // as it needs. The others wait in the overflow menu, all in tab order.
    m_nWidth = width();
    const int nAvail = m_nWidth - kReserve;
    QList<MainTabButton*> lstVisible;
    int nSum = 0;
    // A tab's own width: the strip squeezes tabs that don't fit.
    auto tabWidth = [](MainTabButton* pTab) { return pTab->sizeHint().width(); };
    for (MainTabButton* pTab : qAsConst(m_lstOrder)) {
        if (nSum + tabWidth(pTab) > nAvail)
            break;
        lstVisible.append(pTab);
        nSum += tabWidth(pTab);
    }
    MainTabButton* pCurrent = GetTab(m_nCurPage);
    // With room for 300 and five tabs A to E of 100 each, A, B and C fit. If E is current, C makes
    // way: the strip shows A, B, E and the menu C, D. A current tab wider than the whole strip is
    // still shown, on its own.
    if (pCurrent && m_lstOrder.contains(pCurrent) && !lstVisible.contains(pCurrent)) {
        while (!lstVisible.isEmpty() && nSum + tabWidth(pCurrent) > nAvail) {
            nSum -= tabWidth(lstVisible.last());
            lstVisible.removeLast();
        }
        lstVisible.append(pCurrent);
    }
    QList<MainTabButton*> lstOverflow;
    for (MainTabButton* pTab : qAsConst(m_lstOrder)) {
        if (!lstVisible.contains(pTab))
            lstOverflow.append(pTab);
    }
    if (lstVisible != m_lstVisible) {
        for (MainTabButton* pTab : qAsConst(m_lstVisible))
            m_pStripLayout->removeWidget(pTab);
        // Inserting from index 0 keeps the tabs in front of the stretch, which stays last and
        // takes up the free width.
        for (int i = 0; i < lstVisible.size(); ++i)
            m_pStripLayout->insertWidget(i, lstVisible.at(i));
    }
    m_lstVisible = lstVisible;
    m_lstOverflow = lstOverflow;
    for (MainTabButton* pTab : qAsConst(m_lstOverflow)) {
        pTab->hide();
        pTab->SetContainer(nullptr);
    }
    for (MainTabButton* pTab : qAsConst(m_lstVisible))
        pTab->SetContainer(this);
    // Looks depend on the neighbours: refreshed once all are placed.
    for (MainTabButton* pTab : qAsConst(m_lstVisible)) {
        pTab->RefreshStyle();
        pTab->show();
    }
    m_pAddBtn->setVisible(!m_lstOverflow.isEmpty());
    ReFreshMenu();
    m_pStripLayout->update();
}

void CCustomTabWidget::ReFreshMenu()
{
    // clear deletes only actions that the menu owns. These belong to the bar, so they survive and
    // can be added again.
    m_pMenu->clear();
    for (MainTabButton* pTab : qAsConst(m_lstOverflow)) {
        if (QAction* pAction = m_arrAction[pTab->GetPage()])
            m_pMenu->addAction(pAction);
    }
    m_pAddBtn->setMenu(m_pMenu);
}

void CCustomTabWidget::OnTriggeredAction(QAction* pAction)
{
    for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
        if (m_arrAction[i] == pAction) {
            ShowPage(static_cast<TAB_PAGE_E>(i), false, true);
            return;
        }
    }
}

void CCustomTabWidget::on_tabbar_clicked(TAB_PAGE_E nBtnId)
{
    m_nCurPage = nBtnId;
    ShowPage(nBtnId, false, true);
    if (!m_pStack)
        return;
    // OnTabChanged may close or delete pages, so the loop runs over a copy of the stack, and the
    // guarded pointers turn null for pages that are gone.
    QList<QPointer<PageForm>> lstPages;
    for (int i = 0; i < m_pStack->count(); ++i) {
        if (auto* pPage = qobject_cast<PageForm*>(m_pStack->widget(i)))
            lstPages.append(pPage);
    }
    for (const QPointer<PageForm>& pPage : lstPages) {
        if (pPage)
            pPage->OnTabChanged(nBtnId);
    }
}

void CCustomTabWidget::on_tabbar_closeClicked(TAB_PAGE_E nBtnId)
{
    RemovePage(nBtnId, true);
    // Closing the last tab asks for the window to be shut down. ReleaseAllPages empties the bar
    // too, but does not emit this.
    if (m_lstOrder.isEmpty())
        emit shut_down_aux();
}

void CCustomTabWidget::OnDragStart(TAB_PAGE_E nBtnId)
{
    if (!IsValidPage(nBtnId))
        return;
    QPointer<PageForm> pPage = FindInStack(nBtnId);
    // Built before the drag, so that the picture shows the real page and a removal does not simply
    // delete a stub.
    if (pPage && IsStub(pPage))
        pPage = BuildPage(pPage);
    if (!pPage)
        return;
    // Removed before the drag starts: the bar it is dropped on refuses a page that is still marked
    // opened in another stack.
    RemovePage(nBtnId, false);

    const QPixmap oGrab = pPage->grab();
    const QPixmap oPixmap =
        oGrab.scaled(oGrab.width() / 2, oGrab.height() / 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    // A drag runs its own event loop, in which the bar or the page can be deleted. Both are
    // therefore held by guarded pointers and tested afterwards.
    QPointer<CCustomTabWidget> pSelf(this);
    Runner()(this, CreatePageMimeData(nBtnId), oPixmap);
    if (!pSelf)
        return;
    // A bar that accepted the drop has marked the page opened again. If it is not opened, no bar
    // took it, and dragTab_out reports that.
    if (pPage && !pPage->IsOpened())
        emit dragTab_out(nBtnId);
    // Tested again because a receiver of dragTab_out may have deleted the bar. The stack is
    // counted after the drop, so a page dropped back here keeps the window open.
    if (pSelf && m_pStack && m_pStack->count() == 0)
        emit shut_down_aux();
}

void CCustomTabWidget::OnDropEvent(TAB_PAGE_E nBtnId)
{
    OpenPage(nBtnId, false, true);
}

void CCustomTabWidget::OnMoveHorizonal(int nPosX)
{
    // The tab that moves is the current one. The home tab does not move; for it, or for a tab not
    // in the strip, the order stays and the layout is only refreshed.
    MainTabButton* pTab = GetTab(m_nCurPage);
    if (m_nCurPage == TAB_PAGE_HOME || !pTab || !m_lstVisible.contains(pTab)) {
        m_pStripLayout->update();
        return;
    }
    // The tab goes behind the visible tab whose centre the release passed;
    // before the first (behind the home tab) when it passed none.
    QList<MainTabButton*> lstOthers = m_lstVisible;
    lstOthers.removeOne(pTab);
    const int n = lstOthers.size();
    auto centre = [&lstOthers](int i) { return lstOthers.at(i)->geometry().center().x(); };
    MainTabButton* pAfter = nullptr;
    bool bPlaced = false;
    // With the other tabs' centres at 50, 150 and 250, a release at 170 puts the tab behind the
    // second and one at 300 behind the last. A release at 20 passes none.
    for (int i = 0; i + 1 < n; ++i) {
        if (nPosX >= centre(i) && nPosX < centre(i + 1)) {
            pAfter = lstOthers.at(i);
            bPlaced = true;
            break;
        }
    }
    if (!bPlaced && n > 0 && nPosX >= centre(n - 1)) {
        pAfter = lstOthers.last();
        bPlaced = true;
    }
    if (!bPlaced && m_bHomeFirst && n > 0 && lstOthers.first()->GetPage() == TAB_PAGE_HOME)
        pAfter = lstOthers.first();
    // Taken out first, so that the positions below are those of the remaining tabs. In the order
    // 0, 1, 2, 3, moving 1 behind 3 finds 3 at index 2 and inserts at 3, giving 0, 2, 3, 1. The
    // search uses the full order, since the visible list can skip tabs that are in the menu.
    m_lstOrder.removeOne(pTab);
    int nPos = 0;
    if (pAfter)
        nPos = m_lstOrder.indexOf(pAfter) + 1;
    else if (n > 0)
        nPos = m_lstOrder.indexOf(lstOthers.first());
    m_lstOrder.insert(qBound(0, nPos, m_lstOrder.size()), pTab);
    UpdateTabs();
    emit sigLayoutChanged();
}

void CCustomTabWidget::paintEvent(QPaintEvent* /*event*/)
{
    // A QWidget subclass does not paint its style sheet background by itself; drawing PE_Widget
    // does it.
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

void CCustomTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nWidth = geometry().width();
    // The width decides how many tabs fit, so strip and menu are divided anew.
    UpdateTabs();
}
