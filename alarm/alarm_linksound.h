#pragma once
// Plays the alarm sound or speaks the alarm texts of alarms whose plan
// links a sound (group 5 code 43), repeated as the alarm settings say; the
// settings are read again on code 44. Alarms that come while a sound plays
// wait in a queue: in a burst each plays once and the last one is repeated.
// A play always ends (the player reports finished at once without a sound
// device; a time limit guards the rest); a second passes between plays
// without blocking; an unknown sound mode empties the queue.

#include "svc/alarm/beans_alarm.h"
#include "svc/observer.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <list>
#include <string>

class ISoundPlayer;
class QThread;
class QTimer;
class TextToSpeechPlayer;

class AlarmLinkSound : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // What the library thread hands on: a copy of the event with the alarm
    // and its texts, carried by value (a report queued for a sounder that is
    // gone is freed with the queue).
    struct Report
    {
        int nType = 0;
        CAlarmBean oAlarm;
        std::list<std::string> lstText;
    };

    enum
    {
        kPauseMs = 1000,
        kPollMs = 1000
    };

    explicit AlarmLinkSound(QObject* parent = nullptr);
    ~AlarmLinkSound() override;

    // Library thread: code 43 (while the sound is on) and 44 copied and
    // handed on.
    void Update(CEventBean* pEvent) override;

    // A session begins (true: the settings are read again and alarms are
    // heard) or ends (false: nothing more is heard, queued or played; what
    // plays now stops).
    void SetActive(bool bActive);
    bool IsActive() const { return m_bActive; }

    void HandleAlarm(const CAlarmBean& oAlarm, const std::list<std::string>& lstText);
    void ReloadSettings();
    // Takes a settings record as ReloadSettings does with the service's.
    void ApplyReloaded(const CAlarmParam& oParam);
    void Enqueue(const QString& strText);
    // Fills the five template values; 0 or the service's result code.
    int ResolveAlarmTexts(const CAlarmBean& oAlarm, QStringList& lstValue);
    // Replaces ${0}..${4} by the values, each with a blank on each side.
    static QString FillTemplate(QString strText, const QStringList& lstValue);

    const QStringList& Queue() const { return m_lstQueue; }
    int RemainingPlays() const { return m_nRemain; }
    const CAlarmParam& Settings() const { return m_oParam; }
    bool IsPausing() const;
    bool HasSoundPlayer() const { return m_pPlayer != nullptr; }
    bool HasSpeechPlayer() const { return m_pSpeech != nullptr; }

signals:
    void sigReportEvent(AlarmLinkSound::Report oReport);
    void sigPlayText(QString str);

public slots:
    void slotReportEvent(const AlarmLinkSound::Report& oReport);
    // A play ended: the next one starts after the pause.
    void slotPlayFinished();
    // The pause is over (or cut short by a test): play the next.
    void OnPauseEnd();
    // The watchdog of a sound play.
    void slotTimeout();
    void PlayNext();

private:
    void ApplySettings();
    void DropSpeech();

    CAlarmParam m_oParam;
    std::atomic<int> m_bEnableSound{1};
    QStringList m_lstQueue;
    int m_nRemain = 0;
    bool m_bFileChanged = false;
    bool m_bPlaying = false;
    bool m_bActive = true;
    int m_nPolls = 0;
    QTimer* m_pPollTimer = nullptr;
    QTimer* m_pPauseTimer = nullptr;
    ISoundPlayer* m_pPlayer = nullptr;
    TextToSpeechPlayer* m_pSpeech = nullptr;
    QThread* m_pSpeechThread = nullptr;
};

Q_DECLARE_METATYPE(AlarmLinkSound::Report)
