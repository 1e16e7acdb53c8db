// What a site file seeds for the analysing cameras: behaviour alarms, people
// counts, face and vehicle records and the mixed-traffic cameras and records.

#include "sitefile_p.h"

#include "svc/alarm/alarmcenter.h"
#include "svc/behaviour/behaviourseed.h"
#include "svc/counting/countingdata.h"
#include "svc/core/queryrun.h"
#include "svc/core/svcconfig.h"
#include "svc/device/beans_device.h"

#include <QJsonValue>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace sitefile_p {

// Reads the analysis sections of a site file into the shared Site and writes the analysing cameras
// from it to the database. The parse functions handle one optional section each and touch only the
// Site; the insert functions take the filled Site and neither begin nor commit a transaction,
// which is left to their caller. The two addMissing functions work differently: they serve a store
// that already exists, read the raw JSON instead of a Site and run a transaction of their own.
// Marks in the settings table link the two ways, since a store marked by an insert function is
// passed over by its addMissing counterpart.
bool validAlarmRate(const QJsonObject& root, QString& error)
{
    double perMinute = 0;
    return CAlarmCenter::SiteRate(root, perMinute, error);
}

// "vcaHistory": {"days" (0..60), "perDay" (1..200)}, optional.
bool parseVcaHistory(const QJsonObject& root, Site& site, QString& error)
{
    // A missing key and an explicit null both count as "not given" and leave the Site's fields as
    // they were. Any other type than an object is refused, so a mistyped section does not pass
    // silently as an absent one.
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
    // Only the count has to be given: {"count": 500} is read as 500 records over 30 days.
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
    // The seed's upper limit is 2^32 - 1, the largest unsigned 32-bit number; without a seed it is
    // 1, so the same file gives the same seed each time.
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
    // The order matters: minSeconds is the lower limit of maxSeconds, and && makes sure it has
    // been read first. With a minimum of 20, a maximum of 20 passes and one of 10 is refused.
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

// The analysing cameras and their seeded behaviour alarms.
bool insertVca(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery vca(db);
    if (!vca.prepare(QStringLiteral("INSERT OR REPLACE INTO channel_vca (chn_id, ability_a, ability_b) VALUES (?, 1, 1)"))) {
        error = vca.lastError().text();
        return false;
    }
    // Collected while the channel_vca rows are written, because the history needs the camera's
    // name besides its id.
    std::vector<BehaviourSeed::Camera> cameras;
    for (const Device& d : site.devices) {
        for (const Channel& c : d.channels) {
            if (!c.vca)
                continue;
            // A channel number is unique only within its device, so the stored id is made from
            // both.
            const CHN_ID chnId = MakeChnId(c.no, d.id);
            if (!RunWithValues(vca, {chnId}, error))
                return false;
            cameras.push_back({chnId, c.name});
        }
    }
    // Going without the history is a success: the channel_vca rows written above stay, and only
    // the generated alarms are left out.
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
    // Without a counting camera CountingData is not called at all.
    if (cameras.empty())
        return true;
    // With 0 days Seed is still called, so the cameras are handed over even when no history is
    // wanted.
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
    // The mark is written even when the site has no face camera. Without it addMissingFaceChannels
    // would find neither mark nor camera and would read the site file again.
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
    // mixDetect serves as both test and value: 0 leaves the channel out, 1 or 2 is stored as its
    // flag. parseChannels has already set it to 0 for channels that are not video.
    for (const Device& d : site.devices)
        for (const Channel& c : d.channels)
            if (c.mixDetect && !RunWithValues(q, {MakeChnId(c.no, d.id), c.mixDetect}, error))
                return false;
    // The report interval goes into one settings value as "min,max", for example "5,60". It is
    // written for a site without mixed-traffic cameras too.
    QSqlQuery mark(db), rate(db);
    return mark.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"))
           && RunWithValues(mark, {QLatin1String(kMixedChannelsChecked)}, error)
           && rate.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('mixed_report_seconds', ?)"))
           && RunWithValues(rate, {QStringLiteral("%1,%2").arg(site.mixedMinSeconds).arg(site.mixedMaxSeconds)}, error);
}

// A store made before cameras recognised faces gets the site file's face
// cameras that it still holds, once (while it has none at all). A missing
// or bad site file changes nothing.
void addMissingFaceChannels(QSqlDatabase& db, const QString& file)
{
    // The sum is 0 only when there is neither a mark nor a face camera. A marked store without
    // cameras gives 1 and is left alone, and so is a store whose query fails.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM settings WHERE key = '%1')"
                               " + (SELECT COUNT(*) FROM channel_face)")
                    .arg(QLatin1String(kFaceChannelsChecked)))
        || !q.next() || q.value(0).toLongLong() != 0)
        return;
    // Leaving here writes no mark, so a later call tries the file again.
    QJsonObject root;
    if (!readSiteObject(file, root))
        return;
    // The list is complete before the transaction begins. The raw JSON is read leniently here: an
    // entry of the wrong type turns into an empty array, an empty object or false and is passed
    // over, with no error.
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
    // Selecting from channels makes each insert conditional: a camera the store no longer holds,
    // or holds with another type, adds no row and raises no error.
    bool ok = add.prepare(QStringLiteral("INSERT OR IGNORE INTO channel_face (chn_id, ability)"
                                         " SELECT id, 1 FROM channels WHERE id = ? AND chn_type = ?"))
              && mark.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"));
    for (size_t i = 0; ok && i < cameras.size(); ++i)
        ok = RunWithValues(add, {cameras[i], int(CHANNEL_TYPE_VIDEO)}, error);
    // The mark is committed together with the cameras, so it never stands without them. It is also
    // set when the file names no face camera, which ends the search for good.
    ok = ok && RunWithValues(mark, {QLatin1String(kFaceChannelsChecked)}, error) && db.commit();
    // The rollback takes back the mark as well, so the next call can try again; the caller learns
    // nothing of the failure except through the log.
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
    // Same rule as for the face cameras: a mark or a single row in channel_mixed is enough to
    // leave the store alone.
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
            // Flags other than 1 and 2 are passed over here, whereas parseChannels refuses a
            // number outside 0..2.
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
    // The values follow the order of the placeholders, in which the flag stands in the select list
    // and so comes before the channel id.
    for (size_t i = 0; ok && i < cameras.size(); ++i)
        ok = RunWithValues(add, {cameras[i].second, cameras[i].first, int(CHANNEL_TYPE_VIDEO)}, error);
    // Cameras and mark are committed together or not at all, so a failed attempt leaves the store
    // unmarked.
    ok = ok && RunWithValues(mark, {QLatin1String(kMixedChannelsChecked)}, error) && db.commit();
    if (!ok) {
        db.rollback();
        SITE_LOG(4, QStringLiteral("No mixed-traffic cameras taken from the site file %1: %2").arg(file, error));
    }
}

} // namespace sitefile_p
