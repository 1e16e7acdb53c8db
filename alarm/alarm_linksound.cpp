/*
 * Announces alarms one after another, by sound file or by speech. Update copies a notice into a
 * Report and emits it; slotReportEvent then reloads the settings or queues the texts. The head of
 * m_lstQueue is the entry being played, and m_nRemain counts the plays it still has to come. When
 * a play ends, slotPlayFinished starts a pause, and the pause's end calls PlayNext for the next
 * play.
 */
#include "alarm_linksound.h"

#include "alarm_notice.h"
#include "alarmrecord_form.h"
#include "texttospeech_player.h"

#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/settings/beans_settings.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

// A macro and not a function, so that __LINE__ is the caller's line.
#define LINKSOUND_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "alarm_linksound", __LINE__, text)

AlarmLinkSound::AlarmLinkSound(QObject* parent) : QObject(parent)
{
    // A delivery across threads copies the Report through Qt's meta type system, which must know
    // the type before the first emit.
    qRegisterMetaType<AlarmLinkSound::Report>("AlarmLinkSound::Report");
    connect(this, &AlarmLinkSound::sigReportEvent, this, &AlarmLinkSound::slotReportEvent);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_SOUND);
    m_pPollTimer = new QTimer(this);
    m_pPollTimer->setInterval(kPollMs);
    connect(m_pPollTimer, &QTimer::timeout, this, &AlarmLinkSound::slotTimeout);
    m_pPauseTimer = new QTimer(this);
    m_pPauseTimer->setSingleShot(true);
    m_pPauseTimer->setInterval(kPauseMs);
    connect(m_pPauseTimer, &QTimer::timeout, this, &AlarmLinkSound::OnPauseEnd);
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_ALARM, m_oParam);
    m_bEnableSound = m_oParam.bEnableSound;
    ApplySettings();
}

AlarmLinkSound::~AlarmLinkSound()
{
    // Detached first, so that no new notice is asked for while the players are taken down.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_SOUND);
    if (m_pPlayer)
        m_pPlayer->Stop();
    DropSpeech();
}

// Copies what the event points to, so the report no longer depends on the event once this returns.
void AlarmLinkSound::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    Report oReport;
    oReport.nType = pEvent->nType;
    if (pEvent->nType == EVENT_ALARM_LINK_SOUND) {
        // Alarms are dropped here while sound is off. A settings change passes regardless, or the
        // sound could not be switched on again.
        if (m_bEnableSound.load() == 0)
            return;
        if (const auto* pAlarm = reinterpret_cast<const CAlarmBean*>(pEvent->lParam1))
            oReport.oAlarm = *pAlarm;
        if (const auto* pTexts = reinterpret_cast<const std::list<std::string>*>(pEvent->lParam2))
            oReport.lstText = *pTexts;
    } else if (pEvent->nType != EVENT_ALARM_SETTINGS_CHANGED) {
        return;
    }
    emit sigReportEvent(oReport);
}

void AlarmLinkSound::SetActive(bool bActive)
{
    if (bActive == m_bActive)
        return;
    m_bActive = bActive;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (bActive) {
        ReloadSettings();
        pSvc->AttachServiceEvent(this, EVENT_GROUP_ALARM_SOUND);
        return;
    }
    pSvc->DetachServiceEvent(this, EVENT_GROUP_ALARM_SOUND);
    m_lstQueue.clear();
    m_nRemain = 0;
    // Cleared before the player is stopped, so slotPlayFinished ignores an end reported by Stop
    // and starts no pause.
    m_bPlaying = false;
    m_pPollTimer->stop();
    m_pPauseTimer->stop();
    if (m_pPlayer)
        m_pPlayer->Stop();
    // A sentence being spoken ends with the voice's thread.
    DropSpeech();
}

void AlarmLinkSound::slotReportEvent(const Report& oReport)
{
    // Reports still queued when the session ended.
    if (!m_bActive)
        return;
    if (oReport.nType == EVENT_ALARM_LINK_SOUND)
        HandleAlarm(oReport.oAlarm, oReport.lstText);
    else if (oReport.nType == EVENT_ALARM_SETTINGS_CHANGED)
        ReloadSettings();
}

void AlarmLinkSound::ReloadSettings()
{
    CAlarmParam oParam;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_ALARM, oParam);
    ApplyReloaded(oParam);
}

// Stores the new settings without touching the players; PlayNext applies them before its next
// play.
void AlarmLinkSound::ApplyReloaded(const CAlarmParam& oParam)
{
    if (oParam.strSoundFile != m_oParam.strSoundFile)
        m_bFileChanged = true;
    if (oParam.bEnableSound == 0) {
        // What plays now ends; nothing follows.
        m_lstQueue.clear();
        m_nRemain = 0;
    }
    m_oParam = oParam;
    m_bEnableSound = oParam.bEnableSound;
}

void AlarmLinkSound::HandleAlarm(const CAlarmBean& oAlarm, const std::list<std::string>& lstText)
{
    const QString strType = AlarmRecordForm::GetAlarmTypeText(true, oAlarm.nAlarmType, oAlarm.nSubType);
    if (m_oParam.nSoundMode == 0) {
        // In sound file mode the entry is a mere placeholder, as PlayNext reads the file name from
        // the settings.
        Enqueue(QString());
        return;
    }
    if (lstText.empty()) {
        Enqueue(strType);
        return;
    }
    QStringList lstValue;
    if (int nRet = ResolveAlarmTexts(oAlarm, lstValue)) {
        AlarmNotice::ShowError(nRet);
        return;
    }
    for (const std::string& strText : lstText) {
        const QString strTemplate = QString::fromStdString(strText);
        if (strTemplate.isEmpty() && lstText.size() == 1) {
            Enqueue(strType);
            return;
        }
        Enqueue(FillTemplate(strTemplate, lstValue));
    }
}

// Looks up the device, directly or through the alarm's channel, and then its organisation. The
// first failing call's code is returned, and lstValue is filled on success alone.
int AlarmLinkSound::ResolveAlarmTexts(const CAlarmBean& oAlarm, QStringList& lstValue)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    DEV_ID lDevId = 0;
    if (pSvc->IsDeviceAlarm(oAlarm.nAlarmType, oAlarm.lSourceId) != 0) {
        lDevId = oAlarm.lSourceId;
    } else {
        CChannelBean oChn;
        if (int nRet = pSvc->GetChnInfo(oAlarm.lSourceId, oChn))
            return nRet;
        lDevId = oChn.nDevId;
    }
    CDeviceBean oDev;
    if (int nRet = pSvc->DevGetElement(lDevId, oDev))
        return nRet;
    COrgBean oOrg;
    if (int nRet = pSvc->OrgGetOrgBean(oDev.lOrgId, oOrg))
        return nRet;
    // The position is the placeholder number: ${0} organisation, ${1} device, ${2} source, ${3}
    // time, ${4} alarm type.
    lstValue = QStringList{QString::fromStdString(oOrg.strName), QString::fromStdString(oDev.strName),
                           QString::fromStdString(oAlarm.strSource), QString::fromStdString(oAlarm.strAlarmTime),
                           AlarmRecordForm::GetAlarmTypeText(true, oAlarm.nAlarmType, oAlarm.nSubType)};
    return 0;
}

// Replaces the placeholders one number after another, padding each value with spaces to keep words
// apart: "${4} at ${1}" with Motion and Gate becomes " Motion  at  Gate ". A missing value leaves
// just the two spaces.
QString AlarmLinkSound::FillTemplate(QString strText, const QStringList& lstValue)
{
    for (int n : {4, 0, 1, 3, 2}) {
        const QString strValue = QLatin1Char(' ') + lstValue.value(n) + QLatin1Char(' ');
        strText.replace(QStringLiteral("${%1}").arg(n), strValue);
    }
    return strText;
}

// An empty queue means idle, so the entry starts at once with the full number of repeats. During a
// play or the pause after it the head is still queued, so the new entry waits.
void AlarmLinkSound::Enqueue(const QString& strText)
{
    if (m_lstQueue.isEmpty()) {
        m_lstQueue << strText;
        m_nRemain = m_oParam.nRepeatTimes;
        PlayNext();
        return;
    }
    // What plays now is not cut off, but not repeated either.
    m_nRemain = 0;
    m_lstQueue << strText;
}

// Plays the head if it has plays left, otherwise moves on. With 3 repeats and B and C arriving
// while A plays, A ends without a repeat, B plays once because C waits, and C, being last, plays
// three times. A repeat count of 0 empties the queue silently.
void AlarmLinkSound::PlayNext()
{
    while (!m_lstQueue.isEmpty()) {
        if (m_nRemain > 0) {
            ApplySettings();
            if (m_oParam.nSoundMode == 0 && m_pPlayer) {
                // Set before Play, so an end reported from within that call still counts.
                m_bPlaying = true;
                m_nPolls = 0;
                m_pPollTimer->start();
                m_pPlayer->Play(QString::fromStdString(m_oParam.strSoundFile));
            } else if (m_oParam.nSoundMode == 1 && m_pSpeech) {
                m_bPlaying = true;
                emit sigPlayText(m_lstQueue.first());
            } else {
                LINKSOUND_LOG(3, QStringLiteral("Invalid sound mode [%1]").arg(m_oParam.nSoundMode));
                m_lstQueue.clear();
                m_nRemain = 0;
                return;
            }
            --m_nRemain;
            return;
        }
        m_lstQueue.removeFirst();
        if (m_lstQueue.size() >= 2)
            m_nRemain = 1;
        else if (m_lstQueue.size() == 1)
            m_nRemain = m_oParam.nRepeatTimes;
    }
}

void AlarmLinkSound::slotPlayFinished()
{
    // Lets one end per play through; a second report of the same end is ignored.
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    m_pPollTimer->stop();
    // Going through the timer also keeps PlayNext, which may delete the player, out of that
    // player's own finished signal.
    m_pPauseTimer->start();
}

bool AlarmLinkSound::IsPausing() const
{
    return m_pPauseTimer->isActive();
}

void AlarmLinkSound::OnPauseEnd()
{
    m_pPauseTimer->stop();
    PlayNext();
}

void AlarmLinkSound::slotTimeout()
{
    // The player reports every end itself; this only ends a play that
    // outlasts the limit.
    if (++m_nPolls * kPollMs < AlarmSound::kSoundTimeLimitMs + kPollMs)
        return;
    LINKSOUND_LOG(3, QStringLiteral("The alarm sound did not end in time"));
    if (m_pPlayer)
        m_pPlayer->Stop();
    slotPlayFinished();
}

// Keeps the one output the mode needs and drops the other; repeated calls with the same mode
// change neither. A mode other than 0 or 1 leaves none, and PlayNext then logs it and clears the
// queue.
void AlarmLinkSound::ApplySettings()
{
    if (m_oParam.nSoundMode != 0 && m_pPlayer) {
        m_pPlayer->Stop();
        delete m_pPlayer;
        m_pPlayer = nullptr;
        m_pPollTimer->stop();
    }
    if (m_oParam.nSoundMode == 0 && !m_pPlayer) {
        m_pPlayer = AlarmSound::NewSoundPlayer(this);
        connect(m_pPlayer, &ISoundPlayer::finished, this, &AlarmLinkSound::slotPlayFinished);
    }
    if (m_oParam.nSoundMode == 1 && !m_pSpeech) {
        // Created without a parent, because Qt does not move an object with a parent to another
        // thread.
        m_pSpeech = new TextToSpeechPlayer;
        m_pSpeechThread = new QThread;
        m_pSpeech->moveToThread(m_pSpeechThread);
        connect(this, &AlarmLinkSound::sigPlayText, m_pSpeech, &TextToSpeechPlayer::slotPlayText);
        connect(m_pSpeech, &TextToSpeechPlayer::sigPlayFinished, this, &AlarmLinkSound::slotPlayFinished);
        m_pSpeechThread->start(QThread::InheritPriority);
    }
    if (m_oParam.nSoundMode != 1)
        DropSpeech();
    m_bFileChanged = false;
}

void AlarmLinkSound::DropSpeech()
{
    if (!m_pSpeech)
        return;
    m_pSpeechThread->quit();
    // Blocks until the voice's thread has ended; after that both objects can be deleted from this
    // thread.
    m_pSpeechThread->wait();
    delete m_pSpeechThread;
    m_pSpeechThread = nullptr;
    disconnect(this, &AlarmLinkSound::sigPlayText, m_pSpeech, &TextToSpeechPlayer::slotPlayText);
    delete m_pSpeech;
    m_pSpeech = nullptr;
}
