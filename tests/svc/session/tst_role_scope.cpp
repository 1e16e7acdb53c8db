// A role written by the role editor: its cameras, inputs and walls limit
// every read by source, every wall and channel list (the network keyboard's,
// the maps' hot spots, decoder outputs and inputs) and every notice the
// session receives; the administrator sees everything.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/plan_run_util.h"
#include "tests/svc/store_statements.h"

#include "svc/access/access_testseam.h"
#include "svc/access/beans_access.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/behaviour/beans_behaviour.h"
#include "svc/download/beans_download.h"
#include "svc/emap/beans_emap.h"
#include "svc/netkb/beans_netkb.h"
#include "svc/behaviour/behaviour_testseam.h"
#include "svc/counting/beans_counting.h"
#include "svc/counting/counting_testseam.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/resultcode.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/beans_video.h"
#include "svc/wall/beans_wall.h"
#include "svc/wall/wall_testseam.h"

#include <QMutex>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <map>

namespace {

const N_TIME_T kNow = 1800000000;
const N_TIME_T kDay = 86400;
const char kPwd[] = "Scope_Pass1";

// The role's cameras: one of the NVR of building A, two single cameras.
const CHN_ID kEntrance = MakeChnId(1, 101);   // face, counting, analysis
const CHN_ID kLobbyPtz = MakeChnId(1, 201);   // face
const CHN_ID kBarrier = MakeChnId(1, 202);
// Cameras it does not hold: beside its own on the same NVR, and elsewhere.
const CHN_ID kLobby = MakeChnId(2, 101);      // face, counting, analysis
const CHN_ID kCorridor = MakeChnId(3, 101);   // face, analysis
const CHN_ID kBEntrance = MakeChnId(1, 102);  // face, counting
const CHN_ID kDoorContact = MakeChnId(9, 102);
const CHN_ID kMainDoor = MakeChnId(1, 601);
const CHN_ID kLobbyGate = MakeChnId(2, 601);

const QList<CHN_ID> kHeld{kEntrance, kLobbyPtz, kBarrier};
const QList<CHN_ID> kCameras{kEntrance, kLobbyPtz, kBarrier, kLobby, kCorridor, kBEntrance};

// A role of four cameras (Lobby PTZ, Parking Barrier, 朝阳前门, Roof
// Overview), the Main Wall (Decoder 1, outputs 1 to 4) and one input node.
const char kWalledUser[] = "walled";
const QList<CHN_ID> kFourCameras{MakeChnId(1, 201), MakeChnId(1, 202), MakeChnId(1, 203), MakeChnId(1, 204)};
const WALL_ID kMainWall = 1;
const WALL_ID kLargeWall = 2;                     // Decoder 2, outputs 1 to 9
const CHN_ID kInputHdmi = MakeChnId(201, 301);    // "Decoder 1 Input HDMI"
const DEV_ID kDecoders[] = {301, 302};

// The lists of a role's resources.
enum ListRead {
    KeyboardCameras,
    KeyboardWalls,
    MapSpots,
    MapPoints,
    SpotById,
    SpotOfChannel,
    MapsAndZones,
    TvWallOutputs,
    DecoderOutputs,
    DecoderOutputsByDevices,
    InputNodeInputs,
    SignalSources,
    DecoderInputs,
};

enum Read {
    AlarmPage,
    AlarmCount,
    AlarmById,
    AlarmAck,
    AlarmSnapshots,
    AlarmPopup,
    AlarmLinkLive,
    FaceRecords,
    FacePicture,
    VehicleRecords,
    VehiclePicture,
    FaceLive,
    FaceLiveNotice,
    Behaviour,
    Counting,
    DoorPassages,
    Recordings,
    RecordMonth,
    Snapshots,
    PlayRecorded,
    Walls,
    WallById,
    WallNotices,
    EmapNotices,
    EmapRelated,
    WallReads,
    WallOperations,
    WallChangedNotices,
};

// What the answers name: channels, sources (channels or devices) or walls.
enum Kind { Channels, Sources, WallIds };

// An alarm of the fixture.
struct Fired
{
    qint64 id;
    qint64 source;
    int type;
};

class AlarmProbe : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean* p) override
    {
        QMutexLocker lock(&mutex);
        alarms[p->lAlarmId] = p->lSourceId;
    }
    bool Has(qint64 id)
    {
        QMutexLocker lock(&mutex);
        return alarms.count(id) != 0;
    }
    QMutex mutex;
    std::map<qint64, qint64> alarms;   // id -> source
};

// The linked live views of the alarm pop-up (group 4 code 42).
class LinkProbe : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* p) override
    {
        if (p->nType != EVENT_ALARM_LINK_LIVE)
            return;
        const auto* alarm = reinterpret_cast<const CAlarmBean*>(p->lParam1);
        const auto* live = reinterpret_cast<const std::list<CLinkLiveBean>*>(p->lParam2);
        QMutexLocker lock(&mutex);
        QSet<qint64>& chns = views[alarm->lAlarmId];
        for (const CLinkLiveBean& l : *live)
            chns.insert(l.m_lChnId);
    }
    bool Has(qint64 id)
    {
        QMutexLocker lock(&mutex);
        return views.count(id) != 0;
    }
    QMutex mutex;
    std::map<qint64, QSet<qint64>> views;
};

// The channels of live face results (group 20 code 96).
class FaceProbe : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* p) override
    {
        if (p->nType != 96)
            return;
        const auto* rec = reinterpret_cast<const CFaceRecordLogInfo*>(p->lParam2);
        QMutexLocker lock(&mutex);
        chns.insert(rec->lChannelId);
        ids.insert(rec->lId);
    }
    bool Has(qint64 id)
    {
        QMutexLocker lock(&mutex);
        return ids.contains(id);
    }
    QMutex mutex;
    QSet<qint64> chns;
    QSet<qint64> ids;
};

// The walls of wall notices (codes 47 to 50), until the linked live view
// of an alarm of the role's entrance camera comes (group 4 code 42).
class WallProbe : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* p) override
    {
        QMutexLocker lock(&mutex);
        if (p->nType == EVENT_ALARM_LINK_LIVE) {
            if (reinterpret_cast<const CAlarmBean*>(p->lParam1)->lSourceId == kEntrance)
                done = true;
            return;
        }
        if (done)
            return;
        if (p->nType == EVENT_WALL_CHANGED || p->nType == EVENT_WALL_CHANGED_2) {
            plain.insert(p->lParam1);
            return;
        }
        if (p->nType < EVENT_WALL_SCENES_CHANGED || p->nType > EVENT_WALL_LEDS_CHANGED || !p->lParam1)
            return;
        for (const CEventRes& res : *reinterpret_cast<const std::list<CEventRes>*>(p->lParam1))
            walls.insert(res.lWallId);
    }
    bool Done()
    {
        QMutexLocker lock(&mutex);
        return done;
    }
    QMutex mutex;
    bool done = false;
    QSet<qint64> walls;
    QSet<qint64> plain;   // codes 45 and 46: lParam1 the wall
};

// The hot spots of map alarm notices (group 9 code 58), until the linked
// live view of an alarm of the role's entrance camera comes.
class EmapProbe : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* p) override
    {
        QMutexLocker lock(&mutex);
        if (p->nType == EVENT_ALARM_LINK_LIVE) {
            if (reinterpret_cast<const CAlarmBean*>(p->lParam1)->lSourceId == kEntrance)
                done = true;
            return;
        }
        if (!done && p->nType == EVENT_EMAP_ALARM_CHANGED)
            spots.insert(p->lParam2);
    }
    bool Done()
    {
        QMutexLocker lock(&mutex);
        return done;
    }
    QMutex mutex;
    bool done = false;
    QSet<qint64> spots;
};

void* window(int n)
{
    return reinterpret_cast<void*>(quintptr(0x3000 + n * 16));
}

CAlarmQueryCond allRecords()
{
    CAlarmQueryCond c;
    c.nCount = 5000;
    return c;
}

CAlarmQueryCond vehicleRecords()
{
    CAlarmQueryCond c;
    c.nCount = 100;
    return c;
}

} // namespace

class tst_RoleScope : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answeredOnlyForTheRole_data();
    void answeredOnlyForTheRole();
    void demoOperatorSeesEverything();
    void roleSaveKeepsWhatTheEditorCannotSee();
    void wallTheRoleAddsIsItsOwn();
    void listsHoldOnlyTheRoles_data();
    void listsHoldOnlyTheRoles();
    void scopeFollowsEveryChange_data();
    void scopeFollowsEveryChange();
    void scopeReadOncePerSession();

private:
    // The face, vehicle, counting and door records of the reads by source.
    void seedRecords();
    // What the list names (channels, walls, map elements' links or ids).
    QSet<qint64> listed(ListRead read);
    // Every element below the map (0: the top-level maps), depth first.
    void walkMaps(qint64 parent, std::list<CEmapPointBean>& out);
    // The alarms of the fixture, hidden sources first: id -> source.
    std::list<Fired> fireAlarms();
    // The ids the read answers for under the session.
    QSet<qint64> answered(Read read);
    // Whether the role sees what an answer names.
    static bool roleSees(Kind kind, qint64 id);
    // The cameras of the fixture the session's channel lists hold.
    QSet<qint64> listedCameras();
    int loginRole()
    {
        m_svc->SessionLogout();
        return m_svc->SessionLogin("127.0.0.1", 9000, "scoped", kPwd, LOGIN_FORM_SERVER, std::string());
    }

    std::list<Fired> m_alarms;
    qint64 m_roleId = 0;       // the role of "scoped"
    bool m_roleCase = false;   // the role's turn of a case
    std::list<CFaceRecordLogInfo> m_faces;
    std::list<CVehicleRecordLogInfo> m_vehicles;
    std::list<CEmapPointBean> m_adminSpots;   // every hot spot, as the administrator reads them
};

void tst_RoleScope::init()
{
    svc_test::SetClock([] { return kNow; });
    svc_test::SeedVcaHistory(true);
    svc_test::SetQuickPasswordHashes(true);
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    svc_test::SetAlarmRate(0);
    // Set up without a session: the installation's own work.
    CRoleBean role;
    role.strRoleName = QStringLiteral("Three cameras");
    for (CHN_ID chn : kHeld)
        role.mapChnPermission[chn] = 3;
    // Every right: what limits it here is its cameras and walls alone.
    for (int right = 0; right <= 38; ++right)
        role.lstRights.push_back(right);
    role.nRightsSet = 1;
    QCOMPARE(m_svc->addRoleElement(role), 0);
    m_roleId = role.nRoleId;
    CUserBean user;
    user.strUserName = "scoped";
    user.nUserLevel = 2;
    user.nRoleId = role.nRoleId;
    user.strPassword = kPwd;
    QCOMPARE(m_svc->UserAddElement(user), 0);
}

void tst_RoleScope::seedRecords()
{
    QCOMPARE(svc_test::SeedFaceRecords(600, 11), 0);
    unsigned total = 0;
    CAlarmQueryCond faces = allRecords();
    faces.lstItem.push_back({5, 7, std::string()});
    QCOMPARE(m_svc->FaceAlarmGetElement(faces, FACE_RECORD_PASS, total, m_faces), 0);
    QCOMPARE(svc_test::StoreVehicleRecords(400, kNow - kDay, kNow - 60, 3), 0);
    QCOMPARE(m_svc->VehicleRecordGetElement(vehicleRecords(), VEHICLE_RECORD_PASS, total, m_vehicles), 0);
    QCOMPARE(svc_test::StoreCounts({kEntrance, kLobby, kBEntrance}, kNow - kDay, kNow - kDay / 2), 0);
    QCOMPARE(svc_test::SetAcsPassages({{kNow - 600, kMainDoor, 0, QString()}, {kNow - 300, kLobbyGate, 1, QString()}}),
             0);
}

void tst_RoleScope::cleanup()
{
    m_alarms.clear();
    m_roleId = 0;
    m_roleCase = false;
    m_faces.clear();
    m_vehicles.clear();
    m_adminSpots.clear();
    LeaveDemoSite();
    svc_test::SetQuickPasswordHashes(false);
    svc_test::SeedVcaHistory(false);
    svc_test::SetAlarmRate(-1);
    svc_test::SetClock(nullptr);
}

std::list<Fired> tst_RoleScope::fireAlarms()
{
    std::list<Fired> fired;
    auto fire = [&fired](int type, qint64 source) {
        svc_test::AlarmSpec spec;
        spec.nAlarmType = type;
        spec.lSourceId = source;
        qint64 id = 0;
        if (svc_test::FireAlarm(spec, &id) == 0)
            fired.push_back({id, source, type});
    };
    fire(ALARM_TYPE_MOTION_START, kLobby);
    fire(ALARM_TYPE_MOTION_START, kBEntrance);
    fire(ALARM_TYPE_ALARM_INPUT_START, kDoorContact);
    fire(ALARM_TYPE_DEVICE_OFFLINE, 102);
    // Of the role: its device, and its cameras last.
    fire(ALARM_TYPE_DEVICE_OFFLINE, 101);
    fire(ALARM_TYPE_MOTION_START, kLobbyPtz);
    fire(ALARM_TYPE_MOTION_START, kEntrance);
    return fired;
}

bool tst_RoleScope::roleSees(Kind kind, qint64 id)
{
    switch (kind) {
    case Channels:
        return kHeld.contains(id);
    case Sources:
        // A held camera, or the device (or a channel other than a camera)
        // of a held camera's device.
        return kHeld.contains(id) || id == 101 || id == 201 || id == 202;
    case WallIds:
        return false;   // the role holds no wall
    }
    return false;
}

QSet<qint64> tst_RoleScope::answered(Read read)
{
    QSet<qint64> ids;
    switch (read) {
    case AlarmPage: {
        std::list<CAlarmBean> page;
        if (m_svc->AlarmQueryElement(allRecords(), page) == 0)
            for (const CAlarmBean& a : page)
                ids.insert(a.lSourceId);
        break;
    }
    case AlarmCount: {
        // The count of a search counts what its pages list.
        unsigned total = 0;
        std::list<CAlarmBean> page;
        if (m_svc->AlarmQueryElement(allRecords(), total) == 0 && m_svc->AlarmQueryElement(allRecords(), page) == 0
            && total == page.size())
            for (const CAlarmBean& a : page)
                ids.insert(a.lSourceId);
        else
            ids.insert(-1);
        break;
    }
    case AlarmById:
        for (const Fired& a : m_alarms) {
            CAlarmBean alarm;
            if (m_svc->AlarmGetElement(a.id, alarm) == 0)
                ids.insert(alarm.lSourceId);
        }
        break;
    case AlarmSnapshots:
        for (const Fired& a : m_alarms) {
            std::list<CAlarmSnapshotPic> pics;
            if (m_svc->AlarmFindAlarmSnapShotURL(a.source, kNow, a.type, 0, pics) == 0 && !pics.empty()) {
                const QString path = m_dir->filePath(QStringLiteral("snap_%1_%2").arg(a.id).arg(pics.size()));
                if (m_svc->AlarmSaveSnapshotFile(pics.front().strUrl, path) == 0
                    && QFileInfo::exists(path + QStringLiteral(".jpg")))
                    ids.insert(a.source);
                else
                    ids.insert(-1);
            }
        }
        break;
    case AlarmAck:
        for (const Fired& a : m_alarms) {
            std::list<qint64> one{a.id};
            const int rc = m_svc->AlarmCheck(one, "seen");
            if (rc == 0)
                ids.insert(a.source);
            else if (rc != SVC_ERR_NO_PERMISSION)
                ids.insert(-1);
        }
        // A refused acknowledgement changed nothing.
        m_svc->SessionLogout();
        for (const Fired& a : m_alarms) {
            CAlarmBean stored;
            if (m_svc->AlarmGetElement(a.id, stored) != 0 || stored.bConfirmed != ids.contains(a.source))
                ids.insert(-2);
        }
        break;
    case AlarmPopup: {
        AlarmProbe probe;
        m_svc->AlarmAttachEvent(&probe);
        const auto fired = fireAlarms();
        // Delivered in order: when the last has come, every other has.
        if (!fired.empty() && QTest::qWaitFor([&] { return probe.Has(fired.back().id); }, 20000)) {
            QMutexLocker lock(&probe.mutex);
            for (const auto& a : probe.alarms)
                ids.insert(a.second);
        }
        m_svc->AlarmDetachEvent(&probe);
        break;
    }
    case AlarmLinkLive: {
        LinkProbe probe;
        m_svc->AttachServiceEvent(&probe, EVENT_GROUP_ALARM_POPUP);
        const auto fired = fireAlarms();
        if (!fired.empty() && QTest::qWaitFor([&] { return probe.Has(fired.back().id); }, 20000)) {
            QMutexLocker lock(&probe.mutex);
            for (const auto& v : probe.views)
                ids.unite(v.second);
        }
        m_svc->DetachServiceEvent(&probe, EVENT_GROUP_ALARM_POPUP);
        break;
    }
    case FaceRecords: {
        unsigned total = 0;
        std::list<CFaceRecordLogInfo> records;
        CAlarmQueryCond c = allRecords();
        c.lstItem.push_back({5, 7, std::string()});
        if (m_svc->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, records) == 0 && total == records.size())
            for (const CFaceRecordLogInfo& r : records)
                ids.insert(r.lChannelId);
        break;
    }
    case FacePicture:
        // One picture answered is enough for a channel: drawing each costs.
        for (const CFaceRecordLogInfo& r : m_faces) {
            if (ids.contains(r.lChannelId))
                continue;
            CPicFile pic;
            if (m_svc->FaceGetBigPicSingle(r.lId, FACE_IMAGE_PASS, pic) == 0 && !pic.baData.isEmpty())
                ids.insert(r.lChannelId);
        }
        break;
    case VehicleRecords: {
        unsigned total = 0;
        std::list<CVehicleRecordLogInfo> records;
        if (m_svc->VehicleRecordGetElement(vehicleRecords(), VEHICLE_RECORD_PASS, total, records) == 0)
            for (const CVehicleRecordLogInfo& r : records)
                ids.insert(r.lChannelId);
        break;
    }
    case VehiclePicture:
        for (const CVehicleRecordLogInfo& r : m_vehicles) {
            if (ids.contains(r.lChannelId))
                continue;
            CVehicleRecordLogInfo rec = r;
            if (m_svc->VehicleGetRecordPicSingle(rec) == 0 && !rec.baBigPicData.isEmpty())
                ids.insert(r.lChannelId);
        }
        break;
    case FaceLive: {
        int n = 0;
        for (CHN_ID chn : kCameras) {
            if (m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, chn, window(n++)) == 1)
                ids.insert(chn);
        }
        m_svc->SmartSubscribeClear();
        break;
    }
    case FaceLiveNotice: {
        // Subscribed before the login (nothing asked then), as a session
        // before this one may have left them.
        m_svc->SessionLogout();
        const QList<CHN_ID> faces{kLobby, kCorridor, kBEntrance, kLobbyPtz, kEntrance};
        int n = 0;
        for (CHN_ID chn : faces)
            m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, chn, window(n++));
        const std::string user = m_roleCase ? "scoped" : "admin";
        if (m_svc->SessionLogin("127.0.0.1", 9000, user, m_roleCase ? kPwd : "123456", LOGIN_FORM_SERVER,
                                std::string())
            != 0) {
            ids.insert(-1);
            break;
        }
        FaceProbe probe;
        m_svc->AttachServiceEvent(&probe, EVENT_GROUP_FACE_LIVE);
        CFaceRecordLogInfo last;
        for (CHN_ID chn : faces)
            svc_test::RaiseFaceResult(chn, CFaceRecordLogInfo::kSnapOnly, 0, &last);
        // Delivered in order: when the last has come, every other has.
        if (last.lId > 0 && QTest::qWaitFor([&] { return probe.Has(last.lId); }, 20000)) {
            QMutexLocker lock(&probe.mutex);
            ids = probe.chns;
        }
        m_svc->DetachServiceEvent(&probe, EVENT_GROUP_FACE_LIVE);
        m_svc->SmartSubscribeClear();
        break;
    }
    case Behaviour: {
        const auto type = static_cast<tagAlarmType>(904);
        auto search = [&](const QList<qint64>& chns) {
            CBehaviorStartCond c;
            c.lstChnId = chns;
            c.nChnCount = chns.size();
            c.nStartTime = kNow - 7 * kDay;
            c.nEndTime = kNow;
            unsigned handle = 0;
            if (m_svc->BehaviorSearchStart(type, c, handle) != 0)
                return;
            unsigned progress = 0;
            if (!QTest::qWaitFor(
                    [&] { return m_svc->BehaviorGetSearchPro(type, handle, progress) != 0 || progress == 100; }, 20000))
                ids.insert(-1);
            CBehaviorSearchResult res;
            if (progress == 100 && m_svc->BehaviorGetSearchData(type, CBehaviorSearchInfo(handle, 1000, 0), res) == 0)
                for (const CBehaviorPicData& p : res.lstPicData)
                    ids.insert(p.lChnId);
            m_svc->BehaviorSearchStop(type, handle);
        };
        search({kEntrance, kLobby, kCorridor});
        search({kLobby});
        break;
    }
    case Counting: {
        auto search = [&](const std::list<qint64>& chns) {
            CTrafficStatisticsCond c;
            c.lstChnId = chns;
            c.nStatMode = 2;
            c.nReportType = ReportType::kByHour;
            c.nStartTime = kNow - kDay;
            c.nEndTime = kNow;
            qint64 id = 0;
            if (m_svc->AvSearchPassengerFlow(c, id) != 0)
                return;
            unsigned progress = 0;
            if (!QTest::qWaitFor(
                    [&] { return m_svc->AvGetTreafficSearchPro(id, progress) != 0 || progress == 100; }, 20000))
                ids.insert(-1);
            std::list<CTrafficStatisticsData> out;
            if (progress == 100 && m_svc->AvGetTrafficData(id, out) == 0)
                for (const CTrafficStatisticsData& d : out)
                    ids.insert(d.lChnId);
            m_svc->AvStopTrafficSearch(id);
        };
        search({kEntrance, kLobby, kBEntrance});
        search({kBEntrance});
        break;
    }
    case DoorPassages: {
        std::list<CAcsPersonInoutRrecord> records;
        unsigned total = 0;
        CAlarmQueryCond c = allRecords();
        if (m_svc->AcsFindInoutRecord(c, records, total) == 0 && total == records.size())
            for (const CAcsPersonInoutRrecord& r : records)
                ids.insert(r.lDoorId);
        std::list<CAcsPersonInoutRrecord> after;
        if (m_svc->AcsFindInoutRecordAfter(c, 0, 0, 100, after) == 0)
            for (const CAcsPersonInoutRrecord& r : after)
                ids.insert(r.lDoorId);
        break;
    }
    case Recordings:
        for (CHN_ID chn : kCameras) {
            std::list<CRecordBean> records;
            std::list<CPlaybackLockInfo> locks;
            std::string words;
            std::list<CPlaybackTagInfo> tags;
            if (m_svc->AvSearchRecord(chn, RECSRC_CENTER, RECTYPE_ALL, kNow - kDay, kNow, records) == 0)
                ids.insert(chn);
            if (m_svc->AvSearchLockedRecord(chn, kNow - kDay, kNow, RECSRC_CENTER, locks) == 0)
                ids.insert(chn);
            if (m_svc->AvSearchRecordTags(chn, RECSRC_CENTER, kNow - kDay, kNow, words, tags) == 0)
                ids.insert(chn);
        }
        break;
    case RecordMonth:
        for (CHN_ID chn : kCameras) {
            CRecMonthInfo info;
            info.lstChnId = {chn};
            info.nRecordSrc = RECSRC_CENTER;
            info.nYear = 2027;
            info.nMonth = 1;
            CRecMonthResult result;
            if (m_svc->AvQureryRecordMonthStatus(info, result) == 0)
                ids.insert(chn);
        }
        break;
    case Snapshots: {
        std::map<qint64, std::list<CSnapBean>> snaps;
        const std::list<qint64> chns(kCameras.begin(), kCameras.end());
        if (m_svc->AvSearchSnap(chns, kNow - kDay, kNow, snaps) == 0)
            for (const auto& s : snaps)
                ids.insert(s.first);
        break;
    }
    case PlayRecorded: {
        int n = 0;
        for (CHN_ID chn : kCameras) {
            void* hwnd = window(n++);
            // Refused before anything opens; otherwise it plays or says why.
            if (m_svc->AvPlayTransByTime(hwnd, chn, kNow - 3600, kNow, RECSRC_CENTER, 0) != SVC_ERR_NO_PERMISSION)
                ids.insert(chn);
            m_svc->AvStopPlay(hwnd);
            if (m_svc->AvPlayLive(chn, hwnd, 0) != SVC_ERR_NO_PERMISSION)
                ids.insert(chn);
            m_svc->AvStopPlay(hwnd);
            // An empty span: refused before a task begins, or answered 2.
            if (m_svc->AvRecordStartDownload(chn, RECSRC_CENTER, RECTYPE_ALL, kNow, kNow, DOWNLOAD_SPEED_NORMAL)
                != SVC_ERR_NO_PERMISSION)
                ids.insert(chn);
        }
        break;
    }
    case Walls: {
        std::list<CVideoWallInfo> walls;
        if (m_svc->VideoWallGetList(walls) == 0)
            for (const CVideoWallInfo& w : walls)
                ids.insert(w.lWallId);
        break;
    }
    case WallNotices: {
        // A scene plan of every wall, started without a session: the
        // service's own switching tells the walls' notices too.
        static std::atomic<N_TIME_T> now{kNow};
        now = kNow;
        svc_test::SetClock([] { return now.load(); });
        if (!m_roleCase) {
            m_svc->SessionLogout();
            for (WALL_ID wall : {1, 2, 3}) {
                CVideoWallSceneInfo one, two;
                one.m_strName = "Plan one";
                two.m_strName = "Plan two";
                if (m_svc->VideoWallAddScene(wall, one) != 0 || m_svc->VideoWallAddScene(wall, two) != 0)
                    continue;
                CPatrolPlanInfo plan = plan_test::IntervalPlan("Rounds", {one.m_lSceneId, two.m_lSceneId});
                if (m_svc->ScenePlanAddElement(wall, plan) == 0)
                    m_svc->ScenePlanCtrled(wall, plan_test::PlanCtrl(plan.lPlanId, SEQ_PLAN_CTRL_START));
            }
            if (demo_service::LoginAdmin() != 0)
                ids.insert(-1);
        }
        WallProbe probe;
        std::list<tagEventGroup> groups{EVENT_GROUP_WALL, EVENT_GROUP_ALARM_POPUP};
        m_svc->AttachServiceEvent(&probe, groups);
        now = kNow + (m_roleCase ? 70 : 35);
        svc_test::StepScenePlans();
        // A window locked and unlocked on every wall, then an alarm of the
        // role's camera: its live view comes after the walls' notices.
        for (WALL_ID wall : {1, 2, 3}) {
            std::list<CVideoWallSceneWndBean> wnds;
            m_svc->VideoWallGetSceneWndList(wall, wnds);
            if (!wnds.empty()) {
                m_svc->VideoWallSetLocked(wall, wnds.front().m_nWndId, 1);
                m_svc->VideoWallSetLocked(wall, wnds.front().m_nWndId, 0);
            }
        }
        svc_test::AlarmSpec spec;
        spec.lSourceId = kEntrance;
        if (svc_test::FireAlarm(spec) == 0 && QTest::qWaitFor([&] { return probe.Done(); }, 20000)) {
            QMutexLocker lock(&probe.mutex);
            ids += probe.walls;
        }
        m_svc->DetachServiceEvent(&probe, groups);
        svc_test::SetClock([] { return kNow; });
        break;
    }
    case EmapNotices: {
        EmapProbe probe;
        std::list<tagEventGroup> groups{EVENT_GROUP_EMAP, EVENT_GROUP_ALARM_POPUP};
        m_svc->AttachServiceEvent(&probe, groups);
        // The role's entrance camera fires last: its live view ends the notices.
        const auto fired = fireAlarms();
        if (!fired.empty() && QTest::qWaitFor([&] { return probe.Done(); }, 20000)) {
            QMutexLocker lock(&probe.mutex);
            for (qint64 spot : probe.spots) {
                CEmapPointBean point;
                ids.insert(m_svc->EmapGetElement(spot, point) == 0 ? point.lLinkId : -1);
            }
        }
        m_svc->DetachServiceEvent(&probe, groups);
        break;
    }
    case EmapRelated: {
        std::map<qint64, qint64> sourceOf;
        for (const Fired& a : m_alarms)
            sourceOf[a.id] = a.source;
        std::list<CEmapPointBean> maps;
        m_svc->EmapGetHotZone(0, maps);
        for (const CEmapPointBean& map : maps) {
            std::list<qint64> alarms;
            m_svc->EmapGetRelatedAlarm(map.lId, alarms);
            for (qint64 id : alarms) {
                if (sourceOf.count(id))
                    ids.insert(sourceOf[id]);
            }
        }
        break;
    }
    case WallReads:
        for (WALL_ID wall : {1, 2, 3}) {
            std::list<CVideoWallSceneInfo> scenes;
            std::list<CVideoWallSceneWndBean> wnds;
            std::list<CVideoWallLEDBean> leds;
            QList<CVideoWallBaseMapStatus> pictures;
            std::list<CPatrolPlanInfo> plans;
            CVideoWallSceneInfo current;
            for (int rc : {m_svc->VideoWallGetSceneList(wall, scenes), m_svc->VideoWallGetSceneWndList(wall, wnds),
                           m_svc->VideoWallGetLEDList(wall, leds), m_svc->VideoWallGetBaseMapList(wall, pictures),
                           m_svc->ScenePlanGetList(wall, plans)}) {
                if (rc == 0)
                    ids.insert(wall);
                else if (rc != SVC_ERR_NO_PERMISSION)
                    ids.insert(-1);
            }
            if (m_svc->VideoWallGetCurSceneInfo(wall, current) == 0)
                ids.insert(wall);
            if (!scenes.empty() || !wnds.empty() || !leds.empty() || !pictures.empty() || !plans.empty())
                ids.insert(wall);
        }
        break;
    case WallOperations: {
        // The windows as stored, read without a session.
        m_svc->SessionLogout();
        std::map<WALL_ID, CVideoWallSceneWndBean> first;
        for (WALL_ID wall : {1, 2, 3}) {
            std::list<CVideoWallSceneWndBean> wnds;
            if (m_svc->VideoWallGetSceneWndList(wall, wnds) == 0 && !wnds.empty())
                first[wall] = wnds.front();
        }
        if (m_roleCase ? loginRole() != 0 : demo_service::LoginAdmin() != 0) {
            ids.insert(-1);
            break;
        }
        std::map<WALL_ID, int> rcs;
        for (const auto& w : first)
            rcs[w.first] = m_svc->VideoWallSetLocked(w.first, w.second.m_nWndId, w.second.m_nLocked ? 0 : 1);
        // A refused change changed nothing; an answered one changed the window.
        m_svc->SessionLogout();
        for (const auto& w : first) {
            CVideoWallSceneWndBean now;
            m_svc->VideoWallGetSceneWnd(w.first, w.second.m_nWndId, now);
            const int rc = rcs[w.first];
            if (rc == 0 && now.m_nLocked != w.second.m_nLocked)
                ids.insert(w.first);
            else if (rc != SVC_ERR_NO_PERMISSION || now.m_nLocked != w.second.m_nLocked)
                ids.insert(-2);
        }
        break;
    }
    case WallChangedNotices: {
        WallProbe probe;
        std::list<tagEventGroup> groups{EVENT_GROUP_WALL, EVENT_GROUP_ALARM_POPUP};
        m_svc->AttachServiceEvent(&probe, groups);
        // The KVM control of each wall reported on and off, then an alarm of
        // the role's camera: its live view comes after the walls' notices.
        for (WALL_ID wall : {1, 2, 3}) {
            if (svc_test::SetWallKvmControl(wall, true) == 0)
                svc_test::SetWallKvmControl(wall, false);
        }
        svc_test::AlarmSpec spec;
        spec.lSourceId = kEntrance;
        if (svc_test::FireAlarm(spec) == 0 && QTest::qWaitFor([&] { return probe.Done(); }, 20000)) {
            QMutexLocker lock(&probe.mutex);
            ids = probe.plain;
        }
        m_svc->DetachServiceEvent(&probe, groups);
        break;
    }
    case WallById:
        for (WALL_ID id : {1, 2, 3}) {
            CVideoWallInfo wall;
            if (m_svc->VideoWallGetWall(id, wall) == 0)
                ids.insert(wall.lWallId);
        }
        break;
    }
    return ids;
}

void tst_RoleScope::answeredOnlyForTheRole_data()
{
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("roleGetsSome");

    QTest::newRow("alarm records") << int(AlarmPage) << int(Sources) << true;
    QTest::newRow("alarm record count") << int(AlarmCount) << int(Sources) << true;
    QTest::newRow("alarm by id") << int(AlarmById) << int(Sources) << true;
    QTest::newRow("alarm snapshots") << int(AlarmSnapshots) << int(Sources) << true;
    QTest::newRow("alarm acknowledgement") << int(AlarmAck) << int(Sources) << true;
    QTest::newRow("alarm pop-up notice") << int(AlarmPopup) << int(Sources) << true;
    QTest::newRow("alarm linked live view notice") << int(AlarmLinkLive) << int(Channels) << true;
    QTest::newRow("face records") << int(FaceRecords) << int(Channels) << true;
    QTest::newRow("face record picture") << int(FacePicture) << int(Channels) << true;
    QTest::newRow("vehicle records") << int(VehicleRecords) << int(Channels) << true;
    QTest::newRow("vehicle record picture") << int(VehiclePicture) << int(Channels) << true;
    QTest::newRow("face live notice") << int(FaceLiveNotice) << int(Channels) << true;
    QTest::newRow("face live subscription") << int(FaceLive) << int(Channels) << true;
    QTest::newRow("behaviour search") << int(Behaviour) << int(Channels) << true;
    QTest::newRow("people counting search") << int(Counting) << int(Channels) << true;
    QTest::newRow("door passages") << int(DoorPassages) << int(Sources) << false;
    QTest::newRow("recordings, locks and tags") << int(Recordings) << int(Channels) << true;
    QTest::newRow("recording month") << int(RecordMonth) << int(Channels) << true;
    QTest::newRow("snapshots") << int(Snapshots) << int(Channels) << true;
    QTest::newRow("live and recorded play, download") << int(PlayRecorded) << int(Channels) << true;
    QTest::newRow("wall list") << int(Walls) << int(WallIds) << false;
    QTest::newRow("wall notices") << int(WallNotices) << int(WallIds) << false;
    QTest::newRow("wall by id") << int(WallById) << int(WallIds) << false;
    QTest::newRow("wall reads by id") << int(WallReads) << int(WallIds) << false;
    QTest::newRow("wall operations") << int(WallOperations) << int(WallIds) << false;
    QTest::newRow("wall changed notices") << int(WallChangedNotices) << int(WallIds) << false;
    QTest::newRow("map alarm notices") << int(EmapNotices) << int(Sources) << true;
    QTest::newRow("map alarms of an element") << int(EmapRelated) << int(Sources) << true;
}

void tst_RoleScope::answeredOnlyForTheRole()
{
    QFETCH(int, read);
    QFETCH(int, kind);
    QFETCH(bool, roleGetsSome);
    const Read r = static_cast<Read>(read);
    seedRecords();
    const bool byNotice = r == AlarmPopup || r == AlarmLinkLive || r == EmapNotices;
    if (!byNotice)
        m_alarms = fireAlarms();

    // The administrator is answered for what the role does not see too.
    QCOMPARE(demo_service::LoginAdmin(), 0);
    const QSet<qint64> all = answered(r);
    QVERIFY2(!all.contains(-1) && !all.contains(-2), "the administrator's answers are whole");
    QVERIFY(std::any_of(all.begin(), all.end(), [kind](qint64 id) { return !roleSees(Kind(kind), id); }));
    if (r == AlarmAck) {
        // Acknowledged now: the role's turn needs alarms not yet acknowledged.
        m_alarms = fireAlarms();
    }

    m_roleCase = true;
    QCOMPARE(loginRole(), 0);
    const QSet<qint64> mine = answered(r);
    QVERIFY2(!mine.contains(-1), "a read answers or refuses with 5070");
    QVERIFY2(!mine.contains(-2), "a refused acknowledgement changes nothing");
    for (qint64 id : mine)
        QVERIFY2(roleSees(Kind(kind), id), qPrintable(QStringLiteral("answered for %1").arg(id)));
    QCOMPARE(!mine.isEmpty(), roleGetsSome);
}

// A role of the demo site (no role editor behind it) keeps every camera
// and wall.
void tst_RoleScope::demoOperatorSeesEverything()
{
    m_alarms = fireAlarms();
    QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    const QSet<qint64> sources = answered(AlarmPage);
    for (const Fired& a : m_alarms)
        QVERIFY(sources.contains(a.source));
    QCOMPARE(answered(Walls), (QSet<qint64>{1, 2, 3}));
    QVERIFY(answered(Recordings).contains(kLobby));
}

// The role editor of a limited user shows only its own cameras and walls:
// saving another role changes those and keeps the rest as stored.
void tst_RoleScope::roleSaveKeepsWhatTheEditorCannotSee()
{
    CRoleBean other;
    other.strRoleName = QStringLiteral("Lobby and more");
    other.mapChnPermission = {{kEntrance, 3}, {kLobbyPtz, 1}, {kLobby, 2}, {kCorridor, 1}};
    other.mapWallPermission = {{2, 1}};
    other.mapOperatorPermission = {{3, 2}};
    QCOMPARE(m_svc->addRoleElement(other), 0);

    QCOMPARE(loginRole(), 0);
    CRoleBean edited;
    edited.nRoleId = other.nRoleId;
    edited.strRoleName = QStringLiteral("Lobby and more, edited");
    // What the editor shows and sends: the own cameras only, one changed,
    // one taken away, one given.
    edited.mapChnPermission = {{kEntrance, 1}, {kBarrier, 2}};
    QCOMPARE(m_svc->modifyRoleElement(edited), 0);

    m_svc->SessionLogout();
    CRoleBean stored;
    QCOMPARE(m_svc->getRoleBeanByID(other.nRoleId, stored), 0);
    QCOMPARE(stored.strRoleName, edited.strRoleName);
    const std::map<qint64, int> chns{{kEntrance, 1}, {kBarrier, 2}, {kLobby, 2}, {kCorridor, 1}};
    QCOMPARE(stored.mapChnPermission, chns);
    QCOMPARE(stored.mapWallPermission, other.mapWallPermission);
    QCOMPARE(stored.mapOperatorPermission, other.mapOperatorPermission);

    // A level of a camera it does not hold is still refused, changing nothing.
    QCOMPARE(loginRole(), 0);
    edited.mapChnPermission = {{kLobby, 3}};
    QCOMPARE(m_svc->modifyRoleElement(edited), int(SVC_ERR_NO_PERMISSION));
    m_svc->SessionLogout();
    QCOMPARE(m_svc->getRoleBeanByID(other.nRoleId, stored), 0);
    QCOMPARE(stored.mapChnPermission, chns);
}

// A wall the role's session adds is listed, read and worked for it; the
// walls of the installation stay hidden.
void tst_RoleScope::wallTheRoleAddsIsItsOwn()
{
    std::list<CRoleBean> roles;
    QCOMPARE(m_svc->getRoleList(roles), 0);
    const auto role = std::find_if(roles.begin(), roles.end(),
                                   [](const CRoleBean& r) { return r.strRoleName == QStringLiteral("Three cameras"); });
    QVERIFY(role != roles.end());
    CRoleBean editsWalls;
    QCOMPARE(m_svc->getRoleBeanByID(role->nRoleId, editsWalls), 0);
    editsWalls.nWallManage = 1;
    QCOMPARE(m_svc->modifyRoleElement(editsWalls), 0);

    QCOMPARE(loginRole(), 0);
    CVideoWallInfo wall;
    wall.lWallId = -1;
    wall.nType = VIDEOWALL_TYPE_DECODER;
    wall.strName = "Barrier Wall";
    wall.nRows = 1;
    wall.nColumns = 2;
    wall.nVideoFmt = 20;
    for (int out : {1, 2}) {
        CVideoWallBindInfo bind;
        bind.lChnId = MakeChnId(out, 301);
        wall.mapBind[out] = bind;
    }
    QCOMPARE(m_svc->VideoWallAddWall(wall), 0);
    QVERIFY(wall.lWallId > 3);

    std::list<CVideoWallInfo> walls;
    QCOMPARE(m_svc->VideoWallGetList(walls), 0);
    QCOMPARE(int(walls.size()), 1);
    QCOMPARE(walls.front().lWallId, wall.lWallId);
    CVideoWallInfo stored;
    QCOMPARE(m_svc->VideoWallGetWall(wall.lWallId, stored), 0);
    CVideoWallSceneWndInfo wnd;
    wnd.m_nLayout = 1;
    wnd.m_rcWnd = QRectF(0, 0, 1920, 1080);
    QCOMPARE(m_svc->VideoWallAddSceneWnd(wall.lWallId, wnd), 0);
    std::list<CVideoWallSceneWndBean> wnds;
    QCOMPARE(m_svc->VideoWallGetSceneWndList(wall.lWallId, wnds), 0);
    QCOMPARE(int(wnds.size()), 1);

    // Its role holds the wall at the editor's level, nothing more.
    m_svc->SessionLogout();
    CRoleBean full;
    QCOMPARE(m_svc->getRoleBeanByID(role->nRoleId, full), 0);
    QCOMPARE(full.mapWallPermission, (std::map<qint64, int>{{wall.lWallId, 1}}));
    QVERIFY(full.mapOperatorPermission.empty());
}

void tst_RoleScope::walkMaps(qint64 parent, std::list<CEmapPointBean>& out)
{
    std::list<CEmapPointBean> children;
    m_svc->EmapGetHotZone(parent, children);
    for (const CEmapPointBean& p : children) {
        out.push_back(p);
        if (p.bMap)
            walkMaps(p.lId, out);
    }
}

QSet<qint64> tst_RoleScope::listed(ListRead read)
{
    QSet<qint64> ids;
    auto channels = [&ids](const std::list<CChannelBean>& lst) {
        for (const CChannelBean& c : lst)
            ids.insert(c.lChnId);
    };
    switch (read) {
    case KeyboardCameras: {
        std::list<CNetKBCameraInfo> cameras;
        if (m_svc->NetKBGetCamera(cameras) == 0)
            for (const CNetKBCameraInfo& c : cameras)
                ids.insert(c.lCameraId);
        break;
    }
    case KeyboardWalls: {
        std::list<CNetKBTKWallInfo> walls;
        if (m_svc->NetKBGetTKWall(walls) == 0)
            for (const CNetKBTKWallInfo& w : walls)
                ids.insert(w.lWallId);
        break;
    }
    case MapSpots:
    case MapsAndZones: {
        std::list<CEmapPointBean> all;
        walkMaps(0, all);
        for (const CEmapPointBean& p : all) {
            if (bool(p.bMap) == (read == MapsAndZones))
                ids.insert(read == MapsAndZones ? p.lId : p.lLinkId);
        }
        if (m_adminSpots.empty()) {
            for (const CEmapPointBean& p : all) {
                if (!p.bMap)
                    m_adminSpots.push_back(p);
            }
        }
        break;
    }
    case MapPoints: {
        // What the map view draws: the elements of each map read by its id.
        std::list<CEmapPointBean> all;
        walkMaps(0, all);
        for (const CEmapPointBean& m : all) {
            CEmapBean map;
            if (m.bMap && m_svc->EmapGetElement(m.lId, map) == 0)
                for (const CEmapPointBean& p : map.lstPoints)
                    if (!p.bMap)
                        ids.insert(p.lLinkId);
        }
        break;
    }
    case SpotById:
    case SpotOfChannel:
        if (m_adminSpots.empty())
            listed(MapSpots);
        for (const CEmapPointBean& spot : m_adminSpots) {
            CEmapPointBean point;
            const int rc = read == SpotById ? m_svc->EmapGetElement(spot.lId, point)
                                            : m_svc->EmapGetRelatedPoint(spot.lLinkId, point);
            if (rc == 0 && point.lLinkId == spot.lLinkId)
                ids.insert(point.lLinkId);
            else if (rc != SVC_ERR_NOT_FOUND || point.lId != CEmapPointBean().lId)
                ids.insert(-1);
        }
        break;
    case TvWallOutputs: {
        std::list<COrgBean> tops;
        m_svc->OrgGetOrgList(0, tops);
        for (const COrgBean& org : tops) {
            std::list<CChannelBean> lst;
            if (org.strCode == "$$ORG_TVWall" && m_svc->OrgGetLogicChnList(org.lOrgId, CHANNEL_TYPE_DECODER_OUTPUT, 0, lst) == 0)
                channels(lst);
        }
        break;
    }
    case DecoderOutputs:
    case DecoderInputs:
        for (DEV_ID dev : kDecoders) {
            for (tagChannelType type : read == DecoderOutputs
                                           ? std::list<tagChannelType>{CHANNEL_TYPE_DECODER_OUTPUT}
                                           : std::list<tagChannelType>{CHANNEL_TYPE_LOCAL_INPUT, CHANNEL_TYPE_LOCAL_INPUT_2}) {
                std::list<CChannelBean> lst;
                if (m_svc->DevGetChannelList(dev, type, 0, lst) == 0)
                    channels(lst);
            }
        }
        break;
    case DecoderOutputsByDevices: {
        std::map<qint64, std::list<CChannelBean>> byDevice;
        if (m_svc->DevGetChannelList(QSet<qint64>{301, 302}, CHANNEL_TYPE_DECODER_OUTPUT, 0, byDevice) == 0)
            for (const auto& e : byDevice)
                channels(e.second);
        break;
    }
    case InputNodeInputs:
        // The "Input Node" folder of the channel trees.
        for (tagChannelType type : {CHANNEL_TYPE_LOCAL_INPUT, CHANNEL_TYPE_LOCAL_INPUT_2}) {
            std::list<CChannelBean> lst;
            if (m_svc->OrgGetLogicChnList(3, type, 0, lst) == 0)
                channels(lst);
        }
        break;
    case SignalSources:
        // The role editor's "Encode" folder.
        for (ORG_ID org : {1, 3}) {
            std::list<CChannelBean> lst;
            if (m_svc->OrgGetExtChnList(org, CHANNEL_TYPE_SIGNAL_SOURCE, 0, lst) == 0)
                channels(lst);
        }
        break;
    }
    return ids;
}

void tst_RoleScope::listsHoldOnlyTheRoles_data()
{
    QTest::addColumn<int>("read");
    QTest::addColumn<QSet<qint64>>("mine");   // empty: what the administrator reads
    QTest::addColumn<bool>("deleteLargeWall"); // the administrator then reads mine too

    const QSet<qint64> cameras(kFourCameras.begin(), kFourCameras.end());
    QSet<qint64> outputs;
    for (int no = 1; no <= 4; ++no)
        outputs << MakeChnId(no, 301);
    QSet<qint64> freeToo = outputs;
    for (int no = 1; no <= 9; ++no)
        freeToo << MakeChnId(no, 302);
    QTest::newRow("keyboard cameras") << int(KeyboardCameras) << QSet<qint64>{MakeChnId(1, 201)} << false;
    QTest::newRow("keyboard walls") << int(KeyboardWalls) << QSet<qint64>{kMainWall} << false;
    QTest::newRow("map resources: hot spots") << int(MapSpots) << cameras << false;
    QTest::newRow("map view: a map's elements") << int(MapPoints) << cameras << false;
    QTest::newRow("hot spot by id") << int(SpotById) << cameras << false;
    QTest::newRow("hot spot of a channel") << int(SpotOfChannel) << cameras << false;
    QTest::newRow("maps and hot zones stay") << int(MapsAndZones) << QSet<qint64>{} << false;
    QTest::newRow("TVWall folder: its wall's outputs") << int(TvWallOutputs) << outputs << false;
    QTest::newRow("decoder outputs") << int(DecoderOutputs) << outputs << false;
    QTest::newRow("decoder outputs of devices") << int(DecoderOutputsByDevices) << outputs << false;
    QTest::newRow("outputs of no wall stay") << int(DecoderOutputs) << freeToo << true;
    QTest::newRow("Input Node folder: its input") << int(InputNodeInputs) << QSet<qint64>{kInputHdmi} << false;
    QTest::newRow("signal sources: its input") << int(SignalSources) << QSet<qint64>{kInputHdmi} << false;
    QTest::newRow("decoder inputs: its input") << int(DecoderInputs) << QSet<qint64>{kInputHdmi} << false;
}

// The role's lists: the keyboard, the maps, the decoders' outputs and inputs
// answer only what it holds; the administrator reads them whole.
void tst_RoleScope::listsHoldOnlyTheRoles()
{
    QFETCH(int, read);
    QFETCH(QSet<qint64>, mine);
    QFETCH(bool, deleteLargeWall);
    CRoleBean role;
    role.strRoleName = QStringLiteral("Four cameras and a wall");
    for (CHN_ID chn : kFourCameras)
        role.mapChnPermission[chn] = 1;
    role.mapChnPermission[kInputHdmi] = 2;
    role.mapWallPermission[kMainWall] = 1;
    for (int right = 0; right <= 38; ++right)
        role.lstRights.push_back(right);
    role.nRightsSet = 1;
    QCOMPARE(m_svc->addRoleElement(role), 0);
    CUserBean user;
    user.strUserName = kWalledUser;
    user.nUserLevel = 2;
    user.nRoleId = role.nRoleId;
    user.strPassword = kPwd;
    QCOMPARE(m_svc->UserAddElement(user), 0);
    if (deleteLargeWall) {
        // Its outputs then belong to no wall.
        CBatchTaskResult item;
        item.lId = kLargeWall;
        std::list<CBatchTaskResult> walls{item};
        QCOMPARE(m_svc->VideoWallDelWall(walls), 0);
    }

    QCOMPARE(demo_service::LoginAdmin(), 0);
    const QSet<qint64> all = listed(ListRead(read));
    QVERIFY(!all.contains(-1));
    if (mine.isEmpty() || deleteLargeWall)
        QCOMPARE(all, mine.isEmpty() ? all : mine);
    else
        QVERIFY2(all.contains(mine) && all != mine, "the administrator reads the whole list");
    if (mine.isEmpty())
        mine = all;

    m_svc->SessionLogout();
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, kWalledUser, kPwd, LOGIN_FORM_SERVER, std::string()), 0);
    QCOMPARE(listed(ListRead(read)), mine);
}

QSet<qint64> tst_RoleScope::listedCameras()
{
    QSet<qint64> devices;
    for (CHN_ID chn : kCameras)
        devices << DevIdOfChn(chn);
    std::map<qint64, std::list<CChannelBean>> byDevice;
    QSet<qint64> ids;
    if (m_svc->DevGetChannelList(devices, CHANNEL_TYPE_VIDEO, 0, byDevice) != 0)
        return {-1};
    for (const auto& e : byDevice) {
        for (const CChannelBean& c : e.second) {
            if (kCameras.contains(c.lChnId))
                ids << c.lChnId;
        }
    }
    return ids;
}

namespace {

enum ScopeChange {
    CameraGiven,     // another writer of the store gives the role a camera
    CameraTaken,     // and takes one away
    UserRole,        // the user's role changed between its sessions
    OtherUser,       // another user logs in over the session
};

} // namespace

void tst_RoleScope::scopeFollowsEveryChange_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QSet<qint64>>("after");

    const QSet<qint64> held(kHeld.begin(), kHeld.end());
    QTest::newRow("a camera given") << int(CameraGiven) << (held + QSet<qint64>{kLobby});
    QTest::newRow("a camera taken") << int(CameraTaken) << QSet<qint64>{kEntrance, kLobbyPtz};
    QTest::newRow("the user's role") << int(UserRole) << QSet<qint64>{kLobby, kCorridor};
    QTest::newRow("another user") << int(OtherUser) << QSet<qint64>{kLobby, kCorridor};
}

// The kept scope never outlives what it was read from: after a change of
// the role's channels or of the session's user and role the next reads
// answer the new scope.
void tst_RoleScope::scopeFollowsEveryChange()
{
    QFETCH(int, change);
    QFETCH(QSet<qint64>, after);
    CRoleBean other;
    other.strRoleName = QStringLiteral("Lobby and corridor");
    other.mapChnPermission = {{kLobby, 3}, {kCorridor, 3}};
    for (int right = 0; right <= 38; ++right)
        other.lstRights.push_back(right);
    other.nRightsSet = 1;
    QCOMPARE(m_svc->addRoleElement(other), 0);
    CUserBean second;
    second.strUserName = "second";
    second.nUserLevel = 2;
    second.nRoleId = other.nRoleId;
    second.strPassword = kPwd;
    QCOMPARE(m_svc->UserAddElement(second), 0);

    const QSet<qint64> held(kHeld.begin(), kHeld.end());
    QCOMPARE(loginRole(), 0);
    QCOMPARE(listedCameras(), held);
    QCOMPARE(answered(Recordings), held);

    switch (ScopeChange(change)) {
    case CameraGiven:
        QCOMPARE(svc_test::SetRoleChannels(m_roleId, {{kEntrance, 3}, {kLobbyPtz, 3}, {kBarrier, 3}, {kLobby, 1}}), 0);
        break;
    case CameraTaken:
        QCOMPARE(svc_test::SetRoleChannels(m_roleId, {{kEntrance, 3}, {kLobbyPtz, 3}}), 0);
        break;
    case UserRole: {
        m_svc->SessionLogout();
        std::list<CUserBean> users;
        QCOMPARE(m_svc->UserGetList(users), 0);
        const auto user = std::find_if(users.begin(), users.end(),
                                       [](const CUserBean& u) { return u.strUserName == "scoped"; });
        QVERIFY(user != users.end());
        user->nRoleId = other.nRoleId;
        QCOMPARE(m_svc->UserModifyElement(*user), 0);
        QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "scoped", kPwd, LOGIN_FORM_SERVER, std::string()), 0);
        break;
    }
    case OtherUser:
        QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "second", kPwd, LOGIN_FORM_SERVER, std::string()), 0);
        break;
    }
    QCOMPARE(listedCameras(), after);
    QCOMPARE(answered(Recordings), after);
}

// However many reads ask it, the role's scope is read from the store once
// for the session, and once again after its channels change.
void tst_RoleScope::scopeReadOncePerSession()
{
    // The role's channels, its walls and whether it is limited (the texts
    // as the store runs them, their values named).
    const QString kind =
        QStringLiteral("^SELECT res_id FROM role_resources WHERE role_id = \\S+ AND kind %1 AND level > 0$");
    const QRegularExpression channelsRead(kind.arg(QStringLiteral("= 0")));
    const QRegularExpression wallsRead(kind.arg(QStringLiteral("IN \\(1, 2\\)")));
    const QRegularExpression limitRead(QStringLiteral("^SELECT res_limited FROM roles WHERE id = \\S+$"));
    auto runsOf = [](const store_statements::Statements& statements, const QRegularExpression& sql) {
        int runs = 0;
        for (const svc_test::StoreStatement& s : statements) {
            if (sql.match(s.sql).hasMatch())
                runs += s.runs;
        }
        return runs;
    };
    const int kRounds = 10;
    QList<QSet<qint64>> answers;
    auto reads = [&] {
        for (int round = 0; round < kRounds; ++round)
            answers << listedCameras() << answered(Recordings) << answered(Walls);
    };
    const QSet<qint64> held(kHeld.begin(), kHeld.end());

    store_statements::Statements statements = svc_test::WatchStoreStatements([&] {
        if (loginRole() == 0)
            reads();
    });
    QCOMPARE(answers.size(), 3 * kRounds);
    for (int i = 0; i < answers.size(); i += 3)
        QVERIFY(answers[i] == held && answers[i + 1] == held && answers[i + 2].isEmpty());
    const QString described =
        store_statements::Describe(store_statements::Naming(statements, QStringLiteral("role_resources")));
    QVERIFY2(runsOf(statements, channelsRead) == 1, qPrintable(described));
    QVERIFY2(runsOf(statements, wallsRead) == 1, qPrintable(described));
    QVERIFY2(runsOf(statements, limitRead) == 1, qPrintable(described));

    // A change: read once more, and answered.
    answers.clear();
    statements = svc_test::WatchStoreStatements([&] {
        if (svc_test::SetRoleChannels(m_roleId, {{kEntrance, 3}}) == 0)
            reads();
    });
    QCOMPARE(answers.size(), 3 * kRounds);
    for (int i = 0; i < answers.size(); i += 3)
        QVERIFY(answers[i] == QSet<qint64>{kEntrance} && answers[i + 1] == QSet<qint64>{kEntrance});
    QVERIFY2(runsOf(statements, channelsRead) == 1,
             qPrintable(store_statements::Describe(store_statements::Naming(statements, QStringLiteral("role_resources")))));
}

QTEST_GUILESS_MAIN(tst_RoleScope)
#include "tst_role_scope.moc"
