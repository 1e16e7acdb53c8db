/*
 * Checks the "cloudAccounts" part of a site document, writes it to the store and answers lookups
 * on it afterwards. ParseSite builds plain structs and reports the first problem as a text with
 * its JSON path; InsertSite then writes those structs and leaves the transaction to its caller. At
 * run time FindAccount turns region and name into the account id that Devices, FindDevice and
 * SetAccountHash take. A device has one row per account that reaches it, so a status change goes
 * to all rows of that device id. The lookups empty their outputs first and return result codes.
 */
#include "cloudstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/passwordhash.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"

#include <QJsonArray>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr qint64 kMaxId = 2147483647;
constexpr int kMaxTextLength = 128;

// JSON numbers arrive as doubles, so 3 and 3.0 both pass, while 3.5 differs from its truncated
// value 3 and is refused. The text "3" is refused as well.
bool wholeNumber(const QJsonValue& v, qint64 min, qint64 max, qint64& out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (d != static_cast<double>(static_cast<qint64>(d)) || d < double(min) || d > double(max))
        return false;
    out = static_cast<qint64>(d);
    return true;
}

// The field is required: a missing key is no string and fails like a wrong type.
bool text(const QJsonObject& obj, const char* key, const QString& path, QString& out, QString& error)
{
    const QJsonValue v = obj.value(QLatin1String(key));
    // The length is measured before trimming, so 128 letters and a trailing space are too long
    // although the trimmed text would fit.
    if (!v.isString() || v.toString().trimmed().isEmpty() || v.toString().size() > kMaxTextLength) {
        error = QStringLiteral("%1.%2 must be a text of 1 to %3 characters").arg(path, QLatin1String(key)).arg(kMaxTextLength);
        return false;
    }
    out = v.toString().trimmed();
    return true;
}

// A missing key fails too, since an undefined value is not a number; there is no default.
bool number(const QJsonObject& obj, const char* key, const QString& path, qint64 min, qint64 max, qint64& out,
            QString& error)
{
    if (!wholeNumber(obj.value(QLatin1String(key)), min, max, out)) {
        error = QStringLiteral("%1.%2 must be a whole number from %3 to %4").arg(path, QLatin1String(key)).arg(min).arg(max);
        return false;
    }
    return true;
}

// Checks one account's devices. The id set lives for one call, so two accounts may list the same
// device, as the table's key (account_id, dev_id) allows.
bool parseDevices(const QJsonArray& list, const QString& path, const QSet<QString>& users,
                  std::vector<CCloudStore::Device>& out, QString& error)
{
    QSet<QString> ids;
    for (int i = 0; i < list.size(); ++i) {
        const QString dpath = QStringLiteral("%1.devices[%2]").arg(path).arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, dpath, obj, error))
            return false;
        CCloudStore::Device d;
        qint64 status = 0;
        if (!text(obj, "id", dpath, d.id, error) || !text(obj, "name", dpath, d.name, error)
            || !number(obj, "status", dpath, 0, 1, status, error) || !text(obj, "user", dpath, d.user, error))
            return false;
        d.status = static_cast<int>(status);
        // Ids are compared exactly, after trimming: "A1" and "a1" are two devices.
        if (ids.contains(d.id)) {
            error = QStringLiteral("%1: device id %2 is listed twice").arg(dpath, d.id);
            return false;
        }
        // The set holds lower-case names, so the lookup must lower the name as well.
        if (!users.contains(d.user.toLower())) {
            error = QStringLiteral("%1.user names no user of the site").arg(dpath);
            return false;
        }
        ids.insert(d.id);
        out.push_back(d);
    }
    return true;
}

} // namespace

bool CCloudStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    // A failure can leave the accounts parsed so far in out; it is complete only when true is
    // returned.
    out.clear();
    const QJsonValue v = root.value(QLatin1String("cloudAccounts"));
    // The list is optional: a site without it, or with null, has no accounts.
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isArray()) {
        error = QStringLiteral("site.cloudAccounts must be a list");
        return false;
    }
    QSet<QString> users;
    // Collected before the accounts because each device's user is checked against this set.
    // Without a "users" list the set is empty and any device fails.
    for (const QJsonValue& u : root.value(QLatin1String("users")).toArray())
        users.insert(u.toObject().value(QLatin1String("name")).toString().toLower());

    const QJsonArray list = v.toArray();
    QSet<qint64> ids;
    QSet<QString> names;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("cloudAccounts[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(list, i, path, obj, error))
            return false;
        Account a;
        qint64 region = 0;
        if (!number(obj, "id", path, 1, kMaxId, a.id, error) || !number(obj, "region", path, 0, 1, region, error)
            || !text(obj, "name", path, a.name, error))
            return false;
        a.region = static_cast<int>(region);
        // Never tell what the stored text was: it may be a plain password.
        const QString hash = obj.value(QLatin1String("password")).toString();
        if (!CPasswordHash::IsHashForm(hash)) {
            error = QStringLiteral("%1.password is not a password hash (argon2id or pbkdf2-sha256)").arg(path);
            return false;
        }
        a.hash = hash;
        // Mirrors the table's UNIQUE (region, name) without regard to case: "0/alice" and
        // "1/alice" can live together, while Alice and alice in region 0 clash. Finding it here
        // gives a path in the error text instead of a database error.
        const QString key = QStringLiteral("%1/%2").arg(a.region).arg(a.name.toLower());
        if (ids.contains(a.id) || names.contains(key)) {
            error = QStringLiteral("%1: account id or name used twice").arg(path);
            return false;
        }
        const QJsonValue devices = obj.value(QLatin1String("devices"));
        // A missing list gives an account without devices, but an explicit null is refused.
        if (!devices.isUndefined() && !devices.isArray()) {
            error = QStringLiteral("%1.devices must be a list").arg(path);
            return false;
        }
        if (!parseDevices(devices.toArray(), path, users, a.devices, error))
            return false;
        ids.insert(a.id);
        names.insert(key);
        out.push_back(a);
    }
    return true;
}

bool CCloudStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery account(db), device(db);
    // Both statements are prepared once and run again for each row with new values.
    if (!account.prepare(QStringLiteral("INSERT INTO cloud_accounts (id, region, name, password_hash) VALUES (?, ?, ?, ?)"))
        || !device.prepare(QStringLiteral("INSERT INTO cloud_devices (account_id, dev_id, name, status, user_name,"
                                          " sort_order) VALUES (?, ?, ?, ?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    for (const Account& a : site) {
        // The account row goes first because its device rows refer to it.
        if (!RunWithValues(account, {a.id, a.region, a.name, a.hash}, error))
            return false;
        int order = 0;
        for (const Device& d : a.devices) {
            // The order restarts at 0 for each account and follows the document; Devices sorts by
            // it.
            if (!RunWithValues(device, {a.id, d.id, d.name, d.status, d.user, order++}, error))
                return false;
        }
    }
    return true;
}

int CCloudStore::FindAccount(CStore& store, int region, const QString& name, qint64& id, QString& hash)
{
    id = 0;
    hash.clear();
    QSqlQuery q;
    // The name is trimmed because ParseSite stored it trimmed.
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT id, password_hash FROM cloud_accounts"
                                              " WHERE region = ? AND name = ? COLLATE NOCASE"),
                               {region, name.trimmed()}))
        return rc;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    id = q.value(0).toLongLong();
    hash = q.value(1).toString();
    return SVC_OK;
}

int CCloudStore::SetAccountHash(CStore& store, qint64 id, const QString& hash)
{
    QSqlQuery q;
    // An id without an account changes no row, and that is not reported.
    return RunStoreQuery(store, q, QStringLiteral("UPDATE cloud_accounts SET password_hash = ? WHERE id = ?"),
                         {hash, id});
}

namespace {

// Reads by position, so the SELECT lists in Devices and FindDevice must keep this column order.
// The query must stand on a row.
CCloudDevBean deviceOf(const QSqlQuery& q)
{
    CCloudDevBean d;
    d.strDevId = q.value(0).toString().toStdString();
    d.strDevName = q.value(1).toString().toStdString();
    d.nStatus = q.value(2).toInt();
    d.strUser = q.value(3).toString().toStdString();
    return d;
}

} // namespace

int CCloudStore::Devices(CStore& store, qint64 accountId, std::list<CCloudDevBean>& out)
{
    out.clear();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT dev_id, name, status, user_name FROM cloud_devices"
                                              " WHERE account_id = ? ORDER BY sort_order, dev_id"),
                               {accountId}))
        return rc;
    std::list<CCloudDevBean> found;
    while (q.next())
        found.push_back(deviceOf(q));
    // next() returns false at the end and on an error alike; only lastError tells them apart. Rows
    // read before an error stay in found, and out remains empty.
    if (q.lastError().isValid())
        return SVC_ERR_DB_OPERATE;
    out.swap(found);
    return SVC_OK;
}

int CCloudStore::FindDevice(CStore& store, qint64 accountId, const std::string& devId, CCloudDevBean& out)
{
    out = CCloudDevBean();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT dev_id, name, status, user_name FROM cloud_devices"
                                              " WHERE account_id = ? AND dev_id = ?"),
                               {accountId, QString::fromStdString(devId)}))
        return rc;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out = deviceOf(q);
    return SVC_OK;
}

int CCloudStore::SetDeviceStatus(CStore& store, const std::string& devId, int status, bool& changed)
{
    changed = false;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT COUNT(*) FROM cloud_devices WHERE dev_id = ?"),
                               {QString::fromStdString(devId)}))
        return rc;
    if (!q.next())
        return SVC_ERR_DB_OPERATE;
    // The count tells an unknown device from one that already has this status; the UPDATE would
    // touch 0 rows in both cases.
    if (q.value(0).toLongLong() == 0)
        return SVC_ERR_NOT_FOUND;
    QSqlQuery u;
    // SQLite counts each matched row as affected even if its value stays the same, hence the
    // "status <> ?". With a device in three accounts, one of them already at the new status, two
    // rows are affected and changed is true.
    if (int rc = RunStoreQuery(store, u,
                               QStringLiteral("UPDATE cloud_devices SET status = ? WHERE dev_id = ? AND status <> ?"),
                               {status, QString::fromStdString(devId), status}))
        return rc;
    changed = u.numRowsAffected() > 0;
    return SVC_OK;
}

int CCloudStore::FindUser(CStore& store, const QString& name, CUserBean& out)
{
    out = CUserBean();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT id, name, password_hash, user_level, role_id, role_name"
                                              " FROM users WHERE name = ?"),
                               {name}))
        return rc;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out.lUserId = q.value(0).toLongLong();
    out.strUserName = q.value(1).toString().toStdString();
    // This is the stored hash, not the password as typed.
    out.strPassword = q.value(2).toString().toStdString();
    out.nUserLevel = q.value(3).toInt();
    out.nRoleId = q.value(4).toLongLong();
    out.strRoleName = q.value(5).toString().toStdString();
    return SVC_OK;
}
