// Live face results: subscriptions drive the generator, results reach group
// 20 as code 96 with their record, records are stored with their seeds and
// their scene is drawn again byte for byte.

#include "tests/alarm_plan_util.h"
#include "tests/demo_service.h"
#include "tests/svc/demosite_fixture.h"
#include "tests/svc/face/face_test_util.h"

#include "svc/recognition/face_resultplan.h"
#include "svc/recognition/face_scene.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QtTest>

using namespace face_test;

namespace {

// Runs the service on the demo site and follows a face result from a pane's subscription to the
// notice, the stored record and the picture read back. A test subscribes a channel under a made-up
// window handle, then advances the manual generator by some milliseconds or raises one chosen
// result. WaitForEvents has to come before the recorder is read, because notices reach it apart
// from the call that raised them. ResultRecorder copies the records, as the service lets go of its
// own after delivery. The tests share one recorder, and cleanup undoes the seams they set.
const CHN_ID kAEntrance = MakeChnId(1, 101);    // match task (Watch List)
const CHN_ID kACorridor2F = MakeChnId(4, 101);  // no face capability
const CHN_ID kBEntrance = MakeChnId(1, 102);    // no task in use
const CHN_ID kLobbyPtz = MakeChnId(1, 201);     // no-match task (Staff)

// Makes up a handle for pane n: window(1) is 0x1010 and window(2) is 0x1020. There is no window
// behind it; it serves to tell one subscriber from another and must not be dereferenced.
void* window(int n)
{
    return reinterpret_cast<void*>(quintptr(0x1000 + n * 16));
}

// Copies each face result during the callback, as the live page does.
class ResultRecorder : public IObserver<CEventBean>
{
public:
    // lParam2 carries the address of a CFaceRecordLogInfo as an integer, to be relied on during
    // the delivery alone, so the record is copied by value. m_events counts notices of other types
    // too, while m_records takes those of type 96 with an address.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_events;
        if (e->nType == 96 && e->lParam2)
            m_records << *reinterpret_cast<const CFaceRecordLogInfo*>(e->lParam2);
    }
    // Hands out a copy taken under the lock, so a caller can loop over it while further notices
    // come in.
    QList<CFaceRecordLogInfo> Records()
    {
        QMutexLocker lock(&m_mutex);
        return m_records;
    }
    int Events()
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    // Resets the count together with the records, so the two describe the same span of notices.
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_records.clear();
        m_events = 0;
    }

private:
    QMutex m_mutex;
    QList<CFaceRecordLogInfo> m_records;
    int m_events = 0;
};

} // namespace

// Before each test init sets up the demo site and starts the service, and cleanup leaves the site
// again. With the generator on manual and the clock fixed, results come from AdvanceFaceGenerator
// and RaiseFaceResult, so a test can compare counts and times exactly.
class tst_FaceLive : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        // On manual the generator stands still until a test advances it, so no result turns up
        // between two checks.
        svc_test::SetFaceGeneratorManual(true);
        // The fixed clock lets generatorFollowsSubscriptions compare a record's time for equality.
        // Advancing the generator does not move this clock.
        svc_test::SetClock([] { return N_TIME_T(1800000000); });
        m_svc->AttachServiceEvent(&m_rec, EVENT_GROUP_FACE_LIVE);
    }
    // A failing QCOMPARE returns from its test at once, so the seams are put back here and not at
    // the end of the tests that set them. The recorder is detached before it is emptied, and the
    // site is left last because the calls above still use the service.
    void cleanup()
    {
        m_svc->SmartSubscribeClear();
        m_svc->DetachServiceEvent(&m_rec, EVENT_GROUP_FACE_LIVE);
        m_rec.Clear();
        svc_test::SetFaceGeneratorManual(false);
        svc_test::SetFaceRecordCap(0);
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    // The second argument of MakeChnId is the device and the first the channel on it, so
    // MakeChnId(1, 101) and MakeChnId(1, 102) are the entrances of two devices. The casts make the
    // cells exactly qint64, the type that the column declares and QFETCH asks for.
    void faceAbilityOfDemoChannels_data()
    {
        QTest::addColumn<qint64>("chn");
        QTest::addColumn<bool>("face");
        QTest::newRow("A Entrance") << qint64(kAEntrance) << true;
        QTest::newRow("A Lobby") << qint64(MakeChnId(2, 101)) << true;
        QTest::newRow("A Corridor 1F") << qint64(MakeChnId(3, 101)) << true;
        QTest::newRow("A Corridor 2F") << qint64(kACorridor2F) << false;
        QTest::newRow("B Entrance") << qint64(kBEntrance) << true;
        QTest::newRow("B Reception") << qint64(MakeChnId(2, 102)) << true;
        QTest::newRow("B Meeting Room") << qint64(MakeChnId(3, 102)) << false;
        QTest::newRow("Lobby PTZ") << qint64(kLobbyPtz) << true;
    }
    void faceAbilityOfDemoChannels()
    {
        QFETCH(qint64, chn);
        QFETCH(bool, face);
        CChannelBean bean;
        QCOMPARE(m_svc->GetChnInfo(chn, bean), 0);
        // Zero or not zero is what counts here; the value itself is left open.
        QCOMPARE(bean.lFaceAbility != 0, face);
    }

    // What the service answers to the panes' reports.
    void subscribeAnswers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("chn");
        QTest::addColumn<int>("answer");
        QTest::newRow("face camera") << 0 << qint64(kAEntrance) << 1;
        // Subscribing does not ask for face capability: the answer is still 1 and the channel is
        // listed. It is the generator that leaves it out, as generatorFollowsSubscriptions shows.
        QTest::newRow("camera without face capability") << 0 << qint64(kACorridor2F) << 1;
        QTest::newRow("vehicles") << 1 << qint64(kBEntrance) << 1;
        QTest::newRow("mixed traffic") << 2 << qint64(kBEntrance) << 1;
        QTest::newRow("unknown channel") << 0 << qint64(MakeChnId(99, 101)) << 0;
        QTest::newRow("not a camera") << 0 << qint64(MakeChnId(9, 102)) << 0;
        QTest::newRow("unknown kind") << 3 << qint64(kAEntrance) << 0;
    }
    void subscribeAnswers()
    {
        QFETCH(int, kind);
        QFETCH(qint64, chn);
        QFETCH(int, answer);
        // The cast lets the row with kind 3 reach the service as a value outside the kinds 0 to 2
        // that it accepts.
        const auto k = tagSmartSubscribeInfo(kind);
        QCOMPARE(m_svc->SmartSubscribe(k, chn, window(1)), answer);
        std::list<qint64> list;
        // The list call judges the kind alone: an unknown channel under a valid kind gives 0 and
        // an empty list, while kind 3 gives an error.
        QCOMPARE(m_svc->SmartSubscribeGetList(k, list), kind <= 2 ? 0 : int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(int(list.size()), answer);
        // The same report again changes nothing; a second pane lists the
        // channel twice; stopping the first keeps the second.
        QCOMPARE(m_svc->SmartSubscribe(k, chn, window(1)), 0);
        // A refused report leaves nothing behind, so there is no subscription to go on with.
        if (!answer)
            return;
        QCOMPARE(m_svc->SmartSubscribe(k, chn, window(2)), 1);
        // The list still holds the entry from the call above, yet two entries are expected and not
        // three: the call replaces the contents instead of appending.
        m_svc->SmartSubscribeGetList(k, list);
        QCOMPARE(QList<qint64>(list.begin(), list.end()), (QList<qint64>{chn, chn}));
        QVERIFY(m_svc->SmartUnsubscribe(k, window(1)));
        // The first call answered true because it ended a subscription; now the window has none
        // left.
        QVERIFY(!m_svc->SmartUnsubscribe(k, window(1)));
        m_svc->SmartSubscribeGetList(k, list);
        QCOMPARE(QList<qint64>(list.begin(), list.end()), QList<qint64>{chn});
        m_svc->SmartSubscribeClear();
        QVERIFY(!m_svc->SmartUnsubscribe(k, window(2)));
    }

    // A store from before face cameras takes them from the site file once.
    void upgradedStoreGetsFaceCameras_data()
    {
        QTest::addColumn<bool>("checkedBefore");
        QTest::newRow("store without face cameras") << false;
        QTest::newRow("taken once already") << true;
    }
    // Deletes the face rows from the store while the service is down and starts it again. If the
    // settings key is gone too, startup takes the face cameras from the site file; if the key is
    // kept, the emptied table stays as it is.
    void upgradedStoreGetsFaceCameras()
    {
        QFETCH(bool, checkedBefore);
        m_svc->DetachServiceEvent(&m_rec, EVENT_GROUP_FACE_LIVE);
        // The service is shut down before the test opens and changes the same database file.
        m_svc->CleanupService();
        {
            // The inner block ends the life of db and q before removeDatabase. Qt wants no object
            // left that refers to a connection when it is removed, and warns that it is still in
            // use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("upgrade"));
            db.setDatabaseName(m_dir->path() + QStringLiteral("/wallclient.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("DELETE FROM channel_face")));
            if (!checkedBefore)
                QVERIFY(q.exec(QStringLiteral("DELETE FROM settings WHERE key = 'site_face_channels_checked'")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("upgrade"));
        QCOMPARE(m_svc->StartupService(), 0);
        m_svc->AttachServiceEvent(&m_rec, EVENT_GROUP_FACE_LIVE);
        CChannelBean entrance, corridor;
        QCOMPARE(m_svc->GetChnInfo(kAEntrance, entrance), 0);
        QCOMPARE(m_svc->GetChnInfo(kACorridor2F, corridor), 0);
        QCOMPARE(entrance.lFaceAbility != 0, !checkedBefore);
        // The corridor has no face capability on a fresh demo site either, so the upgrade must not
        // give it one.
        QCOMPARE(corridor.lFaceAbility, qint64(0));
    }

    // Results come only for subscribed channels that recognise faces, one
    // every 2 to 5 s per channel (two panes on a channel: still one).
    void generatorFollowsSubscriptions()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(2)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kACorridor2F, window(3)), 1);
        // The shortest gap is 2000 ms, so the first 1999 ms bring nothing, not even right after
        // subscribing.
        QCOMPARE(svc_test::AdvanceFaceGenerator(1999), 0);
        // This fills up to 60 s in total. Gaps of 5 s give at least 60 / 5 = 12 results, gaps of 2
        // s at most 60 / 2 = 30. The corridor is subscribed as well and must add none.
        const int raised = svc_test::AdvanceFaceGenerator(60000 - 1999);
        QVERIFY2(raised >= 12 && raised <= 30, qPrintable(QString::number(raised)));
        QVERIFY(svc_test::WaitForEvents());
        const QList<CFaceRecordLogInfo> recs = m_rec.Records();
        // One notice per result, although two panes watch the channel.
        QCOMPARE(recs.size(), raised);
        for (const CFaceRecordLogInfo& r : recs) {
            QCOMPARE(r.lChannelId, qint64(kAEntrance));
            QCOMPARE(r.strAlarmSource, std::string("A Entrance"));
            // Ids lie above the 32-bit range, so code that puts one into an int loses part of it.
            QVERIFY(r.lId > (qint64(1) << 32));
            QCOMPARE(r.nTime, N_TIME_T(1800000000));
        }
        // Stopping the panes stops the faces.
        QVERIFY(m_svc->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, window(1)));
        // One pane is left on the channel. The longest gap is 5 s, so 10 s are enough for at least
        // one result.
        QVERIFY(svc_test::AdvanceFaceGenerator(10000) > 0);
        QVERIFY(m_svc->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, window(2)));
        QCOMPARE(svc_test::AdvanceFaceGenerator(60000), 0);
        m_svc->SmartSubscribeClear();
        std::list<qint64> left;
        QCOMPARE(m_svc->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, left), 0);
        QVERIFY(left.empty());
    }

    // Every record of many, live and searched back, carries a whole JPEG: its
    // face, or (a record without its cut-out) its scene.
    void recordsCarryWholePictures()
    {
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kACorridor2F, window(2)), 1);
        // Twenty minutes at gaps of 2 to 5 s, 3.5 s on average, come to about 1200 / 3.5 = 343
        // results.
        const int raised = svc_test::AdvanceFaceGenerator(20 * 60000);
        QVERIFY(raised > 300);
        QVERIFY(svc_test::WaitForEvents());
        // Being static, it can be used in the lambda below without a capture. Check answers 0 for
        // a picture it accepts.
        static const CPictureGate::Kind kind{{"jpeg"}, CPictureGate::Largest(), 1, 2, 3};
        const auto whole = [](const CFaceRecordLogInfo& r) {
            return CPictureGate::Check(r.oFacePic.baData, kind) == 0
                   || CPictureGate::Check(r.oScenePic.baData, kind) == 0;
        };
        int live = 0, sceneOnly = 0;
        for (const CFaceRecordLogInfo& r : m_rec.Records()) {
            QVERIFY2(whole(r), qPrintable(QString::number(r.lId)));
            // Adds 1 for a record without its cut-out; for such a record it was the scene that
            // passed the check above.
            sceneOnly += r.oFacePic.baData.isEmpty();
            ++live;
        }
        QCOMPARE(live, raised);
        QVERIFY2(sceneOnly > 0, "no record without its cut-out among them");
        CAlarmQueryCond cond;
        // Twenty minutes give at most 1200 / 2 = 600 results, so a limit of 2000 leaves room for
        // them and for others in the store.
        cond.nCount = 2000;
        unsigned total = 0;
        std::list<CFaceRecordLogInfo> found;
        QCOMPARE(m_svc->FaceAlarmGetElement(cond, FACE_RECORD_PASS, total, found), 0);
        QVERIFY(int(found.size()) >= raised);
        int searchedSceneOnly = 0;
        for (const CFaceRecordLogInfo& r : found) {
            QVERIFY2(whole(r), qPrintable(QString::number(r.lId)));
            searchedSceneOnly += r.oFacePic.baData.isEmpty();
        }
        // The counts of the search are checked with >=, which allows for stored records that this
        // run did not raise.
        QVERIFY(searchedSceneOnly >= sceneOnly);
    }

    // The same channel gives the same faces in the same order on every run.
    void generatorIsDeterministic()
    {
        // Waits for the notices at the end, so the recorder is complete when run returns. With at
        // most 5 s between results, 40 s make at least 40 / 5 = 8.
        auto run = [this] {
            m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, window(1));
            svc_test::AdvanceFaceGenerator(40000);
            m_svc->SmartSubscribeClear();
            svc_test::WaitForEvents();
        };
        run();
        const QList<CFaceRecordLogInfo> first = m_rec.Records();
        QVERIFY(first.size() >= 8);
        // The restart takes the generator's sequence back to its start but keeps the store, which
        // is why the faces repeat while the ids go on. The observer and the manual mode are set
        // again before the second run.
        QCOMPARE(Restart(), 0);
        m_svc->AttachServiceEvent(&m_rec, EVENT_GROUP_FACE_LIVE);
        svc_test::SetFaceGeneratorManual(true);
        // The list named first is a copy and keeps its records. Without this call the second list
        // would begin with the same ones.
        m_rec.Clear();
        run();
        const QList<CFaceRecordLogInfo> second = m_rec.Records();
        QCOMPARE(second.size(), first.size());
        for (int i = 0; i < first.size(); ++i) {
            QCOMPARE(second[i].nRecordType, first[i].nRecordType);
            QCOMPARE(second[i].bSnapshot, first[i].bSnapshot);
            QCOMPARE(second[i].oFacePic.baData, first[i].oFacePic.baData);
            QCOMPARE(second[i].nFaceLeft, first[i].nFaceLeft);
            QCOMPARE(second[i].nFaceBottom, first[i].nFaceBottom);
            // Ids go on from the stored records.
            QVERIFY(second[i].lId > first.last().lId);
        }
    }

    // Who is seen: members about 55 %, look-alikes 10 %, strangers the rest;
    // snapshots about 70 %, without cut-out about 10 %; 2 to 5 s apart.
    void planMix()
    {
        const int n = 20000;
        int who[3] = {0, 0, 0};
        int snap = 0, faceless = 0;
        int minGap = INT_MAX, maxGap = 0;
        for (int i = 0; i < n; ++i) {
            const FaceResultPlan::Plan p = FaceResultPlan::Of(kAEntrance, quint64(i));
            ++who[p.who];
            snap += p.snapshot;
            faceless += p.faceless;
            minGap = std::min(minGap, p.intervalMs);
            maxGap = std::max(maxGap, p.intervalMs);
            QVERIFY(p.rendering & FacePortrait::kLiveRendering);
        }
        // The tolerance of 0.015 is 300 plans out of 20000, so the members, for example, must
        // number between 10700 and 11300.
        auto near = [n](int count, double share) { return std::abs(double(count) / n - share) < 0.015; };
        QVERIFY2(near(who[0], 0.55), qPrintable(QString::number(who[0])));
        QVERIFY2(near(who[1], 0.10), qPrintable(QString::number(who[1])));
        QVERIFY2(near(who[2], 0.35), qPrintable(QString::number(who[2])));
        QVERIFY(near(snap, 0.70));
        QVERIFY(near(faceless, 0.10));
        // Both ends must really occur among the plans: the gap runs from 2000 to 5000 ms
        // inclusive. The result counts that other tests expect for a given time rest on these two
        // numbers.
        QCOMPARE(minGap, 2000);
        QCOMPARE(maxGap, 5000);
        // Channels differ, the same channel repeats.
        QVERIFY(FaceResultPlan::Of(kAEntrance, 3).scene != FaceResultPlan::Of(kLobbyPtz, 3).scene);
        QCOMPARE(FaceResultPlan::Of(kAEntrance, 3).scene, FaceResultPlan::Of(kAEntrance, 3).scene);
    }

    // A match camera files matches of its task's members at 75 % or more;
    // the no-match camera files its strangers; where no task is in use only
    // plain snapshots come.
    void recordTypesFollowTheTasks_data()
    {
        QTest::addColumn<qint64>("chn");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("noMatches");
        QTest::newRow("match task") << qint64(kAEntrance) << true << false;
        QTest::newRow("no-match task") << qint64(kLobbyPtz) << false << true;
        QTest::newRow("no task in use") << qint64(kBEntrance) << false << false;
    }
    // Watches one camera for 300 s, which gives at least 300 / 5 = 60 results, and counts them by
    // type. The type indexes kinds: 0 match, 1 no-match, 2 plain snapshot.
    void recordTypesFollowTheTasks()
    {
        QFETCH(qint64, chn);
        QFETCH(bool, matches);
        QFETCH(bool, noMatches);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, chn, window(1)), 1);
        QVERIFY(svc_test::AdvanceFaceGenerator(300000) >= 60);
        QVERIFY(svc_test::WaitForEvents());
        int kinds[3] = {0, 0, 0};
        for (const CFaceRecordLogInfo& r : m_rec.Records()) {
            ++kinds[r.nRecordType];
            if (r.nRecordType == CFaceRecordLogInfo::kMatch) {
                QVERIFY(r.nSimilarity >= 75 && r.nSimilarity <= 100);
                QVERIFY(!r.strName.empty());
                // The library picture is named after the member, whereas the face and scene
                // pictures carry the record's id.
                QCOMPARE(r.oLibPic.strFileName, QStringLiteral("lib_%1.jpg").arg(r.lMemberId));
                QVERIFY(!r.oLibPic.baData.isEmpty());
            } else {
                QCOMPARE(r.nSimilarity, 0u);
                QVERIFY(r.strName.empty());
            }
            // With neither a match nor a no-match to report, the snapshot is the one reason to
            // file the record, so its flag must be set. For the other types the flag is left
            // unchecked.
            if (r.nRecordType == CFaceRecordLogInfo::kSnapOnly)
                QVERIFY(r.bSnapshot);
            // A cut-out, or else the scene to cut it from.
            QVERIFY(r.oFacePic.baData.isEmpty() != r.oScenePic.baData.isEmpty());
        }
        QCOMPARE(kinds[0] > 0, matches);
        QCOMPARE(kinds[1] > 0, noMatches);
        // Plain snapshots come at each of the three cameras, also where a task is in use.
        QVERIFY(kinds[2] > 0);
    }

    // A match (911) and a no-match (909) are alarms of the camera when its
    // alarm configuration links that type; not otherwise.
    void linkedResultsAreAlarms_data()
    {
        QTest::addColumn<int>("nKind");
        QTest::addColumn<int>("nType");
        QTest::newRow("match") << 0 << 911;
        QTest::newRow("no match") << 1 << 909;
    }
    // Raises the same kind of result before and after the plan is added: the first must stay
    // silent, the second must bring exactly one alarm.
    void linkedResultsAreAlarms()
    {
        QFETCH(int, nKind);
        QFETCH(int, nType);
        alarm_plan_test::AlarmRecorder oAlarms;
        m_svc->AlarmAttachEvent(&oAlarms);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, nKind), 0);
        QVERIFY(svc_test::WaitForEvents());
        // That no alarm came means something just because WaitForEvents ran first; checked
        // earlier, a late one would go unseen.
        QVERIFY(oAlarms.Alarms().isEmpty());

        // An enabled alarm plan with a rule of the type for the camera.
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QVERIFY(alarm_plan_test::AddEnabledPlan("Faces at the entrance", nType, kAEntrance, kAEntrance, 20) > 0);
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, nKind), 0);
        QVERIFY(svc_test::WaitForEvents());
        // The macro asks again for a while, so an alarm that comes later than the face notice
        // still counts.
        QTRY_COMPARE(oAlarms.Alarms().size(), 1);
        QCOMPARE(oAlarms.Alarms().first(), qMakePair(nType, qint64(kAEntrance)));
        // A plain snapshot is never an alarm.
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 2), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(oAlarms.Alarms().size(), 1);
        m_svc->AlarmDetachEvent(&oAlarms);
    }

    // The seam raises the chosen result at once; the match carries the
    // member's data with the birthday as yyyyMMdd.
    void seamRaisesChosenResult()
    {
        // The seam refuses a channel that no pane has subscribed, with the same code as for the
        // unknown member 999 further down.
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 0, Member(57)), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        CFaceRecordLogInfo rec;
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 0, Member(57), &rec), 0);
        CFaceInfo member;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(57), member), 0);
        QCOMPARE(rec.nRecordType, 0);
        QCOMPARE(rec.lMemberId, Member(57));
        QCOMPARE(rec.strName, member.m_strName);
        QCOMPARE(rec.strIdNo, member.m_strIdNo);
        QCOMPARE(rec.strBirthday, std::string("19790101"));
        QCOMPARE(rec.oLibPic.baData, member.m_byPicData);
        QVERIFY(rec.nSimilarity >= 75);
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 1, 0, &rec), 0);
        QCOMPARE(rec.nRecordType, 1);
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 2, 0, &rec), 0);
        QCOMPARE(rec.nRecordType, 2);
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 3, 0, &rec), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 0, 999, &rec), int(SVC_ERR_NOT_FOUND));
        QVERIFY(svc_test::WaitForEvents());
        // Three of the six calls succeeded. The failed ones must neither send a notice nor use up
        // an id, so the three ids follow one another: the first plus 2 is the last.
        QCOMPARE(m_rec.Records().size(), 3);
        QCOMPARE(m_rec.Records().first().lId + 2, m_rec.Records().last().lId);
    }

    // The records behind the notices go once every notice is delivered.
    void eventRecordsFreed()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        // The remainder goes round match, no-match and plain snapshot, so records of each type
        // have to be released.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, i % 3), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_rec.Records().size(), 20);
        // The service holds a record while its address is under way in a notice. The release may
        // lag behind the last delivery, hence the retry; a count that stays above 0 means records
        // are kept too long.
        QTRY_COMPARE(svc_test::HeldFaceResults(), 0);
    }

    // At most the cap is kept: the oldest go first.
    void recordCap()
    {
        svc_test::SetFaceRecordCap(5);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        QList<qint64> ids;
        for (int i = 0; i < 8; ++i) {
            CFaceRecordLogInfo rec;
            QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 2, 0, &rec), 0);
            ids << rec.lId;
        }
        qint64 oldest = 0, newest = 0;
        QCOMPARE(svc_test::FaceRecordCount(&oldest, &newest), qint64(5));
        // Eight records under a cap of 5 push out the first three, so ids[0] to ids[2] are gone
        // and ids[3] is now the oldest.
        QCOMPARE(oldest, ids[3]);
        QCOMPARE(newest, ids[7]);
        CPicFile pic;
        // The pass picture is asked for because a plain snapshot has no alarm picture and would
        // answer 2120 to that type even while stored. Here 2120 can then be put down to the
        // dropped record.
        QCOMPARE(m_svc->FaceGetBigPicSingle(ids[2], FACE_IMAGE_PASS, pic), 2120);
        QCOMPARE(m_svc->FaceGetBigPicSingle(ids[3], FACE_IMAGE_PASS, pic), 0);
    }

    // The scene is drawn again byte for byte from the stored seeds, with the
    // face where the rectangle says.
    void scenePictureFromSeeds()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        svc_test::AdvanceFaceGenerator(300000);
        QVERIFY(svc_test::WaitForEvents());
        // Default records have the id -1, so a negative id in the loop means that no fitting
        // record was found yet, and the first one is taken.
        CFaceRecordLogInfo faceless, withFace;
        for (const CFaceRecordLogInfo& r : m_rec.Records()) {
            if (r.oFacePic.baData.isEmpty() && faceless.lId < 0)
                faceless = r;
            // Plain snapshots are passed over, since the alarm picture asked for below exists for
            // matches and no-matches but not for them.
            if (!r.oFacePic.baData.isEmpty() && r.nRecordType != 2 && withFace.lId < 0)
                withFace = r;
        }
        QVERIFY(faceless.lId > 0 && withFace.lId > 0);
        CPicFile pic;
        QCOMPARE(m_svc->FaceGetBigPicSingle(faceless.lId, FACE_IMAGE_PASS, pic), 0);
        QCOMPARE(pic.strFileName, QStringLiteral("scene_%1.jpg").arg(faceless.lId));
        // The scene on the right came with the notice, the one on the left is drawn again on
        // request. One differing byte would mean that the drawing depends on more than what was
        // stored.
        QCOMPARE(pic.baData, faceless.oScenePic.baData);
        QCOMPARE(withFace.oFacePic.strFileName, QStringLiteral("face_%1.jpg").arg(withFace.lId));
        QCOMPARE(m_svc->FaceGetBigPicSingle(withFace.lId, FACE_IMAGE_ALARM, pic), 0);
        const QImage scene = QImage::fromData(pic.baData);
        QCOMPARE(scene.size(), QSize(1920, 1080));
        // The cut-out from the scene shows the face snapshot.
        const QRect cut = FaceScene::CutRect(scene.size(), {withFace.nFaceLeft, withFace.nFaceTop,
                                                            withFace.nFaceRight, withFace.nFaceBottom});
        // The snapshot is scaled to the size of the cut and both images go to the same format, so
        // the loop can compare them pixel by pixel.
        const QImage face = QImage::fromData(withFace.oFacePic.baData).scaled(cut.size()).convertToFormat(QImage::Format_RGB32);
        const QImage part = scene.copy(cut).convertToFormat(QImage::Format_RGB32);
        qint64 diff = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                diff += std::abs(qGray(part.pixel(x, y)) - qGray(face.pixel(x, y)));
        // The mean difference must stay under 20 of 255 grey levels. Equality cannot be asked for,
        // because scaling and JPEG compression change the pixels.
        QVERIFY2(diff / (part.width() * part.height()) < 20, qPrintable(QString::number(diff / (part.width() * part.height()))));
    }

    void scenePictureErrors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("unknownId");
        QTest::addColumn<int>("rc");
        QTest::newRow("unknown id") << 1 << 1 << true << 2120;
        QTest::newRow("alarm picture of a plain snapshot") << 2 << 1 << false << 2120;
        QTest::newRow("pass picture of a plain snapshot") << 2 << 0 << false << 0;
        QTest::newRow("alarm picture of a no-match") << 1 << 1 << false << 0;
        QTest::newRow("bad type") << 1 << 5 << false << int(SVC_ERR_INVALID_PARAM);
    }
    void scenePictureErrors()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(bool, unknownId);
        QFETCH(int, rc);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        CFaceRecordLogInfo rec;
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, kind, 0, &rec), 0);
        CPicFile pic;
        // A name left from an earlier picture must not survive a failed call, or a caller could
        // take the old picture for the new one.
        pic.strFileName = QStringLiteral("old");
        // The record just raised has the newest id and the generator stands still, so the next
        // number belongs to no record yet.
        QCOMPARE(m_svc->FaceGetBigPicSingle(unknownId ? rec.lId + 1 : rec.lId, tagFaceImageType(type), pic), rc);
        QCOMPARE(pic.baData.isEmpty(), rc != 0);
        if (rc != 0)
            QVERIFY(pic.strFileName.isEmpty());
    }

    void scenePictureInjectedFailure()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        CFaceRecordLogInfo rec;
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 1, 0, &rec), 0);
        // The failure is set for one call: the first request answers 2121 and the second gives the
        // picture.
        svc_test::FailOperation("FaceGetBigPicSingle", 2121, 1);
        CPicFile pic;
        QCOMPARE(m_svc->FaceGetBigPicSingle(rec.lId, FACE_IMAGE_ALARM, pic), 2121);
        // This asks for more than isEmpty: an array that is empty but not null would fail here.
        QVERIFY(pic.baData.isNull());
        QCOMPARE(m_svc->FaceGetBigPicSingle(rec.lId, FACE_IMAGE_ALARM, pic), 0);
    }

    // Without permission 22 no face subscription is made (one log line)
    // and no scene picture is given.
    void rightOfLiveFaces_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("subscribed");
        QTest::addColumn<int>("pictureRc");
        QTest::newRow("22") << QList<int>{22} << 1 << 0;
        // Permission 23 is enough for the stored picture but not for live faces, so the two calls
        // do not check the same right.
        QTest::newRow("23") << QList<int>{23} << 0 << 0;
        QTest::newRow("20 only") << QList<int>{0, 20} << 0 << int(SVC_ERR_NO_PERMISSION);
    }
    void rightOfLiveFaces()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, subscribed);
        QFETCH(int, pictureRc);
        // The record is raised before the operator logs in, because two of the rows could not
        // subscribe to get one. The clear that follows keeps window 9 out of the list checked at
        // the end.
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(9)), 1);
        CFaceRecordLogInfo rec;
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 1, 0, &rec), 0);
        m_svc->SmartSubscribeClear();
        // Role 2 is the operator's; its permissions are set before the login that uses them.
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(permissions.begin(), permissions.end())), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        // The capture begins right before the call under test, so log lines of the earlier
        // subscription are not counted.
        svc_test::StartLogCapture();
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), subscribed);
        int refusals = 0;
        for (const svc_test::LogLine& l : svc_test::CapturedLog())
            refusals += l.text.contains(QLatin1String("SmartSubscribe")) ? 1 : 0;
        svc_test::StopLogCapture();
        QCOMPARE(refusals, subscribed ? 0 : 1);
        std::list<qint64> list;
        m_svc->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, list);
        QCOMPARE(int(list.size()), subscribed);
        CPicFile pic;
        QCOMPARE(m_svc->FaceGetBigPicSingle(rec.lId, FACE_IMAGE_ALARM, pic), pictureRc);
    }

    // A camera whose device went off sees nobody until it is back.
    void offlineCameraSeesNobody()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        // Device 101 carries A Entrance. The subscription stays in place while the device is off,
        // so faces come again below without a new one.
        QCOMPARE(svc_test::SetDeviceStatus(101, 0), 0);
        QCOMPARE(svc_test::AdvanceFaceGenerator(60000), 0);
        // Raising a result by hand is refused as well, with 2020, although the channel is still
        // subscribed.
        QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 1), 2020);
        QCOMPARE(svc_test::SetDeviceStatus(101, 1), 0);
        QVERIFY(svc_test::AdvanceFaceGenerator(20000) > 0);
    }

    // A logout ends the subscriptions of its login.
    void logoutEndsSubscriptions()
    {
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        // The second kind shows that the logout clears vehicle subscriptions too and not just
        // those for faces.
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kBEntrance, window(2)), 1);
        QCOMPARE(m_svc->SessionLogout(), 0);
        std::list<qint64> faces, vehicles;
        m_svc->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, faces);
        m_svc->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, vehicles);
        QVERIFY(faces.empty() && vehicles.empty());
        // Empty lists alone would not show that the generator has stopped, so it is advanced as
        // well.
        QCOMPARE(svc_test::AdvanceFaceGenerator(60000), 0);
    }

    // A role that loses permission 22 gets no more faces, even while a
    // pane is still subscribed.
    void rightLostStopsFaces()
    {
        QCOMPARE(svc_test::SetRolePermissions(2, {0, 22}), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, window(1)), 1);
        QVERIFY(svc_test::AdvanceFaceGenerator(20000) > 0);
        QCOMPARE(svc_test::SetRolePermissions(2, {0}), 0);
        // The pane is still subscribed, so the right has to be looked at again when results are
        // due and not just when subscribing.
        QCOMPARE(svc_test::AdvanceFaceGenerator(60000), 0);
    }

    // A face snapshot becomes a member: first the root library, then each
    // chosen library; without permission 20 the service refuses both.
    void snapshotToLibrary_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<bool>("withScene");
        QTest::addColumn<int>("rc");
        QTest::newRow("20, the face snapshot") << QList<int>{20, 22} << false << 0;
        QTest::newRow("20, cut out of the scene") << QList<int>{20, 22} << true << 0;
        QTest::newRow("22 only") << QList<int>{22} << false << int(SVC_ERR_NO_PERMISSION);
    }
    // Follows a face from a live result into the library: get its picture, add a member to the
    // root library, then assign a further library. A no-match is raised because it has an alarm
    // picture to cut the face from.
    void snapshotToLibrary()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(bool, withScene);
        QFETCH(int, rc);
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(permissions.begin(), permissions.end())), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, window(1)), 1);
        CFaceRecordLogInfo rec;
        QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &rec), 0);
        QByteArray picture = rec.oFacePic.baData;
        // A raised record may come without its cut-out, so the row that wants the snapshot falls
        // back to the scene too.
        if (withScene || picture.isEmpty()) {
            CPicFile scene;
            QCOMPARE(m_svc->FaceGetBigPicSingle(rec.lId, FACE_IMAGE_ALARM, scene), 0);
            const QImage img = QImage::fromData(scene.baData);
            // The record keeps its rectangle in ten-thousandths, so the size of the decoded image
            // is needed to turn it into pixels.
            const QImage face = img.copy(FaceScene::CutRect(img.size(), {rec.nFaceLeft, rec.nFaceTop,
                                                                         rec.nFaceRight, rec.nFaceBottom}));
            QBuffer buffer(&picture);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(face.save(&buffer, "JPG", 90));
        }
        CFaceInfo person;
        person.m_lIndex = 1;
        person.m_strName = "Seen At The Lobby";
        person.m_nIdType = 0;
        person.m_strIdNo = "LIVE0001";
        person.m_strBirthday = "19900102";
        person.m_strPicName = rec.oFacePic.strFileName;
        person.m_byPicData = picture;
        std::list<CFaceInfo> faces{person};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(kRoot, faces, results), rc);
        // A refused batch still reports on its face: one entry that carries the same code as the
        // call itself.
        QCOMPARE(int(results.size()), 1);
        QCOMPARE(results.front().nResult, rc);
        const qint64 memberId = results.front().lResultId;
        // After a refusal memberId stands for no new member. An existing member is used then, so
        // the second call is refused for the missing right and not for an unknown id.
        std::list<qint64> ids{rc == 0 ? memberId : Member(1)};
        std::list<CBatchTaskResult> assigned;
        QCOMPARE(m_svc->FaceWipeFaceInfo(ids, kVisitors, assigned), rc);
        if (rc != 0)
            return;
        CFaceInfo stored;
        QCOMPARE(m_svc->FaceGetMemberInfo(memberId, stored), 0);
        QCOMPARE(stored.m_strBirthday, std::string("19900102"));
        // A member can be in several libraries, and the second call must have put kVisitors on its
        // list.
        QVERIFY(std::find(stored.m_listLibId.begin(), stored.m_listLibId.end(), kVisitors) != stored.m_listLibId.end());
    }

private:
    // Belongs to the test object and not to a single test, since the service is given its address
    // in init and may call it until cleanup detaches it.
    ResultRecorder m_rec;
};

QTEST_GUILESS_MAIN(tst_FaceLive)
#include "tst_facelive.moc"
