// CSV records read back: quoting, line ends, byte order mark, old unquoted files.
#include "framework/csv_reader.h"
#include "framework/csv_writer.h"

#include <QBuffer>
#include <QtTest>

namespace {

// The bytes of a literal, NULs included.
template <int N>
QByteArray Raw(const char (&sz)[N])
{
    // N counts the literal's closing NUL, so N - 1 keeps the NULs inside and drops that one. The
    // length has to be passed, or the array would end at the first NUL.
    return QByteArray(sz, N - 1);
}

// Every record of data, read with cells of at most maxCell characters, each
// as describe(reader, fields) tells it; whole says whether the bytes read
// only grew, reached the data's end, and the reader kept a limit given.
template <typename Describe>
QStringList describedRecords(QByteArray data, int maxCell, Describe describe, bool& whole)
{
    // QBuffer needs an array it can keep pointing at; data is a copy made for this call and
    // outlives the reader.
    QBuffer buf(&data);
    // Later steps join onto this value with "and", so a failed open or one bad step keeps whole
    // false to the end.
    whole = buf.open(QIODevice::ReadOnly);
    CsvReader reader(&buf, maxCell);
    QStringList lstGot;
    QStringList lstField;
    qint64 nBytes = 0;
    while (reader.ReadRecord(lstField)) {
        // Described before the next ReadRecord, because the reader's line numbers and quote state
        // belong to the record just read.
        lstGot << describe(reader, lstField);
        whole = whole && reader.BytesRead() >= nBytes;
        nBytes = reader.BytesRead();
    }
    // Checked after the last record, when the count has to equal the data's size. With maxCell 0
    // no limit was given, so the reader's limit is not compared.
    whole = whole && reader.BytesRead() == qint64(data.size()) && reader.AtEnd()
            && (maxCell == 0 || reader.MaxCell() == maxCell);
    return lstGot;
}

} // namespace

// Covers SplitRecord on single lines, ReadRecord on whole files, and what the reader tells about
// each record: its line, an open quote, blankness, the bytes read and the encoding.
class tst_CsvReader : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void records_data();
    void records();
    void roundTrip_data();
    void roundTrip();
    void openQuote_data();
    void openQuote();
    void openQuoteClosesLater_data();
    void openQuoteClosesLater();
    void blankRecord_data();
    void blankRecord();
    void bytesReadReachesSize();
    void bytesReadReachesSizeUtf16();
    void encodingFound_data();
    void encodingFound();
};

void tst_CsvReader::split_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QStringList>("out");
    QTest::newRow("plain") << "a,b,c" << QStringList{"a", "b", "c"};
    // Two commas separate three fields, the last one empty.
    QTest::newRow("empty fields") << ",," << QStringList{"", "", ""};
    // An empty line is one empty field and not an empty list.
    QTest::newRow("empty line") << "" << QStringList{""};
    QTest::newRow("quoted comma") << "\"Smith, John\",1" << QStringList{"Smith, John", "1"};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x" << QStringList{"say \"hi\"", "x"};
    // A quote opens a quoted field only as the field's first character; later it is plain text.
    QTest::newRow("quote inside unquoted") << "ab\"c,d" << QStringList{"ab\"c", "d"};
    // The outer pair delimits the field and each doubled quote inside gives one, so the cell keeps
    // its own quotes.
    QTest::newRow("old id field") << "Ann,\"\"\"E123\"\"\",x" << QStringList{"Ann", "\"E123\"", "x"};
    // The field begins with x, so it is not quoted and its doubled quotes stay doubled.
    QTest::newRow("old unquoted id") << "Ann,x\"\"\"E123\"\"\"" << QStringList{"Ann", "x\"\"\"E123\"\"\""};
    // One apostrophe in front of =, +, - or @ is removed, since it marks text that only looks like
    // a formula.
    QTest::newRow("formula") << "'=1+2,'+3,'-4,'@A" << QStringList{"=1+2", "+3", "-4", "@A"};
    // The apostrophe is still recognised inside a quoted field, and the comma there does not
    // split.
    QTest::newRow("quoted formula") << "\"'=A1,B1\"" << QStringList{"=A1,B1"};
    // With no formula sign behind it an apostrophe belongs to the text.
    QTest::newRow("plain apostrophe kept") << "'abc,'" << QStringList{"'abc", "'"};
    QTest::newRow("text after closing quote") << "\"ab\"c,d" << QStringList{"abc", "d"};
    // A single line has nothing after it, so the open quote takes the rest, comma included. Over
    // several lines ReadRecord applies further rules, tested below.
    QTest::newRow("unclosed quote") << "\"ab,c" << QStringList{"ab,c"};
    QTest::newRow("non-Latin") << QString::fromUtf8("张三,男") << QStringList{QString::fromUtf8("张三"), QString::fromUtf8("男")};
}

void tst_CsvReader::split()
{
    QFETCH(QString, in);
    QFETCH(QStringList, out);
    QCOMPARE(CsvReader::SplitRecord(in), out);
}

void tst_CsvReader::records_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QStringList>>("out");
    QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("LF, no end") << QByteArray("a,b\nc,d") << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    // The mark is dropped, so that the first column's title compares equal to "Name".
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFName,x\r\n") << QList<QStringList>{{"Name", "x"}};
    // The literal is written in two pieces because a hex escape would otherwise take the letter b
    // as another digit.
    QTest::newRow("mark only at start") << QByteArray("a\r\n\xEF\xBB\xBF" "b\r\n")
                                         << QList<QStringList>{{"a"}, {QString::fromUtf8("\xEF\xBB\xBF" "b")}};
    // A line break inside quotes belongs to the cell and keeps its own form, here CR LF.
    QTest::newRow("line break in quotes CR LF") << QByteArray("\"a\r\nb\",c\r\nd\r\n")
                                                << QList<QStringList>{{"a\r\nb", "c"}, {"d"}};
    QTest::newRow("line break in quotes LF") << QByteArray("\"a\nb\nc\",d\ne\n")
                                             << QList<QStringList>{{"a\nb\nc", "d"}, {"e"}};
    // A blank line is a record with one empty field, which keeps record numbers in step with the
    // lines.
    QTest::newRow("blank line") << QByteArray("a\r\n\r\nb\r\n") << QList<QStringList>{{"a"}, {""}, {"b"}};
    // A quote open at the end of the data ends its record at its own line;
    // the lines after it are records of their own.
    QTest::newRow("unclosed quote to end") << QByteArray("\"a\nb") << QList<QStringList>{{"a"}, {"b"}};
    QTest::newRow("CR alone") << QByteArray("a,b\rc,d\r") << QList<QStringList>{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CR alone, no end") << QByteArray("a\rb") << QList<QStringList>{{"a"}, {"b"}};
    QTest::newRow("CR alone in quotes") << QByteArray("\"a\rb\",c\rd\r")
                                        << QList<QStringList>{{"a\rb", "c"}, {"d"}};
    // Trace: a ends with CR LF, b with LF, c with CR and d with CR. The CR LF that follows ends an
    // empty record, and e ends with the data.
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\r\r\ne")
                                     << QList<QStringList>{{"a"}, {"b"}, {"c"}, {"d"}, {""}, {"e"}};
    // CR LF split where the reader's reads of the device meet.
    for (int nAt : {65535, 65536, 65537}) {
        // With nAt - 1 letters in front, the CR is byte number nAt and the LF the one after it. At
        // 65536 the CR is the last byte of the first 64 KiB and the LF the first of the next;
        // taken apart, they would give an extra empty record.
        const QByteArray baLong(nAt - 1, 'x');
        QTest::newRow(qPrintable(QStringLiteral("CR LF across a read at %1").arg(nAt)))
            << baLong + "\r\ny\r\n" << QList<QStringList>{{QString::fromLatin1(baLong)}, {"y"}};
    }
    QTest::newRow("empty") << QByteArray() << QList<QStringList>{};
    // UTF-16 after its byte order mark, either order.
    const QString strText = QString::fromUtf8("Name,李四\r\n\"a\nb\",c\r\nlast");
    const QList<QStringList> lstText{{"Name", QString::fromUtf8("李四")}, {"a\nb", "c"}, {"last"}};
    QByteArray baLittle("\xFF\xFE", 2), baBig("\xFE\xFF", 2);
    // Each UTF-16 unit is written low byte first for one order and high byte first for the other:
    // a comma is 2C 00 and then 00 2C.
    for (QChar c : strText) {
        baLittle.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        baBig.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    }
    QTest::newRow("UTF-16 little-endian") << baLittle << lstText;
    QTest::newRow("UTF-16 big-endian") << baBig << lstText;
    QString strCr = strText;
    // Replaces the CR LF pairs only. The single LF inside the quoted cell stays, so the expected
    // records are the same as before.
    strCr.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    QByteArray baCr("\xFF\xFE", 2);
    for (QChar c : strCr)
        baCr.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    QTest::newRow("UTF-16, CR alone") << baCr << lstText;
    // A file with nothing but its mark has no records, the same as an empty one.
    QTest::newRow("UTF-16 mark only") << QByteArray("\xFF\xFE", 2) << QList<QStringList>{};
    // As a program saves "Unicode text" without its mark: told by the zero
    // bytes of its ASCII characters.
    QTest::newRow("UTF-16 little-endian without mark") << baLittle.mid(2) << lstText;
    QTest::newRow("UTF-16 big-endian without mark") << baBig.mid(2) << lstText;
    // Nothing is cut: a NUL stays in its field for the cell rules.
    QTest::newRow("NUL inside a field") << Raw("Plate,x\r\nNUL\0X,y\r\n")
                                        << QList<QStringList>{{"Plate", "x"}, {QString::fromUtf8("NUL\0X", 5), "y"}};
    QTest::newRow("a NUL alone") << Raw("Plate\r\n\0\r\nB\r\n")
                                 << QList<QStringList>{{"Plate"}, {QString(QChar(0))}, {"B"}};
    // The byte FF occurs in no UTF-8 text. It becomes one replacement character and its neighbours
    // survive, so the cell rules can refuse the cell.
    QTest::newRow("bytes of no UTF-8") << QByteArray("Name\r\nA\xFF" "B,c\r\n")
                                       << QList<QStringList>{{"Name"}, {QStringLiteral("A\uFFFDB"), "c"}};
    QTest::newRow("quotes and CR LF in a quoted field")
        << QByteArray("\"say \"\"hi\"\"\r\nthere\",x\r\n") << QList<QStringList>{{"say \"hi\"\r\nthere", "x"}};
}

void tst_CsvReader::records()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<QStringList>, out);
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    CsvReader reader(&buf);
    QList<QStringList> lstGot;
    QStringList lstField;
    while (reader.ReadRecord(lstField))
        lstGot << lstField;
    QCOMPARE(lstGot, out);
    QVERIFY(reader.AtEnd());
    // Reading past the end stays at false and starts nothing anew.
    QVERIFY(!reader.ReadRecord(lstField));
}

void tst_CsvReader::roundTrip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << QStringList{"Ann", "Male", "19900105"};
    QTest::newRow("comma and quote") << QStringList{"Smith, \"Jo\"", "x"};
    // The writer has to mark these cells as text, and the reader has to take the mark off again.
    QTest::newRow("formulas") << QStringList{"=cmd|' /C calc'!A0", "+1", "-2", "@SUM(A1)"};
    QTest::newRow("line breaks") << QStringList{"a\r\nb", "c\nd"};
    QTest::newRow("quoted id") << QStringList{"\"E123\"", ""};
    QTest::newRow("non-Latin") << QStringList{QString::fromUtf8("李四"), QString::fromUtf8("身份证")};
    // The writer's apostrophe and the reader's are each other's inverse.
    QTest::newRow("apostrophe before a formula sign") << QStringList{"'-Jack", "'=1", "'@x", "'\tx"};
    // Left as it is, '=1 would read back as =1 by the rule in split_data(), so a cell that already
    // has apostrophes before a sign needs one more on writing. Two apostrophes with no sign behind
    // them must come back as two.
    QTest::newRow("apostrophes before a formula sign") << QStringList{"''+2", "'''-3", "''"};
    QTest::newRow("apostrophes alone") << QStringList{"'", "'abc", "''abc"};
}

void tst_CsvReader::roundTrip()
{
    QFETCH(QStringList, fields);
    // The header line comes first so that the fields under test are not next to the byte order
    // mark.
    QByteArray data = CsvWriter::Bom() + CsvWriter::Line({"h1", "h2"}) + CsvWriter::Line(fields);
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    CsvReader reader(&buf);
    QStringList lstField;
    QVERIFY(reader.ReadRecord(lstField));
    QCOMPARE(lstField, (QStringList{"h1", "h2"}));
    QVERIFY(reader.ReadRecord(lstField));
    QCOMPARE(lstField, fields);
    // A line break in a field that was not quoted on writing would show up here as a further
    // record.
    QVERIFY(!reader.ReadRecord(lstField));
}

void tst_CsvReader::openQuote_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("maxCell");
    // Each record as "<its line>|<line of its open quote>|<fields joined by />".
    QTest::addColumn<QStringList>("out");
    QTest::newRow("open to the end") << QByteArray("h\r\na,\"b\r\nc\r\nd,e\r\n") << 0
                                     << QStringList{"1|0|h", "2|2|a/b", "3|0|c", "4|0|d/e"};
    QTest::newRow("closed within the limit") << QByteArray("\"ab\ncd\",x\ny\n") << 5
                                             << QStringList{"1|0|ab\ncd/x", "3|0|y"};
    QTest::newRow("open past the limit") << QByteArray("\"ab\ncdefg\nh\",x\ny\n") << 5
                                         << QStringList{"1|1|ab", "2|0|cdefg", "3|0|h\"/x", "4|0|y"};
    // The seven letters exceed the limit but are not cut: the limit decides how far a quote is
    // followed, not how much of the line is kept.
    QTest::newRow("past the limit on its own line") << QByteArray("a,\"bcdefgh\nz\n") << 5
                                                    << QStringList{"1|1|a/bcdefgh", "2|0|z"};
    // The quote that stays open began on a later line of the record.
    QTest::newRow("a second quoted field left open")
        << QByteArray("\"a\nb\",\"c\nd\ne\nf\ng\n") << 3
        << QStringList{"1|2|a\nb/c", "3|0|d", "4|0|e", "5|0|f", "6|0|g"};
    // The fallback works on decoded text too: five units after the mark come apart into two lines.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE\"\0a\0\n\0b\0", 10) << 0 << QStringList{"1|1|a", "2|0|b"};
    // One quote is followed by 20000 lines that never close it. Each of them still has to come out
    // as its own record with its own line number.
    QTest::newRow("a stray quote among many lines")
        << QByteArray("\"1\n").append(QByteArray("2,3\n").repeated(20000)) << 0
        << (QStringList{"1|1|1"} << [] {
               QStringList lst;
               for (int i = 0; i < 20000; ++i)
                   lst << QStringLiteral("%1|0|2/3").arg(i + 2);
               return lst;
           }());
}

void tst_CsvReader::openQuote()
{
    QFETCH(QByteArray, data);
    QFETCH(int, maxCell);
    QFETCH(QStringList, out);
    bool bWhole = false;
    // A line number of the open quote greater than the record's own means an earlier quoted field
    // of the record already spanned lines.
    const QStringList lstGot = describedRecords(data, maxCell, [](const CsvReader& reader, const QStringList& fields) {
        return QStringLiteral("%1|%2|%3").arg(reader.RecordLine()).arg(reader.OpenQuoteLine()).arg(fields.join('/'));
    }, bWhole);
    QCOMPARE(lstGot, out);
    QVERIFY(bWhole);
}

void tst_CsvReader::openQuoteClosesLater_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("maxCell");
    // Each record as "<its line>|<line of its open quote>|<closes later>".
    QTest::addColumn<QStringList>("out");
    QTest::newRow("closed past the limit") << QByteArray("\"ab\ncdefg\nh\",x\ny\n") << 5
                                           << QStringList{"1|1|1", "2|0|0", "3|0|0", "4|0|0"};
    // Past the limit as well, but no closing quote follows anywhere, so the flag is 0.
    QTest::newRow("open past the limit to the end") << QByteArray("a,\"bcdefgh\nz\n") << 5
                                                    << QStringList{"1|1|0", "2|0|0"};
    QTest::newRow("doubled quotes do not close") << QByteArray("\"abcdefg\nx\"\"y\n\"\"\n") << 5
                                                 << QStringList{"1|1|0", "2|0|0", "3|0|0"};
    // Of the three quotes after z the first two make one escaped quote and the third closes the
    // cell.
    QTest::newRow("closed after doubled quotes") << QByteArray("\"abcdefg\nx\"\"y\nz\"\"\"\n") << 5
                                                 << QStringList{"1|1|1", "2|0|0", "3|0|0"};
    QTest::newRow("a quote at a line's end closes") << QByteArray("\"abcdefg\nxy\"\n") << 5
                                                    << QStringList{"1|1|1", "2|0|0"};
    // Four characters are within the limit of 5; here the end of the data leaves the quote open,
    // and nothing can close it later.
    QTest::newRow("open at the end of the data within the limit") << QByteArray("\"ab\nc") << 5
                                                                  << QStringList{"1|1|0", "2|0|0"};
}

void tst_CsvReader::openQuoteClosesLater()
{
    QFETCH(QByteArray, data);
    QFETCH(int, maxCell);
    QFETCH(QStringList, out);
    bool bWhole = false;
    const QStringList lstGot = describedRecords(data, maxCell, [](const CsvReader& reader, const QStringList&) {
        return QStringLiteral("%1|%2|%3")
            .arg(reader.RecordLine())
            .arg(reader.OpenQuoteLine())
            .arg(int(reader.OpenQuoteClosesLater()));
    }, bWhole);
    QCOMPARE(lstGot, out);
    QVERIFY(bWhole);
}

void tst_CsvReader::blankRecord_data()
{
    QTest::addColumn<QByteArray>("data");
    // Whether each record is a blank line.
    QTest::addColumn<QList<bool>>("blank");
    QTest::newRow("a blank line") << QByteArray("a\n\nb\n") << QList<bool>{false, true, false};
    // Spaces, tabs and separators alone still make a blank record.
    QTest::newRow("blanks and commas") << QByteArray(" , \t\n") << QList<bool>{true};
    QTest::newRow("an empty quoted cell") << QByteArray("\"\"\n") << QList<bool>{true};
    // The field comes out empty, as for a blank line, yet the record is not blank because it holds
    // an open quote. The fields alone cannot tell this, so BlankRecord is asked of the reader
    // while that record is its latest.
    QTest::newRow("a lone quote") << QByteArray("a\n\"\nb\n") << QList<bool>{false, false, false};
    QTest::newRow("a lone quote at the end") << QByteArray("a\n\"") << QList<bool>{false, false};
    QTest::newRow("a quote and blanks") << QByteArray(" ,\"  \n") << QList<bool>{false};
}

void tst_CsvReader::blankRecord()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<bool>, blank);
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    CsvReader reader(&buf);
    QList<bool> lstGot;
    QStringList lstField;
    // BlankRecord has to be called before the next read, as it concerns the record just read.
    while (reader.ReadRecord(lstField))
        lstGot << reader.BlankRecord(lstField);
    QCOMPARE(lstGot, blank);
}

void tst_CsvReader::bytesReadReachesSize()
{
    QByteArray data("a,b\r\n\"c\nd\",e\r\nf");
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    CsvReader reader(&buf);
    QStringList lstField;
    QVERIFY(reader.ReadRecord(lstField));
    // Five bytes are a,b with its CR LF. The count stands at the end of the record given out, even
    // though the device may have been read further.
    QCOMPARE(reader.BytesRead(), qint64(5));
    QVERIFY(reader.ReadRecord(lstField));
    // The second record adds nine bytes: the quoted c, line break, d makes five, then the comma,
    // e, CR and LF.
    QCOMPARE(reader.BytesRead(), qint64(14));
    QVERIFY(reader.ReadRecord(lstField));
    QCOMPARE(reader.BytesRead(), qint64(data.size()));
}

void tst_CsvReader::bytesReadReachesSizeUtf16()
{
    // The length is passed because the data has zero bytes, and the literal is split so that the
    // letter a is not read as part of the hex escape.
    QByteArray data("\xFF\xFE" "a\0,\0b\0\r\0\n\0c\0", 14);
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    CsvReader reader(&buf);
    QStringList lstField;
    QVERIFY(reader.ReadRecord(lstField));
    QCOMPARE(lstField, (QStringList{"a", "b"}));
    // Bytes are counted, not characters: two for the mark and two for each of a, comma, b, CR and
    // LF make 12.
    QCOMPARE(reader.BytesRead(), qint64(12));
    QVERIFY(reader.ReadRecord(lstField));
    QCOMPARE(lstField, QStringList{"c"});
    QCOMPARE(reader.BytesRead(), qint64(data.size()));
}

void tst_CsvReader::encodingFound_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-8") << QByteArray("a,b\r\n") << int(CsvReader::Utf8);
    // A single NUL cell among ordinary ASCII must not turn the guess to UTF-16.
    QTest::newRow("UTF-8 with a NUL") << Raw("Plate No.,Plate Color\r\n\0\r\n") << int(CsvReader::Utf8);
    QTest::newRow("UTF-16 LE, mark") << QByteArray("\xFF\xFE" "a\0", 4) << int(CsvReader::Utf16Le);
    QTest::newRow("UTF-16 BE, mark") << QByteArray("\xFE\xFF\0a", 4) << int(CsvReader::Utf16Be);
    // Without a mark the place of the zero bytes decides: after each ASCII character for
    // little-endian, before it for big-endian as in the next row.
    QTest::newRow("UTF-16 LE") << QByteArray("a\0,\0b\0", 6) << int(CsvReader::Utf16Le);
    QTest::newRow("UTF-16 BE") << QByteArray("\0a\0,\0b", 6) << int(CsvReader::Utf16Be);
    // Chinese in UTF-16 without mark still has its commas and line breaks.
    const QString strChinese = QString::fromUtf8("车牌号,车牌颜色,车牌类型\r\n");
    // Of the 15 units only the two commas, the CR and the LF have a zero byte, so four zeros in 30
    // bytes have to be enough. utf16() gives the units in the machine's own byte order.
    QTest::newRow("UTF-16 LE, Chinese")
        << QByteArray(reinterpret_cast<const char*>(strChinese.utf16()), 2 * strChinese.size())
        << int(CsvReader::Utf16Le);
}

void tst_CsvReader::encodingFound()
{
    QFETCH(QByteArray, data);
    QFETCH(int, encoding);
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    CsvReader reader(&buf);
    QStringList lstField;
    // The encoding is asked for after a first read, when the reader has seen the start of the
    // data.
    QVERIFY(reader.ReadRecord(lstField));
    QCOMPARE(int(reader.FileEncoding()), encoding);
}

QTEST_GUILESS_MAIN(tst_CsvReader)
#include "tst_csv_reader.moc"
