/*
 * Runs the service and its store against real SQLite files in a temporary directory and checks
 * what reaches the disk. Most tests prepare a site file or an older database, start the service
 * through its singleton and compare its answers with what a second, raw connection reads from the
 * same file. The schema tests replay the migration steps directly, and one test drives a store
 * without the service. Site path, database directory and captured log are shared state, set up
 * before and released after each test function or data row. Raw edits must be finished before the
 * service starts on that file.
 */
#include "tests/svc/demosite_fixture.h"
#include "tests/deep_org_site.h"

#include "svc/resultcode.h"
#include "svc/core/schema.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/core/store.h"
#include "svc/recognition/facerecordsearch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Gives an empty object when the file cannot be opened or does not parse, so a caller sees missing
// keys and not an error. SVC_DEMO_SITE has to be a string literal macro, because QStringLiteral
// takes nothing else.
QJsonObject demoSite()
{
    QFile f(QStringLiteral(SVC_DEMO_SITE));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A plain connection of the test's own, for looking into a database file.
class RawDb
{
public:
    // The serial number gives every instance a connection name of its own, so several can be open
    // at once, as raw and fresh are in migratesVersion58Database(). Adding a connection under a
    // name already in use would replace the earlier one. The local handle goes out of scope here,
    // while Qt keeps the connection registered under m_name.
    explicit RawDb(const QString& file)
        : m_name(QStringLiteral("raw_%1").arg(++s_serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection left when it is removed. Tests that
    // hold such objects therefore declare them after the RawDb, so that they are destroyed first.
    ~RawDb() { QSqlDatabase::removeDatabase(m_name); }

    // Passing false returns the handle as it is and does not try to open a closed connection. Like
    // every Qt SQL connection it belongs to the thread that created it.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    // Binds the values to the question marks by position, so their order must match the SQL. A
    // failure is reported with the statement and SQLite's message, and the caller decides whether
    // it fails the test.
    bool exec(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        const bool ok = q.exec();
        if (!ok)
            qWarning() << sql << q.lastError().text();
        return ok;
    }

    // Returns the first column of the first row, or -1 when the statement fails or yields no row.
    // A count of a missing table is therefore -1 and cannot pass for an empty table with 0. The
    // query ends with the call, so no read stays open on the file.
    qint64 scalar(const QString& sql)
    {
        QSqlQuery q(db());
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toLongLong();
    }

    // A failing query also gives false, so a check that a table is absent relies on the other
    // reads of the same connection to show that the file is readable.
    bool hasTable(const QString& name)
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
        q.addBindValue(name);
        return q.exec() && q.next() && q.value(0).toInt() == 1;
    }

private:
    static int s_serial;
    QString m_name;
};
int RawDb::s_serial = 0;

} // namespace

// QObject has to be the first base for moc. Qt Test runs the private slots as tests, except init,
// cleanup and the functions ending in _data, which supply the rows. The helpers stand in the plain
// private section so that they are not run as tests.
class tst_Store : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartSeedsDemoSite();
    void secondStartDoesNotSeedAgain();
    void migratesVersionOneDatabase();
    void migratesVersion58Database();
    void stepsRebuildVersion58Schema();
    void failingMigrationChangesNothing();
    void newerDatabaseIsRefused();
    void stepsAscend();
    void faceSearchCountsReadOnlyAnIndex_data();
    void faceSearchCountsReadOnlyAnIndex();
    void quotesAndPercentRoundTrip();
    void malformedSiteFile_data();
    void malformedSiteFile();
    void missingSiteFile();
    void deepOrganisationChains_data();
    void deepOrganisationChains();
    void connectionPerThread();
    void closesWhileThreadsEnd();
    void channelReadsFollowChangesAndRestarts();
    void generatedSiteSeedsAndQueries();

private:
    // The service's own database; tests that use another file name next to it work on CSchema or
    // CStore without the service.
    QString dbFile() const { return m_dir->path() + QStringLiteral("/wallclient.db"); }
    QString writeSite(const QByteArray& bytes);
    void createVersionOne();
    void createOldDatabase(const QStringList& statements, int version);
};

namespace {

// The statements of the version 58 fixture.
QStringList version58Schema()
{
    QFile f(QStringLiteral(WC_SOURCE_DIR "/tests/svc/core/data/schema_v58.sql"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        out << (line.endsWith(QLatin1Char(';')) ? line.chopped(1) : line);
    }
    return out;
}

// The tables and indexes of a database as one statement each, ordered.
QStringList schemaOf(const QSqlDatabase& db)
{
    QStringList out;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type, name")))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

} // namespace

// Runs before every test function and every data row, so each starts with the demo site selected.
// If the demo site cannot be set up, the test is failed here and capture does not start.
void tst_Store::init()
{
    QVERIFY(UseDemoSite());
    svc_test::StartLogCapture();
}

// Runs after failed tests too, which is why tests may return early without tidying up. Log capture
// stays on until LeaveDemoSite() has returned.
void tst_Store::cleanup()
{
    LeaveDemoSite();
    svc_test::StopLogCapture();
}

// Writes always go to the same site.json, replacing an earlier one. The QFile closes on return, so
// the bytes are flushed before a caller hands the path to the service. The path is returned even
// if the file could not be opened.
QString tst_Store::writeSite(const QByteArray& bytes)
{
    const QString file = m_dir->path() + QStringLiteral("/site.json");
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return file;
}

// A database as the first release left it: schema step 1 and a few rows.
void tst_Store::createVersionOne()
{
    // Relies on the step list starting with version 1; stepsAscend() checks the order of the list.
    createOldDatabase(CSchema::Steps().front().statements, 1);
}

// A database of an earlier release: its schema, its version and a few rows.
void tst_Store::createOldDatabase(const QStringList& statements, int version)
{
    // The connection closes when the helper returns, before the calling test starts the service. A
    // QVERIFY that fails in here leaves only the helper, though the test is already marked as
    // failed.
    RawDb raw(dbFile());
    for (const QString& sql : statements)
        QVERIFY(raw.exec(sql));
    QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO organisations (id, parent_id, org_type, name) VALUES (?, 0, 0, ?)"),
                     {50, QStringLiteral("Old Site")}));
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO devices (id, org_id, name, dev_type, status) VALUES (?, ?, ?, 1, 1)"),
                     {7, 50, QStringLiteral("Old NVR")}));
    // MakeChnId(1, 7) puts the channel number above the low 32 bits and the device id into them: 1
    // * 4294967296 + 7 = 4294967303. The columns chn_no = 1 and device_id = 7 have to agree with
    // it.
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO channels (id, device_id, chn_no, name, ability) VALUES (?, ?, 1, ?, 3)"),
                     {MakeChnId(1, 7), 7, QStringLiteral("Old Camera")}));
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO users (id, name, password_hash) VALUES (1, 'admin', 'x')")));
}

// Migration skips every step not above the stored version and the latest
// version is the last step's: a step listed out of order would never run.
void tst_Store::stepsAscend()
{
    // A new SQLite file has user_version 0, so the first step must be 1 or higher to be run at
    // all. Equal versions fail as well, since the comparison is strict.
    int previous = 0;
    for (const CSchema::Step& step : CSchema::Steps()) {
        QVERIFY2(step.version > previous, qPrintable(QStringLiteral("step %1 after %2").arg(step.version).arg(previous)));
        previous = step.version;
    }
    QCOMPARE(CSchema::LatestVersion(), previous);
}

void tst_Store::faceSearchCountsReadOnlyAnIndex_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    // The value contains % and _, both wildcards in a LIKE pattern, so the search text is not
    // plain letters only.
    QTest::newRow("name part") << 1 << 5 << QStringLiteral("ad%_");
    QTest::newRow("gender") << 16 << 0 << QStringLiteral("1");
    QTest::newRow("source") << 7 << 5 << QStringLiteral("Gate");
}

// A store of the release before the search indexes, with a record: after the
// migration the record is kept and the count of a match alarm search by
// name, gender or source reads one index and no record rows.
void tst_Store::faceSearchCountsReadOnlyAnIndex()
{
    QFETCH(int, key);
    QFETCH(int, op);
    QFETCH(QString, value);
    RawDb raw(m_dir->path() + QStringLiteral("/face.db"));
    int before = 0;
    // Stopping at the first step from 102 on is enough because the versions ascend. The variable
    // before ends as the highest version below 102, and storing it makes Migrate() go on with
    // exactly the steps left out here.
    for (const CSchema::Step& step : CSchema::Steps()) {
        if (step.version >= 102)
            break;
        for (const QString& sql : step.statements)
            QVERIFY2(raw.exec(sql), qPrintable(sql));
        before = step.version;
    }
    QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(before)));
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO face_records (id, chn_id, rec_time, record_type, identity, rendering,"
                                    " scene_seed, face_left, face_top, face_right, face_bottom)"
                                    " VALUES (5, 1, 100, 0, 1, 1, 1, 0, 0, 10, 10)")));
    QSqlDatabase db = raw.db();
    QString error;
    // Called directly on the raw connection, so neither the service nor a site file takes part and
    // the upgrade of the file alone is seen.
    QVERIFY2(CSchema::Migrate(db, error), qPrintable(error));
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM face_records")), 1);

    // Three conditions are the same for every row: key 6 with operator 0, then key 5 twice as the
    // two ends of a range. For key 5 the value "0" selects operator 3 and "1000" selects operator
    // 4. The row's own condition is added last.
    CAlarmQueryCond cond;
    for (const auto& kv : std::vector<std::pair<int, std::string>>{{6, "911"}, {5, "0"}, {5, "1000"}}) {
        CAlarmQueryCondItem item;
        item.nKey = kv.first;
        item.nOperator = kv.first == 5 ? (kv.second == "0" ? 3 : 4) : 0;
        item.strValue = kv.second;
        cond.lstItem.push_back(item);
    }
    CAlarmQueryCondItem extra;
    extra.nKey = key;
    extra.nOperator = op;
    extra.strValue = value.toStdString();
    cond.lstItem.push_back(extra);
    FaceRecordSearch::Filter filter;
    QCOMPARE(FaceRecordSearch::Parse(cond, FACE_RECORD_ALARM, filter), 0);
    QSqlQuery q(db);
    // The filter text is appended directly to the table name, so it has to bring its own leading
    // space and WHERE. Its placeholders are filled from lstValues in the same order.
    QVERIFY(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM face_records") + filter.strWhere));
    for (const QVariant& v : filter.lstValues)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QStringList plan;
    // Column 3 of EXPLAIN QUERY PLAN is the readable detail text; the columns before it only
    // number the plan's nodes.
    while (q.next())
        plan << q.value(3).toString();
    const QString records = plan.filter(QStringLiteral("face_records")).join(QLatin1Char('|'));
    // SQLite writes COVERING INDEX only when the index holds every column the query needs, so the
    // table's rows are not read. An index lacking the searched column would still be used, but the
    // word COVERING would be gone. Only the start of the index name is checked, so each row may
    // use a different index.
    QVERIFY2(records.contains(QLatin1String("COVERING INDEX face_records_type_")), qPrintable(plan.join('|')));
}

void tst_Store::firstStartSeedsDemoSite()
{
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    RawDb raw(dbFile());
    // A new database must carry the latest version too, or the next start would run the steps
    // again on tables that exist.
    QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")), qint64(CSchema::LatestVersion()));
    QSqlQuery mode(raw.db());
    // WAL mode is stored in the database file, so this second connection reports what the service
    // chose and not a default of its own.
    QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));

    // Ten organisations and two operator wall (KVM) groups.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM organisations WHERE logical = 0")), 10 + 2);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM organisations WHERE logical = 1")), 12);
    // ... and the four counting cameras of "Remote Domain".
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM org_channels")), 2 + 5 * 8 + 2 + 4 + 4 + 1 + 5 + 2 + 13 + 4);
    // Encoders, decoders, the alarm host and two access controllers.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), 9 + 2 + 1 + 2);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM channels WHERE chn_type = 0")), 5 * 8 + 4);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM channels WHERE chn_type = 1")), 4 + 9);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM channels WHERE chn_type = 8")), 3);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM walls")), 3);
    // The 13 bound screens equal the 4 + 9 output channels counted above; a change to one of these
    // in the demo site may need a change to the other.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM wall_screens WHERE output_chn_id IS NOT NULL")), 13);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM users")), 3);
    // Channel ids carry their device id in the low 32 bits.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM channels WHERE id != (chn_no << 32) + device_id")), 0);
    // Users carry hashes only.
    QSqlQuery users(raw.db());
    QVERIFY(users.exec(QStringLiteral("SELECT password_hash FROM users")));
    // The loop would pass without checking anything on an empty table; the count of 3 users above
    // rules that out.
    while (users.next())
        QVERIFY(users.value(0).toString().startsWith(QStringLiteral("pbkdf2-sha256$")));
}

void tst_Store::secondStartDoesNotSeedAgain()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(svc->StartupService(), 0);   // twice is harmless
    // The service is stopped before the file is edited from outside, and the inner block closes
    // the raw connection before the next start.
    svc->CleanupService();
    {
        RawDb raw(dbFile());
        // One row removed and one changed: seeding again would bring device 101 back or restore
        // the old name, and either would be seen below.
        QVERIFY(raw.exec(QStringLiteral("DELETE FROM devices WHERE id = 101")));
        QVERIFY(raw.exec(QStringLiteral("UPDATE organisations SET name = ? WHERE id = 14"), {QStringLiteral("Renamed")}));
    }
    QCOMPARE(svc->StartupService(), 0);
    CDeviceBean dev;
    QCOMPARE(svc->DevGetElement(101, dev), int(SVC_ERR_NOT_FOUND));
    COrgBean org;
    QCOMPARE(svc->OrgGetOrgBean(14, org), 0);
    QCOMPARE(QString::fromStdString(org.strName), QStringLiteral("Renamed"));
    RawDb raw(dbFile());
    // The 14 demo devices less the one deleted leave 13, so the restart added nothing in place of
    // the missing row.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), 9 + 2 + 1 + 2 - 1);
}

void tst_Store::migratesVersionOneDatabase()
{
    createVersionOne();
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);

    RawDb raw(dbFile());
    QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")), qint64(CSchema::LatestVersion()));
    QVERIFY(raw.hasTable(QStringLiteral("walls")));
    QVERIFY(raw.hasTable(QStringLiteral("org_channels")));
    // The old rows are kept and the demo was not seeded on top of them.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), 1);
    std::list<COrgBean> top;
    // Parent 0 asks for the top level, where createOldDatabase() put its only organisation. A
    // second entry would mean that demo data had been added.
    QCOMPARE(svc->OrgGetOrgList(0, top), 0);
    QCOMPARE(top.size(), size_t(1));
    QCOMPARE(QString::fromStdString(top.front().strName), QStringLiteral("Old Site"));
    CChannelBean chn;
    QCOMPARE(svc->GetChnInfo(MakeChnId(1, 7), chn), 0);
    QCOMPARE(QString::fromStdString(chn.strName), QStringLiteral("Old Camera"));
}

// A database as the release of version 58 left it, with a few rows:
// migrates to the latest version, keeps its rows and ends with the schema
// of a new database.
void tst_Store::migratesVersion58Database()
{
    const QStringList old = version58Schema();
    // Catches an unreadable or cut fixture here, before an empty list would build a database
    // without tables.
    QVERIFY(old.size() > 100);
    // The tables first, then their indexes (the fixture lists them by kind);
    // SQLite makes its own sqlite_sequence.
    QStringList ordered;
    // Two passes over the same list: the first takes statements starting with CREATE TABLE, the
    // second all others, such as indexes, which need their tables to exist. Names starting with
    // sqlite_ are reserved, so SQLite would refuse to create that table by hand.
    for (bool tables : {true, false})
        for (const QString& sql : old)
            if (sql.startsWith(QLatin1String("CREATE TABLE")) == tables
                && !sql.startsWith(QLatin1String("CREATE TABLE sqlite_")))
                ordered << sql;
    createOldDatabase(ordered, 58);
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    CChannelBean chn;
    QCOMPARE(svc->GetChnInfo(MakeChnId(1, 7), chn), 0);
    QCOMPARE(QString::fromStdString(chn.strName), QStringLiteral("Old Camera"));
    // The service lets go of the file before its schema and rows are read.
    svc->CleanupService();

    RawDb raw(dbFile());
    QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")), qint64(CSchema::LatestVersion()));
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), 1);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM users")), 1);
    RawDb fresh(m_dir->path() + QStringLiteral("/fresh.db"));
    QSqlDatabase freshDb = fresh.db();
    QString error;
    QVERIFY2(CSchema::Migrate(freshDb, error), qPrintable(error));
    // The comparison is on the SQL text kept by SQLite. An upgraded database and a new one must
    // agree to the letter, so a step cannot give old databases a differently written table.
    QCOMPARE(schemaOf(raw.db()), schemaOf(freshDb));
}

// The steps up to version 58, wherever each domain keeps them, give exactly
// the schema that release wrote: none lost, none changed, none out of order.
void tst_Store::stepsRebuildVersion58Schema()
{
    RawDb raw(m_dir->path() + QStringLiteral("/v58.db"));
    for (const CSchema::Step& step : CSchema::Steps()) {
        if (step.version > 58)
            break;
        for (const QString& sql : step.statements)
            QVERIFY2(raw.exec(sql), qPrintable(QStringLiteral("step %1").arg(step.version)));
    }
    // The fixture has to list its statements in the order of schemaOf(), by type and then by name.
    // Since the text is compared, even a change of spacing within an old step fails here.
    QCOMPARE(schemaOf(raw.db()), version58Schema());
}

void tst_Store::failingMigrationChangesNothing()
{
    createVersionOne();
    {
        // An index in the way of the last statement of step 2.
        RawDb raw(dbFile());
        // Index names are unique within a database, so the step's own CREATE INDEX of that name
        // fails although this one lies on another table. Because that statement is the last of
        // step 2, the earlier ones have already run and there is something to roll back.
        QVERIFY(raw.exec(QStringLiteral("CREATE INDEX idx_screen_output ON devices(name)")));
    }
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), int(SVC_ERR_DB_OPERATE));

    bool logged = false;
    for (const svc_test::LogLine& line : svc_test::CapturedLog())
        logged |= line.level == 5 && line.text.contains(QStringLiteral("step 2"));
    QVERIFY(logged);

    RawDb raw(dbFile());
    // The stored version must stay with the schema it describes. If it had moved to 2 while the
    // tables were rolled back, the next start would skip step 2.
    QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")), 1);
    QVERIFY(!raw.hasTable(QStringLiteral("walls")));   // rolled back
    QVERIFY(!raw.hasTable(QStringLiteral("wall_screens")));
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), 1);
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM channels")), 1);

    // The service did not start.
    std::list<COrgBean> top;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetOrgList(0, top), int(SVC_ERR_FAILED));
}

void tst_Store::newerDatabaseIsRefused()
{
    {
        RawDb raw(dbFile());
        // Works as long as the latest schema version stays below 999. The table-less file is
        // enough, as the version alone decides.
        QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 999")));
    }
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), int(SVC_ERR_DB_OPERATE));
    RawDb raw(dbFile());
    // The refused start must leave the number alone; lowering it would make a newer schema look
    // like one this program knows.
    QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")), 999);
}

void tst_Store::quotesAndPercentRoundTrip()
{
    // Holds both kinds of quote, the LIKE wildcards % and _, and an end of statement followed by a
    // DROP. The device name adds printf markers, a backslash and Chinese characters. Text pasted
    // into SQL or used as a format would come back changed.
    const QString orgName = QStringLiteral("O'Brien \"Main\" 100% _x_ '); DROP TABLE devices; --");
    const QString devName = QStringLiteral("Cam %s %d 50%% 'a' \\ 北京");
    QJsonObject site = demoSite();
    QJsonArray orgs = site.value(QStringLiteral("organisations")).toArray();
    QJsonObject first = orgs.at(1).toObject();
    first.insert(QStringLiteral("name"), orgName);
    // Qt's JSON objects and arrays are values: at() gives a copy, so a change shows only after the
    // item is put back into its array and the array into the site.
    orgs.replace(1, first);
    site.insert(QStringLiteral("organisations"), orgs);
    QJsonArray devices = site.value(QStringLiteral("devices")).toArray();
    QJsonObject dev = devices.at(0).toObject();
    dev.insert(QStringLiteral("name"), devName);
    devices.replace(0, dev);
    site.insert(QStringLiteral("devices"), devices);
    svc_test::SetSiteFile(writeSite(QJsonDocument(site).toJson()));

    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    COrgBean org;
    QCOMPARE(svc->OrgGetOrgBean(first.value(QStringLiteral("id")).toInt(), org), 0);
    QCOMPARE(QString::fromStdString(org.strName), orgName);
    CDeviceBean bean;
    QCOMPARE(svc->DevGetElement(dev.value(QStringLiteral("id")).toInt(), bean), 0);
    QCOMPARE(QString::fromStdString(bean.strName), devName);
    RawDb raw(dbFile());
    // Encoders, decoders, the alarm host and two access controllers.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), 9 + 2 + 1 + 2);
}

void tst_Store::malformedSiteFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");   // part of the logged reason

    const QJsonObject good = demoSite();
    // Works on a copy of the good site with one key of one list item replaced, so each row has a
    // single mistake. A negative index counts from the end: -1 among 14 devices becomes 13, which
    // is why those messages name devices[13]. Adding items to the demo site shifts these numbers.
    auto mutated = [&good](const QString& list, int index, const QString& key, const QJsonValue& value) {
        QJsonObject site = good;
        QJsonArray items = site.value(list).toArray();
        if (index < 0)
            index = items.size() + index;
        QJsonObject item = items.at(index).toObject();
        item.insert(key, value);
        items.replace(index, item);
        site.insert(list, items);
        return QJsonDocument(site).toJson();
    };

    const QByteArray full = QJsonDocument(good).toJson();
    QTest::newRow("truncated") << full.left(full.size() / 2) << "not valid JSON";
    QTest::newRow("not an object") << QByteArray("[1, 2, 3]") << "not a JSON object";
    auto withRoot = [&good](const QString& key, const QJsonValue& value, const QString& key2 = QString()) {
        QJsonObject s = good;
        // The site's own rate is removed first, as a site may give only one of the two rates.
        // Otherwise a row testing alarmsPerMinute would be refused for having both.
        s.remove(QStringLiteral("alarmsPerHour"));
        s.insert(key, value);
        if (!key2.isEmpty())
            s.insert(key2, value);
        return QJsonDocument(s).toJson();
    };
    QTest::newRow("alarm rate above one a second") << withRoot(QStringLiteral("alarmsPerHour"), 3601)
                                                   << "site.alarmsPerHour must be a number from 0 to 3600";
    QTest::newRow("negative alarm rate") << withRoot(QStringLiteral("alarmsPerHour"), -1) << "site.alarmsPerHour";
    QTest::newRow("alarm rate as text") << withRoot(QStringLiteral("alarmsPerHour"), QStringLiteral("4"))
                                        << "site.alarmsPerHour";
    QTest::newRow("older per-minute rate too high") << withRoot(QStringLiteral("alarmsPerMinute"), 61)
                                                    << "site.alarmsPerMinute must be a number from 0 to 60";
    // The value 4 is within the range of either key, so only having both at once can be the reason
    // for the refusal.
    QTest::newRow("both alarm rates") << withRoot(QStringLiteral("alarmsPerHour"), 4, QStringLiteral("alarmsPerMinute"))
                                      << "must not both be given";
    // The lambda is called on the spot and yields the bytes for the row, with just the format
    // changed.
    QTest::newRow("wrong format") << [&] {
        QJsonObject s = good;
        s.insert(QStringLiteral("format"), QStringLiteral("something-else"));
        return QJsonDocument(s).toJson();
    }() << "site.format";
    QTest::newRow("duplicate device id at the end") << mutated(QStringLiteral("devices"), -1, QStringLiteral("id"), 101)
                                                    << "devices[13].id 101 is used twice";
    QTest::newRow("device in unknown organisation") << mutated(QStringLiteral("devices"), -1, QStringLiteral("org"), 777)
                                                    << "devices[13].org 777";
    // 3000000000 is a whole number but greater than 2147483647, the largest signed 32-bit value,
    // so it would not fit a 32-bit device id.
    QTest::newRow("device id too large") << mutated(QStringLiteral("devices"), -1, QStringLiteral("id"), 3000000000.0)
                                         << "devices[13].id must be a whole number";
    QTest::newRow("fractional port") << mutated(QStringLiteral("devices"), 2, QStringLiteral("port"), 80.5)
                                     << "devices[2].port";
    // The password texts of this row and of the plain password row are searched for in the log by
    // malformedSiteFile(); a changed text must be changed there too.
    QTest::newRow("device password") << mutated(QStringLiteral("devices"), 0, QStringLiteral("password"), QStringLiteral("123456"))
                                     << "device passwords do not belong";
    QTest::newRow("wall on an encoder") << mutated(QStringLiteral("walls"), -1, QStringLiteral("device"), 101)
                                        << "is not a decoder";
    QTest::newRow("screen bound to an input")
        << mutated(QStringLiteral("walls"), 0, QStringLiteral("screens"),
                   QJsonArray{QJsonObject{{QStringLiteral("screen"), 1}, {QStringLiteral("output"), 101}}})
        << "is not an output channel";
    QTest::newRow("plain password") << mutated(QStringLiteral("users"), -1, QStringLiteral("password"), QStringLiteral("Secret#99"))
                                    << "users[2].password is not a password hash";
    QTest::newRow("wall editing not a flag") << mutated(QStringLiteral("roles"), 1, QStringLiteral("wallEdit"), QStringLiteral("yes"))
                                             << "roles[1].wallEdit must be true or false";
    // roles[2] is the site's own role 4.
    QTest::newRow("site role without a name") << mutated(QStringLiteral("roles"), 2, QStringLiteral("name"), QString())
                                              << "roles[2].name";
    QTest::newRow("site role named like a default role")
        << mutated(QStringLiteral("roles"), 2, QStringLiteral("name"), QStringLiteral("Guest"))
        << "roles[2].name is the name of another role";
    QTest::newRow("site role holding a missing camera")
        << mutated(QStringLiteral("roles"), 2, QStringLiteral("channels"),
                   QJsonArray{QJsonObject{{QStringLiteral("device"), 101}, {QStringLiteral("no"), 99}}})
        << "roles[2].channels[0]: device 101 has no channel 99";
    QTest::newRow("site role holding a camera at level 4")
        << mutated(QStringLiteral("roles"), 2, QStringLiteral("channels"),
                   QJsonArray{QJsonObject{{QStringLiteral("device"), 101}, {QStringLiteral("no"), 1},
                                          {QStringLiteral("level"), 4}}})
        << "roles[2].channels[0].level";
    QTest::newRow("site role holding a missing wall")
        << mutated(QStringLiteral("roles"), 2, QStringLiteral("walls"),
                   QJsonArray{QJsonObject{{QStringLiteral("wall"), 77}}})
        << "roles[2].walls[0].wall 77 is no wall of the site";
    // Even an empty list is refused for a default role, so it is the presence of the key that
    // counts and not its content.
    QTest::newRow("default role given cameras")
        << mutated(QStringLiteral("roles"), 1, QStringLiteral("channels"), QJsonArray())
        << "roles[1].channels: role 2 is a default role";
    QTest::newRow("user of a role the site lacks") << mutated(QStringLiteral("users"), -1, QStringLiteral("roleId"), 7)
                                                   << "users[2].roleId 7 is no role of the site";
    // The parent exists but comes later in the list. Organisations must follow their parent, so
    // that the parent is known when the child is reached.
    QTest::newRow("parent listed later") << mutated(QStringLiteral("organisations"), 1, QStringLiteral("parent"), 11)
                                         << "organisations[1].parent 11";
    // organisations[10] is the logical folder 1, [11] its sub-folder 1002.
    QTest::newRow("logical folder under a physical organisation")
        << mutated(QStringLiteral("organisations"), 11, QStringLiteral("parent"), 14)
        << "organisations[11].logical differs from its parent 14";
    QTest::newRow("physical organisation under a logical folder")
        << mutated(QStringLiteral("organisations"), 11, QStringLiteral("logical"), false)
        << "organisations[11].logical differs from its parent 1";
    // The same entry is listed two times in one folder. The message names the second, channels[1],
    // as the first is valid when it is met.
    const QJsonObject twice{{QStringLiteral("device"), 204}, {QStringLiteral("no"), 1}};
    QTest::newRow("channel filed twice")
        << mutated(QStringLiteral("organisations"), 10, QStringLiteral("channels"), QJsonArray{twice, twice})
        << "organisations[10].channels[1]: channel 1 of device 204 is listed twice";
    QTest::newRow("filed channel does not exist")
        << mutated(QStringLiteral("organisations"), 10, QStringLiteral("channels"),
                   QJsonArray{QJsonObject{{QStringLiteral("device"), 204}, {QStringLiteral("no"), 9}}})
        << "organisations[10].channels[0]: device 204 has no channel 9";
}

void tst_Store::malformedSiteFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString file = writeSite(content);
    svc_test::SetSiteFile(file);

    QVERIFY(CServiceManager::GetInstance()->StartupService() != 0);

    // File name and reason must be in the same line of level 4 or above, so a reader of the log
    // learns both together. The check on the password texts covers lines of every level.
    bool named = false;
    for (const svc_test::LogLine& line : svc_test::CapturedLog()) {
        QVERIFY2(!line.text.contains(QStringLiteral("Secret#99")), qPrintable(line.text));
        QVERIFY2(!line.text.contains(QStringLiteral("123456")), qPrintable(line.text));
        named |= line.level >= 4 && line.text.contains(file) && line.text.contains(message);
    }
    QVERIFY2(named, qPrintable(svc_test::CapturedLog().isEmpty() ? QString() : svc_test::CapturedLog().last().text));

    RawDb raw(dbFile());
    // Adds up the rows of six tables, so a part seeded before the error was noticed would show.
    // The sum 0 also proves that the tables exist, since scalar() gives -1 when one is missing.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM organisations) + (SELECT COUNT(*) FROM devices)"
                                       " + (SELECT COUNT(*) FROM channels) + (SELECT COUNT(*) FROM walls)"
                                       " + (SELECT COUNT(*) FROM users) + (SELECT COUNT(*) FROM settings)")),
             0);

    // Once the file is mended, the next start seeds it.
    CServiceManager::GetInstance()->CleanupService();
    svc_test::SetSiteFile(QStringLiteral(SVC_DEMO_SITE));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    // Encoders, decoders, the alarm host and two access controllers.
    QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM devices")), 9 + 2 + 1 + 2);
}

void tst_Store::deepOrganisationChains_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("loads");
    QTest::newRow("at the limit") << int(CSiteFile::kMaxOrgDepth) << true;
    QTest::newRow("one level deeper") << CSiteFile::kMaxOrgDepth + 1 << false;
    // Far beyond the limit the same first organisation has to be named as at one level too many,
    // since the expected text does not depend on the number of levels.
    QTest::newRow("100,000 levels") << 100000 << false;
}

// A chain of organisations as deep as the limit loads; a deeper one is
// refused before anything is written, with a message naming the first
// organisation too deep.
void tst_Store::deepOrganisationChains()
{
    QFETCH(int, levels);
    QFETCH(bool, loads);
    svc_test::SetSiteFile(writeSite(QJsonDocument(deep_org_site::WithChain(demoSite(), levels)).toJson(
        QJsonDocument::Compact)));
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!loads) {
        QVERIFY(svc->StartupService() != 0);
        const QString expected = QStringLiteral("organisation %1 lies %2 levels deep")
                                     .arg(deep_org_site::kFirstOrg + CSiteFile::kMaxOrgDepth)
                                     .arg(CSiteFile::kMaxOrgDepth + 1);
        bool named = false;
        for (const svc_test::LogLine& line : svc_test::CapturedLog())
            named |= line.level >= 4 && line.text.contains(expected);
        QVERIFY(named);
        RawDb raw(dbFile());
        QCOMPARE(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM organisations")), 0);
        return;
    }
    QCOMPARE(svc->StartupService(), 0);
    // Down the chain: one organisation below each, the camera at the bottom.
    ORG_ID lOrg = deep_org_site::kFirstOrg;
    // Starts at 1 because kFirstOrg is itself a level. The loop ends at the organisation with
    // nothing below it, leaving lOrg there for the camera check.
    int depth = 1;
    for (;;) {
        std::list<COrgBean> below;
        QCOMPARE(svc->OrgGetOrgList(lOrg, below), 0);
        if (below.empty())
            break;
        QCOMPARE(int(below.size()), 1);
        lOrg = below.front().lOrgId;
        ++depth;
    }
    QCOMPARE(depth, levels);
    std::list<CDeviceBean> devices;
    QCOMPARE(svc->OrgGetDevList(lOrg, devices), 0);
    QCOMPARE(int(devices.size()), 1);
    QCOMPARE(devices.front().lDevId, DEV_ID(deep_org_site::kCamera));
}

void tst_Store::missingSiteFile()
{
    const QString file = m_dir->path() + QStringLiteral("/nowhere.json");
    svc_test::SetSiteFile(file);
    // Compares with one exact code, unlike the malformed files, where any failure will do.
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), int(SVC_ERR_FAILED));
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    QVERIFY(std::any_of(log.begin(), log.end(), [&file](const svc_test::LogLine& l) {
        return l.level == 5 && l.text.contains(file);
    }));
}

void tst_Store::connectionPerThread()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    // A QCOMPARE inside the lambda would only leave the lambda, so the threads count their
    // failures and the test's own thread judges the sum after joining them.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([svc, &failures] {
            for (int i = 0; i < 50; ++i) {
                CChannelBean chn;
                std::list<CChannelBean> list;
                // 1 + i % 8 runs through channels 1 to 8 of device 101 again and again: i = 0
                // gives 1, i = 7 gives 8, i = 8 gives 1. Six threads with 50 rounds of two reads
                // make 600 reads. The device id is compared as well, to notice a record that
                // belongs to another request.
                if (svc->GetChnInfo(MakeChnId(1 + i % 8, 101), chn) != 0 || chn.nDevId != 101)
                    ++failures;
                if (svc->DevGetChannelList(102, CHANNEL_TYPE_VIDEO, 0, list) != 0 || list.size() != 8)
                    ++failures;
            }
        });
    }
    // All threads are joined before the first check that can return early; destroying a thread
    // that is still joinable would end the program. The joins also come before the service closes
    // the store they read from.
    for (std::thread& t : threads)
        t.join();
    QCOMPARE(failures.load(), 0);
    // The threads have ended; closing the store afterwards is clean.
    svc->CleanupService();
}

// Threads that read a channel and the tree version end while the store
// closes: every connection closes, and the last connection's close ends the
// write-ahead log. A connection left open by a statement that outlived its
// close would keep the log (and the connection's memory) for the rest of
// the run.
void tst_Store::closesWhileThreadsEnd()
{
    const QString file = m_dir->path() + QStringLiteral("/threads.db");
    // A store without the service and therefore without demo data, which is why the readers expect
    // channel 1 of device 101 not to be found.
    CStore store(file);
    int failures = 0, logsLeft = 0;
    // Whether a thread ends before, during or after Close() depends on timing, so the round is
    // repeated 40 times to meet different orders.
    for (int round = 0; round < 40; ++round) {
        QCOMPARE(store.Open(), 0);
        std::atomic<int> read{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t) {
            readers.emplace_back([&] {
                qint64 version = -1;
                CChannelBean chn;
                if (store.TreeVersion(version) != 0 || store.Channel(MakeChnId(1, 101), chn) != int(SVC_ERR_NOT_FOUND))
                    ++failures;
                ++read;
            });
        }
        // Closed as the readers end.
        while (read.load() < 4)
            std::this_thread::yield();
        store.Close();
        for (std::thread& t : readers)
            t.join();
        // SQLite deletes the -wal file when the last connection to the database closes properly.
        // It is looked for only after the joins, when no reader can still be ending.
        if (QFile::exists(file + QStringLiteral("-wal")))
            ++logsLeft;
    }
    QCOMPARE(failures, 0);
    QCOMPARE(logsLeft, 0);
}

void tst_Store::generatedSiteSeedsAndQueries()
{
    const QJsonObject site = CSiteGenerator::Generate(300, 10, 42);
    QString error;
    // Validated before it is saved, so a mistake of the generator is reported with its reason and
    // not as a failed start.
    QVERIFY2(CSiteFile::Validate(site, error), qPrintable(error));
    QVERIFY(CSiteFile::Save(site, m_dir->path() + QStringLiteral("/big.json"), error, false));
    svc_test::SetSiteFile(m_dir->path() + QStringLiteral("/big.json"));

    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    std::list<qint64> encoders;
    QCOMPARE(svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, encoders), 0);
    QCOMPARE(encoders.size(), size_t(300));
    std::list<CChannelBean> channels;
    QCOMPARE(svc->DevGetChannelList(encoders.back(), CHANNEL_TYPE_VIDEO, 0, channels), 0);
    QCOMPARE(channels.size(), size_t(10));
    // The first entry for the last encoder must be its channel 1, which checks the order of the
    // list as well as the way the ids are built.
    QCOMPARE(channels.front().lChnId, MakeChnId(1, encoders.back()));
}

void tst_Store::channelReadsFollowChangesAndRestarts()
{
    // A channel's record is read through a query kept per thread: each read
    // sees the record as it is, a miss leaves the next read intact, and a
    // new start of the service reads from its own store.
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    const CHN_ID lChn = MakeChnId(1, 101);
    CChannelBean chn;
    QCOMPARE(svc->GetChnInfo(lChn, chn), 0);
    const std::string strOld = chn.strName;
    chn.strName = "Renamed camera";
    QCOMPARE(svc->ModifyChnInfo(chn), 0);
    QCOMPARE(svc->GetChnInfo(lChn, chn), 0);
    QCOMPARE(QString::fromStdString(chn.strName), QStringLiteral("Renamed camera"));
    // Device 101 has no channel 77. The bean still holds the renamed record at this point, so the
    // check for id 0 below shows that a miss clears it and does not leave the earlier channel in
    // it.
    QCOMPARE(svc->GetChnInfo(MakeChnId(77, 101), chn), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(chn.lChnId, CHN_ID(0));
    QCOMPARE(svc->GetChnInfo(MakeChnId(2, 101), chn), 0);
    QCOMPARE(chn.lChnId, MakeChnId(2, 101));
    svc->CleanupService();

    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(svc->GetChnInfo(lChn, chn), 0);
    // The new name survives the restart, so the change was written to the database, and the demo
    // file was not seeded over it.
    QCOMPARE(QString::fromStdString(chn.strName), QStringLiteral("Renamed camera"));
    chn.strName = strOld;
    // The second change goes through the restarted service, and the read after it must see the old
    // name again and not a result kept from before.
    QCOMPARE(svc->ModifyChnInfo(chn), 0);
    QCOMPARE(svc->GetChnInfo(lChn, chn), 0);
    QCOMPARE(chn.strName, strOld);
    svc->CleanupService();
}

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_Store)
#include "tst_store.moc"
