/*
 * Reads and writes the service's SQLite database through one connection per thread, opened on
 * first use by Connection. Each thread remembers its connections in t_connections, and the store
 * keeps their names in a mutex-guarded Registry, so that a thread that ends and Close do not both
 * remove the same one. Open must run first, as it creates the folder and updates the schema. The
 * query methods reset their output, run a prepared statement through run, which logs failures, and
 * turn rows into beans.
 */
#include "store.h"

#include "resultcode.h"
#include "schema.h"
#include "servicemanager.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <unordered_map>

#define STORE_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "store", \
                            __LINE__, text)

// Names of the connections a store has open, shared with the threads that
// hold them so that a thread ending after Close touches nothing.
struct CStore::Registry
{
    // Guards names and closed, which the store, its worker threads and ending threads all touch.
    QMutex mutex;
    QSet<QString> names;
    // Set by Close and cleared by Open; while it is set, Connection gives out nothing.
    bool closed = false;
};

namespace {

// Gives each store object its own number, so a thread's leftover entry for a destroyed store
// cannot be taken for one of a newer store.
QAtomicInteger<unsigned> g_generation;
// Keeps names unique in the whole process, because Qt looks connections up by name in one global
// table.
QAtomicInteger<unsigned> g_connectionSerial;

// The connections of one thread, by store generation. Removed when the
// thread ends, unless the store has removed them already.
struct ThreadConnections
{
    struct Entry
    {
        QString name;
        // Weak, so that a thread's entry does not keep the registry of a destroyed store alive.
        std::weak_ptr<CStore::Registry> registry;
    };
    std::unordered_map<unsigned, Entry> entries;

    ~ThreadConnections();
};

thread_local ThreadConnections t_connections;

// deviceFrom reads these columns by position, so a change here needs the same change there.
const char kDeviceColumns[] =
    "id, org_id, name, ip, alt_addr, port, user_name, password, model, version, serial, description,"
    " dev_type, dev_class, dev_kind, dev_sub_type, is_decoder, protocol, status";

// Read by position in channelFrom. The prefixes require a query to name channels c and devices d;
// the last two columns come from the device.
const char kChannelColumns[] =
    "c.id, c.device_id, c.chn_type, c.name, c.status, c.signal_state, c.ability, c.privilege,"
    " c.interface_type, c.feature, c.ptz, d.status, d.dev_type";

// A NULL column becomes an empty string.
std::string utf8(const QVariant& v)
{
    return v.toString().toStdString();
}

QString devTypeText(int devType)
{
    switch (devType) {
    case 1: return QStringLiteral("NVR");
    case 2: return QStringLiteral("IPC");
    case 4: return QStringLiteral("Decoder");
    case 16: return QStringLiteral("Encoder");
    default: return QString();
    }
}

// Needs a query that stands on a row and selected kDeviceColumns. The PTZ channel list stays empty
// here; Device fills it.
CDeviceBean deviceFrom(const QSqlQuery& q)
{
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
    d.nOnline = d.nStatus == 1 ? 1 : 0;
    // Connection state: 1 online, 2 "Connecting..." while unreachable.
    d.nLoginState = d.nStatus == 1 ? 1 : 2;
    d.strDevType = devTypeText(d.nDevType).toStdString();
    return d;
}

// Combines the stored channel with the state of its device. A channel stored with status 1 on a
// device whose status is 0 is reported with status 0 and signal state 1, whatever the table says.
CChannelBean channelFrom(const QSqlQuery& q)
{
    CChannelBean c;
    c.lChnId = q.value(0).toLongLong();
    c.nDevId = q.value(1).toLongLong();
    c.nChnType = q.value(2).toInt();
    c.strName = utf8(q.value(3));
    const bool deviceOnline = q.value(11).toInt() == 1;
    c.nStatus = deviceOnline ? q.value(4).toInt() : 0;
    c.nChnStatus = c.nStatus;
    // An unreachable device leaves its channels "not connected".
    c.nSignalState = deviceOnline ? q.value(5).toInt() : 1;
    // Read as 64 bits first, because a mask with its top bit set, such as 0x80000000, does not fit
    // a signed 32-bit integer.
    c.ulAbility = static_cast<quint32>(q.value(6).toLongLong());
    c.nPrivilege = q.value(7).toInt();
    c.nInterfaceType = q.value(8).toInt();
    c.nFeature = static_cast<quint32>(q.value(9).toLongLong());
    c.bPtz = q.value(10).toInt();
    c.bIpc = q.value(12).toInt() == 2 ? 1 : 0;
    // The stream details are fixed values, not read from the database: main at 1920 x 1080 and sub
    // at 704 x 576, for every video channel.
    if (c.nChnType == CHANNEL_TYPE_VIDEO) {
        c.lVideoChnId = c.lChnId;
        CVideoStreamDetailInfo main;
        main.nStreamType = 0;
        main.nWidth = 1920;
        main.nHeight = 1080;
        main.nFrameRate = 25;
        main.nCodec = 1;
        CVideoStreamDetailInfo sub;
        sub.nStreamType = 1;
        sub.nWidth = 704;
        sub.nHeight = 576;
        sub.nFrameRate = 25;
        sub.nCodec = 1;
        c.lstStream = {main, sub};
    }
    return c;
}

// Takes the caller's line number so that the log entry points at the query that failed and not at
// this helper.
bool run(QSqlQuery& q, int line)
{
    if (q.exec())
        return true;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "store", line,
                            QStringLiteral("Query failed: %1").arg(q.lastError().text()));
    return false;
}

} // namespace

// Runs when a thread ends and takes its connections out of Qt's table.
ThreadConnections::~ThreadConnections()
{
    for (auto& it : entries) {
        std::shared_ptr<CStore::Registry> registry = it.second.registry.lock();
        // The store is gone, and its destructor has already removed the connection through Close.
        if (!registry)
            continue;
        QMutexLocker lock(&registry->mutex);
        // The name is found only if Close has not removed it yet. Holding the lock over both steps
        // keeps Close from removing the same connection in between.
        if (registry->names.remove(it.second.name))
            QSqlDatabase::removeDatabase(it.second.name);
    }
}

CStore::CStore(const QString& databaseFile)
    : m_file(databaseFile)
    , m_generation(++g_generation)
    , m_registry(std::make_shared<Registry>())
{
}

CStore::~CStore()
{
    Close();
}

QString CStore::FilePath() const
{
    return m_file;
}

// Looks at the connections of all threads, not just the caller's. A new store is not open until a
// first connection has been registered.
bool CStore::IsOpen() const
{
    QMutexLocker lock(&m_registry->mutex);
    return !m_registry->closed && !m_registry->names.isEmpty();
}

// Returns the calling thread's connection, making one when needed, since Qt wants a connection
// used in the thread that created it. After Close, or when the file cannot be opened, the result
// is a handle that is not open. The mutex is not held while the file is being opened, so a slow
// open does not block other threads.
QSqlDatabase CStore::Connection()
{
    {
        QMutexLocker lock(&m_registry->mutex);
        if (m_registry->closed)
            return QSqlDatabase();
    }
    auto it = t_connections.entries.find(m_generation);
    if (it != t_connections.entries.end()) {
        // The false stops Qt from reopening the connection by itself. After a Close and a new
        // Open, the remembered name no longer leads to an open connection, so the entry is dropped
        // and a new one made.
        QSqlDatabase db = QSqlDatabase::database(it->second.name, false);
        if (db.isOpen())
            return db;
        t_connections.entries.erase(it);
    }

    const QString name = QStringLiteral("svc_store_%1_%2").arg(m_generation).arg(++g_connectionSerial);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_file);
        // Lets a statement wait up to 5000 ms for another connection's lock before it fails as
        // busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        bool ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            // Foreign keys are a per-connection setting in SQLite and off by default, so they are
            // switched on for each new one. The chain stops at the first failure, which leaves
            // that statement's error in q for the log.
            ok = q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.exec(QStringLiteral("PRAGMA foreign_keys=ON"))
                 && q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
            if (!ok)
                STORE_LOG(4, QStringLiteral("Cannot set up %1: %2").arg(m_file, q.lastError().text()));
        } else {
            STORE_LOG(4, QStringLiteral("Cannot open %1: %2").arg(m_file, db.lastError().text()));
        }
        if (!ok) {
            db.close();
            // The handle has to be let go before removeDatabase, or Qt warns that the connection
            // is still in use. The inner blocks end the query and the handle for the same reason.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return QSqlDatabase();
        }
    }
    {
        QMutexLocker lock(&m_registry->mutex);
        // Checked again because Close may have run while the file was being opened. Without this,
        // the name would be added after Close had cleared the list.
        if (m_registry->closed) {
            QSqlDatabase::removeDatabase(name);
            return QSqlDatabase();
        }
        m_registry->names.insert(name);
    }
    t_connections.entries[m_generation] = ThreadConnections::Entry{name, m_registry};
    return QSqlDatabase::database(name, false);
}

// Can be called again after Close. It opens the calling thread's connection and migrates the
// schema over it; other threads get theirs on first use.
int CStore::Open()
{
    {
        QMutexLocker lock(&m_registry->mutex);
        // Has to come before Connection, which refuses while the flag is set.
        m_registry->closed = false;
    }
    const QFileInfo info(m_file);
    // SQLite creates a missing file but not a missing folder. mkpath also succeeds when the folder
    // exists.
    if (!QDir().mkpath(info.absolutePath())) {
        STORE_LOG(5, QStringLiteral("Cannot create the folder of %1").arg(m_file));
        return SVC_ERR_DB_CONNECT;
    }
    QSqlDatabase db = Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QString error;
    if (!CSchema::Migrate(db, error)) {
        STORE_LOG(5, QStringLiteral("Schema update of %1 failed: %2").arg(m_file, error));
        return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

// Calling it twice does no harm: the second call finds no names. The destructor relies on this
// after an explicit Close.
void CStore::Close()
{
    QMutexLocker lock(&m_registry->mutex);
    m_registry->closed = true;
    for (const QString& name : qAsConst(m_registry->names))
        QSqlDatabase::removeDatabase(name);
    m_registry->names.clear();
    // Only the calling thread's entry can be reached here. Entries of other threads stay until
    // Connection finds them stale or the thread ends.
    t_connections.entries.erase(m_generation);
}

int CStore::SchemaVersion()
{
    QSqlDatabase db = Connection();
    if (!db.isOpen())
        return -1;
    return CSchema::Version(db);
}

// Returns false both for a missing key and for a failed query; only the second is logged. A key
// stored with an empty text returns true.
bool CStore::ReadSetting(const QString& key, QString& value)
{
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
    // One statement adds a new key or overwrites an old one, which depends on key being unique in
    // the table.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(value);
    return run(q, __LINE__);
}

// An empty types list means no filter. An unknown parent is not an error: it gives SVC_OK and an
// empty list.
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
    std::list<COrgBean> result;
    while (q.next()) {
        const int type = q.value(2).toInt();
        if (!types.isEmpty() && !types.contains(type))
            continue;
        COrgBean o;
        o.lOrgId = q.value(0).toLongLong();
        o.lParentId = q.value(1).toLongLong();
        o.nOrgType = type;
        o.strName = utf8(q.value(3));
        o.strCode = utf8(q.value(4));
        result.push_back(std::move(o));
    }
    // Rows are gathered in a local list and swapped in at the end, so out is either empty or
    // complete. The other list methods do the same.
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
    out.lOrgId = q.value(0).toLongLong();
    out.lParentId = q.value(1).toLongLong();
    out.nOrgType = q.value(2).toInt();
    out.strName = utf8(q.value(3));
    out.strCode = utf8(q.value(4));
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
    std::list<qint64> result;
    while (q.next())
        result.push_back(q.value(0).toLongLong());
    out.swap(result);
    return SVC_OK;
}

// A mask of 0 turns the ability filter off; otherwise one shared bit is enough, so mask 0x6
// accepts ability 0x4 but not 0x1. The mask is bound twice because the statement has two
// placeholders for it.
int CStore::OrgChannels(ORG_ID orgId, int chnType, quint32 mask, std::list<CChannelBean>& out)
{
    out.clear();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM org_channels oc"
                             " JOIN channels c ON c.id = oc.chn_id JOIN devices d ON d.id = c.device_id"
                             " WHERE oc.org_id = ? AND c.chn_type = ? AND (? = 0 OR (c.ability & ?) != 0)"
                             " ORDER BY oc.sort_order, c.id")
                  .arg(QLatin1String(kChannelColumns)));
    q.addBindValue(orgId);
    q.addBindValue(chnType);
    q.addBindValue(static_cast<qint64>(mask));
    q.addBindValue(static_cast<qint64>(mask));
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CChannelBean> result;
    while (q.next())
        result.push_back(channelFrom(q));
    out.swap(result);
    return SVC_OK;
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
    std::list<CDeviceBean> result;
    while (q.next())
        result.push_back(deviceFrom(q));
    out.swap(result);
    return SVC_OK;
}

// Uses a second query for the ids of the PTZ channels and assigns out only after both have
// succeeded, so a failure leaves it in its default state.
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
    std::list<qint64> result;
    while (q.next())
        result.push_back(q.value(0).toLongLong());
    out.swap(result);
    return SVC_OK;
}

// Gives the stored status as it is, without the mapping to online and login state that deviceFrom
// does.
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

// changed becomes true only after a successful update. Setting the status a device already has
// gives SVC_OK with changed false and writes nothing.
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
    if (q.value(0).toInt() == status)
        return SVC_OK;
    // Ends the SELECT, and with it its read lock, before the same query object is prepared for the
    // update.
    q.finish();
    q.prepare(QStringLiteral("UPDATE devices SET status = ? WHERE id = ?"));
    q.addBindValue(status);
    q.addBindValue(devId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    changed = true;
    return SVC_OK;
}

// Looks the device up first, so that an unknown device gives SVC_ERR_NOT_FOUND while a known one
// without matching channels gives SVC_OK and an empty list.
int CStore::Channels(DEV_ID devId, int chnType, quint32 mask, std::list<CChannelBean>& out)
{
    out.clear();
    QSqlDatabase db = Connection();
    {
        QSqlQuery exists(db);
        exists.prepare(QStringLiteral("SELECT 1 FROM devices WHERE id = ?"));
        exists.addBindValue(devId);
        if (!run(exists, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (!exists.next())
            return SVC_ERR_NOT_FOUND;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM channels c JOIN devices d ON d.id = c.device_id"
                             " WHERE c.device_id = ? AND c.chn_type = ? AND (? = 0 OR (c.ability & ?) != 0)"
                             " ORDER BY c.sort_order, c.chn_no")
                  .arg(QLatin1String(kChannelColumns)));
    q.addBindValue(devId);
    q.addBindValue(chnType);
    q.addBindValue(static_cast<qint64>(mask));
    q.addBindValue(static_cast<qint64>(mask));
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CChannelBean> result;
    while (q.next())
        result.push_back(channelFrom(q));
    out.swap(result);
    return SVC_OK;
}

// Accepts device ids as well as channel ids; channel number 0 in the id tells them apart. For a
// device only the ids, name, status and IPC flag are filled in, and the other fields keep their
// defaults.
int CStore::Channel(CHN_ID chnId, CChannelBean& out)
{
    out = CChannelBean();
    QSqlQuery q(Connection());
    if (ChnNoOfChn(chnId) == 0) {
        // A device id: the device's own record.
        q.prepare(QStringLiteral("SELECT id, name, status, dev_type FROM devices WHERE id = ?"));
        q.addBindValue(chnId);
        if (!run(q, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            return SVC_ERR_NOT_FOUND;
        out.lChnId = q.value(0).toLongLong();
        out.nDevId = out.lChnId;
        out.strName = utf8(q.value(1));
        out.nStatus = q.value(2).toInt() == 1 ? 1 : 0;
        out.nChnStatus = out.nStatus;
        out.bIpc = q.value(3).toInt() == 2 ? 1 : 0;
        return SVC_OK;
    }
    q.prepare(QStringLiteral("SELECT %1 FROM channels c JOIN devices d ON d.id = c.device_id WHERE c.id = ?")
                  .arg(QLatin1String(kChannelColumns)));
    q.addBindValue(chnId);
    if (!run(q, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    out = channelFrom(q);
    return SVC_OK;
}
