// The digest of the records: its entries, building it from the records,
// reading the counts of a search from it, marking it stale.

#include "mixedstore.h"
#include "mixedstore_p.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

using namespace mixedstore_p;

namespace mixedstore_p {

// Text and every other non-integer value come back as raw bytes that SQLite owns. They stay valid
// only until the statement moves on or the column is converted, so a cell must be used before the
// next row is read. NULL keeps the default cell: type Null, size 0.
Cell cellOf(sqlite3_stmt* st, int col)
{
    Cell c;
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL: return c;
    case SQLITE_INTEGER:
        c.type = Cell::Integer;
        c.integer = sqlite3_column_int64(st, col);
        return c;
    case SQLITE_TEXT: c.type = Cell::Text; break;
    default: c.type = Cell::Other; break;
    }
    // The blob is asked for before its size, the order in which SQLite gives a size that fits the
    // pointer.
    const void* data = sqlite3_column_blob(st, col);
    c.size = sqlite3_column_bytes(st, col);
    // SQLite gives a null pointer for a zero-length value; an empty literal stands in, so that
    // comparing and copying always get a real address.
    c.data = data ? static_cast<const char*>(data) : "";
    return c;
}

// The positions are a contract with appendEntry, which reads the codes from 0 on, the plate right
// after them and the make last. With the six vehicle codes the plate is column 6 and logo_code
// column 7.
std::vector<const char*> digestColumns(int kind)
{
    std::vector<const char*> out;
    for (const auto& k : keysOf(kind))
        out.push_back(k.second);
    if (kind == MIXED_RECORD_VEHICLE) {
        out.push_back("plate");
        out.push_back("logo_code");
    }
    return out;
}

} // namespace mixedstore_p

namespace {

// Reverse of appendText: one length byte up to 254, or 255 followed by four length bytes in the
// machine's own order. t points into the entries and p ends behind the text; on false p may
// already have moved.
bool readText(const char*& p, const char* end, std::string_view& t)
{
    if (p >= end)
        return false;
    quint32 n = quint8(*p++);
    if (n == 255) {
        if (end - p < qint64(sizeof n))
            return false;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
    }
    // Compared in 64 bits, so that a damaged length above 2^31 cannot turn negative and pass.
    if (qint64(end - p) < qint64(n))
        return false;
    t = std::string_view(p, n);
    p += n;
    return true;
}

// The records of entries that pass f; -1 when the entries are malformed.
qint64 countMatches(int kind, const QByteArray& entries, const DigestFilter& f)
{
    const int codes = int(keysOf(kind).size());
    const bool texts = kind == MIXED_RECORD_VEHICLE;
    std::vector<std::string_view> parts;
    // The parts are views of the filter's own bytes, so f has to outlive the loop.
    for (const QByteArray& part : f.plateParts)
        parts.emplace_back(part.constData(), size_t(part.size()));
    const char* p = entries.constData();
    const char* const end = p + entries.size();
    qint64 n = 0;
    while (p < end) {
        if (end - p < codes)
            return -1;
        bool pass = true;
        // A pair holds a byte position and the wanted byte: code 1 is looked for as 9, because
        // codes are stored with 8 added.
        for (const auto& c : f.codes)
            if (quint8(p[c.first]) != c.second) {
                pass = false;
                break;
            }
        // A record that has already failed is still stepped over in full, since entries carry no
        // separator and the next one starts right behind it.
        p += codes;
        if (texts) {
            if (end - p < 2)
                return -1;
            // Low byte first, as appendEntry writes it. A vehicle with a 7-byte plate takes 6 + 2
            // + 1 + 7 = 16 bytes.
            const quint16 make = quint16(quint8(p[0]) | (quint8(p[1]) << 8));
            p += 2;
            std::string_view plate;
            if (!readText(p, end, plate))
                return -1;
            // Each list is one criterion: the make must be in every list, at any place in it. The
            // stored 65535 matches none, because makeCodeOf never gives that number.
            for (size_t i = 0; pass && i < f.makes.size(); ++i)
                pass = std::find(f.makes[i].begin(), f.makes[i].end(), make) != f.makes[i].end();
            for (size_t i = 0; pass && i < parts.size(); ++i)
                pass = plate.find(parts[i]) != std::string_view::npos;
        }
        if (pass)
            ++n;
    }
    return n;
}

// A row for the kind is the mark. False means the query failed, and stale is then left as it was.
bool digestStale(QSqlDatabase& db, int kind, bool& stale)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT COUNT(*) FROM mixed_digest_stale WHERE kind = ?"), {kind}, __LINE__,
             "mixed digest state")
        || !q.next())
        return false;
    stale = q.value(0).toLongLong() > 0;
    return true;
}

// Builds the digest of a kind again from its records: buckets b0..b1, or
// all of them.
bool rebuildDigest(QSqlDatabase& db, DigestWriter& digest, int kind, bool whole, qint64 b0 = 0, qint64 b1 = 0)
{
    // Pending entries go out first. Their records may already be in the table, and if stored after
    // the rebuild they would be counted a second time.
    if (!digest.Flush(db))
        return false;
    const QString table = QLatin1String(tableOf(kind));
    QVariantList range{kind};
    if (!whole)
        range << b0 << b1;
    QSqlQuery del(db);
    if (!run(db, del,
             QStringLiteral("DELETE FROM mixed_record_digest WHERE kind = ?%1")
                 .arg(whole ? QString() : QStringLiteral(" AND bucket >= ? AND bucket <= ?")),
             range, __LINE__, "mixed digest clear"))
        return false;
    QStringList columns;
    for (const char* c : digestColumns(kind))
        columns << QLatin1String(c);
    // The last second of bucket b1 is included: for b0 = b1 = 2 the range is 3600 to 5399.
    QVariantList times;
    if (!whole)
        times << b0 * kBucket << b1 * kBucket + kBucket - 1;
    // Read straight from the store: every record of the kind may pass here.
    const QVariant handle = db.driver()->handle();
    // The driver's handle is taken only if it is SQLite's own; otherwise h stays null and the
    // rebuild fails below.
    sqlite3* h = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                     ? *static_cast<sqlite3* const*>(handle.data())
                     : nullptr;
    // Three fixed columns come first, so digest column i is result column 3 + i, as the reader
    // passed to Add expects.
    const QByteArray sql = QStringLiteral("SELECT snap_time, chn_id, camera, %1 FROM %2%3")
                               .arg(columns.join(QStringLiteral(", ")), table,
                                    whole ? QString() : QStringLiteral(" WHERE snap_time >= ? AND snap_time <= ?"))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    if (!h || sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    if (!whole) {
        sqlite3_bind_int64(st, 1, times.at(0).toLongLong());
        sqlite3_bind_int64(st, 2, times.at(1).toLongLong());
    }
    QByteArray cameraBytes;
    QString camera;
    bool ok = true;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const Cell c = cellOf(st, 2);
        // The name is decoded again only when its bytes change. The null test makes the first row
        // decode even if its name is empty.
        if (cameraBytes.size() != c.size || std::memcmp(cameraBytes.constData(), c.data, size_t(c.size)) != 0
            || camera.isNull()) {
            cameraBytes = QByteArray(c.data, c.size);
            camera = QString::fromUtf8(cameraBytes);
        }
        digest.Add(kind, sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), camera,
                   [st](int i) { return cellOf(st, 3 + i); });
        // Flushes whenever about 8 MB have gathered, so memory stays bounded for a large table.
        // Later entries of the same half hour are appended to the stored row.
        ok = !digest.Full() || digest.Flush(db);
    }
    sqlite3_finalize(st);
    // Stepping also stops on an error, so only SQLITE_DONE proves that every record was read.
    return ok && rc == SQLITE_DONE && digest.Flush(db);
}

} // namespace

namespace mixedstore_p {

int digestSegments(QSqlDatabase& db, int kind, const QString& table, const Search& s, std::vector<Segment>& out)
{
    out.clear();
    // Keeps the sums and products of the bucket arithmetic far from overflow.
    const qint64 kFar = qint64(1) << 50;
    if (!s.filter.usable || s.from > s.to || s.from < -kFar || s.to > kFar)
        return 0;
    // b0 is the first half hour that begins at or after from, b1 the last that ends by to. For
    // 1000 to 7300 these are 1 and 3: the digest covers 1800 to 7199, the records 1000 to 1799 and
    // 7200 to 7300.
    const qint64 b0 = floorDiv(s.from + kBucket - 1, kBucket);
    const qint64 b1 = floorDiv(s.to + 1, kBucket) - 1;
    // No whole half hour lies within the range, so the digest has nothing to add.
    if (b0 > b1)
        return 0;
    bool stale = true;
    if (!digestStale(db, kind, stale))
        return -1;
    if (stale)
        return 0;
    // Without tests on single records the row's own n is the answer, and the packed entries need
    // not be loaded.
    const bool entries = s.filter.NeedsEntries();
    QSqlQuery q(db);
    QVariantList values{kind, b0, b1};
    values << s.rowValues;
    if (!run(db, q,
             QStringLiteral("SELECT bucket, n%1 FROM mixed_record_digest WHERE kind = ? AND bucket >= ? AND bucket <= ?%2")
                 .arg(entries ? QStringLiteral(", entries") : QString(),
                      s.rowWhere.isEmpty() ? QString() : QStringLiteral(" AND ") + s.rowWhere),
             values, __LINE__, "mixed digest"))
        return -1;
    // A half hour without a digest row stays at 0; one with several cameras has several rows,
    // which are added up.
    std::vector<qint64> counts(size_t(b1 - b0 + 1), 0);
    while (q.next()) {
        const qint64 b = q.value(0).toLongLong();
        if (b < b0 || b > b1)
            continue;
        const qint64 n = entries ? countMatches(kind, q.value(2).toByteArray(), s.filter) : q.value(1).toLongLong();
        if (n < 0) {
            // Built again at the next write; the records answer until then.
            q.finish();
            // The result is not checked: whether or not the mark is stored, this search is
            // answered from the records.
            QSqlQuery mark(db);
            run(db, mark, QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (?)"), {kind},
                __LINE__, "mixed digest state");
            return 0;
        }
        counts[size_t(b - b0)] += n;
    }
    // Segments are pushed newest first and join without gap or overlap: the end stretch, the half
    // hours downwards, the start stretch. queryPage relies on that order to find its page.
    const qint64 top = (b1 + 1) * kBucket;
    if (top <= s.to) {
        qint64 n = 0;
        if (!countIn(db, table, s, top, s.to, n))
            return -1;
        out.push_back({top, s.to, n});
    }
    for (qint64 b = b1; b >= b0; --b)
        out.push_back({b * kBucket, b * kBucket + kBucket - 1, counts[size_t(b - b0)]});
    if (s.from < b0 * kBucket) {
        qint64 n = 0;
        if (!countIn(db, table, s, s.from, b0 * kBucket - 1, n))
            return -1;
        out.push_back({s.from, b0 * kBucket - 1, n});
    }
    return 1;
}

// The token row stays until endDigestWrite removes it, so the two calls belong around the same
// write.
bool beginDigestWrite(QSqlDatabase& db, DigestWriter& digest)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("INSERT OR IGNORE INTO mixed_digest_writer (token) VALUES (1)"), {}, __LINE__,
             "mixed digest write")
        || !run(db, q, QStringLiteral("SELECT kind FROM mixed_digest_stale ORDER BY kind"), {}, __LINE__,
                "mixed digest state"))
        return false;
    // The kinds are read to the end before any rebuild, because the loop deletes from the table
    // being read.
    std::vector<int> stale;
    while (q.next())
        stale.push_back(q.value(0).toInt());
    for (int kind : stale) {
        QSqlQuery done(db);
        // A mark goes only after its rebuild succeeded. A kind without a table is passed over and
        // keeps its mark.
        if (tableOf(kind)
            && (!rebuildDigest(db, digest, kind, true)
                || !run(db, done, QStringLiteral("DELETE FROM mixed_digest_stale WHERE kind = ?"), {kind}, __LINE__,
                        "mixed digest state")))
            return false;
    }
    return true;
}

// The entries are stored while the token row is still there; if that fails, the row is not
// removed.
bool endDigestWrite(QSqlDatabase& db, DigestWriter& digest)
{
    QSqlQuery q(db);
    return digest.Flush(db)
           && run(db, q, QStringLiteral("DELETE FROM mixed_digest_writer"), {}, __LINE__, "mixed digest write");
}

bool trimToCap(QSqlDatabase& db, DigestWriter& digest)
{
    for (int kind = MIXED_RECORD_FACE; kind <= MIXED_RECORD_VEHICLE; ++kind) {
        // The digest is whole here (built again if stale, this write's
        // part stored): its count is the records'.
        const QString table = QLatin1String(tableOf(kind));
        QSqlQuery c(db);
        if (!run(db, c, QStringLiteral("SELECT COALESCE(SUM(n), 0) FROM mixed_record_digest WHERE kind = ?"), {kind},
                 __LINE__, "mixed count")
            || !c.next())
            return false;
        // With 2000050 records and a cap of 2000000, the 50 oldest go.
        const qint64 over = c.value(0).toLongLong() - g_recordCap.load();
        if (over <= 0)
            continue;
        // The time span of the doomed records is read before they are deleted; afterwards nothing
        // would tell which half hours to rebuild.
        QSqlQuery span(db);
        if (!run(db, span,
                 QStringLiteral("SELECT MIN(snap_time), MAX(snap_time) FROM (SELECT snap_time FROM %1"
                                " ORDER BY snap_time, id LIMIT ?)")
                     .arg(table),
                 {over}, __LINE__, "mixed cap span")
            || !span.next())
            return false;
        const qint64 oldest = span.value(0).toLongLong(), newest = span.value(1).toLongLong();
        QSqlQuery del(db);
        // Riders go first, since they are found through the records about to be deleted. Ordering
        // by time and then id makes each of these statements pick the same rows.
        if (kind == MIXED_RECORD_NONMOTOR
            && !run(db, del,
                    QStringLiteral("DELETE FROM mixed_riders WHERE record_id IN (SELECT id FROM mixed_nonmotor_records"
                                   " ORDER BY snap_time, id LIMIT ?)"),
                    {over}, __LINE__, "mixed rider cap"))
            return false;
        if (!run(db, del,
                 QStringLiteral("DELETE FROM %1 WHERE id IN (SELECT id FROM %1 ORDER BY snap_time, id LIMIT ?)").arg(table),
                 {over}, __LINE__, "mixed cap"))
            return false;
        // The half hour of the newest deleted record may also hold records that stay, so whole
        // buckets are built again rather than removed.
        if (!rebuildDigest(db, digest, kind, false, floorDiv(oldest, kBucket), floorDiv(newest, kBucket)))
            return false;
    }
    return true;
}

bool checkDigestCounts(QSqlDatabase& db)
{
    for (int kind = MIXED_RECORD_FACE; kind <= MIXED_RECORD_VEHICLE; ++kind) {
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("SELECT (SELECT COUNT(*) FROM %1)"
                                " = (SELECT COALESCE(SUM(n), 0) FROM mixed_record_digest WHERE kind = ?)")
                     .arg(QLatin1String(tableOf(kind))),
                 {kind}, __LINE__, "mixed digest check")
            || !q.next())
            return false;
        QSqlQuery mark(db);
        // This only leaves the mark; the rebuild itself happens in the next beginDigestWrite, and
        // searches use the records until then.
        if (!q.value(0).toBool()
            && !run(db, mark, QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (?)"), {kind},
                    __LINE__, "mixed digest state"))
            return false;
    }
    return true;
}

} // namespace mixedstore_p
