/*
 * Keeps the cloud devices, what each account stores locally about them, and their shares.
 * ParseSite and InsertSite load them from the site document, in that order; the other functions
 * work on the live tables. A device row has one owner, or '' while nobody has added its register
 * code: Claim sets the owner and Release empties it. An account sees a device as its own through
 * ownSql or as an unexpired share through sharedSql, and both give the columns readDevice expects.
 * Changes of several statements run in one write transaction, single ones through RunStoreQuery.
 */
#include "mycloudstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonArray>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace CMyCloudStore {

namespace {

constexpr int kErrUnknownCode = 2037;     // "The register code does not exist."
constexpr int kErrCodeAdded = 2070;       // "Register code already exists."
constexpr int kOfflineStatus = 2035;      // the device is offline
constexpr int kErrDevLimit = 11605;       // "The number of devices reached the upper limit."

// For statements that must run on a connection already at hand, mostly inside a transaction.
// Callers pass __LINE__ so that the log names the failing statement and not this wrapper.
bool exec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "mycloudstore", line, "cloud device query");
}

// The order is a contract: readDevice and Record read these columns by position 0 to 12, and
// sharedSql adds its own at 13 and 14. A column put in the middle shifts all later ones. COALESCE
// covers devices for which the account has no local row.
const char* kColumns = "d.id, d.name, d.ip, d.model, d.dev_config, d.dev_code, d.reg_code, d.share_rights,"
                       " d.cloud_online, d.capability, d.cameras, COALESCE(l.managed, 0), COALESCE(l.install_id, 0)";

// Works on rows of both queries and marks each device as the account's own; the callers reading
// shared rows then set kind, owner and expiry themselves.
CDeviceBean readDevice(const QSqlQuery& q)
{
    CDeviceBean dev;
    dev.lDevId = q.value(0).toLongLong();
    dev.strName = q.value(1).toString().toStdString();
    dev.strIp = q.value(2).toString().toStdString();
    dev.strModel = q.value(3).toString().toStdString();
    dev.strDevConfig = q.value(4).toString().toStdString();
    dev.strDevCode = q.value(5).toString().toStdString();
    dev.strRegCode = q.value(6).toString().toStdString();
    dev.strShareRights = q.value(7).toString().toStdString();
    dev.nCloudOnline = q.value(8).toInt();
    dev.nManaged = q.value(11).toInt() ? 1 : 0;
    dev.lRelateId = q.value(12).toLongLong();
    // nStatus is 1 or the offline code, never 0: cloud_online 0 gives nStatus 2035 and nOnline 0.
    dev.nStatus = dev.nCloudOnline ? 1 : kOfflineStatus;
    dev.nOnline = dev.nStatus == 1 ? 1 : 0;
    dev.nDevType = DEV_TYPE_CLOUD_FIRST;
    dev.nDevClass = 0;
    return dev;
}

// Takes the account twice, first for the join and then for the owner. The account test of the join
// must stay in ON: in WHERE it would drop devices without a local row. The test against '' keeps
// an empty account name from matching the register codes nobody has added.
QString ownSql()
{
    return QStringLiteral("SELECT %1 FROM mycloud_devices d LEFT JOIN mycloud_local l"
                          " ON l.dev_id = d.id AND l.account = ? WHERE d.owner = ? AND d.owner != ''")
        .arg(QLatin1String(kColumns));
}

// Takes account, account and the current time, in this order. The comparison is strict, so a share
// valid until 1000 is gone when the time is 1000.
QString sharedSql()
{
    return QStringLiteral("SELECT %1, s.owner, s.valid_until FROM mycloud_shares s"
                          " JOIN mycloud_devices d ON d.id = s.dev_id LEFT JOIN mycloud_local l"
                          " ON l.dev_id = d.id AND l.account = ? WHERE s.share_to = ? AND s.valid_until > ?")
        .arg(QLatin1String(kColumns));
}

// An optional key that is absent leaves out as it was. One that is present must be a string, so
// null is refused, but it may be empty. The length is tested before trimming.
bool jsonText(const QJsonObject& obj, const char* key, const QString& path, int max, bool required, QString& out,
              QString& error)
{
    const QJsonValue v = obj.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return true;
    if (!v.isString() || (required && v.toString().trimmed().isEmpty()) || v.toString().size() > max) {
        error = QStringLiteral("%1.%2 must be a text of up to %3 characters").arg(path, QLatin1String(key)).arg(max);
        return false;
    }
    out = v.toString().trimmed();
    return true;
}

// An absent key is accepted and leaves out at the value the caller put there, so the caller sets
// the default first.
bool jsonNumber(const QJsonObject& obj, const char* key, const QString& path, qint64 min, qint64 max, qint64& out,
                QString& error)
{
    const QJsonValue v = obj.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    const double d = v.toDouble(-1e300);
    if (!v.isDouble() || d != double(qint64(d)) || d < double(min) || d > double(max)) {
        error = QStringLiteral("%1.%2 must be a whole number from %3 to %4").arg(path, QLatin1String(key)).arg(min).arg(max);
        return false;
    }
    out = qint64(d);
    return true;
}

// A text for a NOT NULL column (a null QString binds as NULL).
QString nn(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// A query without a row counts as 0 and succeeds.
int countOf(CStore& store, const QString& sql, const QVariantList& values, int& count)
{
    count = 0;
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, sql, values))
        return rc;
    if (q.next())
        count = q.value(0).toInt();
    return SVC_OK;
}

} // namespace

bool ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    const QJsonValue v = root.value(QLatin1String("myCloud"));
    // The section is optional; without it the site has no cloud devices and no shares.
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = QStringLiteral("site.myCloud must be an object");
        return false;
    }
    const QJsonObject obj = v.toObject();
    const QJsonArray devices = obj.value(QLatin1String("devices")).toArray();
    QSet<qint64> ids;
    // Kept in lower case because the reg_code column is unique without regard to case.
    QSet<QString> codes;
    for (int i = 0; i < devices.size(); ++i) {
        const QString path = QStringLiteral("myCloud.devices[%1]").arg(i);
        QJsonObject o;
        if (!JsonObjectAt(devices, i, path, o, error))
            return false;
        Device d;
        // These stand when the key is absent: offline, one camera, no capability bits, not
        // managed. The columns cloud_online, cameras and capability have the same defaults.
        qint64 online = 0, cameras = 1, cap = 0, managed = 0;
        if (!jsonNumber(o, "id", path, 1, Q_INT64_C(0x7fffffffffff), d.id, error)
            || !jsonText(o, "owner", path, 128, false, d.owner, error)
            || !jsonText(o, "regCode", path, kMaxRegCode, true, d.regCode, error)
            || !jsonText(o, "name", path, kMaxName, true, d.name, error)
            || !jsonText(o, "ip", path, 64, false, d.ip, error) || !jsonText(o, "model", path, 64, false, d.model, error)
            || !jsonText(o, "config", path, 128, false, d.config, error)
            || !jsonText(o, "code", path, 64, false, d.code, error)
            || !jsonText(o, "rights", path, 128, false, d.rights, error)
            || !jsonNumber(o, "online", path, 0, 1, online, error)
            || !jsonNumber(o, "cameras", path, 1, 64, cameras, error)
            || !jsonNumber(o, "capability", path, 0, 0xffffffffLL, cap, error)
            || !jsonNumber(o, "managed", path, 0, 1, managed, error))
            return false;
        // jsonNumber lets a missing id through, and its range starts at 1, so a 0 here means the
        // key was absent.
        if (d.id == 0 || ids.contains(d.id) || codes.contains(d.regCode.toLower())) {
            error = QStringLiteral("%1: id missing or id or register code used twice").arg(path);
            return false;
        }
        d.online = int(online);
        d.cameras = int(cameras);
        d.capability = quint32(cap);
        d.managed = int(managed);
        ids.insert(d.id);
        codes.insert(d.regCode.toLower());
        out.devices.push_back(d);
    }
    const QJsonArray shares = obj.value(QLatin1String("shares")).toArray();
    for (int i = 0; i < shares.size(); ++i) {
        const QString path = QStringLiteral("myCloud.shares[%1]").arg(i);
        QJsonObject o;
        if (!JsonObjectAt(shares, i, path, o, error))
            return false;
        Share s;
        if (!jsonNumber(o, "device", path, 1, Q_INT64_C(0x7fffffffffff), s.device, error)
            || !jsonText(o, "owner", path, 128, true, s.owner, error) || !jsonText(o, "to", path, 128, true, s.to, error)
            || !jsonText(o, "rights", path, 128, false, s.rights, error)
            || !jsonNumber(o, "until", path, 1, Q_INT64_C(253402300799), s.until, error)
            || !jsonText(o, "remarks", path, kMaxRemarks, false, s.remarks, error))
            return false;
        // The device loop has to come first, since it fills ids. The share would otherwise fail
        // later on its reference to the device table, without a path in the message.
        if (!ids.contains(s.device)) {
            error = QStringLiteral("%1.device names no cloud device").arg(path);
            return false;
        }
        out.shares.push_back(s);
    }
    return true;
}

bool InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery dev(db), local(db), share(db);
    if (!dev.prepare(QStringLiteral("INSERT INTO mycloud_devices (id, owner, reg_code, name, ip, model, dev_config,"
                                    " dev_code, share_rights, cloud_online, cameras, capability, sort_order)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !local.prepare(QStringLiteral("INSERT INTO mycloud_local (account, dev_id, managed) VALUES (?, ?, 1)"))
        || !share.prepare(QStringLiteral("INSERT INTO mycloud_shares (dev_id, owner, share_to, rights, valid_until,"
                                         " remarks) VALUES (?, ?, ?, ?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    // The position in the document becomes the display order within each owner's list.
    int order = 0;
    for (const Device& d : site.devices) {
        if (!RunWithValues(dev, {d.id, nn(d.owner), d.regCode, d.name, nn(d.ip), nn(d.model), nn(d.config), nn(d.code), nn(d.rights), d.online,
                                 d.cameras, qint64(d.capability), order++},
                           error))
            return false;
        // Only a managed device with an owner gets a local row; for the others the missing row
        // reads as not managed. install_id keeps its default 0, so ManagedWithoutDevice lists
        // these devices until SetManaged stores an installation id.
        if (d.managed && !d.owner.isEmpty() && !RunWithValues(local, {d.owner, d.id}, error))
            return false;
    }
    // Shares follow the devices because their rows refer to them.
    for (const Share& s : site.shares) {
        if (!RunWithValues(share, {s.device, s.owner, s.to, nn(s.rights), s.until, nn(s.remarks)}, error))
            return false;
    }
    return true;
}

// Looks among the account's own devices first and asks for an unexpired share only if that finds
// none. capability and cameras may be null and are left alone when the device is not found.
int Record(CStore& store, const QString& account, qint64 devId, N_TIME_T now, CDeviceBean& out, quint32* capability,
           int* cameras)
{
    out = CDeviceBean();
    QSqlQuery q;
    int rc = RunStoreQuery(store, q, ownSql() + QStringLiteral(" AND d.id = ?"), {account, account, devId});
    if (rc != SVC_OK)
        return rc;
    bool found = q.next();
    if (!found) {
        // The shared query has one more value, the time, and it comes before the device id
        // appended at the end.
        rc = RunStoreQuery(store, q, sharedSql() + QStringLiteral(" AND d.id = ?"), {account, account, now, devId});
        if (rc != SVC_OK)
            return rc;
        found = q.next();
        if (found) {
            out = readDevice(q);
            out.strOwner = q.value(13).toString().toStdString();
            out.nValidUntil = q.value(14).toLongLong();
            // readDevice set the kind for own devices, 36867; a shared one is 36868.
            out.nDevType = DEV_TYPE_CLOUD_FIRST + 1;
        }
    } else {
        out = readDevice(q);
    }
    if (!found)
        return SVC_ERR_NOT_FOUND;
    // q still stands on the row that was found, by whichever of the two queries, and both have
    // these columns in the same places.
    if (capability)
        *capability = quint32(q.value(9).toLongLong());
    if (cameras)
        *cameras = q.value(10).toInt();
    return SVC_OK;
}

// Despite its name, all holds the account's own devices; those shared with it go to shared alone.
// managed is a subset of all, and sharedManaged a subset of shared.
int Lists(CStore& store, const QString& account, N_TIME_T now, std::list<CDeviceBean>& all,
          std::list<CDeviceBean>& shared, std::list<CDeviceBean>& managed, std::list<CDeviceBean>& sharedManaged)
{
    all.clear();
    shared.clear();
    managed.clear();
    sharedManaged.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // One snapshot for the four sets.
    if (!db.transaction())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery q(db);
    int rc = SVC_OK;
    // From here on errors go into rc instead of returning, so that the transaction is ended on
    // each path.
    if (!exec(db, q, ownSql() + QStringLiteral(" ORDER BY d.sort_order, d.id"), {account, account}, __LINE__)) {
        rc = SVC_ERR_DB_OPERATE;
    } else {
        while (q.next()) {
            all.push_back(readDevice(q));
            if (all.back().nManaged)
                managed.push_back(all.back());
        }
        if (!exec(db, q, sharedSql() + QStringLiteral(" ORDER BY s.owner, d.sort_order, d.id"), {account, account, now},
                  __LINE__)) {
            rc = SVC_ERR_DB_OPERATE;
        } else {
            while (q.next()) {
                CDeviceBean dev = readDevice(q);
                dev.strOwner = q.value(13).toString().toStdString();
                dev.nValidUntil = q.value(14).toLongLong();
                // Set before the copies are made, so both shared lists carry the shared kind.
                dev.nDevType = DEV_TYPE_CLOUD_FIRST + 1;
                shared.push_back(dev);
                if (dev.nManaged)
                    sharedManaged.push_back(dev);
            }
        }
    }
    // An unfinished SELECT would keep SQLite's read transaction busy, so the query is reset before
    // the commit.
    q.finish();
    db.commit();
    // A failure in the second query comes after the first lists were filled; the caller gets four
    // empty lists, not half of them.
    if (rc != SVC_OK) {
        all.clear();
        shared.clear();
        managed.clear();
        sharedManaged.clear();
    }
    return rc;
}

// Counts own devices whether managed or not. As in ownSql, an empty account owns nothing.
int CountOwned(CStore& store, const QString& account, int& count)
{
    return countOf(store, QStringLiteral("SELECT COUNT(*) FROM mycloud_devices WHERE owner = ? AND owner != ''"),
                   {account}, count);
}

// Counts local rows, so a managed device counts whether it is the account's own or shared with it.
int CountManaged(CStore& store, const QString& account, int& count)
{
    return countOf(store, QStringLiteral("SELECT COUNT(*) FROM mycloud_local WHERE account = ? AND managed != 0"),
                   {account}, count);
}

// Creates the local row or updates it. The alias is not among the updated columns, so it survives;
// ending the management keeps the row with managed 0.
int SetManaged(CStore& store, const QString& account, qint64 devId, int managed, qint64 installId)
{
    QSqlQuery q;
    return RunStoreQuery(store, q,
                         QStringLiteral("INSERT INTO mycloud_local (account, dev_id, managed, install_id)"
                                        " VALUES (?, ?, ?, ?) ON CONFLICT (account, dev_id)"
                                        " DO UPDATE SET managed = excluded.managed, install_id = excluded.install_id"),
                         {account, devId, managed ? 1 : 0, installId});
}

// The counterpart of SetManaged on the same row: it leaves managed and install_id alone, and a row
// created here starts as not managed.
int SetAlias(CStore& store, const QString& account, qint64 devId, const QString& alias)
{
    QSqlQuery q;
    return RunStoreQuery(store, q,
                         QStringLiteral("INSERT INTO mycloud_local (account, dev_id, alias) VALUES (?, ?, ?)"
                                        " ON CONFLICT (account, dev_id) DO UPDATE SET alias = excluded.alias"),
                         {account, devId, nn(alias)});
}

// An account without a local row for the device gets an empty alias and SVC_OK, not an error.
int Alias(CStore& store, const QString& account, qint64 devId, QString& alias)
{
    alias.clear();
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q,
                                     QStringLiteral("SELECT alias FROM mycloud_local WHERE account = ? AND dev_id = ?"),
                                     {account, devId}))
        return rc;
    if (q.next())
        alias = q.value(0).toString();
    return SVC_OK;
}

// Changes the name in the device row, which the owner and the accounts it is shared with all read;
// SetAlias changes it for one account only.
int RenameOnCloud(CStore& store, qint64 devId, const QString& name)
{
    QSqlQuery q;
    return RunStoreQuery(store, q, QStringLiteral("UPDATE mycloud_devices SET name = ? WHERE id = ?"), {name, devId});
}

// The checks and the change of owner share one write transaction, so no other claim can take the
// code or use up the limit between them. devId is set before the limit is checked and so has a
// meaning only with SVC_OK.
int Claim(CStore& store, const QString& account, const QString& regCode, const QString& name, qint64& devId)
{
    devId = 0;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // The column compares without regard to case, so the code may be typed either way.
        if (!exec(db, q, QStringLiteral("SELECT id, owner FROM mycloud_devices WHERE reg_code = ?"), {regCode},
                  __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        if (!q.next())
            return kErrUnknownCode;
        if (!q.value(1).toString().isEmpty())
            return kErrCodeAdded;
        // Read before q runs the next statement, which replaces this row.
        devId = q.value(0).toLongLong();
        if (!exec(db, q, QStringLiteral("SELECT COUNT(*) FROM mycloud_devices WHERE owner = ?"), {account}, __LINE__)
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toInt() >= kMaxDevices)
            return kErrDevLimit;
        // The count doubles as the sort position: with devices at 0, 1 and 2 the new one gets 3
        // and comes last. Should a position occur twice after a release, Lists orders the two by
        // id.
        const int order = q.value(0).toInt();
        if (!exec(db, q,
                  QStringLiteral("UPDATE mycloud_devices SET owner = ?, name = CASE WHEN ? = '' THEN name ELSE ? END,"
                                 " sort_order = ? WHERE id = ?"),
                  {account, name, name, order, devId}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

// The device row stays, with an empty owner, so its register code can be claimed again and keeps
// its id.
int Release(CStore& store, const QString& account, qint64 devId)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!exec(db, q, QStringLiteral("UPDATE mycloud_devices SET owner = '' WHERE id = ? AND owner = ?"),
                  {devId, account}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        // No row means that the device is unknown or belongs to another account. This must be
        // settled before the deletes, which do not look at the owner.
        if (q.numRowsAffected() != 1)
            return int(SVC_ERR_NOT_FOUND);
        // Clears the shares and the local rows of every account. ON DELETE CASCADE does not help
        // here, because the device row itself is kept.
        if (!exec(db, q, QStringLiteral("DELETE FROM mycloud_shares WHERE dev_id = ?"), {devId}, __LINE__)
            || !exec(db, q, QStringLiteral("DELETE FROM mycloud_local WHERE dev_id = ?"), {devId}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

int SetOnline(CStore& store, qint64 devId, int online)
{
    QSqlQuery q;
    // Any non-zero value is stored as 1. An unknown id changes no row and is not reported.
    return RunStoreQuery(store, q, QStringLiteral("UPDATE mycloud_devices SET cloud_online = ? WHERE id = ?"),
                         {online ? 1 : 0, devId});
}

// Sharing a device again with the same account renews rights, expiry and remarks, and keeps the
// share's id. The name is trimmed and the column ignores case, so " Bob" and "bob" are one share.
int AddShare(CStore& store, const QString& owner, qint64 devId, const CShareDevInfo& share)
{
    QSqlQuery q;
    return RunStoreQuery(store, q,
                         QStringLiteral("INSERT INTO mycloud_shares (dev_id, owner, share_to, rights, valid_until, remarks)"
                                        " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (dev_id, share_to) DO UPDATE"
                                        " SET rights = excluded.rights, valid_until = excluded.valid_until,"
                                        " remarks = excluded.remarks"),
                         {devId, owner, QString::fromStdString(share.strShareTo).trimmed(),
                          nn(QString::fromStdString(share.strRights)), qint64(share.nValidUntil),
                          nn(QString::fromStdString(share.strRemarks))});
}

// Lists the shares this account has given, in the order of their ids. Expired ones are included,
// since there is no time test as in sharedSql, and the device name is the cloud's and not an
// alias.
int Shares(CStore& store, const QString& owner, std::list<CShareDevInfo>& out)
{
    out.clear();
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q,
                                     QStringLiteral("SELECT s.id, d.name, s.share_to, s.rights, s.valid_until,"
                                                    " s.remarks, s.dev_id FROM mycloud_shares s JOIN mycloud_devices d"
                                                    " ON d.id = s.dev_id WHERE s.owner = ? ORDER BY s.id"),
                                     {owner}))
        return rc;
    // Reads by position: the lambda must follow the column order of the SELECT above.
    ReadRows(q, out, [](QSqlQuery& r) {
        CShareDevInfo s;
        s.strShareId = r.value(0).toString().toStdString();
        s.strDevName = r.value(1).toString().toStdString();
        s.strShareTo = r.value(2).toString().toStdString();
        s.strRights = r.value(3).toString().toStdString();
        s.nValidUntil = r.value(4).toLongLong();
        s.strRemarks = r.value(5).toString().toStdString();
        s.lDevId = r.value(6).toLongLong();
        return s;
    });
    return SVC_OK;
}

int RemoveShare(CStore& store, const QString& owner, qint64 shareId)
{
    QSqlQuery q;
    // The owner in the condition limits an account to shares it has given; someone else's share id
    // ends as not found.
    if (const int rc = RunStoreQuery(store, q, QStringLiteral("DELETE FROM mycloud_shares WHERE id = ? AND owner = ?"),
                                     {shareId, owner}))
        return rc;
    return q.numRowsAffected() == 1 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

// Serves both ends of a share. The device's owner withdraws it from everyone, while a receiving
// account matches only its own row through share_to. Removing none is a success with removed 0.
int RemoveShares(CStore& store, const QString& owner, qint64 devId, int& removed)
{
    removed = 0;
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q,
                                     QStringLiteral("DELETE FROM mycloud_shares WHERE dev_id = ? AND (owner = ? OR share_to = ?)"),
                                     {devId, owner, owner}))
        return rc;
    removed = q.numRowsAffected();
    return SVC_OK;
}

// A NULL value means "keep": COALESCE then falls back to the column. With devType 0 and name
// "Hall" only the name changes; with an empty name only the type does.
int SetInstallDevice(CStore& store, qint64 installId, int devType, const QString& name)
{
    QSqlQuery q;
    return RunStoreQuery(store, q,
                         QStringLiteral("UPDATE devices SET dev_type = COALESCE(?, dev_type), name = COALESCE(?, name)"
                                        " WHERE id = ?"),
                         {devType > 0 ? QVariant(devType) : QVariant(QVariant::Int),
                          name.isEmpty() ? QVariant(QVariant::String) : QVariant(name), installId});
}

int InstallCapability(CStore& store, qint64 installId, quint32& capability)
{
    capability = 0;
    // 0 stands for "no installation device" in mycloud_local, so without this return the query
    // would match any managed device that has none.
    if (installId <= 0)
        return SVC_OK;
    QSqlQuery q;
    // Several accounts may manage the same installation device, hence the LIMIT 1. Without a match
    // the capability stays 0 and the call succeeds.
    if (const int rc = RunStoreQuery(store, q,
                                     QStringLiteral("SELECT d.capability FROM mycloud_local l"
                                                    " JOIN mycloud_devices d ON d.id = l.dev_id"
                                                    " WHERE l.install_id = ? AND l.managed != 0 LIMIT 1"),
                                     {installId}))
        return rc;
    if (q.next())
        capability = quint32(q.value(0).toLongLong());
    return SVC_OK;
}

// These are devices marked as managed whose local row has no installation device, as InsertSite
// and SeedDevices leave them.
int ManagedWithoutDevice(CStore& store, const QString& account, std::list<qint64>& ids)
{
    ids.clear();
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q,
                                     QStringLiteral("SELECT dev_id FROM mycloud_local WHERE account = ? AND managed != 0"
                                                    " AND install_id = 0 ORDER BY dev_id"),
                                     {account}))
        return rc;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    return SVC_OK;
}

// Ids go on from the highest one in the table: after 40, two devices get 41 and 42, with the codes
// SEED-41 and SEED-42. The transaction covers the whole run.
int SeedDevices(CStore& store, const QString& owner, int n, int managed)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!exec(db, q, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM mycloud_devices"), {}, __LINE__) || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        qint64 id = q.value(0).toLongLong();
        for (int i = 0; i < n; ++i) {
            ++id;
            // The columns not named take their table defaults, for instance one camera. Sort
            // positions from 10000 up put seeded devices behind those with lower positions.
            if (!exec(db, q,
                      QStringLiteral("INSERT INTO mycloud_devices (id, owner, reg_code, name, cloud_online, sort_order)"
                                     " VALUES (?, ?, ?, ?, 1, ?)"),
                      {id, owner, QStringLiteral("SEED-%1").arg(id), QStringLiteral("Seeded %1").arg(id), 10000 + i},
                      __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            // Without an owner there is no account to keep a local row for, so managed has no
            // effect then.
            if (managed && !owner.isEmpty()
                && !exec(db, q, QStringLiteral("INSERT INTO mycloud_local (account, dev_id, managed) VALUES (?, ?, 1)"),
                         {owner, id}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
}

} // namespace CMyCloudStore
