/*
 * Turns a site description in JSON into the rows of the store's database. SeedIfEmpty reads the
 * file and passes its object to Seed, where parseSite fills a Site in memory and insertSite writes
 * it inside one transaction, so a refused site or a failed insert leaves the store as it was.
 * Validate runs the same parse and stops there. A store that already holds data is not seeded
 * again; it is offered just the additions that later features need. Two settings rows, site_seeded
 * and the kAudioChecked key, record what has been done.
 */
#include "svc/mixed/mixedstore.h"
#include "sitefile.h"
#include "sitefile_p.h"

#include "svc/audio/voice_talk.h"
#include "svc/alarm/alarmcfgstore.h"
#include "svc/alarm/alarmplanstore.h"
#include "svc/cloud/cloudstore.h"
#include "svc/emap/emapsite.h"
#include "svc/cloud/mycloudstore.h"
#include "svc/device/discoverynet.h"
#include "svc/netkb/netkbstore.h"
#include "svc/face/facestore.h"
#include "svc/access/accessstore.h"

#include "svc/session/logindevstore.h"
#include "svc/session/userstore.h"
#include "svc/view/viewstore.h"
#include "svc/wall/wallaudiostore.h"
#include "svc/wall/wallcfgstore.h"
#include "svc/wall/wallstore.h"

#include "svc/device/beans_device.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/core/jsonitems.h"
#include "svc/core/nametext.h"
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
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <vector>

const char* const CSiteFile::kFormat = "wallclient-site";
// Settings key under which insertSite leaves the count and seed of the vehicle members as text.
const char* const CSiteFile::kVehicleMembersPending = "vehicle_members_pending";

namespace sitefile_p {

// Whether a name ("name", "title" or a user's "role", at any depth) holds a
// control character (svc/core/nametext.h); where then names its path.
bool controlInName(const QJsonValue& value, QString& where)
{
    // The path is built from the inside out: the innermost hit starts it and each level that
    // returns true prepends its own part. For {"users":[{"name":"a\tb"}]} the object gives "name",
    // the list makes it "[0].name" and the root makes it "users[0].name".
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        for (int i = 0; i < list.size(); ++i) {
            // The dot after the index is left out when the rest of the path starts with another
            // index, so nested lists read "[1][0].name".
            if (controlInName(list.at(i), where)) {
                where.prepend(QString::fromLatin1(where.startsWith(QLatin1Char('[')) ? "[%1]" : "[%1].").arg(i));
                return true;
            }
        }
        // An empty list, or one without a bad name, leaves where untouched, which the caller
        // relies on to start its path.
        return false;
    }
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        const bool named =
            key == QLatin1String("name") || key == QLatin1String("title") || key == QLatin1String("role");
        // The name test comes first and leaves where empty, so the path then starts with the key
        // alone. A "name" that is not a string is not tested itself but still searched, since it
        // may hold objects with names of their own.
        if ((named && it.value().isString() && SvcNames::HasControl(it.value().toString()))
            || controlInName(it.value(), where)) {
            where.prepend(where.isEmpty() || where.startsWith(QLatin1Char('[')) ? key : key + QLatin1Char('.'));
            return true;
        }
    }
    return false;
}

// Refuses a site whose names hold a control character.
bool checkNames(const QJsonObject& root, QString& error)
{
    // Stays empty unless a bad name is found; the search stops at the first one, so the error
    // names a single path even when several names are bad.
    QString where;
    if (!controlInName(root, where))
        return true;
    return JsonFail(error, QStringLiteral("%1 holds a control character").arg(where));
}

// Fills site from the whole document without touching the store. On false, site may be partly
// filled and must not be inserted.
bool parseSite(const QJsonObject& root, Site& site, QString& error)
{
    // Format and version are settled before anything else is read, so a document of another kind
    // is refused for that reason and not for some detail further down.
    Reader r(root, QStringLiteral("site"), error);
    QString format;
    int version = 0;
    if (!r.Text("format", format, true) || !r.Int("version", version, 0, 1000, true))
        return false;
    if (format != QLatin1String(CSiteFile::kFormat))
        return r.Fail(QStringLiteral("site.format must be \"%1\"").arg(QLatin1String(CSiteFile::kFormat)));
    if (version != CSiteFile::kVersion)
        return r.Fail(QStringLiteral("site.version %1 is not supported (expected %2)").arg(version).arg(CSiteFile::kVersion));
    // Done once over the whole tree, so the section parsers below start from names already known
    // to hold no control character.
    if (!checkNames(root, error))
        return false;
    QJsonArray orgs, devices, walls, users;
    if (!r.Array("organisations", orgs, true) || !r.Array("devices", devices, false) || !r.Array("walls", walls, false)
        || !r.Array("users", users, false))
        return false;
    // Lookups shared by the parsers below and dropped on return: orgTypes is filled while the
    // organisations are read, and byId lets later sections find a device by its id. byId holds
    // plain pointers, so the Device objects must stay where they are until the chain ends.
    QHash<qint64, int> orgTypes;
    QHash<qint64, const Device*> byId;
    // The chain runs left to right and stops at the first false, so error keeps the first failure
    // and the order matters. The organisations are gone through twice: parseDevices needs their
    // types, while their channel lists can be resolved only once the devices are in byId. A new
    // section that refers to devices belongs after parseDevices.
    return parseOrgs(orgs, site, orgTypes, error) && parseDevices(devices, site, orgTypes, byId, error)
           && parseOrgChannels(orgs, site, byId, error) && parseWalls(walls, site, byId, error)
           && parseUsers(users, site, error) && parseServer(root, site, error) && parseRights(root, site, byId, error)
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

// Writes a parsed site. It neither begins nor ends a transaction: the caller must have one open
// and roll it back on false, because rows written before the failure are still there. Rows that
// others refer to go in first, and each sort_order is the position in the site's lists.
bool insertSite(QSqlDatabase& db, const Site& site, const QString& sourceName, QString& error)
{
    // Each statement is prepared once and run again with new values for each row. COALESCE(?, '')
    // in the texts turns a null string, bound as SQL NULL, into an empty one for fields the site
    // may leave out.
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
    // The counter restarts for each kind of row, so the first device is 0 again however many
    // organisations there are.
    order = 0;
    for (const Device& d : site.devices) {
        if (!RunWithValues(dev, {d.id, d.org, d.name, d.ip, d.port, d.user, d.model, d.version, d.serial, d.description,
                                 d.kind, d.devClass, d.subType, d.isDecoder, d.protocol, d.status, order++}, error))
            return false;
        // A row exists only when there is something to say: a device with both values zero gets
        // none.
        if ((d.ability || d.faceCapacity) && !RunWithValues(ability, {d.id, d.ability, d.faceCapacity}, error))
            return false;
        if (d.hwAlarmSrc && !RunWithValues(hwAlarm, {d.id}, error))
            return false;
        // Counts within one device and is shared by its channels and their audio channels. If the
        // first camera has audio, the camera gets 0, its audio channel 1 and the next camera 2.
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
                // With playback the bits are 0x20 | 0x200 = 0x220; without it just 0x20 remains.
                const quint32 ability = SvcAudio::kAbilityBroadcast
                                        | (c.audioPlayback ? SvcAudio::kAbilityAudioPlayback : 0u);
                // The number is shifted by kAudioChnOffset so that the audio channel gets an id of
                // its own on the same device, while it keeps the camera's name. Its two trailing
                // zeros are audio_source and input_cfg_off.
                if (!RunWithValues(chn, {MakeChnId(no, d.id), d.id, no, int(CHANNEL_TYPE_AUDIO), c.name, 1, 0,
                                         static_cast<qint64>(ability), 1, 0, 0, 0, chnOrder++, 0, 0}, error))
                    return false;
            }
            if (c.type == CHANNEL_TYPE_EXT_ALARM && !RunWithValues(extAlarm, {MakeChnId(c.no, d.id), c.extAlarmType}, error))
                return false;
            if (c.marks && !RunWithValues(marked, {MakeChnId(c.no, d.id)}, error))
                return false;
            // Presets keep the order of the site's list, counted anew for each channel, whatever
            // their preset numbers are.
            int presetOrder = 0;
            for (const Preset& p : c.presets) {
                if (!RunWithValues(preset, {MakeChnId(c.no, d.id), p.no, p.name, presetOrder++, p.pan, p.tilt, p.zoom},
                                   error))
                    return false;
            }
        }
    }
    // A second pass over the organisations, because the channel ids they list exist only after the
    // device loop has written the channels. An id listed under two organisations gets a row, with
    // its own position, in each.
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
            // An output of 0 means the screen has no output channel; it is stored as SQL NULL, so
            // that no row points to a channel with id 0.
            if (!RunWithValues(screen, {w.id, s.screen,
                                        s.output != 0 ? QVariant(s.output) : QVariant(QVariant::LongLong)}, error))
                return false;
        }
    }
    for (const User& u : site.users) {
        if (!RunWithValues(user, {u.id, u.name, u.hash, u.level, u.roleId, u.roleName}, error))
            return false;
    }
    // The address decides for the whole group: without one, the port, model and version are not
    // stored either.
    if (!site.serverAddress.isEmpty()) {
        if (!RunWithValues(setting, {QStringLiteral("server.address"), site.serverAddress}, error))
            return false;
        if (!RunWithValues(setting, {QStringLiteral("server.port"), QString::number(site.serverPort)}, error))
            return false;
        const std::pair<const char*, QString> facts[] = {{"server.model", site.serverModel},
                                                         {"server.version", site.serverVersion}};
        // The test is for null, not for empty: a model given as an empty but non-null string is
        // still stored.
        for (const auto& fact : facts) {
            // A fact the site leaves out is not stored: the column takes no null.
            if (fact.second.isNull())
                continue;
            if (!RunWithValues(setting, {QString::fromLatin1(fact.first), fact.second}, error))
                return false;
        }
    }
    {
        // The site's roles: a default role's rights and wall editing replace
        // the schema's; any other role is written whole.
        QSqlQuery delPerm(db), perm(db), capOff(db), delWallEdit(db), wallEdit(db), roleRow(db), roleRes(db),
            roleUsers(db);
        // role_permissions and role_wall_edit are cleared for a role before its own rows go in.
        // Without the deletes, rights that the schema gives a default role would stay beside those
        // of the site.
        if (!delPerm.prepare(QStringLiteral("DELETE FROM role_permissions WHERE role_id = ?"))
            || !perm.prepare(QStringLiteral("INSERT INTO role_permissions (role_id, permission) VALUES (?, ?)"))
            || !delWallEdit.prepare(QStringLiteral("DELETE FROM role_wall_edit WHERE role_id = ?"))
            || !wallEdit.prepare(QStringLiteral("INSERT INTO role_wall_edit (role_id) VALUES (?)"))
            || !roleRow.prepare(QStringLiteral("INSERT INTO roles (id, name, user_manage, dev_manage, wall_manage,"
                                               " operator_manage, res_limited) VALUES (?, ?, ?, ?, ?, ?, 1)"))
            || !roleRes.prepare(QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level)"
                                               " VALUES (?, ?, ?, ?)"))
            || !roleUsers.prepare(QStringLiteral("UPDATE users SET role_name = ? WHERE role_id = ?"))
            || !capOff.prepare(QStringLiteral("INSERT OR IGNORE INTO ui_capabilities_off (capability) VALUES (?)"))) {
            error = db.lastError().text();
            return false;
        }
        for (const Role& role : site.roles) {
            // Ids up to kDefaultIds are the default roles, whose rows in roles are left alone; a
            // name or resource list given for one of them is not written here. Roles above it get
            // their row with res_limited set to 1, so their resources are listed one by one.
            if (role.id > CUserStore::kDefaultIds) {
                if (!RunWithValues(roleRow, {role.id, role.name, int(role.userManage), int(role.devManage),
                                             int(role.wallManage), int(role.operatorManage)}, error)
                    || !RunWithValues(roleUsers, {role.name, role.id}, error))
                    return false;
                // Each resource carries its own level, so one role can hold different levels for
                // different resources.
                for (const Role::Resource& res : role.resources) {
                    if (!RunWithValues(roleRes, {role.id, res.kind, res.id, res.level}, error))
                        return false;
                }
            }
            // Runs for default and new roles alike. A role whose permission list is empty ends up
            // with no permissions at all.
            if (!RunWithValues(delPerm, {role.id}, error))
                return false;
            for (int p : role.permissions) {
                if (!RunWithValues(perm, {role.id, p}, error))
                    return false;
            }
            if (!RunWithValues(delWallEdit, {role.id}, error))
                return false;
            // Wall editing is a matter of presence: a role that has a row may edit, one without a
            // row may not.
            if (role.wallEdit && !RunWithValues(wallEdit, {role.id}, error))
                return false;
        }
        // INSERT OR IGNORE lets a capability that is listed twice, or is already off, pass without
        // an error.
        for (int c : site.capabilitiesOff) {
            if (!RunWithValues(capOff, {c}, error))
                return false;
        }
    }
    // From here the other stores write the parts they parsed themselves, on the same connection
    // and so within the same transaction. They come after the devices, channels, walls and users,
    // whose ids they may refer to.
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
        // The count applies to each kind, not to the total: 100 asks for 100 face, 100 non-motor
        // and 100 vehicle records. The span runs from mixedRecordDays before now, so 10 days start
        // 864000 seconds back. Multiplying by the kind gives each one a different seed, so the
        // three series do not repeat one another. The mixed channels must already be inserted,
        // since the records need cameras that report.
        const N_TIME_T now = CSvcConfig::Instance().Now();
        if (site.mixedRecordCount > 0
            && !CMixedStore::InsertRecords(db, kind, site.mixedRecordCount, now - N_TIME_T(site.mixedRecordDays) * 86400,
                                           now, quint64(kind) * 7919, error)) {
            // InsertRecords can return false without a text; this gives the caller something to
            // show.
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
    // The members themselves are not made here; only the order for them is noted, as "count:seed".
    // A count of 500 with seed 7 is stored as "500:7". With a count of 0 no row is written, so
    // nothing is pending.
    if (site.vehicleMemberCount > 0
        && !RunWithValues(setting,
                          {QLatin1String(CSiteFile::kVehicleMembersPending),
                           QStringLiteral("%1:%2").arg(site.vehicleMemberCount).arg(site.vehicleMemberSeed)},
                          error))
        return false;
    // The two marks go in last and stand or fall with the rest of the transaction. The first keeps
    // addMissingAudio from adding outputs again; the second counts in storeIsEmpty, so even a site
    // without organisations, devices or users is not seeded twice. Its value tells where the site
    // came from.
    return RunWithValues(setting, {QLatin1String(kAudioChecked), QStringLiteral("1")}, error)
           && RunWithValues(setting, {QStringLiteral("site_seeded"), sourceName}, error);
}

// Adds up the seeding mark and the rows of three tables; empty is true only when the sum is 0. A
// single user, or the mark alone, is enough to count as content. On false, empty is not set.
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
    // Callers run this inside their own transaction, so the mark is kept only together with the
    // outputs it speaks of.
    QSqlQuery q(db);
    return q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"))
           && RunWithValues(q, {QLatin1String(kAudioChecked)}, error);
}

// The site file's object for a later addition; false (logged) when the file
// is missing or not a JSON object.
bool readSiteObject(const QString& file, QJsonObject& root)
{
    // A file that does not open is passed over without a log entry, unlike one that opens but
    // cannot be used. A store that is already filled can do without its site file.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &parseError);
    // Covers both broken text and valid JSON of another shape, such as a list; the parse error
    // tells which of the two is logged.
    if (!doc.isObject()) {
        SITE_LOG(4, QStringLiteral("The site file %1 is not read: %2")
                        .arg(file, parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                                : QStringLiteral("not a JSON object")));
        return false;
    }
    QString error;
    // The callers hand this object straight to a section's parser without going through parseSite,
    // so the names are checked here. root is set only after this passes.
    if (!checkNames(doc.object(), error)) {
        SITE_LOG(4, QStringLiteral("The site file %1 is not read: %2").arg(file, error));
        return false;
    }
    root = doc.object();
    return true;
}

// Gives a filled store the decoders' audio outputs from the site file. It returns nothing because
// a failure must not keep the service from using the store: the data stays as it was, and without
// the mark the next start tries again.
void addMissingAudio(QSqlDatabase& db, const QString& file)
{
    QSqlQuery q(db);
    // One sum answers three questions: whether the mark is set, and whether either audio table has
    // rows. Any of them ends the matter, so outputs set up by hand are never mixed with those of
    // the file.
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
    // Decoders may have been deleted since the store was seeded, so only those whose device row
    // still exists are taken over.
    CWallAudioStore::Site kept;
    QSqlQuery dev(db);
    if (!dev.prepare(QStringLiteral("SELECT 1 FROM devices WHERE id = ?")))
        return;
    for (const CWallAudioStore::SiteDecoder& d : site.decoders) {
        if (!RunWithValues(dev, {d.id}, error))
            return;
        if (dev.next())
            kept.decoders.push_back(d);
        // Ends the SELECT before the statement is run for the next decoder, and leaves no open
        // read when the transaction starts.
        dev.finish();
    }
    if (!db.transaction())
        return;
    // Outputs and mark are committed together. The mark is set even when no decoder was kept, so
    // that this check is not repeated at each start.
    if (!CWallAudioStore::InsertSite(db, kept, error) || !markAudioChecked(db, error) || !db.commit()) {
        db.rollback();
        SITE_LOG(4, QStringLiteral("No audio outputs taken from the site file %1: %2").arg(file, error));
        return;
    }
    if (!kept.decoders.empty())
        SITE_LOG(2, QStringLiteral("Took the decoders' audio outputs from the site file %1").arg(file));
}

} // namespace sitefile_p

using namespace sitefile_p;


// Uses the very parse that Seed starts with, into a Site that is thrown away, so what is refused
// here would be refused there with the same text. No store is needed.
bool CSiteFile::Validate(const QJsonObject& siteObject, QString& error)
{
    error.clear();
    Site site;
    return parseSite(siteObject, site, error);
}

// Loads a site whether or not the store is empty; SeedIfEmpty makes that check before calling. The
// result tells the stages apart: SVC_ERR_FAILED for a refused site, SVC_ERR_DB_CONNECT for a
// closed store and SVC_ERR_DB_OPERATE for a failed write.
int CSiteFile::Seed(CStore& store, const QJsonObject& siteObject, const QString& sourceName, QString& error)
{
    error.clear();
    Site site;
    // The whole site is parsed before the transaction begins, so a mistake in it costs no database
    // work.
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
    // A failed commit takes the same way out as a failed insert. Its text is fetched before the
    // rollback, which could replace the last error.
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

// Meant to be called at each start with the same file: the first call seeds, later ones only look
// for additions. why may be null; when given, it receives the text that is also logged. A closed
// store returns its code with neither a log entry nor a text.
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
    // The additions report no result, so a filled store answers SVC_OK even when the site file is
    // gone or damaged. Below this point the file is required, because an empty store has nothing
    // else to start from.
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
    // The file path is passed as the source name and so becomes the value of the site_seeded
    // setting.
    const int rc = Seed(store, doc.object(), file, error);
    if (rc != SVC_OK) {
        return fail(rc, QStringLiteral("The site file %1 was not loaded: %2").arg(file, error));
    }
    SITE_LOG(2, QStringLiteral("Seeded the store from the site file %1").arg(file));
    return SVC_OK;
}

// Writes a site object to a file so that an existing file is either replaced whole or left as it
// was: QSaveFile collects the bytes in a temporary file and puts it in place only on commit.
bool CSiteFile::Save(const QJsonObject& site, const QString& file, QString& error, bool indented)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.errorString();
        return false;
    }
    const QByteArray bytes = QJsonDocument(site).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact);
    // A short write skips the commit, and out then discards the temporary file when it goes out of
    // scope.
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}
