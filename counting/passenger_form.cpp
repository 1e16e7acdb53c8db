#include "passenger_form.h"

#include "passenger_real.h"
#include "passenger_report.h"

#include <QTabWidget>
#include <QVBoxLayout>

PassengerForm::PassengerForm(QWidget* parent) : PageForm(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(this);
    pLayout->addWidget(tabWidget);
    m_pReal = new PassengerReal(tabWidget);
    m_pReport = new PassengerReport(tabWidget);
    connect(m_pReal, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
    tabWidget->addTab(m_pReal, tr("Realtime Statistics"));
    tabWidget->addTab(m_pReport, tr("Report Statistics"));
}

void PassengerForm::InitPage()
{
    m_pReport->ResetPage();
    m_pReal->ResetPage();
}

void PassengerForm::OnPageClose()
{
    m_pReport->ClosePage();
    m_pReal->ClosePage();
}
