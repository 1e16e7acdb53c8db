/*
 * Keeps face libraries, their members, shared pictures, custom attributes and monitoring tasks in
 * SQL tables. Changes run as a lambda inside RunInWriteTx, so checks and writes share one
 * transaction, and CFaceChange tells the caller which members and libraries were touched.
 * Membership of the root is implied and has no face_lib_members row, which is why root cases are
 * handled apart throughout. Pictures are found by digest and shared between members; one without
 * bytes is kept as seeds and drawn on reading. Batch calls answer with a result for each input
 * besides their return code.
 */
#include "facestore.h"

#include "face_feature.h"
#include "face_limits.h"
#include "face_portrait.h"
#include "svc/core/condsql.h"
#include "svc/core/idkey.h"
#include "svc/core/idnumber.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/mixed/beans_mixed.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <cstring>
#include <map>
#include <openssl/evp.h>

namespace {

const char* const kSource = "facestore";

// Atomic, so SetLimits may change them while another thread is adding members.
std::atomic<qint64> g_libLimit{100000};
std::atomic<qint64> g_totalLimit{300000};

// The first ids given out here are 2147483649 for libraries and 4294967297 for members. Neither
// fits a 32-bit int, so ids must be carried as qint64 everywhere.
constexpr qint64 kFirstLibId = (qint64(1) << 31) + 1;
constexpr qint64 kFirstMemberId = (qint64(1) << 32) + 1;

// Whether a task in use names the member (m.id) through its library, the
// root or its own faces.
const char* const kMonitorSql =
    "EXISTS (SELECT 1 FROM face_tasks t WHERE t.status = 1 AND (t.lib_id = 1"
    " OR EXISTS (SELECT 1 FROM face_lib_members x WHERE x.member_id = m.id AND x.lib_id = t.lib_id)"
    " OR EXISTS (SELECT 1 FROM face_task_faces f WHERE f.task_id = t.id AND f.member_id = m.id)))";

// line is the caller's __LINE__, so the log points at the statement and not at this helper.
bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

// Text for a NOT NULL column: never a null QString.
QString text(const QString& t)
{
    // Qt binds a null QString as SQL NULL, which such a column refuses; the literal is empty but
    // not null.
    return t.isNull() ? QStringLiteral("") : t;
}
QString text(const std::string& t)
{
    return text(QString::fromStdString(t));
}

QString nameKey(const QString& name)
{
    // Written to name_key and applied to the search text alike, so "ANNA" finds "Anna". A change
    // here would leave stored keys that no longer match searches until they are rewritten.
    return name.toCaseFolded();
}

// The return value tells whether the query ran, exists what it found; on false exists is not set
// and must not be read.
bool libraryExists(QSqlDatabase& db, qint64 libId, bool& exists)
{
    CStoreQuery q(db, QStringLiteral("SELECT 1 FROM face_libs WHERE id = ?"));
    if (!q.Run({libId}, kSource, __LINE__, "face library"))
        return false;
    exists = q->next();
    return true;
}

// Takes the first column of the first row, so it serves any statement that yields one number;
// AddLibrary reads MAX(id) through it.
bool countOf(QSqlDatabase& db, const QString& sql, const QVariantList& values, qint64& count, int line)
{
    QSqlQuery q(db);
    if (!run(db, q, sql, values, line, "face count") || !q.next())
        return false;
    count = q.value(0).toLongLong();
    return true;
}

// The members of a library (the root: all) as the triggers keep them.
bool libraryCount(QSqlDatabase& db, qint64 libId, qint64& count)
{
    // A library without a count row yields 0 through COALESCE, so there is always a row to read.
    CStoreQuery q(db, QStringLiteral("SELECT COALESCE((SELECT n FROM face_lib_counts WHERE lib_id = ?), 0)"));
    if (!q.Run({libId}, kSource, __LINE__, "face count") || !q->next())
        return false;
    count = q->value(0).toLongLong();
    return true;
}

// Whether a task (in use only, or any) names the library.
bool libraryNamedByTask(QSqlDatabase& db, qint64 libId, bool inUseOnly, bool& named)
{
    QSqlQuery q(db);
    // The second value switches the status test: bound as 1, "? = 0" is false and only tasks in
    // use match; bound as 0 it is true and any task naming the library matches.
    if (!run(db, q,
             QStringLiteral("SELECT 1 FROM face_tasks WHERE lib_id = ? AND (status = 1 OR ? = 0) LIMIT 1"),
             {libId, inUseOnly ? 1 : 0}, __LINE__, "face library tasks"))
        return false;
    named = q.next();
    return true;
}

// where is pasted into the statement, so it must be fixed SQL text with its values bound through
// values. The root's count comes from face_members because it has no link rows, and the ordering
// puts the root first.
int readLibraries(QSqlDatabase& db, const QString& where, const QVariantList& values, std::list<CFaceLibInfo>& out)
{
    QSqlQuery q(db);
    const QString sql = QStringLiteral(
                            "SELECT l.id, l.name,"
                            " CASE WHEN l.id = 1 THEN (SELECT COUNT(*) FROM face_members)"
                            " ELSE (SELECT COUNT(*) FROM face_lib_members lm WHERE lm.lib_id = l.id) END,"
                            " EXISTS (SELECT 1 FROM face_tasks t WHERE t.status = 1 AND t.lib_id = l.id)"
                            " FROM face_libs l %1 ORDER BY CASE WHEN l.id = 1 THEN 0 ELSE 1 END, l.id")
                            .arg(where);
    if (!run(db, q, sql, values, __LINE__, "face libraries"))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](QSqlQuery& row) {
        CFaceLibInfo lib;
        lib.m_lLibId = row.value(0).toLongLong();
        lib.m_strLibName = row.value(1).toString();
        lib.m_nFaceCount = row.value(2).toInt();
        lib.m_bMonitor = row.value(3).toInt() != 0;
        return lib;
    });
    return SVC_OK;
}

// Members by id, in the order of ids, with their libraries and values.
int readMembers(QSqlDatabase& db, const std::vector<qint64>& ids, std::list<CFaceInfo>& out)
{
    out.clear();
    // Without ids there is nothing to ask for, and the result is an empty list and success.
    if (ids.empty())
        return SVC_OK;
    QVariantList values;
    for (qint64 id : ids)
        values << id;
    // One placeholder for each id; the three queries below share this text and the same values.
    const QString in = CondSql::Marks(static_cast<int>(ids.size()));
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT m.id, m.name, m.gender, m.birthday, m.nationality, m.province, m.city,"
                            " m.id_type, m.id_no, m.pic_name, p.data, p.identity, p.rendering, p.gender,"
                            " p.id IS NOT NULL, %1"
                            " FROM face_members m LEFT JOIN face_pictures p ON p.id = m.pic_id"
                            " WHERE m.id IN (%2)")
                 .arg(QLatin1String(kMonitorSql), in),
             values, __LINE__, "face members"))
        return SVC_ERR_DB_OPERATE;
    // An IN list promises no order of rows. Records are gathered by id so that the next two
    // queries can attach libraries and values, and the last loop restores the order of ids.
    std::map<qint64, CFaceInfo> byId;
    while (q.next()) {
        CFaceInfo f;
        f.m_lFaceId = q.value(0).toLongLong();
        f.m_strName = q.value(1).toString().toStdString();
        f.m_nGender = q.value(2).toInt();
        f.m_strBirthday = q.value(3).toString().toStdString();
        f.m_strNationality = q.value(4).toString().toStdString();
        f.m_strProvince = q.value(5).toString().toStdString();
        f.m_strCity = q.value(6).toString().toStdString();
        f.m_nIdType = q.value(7).toInt();
        f.m_strIdNo = q.value(8).toString().toStdString();
        f.m_strPicName = q.value(9).toString();
        // Column 14 tells whether a picture row was joined at all. With one, null bytes mean a
        // portrait kept as seeds, drawn here; without one the picture stays empty.
        if (q.value(14).toInt()) {
            if (!q.value(10).isNull())
                f.m_byPicData = q.value(10).toByteArray();
            else
                f.m_byPicData =
                    FacePortrait::Render(q.value(11).toULongLong(), q.value(12).toULongLong(), q.value(13).toInt());
        }
        f.m_nMonitor = q.value(15).toInt() ? 1 : 0;
        // Added by hand, as the root has no link row. The stored links follow in ascending order,
        // so a member linked to 9 and 7 reads root, 7, 9.
        f.m_listLibId.push_back(CFaceStore::kRootLib);
        byId.emplace(f.m_lFaceId, std::move(f));
    }
    QSqlQuery libs(db);
    if (!run(db, libs,
             QStringLiteral("SELECT member_id, lib_id FROM face_lib_members WHERE member_id IN (%1)"
                            " ORDER BY member_id, lib_id")
                 .arg(in),
             values, __LINE__, "face member libraries"))
        return SVC_ERR_DB_OPERATE;
    while (libs.next()) {
        auto it = byId.find(libs.value(0).toLongLong());
        if (it != byId.end())
            it->second.m_listLibId.push_back(libs.value(1).toLongLong());
    }
    QSqlQuery vals(db);
    if (!run(db, vals,
             QStringLiteral("SELECT member_id, property_id, value FROM face_member_values WHERE member_id IN (%1)")
                 .arg(in),
             values, __LINE__, "face member values"))
        return SVC_ERR_DB_OPERATE;
    while (vals.next()) {
        auto it = byId.find(vals.value(0).toLongLong());
        if (it != byId.end())
            it->second.m_mapCustomValue[vals.value(1).toLongLong()] = vals.value(2).toString().toStdString();
    }
    // An id that was not found is left out, so out may be shorter than ids. Records are moved out
    // of the map, hence an id must not stand in ids twice.
    for (qint64 id : ids) {
        auto it = byId.find(id);
        if (it != byId.end())
            out.push_back(std::move(it->second));
    }
    return SVC_OK;
}

// The query over the members of a library with the criteria: FROM and
// WHERE clauses, their values and the member id column (ordered by the
// index the query walks). 2 for a bad criterion.
int memberFilter(qint64 libId, const CAlarmQueryCond& cond, QString& from, QVariantList& values, QString& idColumn)
{
    values.clear();
    const bool root = libId == CFaceStore::kRootLib;
    // Within a library the link table is read alone unless a criterion needs more, so the member
    // id comes from lm; the root has no link rows and reads m directly.
    idColumn = root ? QStringLiteral("m.id") : QStringLiteral("lm.member_id");
    QString where;
    // Kept apart from values because the library id has to be bound first: its placeholder stands
    // before the criteria in the finished statement.
    QVariantList whereValues;
    bool memberColumns = false;
    bool keyColumn = false;
    // Each criterion appends its own AND, so a member has to meet them all.
    for (const CAlarmQueryCondItem& item : cond.lstItem) {
        const QString value = QString::fromStdString(item.strValue);
        switch (item.nKey) {
        case FaceKey::kLibrary: {
            bool ok = false;
            const qint64 other = value.trimmed().toLongLong(&ok);
            if (!ok)
                return SVC_ERR_INVALID_PARAM;
            // Narrows to members that are in both libraries: searching library 5 with the value 7
            // keeps those also linked to 7. The root, or the searched library itself, would
            // exclude nobody and adds no test.
            if (other != CFaceStore::kRootLib && other != libId) {
                where += QStringLiteral(" AND EXISTS (SELECT 1 FROM face_lib_members k"
                                        " WHERE k.lib_id = ? AND k.member_id = %1)")
                             .arg(idColumn);
                whereValues << other;
            }
            break;
        }
        case FaceKey::kName: {
            if (value.isEmpty())
                break;
            // Equality compares the whole folded name; any other operator looks for the text
            // anywhere in it. An empty text sets no condition.
            if (item.nOperator == CondOp::kEqual) {
                where += QStringLiteral(" AND m.name_key = ?");
                whereValues << nameKey(value);
            } else {
                where += QStringLiteral(" AND m.name_key") + QLatin1String(CondSql::kLikeTest);
                whereValues << CondSql::Contains(nameKey(value));
            }
            memberColumns = true;
            break;
        }
        case FaceKey::kIdNumber: {
            if (value.isEmpty())
                break;
            const bool equal = item.nOperator == CondOp::kEqual;
            const QString test = equal ? QStringLiteral(" = ?") : QLatin1String(CondSql::kLikeTest);
            // Two ways to the same result. The set of matching keys suits a whole number or a
            // search over everyone; for part of a number inside one library, only that library's
            // members have their keys tested.
            if (equal || root) {
                // The members of the matching keys, read once as a set (a
                // whole number through the keys' index).
                where += QStringLiteral(" AND %1 IN (SELECT k.member_id FROM face_member_keys k WHERE k.id_key%2)")
                             .arg(idColumn, test);
            } else {
                // A part of a number: the library's own members, each with its key.
                where += QStringLiteral(" AND ik.id_key") + test;
                // Has the join that provides ik added below; the condition above is invalid SQL
                // without it.
                keyColumn = true;
            }
            // Both branches add exactly one placeholder, so one value serves either. The search
            // text goes through IdKey::Key because the stored keys did.
            whereValues << (equal ? IdKey::Key(value) : CondSql::Contains(IdKey::Key(value)));
            break;
        }
        case FaceKey::kGender: {
            const QString v = value.trimmed();
            // The search numbers genders differently from the table: "0" looks for stored 1, "1"
            // for stored 2 and "2" for stored 0. Anything else is a bad criterion.
            int gender = -1;
            if (v == QLatin1String("0"))
                gender = 1;
            else if (v == QLatin1String("1"))
                gender = 2;
            else if (v == QLatin1String("2"))
                gender = 0;
            else
                return SVC_ERR_INVALID_PARAM;
            where += QStringLiteral(" AND m.gender = ?");
            whereValues << gender;
            memberColumns = true;
            break;
        }
        default:
            break;      // the closing item and keys of other searches
        }
    }
    if (root) {
        // "1 = 1" is there so that criteria, which begin with AND, can follow even when there is
        // no other condition.
        from = QStringLiteral(" FROM face_members m WHERE 1 = 1");
    } else {
        from = QStringLiteral(" FROM face_lib_members lm");
        // SQLite keeps the table order of a CROSS JOIN, so the library's link rows are walked
        // first and each one's key is looked up, never the whole key table.
        if (keyColumn)
            from += QStringLiteral(" CROSS JOIN face_member_keys ik ON ik.member_id = lm.member_id");
        if (memberColumns)
            from += QStringLiteral(" JOIN face_members m ON m.id = lm.member_id");
        from += QStringLiteral(" WHERE lm.lib_id = ?");
        values << libId;
    }
    from += where;
    // Must follow the library id, in step with the text appended just above.
    values << whereValues;
    return SVC_OK;
}

// Drops members and everything that names them; the libraries they were in
// go into change.
bool deleteMembersTx(QSqlDatabase& db, const std::vector<qint64>& ids, CFaceChange& change)
{
    for (qint64 id : ids) {
        // Read before the deletes, which remove the very rows that tell where the member was.
        QSqlQuery libs(db);
        if (!run(db, libs, QStringLiteral("SELECT lib_id FROM face_lib_members WHERE member_id = ?"), {id},
                 __LINE__, "face member libraries"))
            return false;
        while (libs.next())
            change.libs.insert(libs.value(0).toLongLong());
        // Rows that refer to the member go first and the member itself last, so no step leaves a
        // row naming a member already gone.
        for (const char* sql : {"DELETE FROM face_lib_members WHERE member_id = ?",
                                "DELETE FROM face_member_values WHERE member_id = ?",
                                "DELETE FROM face_task_faces WHERE member_id = ?",
                                "DELETE FROM face_task_states WHERE member_id = ?",
                                "DELETE FROM face_members WHERE id = ?"}) {
            QSqlQuery q(db);
            if (!run(db, q, QLatin1String(sql), {id}, __LINE__, "face member delete"))
                return false;
            // Matches face_task_faces and face_task_states but not the library tables; a task
            // counts as changed only if a row really went.
            if (std::strstr(sql, "face_task_") && q.numRowsAffected() > 0)
                change.tasks = true;
        }
        change.members.push_back(id);
    }
    // The root loses whatever member is deleted, though no link row says so.
    if (!ids.empty())
        change.libs.insert(CFaceStore::kRootLib);
    // Runs once after the loop. Pictures are shared, so one may go only when no remaining member
    // refers to it.
    QSqlQuery gc(db);
    return run(db, gc,
               QStringLiteral("DELETE FROM face_pictures WHERE NOT EXISTS"
                              " (SELECT 1 FROM face_members m WHERE m.pic_id = face_pictures.id)"),
               {}, __LINE__, "face pictures unused");
}

// The character check sees the raw text, the length check the trimmed one: " Lobby " is stored as
// "Lobby" and counts 5. A name that is empty after trimming fails like one that is too long.
int checkLibName(const QString& raw, QString& name)
{
    name = raw.trimmed();
    if (const int rc = SvcNames::Check(raw, "m_strLibName"))
        return rc;
    if (name.isEmpty() || name.size() > CFaceStore::kMaxLibNameLength)
        return SVC_ERR_FAILED;
    return SVC_OK;
}

// exceptId leaves a library's own row out, so renaming it to its present name is no clash.
// AddLibrary passes 0, since a new library has no row yet.
bool nameTaken(QSqlDatabase& db, const QString& name, qint64 exceptId, bool& taken)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT 1 FROM face_libs WHERE name = ? AND id <> ?"), {name, exceptId},
             __LINE__, "face library name"))
        return false;
    taken = q.next();
    return true;
}

// Writes the member's custom values 1..5 (empty values are removed).
bool writeValues(QSqlDatabase& db, qint64 memberId, const std::map<qint64, std::string>& values)
{
    // Replaces the whole set: an attribute that is absent from values loses its stored value too.
    QSqlQuery del(db);
    if (!run(db, del, QStringLiteral("DELETE FROM face_member_values WHERE member_id = ?"), {memberId}, __LINE__,
             "face values"))
        return false;
    for (const auto& v : values) {
        if (v.first < 1 || v.first > 5 || v.second.empty())
            continue;
        QSqlQuery ins(db);
        if (!run(db, ins,
                 QStringLiteral("INSERT INTO face_member_values (member_id, property_id, value) VALUES (?, ?, ?)"),
                 {memberId, v.first, text(v.second)}, __LINE__, "face value"))
            return false;
    }
    return true;
}

// What pictures are shared by: the SHA-256 of the bytes, or the seeds of a
// portrait kept as its seeds (data null).
QByteArray pictureDigest(const QByteArray& data, quint64 identity, quint64 rendering, int gender)
{
    // Null and empty differ: null means a portrait kept as seeds, and the digest is made from
    // those and the gender. The "gen:" prefix keeps such a text apart from the 32 raw bytes of a
    // hash.
    if (data.isNull())
        return QByteArray("gen:") + FacePortrait::CommentText(identity, rendering) + ":" + QByteArray::number(gender);
    // SHA-256 through OpenSSL, which uses the processor's SHA instructions
    // where it has them. Fetched once: a fetch per call costs a lookup.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    QByteArray digest(32, Qt::Uninitialized);
    unsigned int length = 0;
    // If OpenSSL cannot provide the digest, Qt computes it. Both are SHA-256 over the same bytes,
    // so pictures stored either way still match each other.
    if (!sha256
        || !EVP_Digest(data.constData(), static_cast<size_t>(data.size()),
                       reinterpret_cast<unsigned char*>(digest.data()), &length, sha256, nullptr)
        || length != 32)
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    return digest;
}

// Checks a picture and writes it: 0 with its id, or its check's code.
int storePicture(QSqlDatabase& db, const QByteArray& data, qint64& pictureId)
{
    FaceFeature::Vector v;
    bool generated = false;
    quint64 identity = 0, rendering = 0;
    // Examine decides whether the picture is accepted and also yields the feature vector; its code
    // is handed on unchanged, and nothing is stored for a refused picture.
    const int rc = FaceFeature::Examine(data, v, &generated, &identity, &rendering);
    if (rc != SVC_OK)
        return rc;
    QString error;
    // The seeds go in only for a generated portrait and are 0 otherwise, which InsertPicture
    // stores as NULL. The bytes are kept in both cases, so the digest comes from them.
    if (!CFaceStore::InsertPicture(db, data, generated ? identity : 0, generated ? rendering : 0,
                                   FaceFeature::Pack(v), pictureId, error))
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

} // namespace

// Drops earlier results and gives every id the same code, then returns that code so a caller can
// fail a batch in one statement.
int CFaceStore::FailAll(const std::list<qint64>& ids, int rc, std::list<CBatchTaskResult>& results)
{
    results.clear();
    for (qint64 id : ids) {
        CBatchTaskResult res;
        res.lId = id;
        res.nResult = rc;
        results.push_back(res);
    }
    return rc;
}

// Faces still to be added have no id, so index and name tell the caller which one a result belongs
// to.
int CFaceStore::FailAll(const std::list<CFaceInfo>& faces, int rc, std::list<CBatchTaskResult>& results)
{
    results.clear();
    for (const CFaceInfo& face : faces) {
        CBatchTaskResult res;
        res.lIndex = face.m_lIndex;
        res.strName = face.m_strName;
        res.nResult = rc;
        results.push_back(res);
    }
    return rc;
}

void CFaceStore::SetLimits(qint64 perLibrary, qint64 total)
{
    // SetLimits(0, 50) gives 100000 per library and 50 in all. The limits are tested only when
    // members are added or assigned; lowering them removes nobody.
    g_libLimit = perLibrary > 0 ? perLibrary : 100000;
    g_totalLimit = total > 0 ? total : 300000;
}

qint64 CFaceStore::LibraryLimit()
{
    return g_libLimit;
}

qint64 CFaceStore::TotalLimit()
{
    return g_totalLimit;
}

int CFaceStore::Libraries(CStore& store, std::list<CFaceLibInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    return readLibraries(db, QString(), {}, out);
}

int CFaceStore::Library(CStore& store, qint64 libId, CFaceLibInfo& out)
{
    out = CFaceLibInfo();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    std::list<CFaceLibInfo> found;
    return OnlyRecord(readLibraries(db, QStringLiteral("WHERE l.id = ?"), {libId}, found), found, out);
}

int CFaceStore::AddLibrary(CStore& store, CFaceLibInfo& lib)
{
    QString name;
    int rc = checkLibName(lib.m_strLibName, name);
    if (rc != SVC_OK)
        return rc;
    qint64 newId = 0;
    // The name test, the choice of id and the insert share one write transaction, so no other
    // writer can take the name or the id in between.
    rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        bool taken = false;
        if (!nameTaken(db, name, 0, taken))
            return int(SVC_ERR_DB_OPERATE);
        if (taken)
            return int(SVC_ERR_NAME_EXISTS);
        qint64 top = 0;
        if (!countOf(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM face_libs"), {}, top, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        // One above the highest id, but never below kFirstLibId: with a highest id of 7 from a
        // site the new library gets 2147483649, with 2147483649 it gets 2147483650. If the highest
        // library is deleted, its id is given out again.
        newId = std::max(top + 1, kFirstLibId);
        QSqlQuery q(db);
        if (!run(db, q, QStringLiteral("INSERT INTO face_libs (id, name) VALUES (?, ?)"), {newId, name}, __LINE__,
                 "face library add"))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
    // The caller's record changes only after the transaction succeeded; on failure it keeps what
    // was passed in.
    if (rc == SVC_OK) {
        lib.m_lLibId = newId;
        lib.m_strLibName = name;
        lib.m_nFaceCount = 0;
        lib.m_bMonitor = false;
    }
    return rc;
}

int CFaceStore::RenameLibrary(CStore& store, CFaceLibInfo& lib)
{
    // The root keeps its name: it is refused before the store is touched.
    if (lib.m_lLibId == kRootLib)
        return SVC_ERR_INVALID_PARAM;
    QString name;
    int rc = checkLibName(lib.m_strLibName, name);
    if (rc != SVC_OK)
        return rc;
    rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        bool exists = false, taken = false;
        if (!libraryExists(db, lib.m_lLibId, exists))
            return int(SVC_ERR_DB_OPERATE);
        if (!exists)
            return int(SVC_ERR_NOT_FOUND);
        // Passing the library's own id lets a rename to the same name, or one that differs only in
        // outer blanks, succeed.
        if (!nameTaken(db, name, lib.m_lLibId, taken))
            return int(SVC_ERR_DB_OPERATE);
        if (taken)
            return int(SVC_ERR_NAME_EXISTS);
        QSqlQuery q(db);
        if (!run(db, q, QStringLiteral("UPDATE face_libs SET name = ? WHERE id = ?"), {name, lib.m_lLibId},
                 __LINE__, "face library rename"))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
    if (rc == SVC_OK)
        lib.m_strLibName = name;
    return rc;
}

// For the root this deletes all members but keeps the root itself. For another library it removes
// the library and its links, and the members too when withFaces is set; otherwise they stay in the
// root and in their other libraries, and change stays empty.
int CFaceStore::DeleteLibrary(CStore& store, qint64 libId, bool withFaces, CFaceChange& change)
{
    change = CFaceChange();
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        bool exists = false;
        if (!libraryExists(db, libId, exists))
            return int(SVC_ERR_DB_OPERATE);
        if (!exists)
            return int(SVC_ERR_NOT_FOUND);
        std::vector<qint64> ids;
        if (libId == kRootLib) {
            // Emptying the root deletes every member: not while a task in
            // use names any of them.
            qint64 used = 0;
            // kMonitorSql refers to m.id, so the members table must carry the alias m in any
            // statement that uses it.
            if (!countOf(db,
                         QStringLiteral("SELECT COUNT(*) FROM face_members m WHERE %1").arg(QLatin1String(kMonitorSql)),
                         {}, used, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            if (used > 0)
                return int(SVC_ERR_MEMBERS_IN_USE);
            QSqlQuery q(db);
            if (!run(db, q, QStringLiteral("SELECT id FROM face_members ORDER BY id"), {}, __LINE__, "face members"))
                return int(SVC_ERR_DB_OPERATE);
            while (q.next())
                ids.push_back(q.value(0).toLongLong());
            if (!deleteMembersTx(db, ids, change))
                return int(SVC_ERR_DB_OPERATE);
            // Leaves before the deletes at the end, which would remove the root's own row.
            return int(SVC_OK);
        }
        bool named = false;
        // false asks for any task, so one that is switched off blocks the deletion as well; only
        // LibraryInUse limits itself to tasks in use.
        if (!libraryNamedByTask(db, libId, false, named))
            return int(SVC_ERR_DB_OPERATE);
        if (named)
            return int(SVC_ERR_LIBRARY_IN_USE);
        if (withFaces) {
            QSqlQuery q(db);
            if (!run(db, q, QStringLiteral("SELECT member_id FROM face_lib_members WHERE lib_id = ? ORDER BY member_id"),
                     {libId}, __LINE__, "face library members"))
                return int(SVC_ERR_DB_OPERATE);
            while (q.next())
                ids.push_back(q.value(0).toLongLong());
            // These members are deleted altogether, so the other libraries they belonged to also
            // land in change.libs.
            if (!deleteMembersTx(db, ids, change))
                return int(SVC_ERR_DB_OPERATE);
            // The library is about to vanish, so it is not reported as changed; what remains are
            // the root and the members' other libraries.
            change.libs.erase(libId);
        }
        // Links go before the library, so none is left naming an id that AddLibrary might give out
        // again.
        for (const char* sql : {"DELETE FROM face_lib_members WHERE lib_id = ?", "DELETE FROM face_libs WHERE id = ?"}) {
            QSqlQuery q(db);
            if (!run(db, q, QLatin1String(sql), {libId}, __LINE__, "face library delete"))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
}

int CFaceStore::LibraryInUse(CStore& store, qint64 libId, bool& inUse)
{
    inUse = false;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    return libraryNamedByTask(db, libId, true, inUse) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

// Counts the matches, picks the ids of one page, then reads full records for those ids only, so
// pictures outside the page are neither loaded nor drawn. With wantPage false only the total is
// wanted. total and out are set at the very end, so a failure leaves 0 and an empty list.
int CFaceStore::Query(CStore& store, qint64 libId, const CAlarmQueryCond& cond, bool wantPage, int& total,
                      std::list<CFaceInfo>& out)
{
    total = 0;
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // Separates an unknown library, which is an error, from an empty one, which gives success and
    // a total of 0.
    bool exists = false;
    if (!libraryExists(db, libId, exists))
        return SVC_ERR_DB_OPERATE;
    if (!exists)
        return SVC_ERR_NOT_FOUND;
    QString from, idColumn;
    QVariantList values;
    const int rc = memberFilter(libId, cond, from, values, idColumn);
    if (rc != SVC_OK)
        return rc;
    qint64 count = 0;
    // Uses the same clauses and values as the page, so the total and the rows follow the same
    // criteria.
    if (!countOf(db, QStringLiteral("SELECT COUNT(*)") + from, values, count, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // A request for more than kMaxPageCount is cut down silently; 0 or less yields just the total.
    const qint64 want = std::min<qint64>(cond.nCount, kMaxPageCount);
    std::list<CFaceInfo> page;
    // A start at or past the end needs no query. With 45 matches, start 40 and count 20 the page
    // holds the last 5.
    if (wantPage && want > 0 && qint64(cond.nStart) < count) {
        QSqlQuery q(db);
        QVariantList pageValues = values;
        // LIMIT and OFFSET are the last placeholders, so their values follow those of the filter,
        // count before start.
        pageValues << want << qint64(cond.nStart);
        // Ordering by the id keeps pages from overlapping or skipping members while the data stays
        // the same.
        if (!run(db, q,
                 QStringLiteral("SELECT %1%2 ORDER BY %1 LIMIT ? OFFSET ?").arg(idColumn, from),
                 pageValues, __LINE__, "face member page"))
            return SVC_ERR_DB_OPERATE;
        std::vector<qint64> ids;
        while (q.next())
            ids.push_back(q.value(0).toLongLong());
        if (readMembers(db, ids, page) != SVC_OK)
            return SVC_ERR_DB_OPERATE;
    }
    // The count is 64-bit and total an int, so a larger count is capped instead of wrapping to a
    // negative number.
    total = static_cast<int>(std::min<qint64>(count, INT_MAX));
    out.swap(page);
    return SVC_OK;
}

int CFaceStore::Member(CStore& store, qint64 faceId, CFaceInfo& out)
{
    out = CFaceInfo();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    std::list<CFaceInfo> found;
    return OnlyRecord(readMembers(db, {faceId}, found), found, out);
}

// Overwrites name, gender, birthday, origin, picture and custom values. The ID type, ID number and
// library links are not part of the update, so differing ones in face are ignored.
int CFaceStore::EditMember(CStore& store, const CFaceInfo& face)
{
    if (const int rc = SvcNames::Check(face.m_strName, "m_strName"))
        return rc;
    const QString name = QString::fromStdString(face.m_strName).trimmed();
    if (name.isEmpty())
        return SVC_ERR_FAILED;
    if (name.size() > kFaceNameMaxLength)
        return SVC_ERR_INVALID_PARAM;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery cur(db);
        if (!run(db, cur,
                 QStringLiteral("SELECT m.pic_id, p.data, p.identity, p.rendering, p.gender FROM face_members m"
                                " LEFT JOIN face_pictures p ON p.id = m.pic_id WHERE m.id = ?"),
                 {face.m_lFaceId}, __LINE__, "face member"))
            return int(SVC_ERR_DB_OPERATE);
        if (!cur.next())
            return int(SVC_ERR_NOT_FOUND);
        // Starts as the present picture, possibly NULL, and is written back as it is unless a new
        // picture is stored below.
        QVariant pictureId = cur.value(0);
        // A null picture means leave it alone. An empty but non-null one is a value and goes on to
        // the comparison.
        if (!face.m_byPicData.isNull()) {
            // A portrait kept as seeds is drawn as readMembers draws it, so the comparison is with
            // what a reader of this member was given.
            QByteArray stored;
            if (!pictureId.isNull())
                stored = !cur.value(1).isNull() ? cur.value(1).toByteArray()
                                                : FacePortrait::Render(cur.value(2).toULongLong(),
                                                                       cur.value(3).toULongLong(), cur.value(4).toInt());
            // Equal bytes skip the examination and the storing, and the member keeps its row. This
            // also keeps a seeded portrait as seeds when it is sent back unchanged.
            if (pictureId.isNull() || stored != face.m_byPicData) {
                qint64 newPicture = 0;
                const int rc = storePicture(db, face.m_byPicData, newPicture);
                if (rc != SVC_OK)
                    return rc;
                pictureId = newPicture;
            }
        }
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("UPDATE face_members SET name = ?, name_key = ?, gender = ?, birthday = ?,"
                                " nationality = ?, province = ?, city = ?, pic_name = ?, pic_id = ? WHERE id = ?"),
                 {name, nameKey(name), face.m_nGender, text(face.m_strBirthday), text(face.m_strNationality),
                  text(face.m_strProvince), text(face.m_strCity), text(face.m_strPicName), pictureId, face.m_lFaceId},
                 __LINE__, "face member edit"))
            return int(SVC_ERR_DB_OPERATE);
        // The map is taken as the complete set, so an edit that brings no values clears those
        // stored.
        if (!writeValues(db, face.m_lFaceId, face.m_mapCustomValue))
            return int(SVC_ERR_DB_OPERATE);
        // The former picture may have lost its last member; it must be tested after the update,
        // while the row no longer points at it.
        QSqlQuery gc(db);
        if (!run(db, gc,
                 QStringLiteral("DELETE FROM face_pictures WHERE NOT EXISTS"
                                " (SELECT 1 FROM face_members m WHERE m.pic_id = face_pictures.id)"),
                 {}, __LINE__, "face pictures unused"))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

// Adds what it can: a member that fails a check gets its own code and the rest go on, while a
// database error undoes the batch and gives everyone that code. The ids given out are in results
// and change; faces itself is not altered.
int CFaceStore::AddMembers(CStore& store, qint64 libId, std::list<CFaceInfo>& faces,
                           std::list<CBatchTaskResult>& results, CFaceChange& change, const LogInTx& log)
{
    bool logged = false;
    results.clear();
    change = CFaceChange();
    std::list<CBatchTaskResult> answers;
    std::list<qint64> added;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        // Cleared inside the lambda too, so a run of it never starts with answers from an earlier
        // one.
        answers.clear();
        added.clear();
        bool exists = false;
        if (!libraryExists(db, libId, exists))
            return int(SVC_ERR_DB_OPERATE);
        if (!exists)
            return int(SVC_ERR_NOT_FOUND);
        qint64 inLib = 0, all = 0, nextId = 0;
        QString error;
        // Counts and next id are read once and then carried along in memory; that holds because
        // this transaction is the only writer meanwhile.
        if (!libraryCount(db, libId, inLib) || !libraryCount(db, kRootLib, all) || !NextMemberId(db, nextId, error))
            return int(SVC_ERR_DB_OPERATE);
        for (const CFaceInfo& face : faces) {
            CBatchTaskResult res;
            res.lIndex = face.m_lIndex;
            res.strName = face.m_strName;
            const QString name = QString::fromStdString(face.m_strName).trimmed();
            const QString idNo = IdKey::Normal(QString::fromStdString(face.m_strIdNo));
            // The order of the tests decides which code a member with several faults gets: name
            // first, then a missing ID number, then its form.
            int code = [&]() -> int {
                if (const int rc = SvcNames::Check(face.m_strName, "m_strName"))
                    return rc;
                if (name.isEmpty())
                    return SVC_ERR_FAILED;
                if (name.size() > kFaceNameMaxLength)
                    return SVC_ERR_INVALID_PARAM;
                if (idNo.isEmpty())
                    return SVC_ERR_EMPTY_ID_NO;
                return IdNumber::Check(QString::fromStdString(face.m_strIdNo));
            }();
            if (code == SVC_OK) {
                // Numbers a reader takes for the same are one.
                CStoreQuery dup(db, QStringLiteral("SELECT 1 FROM face_member_keys WHERE id_type = ? AND id_key = ?"
                                                   " LIMIT 1"));
                // The type is part of the lookup, so the same number under another ID type is no
                // clash.
                if (!dup.Run({face.m_nIdType, IdKey::Key(idNo)}, kSource, __LINE__, "face id number"))
                    return int(SVC_ERR_DB_OPERATE);
                if (dup->next())
                    code = SVC_ERR_ID_NO_EXISTS;
            }
            // all grows with each insert: at 299999 of 300000 one more member passes and the next
            // is refused, in the middle of the batch.
            if (code == SVC_OK && all >= TotalLimit())
                code = SVC_ERR_FACES_FULL;
            // The root is bound by the total only, not by the limit of a library.
            if (code == SVC_OK && libId != kRootLib && inLib >= LibraryLimit())
                code = SVC_ERR_LIBRARY_FULL;
            qint64 pictureId = 0;
            // Comes after the cheaper tests, so a member already refused leaves no picture behind.
            // Without a picture the id stays 0, which Write stores as NULL.
            if (code == SVC_OK && !face.m_byPicData.isEmpty())
                code = storePicture(db, face.m_byPicData, pictureId);
            // A database error is nobody's own fault and ends the batch; returning it here makes
            // the transaction fail as a whole.
            if (code == SVC_ERR_DB_OPERATE)
                return code;
            if (code == SVC_OK) {
                SeedMember m;
                m.face = face;
                m.face.m_lFaceId = nextId;
                m.face.m_strName = name.toStdString();
                m.face.m_strIdNo = idNo.toStdString();
                // The libraries in the caller's record are ignored: the new member is linked to
                // libId only, or to none when that is the root.
                m.face.m_listLibId.clear();
                if (libId != kRootLib)
                    m.face.m_listLibId.push_back(libId);
                m.lPictureId = pictureId;
                if (!InsertMember(db, m, error))
                    return int(SVC_ERR_DB_OPERATE);
                res.lId = res.lResultId = nextId;
                added.push_back(nextId);
                ++nextId;
                ++all;
                ++inLib;
            }
            res.nResult = code;
            answers.push_back(res);
        }
        logged = false;
        // The log entry is written on the same connection, before the commit, so it stands or
        // falls with the members it reports.
        if (log) {
            int first = SVC_OK;
            for (const CBatchTaskResult& r : answers) {
                if (r.nResult != SVC_OK) {
                    first = r.nResult;
                    break;
                }
            }
            // Success is logged as soon as one member was added; only when none was does the entry
            // carry the first failure.
            logged = log(db, added.empty() ? first : int(SVC_OK), added);
        }
        return int(SVC_OK);
    });
    // Replaces the answers gathered so far, because none of the members they call added is stored
    // after a failed transaction.
    if (rc != SVC_OK)
        return FailAll(faces, rc, results);
    results.swap(answers);
    change.logged = logged;
    change.members = added;
    if (!added.empty()) {
        change.libs.insert(kRootLib);
        change.libs.insert(libId);
    }
    // The first failure becomes the return code although others may have been added. With three
    // faces and the second a duplicate, results read OK, SVC_ERR_ID_NO_EXISTS, OK, the call
    // returns that error and change.members holds two ids. Callers must therefore look at change,
    // not only at the code.
    for (const CBatchTaskResult& r : results) {
        if (r.nResult != SVC_OK)
            return r.nResult;
    }
    return SVC_OK;
}

int CFaceStore::DeleteMembers(CStore& store, const std::list<qint64>& ids, std::list<CBatchTaskResult>& results,
                              CFaceChange& change)
{
    change = CFaceChange();
    results.clear();
    std::list<CBatchTaskResult> answers;
    int first = SVC_OK;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        answers.clear();
        first = SVC_OK;
        std::vector<qint64> found;
        // Unknown ids are marked and left out of found; the others are still deleted, and the
        // first such code is what the call returns.
        for (qint64 id : ids) {
            CBatchTaskResult res;
            res.lId = id;
            QSqlQuery q(db);
            if (!run(db, q, QStringLiteral("SELECT 1 FROM face_members WHERE id = ?"), {id}, __LINE__, "face member"))
                return int(SVC_ERR_DB_OPERATE);
            if (q.next())
                found.push_back(id);
            else
                res.nResult = SVC_ERR_NOT_FOUND;
            if (res.nResult != SVC_OK && first == SVC_OK)
                first = res.nResult;
            answers.push_back(res);
        }
        return deleteMembersTx(db, found, change) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
    // Nothing was deleted after a failure, so changes collected on the way are dropped as well.
    if (rc != SVC_OK) {
        change = CFaceChange();
        return CFaceStore::FailAll(ids, rc, results);
    }
    results.swap(answers);
    if (change.members.empty())
        change.libs.clear();
    return first;
}

namespace {

// Adds or removes links of one library. Asking for a state that already holds, such as assigning a
// linked member, succeeds without a write and is not listed in change.members, so change names
// only real changes.
int changeLinks(CStore& store, const std::list<qint64>& ids, qint64 libId, bool add,
                std::list<CBatchTaskResult>& results, CFaceChange& change)
{
    change = CFaceChange();
    results.clear();
    std::list<CBatchTaskResult> answers;
    int first = SVC_OK;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        answers.clear();
        first = SVC_OK;
        change = CFaceChange();
        bool exists = false;
        if (!libraryExists(db, libId, exists))
            return int(SVC_ERR_DB_OPERATE);
        if (!exists)
            return int(SVC_ERR_NOT_FOUND);
        qint64 inLib = 0;
        if (!libraryCount(db, libId, inLib))
            return int(SVC_ERR_DB_OPERATE);
        for (qint64 id : ids) {
            CBatchTaskResult res;
            res.lId = id;
            QSqlQuery q(db);
            // One row gives both the name for the result and whether the link exists; no row at
            // all means the member does not exist.
            if (!run(db, q,
                     QStringLiteral("SELECT name, EXISTS (SELECT 1 FROM face_lib_members WHERE lib_id = ? AND member_id = ?)"
                                    " FROM face_members WHERE id = ?"),
                     {libId, id, id}, __LINE__, "face member link"))
                return int(SVC_ERR_DB_OPERATE);
            if (!q.next()) {
                res.nResult = SVC_ERR_NOT_FOUND;
            } else {
                res.strName = q.value(0).toString().toStdString();
                const bool linked = q.value(1).toInt() != 0;
                if (add && !linked) {
                    // Tested against the running count: with 99999 of 100000 taken, two new
                    // members give one link and one SVC_ERR_LIBRARY_FULL. Members already linked
                    // do not reach this test and never fail for a full library.
                    if (inLib >= CFaceStore::LibraryLimit()) {
                        res.nResult = SVC_ERR_LIBRARY_FULL;
                    } else {
                        QSqlQuery ins(db);
                        if (!run(db, ins, QStringLiteral("INSERT INTO face_lib_members (lib_id, member_id) VALUES (?, ?)"),
                                 {libId, id}, __LINE__, "face member assign"))
                            return int(SVC_ERR_DB_OPERATE);
                        ++inLib;
                        change.members.push_back(id);
                    }
                } else if (!add && linked) {
                    QSqlQuery del(db);
                    if (!run(db, del, QStringLiteral("DELETE FROM face_lib_members WHERE lib_id = ? AND member_id = ?"),
                             {libId, id}, __LINE__, "face member remove"))
                        return int(SVC_ERR_DB_OPERATE);
                    change.members.push_back(id);
                }
            }
            if (res.nResult != SVC_OK && first == SVC_OK)
                first = res.nResult;
            answers.push_back(res);
        }
        return int(SVC_OK);
    });
    if (rc != SVC_OK) {
        change = CFaceChange();
        return CFaceStore::FailAll(ids, rc, results);
    }
    results.swap(answers);
    // Only this library is reported; a member's place in the root does not change with its links.
    if (!change.members.empty())
        change.libs.insert(libId);
    return first;
}

} // namespace

int CFaceStore::AssignMembers(CStore& store, const std::list<qint64>& ids, qint64 libId,
                              std::list<CBatchTaskResult>& results, CFaceChange& change)
{
    if (libId == kRootLib) {
        // Every member is in the root already.
        std::list<CBatchTaskResult> answers;
        // Member resets the record before each lookup, so an id that is not found gets an empty
        // name and not that of the one before.
        CFaceInfo face;
        int first = SVC_OK;
        for (qint64 id : ids) {
            CBatchTaskResult res;
            res.lId = id;
            const int rc = Member(store, id, face);
            res.nResult = rc;
            res.strName = face.m_strName;
            if (rc != SVC_OK && first == SVC_OK)
                first = rc;
            answers.push_back(res);
        }
        results.swap(answers);
        // No row was written, so the change is empty even when every id was found.
        change = CFaceChange();
        return first;
    }
    return changeLinks(store, ids, libId, true, results, change);
}

int CFaceStore::UnassignMembers(CStore& store, const std::list<qint64>& ids, qint64 libId,
                                std::list<CBatchTaskResult>& results, CFaceChange& change)
{
    if (libId == kRootLib) {
        // Leaving the root is deletion: BatchFaceDelete.
        change = CFaceChange();
        return FailAll(ids, SVC_ERR_INVALID_PARAM, results);
    }
    return changeLinks(store, ids, libId, false, results, change);
}

// Gives the stored attributes in ascending id; Property and MissingProperties search this list
// instead of asking the table again for each id.
int CFaceStore::Properties(CStore& store, std::list<CCustomProperty>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q, QStringLiteral("SELECT id, enable, name FROM face_properties ORDER BY id"), {});
    if (rc != SVC_OK)
        return rc;
    ReadRows(q, out, [](QSqlQuery& row) {
        CCustomProperty p;
        p.m_lPropertyId = row.value(0).toLongLong();
        p.m_nEnable = row.value(1).toInt();
        p.m_strName = row.value(2).toString().toStdString();
        return p;
    });
    return SVC_OK;
}

int CFaceStore::Property(CStore& store, qint64 id, CCustomProperty& out)
{
    out = CCustomProperty();
    std::list<CCustomProperty> all;
    const int rc = Properties(store, all);
    if (rc != SVC_OK)
        return rc;
    for (const CCustomProperty& p : all) {
        if (p.m_lPropertyId == id) {
            out = p;
            return SVC_OK;
        }
    }
    return SVC_ERR_NOT_FOUND;
}

int CFaceStore::EditProperty(CStore& store, const CCustomProperty& prop)
{
    if (const int rc = SvcNames::Check(prop.m_strName, "m_strName"))
        return rc;
    const QString name = QString::fromStdString(prop.m_strName).trimmed();
    // Too long a name is refused here, whereas InitProperties cuts it to 20.
    if (name.isEmpty() || name.size() > 20)
        return SVC_ERR_FAILED;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!run(db, q, QStringLiteral("UPDATE face_properties SET enable = ?, name = ? WHERE id = ?"),
                 {prop.m_nEnable ? 1 : 0, name, prop.m_lPropertyId}, __LINE__, "face attribute"))
            return int(SVC_ERR_DB_OPERATE);
        // An update that matches no row is no SQL error, so the affected count is what reveals an
        // unknown id. SQLite counts matched rows even when the values stay the same.
        return q.numRowsAffected() > 0 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
    });
}

// A plain read that tells whether InitProperties would have anything to insert, so a caller can
// find out without a write transaction. Ids outside 1 to 5 are passed over here as they are there.
int CFaceStore::MissingProperties(CStore& store, const std::list<CCustomProperty>& props, bool& missing)
{
    missing = false;
    std::list<CCustomProperty> all;
    const int rc = Properties(store, all);
    if (rc != SVC_OK)
        return rc;
    for (const CCustomProperty& p : props) {
        if (p.m_lPropertyId < 1 || p.m_lPropertyId > 5)
            continue;
        bool stored = false;
        for (const CCustomProperty& s : all)
            stored = stored || s.m_lPropertyId == p.m_lPropertyId;
        missing = missing || !stored;
    }
    return SVC_OK;
}

int CFaceStore::InitProperties(CStore& store, const std::list<CCustomProperty>& props, std::list<qint64>& added)
{
    added.clear();
    // The names are all checked before the transaction starts, so one bad name means no attribute
    // is written.
    for (const CCustomProperty& p : props) {
        if (const int rc = SvcNames::Check(p.m_strName, "m_strName"))
            return rc;
    }
    std::list<qint64> done;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        done.clear();
        for (const CCustomProperty& p : props) {
            if (p.m_lPropertyId < 1 || p.m_lPropertyId > 5)
                continue;
            // Trimmed first and then cut, so outer blanks use up none of the 20 characters. If
            // nothing is left, id 3 becomes "Attribute3".
            QString name = QString::fromStdString(p.m_strName).trimmed().left(20);
            if (name.isEmpty())
                name = QStringLiteral("Attribute%1").arg(p.m_lPropertyId);
            QSqlQuery q(db);
            // OR IGNORE keeps an attribute that is already stored, with its name and enable flag.
            // The affected count is then 0, which keeps it out of added.
            if (!run(db, q, QStringLiteral("INSERT OR IGNORE INTO face_properties (id, enable, name) VALUES (?, ?, ?)"),
                     {p.m_lPropertyId, p.m_nEnable ? 1 : 0, text(name)}, __LINE__, "face attribute init"))
                return int(SVC_ERR_DB_OPERATE);
            if (q.numRowsAffected() > 0)
                done.push_back(p.m_lPropertyId);
        }
        return int(SVC_OK);
    });
    if (rc == SVC_OK)
        added.swap(done);
    return rc;
}

namespace {

// Reads all task rows first and then two lists for each, so the queries grow with the number of
// tasks. where is pasted into the statement and must be fixed text.
int readTasks(CStore& store, const QString& where, const QVariantList& values, std::list<CFaceTaskInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT id, name, remarks, status, alarm_type, start_time, end_time, lib_id"
                            " FROM face_tasks %1 ORDER BY id")
                 .arg(where),
             values, __LINE__, "face tasks"))
        return SVC_ERR_DB_OPERATE;
    std::list<CFaceTaskInfo> tasks;
    while (q.next()) {
        CFaceTaskInfo t;
        t.m_lTaskId = q.value(0).toLongLong();
        t.m_strTaskName = q.value(1).toString().toStdString();
        t.m_strRemarks = q.value(2).toString().toStdString();
        t.m_nStatus = q.value(3).toInt();
        t.m_nAlarmType = q.value(4).toInt();
        t.m_nStartTime = q.value(5).toInt();
        t.m_nEndTime = q.value(6).toInt();
        t.m_lLibId = q.value(7).toLongLong();
        tasks.push_back(t);
    }
    for (CFaceTaskInfo& t : tasks) {
        QSqlQuery faces(db);
        // The LEFT JOIN keeps a face whose member row is gone, with an empty name, so the list
        // shows what the task names.
        if (!run(db, faces,
                 QStringLiteral("SELECT f.member_id, COALESCE(m.name, '') FROM face_task_faces f"
                                " LEFT JOIN face_members m ON m.id = f.member_id WHERE f.task_id = ?"
                                " ORDER BY f.member_id"),
                 {t.m_lTaskId}, __LINE__, "face task faces"))
            return SVC_ERR_DB_OPERATE;
        while (faces.next())
            t.m_mapFace[faces.value(0).toLongLong()] = faces.value(1).toString().toStdString();
        QSqlQuery devs(db);
        // sort_order gives the devices back in the order they were given to the task; dev_id only
        // settles ties.
        if (!run(db, devs,
                 QStringLiteral("SELECT dev_id FROM face_task_devices WHERE task_id = ? ORDER BY sort_order, dev_id"),
                 {t.m_lTaskId}, __LINE__, "face task devices"))
            return SVC_ERR_DB_OPERATE;
        while (devs.next())
            t.m_listDevId.push_back(devs.value(0).toLongLong());
    }
    out.swap(tasks);
    return SVC_OK;
}

} // namespace

int CFaceStore::Tasks(CStore& store, std::list<CFaceTaskInfo>& out)
{
    return readTasks(store, QString(), {}, out);
}

int CFaceStore::Task(CStore& store, qint64 taskId, CFaceTaskInfo& out)
{
    out = CFaceTaskInfo();
    std::list<CFaceTaskInfo> found;
    return OnlyRecord(readTasks(store, QStringLiteral("WHERE id = ?"), {taskId}, found), found, out);
}

// Gives the total and, if out is set, one page of members with their state on each device of the
// task. A null out, or a count of 0 or less, asks for the total alone.
int CFaceStore::TaskMembers(CStore& store, qint64 taskId, int start, int count, int& total,
                            std::list<CFaceTaskConfigMemberInfo>* out)
{
    total = 0;
    if (out)
        out->clear();
    CFaceTaskInfo task;
    int rc = Task(store, taskId, task);
    if (rc != SVC_OK)
        return rc;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // A library task monitors the library's members now, a face task its faces.
    QString from;
    QVariantList values;
    // A library wins over the task's own faces: those are read only when the task names no
    // library.
    if (task.m_lLibId == kRootLib) {
        from = QStringLiteral(" FROM face_members m");
    } else if (task.m_lLibId > 0) {
        from = QStringLiteral(" FROM face_lib_members lm JOIN face_members m ON m.id = lm.member_id WHERE lm.lib_id = ?");
        values << task.m_lLibId;
    } else {
        from = QStringLiteral(" FROM face_task_faces f JOIN face_members m ON m.id = f.member_id WHERE f.task_id = ?");
        values << taskId;
    }
    qint64 n = 0;
    if (!countOf(db, QStringLiteral("SELECT COUNT(*)") + from, values, n, __LINE__))
        return SVC_ERR_DB_OPERATE;
    total = static_cast<int>(std::min<qint64>(n, INT_MAX));
    // total is already set here, so a page past the end still tells how many members there are.
    if (!out || count <= 0 || start >= total)
        return SVC_OK;
    QSqlQuery q(db);
    QVariantList pageValues = values;
    pageValues << std::min(count, int(kMaxPageCount)) << start;
    if (!run(db, q, QStringLiteral("SELECT m.id, m.name%1 ORDER BY m.id LIMIT ? OFFSET ?").arg(from), pageValues,
             __LINE__, "face task members"))
        return SVC_ERR_DB_OPERATE;
    std::list<CFaceTaskConfigMemberInfo> members;
    while (q.next()) {
        CFaceTaskConfigMemberInfo m;
        m.m_lMemberId = q.value(0).toLongLong();
        m.m_strMemberName = q.value(1).toString().toStdString();
        members.push_back(m);
    }
    for (CFaceTaskConfigMemberInfo& m : members) {
        // A member is active only when each device of the task reports a status other than 0:
        // states 1 and 1 give 1, states 1 and 0 give 0. A task without devices starts from false,
        // so its members show 0.
        bool allActive = !task.m_listDevId.empty();
        for (qint64 devId : task.m_listDevId) {
            CFaceTaskConfigDevInfo dev;
            dev.m_lDevId = devId;
            CDeviceBean bean;
            // A device the store does not know keeps its id and an empty name; the listing goes
            // on.
            if (store.Device(devId, bean) == SVC_OK)
                dev.m_strDevName = bean.strName;
            QSqlQuery st(db);
            if (!run(db, st,
                     QStringLiteral("SELECT status FROM face_task_states WHERE task_id = ? AND member_id = ? AND dev_id = ?"),
                     {taskId, m.m_lMemberId, devId}, __LINE__, "face task state"))
                return SVC_ERR_DB_OPERATE;
            // Without a state row the member was not deployed to that device, which counts as 0.
            dev.m_nStatus = st.next() ? st.value(0).toInt() : 0;
            allActive = allActive && dev.m_nStatus != 0;
            m.m_listDevInfo.push_back(dev);
        }
        m.m_nStatus = allActive ? 1 : 0;
    }
    out->swap(members);
    return SVC_OK;
}

// For pictures stored as bytes, where the digest comes from the data and the gender plays no part.
// A portrait kept as seeds should go through the overload with the gender, since that is needed to
// draw it again.
bool CFaceStore::InsertPicture(QSqlDatabase& db, const QByteArray& data, quint64 identity, quint64 rendering,
                               const QByteArray& feature, qint64& pictureId, QString& error)
{
    return InsertPicture(db, data, identity, rendering, 0, feature, pictureId, error);
}

bool CFaceStore::InsertPicture(QSqlDatabase& db, const QByteArray& data, quint64 identity, quint64 rendering,
                               int gender, const QByteArray& feature, qint64& pictureId, QString& error)
{
    const QByteArray digest = pictureDigest(data, identity, rendering, gender);
    {
        CStoreQuery find(db, QStringLiteral("SELECT id FROM face_pictures WHERE digest = ?"));
        if (!find.Run({digest}, error))
            return false;
        // The same picture is already stored: its id is returned and the row stays as it is, so
        // the feature and seeds passed now are not written.
        if (find->next()) {
            pictureId = find->value(0).toLongLong();
            return true;
        }
    }
    CStoreQuery ins(db, QStringLiteral("INSERT INTO face_pictures (digest, data, identity, rendering, gender, feature)"
                                       " VALUES (?, ?, ?, ?, ?, ?)"));
    const QVariant noSeed(QVariant::LongLong);
    // Null data becomes SQL NULL, the mark by which readMembers knows to draw the portrait. SQLite
    // integers are signed 64-bit, so the seeds are cast on the way in and read back as unsigned.
    if (!ins.Run({digest, data.isNull() ? QVariant(QVariant::ByteArray) : QVariant(data),
                  identity || rendering ? QVariant(qint64(identity)) : noSeed,
                  identity || rendering ? QVariant(qint64(rendering)) : noSeed, gender, feature},
                 error))
        return false;
    pictureId = ins->lastInsertId().toLongLong();
    return true;
}

// Gives the highest id plus one, with kFirstMemberId as the floor: an empty table, or a site whose
// highest id is 12, gives 4294967297. The id is not reserved, so it must be used in the
// transaction that read it.
bool CFaceStore::NextMemberId(QSqlDatabase& db, qint64& id, QString& error)
{
    CStoreQuery q(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM face_members"));
    if (!q.IsPrepared() || !q->exec() || !q->next()) {
        error = QStringLiteral("face member ids unreadable");
        return false;
    }
    id = std::max(q->value(0).toLongLong() + 1, kFirstMemberId);
    return true;
}

// The three statements of a member insert, prepared once for a writer. Members are initialised in
// the order of their declaration, so prepared must stay declared after the queries it asks.
struct CFaceStore::MemberWriter::Queries
{
    explicit Queries(QSqlDatabase& db)
        : member(db, QStringLiteral("INSERT INTO face_members (id, name, name_key, gender, birthday, nationality,"
                                    " province, city, id_type, id_no, pic_name, pic_id, poor_picture)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        , link(db, QStringLiteral("INSERT OR IGNORE INTO face_lib_members (lib_id, member_id) VALUES (?, ?)"))
        , value(db, QStringLiteral("INSERT INTO face_member_values (member_id, property_id, value) VALUES (?, ?, ?)"))
        , prepared(member.IsPrepared() && link.IsPrepared() && value.IsPrepared())
    {
    }
    CStoreQuery member, link, value;
    bool prepared = false;
};

CFaceStore::MemberWriter::MemberWriter(QSqlDatabase& db) : m_q(new Queries(db)) {}

CFaceStore::MemberWriter::~MemberWriter() = default;

// Inserts the member row, its links and its values as they come, without testing names, limits or
// duplicates; AddMembers and ParseSite do that beforehand. After a false return some of the rows
// may be written, so the transaction has to be rolled back.
bool CFaceStore::MemberWriter::Write(const SeedMember& member, QString& error)
{
    // The constructor has no way to report a failed prepare, so it surfaces at the first Write. If
    // several statements failed, the error text is that of the last.
    if (!m_q->prepared) {
        for (CStoreQuery* q : {&m_q->member, &m_q->link, &m_q->value}) {
            if (!q->IsPrepared())
                error = q->Query().lastError().text();
        }
        return false;
    }
    const CFaceInfo& f = member.face;
    const QString name = QString::fromStdString(f.m_strName);
    // name_key is derived here from the name, so a member cannot be written with a key that does
    // not fit. A picture id of 0 or less becomes NULL, meaning no picture.
    if (!RunWithValues(m_q->member.Query(),
                       {f.m_lFaceId, name, nameKey(name), f.m_nGender, text(f.m_strBirthday), text(f.m_strNationality),
                        text(f.m_strProvince), text(f.m_strCity), f.m_nIdType, text(f.m_strIdNo),
                        text(f.m_strPicName),
                        member.lPictureId > 0 ? QVariant(member.lPictureId) : QVariant(QVariant::LongLong),
                        member.bPoorPicture ? 1 : 0},
                       error))
        return false;
    for (qint64 lib : f.m_listLibId) {
        // A root entry in the list is passed over, since a stored link to the root would make
        // readMembers list it twice.
        if (lib != kRootLib && !RunWithValues(m_q->link.Query(), {lib, f.m_lFaceId}, error))
            return false;
    }
    for (const auto& v : f.m_mapCustomValue) {
        // Attributes outside 1 to 5 and empty texts are passed over silently, as writeValues does
        // on an edit.
        if (v.first < 1 || v.first > 5 || v.second.empty())
            continue;
        if (!RunWithValues(m_q->value.Query(), {f.m_lFaceId, v.first, text(v.second)}, error))
            return false;
    }
    return true;
}

bool CFaceStore::InsertMember(QSqlDatabase& db, const SeedMember& member, QString& error)
{
    // Prepares all three statements for a single member; code that inserts many should keep one
    // MemberWriter, as InsertSite does.
    return MemberWriter(db).Write(member, error);
}
