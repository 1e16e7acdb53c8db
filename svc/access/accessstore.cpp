/*
 * Runs the searches over the door access tables and fills those tables with demo data. A search
 * turns conditions into a Where, whose parts and bound values must grow in step, narrows it to the
 * caller's doors and runs it through acsExec. Passage rows carry copies of names, while registered
 * photos are made by CAcsPortraits just before they are read. For seeding, ParseSite checks the
 * JSON into a Site and InsertSite writes departments, persons, doors, passages and visitors in
 * that order, as later rows look up earlier ones. The order of draws from Lcg shapes the demo
 * passages.
 */
#include "accessstore.h"

#include "svc/core/condsql.h"
#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/resultcode.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <iterator>
#include <limits>

namespace {

// The WHERE clause of a search, its bound values and its order.
struct Where
{
    // A part may hold ? marks, and values has their values in the same order, since the marks are
    // bound by position. Add a part with marks together with its values.
    QStringList parts;
    QVariantList values;
    bool oldestFirst = false;

    QString Sql() const { return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND ")); }
    // Only the passages of the doors the scope sees.
    void Limit(const SvcRights::Scope& scope, const QString& doorColumn)
    {
        // SourceTerm gives its condition with a leading " AND " and adds what it binds to values.
        // Those five characters are cut off because Sql() joins the parts itself; an empty term
        // adds no limit.
        const QString term = scope.SourceTerm(doorColumn, values);
        if (!term.isEmpty())
            parts << term.mid(int(qstrlen(" AND ")));
    }
};

// Reads a number from 0 to the largest qint64 and refuses empty text and values that overflow.
// "007" gives 7, while "-1" and "1.5" fail.
bool toNumber(const std::string& text, qint64& out)
{
    bool ok = false;
    const QString s = QString::fromStdString(text);
    // Decimal digits only (no sign, no spaces).
    for (QChar c : s) {
        // isDigit() also accepts digits of other scripts; their code points lie above '9', so the
        // second test drops them.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    out = s.toLongLong(&ok);
    return ok && !s.isEmpty();
}

void addContains(Where& w, const char* column, const std::string& value)
{
    w.parts << QLatin1String(column) + QLatin1String(CondSql::kLikeTest);
    w.values << CondSql::Contains(QString::fromStdString(value));
}

bool addTime(Where& w, const char* column, int op, const std::string& value)
{
    if (op == ACS_OP_OLDEST_FIRST) {
        w.oldestFirst = true;
        return value.empty();
    }
    qint64 t = 0;
    // ACS_OP_FROM gives a lower bound, ACS_OP_TO and ACS_OP_END an upper one, and both are
    // inclusive: from 100 to 200 finds passages at 100 and at 200. A value that is no plain number
    // or lies outside TimeSpan's range makes the search fail.
    if ((op != ACS_OP_FROM && op != ACS_OP_TO && op != ACS_OP_END) || !toNumber(value, t) || !TimeSpan::InRange(t))
        return false;
    w.parts << QStringLiteral("%1 %2 ?").arg(QLatin1String(column), op == ACS_OP_FROM ? QLatin1String(">=") : QLatin1String("<="));
    w.values << t;
    return true;
}

// Key table of AcsFindInoutRecord.
const CondSql::Key kInoutKeys[] = {
    CondSql::TimeKey(ACS_KEY_TIME, ACS_OP_FROM, "time"),
    CondSql::TimeKey(ACS_KEY_TIME, ACS_OP_TO, "time"),
    CondSql::TimeKey(ACS_KEY_TIME, ACS_OP_END, "time"),
    CondSql::TextKey(ACS_KEY_DOOR, ACS_OP_CONTAINS, "door_name"),
    CondSql::TextKey(ACS_KEY_NAME, ACS_OP_CONTAINS, "name"),
    CondSql::NumberKey(ACS_KEY_DIRECTION, ACS_OP_EQUAL, "direction"),
    CondSql::NumberKey(ACS_KEY_PERSON_TYPE, ACS_OP_EQUAL, "person_type"),
    CondSql::TextKey(ACS_KEY_PERSON_NO, ACS_OP_EQUAL, "person_no"),
    CondSql::TextKey(ACS_KEY_PERSON_NO, ACS_OP_CONTAINS, "person_no"),
};

// Builds the passage search from the conditions, joined by AND. A pair of key and operator that
// isn't in kInoutKeys fails the whole search, so an unknown condition can't silently widen the
// result.
bool inoutWhere(const CAlarmQueryCond& cond, Where& w)
{
    CondSql::Limits limits;
    limits.nMaxTextBytes = std::numeric_limits<std::size_t>::max();
    CondSql::Where found;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        // Oldest first changes the order and adds no condition, so it is taken out before the key
        // table is asked. It must come without a value.
        if (item.nKey == ACS_KEY_TIME && item.nOperator == ACS_OP_OLDEST_FIRST) {
            w.oldestFirst = true;
            if (!item.strValue.empty())
                return false;
            continue;
        }
        const CondSql::Key* key = CondSql::Find(std::begin(kInoutKeys), std::end(kInoutKeys), item.nKey, item.nOperator);
        if (!key || CondSql::Add(*key, item, found, limits) != SVC_OK)
            return false;
    }
    w.parts << found.lstParts;
    w.values << found.lstValues;
    return true;
}

// Key table of AcsQueryAttendanceRecord (passages p, persons s, departments d).
bool attendanceWhere(const CAlarmQueryCond& cond, Where& w)
{
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        switch (item.nKey) {
        case ACS_KEY_TIME:
            // The attendance list has a fixed order, newest day first, so a wish for oldest first
            // is refused instead of being ignored.
            if (item.nOperator == ACS_OP_OLDEST_FIRST || !addTime(w, "p.time", item.nOperator, item.strValue))
                return false;
            break;
        case ACS_KEY_DEPARTMENT: {
            if (item.nOperator != ACS_OP_IN_LIST)
                return false;
            // The names come as one text split at commas, which is why RenameDept and ParseSite
            // refuse a comma in a department's name. "Sales,,IT" gives two names and two marks; a
            // text of commas alone gives none and fails.
            const QStringList names = QString::fromStdString(item.strValue).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (names.isEmpty())
                return false;
            for (const QString& name : names)
                w.values << name;
            w.parts << QStringLiteral("d.name IN (%1)").arg(CondSql::Marks(names.size()));
            break;
        }
        case ACS_KEY_NAME:
        case ACS_KEY_PERSON_NO:
            if (item.nOperator != ACS_OP_CONTAINS)
                return false;
            // These compare with the person as stored now, not with the name and number copied
            // into the passage.
            addContains(w, item.nKey == ACS_KEY_NAME ? "s.name" : "s.number", item.strValue);
            break;
        default:
            return false;
        }
    }
    return true;
}

bool acsExec(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    return RunStoreQuery(store, q, sql, values) == SVC_OK;
}

QString hms(const QVariant& t)
{
    if (t.isNull())
        return QString();
    return QDateTime::fromSecsSinceEpoch(t.toLongLong()).toString(QStringLiteral("HH:mm:ss"));
}

COrgBean deptOf(QSqlQuery& q)
{
    COrgBean o;
    o.lOrgId = q.value(0).toLongLong();
    o.lParentId = q.value(1).toLongLong();
    o.nOrgType = ORG_TYPE_DEPARTMENT;
    o.strName = q.value(2).toString().toStdString();
    return o;
}

// Deterministic generator of the demo passages.
struct Lcg
{
    // Unsigned 64-bit arithmetic wraps around by definition, so the same seed gives the same
    // numbers on each platform.
    quint64 state;
    explicit Lcg(quint32 seed) : state(seed * 2862933555777941757ULL + 3037000493ULL) {}
    quint32 Next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper 31 bits are used, since the low bits of such a generator repeat after short
        // periods; the result also fits a non-negative int.
        return quint32(state >> 33);
    }
    // Gives 0 to n - 1; an n of 0 or less gives 0 without a draw, which leaves the sequence where
    // it was.
    int Below(int n) { return n > 0 ? int(Next() % quint32(n)) : 0; }
};

// Passage rows of "SELECT id, time, door_id, door_name, device_name,
// direction, person_id, person_type, name, person_no, phone, dept_name".
void readPassages(QSqlQuery& q, std::list<CAcsPersonInoutRrecord>& out)
{
    // Columns are read by position, so a change here needs the same change in kPassageColumns.
    // Rows are appended; the caller clears out.
    while (q.next()) {
        CAcsPersonInoutRrecord r;
        r.lRecordId = q.value(0).toLongLong();
        r.uTime = q.value(1).toLongLong();
        r.lDoorId = q.value(2).toLongLong();
        r.strDoorName = q.value(3).toString().toStdString();
        r.strDeviceName = q.value(4).toString().toStdString();
        r.nDirection = q.value(5).toInt();
        r.lPersonId = q.value(6).toLongLong();
        r.nPersonType = q.value(7).toInt();
        r.strName = q.value(8).toString().toStdString();
        r.strPersonNo = q.value(9).toString().toStdString();
        r.strPhone = q.value(10).toString().toStdString();
        r.strDepartment = q.value(11).toString().toStdString();
        out.push_back(std::move(r));
    }
}

const char kPassageColumns[] = "SELECT id, time, door_id, door_name, device_name, direction, person_id, person_type,"
                               " name, person_no, phone, dept_name FROM acs_passages";

} // namespace

void CAccessStore::Fill(CStore& store, CChannelBean& chn)
{
    if (chn.nChnType != CHANNEL_TYPE_DOOR)
        return;
    QSqlQuery q;
    // Closed is set first and stays when the door has no row yet or the query fails; the caller
    // isn't told of the failure.
    chn.nDoorState = DOOR_STATE_CLOSED;
    if (acsExec(store, q, QStringLiteral("SELECT state FROM acs_door_states WHERE chn_id = ?"), {chn.lChnId}) && q.next())
        chn.nDoorState = q.value(0).toInt();
}

void CAccessStore::Fill(CStore& store, std::list<CChannelBean>& lstChn)
{
    for (CChannelBean& chn : lstChn)
        Fill(store, chn);
}

// changed is true only after a successful write. A door without a row is written whatever the
// state, even closed, which Fill already shows for it.
int CAccessStore::SetDoorState(CStore& store, CHN_ID chnId, int state, bool& changed)
{
    changed = false;
    QSqlQuery q;
    if (!acsExec(store, q, QStringLiteral("SELECT state FROM acs_door_states WHERE chn_id = ?"), {chnId}))
        return SVC_ERR_DB_OPERATE;
    if (q.next() && q.value(0).toInt() == state)
        return SVC_OK;
    q.finish();
    if (!acsExec(store, q, QStringLiteral("INSERT OR REPLACE INTO acs_door_states (chn_id, state) VALUES (?, ?)"),
                 {chnId, state}))
        return SVC_ERR_DB_OPERATE;
    changed = true;
    return SVC_OK;
}

// Two queries share one WHERE: the first counts the matches for total, the second reads the page
// from nStart. Photos are then added to the rows of that page alone.
int CAccessStore::FindInout(CStore& store, const CAlarmQueryCond& cond, std::list<CAcsPersonInoutRrecord>& out,
                            unsigned& total, const SvcRights::Scope& scope)
{
    out.clear();
    total = 0;
    Where w;
    if (!inoutWhere(cond, w))
        return SVC_ERR_INVALID_PARAM;
    w.Limit(scope, QStringLiteral("door_id"));
    QSqlQuery q;
    if (!acsExec(store, q, QStringLiteral("SELECT COUNT(*) FROM acs_passages") + w.Sql(), w.values) || !q.next())
        return SVC_ERR_DB_OPERATE;
    total = unsigned(q.value(0).toLongLong());
    q.finish();
    // With 45 matches a start of 45 ends here: out stays empty, yet total still says 45. A count
    // of 0 likewise asks for the number alone.
    if (cond.nCount == 0 || cond.nStart >= total)
        return SVC_OK;
    QVariantList values = w.values;
    // LIMIT comes before OFFSET in the SQL, so the count is added before the start, and both after
    // the values of the conditions.
    values << qint64(cond.nCount) << qint64(cond.nStart);
    const QString order = w.oldestFirst ? QStringLiteral(" ORDER BY time ASC, id ASC") : QStringLiteral(" ORDER BY time DESC, id DESC");
    if (!acsExec(store, q, QLatin1String(kPassageColumns) + w.Sql() + order + QStringLiteral(" LIMIT ? OFFSET ?"), values))
        return SVC_ERR_DB_OPERATE;
    QHash<qint64, QByteArray> photos;
    readPassages(q, out);
    q.finish();
    // A person who passed several times is asked for once; passages of unidentified persons carry
    // id 0 and are left out.
    QList<qint64> persons;
    for (const CAcsPersonInoutRrecord& r : out) {
        if (r.lPersonId > 0 && !persons.contains(r.lPersonId))
            persons << r.lPersonId;
    }
    // Make must come before the photos are read below, as it draws portraits that are still
    // missing. When it fails the page is emptied, but total keeps the count.
    if (const int rc = CAcsPortraits::Make(store, persons)) {
        out.clear();
        return rc;
    }
    for (CAcsPersonInoutRrecord& r : out) {
        if (r.lPersonId > 0) {
            // The photo is read once for each person of the page and kept in photos. A failed
            // lookup is kept as an empty photo and isn't repeated.
            auto it = photos.find(r.lPersonId);
            if (it == photos.end()) {
                QSqlQuery p;
                QByteArray photo;
                if (acsExec(store, p, QStringLiteral("SELECT photo FROM acs_persons WHERE id = ?"), {r.lPersonId}) && p.next())
                    photo = p.value(0).toByteArray();
                it = photos.insert(r.lPersonId, photo);
            }
            r.baRegisteredPhoto = *it;
        }
        // The camera frame isn't stored: it is drawn from the record itself, for unidentified
        // passages too, where the empty name makes Captured use the record id instead.
        r.baCapturedPhoto = AcsPhotos::Captured(r.lRecordId, QString::fromStdString(r.strName),
                                                QString::fromStdString(r.strDoorName), r.uTime);
    }
    return SVC_OK;
}

// Reads on from a known passage instead of an offset, so rows added meanwhile don't shift the next
// part. afterTime and afterId are those of the last row received, and afterId 0 starts at the
// beginning. No photos and no total are filled in.
int CAccessStore::FindInoutAfter(CStore& store, const CAlarmQueryCond& cond, N_TIME_T afterTime, qint64 afterId,
                                 unsigned count, std::list<CAcsPersonInoutRrecord>& out,
                                 const SvcRights::Scope& scope)
{
    out.clear();
    Where w;
    if (!inoutWhere(cond, w) || afterId < 0)
        return SVC_ERR_INVALID_PARAM;
    w.Limit(scope, QStringLiteral("door_id"));
    if (count == 0)
        return SVC_OK;
    // Newest first, after (1000, 5) comes (1000, 4) and then the rows of time 999; comparing the
    // time alone would drop or repeat passages of the same second.
    if (afterId > 0) {
        // Keyset paging over the (time, id) order of the time index.
        w.parts << (w.oldestFirst ? QStringLiteral("(time, id) > (?, ?)") : QStringLiteral("(time, id) < (?, ?)"));
        w.values << qint64(afterTime) << afterId;
    }
    QVariantList values = w.values;
    values << qint64(count);
    const QString order = w.oldestFirst ? QStringLiteral(" ORDER BY time ASC, id ASC") : QStringLiteral(" ORDER BY time DESC, id DESC");
    QSqlQuery q;
    if (!acsExec(store, q, QLatin1String(kPassageColumns) + w.Sql() + order + QStringLiteral(" LIMIT ?"), values))
        return SVC_ERR_DB_OPERATE;
    readPassages(q, out);
    return SVC_OK;
}

// Makes one row for each employee and local day with a passage: the first entry, the last exit and
// the time between them. The page and the plain count use the same grouped query, so both see the
// same groups.
int CAccessStore::Attendance(CStore& store, const CAlarmQueryCond& cond, unsigned& total,
                             std::list<CAttendanceRecord>& out, const SvcRights::Scope& scope)
{
    out.clear();
    total = 0;
    Where w;
    if (!attendanceWhere(cond, w))
        return SVC_ERR_INVALID_PARAM;
    w.Limit(scope, QStringLiteral("p.door_id"));
    w.parts.prepend(QStringLiteral("s.person_type = 1"));
    // The local day of a passage. Over a range with one offset from UTC
    // (no daylight-saving change inside) it is plain arithmetic, far cheaper
    // than SQLite's per-row local time.
    qint64 from = -1, to = -1;
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        qint64 t = 0;
        if (item.nKey == ACS_KEY_TIME && toNumber(item.strValue, t))
            (item.nOperator == ACS_OP_FROM ? from : to) = t;
    }
    // Also covers a range open at one end; -1 in from or to marks a missing bound.
    QString dayExpr = QStringLiteral("date(p.time, 'unixepoch', 'localtime')");
    if (from >= 0 && to >= from) {
        const int offset = QDateTime::fromSecsSinceEpoch(from).offsetFromUtc();
        // The arithmetic shifts the time by the offset and cuts it to a whole day. With an offset
        // of 7200, time 82800 becomes 90000, the integer division gives 1 and the product 86400,
        // which date() shows as 1970-01-02.
        if (offset == QDateTime::fromSecsSinceEpoch(to).offsetFromUtc())
            dayExpr = QStringLiteral("date(((p.time + %1) / 86400) * 86400, 'unixepoch')").arg(offset);
    }
    // The inner join drops passages without a stored person; the left join keeps persons whose
    // department is unknown, with an empty name for it.
    const QString from_ = QStringLiteral(" FROM acs_passages p JOIN acs_persons s ON s.id = p.person_id"
                                         " LEFT JOIN acs_departments d ON d.id = s.dept_id");
    // CASE without ELSE gives NULL, which MIN and MAX skip, so a day with exits alone has no
    // first_in and one with entries alone no last_out. arg() puts the day expression in before
    // w.Sql() is appended, so a % in the conditions isn't taken for a placeholder.
    const QString grouped = QStringLiteral("SELECT p.person_id AS pid, %1 AS day,"
                                           " MIN(CASE WHEN p.direction = 0 THEN p.time END) AS first_in,"
                                           " MAX(CASE WHEN p.direction = 1 THEN p.time END) AS last_out,"
                                           " s.number AS number, s.name AS name, COALESCE(d.name, '') AS dept")
                                .arg(dayExpr)
                            + from_ + w.Sql() + QStringLiteral(" GROUP BY p.person_id, day");
    QSqlQuery q;
    bool counted = false;
    if (cond.nCount > 0) {
        // The page and the number of all groups in one pass.
        QVariantList values = w.values;
        values << qint64(cond.nCount) << qint64(cond.nStart);
        // COUNT(*) OVER () is worked out before LIMIT, so each row of the page carries the number
        // of groups: with 45 groups, a page of 20 from 40 on has 5 rows that each say 45. The
        // inner SELECT finds the door of the first entry; without an entry it gives NULL and the
        // door stays empty.
        if (!acsExec(store, q,
                     QStringLiteral("SELECT g.day, g.name, g.number, g.dept, g.first_in, g.last_out,"
                                    " (SELECT x.door_name FROM acs_passages x WHERE x.person_id = g.pid"
                                    " AND x.time = g.first_in AND x.direction = 0 ORDER BY x.id LIMIT 1),"
                                    " COUNT(*) OVER () FROM (")
                         + grouped + QStringLiteral(") g ORDER BY g.day DESC, g.number ASC LIMIT ? OFFSET ?"),
                     values))
            return SVC_ERR_DB_OPERATE;
        while (q.next()) {
            total = unsigned(q.value(7).toLongLong());
            counted = true;
            CAttendanceRecord r;
            r.strDate = q.value(0).toString();
            r.strName = q.value(1).toString();
            r.strPersonId = q.value(2).toString();
            r.strDepartment = q.value(3).toString();
            r.strFirstIn = hms(q.value(4));
            r.strLastOut = hms(q.value(5));
            r.strDoor = q.value(6).toString();
            // A duration needs both ends; otherwise nDuration keeps the value of a new record.
            // Entry at 08:00:00 and exit at 17:30:00 give 34200 seconds.
            if (!q.value(4).isNull() && !q.value(5).isNull()) {
                // An exit before the day's first entry gives no duration.
                const qint64 d = q.value(5).toLongLong() - q.value(4).toLongLong();
                r.nDuration = d > 0 ? int(d) : 0;
            }
            out.push_back(r);
        }
        q.finish();
    }
    // With 45 groups and a start of 60 the page has no row to carry the number, so total would
    // stay 0 without this second query.
    if (!counted) {
        // No row on this page (or none asked for): the count alone.
        if (!acsExec(store, q, QStringLiteral("SELECT COUNT(*) FROM (") + grouped + QLatin1Char(')'), w.values) || !q.next())
            return SVC_ERR_DB_OPERATE;
        total = unsigned(q.value(0).toLongLong());
    }
    return SVC_OK;
}

// The root is the department with parent 0, the lowest id if there are several. root is reset
// first, so it is empty on failure.
int CAccessStore::DeptRoot(CStore& store, COrgBean& root)
{
    root = COrgBean();
    QSqlQuery q;
    if (!acsExec(store, q, QStringLiteral("SELECT id, parent_id, name FROM acs_departments WHERE parent_id = 0 ORDER BY id LIMIT 1"), {}))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    root = deptOf(q);
    return SVC_OK;
}

int CAccessStore::SubDepts(CStore& store, qint64 deptId, std::list<COrgBean>& out)
{
    out.clear();
    QSqlQuery q;
    // The second test keeps a department that names itself as parent out of its own children, so a
    // walk down the tree can't loop on it.
    if (!acsExec(store, q, QStringLiteral("SELECT id, parent_id, name FROM acs_departments WHERE parent_id = ? AND id != ? ORDER BY id"),
                 {deptId, deptId}))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, deptOf);
    return SVC_OK;
}

int CAccessStore::RenameDept(CStore& store, qint64 deptId, const QString& name)
{
    // A comma would split the name in two in the department condition of the attendance search
    // (attendanceWhere).
    if (name.isEmpty() || name.contains(QLatin1Char(',')))
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    if (!acsExec(store, q, QStringLiteral("UPDATE acs_departments SET name = ? WHERE id = ?"), {name, deptId}))
        return SVC_ERR_DB_OPERATE;
    return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CAccessStore::Person(CStore& store, qint64 personId, CAcsPersonRecord& out)
{
    out = CAcsPersonRecord();
    // Runs first so that the SELECT below reads the finished photo with the other columns.
    if (const int rc = CAcsPortraits::Make(store, {personId}))
        return rc;
    QSqlQuery q;
    if (!acsExec(store, q,
                 QStringLiteral("SELECT id, number, name, person_type, dept_id, phone, id_type, id_no, photo"
                                " FROM acs_persons WHERE id = ?"),
                 {personId}))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out.lPersonId = q.value(0).toLongLong();
    out.strNumber = q.value(1).toString().toStdString();
    out.strName = q.value(2).toString().toStdString();
    out.nPersonType = q.value(3).toInt();
    out.lDeptId = q.value(4).toLongLong();
    out.strPhone = q.value(5).toString().toStdString();
    out.nIdType = q.value(6).toInt();
    out.strIdNo = q.value(7).toString().toStdString();
    out.baPhoto = q.value(8).toByteArray();
    return SVC_OK;
}

// Checks the whole access section before a row is written. The result is built in site and copied
// to out at the end, so out is empty after a failure and error names the place, such as
// access.persons[3]. A root without the section is valid and gives an empty Site.
bool CAccessStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    if (!root.contains(QLatin1String("access")))
        return true;
    const QJsonObject acs = root.value(QLatin1String("access")).toObject();
    Site site;
    QHash<qint64, QString> deptNames;
    const QJsonArray depts = acs.value(QLatin1String("departments")).toArray();
    for (int i = 0; i < depts.size(); ++i) {
        const QJsonObject o = depts.at(i).toObject();
        const QString path = QStringLiteral("access.departments[%1]").arg(i);
        SiteDept d;
        // toVariant().toLongLong() also takes a number written as text; a missing or unreadable id
        // gives 0 and is refused below.
        d.id = o.value(QLatin1String("id")).toVariant().toLongLong();
        d.parent = o.value(QLatin1String("parent")).toVariant().toLongLong();
        d.name = o.value(QLatin1String("name")).toString();
        if (d.id <= 0 || deptNames.contains(d.id))
            return (error = path + QStringLiteral(".id is missing or used twice"), false);
        if (d.name.isEmpty() || d.name.contains(QLatin1Char(',')))
            return (error = path + QStringLiteral(".name is empty or holds a comma"), false);
        // Parents come first, so the departments form a tree without cycles.
        if (d.parent != 0 && !deptNames.contains(d.parent))
            return (error = path + QStringLiteral(".parent is not a department listed before it"), false);
        if (d.parent == 0 && !site.depts.empty())
            return (error = path + QStringLiteral(": only the first department is the root"), false);
        deptNames.insert(d.id, d.name);
        site.depts.push_back(d);
    }
    // numbers serves twice: it refuses a repeated person number here and checks the visitors'
    // interviewees further down.
    QSet<QString> numbers;
    const QJsonArray persons = acs.value(QLatin1String("persons")).toArray();
    for (int i = 0; i < persons.size(); ++i) {
        const QJsonObject o = persons.at(i).toObject();
        const QString path = QStringLiteral("access.persons[%1]").arg(i);
        SitePerson p;
        p.number = o.value(QLatin1String("no")).toString();
        p.name = o.value(QLatin1String("name")).toString();
        p.phone = o.value(QLatin1String("phone")).toString();
        p.idNo = NormalIdNo(o.value(QLatin1String("idNo")).toString());
        p.dept = o.value(QLatin1String("dept")).toVariant().toLongLong();
        p.type = o.value(QLatin1String("type")).toInt(ACS_PERSON_EMPLOYEE);
        if (p.number.isEmpty() || numbers.contains(p.number))
            return (error = path + QStringLiteral(".no is missing or used twice"), false);
        if (p.name.isEmpty())
            return (error = path + QStringLiteral(".name is missing"), false);
        if (!deptNames.contains(p.dept))
            return (error = path + QStringLiteral(".dept is not a listed department"), false);
        if (p.type != ACS_PERSON_VISITOR && p.type != ACS_PERSON_EMPLOYEE)
            return (error = path + QStringLiteral(".type is 0 or 1"), false);
        numbers.insert(p.number);
        site.persons.push_back(p);
    }
    const QJsonArray doors = acs.value(QLatin1String("doors")).toArray();
    for (int i = 0; i < doors.size(); ++i) {
        const QJsonObject o = doors.at(i).toObject();
        SiteDoor d;
        const qint64 dev = o.value(QLatin1String("device")).toVariant().toLongLong();
        const qint64 no = o.value(QLatin1String("no")).toVariant().toLongLong();
        if (dev <= 0 || no <= 0)
            return (error = QStringLiteral("access.doors[%1] needs device and no").arg(i), false);
        // A channel id is made from the door's number and its device. Whether the channel exists
        // is checked later by InsertSite, which has the database.
        d.chnId = MakeChnId(no, dev);
        d.state = o.value(QLatin1String("state")).toInt(DOOR_STATE_CLOSED);
        site.doors.push_back(d);
    }
    QSet<QString> groupNames;
    const QJsonArray groups = acs.value(QLatin1String("groups")).toArray();
    for (int i = 0; i < groups.size(); ++i) {
        const QJsonObject o = groups.at(i).toObject();
        const QString path = QStringLiteral("access.groups[%1]").arg(i);
        SiteGroup g;
        g.name = o.value(QLatin1String("name")).toString();
        g.templateId = o.value(QLatin1String("template")).toVariant().toLongLong();
        // size() counts UTF-16 units, so the limit is 64 of those, not of bytes. Names must be
        // unique because visitors refer to groups by name.
        if (g.name.isEmpty() || g.name.size() > 64 || groupNames.contains(g.name))
            return (error = path + QStringLiteral(".name is empty, too long or used twice"), false);
        if (g.templateId <= 0)
            return (error = path + QStringLiteral(".template is missing"), false);
        const QJsonArray gd = o.value(QLatin1String("doors")).toArray();
        for (const QJsonValue& v : gd) {
            const QJsonObject d = v.toObject();
            const qint64 dev = d.value(QLatin1String("device")).toVariant().toLongLong();
            const qint64 no = d.value(QLatin1String("no")).toVariant().toLongLong();
            if (dev <= 0 || no <= 0)
                return (error = path + QStringLiteral(".doors needs device and no"), false);
            g.doors.push_back(MakeChnId(no, dev));
        }
        if (g.doors.empty())
            return (error = path + QStringLiteral(".doors is empty"), false);
        groupNames.insert(g.name);
        site.groups.push_back(g);
    }
    const QJsonArray barred = acs.value(QLatin1String("blacklist")).toArray();
    QSet<QPair<int, QString>> barredDocs;
    for (int i = 0; i < barred.size(); ++i) {
        const QJsonObject o = barred.at(i).toObject();
        SiteBlackList b;
        b.type = o.value(QLatin1String("type")).toInt(ACS_ID_CARD);
        // The number is normalised before the checks, so two spellings with the same normal form
        // count as one document. The type belongs to the key: one number may be listed under two
        // types.
        b.number = NormalIdNo(o.value(QLatin1String("no")).toString());
        if (b.number.isEmpty() || b.number.size() > 32)
            return (error = QStringLiteral("access.blacklist[%1].no needs 1 to 32 characters").arg(i), false);
        if (barredDocs.contains(qMakePair(b.type, b.number)))
            return (error = QStringLiteral("access.blacklist[%1] lists a document twice").arg(i), false);
        barredDocs.insert(qMakePair(b.type, b.number));
        site.blacklist.push_back(b);
    }
    const QJsonArray guests = acs.value(QLatin1String("visitors")).toArray();
    for (int i = 0; i < guests.size(); ++i) {
        const QJsonObject o = guests.at(i).toObject();
        const QString path = QStringLiteral("access.visitors[%1]").arg(i);
        SiteVisitor v;
        v.name = o.value(QLatin1String("name")).toString();
        v.idNo = NormalIdNo(o.value(QLatin1String("idNo")).toString());
        v.phone = o.value(QLatin1String("phone")).toString();
        v.organization = o.value(QLatin1String("organization")).toString();
        v.interviewee = o.value(QLatin1String("interviewee")).toString();
        v.gender = o.value(QLatin1String("gender")).toInt(ACS_GENDER_NONE);
        v.idType = o.value(QLatin1String("idType")).toInt(ACS_ID_CARD);
        v.count = qMax(0, o.value(QLatin1String("count")).toInt(0));
        v.photos = o.value(QLatin1String("photos")).toInt(1);
        v.daysAgo = qMax(0, o.value(QLatin1String("daysAgo")).toInt(0));
        v.signedInToday = o.value(QLatin1String("signedInToday")).toBool(false);
        for (const QJsonValue& g : o.value(QLatin1String("groups")).toArray())
            v.groups << g.toString();
        if (v.name.isEmpty() || v.idNo.isEmpty())
            return (error = path + QStringLiteral(" needs name and idNo"), false);
        if (v.photos < 0 || v.photos > kAcsMaxPictures)
            return (error = path + QStringLiteral(".photos is 0 to 6"), false);
        // An empty interviewee is allowed; otherwise it must be the number, not the name, of a
        // person listed above.
        if (!v.interviewee.isEmpty() && !numbers.contains(v.interviewee))
            return (error = path + QStringLiteral(".interviewee is not a listed person"), false);
        for (const QString& g : v.groups) {
            if (!groupNames.contains(g))
                return (error = path + QStringLiteral(".groups names an unlisted group"), false);
        }
        site.visitors.push_back(v);
    }
    // Values outside the range are pulled into it rather than refused: 5000 days become 3660, and
    // -1 becomes 0.
    site.passageDays = qBound(0, acs.value(QLatin1String("passageDays")).toInt(0), 3660);
    site.passageCount = qMax(0, acs.value(QLatin1String("passageCount")).toInt(0));
    site.seed = quint32(acs.value(QLatin1String("seed")).toInt(1));
    out = site;
    return true;
}

// Returns false at the first failure. It opens no transaction itself, so rows written before a
// failure are left to the caller to keep or drop.
bool CAccessStore::InsertSite(QSqlDatabase& db, const Site& site, N_TIME_T now, QString& error)
{
    QSqlQuery dept(db), person(db), door(db);
    if (!dept.prepare(QStringLiteral("INSERT INTO acs_departments (id, parent_id, name) VALUES (?, ?, ?)"))
        || !person.prepare(QStringLiteral("INSERT INTO acs_persons (number, name, person_type, dept_id, phone, id_no)"
                                          " VALUES (?, ?, ?, ?, COALESCE(?, ''), COALESCE(?, ''))"))
        || !door.prepare(QStringLiteral("INSERT OR REPLACE INTO acs_door_states (chn_id, state) VALUES (?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    for (const SiteDept& d : site.depts) {
        if (!RunWithValues(dept, {d.id, d.parent, d.name}, error))
            return false;
    }
    // The portraits are drawn when first read (CAcsPortraits).
    CAcsPortraits::Note portraits;
    for (const SitePerson& p : site.persons) {
        if (!RunWithValues(person, {p.number, p.name, p.type, p.dept, p.phone, p.idNo}, error))
            return false;
        portraits.Add(p.number, -1, p.name, p.dept);
    }
    std::vector<Door> doors;
    for (const SiteDoor& d : site.doors) {
        // The state is stored before the door's status is looked at, so an offline door has one
        // too. If a channel is listed twice, the later state replaces the earlier.
        if (!RunWithValues(door, {d.chnId, d.state}, error))
            return false;
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("SELECT c.name, v.name, c.status, v.status FROM channels c"
                                      " JOIN devices v ON v.id = c.device_id WHERE c.id = ?"))
            || !RunWithValues(q, {d.chnId}, error))
            return false;
        if (!q.next())
            return (error = QStringLiteral("access.doors: %1 is not a channel").arg(d.chnId), false);
        // Nobody passes a door whose controller or door is offline.
        if (q.value(2).toInt() == 0 || q.value(3).toInt() != 1)
            continue;
        doors.push_back({d.chnId, q.value(0).toString(), q.value(1).toString()});
    }
    // A passageCount asks for that many passages spread over at least one day; without it the
    // working-day pattern of InsertPassages is used, where 0 days give none.
    const bool passages = site.passageCount > 0
                              ? InsertCountedPassages(db, doors, site.passageCount, qMax(1, site.passageDays), site.seed,
                                                      now, error)
                              : InsertPassages(db, doors, site.passageDays, site.seed, now, error);
    // && stops at the first failure and fixes the order: visitors come after the passages, so the
    // generators above don't pick them as passers, and the portraits are written once persons and
    // visitors have both added theirs.
    return passages && InsertSiteVisitors(db, site, now, portraits, error) && portraits.Write(db, error);
}

// Groups go first, as visitors refer to their ids. Each visitor then becomes a person, a visitor
// row, its pictures and its group links, with passages only for those signed in today.
bool CAccessStore::InsertSiteVisitors(QSqlDatabase& db, const Site& site, N_TIME_T now, CAcsPortraits::Note& portraits,
                                      QString& error)
{
    QSqlQuery q(db);
    QHash<QString, qint64> groupIds;
    for (const SiteGroup& g : site.groups) {
        q.prepare(QStringLiteral("INSERT INTO acs_groups (name, template_id) VALUES (?, ?)"));
        if (!RunWithValues(q, {g.name, g.templateId}, error))
            return false;
        const qint64 id = q.lastInsertId().toLongLong();
        groupIds.insert(g.name, id);
        q.prepare(QStringLiteral("INSERT INTO acs_group_doors (group_id, chn_id, pos) VALUES (?, ?, ?)"));
        for (size_t i = 0; i < g.doors.size(); ++i) {
            if (!RunWithValues(q, {id, g.doors[i], int(i)}, error))
                return false;
        }
    }
    q.prepare(QStringLiteral("INSERT INTO acs_blacklist (id_type, id_no) VALUES (?, ?)"));
    for (const SiteBlackList& b : site.blacklist) {
        if (!RunWithValues(q, {b.type, b.number}, error))
            return false;
    }
    // Today's local day, as the client shows validity in local time.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
    // Built from the local date, since cutting now to a multiple of 86400 would give midnight in
    // UTC. It is also the floor for a sign-in today: at 15:00 the sign-in is 09:00, at 10:00 it is
    // 07:00, and at 02:00 it is held at 00:00 instead of falling into yesterday.
    const N_TIME_T dayStart = QDateTime(local.date(), QTime(0, 0)).toSecsSinceEpoch();
    for (size_t i = 0; i < site.visitors.size(); ++i) {
        const SiteVisitor& v = site.visitors[i];
        qint64 intervieweeId = 0;
        QString intervieweeName, intervieweeDept;
        qint64 deptId = 0;
        if (!v.interviewee.isEmpty()) {
            q.prepare(QStringLiteral("SELECT p.id, p.name, d.name, d.id FROM acs_persons p LEFT JOIN acs_departments d"
                                     " ON d.id = p.dept_id WHERE p.number = ?"));
            if (!RunWithValues(q, {v.interviewee}, error) || !q.next())
                return (error = QStringLiteral("access.visitors: no person %1").arg(v.interviewee), false);
            intervieweeId = q.value(0).toLongLong();
            intervieweeName = q.value(1).toString();
            intervieweeDept = q.value(2).toString();
            deptId = q.value(3).toLongLong();
        }
        // The id is worked out ahead of the insert because the person's number holds it: id 12
        // gets number V12.
        if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM acs_persons")) || !q.next())
            return (error = q.lastError().text(), false);
        const qint64 id = q.value(0).toLongLong();
        // Signed in today: at 09:00, or earlier when the day is younger;
        // the passages follow the sign-in.
        const N_TIME_T registered = v.signedInToday ? qMax(dayStart, qMin(dayStart + 9 * 3600, now - 3 * 3600))
                                                    : now - N_TIME_T(v.daysAgo) * 86400;
        q.prepare(QStringLiteral("INSERT INTO acs_persons (id, number, name, person_type, phone, id_type, id_no)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)"));
        if (!RunWithValues(q, {id, QStringLiteral("V%1").arg(id), v.name, int(ACS_PERSON_VISITOR), v.phone, v.idType, v.idNo},
                           error))
            return false;
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = id;
        // A visitor of today has the whole local day, until 23:59:59 (dayStart + 86399); another
        // one has four hours from the registration.
        perm.uStartTime = v.signedInToday ? dayStart : registered;
        perm.uEndTime = v.signedInToday ? dayStart + 86399 : registered + 4 * 3600;
        for (const QString& g : v.groups)
            perm.listGroups << CAcsPermissionGroup{groupIds.value(g), g};
        q.prepare(QStringLiteral("INSERT INTO acs_visitors (person_id, gender, visitor_count, organization, interviewee_id,"
                                 " interviewee_name, interviewee_dept, major_pic, registered, start_time, end_time,"
                                 " sent_time) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"));
        if (!RunWithValues(q, {id, v.gender, v.count, v.organization, intervieweeId, intervieweeName, intervieweeDept,
                               registered, perm.uStartTime, perm.uEndTime, perm.listGroups.isEmpty() ? 0 : registered},
                           error))
            return false;
        // The pictures share the visitor's name but get seeds one apart, so no two positions have
        // the same one.
        for (int n = 0; n < v.photos; ++n)
            portraits.Add(QStringLiteral("V%1").arg(id), n, v.name, deptId + n + 7);
        q.prepare(QStringLiteral("INSERT INTO acs_person_groups (person_id, group_id, pos) VALUES (?, ?, ?)"));
        for (int n = 0; n < perm.listGroups.size(); ++n) {
            if (!RunWithValues(q, {id, perm.listGroups.at(n).lGroupId, n}, error))
                return false;
        }
        if (v.signedInToday && !InsertVisitorPassages(db, perm, now))
            return (error = QStringLiteral("access.visitors: passages of %1").arg(v.name), false);
    }
    return true;
}

namespace {

struct SeedPerson
{
    qint64 id;
    QString number, name, phone, dept;
    int type;
};

// Ordered by id because the generators pick persons by index: another order would give other
// passages for the same seed. An unknown department gives an empty name.
bool readSeedPersons(QSqlDatabase& db, std::vector<SeedPerson>& persons, QString& error)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT s.id, s.number, s.name, s.phone, COALESCE(d.name, ''), s.person_type"
                                  " FROM acs_persons s LEFT JOIN acs_departments d ON d.id = s.dept_id ORDER BY s.id"))
        || !RunWithValues(q, {}, error))
        return false;
    while (q.next())
        persons.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toInt()});
    return true;
}

// The seeders' passage row (thousands of them: written in bulk).
QString passageInsert()
{
    // Eleven marks in the order of the column list, shared by both generators, which must pass
    // their values in that order. COALESCE turns the null texts of an unidentified passage into
    // empty ones.
    return QStringLiteral("INSERT INTO acs_passages (time, door_id, door_name, device_name, direction, person_id,"
                          " person_type, name, person_no, phone, dept_name) VALUES (?, ?, ?, COALESCE(?, ''), ?, ?, ?, COALESCE(?, ''),"
                          " COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''))");
}

} // namespace

// Spreads count passages evenly over the days before now, with doors, directions and persons drawn
// at random and no link between entries and exits. Without doors or with a count of 0 it writes
// nothing and succeeds.
bool CAccessStore::InsertCountedPassages(QSqlDatabase& db, const std::vector<Door>& doors, int count, int days,
                                         quint32 seed, N_TIME_T now, QString& error)
{
    std::vector<SeedPerson> persons;
    if (doors.empty() || count <= 0)
        return true;
    if (!readSeedPersons(db, persons, error))
        return false;
    CBulkWrite ins(db, passageInsert());
    if (!ins.IsPrepared(error))
        return false;
    Lcg rnd(seed);
    const qint64 span = qint64(days) * 86400;
    for (int i = 0; i < count; ++i) {
        // The draws come in a fixed order: door, direction, known or not, person. Moving or adding
        // one changes the passages that follow for the same seed.
        const Door& door = doors[size_t(rnd.Below(int(doors.size())))];
        // Over one day, four passages lie 86400, 64800, 43200 and 21600 seconds before now, so the
        // ids rise with the time.
        const N_TIME_T t = now - span + qint64(double(i) * double(span) / double(count));
        const int dir = rnd.Below(2);
        // About 3 in 100 passages stay unidentified. Without persons they all do, and && then
        // skips the draw.
        const bool known = !persons.empty() && rnd.Below(100) >= 3;
        const SeedPerson* p = known ? &persons[size_t(rnd.Below(int(persons.size())))] : nullptr;
        if (!ins.Run({t, door.id, door.name, door.device, dir, p ? p->id : 0,
                      p ? p->type : int(ACS_PERSON_UNIDENTIFIED), p ? p->name : QString(), p ? p->number : QString(),
                      p ? p->phone : QString(), p ? p->dept : QString()},
                     error))
            return false;
    }
    return true;
}

bool CAccessStore::GeneratePassages(QSqlDatabase& db, int persons, int count, int days, N_TIME_T now, quint32 seed,
                                    QString& error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM acs_passages")) || !q.exec(QStringLiteral("DELETE FROM acs_portrait_seeds"))
        || !q.exec(QStringLiteral("DELETE FROM acs_persons"))
        || !q.exec(QStringLiteral("SELECT id FROM acs_departments ORDER BY id"))) {
        error = q.lastError().text();
        return false;
    }
    std::vector<qint64> depts;
    while (q.next())
        depts.push_back(q.value(0).toLongLong());
    // Keeps the index below valid when there are no departments; ParseSite accepts no department
    // with id 0, so the persons' department name comes out empty.
    if (depts.empty())
        depts.push_back(0);
    // The portraits are drawn when first read (CAcsPortraits).
    QSqlQuery person(db), portrait(db);
    if (!person.prepare(QStringLiteral("INSERT INTO acs_persons (number, name, person_type, dept_id, phone)"
                                       " VALUES (?, ?, 1, ?, COALESCE(?, ''))"))
        || !portrait.prepare(QStringLiteral("INSERT INTO acs_portrait_seeds (person_id, pos, name, seed) VALUES (?, -1, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    static const char* const kFirst[] = {"Alex", "Bea", "Carl", "Dina", "Eric", "Faye", "Gil", "Hana", "Ivan", "Jade"};
    static const char* const kLast[] = {"Wang", "Li", "Zhang", "Liu", "Chen", "Yang", "Zhao", "Huang", "Zhou", "Wu"};
    for (int i = 0; i < persons; ++i) {
        // The first name changes with each person and the last one every ten, and the pairs repeat
        // after 100, so the running number keeps names apart: i = 11 takes the second of both
        // lists and the number 12.
        const QString name = QStringLiteral("%1 %2 %3").arg(QLatin1String(kFirst[i % 10]), QLatin1String(kLast[(i / 10) % 10])).arg(i + 1);
        const qint64 dept = depts[size_t(i) % depts.size()];
        // Numbers are padded with zeros: i = 11 gives E00012 and the phone 13900000012. The
        // portrait seed needs the id of the person just inserted, so that insert comes first.
        if (!RunWithValues(person, {QStringLiteral("E%1").arg(i + 1, 5, 10, QLatin1Char('0')), name, dept,
                                    QStringLiteral("139%1").arg(i + 1, 8, 10, QLatin1Char('0'))},
                           error)
            || !RunWithValues(portrait, {person.lastInsertId(), name, dept}, error))
            return false;
    }
    std::vector<Door> doors;
    if (!q.exec(QStringLiteral("SELECT c.id, c.name, v.name FROM channels c JOIN devices v ON v.id = c.device_id"
                               " WHERE c.chn_type = 7 ORDER BY c.id"))) {
        error = q.lastError().text();
        return false;
    }
    while (q.next())
        doors.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return InsertCountedPassages(db, doors, count, days, seed, now, error);
}

// Plays through the days from days - 1 days ago to today: employees enter in the morning and leave
// later, a few passages stay unidentified and some visitors come for a while.
bool CAccessStore::InsertPassages(QSqlDatabase& db, const std::vector<Door>& doors, int days, quint32 seed,
                                  N_TIME_T now, QString& error)
{
    if (doors.empty() || days <= 0)
        return true;
    using P = SeedPerson;
    std::vector<P> persons;
    if (!readSeedPersons(db, persons, error))
        return false;
    CBulkWrite ins(db, passageInsert());
    if (!ins.IsPrepared(error))
        return false;
    Lcg rnd(seed);
    // A passage later than now is left out but counts as success, so today's part ends at now. Its
    // time is already drawn by then, so the draws after it don't depend on the hour.
    auto add = [&](N_TIME_T t, const Door& door, int dir, const P* p, int type) {
        if (t > now)
            return true;
        return ins.Run({t, door.id, door.name, door.device, dir, p ? p->id : 0, type, p ? p->name : QString(),
                        p ? p->number : QString(), p ? p->phone : QString(), p ? p->dept : QString()},
                       error);
    };
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    for (int back = days - 1; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so weekends are skipped without a
        // draw.
        if (day.dayOfWeek() > 5)
            continue;
        const N_TIME_T midnight = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
        for (const P& p : persons) {
            // An employee misses about 8 days in 100. Other types are skipped before the draw.
            if (p.type != ACS_PERSON_EMPLOYEE || rnd.Below(100) < 8)
                continue;   // absent
            const Door& in = doors[size_t(rnd.Below(int(doors.size())))];
            const Door& out = doors[size_t(rnd.Below(int(doors.size())))];
            // Counted from midnight, entries fall between 07:30:00 and 09:29:59 and exits between
            // 16:30:00 and 18:59:59, so an exit follows its entry.
            const N_TIME_T tin = midnight + 7 * 3600 + 1800 + rnd.Below(7200);
            const N_TIME_T tout = midnight + 16 * 3600 + 1800 + rnd.Below(9000);
            if (!add(tin, in, ACS_DIRECTION_IN, &p, ACS_PERSON_EMPLOYEE))
                return false;
            // About 4 in 100 exits are missing; attendance then has no last_out for that person
            // and day.
            if (rnd.Below(100) >= 4 && !add(tout, out, ACS_DIRECTION_OUT, &p, ACS_PERSON_EMPLOYEE))
                return false;
        }
        // Unidentified passages and a few visitors.
        for (int i = rnd.Below(3); i >= 0; --i) {
            const Door& door = doors[size_t(rnd.Below(int(doors.size())))];
            if (!add(midnight + 8 * 3600 + rnd.Below(36000), door, rnd.Below(2), nullptr, ACS_PERSON_UNIDENTIFIED))
                return false;
        }
        for (const P& p : persons) {
            // A visitor comes on about 30 days in 100. These are the visitors listed under
            // persons; those of the visitors section are written later and get their passages in
            // InsertSiteVisitors.
            if (p.type != ACS_PERSON_VISITOR || rnd.Below(100) >= 30)
                continue;
            const Door& door = doors[size_t(rnd.Below(int(doors.size())))];
            // The entry lies between 10:00:00 and 13:59:59, and the exit follows 30 minutes to
            // just under 2 hours after it.
            const N_TIME_T tin = midnight + 10 * 3600 + rnd.Below(14400);
            if (!add(tin, door, ACS_DIRECTION_IN, &p, ACS_PERSON_VISITOR)
                || !add(tin + 1800 + rnd.Below(5400), door, ACS_DIRECTION_OUT, &p, ACS_PERSON_VISITOR))
                return false;
        }
    }
    return true;
}
