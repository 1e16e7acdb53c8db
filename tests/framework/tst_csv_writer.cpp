// CSV fields as RFC 4180 has them, with formula characters neutralised;
// export files with the extension, the byte order mark, written whole.
#include "framework/csv_writer.h"

#include "tests/csv_rows.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The field, line and file name rules are checked as plain calls. The file slots run a writer
// against a real temporary folder, through opening, writing lines, then a commit, a cancel or
// neither.
class tst_CsvWriter : public QObject
{
    Q_OBJECT
private slots:
    void field_data();
    void field();
    void lineIsUtf8WithCrLf();
    void fileName_data();
    void fileName();
    void fileWrittenWhole();
    void fileCancelledLeavesOlder();
    void fileUnopenable();
};

void tst_CsvWriter::field_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
    // A blank at the start is enough to need quotes, with no comma or quote in the field.
    QTest::newRow("leading blank") << " a" << "\" a\"";
    QTest::newRow("formula") << "=1+2" << "'=1+2";
    QTest::newRow("plus") << "+1" << "'+1";
    QTest::newRow("minus") << "-1" << "'-1";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    // The guard and the quoting add up: =A1,B1 first becomes '=A1,B1, and the comma then puts
    // quotes around the whole, apostrophe included.
    QTest::newRow("formula with comma") << "=A1,B1" << "\"'=A1,B1\"";
    // A leading tab is guarded like a formula sign, yet it does not bring quotes with it.
    QTest::newRow("tab") << "\tx" << "'\tx";
    // Only the start of the field counts, so a sign further in leaves it unchanged.
    QTest::newRow("inner equals") << "a=b" << "a=b";
    // An apostrophe before a formula sign is the field's own: it gets one
    // more, which the reader drops.
    QTest::newRow("apostrophe before minus") << "'-Jack" << "''-Jack";
    // A whole run of apostrophes before a sign still gets just one more: two become three.
    QTest::newRow("apostrophes before equals") << "''=1" << "'''=1";
    // No formula sign follows the apostrophe, so nothing is added and the field reads back as it
    // was.
    QTest::newRow("apostrophe before text") << "'abc" << "'abc";
    QTest::newRow("apostrophe alone") << "'" << "'";
}

void tst_CsvWriter::field()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(CsvWriter::Field(in), out);
}

void tst_CsvWriter::lineIsUtf8WithCrLf()
{
    // Compared as raw bytes, so the encoding and the line end are both pinned: three bytes for
    // each of the two characters, then CR LF after the last field.
    QCOMPARE(CsvWriter::Line({QStringLiteral("大厅"), QStringLiteral("x,y")}),
             QByteArray("\xE5\xA4\xA7\xE5\x8E\x85,\"x,y\"\r\n"));
}

void tst_CsvWriter::fileName_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("typed without extension") << "/tmp/Alarm Records" << "/tmp/Alarm Records.csv";
    QTest::newRow("with extension") << "/tmp/a.csv" << "/tmp/a.csv";
    QTest::newRow("extension in capitals") << "/tmp/a.CSV" << "/tmp/a.CSV";
    // Another extension is kept and .csv goes after it; it is not replaced.
    QTest::newRow("another extension") << "/tmp/a.txt" << "/tmp/a.txt.csv";
    // The folder's own .csv does not count, only the end of the last path part.
    QTest::newRow("dot in a folder") << "/tmp/v1.csv/a" << "/tmp/v1.csv/a.csv";
    // An empty path stays empty and does not turn into a file called ".csv".
    QTest::newRow("empty") << "" << "";
}

void tst_CsvWriter::fileName()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(CsvWriter::FileName(in), out);
    // The file object applies the same rule on construction, so Path() is right before Open().
    QCOMPARE(CsvWriter::File(in).Path(), out);
}

void tst_CsvWriter::fileWrittenWhole()
{
    QTemporaryDir dir;
    CsvWriter::File file(dir.filePath(QStringLiteral("members")));
    QVERIFY(file.Open());
    QVERIFY(file.WriteLine({QStringLiteral("Name"), QStringLiteral("ID No.")}));
    QVERIFY(file.WriteLine({QStringLiteral("张三, Jr."), QStringLiteral("CJ20260001")}));
    // Nothing in place before the commit.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QVERIFY(file.Commit());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("members.csv")});
    QFile in(dir.filePath(QStringLiteral("members.csv")));
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Masking with the two read bits must leave nothing: neither the group nor others may read the
    // export.
    QCOMPARE(in.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    const QByteArray data = in.readAll();
    QVERIFY(data.startsWith(CsvWriter::Bom()));
    // The number as it is, no quotes around it.
    QCOMPARE(test_csv::Rows(QString::fromUtf8(data.mid(3))),
             (QList<QStringList>{{"Name", "ID No."}, {QStringLiteral("张三, Jr."), "CJ20260001"}}));
}

void tst_CsvWriter::fileCancelledLeavesOlder()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("old.csv"));
    {
        QFile older(strPath);
        QVERIFY(older.open(QIODevice::WriteOnly));
        // The inner scope closes this file, so its text is on disk before the writer opens the
        // same path.
        older.write("older\n");
    }
    {
        CsvWriter::File file(strPath);
        QVERIFY(file.Open());
        QVERIFY(file.WriteLine({QStringLiteral("new")}));
        file.Cancel();
        // A cancelled file cannot be committed afterwards; the older content has to survive the
        // attempt.
        QVERIFY(!file.Commit());
    }
    {
        // Never committed: dropped with the object.
        CsvWriter::File file(strPath);
        QVERIFY(file.Open());
        QVERIFY(file.WriteLine({QStringLiteral("newer")}));
    }
    QFile older(strPath);
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older\n"));
    // Hidden files are listed too, so a temporary file left behind by either writer would fail
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.csv")});
}

void tst_CsvWriter::fileUnopenable()
{
    QTemporaryDir dir;
    CsvWriter::File file(dir.filePath(QStringLiteral("no/such/folder/x")));
    // Missing folders are not created, so opening fails; the later calls must then report failure
    // as well.
    QVERIFY(!file.Open());
    QVERIFY(!file.ErrorString().isEmpty());
    QVERIFY(!file.WriteLine({QStringLiteral("a")}));
    QVERIFY(!file.Commit());
}

QTEST_APPLESS_MAIN(tst_CsvWriter)
#include "tst_csv_writer.moc"
