#include "alarmrecord_form.h"

#include "alarmrecord_latest.h"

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
    pLayout->addWidget(m_pTabWidget);
    // Checked at construction already: only later changes are relayed.
    connect(m_pLatestForm, &AlarmRecordLatest::sigAlarmLive, this, &AlarmRecordForm::sigShowAlarmLive);
}

AlarmRecordForm::~AlarmRecordForm() = default;

void AlarmRecordForm::InitPage()
{
    m_pLatestForm->ResetList();
    m_pTabWidget->setCurrentIndex(0);
}

void AlarmRecordForm::SetCurrentTab(int nIndex)
{
    // The history tabs are not part of this page.
    if (nIndex != 0)
        return;
    m_pTabWidget->setCurrentIndex(nIndex);
    m_pLatestForm->ScrollToTop();
}
