/*
 * Creates alarms, stores them and announces them, either on request or from a background thread
 * that invents one at a set rate. Raise is the common path: it checks the request, resolves the
 * source, stores the alarm, runs linkages, plans and wall tasks, then publishes what the session
 * may see. RaiseRandom draws a request and hands it to Raise. One mutex guards the generator's
 * thread handle, stop flag, rate and random numbers. Start brings up the two observer buses before
 * the thread, and Stop takes them down after it.
 */
#include "alarmcenter.h"

#include "alarmlinkage.h"
#include "alarmplanrun.h"
#include "alarmtaskrun.h"
#include "alarmstore.h"
#include "alarmtypes.h"

#include "svc/commonutil.h"
#include "svc/core/camerasight.h"
#include "svc/core/eventbus.h"
#include "svc/core/eventroutes.h"
#include "svc/emap/emapalarms.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#define ALARM_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "alarmcenter", \
                            __LINE__, text)

namespace {

const int kLivePlayTime = 30;
const int kSecondPlayTime = 20;
const char kVoiceTemplate[] = "${0} ${1}: ${4}";

// What a code 42 or 43 notice points to, alive until it has been delivered.
struct LinkPayload
{
    // The events carry the addresses of these members as plain numbers, so Raise finishes changing
    // them before it publishes its first event.
    CAlarmBean alarm;
    std::list<CLinkLiveBean> lstLive;
    std::list<std::string> lstText;
};

constexpr double kMinWaitUs = 1e6;
constexpr double kMaxWaitUs = 86400e6;

// The site file's rate, 0 when absent, unreadable or out of range.
double siteRate()
{
    QFile file(CCommonUtil::GetSiteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    double perMinute = 0;
    QString error;
    if (!CAlarmCenter::SiteRate(QJsonDocument::fromJson(file.readAll()).object(), perMinute, error))
        return 0;
    return perMinute;
}

// A 0.4 s tone, 8 kHz 16-bit mono.
bool writeTone(const QString& path)
{
    const int rate = 8000;
    const int samples = rate * 2 / 5;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        // Ramps the volume over 400 samples (0.05 s) at both ends, since a tone cut off abruptly
        // clicks: sample 200 plays at half volume, sample 400 at full.
        const double fade = std::min(1.0, std::min(i, samples - i) / 400.0);
        const qint16 v = static_cast<qint16>(9000 * fade * std::sin(2 * M_PI * 880 * i / rate));
        pcm.append(static_cast<char>(v & 0xff));
        pcm.append(static_cast<char>((v >> 8) & 0xff));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The data goes to a temporary name first: Start tests just for existence, and a partial file
    // at the final path would be taken as finished.
    const QString temp = path + QStringLiteral(".part");
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, so it is
    // 6436 with this tone of 6400 bytes.
    s << quint32(36 + pcm.size());
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << quint32(pcm.size());
    s.writeRawData(pcm.constData(), pcm.size());
    f.close();
    if (s.status() != QDataStream::Ok)
        return false;
    // QFile::rename refuses to overwrite, so an existing file has to go first.
    QFile::remove(path);
    return QFile::rename(temp, path);
}

bool isVideo(const CChannelBean& chn)
{
    return chn.nChnType == CHANNEL_TYPE_VIDEO;
}

// The types a camera can raise.
std::vector<int> cameraTypes(const CChannelBean& chn)
{
    // Repeats act as weights in RaiseRandom's draw: motion has 3 of 5 chances on a plain camera,
    // and 3 of 9 on one with both analysis and face abilities.
    std::vector<int> types = {ALARM_TYPE_MOTION_START, ALARM_TYPE_MOTION_START, ALARM_TYPE_MOTION_START,
                              ALARM_TYPE_VIDEO_LOST_START, ALARM_TYPE_TAMPER_START};
    if (chn.nVcaAbilityA != 0 || chn.nVcaAbilityB != 0) {
        types.push_back(ALARM_TYPE_INTRUSION);
        types.push_back(ALARM_TYPE_CROSS_LINE);
        types.push_back(ALARM_TYPE_LOITERING);
    }
    if (chn.lFaceAbility != 0)
        types.push_back(ALARM_TYPE_FACE_DETECTION);
    return types;
}

bool hasPicture(int type)
{
    return type == ALARM_TYPE_MOTION_START || (type >= 903 && type <= 927);
}

} // namespace

struct CAlarmCenter::Impl
{
    CEventBus<CAlarmBean> alarmBus;
    CEventBus<int> soundBus;

    std::mutex mutex;
    std::condition_variable wake;
    std::thread generator;
    bool stopping = false;
    bool rateSet = false;
    double rate = 0;
    std::mt19937 random{20261218u};

    // Call with the mutex held. A rate given to SetRate wins, then a site override switches the
    // generator off, and last comes the site file, read afresh on each call.
    double EffectiveRate()
    {
        if (rateSet)
            return rate;
        if (!CSvcConfig::Instance().SiteOverride().isEmpty())
            return 0;
        return siteRate();
    }

    void Run();
};

// Waits one period, or without limit while the rate is 0, then checks for a stop, a changed rate
// and a zero rate before it raises one alarm. At 6 alarms a minute the period is 10 s.
void CAlarmCenter::Impl::Run()
{
    std::unique_lock<std::mutex> lock(mutex);
    double perMinute = EffectiveRate();
    while (!stopping) {
        if (perMinute <= 0)
            wake.wait(lock);
        else
            wake.wait_for(lock, std::chrono::microseconds(CAlarmCenter::WaitMicroseconds(perMinute)));
        if (stopping)
            break;
        // SetRate wakes the thread early; comparing the rates keeps that wake from raising an
        // alarm. Going from 1 to 60 a minute starts a fresh wait of 1 s.
        const double now = EffectiveRate();
        if (now != perMinute) {
            // A new rate starts a new period.
            perMinute = now;
            continue;
        }
        if (perMinute <= 0)
            continue;
        // RaiseRandom takes this same mutex, which is not recursive, so holding on to it here
        // would deadlock.
        lock.unlock();
        if (CServiceManagerPrivate* d = CServiceManagerPrivate::Current()) {
            // started is tested under the lifecycle lock, because Raise needs a running service
            // until it returns. The lock ends with this block, before the mutex is taken again.
            CServiceManagerPrivate::LifeReadLock life(d);
            if (d->started.load())
                CAlarmCenter::Instance().RaiseRandom(*d, nullptr);
        }
        lock.lock();
    }
}

CAlarmCenter& CAlarmCenter::Instance()
{
    static CAlarmCenter center;
    return center;
}

CAlarmCenter::CAlarmCenter() : m(new Impl) {}

CAlarmCenter::~CAlarmCenter()
{
    Stop();
    delete m;
}

void CAlarmCenter::Start()
{
    m->alarmBus.Start();
    m->soundBus.Start();
    const QString sound = DefaultSoundFile();
    if (!QFileInfo::exists(sound) && !writeTone(sound))
        ALARM_LOG(4, QStringLiteral("Cannot write the alarm sound %1").arg(sound));
    std::lock_guard<std::mutex> lock(m->mutex);
    if (m->generator.joinable())
        return;
    m->stopping = false;
    m->generator = std::thread([this] { m->Run(); });
}

void CAlarmCenter::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        m->stopping = true;
        // Moved out so that the join below runs without the mutex, which Run must get back before
        // it can see stopping. A second Stop finds no thread and skips the join.
        thread = std::move(m->generator);
    }
    m->wake.notify_all();
    if (thread.joinable())
        thread.join();
    m->alarmBus.Stop();
    m->soundBus.Stop();
}

int CAlarmCenter::AttachAlarm(IObserver<CAlarmBean>* pObserver)
{
    return m->alarmBus.Attach(pObserver, {0});
}

int CAlarmCenter::DetachAlarm(IObserver<CAlarmBean>* pObserver)
{
    return m->alarmBus.Detach(pObserver, {0});
}

int CAlarmCenter::AttachSound(IObserver<int>* pObserver)
{
    return m->soundBus.Attach(pObserver, {0});
}

int CAlarmCenter::DetachSound(IObserver<int>* pObserver)
{
    return m->soundBus.Detach(pObserver, {0});
}

// The error returns all come before linkage and publishing, so a refused alarm triggers nothing.
// The notices go out last, when both lists are complete.
int CAlarmCenter::Raise(CServiceManagerPrivate& d, const svc_test::AlarmSpec& spec, qint64* pAlarmId)
{
    if (pAlarmId)
        *pAlarmId = 0;
    if (!AlarmTypes::IsKnownType(spec.nAlarmType) || spec.nLevel < 0 || spec.nLevel > 4)
        return SVC_ERR_INVALID_PARAM;
    CStore& store = *d.store;
    auto payload = std::make_shared<LinkPayload>();
    CAlarmBean& alarm = payload->alarm;
    alarm.nAlarmType = spec.nAlarmType;
    alarm.nSubType = spec.nSubType;
    alarm.nLevel = spec.nLevel;
    alarm.lSourceId = spec.lSourceId;
    alarm.bHasPicture = hasPicture(spec.nAlarmType);

    // The source and the channels its rule links.
    DEV_ID devId = 0;
    std::list<CChannelBean> cameras;
    if (AlarmTypes::IsDeviceAlarm(spec.nAlarmType, spec.lSourceId)) {
        CDeviceBean dev;
        if (int rc = store.Device(spec.lSourceId, dev))
            return rc;
        devId = dev.lDevId;
        alarm.strSource = dev.strName;
        alarm.lChnId = -1;
    } else {
        CChannelBean chn;
        if (int rc = store.Channel(spec.lSourceId, chn))
            return rc;
        devId = DevIdOfChn(chn.lChnId);
        alarm.strSource = chn.strName;
        alarm.lChnId = isVideo(chn) ? chn.lChnId : -1;
        if (isVideo(chn))
            cameras.push_back(chn);
    }
    std::list<CChannelBean> devCameras;
    store.Channels(devId, CHANNEL_TYPE_VIDEO, 0, devCameras);
    if (cameras.empty() && !devCameras.empty())
        cameras.push_back(devCameras.front());
    else if (!cameras.empty()) {
        // The camera beside the source plays too, shorter.
        for (const CChannelBean& c : devCameras) {
            // Takes the first camera other than the source: with cameras 1, 2, 3 listed, source 3
            // plays 3 and 1, source 1 plays 1 and 2.
            if (c.lChnId != cameras.front().lChnId) {
                cameras.push_back(c);
                break;
            }
        }
    }

    const N_TIME_T now = CSvcConfig::Instance().Now();
    if (int rc = CAlarmStore::Add(store, alarm, now))
        return rc;
    if (pAlarmId)
        *pAlarmId = alarm.lAlarmId;
    EmapAlarms::Raised(d, alarm.lAlarmId, alarm.lSourceId, now);

    // A linkage stored for the source replaces the rule (and triggers its outputs).
    std::list<CLinkLiveBean> lstLinked;
    const bool bLinked = AlarmLinkage::Apply(d, spec.nAlarmType, spec.lSourceId, lstLinked);
    // The enabled plans of the source apply beside its linkage and take the
    // place of the default rule.
    std::list<CLinkLiveBean> lstPlanLive;
    std::list<std::string> lstPlanText;
    const bool bPlan = AlarmPlanRun::Apply(d, alarm, now, lstPlanLive, lstPlanText);
    AlarmTaskRun::Apply(d, alarm, now, AlarmPlanRun::WallActions(d, alarm, now));
    if (spec.bLinkLive && spec.nAlarmType != ALARM_TYPE_DEVICE_OFFLINE) {
        // Cameras named in the spec win over the linkage. The default rule steps in just when
        // there is neither linkage nor plan, so a linkage that lists no camera is not topped up
        // from the rule.
        payload->lstLive = spec.lstLive.empty() && bLinked ? lstLinked : spec.lstLive;
        if (payload->lstLive.empty() && !bLinked && !bPlan) {
            int n = 0;
            for (const CChannelBean& c : cameras) {
                CLinkLiveBean live;
                live.m_lChnId = c.lChnId;
                live.m_nPlayTime = n++ == 0 ? kLivePlayTime : kSecondPlayTime;
                payload->lstLive.push_back(live);
            }
        }
    }
    // Plan cameras are added even with bLinkLive off. One already listed keeps its first entry, so
    // a camera linked for 30 s and planned for 10 s plays for 30 s.
    for (const CLinkLiveBean& live : lstPlanLive) {
        if (std::none_of(payload->lstLive.begin(), payload->lstLive.end(),
                         [&](const CLinkLiveBean& l) { return l.m_lChnId == live.m_lChnId; }))
            payload->lstLive.push_back(live);
    }
    if (spec.bLinkSound) {
        payload->lstText = spec.lstVoiceText;
        // The template is the fallback when neither the spec nor a plan has text. Plan texts
        // follow the spec's, and are enough on their own to announce a sound with bLinkSound off.
        if (payload->lstText.empty() && lstPlanText.empty())
            payload->lstText.push_back(kVoiceTemplate);
    }
    payload->lstText.insert(payload->lstText.end(), lstPlanText.begin(), lstPlanText.end());
    const bool bSound = !payload->lstText.empty();

    // The pop-up, its linked live view and sound reach only a session whose
    // role sees the source; the view plays only the cameras it sees.
    const SvcRights::Scope scope = SvcRights::SessionScope(d);
    // Still a success: the alarm is stored and its linkage has run, it is just not announced in
    // this session.
    if (!scope.SeesSource(alarm.lSourceId))
        return SVC_OK;
    // Filtered before the empty check below, so that no live notice goes out with an empty list.
    scope.KeepChannels(payload->lstLive, [](const CLinkLiveBean& l) { return l.m_lChnId; });
    m->alarmBus.Publish(alarm, {0});
    const qint64 pAlarm = reinterpret_cast<qint64>(&payload->alarm);
    if (!payload->lstLive.empty())
        d.bus.Publish(CEventBean(EVENT_ALARM_LINK_LIVE, pAlarm, reinterpret_cast<qint64>(&payload->lstLive), 0),
                      CEventRoutes::GroupsFor(EVENT_ALARM_LINK_LIVE, EVENT_GROUP_ALARM_POPUP), payload);
    if (bSound)
        d.bus.Publish(CEventBean(EVENT_ALARM_LINK_SOUND, pAlarm, reinterpret_cast<qint64>(&payload->lstText), 0),
                      CEventRoutes::GroupsFor(EVENT_ALARM_LINK_SOUND, EVENT_GROUP_ALARM_SOUND), payload);
    return SVC_OK;
}

int CAlarmCenter::RaiseRandom(CServiceManagerPrivate& d, qint64* pAlarmId)
{
    CStore& store = *d.store;
    std::list<qint64> devIds;
    if (int rc = store.DeviceIdsOfClass(DEVICE_TYPE_ENCODER, devIds))
        return rc;
    if (devIds.empty())
        return SVC_ERR_NOT_FOUND;
    std::vector<qint64> devs(devIds.begin(), devIds.end());
    svc_test::AlarmSpec spec;
    // Held until return because the draws share one random engine. Raise runs under it and so must
    // not lock it again.
    std::lock_guard<std::mutex> lock(m->mutex);
    // Yields 0..n-1, so pick(5) covers the levels 0 to 4. n must not be 0, where n - 1 would wrap
    // around; the lists are tested for emptiness before they are drawn from.
    auto pick = [this](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m->random); };
    const DEV_ID devId = devs[pick(devs.size())];
    spec.nLevel = static_cast<int>(pick(5));
    const size_t kind = pick(10);
    // An offline camera or input raises nothing (CameraSight); an offline
    // device is reported as such.
    std::list<CChannelBean> inputs;
    store.Channels(devId, CHANNEL_TYPE_ALARM_IN, 0, inputs);
    inputs.remove_if([](const CChannelBean& chn) { return !CameraSight::Online(chn); });
    std::list<CChannelBean> cameras;
    store.Channels(devId, CHANNEL_TYPE_VIDEO, 0, cameras);
    cameras.remove_if([](const CChannelBean& chn) { return !CameraSight::Online(chn); });
    // Of the ten kinds, 0 reports the device offline, 1 uses an alarm input and the other eight a
    // camera. Kind 1 without an online input falls to a camera, and a device with no online camera
    // is reported offline whatever the kind.
    if (kind == 0 || cameras.empty()) {
        spec.nAlarmType = ALARM_TYPE_DEVICE_OFFLINE;
        spec.lSourceId = devId;
    } else if (kind == 1 && !inputs.empty()) {
        spec.nAlarmType = ALARM_TYPE_ALARM_INPUT_START;
        spec.lSourceId = std::next(inputs.begin(), static_cast<long>(pick(inputs.size())))->lChnId;
    } else {
        const CChannelBean& chn = *std::next(cameras.begin(), static_cast<long>(pick(cameras.size())));
        const std::vector<int> types = cameraTypes(chn);
        spec.nAlarmType = types[pick(types.size())];
        spec.lSourceId = chn.lChnId;
    }
    return Raise(d, spec, pAlarmId);
}

void CAlarmCenter::SettingsChanged(CServiceManagerPrivate& d, int bEnableSound)
{
    m->soundBus.Publish(bEnableSound != 0 ? 1 : 0, {0});
    d.Emit(EVENT_ALARM_SETTINGS_CHANGED, EVENT_GROUP_ALARM_SOUND);
}

void CAlarmCenter::SetRate(double perMinute)
{
    {
        std::lock_guard<std::mutex> lock(m->mutex);
        m->rateSet = perMinute >= 0;
        m->rate = std::max(0.0, perMinute);
    }
    // Needed because a generator at rate 0 waits without a timeout and would not notice a new
    // rate.
    m->wake.notify_all();
}

bool CAlarmCenter::SiteRate(const QJsonObject& root, double& perMinute, QString& error)
{
    perMinute = 0;
    const QJsonValue perHour = root.value(QStringLiteral("alarmsPerHour"));
    const QJsonValue legacy = root.value(QStringLiteral("alarmsPerMinute"));
    if (!perHour.isUndefined() && !legacy.isUndefined()) {
        error = QStringLiteral("site.alarmsPerHour and site.alarmsPerMinute must not both be given");
        return false;
    }
    const bool hourly = !perHour.isUndefined();
    const QJsonValue v = hourly ? perHour : legacy;
    if (v.isUndefined())
        return true;
    const double max = hourly ? 3600 : 60;
    const double value = v.toDouble(-1);
    if (!v.isDouble() || !std::isfinite(value) || value < 0 || value > max) {
        error = QStringLiteral("site.%1 must be a number from 0 to %2")
                    .arg(QLatin1String(hourly ? "alarmsPerHour" : "alarmsPerMinute"))
                    .arg(max);
        return false;
    }
    perMinute = hourly ? value / 60 : value;
    return true;
}

qint64 CAlarmCenter::WaitMicroseconds(double perMinute)
{
    if (!(perMinute > 0))
        return static_cast<qint64>(kMaxWaitUs);
    // At 120 a minute the 0.5 s period is raised to 1 s; at 0.0001 a minute the 600000 s are cut
    // to 86400 s. Clamping in double comes before the conversion, which a huge quotient would
    // overflow.
    return static_cast<qint64>(std::min(kMaxWaitUs, std::max(kMinWaitUs, 60e6 / perMinute)));
}

double CAlarmCenter::Rate() const
{
    std::lock_guard<std::mutex> lock(m->mutex);
    return m->EffectiveRate();
}

QString CAlarmCenter::DefaultSoundFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("sound/alarm.wav");
}
