/*
 * Builds the two tabs of the page and passes opening and closing on to them. The real-time tab
 * exists from the start; the report tab is an empty widget that BuildReport swaps for the real
 * one, on its first visit or through Report(). InitPage may come before or after that swap, and
 * m_bInitialised lets BuildReport catch up on a reset already given.
 */
#include "passenger_form.h"

#include "passenger_real.h"
#include "passenger_report.h"

#include "framework/polish_watch.h"


#include <QTabWidget>
#include <QVBoxLayout>

PassengerForm::PassengerForm(QWidget* parent) : PageForm(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(this);
    pLayout->addWidget(tabWidget);
    // Built in the tabs' own stack: not moved (and styled again) by addTab.
    m_pReal = new PassengerReal(TabPageParent(tabWidget));
    connect(m_pReal, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
    tabWidget->addTab(m_pReal, tr("Realtime Statistics"));
    // The report's place until it is built on the first visit of its tab:
    // the tab is there from the start.
    tabWidget->addTab(new QWidget(TabPageParent(tabWidget)), tr("Report Statistics"));
    connect(tabWidget, &QTabWidget::currentChanged, this, [this](int nIndex) {
        if (nIndex == 1)
            BuildReport();
    });
}

PassengerReport* PassengerForm::Report() const
{
    const_cast<PassengerForm*>(this)->BuildReport();
    return m_pReport;
}

void PassengerForm::BuildReport()
{
    if (m_pReport)
        return;
    QWidget* pPlace = tabWidget->widget(1);
    const bool bCurrent = tabWidget->currentIndex() == 1;
    m_pReport = new PassengerReport(TabPageParent(tabWidget));
    // Taking out the current tab moves the current index, and putting the new one back moves it
    // again. With signals blocked, listeners of tabWidget see none of this, and tab 1 ends up
    // current if it was before.
    tabWidget->blockSignals(true);
    tabWidget->removeTab(1);
    tabWidget->insertTab(1, m_pReport, tr("Report Statistics"));
    if (bCurrent)
        tabWidget->setCurrentIndex(1);
    tabWidget->blockSignals(false);
    // removeTab only takes the page out, so the placeholder is deleted here.
    delete pPlace;
    if (m_bInitialised)
        m_pReport->ResetPage();
}

void PassengerForm::InitPage()
{
    m_bInitialised = true;
    if (m_pReport)
        m_pReport->ResetPage();
    m_pReal->ResetPage();
}

void PassengerForm::OnPageClose()
{
    if (m_pReport)
        m_pReport->ClosePage();
    m_pReal->ClosePage();
}
