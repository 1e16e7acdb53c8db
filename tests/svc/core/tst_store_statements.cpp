// The statements a store's connection keeps by their text (CStoreQuery):
// reused across uses, never shared while in use, reset when given back, and
// never outliving their connection.

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

// Drives CStoreQuery on one CStore that init() opens on a new temporary file holding two settings,
// a and b. A CStoreQuery gives its statement back when it is destroyed, so the inner braces in the
// tests mark the moment a text becomes free again. Whether two uses share a statement is seen from
// the QSqlResult pointer behind each; whether one was reset is seen from the connection still
// reading later changes and still writing. The expected row counts are the two rows of init() plus
// what the test itself committed.
const QString kRead = QStringLiteral("SELECT value FROM settings WHERE key = ?");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM settings");
// The ORDER BY fixes the walk as a, then b, which inUseGetsItsOwn() compares exactly.
const QString kAll = QStringLiteral("SELECT key FROM settings ORDER BY key");

// One value read through a kept statement; a null string when there is none.
QString readValue(const QSqlDatabase& db, const QString& key)
{
    CStoreQuery q(db, kRead);
    // A failed run gives the same null string as a missing key, so a test that expects no value
    // should also read a key that exists.
    if (!q.Run({key}, "test", __LINE__, "read") || !q->next())
        return QString();
    return q->value(0).toString();
}

qint64 countRows(const QSqlDatabase& db)
{
    CStoreQuery q(db, kCount);
    // No count is negative, so -1 fails whatever number the caller compares it with.
    if (!q.Run({}, "test", __LINE__, "count") || !q->next())
        return -1;
    return q->value(0).toLongLong();
}

} // namespace

class tst_StoreStatements : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keptAcrossUses();
    void inUseGetsItsOwn();
    void givenBackReset_data();
    void givenBackReset();
    void reopenedStoreMakesNewStatements();
    void outlivingItsStoreIsHarmless();
    void otherConnectionsGetTheirOwn();
    void manyTexts();
    void failedPrepareIsNotKept();
    void rollbackAgain();

private:
    QString m_file;
    // Declared before m_store and so destroyed after it: the folder has to outlive the open
    // database in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CStore> m_store;
};

void tst_StoreStatements::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_file = m_dir->path() + QStringLiteral("/store.db");
    m_store.reset(new CStore(m_file));
    QCOMPARE(m_store->Open(), int(SVC_OK));
    // These two rows are the baseline for the counts and walks in the tests.
    QVERIFY(m_store->WriteSetting(QStringLiteral("a"), QStringLiteral("one")));
    QVERIFY(m_store->WriteSetting(QStringLiteral("b"), QStringLiteral("two")));
}

void tst_StoreStatements::cleanup()
{
    // The store closes its file before the folder holding it is removed.
    m_store.reset();
    m_dir.reset();
}

void tst_StoreStatements::keptAcrossUses()
{
    const QSqlDatabase db = m_store->Connection();
    // Outlives the query it is taken from, so it serves as an address to compare and is not read
    // through.
    const QSqlResult* first = nullptr;
    {
        CStoreQuery q(db, kRead);
        QVERIFY(q.IsPrepared());
        first = q->result();
        QVERIFY(q.Run({QStringLiteral("a")}, "test", __LINE__, "read"));
        QVERIFY(q->next());
        QCOMPARE(q->value(0).toString(), QStringLiteral("one"));
    }
    {
        CStoreQuery q(db, kRead);
        // The same statement, bound anew.
        QCOMPARE(q->result(), first);
        // A binding or row left over from the first use would give "one" here.
        QVERIFY(q.Run({QStringLiteral("b")}, "test", __LINE__, "read"));
        QVERIFY(q->next());
        QCOMPARE(q->value(0).toString(), QStringLiteral("two"));
    }
    // This read ends without a row; the one after it shows that the statement still finds a row
    // afterwards.
    QCOMPARE(readValue(db, QStringLiteral("missing")), QString());
    QCOMPARE(readValue(db, QStringLiteral("a")), QStringLiteral("one"));
}

void tst_StoreStatements::inUseGetsItsOwn()
{
    const QSqlDatabase db = m_store->Connection();
    // Stays in use for the whole loop, so the text is taken each time inner asks for it.
    CStoreQuery outer(db, kAll);
    QVERIFY(outer.Run({}, "test", __LINE__, "all"));
    QStringList keys, values;
    while (outer->next()) {
        keys << outer->value(0).toString();
        // The same text while the outer one walks its rows.
        CStoreQuery inner(db, kAll);
        QVERIFY(inner->result() != outer->result());
        QVERIFY(inner.Run({}, "test", __LINE__, "all"));
        QVERIFY(inner->next());
        values << inner->value(0).toString();
    }
    QCOMPARE(keys, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    // Each inner query starts its own walk, so both passes read a, while the outer walk moves on
    // from a to b. Running the outer statement again instead would have restarted its walk.
    QCOMPARE(values, QStringList({QStringLiteral("a"), QStringLiteral("a")}));
}

void tst_StoreStatements::givenBackReset_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("rowsRead");
    QTest::newRow("first row of two read") << kAll << 1;
    QTest::newRow("run, no row read") << kAll << 0;
    QTest::newRow("count read") << kCount << 1;
}

// A kept statement stopped within its rows would hold its read open: the
// connection would see no later change and could not write.
void tst_StoreStatements::givenBackReset()
{
    QFETCH(QString, sql);
    QFETCH(int, rowsRead);
    const QSqlDatabase db = m_store->Connection();
    {
        CStoreQuery q(db, sql);
        QVERIFY(q.Run({}, "test", __LINE__, "walk"));
        // Stops before next() has returned false, so the scope ends with the walk unfinished.
        for (int i = 0; i < rowsRead; ++i)
            QVERIFY(q->next());
    }
    // Another thread (its own connection) adds a row meanwhile.
    bool written = false;
    std::thread other([this, &written] { written = m_store->WriteSetting(QStringLiteral("c"), QStringLiteral("x")); });
    // Joined before written is read, so the plain bool needs no lock, and the new row is there for
    // the count.
    other.join();
    QVERIFY(written);
    QCOMPARE(countRows(db), qint64(3));
    {
        CStoreQuery q(db, sql);
        QVERIFY(q.Run({}, "test", __LINE__, "walk"));
        int rows = 0;
        while (q->next())
            ++rows;
        // The count query yields one row whatever the table holds; the walk yields a, b and c.
        QCOMPARE(rows, sql == kCount ? 1 : 3);
    }
    // And this connection still writes.
    CWriteTx tx(db);
    QVERIFY(tx.IsOpen());
    {
        CStoreQuery ins(db, QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?)"));
        QVERIFY(ins.Run({QStringLiteral("d"), QStringLiteral("y")}, "test", __LINE__, "insert"));
    }
    QVERIFY(tx.Commit());
    // Two rows from init(), c from the other thread and d from this transaction.
    QCOMPARE(countRows(db), qint64(4));
}

void tst_StoreStatements::reopenedStoreMakesNewStatements()
{
    // Leaves a kept statement of this text behind, so that Close() has one to drop.
    QCOMPARE(readValue(m_store->Connection(), QStringLiteral("a")), QStringLiteral("one"));
    m_store->Close();
    QVERIFY(!m_store->Connection().isOpen());
    QCOMPARE(m_store->Open(), int(SVC_OK));
    const QSqlDatabase db = m_store->Connection();
    QVERIFY(db.isOpen());
    QCOMPARE(readValue(db, QStringLiteral("a")), QStringLiteral("one"));
    // Overwrites a key that exists, so the row count below stays at 2.
    QVERIFY(m_store->WriteSetting(QStringLiteral("a"), QStringLiteral("changed")));
    QCOMPARE(readValue(db, QStringLiteral("a")), QStringLiteral("changed"));
    QCOMPARE(countRows(db), qint64(2));
}

void tst_StoreStatements::outlivingItsStoreIsHarmless()
{
    // Held by pointer so that the test picks the moment it ends, here after Close().
    auto q = std::make_unique<CStoreQuery>(m_store->Connection(), kAll);
    QVERIFY(q->Run({}, "test", __LINE__, "all"));
    QVERIFY((*q)->next());
    m_store->Close();
    // Ends after its connection went: not given back to it.
    q.reset();
    QCOMPARE(m_store->Open(), int(SVC_OK));
    QCOMPARE(countRows(m_store->Connection()), qint64(2));
    // A store gone altogether, a statement of its connection ending later.
    q = std::make_unique<CStoreQuery>(m_store->Connection(), kAll);
    // This time the store is destroyed, not just closed, while q still holds a statement of its
    // connection.
    m_store.reset();
    q.reset();
    m_store.reset(new CStore(m_file));
    QCOMPARE(m_store->Open(), int(SVC_OK));
    QCOMPARE(readValue(m_store->Connection(), QStringLiteral("b")), QStringLiteral("two"));
}

void tst_StoreStatements::otherConnectionsGetTheirOwn()
{
    const QString name = QStringLiteral("tst_store_statements_raw");
    {
        // The braces end the queries and the handles on this connection before removeDatabase(),
        // which Qt requires.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(m_file);
        QVERIFY(raw.open());
        const QSqlDatabase db = m_store->Connection();
        QCOMPARE(readValue(db, QStringLiteral("a")), QStringLiteral("one"));
        CStoreQuery kept(db, kRead);
        CStoreQuery own(raw, kRead);
        QVERIFY(own.IsPrepared());
        QVERIFY(own->result() != kept->result());
        QVERIFY(own.Run({QStringLiteral("b")}, "test", __LINE__, "read"));
        QVERIFY(own->next());
        QCOMPARE(own->value(0).toString(), QStringLiteral("two"));
        // own still holds this text on raw, so this read needs a further statement there.
        QCOMPARE(readValue(raw, QStringLiteral("a")), QStringLiteral("one"));
    }
    QSqlDatabase::removeDatabase(name);
}

void tst_StoreStatements::manyTexts()
{
    const QSqlDatabase db = m_store->Connection();
    // More texts than a connection keeps, each twice.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < CStoreQuery::kMaxKept + 20; ++i) {
            // The text differs by i and the bound value by round: for i = 5 the sums are 5 and
            // then 6, so a result left from the first round would show.
            CStoreQuery q(db, QStringLiteral("SELECT ? + %1").arg(i));
            QVERIFY(q.Run({round}, "test", __LINE__, "sum"));
            QVERIFY(q->next());
            QCOMPARE(q->value(0).toInt(), i + round);
        }
    }
    QCOMPARE(readValue(db, QStringLiteral("b")), QStringLiteral("two"));
}

void tst_StoreStatements::failedPrepareIsNotKept()
{
    const QSqlDatabase db = m_store->Connection();
    // The second pass would meet the failed statement of the first if it had been kept.
    for (int i = 0; i < 2; ++i) {
        CStoreQuery q(db, QStringLiteral("SELECT value FROM no_such_table WHERE key = ?"));
        QVERIFY(!q.IsPrepared());
        QString error;
        // This overload hands back the error text, which has to name the missing table.
        QVERIFY(!q.Run({QStringLiteral("a")}, error));
        QVERIFY2(error.contains(QLatin1String("no_such_table")), qPrintable(error));
    }
    // A table made later: the same text prepares now.
    {
        CStoreQuery make(db, QStringLiteral("CREATE TABLE no_such_table (key TEXT, value TEXT)"));
        QVERIFY(make.Run({}, "test", __LINE__, "create"));
    }
    CStoreQuery q(db, QStringLiteral("SELECT value FROM no_such_table WHERE key = ?"));
    QVERIFY(q.IsPrepared());
    QVERIFY(q.Run({QStringLiteral("a")}, "test", __LINE__, "read"));
    // The table is new and empty: the run succeeds and there is no row.
    QVERIFY(!q->next());
}

void tst_StoreStatements::rollbackAgain()
{
    const QSqlDatabase db = m_store->Connection();
    // Each transaction not committed is rolled back, the kept statements
    // of BEGIN and ROLLBACK used again.
    for (int i = 0; i < 3; ++i) {
        {
            CWriteTx tx(db);
            QVERIFY(tx.IsOpen());
            // Declared after tx and so destroyed before it: the insert is given back before the
            // rollback.
            CStoreQuery ins(db, QStringLiteral("INSERT INTO settings (key, value) VALUES (?, ?)"));
            QVERIFY(ins.Run({QStringLiteral("gone%1").arg(i), QStringLiteral("v")}, "test", __LINE__, "insert"));
        }
        QCOMPARE(countRows(db), qint64(2));
    }
    CWriteTx tx(db);
    QVERIFY(tx.IsOpen());
    QVERIFY(m_store->WriteSetting(QStringLiteral("kept"), QStringLiteral("v")));
    // With the commit the row stays, making 3; the three rolled back inserts left 2.
    QVERIFY(tx.Commit());
    QCOMPARE(countRows(db), qint64(3));
}

QTEST_GUILESS_MAIN(tst_StoreStatements)
#include "tst_store_statements.moc"
