// Two-way audio and broadcast in the service: audio channels in the channel
// queries, intercom and broadcast ending each other, per-channel results,
// one notice after every change (and code 39 for the broadcast), the
// rights, and detaching while a notice is being delivered.

#include "tests/svc/demosite_fixture.h"
#include "tests/stays_still.h"

#include "svc/audio/voice_talk.h"
#include "svc/core/schema.h"
#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"

#include <QMutex>
#include <QSqlError>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

Q_DECLARE_METATYPE(std::function<int(CServiceManager*)>)

namespace {

CHN_ID audioOf(qint64 no, DEV_ID dev)
{
    return MakeChnId(no + 0x100000, dev);
}

const CHN_ID kLobby = audioOf(1, 201);      // camera audio, online
const CHN_ID kEntrance = audioOf(1, 101);   // recorder audio, online
const CHN_ID kParking = audioOf(1, 103);    // recorder offline
const CHN_ID kReception = audioOf(2, 102);  // plays no audio back
const CHN_ID kVideo = MakeChnId(1, 201);    // a camera's video channel with audio
const CHN_ID kNoAudioVideo = MakeChnId(3, 101);

// Counts voice-state notices and keeps the last; can hold a delivery.
class VoiceSpy : public IObserver<CVoiceStateInfo>
{
public:
    void Update(CVoiceStateInfo* p) override
    {
        {
            QMutexLocker lock(&m_mutex);
            ++count;
            last = *p;
            thread = QThread::currentThread();
        }
        if (hold)
            hold();
    }
    int Count()
    {
        QMutexLocker lock(&m_mutex);
        return count;
    }
    CVoiceStateInfo Last()
    {
        QMutexLocker lock(&m_mutex);
        return last;
    }
    std::function<void()> hold;
    QThread* thread = nullptr;

private:
    QMutex m_mutex;
    int count = 0;
    CVoiceStateInfo last;
};

// Counts code 39 in group 1.
class BroadcastEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* p) override
    {
        if (p->nType == 39)
            ++count;
    }
    std::atomic<int> count{0};
};

} // namespace

class tst_VoiceTalk : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void audioChannelsListed_data();
    void audioChannelsListed();
    void intercomStart_data();
    void intercomStart();
    void intercomAndBroadcastEndEachOther();
    void broadcastResults();
    void broadcastLimits_data();
    void broadcastLimits();
    void voiceChannel();
    void offlineDuringBroadcastNotifies();
    void oneNoticePerChange_data();
    void oneNoticePerChange();
    void rightsRefused_data();
    void rightsRefused();
    void detachWhileDelivering();
    void storedInstallationGetsAudioChannels();

private:
    bool Settle() { return SvcAudio::WaitIdle(5000) && svc_test::WaitForEvents(5000); }
    VoiceSpy m_spy;
    BroadcastEvents m_events;
};

void tst_VoiceTalk::init()
{
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()), 0);
    m_svc->AvAttachVoiceTalkManager(&m_spy);
    QCOMPARE(m_svc->AttachServiceEvent(&m_events, EVENT_GROUP_BROADCAST), 0);
    QVERIFY(Settle());
}

void tst_VoiceTalk::cleanup()
{
    m_svc->DetachServiceEvent(&m_events, EVENT_GROUP_BROADCAST);
    m_svc->AvDetachVoiceTalkManager(&m_spy);
    m_spy.hold = nullptr;
    LeaveDemoSite();
}

void tst_VoiceTalk::audioChannelsListed_data()
{
    QTest::addColumn<qint64>("device");
    QTest::addColumn<unsigned>("mask");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::newRow("camera, mask 0") << qint64(201) << 0u << QList<qint64>{kLobby};
    QTest::newRow("camera, mask 32") << qint64(201) << 32u << QList<qint64>{kLobby};
    QTest::newRow("recorder A") << qint64(101) << 32u << QList<qint64>{kEntrance, audioOf(2, 101)};
    QTest::newRow("recorder B") << qint64(102) << 0u << QList<qint64>{kReception};
    QTest::newRow("offline recorder") << qint64(103) << 32u << QList<qint64>{kParking};
    QTest::newRow("no audio") << qint64(202) << 0u << QList<qint64>{};
}

void tst_VoiceTalk::audioChannelsListed()
{
    QFETCH(qint64, device);
    QFETCH(unsigned, mask);
    QFETCH(QList<qint64>, ids);
    std::list<CChannelBean> lst;
    QCOMPARE(m_svc->DevGetChannelList(device, CHANNEL_TYPE_AUDIO, mask, lst), 0);
    QCOMPARE(ChnIdsOf(lst), ids);
    for (const CChannelBean& c : lst) {
        QCOMPARE(c.nChnType, int(CHANNEL_TYPE_AUDIO));
        QCOMPARE(c.lVideoChnId, MakeChnId(ChnNoOfChn(c.lChnId) - 0x100000, DevIdOfChn(c.lChnId)));
        QCOMPARE(c.bIpc, device == 201 ? 1 : 0);
        QVERIFY(c.ulAbility & 32);
        QCOMPARE(bool(c.ulAbility & 0x200), c.lChnId != kReception);
        QCOMPARE(c.nStatus, device == 103 ? 0 : 1);
        QVERIFY(c.lChnId > (qint64(1) << 31));
    }
    // The video channels stay as they were.
    std::list<CChannelBean> lstVideo;
    QCOMPARE(m_svc->DevGetChannelList(device, CHANNEL_TYPE_VIDEO, 0, lstVideo), 0);
    for (const CChannelBean& c : lstVideo)
        QCOMPARE(c.nChnType, int(CHANNEL_TYPE_VIDEO));
}

void tst_VoiceTalk::intercomStart_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("rc");
    QTest::newRow("camera audio") << qint64(kLobby) << 0;
    QTest::newRow("recorder audio") << qint64(kEntrance) << 0;
    QTest::newRow("video channel with audio") << qint64(kVideo) << 0;
    QTest::newRow("unknown") << qint64(audioOf(7, 201)) << 2019;
    QTest::newRow("offline") << qint64(kParking) << 2020;
    QTest::newRow("video channel without audio") << qint64(kNoAudioVideo) << 4;
}

void tst_VoiceTalk::intercomStart()
{
    QFETCH(qint64, chn);
    QFETCH(int, rc);
    QCOMPARE(m_svc->AvStartIntercom(chn), rc);
    CVoiceStateInfo s;
    QCOMPARE(m_svc->AvGetVoiceStatus(s), 0);
    QCOMPARE(s.oIntercom.IsIntercom(), rc == 0);
    if (rc == 0) {
        QCOMPARE(s.oIntercom.lChnId, CHN_ID(chn));
        QCOMPARE(s.oIntercom.bPaneIntercom, 0);
        QCOMPARE(s.oIntercom.bMicOn, 1);
    }
}

void tst_VoiceTalk::intercomAndBroadcastEndEachOther()
{
    QCOMPARE(m_svc->AvStartIntercom(qint64(kLobby)), 0);
    QCOMPARE(m_svc->AvStartBroadcast({kEntrance}), 0);
    CVoiceStateInfo s;
    m_svc->AvGetVoiceStatus(s);
    QVERIFY(s.oBroadcast.IsBroadcast());
    QVERIFY(!s.oIntercom.IsIntercom());
    QCOMPARE(m_svc->AvStartIntercom(qint64(kEntrance)), 0);
    m_svc->AvGetVoiceStatus(s);
    QVERIFY(!s.oBroadcast.IsBroadcast());
    QVERIFY(s.oIntercom.IsIntercom());
    // A live pane's two-way audio ends with a broadcast as well.
    void* const hwnd = reinterpret_cast<void*>(quintptr(0x2001));
    QCOMPARE(m_svc->AvPlayLive(kVideo, hwnd, 0), 0);
    QCOMPARE(m_svc->AvStartIntercom(hwnd), 0);
    m_svc->AvGetVoiceStatus(s);
    QCOMPARE(s.oIntercom.bPaneIntercom, 1);
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(hwnd, st), 0);
    QCOMPARE(st.bIntercom, 1);
    QCOMPARE(m_svc->AvStartBroadcast({kEntrance}), 0);
    QCOMPARE(m_svc->AvPlayGetStatus(hwnd, st), 0);
    QCOMPARE(st.bIntercom, 0);
    m_svc->AvStopPlay(hwnd);
    QCOMPARE(m_svc->AvStartIntercom(qint64(kEntrance)), 0);
    m_svc->AvGetVoiceStatus(s);
    // The last broadcast's list stays, the running flag tells.
    QCOMPARE(int(s.oBroadcast.lstChn.size()), 1);
    QVERIFY(Settle());
    QCOMPARE(m_spy.Last().oIntercom.lChnId, kEntrance);
    // Stopping while idle answers 0 and sends nothing.
    const int nBefore = m_spy.Count();
    QCOMPARE(m_svc->AvStopBroadcast(), 0);
    QVERIFY(Settle());
    QCOMPARE(m_spy.Count(), nBefore);
}

void tst_VoiceTalk::broadcastResults()
{
    const std::list<qint64> ids = {kLobby, kParking, audioOf(9, 101), kReception, kVideo};
    QCOMPARE(m_svc->AvStartBroadcast(ids), 0);
    CVoiceStateInfo s;
    m_svc->AvGetVoiceStatus(s);
    QList<QPair<qint64, int>> got;
    for (const CBatchTaskResult& item : s.oBroadcast.lstChn)
        got << qMakePair(item.lId, item.nResult);
    const QList<QPair<qint64, int>> want = {
        {kLobby, 0}, {kParking, 2020}, {audioOf(9, 101), 2019}, {kReception, 0}, {kVideo, 4}};
    QCOMPARE(got, want);
}

void tst_VoiceTalk::broadcastLimits_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rc");
    QTest::newRow("empty") << 0 << 2;
    QTest::newRow("128") << 128 << 0;
    QTest::newRow("129") << 129 << 14;
}

void tst_VoiceTalk::broadcastLimits()
{
    QFETCH(int, count);
    QFETCH(int, rc);
    std::list<qint64> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(audioOf(100 + i, 101));
    QCOMPARE(m_svc->AvStartBroadcast(ids), rc);
    CVoiceStateInfo s;
    m_svc->AvGetVoiceStatus(s);
    QCOMPARE(s.oBroadcast.IsBroadcast(), rc == 0);
    if (rc == 0) {
        ids.push_back(kLobby);
        QCOMPARE(m_svc->AvModifyBroadcast(ids), 14);
    }
}

void tst_VoiceTalk::voiceChannel()
{
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(kLobby, 1), 8);    // nothing broadcasts
    QCOMPARE(m_svc->AvStartBroadcast({kLobby, kEntrance, kReception, kParking}), 0);
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(kLobby, 1), 0);
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(kEntrance, 1), 0);   // one at a time
    CVoiceStateInfo s;
    m_svc->AvGetVoiceStatus(s);
    QCOMPARE(s.oBroadcast.nVoiceChnId, qint64(kEntrance));
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(kReception, 1), 4);  // plays nothing back
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(kParking, 1), 2020);
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(audioOf(1, 204), 1), 2019);  // not listed
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(kEntrance, 2), 2);
    // Leaving the list turns its audio off.
    QCOMPARE(m_svc->AvModifyBroadcast({kLobby}), 0);
    m_svc->AvGetVoiceStatus(s);
    QCOMPARE(s.oBroadcast.nVoiceChnId, qint64(0));
    QCOMPARE(int(s.oBroadcast.lstChn.size()), 1);
}

void tst_VoiceTalk::offlineDuringBroadcastNotifies()
{
    QCOMPARE(m_svc->AvStartBroadcast({kEntrance, kLobby}), 0);
    QCOMPARE(m_svc->AvCtrlBroadcastVoice(kEntrance, 1), 0);
    QVERIFY(Settle());
    const int nNotices = m_spy.Count();
    const int nEvents = m_events.count;
    QCOMPARE(svc_test::SetDeviceStatus(101, 0), 0);
    QVERIFY(Settle());
    QCOMPARE(m_spy.Count(), nNotices + 1);
    QCOMPARE(m_events.count.load(), nEvents + 1);
    const CVoiceStateInfo s = m_spy.Last();
    QCOMPARE(s.oBroadcast.lstChn.front().nResult, 2020);
    QCOMPARE(s.oBroadcast.lstChn.back().nResult, 0);
    QCOMPARE(s.oBroadcast.nVoiceChnId, qint64(0));
}

void tst_VoiceTalk::oneNoticePerChange_data()
{
    using Op = std::function<int(CServiceManager*)>;
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("events");        // code 39 notices
    QTest::newRow("intercom start") << Op([](CServiceManager* p) { return p->AvStartIntercom(qint64(kLobby)); }) << 0;
    QTest::newRow("intercom stop") << Op([](CServiceManager* p) { return p->AvStopIntercom(); }) << 0;
    QTest::newRow("broadcast start") << Op([](CServiceManager* p) { return p->AvStartBroadcast({kLobby}); }) << 1;
    QTest::newRow("mic off") << Op([](CServiceManager* p) { return p->AvMicClose(); }) << 0;
    QTest::newRow("speaker on") << Op([](CServiceManager* p) { return p->AvSpeakerOpen(); }) << 0;
    QTest::newRow("mic volume") << Op([](CServiceManager* p) { return p->AvSetMicVolume(33); }) << 0;
    QTest::newRow("speaker volume") << Op([](CServiceManager* p) { return p->AvSetSpeakerVolume(44); }) << 0;
    QTest::newRow("refresh") << Op([](CServiceManager* p) { p->AvRefreshBroadcastStatus(); return 0; }) << 0;
}

void tst_VoiceTalk::oneNoticePerChange()
{
    using Op = std::function<int(CServiceManager*)>;
    QFETCH(Op, op);
    QFETCH(int, events);
    QVERIFY(Settle());
    const int nNotices = m_spy.Count();
    const int nEvents = m_events.count;
    QCOMPARE(op(m_svc), 0);
    QVERIFY(Settle());
    QCOMPARE(m_spy.Count(), nNotices + 1);
    QCOMPARE(m_events.count.load(), nEvents + events);
    // On the library's thread, not the caller's.
    QVERIFY(m_spy.thread && m_spy.thread != QThread::currentThread());
    CVoiceStateInfo s;
    m_svc->AvGetVoiceStatus(s);
    QCOMPARE(m_spy.Last().nMicVol, s.nMicVol);
    QCOMPARE(m_spy.Last().nSpeakerVol, s.nSpeakerVol);
}

void tst_VoiceTalk::rightsRefused_data()
{
    using Op = std::function<int(CServiceManager*)>;
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("rc");
    QTest::newRow("broadcast start") << Op([](CServiceManager* p) { return p->AvStartBroadcast({kLobby}); }) << 5070;
    QTest::newRow("broadcast change") << Op([](CServiceManager* p) { return p->AvModifyBroadcast({kLobby}); }) << 5070;
    QTest::newRow("broadcast voice") << Op([](CServiceManager* p) { return p->AvCtrlBroadcastVoice(kLobby, 1); })
                                     << 5070;
    QTest::newRow("broadcast stop is the caller's own") << Op([](CServiceManager* p) { return p->AvStopBroadcast(); })
                                                        << 0;
    QTest::newRow("two-way audio") << Op([](CServiceManager* p) { return p->AvStartIntercom(qint64(kLobby)); }) << 0;
    QTest::newRow("microphone") << Op([](CServiceManager* p) { return p->AvMicOpen(); }) << 0;
}

// The operator holds two-way audio (5), not broadcast (6).
void tst_VoiceTalk::rightsRefused()
{
    using Op = std::function<int(CServiceManager*)>;
    QFETCH(Op, op);
    QFETCH(int, rc);
    m_svc->SessionLogout();
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string()), 0);
    QCOMPARE(op(m_svc), rc);
}

void tst_VoiceTalk::detachWhileDelivering()
{
    // A delivery held inside the callback: the detach on another thread
    // returns only after it, and nothing arrives afterwards.
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    m_spy.hold = [&] {
        inside = true;
        while (!release)
            QThread::msleep(5);
    };
    const int nBefore = m_spy.Count();
    QCOMPARE(m_svc->AvSetMicVolume(12), 0);
    QTRY_VERIFY(inside.load());
    std::atomic<bool> detached{false};
    std::unique_ptr<QThread> pDetach(QThread::create([&] {
        m_svc->AvDetachVoiceTalkManager(&m_spy);
        detached = true;
    }));
    pDetach->start();
    QVERIFY(test_wait::StaysStill([&] { return !detached.load(); }, 200));
    QVERIFY(!detached.load());
    release = true;
    QVERIFY(pDetach->wait(5000));
    QVERIFY(detached.load());
    m_spy.hold = nullptr;
    QCOMPARE(m_svc->AvSetMicVolume(13), 0);
    QVERIFY(Settle());
    QCOMPARE(m_spy.Count(), nBefore + 1);
    // Attaching again from inside another observer's notice is safe.
    VoiceSpy oOther;
    oOther.hold = [this, &oOther] {
        oOther.hold = nullptr;
        m_svc->AvAttachVoiceTalkManager(&m_spy);
    };
    m_svc->AvAttachVoiceTalkManager(&oOther);
    QCOMPARE(m_svc->AvSetMicVolume(14), 0);
    QVERIFY(Settle());
    QCOMPARE(m_svc->AvSetMicVolume(15), 0);
    QVERIFY(Settle());
    QCOMPARE(m_spy.Last().nMicVol, 15);
    m_svc->AvDetachVoiceTalkManager(&oOther);
}

// The schema step gives a stored installation's video channels with audio
// their audio channels, once.
void tst_VoiceTalk::storedInstallationGetsAudioChannels()
{
    m_svc->CleanupService();
    const QString connection = QStringLiteral("tst_voice_talk_raw");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_dir->path() + QStringLiteral("/wallclient.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DELETE FROM channels WHERE chn_type = 4")));
        const std::vector<CSchema::Step> steps = CSchema::AudioSteps();
        QCOMPARE(int(steps.size()), 1);
        QCOMPARE(steps.front().version, 67);
        for (int nRun = 0; nRun < 2; ++nRun) {
            for (const QString& statement : steps.front().statements)
                QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        }
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM channels WHERE chn_type = 4")));
        QVERIFY(q.next());
        // Every demo video channel marked "audio" (0x200): 8 of them.
        QCOMPARE(q.value(0).toInt(), 8);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()), 0);
    std::list<CChannelBean> lst;
    QCOMPARE(m_svc->DevGetChannelList(201, CHANNEL_TYPE_AUDIO, 32, lst), 0);
    QCOMPARE(ChnIdsOf(lst), QList<qint64>{kLobby});
    QCOMPARE(lst.front().lVideoChnId, kVideo);
    QCOMPARE(lst.front().ulAbility, 32u | 0x200u);
}

QTEST_MAIN(tst_VoiceTalk)
#include "tst_voice_talk.moc"
