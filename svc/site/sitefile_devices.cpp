// The installation of a site file: organisations, devices and their
// channels, walls, users, rights and the server.

#include "sitefile_p.h"

#include "svc/audio/voice_talk.h"
#include "svc/core/passwordhash.h"
#include "svc/core/nametext.h"
#include "svc/session/rightsstore.h"
#include "svc/session/userstore.h"
#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"

#include <QSet>

#include <algorithm>

namespace sitefile_p {

// Turns the installation part of a site file into the structures of a Site, checking every
// reference on the way and writing nothing to the store. The order of calls matters: parseOrgs
// fills the organisation types that parseDevices checks against, and parseDevices hands out the
// device index through which walls, role resources and organisation channels are looked up.
// parseRights also needs the walls and users already read, and parseOrgChannels goes over the
// organisation list a second time once the devices are known. Each parser stops at the first
// fault, returns false and leaves a text with the path of the entry, such as
// devices[2].channels[0]; the Site may then be partly filled.
static int deviceClassOfKind(int kind)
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

// Reads the organisations in one pass, which is enough because a parent has to be listed before
// its children. The orgTypes map serves both as the set of ids seen so far and, later, as the type
// lookup of parseDevices.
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
        // Checked before the organisation's own id is added, so it cannot be its own parent. As a
        // parent must come earlier in the list, no cycle can arise either.
        if (o.parent != 0 && !orgTypes.contains(o.parent))
            return r.Fail(QStringLiteral("%1.parent %2 is not an organisation listed before it").arg(path).arg(o.parent));
        // Logical folders and the physical tree do not mix.
        if (o.parent != 0 && logicalIds.contains(o.parent) != o.logical)
            return r.Fail(QStringLiteral("%1.logical differs from its parent %2").arg(path).arg(o.parent));
        // Parent 0 means a top organisation at level 1. The parent was found above, so its level
        // is known. In a single chain the 32nd organisation gets level 32 and passes, the 33rd
        // gets 33 and is refused.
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
        // One Org is added per list entry and in the same order; parseOrgChannels relies on this
        // when it uses the list index for site.orgs.
        site.orgs.push_back(o);
    }
    return true;
}

// "presets": [{"no" (1..255), "name", "pan"? (-180..180), "tilt"? (-30..90),
// "zoom"? (1..30)}] of a PTZ channel; no position given, one from the number.
static bool parsePresets(const QJsonObject& chnObj, const QString& chnPath, bool ptz, Channel& c, QString& error)
{
    Reader r(chnObj, chnPath, error);
    QJsonArray list;
    if (!r.Array("presets", list, false))
        return false;
    // An empty list is accepted on any channel; only actual presets need PTZ.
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
        // Has to stand between the two reads: it needs the preset's number, and its result is the
        // default for the position fields below. A preset that gives only "pan" therefore keeps
        // the tilt and zoom worked out here.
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

// Reads the channels of one device into d and works out the ability and privilege words of each
// from its type and flags. Numbers need to be unique within this device only, so two devices may
// both have a channel 1.
static bool parseChannels(const QJsonArray& list, const QString& devPath, Device& d, QString& error)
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
        // Read as 64-bit numbers because the limit 0xffffffff does not fit a signed 32-bit
        // integer; both are narrowed once the range check has passed.
        qint64 extraAbility = 0, feature = 0;
        // The chain stops at the first bad field, so the error text belongs to that field. A
        // channel without "type" is a video channel, and one without "status" gets 1.
        // "audioPlayback" is read only when the key is there, which keeps the initial value of the
        // Channel otherwise.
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
        // The analysis flags count only on video channels. On another type "vca": true is accepted
        // and stored as 0, not reported; the same goes for "count", "face" and "marks" below.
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
        // Cleared only after the range check, so a mixDetect of 3 is refused even on a channel
        // that would not use it.
        if (c.type != CHANNEL_TYPE_VIDEO)
            c.mixDetect = 0;
        if (numbers.contains(c.no))
            return r.Fail(QStringLiteral("%1.no %2 is used twice in the device").arg(path).arg(c.no));
        numbers.insert(c.no);
        c.ptz = ptz ? 1 : 0;
        // Has to run before the ability word is put together, which looks at whether the channel
        // has presets.
        if (!parsePresets(obj, path, ptz, c, error))
            return false;
        c.feature = static_cast<quint32>(feature);
        // The file's "ability" is a starting value to which bits are only added, so a file can
        // extend what follows from the type and flags but cannot take it away.
        quint32 ability = static_cast<quint32>(extraAbility);
        // Each channel gets the basic bits of its type: video gets live, playback and record plan,
        // an alarm point only its own bit, and every other type live alone.
        if (c.type == CHANNEL_TYPE_VIDEO)
            ability |= kAbilityLive | kAbilityPlayback | kAbilityRecordPlan;
        else if (c.type == CHANNEL_TYPE_ALARM_POINT)
            ability |= kAbilityAlarmPoint;
        else
            ability |= kAbilityLive;
        if (audio)
            ability |= kAbilityAudio;
        // Narrower than the ability bit above: "audio" sets the bit on a channel of any type, but
        // this field only on video.
        c.audio = audio && c.type == CHANNEL_TYPE_VIDEO;
        // Needs c.audio, so it comes after that is set. Channels without audio may use numbers up
        // to kMaxId; video with audio and audio channels have to stay below
        // SvcAudio::kAudioChnOffset.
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
        // The default is 7 for video (1 + 2 + 4), 15 for video with PTZ and 1 for all other types.
        // Unlike the ability, a value in the file replaces the default as a whole: "privilege": 1
        // on a PTZ camera leaves live alone.
        if (!r.Int("privilege", c.privilege, 0, 0xffff, false, defaultPrivilege))
            return false;
        d.channels.push_back(c);
    }
    return true;
}

// Reads the devices with their channels and, at the end, fills byId with pointers into
// site.devices. The parsers after this one use that index for each reference to a device or
// channel.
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
        // Read apart from the other fields because its default depends on the kind just read: kind
        // 128 without "class" becomes a decoder, kind 1 an encoder. A class given in the file wins
        // over the kind.
        if (!r.Int("class", d.devClass, 0, 1000, false, deviceClassOfKind(d.kind)))
            return false;
        // The key alone is enough for a refusal, whatever its value, even null or an empty text.
        // The message does not repeat the value.
        if (obj.contains(QLatin1String("password")))
            return r.Fail(QStringLiteral("%1.password: device passwords do not belong in a site file").arg(path));
        if (ids.contains(d.id))
            return r.Fail(QStringLiteral("%1.id %2 is used twice").arg(path).arg(d.id));
        ids.insert(d.id);
        if (!orgTypes.contains(d.org))
            return r.Fail(QStringLiteral("%1.org %2 is not a listed organisation").arg(path).arg(d.org));
        // The organisation is known at this point, so the lookup returns its real type and not the
        // map's default.
        if (orgTypes.value(d.org) == ORG_TYPE_DOMAIN)
            return r.Fail(QStringLiteral("%1.org %2 is a domain organisation, which holds no devices").arg(path).arg(d.org));
        // Follows the class, not the kind. A device of kind 128 whose file entry gives the encoder
        // class is no decoder, and parseWalls will refuse it for a wall.
        d.isDecoder = d.devClass == DEVICE_TYPE_DECODER ? 1 : 0;
        if (!parseChannels(channels, path, d, error))
            return false;
        site.devices.push_back(std::move(d));
    }
    // The pointers are taken only after the last device is in place, because a growing vector may
    // move its elements. For the same reason nothing may be added to or removed from site.devices
    // while byId is in use.
    for (const Device& d : site.devices)
        byId.insert(d.id, &d);
    return true;
}

// Searches the device's channels one by one and returns null when the number is not there. The
// device must not be null, so callers test it first. The result points into the device's own list
// and holds only as long as that list is unchanged.
static const Channel* findChannel(const Device* d, qint64 no)
{
    for (const Channel& c : d->channels) {
        if (c.no == no)
            return &c;
    }
    return nullptr;
}

// Reads the walls and ties each to a decoder among the devices. Screens are optional: a wall may
// list none, or only some of its positions.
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
        // For an unknown id QHash::value returns a default-constructed pointer, which is null, so
        // one lookup both finds the device and tells that it is missing.
        const Device* dev = devices.value(w.device);
        if (!dev)
            return r.Fail(QStringLiteral("%1.device %2 is not a listed device").arg(path).arg(w.device));
        if (!dev->isDecoder)
            return r.Fail(QStringLiteral("%1.device %2 is not a decoder").arg(path).arg(w.device));
        // Created anew for each wall, since screen numbers are unique only within one wall.
        QSet<int> used;
        for (int s = 0; s < screens.size(); ++s) {
            const QString spath = QStringLiteral("%1.screens[%2]").arg(path).arg(s);
            QJsonObject sobj;
            if (!JsonObjectAt(screens, s, spath, sobj, error))
                return false;
            Reader sr(sobj, spath, error);
            Screen screen;
            qint64 output = 0;
            // The upper limit comes from the wall's size, so rows and columns have to be read
            // before the screens. A wall of 3 rows and 4 columns takes screens 1 to 12; with 64
            // each the product is at most 4096.
            if (!sr.Int("screen", screen.screen, 1, w.rows * w.columns, true)
                || !sr.Int("output", output, 0, kMaxId, false))
                return false;
            if (used.contains(screen.screen))
                return sr.Fail(QStringLiteral("%1.screen %2 is listed twice").arg(spath).arg(screen.screen));
            used.insert(screen.screen);
            // Output 0 or no output at all means that no channel is tied to the screen. The screen
            // is kept and its output field stays at the initial value.
            if (output != 0) {
                // The number must belong to the wall's own device and name a decoder output there;
                // a camera channel with that number is refused as well.
                const Channel* c = findChannel(dev, output);
                if (!c || c->type != CHANNEL_TYPE_DECODER_OUTPUT)
                    return sr.Fail(QStringLiteral("%1.output %2 is not an output channel of device %3")
                                       .arg(spath)
                                       .arg(output)
                                       .arg(w.device));
                // The file gives a bare channel number, but what is stored is the full id made
                // from number and device.
                screen.output = MakeChnId(output, w.device);
            }
            w.screens.push_back(screen);
        }
        site.walls.push_back(std::move(w));
    }
    return true;
}

// Reads the users with their password hashes. That a roleId exists cannot be checked yet, as the
// roles are read later; parseRights does it at its end.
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
        // Names are compared in lower case, so "Anna" and "anna" clash, while the user keeps the
        // spelling of the file. A repeated name and a repeated id give the same message.
        if (names.contains(u.name.toLower()) || ids.contains(u.id))
            return r.Fail(QStringLiteral("%1: user name or id used twice").arg(path));
        names.insert(u.name.toLower());
        ids.insert(u.id);
        site.users.push_back(u);
    }
    return true;
}

// A list of small numbers in min..max, each once.
static bool parseIdList(const QJsonValue& value, const QString& path, int min, int max, std::vector<int>& out, QString& error)
{
    // A missing value is no array either, so it is refused here. A caller for whom the list is
    // optional has to test for that first, as parseRights does with capabilitiesOff.
    if (!value.isArray()) {
        error = QStringLiteral("%1 must be an array").arg(path);
        return false;
    }
    const QJsonArray list = value.toArray();
    QSet<int> seen;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonValue v = list.at(i);
        const double d = v.toDouble(-1);
        // The comparison with the cast value refuses fractions: 2.5 becomes 2 and differs. JSON
        // has a single number type, so 2.0 passes as 2. Texts such as "2" fail the isDouble test.
        if (!v.isDouble() || d != static_cast<int>(d) || d < min || d > max || seen.contains(static_cast<int>(d))) {
            error = QStringLiteral("%1[%2] must be a number from %3 to %4, listed once").arg(path).arg(i).arg(min).arg(max);
            return false;
        }
        seen.insert(static_cast<int>(d));
        out.push_back(static_cast<int>(d));
    }
    return true;
}

// A channel named by {"device", "no"}: false (the error set) when the site
// has no such channel.
static bool readChannelRef(Reader& r, const QString& path, const QHash<qint64, const Device*>& devices,
                           qint64& device, qint64& no)
{
    // On success both numbers are set and the channel is known to exist, so callers can build its
    // id without another lookup.
    if (!r.Int("device", device, 1, kMaxId, true) || !r.Int("no", no, 1, kMaxId, true))
        return false;
    const Device* d = devices.value(device);
    // The null test has to come first, because findChannel goes straight to the device's channels.
    if (!d || !findChannel(d, no))
        return r.Fail(QStringLiteral("%1: device %2 has no channel %3").arg(path).arg(device).arg(no));
    return true;
}

// The names the schema gives the default roles 1..3, which stay.
static const char* const kDefaultRoleNames[] = {"Administrator", "Operator", "Guest"};

// "channels": [{"device", "no", "level"?}], "walls": [{"wall", "level"?}] of
// a role above the default ones: each once, level 1..3 (default 1).
static bool parseRoleResources(const QJsonObject& obj, const QString& path, const Site& site,
                               const QHash<qint64, const Device*>& devices, Role& role, QString& error)
{
    // Reads the channels and walls a role may use into one list of resources, told apart by their
    // kind. Both references are checked against the site, so parseDevices and parseWalls must have
    // run.
    Reader r(obj, path, error);
    QJsonArray channels, walls;
    if (!r.Array("channels", channels, false) || !r.Array("walls", walls, false))
        return false;
    // The kind is part of the key because channel ids and wall ids are separate number ranges: a
    // wall and a channel with the same id do not count as duplicates.
    QSet<QPair<int, qint64>> held;
    // Shared by both loops. The caller has already checked that the id exists; this step adds the
    // level, refuses a repeat and stores the resource. Kind 0 is a channel, 1 a wall and 2 a KVM
    // wall.
    const auto add = [&](Reader& item, const QString& itemPath, int kind, qint64 id) {
        Role::Resource res;
        res.kind = kind;
        res.id = id;
        if (!item.Int("level", res.level, 1, 3, false, 1))
            return false;
        if (held.contains(qMakePair(kind, id)))
            return item.Fail(QStringLiteral("%1 is listed twice").arg(itemPath));
        held.insert(qMakePair(kind, id));
        role.resources.push_back(res);
        return true;
    };
    for (int i = 0; i < channels.size(); ++i) {
        const QString cpath = QStringLiteral("%1.channels[%2]").arg(path).arg(i);
        QJsonObject cobj;
        if (!JsonObjectAt(channels, i, cpath, cobj, error))
            return false;
        Reader cr(cobj, cpath, error);
        qint64 device = 0, no = 0;
        if (!readChannelRef(cr, cpath, devices, device, no) || !add(cr, cpath, 0, MakeChnId(no, device)))
            return false;
    }
    for (int i = 0; i < walls.size(); ++i) {
        const QString wpath = QStringLiteral("%1.walls[%2]").arg(path).arg(i);
        QJsonObject wobj;
        if (!JsonObjectAt(walls, i, wpath, wobj, error))
            return false;
        Reader wr(wobj, wpath, error);
        qint64 wallId = 0;
        if (!wr.Int("wall", wallId, 1, kMaxId, true))
            return false;
        const auto wall = std::find_if(site.walls.begin(), site.walls.end(),
                                       [wallId](const Wall& w) { return w.id == wallId; });
        if (wall == site.walls.end())
            return wr.Fail(QStringLiteral("%1.wall %2 is no wall of the site").arg(wpath).arg(wallId));
        // The kind follows from the wall's type, not from the file. One wall always gives the same
        // kind, so listing it twice is still caught in add.
        if (!add(wr, wpath, wall->type == VIDEOWALL_TYPE_KVM ? 2 : 1, wallId))
            return false;
    }
    return true;
}

// "roles": [{"id", "permissions": [0..38], "wallEdit"?: bool}; above the
// default roles also "name", the groups "userManage"?, "devManage"?,
// "wallManage"?, "operatorManage"? and "channels"?, "walls"?],
// "capabilitiesOff": [0..27].
bool parseRights(const QJsonObject& root, Site& site, const QHash<qint64, const Device*>& devices, QString& error)
{
    // Both "roles" and "capabilitiesOff" are optional, and a null counts as missing. The check of
    // the users' roles in between runs in every case.
    const QJsonValue roles = root.value(QStringLiteral("roles"));
    if (!roles.isUndefined() && !roles.isNull()) {
        if (!roles.isArray()) {
            error = QStringLiteral("roles must be an array");
            return false;
        }
        const QJsonArray list = roles.toArray();
        QSet<qint64> ids;
        QSet<QString> names;
        // The default names are entered first, so a role of the site cannot call itself
        // "Operator", even when the file does not list the default roles.
        for (const char* name : kDefaultRoleNames)
            names.insert(QLatin1String(name));
        // Counts only the roles above the default ones; default roles listed in the file do not
        // use up the limit.
        int made = 0;
        for (int i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("roles[%1]").arg(i);
            QJsonObject obj;
            if (!JsonObjectAt(list, i, path, obj, error))
                return false;
            Reader r(obj, path, error);
            Role role;
            if (!r.Int("id", role.id, 1, kMaxId, true))
                return false;
            if (ids.contains(role.id))
                return r.Fail(QStringLiteral("%1: role id used twice").arg(path));
            ids.insert(role.id);
            // The permissions are required for every role, default ones included, because
            // parseIdList refuses a missing list. An empty array is accepted and gives a role
            // without permissions.
            if (!parseIdList(obj.value(QStringLiteral("permissions")), path + QStringLiteral(".permissions"), 0,
                             CRightsStore::kMaxPermission, role.permissions, error)
                || !r.Flag("wallEdit", role.wallEdit))
                return false;
            // For a default role the file can set only permissions and wallEdit. The other keys
            // are refused by their presence, even with a value that would change nothing, so that
            // nobody takes them to have an effect.
            if (role.id <= CUserStore::kDefaultIds) {
                for (const char* key : {"name", "userManage", "devManage", "wallManage", "operatorManage", "channels",
                                        "walls"}) {
                    if (obj.contains(QLatin1String(key)))
                        return r.Fail(QStringLiteral("%1.%2: role %3 is a default role, which keeps its name, groups"
                                                     " and resources")
                                          .arg(path, QLatin1String(key))
                                          .arg(role.id));
                }
                site.roles.push_back(std::move(role));
                continue;
            }
            // kMaxRoles includes the default roles, so their number is taken off. The counter
            // rises before the comparison: the last role within the limit passes and the next one
            // is refused.
            if (++made > CUserStore::kMaxRoles - CUserStore::kDefaultIds)
                return r.Fail(QStringLiteral("%1: more than %2 roles").arg(path).arg(CUserStore::kMaxRoles));
            if (!r.Text("name", role.name, true, true))
                return false;
            // QString::size counts UTF-16 units, so a character outside the basic plane, such as
            // most emoji, takes two of the permitted length.
            if (role.name.size() > CUserStore::kMaxRoleName || SvcNames::HasControl(role.name))
                return r.Fail(QStringLiteral("%1.name must be 1 to %2 characters without control characters")
                                  .arg(path)
                                  .arg(CUserStore::kMaxRoleName));
            if (names.contains(role.name))
                return r.Fail(QStringLiteral("%1.name is the name of another role").arg(path));
            names.insert(role.name);
            // parseRoleResources comes last in the chain, so a fault in a group flag is reported
            // before one in the resources.
            if (!r.Flag("userManage", role.userManage) || !r.Flag("devManage", role.devManage)
                || !r.Flag("wallManage", role.wallManage) || !r.Flag("operatorManage", role.operatorManage)
                || !parseRoleResources(obj, path, site, devices, role, error))
                return false;
            site.roles.push_back(std::move(role));
        }
    }
    // A user's role is a default role or one of the site's.
    for (size_t i = 0; i < site.users.size(); ++i) {
        const qint64 roleId = site.users[i].roleId;
        // Ids up to kDefaultIds, 0 included, pass without being listed. A higher one must be among
        // the roles just read, so a file without "roles" is refused as soon as a user has such an
        // id.
        if (roleId > CUserStore::kDefaultIds
            && std::none_of(site.roles.begin(), site.roles.end(), [roleId](const Role& r) { return r.id == roleId; })) {
            error = QStringLiteral("users[%1].roleId %2 is no role of the site").arg(i).arg(roleId);
            return false;
        }
    }
    const QJsonValue off = root.value(QStringLiteral("capabilitiesOff"));
    // Tested here because parseIdList would report a missing list as an error.
    if (off.isUndefined() || off.isNull())
        return true;
    return parseIdList(off, QStringLiteral("capabilitiesOff"), 0, CRightsStore::kMaxCapability, site.capabilitiesOff,
                       error);
}

// Second pass over the organisations, for the channels filed under them. It cannot be part of
// parseOrgs: channels need the devices, and devices need the organisations. The list must be the
// one parseOrgs accepted, since site.orgs is reached by the same index.
bool parseOrgChannels(const QJsonArray& orgList, Site& site, const QHash<qint64, const Device*>& devices,
                      QString& error)
{
    for (int i = 0; i < orgList.size(); ++i) {
        // The entry is taken without a check of its type because parseOrgs has already been
        // through the same list.
        const QJsonObject obj = orgList.at(i).toObject();
        const QString path = QStringLiteral("organisations[%1]").arg(i);
        Reader r(obj, path, error);
        QJsonArray channels;
        if (!r.Array("channels", channels, false))
            return false;
        // Belongs to one organisation only: a channel listed twice in it is refused, but the same
        // channel may be filed under several organisations.
        QSet<qint64> filed;
        for (int c = 0; c < channels.size(); ++c) {
            const QString cpath = QStringLiteral("%1.channels[%2]").arg(path).arg(c);
            QJsonObject cobj;
            if (!JsonObjectAt(channels, c, cpath, cobj, error))
                return false;
            Reader cr(cobj, cpath, error);
            qint64 device = 0, no = 0;
            if (!readChannelRef(cr, cpath, devices, device, no))
                return false;
            const qint64 chnId = MakeChnId(no, device);
            if (filed.contains(chnId))
                return cr.Fail(QStringLiteral("%1: channel %3 of device %2 is listed twice").arg(cpath).arg(device).arg(no));
            filed.insert(chnId);
            // Index i fits site.orgs because parseOrgs added exactly one element for each entry of
            // the list.
            site.orgs[static_cast<size_t>(i)].channels.push_back(chnId);
        }
    }
    return true;
}

// "server": {"address", "port", "model", "version"}, optional: where logins go
// and what the server reports of itself.
bool parseServer(const QJsonObject& root, Site& site, QString& error)
{
    // The whole section may be left out, but once it is there it has to give address and port;
    // model and version stay optional.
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
    // Trimmed before the test, so blanks around the address are dropped and only those inside it
    // are an error: " host " becomes "host", while "my host" is refused.
    site.serverAddress = site.serverAddress.trimmed();
    if (site.serverAddress.contains(QLatin1Char(' ')))
        return r.Fail(QStringLiteral("server.address must not contain blanks"));
    return true;
}

} // namespace sitefile_p
