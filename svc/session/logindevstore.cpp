/*
 * Keeps two tables keyed by address: login_devices, the records a client edits, and
 * network_devices, the simulated devices that answer a login. Reads of login devices join both, so
 * a record's online state comes from the network row with the same ip and port. Passwords are
 * sealed on the way into the store and opened only to compare or to pass on; in records a
 * placeholder stands for them, and Modify and Connect resolve it against the stored row.
 * ValidateSeed and InsertSeed share one parser and fill both tables from the site file.
 */
#include "logindevstore.h"

#include "svc/commonutil.h"
#include "svc/core/jsonitems.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/store.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>

// A macro rather than a function so that __LINE__ gives the line of the logging call.
#define LOGINDEV_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "logindevstore", \
                            __LINE__, text)

namespace {

// Atomic because it is process-wide state that can be set and read from different threads. Connect
// itself does not wait; the delay is only held here for callers.
std::atomic<int> g_connectDelayMs{0};

bool run(QSqlQuery& q, int line)
{
    return RunLoggedQuery(q, "logindevstore", line, "Login device query failed");
}

// An empty password is stored as empty text, not as a sealed empty one. deviceFrom relies on this
// to tell "no password" from a stored one without opening it.
bool seal(const std::string& plain, std::string& sealed)
{
    sealed.clear();
    if (plain.empty())
        return true;
    return CCommonUtil::Encrypt(plain, sealed) == 0;
}

// Never fails towards the caller: a text that cannot be opened is logged and gives the same empty
// result as no password.
std::string open(const std::string& sealed)
{
    if (sealed.empty())
        return std::string();
    std::string plain;
    if (CCommonUtil::Decrypt(sealed, plain) != 0) {
        LOGINDEV_LOG(3, QStringLiteral("A stored device password cannot be opened; it reads as empty"));
        return std::string();
    }
    return plain;
}

// Name, address, user, sealed password and kind of a device, in column order.
void bindDevice(QSqlQuery& q, const CDeviceBean& dev, const std::string& sealed)
{
    // The binding is positional, and both the INSERT in Add and the UPDATE in Modify list their
    // columns in this order. A change here must be made in both statements; Modify binds the id
    // after these six.
    q.addBindValue(QString::fromStdString(dev.strName).trimmed());
    q.addBindValue(QString::fromStdString(dev.strIp));
    q.addBindValue(dev.nPort);
    q.addBindValue(QString::fromStdString(dev.strUser));
    q.addBindValue(QString::fromStdString(sealed));
    q.addBindValue(dev.nDevSubType);
}

// A password as the caller gave it: a sealed one is opened first.
std::string plainOf(const std::string& given)
{
    // Whatever decrypts successfully is taken as sealed, and anything else as plain text, so
    // callers may pass either form.
    std::string plain;
    if (CCommonUtil::Decrypt(given, plain) == 0)
        return plain;
    return given;
}

// Checks the fields every stored login device needs.
int checkRecord(const CDeviceBean& dev)
{
    // The order decides which code a record with several errors gets: first the name, then the
    // address, then the rest. The name is tested again after trimming because bindDevice stores it
    // trimmed, and a name of blanks would end up empty.
    if (const int rc = SvcNames::Check(dev.strName, "strName"))
        return rc;
    if (!CLoginDevStore::IsHostAddress(dev.strIp))
        return SVC_ERR_INVALID_IP;
    if (dev.nPort < 1 || dev.nPort > 65535 || !CLoginDevStore::IsLoginSubType(dev.nDevSubType)
        || QString::fromStdString(dev.strName).trimmed().isEmpty() || dev.strUser.empty())
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

// deviceFrom reads these columns by index 0 to 7, so their order must match it. COALESCE turns the
// missing status of a device without a network row into 0, offline.
const char kColumns[] = "l.id, l.name, l.ip, l.port, l.user_name, l.password, l.sub_type, COALESCE(n.status, 0)";
// The left join keeps login devices that have no counterpart in the network; an inner join would
// drop them from List and make ByAddress report them as not found.
const char kFrom[] = "login_devices l LEFT JOIN network_devices n ON n.ip = l.ip AND n.port = l.port";

CDeviceBean deviceFrom(const QSqlQuery& q)
{
    CDeviceBean dev;
    dev.lDevId = q.value(0).toLongLong();
    dev.strName = q.value(1).toString().toStdString();
    dev.strIp = q.value(2).toString().toStdString();
    dev.nPort = q.value(3).toInt();
    dev.strUser = q.value(4).toString().toStdString();
    // The password stays in the store: a record carries the placeholder,
    // which the login, the connection test and a change take for it.
    dev.strPassword = q.value(5).toString().isEmpty() ? std::string() : std::string(USER_PASSWORD_PLACEHOLDER);
    dev.nDevSubType = q.value(6).toInt();
    dev.nDevType = dev.nDevSubType;
    dev.nFullMode = 1;
    // Any status other than 1 reads as offline, the same test Connect applies.
    dev.nStatus = q.value(7).toInt() == 1 ? 1 : 0;
    dev.nOnline = dev.nStatus;
    return dev;
}

} // namespace

void CLoginDevStore::SetConnectDelay(int ms)
{
    // A negative delay is stored as 0, so ConnectDelay never returns less than 0.
    g_connectDelayMs.store(qMax(0, ms));
}

int CLoginDevStore::ConnectDelay()
{
    return g_connectDelayMs.load();
}

bool CLoginDevStore::IsLoginSubType(int subType)
{
    return subType == DEV_SUBTYPE_DECODER || subType == DEV_SUBTYPE_WALL_CONTROLLER
           || subType == DEV_SUBTYPE_DISTRIBUTED;
}

bool CLoginDevStore::IsHostAddress(const std::string& ip)
{
    // The pattern only fixes the shape, four groups of one to three digits, and so still lets 300
    // through; the range is checked below. It is static so that it is compiled once.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(ip));
    if (!m.hasMatch())
        return false;
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        parts[i] = m.captured(i + 1).toInt();
        if (parts[i] > 255)
            return false;
    }
    if (parts[0] == 0 || parts[0] == 127 || parts[0] >= 224)
        return false;
    return parts[3] != 0 && parts[3] != 255;
}

// The list is cleared before the query, so it is empty after a failure. Devices with the same sort
// order follow by id, which keeps the order stable between calls.
int CLoginDevStore::List(CStore& store, int subType, std::list<CDeviceBean>& out)
{
    out.clear();
    QSqlQuery q(store.Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE l.sub_type = ? ORDER BY l.sort_order, l.id")
                  .arg(QLatin1String(kColumns), QLatin1String(kFrom)));
    q.addBindValue(subType);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](const QSqlQuery& row) { return deviceFrom(row); });
    return SVC_OK;
}

int CLoginDevStore::Exists(CStore& store, const std::string& ip, int port, int subType, bool& exists)
{
    // Set before the query, so a failed call leaves false; callers have to look at the return code
    // before trusting it.
    exists = false;
    QSqlQuery q(store.Connection());
    if (subType == -1) {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM login_devices WHERE ip = ? AND port = ?"));
        q.addBindValue(QString::fromStdString(ip));
        q.addBindValue(port);
    } else {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM login_devices WHERE ip = ? AND port = ? AND sub_type = ?"));
        q.addBindValue(QString::fromStdString(ip));
        q.addBindValue(port);
        q.addBindValue(subType);
    }
    // COUNT(*) yields one row even when nothing matches, so a missing row is an error and not a
    // "no".
    if (!run(q, __LINE__) || !q.next())
        return SVC_ERR_DB_OPERATE;
    exists = q.value(0).toLongLong() > 0;
    return SVC_OK;
}

int CLoginDevStore::Add(CStore& store, CDeviceBean& dev)
{
    if (int rc = checkRecord(dev))
        return rc;
    // A new device has no stored password to keep.
    if (dev.strPassword == USER_PASSWORD_PLACEHOLDER)
        return SVC_ERR_INVALID_PARAM;
    // The address must be free across all sub types (-1), since ByAddress and PasswordFor look a
    // device up by ip and port alone.
    bool exists = false;
    if (int rc = Exists(store, dev.strIp, dev.nPort, -1, exists))
        return rc;
    if (exists)
        return SVC_ERR_EXISTS;
    std::string sealed;
    if (!seal(dev.strPassword, sealed))
        return SVC_ERR_FAILED;
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    // Id and sort order are computed inside the statement: with ids 1, 2 and 5 the new one is 6,
    // and in an empty table both start at 1. Removing the device with the highest id frees that id
    // for the next one.
    q.prepare(QStringLiteral("INSERT INTO login_devices (id, name, ip, port, user_name, password, sub_type, sort_order)"
                             " VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM login_devices), ?, ?, ?, ?, ?, ?,"
                             " (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM login_devices))"));
    bindDevice(q, dev, sealed);
    if (!run(q, __LINE__)) {
        // Another client may have stored the same address meanwhile.
        if (Exists(store, dev.strIp, dev.nPort, -1, exists) == SVC_OK && exists)
            return SVC_ERR_EXISTS;
        return SVC_ERR_DB_OPERATE;
    }
    dev.lDevId = q.lastInsertId().toLongLong();
    dev.nFullMode = 1;
    return SVC_OK;
}

int CLoginDevStore::Modify(CStore& store, qint64 devId, const CDeviceBean& dev)
{
    if (int rc = checkRecord(dev))
        return rc;
    QSqlDatabase db = store.Connection();
    QSqlQuery clash(db);
    // One query answers two questions: whether the device exists and whether another one has the
    // new address. Moving device 4 to the address of device 7 returns both rows, setting found and
    // taken. Keeping its own address returns row 4 alone, which is no clash.
    clash.prepare(QStringLiteral("SELECT id FROM login_devices WHERE (ip = ? AND port = ?) OR id = ?"));
    clash.addBindValue(QString::fromStdString(dev.strIp));
    clash.addBindValue(dev.nPort);
    clash.addBindValue(devId);
    if (!run(clash, __LINE__))
        return SVC_ERR_DB_OPERATE;
    bool found = false;
    bool taken = false;
    while (clash.next()) {
        if (clash.value(0).toLongLong() == devId)
            found = true;
        else
            taken = true;
    }
    // Tested before taken, so an unknown id is reported as not found even when the address is in
    // use.
    if (!found)
        return SVC_ERR_NOT_FOUND;
    if (taken)
        return SVC_ERR_EXISTS;
    std::string sealed;
    if (dev.strPassword == USER_PASSWORD_PLACEHOLDER) {
        // The placeholder keeps the stored password.
        QSqlQuery kept(db);
        kept.prepare(QStringLiteral("SELECT password FROM login_devices WHERE id = ?"));
        kept.addBindValue(devId);
        if (!run(kept, __LINE__) || !kept.next())
            return SVC_ERR_DB_OPERATE;
        // The sealed text is carried over as it is; it is neither opened nor sealed again. Sealing
        // the placeholder instead would replace the real password with it.
        sealed = kept.value(0).toString().toStdString();
    } else if (!seal(dev.strPassword, sealed)) {
        return SVC_ERR_FAILED;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE login_devices SET name = ?, ip = ?, port = ?, user_name = ?, password = ?,"
                             " sub_type = ? WHERE id = ?"));
    bindDevice(q, dev, sealed);
    q.addBindValue(devId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // The row was there a moment ago; no affected row means it was removed between the check and
    // the update.
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

// Only the login record goes. The network device at that address stays and still answers Connect.
int CLoginDevStore::Remove(CStore& store, qint64 devId)
{
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("DELETE FROM login_devices WHERE id = ?"));
    q.addBindValue(devId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

int CLoginDevStore::ByAddress(CStore& store, const std::string& ip, int port, CDeviceBean& out)
{
    // Reset first, so a device that is not found, or a failed query, leaves a default record and
    // not the caller's old one.
    out = CDeviceBean();
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE l.ip = ? AND l.port = ?")
                  .arg(QLatin1String(kColumns), QLatin1String(kFrom)));
    q.addBindValue(QString::fromStdString(ip));
    q.addBindValue(port);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out = deviceFrom(q);
    return SVC_OK;
}

// Only the placeholder leads to a lookup, and the result is then the opened password, empty if
// none is stored. Any other text comes back unchanged, sealed or not, which is why Connect passes
// the result through plainOf.
std::string CLoginDevStore::PasswordFor(CStore& store, const std::string& ip, int port, const std::string& given)
{
    if (given != USER_PASSWORD_PLACEHOLDER)
        return given;
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("SELECT password FROM login_devices WHERE ip = ? AND port = ?"));
    q.addBindValue(QString::fromStdString(ip));
    q.addBindValue(port);
    // No stored device: the placeholder itself, which no device takes.
    if (!run(q, __LINE__) || !q.next())
        return given;
    return open(q.value(0).toString().toStdString());
}

int CLoginDevStore::Connect(CStore& store, const std::string& ip, int port, const std::string& user,
                            const std::string& password, ConnectInfo* info)
{
    if (!IsHostAddress(ip))
        return SVC_ERR_INVALID_IP;
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("SELECT name, user_name, password, status, model, version FROM network_devices"
                             " WHERE ip = ? AND port = ?"));
    q.addBindValue(QString::fromStdString(ip));
    q.addBindValue(port);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // A missing device and an offline one give the same result, as neither would answer on a
    // network.
    if (!q.next() || q.value(3).toInt() != 1) {
        LOGINDEV_LOG(2, QStringLiteral("No device answers at %1:%2").arg(QString::fromStdString(ip)).arg(port));
        return SVC_ERR_NETWORK;
    }
    const std::string stored = open(q.value(2).toString().toStdString());
    // Opened texts are compared, so the two sides need not have the same sealed form. The device's
    // own password in network_devices decides; the one in login_devices only replaces a
    // placeholder, and the two can differ after a Modify. A wrong user name ends the test before
    // any password lookup.
    if (q.value(1).toString().toStdString() != user || stored != plainOf(PasswordFor(store, ip, port, password))) {
        LOGINDEV_LOG(2, QStringLiteral("The device at %1:%2 refused the user name or password")
                            .arg(QString::fromStdString(ip))
                            .arg(port));
        return SVC_ERR_WRONG_LOGIN;
    }
    // Reached only after the credentials matched; on every error info keeps what the caller had in
    // it.
    if (info) {
        info->name = q.value(0).toString().toStdString();
        info->model = q.value(4).toString().toStdString();
        info->version = q.value(5).toString().toStdString();
    }
    return SVC_OK;
}

int CLoginDevStore::NetworkDevices(CStore& store, std::list<CDiscoveryBean>& out)
{
    out.clear();
    QSqlQuery q(store.Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT name, ip, port, sub_type, model, serial FROM network_devices"
                             " WHERE status = 1 ORDER BY sort_order, ip, port"));
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Filled separately and swapped in at the end, after out was already cleared, so a failed
    // query leaves an empty list.
    std::list<CDiscoveryBean> result;
    while (q.next()) {
        CDiscoveryBean d;
        d.strName = q.value(0).toString().toStdString();
        d.strIp = q.value(1).toString().toStdString();
        d.nPort = q.value(2).toInt();
        d.nDevClass = 1;
        d.nDevSubType = q.value(3).toInt();
        d.strModel = q.value(4).toString().toStdString();
        d.strDevId = q.value(5).toString().toStdString();
        // The serial serves as both the device id and the mark.
        d.strDevMark = d.strDevId;
        d.nProtocol = 1;
        result.push_back(d);
    }
    out.swap(result);
    return SVC_OK;
}

int CLoginDevStore::SetNetworkStatus(CStore& store, const std::string& ip, int port, int status, bool& changed)
{
    changed = false;
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("SELECT status FROM network_devices WHERE ip = ? AND port = ?"));
    q.addBindValue(QString::fromStdString(ip));
    q.addBindValue(port);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    // An unchanged status is a success without a write, and changed stays false, so callers can
    // skip their notification. It turns true only after the update has succeeded.
    if (q.value(0).toInt() == status)
        return SVC_OK;
    QSqlQuery u(store.Connection());
    u.prepare(QStringLiteral("UPDATE network_devices SET status = ? WHERE ip = ? AND port = ?"));
    u.addBindValue(status);
    u.addBindValue(QString::fromStdString(ip));
    u.addBindValue(port);
    if (!run(u, __LINE__))
        return SVC_ERR_DB_OPERATE;
    changed = true;
    return SVC_OK;
}

// ---- site file ----------------------------------------------------------------

namespace {

// One entry of the site file. The defaults equal the fallbacks parseSeed uses for absent keys.
struct SeedDevice
{
    QString name, ip, user, password, model, version, serial;
    int port = 80;
    int subType = 0;
    bool online = true;
    bool listed = true;
};

// Stops at the first bad entry and names it by its path, such as login_devices[2].ip. On false,
// out may already hold the entries before it, so both callers drop the list.
bool parseSeed(const QJsonArray& list, QList<SeedDevice>& out, QString& error)
{
    QSet<QString> seen;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("login_devices[%1]").arg(i);
        QJsonObject o;
        if (!JsonObjectAt(list, i, path, o, error))
            return false;
        SeedDevice d;
        d.name = o.value(QLatin1String("name")).toString().trimmed();
        d.ip = o.value(QLatin1String("ip")).toString().trimmed();
        // The fallback also replaces a value of the wrong kind: a port written as the text "8080"
        // becomes 80. A number out of range is kept and refused below.
        d.port = o.value(QLatin1String("port")).toInt(80);
        // The fallback 0 is not a login sub type, so an absent type is refused by the check below;
        // in effect the key is required.
        d.subType = o.value(QLatin1String("type")).toInt(0);
        // Only an absent or non-text user becomes the fallback; an explicit empty text stays empty
        // and is refused below.
        d.user = o.value(QLatin1String("user")).toString(QStringLiteral("admin"));
        d.password = o.value(QLatin1String("password")).toString();
        // Optional texts: an absent one is stored empty (the columns take no
        // null).
        d.model = o.value(QLatin1String("model")).toString(QStringLiteral(""));
        d.version = o.value(QLatin1String("version")).toString(QStringLiteral(""));
        d.serial = o.value(QLatin1String("serial")).toString(QStringLiteral(""));
        d.online = o.value(QLatin1String("online")).toBool(true);
        d.listed = o.value(QLatin1String("listed")).toBool(true);
        if (d.name.isEmpty()) {
            error = QStringLiteral("%1.name must not be empty").arg(path);
            return false;
        }
        if (!CLoginDevStore::IsHostAddress(d.ip.toStdString())) {
            error = QStringLiteral("%1.ip must be a host address").arg(path);
            return false;
        }
        if (d.port < 1 || d.port > 65535) {
            error = QStringLiteral("%1.port must lie in 1..65535").arg(path);
            return false;
        }
        if (!CLoginDevStore::IsLoginSubType(d.subType)) {
            error = QStringLiteral("%1.type must be 128, 132 or 136").arg(path);
            return false;
        }
        if (d.user.isEmpty()) {
            error = QStringLiteral("%1.user must not be empty").arg(path);
            return false;
        }
        // The same ip may appear again with another port. Built from the trimmed ip, so blanks
        // around an address do not hide a duplicate.
        const QString key = QStringLiteral("%1:%2").arg(d.ip).arg(d.port);
        if (seen.contains(key)) {
            error = QStringLiteral("%1: a second device at %2").arg(path, key);
            return false;
        }
        seen.insert(key);
        out.append(d);
    }
    return true;
}

} // namespace

// Runs the parser that InsertSeed runs and discards the devices, so a list accepted here is not
// refused for its content there.
bool CLoginDevStore::ValidateSeed(const QJsonArray& list, QString& error)
{
    QList<SeedDevice> devices;
    return parseSeed(list, devices, error);
}

bool CLoginDevStore::InsertSeed(QSqlDatabase& db, const QJsonArray& list, QString& error)
{
    QList<SeedDevice> devices;
    // The whole list is checked before the first insert. A later failure to seal or insert leaves
    // the earlier rows in place, so the caller has to roll back its transaction.
    if (!parseSeed(list, devices, error))
        return false;
    QSqlQuery net(db), login(db);
    if (!net.prepare(QStringLiteral("INSERT INTO network_devices (ip, port, name, sub_type, user_name, password,"
                                    " status, model, version, serial, sort_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !login.prepare(QStringLiteral("INSERT INTO login_devices (id, name, ip, port, user_name, password, sub_type,"
                                         " sort_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    // The order counts every device, the id only the listed ones. Of three devices with the second
    // unlisted, the network rows get orders 1, 2, 3 and the login rows ids 1 and 2 with orders 1
    // and 3.
    int order = 0;
    qint64 id = 0;
    for (const SeedDevice& d : devices) {
        std::string sealed;
        if (!seal(d.password.toStdString(), sealed)) {
            error = QStringLiteral("cannot seal the password of login device %1").arg(d.name);
            return false;
        }
        ++order;
        // Both tables receive the same sealed text, so a listed device can be logged in to with
        // its stored password from the start. The values follow the column order of the prepared
        // statement.
        if (!RunWithValues(net, {d.ip, d.port, d.name, d.subType, d.user, QString::fromStdString(sealed),
                                 d.online ? 1 : 0, d.model, d.version, d.serial, order}, error))
            return false;
        // An unlisted device exists in the network and shows up in discovery while online, but a
        // client has to add it before it appears among the login devices.
        if (!d.listed)
            continue;
        if (!RunWithValues(login, {++id, d.name, d.ip, d.port, d.user, QString::fromStdString(sealed), d.subType,
                                   order}, error))
            return false;
    }
    return true;
}
