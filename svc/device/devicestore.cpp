/*
 * Writes devices, their channels and the channels' places in the logical tree to the database. The
 * changing calls each run as one lambda inside RunInWriteTx, and a result other than SVC_OK undoes
 * what that call wrote. Adding picks an organisation and the next free id, inserts the device row,
 * then creates cameras or decoder outputs and files each under an organisation. The record check
 * is separate: neither adding nor modifying runs it, so a caller has to do so first.
 */
#include "devicestore.h"

#include "svc/commonutil.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QHostAddress>
#include <QSet>
#include <QSqlQuery>

namespace {

constexpr int kMaxNameChars = 64;
// The largest signed 32-bit value. Device ids must fit the low 32 bits of a link id, which is
// where Delete looks for them.
constexpr qint64 kMaxDevId = 2147483647;

bool runSql(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "devicestore", line, "device store query");
}

// Either the flag or type 4 is enough. Add then writes both fields back so that they agree: a
// record with the flag set and type 2 is stored as type 4.
bool isDecoder(const CDeviceBean& dev)
{
    return dev.bDecoder != 0 || dev.nDevType == 4;
}

// Text for a NOT NULL column: never a null QString.
QString text(const std::string& value)
{
    return value.empty() ? QStringLiteral("") : QString::fromStdString(value);
}

QString sealed(const std::string& password)
{
    std::string out;
    if (password.empty() || CCommonUtil::ClearTextEncrypt(password, out) != 0)
        return QStringLiteral("");
    return text(out);
}

// The organisation new devices join: the first ordinary top-level one.
int homeOrg(QSqlDatabase& db, qint64& orgId)
{
    QSqlQuery q(db);
    const bool ran = runSql(db, q,
                            QStringLiteral("SELECT id FROM organisations WHERE parent_id = 0 AND org_type = 0"
                                           " AND logical = 0 ORDER BY sort_order, id LIMIT 1"),
                            {}, __LINE__);
    // Without such an organisation this is SVC_ERR_NOT_FOUND, and Add stops before it inserts a
    // row.
    const int rc = FirstRow(ran, q);
    if (rc == SVC_OK)
        orgId = q.value(0).toLongLong();
    return rc;
}

// Takes one more than the highest id and sort order; an empty table gives 1 for both. Gaps are not
// filled, but the id of a deleted last device comes back: with 1, 2 and 7 stored the next is 8,
// and once 7 is deleted it is 3 or more again. Add calls this in the same transaction as its
// inserts, so the numbers still hold when they are used.
int nextIds(QSqlDatabase& db, qint64& devId, int& order)
{
    QSqlQuery q(db);
    const int rc = FirstRow(
        runSql(db, q, QStringLiteral("SELECT COALESCE(MAX(id), 0), COALESCE(MAX(sort_order), 0) FROM devices"), {},
               __LINE__),
        q);
    if (rc != SVC_OK)
        return rc;
    devId = q.value(0).toLongLong() + 1;
    order = q.value(1).toInt() + 1;
    return devId > kMaxDevId ? int(SVC_ERR_RANGE) : int(SVC_OK);
}

// Files a channel under the first organisation the query finds (none: not
// filed), where the channel panels of a logical tree find it.
int fileChannel(QSqlDatabase& db, const QString& orgQuery, const QVariantList& values, CHN_ID chnId)
{
    QSqlQuery q(db);
    const int rc = FirstRow(runSql(db, q, orgQuery, values, __LINE__), q);
    if (rc == SVC_ERR_NOT_FOUND)
        return SVC_OK;
    if (rc != SVC_OK)
        return rc;
    const qint64 orgId = q.value(0).toLongLong();
    QSqlQuery ins(db);
    // Places the channel behind those already filed there: an organisation with none gives -1 + 1
    // = 0, one whose highest order is 5 gives 6. The organisation id is bound twice, for the row
    // and for the subquery.
    return runSql(db, ins,
                  QStringLiteral("INSERT INTO org_channels (org_id, chn_id, sort_order) VALUES (?, ?,"
                                 " (SELECT COALESCE(MAX(sort_order), -1) + 1 FROM org_channels WHERE org_id = ?))"),
                  {orgId, chnId, orgId}, __LINE__)
               ? int(SVC_OK)
               : int(SVC_ERR_DB_OPERATE);
}

// A camera goes to the first top-level channel group that is no special
// folder.
int fileCamera(QSqlDatabase& db, CHN_ID chnId)
{
    return fileChannel(db,
                       QStringLiteral("SELECT id FROM organisations WHERE parent_id = 0 AND logical = 1"
                                      " AND code = '' AND org_type = ? ORDER BY sort_order, id LIMIT 1"),
                       {int(ORG_TYPE_CHANNEL_GROUP)}, chnId);
}

// The row id combines channel number and device id, so the device needs its final id before this
// is called. Ability and feature are widened to 64 bits so that a set top bit does not become a
// negative number.
int insertChannel(QSqlDatabase& db, const CDeviceBean& dev, int no, int type, const QString& name, quint32 ability,
                  int privilege, bool ptz, quint32 feature, int order)
{
    QSqlQuery q(db);
    return runSql(db, q,
                  QStringLiteral("INSERT INTO channels (id, device_id, chn_no, chn_type, name, status, ability,"
                                 " privilege, ptz, feature, sort_order) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)"),
                  {MakeChnId(no, dev.lDevId), dev.lDevId, no, type, name, static_cast<qint64>(ability), privilege,
                   ptz ? 1 : 0, static_cast<qint64>(feature), order},
                  __LINE__)
               ? int(SVC_OK)
               : int(SVC_ERR_DB_OPERATE);
}

int insertCameras(QSqlDatabase& db, const CDeviceBean& dev)
{
    // Matches PTZ flags by channel number alone. The device gets its id during Add, so the device
    // part of the ids in the caller's list is ignored; a number outside 1 to the camera count has
    // no effect.
    QSet<qint64> ptzNumbers;
    for (const CDeviceChannel& c : dev.lstPtzChannels) {
        if (c.bPtz)
            ptzNumbers.insert(ChnNoOfChn(c.lChnId));
    }
    const int count = CDeviceStore::CameraCountOf(dev.nDevType);
    for (int no = 1; no <= count; ++no) {
        const bool ptz = ptzNumbers.contains(no);
        // A single camera takes the device's own name; with four, a device "Gate" gets "Gate-1" to
        // "Gate-4". Numbers start at 1, sort orders at 0.
        const QString name = count == 1 ? QString::fromStdString(dev.strName)
                                        : QStringLiteral("%1-%2").arg(QString::fromStdString(dev.strName)).arg(no);
        if (const int rc = insertChannel(db, dev, no, CHANNEL_TYPE_VIDEO, name, CDeviceStore::kCameraAbility,
                                         CDeviceStore::CameraPrivilege(ptz), ptz, CDeviceStore::kCameraFeature, no - 1))
            return rc;
        if (const int rc = fileCamera(db, MakeChnId(no, dev.lDevId)))
            return rc;
    }
    return SVC_OK;
}

// A decoder's outputs, filed in the decoder output folder as the seeded ones.
int insertOutputs(QSqlDatabase& db, const CDeviceBean& dev)
{
    // Trimmed as the stored device name is, so "Wall " gives "Wall Output 1" without a double
    // space.
    const QString base = QString::fromStdString(dev.strName).trimmed();
    for (int no = 1; no <= CDeviceStore::kDecoderOutputs; ++no) {
        if (const int rc = insertChannel(db, dev, no, CHANNEL_TYPE_DECODER_OUTPUT,
                                         QStringLiteral("%1 Output %2").arg(base).arg(no), CDeviceStore::kOutputAbility,
                                         1, false, 0, no - 1))
            return rc;
        if (const int rc = fileChannel(db,
                                       QStringLiteral("SELECT id FROM organisations WHERE logical = 1 AND code = ?"
                                                      " ORDER BY sort_order, id LIMIT 1"),
                                       {QStringLiteral("$$ORG_TVWall")}, MakeChnId(no, dev.lDevId)))
            return rc;
    }
    return SVC_OK;
}

} // namespace

namespace CDeviceStore {

// Add replaces unknown types before it counts, so there a type 7 has become 2 and gets one camera,
// although this function returns 4 for a plain 7.
int CameraCountOf(int devType)
{
    return devType == 2 ? 1 : 4;
}

// Checks in the order name, address, port, so a record with a bad address and a bad port reports
// the address. The length limit applies to the trimmed name, and a name of blanks counts as empty.
int CheckRecord(const CDeviceBean& dev)
{
    if (const int rc = SvcNames::Check(dev.strName, "strName"))
        return rc;
    const QString name = QString::fromStdString(dev.strName).trimmed();
    if (name.isEmpty() || name.size() > kMaxNameChars)
        return SVC_ERR_INVALID_PARAM;
    QHostAddress addr;
    if (!addr.setAddress(QString::fromStdString(dev.strIp)) || addr.protocol() != QAbstractSocket::IPv4Protocol
        || addr.isNull() || addr == QHostAddress(QHostAddress::AnyIPv4) || addr.isBroadcast())
        return SVC_ERR_INVALID_IP;
    if (dev.nPort < 1 || dev.nPort > 65535)
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

int AddressUsed(CStore& store, const std::string& ip, qint64 exceptId, bool& used)
{
    used = false;
    QSqlDatabase db = store.Connection();
    QSqlQuery q(db);
    const bool ran = runSql(db, q, QStringLiteral("SELECT 1 FROM devices WHERE ip = ? AND id != ? LIMIT 1"),
                            {QString::fromStdString(ip), exceptId}, __LINE__);
    // NoRow returns the given code when a row exists. Here that is an answer and not a failure, so
    // it becomes used = true with SVC_OK; a database error is passed on with used left false.
    const int rc = NoRow(ran, q, SVC_ERR_EXISTS);
    used = rc == SVC_ERR_EXISTS;
    return used ? int(SVC_OK) : rc;
}

int Add(CStore& store, std::list<CDeviceBean>& lstDev)
{
    // Works on a copy, so a failure part way leaves the caller's list without ids that were never
    // stored. On success the copy, with ids, types and organisation filled in, replaces the list.
    std::list<CDeviceBean> added = lstDev;
    const int rc = RunInWriteTx(store, [&added](QSqlDatabase& db) {
        qint64 orgId = 0, devId = 0;
        int order = 0;
        int rc = homeOrg(db, orgId);
        if (rc == SVC_OK)
            rc = nextIds(db, devId, order);
        QSet<QString> addresses;
        for (CDeviceBean& dev : added) {
            // Catches the result of the setup above and of the previous device's channels; the
            // last device's result reaches the final return. An empty list therefore returns the
            // setup's result.
            if (rc != SVC_OK)
                return rc;
            const QString ip = QString::fromStdString(dev.strIp);
            QSqlQuery q(db);
            // Addresses are compared as text, first with the earlier records of this call, then
            // with the table.
            if (addresses.contains(ip))
                return int(SVC_ERR_IP_EXISTS);
            addresses.insert(ip);
            rc = NoRow(runSql(db, q, QStringLiteral("SELECT 1 FROM devices WHERE ip = ? LIMIT 1"), {ip}, __LINE__), q,
                       SVC_ERR_IP_EXISTS);
            if (rc != SVC_OK)
                return rc;
            const bool decoder = isDecoder(dev);
            dev.lDevId = devId++;
            // Settles type, flag and class before the insert and before insertCameras, which
            // derives the camera count from the type. A non-decoder keeps type 1, 2 or 16; any
            // other becomes 2.
            dev.nDevType = decoder ? 4 : (dev.nDevType == 1 || dev.nDevType == 2 || dev.nDevType == 16 ? dev.nDevType : 2);
            dev.bDecoder = decoder ? 1 : 0;
            dev.nDevClass = decoder ? DEVICE_TYPE_DECODER : DEVICE_TYPE_ENCODER;
            dev.lOrgId = orgId;
            QSqlQuery ins(db);
            if (!runSql(db, ins,
                        QStringLiteral("INSERT INTO devices (id, org_id, name, ip, port, user_name, password, model,"
                                       " version, serial, description, dev_type, dev_class, is_decoder, protocol,"
                                       " status, sort_order)"
                                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                        {dev.lDevId, orgId, QString::fromStdString(dev.strName).trimmed(), ip, dev.nPort,
                         text(dev.strUser), sealed(dev.strPassword), text(dev.strModel), text(dev.strVersion),
                         text(dev.strDevId), text(dev.strDevDesc), dev.nDevType, dev.nDevClass, dev.bDecoder,
                         dev.nProtocol, order++},
                        __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            // The channels come after the device row because they refer to its id.
            rc = decoder ? insertOutputs(db, dev) : insertCameras(db, dev);
        }
        return rc;
    });
    if (rc == SVC_OK)
        lstDev.swap(added);
    return rc;
}

int Modify(CStore& store, const CDeviceBean& dev)
{
    return RunInWriteTx(store, [&dev](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Asked first because an UPDATE for an unknown id would succeed and change no row.
        int rc = FirstRow(runSql(db, q, QStringLiteral("SELECT 1 FROM devices WHERE id = ?"), {dev.lDevId}, __LINE__),
                          q);
        if (rc != SVC_OK)
            return rc;
        // Leaves out the device's own row, so it can be saved with its address unchanged.
        rc = NoRow(runSql(db, q, QStringLiteral("SELECT 1 FROM devices WHERE ip = ? AND id != ? LIMIT 1"),
                          {QString::fromStdString(dev.strIp), dev.lDevId}, __LINE__),
                   q, SVC_ERR_IP_EXISTS);
        if (rc != SVC_OK)
            return rc;
        // Statement text and value list grow in step, as placeholders are filled by position; the
        // id for the WHERE clause has to come last. Channel names made from the old device name
        // are not touched.
        QString sql = QStringLiteral("UPDATE devices SET name = ?, ip = ?, port = ?, user_name = ?, protocol = ?");
        QVariantList values{QString::fromStdString(dev.strName).trimmed(), QString::fromStdString(dev.strIp),
                            dev.nPort, text(dev.strUser), dev.nProtocol};
        if (!dev.strPassword.empty()) {
            sql += QStringLiteral(", password = ?");
            values << sealed(dev.strPassword);
        }
        sql += QStringLiteral(" WHERE id = ?");
        values << dev.lDevId;
        QSqlQuery upd(db);
        return runSql(db, upd, sql, values, __LINE__) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

int Delete(CStore& store, const std::list<qint64>& ids)
{
    return RunInWriteTx(store, [&ids](QSqlDatabase& db) {
        for (qint64 id : ids) {
            QSqlQuery q(db);
            // Channels, their presets and filings go with the device (cascade).
            if (!runSql(db, q, QStringLiteral("DELETE FROM devices WHERE id = ?"), {id}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            // An id given twice fails at its second turn, as its row is gone by then, and the
            // whole call is undone.
            if (q.numRowsAffected() < 1)
                return int(SVC_ERR_NOT_FOUND);
            // So does the alarm linkage kept by it and by its cameras: a
            // device added later with the id must not inherit it.
            for (const QString& sql : {QStringLiteral("DELETE FROM alarm_link_acts WHERE (link_id & 4294967295) = ?"),
                                       QStringLiteral("DELETE FROM alarm_links WHERE (link_id & 4294967295) = ?")}) {
                QSqlQuery del(db);
                if (!runSql(db, del, sql, {id}, __LINE__))
                    return int(SVC_ERR_DB_OPERATE);
            }
        }
        return int(SVC_OK);
    });
}

int SetPtz(CStore& store, qint64 devId, const std::list<CDeviceChannel>& lstChn)
{
    return RunInWriteTx(store, [devId, &lstChn](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Also makes an empty channel list for an unknown device report SVC_ERR_NOT_FOUND.
        int rc = FirstRow(runSql(db, q, QStringLiteral("SELECT 1 FROM devices WHERE id = ?"), {devId}, __LINE__), q);
        for (const CDeviceChannel& c : lstChn) {
            if (rc != SVC_OK)
                return rc;
            if (DevIdOfChn(c.lChnId) != devId)
                return int(SVC_ERR_NOT_FOUND);
            QSqlQuery upd(db);
            // Clears bit 8 and sets it again if wanted, leaving the other privilege bits alone: 7
            // becomes 15 with PTZ, and 15 becomes 7 without.
            if (!runSql(db, upd,
                        QStringLiteral("UPDATE channels SET ptz = ?, privilege = (privilege & ~8) | ? WHERE id = ?"
                                       " AND chn_type = 0"),
                        {c.bPtz ? 1 : 0, c.bPtz ? 8 : 0, c.lChnId}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            // No row changed means the device has no channel of type 0 with that id; the flags set
            // earlier in this call are then undone too.
            rc = upd.numRowsAffected() < 1 ? int(SVC_ERR_NOT_FOUND) : int(SVC_OK);
        }
        return rc;
    });
}

} // namespace CDeviceStore
