// The library's alarms: delivery to the alarm observers and to groups 4 and
// 5 with their payloads, acknowledgement by the session's user, settings
// record 9 with the sound switch, the type tables and the snapshots.

#include "tests/svc/demosite_fixture.h"

#include "svc/alarm/alarmcenter.h"
#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/settings/beans_settings.h"

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtTest>

#include <atomic>
#include <cmath>

namespace {

// Two cameras of the recorder kNvrA: the second argument is the device's id. A camera and a
// recorder can both be the source of an alarm, and several tests turn on the difference.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const DEV_ID kNvrA = 101;

// Collects copies of the delivered alarms. The lock lets Update run on another thread while the
// test polls Count; the tests read the list itself only after detaching the sink.
class AlarmSink : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean* pAlarm) override
    {
        QMutexLocker lock(&mutex);
        alarms << *pAlarm;
    }
    int Count()
    {
        QMutexLocker lock(&mutex);
        return alarms.size();
    }
    QMutex mutex;
    QList<CAlarmBean> alarms;
};

// Has no lock, unlike the other two sinks, so a test has to wait for the events before it looks at
// the states.
class SoundSwitchSink : public IObserver<int>
{
public:
    void Update(int* pState) override { states.append(*pState); }
    QList<int> states;  // read after WaitForEvents-like waits only
};

// Copies of the payloads of codes 42 and 43, made during the callback.
class EventSink : public IObserver<CEventBean>
{
public:
    // What the two parameters hold depends on the code: for a checked alarm lParam1 is the id
    // itself, for the two link codes both are pointers to an alarm and a list. The casts are
    // unchecked, so a type here must match exactly what the service sends with that code.
    void Update(CEventBean* pEvent) override
    {
        QMutexLocker lock(&mutex);
        // Records each code in order of arrival, also those without a payload copied below, so a
        // test can rule out unexpected events. Of the payloads, the alarms and lists keep the
        // latest event only.
        codes << pEvent->nType;
        if (pEvent->nType == EVENT_ALARM_CHECKED)
            checked << pEvent->lParam1;
        if (pEvent->nType == EVENT_ALARM_LINK_LIVE) {
            liveAlarm = *reinterpret_cast<CAlarmBean*>(pEvent->lParam1);
            live = *reinterpret_cast<std::list<CLinkLiveBean>*>(pEvent->lParam2);
        } else if (pEvent->nType == EVENT_ALARM_LINK_SOUND) {
            soundAlarm = *reinterpret_cast<CAlarmBean*>(pEvent->lParam1);
            texts = *reinterpret_cast<std::list<std::string>*>(pEvent->lParam2);
        }
    }
    QMutex mutex;
    QList<int> codes;
    QList<qint64> checked;
    CAlarmBean liveAlarm;
    CAlarmBean soundAlarm;
    std::list<CLinkLiveBean> live;
    std::list<std::string> texts;
};

// Leaves the link settings of the spec at their defaults, with which a camera's alarm raises both
// link events. Returns -1 on failure, which a check for an id above 0 catches; a test that needs
// the error code calls FireAlarm itself.
qint64 fire(int type, qint64 source, int level = 0)
{
    svc_test::AlarmSpec spec;
    spec.nAlarmType = type;
    spec.lSourceId = source;
    spec.nLevel = level;
    qint64 id = 0;
    return svc_test::FireAlarm(spec, &id) == 0 ? id : -1;
}

// The alarms' clock: a fixed instant, far from any daylight-saving change,
// so that an alarm's local time text names one instant only.
const N_TIME_T kNow = 1700000000;

} // namespace

// Checks the service from both ends: an alarm raised through the test seam must arrive at attached
// observers and event groups, and must then be found in the store with the same data. Delivery is
// asynchronous, so tests attach a sink, fire, wait, detach and then compare. The service is
// started for each test without a user session; tests that acknowledge alarms log in themselves.
// Rates, type tables and settings are checked by direct calls.
class tst_AlarmSvc : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    // The clock is in place before the service starts, so each alarm raised here gets the time
    // kNow.
    void init()
    {
        svc_test::SetClock([] { return kNow; });
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
    }
    // Sets the rate back first, as a test that fails halfway may have left its own. The clock goes
    // last, when the service no longer runs.
    void cleanup()
    {
        svc_test::SetAlarmRate(-1);
        LeaveDemoSite();
        svc_test::SetClock(nullptr);
    }

    // The wait is 60 s divided by the rate, held between one second and one day. 4 an hour is 4/60
    // a minute and gives 900 s; 1e9 a minute would give less than a microsecond and is raised to 1
    // s.
    void generatorWaitIsBounded_data()
    {
        QTest::addColumn<double>("perMinute");
        QTest::addColumn<qint64>("waitUs");
        QTest::newRow("4 an hour") << 4.0 / 60 << qint64(900) * 1000000;
        QTest::newRow("one a minute") << 1.0 << qint64(60) * 1000000;
        QTest::newRow("a storm asked for") << 1e9 << qint64(1000000);
        // The plain quotient would be about 6e307 microseconds, far beyond a 64-bit integer. The
        // limit has to apply before the conversion, since converting such a double is undefined in
        // C++.
        QTest::newRow("tiny rate") << 1e-300 << qint64(86400) * 1000000;
        QTest::newRow("off") << 0.0 << qint64(86400) * 1000000;
        // Comparisons with NaN are false, so a simple check for a rate of 0 or below lets it
        // through. The row demands the same one-day wait as for a rate of zero.
        QTest::newRow("not a number") << std::nan("") << qint64(86400) * 1000000;
    }
    void generatorWaitIsBounded()
    {
        QFETCH(double, perMinute);
        QFETCH(qint64, waitUs);
        QCOMPARE(CAlarmCenter::WaitMicroseconds(perMinute), waitUs);
    }

    // The result is per minute whichever key is used, so 6 an hour is 0.1. A missing key is valid
    // and means no alarms. Setting both keys is an error, even though either value alone would do.
    void siteRateKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("perMinute");
        QTest::newRow("absent") << QByteArray("{}") << true << 0.0;
        QTest::newRow("per hour") << QByteArray(R"({"alarmsPerHour": 6})") << true << 0.1;
        QTest::newRow("older per minute") << QByteArray(R"({"alarmsPerMinute": 2})") << true << 2.0;
        QTest::newRow("per hour too high") << QByteArray(R"({"alarmsPerHour": 4000})") << false << 0.0;
        QTest::newRow("text") << QByteArray(R"({"alarmsPerHour": "6"})") << false << 0.0;
        QTest::newRow("both") << QByteArray(R"({"alarmsPerHour": 6, "alarmsPerMinute": 1})") << false << 0.0;
    }
    void siteRateKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QFETCH(double, perMinute);
        // Starts at -1, a value no row expects. The rate must be written in each case, also to 0
        // when the site is refused.
        double rate = -1;
        QString error;
        QCOMPARE(CAlarmCenter::SiteRate(QJsonDocument::fromJson(json).object(), rate, error), valid);
        // The message and the result have to agree: a text for each refusal and none for a valid
        // site.
        QCOMPARE(error.isEmpty(), valid);
        // qFuzzyCompare measures the difference relative to the values and so fails when one of
        // them is 0. Adding 1 to both sides avoids that.
        QVERIFY(qFuzzyCompare(1 + rate, 1 + perMinute));
    }

    void demoSiteRaisesAFewAnHour()
    {
        // Reads the data file from the source tree, through a path set by the build, so a change
        // to that file can break this test.
        QFile file(QStringLiteral(WC_SOURCE_DIR "/svc/data/demo_site.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        double rate = 0;
        QString error;
        QVERIFY(CAlarmCenter::SiteRate(QJsonDocument::fromJson(file.readAll()).object(), rate, error));
        // The rate is per minute, hence the factor 60: more than none and at most ten alarms an
        // hour.
        QVERIFY2(rate > 0 && rate * 60 <= 10, qPrintable(QString::number(rate * 60)));
    }

    void generatorIsOffInTests()
    {
        QCOMPARE(svc_test::AlarmRate(), 0.0);
        // A set rate shows at once, and a negative one ends the setting, so the rate is 0 again.
        // The fixture's cleanup relies on that.
        svc_test::SetAlarmRate(6);
        QCOMPARE(svc_test::AlarmRate(), 6.0);
        svc_test::SetAlarmRate(-1);
        QCOMPARE(svc_test::AlarmRate(), 0.0);
    }

    void firedAlarmReachesObserversAndGroups()
    {
        AlarmSink sink;
        EventSink events;
        // Both observers are attached before the alarm is fired; one attached later could miss it.
        m_svc->AlarmAttachEvent(&sink);
        std::list<tagEventGroup> groups{EVENT_GROUP_ALARM_POPUP, EVENT_GROUP_ALARM_SOUND};
        QCOMPARE(m_svc->AttachServiceEvent(&events, groups), 0);
        const qint64 id = fire(ALARM_TYPE_MOTION_START, kA1, 2);
        QVERIFY(id > 0);
        // QTRY_COMPARE keeps the event loop running until the count is right or its time is up.
        // WaitForEvents then does the waiting for the event groups, which receive the alarm
        // separately.
        QTRY_COMPARE(sink.Count(), 1);
        QVERIFY(svc_test::WaitForEvents());
        // Detaching comes before the checks: the service holds pointers to these local objects,
        // and a failed check returns from the test at once, which would leave the pointers
        // dangling.
        m_svc->AlarmDetachEvent(&sink);
        m_svc->DetachServiceEvent(&events, groups);

        const CAlarmBean a = sink.alarms.first();
        QCOMPARE(a.lAlarmId, id);
        QCOMPARE(a.nAlarmType, int(ALARM_TYPE_MOTION_START));
        QCOMPARE(a.nLevel, 2);
        QCOMPARE(a.lSourceId, kA1);
        // For a camera's alarm the source and the channel are the same id.
        QCOMPARE(a.lChnId, kA1);
        QCOMPARE(QString::fromStdString(a.strSource), QStringLiteral("A Entrance"));
        QVERIFY(a.bHasPicture);
        QVERIFY(QDateTime::fromString(QString::fromStdString(a.strAlarmTime), "yyyy-MM-dd HH:mm:ss").isValid());
        // The whole list is compared, so each link event must come exactly once, the video before
        // the sound.
        QCOMPARE(events.codes, (QList<int>{EVENT_ALARM_LINK_LIVE, EVENT_ALARM_LINK_SOUND}));
        QCOMPARE(events.liveAlarm.lAlarmId, id);
        QCOMPARE(events.soundAlarm.lAlarmId, id);
        // The source plays 30 s, the camera beside it 20 s; full 64-bit ids.
        QCOMPARE(events.live.size(), size_t(2));
        QCOMPARE(events.live.front().m_lChnId, kA1);
        QCOMPARE(events.live.front().m_nPlayTime, 30);
        QCOMPARE(events.live.back().m_lChnId, kA2);
        QCOMPARE(events.live.back().m_nPlayTime, 20);
        QCOMPARE(events.texts.size(), size_t(1));
        // The text still has its placeholder in it: the service passes it on unfilled, and the
        // receiver has to replace it.
        QVERIFY(QString::fromStdString(events.texts.front()).contains(QStringLiteral("${4}")));

        CAlarmBean stored;
        // The stored alarm is read back by the id that FireAlarm returned. Its time must be that
        // of the delivered one, not the time of writing.
        QCOMPARE(m_svc->AlarmGetElement(id, stored), 0);
        QCOMPARE(stored.strAlarmTime, a.strAlarmTime);
        QVERIFY(!stored.bConfirmed);
    }

    void deviceOfflineLinksNoVideo()
    {
        EventSink events;
        QCOMPARE(m_svc->AttachServiceEvent(&events, EVENT_GROUP_ALARM_POPUP), 0);
        // The source is the recorder and not a camera. An empty list proves something only after
        // WaitForEvents; without the wait the check could pass before an event had arrived.
        QVERIFY(fire(ALARM_TYPE_DEVICE_OFFLINE, kNvrA) > 0);
        QVERIFY(svc_test::WaitForEvents());
        m_svc->DetachServiceEvent(&events, EVENT_GROUP_ALARM_POPUP);
        QVERIFY(events.codes.isEmpty());
    }

    // One value is wrong in each row. A wrong type or level is an invalid parameter, while a
    // well-formed id that the site doesn't have is reported as not found.
    void fireRefusesBadInput_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("source");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rc");
        QTest::newRow("unknown type") << 20 << qint64(kA1) << 0 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("level 5") << 501 << qint64(kA1) << 5 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown channel") << 501 << qint64(MakeChnId(99, 101)) << 0 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("unknown device") << 19 << qint64(9999) << 0 << int(SVC_ERR_NOT_FOUND);
    }
    void fireRefusesBadInput()
    {
        QFETCH(int, type);
        QFETCH(qint64, source);
        QFETCH(int, level);
        QFETCH(int, rc);
        svc_test::AlarmSpec spec;
        spec.nAlarmType = type;
        spec.lSourceId = source;
        spec.nLevel = level;
        // Calls FireAlarm directly, because the helper above turns each error into -1 and would
        // hide which one it was.
        QCOMPARE(svc_test::FireAlarm(spec), rc);
    }

    void randomAlarmsComeFromTheSite()
    {
        AlarmSink sink;
        m_svc->AlarmAttachEvent(&sink);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(svc_test::FireRandomAlarm(), 0);
        QTRY_COMPARE(sink.Count(), 20);
        m_svc->AlarmDetachEvent(&sink);
        // The generator picks its own values, so the test checks bounds instead of exact ones:
        // levels from 0 to 4 and a source with a name.
        for (const CAlarmBean& a : sink.alarms) {
            QVERIFY(a.nLevel >= 0 && a.nLevel <= 4);
            QVERIFY(!a.strSource.empty());
        }
    }

    // An offline camera or alarm input raises nothing: the alarms of the
    // demo's offline recorder (NVR Parking) say that it is offline.
    void randomAlarmsOfOfflineDevicesAreOfflineAlarms()
    {
        AlarmSink sink;
        m_svc->AlarmAttachEvent(&sink);
        // Enough draws to make it very likely that the offline recorder is among them; a handful
        // could miss it and prove nothing.
        constexpr int kAlarms = 120;
        for (int i = 0; i < kAlarms; ++i)
            QCOMPARE(svc_test::FireRandomAlarm(), 0);
        QTRY_COMPARE(sink.Count(), kAlarms);
        m_svc->AlarmDetachEvent(&sink);
        int ofChannels = 0;
        for (const CAlarmBean& a : sink.alarms) {
            if (a.nAlarmType == ALARM_TYPE_DEVICE_OFFLINE)
                continue;
            CChannelBean chn;
            // Each alarm of another type has to name a source that the service knows and that is
            // online, which is status 1.
            QCOMPARE(m_svc->GetChnInfo(a.lSourceId, chn), 0);
            QVERIFY2(chn.nStatus == 1, qPrintable(QString::fromStdString(a.strSource)));
            ++ofChannels;
        }
        // Without this the loop would also pass if nothing but offline alarms had been drawn. More
        // than 60 of the 120 must come from online sources.
        QVERIFY(ofChannels > kAlarms / 2);
    }

    void checkUsesTheSessionsUser()
    {
        // Raising alarms needs no session, acknowledging them does. The first AlarmCheck must
        // therefore fail, and the same list goes through after the login.
        const qint64 id1 = fire(ALARM_TYPE_MOTION_START, kA1);
        const qint64 id2 = fire(ALARM_TYPE_INTRUSION, kA2);
        std::list<qint64> ids{id1, id2};
        // Without a session nobody can acknowledge.
        QVERIFY(m_svc->AlarmCheck(ids, "x") != 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        EventSink events;
        QCOMPARE(m_svc->AttachServiceEvent(&events, EVENT_GROUP_ALARM_POPUP), 0);
        QCOMPARE(m_svc->AlarmCheck(ids, "checked on site"), 0);
        QVERIFY(svc_test::WaitForEvents());
        m_svc->DetachServiceEvent(&events, EVENT_GROUP_ALARM_POPUP);
        // Group 4 hears each acknowledgement (the pop-up view drops them).
        QCOMPARE(events.codes, (QList<int>{EVENT_ALARM_CHECKED, EVENT_ALARM_CHECKED}));
        // The events follow the order of the list passed to AlarmCheck, one for each id.
        QCOMPARE(events.checked, (QList<qint64>{id1, id2}));
        // The user name is not an argument of AlarmCheck. It has to come from the session, which
        // is why this test logs in as someone other than admin.
        for (qint64 id : ids) {
            CAlarmBean a;
            QCOMPARE(m_svc->AlarmGetElement(id, a), 0);
            QVERIFY(a.bConfirmed);
            QCOMPARE(QString::fromStdString(a.strConfirmUser), QStringLiteral("operator"));
            QCOMPARE(QString::fromStdString(a.strConfirmDesc), QStringLiteral("checked on site"));
            QVERIFY(!a.strConfirmTime.empty());
        }
    }

    void checkRefusesBadInputWhole()
    {
        // Logged in, so that the refusals below come from the input and not from a missing
        // session.
        QCOMPARE(demo_service::Login("admin", "123456"), 0);
        const qint64 id = fire(ALARM_TYPE_MOTION_START, kA1);
        std::list<qint64> empty;
        QCOMPARE(m_svc->AlarmCheck(empty, ""), int(SVC_ERR_INVALID_PARAM));
        // A known id next to an unknown one. The whole list must be refused, and the check of
        // bConfirmed further down shows that the known alarm wasn't acknowledged on the way.
        std::list<qint64> withUnknown{id, id + 1000};
        QCOMPARE(m_svc->AlarmCheck(withUnknown, ""), int(SVC_ERR_NOT_FOUND));
        std::list<qint64> one{id};
        // One character over the limit; 128, tried at the end, is accepted and stored in full.
        const std::string tooLong(129, 'r');
        QCOMPARE(m_svc->AlarmCheck(one, tooLong.c_str()), int(SVC_ERR_INVALID_PARAM));
        CAlarmBean a;
        QCOMPARE(m_svc->AlarmGetElement(id, a), 0);
        QVERIFY(!a.bConfirmed);
        const std::string longest(128, 'r');
        QCOMPARE(m_svc->AlarmCheck(one, longest.c_str()), 0);
        QCOMPARE(m_svc->AlarmGetElement(id, a), 0);
        QCOMPARE(a.strConfirmDesc, longest);
    }

    void alarmSettingsRecord()
    {
        CAlarmParam p;
        // Neither on nor off, so reading 1 afterwards shows that GetSysConfig wrote the field.
        p.bEnableSound = 7;
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_ALARM, p), 0);
        QCOMPARE(p.bEnableSound, 1);
        QCOMPARE(p.nSoundMode, 0);
        QCOMPARE(p.nRepeatTimes, 1);
        // The default sound is a real WAV file.
        QFile wav(QString::fromStdString(p.strSoundFile));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        // The first four bytes of a WAV file are the letters RIFF, so an empty or wrong file is
        // noticed.
        QCOMPARE(wav.read(4), QByteArray("RIFF"));

        SoundSwitchSink sound;
        EventSink events;
        m_svc->AlarmSoundAttachEvent(&sound);
        QCOMPARE(m_svc->AttachServiceEvent(&events, EVENT_GROUP_ALARM_SOUND), 0);
        // Each bad record is a copy of the valid one with a single field changed, so that field
        // must be what gets refused.
        CAlarmParam bad = p;
        bad.nSoundMode = 2;
        QCOMPARE(m_svc->SetSysConfig(SYSCFG_ALARM, bad), int(SVC_ERR_INVALID_PARAM));
        bad = p;
        // 4 is refused although 5 is accepted below: the repeat count is one of a set of values,
        // not a range.
        bad.nRepeatTimes = 4;
        QCOMPARE(m_svc->SetSysConfig(SYSCFG_ALARM, bad), int(SVC_ERR_INVALID_PARAM));
        p.bEnableSound = 0;
        p.nSoundMode = 1;
        p.nRepeatTimes = 5;
        QCOMPARE(m_svc->SetSysConfig(SYSCFG_ALARM, p), 0);
        QVERIFY(svc_test::WaitForEvents());
        QTRY_COMPARE(sound.states.size(), 1);
        m_svc->AlarmSoundDetachEvent(&sound);
        m_svc->DetachServiceEvent(&events, EVENT_GROUP_ALARM_SOUND);
        // Exactly one notice, with the new state of the switch. The two refused records before it
        // must not have raised any.
        QCOMPARE(sound.states, (QList<int>{0}));
        QCOMPARE(events.codes, (QList<int>{EVENT_ALARM_SETTINGS_CHANGED}));
        CAlarmParam back;
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_ALARM, back), 0);
        QCOMPARE(back.bEnableSound, 0);
        QCOMPARE(back.nSoundMode, 1);
        QCOMPARE(back.nRepeatTimes, 5);
        // The reset brings the default back, seen by the sound being on again after it was saved
        // as off.
        QCOMPARE(m_svc->ResetSysConfig(SYSCFG_ALARM), 0);
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_ALARM, back), 0);
        QCOMPARE(back.bEnableSound, 1);
    }

    // Checks the size and the first entry of each group's table, so adding a type to a group means
    // changing its count here. A group that doesn't exist gives an empty list instead of an error.
    void typeTables_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("first");
        QTest::newRow("device") << 5000 << 34 << qint64(1);
        QTest::newRow("system") << 5001 << 15 << qint64(300);
        QTest::newRow("channel") << 5002 << 8 << qint64(501);
        QTest::newRow("alarm input") << 5004 << 2 << qint64(601);
        QTest::newRow("unknown") << 4999 << 0 << qint64(0);
    }
    void typeTables()
    {
        QFETCH(int, group);
        QFETCH(int, count);
        QFETCH(qint64, first);
        // The list starts with an entry in it. If GetAlarmType appended instead of replacing, the
        // counts would be one too high, and the unknown group would give 1.
        std::list<qint64> types{42};
        m_svc->GetAlarmType(group, types);
        QCOMPARE(int(types.size()), count);
        // front() of an empty list is undefined, so the row for the unknown group skips this
        // check.
        if (count)
            QCOMPARE(types.front(), first);
    }

    void deviceAlarmsAndSubTypes()
    {
        QVERIFY(m_svc->IsDeviceAlarm(ALARM_TYPE_DEVICE_OFFLINE, kNvrA) != 0);
        // Motion counts as a device alarm when the source is the recorder and not when it is a
        // camera, so the answer depends on the source as well as on the type.
        QVERIFY(m_svc->IsDeviceAlarm(ALARM_TYPE_MOTION_START, kNvrA) != 0);
        QCOMPARE(m_svc->IsDeviceAlarm(ALARM_TYPE_MOTION_START, kA1), 0);
        QVERIFY(m_svc->IsRecoverAlarm(ALARM_TYPE_MOTION_END) != 0);
        QCOMPARE(m_svc->IsRecoverAlarm(ALARM_TYPE_MOTION_START), 0);
        std::string name = "x";
        QCOMPARE(m_svc->AlarmGetSubTypeName(3, name), 0);
        QCOMPARE(name, std::string("Fire Alarm"));
        // An unknown sub-type also clears the name, so a caller can't go on showing "Fire Alarm"
        // from the call before.
        QCOMPARE(m_svc->AlarmGetSubTypeName(-1, name), int(SVC_ERR_NOT_FOUND));
        QVERIFY(name.empty());
    }

    void snapshotsAreJpegs()
    {
        AlarmSink sink;
        m_svc->AlarmAttachEvent(&sink);
        const qint64 id = fire(ALARM_TYPE_INTRUSION, kA1);
        QTRY_COMPARE(sink.Count(), 1);
        m_svc->AlarmDetachEvent(&sink);
        const CAlarmBean a = sink.alarms.first();
        // The snapshot search takes the time as a number, so the alarm's local time text is turned
        // back into one. This works because kNow is an instant whose local text is unambiguous.
        const N_TIME_T t = CCommonUtil::TimeStringToSecCount(a.strAlarmTime.c_str());
        std::list<CAlarmSnapshotPic> pics;
        QCOMPARE(m_svc->AlarmFindAlarmSnapShotURL(kA1, t, a.nAlarmType, 0, pics), 0);
        QCOMPARE(pics.size(), size_t(3));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("snap_%1").arg(id));
        QCOMPARE(m_svc->AlarmSaveSnapshotFile(pics.front().strUrl, path), 0);
        // The path is given without an extension, and saving adds ".jpg" to it. Reading the image
        // completely shows that the file holds a whole picture and not just a header.
        QImageReader reader(path + QStringLiteral(".jpg"));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QVERIFY(!reader.read().isNull());
        // The target path is the one that worked before, so the refusal is due to the URL.
        QCOMPARE(m_svc->AlarmSaveSnapshotFile("file:///etc/passwd", path), int(SVC_ERR_INVALID_PARAM));
        // An alarm without pictures has no snapshots.
        QVERIFY(fire(ALARM_TYPE_VIDEO_LOST_START, kA2) > 0);
        // The clock stands still, so t is the time of this alarm as well. The list still holds the
        // three pictures of the first search and must be emptied along with the error.
        QCOMPARE(m_svc->AlarmFindAlarmSnapShotURL(kA2, t, ALARM_TYPE_VIDEO_LOST_START, 0, pics),
                 int(SVC_ERR_NO_PICTURE));
        QVERIFY(pics.empty());
    }
};

QTEST_GUILESS_MAIN(tst_AlarmSvc)
#include "tst_alarm_svc.moc"
