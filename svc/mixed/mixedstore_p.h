#pragma once
// mixedstore.cpp's file-local helpers, shared by its parts:
// mixedstore_search.cpp (criteria, page queries), mixedstore_digest.cpp (the
// digest: its entries, building, reading, marking stale) and
// mixedstore_write.cpp (the prepared inserts of a write).

#include "mixedstore.h"

#include "svc/core/queryrun.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace mixedstore_p {

const char* const kSource = "mixedstore";
extern std::atomic<qint64> g_recordCap;

inline const char* tableOf(int kind)
{
    switch (kind) {
    case MIXED_RECORD_FACE: return "mixed_face_records";
    case MIXED_RECORD_NONMOTOR: return "mixed_nonmotor_records";
    case MIXED_RECORD_VEHICLE: return "mixed_vehicle_records";
    default: return nullptr;
    }
}

inline bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line,
                const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

// The code keys of a search (op 0) and their columns.
using KeyTable = std::map<int, const char*>;

const KeyTable& keysOf(int kind);

// The digest: per kind, half hour, channel and camera name, the count of
// the records and their codes packed one record after another (a byte per
// code of the key table in its order; vehicles add the make and the plate
// with its length). Kept by this store's writes in their own
// transactions; rebuilt from the records where records are deleted, and
// wholly when a kind is marked stale (a write of anyone else).
constexpr N_TIME_T kBucket = 1800;
constexpr int kCodeBias = 8;
constexpr quint8 kOtherCode = 254;  // a value the byte cannot hold
constexpr quint8 kNullCode = 255;
constexpr int kDigestFlushBytes = 8 << 20;

inline qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

inline bool codeByteOf(qint64 code, quint8& out)
{
    if (code < -kCodeBias || code >= qint64(kOtherCode) - kCodeBias)
        return false;
    out = quint8(code + kCodeBias);
    return true;
}

// A stored value as the digest reads it; data: a text's or a blob's bytes.
struct Cell
{
    enum Type { Null, Integer, Text, Other } type = Null;
    qint64 integer = 0;
    const char* data = "";
    int size = 0;
};

// A value about to be bound; keep holds its bytes.
inline Cell cellOf(const QVariant& v, QByteArray& keep)
{
    Cell c;
    if (v.isNull())
        return c;
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        c.type = Cell::Integer;
        c.integer = v.toLongLong();
        return c;
    case QMetaType::QString: c.type = Cell::Text; break;
    default: c.type = Cell::Other; break;
    }
    keep = v.toByteArray();
    c.data = keep.constData();
    c.size = keep.size();
    return c;
}

// Column col of a row read straight from the store.
Cell cellOf(sqlite3_stmt* st, int col);

inline quint8 storedCodeByte(const Cell& c)
{
    if (c.type == Cell::Null)
        return kNullCode;
    quint8 b = kOtherCode;
    if (c.type != Cell::Integer || !codeByteOf(c.integer, b))
        b = kOtherCode;         // a real or a text never equals a code
    return b;
}

inline void appendText(QByteArray& out, const QByteArray& t)
{
    if (t.size() < 255) {
        out.append(char(t.size()));
    } else {
        const quint32 n = quint32(t.size());
        out.append(char(255));
        out.append(reinterpret_cast<const char*>(&n), sizeof n);
    }
    out.append(t);
}

// The columns of a kind's digest: its codes, then (vehicles) plate, make.
std::vector<const char*> digestColumns(int kind);

// A make as the digest holds it: a plain decimal number below kOtherMake
// ("0", "12"; not "012" or " 12").
constexpr quint16 kOtherMake = 65535;

inline bool makeCodeOf(const QByteArray& id, quint16& out)
{
    if (id.isEmpty() || id.size() > 5 || (id.size() > 1 && id.at(0) == '0'))
        return false;
    quint32 v = 0;
    for (char c : id) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + quint32(c - '0');
    }
    if (v >= kOtherMake)
        return false;
    out = quint16(v);
    return true;
}

// Appends one record's digest entry to e; value(i) is its digest column i.
// Vehicles: the codes, the make in two bytes, the plate.
template <typename Value>
void appendEntry(QByteArray& e, int kind, Value value)
{
    const int codes = int(keysOf(kind).size());
    for (int i = 0; i < codes; ++i)
        e.append(char(storedCodeByte(value(i))));
    if (kind == MIXED_RECORD_VEHICLE) {
        // Each cell is used before the next is read.
        const Cell logo = value(codes + 1);
        quint16 make = kOtherMake;
        if (logo.type != Cell::Text || !makeCodeOf(QByteArray::fromRawData(logo.data, logo.size), make))
            make = kOtherMake;
        e.append(char(make & 0xff));
        e.append(char(make >> 8));
        const Cell plate = value(codes);
        appendText(e, plate.type == Cell::Null || plate.type == Cell::Integer ? QByteArray()
                                                                             : QByteArray::fromRawData(plate.data, plate.size));
    }
}

// What a search tests in each record, as the digest holds it.
struct DigestFilter
{
    bool usable = true;
    std::vector<std::pair<int, quint8>> codes;  // digest position, byte
    std::vector<QByteArray> plateParts;
    std::vector<std::vector<quint16>> makes;
    bool NeedsEntries() const { return !codes.empty() || !plateParts.empty() || !makes.empty(); }
};

// A text column's value: never NULL.
inline QVariant text(const QString& s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// Digest entries of a write, added to the stored rows at the end.
class DigestWriter
{
public:
    // Adds a record's entry (value: its digest columns).
    template <typename Value>
    void Add(int kind, qint64 t, qint64 chn, const QString& camera, Value value)
    {
        const qint64 bucket = floorDiv(t, kBucket);
        // Records come in runs of one camera and half hour.
        if (!m_last || m_lastKey->kind != kind || m_lastKey->bucket != bucket || m_lastKey->chn != chn
            || m_lastKey->camera != camera) {
            const auto it = m_pending.emplace(Key{kind, bucket, chn, camera}, Slot()).first;
            m_lastKey = &it->first;
            m_last = &it->second;
        }
        ++m_last->first;
        const int before = m_last->second.size();
        appendEntry(m_last->second, kind, value);
        m_bytes += m_last->second.size() - before;
    }
    bool Full() const { return m_bytes >= kDigestFlushBytes; }
    bool Flush(QSqlDatabase& db)
    {
        if (m_pending.empty())
            return true;
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral(
                "INSERT INTO mixed_record_digest (kind, bucket, chn_id, camera, n, entries) VALUES (?, ?, ?, ?, ?, ?)"
                " ON CONFLICT (kind, bucket, chn_id, camera)"
                " DO UPDATE SET n = n + excluded.n, entries = CAST(entries || excluded.entries AS BLOB)")))
            return false;
        QString error;
        for (const auto& p : m_pending)
            if (!RunWithValues(q,
                               {p.first.kind, p.first.bucket, p.first.chn, text(p.first.camera), p.second.first,
                                p.second.second},
                               error))
                return false;
        m_pending.clear();
        m_last = nullptr;
        m_lastKey = nullptr;
        m_bytes = 0;
        return true;
    }

private:
    struct Key
    {
        int kind;
        qint64 bucket, chn;
        QString camera;
        bool operator<(const Key& o) const
        {
            return std::tie(kind, bucket, chn, camera) < std::tie(o.kind, o.bucket, o.chn, o.camera);
        }
    };
    using Slot = std::pair<qint64, QByteArray>;
    std::map<Key, Slot> m_pending;
    const Key* m_lastKey = nullptr;
    Slot* m_last = nullptr;
    qint64 m_bytes = 0;
};

// Starts a write that keeps the digest: marks it as this store's own and
// builds stale digests again first.
bool beginDigestWrite(QSqlDatabase& db, DigestWriter& digest);
bool endDigestWrite(QSqlDatabase& db, DigestWriter& digest);
// Deletes the oldest records of each kind past the cap.
bool trimToCap(QSqlDatabase& db, DigestWriter& digest);
// Marks stale each kind whose digest counts other than its records hold
// (rows another program inserted). Once a start, at the first use.
bool checkDigestCounts(QSqlDatabase& db);

// A search: its WHERE clause on the records (the first two values are the
// time bounds), the part of it that also holds on digest rows (camera and
// channels), and what the digest tests in each record.
struct Search
{
    QString where;
    QVariantList values;
    QString rowWhere;
    QVariantList rowValues;
    DigestFilter filter;
    qint64 from = 0, to = 0;
};

// A stretch of the search's time range and the records in it that match.
struct Segment
{
    qint64 lo, hi, n;
};

// The records of s between lo and hi.
bool countIn(QSqlDatabase& db, const QString& table, const Search& s, qint64 lo, qint64 hi, qint64& n);
// The search's range newest first in segments with their counts: the
// whole half hours from the digest, the stretches at both ends from the
// records. 1: done; 0: the digest cannot answer (the caller counts the
// records); -1: a failure.
int digestSegments(QSqlDatabase& db, int kind, const QString& table, const Search& s, std::vector<Segment>& out);

// The prepared inserts of one write; the records they store go into the
// digest.
struct Inserts
{
    QSqlQuery face, nonMotor, rider, vehicle;
    qint64 ids[3] = {0, 0, 0};
    DigestWriter digest;
    QSqlDatabase& db;
    explicit Inserts(QSqlDatabase& d) : face(d), nonMotor(d), rider(d), vehicle(d), db(d) {}
    bool Prepare();
    // One row of a kind (0: a rider), in the order of its insert columns.
    bool Store(int kind, const QVariantList& v);
    // Ends the write: the digest stored, the cap kept (trim).
    bool Finish(bool trim);
};

// Writes the batch's records of the kinds wanted (0: all) and gives the
// live records their ids.
bool insertBatch(Inserts& ins, CHN_ID chnId, const QString& camera, N_TIME_T t, MixedGen::Batch& b, int only);

} // namespace mixedstore_p
