/*
 * Runs a frameless extra window that holds tab pages. Build() joins the title's tab widget to the
 * stacked layout of the page area, and the page methods pass through that tab widget. The window
 * does not destroy itself: closing releases the pages, reports them with pages_released and then
 * emits delete_aux_screen with the window id. m_bClosing lets only the first close or shutdown
 * through, and m_bMax governs the geometry and the resizing by edges.
 */
#include "auxiliarymonitorform.h"

#include "auxiliarytitleform.h"
#include "customtabwidget.h"
#include "framecentral.h"
#include "framework/pageform.h"
#include "framework/window_edge_resizer.h"
#include "ui_auxiliarymonitorform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedLayout>

// Build() has to come first, because GetTabWidget() goes through the m_pTitle it creates.
AuxiliaryMonitorForm::AuxiliaryMonitorForm(QWidget** ppPages, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    Build();
    GetTabWidget()->Init(ppPages, false);
    GetTabWidget()->InitActionGroup();
}

AuxiliaryMonitorForm::AuxiliaryMonitorForm(PageForm** ppPages, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    Build();
    GetTabWidget()->Init(ppPages, false);
    GetTabWidget()->InitActionGroup();
}

void AuxiliaryMonitorForm::Build()
{
    m_pUi = new Ui::AuxiliaryMonitorForm;
    m_pUi->setupUi(this);
    setWindowTitle(QString());
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("CustomTabPane"));
    m_bMax = false;
    // Frameless: the window resizes itself by its edges and corners.
    new WindowEdgeResizer(this, [this] { return !m_bMax; });

    // The page area, of the same kind as the main window's.
    m_pCentral = new FrameCentral(this);
    m_pStack = m_pCentral->GetStackedLayout();
    m_pTitle = new AuxiliaryTitleForm(this);

    CCustomTabWidget* pBar = m_pTitle->GetTabWidget();
    pBar->SetStackedLayout(m_pStack);

    connect(m_pTitle, &AuxiliaryTitleForm::showMax, this, &AuxiliaryMonitorForm::showMax);
    connect(m_pTitle, &AuxiliaryTitleForm::closeWnd, this, &AuxiliaryMonitorForm::close_slot);
    connect(pBar, &CCustomTabWidget::dragTab_out, this, &AuxiliaryMonitorForm::dragTab_out);
    // Queued, since the slot's signal ends in this window's destruction, which must not happen
    // while the tab widget is still emitting.
    connect(pBar, &CCustomTabWidget::shut_down_aux, this, &AuxiliaryMonitorForm::OnAuxShutdown,
            Qt::QueuedConnection);

    m_pUi->mainLayout->addWidget(m_pTitle);
    m_pUi->mainLayout->addWidget(m_pCentral, 1);
}

AuxiliaryMonitorForm::~AuxiliaryMonitorForm()
{
    // Pages still here go back to the main window rather than die with us.
    if (m_pTitle && m_pStack && m_pStack->count() > 0)
        m_pTitle->GetTabWidget()->ReleaseAllPages();
    delete m_pUi;
}

CCustomTabWidget* AuxiliaryMonitorForm::GetTabWidget() const
{
    return m_pTitle->GetTabWidget();
}

bool AuxiliaryMonitorForm::ShowPage(TAB_PAGE_E ePage, bool bAppend, bool bRestore)
{
    return GetTabWidget()->ShowPage(ePage, bAppend, bRestore);
}

bool AuxiliaryMonitorForm::AddPage(TAB_PAGE_E ePage)
{
    return GetTabWidget()->OpenPage(ePage, true, false);
}

void AuxiliaryMonitorForm::CloseTab(TAB_PAGE_E ePage)
{
    GetTabWidget()->on_tabbar_closeClicked(ePage);
}

QList<int> AuxiliaryMonitorForm::GetOpenPages() const
{
    return GetTabWidget()->GetOpenPages();
}

int AuxiliaryMonitorForm::GetCurrentPage() const
{
    return GetTabWidget()->GetCurrentPage();
}

// Falls back to the primary screen, then to the window's own geometry, so that resizeEvent finds
// nothing to correct when no screen is known.
QRect AuxiliaryMonitorForm::AvailableGeometry() const
{
    QScreen* pScreen = screen();
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : geometry();
}

void AuxiliaryMonitorForm::showMax(bool bMax)
{
    // Set before the calls that resize: resizeEvent then holds the available area when maximising
    // and leaves the saved geometry alone when restoring.
    m_bMax = bMax;
    if (bMax) {
        m_rcSaved = geometry();
        m_ptSaved = pos();
        showMaximized();
        setGeometry(AvailableGeometry());
    } else {
        showNormal();
        setGeometry(m_rcSaved);
        move(m_ptSaved);
    }
    m_pTitle->SetMaxState(bMax);
}

void AuxiliaryMonitorForm::close_slot()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    // Taken before the release, so the signal can report which pages were open and which was
    // current.
    const QList<int> lstPages = GetOpenPages();
    const int nCurrent = GetCurrentPage();
    const WId id = winId();
    GetTabWidget()->ReleaseAllPages();
    // A window without pages emits only delete_aux_screen.
    if (!lstPages.isEmpty())
        emit pages_released(lstPages, nCurrent);
    // Last statement: the receiver destroys this window.
    emit delete_aux_screen(id);
}

// Answers the tab widget's own shutdown signal: no pages are released or reported here.
void AuxiliaryMonitorForm::OnAuxShutdown()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::OnVideoFullScreen(bool bFull)
{
    setVisible(!bFull);
}

void AuxiliaryMonitorForm::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_bMax) {
        const QRect rc = AvailableGeometry();
        // The comparison ends the recursion: setGeometry causes another resizeEvent, which then
        // finds the area reached.
        if (geometry() != rc) {
            showMaximized();
            setGeometry(rc);
        }
    }
}

void AuxiliaryMonitorForm::closeEvent(QCloseEvent* event)
{
    // Ignoring stops Qt from hiding the window by itself. It comes before close_slot(), whose
    // receiver may already have destroyed the window on return.
    event->ignore();
    close_slot();
}

void AuxiliaryMonitorForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
}
