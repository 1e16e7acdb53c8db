/*
 * Stands in for a network of discoverable devices with rows of one table. Seeding checks a JSON
 * list and inserts it; a search loads all rows, narrows them by address, then by class and kind,
 * and keeps them in order of answer time. An address change finds one row, compares the login with
 * the stored one and updates that row. Addresses are stored as text and turned into numbers for
 * range comparisons.
 */
#include "discoverynet.h"

#include "svc/commonutil.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace CDiscoveryNet {

const char* const kLocalSegment = "192.0.2.";

namespace {

const char* const kSource = "discoverynet";

// readDevice reads these by position, so a column added or moved here needs the same change there.
const char kColumns[] = "serial, ip, port, dev_class, sub_type, kind_bit, model, description, version, dev_mark,"
                        " dev_type, protocol, answer_ms";

// The table has no separate name or device id, so the model serves as name and the serial number
// as id.
Device readDevice(QSqlQuery& q)
{
    Device dev;
    CDiscoveryBean& b = dev.bean;
    b.strSerialNo = q.value(0).toString().toStdString();
    b.strDevId = b.strSerialNo;
    b.strIp = q.value(1).toString().toStdString();
    b.nPort = q.value(2).toInt();
    b.nDevClass = q.value(3).toInt();
    b.nDevSubType = q.value(4).toInt();
    dev.nKindBit = q.value(5).toInt();
    b.strModel = q.value(6).toString().toStdString();
    b.strName = b.strModel;
    b.strDevDesc = q.value(7).toString().toStdString();
    b.strVersion = q.value(8).toString().toStdString();
    b.strDevMark = q.value(9).toString().toStdString();
    b.strDevType = q.value(10).toString().toStdString();
    b.nProtocol = q.value(11).toInt();
    dev.nAnswerMs = q.value(12).toInt();
    return dev;
}

// The pattern refuses leading zeros, as in 010, and lets through three digits up to 999, so the
// upper limit is tested afterwards. On false the output may be partly filled.
bool octets(const std::string& ip, int out[4])
{
    static const QRegularExpression re(QStringLiteral("^(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})\\."
                                                      "(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(ip));
    if (!m.hasMatch())
        return false;
    for (int i = 0; i < 4; ++i) {
        out[i] = m.captured(i + 1).toInt();
        if (out[i] > 255)
            return false;
    }
    return true;
}

// A subnet mask: ones followed by zeros, not all zeros.
bool isMask(const std::string& mask)
{
    if (!IsDottedIp(mask))
        return false;
    const quint32 v = IpValue(mask);
    return v != 0 && ((~v + 1) & ~v) == 0;
}

} // namespace

bool IsDottedIp(const std::string& ip)
{
    int o[4];
    return octets(ip, o);
}

bool IsHostIp(const std::string& ip)
{
    int o[4];
    if (!octets(ip, o))
        return false;
    return o[0] >= 1 && o[0] <= 223 && o[0] != 127 && o[3] != 0 && o[3] != 255;
}

quint32 IpValue(const std::string& ip)
{
    int o[4];
    if (!octets(ip, o))
        return 0;
    return (quint32(o[0]) << 24) | (quint32(o[1]) << 16) | (quint32(o[2]) << 8) | quint32(o[3]);
}

int Devices(CStore& store, std::list<Device>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT %1 FROM discovery_devices ORDER BY answer_ms, ip, port")
                                     .arg(QLatin1String(kColumns)),
                                 {});
    if (rc != SVC_OK)
        return rc;
    ReadRows(q, out, readDevice);
    return SVC_OK;
}

int Range(CStore& store, quint32 start, quint32 end, std::list<Device>& out)
{
    std::list<Device> all;
    if (const int rc = Devices(store, all))
        return rc;
    out.clear();
    // Both bounds 0 select the local segment instead of a range; otherwise both ends are included.
    const bool local = start == 0 && end == 0;
    for (const Device& dev : all) {
        const quint32 v = IpValue(dev.bean.strIp);
        if (local ? dev.bean.strIp.rfind(kLocalSegment, 0) == 0 : (v >= start && v <= end))
            out.push_back(dev);
    }
    return SVC_OK;
}

int Search(CStore& store, const DevSearchCond& cond, std::list<Device>& out)
{
    out.clear();
    quint32 start = 0, end = 0;
    // The local search needs "0" in both fields. A "0" in one alone is taken as an address and
    // fails the dotted check below.
    const bool ranged = !(cond.strStartIp == "0" && cond.strEndIp == "0");
    if (ranged) {
        if (!IsDottedIp(cond.strStartIp) || !IsDottedIp(cond.strEndIp))
            return SVC_ERR_INVALID_PARAM;
        start = IpValue(cond.strStartIp);
        end = IpValue(cond.strEndIp);
        if (start > end)
            return SVC_ERR_INVALID_PARAM;
    }
    std::list<Device> found;
    if (const int rc = Range(store, start, end, found))
        return rc;
    for (const Device& dev : found) {
        // The mask picks kinds by bit: 6 finds kind bits 2 and 4 but not 1, and 0 finds no device.
        if (dev.bean.nDevClass == cond.nDevClass && (cond.nSubTypeMask & dev.nKindBit) != 0)
            out.push_back(dev);
    }
    return SVC_OK;
}

int ModifyAddress(CStore& store, const CDeviceMarker& marker, const std::string& user, const std::string& password,
                  const CDeviceAddrBean& addr)
{
    if (!IsHostIp(addr.strIp) || !isMask(addr.strMask) || !IsDottedIp(addr.strGateway))
        return SVC_ERR_INVALID_IP;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // A serial number takes precedence over the address. Without one the port is needed as
        // well, since seeded devices may share an address on different ports.
        const bool bySerial = !marker.strSerialNo.empty();
        const bool ran = bySerial
                             ? RunLoggedSql(db, q,
                                            QStringLiteral("SELECT serial, user_name, password FROM discovery_devices"
                                                           " WHERE serial = ?"),
                                            {QString::fromStdString(marker.strSerialNo)}, kSource, __LINE__, "device")
                             : RunLoggedSql(db, q,
                                            QStringLiteral("SELECT serial, user_name, password FROM discovery_devices"
                                                           " WHERE ip = ? AND port = ?"),
                                            {QString::fromStdString(marker.strIp), marker.nPort}, kSource, __LINE__,
                                            "device");
        if (const int rc = FirstRow(ran, q))
            return rc;
        // Kept for the update below, so the same row is changed whether it was found by serial or
        // by address.
        const QString serial = q.value(0).toString();
        std::string stored;
        const std::string sealed = q.value(2).toString().toStdString();
        // An empty stored password is not decrypted and matches only an empty one given. A
        // password that cannot be decrypted gives the same result as a wrong one.
        if (!sealed.empty() && CCommonUtil::Decrypt(sealed, stored) != 0)
            return int(SVC_ERR_WRONG_LOGIN);
        if (q.value(1).toString().toStdString() != user || stored != password)
            return int(SVC_ERR_WRONG_LOGIN);
        QSqlQuery other(db);
        // Leaves out the device itself, so its mask or gateway can change while the address stays.
        // The port plays no part: another device at the address blocks the change on whatever port
        // it listens.
        const int free = NoRow(RunLoggedSql(db, other,
                                            QStringLiteral("SELECT serial FROM discovery_devices WHERE ip = ?"
                                                           " AND serial <> ?"),
                                            {QString::fromStdString(addr.strIp), serial}, kSource, __LINE__,
                                            "address"),
                               other, SVC_ERR_IP_EXISTS);
        if (free != SVC_OK)
            return free;
        QSqlQuery upd(db);
        return RunLoggedSql(db, upd,
                            QStringLiteral("UPDATE discovery_devices SET ip = ?, mask = ?, gateway = ? WHERE serial = ?"),
                            {QString::fromStdString(addr.strIp), QString::fromStdString(addr.strMask),
                             QString::fromStdString(addr.strGateway), serial},
                            kSource, __LINE__, "address change")
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
}

namespace {

struct Seed
{
    QString serial, ip, mask, gateway, model, description, version, mark, type, user, password;
    int port = 0, devClass = 0, subType = 0, kindBit = 0, protocol = 0, answerMs = 0;
};

// Stops at the first bad entry and names it by its index from 0; entries accepted before it stay
// in the output list.
bool parseSeed(const QJsonArray& list, QList<Seed>& out, QString& error)
{
    QSet<QString> serials, addresses;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("discovery[%1]").arg(i);
        if (!list.at(i).isObject()) {
            error = path + QStringLiteral(" must be an object");
            return false;
        }
        const QJsonObject o = list.at(i).toObject();
        Seed s;
        s.serial = o.value(QStringLiteral("serial")).toString();
        s.ip = o.value(QStringLiteral("ip")).toString();
        // A missing or non-numeric value reads as 0. The checks below refuse that for port and
        // kind bit, while class, subtype, protocol and answer time take it as their default.
        s.port = o.value(QStringLiteral("port")).toInt();
        s.mask = o.value(QStringLiteral("mask")).toString(QStringLiteral("255.255.255.0"));
        s.gateway = o.value(QStringLiteral("gateway")).toString(QStringLiteral("0.0.0.0"));
        s.devClass = o.value(QStringLiteral("class")).toInt();
        s.subType = o.value(QStringLiteral("subType")).toInt();
        s.kindBit = o.value(QStringLiteral("kindBit")).toInt();
        s.model = o.value(QStringLiteral("model")).toString(QLatin1String(""));
        s.description = o.value(QStringLiteral("description")).toString(QLatin1String(""));
        s.version = o.value(QStringLiteral("version")).toString(QLatin1String(""));
        s.mark = o.value(QStringLiteral("mark")).toString(s.serial);
        s.type = o.value(QStringLiteral("type")).toString(QLatin1String(""));
        s.protocol = o.value(QStringLiteral("protocol")).toInt();
        s.user = o.value(QStringLiteral("user")).toString(QStringLiteral("admin"));
        s.password = o.value(QStringLiteral("password")).toString(QLatin1String(""));
        s.answerMs = o.value(QStringLiteral("answerMs")).toInt();
        if (s.serial.isEmpty() || !IsHostIp(s.ip.toStdString()) || s.port < 1 || s.port > 65535
            || (s.devClass != 0 && s.devClass != 1) || s.kindBit <= 0 || s.answerMs < 0
            || s.answerMs >= kProbeWindowMs) {
            error = path + QStringLiteral(" needs a serial, a host address, a port 1..65535, class 0 or 1, a kind bit"
                                          " and an answer time below the probe window");
            return false;
        }
        const QString key = QStringLiteral("%1:%2").arg(s.ip).arg(s.port);
        if (serials.contains(s.serial) || addresses.contains(key)) {
            error = path + QStringLiteral(": a second device with serial %1 or at %2").arg(s.serial, key);
            return false;
        }
        serials.insert(s.serial);
        addresses.insert(key);
        out.append(s);
    }
    return true;
}

} // namespace

// Runs the same parser as InsertSeed and drops the result, so a list can be checked without a
// database and by the same rules.
bool ValidateSeed(const QJsonArray& list, QString& error)
{
    QList<Seed> seeds;
    return parseSeed(list, seeds, error);
}

bool InsertSeed(QSqlDatabase& db, const QJsonArray& list, QString& error)
{
    QList<Seed> seeds;
    // The whole list is parsed before the first insert, so a bad entry writes no row. No
    // transaction is opened here: if a later insert fails, undoing the earlier ones is up to the
    // caller.
    if (!parseSeed(list, seeds, error))
        return false;
    QSqlQuery q(db);
    // Prepared once and run for each device, with values bound in column order. A null QString is
    // bound as NULL, which COALESCE turns into empty text.
    if (!q.prepare(QStringLiteral("INSERT INTO discovery_devices (serial, ip, port, mask, gateway, dev_class, sub_type,"
                                  " kind_bit, model, description, version, dev_mark, dev_type, protocol, user_name,"
                                  " password, answer_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''),"
                                  " COALESCE(?, ''), COALESCE(?, ''), ?, ?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    for (const Seed& s : qAsConst(seeds)) {
        std::string sealed;
        // Encrypted with the counterpart of the Decrypt call in ModifyAddress; an empty password
        // stays empty, which that function handles separately.
        if (!s.password.isEmpty() && CCommonUtil::Encrypt(s.password.toStdString(), sealed) != 0) {
            error = QStringLiteral("cannot seal the password of discovered device %1").arg(s.serial);
            return false;
        }
        if (!RunWithValues(q, {s.serial, s.ip, s.port, s.mask, s.gateway, s.devClass, s.subType, s.kindBit, s.model,
                               s.description, s.version, s.mark, s.type, s.protocol, s.user,
                               QString::fromStdString(sealed), s.answerMs},
                           error))
            return false;
    }
    return true;
}

} // namespace CDiscoveryNet
