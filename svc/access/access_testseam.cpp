// Test seams of door access control.

#include "accessstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/access/access_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QSqlQuery>

namespace svc_test {

// The rename follows the store's own rules: an empty name or one with a comma gives
// SVC_ERR_INVALID_PARAM, an unknown id SVC_ERR_NOT_FOUND, and in both cases no event goes out.
int SetDepartmentName(qint64 deptId, const QString& name)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        const int rc = CAccessStore::RenameDept(*d.store, deptId, name);
        if (rc == SVC_OK)
            d.Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE);
        return rc;
    });
}

// The old rows go and the new ones come in one write transaction. Commit is reached only after the
// last passage is in, so an unknown personNo midway ends the call with SVC_ERR_NOT_FOUND and
// without a commit.
int SetAcsPassages(const std::list<AcsPassage>& passages)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        CWriteTx tx(d.store->Connection());
        if (!tx.IsOpen())
            return int(SVC_ERR_DB_CONNECT);
        QSqlQuery q(tx.Db());
        QString error;
        if (!q.exec(QStringLiteral("DELETE FROM acs_passages")))
            return int(SVC_ERR_DB_OPERATE);
        for (const AcsPassage& p : passages) {
            QString doorName, devName, name, phone, dept;
            int type = ACS_PERSON_UNIDENTIFIED;
            qint64 personId = 0;
            QSqlQuery r(tx.Db());
            r.prepare(QStringLiteral("SELECT c.name, v.name FROM channels c JOIN devices v ON v.id = c.device_id WHERE c.id = ?"));
            // A door that is no channel is accepted: both names then stay null and the COALESCE in
            // the insert stores them as empty text.
            if (RunWithValues(r, {p.door}, error) && r.next()) {
                doorName = r.value(0).toString();
                devName = r.value(1).toString();
            }
            // Name, phone, department and type are copied into the row as they are now, so a later
            // rename leaves this passage as it was. Without a personNo the row keeps person id 0
            // and the unidentified type.
            if (!p.personNo.isEmpty()) {
                r.prepare(QStringLiteral("SELECT s.id, s.name, s.phone, COALESCE(d.name, ''), s.person_type FROM acs_persons s"
                                         " LEFT JOIN acs_departments d ON d.id = s.dept_id WHERE s.number = ?"));
                if (!RunWithValues(r, {p.personNo}, error) || !r.next())
                    return int(SVC_ERR_NOT_FOUND);
                personId = r.value(0).toLongLong();
                name = r.value(1).toString();
                phone = r.value(2).toString();
                dept = r.value(3).toString();
                type = r.value(4).toInt();
            }
            QSqlQuery ins(tx.Db());
            ins.prepare(QStringLiteral("INSERT INTO acs_passages (time, door_id, door_name, device_name, direction, person_id,"
                                       " person_type, name, person_no, phone, dept_name) VALUES (?, ?, COALESCE(?, ''), COALESCE(?, ''), ?, ?, ?,"
                                       " COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''))"));
            if (!RunWithValues(ins, {p.time, p.door, doorName, devName, p.direction, personId, type, name, p.personNo, phone, dept},
                               error))
                return int(SVC_ERR_DB_OPERATE);
        }
        return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

int GenerateAcsPassages(int persons, int count, int days, N_TIME_T now, quint32 seed)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        CWriteTx tx(d.store->Connection());
        if (!tx.IsOpen())
            return int(SVC_ERR_DB_CONNECT);
        QString error;
        // GeneratePassages deletes persons and passages before it fills them anew, and it neither
        // opens nor commits a transaction itself, so both steps belong to the one opened here.
        if (!CAccessStore::GeneratePassages(tx.Db(), persons, count, days, now, seed, error))
            return int(SVC_ERR_DB_OPERATE);
        return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

int SetAcsLastId(const QString& table, qint64 lastId)
{
    // The name is compared with the two accepted tables before it reaches sqlite_sequence, so the
    // ids of other tables can't be moved from here.
    if (table != QLatin1String("acs_blacklist") && table != QLatin1String("acs_groups"))
        return SVC_ERR_INVALID_PARAM;
    return WithRunning([&](CServiceManagerPrivate& d) {
        QSqlQuery q;
        // SQLite keeps the last id of an AUTOINCREMENT table in sqlite_sequence, which has no
        // unique key on name; deleting first leaves one row for the table. With lastId 5000000000
        // the next row gets 5000000001, if the table holds no higher id.
        int rc = RunStoreQuery(*d.store, q, QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {table});
        if (rc == SVC_OK)
            rc = RunStoreQuery(*d.store, q, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                               {table, lastId});
        return rc;
    });
}

int SetAcsPersonId(const QString& personNo, qint64 newId)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        CWriteTx tx(d.store->Connection());
        if (!tx.IsOpen())
            return int(SVC_ERR_DB_CONNECT);
        QString error;
        QSqlQuery q(tx.Db());
        q.prepare(QStringLiteral("SELECT id FROM acs_persons WHERE number = ?"));
        if (!RunWithValues(q, {personNo}, error))
            return int(SVC_ERR_DB_OPERATE);
        if (!q.next())
            return int(SVC_ERR_NOT_FOUND);
        // The old id is read before the person's row changes, because afterwards the passages can
        // be found only through it.
        const qint64 oldId = q.value(0).toLongLong();
        q.prepare(QStringLiteral("UPDATE acs_persons SET id = ? WHERE id = ?"));
        if (!RunWithValues(q, {newId, oldId}, error))
            return int(SVC_ERR_DB_OPERATE);
        q.prepare(QStringLiteral("UPDATE acs_passages SET person_id = ? WHERE person_id = ?"));
        if (!RunWithValues(q, {newId, oldId}, error))
            return int(SVC_ERR_DB_OPERATE);
        return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

int SetAcsPersonName(const QString& personNo, const QString& name)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        QSqlQuery q;
        const int rc = RunStoreQuery(*d.store, q, QStringLiteral("UPDATE acs_persons SET name = ? WHERE number = ?"),
                                     {name, personNo});
        if (rc != SVC_OK)
            return rc;
        // SQLite counts the rows the WHERE matched, even when the name was already the same, so 0
        // means that no person has this number.
        return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
    });
}

} // namespace svc_test
