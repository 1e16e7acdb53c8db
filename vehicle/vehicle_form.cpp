#include "vehicle_form.h"

#include "svc/session/optable.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/task/vehicle_configform.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/record/vehicle_recordpage.h"
#include "svc/servicemanager.h"

#include <QTabWidget>
#include <QVBoxLayout>

VehicleForm::VehicleForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("VehicleForm"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(5, 5, 5, 5);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabWidget);

    m_pAlarm = new VehicleRecordAlarm(m_pTabWidget);
    m_pAlarm->hide();
    m_pPassing = new VehicleRecordPassing(m_pTabWidget);
    m_pPassing->hide();
    m_pLib = new VehicleLibForm(m_pTabWidget);
    m_pLib->hide();
    m_pTask = new VehicleConfigForm(m_pTabWidget);
    m_pTask->hide();
    m_pLive = new VehicleLiveForm(m_pTabWidget);
    m_pLive->hide();
    connect(m_pLive, &VehicleLiveForm::sig_full_screen, this, &PageForm::sig_full_screen);
    auto resetLib = [](QWidget* pPage) { static_cast<VehicleLibForm*>(pPage)->ResetPage(); };
    auto resetRecords = [](QWidget* pPage) { static_cast<VehicleRecordPage*>(pPage)->ResetPage(); };
    auto resetLive = [](QWidget* pPage) { static_cast<VehicleLiveForm*>(pPage)->ResetPage(); };
    auto resetTask = [](QWidget* pPage) { static_cast<VehicleConfigForm*>(pPage)->ResetPage(); };
    m_vecTabs = {
        {SvcOps::kVehicleLib, m_pLib, resetLib, QT_TR_NOOP("Vehicle Library Management")},
        {SvcOps::kVehicleTask, m_pTask, resetTask, QT_TR_NOOP("Monitoring Task")},
        {SvcOps::kVehicleLive, m_pLive, resetLive, QT_TR_NOOP("Realtime Monitoring")},
        {SvcOps::kVehicleAlarmRecord, m_pAlarm, resetRecords, QT_TR_NOOP("Alarm Records")},
        {SvcOps::kVehiclePassRecord, m_pPassing, resetRecords, QT_TR_NOOP("Pass-Thru Records")},
    };
}

VehicleForm::~VehicleForm()
{
    for (const Tab& tab : m_vecTabs)
        delete tab.pPage;
}

void VehicleForm::InitPage()
{
    while (m_pTabWidget->count() > 0)
        m_pTabWidget->removeTab(0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const Tab& tab : m_vecTabs) {
        if (!tab.pPage)
            continue;
        if (pSvc->SessionQueryUserPermission(tab.nPermission) == 0) {
            // A hidden tab keeps nothing of the previous user, and nothing
            // runs behind it.
            if (tab.pPage == m_pLive)
                m_pLive->StopMonitor();
            tab.pPage->hide();
            tab.fnReset(tab.pPage);
            continue;
        }
        tab.pPage->show();
        tab.fnReset(tab.pPage);
        m_pTabWidget->addTab(tab.pPage, tr(tab.pszTitle));
    }
    if (m_pTabWidget->count() > 0)
        m_pTabWidget->setCurrentIndex(0);
}

void VehicleForm::OnPageClose()
{
    // Nothing runs behind the record tabs.
    m_pLive->StopMonitor();
}
