// Visitors of door access control in the store: registrations, photos,
// permissions, their delivery to the doors, sign-out.

#include "accessstore.h"

#include "svc/core/condsql.h"
#include "svc/core/picturegate.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/device/beans_device.h"
#include "svc/resultcode.h"

#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// Compared with the trimmed name's length in UTF-16 units, not bytes of the std::string.
constexpr int kMaxName = 64;
// The largest visitor count accepted; 0 is accepted too.
constexpr int kMaxCount = 9999;
// Passages generated for a visitor: at most this many days of the validity.
constexpr int kPassageDays = 7;

// Reduces the result to success or failure, so callers choose their own code. Running another
// statement on the same q discards the rows it was reading.
bool exec(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    return RunStoreQuery(store, q, sql, values) == SVC_OK;
}

// fromStdString reads the bytes as UTF-8; toStdString writes them back the same way when results
// are filled.
QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Accepts plain ASCII digits only and reports failure for anything else, so a condition with a
// malformed number is refused and not read as 0.
bool decimal(const std::string& value, qint64& out)
{
    const QString s = text(value);
    if (s.isEmpty())
        return false;
    // toLongLong alone would let a sign through: "-5" and "+5" stop here.
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    // Digits alone do not ensure a fit: 9223372036854775808 is one above the qint64 maximum, so ok
    // becomes false.
    out = s.toLongLong(&ok);
    return ok;
}

// Builds the value that is bound to the test from likeSql. The two belong together, as both sides
// come from CondSql.
QString contains(const std::string& value)
{
    return CondSql::Contains(text(value));
}

// The column is pasted into the SQL text, so it must be a name fixed in the code; what the user
// typed goes through a bound value.
QString likeSql(const char* column)
{
    return QLatin1String(column) + QLatin1String(CondSql::kLikeTest);
}

// Returns the SQL of the page and appends its two values, in the order of the placeholders. The
// text has to end the statement and values must already hold those of the WHERE part, since
// binding goes by position.
QString window(const CAlarmQueryCond& cond, QVariantList& values)
{
    values << qint64(cond.nCount) << qint64(cond.nStart);
    return QStringLiteral(" LIMIT ? OFFSET ?");
}

// No conditions give no WHERE at all; two parts a and b give " WHERE a AND b". The leading space
// lets the result be appended directly.
QString whereSql(const QStringList& parts)
{
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}


// Checks a registration before anything is written, for AddVisitor and ModifyVisitor alike. It
// also changes info: name and document number are trimmed and the major picture index is brought
// into range. writeVisit relies on that, so it must run after this.
int checkPerson(CStore& store, CAcsPersonInfo& info)
{
    if (const int rc = SvcNames::Check(text(info.strName), "strName"))
        return rc;
    const QString name = text(info.strName).trimmed();
    if (name.isEmpty() || name.size() > kMaxName)
        return SVC_ERR_INVALID_PARAM;
    info.strName = name.toStdString();
    // Kept as typed for display once it passes the blacklist's checks; the
    // blacklist compares it by its key.
    const QString idNo = text(info.strIdNumber).trimmed();
    info.strIdNumber = idNo.toStdString();
    // A number may have text and still normalise to nothing; it then counts as missing, not as
    // malformed.
    if (CAccessStore::NormalIdNo(idNo).isEmpty())
        return SVC_ERR_EMPTY_ID_NO;
    if (const int rc = CAccessStore::CheckIdNo(info.strIdNumber))
        return rc;
    // Comes after the format check, so the blacklist is asked only about numbers that passed it.
    if (const int rc = CAccessStore::CheckNotBlackListed(store, info.nIdType, info.strIdNumber))
        return rc;
    if (info.nGender != ACS_GENDER_MALE && info.nGender != ACS_GENDER_FEMALE && info.nGender != ACS_GENDER_NONE)
        return SVC_ERR_INVALID_PARAM;
    // Document types a peer knows and this side does not are kept.
    if (info.nIdType < 0)
        return SVC_ERR_INVALID_PARAM;
    if (info.nVisitorCount < 0 || info.nVisitorCount > kMaxCount)
        return SVC_ERR_INVALID_PARAM;
    // The count is tested before the loop, and inside it the cheap tests of size and leading bytes
    // come before the picture gate. The first picture that fails ends the check with its own code.
    if (info.listPictures.size() > kAcsMaxPictures)
        return SVC_ERR_PICTURE_COUNT;
    for (const CPicFile& pic : info.listPictures) {
        if (pic.baData.size() > kAcsMaxPictureBytes)
            return SVC_ERR_PICTURE_SIZE;
        // FF D8 are the bytes a JPEG stream starts with; other formats are refused here whatever
        // the file name says.
        if (!pic.baData.startsWith("\xFF\xD8"))
            return SVC_ERR_PICTURE_FORMAT;
        if (const int rc = CPictureGate::Check(pic.baData, CPictureGate::Photo()))
            return rc;
    }
    // Without pictures the index ends as 0, since 0 >= 0 holds. With three pictures 0 to 2 are
    // kept, while 3 or -1 becomes 0. writeVisit uses the index in at(), which needs it in range.
    if (info.nMajorPicIndex < 0 || info.nMajorPicIndex >= info.listPictures.size())
        info.nMajorPicIndex = 0;
    // 0 stands for no linked interviewee. Any other id must belong to an employee; a visitor's id
    // is refused like an unknown one.
    if (info.uIntervieweeId != 0) {
        QSqlQuery q;
        if (!exec(store, q, QStringLiteral("SELECT 1 FROM acs_persons WHERE id = ? AND person_type = ?"),
                  {info.uIntervieweeId, int(ACS_PERSON_EMPLOYEE)}))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// A false result has two meanings, told apart by rc: with SVC_OK the person is no visitor,
// otherwise the query failed. Callers therefore return rc if it is set and SVC_ERR_NOT_FOUND if
// not.
bool isVisitor(CStore& store, qint64 personId, int& rc)
{
    QSqlQuery q;
    rc = exec(store, q, QStringLiteral("SELECT 1 FROM acs_visitors WHERE person_id = ?"), {personId})
             ? int(SVC_OK)
             : int(SVC_ERR_DB_OPERATE);
    return rc == SVC_OK && q.next();
}

// The visit's columns and the photos of info.lPersonId.
bool writeVisit(QSqlDatabase& db, const CAcsPersonInfo& info)
{
    // Shared by AddVisitor and ModifyVisitor, so both rows must exist: an UPDATE that matches
    // nothing reports no error. The registration time and the permission's times are not among the
    // columns, so they survive a modification. The caller's transaction keeps the statements
    // together.
    QString error;
    QSqlQuery q(db);
    // Texts bound empty may arrive null: COALESCE keeps the columns filled.
    q.prepare(QStringLiteral("UPDATE acs_persons SET name = ?, phone = COALESCE(?, ''), id_type = ?, id_no = ?, photo = ?"
                             " WHERE id = ?"));
    // The major picture is stored twice, here in the person's row and below among the photos.
    // Without pictures a null byte array is bound, which clears the old one.
    const QVariant major = info.listPictures.isEmpty() ? QVariant(QVariant::ByteArray)
                                                       : QVariant(info.listPictures.at(info.nMajorPicIndex).baData);
    if (!RunWithValues(q, {text(info.strName), text(info.strPhone), info.nIdType, text(info.strIdNumber), major,
                           info.lPersonId},
                       error))
        return false;
    q.prepare(QStringLiteral("UPDATE acs_visitors SET gender = ?, visitor_count = ?, organization = COALESCE(?, ''),"
                             " interviewee_id = ?, interviewee_name = COALESCE(?, ''), interviewee_dept = COALESCE(?, ''),"
                             " remarks = COALESCE(?, ''), major_pic = ? WHERE person_id = ?"));
    if (!RunWithValues(q, {info.nGender, info.nVisitorCount, text(info.strOrganization), info.uIntervieweeId,
                           text(info.strIntervieweeName), text(info.strIntervieweeDept), text(info.strRemarks),
                           info.nMajorPicIndex, info.lPersonId},
                       error))
        return false;
    // The photos given replace the seeded ones, drawn or not.
    for (const char* sql : {"DELETE FROM acs_person_photos WHERE person_id = ?",
                            "DELETE FROM acs_portrait_seeds WHERE person_id = ?"}) {
        // A seed left behind would let a later Make draw a portrait over the new photos or add one
        // beside them.
        q.prepare(QString::fromLatin1(sql));
        if (!RunWithValues(q, {info.lPersonId}, error))
            return false;
    }
    q.prepare(QStringLiteral("INSERT INTO acs_person_photos (person_id, pos, file_name, data) VALUES (?, ?, COALESCE(?, ''), ?)"));
    // Positions are numbered from 0 in list order, which keeps major_pic valid as an index when
    // PersonInfo reads the photos by pos.
    for (int i = 0; i < info.listPictures.size(); ++i) {
        const CPicFile& pic = info.listPictures.at(i);
        if (!RunWithValues(q, {info.lPersonId, i, pic.strFileName, pic.baData}, error))
            return false;
    }
    return true;
}

// The failure reasons a door may answer: 1 and 4 to 18.
int failureOf(qint64 personId, qint64 chnId)
{
    static const int kReasons[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // Computed from the two ids alone, so repeated queries show the same reason for the same
    // visitor and door. The arithmetic is unsigned, where overflow wraps in a defined way.
    const quint64 h = quint64(personId) * 2654435761u + quint64(chnId) * 40503u;
    // The remainder picks one of 16 entries. Person 1 at door 1 gives 2654476264, remainder 8, so
    // reason 11; at door 2 the remainder is 15, so reason 18.
    return kReasons[h % (sizeof(kReasons) / sizeof(kReasons[0]))];
}

// Entries and exits of a visitor through the doors of its groups on the
// days of the validity up to now, none before the visitor signed in.
bool insertPassages(QSqlDatabase& db, const CAcsPersonPermissionInfo& info, N_TIME_T now)
{
    QString error;
    QSqlQuery q(db);
    // Passages are generated once per visitor: if any exist, a later permission adds none, even
    // with other groups or times.
    q.prepare(QStringLiteral("SELECT 1 FROM acs_passages WHERE person_id = ? LIMIT 1"));
    if (!RunWithValues(q, {info.lPersonId}, error))
        return false;
    // A visitor without groups or whose validity has yet to begin gets nothing, and that is no
    // failure. As no row is written, a later call can still generate them.
    if (q.next() || info.listGroups.isEmpty() || info.uStartTime > now)
        return true;
    q.prepare(QStringLiteral("SELECT p.name, p.phone, v.organization, v.registered FROM acs_persons p JOIN acs_visitors v"
                             " ON v.person_id = p.id WHERE p.id = ?"));
    if (!RunWithValues(q, {info.lPersonId}, error) || !q.next())
        return false;
    const QString name = q.value(0).toString(), phone = q.value(1).toString(), org = q.value(2).toString();
    // A validity may start before the registration; the later of the two counts.
    const N_TIME_T first = qMax<N_TIME_T>(info.uStartTime, q.value(3).toLongLong());
    // One door stands for the whole visit: the first by pos of the first group. A group without a
    // door that joins to a channel and device ends below with true and no passages.
    q.prepare(QStringLiteral("SELECT c.id, c.name, d.name FROM acs_group_doors g JOIN channels c ON c.id = g.chn_id"
                             " JOIN devices d ON d.id = c.device_id WHERE g.group_id = ? ORDER BY g.pos LIMIT 1"));
    if (!RunWithValues(q, {info.listGroups.first().lGroupId}, error))
        return false;
    if (!q.next())
        return true;
    const qint64 door = q.value(0).toLongLong();
    const QString doorName = q.value(1).toString(), devName = q.value(2).toString();
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral("INSERT INTO acs_passages (time, door_id, door_name, device_name, direction, person_id,"
                               " person_type, name, person_no, phone, dept_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?)"));
    // Neither the end of the validity nor the present is passed, so no passage lies in the future.
    const N_TIME_T last = qMin(info.uEndTime, now);
    for (int day = 0; day < kPassageDays; ++day) {
        // Each day's entry is 10 minutes after the start's time of day. With a start at 08:00 on
        // Monday the entries are at 08:10 on Monday, Tuesday and so on, up to seven.
        const N_TIME_T in = first + N_TIME_T(day) * 86400 + 600;
        if (in > last)
            break;
        // Names, phone and organization are copied into the row, the organization as dept_name, so
        // the record can be read without the visitor's own rows.
        if (!RunWithValues(ins, {in, door, doorName, devName, int(ACS_DIRECTION_IN), info.lPersonId, int(ACS_PERSON_VISITOR),
                                 name, phone, org},
                           error))
            return false;
        const N_TIME_T out = in + 2 * 3600;
        // An entry may stay without its exit. With the start at 08:00 and the present at 09:00,
        // the entry of 08:10 is written but the exit of 10:10 is not, and the visitor appears to
        // be inside.
        if (out > last)
            break;
        if (!RunWithValues(ins, {out, door, doorName, devName, int(ACS_DIRECTION_OUT), info.lPersonId,
                                 int(ACS_PERSON_VISITOR), name, phone, org},
                           error))
            return false;
    }
    return true;
}

} // namespace

// Gives code outside this file access to the generator. It opens no transaction of its own: db
// must be the connection of the caller's, as in SetPermission.
bool CAccessStore::InsertVisitorPassages(QSqlDatabase& db, const CAcsPersonPermissionInfo& info, N_TIME_T now)
{
    return insertPassages(db, info, now);
}

// Finds persons by type and part of the name. total counts all matches, while out holds only the
// page asked for. The joined conditions serve both statements, so the two cannot drift apart.
int CAccessStore::FindPersons(CStore& store, const CAlarmQueryCond& cond, unsigned& total,
                              std::list<CAcsPersonBasicInfo>& out)
{
    out.clear();
    total = 0;
    QStringList parts;
    QVariantList values;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        qint64 n = 0;
        // decimal is tested as part of the condition, so a type that is no number falls through to
        // the refusal below.
        if (item.nKey == ACS_KEY_PERSON_TYPE && item.nOperator == ACS_OP_EQUAL && decimal(item.strValue, n)) {
            parts << QStringLiteral("s.person_type = ?");
            values << n;
        } else if (item.nKey == ACS_KEY_PERSON_NAME && item.nOperator == ACS_OP_CONTAINS) {
            parts << likeSql("s.name");
            values << contains(item.strValue);
        } else {
            // An unknown condition is refused, not skipped; skipping it would return more persons
            // than were asked for.
            return SVC_ERR_INVALID_PARAM;
        }
    }
    // Visitors are found through their registrations only.
    parts << QStringLiteral("NOT EXISTS (SELECT 1 FROM acs_visitors v WHERE v.person_id = s.id)");
    const QString where = whereSql(parts);
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT COUNT(*) FROM acs_persons s") + where, values) || !q.next())
        return SVC_ERR_DB_OPERATE;
    total = q.value(0).toUInt();
    // A copy, because window appends two values that the count statement has no placeholders for.
    QVariantList page = values;
    // The LEFT JOIN keeps persons without a department, with COALESCE filling the name. The id in
    // the order separates equal names, so that pages neither repeat nor miss a person.
    const QString sql = QStringLiteral("SELECT s.id, s.name, COALESCE(d.name, ''), s.number FROM acs_persons s"
                                       " LEFT JOIN acs_departments d ON d.id = s.dept_id")
                        + where + QStringLiteral(" ORDER BY s.name, s.id") + window(cond, page);
    if (!exec(store, q, sql, page))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        CAcsPersonBasicInfo p;
        p.lPersonId = q.value(0).toLongLong();
        p.strName = q.value(1).toString().toStdString();
        p.strDepartment = q.value(2).toString().toStdString();
        p.strNumber = q.value(3).toString().toStdString();
        out.push_back(std::move(p));
    }
    return SVC_OK;
}

// Lists registrations, the newest first, filtered by parts of the visitor's or interviewee's name.
// Several conditions must all hold, including two on the same key.
int CAccessStore::FindVisitors(CStore& store, const CAlarmQueryCond& cond, std::list<CAcsPersonRegisterRecord>& out,
                               unsigned& total)
{
    out.clear();
    total = 0;
    QStringList parts;
    QVariantList values;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        if (item.nOperator != ACS_OP_CONTAINS || (item.nKey != ACS_KEY_NAME && item.nKey != ACS_KEY_INTERVIEWEE))
            return SVC_ERR_INVALID_PARAM;
        parts << likeSql(item.nKey == ACS_KEY_NAME ? "p.name" : "v.interviewee_name");
        values << contains(item.strValue);
    }
    // Holds the joins as well as the conditions, so the count and the page see the same rows.
    const QString from = QStringLiteral(" FROM acs_visitors v JOIN acs_persons p ON p.id = v.person_id") + whereSql(parts);
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT COUNT(*)") + from, values) || !q.next())
        return SVC_ERR_DB_OPERATE;
    total = q.value(0).toUInt();
    QVariantList page = values;
    // The values below are read by position; a column added in the middle shifts those after it.
    const QString sql = QStringLiteral("SELECT v.gender, p.id, p.name, v.organization, p.phone, v.remarks,"
                                       " v.interviewee_name, v.interviewee_dept, v.registered, v.start_time, v.end_time")
                        + from + QStringLiteral(" ORDER BY v.registered DESC, v.person_id DESC") + window(cond, page);
    if (!exec(store, q, sql, page))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        CAcsPersonRegisterRecord r;
        r.nGender = q.value(0).toInt();
        r.nPersonId = q.value(1).toLongLong();
        r.strName = q.value(2).toString().toStdString();
        r.strOrganization = q.value(3).toString().toStdString();
        r.strPhone = q.value(4).toString().toStdString();
        r.strRemarks = q.value(5).toString().toStdString();
        r.strIntervieweeName = q.value(6).toString().toStdString();
        r.strDepartment = q.value(7).toString().toStdString();
        r.uRegisterTime = q.value(8).toLongLong();
        r.uStartTime = q.value(9).toLongLong();
        r.uEndTime = q.value(10).toLongLong();
        out.push_back(std::move(r));
    }
    return SVC_OK;
}

// Registers a visitor with its photos but without a permission; the doors come later through
// SetPermission. info returns with the new id and the values as checkPerson adjusted them.
int CAccessStore::AddVisitor(CStore& store, CAcsPersonInfo& info, N_TIME_T now)
{
    info.lPersonId = 0;
    if (const int rc = checkPerson(store, info))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    QSqlQuery q(tx.Db());
    // Read inside the transaction that also inserts the row. With 41 as the highest id the visitor
    // becomes 42 with number V42; an empty table gives 1 and V1.
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM acs_persons")) || !q.next())
        return SVC_ERR_DB_OPERATE;
    const qint64 id = q.value(0).toLongLong();
    q.prepare(QStringLiteral("INSERT INTO acs_persons (id, number, name, person_type) VALUES (?, ?, ?, ?)"));
    if (!RunWithValues(q, {id, QStringLiteral("V%1").arg(id), text(info.strName), int(ACS_PERSON_VISITOR)}, error))
        return SVC_ERR_DB_OPERATE;
    q.prepare(QStringLiteral("INSERT INTO acs_visitors (person_id, registered) VALUES (?, ?)"));
    if (!RunWithValues(q, {id, now}, error))
        return SVC_ERR_DB_OPERATE;
    // writeVisit finds its rows by this id, so it is set before the commit and taken back if
    // either step fails.
    info.lPersonId = id;
    if (!writeVisit(tx.Db(), info) || !tx.Commit()) {
        info.lPersonId = 0;
        return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

int CAccessStore::ModifyVisitor(CStore& store, CAcsPersonInfo& info)
{
    int rc = SVC_OK;
    // isVisitor keeps employees out: their ids exist in acs_persons as well, and writeVisit would
    // overwrite the employee's row.
    if (info.lPersonId <= 0 || !isVisitor(store, info.lPersonId, rc))
        return rc ? rc : int(SVC_ERR_NOT_FOUND);
    if ((rc = checkPerson(store, info)))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    // Commit is reached only when the whole visit was written.
    return writeVisit(tx.Db(), info) && tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CAccessStore::PersonInfo(CStore& store, CAcsPersonInfo& info)
{
    // The id is the only input; the rest of info is reset so that nothing from the caller mixes
    // with the result.
    const qint64 id = info.lPersonId;
    info = CAcsPersonInfo();
    info.lPersonId = id;
    // Must come before the photos are read, since they may still be seeds. For a person without
    // seeds, or an unknown id, it returns SVC_OK without writing.
    if (const int rc = CAcsPortraits::Make(store, {id}))
        return rc;
    QSqlQuery q;
    if (!exec(store, q,
              QStringLiteral("SELECT p.name, p.id_type, p.id_no, p.phone, p.photo, v.person_id, v.gender, v.visitor_count,"
                             " v.organization, v.interviewee_id, v.interviewee_name, v.interviewee_dept, v.remarks,"
                             " v.major_pic FROM acs_persons p LEFT JOIN acs_visitors v ON v.person_id = p.id WHERE p.id = ?"),
              {id}))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    info.strName = q.value(0).toString().toStdString();
    info.nIdType = q.value(1).toInt();
    info.strIdNumber = q.value(2).toString().toStdString();
    info.strPhone = q.value(3).toString().toStdString();
    // The LEFT JOIN leaves v.person_id null where no registration exists, which is how an employee
    // is told from a visitor.
    if (q.value(5).isNull()) {
        // An employee: the registered photo alone.
        const QByteArray photo = q.value(4).toByteArray();
        if (!photo.isEmpty())
            info.listPictures << CPicFile{QString(), photo};
        return SVC_OK;
    }
    info.nGender = q.value(6).toInt();
    info.nVisitorCount = q.value(7).toInt();
    info.strOrganization = q.value(8).toString().toStdString();
    info.uIntervieweeId = q.value(9).toLongLong();
    info.strIntervieweeName = q.value(10).toString().toStdString();
    info.strIntervieweeDept = q.value(11).toString().toStdString();
    info.strRemarks = q.value(12).toString().toStdString();
    info.nMajorPicIndex = q.value(13).toInt();
    // The same q is run again, so the values of the first row had to be taken before this.
    // Ordering by pos makes nMajorPicIndex point at the right picture.
    if (!exec(store, q, QStringLiteral("SELECT file_name, data FROM acs_person_photos WHERE person_id = ? ORDER BY pos"),
              {id}))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        info.listPictures << CPicFile{q.value(0).toString(), q.value(1).toByteArray()};
    return SVC_OK;
}

// Replaces the visitor's validity and groups, and counts as a new delivery to the doors. The
// checks run before the write transaction is opened, so a refused request changes nothing.
int CAccessStore::SetPermission(CStore& store, const CAcsPersonPermissionInfo& info, N_TIME_T now)
{
    int rc = SVC_OK;
    if (info.lPersonId <= 0 || !isVisitor(store, info.lPersonId, rc))
        return rc ? rc : int(SVC_ERR_NOT_FOUND);
    if (TimeSpan::Check(info.uStartTime, info.uEndTime, TimeSpan::Order::EndAfter) != SVC_OK)
        return SVC_ERR_INVALID_PARAM;
    {
        // The document is checked again as stored, because it may have been blacklisted after the
        // registration. The block ends the query's life before the write begins.
        QSqlQuery doc;
        if (!exec(store, doc, QStringLiteral("SELECT id_type, id_no FROM acs_persons WHERE id = ?"), {info.lPersonId}))
            return SVC_ERR_DB_OPERATE;
        if (doc.next()) {
            if (const int blocked =
                    CAccessStore::CheckNotBlackListed(store, doc.value(0).toInt(), doc.value(1).toString().toStdString()))
                return blocked;
        }
    }
    CAcsPersonPermissionInfo clean = info;
    clean.listGroups.clear();
    QSet<qint64> seen;
    QSqlQuery q;
    for (const CAcsPermissionGroup& g : info.listGroups) {
        // Groups 3, 5, 3 become 3, 5 at positions 0 and 1. The order matters beyond display, as
        // insertPassages takes its door from the first group.
        if (seen.contains(g.lGroupId))
            continue;
        seen.insert(g.lGroupId);
        if (!exec(store, q, QStringLiteral("SELECT name FROM acs_groups WHERE id = ?"), {g.lGroupId}))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            return SVC_ERR_INVALID_PARAM;
        // The name comes from the store; the one the caller sent is not used.
        clean.listGroups << CAcsPermissionGroup{g.lGroupId, q.value(0).toString()};
    }
    // A statement still in its rows holds a read open, and the write could
    // not begin once another connection has written since.
    q.finish();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    QSqlQuery w(tx.Db());
    // sent_time restarts the delivery: DeliveryStates measures from it how long the doors show as
    // sending.
    w.prepare(QStringLiteral("UPDATE acs_visitors SET start_time = ?, end_time = ?, sent_time = ? WHERE person_id = ?"));
    if (!RunWithValues(w, {clean.uStartTime, clean.uEndTime, now, clean.lPersonId}, error))
        return SVC_ERR_DB_OPERATE;
    // An empty list is allowed and leaves the visitor without groups.
    w.prepare(QStringLiteral("DELETE FROM acs_person_groups WHERE person_id = ?"));
    if (!RunWithValues(w, {clean.lPersonId}, error))
        return SVC_ERR_DB_OPERATE;
    w.prepare(QStringLiteral("INSERT INTO acs_person_groups (person_id, group_id, pos) VALUES (?, ?, ?)"));
    for (int i = 0; i < clean.listGroups.size(); ++i) {
        if (!RunWithValues(w, {clean.lPersonId, clean.listGroups.at(i).lGroupId, i}, error))
            return SVC_ERR_DB_OPERATE;
    }
    // Passages are part of the same transaction, so a failure there also fails the permission.
    if (!insertPassages(tx.Db(), clean, now) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int CAccessStore::Permission(CStore& store, qint64 personId, CAcsPersonPermissionInfo& out)
{
    out = CAcsPersonPermissionInfo();
    QSqlQuery q;
    if (!exec(store, q, QStringLiteral("SELECT start_time, end_time FROM acs_visitors WHERE person_id = ?"), {personId}))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out.lPersonId = personId;
    out.uStartTime = q.value(0).toLongLong();
    out.uEndTime = q.value(1).toLongLong();
    // The inner join passes over rows whose group is not in acs_groups, so the list can be shorter
    // than what was saved.
    if (!exec(store, q,
              QStringLiteral("SELECT g.id, g.name FROM acs_person_groups pg JOIN acs_groups g ON g.id = pg.group_id"
                             " WHERE pg.person_id = ? ORDER BY pg.pos"),
              {personId}))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        out.listGroups << CAcsPermissionGroup{q.value(0).toLongLong(), q.value(1).toString()};
    return SVC_OK;
}

// The states are not stored but worked out at each call from the time of sending, the present and
// the status of channel and device.
int CAccessStore::DeliveryStates(CStore& store, qint64 groupId, const CAlarmQueryCond& cond, N_TIME_T now,
                                 std::list<CAcsVisitorPermissionStatus>& out, unsigned& total)
{
    out.clear();
    total = 0;
    qint64 visitor = 0;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        // The visitor is the only condition accepted; given more than once, the last one counts.
        if (item.nKey != ACS_KEY_VISITOR || item.nOperator != ACS_OP_EQUAL || !decimal(item.strValue, visitor))
            return SVC_ERR_INVALID_PARAM;
    }
    QSqlQuery q;
    if (!exec(store, q,
              QStringLiteral("SELECT v.sent_time FROM acs_visitors v JOIN acs_person_groups pg ON pg.person_id = v.person_id"
                             " WHERE v.person_id = ? AND pg.group_id = ?"),
              {visitor, groupId}))
        return SVC_ERR_DB_OPERATE;
    // A visitor who does not have this group gives an empty list with total 0, not an error. The
    // same happens for an unknown visitor.
    if (!q.next())
        return SVC_OK;
    const N_TIME_T sent = q.value(0).toLongLong();
    const QString from = QStringLiteral(" FROM acs_group_doors g JOIN channels c ON c.id = g.chn_id"
                                        " JOIN devices d ON d.id = c.device_id WHERE g.group_id = ?");
    if (!exec(store, q, QStringLiteral("SELECT COUNT(*)") + from, {groupId}) || !q.next())
        return SVC_ERR_DB_OPERATE;
    total = q.value(0).toUInt();
    // The group id comes first, as its placeholder stands before those of the page.
    QVariantList page{groupId};
    const QString sql = QStringLiteral("SELECT c.id, c.name, d.name, c.status, d.status") + from
                        + QStringLiteral(" ORDER BY g.pos") + window(cond, page);
    if (!exec(store, q, sql, page))
        return SVC_ERR_DB_OPERATE;
    // A single answer for all doors, since the whole permission was sent at one time. At exactly
    // kDeliverySeconds sending is over.
    const bool sending = now - sent < kDeliverySeconds;
    while (q.next()) {
        CAcsVisitorPermissionStatus s;
        s.lChannelId = q.value(0).toLongLong();
        s.strChannelName = q.value(1).toString();
        s.strDeviceName = q.value(2).toString();
        // Both must report 1: a channel that is up on a device that is down cannot be reached.
        const bool online = q.value(3).toInt() == 1 && q.value(4).toInt() == 1;
        // Sending takes precedence, so an offline door shows its failure only after the delivery
        // time has passed.
        s.nStatus = sending ? int(ACS_DELIVERY_SENDING) : online ? int(ACS_DELIVERY_DONE) : failureOf(visitor, s.lChannelId);
        out.push_back(std::move(s));
    }
    return SVC_OK;
}

int CAccessStore::DeleteVisitor(CStore& store, qint64 personId, QString& name)
{
    name.clear();
    int rc = SVC_OK;
    // Refuses employees, who would otherwise lose their row in acs_persons to the last statement
    // below.
    if (personId <= 0 || !isVisitor(store, personId, rc))
        return rc ? rc : int(SVC_ERR_NOT_FOUND);
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    QSqlQuery q(tx.Db());
    q.prepare(QStringLiteral("SELECT name FROM acs_persons WHERE id = ?"));
    // The name is for the caller and must be read before the row goes. Failing to read it leaves
    // name empty and does not stop the deletion.
    if (RunWithValues(q, {personId}, error) && q.next())
        name = q.value(0).toString();
    // The rows that refer to the person go before the person itself. acs_passages is not in the
    // list: its records stay and carry their own copy of the name and phone.
    for (const char* sql : {"DELETE FROM acs_person_groups WHERE person_id = ?",
                            "DELETE FROM acs_person_photos WHERE person_id = ?",
                            "DELETE FROM acs_portrait_seeds WHERE person_id = ?",
                            "DELETE FROM acs_visitors WHERE person_id = ?", "DELETE FROM acs_persons WHERE id = ?"}) {
        q.prepare(QString::fromLatin1(sql));
        if (!RunWithValues(q, {personId}, error))
            return SVC_ERR_DB_OPERATE;
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}
