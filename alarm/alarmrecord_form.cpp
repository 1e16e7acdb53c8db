/*
 * Hosts three tabs: the first gets its form in the constructor, the other two start as empty
 * holders. BuildTab() fills a holder once, when its tab is shown or a getter asks for the form.
 * The latest list exists from the start, so it collects alarms before the page is first shown.
 */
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
    // The two history tabs are built when first shown.
    for (const char* pszName : {"tab_2", "tab_3"}) {
        auto* pHolder = new QWidget;
        pHolder->setObjectName(QLatin1String(pszName));
        auto* pHolderLayout = new QVBoxLayout(pHolder);
        pHolderLayout->setContentsMargins(0, 0, 0, 0);
        m_pTabWidget->addTab(pHolder, QString());
    }
    // The holders were added without a title; their indexes follow the order of adding, tab_2 at 1
    // and tab_3 at 2.
    m_pTabWidget->setTabText(kTabHistory, tr("Device History Alarm"));
    m_pTabWidget->setTabText(kTabServer, tr("System History Alarm"));
    // Selected before the signal is connected, so this builds no form; showEvent() builds
    // whichever tab is current by then.
    m_pTabWidget->setCurrentIndex(kTabServer);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, [this](int nIndex) {
        if (isVisible())
            BuildTab(nIndex);
    });
    pLayout->addWidget(m_pTabWidget);
    // Checked at construction already: only later changes are relayed.
    connect(m_pLatestForm, &AlarmRecordLatest::sigAlarmLive, this, &AlarmRecordForm::sigShowAlarmLive);
}

AlarmRecordForm::~AlarmRecordForm() = default;

void AlarmRecordForm::InitPage()
{
    m_pLatestForm->ResetList();
    // A history form that was never built has no search to reset.
    if (m_pHistoryForm)
        m_pHistoryForm->RefreshPage();
    m_pTabWidget->setCurrentIndex(0);
}

AlarmRecordHistory* AlarmRecordForm::GetHistoryForm()
{
    // Builds the form even while the page is hidden, so the caller does not get null.
    BuildTab(kTabHistory);
    return m_pHistoryForm;
}

AlarmRecordServer* AlarmRecordForm::GetServerForm()
{
    BuildTab(kTabServer);
    return m_pServerForm;
}

void AlarmRecordForm::showEvent(QShowEvent* event)
{
    BuildTab(m_pTabWidget->currentIndex());
    PageForm::showEvent(event);
}

void AlarmRecordForm::BuildTab(int nIndex)
{
    // An index without a page gives null here, but neither branch below uses it then. Index 0 also
    // passes through, its form being built already.
    QWidget* pHolder = m_pTabWidget->widget(nIndex);
    if (nIndex == kTabHistory && !m_pHistoryForm) {
        m_pHistoryForm = new AlarmRecordHistory(pHolder);
        m_pHistoryForm->setObjectName(QStringLiteral("oHistoryForm"));
        pHolder->layout()->addWidget(m_pHistoryForm);
    } else if (nIndex == kTabServer && !m_pServerForm) {
        m_pServerForm = new AlarmRecordServer(pHolder);
        m_pServerForm->setObjectName(QStringLiteral("oHistoryServer"));
        pHolder->layout()->addWidget(m_pServerForm);
    }
}

void AlarmRecordForm::SetCurrentTab(int nIndex)
{
    if (nIndex != 0 && nIndex != 1)
        return;
    // A history tab chosen here gets its form at once if the page is visible, otherwise in
    // showEvent().
    m_pTabWidget->setCurrentIndex(nIndex);
    m_pLatestForm->ScrollToTop();
}
