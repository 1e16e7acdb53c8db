#include "alarmrecord_form.h"

#include "alarmrecord_latest.h"

#include "history/alarmrecord_history.h"
#include "history/alarmrecord_server.h"

#include <QTabWidget>
#include <QVBoxLayout>

AlarmRecordForm::AlarmRecordForm(QWidget* parent) : PageForm(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    pLayout->setContentsMargins(5, 5, 5, 5);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    auto* pTab = new QWidget;
    pTab->setObjectName(QStringLiteral("tab"));
    auto* pTabLayout = new QVBoxLayout(pTab);
    pTabLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pTabLayout->setContentsMargins(0, 0, 0, 0);
    m_pLatestForm = new AlarmRecordLatest(pTab);
    m_pLatestForm->setObjectName(QStringLiteral("oLatestForm"));
    pTabLayout->addWidget(m_pLatestForm);
    m_pTabWidget->addTab(pTab, tr("Latest Alarm"));
    auto* pTab2 = new QWidget;
    pTab2->setObjectName(QStringLiteral("tab_2"));
    auto* pTab2Layout = new QVBoxLayout(pTab2);
    pTab2Layout->setObjectName(QStringLiteral("verticalLayout_5"));
    pTab2Layout->setContentsMargins(0, 0, 0, 0);
    m_pHistoryForm = new AlarmRecordHistory(pTab2);
    m_pHistoryForm->setObjectName(QStringLiteral("oHistoryForm"));
    pTab2Layout->addWidget(m_pHistoryForm);
    m_pTabWidget->addTab(pTab2, tr("Device History Alarm"));
    auto* pTab3 = new QWidget;
    pTab3->setObjectName(QStringLiteral("tab_3"));
    auto* pTab3Layout = new QVBoxLayout(pTab3);
    pTab3Layout->setObjectName(QStringLiteral("verticalLayout"));
    pTab3Layout->setContentsMargins(0, 0, 0, 0);
    m_pServerForm = new AlarmRecordServer(pTab3);
    m_pServerForm->setObjectName(QStringLiteral("oHistoryServer"));
    pTab3Layout->addWidget(m_pServerForm);
    m_pTabWidget->addTab(pTab3, tr("System History Alarm"));
    m_pTabWidget->setCurrentIndex(2);
    pLayout->addWidget(m_pTabWidget);
    // Checked at construction already: only later changes are relayed.
    connect(m_pLatestForm, &AlarmRecordLatest::sigAlarmLive, this, &AlarmRecordForm::sigShowAlarmLive);
}

AlarmRecordForm::~AlarmRecordForm() = default;

void AlarmRecordForm::InitPage()
{
    m_pLatestForm->ResetList();
    m_pHistoryForm->RefreshPage();
    m_pTabWidget->setCurrentIndex(0);
}

void AlarmRecordForm::SetCurrentTab(int nIndex)
{
    if (nIndex != 0 && nIndex != 1)
        return;
    m_pTabWidget->setCurrentIndex(nIndex);
    m_pLatestForm->ScrollToTop();
}
