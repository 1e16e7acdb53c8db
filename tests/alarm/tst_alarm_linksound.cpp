// The alarm sounder with fake players: the repeat policy of the queue, the
// ${0..4} templates, the pause between plays without blocking, and a queue
// that always goes on (speech refused, no sound device, unknown mode).

#include "alarm/alarm_linksound.h"
#include "alarm/texttospeech_player.h"
#include "platform/alarm_sound.h"

#include "alarm_test_util.h"
#include "svc/device/beans_device.h"
#include "svc/settings/beans_settings.h"
#include "tests/stays_still.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace alarm_test;

namespace {

// A play of this fake ends only when a test emits finished() on it, so the test decides when a
// sound file is over.
class FakeSoundPlayer : public ISoundPlayer
{
public:
    using ISoundPlayer::ISoundPlayer;
    void Play(const QString& strFile) override { s_lstPlayed << strFile; }
    void Stop() override {}
    // Static, because the sounder makes its player through the factory and the test holds no
    // pointer to it; init() empties the list for each test.
    static QStringList s_lstPlayed;
};
QStringList FakeSoundPlayer::s_lstPlayed;

// One log for all speech engines. The mutex guards each access, so an engine may run on another
// thread than the test that polls the log.
struct SpeechLog
{
    QMutex mutex;
    QStringList lstSpoken;
    // Counts SetVolume() calls, not spoken texts, so a refused request shows here too.
    int nRequests = 0;
    bool bRefuse = false;
};
SpeechLog g_speech;

class FakeSpeech : public ISpeechEngine
{
public:
    int SetRate(int) override { return 0; }
    // The refusal is played out here: with bRefuse set it returns -1, and the tests then expect no
    // text to reach Speak().
    int SetVolume(int) override
    {
        QMutexLocker lock(&g_speech.mutex);
        ++g_speech.nRequests;
        return g_speech.bRefuse ? -1 : 0;
    }
    int Speak(const QString& strText) override
    {
        QMutexLocker lock(&g_speech.mutex);
        g_speech.lstSpoken << strText;
        return 0;
    }
};

int requests()
{
    QMutexLocker lock(&g_speech.mutex);
    return g_speech.nRequests;
}

// Returns a copy made under the lock, so a test can compare it while the engine goes on adding.
QStringList spoken()
{
    QMutexLocker lock(&g_speech.mutex);
    return g_speech.lstSpoken;
}

// Starts from the stored parameters, so fields not set here, such as strSoundFile, keep the
// service's values. It stores nothing itself: the caller hands the result to SetSysConfig() or
// ApplyReloaded(). Mode 0 plays the sound file, 1 speaks, and 2 serves as the unknown mode.
CAlarmParam settings(int nMode, int nRepeat)
{
    CAlarmParam p;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_ALARM, p);
    p.nSoundMode = nMode;
    p.nRepeatTimes = nRepeat;
    p.bEnableSound = 1;
    return p;
}

} // namespace

class tst_AlarmLinkSound : public QObject
{
    Q_OBJECT
private slots:
    // The service has to run before the first test, since settings() reads from it. The speech
    // factory is set once here; the player factory is set in init(), because one test replaces it.
    void initTestCase()
    {
        QVERIFY(m_oDir.isValid());
        QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
        AlarmSound::SetSpeechEngineFactory([] { return new FakeSpeech; });
    }
    void init()
    {
        AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new FakeSoundPlayer(parent); });
        // The logs are global, so without this a count such as size() == 1 would include plays of
        // earlier tests.
        FakeSoundPlayer::s_lstPlayed.clear();
        QMutexLocker lock(&g_speech.mutex);
        g_speech.lstSpoken.clear();
        g_speech.nRequests = 0;
        g_speech.bRefuse = false;
    }
    void cleanupTestCase()
    {
        AlarmSound::SetSoundPlayerFactory(nullptr);
        AlarmSound::SetSpeechEngineFactory(nullptr);
        PopInfo::ReleaseInstance();
        demo_service::Drop();
    }

    // A repeat of 3 means three plays in all, not one and three more: the first starts inside
    // HandleAlarm(), the loop brings plays 2 and 3, and the last OnPauseEnd() adds none.
    void soundFileRepeats()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(0, 3)), 0);
        AlarmLinkSound oSound;
        oSound.HandleAlarm(Alarm(1), {});
        QCOMPARE(FakeSoundPlayer::s_lstPlayed.size(), 1);
        QCOMPARE(FakeSoundPlayer::s_lstPlayed.first(), QString::fromStdString(oSound.Settings().strSoundFile));
        for (int nPlay = 2; nPlay <= 3; ++nPlay) {
            QVERIFY(!oSound.IsPausing());
            emit oSound.findChild<FakeSoundPlayer*>()->finished();
            // A pause (a timer, the GUI goes on) before the next play.
            QVERIFY(oSound.IsPausing());
            // The end of a play starts nothing by itself: in the round for play 2 the count is
            // still 1 here.
            QCOMPARE(FakeSoundPlayer::s_lstPlayed.size(), nPlay - 1);
            // Ends the pause by hand, so the test need not wait for the timer.
            oSound.OnPauseEnd();
            QCOMPARE(FakeSoundPlayer::s_lstPlayed.size(), nPlay);
        }
        emit oSound.findChild<FakeSoundPlayer*>()->finished();
        oSound.OnPauseEnd();
        QCOMPARE(FakeSoundPlayer::s_lstPlayed.size(), 3);
        QVERIFY(oSound.Queue().isEmpty());
    }

    // An entry with others waiting behind it is played once, and only the last gets its three
    // plays: 1 + 1 + 3 = 5, the bound of the loop below.
    void burstPlaysEachOnceAndRepeatsTheLast()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(1, 3)), 0);
        AlarmLinkSound oSound;
        QVERIFY(oSound.HasSpeechPlayer());
        oSound.HandleAlarm(Alarm(1), {"first"});
        oSound.HandleAlarm(Alarm(2), {"second"});
        oSound.HandleAlarm(Alarm(3), {"third"});
        // The text being spoken still counts as queued; otherwise the size would be 2 here.
        QCOMPARE(oSound.Queue().size(), 3);
        for (int n = 1; n <= 5; ++n) {
            QTRY_COMPARE(spoken().size(), n);
            // The pause must have begun before it is ended, or OnPauseEnd() would come while the
            // text is still being spoken.
            QTRY_VERIFY(oSound.IsPausing());
            oSound.OnPauseEnd();
        }
        QCOMPARE(spoken(), (QStringList{"first", "second", "third", "third", "third"}));
        QVERIFY(oSound.Queue().isEmpty());
    }

    // Each value is put in with one blank on both sides, so "at ${1} now" with "Dev" gives two
    // blanks before and after it, and "${2}${2}" gives two blanks between the values.
    void templates_data()
    {
        QTest::addColumn<QString>("strTemplate");
        QTest::addColumn<QString>("strText");
        QTest::newRow("all") << "${0}/${1}/${2}/${3}/${4}" << " Org / Dev / Src / Time / Type ";
        QTest::newRow("between blanks") << "at ${1} now" << "at  Dev  now";
        QTest::newRow("at the end") << "Alarm ${4}" << "Alarm  Type ";
        QTest::newRow("twice") << "${2}${2}" << " Src  Src ";
        // Only the exact form with a number from 0 to 4 is replaced; anything else stays in the
        // text as written.
        QTest::newRow("number 5 stays") << "${5} ${-1}" << "${5} ${-1}";
        QTest::newRow("blank inside stays") << "${ 1}" << "${ 1}";
        QTest::newRow("case") << "$ {0} ${0" << "$ {0} ${0";
    }
    void templates()
    {
        QFETCH(QString, strTemplate);
        QFETCH(QString, strText);
        const QStringList lstValue{"Org", "Dev", "Src", "Time", "Type"};
        QCOMPARE(AlarmLinkSound::FillTemplate(strTemplate, lstValue), strText);
    }

    // The values come in the order organisation, device, source, time, type, which are the numbers
    // 0 to 4 of a template.
    void valuesOfAnAlarm()
    {
        AlarmLinkSound oSound;
        QStringList lstValue;
        CAlarmBean a = Alarm(1, 0, ALARM_TYPE_MOTION_START, kA1);
        QCOMPARE(oSound.ResolveAlarmTexts(a, lstValue), 0);
        CDeviceBean oDev;
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(101, oDev), 0);
        COrgBean oOrg;
        // The expected organisation is looked up through device 101, so the test does not depend
        // on its name.
        QCOMPARE(CServiceManager::GetInstance()->OrgGetOrgBean(oDev.lOrgId, oOrg), 0);
        QCOMPARE(lstValue, (QStringList{QString::fromStdString(oOrg.strName), "NVR Building A", "A Entrance",
                                        QString::fromStdString(a.strAlarmTime), "Motion Detection"}));
        // A device alarm names the device itself.
        CAlarmBean d = Alarm(2, 0, ALARM_TYPE_DEVICE_OFFLINE, 101);
        QCOMPARE(oSound.ResolveAlarmTexts(d, lstValue), 0);
        QCOMPARE(lstValue.at(1), QStringLiteral("NVR Building A"));
        // An unknown channel: the service's code, nothing queued.
        CAlarmBean u = Alarm(3, 0, ALARM_TYPE_MOTION_START, MakeChnId(99, 101));
        QVERIFY(oSound.ResolveAlarmTexts(u, lstValue) != 0);
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(1, 1)), 0);
        AlarmLinkSound oSpeech;
        oSpeech.HandleAlarm(u, {"${1}"});
        // Even with a text given, an alarm whose values cannot be resolved adds no entry.
        QVERIFY(oSpeech.Queue().isEmpty());
    }

    // Without texts, or with a single empty one, the alarm type's name is queued instead. An empty
    // text among others is kept, so the third alarm adds three entries and the queue holds 1 + 1 +
    // 3 = 5.
    void emptyTexts()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(1, 1)), 0);
        AlarmLinkSound oSound;
        QSignalSpy spy(&oSound, &AlarmLinkSound::sigPlayText);
        oSound.HandleAlarm(Alarm(1), {});
        oSound.HandleAlarm(Alarm(2), {""});
        oSound.HandleAlarm(Alarm(3), {"a", "", "b"});
        QCOMPARE(oSound.Queue(), (QStringList{"Motion Detection", "Motion Detection", "a", "", "b"}));
        // Only the head of the queue is sent to be played; the other four wait for their turn.
        QCOMPARE(spy.count(), 1);
    }

    void refusedSpeechStillGoesOn()
    {
        {
            // The inner block gives the mutex back before the sounder runs: SetVolume() takes the
            // same mutex, which is not recursive, and would block as long as the test held it.
            QMutexLocker lock(&g_speech.mutex);
            g_speech.bRefuse = true;
        }
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(1, 1)), 0);
        AlarmLinkSound oSound;
        oSound.HandleAlarm(Alarm(1), {"one"});
        oSound.HandleAlarm(Alarm(2), {"two"});
        // A refused text also ends in a pause, so two alarms need two pause ends to empty the
        // queue.
        QTRY_VERIFY(oSound.IsPausing());
        oSound.OnPauseEnd();
        QTRY_VERIFY(oSound.IsPausing());
        oSound.OnPauseEnd();
        QVERIFY(oSound.Queue().isEmpty());
        QVERIFY(spoken().isEmpty());
        // After the first refusal the engine is not asked again.
        QCOMPARE(requests(), 1);
    }

    void noSoundDeviceFinishesAtOnce()
    {
        // A null factory stands for a missing sound device; init() puts the fake back before the
        // next test.
        AlarmSound::SetSoundPlayerFactory(nullptr);
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(0, 1)), 0);
        AlarmLinkSound oSound;
        oSound.HandleAlarm(Alarm(1), {});
        oSound.HandleAlarm(Alarm(2), {});
        QTRY_VERIFY(oSound.IsPausing());
        oSound.OnPauseEnd();
        QTRY_VERIFY(oSound.IsPausing());
        oSound.OnPauseEnd();
        QVERIFY(oSound.Queue().isEmpty());
    }

    // Nobody emits finished() here, so only the count of poll ticks can end the play. The ticks
    // are called by hand instead of waiting for the real limit.
    void soundThatNeverEndsIsCutByTheLimit()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(0, 1)), 0);
        AlarmLinkSound oSound;
        oSound.HandleAlarm(Alarm(1), {});
        QVERIFY(!oSound.IsPausing());
        // Runs one tick past the limit: with a poll of 100 ms and a limit of 1000 ms, n would go
        // from 0 to 10, which is 11 ticks.
        for (int n = 0; n * AlarmLinkSound::kPollMs < AlarmSound::kSoundTimeLimitMs + AlarmLinkSound::kPollMs; ++n)
            oSound.slotTimeout();
        QVERIFY(oSound.IsPausing());
    }

    void unknownModeEmptiesTheQueue()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(1, 3)), 0);
        AlarmLinkSound oSound;
        CAlarmParam p = settings(2, 3);
        // Handed over directly, so the unknown mode acts at once while the stored settings keep
        // mode 1.
        oSound.ApplyReloaded(p);
        oSound.HandleAlarm(Alarm(1), {"x"});
        oSound.HandleAlarm(Alarm(2), {"y"});
        QVERIFY(oSound.Queue().isEmpty());
        QVERIFY(!oSound.HasSpeechPlayer());
        // A later mode plays again.
        oSound.ApplyReloaded(settings(0, 1));
        oSound.HandleAlarm(Alarm(3), {});
        // Exactly one play: the two alarms under the unknown mode were neither played nor kept for
        // later.
        QCOMPARE(FakeSoundPlayer::s_lstPlayed.size(), 1);
    }

    void soundSwitchedOff()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(0, 3)), 0);
        AlarmLinkSound oSound;
        oSound.HandleAlarm(Alarm(1), {});
        oSound.HandleAlarm(Alarm(2), {});
        CAlarmParam off = settings(0, 3);
        off.bEnableSound = 0;
        // The file changes together with the switch, so the last check can tell whether the new
        // settings are used.
        off.strSoundFile = "/nowhere/other.wav";
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, off), 0);
        // Code 44 reaches the sounder: the queue empties, the play ends.
        QTRY_VERIFY(oSound.Queue().isEmpty());
        emit oSound.findChild<FakeSoundPlayer*>()->finished();
        oSound.OnPauseEnd();
        // Still the one play from before: neither its end nor the end of a pause may start the
        // second alarm's sound.
        QCOMPARE(FakeSoundPlayer::s_lstPlayed.size(), 1);
        // Code 43 is dropped on the library thread while off.
        QSignalSpy spy(&oSound, &AlarmLinkSound::sigReportEvent);
        CAlarmBean a = Alarm(3);
        std::list<std::string> texts;
        // The event carries only the addresses of the alarm and the texts, so both must live until
        // Update() returns.
        CEventBean e(EVENT_ALARM_LINK_SOUND, reinterpret_cast<qint64>(&a), reinterpret_cast<qint64>(&texts), 0);
        oSound.Update(&e);
        QCOMPARE(spy.count(), 0);
        // On again with another file: the next play uses it.
        off.bEnableSound = 1;
        oSound.ApplyReloaded(off);
        oSound.HandleAlarm(Alarm(4), {});
        QCOMPARE(FakeSoundPlayer::s_lstPlayed.last(), QStringLiteral("/nowhere/other.wav"));
    }

    // Code 43 from the library thread: the alarm and its texts reach the
    // queue on the GUI thread after the caller's copies are gone.
    void reportFromTheLibraryThread()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(1, 1)), 0);
        AlarmLinkSound oSound;
        QSignalSpy spy(&oSound, &AlarmLinkSound::sigPlayText);
        QScopedPointer<QThread> pLibrary(QThread::create([&oSound] {
            CAlarmBean a = Alarm(7, 0, ALARM_TYPE_MOTION_START, kA1);
            std::list<std::string> texts{"${2} first", "second"};
            CEventBean e(EVENT_ALARM_LINK_SOUND, reinterpret_cast<qint64>(&a), reinterpret_cast<qint64>(&texts), 0);
            oSound.Update(&e);
        }));
        pLibrary->start();
        // After this wait the thread function has returned and its alarm and texts are destroyed,
        // so what is queued later must come from copies.
        QVERIFY(pLibrary->wait(5000));
        // wait() runs no event loop, so the report is still pending; the next line lets it in.
        // There "${2} first" becomes " A Entrance  first", the value's own blank followed by the
        // template's.
        QVERIFY(oSound.Queue().isEmpty());
        QTRY_COMPARE(oSound.Queue(), (QStringList{" A Entrance  first", "second"}));
        QCOMPARE(spy.count(), 1);
    }

    // Without a session nothing is heard, queued or played; the next
    // session hears alarms again with the settings of that moment.
    void sessionEndSilences_data()
    {
        QTest::addColumn<int>("nMode");
        QTest::newRow("sound file") << 0;
        QTest::newRow("speech") << 1;
    }
    void sessionEndSilences()
    {
        QFETCH(int, nMode);
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(nMode, 3)), 0);
        AlarmLinkSound oSound;
        svc_test::AlarmSpec spec;
        spec.lSourceId = kA1;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QTRY_COMPARE(oSound.Queue().size(), 2);
        // Read rather than written as a number, since only the sound file mode uses the fake
        // player.
        const int nPlayed = FakeSoundPlayer::s_lstPlayed.size();

        oSound.SetActive(false);
        QVERIFY(!oSound.IsActive());
        QVERIFY(oSound.Queue().isEmpty());
        QCOMPARE(oSound.RemainingPlays(), 0);
        QVERIFY(!oSound.IsPausing());
        QVERIFY(!oSound.HasSpeechPlayer());
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        // That nothing arrives can be shown only by giving a notice time to come; a check at once
        // would pass too early.
        test_wait::StaysStill(300);
        QVERIFY(oSound.Queue().isEmpty());
        QCOMPARE(FakeSoundPlayer::s_lstPlayed.size(), nPlayed);

        // The settings changed meanwhile apply to the next session.
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(nMode, 1)), 0);
        oSound.SetActive(true);
        // The value was 3 before the session ended, so SetActive(true) must have read the settings
        // again.
        QCOMPARE(oSound.Settings().nRepeatTimes, 1);
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        // One entry, not two: the alarm fired between the sessions is not made up for.
        QTRY_COMPARE(oSound.Queue().size(), 1);
    }

    // Reports still queued when the sounder is destroyed are dropped with
    // the queue (the leak check of the sanitizer build sees a lost one).
    void reportsForAGoneSounder()
    {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_ALARM, settings(1, 1)), 0);
        // On the heap, so that it can be destroyed while its reports are still waiting for the
        // event loop.
        auto* pSound = new AlarmLinkSound;
        QScopedPointer<QThread> pLibrary(QThread::create([pSound] {
            CAlarmBean a = Alarm(8);
            std::list<std::string> texts{"gone"};
            CEventBean e(EVENT_ALARM_LINK_SOUND, reinterpret_cast<qint64>(&a), reinterpret_cast<qint64>(&texts), 0);
            pSound->Update(&e);
            CEventBean s(EVENT_ALARM_SETTINGS_CHANGED, 0, 0, 0);
            pSound->Update(&s);
        }));
        pLibrary->start();
        QVERIFY(pLibrary->wait(5000));
        // Qt removes the events posted to an object when that object is destroyed, so the call
        // below finds nothing to deliver to it.
        delete pSound;
        QCoreApplication::sendPostedEvents();
        QVERIFY(spoken().isEmpty());
    }

private:
    // The folder of the demo site. It belongs to the test object and so outlasts
    // cleanupTestCase(), which drops the service that uses it.
    QTemporaryDir m_oDir;
};

// Timers and queued reports need an application object, which this main function creates.
QTEST_MAIN(tst_AlarmLinkSound)
#include "tst_alarm_linksound.moc"
