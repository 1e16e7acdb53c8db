#pragma once
// Sound and speech of the alarm center behind small interfaces, so that
// tests put fakes in their place.
//
// ISoundPlayer plays one short sound file at a time and emits finished()
// once for every Play: when the sound has ended, at once (queued) when
// there is no sound device or the file cannot be played, and after a time
// limit at the latest. ISpeechEngine speaks one text synchronously on the
// thread that made it; Speak answers 0, or a negative code when nothing
// was spoken (no engine, refused, failed).

#include <QObject>
#include <QString>
#include <functional>

class ISoundPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~ISoundPlayer() override = default;
    virtual void Play(const QString& strFile) = 0;
    virtual void Stop() = 0;

signals:
    void finished();
};

class ISpeechEngine
{
public:
    virtual ~ISpeechEngine() = default;
    // nRate -10..10 and nVolume 0..100 apply to the texts that follow.
    virtual int SetRate(int nRate) = 0;
    virtual int SetVolume(int nVolume) = 0;
    virtual int Speak(const QString& strText) = 0;
};

namespace AlarmSound {

// The players of this machine: Qt Multimedia for sounds, the flite engine
// of QtSpeech for texts.
ISoundPlayer* NewSoundPlayer(QObject* parent = nullptr);
ISpeechEngine* NewSpeechEngine();

// Replaces what New* make (tests); null restores the machine's players.
void SetSoundPlayerFactory(std::function<ISoundPlayer*(QObject*)> fnFactory);
void SetSpeechEngineFactory(std::function<ISpeechEngine*()> fnFactory);

// The longest a sound may take before finished() is sent anyway.
const int kSoundTimeLimitMs = 10000;

} // namespace AlarmSound
