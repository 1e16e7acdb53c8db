#include "mixedlive.h"

#include "mixedgen.h"
#include "mixedstore.h"
#include "svc/core/camerasight.h"
#include "svc/core/eventroutes.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/face/face_rng.h"
#include "svc/recognition/recognitionkinds.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

const char* const kSource = "mixedlive";

std::atomic<int>& held()
{
    static std::atomic<int> s_held{0};
    return s_held;
}

std::atomic<bool>& demoPending()
{
    static std::atomic<bool> s_pending{false};
    return s_pending;
}

std::mutex& demoMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

void log(int level, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kSource, __LINE__,
                            text);
}

// The report rate of the site file ("min,max" seconds), 2 to 6 by default.
void readRate(CStore& store, int& minMs, int& maxMs)
{
    minMs = 2000;
    maxMs = 6000;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM settings WHERE key = 'mixed_report_seconds'"));
    if (!q.exec() || !q.next())
        return;
    const QStringList parts = q.value(0).toString().split(QLatin1Char(','));
    bool ok1 = false, ok2 = false;
    const int lo = parts.value(0).toInt(&ok1), hi = parts.value(1).toInt(&ok2);
    if (ok1 && ok2 && lo >= 1 && hi >= lo && hi <= 600) {
        minMs = lo * 1000;
        maxMs = hi * 1000;
    }
}

// Whether the session's user holds the live right and sees the channel.
bool sessionReceives(CServiceManagerPrivate& d, CHN_ID chnId)
{
    CUserBean user;
    if (d.session.LoggedIn() && d.session.QueryUserInfo(user) == SVC_OK && !SvcRights::Holds(*d.store, user, RecognitionKinds::Of(SMART_SUBSCRIBE_STRUCT)->right))
        return false;
    return SvcRights::SessionScope(d).SeesChannel(chnId);
}

// The scene of a payload: that of its first snapshot (0: none).
quint64 sceneSeedOf(const CStructDataInfo& p)
{
    if (!p.persons.isEmpty())
        return MixedGen::SceneSeedOf(p.persons.first().scenePicture.strUrl);
    if (!p.faces.isEmpty())
        return MixedGen::SceneSeedOf(p.faces.first().scenePicture.strUrl);
    if (!p.nonMotorVehicles.isEmpty())
        return MixedGen::SceneSeedOf(p.nonMotorVehicles.first().scenePicture.strUrl);
    if (!p.vehicles.isEmpty())
        return MixedGen::SceneSeedOf(p.vehicles.first().scenePicture.strUrl);
    return 0;
}

} // namespace

CMixedLive& CMixedLive::Instance()
{
    static CMixedLive s_live;
    return s_live;
}

CMixedLive::CMixedLive() : CLiveGenerator(SMART_SUBSCRIBE_STRUCT, 0) {}

CMixedLive::~CMixedLive()
{
    Stop();
}

int CMixedLive::IntervalOf(qint64 chn, quint64 n) const
{
    const int span = m_maxMs - m_minMs;
    return m_minMs + (span > 0 ? int(CFaceRng::Mix(quint64(chn) ^ (n * 0x9e37)) % quint64(span + 1)) : 0);
}

int CMixedLive::RaiseDue(CServiceManagerPrivate& d, qint64 chn, quint64 n)
{
    // A window may have gone since the report fell due.
    if (!Subscriptions().IsSubscribed(SMART_SUBSCRIBE_STRUCT, chn))
        return SVC_ERR_NOT_FOUND;
    CStructDataInfo payload;
    if (int rc = Make(d, chn, n, payload))
        return rc;
    return Send(d, chn, payload, true);
}

void CMixedLive::Start()
{
    demoPending().store(true);
    std::lock_guard<std::mutex> lock(Loop().Mutex());
    Loop().ClearLocked(true);
    m_rateRead = false;
    Loop().StartThreadLocked();
}

void CMixedLive::Stop()
{
    Loop().Stop(false);
}

void CMixedLive::BeforeFollow(const std::set<qint64>& channels)
{
    {
        std::lock_guard<std::mutex> lock(Loop().Mutex());
        if (m_rateRead || channels.empty())
            return;
    }
    int lo = 2000, hi = 6000;
    if (CServiceManagerPrivate* d = CServiceManagerPrivate::Current()) {
        if (d->store)
            readRate(*d->store, lo, hi);
    }
    std::lock_guard<std::mutex> lock(Loop().Mutex());
    m_minMs = lo;
    m_maxMs = hi;
    m_rateRead = true;
}

bool CMixedLive::MaySubscribe(CServiceManagerPrivate& d, const CChannelBean& chn)
{
    const bool seen = SvcRights::SessionScope(d).SeesChannel(chn.lChnId);
    if ((chn.nPrivilege & 1) != 0 && seen)
        return true;
    log(4, QStringLiteral("Mixed-traffic subscription of channel %1 refused: %2")
               .arg(chn.lChnId)
               .arg(seen ? QStringLiteral("no live privilege") : QStringLiteral("not visible to the role")));
    return false;
}

int CMixedLive::Make(CServiceManagerPrivate& d, CHN_ID chnId, quint64 n, CStructDataInfo& out)
{
    out = CStructDataInfo();
    CChannelBean chn;
    if (int rc = d.store->Channel(chnId, chn))
        return rc;
    if (chn.nMixDetect != 1 || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NOT_FOUND;
    // A camera that cannot be reached sees nothing.
    if (!CameraSight::Online(chn))
        return SVC_ERR_CAMERA_OFFLINE;
    MixedGen::Batch b = MixedGen::Make(MixedGen::SeedOf(chnId, n), true);
    out = b.data;
    const QString camera = QString::fromStdString(chn.strName);
    const N_TIME_T now = CSvcConfig::Instance().Now();
    out.channelId = chnId;
    out.reportTime = now;
    // Every snapshot is of this camera, now.
    const auto stamp = [&](auto& snapshots) {
        for (auto& r : snapshots) {
            r.cameraName = camera;
            r.snapTime = now;
            r.channelId = chnId;
        }
    };
    stamp(out.faces);
    stamp(out.persons);
    stamp(out.nonMotorVehicles);
    stamp(out.vehicles);
    return SVC_OK;
}

int CMixedLive::Send(CServiceManagerPrivate& d, CHN_ID chnId, CStructDataInfo& payload, bool store)
{
    if (!sessionReceives(d, chnId))
        return SVC_ERR_NO_PERMISSION;
    if (store) {
        FillDemo(d);
        // The batch again, with its links and seeds, gives the stored rows.
        MixedGen::Batch b;
        b.data = payload;
        b.seed = sceneSeedOf(payload);
        const MixedGen::Batch made = b.seed ? MixedGen::Make(b.seed, false) : MixedGen::Batch();
        const bool same = made.data.persons.size() == payload.persons.size()
                          && made.data.faces.size() == payload.faces.size()
                          && made.data.nonMotorVehicles.size() == payload.nonMotorVehicles.size()
                          && made.data.vehicles.size() == payload.vehicles.size();
        if (same) {
            b.faceOfPerson = made.faceOfPerson;
            b.faceSeeds = made.faceSeeds;
            b.personSeeds = made.personSeeds;
            b.nonMotorSeeds = made.nonMotorSeeds;
            b.vehicleSeeds = made.vehicleSeeds;
            b.plateSeeds = made.plateSeeds;
        } else {
            // A payload of the caller's own: each snapshot a record of its own.
            b.faceOfPerson.assign(size_t(payload.persons.size()), -1);
            CFaceRng rng(CFaceRng::Mix(quint64(chnId) ^ quint64(payload.reportTime)));
            auto seeds = [&rng](int n) {
                std::vector<quint64> out;
                for (int i = 0; i < n; ++i)
                    out.push_back((rng.Next() >> 2) | 1);
                return out;
            };
            b.faceSeeds = seeds(payload.faces.size());
            b.personSeeds = seeds(payload.persons.size());
            b.nonMotorSeeds = seeds(payload.nonMotorVehicles.size());
            b.vehicleSeeds = seeds(payload.vehicles.size());
            b.plateSeeds = seeds(payload.vehicles.size());
        }
        const N_TIME_T t = payload.reportTime ? payload.reportTime : CSvcConfig::Instance().Now();
        QString camera;
        CChannelBean chn;
        if (d.store->Channel(chnId, chn) == SVC_OK)
            camera = QString::fromStdString(chn.strName);
        if (int rc = CMixedStore::StoreBatch(*d.store, chnId, camera, t, b))
            return rc;
        payload.faces = b.data.faces;
        payload.persons = b.data.persons;
        payload.nonMotorVehicles = b.data.nonMotorVehicles;
        payload.vehicles = b.data.vehicles;
    }
    ++held();
    std::shared_ptr<CStructDataInfo> copy(new CStructDataInfo(payload), [](CStructDataInfo* p) {
        delete p;
        --held();
    });
    const CEventBean event(EVENT_MIXED_REPORT, chnId, reinterpret_cast<qint64>(copy.get()), 0);
    d.bus.Publish(event, CEventRoutes::GroupsFor(EVENT_MIXED_REPORT, EVENT_GROUP_MIXED_LIVE), copy);
    return SVC_OK;
}

void CMixedLive::FillDemo(CServiceManagerPrivate& d)
{
    if (!demoPending().load())
        return;
    std::lock_guard<std::mutex> lock(demoMutex());
    if (!demoPending().load())
        return;
    if (CMixedStore::KeepDemoFilled(*d.store, CSvcConfig::Instance().Now(), d.startedAt.load()) != SVC_OK)
        log(4, QStringLiteral("The demo mixed-traffic records were not filled up"));
    demoPending().store(false);
}

int CMixedLive::HeldReports()
{
    return held().load();
}
