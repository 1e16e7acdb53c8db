#include "audio_form.h"

#include "framework/user_rights.h"
#include "broadcast_form.h"
#include "intercom_form.h"
#include "voice_calls.h"

#include "framework/lazy_tabs.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"

#include <QTabWidget>
#include <QVBoxLayout>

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
    m_pIntercom->hide();
    m_pLazy = new LazyTabs(m_pTabWidget);
    m_pLazy->Add([this](QWidget*) -> QWidget* { return m_pIntercom; });
    m_pLazy->Add([this](QWidget* parent) -> QWidget* {
        // Built after the page was laid out, it starts as InitPage leaves it.
        auto* pBroadcast = new BroadcastForm(parent);
        if (m_bInitialised)
            pBroadcast->InitPage();
        if (m_bVoiceKnown)
            pBroadcast->SetVoiceStatus(&m_oLastVoice);
        return pBroadcast;
    });
    m_pLazy->Page(kIntercomRow);
    connect(this, &AudioForm::voice_status, this, &AudioForm::OnVoiceStatus, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AvAttachVoiceTalkManager(this);
}

AudioForm::~AudioForm()
{
    CServiceManager::GetInstance()->AvDetachVoiceTalkManager(this);
    delete BuiltBroadcast();
    delete m_pIntercom;
}

BroadcastForm* AudioForm::Broadcast() const
{
    return static_cast<BroadcastForm*>(m_pLazy->Page(kBroadcastRow));
}

BroadcastForm* AudioForm::BuiltBroadcast() const
{
    return static_cast<BroadcastForm*>(m_pLazy->Built(kBroadcastRow));
}

void AudioForm::InitPage()
{
    m_bInitialised = true;
    m_pIntercom->InitPage();
    if (BroadcastForm* pBroadcast = BuiltBroadcast()) {
        pBroadcast->InitPage();
    } else if (const int nRet = VoiceCalls::Service().stopBroadcast()) {
        // As the broadcast tab's own reset: no broadcast goes on.
        AudioUi::ShowError(nRet);
    }
    const bool bIntercom = UserRights::Holds(SvcOps::kIntercom);
    const bool bBroadcast = UserRights::Holds(SvcOps::kBroadcast);
    // A tab not added stays hidden (it still takes the notices).
    std::vector<LazyTabs::Shown> vecShown;
    if (bIntercom)
        vecShown.push_back({kIntercomRow, tr("Two-way Audio")});
    if (bBroadcast)
        vecShown.push_back({kBroadcastRow, tr("Broadcast")});
    m_pLazy->Lay(vecShown);
}

void AudioForm::OnPageClose()
{
    m_pIntercom->OnPageClose();
    if (BroadcastForm* pBroadcast = BuiltBroadcast())
        pBroadcast->OnPageClose();
}

void AudioForm::Update(CVoiceStateInfo* pInfo)
{
    if (pInfo)
        emit voice_status(*pInfo);
}

void AudioForm::OnVoiceStatus(CVoiceStateInfo oInfo)
{
    m_oLastVoice = oInfo;
    m_bVoiceKnown = true;
    m_pIntercom->SetVoiceStatus(&oInfo);
    if (BroadcastForm* pBroadcast = BuiltBroadcast())
        pBroadcast->SetVoiceStatus(&oInfo);
}
