/*
 * Speaks texts through an engine that is made at the first request and kept until destruction.
 */
#include "texttospeech_player.h"

#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

#define SPEECH_LOG(text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "alarm_linksound", \
                            __LINE__, text)

TextToSpeechPlayer::TextToSpeechPlayer(QObject* parent) : QObject(parent) {}

TextToSpeechPlayer::~TextToSpeechPlayer()
{
    delete m_pEngine;
}

void TextToSpeechPlayer::slotPlayText(QString str)
{
    // A failed creation is not retried: the null engine leaves -1, and the next test then keeps
    // the pointer from being used.
    if (!m_bTried) {
        m_bTried = true;
        m_pEngine = AlarmSound::NewSpeechEngine();
        m_nLastResult = m_pEngine ? 0 : -1;
    }
    if (m_nLastResult < 0) {
        SPEECH_LOG(QStringLiteral("Failed to play text."));
    } else if ((m_nLastResult = m_pEngine->SetRate(-1)) < 0) {
        // Each step overwrites the result, so a negative code here skips the later steps and
        // blocks the next request.
        SPEECH_LOG(QStringLiteral("Failed to set play rate."));
    } else if ((m_nLastResult = m_pEngine->SetVolume(100)) < 0) {
        SPEECH_LOG(QStringLiteral("Failed to set volume."));
    } else if ((m_nLastResult = m_pEngine->Speak(str)) < 0) {
        SPEECH_LOG(QStringLiteral("Failed to play text."));
    }
    emit sigPlayFinished();
}
