// Checkpoints of a store's write-ahead log beside its commits: they happen,
// the log stays bounded while writes go on, and a closed store leaves no
// log behind and loses nothing.

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/core/walcheckpointer.h"
#include "svc/resultcode.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One row with a blob of about two pages, in a write transaction of its own.
bool writeRow(CStore& store, int n)
{
    const QSqlDatabase db = store.Connection();
    CWriteTx tx(db);
    if (!tx.IsOpen())
        return false;
    {
        CStoreQuery q(db, QStringLiteral("INSERT INTO blobs (n, data) VALUES (?, ?)"));
        if (!q.Run({n, QByteArray(6000, char('a' + n % 26))}, "test", __LINE__, "insert"))
            return false;
    }
    return tx.Commit();
}

qint64 rowCount(CStore& store)
{
    CStoreQuery q(store.Connection(), QStringLiteral("SELECT COUNT(*), COALESCE(SUM(LENGTH(data)), 0) FROM blobs"));
    if (!q.Run({}, "test", __LINE__, "count") || !q->next() || q->value(1).toLongLong() != 6000 * q->value(0).toLongLong())
        return -1;
    return q->value(0).toLongLong();
}

} // namespace

class tst_StoreCheckpoints : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkpointsBesideCommits();
    void logStaysBounded();
    void closedStoreLeavesNoLog();

private:
    QString walFile() const { return m_file + QStringLiteral("-wal"); }

    QString m_file;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CStore> m_store;
};

void tst_StoreCheckpoints::init()
{
    WalCheckpointer::Frames frames;
    frames.request = 40;
    frames.inlineCheckpoint = 200;
    WalCheckpointer::SetLimits(frames);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_file = m_dir->path() + QStringLiteral("/store.db");
    m_store.reset(new CStore(m_file));
    QCOMPARE(m_store->Open(), int(SVC_OK));
    QSqlQuery q(m_store->Connection());
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE blobs (n INTEGER, data BLOB)")));
}

void tst_StoreCheckpoints::cleanup()
{
    m_store.reset();
    m_dir.reset();
    WalCheckpointer::SetLimits(WalCheckpointer::Frames{0, 0});
}

void tst_StoreCheckpoints::checkpointsBesideCommits()
{
    const quint64 before = CStore::Checkpoints();
    // Past the request, short of the commit's own checkpoint.
    for (int i = 0; i < 40; ++i)
        QVERIFY(writeRow(*m_store, i));
    QTRY_VERIFY(CStore::Checkpoints() > before);
    QCOMPARE(rowCount(*m_store), qint64(40));
}

void tst_StoreCheckpoints::logStaysBounded()
{
    // Far more frames than the limits, written without a pause.
    qint64 largest = 0;
    for (int i = 0; i < 600; ++i) {
        QVERIFY(writeRow(*m_store, i));
        largest = std::max(largest, QFileInfo(walFile()).size());
    }
    QVERIFY(largest > 0);
    // The commit's own checkpoint at 200 frames, then the log starts over:
    // never much over 200 frames of a page and a header each.
    QVERIFY2(largest < 260 * (4096 + 24), qPrintable(QString::number(largest)));
    QCOMPARE(rowCount(*m_store), qint64(600));
}

void tst_StoreCheckpoints::closedStoreLeavesNoLog()
{
    for (int i = 0; i < 150; ++i)
        QVERIFY(writeRow(*m_store, i));
    // Closed while checkpoints may be under way: the last connection
    // closed takes the log into the file.
    m_store->Close();
    QVERIFY(!QFileInfo::exists(walFile()));
    QCOMPARE(m_store->Open(), int(SVC_OK));
    QCOMPARE(rowCount(*m_store), qint64(150));
    for (int i = 150; i < 200; ++i)
        QVERIFY(writeRow(*m_store, i));
    m_store.reset();
    QVERIFY(!QFileInfo::exists(walFile()));
    m_store.reset(new CStore(m_file));
    QCOMPARE(m_store->Open(), int(SVC_OK));
    QCOMPARE(rowCount(*m_store), qint64(200));
}

QTEST_GUILESS_MAIN(tst_StoreCheckpoints)
#include "tst_store_checkpoints.moc"
