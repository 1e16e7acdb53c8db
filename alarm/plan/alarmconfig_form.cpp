/*
 * Keeps the two tabs in step with the service. Update takes the service's events, filters them and
 * re-emits them as a queued signal, and OnReportEvent then refreshes the tab concerned from the
 * page's own event loop.
 */
#include "alarmconfig_form.h"

#include "alarmconfig_plan.h"
#include "alarmconfig_wall.h"

#include "svc/servicemanager.h"

#include <QTabWidget>
#include <QVBoxLayout>

AlarmConfigForm::AlarmConfigForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmConfigForm"));
    resize(904, 713);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(5, 5, 5, 5);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabWidget);
    // A queued signal stores a copy of its argument, which needs the type registered; otherwise Qt
    // can't deliver the event.
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &AlarmConfigForm::report_event, this, &AlarmConfigForm::OnReportEvent, Qt::QueuedConnection);
    m_pPlan = new AlarmConfigPlan(m_pTabWidget);
    m_pTabWidget->addTab(m_pPlan, tr("Alarm Plan"));
    m_pPlan->Refresh();
    m_pWall = new AlarmConfigWall(m_pTabWidget);
    m_pTabWidget->addTab(m_pWall, tr("Alarm to Video Wall Task"));
    // Attached last, so that both tabs exist before an event can arrive.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_PLAN);
}

// Detaches with the same group as the constructor, while the tabs still exist.
AlarmConfigForm::~AlarmConfigForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_PLAN);
}

void AlarmConfigForm::InitPage()
{
}

// Null events and other types are dropped here, before anything is queued.
void AlarmConfigForm::Update(CEventBean* pEvent)
{
    if (!pEvent
        || (pEvent->nType != EVENT_ALARM_PLAN_ADDED && pEvent->nType != EVENT_ALARM_PLAN_CHANGED
            && pEvent->nType != EVENT_ALARM_TASKS_CHANGED))
        return;
    emit report_event(*pEvent); // by value: freed with the queue if the page goes first
}

void AlarmConfigForm::OnReportEvent(const CEventBean& oEvent)
{
    if (oEvent.nType == EVENT_ALARM_PLAN_ADDED || oEvent.nType == EVENT_ALARM_PLAN_CHANGED)
        m_pPlan->Refresh();
    else if (oEvent.nType == EVENT_ALARM_TASKS_CHANGED)
        m_pWall->Refresh();
}
