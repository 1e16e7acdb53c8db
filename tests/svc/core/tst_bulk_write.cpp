// Rows written in bulk (CBulkWrite) are stored as the Qt driver stores the
// same values: storage class and value alike, nulls and empty texts apart.

#include "svc/core/queryrun.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

Q_DECLARE_METATYPE(QVariant)

class tst_BulkWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storedAsTheDriverStores_data();
    void storedAsTheDriverStores();
    void refusedValuesAndMistakes();

private:
    // typeof and quote of the value of column v of the row with the given id.
    QString stored(int id);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_name;
};

void tst_BulkWrite::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_name = QStringLiteral("bulk_write_test");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(m_dir->path() + QStringLiteral("/bulk.db"));
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v, w TEXT)")));
}

void tst_BulkWrite::cleanup()
{
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
    m_dir.reset();
}

QString tst_BulkWrite::stored(int id)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.prepare(QStringLiteral("SELECT typeof(v) || ' ' || quote(v) || ' / ' || typeof(w) || ' ' || quote(w)"
                             " FROM t WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return QStringLiteral("no row: %1").arg(q.lastError().text());
    return q.value(0).toString();
}

void tst_BulkWrite::storedAsTheDriverStores_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("invalid") << QVariant();
    QTest::newRow("null string") << QVariant(QString());
    QTest::newRow("empty string") << QVariant(QStringLiteral(""));
    QTest::newRow("string") << QVariant(QStringLiteral("Zoë 北京 'x'"));
    QTest::newRow("null bytes") << QVariant(QByteArray());
    QTest::newRow("empty bytes") << QVariant(QByteArray(""));
    QTest::newRow("bytes") << QVariant(QByteArray("\0\1\xff", 3));
    QTest::newRow("int") << QVariant(-7);
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("uint") << QVariant(4000000000u);
    QTest::newRow("int64") << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("uint64") << QVariant(std::numeric_limits<quint64>::max());
    QTest::newRow("double") << QVariant(0.1);
    QTest::newRow("float") << QVariant(2.5f);
    QTest::newRow("date") << QVariant(QDate(2024, 2, 29));
    QTest::newRow("char") << QVariant(QChar(0x4e2d));
    QTest::newRow("null date") << QVariant(QDate());
}

void tst_BulkWrite::storedAsTheDriverStores()
{
    QFETCH(QVariant, value);
    const QString sql = QStringLiteral("INSERT INTO t (id, v, w) VALUES (?, ?, ?)");
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlQuery q(db);
    QVERIFY(q.prepare(sql));
    q.addBindValue(1);
    q.addBindValue(value);
    q.addBindValue(value);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

    CBulkWrite bulk(db, sql);
    QString error;
    QVERIFY2(bulk.IsPrepared(error), qPrintable(error));
    QVERIFY2(bulk.Run({2, value, value}, error), qPrintable(error));
    QCOMPARE(stored(2), stored(1));
}

void tst_BulkWrite::refusedValuesAndMistakes()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QString error;
    CBulkWrite bad(db, QStringLiteral("INSERT INTO no_such_table (v) VALUES (?)"));
    QVERIFY(!bad.IsPrepared(error));
    QVERIFY2(error.contains(QLatin1String("no_such_table")), qPrintable(error));
    QVERIFY(!bad.Run({1}, error));

    CBulkWrite bulk(db, QStringLiteral("INSERT INTO t (id, v) VALUES (?, ?)"));
    QVERIFY(bulk.IsPrepared(error));
    QVERIFY(!bulk.Run({1}, error));
    QVERIFY(!bulk.Run({1, QDateTime(QDate(2024, 1, 1), QTime(1, 2))}, error));
    QVERIFY(bulk.Run({1, 1}, error));
    // A failed row leaves the statement usable for the next.
    QVERIFY(!bulk.Run({1, 2}, error));
    QVERIFY2(error.contains(QLatin1String("UNIQUE")), qPrintable(error));
    QVERIFY2(bulk.Run({2, 2}, error), qPrintable(error));
    QCOMPARE(stored(2), QStringLiteral("integer 2 / null NULL"));
}

QTEST_GUILESS_MAIN(tst_BulkWrite)
#include "tst_bulk_write.moc"
