// New database files: every one a store opens, the first of the process or
// a later one given its image, holds what running every schema step from
// nothing makes, is a sound WAL database of the user's alone, and is never
// left half written.

#include "svc/core/core_testseam.h"
#include "svc/core/idkey.h"
#include "svc/core/schema.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <memory>

namespace {

const char kChildArg[] = "--newfile-child";

// A plain connection of the test's own on a database file.
class RawDb
{
public:
    explicit RawDb(const QString& file) : m_name(QStringLiteral("newfiles_raw_%1").arg(++s_serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~RawDb() { QSqlDatabase::removeDatabase(m_name); }

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    QStringList column(const QString& sql) const
    {
        QStringList out;
        QSqlQuery q(db());
        if (!q.exec(sql)) {
            out << QStringLiteral("error: %1").arg(q.lastError().text());
            return out;
        }
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

private:
    static int s_serial;
    QString m_name;
};
int RawDb::s_serial = 0;

// Everything a database holds: its version, its schema and every row of
// every table, each value with its storage class.
QStringList contentsOf(const QString& file)
{
    RawDb raw(file);
    QStringList out = raw.column(QStringLiteral("PRAGMA user_version"));
    out << raw.column(QStringLiteral("SELECT type || ' ' || name || ' ' || tbl_name || ': ' || COALESCE(sql, '')"
                                     " FROM sqlite_master ORDER BY type, name"));
    const QStringList tables = raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                                         " ORDER BY name"));
    for (const QString& table : tables) {
        QSqlQuery q(raw.db());
        if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            out << QStringLiteral("%1: %2").arg(table, q.lastError().text());
            continue;
        }
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << QStringLiteral("%1:%2").arg(QLatin1String(q.value(i).typeName()), q.value(i).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        out << QStringLiteral("%1 (%2 rows)").arg(table).arg(rows.size());
        out << rows;
    }
    return out;
}

// A database made by running every step from nothing on a plain connection
// (with the SQL functions the steps use), with the version of the keys
// they made.
bool makeReference(const QString& file)
{
    RawDb raw(file);
    if (!IdKey::RegisterSql(raw.db()))
        return false;
    QSqlQuery q(raw.db());
    for (const CSchema::Step& step : CSchema::Steps()) {
        for (const QString& sql : step.statements) {
            if (!q.exec(sql)) {
                qWarning("step %d: %s", step.version, qPrintable(q.lastError().text()));
                return false;
            }
        }
    }
    q.prepare(QStringLiteral("INSERT INTO id_key_version (id, version) VALUES (1, ?)"));
    q.addBindValue(IdKey::Version());
    return q.exec() && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(CSchema::LatestVersion()));
}

int openAndClose(const QString& file)
{
    CStore store(file);
    const int rc = store.Open();
    store.Close();
    return rc;
}

// The child: a first new file (the process's image), then a second one
// written under a file size limit smaller than the image, which ends the
// process with SIGXFSZ in the middle of writing it.
int runChild(const QString& folder)
{
    svc_test::SetDataPath(folder + QStringLiteral("/"));
    if (openAndClose(folder + QStringLiteral("/first.db")) != SVC_OK)
        return 3;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 4;
    limit.rlim_cur = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 4;
    openAndClose(folder + QStringLiteral("/second.db"));
    return 5; // not reached: the limit ends the process
}

} // namespace

class tst_StoreNewFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFilesHoldTheMigratedSchema();
    void newFileIsSoundAndPrivate();
    void writeCutShortLeavesNoTornDatabase();
    void linkedNewFileStaysLinked();

private:
    QString path(const char* name) const { return m_dir->path() + QLatin1Char('/') + QLatin1String(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_StoreNewFiles::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    svc_test::SetDataPath(m_dir->path() + QStringLiteral("/"));
}

void tst_StoreNewFiles::cleanup()
{
    svc_test::SetDataPath(QString());
    m_dir.reset();
}

// The first new file of the process is migrated step by step, the later
// ones get its image: all hold what the steps make from nothing.
void tst_StoreNewFiles::newFilesHoldTheMigratedSchema()
{
    QVERIFY(makeReference(path("reference.db")));
    const QStringList reference = contentsOf(path("reference.db"));
    QVERIFY(reference.size() > 100);
    for (const char* name : {"one.db", "two.db", "three.db"}) {
        QCOMPARE(openAndClose(path(name)), int(SVC_OK));
        QCOMPARE(contentsOf(path(name)), reference);
    }
}

void tst_StoreNewFiles::newFileIsSoundAndPrivate()
{
    QCOMPARE(openAndClose(path("first.db")), int(SVC_OK));
    CStore store(path("second.db"));
    QCOMPARE(store.Open(), int(SVC_OK));
    QCOMPARE(store.SchemaVersion(), CSchema::LatestVersion());
    QVERIFY(store.WriteSetting(QStringLiteral("k"), QStringLiteral("v")));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString file = path("second.db") + QLatin1String(suffix);
        struct stat st {};
        QVERIFY2(::stat(QFile::encodeName(file).constData(), &st) == 0, qPrintable(file));
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }
    {
        RawDb raw(path("second.db"));
        QCOMPARE(raw.column(QStringLiteral("PRAGMA journal_mode")), QStringList{QStringLiteral("wal")});
        QCOMPARE(raw.column(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        QCOMPARE(raw.column(QStringLiteral("SELECT value FROM settings WHERE key = 'k'")),
                 QStringList{QStringLiteral("v")});
    }
    store.Close();
    // Nothing of the writing left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("second.db*")}, QDir::Files),
             QStringList{QStringLiteral("second.db")});
}

// A program ended while it writes the image of a new file (here by a file
// size limit) leaves the file as new as it was, not a torn database that no
// later start could open.
void tst_StoreNewFiles::writeCutShortLeavesNoTornDatabase()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArg), m_dir->path()});
    QVERIFY(child.waitForStarted(5000));
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), int(SIGXFSZ));

    CStore store(path("second.db"));
    QCOMPARE(store.Open(), int(SVC_OK));
    QCOMPARE(store.SchemaVersion(), CSchema::LatestVersion());
    store.Close();
    QVERIFY(!QFileInfo::exists(path("second.db-image")));
    QCOMPARE(contentsOf(path("second.db")), contentsOf(path("first.db")));
    RawDb raw(path("second.db"));
    QCOMPARE(raw.column(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
}

// A new file named through a link is written where the link points.
void tst_StoreNewFiles::linkedNewFileStaysLinked()
{
    QCOMPARE(openAndClose(path("first.db")), int(SVC_OK));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("elsewhere")));
    QFile target(path("elsewhere/real.db"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    QVERIFY(QFile::link(path("elsewhere/real.db"), path("linked.db")));
    QCOMPARE(openAndClose(path("linked.db")), int(SVC_OK));
    QVERIFY(QFileInfo(path("linked.db")).isSymLink());
    QCOMPARE(contentsOf(path("elsewhere/real.db")), contentsOf(path("first.db")));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kChildArg) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    tst_StoreNewFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_newfiles.moc"
