#include "svc/mixed/mixedstore.h"
#include "sitefile.h"

#include "svc/audio/voice_talk.h"
#include "svc/alarm/alarmcenter.h"
#include "svc/alarm/alarmcfgstore.h"
#include "svc/behaviour/behaviourseed.h"
#include "svc/alarm/alarmplanstore.h"
#include "svc/counting/countingdata.h"
#include "svc/cloud/cloudstore.h"
#include "svc/emap/emapsite.h"
#include "svc/cloud/mycloudstore.h"
#include "svc/device/discoverynet.h"
#include "svc/netkb/netkbstore.h"
#include "svc/face/facestore.h"
#include "svc/access/accessstore.h"

#include "svc/session/logindevstore.h"
#include "svc/session/rightsstore.h"
#include "svc/view/viewstore.h"
#include "svc/wall/wallaudiostore.h"
#include "svc/wall/wallcfgstore.h"
#include "svc/wall/wallstore.h"

#include "svc/device/beans_device.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/core/jsonitems.h"
#include "svc/core/passwordhash.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/recognition/face_recordseed.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <vector>

const char* const CSiteFile::kFormat = "wallclient-site";
const char* const CSiteFile::kVehicleMembersPending = "vehicle_members_pending";

#define SITE_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "sitefile", \
                            __LINE__, text)

namespace {

// Settings key: the decoders' audio outputs were taken from a site file.
const char kAudioChecked[] = "site_audio_checked";
// Settings key: the face cameras were taken from a site file.
const char kFaceChannelsChecked[] = "site_face_channels_checked";
const char kMixedChannelsChecked[] = "site_mixed_channels_checked";

// Base abilities: 0x1 live, 0x2 playback (video), 0x40 alarm point; the
// documented bits 0x200 audio, 0x2000 camera alarm linkage, 0x4000 device
// linkage come from the file's flags.
constexpr quint32 kAbilityLive = 0x1;
constexpr quint32 kAbilityPlayback = 0x2;
constexpr quint32 kAbilityPresets = 0x8;
constexpr quint32 kAbilityAlarmPoint = 0x40;
constexpr quint32 kAbilityAudio = 0x200;
constexpr quint32 kAbilityCameraLinkage = 0x2000;
constexpr quint32 kAbilityDeviceLinkage = 0x4000;
constexpr quint32 kAbilityRecordPlan = 0x1000;

constexpr qint64 kMaxId = 2147483647;

struct Org
{
    qint64 id = 0;
    qint64 parent = 0;
    int type = 0;
    QString name;
    QString code;
    bool logical = false;
    std::vector<qint64> channels;
};

struct Preset
{
    qint64 no = 0;
    QString name;
    int pan = 0;    // degrees -180..180
    int tilt = 0;   // degrees -30..90
    int zoom = 1;
};

// Where a preset points when the site file does not say: apart from the
// channel's other presets (40 degrees of pan and 10 of tilt per number).
void defaultPresetPosition(Preset& p)
{
    p.pan = static_cast<int>((p.no * 40) % 360) - 180;
    p.tilt = static_cast<int>(p.no % 4) * 10;
    p.zoom = 1;
}

struct Channel
{
    qint64 no = 0;
    int type = 0;
    QString name;
    int status = 1;
    int signal = 0;
    quint32 ability = 0;
    int privilege = 0;
    int interfaceType = 0;
    quint32 feature = 0;
    int ptz = 0;
    int audioSource = 0;            // 0 none, 1 independent, 2 HDMI
    int inputCfgOff = 0;            // 1: no input resolution configuration
    int vca = 0;                    // 1: analyses behaviour (intrusion, line crossing)
    int count = 0;                  // 1: counts people entering and leaving
    int face = 0;                   // 1: recognises faces
    int mixDetect = 0;              // 1: reports structured snapshots (2: marked, reports none)
    bool marks = false;             // its centre recordings carry the demo's tags and locks
    bool audio = false;             // a video channel with audio: it gets an audio channel
    bool audioPlayback = true;      // that audio channel's device plays audio back
    int extAlarmType = 0;           // external alarm channels: the bell kind
    std::vector<Preset> presets;    // PTZ channels only, in display order
};

struct Device
{
    qint64 id = 0;
    qint64 org = 0;
    QString name;
    int kind = 0;
    int devClass = 0;
    int isDecoder = 0;
    int subType = 0;
    int protocol = 0;
    int status = 1;
    int port = 0;
    int hwAlarmSrc = 0;             // 1: raises its own hardware alarms
    qint64 ability = 0;             // capability bits (0x40000 face monitoring)
    int faceCapacity = 0;           // faces it can monitor
    QString ip, user, model, version, serial, description;
    std::vector<Channel> channels;
};

struct Screen
{
    int screen = 0;
    qint64 output = 0;      // channel id, 0 = unbound
};

struct Wall
{
    qint64 id = 0;
    QString name;
    int type = 0;
    qint64 device = 0;
    int rows = 0;
    int columns = 0;
    int format = 0;
    int resId = 0;
    std::vector<Screen> screens;
};

struct User
{
    qint64 id = 0;
    QString name;
    QString hash;
    int level = 2;
    int roleId = 0;
    QString roleName;
};

struct Site
{
    std::vector<Org> orgs;
    std::vector<Device> devices;
    std::vector<Wall> walls;
    std::vector<User> users;
    std::vector<std::pair<qint64, std::vector<int>>> rolePermissions; // "roles"
    std::vector<std::pair<qint64, bool>> roleWallEdit;                // "roles" "wallEdit"
    std::vector<int> capabilitiesOff;                                 // "capabilitiesOff"
    QString serverAddress;      // "server": the address and port logins go to
    QString serverModel;        // and what the server reports of itself
    QString serverVersion;
    int serverPort = 0;
    QJsonArray loginDevices;    // "login_devices": devices of the simulated network
    QJsonArray discovery;       // "discovery": what a device discovery finds
    CCloudStore::Site cloudAccounts; // "cloudAccounts"
    CMyCloudStore::Site myCloud;     // "myCloud": cloud devices of device management
    CViewStore::Site views;     // "groups", "views", "customLayouts", "sequences"
    CWallStore::Site wallExtras; // screen sizes, login state and windows of "walls"
    CWallAudioStore::Site wallAudio; // audio outputs of the decoders in "devices"
    CWallCfgStore::Site wallCfg; // decoder wall limits, output formats and limits, operator wall groups
    CAlarmCfgStore::Site alarmCfg; // alarm control panels and their points
    int vcaHistoryDays = 0;     // "vcaHistory": days of seeded behaviour alarms
    int vcaAlarmsPerDay = 0;    // and alarms of each type a day and camera
    CNetKBStore::Site netKeyboard; // "netKeyboard": the network keyboard's cameras and walls
    CAlarmPlanStore::Site alarmPlans;
    CEmapSite::Site emap;       // "maps" and "emap"
    CFaceStore::Site faces;     // "faces": face libraries, members and tasks
    int mixedRecordCount = 0;   // "mixedRecords": records of each kind seeded over
    int mixedRecordDays = 10;   // the days before the seeding
    int mixedMinSeconds = 2;    // "mixedReports": a structured camera reports every
    int mixedMaxSeconds = 6;    // min to max seconds
    int faceRecordCount = 0;    // "faceRecords": face records seeded over
    int faceRecordDays = 30;    // the days before the seeding
    qint64 vehicleMemberCount = 0;  // "vehicleMembers": root vehicle library members
    qint64 vehicleMemberSeed = 1;
    CAccessStore::Site access;  // "access": departments, persons, door states, passages
};

// Reads the members of one JSON object, collecting the first error with the
// path of the value ("devices[3].channels[1].no").
class Reader
{
public:
    Reader(const QJsonObject& obj, const QString& path, QString& error) : m_obj(obj), m_path(path), m_error(error) {}

    bool Int(const char* key, qint64& out, qint64 min, qint64 max, bool required, qint64 def = 0)
    {
        return JsonInt(m_obj, key, m_path, min, max, required, def, out, m_error);
    }

    bool Int(const char* key, int& out, int min, int max, bool required, int def = 0)
    {
        return JsonInt(m_obj, key, m_path, min, max, required, def, out, m_error);
    }

    bool Text(const char* key, QString& out, bool required, bool nonEmpty = false)
    {
        return JsonText(m_obj, key, m_path, required, nonEmpty, out, m_error);
    }

    bool Flag(const char* key, bool& out)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull()) {
            out = false;
            return true;
        }
        if (v.isBool()) {
            out = v.toBool();
            return true;
        }
        if (v.isDouble() && (v.toDouble() == 0 || v.toDouble() == 1)) {
            out = v.toDouble() != 0;
            return true;
        }
        return Fail(QStringLiteral("%1.%2 must be true or false").arg(m_path, QLatin1String(key)));
    }

    bool Array(const char* key, QJsonArray& out, bool required)
    {
        return JsonList(m_obj, key, m_path, required, out, m_error);
    }

    bool Fail(const QString& text) { return JsonFail(m_error, text); }

private:
    const QJsonObject& m_obj;
    QString m_path;
    QString& m_error;
};

int deviceClassOfKind(int kind)
{
    switch (kind) {
    case 4:
    case 128:
    case 132:
    case 136:
    case 512:
        return DEVICE_TYPE_DECODER;
    default:
        return DEVICE_TYPE_ENCODER;
    }
}

bool parseOrgs(const QJsonArray& list, Site& site, QHash<qint64, int>& orgTypes, QString& error)
{
    QSet<qint64> logicalIds;
    // Level of each organisation (parents are listed first): a deep chain is
    // refused at its first organisation below the limit.
    QHash<qint64, int> levels;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("organisations[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        Reader r(obj, path, error);
        Org o;
        if (!r.Int("id", o.id, 1, kMaxId, true) || !r.Int("parent", o.parent, 0, kMaxId, false)
            || !r.Int("type", o.type, 0, 1000, false) || !r.Text("name", o.name, true, true)
            || !r.Text("code", o.code, false) || !r.Flag("logical", o.logical))
            return false;
        if (orgTypes.contains(o.id))
            return r.Fail(QStringLiteral("%1.id %2 is used twice").arg(path).arg(o.id));
        if (o.parent != 0 && !orgTypes.contains(o.parent))
            return r.Fail(QStringLiteral("%1.parent %2 is not an organisation listed before it").arg(path).arg(o.parent));
        // Logical folders and the physical tree do not mix.
        if (o.parent != 0 && logicalIds.contains(o.parent) != o.logical)
            return r.Fail(QStringLiteral("%1.logical differs from its parent %2").arg(path).arg(o.parent));
        const int level = o.parent != 0 ? levels.value(o.parent) + 1 : 1;
        if (level > CSiteFile::kMaxOrgDepth)
            return r.Fail(QStringLiteral("%1: organisation %2 lies %3 levels deep;"
                                         " organisations nest at most %4 levels")
                              .arg(path)
                              .arg(o.id)
                              .arg(level)
                              .arg(CSiteFile::kMaxOrgDepth));
        levels.insert(o.id, level);
        if (o.logical)
            logicalIds.insert(o.id);
        orgTypes.insert(o.id, o.type);
        site.orgs.push_back(o);
    }
    return true;
}

// "presets": [{"no" (1..255), "name", "pan"? (-180..180), "tilt"? (-30..90),
// "zoom"? (1..30)}] of a PTZ channel; no position given, one from the number.
bool parsePresets(const QJsonObject& chnObj, const QString& chnPath, bool ptz, Channel& c, QString& error)
{
    Reader r(chnObj, chnPath, error);
    QJsonArray list;
    if (!r.Array("presets", list, false))
        return false;
    if (!list.isEmpty() && !ptz)
        return r.Fail(QStringLiteral("%1.presets: only a PTZ channel has presets").arg(chnPath));
    QSet<qint64> numbers;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("%1.presets[%2]").arg(chnPath).arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        Reader pr(obj, path, error);
        Preset p;
        if (!pr.Int("no", p.no, 1, 255, true) || !pr.Text("name", p.name, true))
            return false;
        defaultPresetPosition(p);
        if (!pr.Int("pan", p.pan, -180, 180, false, p.pan) || !pr.Int("tilt", p.tilt, -30, 90, false, p.tilt)
            || !pr.Int("zoom", p.zoom, 1, 30, false, p.zoom))
            return false;
        if (numbers.contains(p.no))
            return pr.Fail(QStringLiteral("%1.no %2 is used twice in the channel").arg(path).arg(p.no));
        numbers.insert(p.no);
        c.presets.push_back(p);
    }
    return true;
}

bool parseChannels(const QJsonArray& list, const QString& devPath, Device& d, QString& error)
{
    QSet<qint64> numbers;
    d.channels.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("%1.channels[%2]").arg(devPath).arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        Reader r(obj, path, error);
        Channel c;
        bool ptz = false, audio = false, cameraLinkage = false, deviceLinkage = false;
        qint64 extraAbility = 0, feature = 0;
        if (!r.Int("no", c.no, 1, kMaxId, true) || !r.Int("type", c.type, 0, 1000, false, CHANNEL_TYPE_VIDEO)
            || !r.Text("name", c.name, true, true) || !r.Int("status", c.status, 0, 1, false, 1)
            || !r.Int("signal", c.signal, 0, 2, false, 0) || !r.Flag("ptz", ptz) || !r.Flag("audio", audio)
            || !r.Flag("alarmLinkage", cameraLinkage) || !r.Flag("deviceLinkage", deviceLinkage)
            || !r.Int("ability", extraAbility, 0, 0xffffffffLL, false)
            || !r.Int("interface", c.interfaceType, 0, 1000, false)
            || !r.Int("feature", feature, 0, 0xffffffffLL, false)
            || !r.Int("audioSource", c.audioSource, 0, 2, false, 0)
            || !r.Int("inputConfigOff", c.inputCfgOff, 0, 1, false, 0)
            || (obj.contains(QLatin1String("audioPlayback")) && !r.Flag("audioPlayback", c.audioPlayback))
            || !r.Int("bell", c.extAlarmType, 0, 1, false, 0))
            return false;
        bool vca = false;
        if (!r.Flag("vca", vca))
            return false;
        c.vca = vca && c.type == CHANNEL_TYPE_VIDEO ? 1 : 0;
        bool counting = false;
        if (!r.Flag("count", counting))
            return false;
        c.count = counting && c.type == CHANNEL_TYPE_VIDEO ? 1 : 0;
        bool face = false;
        if (!r.Flag("face", face))
            return false;
        c.face = face && c.type == CHANNEL_TYPE_VIDEO ? 1 : 0;
        if (!r.Int("mixDetect", c.mixDetect, 0, 2, false, 0))
            return false;
        if (!r.Flag("marks", c.marks))
            return false;
        c.marks = c.marks && c.type == CHANNEL_TYPE_VIDEO;
        if (c.type != CHANNEL_TYPE_VIDEO)
            c.mixDetect = 0;
        if (numbers.contains(c.no))
            return r.Fail(QStringLiteral("%1.no %2 is used twice in the device").arg(path).arg(c.no));
        numbers.insert(c.no);
        c.ptz = ptz ? 1 : 0;
        if (!parsePresets(obj, path, ptz, c, error))
            return false;
        c.feature = static_cast<quint32>(feature);
        quint32 ability = static_cast<quint32>(extraAbility);
        if (c.type == CHANNEL_TYPE_VIDEO)
            ability |= kAbilityLive | kAbilityPlayback | kAbilityRecordPlan;
        else if (c.type == CHANNEL_TYPE_ALARM_POINT)
            ability |= kAbilityAlarmPoint;
        else
            ability |= kAbilityLive;
        if (audio)
            ability |= kAbilityAudio;
        c.audio = audio && c.type == CHANNEL_TYPE_VIDEO;
        if (c.no >= SvcAudio::kAudioChnOffset && (c.audio || c.type == CHANNEL_TYPE_AUDIO))
            return r.Fail(QStringLiteral("%1.no %2 is too large for a channel with audio").arg(path).arg(c.no));
        if (cameraLinkage)
            ability |= kAbilityCameraLinkage;
        // PTZ cameras with presets can be turned by alarm plans.
        if (ptz && !c.presets.empty())
            ability |= kAbilityPresets;
        if (deviceLinkage)
            ability |= kAbilityDeviceLinkage;
        c.ability = ability;
        // Privilege word: bit 0 live, bit 1 playback, 4 download, 8 PTZ.
        const int defaultPrivilege = c.type == CHANNEL_TYPE_VIDEO ? (1 | 2 | 4 | (ptz ? 8 : 0)) : 1;
        if (!r.Int("privilege", c.privilege, 0, 0xffff, false, defaultPrivilege))
            return false;
        d.channels.push_back(c);
    }
    return true;
}

bool parseDevices(const QJsonArray& list, Site& site, const QHash<qint64, int>& orgTypes,
                  QHash<qint64, const Device*>& byId, QString& error)
{
    site.devices.reserve(list.size());
    QSet<qint64> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("devices[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        Reader r(obj, path, error);
        Device d;
        QJsonArray channels;
        if (!r.Int("id", d.id, 1, kMaxId, true) || !r.Int("org", d.org, 1, kMaxId, true)
            || !r.Text("name", d.name, true, true) || !r.Int("kind", d.kind, 0, 0x7fffffff, true)
            || !r.Int("subType", d.subType, 0, 0x7fffffff, false) || !r.Int("protocol", d.protocol, 0, 4, false)
            || !r.Int("status", d.status, 0, 1, false, 1) || !r.Int("port", d.port, 0, 65535, false)
            || !r.Text("ip", d.ip, false) || !r.Text("user", d.user, false) || !r.Text("model", d.model, false)
            || !r.Text("version", d.version, false) || !r.Text("serial", d.serial, false)
            || !r.Text("description", d.description, false) || !r.Array("channels", channels, false)
            || !r.Int("hwAlarmSrc", d.hwAlarmSrc, 0, 1, false, 0)
            || !r.Int("ability", d.ability, 0, qint64(0xffffffff), false, 0)
            || !r.Int("faceCapacity", d.faceCapacity, 0, 1000000, false, 0))
            return false;
        if (!r.Int("class", d.devClass, 0, 1000, false, deviceClassOfKind(d.kind)))
            return false;
        if (obj.contains(QLatin1String("password")))
            return r.Fail(QStringLiteral("%1.password: device passwords do not belong in a site file").arg(path));
        if (ids.contains(d.id))
            return r.Fail(QStringLiteral("%1.id %2 is used twice").arg(path).arg(d.id));
        ids.insert(d.id);
        if (!orgTypes.contains(d.org))
            return r.Fail(QStringLiteral("%1.org %2 is not a listed organisation").arg(path).arg(d.org));
        if (orgTypes.value(d.org) == ORG_TYPE_DOMAIN)
            return r.Fail(QStringLiteral("%1.org %2 is a domain organisation, which holds no devices").arg(path).arg(d.org));
        d.isDecoder = d.devClass == DEVICE_TYPE_DECODER ? 1 : 0;
        if (!parseChannels(channels, path, d, error))
            return false;
        site.devices.push_back(std::move(d));
    }
    for (const Device& d : site.devices)
        byId.insert(d.id, &d);
    return true;
}

const Channel* findChannel(const Device* d, qint64 no)
{
    for (const Channel& c : d->channels) {
        if (c.no == no)
            return &c;
    }
    return nullptr;
}

bool parseWalls(const QJsonArray& list, Site& site, const QHash<qint64, const Device*>& devices, QString& error)
{
    QSet<qint64> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("walls[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        Reader r(obj, path, error);
        Wall w;
        QJsonArray screens;
        if (!r.Int("id", w.id, 1, kMaxId, true) || !r.Text("name", w.name, true, true)
            || !r.Int("type", w.type, 0, 3, false) || !r.Int("device", w.device, 1, kMaxId, true)
            || !r.Int("rows", w.rows, 1, 64, true) || !r.Int("columns", w.columns, 1, 64, true)
            || !r.Int("format", w.format, 0, 100, false) || !r.Int("resId", w.resId, 0, 0x7fffffff, false)
            || !r.Array("screens", screens, false))
            return false;
        if (ids.contains(w.id))
            return r.Fail(QStringLiteral("%1.id %2 is used twice").arg(path).arg(w.id));
        ids.insert(w.id);
        const Device* dev = devices.value(w.device);
        if (!dev)
            return r.Fail(QStringLiteral("%1.device %2 is not a listed device").arg(path).arg(w.device));
        if (!dev->isDecoder)
            return r.Fail(QStringLiteral("%1.device %2 is not a decoder").arg(path).arg(w.device));
        QSet<int> used;
        for (int s = 0; s < screens.size(); ++s) {
            const QString spath = QStringLiteral("%1.screens[%2]").arg(path).arg(s);
            QJsonObject sobj;
            if (!JsonObjectAt(screens, s, spath, sobj, error))
                return false;
            Reader sr(sobj, spath, error);
            Screen screen;
            qint64 output = 0;
            if (!sr.Int("screen", screen.screen, 1, w.rows * w.columns, true)
                || !sr.Int("output", output, 0, kMaxId, false))
                return false;
            if (used.contains(screen.screen))
                return sr.Fail(QStringLiteral("%1.screen %2 is listed twice").arg(spath).arg(screen.screen));
            used.insert(screen.screen);
            if (output != 0) {
                const Channel* c = findChannel(dev, output);
                if (!c || c->type != CHANNEL_TYPE_DECODER_OUTPUT)
                    return sr.Fail(QStringLiteral("%1.output %2 is not an output channel of device %3")
                                       .arg(spath)
                                       .arg(output)
                                       .arg(w.device));
                screen.output = MakeChnId(output, w.device);
            }
            w.screens.push_back(screen);
        }
        site.walls.push_back(std::move(w));
    }
    return true;
}

bool parseUsers(const QJsonArray& list, Site& site, QString& error)
{
    QSet<QString> names;
    QSet<qint64> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("users[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        Reader r(obj, path, error);
        User u;
        if (!r.Int("id", u.id, 1, kMaxId, true) || !r.Text("name", u.name, true, true)
            || !r.Int("level", u.level, 1, 10, false, 2) || !r.Int("roleId", u.roleId, 0, kMaxId, false)
            || !r.Text("role", u.roleName, false) || !r.Text("password", u.hash, true, true))
            return false;
        // Never tell what the stored text was: it may be a plain password.
        if (!CPasswordHash::IsHashForm(u.hash))
            return r.Fail(QStringLiteral("%1.password is not a password hash (argon2id or pbkdf2-sha256)").arg(path));
        if (names.contains(u.name.toLower()) || ids.contains(u.id))
            return r.Fail(QStringLiteral("%1: user name or id used twice").arg(path));
        names.insert(u.name.toLower());
        ids.insert(u.id);
        site.users.push_back(u);
    }
    return true;
}

// A list of small numbers in min..max, each once.
bool parseIdList(const QJsonValue& value, const QString& path, int min, int max, std::vector<int>& out, QString& error)
{
    if (!value.isArray()) {
        error = QStringLiteral("%1 must be an array").arg(path);
        return false;
    }
    const QJsonArray list = value.toArray();
    QSet<int> seen;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonValue v = list.at(i);
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != static_cast<int>(d) || d < min || d > max || seen.contains(static_cast<int>(d))) {
            error = QStringLiteral("%1[%2] must be a number from %3 to %4, listed once").arg(path).arg(i).arg(min).arg(max);
            return false;
        }
        seen.insert(static_cast<int>(d));
        out.push_back(static_cast<int>(d));
    }
    return true;
}

// "roles": [{"id", "permissions": [0..38], "wallEdit"?: bool}],
// "capabilitiesOff": [0..27].
bool parseRights(const QJsonObject& root, Site& site, QString& error)
{
    const QJsonValue roles = root.value(QStringLiteral("roles"));
    if (!roles.isUndefined() && !roles.isNull()) {
        if (!roles.isArray()) {
            error = QStringLiteral("roles must be an array");
            return false;
        }
        const QJsonArray list = roles.toArray();
        QSet<qint64> ids;
        for (int i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("roles[%1]").arg(i);
            QJsonObject obj;
            if (!JsonObjectAt(list, i, path, obj, error))
                return false;
            Reader r(obj, path, error);
            qint64 id = 0;
            if (!r.Int("id", id, 1, kMaxId, true))
                return false;
            if (ids.contains(id))
                return r.Fail(QStringLiteral("%1: role id used twice").arg(path));
            ids.insert(id);
            std::vector<int> permissions;
            if (!parseIdList(obj.value(QStringLiteral("permissions")), path + QStringLiteral(".permissions"), 0,
                             CRightsStore::kMaxPermission, permissions, error))
                return false;
            site.rolePermissions.emplace_back(id, std::move(permissions));
            bool wallEdit = false;
            if (!r.Flag("wallEdit", wallEdit))
                return false;
            site.roleWallEdit.emplace_back(id, wallEdit);
        }
    }
    const QJsonValue off = root.value(QStringLiteral("capabilitiesOff"));
    if (off.isUndefined() || off.isNull())
        return true;
    return parseIdList(off, QStringLiteral("capabilitiesOff"), 0, CRightsStore::kMaxCapability, site.capabilitiesOff,
                       error);
}

bool parseOrgChannels(const QJsonArray& orgList, Site& site, const QHash<qint64, const Device*>& devices,
                      QString& error)
{
    for (int i = 0; i < orgList.size(); ++i) {
        const QJsonObject obj = orgList.at(i).toObject();
        const QString path = QStringLiteral("organisations[%1]").arg(i);
        Reader r(obj, path, error);
        QJsonArray channels;
        if (!r.Array("channels", channels, false))
            return false;
        QSet<qint64> filed;
        for (int c = 0; c < channels.size(); ++c) {
            const QString cpath = QStringLiteral("%1.channels[%2]").arg(path).arg(c);
            QJsonObject cobj;
            if (!JsonObjectAt(channels, c, cpath, cobj, error))
                return false;
            Reader cr(cobj, cpath, error);
            qint64 device = 0, no = 0;
            if (!cr.Int("device", device, 1, kMaxId, true) || !cr.Int("no", no, 1, kMaxId, true))
                return false;
            const Device* d = devices.value(device);
            if (!d || !findChannel(d, no))
                return cr.Fail(QStringLiteral("%1: device %2 has no channel %3").arg(cpath).arg(device).arg(no));
            const qint64 chnId = MakeChnId(no, device);
            if (filed.contains(chnId))
                return cr.Fail(QStringLiteral("%1: channel %3 of device %2 is listed twice").arg(cpath).arg(device).arg(no));
            filed.insert(chnId);
            site.orgs[static_cast<size_t>(i)].channels.push_back(chnId);
        }
    }
    return true;
}

// "server": {"address", "port", "model", "version"}, optional: where logins go
// and what the server reports of itself.
bool parseServer(const QJsonObject& root, Site& site, QString& error)
{
    const QJsonValue v = root.value(QLatin1String("server"));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = QStringLiteral("site.server must be an object");
        return false;
    }
    const QJsonObject obj = v.toObject();
    Reader r(obj, QStringLiteral("server"), error);
    if (!r.Text("address", site.serverAddress, true, true) || !r.Int("port", site.serverPort, 1, 65535, true)
        || !r.Text("model", site.serverModel, false) || !r.Text("version", site.serverVersion, false))
        return false;
    site.serverAddress = site.serverAddress.trimmed();
    if (site.serverAddress.contains(QLatin1Char(' ')))
        return r.Fail(QStringLiteral("server.address must not contain blanks"));
    return true;
}

bool validAlarmRate(const QJsonObject& root, QString& error)
{
    double perMinute = 0;
    return CAlarmCenter::SiteRate(root, perMinute, error);
}

// "vcaHistory": {"days" (0..60), "perDay" (1..200)}, optional.
bool parseVcaHistory(const QJsonObject& root, Site& site, QString& error)
{
    const QJsonValue v = root.value(QLatin1String("vcaHistory"));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = QStringLiteral("site.vcaHistory must be an object");
        return false;
    }
    Reader r(v.toObject(), QStringLiteral("site.vcaHistory"), error);
    return r.Int("days", site.vcaHistoryDays, 0, 60, true) && r.Int("perDay", site.vcaAlarmsPerDay, 1, 200, true);
}

// "faceRecords": {"count" (0..2000000), "days" (1..60)}, optional.
bool parseFaceRecords(const QJsonObject& root, Site& site, QString& error)
{
    const QJsonValue v = root.value(QLatin1String("faceRecords"));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = QStringLiteral("site.faceRecords must be an object");
        return false;
    }
    Reader r(v.toObject(), QStringLiteral("site.faceRecords"), error);
    return r.Int("count", site.faceRecordCount, 0, 2000000, true) && r.Int("days", site.faceRecordDays, 1, 60, false, 30);
}

// "vehicleMembers": {"count" (0..1000000), "seed"}, optional.
bool parseVehicleMembers(const QJsonObject& root, Site& site, QString& error)
{
    const QJsonValue v = root.value(QLatin1String("vehicleMembers"));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = QStringLiteral("site.vehicleMembers must be an object");
        return false;
    }
    Reader r(v.toObject(), QStringLiteral("site.vehicleMembers"), error);
    return r.Int("count", site.vehicleMemberCount, 0, CSiteFile::kMaxVehicleMembers, true)
           && r.Int("seed", site.vehicleMemberSeed, 0, 4294967295LL, false, 1);
}

// "mixedReports": {"minSeconds" (1..60), "maxSeconds" (min..600)}, optional.
bool parseMixedReports(const QJsonObject& root, Site& site, QString& error)
{
    const QJsonValue v = root.value(QLatin1String("mixedReports"));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = QStringLiteral("site.mixedReports must be an object");
        return false;
    }
    Reader r(v.toObject(), QStringLiteral("site.mixedReports"), error);
    return r.Int("minSeconds", site.mixedMinSeconds, 1, 60, true)
           && r.Int("maxSeconds", site.mixedMaxSeconds, site.mixedMinSeconds, 600, true);
}

// "mixedRecords": {"count" (0..2000000 of each kind), "days" (1..10)}, optional.
bool parseMixedRecords(const QJsonObject& root, Site& site, QString& error)
{
    const QJsonValue v = root.value(QLatin1String("mixedRecords"));
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = QStringLiteral("site.mixedRecords must be an object");
        return false;
    }
    Reader r(v.toObject(), QStringLiteral("site.mixedRecords"), error);
    return r.Int("count", site.mixedRecordCount, 0, 2000000, true) && r.Int("days", site.mixedRecordDays, 1, 10, false, 10);
}

bool parseSite(const QJsonObject& root, Site& site, QString& error)
{
    Reader r(root, QStringLiteral("site"), error);
    QString format;
    int version = 0;
    if (!r.Text("format", format, true) || !r.Int("version", version, 0, 1000, true))
        return false;
    if (format != QLatin1String(CSiteFile::kFormat))
        return r.Fail(QStringLiteral("site.format must be \"%1\"").arg(QLatin1String(CSiteFile::kFormat)));
    if (version != CSiteFile::kVersion)
        return r.Fail(QStringLiteral("site.version %1 is not supported (expected %2)").arg(version).arg(CSiteFile::kVersion));
    QJsonArray orgs, devices, walls, users;
    if (!r.Array("organisations", orgs, true) || !r.Array("devices", devices, false) || !r.Array("walls", walls, false)
        || !r.Array("users", users, false))
        return false;
    QHash<qint64, int> orgTypes;
    QHash<qint64, const Device*> byId;
    return parseOrgs(orgs, site, orgTypes, error) && parseDevices(devices, site, orgTypes, byId, error)
           && parseOrgChannels(orgs, site, byId, error) && parseWalls(walls, site, byId, error)
           && parseUsers(users, site, error) && parseServer(root, site, error) && parseRights(root, site, error)
           && r.Array("login_devices", site.loginDevices, false)
           && CLoginDevStore::ValidateSeed(site.loginDevices, error)
           && r.Array("discovery", site.discovery, false) && CDiscoveryNet::ValidateSeed(site.discovery, error)
           && CCloudStore::ParseSite(root, site.cloudAccounts, error)
           && CMyCloudStore::ParseSite(root, site.myCloud, error)
           && CViewStore::ParseSite(root, site.views, error) && CWallStore::ParseSite(root, site.wallExtras, error)
           && CWallAudioStore::ParseSite(root, site.wallAudio, error)
           && CWallCfgStore::ParseSite(root, site.wallCfg, error)
           && CAlarmCfgStore::ParseSite(root, site.alarmCfg, error)
           && CNetKBStore::ParseSite(root, site.netKeyboard, error)
           && CAlarmPlanStore::ParseSite(root, site.alarmPlans, error) && validAlarmRate(root, error)
           && parseVcaHistory(root, site, error) && CEmapSite::ParseSite(root, site.emap, error)
           && CFaceStore::ParseSite(root, site.faces, error) && parseFaceRecords(root, site, error)
           && parseVehicleMembers(root, site, error)
           && parseMixedReports(root, site, error) && parseMixedRecords(root, site, error)
           && CAccessStore::ParseSite(root, site.access, error);
}

// The analysing cameras and their seeded behaviour alarms.
bool insertVca(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery vca(db);
    if (!vca.prepare(QStringLiteral("INSERT OR REPLACE INTO channel_vca (chn_id, ability_a, ability_b) VALUES (?, 1, 1)"))) {
        error = vca.lastError().text();
        return false;
    }
    std::vector<BehaviourSeed::Camera> cameras;
    for (const Device& d : site.devices) {
        for (const Channel& c : d.channels) {
            if (!c.vca)
                continue;
            const CHN_ID chnId = MakeChnId(c.no, d.id);
            if (!RunWithValues(vca, {chnId}, error))
                return false;
            cameras.push_back({chnId, c.name});
        }
    }
    if (!BehaviourSeed::Wanted())
        return true;
    return BehaviourSeed::InsertHistory(db, cameras, site.vcaHistoryDays, site.vcaAlarmsPerDay,
                                        CSvcConfig::Instance().Now(), error);
}

// The people counting cameras and their history of counts.
bool insertCounting(QSqlDatabase& db, const Site& site, QString& error)
{
    std::vector<qint64> cameras;
    for (const Device& d : site.devices)
        for (const Channel& c : d.channels)
            if (c.count)
                cameras.push_back(MakeChnId(c.no, d.id));
    if (cameras.empty())
        return true;
    const int days = CountingData::SeedWanted() ? CountingData::HistoryDays() : 0;
    // The history is written behind the start (CountingData::FillHistory).
    return CountingData::Seed(db, cameras, days, CSvcConfig::Instance().Now(), error, true);
}

// The cameras that recognise faces.
bool insertFaceChannels(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO channel_face (chn_id, ability) VALUES (?, 1)"))) {
        error = q.lastError().text();
        return false;
    }
    for (const Device& d : site.devices)
        for (const Channel& c : d.channels)
            if (c.face && !RunWithValues(q, {MakeChnId(c.no, d.id)}, error))
                return false;
    QSqlQuery mark(db);
    return mark.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"))
           && RunWithValues(mark, {QLatin1String(kFaceChannelsChecked)}, error);
}

// The cameras that report structured snapshots, with their flag.
bool insertMixedChannels(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO channel_mixed (chn_id, flag) VALUES (?, ?)"))) {
        error = q.lastError().text();
        return false;
    }
    for (const Device& d : site.devices)
        for (const Channel& c : d.channels)
            if (c.mixDetect && !RunWithValues(q, {MakeChnId(c.no, d.id), c.mixDetect}, error))
                return false;
    QSqlQuery mark(db), rate(db);
    return mark.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"))
           && RunWithValues(mark, {QLatin1String(kMixedChannelsChecked)}, error)
           && rate.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('mixed_report_seconds', ?)"))
           && RunWithValues(rate, {QStringLiteral("%1,%2").arg(site.mixedMinSeconds).arg(site.mixedMaxSeconds)}, error);
}

bool insertSite(QSqlDatabase& db, const Site& site, const QString& sourceName, QString& error)
{
    QSqlQuery org(db), dev(db), chn(db), orgChn(db), wall(db), screen(db), user(db), setting(db), preset(db);
    QSqlQuery hwAlarm(db), extAlarm(db), ability(db), marked(db);
    if (!org.prepare(QStringLiteral("INSERT INTO organisations (id, parent_id, org_type, name, code, sort_order, logical)"
                                    " VALUES (?, ?, ?, ?, COALESCE(?, ''), ?, ?)"))
        || !dev.prepare(QStringLiteral("INSERT INTO devices (id, org_id, name, ip, port, user_name, model, version,"
                                       " serial, description, dev_type, dev_class, dev_sub_type, is_decoder, protocol,"
                                       " status, sort_order) VALUES (?, ?, ?, COALESCE(?, ''), ?, COALESCE(?, ''), COALESCE(?, ''),"
                                       " COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), ?, ?, ?, ?, ?, ?, ?)"))
        || !chn.prepare(QStringLiteral("INSERT INTO channels (id, device_id, chn_no, chn_type, name, status,"
                                       " signal_state, ability, privilege, interface_type, feature, ptz, sort_order,"
                                       " audio_source, input_cfg_off) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !orgChn.prepare(QStringLiteral("INSERT INTO org_channels (org_id, chn_id, sort_order) VALUES (?, ?, ?)"))
        || !wall.prepare(QStringLiteral("INSERT INTO walls (id, name, wall_type, device_id, row_count, column_count,"
                                        " video_fmt, res_id, sort_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !screen.prepare(QStringLiteral("INSERT INTO wall_screens (wall_id, screen_no, output_chn_id) VALUES (?, ?, ?)"))
        || !user.prepare(QStringLiteral("INSERT INTO users (id, name, password_hash, user_level, role_id, role_name)"
                                        " VALUES (?, ?, ?, ?, ?, COALESCE(?, ''))"))
        || !setting.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"))
        || !hwAlarm.prepare(QStringLiteral("INSERT INTO alarm_hw_devices (device_id) VALUES (?)"))
        || !ability.prepare(QStringLiteral("INSERT INTO device_abilities (dev_id, ability, face_capacity) VALUES (?, ?, ?)"))
        || !extAlarm.prepare(QStringLiteral("INSERT INTO alarm_ext_channels (chn_id, bell) VALUES (?, ?)"))
        || !preset.prepare(QStringLiteral("INSERT INTO ptz_presets (chn_id, preset_no, name, sort_order, pan, tilt, zoom)"
                                          " VALUES (?, ?, COALESCE(?, ''), ?, ?, ?, ?)"))
        || !marked.prepare(QStringLiteral("INSERT INTO demo_mark_channels (chn_id) VALUES (?)"))) {
        error = db.lastError().text();
        return false;
    }

    int order = 0;
    for (const Org& o : site.orgs) {
        if (!RunWithValues(org, {o.id, o.parent, o.type, o.name, o.code, order++, o.logical ? 1 : 0}, error))
            return false;
    }
    order = 0;
    for (const Device& d : site.devices) {
        if (!RunWithValues(dev, {d.id, d.org, d.name, d.ip, d.port, d.user, d.model, d.version, d.serial, d.description,
                                 d.kind, d.devClass, d.subType, d.isDecoder, d.protocol, d.status, order++}, error))
            return false;
        if ((d.ability || d.faceCapacity) && !RunWithValues(ability, {d.id, d.ability, d.faceCapacity}, error))
            return false;
        if (d.hwAlarmSrc && !RunWithValues(hwAlarm, {d.id}, error))
            return false;
        int chnOrder = 0;
        for (const Channel& c : d.channels) {
            if (!RunWithValues(chn, {MakeChnId(c.no, d.id), d.id, c.no, c.type, c.name, c.status, c.signal,
                                     static_cast<qint64>(c.ability), c.privilege, c.interfaceType,
                                     static_cast<qint64>(c.feature), c.ptz, chnOrder++, c.audioSource,
                                     c.inputCfgOff}, error))
                return false;
            if (c.audio) {
                // Its audio channel: broadcast (32), playing back (0x200) unless the site says not.
                const qint64 no = c.no + SvcAudio::kAudioChnOffset;
                const quint32 ability = SvcAudio::kAbilityBroadcast
                                        | (c.audioPlayback ? SvcAudio::kAbilityAudioPlayback : 0u);
                if (!RunWithValues(chn, {MakeChnId(no, d.id), d.id, no, int(CHANNEL_TYPE_AUDIO), c.name, 1, 0,
                                         static_cast<qint64>(ability), 1, 0, 0, 0, chnOrder++, 0, 0}, error))
                    return false;
            }
            if (c.type == CHANNEL_TYPE_EXT_ALARM && !RunWithValues(extAlarm, {MakeChnId(c.no, d.id), c.extAlarmType}, error))
                return false;
            if (c.marks && !RunWithValues(marked, {MakeChnId(c.no, d.id)}, error))
                return false;
            int presetOrder = 0;
            for (const Preset& p : c.presets) {
                if (!RunWithValues(preset, {MakeChnId(c.no, d.id), p.no, p.name, presetOrder++, p.pan, p.tilt, p.zoom},
                                   error))
                    return false;
            }
        }
    }
    for (const Org& o : site.orgs) {
        int chnOrder = 0;
        for (qint64 id : o.channels) {
            if (!RunWithValues(orgChn, {o.id, id, chnOrder++}, error))
                return false;
        }
    }
    order = 0;
    for (const Wall& w : site.walls) {
        if (!RunWithValues(wall, {w.id, w.name, w.type, w.device, w.rows, w.columns, w.format, w.resId,
                                  order++}, error))
            return false;
        for (const Screen& s : w.screens) {
            if (!RunWithValues(screen, {w.id, s.screen,
                                        s.output != 0 ? QVariant(s.output) : QVariant(QVariant::LongLong)}, error))
                return false;
        }
    }
    for (const User& u : site.users) {
        if (!RunWithValues(user, {u.id, u.name, u.hash, u.level, u.roleId, u.roleName}, error))
            return false;
    }
    if (!site.serverAddress.isEmpty()) {
        if (!RunWithValues(setting, {QStringLiteral("server.address"), site.serverAddress}, error))
            return false;
        if (!RunWithValues(setting, {QStringLiteral("server.port"), QString::number(site.serverPort)}, error))
            return false;
        const std::pair<const char*, QString> facts[] = {{"server.model", site.serverModel},
                                                         {"server.version", site.serverVersion}};
        for (const auto& fact : facts) {
            // A fact the site leaves out is not stored: the column takes no null.
            if (fact.second.isNull())
                continue;
            if (!RunWithValues(setting, {QString::fromLatin1(fact.first), fact.second}, error))
                return false;
        }
    }
    {
        // The site's roles replace the defaults of the schema.
        QSqlQuery delPerm(db), perm(db), capOff(db), delWallEdit(db), wallEdit(db);
        if (!delPerm.prepare(QStringLiteral("DELETE FROM role_permissions WHERE role_id = ?"))
            || !perm.prepare(QStringLiteral("INSERT INTO role_permissions (role_id, permission) VALUES (?, ?)"))
            || !delWallEdit.prepare(QStringLiteral("DELETE FROM role_wall_edit WHERE role_id = ?"))
            || !wallEdit.prepare(QStringLiteral("INSERT INTO role_wall_edit (role_id) VALUES (?)"))
            || !capOff.prepare(QStringLiteral("INSERT OR IGNORE INTO ui_capabilities_off (capability) VALUES (?)"))) {
            error = db.lastError().text();
            return false;
        }
        for (const auto& role : site.rolePermissions) {
            if (!RunWithValues(delPerm, {role.first}, error))
                return false;
            for (int p : role.second) {
                if (!RunWithValues(perm, {role.first, p}, error))
                    return false;
            }
        }
        for (const auto& role : site.roleWallEdit) {
            if (!RunWithValues(delWallEdit, {role.first}, error))
                return false;
            if (role.second && !RunWithValues(wallEdit, {role.first}, error))
                return false;
        }
        for (int c : site.capabilitiesOff) {
            if (!RunWithValues(capOff, {c}, error))
                return false;
        }
    }
    if (!CLoginDevStore::InsertSeed(db, site.loginDevices, error))
        return false;
    if (!CDiscoveryNet::InsertSeed(db, site.discovery, error))
        return false;
    if (!CCloudStore::InsertSite(db, site.cloudAccounts, error))
        return false;
    if (!CMyCloudStore::InsertSite(db, site.myCloud, error))
        return false;
    if (!CViewStore::InsertSite(db, site.views, error))
        return false;
    if (!CWallStore::InsertSite(db, site.wallExtras, error))
        return false;
    if (!CWallAudioStore::InsertSite(db, site.wallAudio, error))
        return false;
    if (!CWallCfgStore::InsertSite(db, site.wallCfg, error))
        return false;
    if (!CAlarmCfgStore::InsertSite(db, site.alarmCfg, error))
        return false;
    if (!insertVca(db, site, error))
        return false;
    if (!insertCounting(db, site, error))
        return false;
    if (!insertFaceChannels(db, site, error))
        return false;
    if (!insertMixedChannels(db, site, error))
        return false;
    // Drawn from the seed in time order; the pictures are drawn on demand.
    for (int kind : {int(MIXED_RECORD_FACE), int(MIXED_RECORD_NONMOTOR), int(MIXED_RECORD_VEHICLE)}) {
        const N_TIME_T now = CSvcConfig::Instance().Now();
        if (site.mixedRecordCount > 0
            && !CMixedStore::InsertRecords(db, kind, site.mixedRecordCount, now - N_TIME_T(site.mixedRecordDays) * 86400,
                                           now, quint64(kind) * 7919, error)) {
            if (error.isEmpty())
                error = QStringLiteral("the mixed-traffic records were not seeded (no reporting camera?)");
            return false;
        }
    }
    if (!CNetKBStore::InsertSite(db, site.netKeyboard, error))
        return false;
    if (!CAlarmPlanStore::InsertSite(db, site.alarmPlans, error))
        return false;
    if (!CEmapSite::InsertSite(db, site.emap, error))
        return false;
    if (!CFaceStore::InsertSite(db, site.faces, error))
        return false;
    if (!FaceRecordSeed::Insert(db, 0, site.faceRecordCount, site.faceRecordCount, 1, CSvcConfig::Instance().Now(),
                                site.faceRecordDays, error))
        return false;
    if (!CAccessStore::InsertSite(db, site.access, CSvcConfig::Instance().Now(), error))
        return false;
    if (site.vehicleMemberCount > 0
        && !RunWithValues(setting,
                          {QLatin1String(CSiteFile::kVehicleMembersPending),
                           QStringLiteral("%1:%2").arg(site.vehicleMemberCount).arg(site.vehicleMemberSeed)},
                          error))
        return false;
    return RunWithValues(setting, {QLatin1String(kAudioChecked), QStringLiteral("1")}, error)
           && RunWithValues(setting, {QStringLiteral("site_seeded"), sourceName}, error);
}

bool storeIsEmpty(QSqlDatabase& db, bool& empty, QString& error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM settings WHERE key = 'site_seeded')"
                               " + (SELECT COUNT(*) FROM organisations) + (SELECT COUNT(*) FROM devices)"
                               " + (SELECT COUNT(*) FROM users)"))
        || !q.next()) {
        error = q.lastError().text();
        return false;
    }
    empty = q.value(0).toLongLong() == 0;
    return true;
}

// A store made before decoders had audio outputs gets the site file's
// outputs of the decoders it still holds, once (while it has none at all).
// A missing or bad site file changes nothing.
// Notes that the store's decoders have had their audio outputs from a
// site file (at seeding or once after the upgrade that brought them).
bool markAudioChecked(QSqlDatabase& db, QString& error)
{
    QSqlQuery q(db);
    return q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"))
           && RunWithValues(q, {QLatin1String(kAudioChecked)}, error);
}

// The site file's object for a later addition; false (logged) when the file
// is missing or not a JSON object.
bool readSiteObject(const QString& file, QJsonObject& root)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &parseError);
    if (!doc.isObject()) {
        SITE_LOG(4, QStringLiteral("The site file %1 is not read: %2")
                        .arg(file, parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                                : QStringLiteral("not a JSON object")));
        return false;
    }
    root = doc.object();
    return true;
}

void addMissingAudio(QSqlDatabase& db, const QString& file)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM settings WHERE key = '%1')"
                               " + (SELECT COUNT(*) FROM decoder_audio)"
                               " + (SELECT COUNT(*) FROM decoder_audio_outputs)")
                    .arg(QLatin1String(kAudioChecked)))
        || !q.next() || q.value(0).toLongLong() != 0)
        return;
    QJsonObject root;
    if (!readSiteObject(file, root))
        return;
    CWallAudioStore::Site site;
    QString error;
    if (!CWallAudioStore::ParseSite(root, site, error)) {
        SITE_LOG(4, QStringLiteral("No audio outputs taken from the site file %1: %2").arg(file, error));
        return;
    }
    CWallAudioStore::Site kept;
    QSqlQuery dev(db);
    if (!dev.prepare(QStringLiteral("SELECT 1 FROM devices WHERE id = ?")))
        return;
    for (const CWallAudioStore::SiteDecoder& d : site.decoders) {
        if (!RunWithValues(dev, {d.id}, error))
            return;
        if (dev.next())
            kept.decoders.push_back(d);
        dev.finish();
    }
    if (!db.transaction())
        return;
    if (!CWallAudioStore::InsertSite(db, kept, error) || !markAudioChecked(db, error) || !db.commit()) {
        db.rollback();
        SITE_LOG(4, QStringLiteral("No audio outputs taken from the site file %1: %2").arg(file, error));
        return;
    }
    if (!kept.decoders.empty())
        SITE_LOG(2, QStringLiteral("Took the decoders' audio outputs from the site file %1").arg(file));
}

// A store made before cameras recognised faces gets the site file's face
// cameras that it still holds, once (while it has none at all). A missing
// or bad site file changes nothing.
void addMissingFaceChannels(QSqlDatabase& db, const QString& file)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM settings WHERE key = '%1')"
                               " + (SELECT COUNT(*) FROM channel_face)")
                    .arg(QLatin1String(kFaceChannelsChecked)))
        || !q.next() || q.value(0).toLongLong() != 0)
        return;
    QJsonObject root;
    if (!readSiteObject(file, root))
        return;
    std::vector<qint64> cameras;
    for (const QJsonValue& dev : root.value(QLatin1String("devices")).toArray()) {
        const qint64 devId = dev.toObject().value(QLatin1String("id")).toVariant().toLongLong();
        for (const QJsonValue& chn : dev.toObject().value(QLatin1String("channels")).toArray()) {
            const QJsonObject c = chn.toObject();
            if (c.value(QLatin1String("face")).toBool() && c.value(QLatin1String("type")).toInt(0) == CHANNEL_TYPE_VIDEO)
                cameras.push_back(MakeChnId(c.value(QLatin1String("no")).toVariant().toLongLong(), devId));
        }
    }
    QString error;
    QSqlQuery add(db), mark(db);
    if (!db.transaction())
        return;
    bool ok = add.prepare(QStringLiteral("INSERT OR IGNORE INTO channel_face (chn_id, ability)"
                                         " SELECT id, 1 FROM channels WHERE id = ? AND chn_type = ?"))
              && mark.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"));
    for (size_t i = 0; ok && i < cameras.size(); ++i)
        ok = RunWithValues(add, {cameras[i], int(CHANNEL_TYPE_VIDEO)}, error);
    ok = ok && RunWithValues(mark, {QLatin1String(kFaceChannelsChecked)}, error) && db.commit();
    if (!ok) {
        db.rollback();
        SITE_LOG(4, QStringLiteral("No face cameras taken from the site file %1: %2").arg(file, error));
        return;
    }
    if (!cameras.empty())
        SITE_LOG(2, QStringLiteral("Took the face cameras from the site file %1").arg(file));
}

// A store made before cameras reported structured snapshots gets the site
// file's mixed-traffic cameras that it still holds, once. A missing or bad
// site file changes nothing.
void addMissingMixedChannels(QSqlDatabase& db, const QString& file)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM settings WHERE key = ?)"
                                  " + (SELECT COUNT(*) FROM channel_mixed)")))
        return;
    q.addBindValue(QLatin1String(kMixedChannelsChecked));
    if (!q.exec() || !q.next() || q.value(0).toLongLong() != 0)
        return;
    QJsonObject root;
    if (!readSiteObject(file, root))
        return;
    std::vector<std::pair<qint64, int>> cameras;
    for (const QJsonValue& dev : root.value(QLatin1String("devices")).toArray()) {
        const qint64 devId = dev.toObject().value(QLatin1String("id")).toVariant().toLongLong();
        for (const QJsonValue& chn : dev.toObject().value(QLatin1String("channels")).toArray()) {
            const QJsonObject c = chn.toObject();
            const int flag = c.value(QLatin1String("mixDetect")).toInt(0);
            if ((flag == 1 || flag == 2) && c.value(QLatin1String("type")).toInt(0) == CHANNEL_TYPE_VIDEO)
                cameras.emplace_back(MakeChnId(c.value(QLatin1String("no")).toVariant().toLongLong(), devId), flag);
        }
    }
    QString error;
    QSqlQuery add(db), mark(db);
    if (!db.transaction())
        return;
    bool ok = add.prepare(QStringLiteral("INSERT OR IGNORE INTO channel_mixed (chn_id, flag)"
                                         " SELECT id, ? FROM channels WHERE id = ? AND chn_type = ?"))
              && mark.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"));
    for (size_t i = 0; ok && i < cameras.size(); ++i)
        ok = RunWithValues(add, {cameras[i].second, cameras[i].first, int(CHANNEL_TYPE_VIDEO)}, error);
    ok = ok && RunWithValues(mark, {QLatin1String(kMixedChannelsChecked)}, error) && db.commit();
    if (!ok) {
        db.rollback();
        SITE_LOG(4, QStringLiteral("No mixed-traffic cameras taken from the site file %1: %2").arg(file, error));
    }
}

} // namespace

bool CSiteFile::Validate(const QJsonObject& siteObject, QString& error)
{
    error.clear();
    Site site;
    return parseSite(siteObject, site, error);
}

int CSiteFile::Seed(CStore& store, const QJsonObject& siteObject, const QString& sourceName, QString& error)
{
    error.clear();
    Site site;
    if (!parseSite(siteObject, site, error))
        return SVC_ERR_FAILED;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen()) {
        error = QStringLiteral("the store is not open");
        return SVC_ERR_DB_CONNECT;
    }
    if (!db.transaction()) {
        error = db.lastError().text();
        return SVC_ERR_DB_OPERATE;
    }
    bool ok = insertSite(db, site, sourceName, error);
    if (ok && !db.commit()) {
        error = db.lastError().text();
        ok = false;
    }
    if (!ok) {
        db.rollback();
        return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

int CSiteFile::SeedIfEmpty(CStore& store, const QString& file, QString* why)
{
    auto fail = [why](int rc, const QString& text) {
        SITE_LOG(5, text);
        if (why)
            *why = text;
        return rc;
    };
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    bool empty = false;
    if (!storeIsEmpty(db, empty, error)) {
        return fail(SVC_ERR_DB_OPERATE, QStringLiteral("Cannot inspect the store: %1").arg(error));
    }
    if (!empty) {
        addMissingAudio(db, file);
        addMissingFaceChannels(db, file);
        addMissingMixedChannels(db, file);
        return SVC_OK;
    }

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return fail(SVC_ERR_FAILED, QStringLiteral("Cannot read the site file %1: %2").arg(file, in.errorString()));
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return fail(SVC_ERR_FAILED, QStringLiteral("The site file %1 is not valid JSON: %2 at offset %3")
                                        .arg(file, parseError.errorString())
                                        .arg(parseError.offset));
    }
    if (!doc.isObject()) {
        return fail(SVC_ERR_FAILED, QStringLiteral("The site file %1 is not a JSON object").arg(file));
    }
    const int rc = Seed(store, doc.object(), file, error);
    if (rc != SVC_OK) {
        return fail(rc, QStringLiteral("The site file %1 was not loaded: %2").arg(file, error));
    }
    SITE_LOG(2, QStringLiteral("Seeded the store from the site file %1").arg(file));
    return SVC_OK;
}

bool CSiteFile::Save(const QJsonObject& site, const QString& file, QString& error, bool indented)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.errorString();
        return false;
    }
    const QByteArray bytes = QJsonDocument(site).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact);
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}
