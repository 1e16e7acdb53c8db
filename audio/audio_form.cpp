#include "audio_form.h"

#include "broadcast_form.h"
#include "intercom_form.h"

#include "svc/servicemanager.h"
#include "svc/session/optable.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {


} // namespace

AudioForm::AudioForm(QWidget* parent)
    : PageForm(parent)
{
    qRegisterMetaType<CVoiceStateInfo>("CVoiceStateInfo");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AudioForm"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setContentsMargins(5, 5, 5, 5);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabWidget);
    m_pIntercom = new IntercomForm(m_pTabWidget);
    m_pBroadcast = new BroadcastForm(m_pTabWidget);
    m_pIntercom->hide();
    m_pBroadcast->hide();
    connect(this, &AudioForm::voice_status, this, &AudioForm::OnVoiceStatus, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

AudioForm::~AudioForm()
{
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    delete m_pBroadcast;
    delete m_pIntercom;
}

void AudioForm::InitPage()
{
    m_pIntercom->InitPage();
    m_pBroadcast->InitPage();
    m_pTabWidget->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const bool bIntercom = pSvc->SessionQueryUserPermission(SvcOps::kIntercom) != 0;
    const bool bBroadcast = pSvc->SessionQueryUserPermission(SvcOps::kBroadcast) != 0;
    // An added tab is shown by the tab widget when it is current; a tab not
    // added stays hidden (it still takes the notices).
    if (bIntercom)
        m_pTabWidget->addTab(m_pIntercom, tr("Two-way Audio"));
    else
        m_pIntercom->hide();
    if (bBroadcast)
        m_pTabWidget->addTab(m_pBroadcast, tr("Broadcast"));
    else
        m_pBroadcast->hide();
    m_pTabWidget->setCurrentIndex(0);
}

void AudioForm::OnPageClose()
{
    m_pIntercom->OnPageClose();
    m_pBroadcast->OnPageClose();
}

void AudioForm::Update(CVoiceStateInfo* pInfo)
{
    if (pInfo)
        emit voice_status(*pInfo);
}

void AudioForm::OnVoiceStatus(CVoiceStateInfo oInfo)
{
    m_pIntercom->SetVoiceStatus(&oInfo);
    m_pBroadcast->SetVoiceStatus(&oInfo);
}
