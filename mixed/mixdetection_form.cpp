#include "mixed/mixdetection_form.h"

#include "mixed/live/mixdetection_liveform.h"
#include "mixed/record/mixdetection_videostructform.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"

#include <QTabWidget>
#include <QVBoxLayout>

MixDetectionForm::MixDetectionForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MixDetectionForm"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_pTabWidget->setMinimumSize(0, 0);
    pLayout->addWidget(m_pTabWidget);

    m_pLiveForm = new MixDetectionLiveForm(m_pTabWidget);
    m_pLiveForm->hide();
    // A role that loses the permission leaves nothing running behind the tab.
    m_vecTabs.push_back({SvcOps::kMixLive, m_pLiveForm, [this]() { m_pLiveForm->ResetPage(); },
                         [this]() {
                             m_pLiveForm->StopMonitor();
                             m_pLiveForm->ResetPage();
                         },
                         QT_TR_NOOP("Realtime Monitoring")});
    m_pRecordForm = new MixDetectionVideoStructForm(m_pTabWidget);
    m_pRecordForm->hide();
    // Without the permission nothing found stays on show, the dialog included.
    m_vecTabs.push_back({SvcOps::kMixRecord, m_pRecordForm, [this]() { m_pRecordForm->ResetPage(); },
                         [this]() { m_pRecordForm->ResetPage(); }, QT_TR_NOOP("Detection Records")});

    // The live tab goes full screen by itself; the page passes it on.
    connect(m_pLiveForm, &MixDetectionLiveForm::sig_full_screen, this, &PageForm::sig_full_screen);
}

MixDetectionForm::~MixDetectionForm()
{
    for (const Tab& tab : m_vecTabs)
        delete tab.pPage;
}

void MixDetectionForm::InitPage()
{
    while (m_pTabWidget->count() > 0)
        m_pTabWidget->removeTab(0);
    for (const Tab& tab : m_vecTabs) {
        // Only an answer of 1 grants; a failure counts as refused.
        if (CServiceManager::GetInstance()->SessionQueryUserPermission(tab.nPermission) != 1) {
            tab.pPage->hide();
            if (tab.fnHidden)
                tab.fnHidden();
            continue;
        }
        tab.fnReset();
        tab.pPage->show();
        m_pTabWidget->addTab(tab.pPage, tr(tab.pszTitle));
    }
    if (m_pTabWidget->count() > 0)
        m_pTabWidget->setCurrentIndex(0);
}

void MixDetectionForm::OnPageClose()
{
    // The records tab keeps its results.
    m_pLiveForm->StopMonitor();
}
