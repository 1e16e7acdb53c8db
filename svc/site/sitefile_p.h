#pragma once
// sitefile.cpp's records of a parsed site file and its helpers, shared by its
// parts: sitefile_devices.cpp (organisations, devices, walls, users, rights,
// server) and sitefile_analysis.cpp (behaviour, counting, face, vehicle and
// mixed-traffic seeds).

#include "sitefile.h"

#include "svc/access/accessstore.h"
#include "svc/alarm/alarmcfgstore.h"
#include "svc/alarm/alarmplanstore.h"
#include "svc/cloud/cloudstore.h"
#include "svc/cloud/mycloudstore.h"
#include "svc/core/jsonitems.h"
#include "svc/emap/emapsite.h"
#include "svc/face/facestore.h"
#include "svc/netkb/netkbstore.h"
#include "svc/servicemanager.h"
#include "svc/view/viewstore.h"
#include "svc/wall/wallaudiostore.h"
#include "svc/wall/wallcfgstore.h"
#include "svc/wall/wallstore.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>
#include <QThread>

#include <utility>
#include <vector>

#define SITE_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "sitefile", \
                            __LINE__, text)

namespace sitefile_p {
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
inline void defaultPresetPosition(Preset& p)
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

// One entry of "roles". A default role (1..3) gives its rights and its wall
// editing; any other role is given whole, as the role editor writes one:
// its name, system groups and the channels and walls it holds (it sees
// only those).
struct Role
{
    qint64 id = 0;
    QString name;
    std::vector<int> permissions;
    bool wallEdit = false;
    bool userManage = false;
    bool devManage = false;
    bool wallManage = false;
    bool operatorManage = false;
    struct Resource
    {
        int kind = 0;       // 0 a channel, 1 a video wall, 2 an operator wall
        qint64 id = 0;
        int level = 1;      // 1 visible .. 3 fully controllable
    };
    std::vector<Resource> resources;
};

struct Site
{
    std::vector<Org> orgs;
    std::vector<Device> devices;
    std::vector<Wall> walls;
    std::vector<User> users;
    std::vector<Role> roles;                                          // "roles"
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

// sitefile_devices.cpp
bool parseOrgs(const QJsonArray& list, Site& site, QHash<qint64, int>& orgTypes, QString& error);
bool parseDevices(const QJsonArray& list, Site& site, const QHash<qint64, int>& orgTypes,
                  QHash<qint64, const Device*>& byId, QString& error);
bool parseOrgChannels(const QJsonArray& orgList, Site& site, const QHash<qint64, const Device*>& devices,
                      QString& error);
bool parseWalls(const QJsonArray& list, Site& site, const QHash<qint64, const Device*>& devices, QString& error);
bool parseUsers(const QJsonArray& list, Site& site, QString& error);
bool parseRights(const QJsonObject& root, Site& site, const QHash<qint64, const Device*>& devices, QString& error);
bool parseServer(const QJsonObject& root, Site& site, QString& error);

// sitefile_analysis.cpp
bool validAlarmRate(const QJsonObject& root, QString& error);
bool parseVcaHistory(const QJsonObject& root, Site& site, QString& error);
bool parseFaceRecords(const QJsonObject& root, Site& site, QString& error);
bool parseVehicleMembers(const QJsonObject& root, Site& site, QString& error);
bool parseMixedReports(const QJsonObject& root, Site& site, QString& error);
bool parseMixedRecords(const QJsonObject& root, Site& site, QString& error);
bool insertVca(QSqlDatabase& db, const Site& site, QString& error);
bool insertCounting(QSqlDatabase& db, const Site& site, QString& error);
bool insertFaceChannels(QSqlDatabase& db, const Site& site, QString& error);
bool insertMixedChannels(QSqlDatabase& db, const Site& site, QString& error);
void addMissingFaceChannels(QSqlDatabase& db, const QString& file);
void addMissingMixedChannels(QSqlDatabase& db, const QString& file);

// sitefile.cpp
bool readSiteObject(const QString& file, QJsonObject& root);

} // namespace sitefile_p
