// The face libraries of a site file.

#include "face_feature.h"
#include "face_portrait.h"
#include "facestore.h"
#include "svc/core/idkey.h"
#include "svc/core/idnumber.h"
#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

// A double holds whole numbers exactly only up to 2^53: 2^53 + 1 already rounds to 2^53, so two
// larger ids in a JSON file could fall together. Ids and the portrait seeds are bounded by it.
constexpr qint64 kMaxId = qint64(1) << 53;

// Appends the ids to out in list order and keeps repeats; out is not cleared first. A bad entry
// ends the reading with its place in the error, such as "faces.members[3].libraries[0] must be an
// id", and the ids before it stay in out.
bool parseIds(const QJsonObject& o, const char* key, const QString& path, std::list<qint64>& out, QString& error)
{
    QJsonArray list;
    if (!JsonList(o, key, path, false, list, error))
        return false;
    for (int i = 0; i < list.size(); ++i) {
        qint64 v = 0;
        if (!JsonWhole(list.at(i), 1, kMaxId, v))
            return JsonFail(error, QStringLiteral("%1.%2[%3] must be an id").arg(path, QLatin1String(key)).arg(i));
        out.push_back(v);
    }
    return true;
}

// Fills p field by field, so p may be half filled when this returns false; ParseSite drops it
// then. Uniqueness of ids and ID numbers and the existence of the named libraries are left to
// ParseSite, which sees the whole list.
bool parseMember(const QJsonObject& o, const QString& path, CFaceStore::SitePerson& p, QString& error)
{
    CFaceInfo& f = p.face;
    QString name, birthday, nationality, province, city, idNo, picName;
    qint64 identity = 0, rendering = 1;
    int poor = 0;
    // The chain stops at the first field that fails, so error speaks of that one. An absent
    // identity reads as 0, which InsertSite takes as no portrait, and an absent rendering reads as
    // 1.
    if (!JsonInt(o, "id", path, qint64(1), kMaxId, true, 0, f.m_lFaceId, error)
        || !JsonText(o, "name", path, true, true, name, error)
        || !JsonInt(o, "gender", path, 0, 2, false, 0, f.m_nGender, error)
        || !JsonText(o, "birthday", path, false, false, birthday, error)
        || !JsonText(o, "nationality", path, false, false, nationality, error)
        || !JsonText(o, "province", path, false, false, province, error)
        || !JsonText(o, "city", path, false, false, city, error)
        || !JsonInt(o, "idType", path, 0, 99, false, 0, f.m_nIdType, error)
        || !JsonText(o, "idNo", path, true, true, idNo, error)
        || !JsonText(o, "pictureName", path, false, false, picName, error)
        || !JsonInt(o, "identity", path, qint64(0), kMaxId, false, 0, identity, error)
        || !JsonInt(o, "rendering", path, qint64(0), kMaxId, false, 1, rendering, error)
        || !JsonInt(o, "poorPicture", path, 0, 1, false, 0, poor, error)
        || !parseIds(o, "libraries", path, f.m_listLibId, error))
        return false;
    // Tested on the text as the site gives it, before IdKey::Normal changes it below.
    if (IdNumber::Check(idNo) != SVC_OK)
        return JsonFail(error, QStringLiteral("%1.idNo must be 1 to %2 printable characters with a letter or digit")
                                   .arg(path)
                                   .arg(IdNumber::kMaxLength));
    f.m_strName = name.toStdString();
    f.m_strBirthday = birthday.toStdString();
    f.m_strNationality = nationality.toStdString();
    f.m_strProvince = province.toStdString();
    f.m_strCity = city.toStdString();
    // AddMembers stores the same normal form, so members of a site and members added later hold
    // their numbers alike.
    f.m_strIdNo = IdKey::Normal(idNo).toStdString();
    f.m_strPicName = picName;
    // toObject() gives an empty object when "values" is absent or no object; the loop then does
    // not run and the member has no custom values.
    const QJsonObject values = o.value(QStringLiteral("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        bool ok = false;
        // The key is the attribute number as text: "3" gives 3, while "x" leaves ok false and "6"
        // is out of range, and either one fails the member. An empty text passes here, but
        // MemberWriter::Write skips it.
        const int id = it.key().toInt(&ok);
        if (!ok || id < 1 || id > 5 || !it.value().isString())
            return JsonFail(error, QStringLiteral("%1.values.%2 must be a text of attribute 1 to 5").arg(path, it.key()));
        f.m_mapCustomValue[id] = it.value().toString().toStdString();
    }
    p.identity = static_cast<quint64>(identity);
    p.rendering = static_cast<quint64>(rendering);
    p.poor = poor != 0;
    return true;
}

// Reads one task and tests the rules it can judge alone; whether its library and faces exist is
// tested by ParseSite against the ids collected there.
bool parseTask(const QJsonObject& o, const QString& path, CFaceTaskInfo& t, QString& error)
{
    QString name, remarks;
    std::list<qint64> faces;
    qint64 start = 978307200, end = 2114380799;
    // start and end are passed both as the default and as the variable to fill, so an absent field
    // keeps the initial value. Their upper bound 0x7fffffff keeps the casts to int below from
    // overflowing.
    if (!JsonInt(o, "id", path, qint64(1), kMaxId, true, 0, t.m_lTaskId, error)
        || !JsonText(o, "name", path, true, true, name, error)
        || !JsonText(o, "remarks", path, false, false, remarks, error)
        || !JsonInt(o, "status", path, 0, 1, false, 1, t.m_nStatus, error)
        || !JsonInt(o, "alarmType", path, 0, 1, false, 0, t.m_nAlarmType, error)
        || !JsonInt(o, "library", path, qint64(0), kMaxId, false, 0, t.m_lLibId, error)
        || !JsonInt(o, "start", path, qint64(0), qint64(0x7fffffff), false, start, start, error)
        || !JsonInt(o, "end", path, qint64(0), qint64(0x7fffffff), false, end, end, error)
        || !parseIds(o, "faces", path, faces, error) || !parseIds(o, "devices", path, t.m_listDevId, error))
        return false;
    t.m_strTaskName = name.toStdString();
    t.m_strRemarks = remarks.toStdString();
    t.m_nStartTime = static_cast<int>(start);
    t.m_nEndTime = static_cast<int>(end);
    // InsertSite reads only the keys of this map, so the names stay empty. The map also merges an
    // id listed twice, which leaves one face_task_faces row for it.
    for (qint64 f : faces)
        t.m_mapFace[f] = std::string();
    // Library 0 stands for no library, so without faces the task would have nobody to monitor. A
    // library, faces or both are accepted.
    if (t.m_lLibId == 0 && t.m_mapFace.empty())
        return JsonFail(error, QStringLiteral("%1 monitors neither a library nor faces").arg(path));
    if (t.m_listDevId.size() > 5)
        return JsonFail(error, QStringLiteral("%1 has more than 5 devices").arg(path));
    return true;
}

} // namespace

// Builds the site in a local and moves it to out at the very end, so a failure leaves out empty.
// The sections are read in the order they refer to each other: members need the library ids, tasks
// need the library and member ids.
bool CFaceStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    if (!root.contains(QStringLiteral("faces")))
        return true;
    const QString path = QStringLiteral("faces");
    // A "faces" value that is no object reads as an empty one: the site still counts as present,
    // but brings no rows.
    const QJsonObject faces = root.value(path).toObject();
    Site site;
    site.present = true;
    site.renderPictures = faces.value(QStringLiteral("renderPictures")).toBool(false);
    QJsonArray attributes, libraries, members, tasks;
    if (!JsonList(faces, "attributes", path, false, attributes, error)
        || !JsonList(faces, "libraries", path, false, libraries, error)
        || !JsonList(faces, "members", path, false, members, error)
        || !JsonList(faces, "tasks", path, false, tasks, error))
        return false;
    for (int i = 0; i < attributes.size(); ++i) {
        const QString p = QStringLiteral("faces.attributes[%1]").arg(i);
        QJsonObject o;
        CCustomProperty a;
        QString name;
        if (!JsonObjectAt(attributes, i, p, o, error) || !JsonInt(o, "id", p, qint64(1), qint64(5), true, 0, a.m_lPropertyId, error)
            || !JsonInt(o, "enable", p, 0, 1, false, 0, a.m_nEnable, error) || !JsonText(o, "name", p, true, true, name, error))
            return false;
        if (name.size() > 20)
            return JsonFail(error, QStringLiteral("%1.name is longer than 20 characters").arg(p));
        a.m_strName = name.toStdString();
        site.attributes.push_back(a);
    }
    // The root is known from the start, so members and tasks may name it though no entry lists it.
    // Listed libraries have ids from 2 up, so none can redefine it.
    QSet<qint64> libIds{kRootLib};
    for (int i = 0; i < libraries.size(); ++i) {
        const QString p = QStringLiteral("faces.libraries[%1]").arg(i);
        QJsonObject o;
        qint64 id = 0;
        QString name;
        if (!JsonObjectAt(libraries, i, p, o, error) || !JsonInt(o, "id", p, qint64(2), kMaxId, true, 0, id, error)
            || !JsonText(o, "name", p, true, true, name, error))
            return false;
        if (libIds.contains(id))
            return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(p).arg(id));
        // Measured after trimming, because the trimmed name is what gets stored; checkLibName does
        // the same for libraries added later.
        if (name.trimmed().size() > kMaxLibNameLength)
            return JsonFail(error, QStringLiteral("%1.name is longer than 20 characters").arg(p));
        libIds.insert(id);
        site.libraries.emplace_back(id, name.trimmed());
    }
    QSet<qint64> memberIds;
    QSet<QString> idNumbers;
    for (int i = 0; i < members.size(); ++i) {
        const QString p = QStringLiteral("faces.members[%1]").arg(i);
        QJsonObject o;
        SitePerson person;
        if (!JsonObjectAt(members, i, p, o, error) || !parseMember(o, p, person, error))
            return false;
        if (memberIds.contains(person.face.m_lFaceId))
            return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(p).arg(person.face.m_lFaceId));
        // The ID type is part of the key: one number under types 0 and 1 gives "0/..." and
        // "1/...", which may stand side by side, while a repeat under the same type is refused.
        // AddMembers keeps the same rule with id_type and id_key.
        const QString key =
            QStringLiteral("%1/%2").arg(person.face.m_nIdType).arg(IdKey::Key(QString::fromStdString(person.face.m_strIdNo)));
        if (idNumbers.contains(key))
            return JsonFail(error, QStringLiteral("%1.idNo is used twice").arg(p));
        for (qint64 lib : person.face.m_listLibId) {
            if (!libIds.contains(lib))
                return JsonFail(error, QStringLiteral("%1.libraries names no library %2").arg(p).arg(lib));
        }
        memberIds.insert(person.face.m_lFaceId);
        idNumbers.insert(key);
        site.members.push_back(person);
    }
    QSet<qint64> taskIds;
    for (int i = 0; i < tasks.size(); ++i) {
        const QString p = QStringLiteral("faces.tasks[%1]").arg(i);
        QJsonObject o;
        CFaceTaskInfo t;
        if (!JsonObjectAt(tasks, i, p, o, error) || !parseTask(o, p, t, error))
            return false;
        if (taskIds.contains(t.m_lTaskId))
            return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(p).arg(t.m_lTaskId));
        if (t.m_lLibId && !libIds.contains(t.m_lLibId))
            return JsonFail(error, QStringLiteral("%1.library names no library %2").arg(p).arg(t.m_lLibId));
        // Members are all read by now, so an id not in memberIds names nobody in this site.
        for (const auto& f : t.m_mapFace) {
            if (!memberIds.contains(f.first))
                return JsonFail(error, QStringLiteral("%1.faces names no member %2").arg(p).arg(f.first));
        }
        taskIds.insert(t.m_lTaskId);
        site.tasks.push_back(t);
    }
    out = std::move(site);
    return true;
}

// Opens and commits no transaction itself: on false the rows written before the failure are still
// pending, and the caller has to roll them back. It looks up no references, relying on the checks
// of ParseSite.
bool CFaceStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    if (!site.present)
        return true;
    // OR REPLACE lets an attribute of the site take the place of one stored under the same id;
    // stored attributes that the site does not mention stay.
    for (const CCustomProperty& a : site.attributes) {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO face_properties (id, enable, name) VALUES (?, ?, ?)"))
            || !RunWithValues(q, {a.m_lPropertyId, a.m_nEnable, QString::fromStdString(a.m_strName)}, error))
            return false;
    }
    for (const auto& lib : site.libraries) {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("INSERT INTO face_libs (id, name) VALUES (?, ?)"))
            || !RunWithValues(q, {lib.first, lib.second}, error))
            return false;
    }
    // Remembered for the task loop, which sees only member ids when it writes the states.
    std::map<qint64, bool> poor;
    // Members showing the same portrait share its picture: drawn once.
    std::map<std::tuple<quint64, quint64, int>, qint64> pictures;
    // One writer serves the whole loop, so its three statements are prepared once and not for each
    // member.
    MemberWriter writer(db);
    for (const SitePerson& p : site.members) {
        SeedMember m;
        m.face = p.face;
        m.bPoorPicture = p.poor;
        poor[p.face.m_lFaceId] = p.poor;
        if (p.identity) {
            // The gender belongs to the key because it changes the drawing. A thousand members
            // with identity 7, rendering 1 and gender 1 make one picture row; one more with gender
            // 2 makes a second.
            const auto key = std::make_tuple(p.identity, p.rendering, p.face.m_nGender);
            auto known = pictures.find(key);
            if (known != pictures.end()) {
                m.lPictureId = known->second;
            } else {
                const QByteArray feature = FaceFeature::Pack(FaceFeature::OfGenerated(p.identity, p.rendering));
                // The null array is deliberate: InsertPicture then stores only the seeds, and
                // readMembers draws the portrait when the member is read. An empty but non-null
                // array would be stored as picture bytes.
                const QByteArray data =
                    site.renderPictures ? FacePortrait::Render(p.identity, p.rendering, p.face.m_nGender) : QByteArray();
                if (!InsertPicture(db, data, p.identity, p.rendering, p.face.m_nGender, feature, m.lPictureId, error))
                    return false;
                pictures.emplace(key, m.lPictureId);
            }
        }
        if (!writer.Write(m, error))
            return false;
    }
    for (const CFaceTaskInfo& t : site.tasks) {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("INSERT INTO face_tasks (id, name, remarks, status, alarm_type, start_time,"
                                      " end_time, lib_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
            || !RunWithValues(q,
                              {t.m_lTaskId, QString::fromStdString(t.m_strTaskName),
                               QString::fromStdString(t.m_strRemarks), t.m_nStatus, t.m_nAlarmType, t.m_nStartTime,
                               t.m_nEndTime, t.m_lLibId},
                              error))
            return false;
        // Collects whoever the task monitors: its own faces first, then the members of its
        // library.
        std::list<qint64> members;
        for (const auto& f : t.m_mapFace) {
            members.push_back(f.first);
            QSqlQuery face(db);
            if (!face.prepare(QStringLiteral("INSERT INTO face_task_faces (task_id, member_id) VALUES (?, ?)"))
                || !RunWithValues(face, {t.m_lTaskId, f.first}, error))
                return false;
        }
        if (t.m_lLibId) {
            // The root has no rows in a member's library list, so a root task takes everyone. A
            // member named both as a face and through the library stands in the list twice, and OR
            // REPLACE below copes with the second row.
            for (const SitePerson& p : site.members) {
                const auto& libs = p.face.m_listLibId;
                if (t.m_lLibId == kRootLib || std::find(libs.begin(), libs.end(), t.m_lLibId) != libs.end())
                    members.push_back(p.face.m_lFaceId);
            }
        }
        // The position in the device list, from 0, is stored because readTasks sorts by it to give
        // the devices back in this order.
        int order = 0;
        for (qint64 dev : t.m_listDevId) {
            QSqlQuery d(db);
            if (!d.prepare(QStringLiteral("INSERT INTO face_task_devices (task_id, dev_id, sort_order) VALUES (?, ?, ?)"))
                || !RunWithValues(d, {t.m_lTaskId, dev, order++}, error))
                return false;
            // The last deployment: poor pictures failed, a task off is inactive.
            for (qint64 member : members) {
                const bool bad = poor[member];
                QSqlQuery s(db);
                // Status is 1 only for a task in use and a good picture. With task status 1, a
                // good picture gives 1 and 0, a poor one 0 and 2135; with task status 0, a good
                // picture gives 0 and 0.
                if (!s.prepare(QStringLiteral("INSERT OR REPLACE INTO face_task_states (task_id, member_id, dev_id,"
                                              " status, result) VALUES (?, ?, ?, ?, ?)"))
                    || !RunWithValues(s, {t.m_lTaskId, member, dev, t.m_nStatus && !bad ? 1 : 0, bad ? 2135 : 0}, error))
                    return false;
            }
        }
    }
    return true;
}
