/*
 * Makes the sound player and the speech engine, either from a factory set beforehand or, without
 * one, as the Qt classes here. EffectPlayer runs on signals: Play starts the effect and a limit
 * timer, and whichever ends first leads to Finish, which cleans up and emits finished().
 * FliteSpeech instead holds its caller in a local event loop until the text is done or the time is
 * up.
 */
#include "alarm_sound.h"

#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <QUrl>
#include <QFileInfo>

#include <QAudioDeviceInfo>
#include <QSoundEffect>
#include <QTextToSpeech>

namespace {

// Whether this machine has a sound output (asked once: slow without one).
bool hasSoundOutput()
{
    static const bool bHas = [] {
        const QAudioDeviceInfo info = QAudioDeviceInfo::defaultOutputDevice();
        return !info.isNull() && !info.supportedSampleRates().isEmpty();
    }();
    return bHas;
}

// A sound effect that always finishes.
class EffectPlayer : public ISoundPlayer
{
public:
    explicit EffectPlayer(QObject* parent) : ISoundPlayer(parent)
    {
        m_pLimit = new QTimer(this);
        m_pLimit->setSingleShot(true);
        m_pLimit->setInterval(AlarmSound::kSoundTimeLimitMs);
        connect(m_pLimit, &QTimer::timeout, this, &EffectPlayer::Finish);
    }

    void Play(const QString& strFile) override
    {
        // An earlier sound is dropped without its finished(). The flag is set after this call,
        // since Stop clears it.
        Stop();
        m_bPlaying = true;
        if (hasSoundOutput() && QFileInfo(strFile).isReadable()) {
            m_pEffect = new QSoundEffect(this);
            connect(m_pEffect, &QSoundEffect::playingChanged, this, [this] {
                // Only with the file loaded does "not playing" mean that the sound has ended.
                if (m_pEffect && !m_pEffect->isPlaying() && m_pEffect->status() == QSoundEffect::Ready)
                    Finish();
            });
            connect(m_pEffect, &QSoundEffect::statusChanged, this, [this] {
                if (m_pEffect && m_pEffect->status() == QSoundEffect::Error)
                    Finish();
            });
            m_pEffect->setSource(QUrl::fromLocalFile(strFile));
            m_pEffect->play();
            m_pLimit->start();
            return;
        }
        // No device or no playable file: nothing to hear, done at once.
        QTimer::singleShot(0, this, &EffectPlayer::Finish);
    }

    void Stop() override
    {
        m_pLimit->stop();
        if (m_pEffect) {
            // Disconnected first, because stop() can signal playingChanged and would lead back
            // into Finish. deleteLater is needed since Stop may run inside a signal of this very
            // effect.
            m_pEffect->disconnect(this);
            m_pEffect->stop();
            m_pEffect->deleteLater();
            m_pEffect = nullptr;
        }
        m_bPlaying = false;
    }

private:
    void Finish()
    {
        // Later calls for a sound already ended fall out here. Stop comes before the signal, so a
        // slot of finished() may call Play at once without its new sound being torn down.
        if (!m_bPlaying)
            return;
        Stop();
        emit finished();
    }

    QTimer* m_pLimit = nullptr;
    bool m_bPlaying = false;
    QSoundEffect* m_pEffect = nullptr;
};

// The flite engine of QtSpeech, named: the speech-dispatcher engine hangs
// without a sound server. Every request is refused when flite is missing.
class FliteSpeech : public ISpeechEngine
{
public:
    FliteSpeech()
    {
        if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            m_pSpeech = new QTextToSpeech(QStringLiteral("flite"));
    }
    ~FliteSpeech() override { delete m_pSpeech; }

    int SetRate(int nRate) override
    {
        if (!ready())
            return -1;
        // Clamped, then scaled to Qt's range of -1.0 to 1.0: 5 gives 0.5 and 25 gives 1.0.
        m_pSpeech->setRate(qBound(-10, nRate, 10) / 10.0);
        return 0;
    }
    int SetVolume(int nVolume) override
    {
        if (!ready())
            return -1;
        m_pSpeech->setVolume(qBound(0, nVolume, 100) / 100.0);
        return 0;
    }
    int Speak(const QString& strText) override
    {
        if (!ready())
            return -1;
        // Waits for the engine with a time limit: a few seconds per sentence.
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(m_pSpeech, &QTextToSpeech::stateChanged, &loop, [&loop](QTextToSpeech::State s) {
            if (s != QTextToSpeech::Speaking)
                loop.quit();
        });
        m_pSpeech->say(strText);
        // The loop is entered only while the engine speaks; if the state change were already past,
        // nothing but the timer would end the wait.
        if (m_pSpeech->state() == QTextToSpeech::Speaking) {
            // A text of 20 characters gets 5000 + 4000 = 9000 ms.
            limit.start(5000 + 200 * strText.size());
            loop.exec();
        }
        // Read before stop(), which can change the state. Running into the time limit still counts
        // as spoken.
        const bool ok = m_pSpeech->state() != QTextToSpeech::BackendError;
        m_pSpeech->stop();
        return ok ? 0 : -1;
    }

private:
    bool ready() const { return m_pSpeech && m_pSpeech->state() != QTextToSpeech::BackendError; }
    QTextToSpeech* m_pSpeech = nullptr;
};

struct Factories
{
    // Guards both functions; an empty one stands for the machine's own player.
    QMutex mutex;
    std::function<ISoundPlayer*(QObject*)> sound;
    std::function<ISpeechEngine*()> speech;
};

Factories& factories()
{
    static Factories f;
    return f;
}

} // namespace

namespace AlarmSound {

ISoundPlayer* NewSoundPlayer(QObject* parent)
{
    std::function<ISoundPlayer*(QObject*)> fn;
    {
        // The factory is copied under the lock but called after it, so it may itself use the
        // functions of this namespace without a deadlock.
        QMutexLocker lock(&factories().mutex);
        fn = factories().sound;
    }
    return fn ? fn(parent) : new EffectPlayer(parent);
}

ISpeechEngine* NewSpeechEngine()
{
    std::function<ISpeechEngine*()> fn;
    {
        QMutexLocker lock(&factories().mutex);
        fn = factories().speech;
    }
    if (fn)
        return fn();
    // The engine has no parent, so the caller must delete it.
    return new FliteSpeech;
}

void SetSoundPlayerFactory(std::function<ISoundPlayer*(QObject*)> fnFactory)
{
    QMutexLocker lock(&factories().mutex);
    factories().sound = std::move(fnFactory);
}

void SetSpeechEngineFactory(std::function<ISpeechEngine*()> fnFactory)
{
    QMutexLocker lock(&factories().mutex);
    factories().speech = std::move(fnFactory);
}

} // namespace AlarmSound
