/*
 * Gives each thread its own SQLite connection to one database file and answers the reads and
 * writes for settings, organisations, devices, channels and walls over it. Open prepares the file,
 * migrates it and must come before the other calls, since Connection hands out an invalid database
 * while the store is closed. Connections are found by store generation in a thread-local table,
 * while a shared registry lets Close and an ending thread agree on who removes each one. Rows
 * become beans through two column lists whose order the readers rely on. Statements that are
 * costly or often repeated are kept prepared per connection, and each commit reports to the
 * checkpointer.
 */
#include "store.h"

#include <QSqlDriver>
#include <sqlite3.h>
#include <atomic>
#include <cstdio>

#include "idkey.h"
#include "privatefiles.h"
#include "queryrun.h"
#include "svc/audio/voice_talk.h"
#include "svc/resultcode.h"
#include "svc/video/beans_video.h"
#include "schema.h"
#include "svc/servicemanager.h"
#include "treecache.h"
#include "walcheckpointer.h"
#include "svc/wall/wallcfgstore.h"
#include "svc/wall/wallstore.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPair>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <unordered_map>

// A macro rather than a function, so that __LINE__ is the line of the message and not that of a
// shared helper.
#define STORE_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "store", \
                            __LINE__, text)

// The statements kept for one connection, taken out while in use. Cleared
// (and closed to further statements) before its connection is removed.
struct CStoreQuery::Cache
{
    // Guards closed and idle. It is never held while a query is deleted, so finalising a statement
    // does not keep another user of the cache waiting.
    QMutex mutex;
    // Goes to true in Clear and nowhere back: a connection opened later gets a new cache.
    bool closed = false;
    // Unused statements by their exact SQL text, owned by this hash. Two texts that differ in a
    // single character count as two statements.
    QHash<QString, QSqlQuery*> idle;

    ~Cache() { Clear(); }

    // Moves the statement out, so the caller is its only user until Give. Null when the text is
    // not kept or the cache is closed; the caller then prepares one itself.
    std::unique_ptr<QSqlQuery> Take(const QString& sql)
    {
        QMutexLocker lock(&mutex);
        if (closed)
            return nullptr;
        return std::unique_ptr<QSqlQuery>(idle.take(sql));
    }

    // Takes ownership in every case: the statement is either kept or deleted before the call
    // returns.
    void Give(const QString& sql, std::unique_ptr<QSqlQuery> query)
    {
        // Declared before the lock, so it is destroyed after it: the statement being dropped is
        // deleted with the mutex already released.
        std::unique_ptr<QSqlQuery> dropped;
        QMutexLocker lock(&mutex);
        // A second statement of the same text exists when two users overlapped: the first took the
        // kept one, the second found none and prepared its own. Whichever comes back last is
        // dropped here.
        if (closed || idle.contains(sql)) {
            dropped = std::move(query);
            return;
        }
        // Full: one entry makes room. QHash has no useful order, so which one goes is arbitrary,
        // neither the oldest nor the least used.
        if (idle.size() >= kMaxKept) {
            const auto first = idle.begin();
            dropped.reset(first.value());
            idle.erase(first);
        }
        idle.insert(sql, query.release());
    }

    void Clear()
    {
        // The pointers are copied out and the cache marked closed under the lock; deleting follows
        // outside it. A statement in use at this moment is not in idle and is deleted by Give,
        // which finds the cache closed.
        QList<QSqlQuery*> queries;
        {
            QMutexLocker lock(&mutex);
            closed = true;
            queries = idle.values();
            idle.clear();
        }
        qDeleteAll(queries);
    }
};

// Names of the connections a store has open, shared with the threads that
// hold them so that a thread ending after Close touches nothing; with the
// statements kept for each.
struct CStore::Registry
{
    // Guards names, statements and closed, which Close, Connection and ending threads reach from
    // different threads.
    QMutex mutex;
    // Whoever takes a name out of here removes the connection, so each is removed once even when
    // Close and the end of its thread meet.
    QSet<QString> names;
    QHash<QString, std::shared_ptr<CStoreQuery::Cache>> statements;
    // Set by Close and reset by Open. Connection tests it twice, before and after opening a
    // database.
    bool closed = false;

    // Removes a connection of names (mutex held).
    void Remove(const QString& name)
    {
        // The kept statements go first: Qt warns about removing a connection that queries still
        // use, and those queries stop working. names is left to the caller, since Close calls this
        // while iterating over it.
        if (const std::shared_ptr<CStoreQuery::Cache> cache = statements.take(name))
            cache->Clear();
        QSqlDatabase::removeDatabase(name);
    }
};

namespace {

// SQLite counts every allocation under one process-wide lock, which the
// threads opening connections at once (a wall of panes) fight over; nothing
// here reads the counts. Set when the library loads, before SQLite starts
// (afterwards SQLite refuses the setting and keeps counting).
const int g_sqliteMemoryCounts = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// Counts the stores made in this process. The number, unlike a store's address, is not reused by a
// later store, so a thread's leftover entry cannot be taken for one of a new store.
QAtomicInteger<unsigned> g_generation;
// Makes connection names unique in Qt's process-wide list of connections, even when one thread
// opens a store's database again.
QAtomicInteger<unsigned> g_connectionSerial;

// The connections of one thread, by store generation. Removed when the
// thread ends, unless the store has removed them already.
struct ThreadConnections
{
    struct Entry
    {
        QString name;
        // Weak, so that a thread's leftover entry does not keep the registry of a destroyed store
        // alive.
        std::weak_ptr<CStore::Registry> registry;
        // The same cache the registry holds, reachable here without taking the registry's mutex.
        std::shared_ptr<CStoreQuery::Cache> statements;
    };
    std::unordered_map<unsigned, Entry> entries;

    ~ThreadConnections();
};

// Needs no lock, as only its own thread touches it. A QSqlDatabase may be used only by the thread
// that made it, hence one connection for each thread.
thread_local ThreadConnections t_connections;


// The order is a contract with deviceFrom, which reads by position: id is 0, status 18 and the
// ability 20. The subqueries name the table devices, so a statement using this list must select
// from it without an alias.
const char kDeviceColumns[] =
    "id, org_id, name, ip, alt_addr, port, user_name, password, model, version, serial, description,"
    " dev_type, dev_class, dev_kind, dev_sub_type, is_decoder, protocol, status,"
    " EXISTS (SELECT 1 FROM alarm_hw_devices h WHERE h.device_id = devices.id),"
    " COALESCE((SELECT a.ability FROM device_abilities a WHERE a.dev_id = devices.id), 0)";

// The channel's own columns, as the first thirteen of kChannelColumns.
const char kChannelRowColumns[] =
    "c.id, c.device_id, c.chn_type, c.name, c.status, c.signal_state, c.ability, c.privilege,"
    " c.interface_type, c.feature, c.ptz, c.out_formats,"
    " COALESCE((SELECT e.bell FROM alarm_ext_channels e WHERE e.chn_id = c.id), 0)";

// Read by position in channelFrom, 0 to 22. The statement must call channels "c" and devices "d".
// Positions 0 to 12 have to stay equal to kChannelRowColumns, because one reader serves both
// lists.
const char kChannelColumns[] =
    "c.id, c.device_id, c.chn_type, c.name, c.status, c.signal_state, c.ability, c.privilege,"
    " c.interface_type, c.feature, c.ptz, c.out_formats,"
    " COALESCE((SELECT e.bell FROM alarm_ext_channels e WHERE e.chn_id = c.id), 0),"
    " d.status, d.dev_type, c.input_cfg_off,"
    " EXISTS (SELECT 1 FROM org_channels fc JOIN organisations fo ON fo.id = fc.org_id"
    " WHERE fc.chn_id = c.id AND (fo.org_type = 3 OR fo.code = '$$ORG_Favorite')),"
    " COALESCE((SELECT v.ability_a FROM channel_vca v WHERE v.chn_id = c.id), 0),"
    " COALESCE((SELECT v.ability_b FROM channel_vca v WHERE v.chn_id = c.id), 0),"
    " EXISTS (SELECT 1 FROM channel_counting k WHERE k.chn_id = c.id),"
    " COALESCE((SELECT f.ability FROM channel_face f WHERE f.chn_id = c.id), 0),"
    " COALESCE((SELECT v.ability FROM channel_vehicle v WHERE v.chn_id = c.id), 0),"
    " COALESCE((SELECT m.flag FROM channel_mixed m WHERE m.chn_id = c.id), 0)";

std::string utf8(const QVariant& v)
{
    // A NULL column gives an empty string.
    return v.toString().toStdString();
}

QString devTypeText(int devType)
{
    // A type without a text here gives an empty string, which deviceFrom stores as it is.
    switch (devType) {
    case 1: return QStringLiteral("NVR");
    case 2: return QStringLiteral("IPC");
    case 4: return QStringLiteral("Decoder");
    case 16: return QStringLiteral("Encoder");
    default: return QString();
    }
}

CDeviceBean deviceFrom(const QSqlQuery& q)
{
    // The positions follow kDeviceColumns; a column put in the middle of that list shifts every
    // number after it.
    CDeviceBean d;
    d.lDevId = q.value(0).toLongLong();
    d.lOrgId = q.value(1).toLongLong();
    d.strName = utf8(q.value(2));
    d.strIp = utf8(q.value(3));
    d.strAltAddr = utf8(q.value(4));
    d.nPort = q.value(5).toInt();
    d.strUser = utf8(q.value(6));
    d.strPassword = utf8(q.value(7));
    d.strModel = utf8(q.value(8));
    d.strVersion = utf8(q.value(9));
    d.strDevId = utf8(q.value(10));
    d.strDevDesc = utf8(q.value(11));
    d.nDevType = q.value(12).toInt();
    d.nDevClass = q.value(13).toInt();
    d.nDevKind = q.value(14).toInt();
    d.nDevSubType = q.value(15).toInt();
    d.bDecoder = q.value(16).toInt();
    d.nProtocol = q.value(17).toInt();
    d.nStatus = q.value(18).toInt();
    d.bHwAlarmSrc = q.value(19).toInt();
    // Read as 64 bits and then narrowed, so that a mask with its top bit set, such as 2147483648,
    // which is beyond a signed int, keeps all its bits.
    d.ulAbility = static_cast<quint32>(q.value(20).toLongLong());
    // Only status 1 counts as online. A row with status 1 gives nOnline 1 and nLoginState 1; one
    // with status 0 gives 0 and 2.
    d.nOnline = d.nStatus == 1 ? 1 : 0;
    // Connection state: 1 online, 2 "Connecting..." while unreachable.
    d.nLoginState = d.nStatus == 1 ? 1 : 2;
    d.strDevType = devTypeText(d.nDevType).toStdString();
    return d;
}

// A row of kChannelColumns without its device's state and type, which the
// caller gives.
CChannelBean channelFrom(const QSqlQuery& q, int deviceStatus, int deviceType)
{
    // Uses positions 0 to 12 only, so it fits a row of either channel list.
    CChannelBean c;
    c.lChnId = q.value(0).toLongLong();
    c.nDevId = q.value(1).toLongLong();
    c.lChnDevId = c.nDevId;
    c.nChnType = q.value(2).toInt();
    c.strName = utf8(q.value(3));
    // The device's state overrides what the channel's row says. With the device at status 0, a
    // channel stored with status 1 and signal state 0 is reported with status 0 and signal state
    // 1.
    const bool deviceOnline = deviceStatus == 1;
    c.nStatus = deviceOnline ? q.value(4).toInt() : 0;
    c.nChnStatus = c.nStatus;
    // An unreachable device leaves its channels "not connected".
    c.nSignalState = deviceOnline ? q.value(5).toInt() : 1;
    c.ulAbility = static_cast<quint32>(q.value(6).toLongLong());
    c.nPrivilege = q.value(7).toInt();
    c.nInterfaceType = q.value(8).toInt();
    c.nFeature = static_cast<quint32>(q.value(9).toLongLong());
    c.bPtz = q.value(10).toInt();
    c.m_nExtAlarmType = q.value(12).toInt();
    // Device type 2 is the one devTypeText calls "IPC".
    c.bIpc = deviceType == 2 ? 1 : 0;
    // Formats and screen state are filled for decoder outputs only; other channel types keep the
    // bean's defaults.
    if (c.nChnType == CHANNEL_TYPE_DECODER_OUTPUT) {
        c.lstOutFmt = CWallCfgStore::OutputFormats(q.value(11));
        // A reachable output has its screen connected.
        c.nOutputOnline = c.nStatus;
    }
    // Needs both a status of 1 and a signal state of 0. The values already corrected for the
    // device are used, so an input of an offline device never reports a signal.
    if (c.nChnType == CHANNEL_TYPE_LOCAL_INPUT || c.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2)
        c.bHasSignal = c.nStatus == 1 && c.nSignalState == 0 ? 1 : 0;
    if (c.nChnType == CHANNEL_TYPE_AUDIO) {
        // The video channel is worked out from the audio channel's id alone, with no further
        // query.
        c.lVideoChnId = SvcAudio::VideoChnOfAudio(c.lChnId);
        c.bCameraAudio = c.bIpc;
    }
    if (c.nChnType == CHANNEL_TYPE_VIDEO) {
        c.lVideoChnId = c.lChnId;
        // Every camera records on the centre, on its device and on backup.
        c.nRecordSrc = RECSRC_CENTER | RECSRC_DEVICE | RECSRC_BACKUP;
        // Both stream descriptions are fixed values and not read from the row: 1920x1080 for main
        // and 704x576 for sub, each at 25 frames.
        CVideoStreamDetailInfo main;
        main.nStreamType = STREAM_TYPE_MAIN;
        main.nWidth = 1920;
        main.nHeight = 1080;
        main.nFrameRate = 25;
        main.nCodec = 1;
        CVideoStreamDetailInfo sub;
        sub.nStreamType = STREAM_TYPE_SUB;
        sub.nWidth = 704;
        sub.nHeight = 576;
        sub.nFrameRate = 25;
        sub.nCodec = 1;
        c.lstStream = {main, sub};
    }
    return c;
}

CChannelBean channelFrom(const QSqlQuery& q)
{
    // Takes the device's status and type from the joined columns 13 and 14, then adds the columns
    // that only kChannelColumns has.
    CChannelBean c = channelFrom(q, q.value(13).toInt(), q.value(14).toInt());
    c.nInputCfgOff = q.value(15).toInt();
    c.bCollect = q.value(16).toInt() != 0 ? 1 : 0;
    c.nVcaAbilityA = q.value(17).toInt();
    c.nVcaAbilityB = q.value(18).toInt();
    c.nCountAbility = q.value(19).toInt();
    c.lFaceAbility = q.value(20).toLongLong();
    c.nVehicleAbility = q.value(21).toInt();
    c.nMixDetect = q.value(22).toInt();
    return c;
}

// An organisation from the columns id, parent_id, org_type, name, code.
COrgBean orgFrom(const QSqlQuery& q)
{
    COrgBean o;
    o.lOrgId = q.value(0).toLongLong();
    o.lParentId = q.value(1).toLongLong();
    o.nOrgType = q.value(2).toInt();
    o.strName = utf8(q.value(3));
    o.strCode = utf8(q.value(4));
    return o;
}

bool run(QSqlQuery& q, int line)
{
    // line is the caller's, so that the log points at the query that failed and not at this
    // helper.
    return RunLoggedQuery(q, "store", line, "Query failed");
}

// The channels of one kind, with any of the mask's capabilities (0: any),
// that "channels c JOIN devices d" plus the given joins, owner condition and
// order select for one owner id (a device or an organisation).
int selectChannels(const QSqlDatabase& db, const char* pszFromWhere, qint64 ownerId, int chnType, quint32 mask,
                   int line, std::list<CChannelBean>& out)
{
    // Kept prepared: the columns' subqueries make the statement slow to prepare,
    // and a tree asks it once per organisation or device.
    CStoreQuery q(db,
                  QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(kChannelColumns), QLatin1String(pszFromWhere)));
    // The mask is bound twice, for "? = 0 OR (c.ability & ?) != 0". Mask 0 makes the first part
    // true and lets every ability through. Mask 6 matches ability 4, since 6 & 4 is 4, but not
    // ability 1, since 6 & 1 is 0.
    if (!q.Run({ownerId, chnType, static_cast<qint64>(mask), static_cast<qint64>(mask)}, "store", line, "Query failed"))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q.Query(), out, [](const QSqlQuery& row) { return channelFrom(row); });
    return SVC_OK;
}

} // namespace

ThreadConnections::~ThreadConnections()
{
    for (auto& it : entries) {
        // Null when the store and its registry are gone, in which case there is nothing left to
        // remove.
        std::shared_ptr<CStore::Registry> registry = it.second.registry.lock();
        if (!registry)
            continue;
        QMutexLocker lock(&registry->mutex);
        // True only while the name is still registered. After Close it is gone from names and the
        // connection is already removed, so the entry is merely dropped.
        if (registry->names.remove(it.second.name))
            registry->Remove(it.second.name);
    }
}

namespace {

// The statements kept for db when it is a store's connection of this thread.
std::shared_ptr<CStoreQuery::Cache> statementsOf(const QSqlDatabase& db)
{
    // Saves fetching the name on a thread that has no connection of any store.
    if (t_connections.entries.empty())
        return nullptr;
    const QString name = db.connectionName();
    // Looks only at this thread's entries. For a connection made elsewhere the result is null, and
    // CStoreQuery then works with a statement that is not kept.
    for (const auto& it : t_connections.entries) {
        if (it.second.name == name)
            return it.second.statements;
    }
    return nullptr;
}

} // namespace

CStoreQuery::CStoreQuery(const QSqlDatabase& db, const QString& sql) : m_cache(statementsOf(db)), m_sql(sql)
{
    // Taking the statement out, instead of sharing it, lets two CStoreQuery objects with the same
    // text be alive at once; the second prepares its own.
    if (m_cache)
        m_query = m_cache->Take(sql);
    // A kept statement was prepared before it was given back, so preparing is skipped.
    if (m_query) {
        m_prepared = true;
        return;
    }
    m_query.reset(new QSqlQuery(db));
    // Forward only spares Qt from caching the rows already read; callers must go through them
    // once, with next().
    m_query->setForwardOnly(true);
    m_prepared = m_query->prepare(sql);
}

CStoreQuery::~CStoreQuery()
{
    // Without a cache, or after a failed prepare, m_query is simply deleted with this object; a
    // statement that did not prepare is never kept.
    if (!m_cache || !m_prepared)
        return;
    // Reset: a statement left in its rows would hold its read open.
    m_query->finish();
    m_cache->Give(m_sql, std::move(m_query));
}

CStore::CStore(const QString& databaseFile)
    : m_file(databaseFile)
    , m_generation(++g_generation)
    , m_registry(std::make_shared<Registry>())
{
}

CStore::~CStore()
{
    // Close may have run already: the second call finds no names left and does no harm.
    Close();
}

QString CStore::FilePath() const
{
    return m_file;
}

bool CStore::IsOpen() const
{
    // True once any thread has a connection registered, not only the calling one.
    QMutexLocker lock(&m_registry->mutex);
    return !m_registry->closed && !m_registry->names.isEmpty();
}

namespace {

// Shared by all stores of the process and raised from whichever thread commits.
std::atomic<quint64> g_commits{0};

// Called after each commit of a connection in WAL mode, in place of
// SQLite's own hook: the checkpoints it would make here are asked of the
// checkpoint thread, until the commit finishes the last one itself. owner
// is the store's generation.
int walCommitted(void* owner, sqlite3* db, const char* name, int pages)
{
    // pages is the size of the log after this commit. The larger limit is tested first, so that a
    // log past both is finished here and not merely requested.
    g_commits.fetch_add(1);
    const WalCheckpointer::Frames limits = WalCheckpointer::Limits();
    const unsigned generation = static_cast<unsigned>(reinterpret_cast<quintptr>(owner));
    if (pages >= limits.inlineCheckpoint)
        WalCheckpointer::Finish(generation, db, name);
    else if (pages >= limits.request)
        WalCheckpointer::Request(generation, sqlite3_db_filename(db, name));
    // Any other value would be handed by SQLite to the statement that committed, as its error,
    // although the commit itself has been made.
    return SQLITE_OK;
}

sqlite3* rawHandle(QSqlDatabase& db)
{
    // Qt hands the handle over as a QVariant whose type name depends on the driver. The check
    // keeps a handle of another type from being read as sqlite3*; callers do nothing on null.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

void countCommits(QSqlDatabase& db, unsigned generation)
{
    // A connection has one such hook, which automatic checkpoints use too, so setting this one
    // turns those off. The generation travels as the pointer's value: nothing is allocated, and
    // the hook never points at a store object.
    if (sqlite3* p = rawHandle(db))
        sqlite3_wal_hook(p, walCommitted, reinterpret_cast<void*>(quintptr(generation)));
}

// Every new database file is migrated from nothing to the same schema and
// rows: the first one of the process is kept as an image and written into
// the next new file, which then has no step left to run.
QMutex g_newDatabaseMutex;
// Empty until a first new database has been migrated, and not changed after that. Guarded by
// g_newDatabaseMutex.
QByteArray g_newDatabase;

// An empty database file with no log beside it.
bool isNewDatabase(const QString& file)
{
    // Size 0 alone is not enough: a log or journal beside the file may belong to content that must
    // not be replaced by the image.
    const QFileInfo info(file);
    return info.exists() && info.size() == 0 && !QFileInfo::exists(file + QStringLiteral("-wal"))
           && !QFileInfo::exists(file + QStringLiteral("-journal"));
}

// Writes the kept image into the empty file; false (the file left empty)
// when none is kept or it cannot be written. Written beside it and moved
// over it whole: a program ended in the middle leaves the file empty, not a
// torn database.
bool writeNewDatabase(const QString& name)
{
    // A link keeps pointing at the file it names.
    const QFileInfo info(name);
    // Renaming over the link itself would replace the link by a plain file and leave its target
    // empty.
    const QString file = info.isSymLink() ? info.canonicalFilePath() : name;
    // In the same folder as the database, so that the rename stays within one file system. One
    // left by an interrupted run is removed first.
    const QString part = file + QStringLiteral("-image");
    QFile::remove(part);
    QByteArray image;
    {
        // The lock covers only the copy, which is cheap because QByteArray shares its data;
        // writing the file happens outside it.
        QMutexLocker lock(&g_newDatabaseMutex);
        image = g_newDatabase;
    }
    if (image.isEmpty() || !SvcPrivateFiles::MakeFile(part))
        return false;
    QFile out(part);
    // Comparing the written length catches a short write, for example on a full disk, before the
    // part could replace the database.
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(image) == image.size() && out.flush();
    out.close();
    // Only a part that was written in full is renamed. On failure it is removed and the empty file
    // stays, for migration to fill in the ordinary way.
    ok = ok && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) == 0;
    if (!ok)
        QFile::remove(part);
    return ok;
}

// Keeps the migrated new database as the image of the next ones.
void keepNewDatabase(QSqlDatabase& db)
{
    sqlite3* p = rawHandle(db);
    if (!p)
        return;
    sqlite3_int64 size = 0;
    // Reads the database through the connection, so pages that are still in the log are part of
    // the image. With flags 0 the result is a copy owned by the caller.
    unsigned char* bytes = sqlite3_serialize(p, "main", &size, 0);
    if (!bytes)
        return;
    // Copies the bytes, which is why SQLite's buffer can be freed straight after.
    const QByteArray image(reinterpret_cast<const char*>(bytes), static_cast<int>(size));
    sqlite3_free(bytes);
    QMutexLocker lock(&g_newDatabaseMutex);
    // When several stores migrated new files at the same time, the first image stays.
    if (g_newDatabase.isEmpty())
        g_newDatabase = image;
}

} // namespace

quint64 CStore::Commits()
{
    // Counts for all stores together, and only commits on connections that have the hook of
    // countCommits.
    return g_commits.load();
}

quint64 CStore::Checkpoints()
{
    return WalCheckpointer::Done();
}

QSqlDatabase CStore::Connection()
{
    {
        // The lock is released before the database is opened, so that threads connecting at the
        // same time do not wait for each other's file work.
        QMutexLocker lock(&m_registry->mutex);
        if (m_registry->closed)
            return QSqlDatabase();
    }
    auto it = t_connections.entries.find(m_generation);
    if (it != t_connections.entries.end()) {
        // false keeps Qt from opening the connection by itself. If Close has removed it since, and
        // Open has run again, the name is unknown to Qt and the result is not open.
        QSqlDatabase db = QSqlDatabase::database(it->second.name, false);
        if (db.isOpen())
            return db;
        // The old connection's statements are closed off before its entry goes; what follows makes
        // a new connection under a new name.
        if (it->second.statements)
            it->second.statements->Clear();
        t_connections.entries.erase(it);
    }

    // Generation 3 and serial 17, for instance, give "svc_store_3_17".
    const QString name = QStringLiteral("svc_store_%1_%2").arg(m_generation).arg(++g_connectionSerial);
    const auto statements = std::make_shared<CStoreQuery::Cache>();
    {
        // Lives in its own block, so that neither this handle nor the query below still refers to
        // the connection when it may be removed further down.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
        // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        bool ok = db.open();
        if (ok) {
            // Apart from the journal mode, which the file itself remembers, these settings hold
            // for this connection only and must be repeated on each one. The chain stops at the
            // first that fails, whose error is then logged.
            QSqlQuery q(db);
            // Large sites are read a device at a time while a channel's rows
            // lie by channel number: map the file and keep a larger page cache
            // so that those reads are no system calls.
            ok = q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.exec(QStringLiteral("PRAGMA foreign_keys=ON"))
                 && q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
                 && q.exec(QStringLiteral("PRAGMA mmap_size=268435456"))
                 && q.exec(QStringLiteral("PRAGMA cache_size=-32768"));
            if (!ok)
                STORE_LOG(4, QStringLiteral("Cannot set up %1: %2").arg(m_file, q.lastError().text()));
            else if ((ok = IdKey::RegisterSql(db)))
                countCommits(db, m_generation);
            else
                STORE_LOG(4, QStringLiteral("Cannot add the SQL functions to %1").arg(m_file));
        } else {
            STORE_LOG(4, QStringLiteral("Cannot open %1: %2").arg(m_file, db.lastError().text()));
        }
        if (!ok) {
            // The handle is closed and emptied before the name is removed, as Qt counts a live
            // QSqlDatabase as a connection in use.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return QSqlDatabase();
        }
    }
    {
        QMutexLocker lock(&m_registry->mutex);
        // Close may have run while the database was being opened. It could not see this name, so
        // the connection is removed here instead of being registered in a closed store.
        if (m_registry->closed) {
            QSqlDatabase::removeDatabase(name);
            return QSqlDatabase();
        }
        m_registry->names.insert(name);
        m_registry->statements.insert(name, statements);
    }
    // Entered only after the registration succeeded. The generation is the key, so a thread
    // working with two stores keeps one entry for each.
    t_connections.entries[m_generation] = ThreadConnections::Entry{name, m_registry, statements};
    return QSqlDatabase::database(name, false);
}

int CStore::Open()
{
    {
        // Has to come first: Connection, called below, returns nothing while closed is set. This
        // also lets a closed store be opened again.
        QMutexLocker lock(&m_registry->mutex);
        m_registry->closed = false;
    }
    WalCheckpointer::Allow(m_generation);
    const QFileInfo info(m_file);
    if (!SvcPrivateFiles::MakeFolder(info.absolutePath())) {
        STORE_LOG(5, QStringLiteral("Cannot create the folder of %1").arg(m_file));
        return SVC_ERR_DB_CONNECT;
    }
    // Made 0600 before SQLite opens it: its -wal, -shm and -journal files
    // take the database file's mode. Files of earlier versions are narrowed.
    if (!SvcPrivateFiles::MakeFile(m_file)) {
        STORE_LOG(5, QStringLiteral("Cannot create %1").arg(m_file));
        return SVC_ERR_DB_CONNECT;
    }
    SvcPrivateFiles::RestrictDatabase(m_file);
    // Must be asked before Connection, because setting up the first connection already writes to
    // the file.
    const bool isNew = isNewDatabase(m_file);
    const bool fromImage = isNew && writeNewDatabase(m_file);
    QSqlDatabase db = Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    // Runs for every file, one filled from the image included, so that an existing database is
    // brought up to date in the same place. If it fails the connection stays registered until
    // Close.
    if (!CSchema::Migrate(db, error)) {
        STORE_LOG(5, QStringLiteral("Schema update of %1 failed: %2").arg(m_file, error));
        return SVC_ERR_DB_OPERATE;
    }
    // Only a file that was migrated from empty serves as an image; an existing database, with its
    // own rows, is never copied.
    if (isNew && !fromImage)
        keepNewDatabase(db);
    // Repeated because opening and migrating may have created files beside the database since the
    // first call.
    SvcPrivateFiles::RestrictDatabase(m_file);
    return SVC_OK;
}

void CStore::Close()
{
    // Its connection goes first: the last one closed ends the log.
    WalCheckpointer::Forget(m_generation);
    // Held to the end, so that a thread in Connection either registered its name before and is
    // removed here, or sees closed afterwards and removes its connection itself.
    QMutexLocker lock(&m_registry->mutex);
    m_registry->closed = true;
    // Removes the connections of all threads. Remove leaves names alone, which keeps this loop
    // valid; the set is emptied after it.
    for (const QString& name : qAsConst(m_registry->names))
        m_registry->Remove(name);
    m_registry->names.clear();
    // Only the calling thread's entry can be reached. The others stay until their thread ends or
    // asks for a connection after another Open.
    t_connections.entries.erase(m_generation);
}

int CStore::SchemaVersion()
{
    QSqlDatabase db = Connection();
    if (!db.isOpen())
        return -1;
    return CSchema::Version(db);
}

bool CStore::ReadSetting(const QString& key, QString& value)
{
    // Cleared first, so a false result comes with an empty value. False means either that the
    // query failed or that the key is not there; only the failure is logged.
    value.clear();
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    q.addBindValue(key);
    if (!run(q, __LINE__) || !q.next())
        return false;
    value = q.value(0).toString();
    return true;
}

bool CStore::WriteSetting(const QString& key, const QString& value)
{
    QSqlQuery q(Connection());
    // Replaces the row of an existing key, so the caller need not know whether the setting is
    // there.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(value);
    return run(q, __LINE__);
}

bool CStore::RemoveSetting(const QString& key)
{
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("DELETE FROM settings WHERE key = ?"));
    // Removing a key that does not exist also succeeds, since a DELETE without matching rows is no
    // error.
    q.addBindValue(key);
    return run(q, __LINE__);
}

int CStore::OrgChildren(ORG_ID parentId, const QList<int>& types, bool logical, std::list<COrgBean>& out)
{
    out.clear();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, parent_id, org_type, name, code FROM organisations"
                             " WHERE parent_id = ? AND logical = ? ORDER BY sort_order, id"));
    q.addBindValue(parentId);
    q.addBindValue(logical ? 1 : 0);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Collected aside and swapped in at the end; after an error out is empty, not half filled.
    std::list<COrgBean> result;
    while (q.next()) {
        const int type = q.value(2).toInt();
        // An empty list of types lets every type through.
        if (!types.isEmpty() && !types.contains(type))
            continue;
        result.push_back(orgFrom(q));
    }
    out.swap(result);
    return SVC_OK;
}

int CStore::TreeVersion(qint64& version)
{
    // The value a caller is left with on each failure. A missing row counts as a failure as well.
    version = -1;
    QSqlDatabase db = Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_OPERATE;
    // Kept prepared with the connection's statements, which go before it
    // closes.
    CStoreQuery q(db, QStringLiteral("SELECT version FROM tree_version WHERE id = 1"));
    if (q.Run({}, "store", __LINE__, "Query failed") && q->next()) {
        version = q->value(0).toLongLong();
        return SVC_OK;
    }
    STORE_LOG(4, QStringLiteral("Cannot read the tree version of %1").arg(m_file));
    return SVC_ERR_DB_OPERATE;
}

int CStore::LoadTreeSnapshot(CTreeSnapshot& out)
{
    out = CTreeSnapshot();
    QSqlDatabase db = Connection();
    // The transaction ties the reads below to one state of the database. In WAL mode that state is
    // fixed by the first SELECT, so the version read there belongs to exactly the rows that
    // follow, even if another connection commits meanwhile.
    if (!db.isOpen() || !db.transaction())
        return SVC_ERR_DB_OPERATE;
    CTreeSnapshot snap;
    bool ok = false;
    {
        // The query ends with this block, before the commit, so no statement is still reading when
        // the transaction closes.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Runs once; each break leads to the commit below with ok still false, so no error path
        // leaves the transaction open.
        do {
            q.prepare(QStringLiteral("SELECT version FROM tree_version WHERE id = 1"));
            if (!run(q, __LINE__) || !q.next())
                break;
            snap.version = q.value(0).toLongLong();
            q.finish();

            q.prepare(QStringLiteral("SELECT id, parent_id, org_type, name, code, logical FROM organisations"
                                     " ORDER BY parent_id, logical, sort_order, id"));
            if (!run(q, __LINE__))
                break;
            while (q.next()) {
                COrgBean o = orgFrom(q);
                // Recorded for every organisation, including those the next test keeps out of
                // children.
                snap.orgType.insert(o.lOrgId, o.nOrgType);
                const bool logical = q.value(5).toInt() != 0;
                // The same choice as in OrgTreeChildren, and the ORDER BY gives each parent's list
                // the same order, so a snapshot and a direct read agree.
                if (logical || o.nOrgType == ORG_TYPE_NORMAL || o.nOrgType == ORG_TYPE_DOMAIN)
                    snap.children[o.lParentId].push_back(std::move(o));
            }
            q.finish();

            q.prepare(QStringLiteral("SELECT %1 FROM devices ORDER BY org_id, sort_order, id")
                          .arg(QLatin1String(kDeviceColumns)));
            if (!run(q, __LINE__))
                break;
            while (q.next()) {
                CDeviceBean d = deviceFrom(q);
                snap.devices[d.lOrgId].push_back(std::move(d));
            }
            q.finish();

            q.prepare(QStringLiteral("SELECT %1 FROM channels c JOIN devices d ON d.id = c.device_id"
                                     " ORDER BY c.device_id, c.chn_type, c.sort_order, c.id")
                          .arg(QLatin1String(kChannelColumns)));
            if (!run(q, __LINE__))
                break;
            // Rows come sorted by device, so the list is looked up once per device and not per
            // channel. The pointer is renewed before another list is added and never used across
            // that.
            std::vector<CChannelBean>* pList = nullptr;
            DEV_ID listOf = 0;
            while (q.next()) {
                CChannelBean c = channelFrom(q);
                // The test of pList covers the first row, whose device id could otherwise equal
                // the initial 0 of listOf.
                if (!pList || listOf != c.nDevId) {
                    listOf = c.nDevId;
                    pList = &snap.channels[listOf];
                }
                pList->push_back(std::move(c));
            }
            ok = true;
        } while (false);
    }
    db.commit();
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // Handed over only when complete; on an error the caller holds the empty snapshot set at the
    // start.
    out = std::move(snap);
    return SVC_OK;
}

int CStore::OrgTreeChildren(ORG_ID parentId, std::list<COrgBean>& out)
{
    out.clear();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    // Sorting by logical first puts the physical organisations before the logical ones, each group
    // in its own sort order.
    q.prepare(QStringLiteral("SELECT id, parent_id, org_type, name, code, logical FROM organisations"
                             " WHERE parent_id = ? ORDER BY logical, sort_order, id"));
    q.addBindValue(parentId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<COrgBean> result;
    while (q.next()) {
        const int type = q.value(2).toInt();
        const bool logical = q.value(5).toInt() != 0;
        // Logical organisations pass whatever their type; physical ones only as normal or domain.
        if (!logical && type != ORG_TYPE_NORMAL && type != ORG_TYPE_DOMAIN)
            continue;
        result.push_back(orgFrom(q));
    }
    out.swap(result);
    return SVC_OK;
}

int CStore::OrgBean(ORG_ID orgId, COrgBean& out)
{
    out = COrgBean();
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("SELECT id, parent_id, org_type, name, code FROM organisations WHERE id = ?"));
    q.addBindValue(orgId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out = orgFrom(q);
    return SVC_OK;
}

int CStore::OrgIsLogical(ORG_ID orgId, bool& logical)
{
    logical = false;
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("SELECT logical FROM organisations WHERE id = ?"));
    q.addBindValue(orgId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    logical = q.value(0).toInt() != 0;
    return SVC_OK;
}

int CStore::LogicalRootIds(std::list<qint64>& out)
{
    out.clear();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id FROM organisations WHERE parent_id = 0 AND logical = 1 ORDER BY sort_order, id"));
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](const QSqlQuery& row) { return row.value(0).toLongLong(); });
    return SVC_OK;
}

int CStore::OrgChannels(ORG_ID orgId, int chnType, quint32 mask, std::list<CChannelBean>& out)
{
    out.clear();
    // Ordered by the position within the organisation, from org_channels, and not by the channel's
    // own sort order. An organisation that does not exist gives an empty list and SVC_OK.
    return selectChannels(Connection(),
                          "org_channels oc JOIN channels c ON c.id = oc.chn_id JOIN devices d ON d.id = c.device_id"
                          " WHERE oc.org_id = ? AND c.chn_type = ? AND (? = 0 OR (c.ability & ?) != 0)"
                          " ORDER BY oc.sort_order, c.id",
                          orgId, chnType, mask, __LINE__, out);
}

int CStore::DevicesOfOrg(ORG_ID orgId, std::list<CDeviceBean>& out)
{
    out.clear();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM devices WHERE org_id = ? ORDER BY sort_order, id")
                  .arg(QLatin1String(kDeviceColumns)));
    q.addBindValue(orgId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](const QSqlQuery& row) { return deviceFrom(row); });
    return SVC_OK;
}

int CStore::Device(DEV_ID devId, CDeviceBean& out)
{
    out = CDeviceBean();
    QSqlDatabase db = Connection();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM devices WHERE id = ?").arg(QLatin1String(kDeviceColumns)));
    q.addBindValue(devId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    CDeviceBean dev = deviceFrom(q);
    // A second query for the channels with PTZ. The device is held in dev until this has
    // succeeded, so an error here returns an empty bean and not a device without its PTZ list.
    QSqlQuery ptz(db);
    ptz.setForwardOnly(true);
    ptz.prepare(QStringLiteral("SELECT id FROM channels WHERE device_id = ? AND ptz != 0 ORDER BY sort_order, chn_no"));
    ptz.addBindValue(devId);
    if (!run(ptz, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (ptz.next()) {
        CDeviceChannel c;
        c.lChnId = ptz.value(0).toLongLong();
        c.bPtz = 1;
        dev.lstPtzChannels.push_back(c);
    }
    out = std::move(dev);
    return SVC_OK;
}

int CStore::DeviceIdsOfClass(int devClass, std::list<qint64>& out)
{
    out.clear();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id FROM devices WHERE dev_class = ? ORDER BY sort_order, id"));
    q.addBindValue(devClass);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](const QSqlQuery& row) { return row.value(0).toLongLong(); });
    return SVC_OK;
}

int CStore::DeviceStatuses(std::map<DEV_ID, int>& out)
{
    out.clear();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, status FROM devices"));
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::map<DEV_ID, int> result;
    while (q.next())
        result[q.value(0).toLongLong()] = q.value(1).toInt();
    out.swap(result);
    return SVC_OK;
}

int CStore::SetDeviceStatus(DEV_ID devId, int status, bool& changed)
{
    changed = false;
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("SELECT status FROM devices WHERE id = ?"));
    q.addBindValue(devId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    // Nothing is written when the status is the same: with 1 stored, a call with 1 returns SVC_OK
    // and changed stays false. This also saves a commit.
    if (q.value(0).toInt() == status)
        return SVC_OK;
    // Ends the read before the same query object is prepared for the update.
    q.finish();
    q.prepare(QStringLiteral("UPDATE devices SET status = ? WHERE id = ?"));
    q.addBindValue(status);
    q.addBindValue(devId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Set only after the update has gone through, so a caller may announce a change whenever it
    // sees true.
    changed = true;
    return SVC_OK;
}

int CStore::Channels(DEV_ID devId, int chnType, quint32 mask, std::list<CChannelBean>& out)
{
    out.clear();
    QSqlDatabase db = Connection();
    {
        // Asked first to tell an unknown device, SVC_ERR_NOT_FOUND, from one without matching
        // channels, which gives SVC_OK and an empty list.
        QSqlQuery exists(db);
        exists.prepare(QStringLiteral("SELECT 1 FROM devices WHERE id = ?"));
        exists.addBindValue(devId);
        if (!run(exists, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (!exists.next())
            return SVC_ERR_NOT_FOUND;
    }
    return selectChannels(db,
                          "channels c JOIN devices d ON d.id = c.device_id"
                          " WHERE c.device_id = ? AND c.chn_type = ? AND (? = 0 OR (c.ability & ?) != 0)"
                          " ORDER BY c.sort_order, c.chn_no",
                          devId, chnType, mask, __LINE__, out);
}

int CStore::ChannelsOfDevices(const QList<DEV_ID>& devIds, int chnType, quint32 mask,
                              std::map<DEV_ID, std::list<CChannelBean>>& out)
{
    out.clear();
    QSqlDatabase db = Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_OPERATE;
    std::map<DEV_ID, std::list<CChannelBean>> result;
    // Bound parameters in batches, well below SQLite's limit of variables.
    // The devices' state and type are read once per device, not joined to
    // every channel; c.id orders a device's channels by number, as the index
    // does, so no sorting is needed.
    constexpr int kBatch = 400;
    QSqlQuery devices(db);
    QSqlQuery channels(db);
    devices.setForwardOnly(true);
    channels.setForwardOnly(true);
    // The number of ids the two statements are prepared for. With 900 devices the batches are 400,
    // 400 and 100, so they are prepared twice, not three times.
    int preparedFor = -1;
    // Status and type by device id, for the current batch only.
    QHash<DEV_ID, QPair<int, int>> deviceInfo;
    for (int first = 0; first < devIds.size(); first += kBatch) {
        const int count = qMin(kBatch, devIds.size() - first);
        if (count != preparedFor) {
            // One "?" for each id: a count of 3 gives "?,?,?".
            QString marks = QStringLiteral("?");
            for (int i = 1; i < count; ++i)
                marks += QStringLiteral(",?");
            devices.prepare(QStringLiteral("SELECT id, status, dev_type FROM devices WHERE id IN (%1)").arg(marks));
            channels.prepare(QStringLiteral("SELECT %1 FROM channels c WHERE c.device_id IN (%2) AND c.chn_type = ?"
                                            " AND (? = 0 OR (c.ability & ?) != 0)"
                                            " ORDER BY c.device_id, c.sort_order, c.id")
                                 .arg(QLatin1String(kChannelRowColumns), marks));
            preparedFor = count;
        }
        for (int i = 0; i < count; ++i) {
            devices.bindValue(i, devIds.at(first + i));
            channels.bindValue(i, devIds.at(first + i));
        }
        // The three values after the ids. For a full batch the ids take positions 0 to 399, the
        // type 400 and the mask 401 and 402.
        channels.bindValue(count, chnType);
        channels.bindValue(count + 1, static_cast<qint64>(mask));
        channels.bindValue(count + 2, static_cast<qint64>(mask));
        if (!run(devices, __LINE__))
            return SVC_ERR_DB_OPERATE;
        deviceInfo.clear();
        while (devices.next())
            deviceInfo.insert(devices.value(0).toLongLong(), qMakePair(devices.value(1).toInt(), devices.value(2).toInt()));
        devices.finish();
        if (!run(channels, __LINE__))
            return SVC_ERR_DB_OPERATE;
        std::list<CChannelBean>* pList = nullptr;
        DEV_ID listOf = 0;
        while (channels.next()) {
            const DEV_ID devId = channels.value(1).toLongLong();
            // A device missing from the first query gives the pair 0, 0, and channelFrom then
            // treats its channels as offline.
            const QPair<int, int> info = deviceInfo.value(devId);
            if (!pList || listOf != devId) {
                // Entries are made only for devices that have a matching channel; a caller looking
                // up another id must expect none.
                pList = &result[devId];
                listOf = devId;
            }
            // Rows here end at position 12, so the fields the one-argument channelFrom adds, such
            // as bCollect, keep the bean's defaults.
            pList->push_back(channelFrom(channels, info.first, info.second));
        }
        channels.finish();
    }
    out.swap(result);
    return SVC_OK;
}

int CStore::Channel(CHN_ID chnId, CChannelBean& out)
{
    out = CChannelBean();
    QSqlDatabase db = Connection();
    // Channel number 0 marks the id of a device itself, which has no row in channels and is
    // answered from devices.
    if (ChnNoOfChn(chnId) == 0) {
        QSqlQuery q(db);
        // A device id: the device's own record.
        q.prepare(QStringLiteral("SELECT id, name, status, dev_type, dev_class FROM devices WHERE id = ?"));
        q.addBindValue(chnId);
        if (!run(q, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            return SVC_ERR_NOT_FOUND;
        out.lChnId = q.value(0).toLongLong();
        out.nDevId = out.lChnId;
        out.lChnDevId = out.nDevId;
        out.strName = utf8(q.value(1));
        out.nStatus = q.value(2).toInt() == 1 ? 1 : 0;
        out.nChnStatus = out.nStatus;
        out.bIpc = q.value(3).toInt() == 2 ? 1 : 0;
        // Only decoders have layouts; they are read over the same connection.
        if (q.value(4).toInt() == DEVICE_TYPE_DECODER)
            CWallStore::DecoderLayouts(db, out.lChnId, out.lstLayout);
        return SVC_OK;
    }
    // Kept prepared with the connection's statements (a wall reads one
    // for each of its panes), which go before it closes.
    CStoreQuery q(db, QStringLiteral("SELECT %1 FROM channels c JOIN devices d ON d.id = c.device_id WHERE c.id = ?")
                          .arg(QLatin1String(kChannelColumns)));
    if (!q.Run({chnId}, "store", __LINE__, "Query failed"))
        return SVC_ERR_DB_OPERATE;
    const bool bFound = q->next();
    if (bFound)
        out = channelFrom(q.Query());
    return bFound ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CStore::PtzPresets(CHN_ID chnId, std::list<CResourceBean>& out)
{
    out.clear();
    QSqlDatabase db = Connection();
    {
        // Three results are told apart before any preset is read: no such channel, a channel
        // without PTZ, and a PTZ channel, which returns SVC_OK even when it has no presets.
        QSqlQuery chn(db);
        chn.prepare(QStringLiteral("SELECT ptz FROM channels WHERE id = ?"));
        chn.addBindValue(chnId);
        if (!run(chn, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (!chn.next())
            return SVC_ERR_NOT_FOUND;
        if (chn.value(0).toInt() == 0)
            return SVC_ERR_NOT_SUPPORTED;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT preset_no, name FROM ptz_presets WHERE chn_id = ? ORDER BY sort_order, preset_no"));
    q.addBindValue(chnId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CResourceBean> result;
    while (q.next()) {
        CResourceBean r;
        r.lId = q.value(0).toLongLong();
        r.strName = utf8(q.value(1));
        result.push_back(std::move(r));
    }
    out.swap(result);
    return SVC_OK;
}

namespace {
const char kWallAutoStreamKey[] = "wall_auto_stream";
// Followed by a wall id: "1" when that wall's decoder does not decode.
const char kWallNoDecodeKey[] = "wall_no_decode_";
}

int CStore::WallCapability(WALL_ID wallId, CRXCCapability& out)
{
    out = CRXCCapability();
    QSqlDatabase db = Connection();
    // Wall 0 stands for no particular wall: it is not looked up, and only the auto stream setting
    // applies to it.
    if (wallId != 0) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM walls WHERE id = ?"));
        q.addBindValue(wallId);
        if (!run(q, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            return SVC_ERR_NOT_FOUND;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    q.addBindValue(QString::fromLatin1(kWallAutoStreamKey));
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    CRXCCapability cap;
    // Only the text "1" turns it on; a missing setting or other text leaves it at 0.
    cap.bAutoStream = (q.next() && q.value(0).toString() == QLatin1String("1")) ? 1 : 0;
    // Decoding is assumed unless the wall's own setting denies it, so a wall without a setting
    // reports 1.
    cap.bDecodeSupport = 1;
    if (wallId != 0) {
        QSqlQuery qDecode(db);
        qDecode.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
        // Wall 7 is looked up as "wall_no_decode_7".
        qDecode.addBindValue(QString::fromLatin1(kWallNoDecodeKey) + QString::number(wallId));
        if (!run(qDecode, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (qDecode.next() && qDecode.value(0).toString() == QLatin1String("1"))
            cap.bDecodeSupport = 0;
    }
    out = cap;
    return SVC_OK;
}

int CStore::SetWallDecoding(WALL_ID wallId, bool supported)
{
    // Stored the other way round from the parameter, because the key says that the wall does not
    // decode: supported true writes "0". The wall's existence is not checked.
    return WriteSetting(QString::fromLatin1(kWallNoDecodeKey) + QString::number(wallId),
                        supported ? QStringLiteral("0") : QStringLiteral("1"))
               ? SVC_OK
               : SVC_ERR_DB_OPERATE;
}

int CStore::SetWallAutoStream(bool supported)
{
    // One setting for all walls, stored directly: supported true writes "1", the text
    // WallCapability compares with.
    return WriteSetting(QString::fromLatin1(kWallAutoStreamKey), supported ? QStringLiteral("1") : QStringLiteral("0"))
               ? SVC_OK
               : SVC_ERR_DB_OPERATE;
}
