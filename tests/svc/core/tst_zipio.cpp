// The zip reader opens no entry flagged as encrypted, whatever reads it
// (an entry whole or streamed); the other entries read as written.

#include "svc/core/zipio.h"

#include "tests/zip_flags.h"

#include <QBuffer>
#include <QtTest>

// Writes an archive of three plain entries in memory, marks one of them as encrypted and reads the
// whole archive back. Each data row marks another position, so the entries before and after a
// refused one are shown to stay readable through the same reader.
class tst_ZipIo : public QObject
{
    Q_OBJECT
private slots:
    void encryptedEntriesDoNotOpen_data();
    void encryptedEntriesDoNotOpen();
};

void tst_ZipIo::encryptedEntriesDoNotOpen_data()
{
    QTest::addColumn<QString>("flagged");
    QTest::newRow("first") << QStringLiteral("a.txt");
    QTest::newRow("middle") << QStringLiteral("dir/b.json");
    QTest::newRow("last") << QStringLiteral("c.bin");
}

void tst_ZipIo::encryptedEntriesDoNotOpen()
{
    QFETCH(QString, flagged);
    const QList<QPair<QString, QByteArray>> entries{
        {QStringLiteral("a.txt"), QByteArray("alpha")},
        {QStringLiteral("dir/b.json"), QByteArray("{\"b\":1}")},
        {QStringLiteral("c.bin"), QByteArray(3000, 'c')},
    };
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        CZipWriter zip(&out);
        for (const auto& e : entries)
            QVERIFY(zip.Add(e.first, e.second));
        QVERIFY(zip.Close());
    }
    // The mark is set in the finished bytes, after the writer is closed and gone. The content
    // itself stays plain, so it is the flag that makes the reader refuse.
    QCOMPARE(zip_flags::FlagEncrypted(bytes, flagged), 2);

    QBuffer in(&bytes);
    CZipReader zip(&in);
    QVERIFY(zip.IsOpen());
    for (const auto& e : entries) {
        QByteArray read;
        const bool bRead = zip.ReadEntry(e.first, 1 << 20, read);
        if (e.first == flagged) {
            QVERIFY(!bRead);
            QCOMPARE(zip.Error(), CZipReader::kEncryptedEntry);
            QVERIFY(read.isEmpty());
            // Streamed: it does not open either.
            QVERIFY(zip.Locate(e.first));
            // Locate still finds the entry and the refusal comes on opening. Read then has to give
            // -1, since 0 would look like the end of an empty entry.
            QVERIFY(!zip.OpenEntry());
            char buffer[16];
            QCOMPARE(zip.Read(buffer, sizeof buffer), qint64(-1));
        } else {
            QVERIFY2(bRead, qPrintable(e.first));
            QCOMPARE(read, e.second);
        }
    }
    // The directory still tells the flag.
    QList<CZipReader::Entry> infos;
    QVERIFY(zip.Entries(infos));
    QCOMPARE(infos.size(), entries.size());
    for (const CZipReader::Entry& info : infos)
        QCOMPARE(info.IsEncrypted(), info.name == flagged);
}

QTEST_GUILESS_MAIN(tst_ZipIo)
#include "tst_zipio.moc"
